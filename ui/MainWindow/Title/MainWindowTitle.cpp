/*
 * Builds the main window's menus and hands them, with the logo, user name, clock and button box,
 * to the layout's title API, which arranges them. The constructor creates the menus first, then
 * the other parts, then applies the configured maximize mode. The API knows the menus by the
 * numbers 1 to 6, and ChangeToSystem uses the same numbers to select which ones to show. Each use
 * of the API is guarded, so without one the widgets are still created but neither registered nor
 * laid out here.
 */
#include "ui/MainWindow/Title/MainWindowTitle.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/MainWindow/Status/TimeFrame.h"
#include "ui/MainWindow/Title/FileMenu.h"
#include "ui/MainWindow/Title/HelpMenu.h"
#include "ui/MainWindow/Title/SystemMenu.h"
#include "ui/MainWindow/Title/SystemSwitchingMenu.h"
#include "ui/MainWindow/Title/ToolMenu.h"
#include "ui/MainWindow/Title/ViewMenu.h"
#include "ui/OxelApplication/Layout/IClientTitleAPI.h"
#include "ui/OxelApplication/Layout/LayoutManager.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WidgetMaximizeManager.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace Tessel
{
namespace
{
// The numbers are keys of the map built in InitTitleMenuWidget; 6 is the system switching menu,
// which may be absent.
const QList<int> kAccessControlMenus = {6};
const QList<int> kVideoMenus = {6, 1, 2, 3, 4, 5};
const char kWhiteTitleSkin[] = "BlackRedSkin";

IClientTitleAPI* TitleLayout()
{
    return OxelGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetClientTitleAPI();
}
} // namespace

CMainWindowTitle::CMainWindowTitle(QWidget* parent) : CWindowTitle(parent)
{
    InitTitleMenuWidget(TitleLayout());
    InitOther();
    if (tessel::CSystemConfig* config = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig())
    {
        // Type 1 selects full screen and any other configured value the normal mode; without a
        // configuration the manager keeps the mode it has.
        const bool fullScreen =
            config->GetApplicationMaximizationType() == tessel::ISystemConfig::ApplicationMaximizationType(1);
        OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWidgetMaximizeManager>::Instance()->SetWidgetMaximizeMode(
            fullScreen ? OxelGUIToolkit::WidgetMaximizeFullScreen : OxelGUIToolkit::WidgetMaximizeNormal);
    }
    connect(m_pResolutionBtn, &QToolButton::clicked, this, &OxelGUIToolkit::CFancyTitle::OnImitateDoubleClick);
}

CMainWindowTitle::~CMainWindowTitle() = default;

void CMainWindowTitle::InitTitleMenuWidget(IClientTitleAPI* api)
{
    // The exit action, lock action and resolution menu used below are inherited members, so the
    // base constructor must have set them before this runs.
    m_pFileMenu = new CFileMenu(this);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pExitAction);
    m_pSystemMenu = new CSystemMenu(m_pLockAction, this);
    m_pViewMenu = new CViewMenu(m_pResolutionMenu, this);
    m_pToolMenu = new CToolMenu(this);
    m_pHelpMenu = new CHelpMenu(this);
    connect(m_pToolMenu, &CToolMenu::SignalOpenPlayer, this, &CMainWindowTitle::OnOpenPlayer);
    // Signal to signal: the closing of the application is passed on to whatever listens to the
    // tool menu.
    connect(this, &CWindowTitle::SignalCloseApp, m_pToolMenu, &CToolMenu::SignalCloseApp);

    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    // Without the controller or its access-control library the pointer stays null, and key 6 is
    // left out of the map below.
    if (facade != nullptr && facade->IsACSClientLibLoaded())
    {
        m_pSystemSwitchingMenu = new CSystemSwitchingMenu(this);
        connect(m_pSystemSwitchingMenu, &CSystemSwitchingMenu::SignalChangeSystem, this,
                &CWindowTitle::SignalChangeSystem);
    }

    QMap<int, QMenu*> menus{{1, m_pFileMenu}, {2, m_pSystemMenu}, {3, m_pViewMenu}, {4, m_pToolMenu}, {5, m_pHelpMenu}};
    if (m_pSystemSwitchingMenu != nullptr)
    {
        menus.insert(6, m_pSystemSwitchingMenu);
    }
    if (api != nullptr)
    {
        api->SetMenus(menus);
    }
}

void CMainWindowTitle::InitOther()
{
    auto* userName = new CTimeFrame(this);
    // Mode 1 makes this time frame show the user name; the second one, in mode 0, shows the clock.
    userName->m_nShowMode = 1;
    auto* clock = new CTimeFrame(this);
    clock->m_nShowMode = 0;
    QWidget* buttons = CreateButtonBox();
    if (IClientTitleAPI* api = TitleLayout())
    {
        api->LayoutMainTitle(this, {{2, m_pLogoLabel}, {3, userName}, {5, clock}, {6, buttons}});
    }
}

void CMainWindowTitle::ChangeToSystem(IClientMainWindowAPI::SystemType systemType)
{
    IClientTitleAPI* api = TitleLayout();
    if (api == nullptr)
    {
        return;
    }
    if (systemType == IClientMainWindowAPI::ACSClientSystem)
    {
        SetTitleName(GetWindowTitle() + QStringLiteral("  ") + tr("Access Control System"));
        api->ShowMenus(kAccessControlMenus);
    }
    else if (systemType == IClientMainWindowAPI::ClientSystem)
    {
        // The edition's logo: the custom one is not consulted again.
        m_pLogoLabel->clear();
        ShowEditionLogo();
        api->ShowMenus(kVideoMenus);
    }
}

void CMainWindowTitle::SetTitleName(const QString& text)
{
    QFont font = m_pLogoLabel->font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPointSizeF(10.0);
    font.setWeight(75);
    QPalette palette = m_pLogoLabel->palette();
    const auto skin = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetClientConfig(
        Vistrel::CClientConfigManager::SkinName);
    // Only the skin BlackRedSkin gives white text, any other value gives black; with no skin entry
    // the label's current colour stays.
    if (skin)
    {
        const QColor colour = skin->strValue == QLatin1String(kWhiteTitleSkin) ? Qt::white : Qt::black;
        palette.setColor(QPalette::All, QPalette::WindowText, colour);
    }
    m_pLogoLabel->setPixmap(QPixmap());
    m_pLogoLabel->setFont(font);
    m_pLogoLabel->setPalette(palette);
    m_pLogoLabel->setText(text);
}
} // namespace Tessel
