// Remote configurations that report through their callback on a thread of their own, one source of reports per
// command. A session's thread asks its source what to report whenever it wakes (a step of the device's clock, a
// change the source was told of, an injected report), calls the callback outside every lock, and ends when the
// session is stopped: DAXO_StopRemoteConfig joins it, so no callback of the session runs after it returns.
// The PTZ lock-time source (3290): while a channel is locked (3288, work mode 1) it reports the remaining time,
// counting down from the start once an interval; at 0 the device unlocks and the session reports type 0.
// The vehicle information source (3785): the records of the condition's channel, period and plate, then 1000.

#include <DaxoSDK/DaxoRuleRecords.h>
#include <DaxoSDK/DaxoVehicleInfo.h>
#include <DaxoSDK/Private.h>
#include <DaxoSDK/Sim.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

namespace
{
using Clock = std::chrono::steady_clock;
constexpr long kFirstSessionHandle = 500000; // apart from the measurement and polled handles

// The opener sets command, login, channel, callback and user before the thread starts and nothing
// changes them later, so Deliver may read them without the lock. stop and injected are shared with
// other threads and touched only under World::mutex.
struct Session
{
    unsigned int command = 0;
    int loginID = -1;
    unsigned int channel = 0;
    DAXO_RemoteConfigCallBack callBack = nullptr;
    void* user = nullptr;
    bool stop = false;
    // Reports waiting to be sent, oldest first. For a vehicle information session this is the only
    // source: its whole answer is queued at opening. For a lock-time session these go ahead of the
    // countdown.
    std::deque<DaxoSim::RemoteReport> injected;
    // What the source reported last: the lock generation it followed and whether it saw the channel locked.
    unsigned long seenGeneration = 0;
    bool seenLocked = false;
    std::thread thread;
};

// The countdown of one login's channel. It belongs to the channel and not to a session, so several
// sessions can follow the same lock, each comparing generation with its own seenGeneration.
struct LockState
{
    bool locked = false;
    int remaining = 0;
    // Moves by whole intervals in StepLocks and is set to the current time when a lock is written
    // or stepped by hand.
    Clock::time_point lastStep;
    // Raised with each change. PtzLockWritten creates the entry and raises it to at least 1, so a
    // session's seenGeneration of 0 differs from it.
    unsigned long generation = 0;
};

// One mutex guards all of this and the changeable part of every session. The one condition
// variable serves all session threads, which is why changes use notify_all: notify_one could wake
// a session that has nothing to do.
struct World
{
    std::mutex mutex;
    std::condition_variable wake;
    std::map<long, std::shared_ptr<Session>> sessions;
    // Only ever rises, even across ResetReportSessions, so an old handle cannot name a newer
    // session.
    long nextHandle = kFirstSessionHandle;
    std::map<std::pair<int, unsigned int>, LockState> locks;
    int lockStart = 30;
    int lockIntervalMs = 1000;
    // Vehicle information: the records by address, port and channel, and the scripted reports by login.
    std::map<std::tuple<std::string, unsigned short, int>, std::vector<DaxoSim::VehicleRecord>> vehicles;
    std::map<int, std::vector<DaxoSim::RemoteReport>> vehicleScripts;
};

World& TheWorld()
{
    static World world;
    return world;
}

// Under the lock: the countdown of every locked channel up to now.
void StepLocks(World& world, Clock::time_point now)
{
    // With an interval of 0 the loop below would use up a whole countdown at once. Such a value
    // stops the clock instead and leaves the stepping to StepPtzLocks.
    if (world.lockIntervalMs <= 0)
    {
        return;
    }
    const auto interval = std::chrono::milliseconds(world.lockIntervalMs);
    for (auto& [key, lock] : world.locks)
    {
        (void)key;
        while (lock.locked && now - lock.lastStep >= interval)
        {
            // Advancing by the interval rather than to now keeps the unused fraction. With 1000
            // ms, 30 remaining and 3.2 s since the last step, the loop runs three times, leaves 27
            // and carries 0.2 s over to the next call.
            lock.lastStep += interval;
            lock.remaining -= 1;
            lock.locked = lock.remaining > 0;
            ++lock.generation;
        }
    }
}

// Under the lock: the PTZ lock-time report the session owes now, if any.
bool LockReport(World& world, Session& session, DaxoSim::RemoteReport& report)
{
    const auto found = world.locks.find({session.loginID, session.channel});
    // An equal generation means that this session has already handled the current state. Without
    // this check every wake-up would send the same remaining time again.
    if (found == world.locks.end() || found->second.generation == session.seenGeneration)
    {
        return false;
    }
    const LockState& lock = found->second;
    session.seenGeneration = lock.generation;
    const bool wasLocked = session.seenLocked;
    session.seenLocked = lock.locked;
    if (lock.locked)
    {
        tagDAXO_PTZ_LOCKTIME time{};
        time.dwSize = sizeof(time);
        // Steps made since the last look merge into one report with the latest value: a catch-up
        // from 30 to 27 sends 27 alone.
        time.iRemainTime = lock.remaining;
        const auto* bytes = reinterpret_cast<const unsigned char*>(&time);
        report = DaxoSim::RemoteReport{DAXO_CALLBACK_TYPE_DATA, std::vector<unsigned char>(bytes, bytes + sizeof(time)),
                                       false, sizeof(time)};
        return true;
    }
    // Only the end of the countdown is reported, not an unlock the client asked for.
    if (wasLocked && lock.remaining <= 0)
    {
        report = DaxoSim::RemoteReport{DAXO_CALLBACK_TYPE_STATUS, {}, true, 0};
        return true;
    }
    return false;
}

// Tuples compare field by field from the year down, so 31 January 23:59:59 sorts before 1 February
// 00:00:00.
auto Moment(const tagDAXO_TIME_EX& time)
{
    return std::make_tuple(time.wYear, time.byMonth, time.byDay, time.byHour, time.byMinute, time.bySecond);
}

// Copies at most width - 1 bytes and writes no terminator, so the field has to be zeroed
// beforehand. A 16-byte field takes the first 15 bytes of a 20-byte text.
void CopyText(char* field, std::size_t width, const std::string& text)
{
    std::memcpy(field, text.data(), std::min(width - 1, text.size()));
}

// Under the lock: what a vehicle information fetch sends, from the login's script or the channel's records.
std::deque<DaxoSim::RemoteReport> VehicleReports(World& world, int loginID, const DaxoSim::Device& device,
                                                 const DAXO_VEHICLE_INFO_COND& condition)
{
    const auto script = world.vehicleScripts.find(loginID);
    // A script replaces the whole answer, records and closing status alike. Nothing is appended,
    // so a script that should end with a status must contain it.
    if (script != world.vehicleScripts.end())
    {
        return std::deque<DaxoSim::RemoteReport>(script->second.begin(), script->second.end());
    }
    std::deque<DaxoSim::RemoteReport> reports;
    // The length is bounded because a plate that fills the field has no terminating null.
    const std::string plate(condition.sLicense, strnlen(condition.sLicense, sizeof(condition.sLicense)));
    for (const DaxoSim::VehicleRecord& record :
         world.vehicles[std::make_tuple(device.address, device.port, static_cast<int>(condition.lChannel))])
    {
        // Both ends of the period are inclusive, and an empty plate in the condition matches every
        // record. Otherwise the plate has to be equal, not merely contained.
        if (Moment(record.time) < Moment(condition.struStartTime) || Moment(condition.struEndTime) < Moment(record.time) ||
            (!plate.empty() && record.plate != plate))
        {
            continue;
        }
        reports.push_back(DaxoSim::VehicleInfoReport(record));
    }
    // Sent even when no record matched, so an empty result can be told from one still under way.
    reports.push_back(DaxoSim::VehicleInfoStatus(DAXO_CALLBACK_STATUS_SUCCESS));
    return reports;
}

// The buffer belongs to the report held in Run and is valid only during the callback; a callback
// that needs the data later has to copy it. length is passed as the report states it,
// independently of the data's size.
void Deliver(const Session& session, DaxoSim::RemoteReport& report)
{
    void* buffer = report.nullBuffer ? nullptr : static_cast<void*>(report.data.data());
    session.callBack(report.type, buffer, report.length, session.user);
}

// The shared pointer is taken by value so that the session outlives its removal from
// World::sessions, above all when the callback stops its own session and the thread is detached.
void Run(std::shared_ptr<Session> session)
{
    World& world = TheWorld();
    std::unique_lock<std::mutex> lock(world.mutex);
    while (!session->stop)
    {
        DaxoSim::RemoteReport report;
        bool due = false;
        if (!session->injected.empty())
        {
            report = std::move(session->injected.front());
            session->injected.pop_front();
            due = true;
        }
        else if (session->command == DAXO_GET_PTZLOCK_TIME)
        {
            StepLocks(world, Clock::now());
            due = LockReport(world, *session, report);
        }
        if (due)
        {
            // The callback may call back into the library, for example to stop its own session.
            // That takes the same non-recursive mutex and would deadlock if it were still held
            // here.
            lock.unlock();
            Deliver(*session, report);
            lock.lock();
            // Looks again before waiting: stop may have been set, or more reports queued, while
            // the lock was released, and a notification sent during the callback woke nobody here.
            continue;
        }
        if (world.lockIntervalMs > 0)
        {
            // A quarter of the interval bounds how late a step is noticed, about 250 ms for the
            // default 1000 ms. Early or spurious wake-ups do no harm, since the loop checks
            // everything again.
            world.wake.wait_for(lock, std::chrono::milliseconds(world.lockIntervalMs) / 4);
        }
        else
        {
            world.wake.wait(lock);
        }
    }
}
} // namespace

