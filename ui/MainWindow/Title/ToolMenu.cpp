#include "ui/MainWindow/Title/ToolMenu.h"

#include "ui/ControlPanel/IControlPanelManager.h"
#include "ui/LocalLog/LogImportAndExportWidget.h"
#include "ui/LocalPlayer/BasePlayWnd.h"
#include "ui/MainWindow/AbstractDialog.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/Title/AbstractPlayBack.h"
#include "ui/MainWindow/Title/AlarmIO/AlarmIOControlDialog.h"
#include "ui/MainWindow/Title/BroadcastDlg.h"
#include "ui/MainWindow/Title/DeviceCheckTimeDialog.h"
#include "ui/MainWindow/Title/DeviceSetalarm.h"
#include "ui/MainWindow/Title/TitleMenuResources.h"
#include "ui/MainWindow/Title/WiperConfig.h"
#include "ui/MainWindow/ViewElement.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/EmailMgrDialog.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QPointer>
#include <QtWidgets/QAction>

namespace Tessel
{
namespace
{
constexpr int kRightBatchSyncTime = 204;
const char* const kFrameIDProperty = "Tessel-FrameID";
const char* const kPluginIDProperty = "Tessel-PluginPID";

CMainWindowManager* WindowManager()
{
    return OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance();
}

// A page of which the process keeps one, made on first use with the main window as parent and never destroyed.
template <class Page, class... Args> Page* ProcessPage(QPointer<Page>& page, Args... args)
{
    if (page.isNull())
    {
        page = new Page(WindowManager()->GetMainWidow(), args...);
    }
    return page.data();
}
} // namespace

CToolMenu::CToolMenu(QWidget* parent) : OxelGUIToolkit::CMenu(parent)
{
    InitTitleMenuResources();
    setTitle(tr("&Tools"));

    QVector<CViewElement> elements;
    CViewElementManager* views = OxelGUIToolkit::CUiSingleton<CViewElementManager>::Instance();
    views->GetViewElements(IControlPanelManager::ManagementView, elements);
    for (const CViewElement& listed : elements)
    {
        const CViewElement* element = views->GetViewElement(listed.strFrameID, listed.strPluginID);
        if (element == nullptr)
        {
            continue;
        }
        QAction* action = addAction(QIcon(element->pixMenuIcon), element->strMenuName);
        action->setProperty(kFrameIDProperty, element->strFrameID);
        action->setProperty(kPluginIDProperty, element->strPluginID);
        connect(action, &QAction::triggered, this, &CToolMenu::OnMenuShowPage);
    }
    addSeparator();
    addAction(QIcon(QStringLiteral(":/Tessel/Menu/Images/System/Menu/DeviceSetAlarm.png")), tr("Device Setalarm"), this,
              &CToolMenu::OnMenuDeviceSetalarm);
    addAction(QIcon(QStringLiteral(":/Tessel/Menu/Images/System/Menu/IOControl.png")), tr("I/O Control"), this,
              &CToolMenu::OnMenuIOControl);
    addAction(QIcon(QStringLiteral(":/Tessel/PTZ/Images/Public/Component/PTZ/WiperRight.png")),
              tr("Batch Wiper Control"), this, &CToolMenu::OnMenuWiper);
    addAction(QIcon(QStringLiteral(":/Tessel/Toolbar/Images/Public/Control/Toolbar/BatchSynchronization.png")),
              tr("Batch SyncTime"), this, &CToolMenu::OnMenuSyic);
    addSeparator();
    addAction(QIcon(QStringLiteral(":/Tessel/Menu/Images/System/Menu/Video.png")), tr("Player"), this,
              &CToolMenu::SignalOpenPlayer);
    addAction(QIcon(QStringLiteral(":/Tessel/Menu/Images/System/Menu/Broadcast.png")), tr("Broadcast"), this,
              &CToolMenu::OnBroadCast);
    // Ours, as for the broadcast: the synopsis window is otherwise reachable only as a slot.
    addAction(QIcon(QStringLiteral(":/Tessel/Menu/Images/System/Menu/AbstractPlayBack.png")), tr("Video Synopsis"),
              this, &CToolMenu::OnAbstractPlayBack);
    addSeparator();
    addAction(QIcon(QStringLiteral(":/Tessel/Menu/Images/System/Menu/LocalLogSearch.png")), tr("Search Alarm Log"),
              this, &CToolMenu::OnMenuLocalLogExportTool);
    addAction(QIcon(QStringLiteral(":/Tessel/Menu/Images/System/Menu/Log.png")), tr("Open Alarm Log"), this,
              &CToolMenu::OnMenuLocalLogImportTool);
    addSeparator();
    addAction(QIcon(QStringLiteral(":/Tessel/Menu/Images/System/Menu/MailWait.png")), tr("Message Queue"), this,
              &CToolMenu::OnQueueShow);

    QWidget* window = OxelGUIToolkit::GetParentWindow(this);
    m_pEmailMgrDialog = new CEmailMgrDialog(window != nullptr ? window : this);
}

CToolMenu::~CToolMenu() = default;

void CToolMenu::OnMenuShowPage()
{
    const auto* action = qobject_cast<const QAction*>(sender());
    if (action == nullptr)
    {
        return;
    }
    WindowManager()->ShowFrame(action->property(kFrameIDProperty).toString(),
                               action->property(kPluginIDProperty).toString());
}

void CToolMenu::OnBroadCast()
{
    static QPointer<CBroadcastDlg> s_pBroadcastDlg;
    if (s_pBroadcastDlg.isNull())
    {
        s_pBroadcastDlg = new CBroadcastDlg(OxelGUIToolkit::GetParentWindow(this));
        connect(this, &CToolMenu::SignalCloseApp, s_pBroadcastDlg.data(), &CBroadcastDlg::OnCloseApp);
    }
    s_pBroadcastDlg->exec();
}

void CToolMenu::OnMenuDeviceSetalarm()
{
    CDeviceSetalarm dialog(OxelGUIToolkit::GetParentWindow(this));
    dialog.exec();
}

void CToolMenu::OnMenuIOControl()
{
    if (m_pIOControlDialog == nullptr)
    {
        m_pIOControlDialog = new CAlarmIOControlDialog(OxelGUIToolkit::GetParentWindow(this));
    }
    m_pIOControlDialog->Show();
}

void CToolMenu::OnMenuOpenPlayer()
{
    static QPointer<CBasePlayWnd> s_pPlayer;
    if (s_pPlayer.isNull())
    {
        s_pPlayer = new CBasePlayWnd(OxelGUIToolkit::GetParentWindow(this), true);
    }
    s_pPlayer->show();
}

void CToolMenu::OnQueueShow()
{
    m_pEmailMgrDialog->show();
}

void CToolMenu::OnOpenSoftKeyboard() {}

void CToolMenu::OnMenuWiper()
{
    if (m_pWiperConfig == nullptr)
    {
        m_pWiperConfig = new CWiperConfig(OxelGUIToolkit::GetParentWindow(this));
    }
    m_pWiperConfig->show();
}

void CToolMenu::OnMenuSyic()
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (facade == nullptr || !facade->CheckOtherOperRight(kRightBatchSyncTime, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        return;
    }
    CDeviceCheckTimeDialog dialog(OxelGUIToolkit::GetParentWindow(this));
    dialog.exec();
}

void CToolMenu::OnAbstractPlayBack()
{
    static QPointer<CAbstractPlayBack> s_pSynopsis;
    ProcessPage(s_pSynopsis)->show();
}

void CToolMenu::OnMenuLocalLogExportTool()
{
    static QPointer<CLogImportAndExportWidget> s_pExportPage;
    CLogImportAndExportWidget::ShowTool(s_pExportPage, WindowManager()->GetMainWidow(), true);
}

void CToolMenu::OnMenuLocalLogImportTool()
{
    static QPointer<CLogImportAndExportWidget> s_pImportPage;
    CLogImportAndExportWidget::ShowTool(s_pImportPage, WindowManager()->GetMainWidow(), false);
}

void CToolMenu::OnMenu1VS1Cmp()
{
    // The comparison's own module entry opens it, so the menu and the control-panel tile cannot drift apart.
    tessel::IAbstractWidget* entry = OxelGUIToolkit::CUiSingleton<CViewStoregeManager>::Instance()->GetAbstractWidget(
        QStringLiteral("FaceImageCompare"), QStringLiteral("ModulePlugin"));
    if (auto* dialog = dynamic_cast<CAbstractDialog*>(entry))
    {
        dialog->ShowDialog(WindowManager()->GetMainWidow());
    }
}
} // namespace Tessel
