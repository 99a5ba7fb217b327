#include "logical/Common/SDKException.h"

#include "logical/Common/CallbackGuard.h"
#include "logical/Common/ExceptionExchangeTask.h"
#include <PluginAPI/Alarm/AlarmDefine.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Tamber/Log.h>
#include <Tamber/MessageLoop.h>
#include <Vistrel/PublicClientController.h>
#include <Zebo/Zebo.h>
#include <zux/MutexGuard.h>

namespace tessel
{
namespace
{
const char* const kLogCategory = "CSDKException";

const unsigned int kExceptionExchange = 0x8000;
const unsigned int kExceptionVoiceTalk = 0x8001;
const unsigned int kExceptionPlaybackFirst = 0x8002;
const unsigned int kExceptionPlaybackLast = 0x8008;
const unsigned int kExceptionPlaybackOther = 0x8010;

// Two library threads may report at once; the reactions must not interleave.
ZUX_Mutex* CallbackMutex()
{
    static ZUX_Mutex* mutex = []
    {
        static ZUX_Mutex handle = nullptr;
        ZUX_MutexCreate(&handle);
        return &handle;
    }();
    return mutex;
}

bool IsPlayback(unsigned int type)
{
    return (type >= kExceptionPlaybackFirst && type <= kExceptionPlaybackLast) || type == kExceptionPlaybackOther;
}

void React(int source, unsigned int type, long userID, long handle)
{
    zux::CMutexGuard lock(CallbackMutex());
    if (source != 0)
    {
        return;
    }
    // The facade may not exist (yet, or any more); its calls are skipped then.
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (type == kExceptionExchange)
    {
        if (facade != nullptr)
        {
            facade->SendDeviceOfflineAlarm(userID, Alarm::AlarmDeviceOffline);
        }
        // The logout reaches the GUI thread through the data hub; the library thread never waits for it.
        Tamber::CSingleton<Tamber::CMessageLoopForNetSDK>::Instance()->PostTask(
            new CExceptionExchangeTask(static_cast<int>(userID)));
        TLOG_INFO(kLogCategory, "SDKExceptionCallBack EXCEPTION_EXCHANGE, use id: %d", static_cast<int>(userID));
    }
    else if (type == kExceptionVoiceTalk)
    {
        if (facade != nullptr)
        {
            facade->StopVoiceTalkByUserID(userID, true);
        }
    }
    else if (IsPlayback(type))
    {
        TLOG_INFO(kLogCategory, "SDKExceptionCallBack EXCEPTION_PLAYBACK, Handle id: %d", static_cast<int>(handle));
    }
}
} // namespace

void CSDKException::InitException()
{
    Zebo::Zebo_SetExceptionCallBack(&CSDKException::SDKExceptionCallBack, this);
}

void CSDKException::UninitException()
{
    Zebo::Zebo_SetExceptionCallBack(nullptr, nullptr);
}

void CSDKException::SDKExceptionCallBack(int source, unsigned int type, long userID, long handle, void*)
{
    GuardCallback(kLogCategory, "SDKExceptionCallBack", [&] { React(source, type, userID, handle); });
}
} // namespace tessel