namespace DaxoPrivate
{
// Has to agree with OpenCallbackSession, which treats every command other than vehicle information
// as a lock-time request, and with Run, which needs a branch for any source that does not work
// through injected.
bool HasCallbackSource(unsigned int command)
{
    return command == DAXO_GET_PTZLOCK_TIME || command == DAXO_GET_VEHICLE_INFO;
}

namespace
{
// A condition of its own size with its size field set, a callback and a logged-in device; false with the error set.
template <typename Condition>
bool ReadCondition(int loginID, const void* buffer, unsigned int size, DAXO_RemoteConfigCallBack callBack,
                   Condition& condition)
{
    // The size is checked before the copy, so the copy never reads beyond a shorter buffer. For
    // the lock-time condition both the argument and its dwSize must be 72. The login comes last,
    // so a malformed condition gives the parameter error even with an invalid login.
    if (buffer == nullptr || size != sizeof(condition) || callBack == nullptr)
    {
        DaxoSim::SetLastError(DaxoSim::kErrorParameter);
        return false;
    }
    std::memcpy(&condition, buffer, sizeof(condition));
    if (condition.dwSize != sizeof(condition))
    {
        DaxoSim::SetLastError(DaxoSim::kErrorParameter);
        return false;
    }
    if (!DaxoSim::DeviceOfLogin(loginID))
    {
        DaxoSim::SetLastError(DaxoSim::kErrorNotLoggedIn);
        return false;
    }
    return true;
}

long OpenVehicleInfoSession(int loginID, const void* condBuffer, unsigned int condSize,
                            DAXO_RemoteConfigCallBack callBack, void* user)
{
    DAXO_VEHICLE_INFO_COND condition;
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(loginID);
    if (!ReadCondition(loginID, condBuffer, condSize, callBack, condition) || !device)
    {
        return -1;
    }
    auto session = std::make_shared<Session>();
    session->command = DAXO_GET_VEHICLE_INFO;
    session->loginID = loginID;
    session->channel = static_cast<unsigned int>(condition.lChannel);
    session->callBack = callBack;
    session->user = user;
    World& world = TheWorld();
    std::lock_guard<std::mutex> lock(world.mutex);
    // The answer is fixed here: records added after the opening reach only later fetches. The
    // session stays open after its last report until it is stopped.
    session->injected = VehicleReports(world, loginID, *device, condition);
    const long handle = world.nextHandle++;
    world.sessions[handle] = session;
    // Started while the mutex is held, so Run waits at its first lock until the session is
    // registered and its thread member assigned. The callback may still run before the caller has
    // received the handle.
    session->thread = std::thread(Run, session);
    DaxoSim::SetLastError(0);
    return handle;
}
} // namespace

long OpenCallbackSession(int loginID, unsigned int command, const void* condBuffer, unsigned int condSize,
                         DAXO_RemoteConfigCallBack callBack, void* user)
{
    if (command == DAXO_GET_VEHICLE_INFO)
    {
        return OpenVehicleInfoSession(loginID, condBuffer, condSize, callBack, user);
    }
    tagDAXO_PTZ_LOCKTIME_COND condition;
    if (!ReadCondition(loginID, condBuffer, condSize, callBack, condition))
    {
        return -1;
    }
    auto session = std::make_shared<Session>();
    session->command = command;
    session->loginID = loginID;
    session->channel = condition.dwChannel;
    session->callBack = callBack;
    session->user = user;
    World& world = TheWorld();
    std::lock_guard<std::mutex> lock(world.mutex);
    const auto found = world.locks.find({loginID, condition.dwChannel});
    // A lock that runs already is reported at once.
    session->seenGeneration = found != world.locks.end() && found->second.locked ? found->second.generation - 1 : 0;
    // For a channel that is already unlocked the current generation counts as seen, so nothing is
    // reported until the next change. With no entry at all, 0 stays and the first write is
    // noticed.
    if (found != world.locks.end() && !found->second.locked)
    {
        session->seenGeneration = found->second.generation;
    }
    const long handle = world.nextHandle++;
    world.sessions[handle] = session;
    session->thread = std::thread(Run, session);
    DaxoSim::SetLastError(0);
    return handle;
}

// Erasing under the lock lets only one caller win: a second stop of the same handle finds nothing
// and returns false, so the thread is joined or detached once. Reports still queued are dropped.
bool CloseCallbackSession(long handle)
{
    World& world = TheWorld();
    std::shared_ptr<Session> session;
    {
        std::lock_guard<std::mutex> lock(world.mutex);
        const auto found = world.sessions.find(handle);
        if (found == world.sessions.end())
        {
            return false;
        }
        session = found->second;
        world.sessions.erase(found);
        session->stop = true;
    }
    world.wake.notify_all();
    if (session->thread.get_id() == std::this_thread::get_id())
    {
        // Stopped from its own callback: the thread ends when the callback returns.
        session->thread.detach();
    }
    else if (session->thread.joinable())
    {
        // Joined after the mutex is released, because Run needs that mutex to leave its wait and
        // see stop.
        session->thread.join();
    }
    return true;
}

void PtzLockWritten(int loginID, int channel, bool locked)
{
    World& world = TheWorld();
    {
        std::lock_guard<std::mutex> lock(world.mutex);
        LockState& state = world.locks[{loginID, static_cast<unsigned int>(channel)}];
        state.locked = locked;
        state.remaining = locked ? world.lockStart : 0;
        // Gives a new lock a full first interval. Writing a lock again restarts the countdown from
        // lockStart.
        state.lastStep = Clock::now();
        ++state.generation;
    }
    world.wake.notify_all();
}

// True when the channel has a lock entry that is not locked. A channel never written gives false,
// which sets this apart from a negated PtzLocked.
bool PtzLockRanOut(int loginID, int channel)
{
    World& world = TheWorld();
    std::lock_guard<std::mutex> lock(world.mutex);
    const auto found = world.locks.find({loginID, static_cast<unsigned int>(channel)});
    return found != world.locks.end() && !found->second.locked;
}

void ResetReportSessions()
{
    World& world = TheWorld();
    // The handles are collected first because CloseCallbackSession takes the mutex itself and
    // erases from the map being walked.
    std::vector<long> handles;
    {
        std::lock_guard<std::mutex> lock(world.mutex);
        for (const auto& [handle, session] : world.sessions)
        {
            (void)session;
            handles.push_back(handle);
        }
    }
    for (long handle : handles)
    {
        CloseCallbackSession(handle);
    }
    std::lock_guard<std::mutex> lock(world.mutex);
    world.locks.clear();
    world.lockStart = 30;
    world.lockIntervalMs = 1000;
    world.vehicles.clear();
    world.vehicleScripts.clear();
}
} // namespace DaxoPrivate

