// The application object's construction and its start-up sequence.

#include "ui/OxelApplication/OxelApplication.h"

#include "controller/ClientUpdate/ClientUpdateManager.h"
#include "controller/DBOperation/DBArchiveTool.h"
#include "controller/DBOperation/DBCheckImpl.h"
#include "controller/DBOperation/DBUtil.h"
#include "controller/DBOperation/DataBaseBackup.h"
#include "controller/Plugin/AlarmCenterDelegate.h"
#include "controller/Plugin/ControllerAlarmListener.h"
#include "controller/Plugin/GroupManagerDeletage.h"
#include "controller/Plugin/LocalDataManagerDelegate.h"
#include "controller/Plugin/NetworkDataHub.h"
#include "controller/Plugin/SMSManagerDeletage.h"
#include "controller/Plugin/SystemManagerDelegate.h"
#include "logical/ACCEventManage/CrossDeviceAlarmListener.h"
#include "logical/Common/DamagedFiles.h"
#include "logical/Common/EncpyLoader.h"
#include "logical/Common/TimePrint.h"
#include "logical/InterfaceSet.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/LocalLog/AlarmTypeText.h"
#include "ui/MainWindow/ClientReaderProperty.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/OxelApplication/ClientPropertyMgr.h"
#include "ui/OxelApplication/ConfigUpgradeManager.h"
#include "ui/OxelApplication/InitAppCursor.h"
#include "ui/OxelApplication/InitGuiObject.h"
#include "ui/OxelApplication/InitLogicalObject.h"
#include "ui/OxelApplication/InputLockFilter.h"
#include "ui/OxelApplication/OxelApplicationLog.h"
#include "ui/OxelApplication/StartUpObject.h"
#include "ui/OxelApplication/StartupFiles.h"
#include "ui/OxelApplication/TesselEventFilter.h"
#include "ui/OxelApplication/UpgradeServer/InitUpgradeServerObject.h"
#include "ui/OxelApplication/UpgradeServer/UpgradeServerConfigHelper.h"
#include "ui/UserManage/UserLogin.h"

#include <Gantrel/Gantrel.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SplashScreen.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/FileUtil.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Vistrel/BaseDBCheckImpl.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/DBCheckOperation.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <libxml/parser.h>
#include <sqlite3.h>

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QCursor>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdlib>
#include <ctime>

namespace Tessel
{
namespace startup
{
tessel::CNetworkDataHub*& NetworkDataHub()
{
    static tessel::CNetworkDataHub* hub = nullptr;
    return hub;
}
} // namespace startup

namespace
{
using startup::Facade;
using startup::kTimerTag;
using startup::kTimerThreshold;

const char kLayoutLogCategory[] = "WidgetLayout";
const int kSplashAlignment = Qt::AlignHCenter | Qt::AlignBottom;
// System log type "User Login".
const int kUserLoginLogType = 0;

// The top-left corner that centres a rectangle of `size` on `area` (truncating divisions, as the window
// placement of the main window does).
QPoint CentredOn(const QRect& area, const QSize& size)
{
    const int x = (area.left() + area.right()) / 2 - (size.width() - 1) / 2;
    const int y = (area.top() + area.bottom()) / 2 - (size.height() - 1) / 2;
    return QPoint(x, y);
}

// The desktop's screen of that number; the primary one for a number no screen has.
QRect ScreenGeometry(int number)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QScreen* screen =
        number >= 0 && number < screens.size() ? screens.at(number) : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect();
}

// The screen that holds most of the widget.
QRect ScreenGeometryOf(const QWidget* widget)
{
    const QScreen* screen = widget->screen();
    return screen != nullptr ? screen->geometry() : ScreenGeometry(0);
}
} // namespace

