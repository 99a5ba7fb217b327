#include "ui/MainWindow/Title/HelpMenu.h"

#include "controller/Plugin/AbstractAppUI.h"
#include "controller/Plugin/ClientAppPluginAPI.h"
#include "controller/Plugin/PluginManager.h"
#include "ui/MainWindow/AboutDialog.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/BaseDragFrame/BaseDragFrame.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/ResourceManagementStatusDialog.h"
#include "ui/MainWindow/Title/Guide/AttendanceGuide.h"
#include "ui/MainWindow/Title/Guide/DoorAccessGuide.h"
#include "ui/MainWindow/Title/Guide/GuideDialog.h"
#include "ui/OxelApplication/Layout/LayoutManager.h"
#include "ui/OxelApplication/StartUpObject.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/LanguageMenu.h>
#include <OxelGUIToolkit/MenuStyleWidget.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/CustomConfigMgr.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QBitmap>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>

namespace Tessel
{
namespace
{
const char kMenuIcons[] = ":/Tessel/Menu/Images/System/Menu/";
const char kVideoWallPlugin[] = "TVWallPlugin";
const char kAccessControllerPlugin[] = "AccessControllerPlugin";
const char kAccessStatusMonitorPlugin[] = "AccessStatusMontorPlugin";
const char kAttendancePlugin[] = "AttendancePlugin";
const char kControlPanel[] = "ControlPanel";
const char kTipPicture[] = ":/Tessel/TvwallSence/Images/TvwallSence/Tip.png";
const int kCloseRight = 400;
const int kVideoWallRight = 403;
const int kAccessControllerRight = 412;
const int kAlarmHostGuide = 1;
// Asks the door-access guide's plug-in page for its start page.
const int kEmbedStartPage = 4;

// The flag pictures by language code.
const char* const kLanguagePictures[] = {
    "English.png",   "Chinese.png", "Greek.png",     "Dutch.png",      "Czech.png",      "Slovak.png",
    "French.png",    "Italian.png", "Russian.png",   "Korean.png",     "Thai.png",       "Traditional_Chinese.png",
    "Malaysia.png",  "Hebrew.png",  "Bulgarian.png", "Portuguese.png", "Spainish.png",   "Polish.png",
    "Hungarian.png", "German.png",  "Croatian.png",  "Finnish.png",    "Vietnamese.png", "Japanese.png",
    "Turkish.png",   "Dansk.png",   "Norwegian.png", "Roman.png",      "Slovenian.png",  "Serbian.png",
    "Eesti.png",     "Swedish.png", "Lithunnian.png"};

QIcon MenuIcon(const char* name)
{
    return QIcon(QString::fromLatin1(kMenuIcons) + QString::fromLatin1(name));
}

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

// A missing facade refuses: nobody can say the operator holds the right.
bool HasRight(int right, QWidget* widget, Vistrel::ShowNoPrivilegeWay way)
{
    CPublicClientController* facade = Facade();
    return facade != nullptr && facade->CheckOtherOperRight(right, widget, way);
}

Vistrel::CClientConfigManager* ClientConfig()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
}

void Notice(const QString& text, QWidget* parent = nullptr)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(text,
                                                                                                           parent);
}

tessel::IAbstractAppUI* AppUi(const char* pluginID)
{
    tessel::IClientAppPluginAPI* plugin =
        Tamber::CSingleton<tessel::CPluginManager>::Instance()->FindAppPlugin(pluginID);
    return plugin != nullptr ? plugin->GetModuleProvider() : nullptr;
}

bool HasAppPlugin(const char* pluginID)
{
    return Tamber::CSingleton<tessel::CPluginManager>::Instance()->FindAppPlugin(pluginID) != nullptr;
}

void ShowFrame(const QString& frameID, const QString& pluginID)
{
    OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->ShowFrame(frameID, pluginID);
}

