#pragma once
// The application object: one per process, held by main. It brings the client up (Init) behind a splash
// screen, takes it down again (UnInit from the quit, the rest in the destructor), and sees every event of
// the process first for the screen lock.

#include "logical/Common/OXELString.h"
#include "ui/OxelApplication/ExitSharedMemory.h"

#include <QtSingleApplication/QtSingleApplication.h>

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <memory>

class CStartUpObject;
class StreamServer;

namespace OxelGUIToolkit
{
class CSplashScreen;
}

namespace tessel
{
class CSystemManagerDelegate;
class CLocalDataManagerDelegate;
class CGroupManagerDeletage;
class CSMSManagerDeletage;
class CAlarmCenterDelegate;
} // namespace tessel

namespace Tessel
{
class CInitLogicalObject;
class CInitGuiObject;
class CInitWebServerObject;
class CInitNignxObject;
class CInitUpgradeServerObject;
class CFullScreenLockWidget;
class CTesselEventFilter;
class CInputLockFilter;

class COxelApplication : public SharedTools::QtSingleApplication, public COXELString
{
    Q_OBJECT

public:
    COxelApplication(QString id, int& argc, char** argv);
    ~COxelApplication() override;

    // The start-up sequence; false ends the process through main.
    bool Init();
    // Stops what the start-up brought up around the logic layer; safe after a failed or partial start and
    // when called again.
    void UnInit();

    // Once the main window is shown.
    void StartListenAlarm();

    bool notify(QObject* receiver, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Fills the translation records with the texts of the language installed now, in the context
    // "Tessel::COxelApplication" (the CID texts in "QObject"). The plug-in start-up calls it once, before
    // any plug-in loads. It reads nothing of the application object.
    static void InitTranslation();

    // The steps that prepare texts and look; they work on the running Qt application only.
    // Toolkit codec UTF-8, the translators, the toolkit locale and the system status monitor.
    static void InitGuiToolKit();
    // Brings up the language manager (installing its translators) and sets the font of three languages.
    static void LoadTranslator();
    // Loads every skin plug-in and logs whether the configured skin was found.
    static void LoadSkin();
    // The style "COxelStyle" and the style sheet joined from the toolkit's Qss folder.
    static void LoadStyle();

    // Local servers beside the client; no step of the start-up or shut-down calls them.
    bool InitNginx();
    void UninitNginx();
    bool InitWebServer(unsigned int port, QString& owner);
    bool InitStreamServer(unsigned int& port);
    void UnintStreamServer();
    void UninitKelvaServer();

    // Start-up steps, in the order Init runs them.
    bool LoadConfigFile();
    // Makes "WidgetLayout/CustomWidgetLayout.xml" hold "<Config/>" when it is missing or damaged; reads nothing of
    // the application object.
    static void CheckAndGenerateCustomWidgetLayoutConfig();
    bool IsAvailableDesktop();
    bool InitDatabase();
    bool InitLogical();
    bool ShowLogin();
    void InitBase();
    // Copies the web-service switch a configuration upgrade carried over into the client settings; reads
    // nothing of the application object.
    static void UpdateConfigFile2DataBase();
    void InitPlugin();
    void InitKelvaServer();
    void InitGui();
    void InitRemoteConfig();
    void InitFullScreenLockWidget();

    void ShowSplash(const QString& text);
    void ShowSplashProcess(int from, int to, const QString& text);
    void CloseSplash();

    // Shut-down steps, in the order UnInit runs them.
    void UninitRemoteConfig();
    void UninitGui();
    void UninitWebServer();
    void UninitBase();
    void UninitPlugin();
    // Data hub and logic layer; the destructor's.
    void UnititLogical();

public slots:
    void OnLastWindowClosed();
    void OnAboutToQuit();

private:
    void InitLibxml2();
    void InitLibraryPath();
    void LoadFont();

    QPointer<OxelGUIToolkit::CSplashScreen> m_pSplashScreen;
    QPointer<CInitLogicalObject> m_pInitLogicalObject;
    QPointer<CStartUpObject> m_pStartUpObject;
    QPointer<CInitGuiObject> m_pInitGuiObject;
    QPointer<StreamServer> m_pStreamServer;
    QPointer<CInitWebServerObject> m_pInitWebServerObject;
    QPointer<CInitNignxObject> m_pInitNginxObject;
    QPointer<CInitUpgradeServerObject> m_pInitUpgradeServerObject;
    bool m_bInitPlugin = false;
    // Why start-up must end before any login window (a key file that cannot be used); empty otherwise.
    QString m_strStartRefusal;
    tessel::CSystemManagerDelegate* m_pSystemManagerDelegate = nullptr;
    tessel::CLocalDataManagerDelegate* m_pLocalDataManagerDelegate = nullptr;
    tessel::CGroupManagerDeletage* m_pGroupManagerDelegate = nullptr;
    tessel::CSMSManagerDeletage* m_pSMSManagerDelegate = nullptr;
    tessel::CAlarmCenterDelegate* m_pAlarmCenterDelegate = nullptr;
    CFullScreenLockWidget* m_pFullScreenLockWidget = nullptr;
    QVector<int> m_vecMainViewBlockedEvents;
    QVector<int> m_vecScrollViewportBlockedEvents;
    CTesselEventFilter* m_pNativeEventFilter = nullptr;
    CExitSharedMemory m_exitSharedMemory;
    // What notify and eventFilter do for the screen lock; made first, as the constructor's own settings
    // already send events.
    std::unique_ptr<CInputLockFilter> m_pInputLockFilter;
};
} // namespace Tessel