COxelApplication::COxelApplication(QString id, int& argc, char** argv)
    : SharedTools::QtSingleApplication(id, argc, argv), COXELString(),
      m_pInputLockFilter(std::make_unique<CInputLockFilter>())
{
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    setQuitOnLastWindowClosed(false);

    xmlInitParser();
    STARTUP_LOG("InitLibxml2 Success.");
    InitLibraryPath();
    STARTUP_LOG("InitLibraryPath Success.");
    LoadFont();
    STARTUP_LOG("LoadFont Success.");

    m_vecMainViewBlockedEvents << QEvent::MouseButtonDblClick << QEvent::ContextMenu << QEvent::Enter;
    m_vecScrollViewportBlockedEvents = m_vecMainViewBlockedEvents;
    m_vecScrollViewportBlockedEvents << QEvent::MouseMove << QEvent::UpdateRequest << QEvent::MouseButtonPress
                                     << QEvent::MouseButtonRelease;

    installEventFilter(this);
    m_pNativeEventFilter = new CTesselEventFilter(nullptr);
    QCoreApplication::installNativeEventFilter(m_pNativeEventFilter);

    connect(this, &QGuiApplication::lastWindowClosed, this, &COxelApplication::OnLastWindowClosed);
    connect(this, &QCoreApplication::aboutToQuit, this, &COxelApplication::OnAboutToQuit);

    Tamber::FileUtil::InitCurExeDirUtf8(OxelGUIToolkit::GetTargetPath().toUtf8().toStdString());
}

void COxelApplication::InitLibxml2()
{
    xmlInitParser();
}

void COxelApplication::InitLibraryPath()
{
    QCoreApplication::addLibraryPath(
        QStringLiteral("%1%2plugins").arg(QCoreApplication::applicationDirPath(), QStringLiteral("/")));
}

void COxelApplication::LoadFont()
{
    QFont font(QStringLiteral("Arial"), 12);
    font.setKerning(false);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    QApplication::setFont(font, nullptr);
}

bool COxelApplication::Init()
{
    qDebug() << QCoreApplication::applicationDirPath() + QStringLiteral("/client.log4cxx.properties");

    LoadConfigFile();
    STARTUP_LOG("LoadConfigFile Success.");
    LoadSkin();
    STARTUP_LOG("LoadSkin Success.");
    LoadStyle();
    STARTUP_LOG("LoadStyle Success.");
    InitGuiToolKit();
    STARTUP_LOG("InitGuiToolKit Success.");

    if (isRunning(-1))
    {
        OxelGUIToolkit::CWarningDlg::ShowMessageInfo(GetWindowTitle(), tr("Client is already running."), nullptr,
                                                     QPixmap());
        return false;
    }
    if (!m_strStartRefusal.isEmpty())
    {
        STARTUP_LOG("LoadConfigFile refused the key file.");
        OxelGUIToolkit::CWarningDlg::ShowMessageInfo(GetWindowTitle(), m_strStartRefusal, nullptr, QPixmap());
        return false;
    }
    if (!lockError().isEmpty())
    {
        // Not another client: the lock file itself. Without it a second client could share the databases.
        STARTUP_LOG("The single-instance lock file cannot be used.");
        OxelGUIToolkit::CWarningDlg::ShowMessageInfo(
            GetWindowTitle(), tr("The client cannot start: %1.").arg(lockError()), nullptr, QPixmap());
        return false;
    }
    // This client alone uses the folder from here on: copies an export or import killed on its way left go.
    tessel::DBArchiveTool::ClearStaging();
    if (!IsAvailableDesktop() &&
        OxelGUIToolkit::CWarningDlg::CheckMessageInfo(
            GetWindowTitle(), tr("Display resolution less than 1024*768,are you sure to start the program?"), nullptr,
            QPixmap()) == 0)
    {
        return false;
    }

    // Before any connection is opened: the logic layer's loops share the connections.
    (void)sqlite3_config(SQLITE_CONFIG_SERIALIZED);

    if (!InitDatabase())
    {
        STARTUP_LOG("InitDatabase Failed.");
        return false;
    }
    STARTUP_LOG("InitDatabase Success.");
    if (!InitLogical())
    {
        STARTUP_LOG("InitLogical Failed.");
        OxelGUIToolkit::CWarningDlg::ShowMessageInfo(
            GetWindowTitle(),
            tr("The client's services could not be started, so the client ends.\nThe reason is in the log %1.")
                .arg(QCoreApplication::applicationDirPath() + QStringLiteral("/log/client.log")),
            nullptr, QPixmap());
        return false;
    }
    STARTUP_LOG("InitLogical Success.");
    if (!ShowLogin())
    {
        STARTUP_LOG("ShowLogin Failed.");
        return false;
    }
    STARTUP_LOG("ShowLogin Success.");

    const QString message = tr("Initializing parameters,Please wait...");
    ShowSplash(message);
    {
        CInitAppCursor waitCursor{QCursor(Qt::WaitCursor)};
        ShowSplashProcess(1, 6, message);
        OxelGUIToolkit::qWait(500);
        InitBase();
        STARTUP_LOG("Init Base Success.");
        ShowSplashProcess(7, 40, message);
        OxelGUIToolkit::qWait(500);
        ShowSplashProcess(41, 45, message);
        OxelGUIToolkit::qWait(500);
        OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
        STARTUP_LOG("CSystemStatusMonitor Create Instance.");
        ShowSplashProcess(46, 60, message);
        UpdateConfigFile2DataBase();
        InitPlugin();
        ShowSplashProcess(61, 70, message);
        STARTUP_LOG("InitPlugin Success.");
        STARTUP_LOG("InitKelvaServer Success.");
        ShowSplashProcess(71, 75, message);
        ShowSplashProcess(75, 90, message);
        InitGui();
        STARTUP_LOG("InitGui Success.");
        ShowSplashProcess(91, 95, message);
        m_exitSharedMemory.Create();
        InitRemoteConfig();
        STARTUP_LOG("InitRemoteConfig Success.");
        ShowSplashProcess(95, 99, message);
        InitFullScreenLockWidget();
        STARTUP_LOG("InitFullScreenLockWidget Success.");
        ShowSplashProcess(100, 100, message);
        OxelGUIToolkit::qWait(10);
        if (!m_pSplashScreen.isNull())
        {
            m_pSplashScreen->hide();
        }
    }
    OxelGUIToolkit::CUiSingleton<CConfigUpgradeManager>::Instance()->ClearDESetupMaintain();
    for (const QString& notice : tessel::CDamagedFiles::TakeNotices())
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(notice,
                                                                                                             nullptr);
    }
    return true;
}

