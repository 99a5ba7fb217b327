#include <Gantrel/DeviceAbilityMgr.h>
#include <Gantrel/DeviceSyncTime.h>
#include <Gantrel/Gantrel.h>
#include <Gantrel/Sim.h>

#include <DaxoSDK/Sim.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <Tamber/Error.h>

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <utility>

namespace
{
struct State
{
    int initResult = 0;
    bool initialised = false;
    std::optional<gnt::GantrelInitParam> lastInitParam;
    std::map<std::string, std::pair<int, int>> syncTimeAnswers; // device ID -> (module, code)
    std::set<unsigned short> alarmDeviceTypes;
    std::set<unsigned short> decoderDeviceTypes;
    std::set<unsigned short> matrixDecoderDeviceTypes;
    std::set<unsigned short> transcoderDeviceTypes;
};

using Sim = Journal::CSimState<State>;

// The registered callbacks. A delivery holds the lock shared, so that unregistration (exclusive) returns only
// once no call of the callback is running, as the real layer does.
struct Callbacks
{
    gnt::AlarmCallBack alarm = nullptr;
    void* alarmUser = nullptr;
    gnt::AlarmCallBack calvor = nullptr;
    void* calvorUser = nullptr;
    gnt::ACSEventCallBack acs = nullptr;
    void* acsUser = nullptr;
};

std::shared_mutex& CallbackMutex()
{
    static std::shared_mutex mutex;
    return mutex;
}

Callbacks& TheCallbacks()
{
    static Callbacks callbacks;
    return callbacks;
}

template <typename F> void Change(F&& f)
{
    std::unique_lock<std::shared_mutex> lock(CallbackMutex());
    f(TheCallbacks());
}
} // namespace

namespace gnt
{
int GantrelInit(const GantrelInitParam& param)
{
    Journal::Record("GantrelInit", param.language, param.cmsPort, param.amsPort);
    return Sim::With(
        [&param](State& state)
        {
            state.lastInitParam = param;
            state.initialised = state.initResult == 0;
            return state.initResult;
        });
}

void GantrelHandleCacheEvents()
{
    Journal::Record("GantrelHandleCacheEvents");
}

void GantrelUnInit()
{
    Journal::Record("GantrelUnInit");
    Sim::Set(&State::initialised, false);
}

bool RegisterAlarmCallBack(AlarmCallBack callBack, void* user)
{
    Journal::Record("RegisterAlarmCallBack", callBack != nullptr);
    Change([&](Callbacks& c) { c.alarm = callBack, c.alarmUser = user; });
    // The simulated devices' alarms come from the device library's thread, as the real layer's do.
    DaxoSim::SetMessageSink(&GantrelSim::RaiseAlarm);
    return true;
}

bool UnRegisterAlarmCallBack(AlarmCallBack callBack)
{
    Journal::Record("UnRegisterAlarmCallBack", callBack != nullptr);
    bool found = false;
    Change(
        [&](Callbacks& c)
        {
            found = c.alarm == callBack;
            if (found)
            {
                c.alarm = nullptr, c.alarmUser = nullptr;
            }
        });
    return found;
}

bool RegisterACSEventCallBack(ACSEventCallBack callBack, void* user)
{
    Journal::Record("RegisterACSEventCallBack", callBack != nullptr);
    Change([&](Callbacks& c) { c.acs = callBack, c.acsUser = user; });
    return true;
}

bool UnRegisterACSEventCallBack(ACSEventCallBack callBack)
{
    Journal::Record("UnRegisterACSEventCallBack", callBack != nullptr);
    bool found = false;
    Change(
        [&](Callbacks& c)
        {
            found = c.acs == callBack;
            if (found)
            {
                c.acs = nullptr, c.acsUser = nullptr;
            }
        });
    return found;
}

bool SetCalvorAlarmCallBack(AlarmCallBack callBack, void* user)
{
    Journal::Record("SetCalvorAlarmCallBack", callBack != nullptr);
    Change([&](Callbacks& c) { c.calvor = callBack, c.calvorUser = user; });
    return true;
}
} // namespace gnt