namespace DaxoSim
{
// A new start applies to locks written afterwards, while a new interval also applies to running
// ones. The wake-up matters for threads that wait without a timeout because the interval was 0 or
// less.
void SetPtzLockTiming(int start, int intervalMs)
{
    World& world = TheWorld();
    {
        std::lock_guard<std::mutex> lock(world.mutex);
        world.lockStart = start;
        world.lockIntervalMs = intervalMs;
    }
    world.wake.notify_all();
}

void StepPtzLocks(int steps)
{
    World& world = TheWorld();
    {
        std::lock_guard<std::mutex> lock(world.mutex);
        for (auto& [key, state] : world.locks)
        {
            (void)key;
            if (state.locked && steps > 0)
            {
                // All steps are taken at once and count as one change: 5 steps from 30 give a
                // single report of 25. More steps than remain leave a negative value, which
                // unlocks just as 0 does.
                state.remaining -= steps;
                state.locked = state.remaining > 0;
                // Puts the next step of the clock a full interval after this one.
                state.lastStep = Clock::now();
                ++state.generation;
            }
        }
    }
    world.wake.notify_all();
}

bool PtzLocked(int loginID, int channel)
{
    World& world = TheWorld();
    std::lock_guard<std::mutex> lock(world.mutex);
    const auto found = world.locks.find({loginID, static_cast<unsigned int>(channel)});
    return found != world.locks.end() && found->second.locked;
}

// Each open session of the command gets its own copy, whatever its login. Sessions opened later do
// not receive it.
void InjectRemoteReport(unsigned int command, const RemoteReport& report)
{
    World& world = TheWorld();
    {
        std::lock_guard<std::mutex> lock(world.mutex);
        for (auto& [handle, session] : world.sessions)
        {
            (void)handle;
            if (session->command == command)
            {
                session->injected.push_back(report);
            }
        }
    }
    world.wake.notify_all();
}

void AddVehicleRecord(const std::string& address, unsigned short port, int channel, const VehicleRecord& record)
{
    World& world = TheWorld();
    std::lock_guard<std::mutex> lock(world.mutex);
    // Keyed by the device rather than the login, so every login to that address and port finds the
    // record. Records are sent in the order they were added.
    world.vehicles[std::make_tuple(address, port, channel)].push_back(record);
}

void ScriptVehicleInfo(int loginID, const std::vector<RemoteReport>& reports)
{
    World& world = TheWorld();
    std::lock_guard<std::mutex> lock(world.mutex);
    // Replaces an earlier script of the login and stays in force for each fetch until it is
    // removed or the sessions are reset.
    world.vehicleScripts[loginID] = reports;
}

void UnscriptVehicleInfo(int loginID)
{
    World& world = TheWorld();
    std::lock_guard<std::mutex> lock(world.mutex);
    world.vehicleScripts.erase(loginID);
}

RemoteReport VehicleInfoReport(const VehicleRecord& record)
{
    DAXO_VEHICLE_INFO_CFG cfg;
    cfg.dwSize = sizeof(cfg);
    cfg.dwIndex = record.index;
    CopyText(cfg.sCamera, sizeof(cfg.sCamera), record.camera);
    // The narrowing casts keep the low eight bits, so 300 would be sent as 44.
    cfg.byValidity = static_cast<std::uint8_t>(record.validity);
    cfg.byDirection = static_cast<std::uint8_t>(record.direction);
    cfg.byLane = static_cast<std::uint8_t>(record.lane);
    cfg.struCaptureTime = record.time;
    CopyText(cfg.sLicense, sizeof(cfg.sLicense), record.plate);
    CopyText(cfg.sDeviceNo, sizeof(cfg.sDeviceNo), record.deviceNo);
    cfg.byCountry = static_cast<std::uint8_t>(record.country);
    cfg.byMatchResult = static_cast<std::uint8_t>(record.match);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&cfg);
    return RemoteReport{DAXO_CALLBACK_TYPE_DATA, std::vector<unsigned char>(bytes, bytes + sizeof(cfg)), false,
                        sizeof(cfg)};
}

RemoteReport VehicleInfoStatus(unsigned int status)
{
    // The fixed-width copy makes the payload exactly four bytes. The end of a lock countdown, by
    // contrast, is a status with a null buffer and length 0, so a callback has to check the buffer
    // before reading a value.
    const std::uint32_t value = status;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    return RemoteReport{DAXO_CALLBACK_TYPE_STATUS, std::vector<unsigned char>(bytes, bytes + sizeof(value)), false,
                        sizeof(value)};
}
} // namespace DaxoSim

namespace DaxoPrivate
{
// Counts registered sessions: one being stopped drops out as soon as it is erased, possibly before
// its thread has ended.
int OpenReportSessions(unsigned int command)
{
    World& world = TheWorld();
    std::lock_guard<std::mutex> lock(world.mutex);
    int open = 0;
    for (const auto& [handle, session] : world.sessions)
    {
        (void)handle;
        open += session->command == command ? 1 : 0;
    }
    return open;
}
} // namespace DaxoPrivate