bool COxelApplication::LoadConfigFile()
{
    comm_method::CTimePrint timer("LoadConfigFile", kTimerTag, kTimerThreshold);
    // A key file that cannot be used stops here: nothing may write under a key that differs from the
    // one the data was written with.
    if (!CStartupFiles::CheckKeyFile(m_strStartRefusal))
    {
        return true;
    }
    CStartupFiles::CheckXmlFile(QStringLiteral("Setup.xml"));
    CStartupFiles::CheckXmlFile(QStringLiteral("config2.xml"));
    QString message;
    OxelGUIToolkit::CUiSingleton<CConfigUpgradeManager>::Instance()->CheckAndUpgradeConfig(message);
    CStartupFiles::KeepKeyFileCopy();
    OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->LoadConfigXml(
        OxelGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml")));
    tessel::EncpyLoader::Instance()->LoadKeyXml(OxelGUIToolkit::GetTargetPathFile(QStringLiteral("config2.xml")));
    CheckAndGenerateCustomWidgetLayoutConfig();
    return true;
}

void COxelApplication::CheckAndGenerateCustomWidgetLayoutConfig()
{
    const QString path = OxelGUIToolkit::GetTargetPathFile(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml"));
    // An unreadable file is the operator's layouts all the same: it is left as it is. A damaged one is
    // set aside, never deleted, before a new one is written.
    QString reason;
    switch (tessel::CDamagedFiles::CheckXml(path, &reason))
    {
    case tessel::CDamagedFiles::State::Usable:
        return;
    case tessel::CDamagedFiles::State::Unreadable:
        tessel::CDamagedFiles::ReportUnreadable(path, reason);
        return;
    case tessel::CDamagedFiles::State::Damaged:
        if (tessel::CDamagedFiles::SetAside(path, reason).isEmpty())
        {
            return;
        }
        break;
    case tessel::CDamagedFiles::State::Missing:
        break;
    }
    // An installation without the folder would otherwise never get the file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        TLOG_ERROR(kLayoutLogCategory, "Failed to open maintain/CustomWidgetLayout.xml for write.");
        return;
    }
    file.write(QByteArray("<Config/>"));
    file.flush();
    file.close();
}

bool COxelApplication::IsAvailableDesktop()
{
    bool wideEnough = false;
    bool highEnough = false;
    for (const QScreen* screen : QGuiApplication::screens())
    {
        const QRect geometry = screen->geometry();
        wideEnough = wideEnough || geometry.right() > 1022;
        highEnough = highEnough || geometry.bottom() > 766;
    }
    return wideEnough && highEnough;
}

bool COxelApplication::InitDatabase()
{
    comm_method::CTimePrint timer("InitDatabase", kTimerTag, kTimerThreshold);
    if (tessel::CDBUtil::IsRestoreDefaultRequested())
    {
        QString message;
        if (tessel::CDBUtil::RevertDefaultDB(message))
        {
            OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
                message, nullptr);
        }
        // A reset that left a database behind is tried again at the next start; the reset logged why.
        tessel::CDBUtil::FinishRestoreDefault();
    }

    // The operation owns the implementation.
    auto* check = new tessel::CDBCheckImpl();
    Vistrel::CDBCheckOperation operation(check);
    if (operation.Exec() != 0)
    {
        // Never a silent end: the operator learns which file and why. The files are left as they are.
        const QString folder = QString::fromStdString(Tamber::FileUtil::GetCurExeDirUtf8());
        OxelGUIToolkit::CWarningDlg::ShowMessageInfo(
            GetWindowTitle(),
            tr("The databases cannot be used, so the client ends.\n%1\nFolder: %2\nThe files were left as they are.")
                .arg(check->GetLastErrorMsg(), folder),
            nullptr, QPixmap());
        return false;
    }
    Tamber::CSingleton<tessel::CDataBaseBackup>::Instance()->Init();
    return true;
}

