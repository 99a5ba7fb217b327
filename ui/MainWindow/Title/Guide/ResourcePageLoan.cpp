#include "ui/MainWindow/Title/Guide/ResourcePageLoan.h"

#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/BaseDragFrame/BaseDragFrame.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/resources/ResourceMgr.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Log.h>

namespace Tessel
{
namespace
{
const char kGuideCategory[] = "[Guide]";
const char kResourceManagement[] = "ResourceManagement";
} // namespace

CBaseDragFrame* CResourcePageLoan::FrameOf(const QString& frameID, const QString& pluginID)
{
    return dynamic_cast<CBaseDragFrame*>(
        OxelGUIToolkit::CUiSingleton<CClientRestoreManager>::Instance()->GetWndByValue(frameID, pluginID));
}

CResourcePageLoan::CResourcePageLoan()
{
    const QString frameID = QString::fromLatin1(kResourceManagement);
    if (CBaseDragFrame* frame = FrameOf(frameID, QString()))
    {
        TLOG_INFO(kGuideCategory, "[ResourceManagement Load Success Step1.]");
        frame->CaptureFillPage(frameID, QString());
        TLOG_INFO(kGuideCategory, "[Capture Success.]");
    }
    else
    {
        TLOG_INFO(kGuideCategory, "[pDragFrame == NULL fail.]");
    }
    tessel::IAbstractWidget* entry =
        OxelGUIToolkit::CUiSingleton<CViewStoregeManager>::Instance()->GetAbstractWidget(frameID, QString());
    if (entry != nullptr)
    {
        m_pPage = dynamic_cast<CResourceMgr*>(entry->GetOperatorView());
    }
    TLOG_INFO(kGuideCategory, "[m_pResMgrFrame Loading.]");
    if (m_pPage != nullptr)
    {
        TLOG_INFO(kGuideCategory, "[m_pResMgrFrame Load Success.]");
        m_iTabIndex = m_pPage->GetCurrentTabIndex();
        m_pPage->HideTabHeader();
        m_pPage->ShowAddDeviceTypeNode(false);
        m_pPage->SetCurrentTabIndex(0);
    }
    else
    {
        TLOG_INFO(kGuideCategory, "[m_pResMgrFrame Load Fail.]");
    }
    TLOG_INFO(kGuideCategory, "[ResourceManagement Load Success.]");
}

CResourcePageLoan::~CResourcePageLoan()
{
    GiveBack();
}

CResourceMgr* CResourcePageLoan::Page() const
{
    return m_pPage.data();
}

void CResourcePageLoan::SetTab(int index) const
{
    if (m_pPage != nullptr)
    {
        m_pPage->SetCurrentTabIndex(index);
    }
}

void CResourcePageLoan::GiveBack()
{
    if (m_bGivenBack)
    {
        return;
    }
    m_bGivenBack = true;
    if (m_pPage != nullptr)
    {
        m_pPage->SetCurrentTabIndex(m_iTabIndex);
        m_pPage->ShowTabHeader();
        m_pPage->ShowAddDeviceTypeNode(true);
        m_pPage->hide();
        m_pPage->setParent(nullptr);
    }
    if (CBaseDragFrame* frame = FrameOf(QString::fromLatin1(kResourceManagement), QString()))
    {
        frame->RemoveCaptureFillPage();
    }
}
} // namespace Tessel