// Whatever separators the path holds, the link names the local file. ("file:///" pasted before a path that
// starts at the root, and the path then set from the link's own text, gives "///path", which names no file.)
QUrl LocalFileUrl(const QString& path)
{
    return QUrl::fromLocalFile(QDir::fromNativeSeparators(path));
}
} // namespace

QString CHelpMenu::LanguagePicture(int code)
{
    const int count = static_cast<int>(sizeof(kLanguagePictures) / sizeof(kLanguagePictures[0]));
    if (code < 0 || code >= count)
    {
        return QString();
    }
    return QString::fromLatin1(kMenuIcons) + QString::fromLatin1(kLanguagePictures[code]);
}

CHelpMenu::CHelpMenu(QWidget* parent) : OxelGUIToolkit::CMenu(parent)
{
    setTitle(tr("&Help"));
    if (HasAppPlugin(kVideoWallPlugin))
    {
        m_pVideoWallGuideAction = addAction(MenuIcon("VideoWallGuide.png"), tr("Open Video Wall Guide"));
        connect(m_pVideoWallGuideAction, &QAction::triggered, this, &CHelpMenu::OnOpenVideoWallGuide);
    }
    if (HasAppPlugin(kAccessControllerPlugin))
    {
        m_pDoorAccessGuideAction =
            addAction(MenuIcon("DoorAccessWizard.png"), tr("Open Door Access And Video Intercom Guide"));
        connect(m_pDoorAccessGuideAction, &QAction::triggered, this, &CHelpMenu::OnOpenAccessControllerGuide);
    }
    if (HasAppPlugin(kAttendancePlugin))
    {
        m_pAttendanceGuideAction = addAction(MenuIcon("AttendanceGuideWizard.png"), tr("Open Attendance Guide"));
        connect(m_pAttendanceGuideAction, &QAction::triggered, this, &CHelpMenu::OnOpenAddendanceGuide);
    }
    connect(addAction(MenuIcon("About.png"), tr(" About ")), &QAction::triggered, this, &CHelpMenu::OnAbout);
    connect(addAction(MenuIcon("common_icon_nor.png"), tr("Resources Overview")), &QAction::triggered, this,
            &CHelpMenu::OnResourcesOverview);
    connect(addAction(MenuIcon("OpenSourceSoftwareLicenses.png"), tr("Open Source Software Licenses")),
            &QAction::triggered, this, &CHelpMenu::OnOpenSourceSoftwareLicenses);
    AddLanguageMenu();
}

CHelpMenu::~CHelpMenu() = default;

void CHelpMenu::OnOpenVideoWallGuide()
{
    OpenVideoWallGuide();
}

void CHelpMenu::OpenVideoWallGuide()
{
    if (!HasRight(kVideoWallRight, this, Vistrel::NO_PRIVILEGE_SILENT))
    {
        Notice(tr("No TVWall Configuration Permission"));
        return;
    }
    CPublicClientController* facade = Facade();
    QWidget* parent = OxelGUIToolkit::GetParentWindow(this);
    const QString id = QString::fromLatin1(kVideoWallPlugin);
    auto* frame = dynamic_cast<CBaseDragFrame*>(
        OxelGUIToolkit::CUiSingleton<CClientRestoreManager>::Instance()->GetWndByValue(id, id));
    if (frame == nullptr)
    {
        facade->OpenVideoWallGuide(parent);
        return;
    }
    // While the guide runs the frame shows a still picture of the video-wall page.
    frame->CaptureFillPage(id, id);
    facade->OpenVideoWallGuide(parent);
    frame->RemoveCaptureFillPage();
}