bool COxelApplication::InitLogical()
{
    comm_method::CTimePrint timer("InitLogical", kTimerTag, kTimerThreshold);
    tessel::CNetworkDataHub*& hub = startup::NetworkDataHub();
    if (hub == nullptr)
    {
        hub = new tessel::CNetworkDataHub(this);
        tessel::CInterfaceSet::Instance()->SetINetworkDataHub(hub);
    }
    if (m_pInitLogicalObject.isNull())
    {
        m_pInitLogicalObject = new CInitLogicalObject(this);
    }
    return m_pInitLogicalObject->InitLogical();
}

bool COxelApplication::ShowLogin()
{
    if (m_pStartUpObject.isNull())
    {
        m_pStartUpObject = new CStartUpObject(this);
    }
    m_pStartUpObject->SetSplashScreen(m_pSplashScreen.data());
    return m_pStartUpObject->StartUp(true);
}

void COxelApplication::ShowSplash(const QString& text)
{
    if (!m_pSplashScreen.isNull())
    {
        QWidget* mainWindow = OxelGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->GetMainWidow();
        if (mainWindow != nullptr)
        {
            m_pSplashScreen->move(CentredOn(ScreenGeometryOf(mainWindow), m_pSplashScreen->pixmap().size()));
        }
    }
    else
    {
        m_pSplashScreen = new OxelGUIToolkit::CSplashScreen(
            OxelGUIToolkit::CUiSingleton<CClientPropertyMgr>::Instance()->GetSplashPixmap(), Qt::WindowFlags());
        std::srand(static_cast<unsigned int>(std::time(nullptr)));
        const auto* placement =
            OxelGUIToolkit::CUiSingleton<CClientRestoreManager>::Instance()->GetAvailableReaderProperty(0);
        if (placement != nullptr)
        {
            m_pSplashScreen->move(
                CentredOn(ScreenGeometry(placement->iScreenNumber), m_pSplashScreen->pixmap().size()));
        }
    }
    m_pSplashScreen->SetMessageInfo(text, kSplashAlignment, Qt::black);
    m_pSplashScreen->show();
}

void COxelApplication::ShowSplashProcess(int from, int to, const QString& text)
{
    const int figure = from < to ? from + std::rand() % (to - from) : from;
    ShowSplash(text + QStringLiteral("(%1%)").arg(figure));
}

void COxelApplication::CloseSplash()
{
    comm_method::CTimePrint timer("CloseSplash", kTimerTag, kTimerThreshold);
    if (!m_pSplashScreen.isNull())
    {
        m_pSplashScreen->hide();
        delete m_pSplashScreen.data();
    }
}

void COxelApplication::InitBase()
{
    comm_method::CTimePrint timer("InitBase", kTimerTag, kTimerThreshold);
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->Start();
    Tamber::CSingleton<Tamber::CMessageLoopForCleanup>::Instance()->Start();
    Tamber::CSingleton<Tamber::CMessageLoopForNetSDK>::Instance()->Start();
}

