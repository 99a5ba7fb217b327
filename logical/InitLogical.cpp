#include "logical/InitLogical.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Common/EncpyLoader.h"
#include "logical/Common/EncryptGetKey.h"
#include "logical/Common/MessageLoopForServerLogin.h"
#include "logical/Common/SDKException.h"
#include "logical/CustomConfig.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/SMSManager.h"
#include "logical/Entity/ViewManager.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LogIDCacheManager.h"
#include "logical/Remote/RemoteUtil.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoUtils/DaxoUtils.h>
#include <Gantrel/Gantrel.h>
#include <Medrion/Medrion.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <QueltOpenSDKComm/QueltOpenSDKComm.h>
#include <Tamber/FileUtil.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <cstring>
#include <vector>

namespace tessel
{
namespace
{
const char* const kLogCategory = "InitLogical";

// Set as the very last step of start-up and cleared as the very last step of shut-down.
bool g_bStarted = false;

std::string TargetSubFolder(const char* relative)
{
    return OxelGUIToolkit::ConvertFromUnicode(OxelGUIToolkit::GetTargetPath() + QString::fromLatin1(relative));
}
} // namespace

void InitEncpyKey(tagDAXO_SDKLOCAL_CFG& config, const QByteArray& keyText, int keyNumber)
{
    DAXO_GetSDKLocalConfig(&config);

    unsigned char* const bytes = reinterpret_cast<unsigned char*>(&config);
    if (!keyText.isEmpty())
    {
        const int length = keyText.size();
        std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
        std::memcpy(buffer.data(), keyText.constData(), static_cast<size_t>(length));
        unsigned char block[128] = {};
        // A refused derivation leaves the library's own block: a block of zeros would pass for a key.
        if (ENCRYPT_GetKey(buffer.data(), length + 1, block, sizeof(block)) == 0)
        {
            std::memcpy(bytes + 384, block, sizeof(block));
        }
        else
        {
            TLOG_ERROR(kLogCategory, "The key block could not be derived from the key text (%d bytes); the device "
                                     "library keeps its own.",
                       length);
        }
    }
    bytes[0] = keyNumber != 0 ? 1 : 0;
    bytes[3] = static_cast<unsigned char>(keyNumber & 0xFF);
}

bool InitLogical(int language, int obrinCmsPort, int obrinAmsPort, size_t maxGroups, size_t maxCameras,
                 size_t maxCamerasOfGroup, size_t maxStreamMediaServers, size_t maxStorageServers, size_t maxUsers,
                 const char* appName)
{
    if (g_bStarted)
    {
        return false;
    }
    if (!DAXO_Init())
    {
        // The start-up's notice sends the operator to the log for the reason.
        TLOG_ERROR(kLogCategory,
                   "The device network library did not start (error %u); the client's services stay down.",
                   DAXO_GetLastError());
        return false;
    }

    gnt::GantrelInit(gnt::GantrelInitParam{language, obrinCmsPort, obrinAmsPort});

    NET_UTILS_Init();
    NET_UTILS_SetDllLoadPath(9, "/usr/lib");

    QueltOpenSDKComm::NetQueltLoadLib(Tamber::FileUtil::GetCurExeDir());

    tagDAXO_SDKLOCAL_CFG localConfig;
    std::memset(&localConfig, 0, sizeof(localConfig));
    reinterpret_cast<unsigned char*>(&localConfig)[0] = 1;
    const EncpyKeyStruct key = EncpyLoader::Instance()->GetKeyConfig();
    InitEncpyKey(localConfig, key.key, key.mode);
    DAXO_SetSDKLocalConfig(&localConfig);

    DAXO_SetLogToFile(3, TargetSubFolder("log/daxosdk/").c_str(), true);
    NET_UTILS_SetLogToFile(3, TargetSubFolder("log/daxoutils/").c_str(), true);

    TLOG_INFO(kLogCategory, "sqlite3 lib version = %s", sqlite3_libversion());
    TLOG_INFO(kLogCategory, "sqlite3 lib version number = %d", sqlite3_libversion_number());
    TLOG_INFO(kLogCategory,
              "The following information is very important: SQLITE_THREADSAFE = %d, if the value is not equal to 1, "
              "the client will have disastrous consequences!",
              sqlite3_threadsafe());

    Tamber::CSingleton<CCustomConfig>::Instance()->Init(maxGroups, maxCameras, maxCamerasOfGroup, maxStreamMediaServers,
                                                        maxStorageServers, maxUsers, appName);

    Tamber::CSingleton<CMessageLoopForServerLogin>::Instance()->Start();

    CSystemManager* const systemManager = Tamber::CSingleton<CSystemManager>::Instance();
    systemManager->InitManager();
    CRemoteUtil::SetNetWorkTimeOut(systemManager->GetSystemConfig()->GetNetworkPerfor());
    CRemoteUtil::SetCheckDev();

    Tamber::CSingleton<CLocalDataManager>::Instance()->InitManager();
    Tamber::CSingleton<CViewManager>::Instance()->InitManager();
    // Saved stream media servers load with the views; cameras name them by ID.
    Tamber::CSingleton<CSMSManager>::Instance()->InitManager();
    Tamber::CSingleton<CAlarmCenter>::Instance()->InitCenter();
    Tamber::CSingleton<CSDKException>::Instance()->InitException();
    Tamber::CSingleton<CLogIDCacheManager>::Instance()->Init();
    Medrion::InitMedrion();

    TLOG_INFO(kLogCategory, "finish InitLogical");
    g_bStarted = true;
    return true;
}

bool UninitLogical()
{
    if (!g_bStarted)
    {
        return false;
    }
    Medrion::UninitMedrion();
    Tamber::CSingleton<CLogIDCacheManager>::Instance()->Uninit();
    Tamber::CSingleton<CSDKException>::Instance()->UninitException();
    Tamber::CSingleton<CAlarmCenter>::Instance()->UninitCenter();
    Tamber::CSingleton<CViewManager>::Instance()->UninitManager();
    Tamber::CSingleton<CSMSManager>::Instance()->UninitManager();
    Tamber::CSingleton<CGroupManager>::Instance()->UninitManager();
    Tamber::CSingleton<CLocalDataManager>::Instance()->UninitManager();
    Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
    Tamber::CSingleton<CMessageLoopForServerLogin>::Instance()->Stop();
    QueltOpenSDKComm::NetQueltUnloadLib();
    gnt::GantrelUnInit();
    DAXO_Cleanup();
    NET_UTILS_Fini();
    g_bStarted = false;
    return true;
}
} // namespace tessel