namespace GantrelSim
{
void Reset()
{
    Sim::Reset();
    Change([](Callbacks& c) { c = Callbacks{}; });
}

void SetInitResult(int result)
{
    Sim::Set(&State::initResult, result);
}

bool IsInitialised()
{
    return Sim::Get(&State::initialised);
}

std::optional<gnt::GantrelInitParam> LastInitParam()
{
    return Sim::Get(&State::lastInitParam);
}

bool RaiseAlarm(int command, void* alarmer, char* buffer, unsigned int length)
{
    std::shared_lock<std::shared_mutex> lock(CallbackMutex());
    const Callbacks& c = TheCallbacks();
    if (c.alarm == nullptr)
    {
        return false;
    }
    c.alarm(command, alarmer, buffer, length, c.alarmUser);
    return true;
}

bool RaiseCalvorAlarm(int command, void* alarmer, char* buffer, unsigned int length)
{
    std::shared_lock<std::shared_mutex> lock(CallbackMutex());
    const Callbacks& c = TheCallbacks();
    if (c.calvor == nullptr)
    {
        return false;
    }
    c.calvor(command, alarmer, buffer, length, c.calvorUser);
    return true;
}

bool RaiseACSEvent(Zebo::struZeboEventInfo* event, const char* text)
{
    std::shared_lock<std::shared_mutex> lock(CallbackMutex());
    const Callbacks& c = TheCallbacks();
    if (c.acs == nullptr)
    {
        return false;
    }
    c.acs(event, text, c.acsUser);
    return true;
}
} // namespace GantrelSim

namespace
{
std::mutex& SyncTimeHandlerMutex()
{
    static std::mutex mutex;
    return mutex;
}

GantrelSim::SyncTimeHandler& TheSyncTimeHandler()
{
    static GantrelSim::SyncTimeHandler handler;
    return handler;
}
} // namespace

namespace gnt
{
void DeviceSyncTime::RequestSyncTime(SyncTimeResult& result, const std::string& deviceID)
{
    Journal::Record("DeviceSyncTime::RequestSyncTime", deviceID);
    const std::optional<std::pair<int, int>> scripted = Sim::With(
        [&deviceID](State& state) -> std::optional<std::pair<int, int>>
        {
            const auto found = state.syncTimeAnswers.find(deviceID);
            if (found == state.syncTimeAnswers.end())
            {
                return std::nullopt;
            }
            return found->second;
        });
    std::pair<int, int> answer(0, 0);
    if (scripted)
    {
        answer = *scripted;
    }
    else
    {
        std::lock_guard<std::mutex> lock(SyncTimeHandlerMutex());
        if (TheSyncTimeHandler())
        {
            answer = TheSyncTimeHandler()(deviceID);
        }
    }
    result.iErrorModule = answer.first;
    result.iErrorCode = answer.second;
}
} // namespace gnt

namespace GantrelSim
{
void SetSyncTimeAnswer(const std::string& deviceID, int module, int code)
{
    Sim::With([&](State& state) { state.syncTimeAnswers[deviceID] = {module, code}; });
}

void SetSyncTimeHandler(SyncTimeHandler handler)
{
    std::lock_guard<std::mutex> lock(SyncTimeHandlerMutex());
    TheSyncTimeHandler() = std::move(handler);
}
} // namespace GantrelSim

namespace GantrelSim
{
void SetAlarmDeviceTypes(const std::set<unsigned short>& types)
{
    Sim::Set(&State::alarmDeviceTypes, types);
}

void SetDecoderDeviceTypes(const std::set<unsigned short>& types)
{
    Sim::Set(&State::decoderDeviceTypes, types);
}

void SetMatrixDecoderDeviceTypes(const std::set<unsigned short>& types)
{
    Sim::Set(&State::matrixDecoderDeviceTypes, types);
}

void SetTranscoderDeviceTypes(const std::set<unsigned short>& types)
{
    Sim::Set(&State::transcoderDeviceTypes, types);
}
} // namespace GantrelSim

namespace gnt
{
bool CDeviceAbilityMgr::IsAlarmDevice(unsigned short deviceType) const
{
    return Sim::With([&](State& state) { return state.alarmDeviceTypes.count(deviceType) != 0; });
}

bool CDeviceAbilityMgr::IsDecoderDevice(unsigned short deviceType) const
{
    return Sim::With([&](State& state) { return state.decoderDeviceTypes.count(deviceType) != 0; });
}

bool CDeviceAbilityMgr::IsMatrixDecDev(unsigned short deviceType) const
{
    return Sim::With([&](State& state) { return state.matrixDecoderDeviceTypes.count(deviceType) != 0; });
}

bool CDeviceAbilityMgr::IsTranscoderDevice(unsigned short deviceType) const
{
    return Sim::With([&](State& state) { return state.transcoderDeviceTypes.count(deviceType) != 0; });
}
} // namespace gnt