void COxelApplication::UpdateConfigFile2DataBase()
{
    comm_method::CTimePrint timer("UpdateConfigFile2DataBase", kTimerTag, kTimerThreshold);
    const QString value = OxelGUIToolkit::CUiSingleton<CConfigUpgradeManager>::Instance()->GetUpgradeConfig(
        Vistrel::CClientConfigManager::WebService);
    tessel::CSystemConfig* config = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
    if (!value.isEmpty() && config != nullptr)
    {
        config->SetEnableWebService(value.toUpper() == QStringLiteral("TRUE"));
        config->Save();
    }
}

void COxelApplication::InitPlugin()
{
    comm_method::CTimePrint timer("InitPlugin", kTimerTag, kTimerThreshold);
    if (m_bInitPlugin)
    {
        return;
    }
    m_bInitPlugin = true;

    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(this);
    tessel::CControllerAlarmListener::Attach(*facade);
    facade->SetAlarmNameSource(&com::AlarmTypeToString);
    // The login ran before the facade existed; its log entries waited for it.
    CUserLogin::WritePendingLogs();
    // The update check asks the cloud service named in the upgrade server's configuration.
    OxelGUIToolkit::CUiSingleton<tessel::ClientUpdateManager>::Instance()->SetQueltAddrReader(
        &Tessel::CUpgradeServerConfigHelper::GetQueltAddr);

    m_pSystemManagerDelegate = new tessel::CSystemManagerDelegate();
    m_pLocalDataManagerDelegate = new tessel::CLocalDataManagerDelegate();
    m_pGroupManagerDelegate = new tessel::CGroupManagerDeletage();
    m_pSMSManagerDelegate = new tessel::CSMSManagerDeletage();
    m_pAlarmCenterDelegate = new tessel::CAlarmCenterDelegate();

    CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current();
    const tessel::ISystemConfig* config = m_pSystemManagerDelegate->GetSystemConfig();
    if (monitor != nullptr && config != nullptr)
    {
        monitor->SetSnapshotPath(config->GetCaptureSavedPath());
        monitor->SetRecordPath(config->GetVideoSavedPath());
    }

    facade->InitController(m_pSystemManagerDelegate, m_pLocalDataManagerDelegate, m_pAlarmCenterDelegate,
                           m_pGroupManagerDelegate);

    if (m_pInitLogicalObject.isNull())
    {
        m_pInitLogicalObject = new CInitLogicalObject(this);
    }
    InitTranslation();
    m_pInitLogicalObject->InitPlugin();

    const tessel::CInterfaceSet* services = tessel::CInterfaceSet::Instance();
    facade->InitAlarmListener(services->GetIAbstractNorvDeviceManager(), m_pSMSManagerDelegate,
                              services->GetIAbstractTransportThirdPartyDeviceManager(),
                              services->GetIAbstractQueltManager(), services->GetIAbstCalvorDeviceManager(),
                              services->GetIAbstractUpgradeServerManager());

    OxelGUIToolkit::CObjectSingleton<TESSEL::CCrossDeviceAlarmListener>::Instance(this);
    facade->WriteSystemLog(kUserLoginLogType);

    if (!m_pInitUpgradeServerObject.isNull())
    {
        m_pInitUpgradeServerObject->RegisterObserverToISystemConfig();
    }
}

void COxelApplication::InitKelvaServer() {}

void COxelApplication::InitGui()
{
    comm_method::CTimePrint timer("InitGui", kTimerTag, kTimerThreshold);
    if (m_pInitGuiObject.isNull())
    {
        m_pInitGuiObject = new CInitGuiObject(this);
    }
    (void)m_pInitGuiObject->InitGui();
}

void COxelApplication::InitRemoteConfig()
{
    comm_method::CTimePrint timer("InitRemoteConfig", kTimerTag, kTimerThreshold);
    const auto record = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->GetClientConfig(
        Vistrel::CClientConfigManager::ClientLanguage);
    if (!record)
    {
        return;
    }
    const int value = record->strValue.toInt();
    if (CPublicClientController* facade = Facade())
    {
        facade->InitRemoteConfig(value);
    }
}

void COxelApplication::StartListenAlarm()
{
    if (CPublicClientController* facade = Facade())
    {
        facade->StartListenAlarm();
    }
    gnt::GantrelHandleCacheEvents();
}
} // namespace Tessel