void CHelpMenu::OnOpenAccessControllerGuide()
{
    if (!HasRight(kAccessControllerRight, this, Vistrel::NO_PRIVILEGE_SILENT))
    {
        Notice(tr("No Door Access And Video Intercom Configuration Permission"));
        return;
    }
    int choice = 0;
    CDoorAccessGuide guide(choice, OxelGUIToolkit::GetParentWindow(this));
    if (guide.exec() != QDialog::Accepted)
    {
        return;
    }
    const char* pluginID = choice == 1 ? kAccessControllerPlugin : kAccessStatusMonitorPlugin;
    if (!HasAppPlugin(pluginID))
    {
        ShowFrame(QString::fromLatin1(kControlPanel), QString());
        return;
    }
    tessel::IAbstractAppUI* ui = AppUi(pluginID);
    if (ui == nullptr)
    {
        return;
    }
    tessel::IAbstractWidget* entry = ui->GetWidget();
    if (entry != nullptr)
    {
        ShowFrame(entry->GetFrameID(), QString::fromLatin1(pluginID));
    }
    if (choice != 1)
    {
        return;
    }
    if (auto* embed = dynamic_cast<tessel::IEmbedWidget*>(ui))
    {
        const int page = kEmbedStartPage;
        embed->ShowEmbedPage(page);
    }
}

void CHelpMenu::OnOpenAddendanceGuide()
{
    CAttendanceGuide guide(OxelGUIToolkit::GetParentWindow(this));
    if (guide.exec() != QDialog::Accepted)
    {
        return;
    }
    if (CPublicClientController* facade = Facade())
    {
        facade->ShowAttendanceFrame();
    }
}

void CHelpMenu::OnAbout()
{
    CAboutDialog about(OxelGUIToolkit::GetParentWindow(this));
    about.exec();
}

void CHelpMenu::OnResourcesOverview()
{
    if (m_pResourcesOverview == nullptr)
    {
        m_pResourcesOverview = new CResourceManagementStatusDialog(OxelGUIToolkit::GetParentWindow(this));
    }
    m_pResourcesOverview->InitResourceStatusTable();
    m_pResourcesOverview->exec();
}

void CHelpMenu::OnOpenSourceSoftwareLicenses()
{
    const QString path = OxelGUIToolkit::GetTargetPathFile(QStringLiteral("Open Source Software Licenses"));
    if (!QFileInfo::exists(path))
    {
        Notice(tr("Cannot find the open source software licenses."), this);
        return;
    }
    // Without a viewer the operator at least learns where the file is.
    if (!QDesktopServices::openUrl(LocalFileUrl(path)))
    {
        Notice(tr("The open source software licenses are in %1.").arg(QDir::toNativeSeparators(path)), this);
    }
}

void CHelpMenu::OnOpenUserManual()
{
    QString path = OxelGUIToolkit::GetTargetPathFile(QStringLiteral("User Manual.pdf"));
    const QVariant custom = Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance()->GetCustomValue(6);
    if (!custom.isNull())
    {
        const QByteArray name = custom.toByteArray();
        path = OxelGUIToolkit::GetTargetPathFile(OxelGUIToolkit::ConvertToUnicode(name.constData()) +
                                                 QStringLiteral(".pdf"));
    }
    const QUrl url = LocalFileUrl(path);
    if (!QFileInfo::exists(path))
    {
        Notice(tr("Cannot find the user manual."), this);
        return;
    }
    if (!QDesktopServices::openUrl(url))
    {
        Notice(tr("Please install PDF reader first."), this);
    }
}

void CHelpMenu::AddLanguageMenu()
{
    m_pLanguageGroup = new QActionGroup(this);
    m_pLanguageGroup->setExclusive(true);
    connect(m_pLanguageGroup, &QActionGroup::triggered, this, &CHelpMenu::OnLanguageTriggered);
    auto* languages = new OxelGUIToolkit::CLanguageMenu(tr("Language"), MenuIcon("Language.png"), this);
    for (int code : ClientConfig()->GetClientLanguages())
    {
        const QString picture = LanguagePicture(code);
        if (picture.isEmpty())
        {
            continue;
        }
        if (QAction* action = languages->AddLanguageAction(picture))
        {
            action->setData(code);
            action->setCheckable(true);
            m_pLanguageGroup->addAction(action);
        }
    }
    // Without a language list the entry stays, greyed, rather than opening nothing.
    languages->setEnabled(!languages->actions().isEmpty());
    addMenu(languages);
    UpdateLanguage();
}

