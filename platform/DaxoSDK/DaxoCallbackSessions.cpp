// Remote configurations whose device keeps sending one buffer every so often on a thread of the library (the live
// input volume, 3370). Each command has its own source of buffers; every open session runs its own thread, and
// stopping a session joins it, so no callback of that session comes after the stop has returned.

#include <DaxoSDK/DaxoAudioPirRecords.h>
#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/Private.h>
#include <DaxoSDK/Sim.h>

#include <Journal/SimState.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace
{
using Buffer = std::vector<unsigned char>;

// What a command's sessions send: admit checks the condition (and sets the error when it refuses), next makes
// the buffer of the n-th callback of a session.
struct CallbackSource
{
    bool (*admit)(int loginID, const void* condition, unsigned int size);
    Buffer (*next)(unsigned int command, std::size_t index);
    int intervalMs;
};

struct SessionState
{
    std::map<unsigned int, std::vector<int>> levels;             // command -> the levels repeated
    std::map<unsigned int, std::vector<Buffer>> injected;        // command -> buffers sent before the levels
    std::map<unsigned int, unsigned long> deliveries;            // command -> callbacks made since Reset
    std::map<unsigned int, int> intervalsMs;                     // command -> the pause a test set instead
};

using Sessions = Journal::CSimState<SessionState>;

bool Refused(unsigned int error)
{
    DaxoSim::SetLastError(error);
    return false;
}

bool AdmitInputVolume(int loginID, const void* condition, unsigned int size)
{
    tagDAXO_INPUTVOLUME_COND cond{};
    if (condition == nullptr || size != sizeof(cond))
    {
        return Refused(DaxoSim::kErrorParameter);
    }
    std::memcpy(&cond, condition, sizeof(cond));
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(loginID);
    if (!device)
    {
        return Refused(DaxoSim::kErrorNotLoggedIn);
    }
    const bool known = std::any_of(device->channels.begin(), device->channels.end(),
                                   [&cond](const DaxoSim::Channel& c) { return (c.number & 0xFF) == cond.byChannel; });
    if (cond.dwSize != sizeof(cond) || !known)
    {
        return Refused(DaxoSim::kErrorParameter);
    }
    return true;
}

// By default a slow ramp from 0 to 100 and back, 5 a step.
int RampLevel(std::size_t index)
{
    const int step = static_cast<int>(index % 40) * 5;
    return step <= 100 ? step : 200 - step;
}

Buffer NextLevel(unsigned int command, std::size_t index)
{
    return Sessions::With(
        [&](SessionState& state)
        {
            std::vector<Buffer>& injected = state.injected[command];
            if (!injected.empty())
            {
                Buffer buffer = injected.front();
                injected.erase(injected.begin());
                return buffer;
            }
            const std::vector<int>& levels = state.levels[command];
            const std::int32_t level =
                levels.empty() ? RampLevel(index) : static_cast<std::int32_t>(levels[index % levels.size()]);
            Buffer buffer(sizeof(level));
            std::memcpy(buffer.data(), &level, sizeof(level));
            return buffer;
        });
}

const std::map<unsigned int, CallbackSource>& Sources()
{
    static const std::map<unsigned int, CallbackSource> sources = {
        {DAXO_GET_INPUTVOLUME, CallbackSource{AdmitInputVolume, NextLevel, 100}},
    };
    return sources;
}

class CSession
{
public:
    CSession(unsigned int command, const CallbackSource& source, DAXO_RemoteConfigCallBack callBack, void* user)
        : m_command(command), m_source(source), m_callBack(callBack), m_user(user)
    {
        m_thread = std::thread([this] { Run(); });
    }
    ~CSession() { Stop(); }

    unsigned int Command() const { return m_command; }

    void Stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
        {
            m_thread.join();
        }
    }

private:
    void Run()
    {
        for (std::size_t index = 0;; ++index)
        {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                if (m_wake.wait_for(lock, std::chrono::milliseconds(m_source.intervalMs), [this] { return m_stopping; }))
                {
                    return;
                }
            }
            Buffer buffer = m_source.next(m_command, index);
            Sessions::With([this](SessionState& state) { ++state.deliveries[m_command]; });
            m_callBack(DAXO_CALLBACK_TYPE_DATA, buffer.data(), static_cast<unsigned int>(buffer.size()), m_user);
        }
    }

    unsigned int m_command;
    CallbackSource m_source;
    DAXO_RemoteConfigCallBack m_callBack;
    void* m_user;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};

