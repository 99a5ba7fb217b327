#pragma once
// The shared form of the local file browsers: the camera group tree, the time range and the search on the
// left, the page with its tool bar and paging bar on the right. The page does the work.

#include <OxelGUIToolkit/BaseDialog.h>

namespace Ui
{
class CExplorer;
}
class CBaseDisplayCtrl;

class CExplorer : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CExplorer(QWidget* parent);
    ~CExplorer() override;

    Ui::CExplorer& GetForm() const { return *m_pUi; }
    CBaseDisplayCtrl* GetPage() const { return m_pPage; }

public slots:
    virtual void OnSaveBtnClicked() = 0;
    virtual void OnRemoveBtnClicked() = 0;
    virtual void OnSendEmailBtnClicked() = 0;
    virtual void OnSearch() = 0;

protected:
    // Places the subclass's page in the form.
    void SetPage(CBaseDisplayCtrl* page);
    // The e-mail right (200), shown to the operator when refused.
    bool MaySendEmail();

    Ui::CExplorer* m_pUi;
    CBaseDisplayCtrl* m_pPage = nullptr;
};
