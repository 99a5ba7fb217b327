// The application object's shut-down: the quit slot, UnInit and the release in the destructor.

#include "ui/OxelApplication/OxelApplication.h"

#include "controller/DBOperation/DataBaseBackup.h"
#include "controller/Plugin/AlarmCenterDelegate.h"
#include "controller/Plugin/GroupManagerDeletage.h"
#include "controller/Plugin/LocalDataManagerDelegate.h"
#include "controller/Plugin/NetworkDataHub.h"
#include "controller/Plugin/SMSManagerDeletage.h"
#include "controller/Plugin/SystemManagerDelegate.h"
#include "logical/ACCEventManage/CrossDeviceAlarmListener.h"
#include "logical/Common/TimePrint.h"
#include "logical/InterfaceSet.h"
#include "ui/OxelApplication/InitGuiObject.h"
#include "ui/OxelApplication/InitLogicalObject.h"
#include "ui/OxelApplication/InputLockFilter.h"
#include "ui/OxelApplication/OxelApplicationLog.h"
#include "ui/OxelApplication/TesselEventFilter.h"
#include "ui/OxelApplication/WebServer/InitWebServerObject.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <libxml/parser.h>

#include <QtCore/QDebug>

namespace Tessel
{
namespace
{
using startup::Facade;
using startup::kTimerTag;
using startup::kTimerThreshold;

template <class T> void DeleteAndClear(T*& pointer)
{
    delete pointer;
    pointer = nullptr;
}
} // namespace

void COxelApplication::OnLastWindowClosed() {}

void COxelApplication::OnAboutToQuit()
{
    ShowSplash(tr("Closing %1...").arg(GetWindowTitle(), 0, QLatin1Char(' ')));
    UnInit();
}

void COxelApplication::UnInit()
{
    comm_method::CTimePrint timer("UnInit", kTimerTag, kTimerThreshold);
    Tamber::CSingleton<tessel::CDataBaseBackup>::Instance()->Uninit();
    m_exitSharedMemory.Destory();
    UninitRemoteConfig();
    STARTUP_LOG("UninitRemoteConfig Success.");
    UninitGui();
    STARTUP_LOG("UninitGui Success.");
    UninitWebServer();
    STARTUP_LOG("UninitWebServer Success.");
    UninitBase();
    STARTUP_LOG("UninitBase Success.");
    STARTUP_LOG("UninitNginx Success.");
    UninitPlugin();
    STARTUP_LOG("UninitPlugin Success.");
    STARTUP_LOG("UnintStreamServer Success.");
}

void COxelApplication::UninitRemoteConfig()
{
    comm_method::CTimePrint timer("UninitRemoteConfig", kTimerTag, kTimerThreshold);
    if (CPublicClientController* facade = Facade())
    {
        facade->UninitRemoteConfig();
    }
}

void COxelApplication::UninitGui()
{
    comm_method::CTimePrint timer("UninitGui", kTimerTag, kTimerThreshold);
    if (!m_pInitGuiObject.isNull())
    {
        (void)m_pInitGuiObject->UnititGui();
    }
}

void COxelApplication::UninitWebServer()
{
    comm_method::CTimePrint timer("UninitWebServer", kTimerTag, kTimerThreshold);
    if (!m_pInitWebServerObject.isNull())
    {
        m_pInitWebServerObject->Stop();
    }
}

void COxelApplication::UninitBase()
{
    comm_method::CTimePrint timer("UninitBase", kTimerTag, kTimerThreshold);
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->Stop();
    Tamber::CSingleton<Tamber::CMessageLoopForCleanup>::Instance()->Stop();
    Tamber::CSingleton<Tamber::CMessageLoopForNetSDK>::Instance()->Stop();
}

void COxelApplication::UninitPlugin()
{
    comm_method::CTimePrint timer("UninitPlugin", kTimerTag, kTimerThreshold);
    if (!m_bInitPlugin)
    {
        return;
    }
    m_bInitPlugin = false;
    if (CPublicClientController* facade = Facade())
    {
        facade->UninitAlarmListener();
    }
    if (!m_pInitLogicalObject.isNull())
    {
        m_pInitLogicalObject->UnintPlugin();
    }
}

COxelApplication::~COxelApplication()
{
    comm_method::CTimePrint timer("~COxelApplication", kTimerTag, kTimerThreshold);
    qDebug("~COxelApplication() 1");
    delete OxelGUIToolkit::CObjectSingleton<TESSEL::CCrossDeviceAlarmListener>::Current();
    if (CPublicClientController* facade = Facade())
    {
        facade->UninitController();
        delete facade;
    }
    qDebug("~COxelApplication() 2");
    DeleteAndClear(m_pSystemManagerDelegate);
    DeleteAndClear(m_pLocalDataManagerDelegate);
    DeleteAndClear(m_pGroupManagerDelegate);
    DeleteAndClear(m_pSMSManagerDelegate);
    DeleteAndClear(m_pAlarmCenterDelegate);
    DeleteAndClear(m_pNativeEventFilter);
    qDebug("~COxelApplication() 3");
    UnititLogical();
    STARTUP_LOG("UnititLogical Success.");
    qDebug("~COxelApplication() 4");
    xmlCleanupParser();
    STARTUP_LOG("UninitLibxml2 Success.");
    qDebug("~COxelApplication() 5");
    CloseSplash();
}

void COxelApplication::UnititLogical()
{
    comm_method::CTimePrint timer("UnititLogical", kTimerTag, kTimerThreshold);
    // The hub goes before the logic layer that its requests change.
    tessel::CNetworkDataHub*& hub = startup::NetworkDataHub();
    if (hub != nullptr)
    {
        // Nothing may reach the hub through the registry once it is gone.
        tessel::CInterfaceSet::Instance()->SetINetworkDataHub(nullptr);
        delete hub;
        hub = nullptr;
    }
    if (!m_pInitLogicalObject.isNull())
    {
        (void)m_pInitLogicalObject->UnititLogical();
    }
}
} // namespace Tessel
