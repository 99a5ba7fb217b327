#pragma once
// The navigation bar alone, for results fetched page by page: the owner sets the page count and the total
// with InitPageInfo and loads the page that SignalPageChanged(unsigned int) names.

#include <QtWidgets/QWidget>

#include <memory>

namespace Ui
{
class CPageController;
}

namespace Tessel
{
namespace PageNavigation
{
struct SButtons;
}

class CPageController : public QWidget
{
    Q_OBJECT

public:
    explicit CPageController(QWidget* parent = nullptr);
    ~CPageController() override;

    // Page count (1 when below 1) and total number of results; shows page 1.
    void InitPageInfo(int iPageCount, int iTotalNum);

    int GetCurrentPage() const { return m_iCurrentPage; }
    int GetPageCount() const { return m_iPageCount; }
    Ui::CPageController* GetUi() const { return m_pUi.get(); }

signals:
    // A button or the page input changed the current page.
    void SignalPageChanged();
    // The page to show now, 1-based.
    void SignalPageChanged(unsigned int iPage);

public slots:
    void OnHomePageClicked();
    void OnPreviousBtnClicked();
    void OnNextBtnClicked();
    void OnLastPageBtnClicked();
    void OnJump();
    void OnCurrentPageChanged();

private:
    void GoToPage(int iPage);
    PageNavigation::SButtons Buttons() const;

    std::unique_ptr<Ui::CPageController> m_pUi;
    int m_iCurrentPage = 0;
    int m_iPageCount = 0;
};
} // namespace Tessel
