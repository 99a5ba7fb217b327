#pragma once
// The filtered, paged list view with its navigation bar: total, current page of page count, items per page
// ("Adaptive", 100, 200, 300, 500), first, previous, next and last page, and a page input with "Go".

#include "ui/Public/PublicWidget/FilterKeysType.h"

#include <OxelGUIToolkit/ItemDataRole.h>

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

namespace Ui
{
class SimpleMutiPageWidgetUi;
}

namespace OxelGUIToolkit
{
class CComboBox;
class CTreeViewItem;
class CTreeViewModel;
} // namespace OxelGUIToolkit

namespace Tessel
{
namespace PageNavigation
{
struct SButtons;
}

class CFilterTreeViewEx;

class CMutiPageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CMutiPageWidget(QWidget* parent = nullptr);
    ~CMutiPageWidget() override;

    void SetModel(OxelGUIToolkit::CTreeViewModel* model);
    void AddTopLevelItems(QList<OxelGUIToolkit::CTreeViewItem*>& items);
    void ClearAllItems();
    void SetFilterKeyWord(const QString& keyword);
    void SetFilterKeyWords(std::vector<QStringList>& keywords);
    void SetCompareFilterCol(unsigned int column);
    void SetFilterKeysType(Tessel::FilterKeysType type);
    OxelGUIToolkit::CComboBox* GetItemPerPageComboBox() const;
    CFilterTreeViewEx* GetTreeView() const;

    int GetCurrentPage() const { return m_iCurrentPage; }
    int GetPageCount() const { return m_iPageCount; }
    int GetTotalNum() const { return m_iTotalNum; }
    Ui::SimpleMutiPageWidgetUi* GetUi() const { return m_pUi.get(); }

signals:
    void SignalPageChanged();
    void SignalClicked(const QModelIndex& miIndex, OxelGUIToolkit::CItemDataRole enumType);

public slots:
    void OnItemPerPageChanged(int iIndex);
    void OnHomePageClicked();
    void OnPreviousBtnClicked();
    void OnNextBtnClicked();
    void OnLastPageBtnClicked();
    void OnJump();
    void OnCurrentPageChanged();
    void OnPageReset(int iTotalNum, int iTotalPage);
    void OnUpdatePageInfo(int iTotalNum, int iCurrentPage);

private:
    void GoToPage(int iPage);
    PageNavigation::SButtons Buttons() const;

    int m_iCurrentPage = 0;
    int m_iPageCount = 0;
    int m_iTotalNum = 0;
    std::unique_ptr<Ui::SimpleMutiPageWidgetUi> m_pUi;
};
} // namespace Tessel