struct OpenSessions
{
    std::mutex mutex;
    std::map<long, std::shared_ptr<CSession>> sessions;
    long nextHandle = 200000; // apart from the measurement and polled handles
};

OpenSessions& Open()
{
    static OpenSessions open;
    return open;
}
} // namespace

namespace DaxoPrivate
{
bool IsCallbackSessionCommand(unsigned int command)
{
    return Sources().count(command) != 0;
}

long StartCallbackSession(int loginID, unsigned int command, const void* condition, unsigned int size,
                          DAXO_RemoteConfigCallBack callBack, void* user)
{
    const CallbackSource& source = Sources().at(command);
    if (callBack == nullptr)
    {
        Refused(DaxoSim::kErrorParameter);
        return -1;
    }
    if (!source.admit(loginID, condition, size))
    {
        return -1;
    }
    DaxoSim::SetLastError(0);
    CallbackSource paced = source;
    Sessions::With(
        [&paced, command](SessionState& state)
        {
            const auto set = state.intervalsMs.find(command);
            if (set != state.intervalsMs.end())
            {
                paced.intervalMs = set->second;
            }
        });
    OpenSessions& open = Open();
    std::lock_guard<std::mutex> lock(open.mutex);
    const long handle = open.nextHandle++;
    open.sessions[handle] = std::make_shared<CSession>(command, paced, callBack, user);
    return handle;
}

bool StopCallbackSession(long handle)
{
    std::shared_ptr<CSession> session;
    {
        OpenSessions& open = Open();
        std::lock_guard<std::mutex> lock(open.mutex);
        const auto found = open.sessions.find(handle);
        if (found == open.sessions.end())
        {
            return false;
        }
        session = found->second;
        open.sessions.erase(found);
    }
    session->Stop();
    return true;
}

void ResetCallbackSessions()
{
    std::map<long, std::shared_ptr<CSession>> sessions;
    {
        OpenSessions& open = Open();
        std::lock_guard<std::mutex> lock(open.mutex);
        sessions.swap(open.sessions);
    }
    for (auto& [handle, session] : sessions)
    {
        (void)handle;
        session->Stop();
    }
    Sessions::Reset();
}
} // namespace DaxoPrivate

namespace DaxoSim
{
void SetCallbackLevels(unsigned int command, const std::vector<int>& levels)
{
    Sessions::With([&](SessionState& state) { state.levels[command] = levels; });
}

void SetCallbackIntervalMs(unsigned int command, int intervalMs)
{
    Sessions::With([&](SessionState& state) { state.intervalsMs[command] = intervalMs; });
}

void InjectCallbackBuffer(unsigned int command, const std::vector<unsigned char>& buffer)
{
    Sessions::With([&](SessionState& state) { state.injected[command].push_back(buffer); });
}

int OpenCallbackSessions(unsigned int command)
{
    OpenSessions& open = Open();
    std::lock_guard<std::mutex> lock(open.mutex);
    return static_cast<int>(std::count_if(open.sessions.begin(), open.sessions.end(),
                                          [command](const auto& entry) { return entry.second->Command() == command; })) +
           DaxoPrivate::OpenReportSessions(command);
}

unsigned long CallbackDeliveries(unsigned int command)
{
    return Sessions::With([command](SessionState& state) { return state.deliveries[command]; });
}
} // namespace DaxoSim