void CHelpMenu::UpdateLanguage()
{
    if (m_pLanguageGroup == nullptr)
    {
        return;
    }
    const int current = ClientConfig()->GetClientLanguage();
    for (QAction* action : m_pLanguageGroup->actions())
    {
        if (action->data().toInt() == current)
        {
            action->setChecked(true);
            return;
        }
    }
}

void CHelpMenu::OnLanguageTriggered(QAction* action)
{
    // Qt has already marked the clicked entry; the mark goes back to the language in use first.
    const bool allowed = HasRight(kCloseRight, this, Vistrel::NO_PRIVILEGE_TELL);
    UpdateLanguage();
    if (!allowed || action == nullptr)
    {
        return;
    }
    const int code = action->data().toInt();
    if (code == ClientConfig()->GetClientLanguage())
    {
        return;
    }
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Switch Language will take effect after rebooting, do you want to continue?"),
            OxelGUIToolkit::GetParentWindow(this)) != 1)
    {
        return;
    }
    if (!ClientConfig()->SaveConfigXml(Vistrel::CClientConfigManager::ClientLanguage, QString::number(code), false))
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
            tr("Switch Language failed!"));
        return;
    }
    if (CPublicClientController* facade = Facade())
    {
        facade->SetACSClientSystemLanguageType(code);
    }
    Notice(tr("Switch Language succeeded."));
    UpdateLanguage();
}

void CHelpMenu::OnSkinTriggered(QAction* action)
{
    if (action != nullptr)
    {
        ClientConfig()->SaveConfigXml(Vistrel::CClientConfigManager::SkinName, action->data().toString(), false);
    }
}

void CHelpMenu::OnOpenGuide() {}

void CHelpMenu::OnTimeOutOpenGuide()
{
    if (!CStartUpObject::IsFirstTimeLogin())
    {
        return;
    }
    auto* menuBar = qobject_cast<QMenuBar*>(OxelGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetMenuBar());
    if (menuBar == nullptr)
    {
        return;
    }
    // Opening a menu from a bar that is not on screen, or that does not hold it, has no screen to open on.
    if (menuBar->isVisible() && menuBar->actions().contains(menuAction()))
    {
        menuBar->setActiveAction(menuAction());
        setActiveAction(nullptr);
    }
    if (m_pGuideTip == nullptr)
    {
        m_pGuideTip = new OxelGUIToolkit::CMenuStyleWidget(OxelGUIToolkit::GetParentWindow(this));
        m_pGuideTip->setObjectName(QStringLiteral("m_pGuideTip"));
        m_pGuideTip->setStyleSheet(QStringLiteral("QFrame#m_pGuideTip{ border-image: url(%1); border:15px;}")
                                       .arg(QString::fromLatin1(kTipPicture)));
        auto* label = new QLabel(tr("You can open the wizard here."));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setStyleSheet(QStringLiteral("font:bold;color: rgb(183, 107, 26);"));
        label->adjustSize();
        m_pGuideTip->SetContentWidget(label);
        const QPixmap picture(QString::fromLatin1(kTipPicture));
        m_pGuideTip->setFixedSize(picture.size());
        m_pGuideTip->setMask(picture.mask());
    }
    m_pGuideTip->move(mapToGlobal(QPoint(0, 0)));
    m_pGuideTip->show();
}

void CHelpMenu::OnOpenAlarmHostGuide()
{
    OpenAlarmHostGuide();
}

void CHelpMenu::OpenAlarmHostGuide()
{
    CGuideDialog guide(OxelGUIToolkit::GetParentWindow(this), kAlarmHostGuide);
    guide.exec();
}
} // namespace Tessel
