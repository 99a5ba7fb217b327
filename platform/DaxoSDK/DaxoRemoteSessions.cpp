// Remote configurations that report through their callback on a thread of their own, one source of reports per
// command. A session's thread asks its source what to report whenever it wakes (a step of the device's clock, a
// change the source was told of, an injected report), calls the callback outside every lock, and ends when the
// session is stopped: DAXO_StopRemoteConfig joins it, so no callback of the session runs after it returns.
// The PTZ lock-time source (3290): while a channel is locked (3288, work mode 1) it reports the remaining time,
// counting down from the start once an interval; at 0 the device unlocks and the session reports type 0.

#include <DaxoSDK/DaxoRuleRecords.h>
#include <DaxoSDK/Private.h>
#include <DaxoSDK/Sim.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace
{
using Clock = std::chrono::steady_clock;
constexpr long kFirstSessionHandle = 500000; // apart from the measurement and polled handles

struct Session
{
    unsigned int command = 0;
    int loginID = -1;
    unsigned int channel = 0;
    DAXO_RemoteConfigCallBack callBack = nullptr;
    void* user = nullptr;
    bool stop = false;
    std::deque<DaxoSim::RemoteReport> injected;
    // What the source reported last: the lock generation it followed and whether it saw the channel locked.
    unsigned long seenGeneration = 0;
    bool seenLocked = false;
    std::thread thread;
};

struct LockState
{
    bool locked = false;
    int remaining = 0;
    Clock::time_point lastStep;
    unsigned long generation = 0;
};

struct World
{
    std::mutex mutex;
    std::condition_variable wake;
    std::map<long, std::shared_ptr<Session>> sessions;
    long nextHandle = kFirstSessionHandle;
    std::map<std::pair<int, unsigned int>, LockState> locks;
    int lockStart = 30;
    int lockIntervalMs = 1000;
};

World& TheWorld()
{
    static World world;
    return world;
}

// Under the lock: the countdown of every locked channel up to now.
void StepLocks(World& world, Clock::time_point now)
{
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

void Deliver(const Session& session, DaxoSim::RemoteReport& report)
{
    void* buffer = report.nullBuffer ? nullptr : static_cast<void*>(report.data.data());
    session.callBack(report.type, buffer, report.length, session.user);
}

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
            lock.unlock();
            Deliver(*session, report);
            lock.lock();
            continue;
        }
        if (world.lockIntervalMs > 0)
        {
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
bool HasCallbackSource(unsigned int command)
{
    return command == DAXO_GET_PTZLOCK_TIME;
}

long OpenCallbackSession(int loginID, unsigned int command, const void* condBuffer, unsigned int condSize,
                         DAXO_RemoteConfigCallBack callBack, void* user)
{
    tagDAXO_PTZ_LOCKTIME_COND condition;
    if (condBuffer == nullptr || condSize != sizeof(condition) || callBack == nullptr)
    {
        DaxoSim::SetLastError(DaxoSim::kErrorParameter);
        return -1;
    }
    std::memcpy(&condition, condBuffer, sizeof(condition));
    if (condition.dwSize != sizeof(condition))
    {
        DaxoSim::SetLastError(DaxoSim::kErrorParameter);
        return -1;
    }
    if (!DaxoSim::DeviceOfLogin(loginID))
    {
        DaxoSim::SetLastError(DaxoSim::kErrorNotLoggedIn);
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
        state.lastStep = Clock::now();
        ++state.generation;
    }
    world.wake.notify_all();
}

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
}
} // namespace DaxoPrivate

namespace DaxoSim
{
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
                state.remaining -= steps;
                state.locked = state.remaining > 0;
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

} // namespace DaxoSim

namespace DaxoPrivate
{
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
