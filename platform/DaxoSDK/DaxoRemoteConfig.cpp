// The simulated thermal channels' manual thermometry: rules kept per device channel, and the measurement
// thread that reports them through the open remote configurations.

#include <DaxoSDK/DaxoAlarmForHelp.h>
#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/Private.h>
#include <DaxoSDK/Sim.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

namespace
{
using RuleKey = std::tuple<std::string, unsigned short, int>; // address, port, channel

// What the measurement thread needs to serve one open handle. It holds the channel key rather than
// the login, so a cycle looks up its rules without consulting the login again.
struct RemoteConfig
{
    RuleKey key;
    DAXO_RemoteConfigCallBack callBack = nullptr;
    void* user = nullptr;
};

// State shared by the exported functions, the measurement thread and the DaxoSim controls, and
// reached through Remote. The rules hang on address, port and channel, so two logins to the same
// device see the same set.
struct RemoteState
{
    std::map<RuleKey, std::map<int, DAXO_SDK_MANUAL_THERMOMETRY>> rules; // by rule ID
    std::map<unsigned int, unsigned int> failures;                       // command -> error
    int intervalMs = 1000;
    unsigned long cycles = 0;
    // Opening copies the command's script into polled, so scripting the command again changes
    // later openings only.
    std::map<unsigned int, DaxoSim::RemoteConfigScript> scripts; // command -> states of each opening
    std::map<long, DaxoSim::RemoteConfigScript> polled;          // open polled configurations by handle
    // Counts reads that end in a scripted failure too, since the counter moves before the failure
    // is checked.
    std::map<long, std::size_t> reads;                           // reads of each polled handle so far
    long nextPolledHandle = 100000;                              // apart from the measurement handles
};

using Remote = Journal::CSimState<RemoteState>;

// The highest ID a rule can take. It is also the largest value that fits the 8-bit byRuleID, so
// the narrowing cast in DAXO_SetSTDConfig loses nothing.
constexpr int kMaxRuleID = 255;

// Under the lock: false with the error set when the command is set to fail.
bool AdmitCommand(RemoteState& state, unsigned int command)
{
    // A command set to fail keeps failing with the same error until SucceedRemoteCommand removes
    // its entry.
    const auto failure = state.failures.find(command);
    if (failure != state.failures.end())
    {
        DaxoSim::SetLastError(failure->second);
        return false;
    }
    // The error is cleared here, before the caller's own checks, so a later refusal overwrites the
    // 0 and a success needs no further call.
    DaxoSim::SetLastError(0);
    return true;
}

// Sets the error and returns false, so that a caller can refuse in a single return statement.
bool Refused(unsigned int error)
{
    DaxoSim::SetLastError(error);
    return false;
}

// The device channel of an open login, or nothing with the error set.
std::optional<RuleKey> ChannelKey(int loginID, std::uint32_t channel)
{
    const std::optional<DaxoSim::Device> device = DaxoSim::DeviceOfLogin(loginID);
    if (!device)
    {
        Refused(DaxoSim::kErrorNotLoggedIn);
        return std::nullopt;
    }
    // The channel has to be one the device lists. Without this check, rules could be stored under
    // a key that belongs to no channel.
    const bool known =
        std::any_of(device->channels.begin(), device->channels.end(),
                    [channel](const DaxoSim::Channel& c) { return c.number == static_cast<int>(channel); });
    if (!known)
    {
        Refused(DaxoSim::kErrorParameter);
        return std::nullopt;
    }
    return RuleKey{device->address, device->port, static_cast<int>(channel)};
}

// What the device measures for a rule.
DAXO_SDK_MANUAL_THERMOMETRY Measured(const DAXO_SDK_MANUAL_THERMOMETRY& rule, int channel, bool last)
{
    // Starts from the stored rule, so its ID and settings come back unchanged. Only the size,
    // channel, data type and temperatures are overwritten.
    DAXO_SDK_MANUAL_THERMOMETRY record = rule;
    record.dwSize = sizeof(record);
    record.dwChannel = static_cast<std::uint32_t>(channel);
    // Type 2 marks the final record of a cycle and type 1 the ones before it. With rules 1, 4 and
    // 9, the records carry 1, 1 and 2.
    record.byDataType = last ? 2 : 1;
    // The temperatures derive from the rule ID, which makes them repeatable and tells rules apart.
    // Rule 3 gives a point of 33, a maximum of 43, a minimum of 23, an average of 33 and a
    // difference of 20. Point and region values are both filled, whatever the rule measures.
    const float id = static_cast<float>(rule.struRuleInfo.byRuleID);
    record.struRuleInfo.struPointTherm.fPointTemperature = 30.0f + id;
    DAXO_SDK_REGION_THERMOMETRY& region = record.struRuleInfo.struRegionTherm;
    region.fMaxTemperature = 40.0f + id;
    region.fMinTemperature = 20.0f + id;
    region.fAverageTemperature = 30.0f + id;
    region.fTemperatureDiff = 20.0f;
    return record;
}

// The measurement thread: runs while a remote configuration is open.
class CMeasurementThread
{
public:
    // A std::thread destroyed while still joinable ends the process, so the thread is wound up
    // first.
    ~CMeasurementThread() { CloseAll(); }

    long Open(const RemoteConfig& config)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const long handle = m_nextHandle++;
        m_configs[handle] = config;
        // One thread serves all handles. A configuration opened while it is waiting does not wake
        // it and gets its first cycle when the current wait ends.
        if (!m_running)
        {
            if (m_thread.joinable())
            {
                // Joining with m_mutex held cannot block on Run here: Run clears m_running under
                // this mutex as its last act and does not take the lock again.
                m_thread.join(); // it ended when the last configuration closed
            }
            m_running = true;
            m_thread = std::thread([this] { Run(); });
        }
        return handle;
    }

    // Once this returns on a thread other than the measurement thread, the callback is not called
    // again for the handle, so the caller may release what its user pointer refers to.
    bool Close(long handle)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_configs.erase(handle) == 0)
        {
            return false;
        }
        m_wake.notify_all();
        // A callback may close its own handle. Waiting here would then wait for the very delivery
        // that is making the call, so the wait is skipped and DeliverCycle stops before its next
        // record.
        if (m_thread.get_id() != std::this_thread::get_id())
        {
            // Waits only for a delivery to this handle; one in progress for another handle does
            // not hold the caller up.
            m_idle.wait(lock, [&] { return m_delivering != handle; });
        }
        return true;
    }

    void CloseAll()
    {
        std::thread thread;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_configs.clear();
            m_wake.notify_all();
            // The thread object is moved out so that the join happens without m_mutex. Run needs
            // that mutex to see the empty map and leave, so joining under it would deadlock.
            thread = std::move(m_thread);
        }
        if (thread.joinable() && thread.get_id() != std::this_thread::get_id())
        {
            thread.join();
        }
        else if (thread.joinable())
        {
            thread.detach();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }

    int Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(m_configs.size());
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            // The check and the change of m_running happen under one lock, so Open either finds
            // the thread still serving or knows that it has to start a new one.
            if (m_configs.empty())
            {
                m_running = false;
                return;
            }
            // The state is read with m_mutex held, which fixes the lock order as m_mutex first and
            // the state second. Code running inside Remote::With must therefore not call into this
            // class.
            const int intervalMs = Remote::Get(&RemoteState::intervalMs);
            // The wait gives up m_mutex, so opening and closing go on meanwhile. An interval of 0
            // or less is treated as 1 ms, which keeps the loop from spinning. Close also ends the
            // wait, and the remaining configurations then get their cycle early.
            m_wake.wait_for(lock, std::chrono::milliseconds(std::max(1, intervalMs)));
            // Works on a copy because the lock is dropped during each delivery, when Open and
            // Close may change m_configs and invalidate its iterators.
            const std::map<long, RemoteConfig> configs = m_configs;
            for (const auto& [handle, config] : configs)
            {
                // The handle may have been closed while an earlier one in the copy was being
                // served.
                if (m_configs.count(handle) == 0)
                {
                    continue;
                }
                // Set before the lock is released, so a Close that comes in between sees the
                // delivery and waits for it.
                m_delivering = handle;
                lock.unlock();
                DeliverCycle(handle, config);
                lock.lock();
                m_delivering = -1;
                m_idle.notify_all();
            }
        }
    }

    // One cycle of a configuration; stops between records once the configuration is closed.
    void DeliverCycle(long handle, const RemoteConfig& config)
    {
        // The records are built under the state lock and delivered after it is released, so a
        // callback can call the exported functions, which take that lock themselves.
        std::vector<DAXO_SDK_MANUAL_THERMOMETRY> records = Remote::With(
            [&](RemoteState& state)
            {
                // Counts per configuration, not per round of the thread: two open handles add 2 in
                // each round, and a channel without rules counts as well.
                ++state.cycles;
                std::vector<DAXO_SDK_MANUAL_THERMOMETRY> cycle;
                const auto found = state.rules.find(config.key);
                if (found != state.rules.end())
                {
                    std::size_t index = 0;
                    for (const auto& [id, rule] : found->second)
                    {
                        (void)id;
                        // The index is raised before the comparison, so it equals the size exactly
                        // at the last rule. The map yields the rules in ascending ID.
                        cycle.push_back(Measured(rule, std::get<2>(config.key), ++index == found->second.size()));
                    }
                }
                return cycle;
            });
        if (records.empty())
        {
            // A channel without rules still reports one record, zero apart from size, channel and
            // the final mark, so the receiver sees the cycle end.
            DAXO_SDK_MANUAL_THERMOMETRY none{};
            none.dwSize = sizeof(none);
            none.dwChannel = static_cast<std::uint32_t>(std::get<2>(config.key));
            none.byDataType = 2;
            records.push_back(none);
        }
        for (DAXO_SDK_MANUAL_THERMOMETRY& record : records)
        {
            {
                // The lock covers only the check. Holding it during the callback would block a
                // callback that opens or closes a configuration.
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_configs.count(handle) == 0)
                {
                    return;
                }
            }
            // The record lives in this cycle's vector, so the pointer is valid only during the
            // callback.
            config.callBack(DAXO_CALLBACK_TYPE_DATA, &record, sizeof(record), config.user);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Signalled after each delivery, for a Close waiting on m_delivering; m_wake, by contrast, is
    // for the measurement thread.
    std::condition_variable m_idle;
    std::map<long, RemoteConfig> m_configs;
    // Not set back by CloseAll, so a handle from before a reset does not match a configuration
    // opened after it.
    long m_nextHandle = 0;
    // The handle being served, or -1 between deliveries. Handles start at 0, so -1 is never one of
    // them.
    long m_delivering = -1;
    bool m_running = false;
    std::thread m_thread;
};

// Created on first use; its destructor stops the thread at program exit.
CMeasurementThread& Measurements()
{
    static CMeasurementThread thread;
    return thread;
}
} // namespace

long DAXO_StartRemoteConfig(int loginID, unsigned int command, void* condBuffer, unsigned int condSize,
                            DAXO_RemoteConfigCallBack callBack, void* user)
{
    tagDAXO_MANUALTHERM_COND condition{};
    // Conditions of other commands are shorter but keep the channel at byte 4 too.
    if (condBuffer != nullptr)
    {
        // Copies no more than the condition holds. A shorter one leaves the rest zero, so the
        // channel can be journalled before the command is known.
        std::memcpy(&condition, condBuffer, std::min<std::size_t>(condSize, sizeof(condition)));
    }
    Journal::Record("DAXO_StartRemoteConfig", loginID, command, condition.dwChannel, condSize);
    // Checked ahead of all the branches below, so a command set to fail does so whichever kind of
    // session would serve it.
    if (!Remote::With([&](RemoteState& state) { return AdmitCommand(state, command); }))
    {
        return -1;
    }
    if (DaxoPrivate::IsCallbackSessionCommand(command))
    {
        return DaxoPrivate::StartCallbackSession(loginID, command, condBuffer, condSize, callBack, user);
    }
    if (DaxoPrivate::HasCallbackSource(command))
    {
        return DaxoPrivate::OpenCallbackSession(loginID, command, condBuffer, condSize, callBack, user);
    }
    if (DaxoPrivate::IsNextConfigCommand(command))
    {
        return DaxoPrivate::StartNextConfigSession(loginID, command, condBuffer, condSize);
    }
    // Looked up after the session kinds above, so a script for a command that one of them takes is
    // not consulted here.
    const bool scripted = Remote::With([&](RemoteState& state) { return state.scripts.count(command) > 0; });
    if (scripted)
    {
        if (!DaxoSim::DeviceOfLogin(loginID))
        {
            Refused(DaxoSim::kErrorNotLoggedIn);
            return -1;
        }
        return Remote::With(
            [&](RemoteState& state)
            {
                const long handle = state.nextPolledHandle++;
                state.polled[handle] = state.scripts[command];
                state.reads[handle] = 0;
                return handle;
            });
    }
    // What remains must be manual thermometry, with a condition of the exact size both as passed
    // and in its own dwSize field, and with a callback, since the thread calls it unconditionally.
    if (command != DAXO_GET_MANUALTHERM_INFO || condBuffer == nullptr || condSize != sizeof(condition) ||
        condition.dwSize != sizeof(condition) || callBack == nullptr)
    {
        Refused(DaxoSim::kErrorParameter);
        return -1;
    }
    const std::optional<RuleKey> key = ChannelKey(loginID, condition.dwChannel);
    if (!key)
    {
        return -1;
    }
    return Measurements().Open(RemoteConfig{*key, callBack, user});
}

bool DAXO_StopRemoteConfig(long handle)
{
    Journal::Record("DAXO_StopRemoteConfig", handle);
    // A handle does not tell its kind, so each keeper is asked in turn and the first one that
    // knows it ends the search.
    if (DaxoPrivate::StopCallbackSession(handle) || DaxoPrivate::CloseCallbackSession(handle) ||
        DaxoPrivate::StopNextConfigSession(handle))
    {
        DaxoSim::SetLastError(0);
        return true;
    }
    if (Remote::With([&](RemoteState& state) { return state.polled.erase(handle) > 0; }))
    {
        DaxoSim::SetLastError(0);
        return true;
    }
    // Must stay outside Remote::With. Close can wait for a running delivery, and that delivery
    // needs the state lock to build its records.
    if (!Measurements().Close(handle))
    {
        return Refused(DaxoSim::kErrorNoSuchHandle);
    }
    DaxoSim::SetLastError(0);
    return true;
}

bool DAXO_GetRemoteConfigState(long handle, void* state)
{
    Journal::Record("DAXO_GetRemoteConfigState", handle);
    if (state == nullptr)
    {
        return Refused(DaxoSim::kErrorParameter);
    }
    // The hook is copied out and run after the state lock is released, so it may itself call
    // functions that take the lock.
    std::function<void(std::size_t)> onRead;
    std::size_t read = 0;
    const bool answered = Remote::With(
        [&](RemoteState& remote)
        {
            const auto found = remote.polled.find(handle);
            if (found == remote.polled.end())
            {
                return Refused(DaxoSim::kErrorNoSuchHandle);
            }
            const DaxoSim::RemoteConfigScript& script = found->second;
            // The number is taken before the increment, so the first read is 0.
            read = remote.reads[handle]++;
            // With failAtRead 2, reads 0 and 1 are answered and every read from the third on
            // fails. A negative value turns this off.
            if (script.failAtRead >= 0 && read >= static_cast<std::size_t>(script.failAtRead))
            {
                return Refused(DaxoSim::kErrorParameter);
            }
            std::uint32_t value = 0;
            if (!script.states.empty())
            {
                // The last state repeats once the list is used up: with two states, read 0 gives
                // the first, and reads 1, 2 and later give the second. An empty list answers 0.
                value = script.states[std::min(read, script.states.size() - 1)];
            }
            std::memcpy(state, &value, sizeof(value));
            onRead = script.onRead;
            DaxoSim::SetLastError(0);
            return true;
        });
    if (answered && onRead)
    {
        onRead(read);
    }
    return answered;
}

bool DAXO_SetSTDConfig(int loginID, unsigned int command, tagDAXO_STD_CONFIG* config)
{
    if (DaxoPrivate::IsRuleCommand(command))
    {
        return DaxoPrivate::RuleConfigRequest(false, loginID, command, config);
    }
    std::uint32_t channel = 0;
    DAXO_SDK_MANUAL_THERMOMETRY rule{};
    // The condition is a bare 4-byte channel number and the input one whole rule record. Anything
    // else is not copied, so it is journalled as zeros and refused further down.
    const bool shaped = config != nullptr && config->lpCondBuffer != nullptr && config->dwCondSize == 4 &&
                        config->lpInBuffer != nullptr && config->dwInSize == sizeof(rule);
    if (shaped)
    {
        std::memcpy(&channel, config->lpCondBuffer, sizeof(channel));
        std::memcpy(&rule, config->lpInBuffer, sizeof(rule));
    }
    Journal::Record("DAXO_SetSTDConfig", loginID, command, channel, static_cast<int>(rule.struRuleInfo.byRuleID),
                    static_cast<int>(rule.struRuleInfo.byEnable));
    if (!Remote::With([&](RemoteState& state) { return AdmitCommand(state, command); }))
    {
        return false;
    }
    if (command != DAXO_SET_MANUALTHERM || !shaped || rule.dwSize != sizeof(rule))
    {
        return Refused(DaxoSim::kErrorParameter);
    }
    const std::optional<RuleKey> key = ChannelKey(loginID, channel);
    if (!key)
    {
        return false;
    }
    return Remote::With(
        [&](RemoteState& state)
        {
            std::map<int, DAXO_SDK_MANUAL_THERMOMETRY>& rules = state.rules[*key];
            const int id = rule.struRuleInfo.byRuleID;
            // A rule that is not enabled is a deletion. ID 0 names no rule and succeeds without
            // removing anything, while an unknown non-zero ID is refused.
            if (rule.struRuleInfo.byEnable == 0)
            {
                if (id != 0 && rules.erase(id) == 0)
                {
                    return Refused(DaxoSim::kErrorParameter);
                }
                return true;
            }
            // An enabled rule with a non-zero ID goes to that ID and replaces the rule there.
            int placed = id;
            if (placed == 0)
            {
                // ID 0 asks for a free place, and the lowest one is taken: with rules 1 and 3
                // present the new rule becomes 2. With 1 to 255 all taken, the search reaches 256
                // and the rule is refused.
                placed = 1;
                while (placed <= kMaxRuleID && rules.count(placed) != 0)
                {
                    ++placed;
                }
                if (placed > kMaxRuleID)
                {
                    return Refused(DaxoSim::kErrorNoMoreRules);
                }
            }
            // The chosen ID is written into the record too, because Measured and ManualRules rely
            // on the record and not on the map key.
            rule.struRuleInfo.byRuleID = static_cast<std::uint8_t>(placed);
            rules[placed] = rule;
            return true;
        });
}

bool DAXO_STDControl(int loginID, unsigned int command, tagDAXO_STD_CONTROL* control)
{
    if (command == DAXO_EMERGENCE_ALARM_CONTROL)
    {
        return DaxoPrivate::EmergenceAlarmControl(loginID, command, control);
    }
    tagDAXO_MANUALTHERM_DELETE deletion{};
    const bool shaped =
        control != nullptr && control->lpCondBuffer != nullptr && control->dwCondSize == sizeof(deletion);
    if (shaped)
    {
        std::memcpy(&deletion, control->lpCondBuffer, sizeof(deletion));
    }
    Journal::Record("DAXO_STDControl", loginID, command, deletion.dwChannel, static_cast<int>(deletion.byRuleID));
    if (!Remote::With([&](RemoteState& state) { return AdmitCommand(state, command); }))
    {
        return false;
    }
    if (command != DAXO_DEL_MANUALTHERM_RULE || !shaped || deletion.dwSize != sizeof(deletion))
    {
        return Refused(DaxoSim::kErrorParameter);
    }
    const std::optional<RuleKey> key = ChannelKey(loginID, deletion.dwChannel);
    if (!key)
    {
        return false;
    }
    return Remote::With(
        [&](RemoteState& state)
        {
            // Uses find rather than the index operator, so deleting on a channel that never had
            // rules does not create an entry for it.
            const auto rules = state.rules.find(*key);
            if (rules == state.rules.end() || rules->second.erase(deletion.byRuleID) == 0)
            {
                return Refused(DaxoSim::kErrorParameter);
            }
            return true;
        });
}

namespace DaxoPrivate
{
void ResetRemoteConfigs()
{
    // Measurements stop before the state is reset, so that, outside a callback, no cycle is left
    // to read or count in the fresh state.
    Measurements().CloseAll();
    ResetCallbackSessions();
    ResetReportSessions();
    ResetNextConfigSessions();
    ResetPictureSearches();
    Remote::Reset();
}
} // namespace DaxoPrivate

namespace DaxoSim
{
std::vector<DAXO_SDK_MANUAL_THERMOMETRY> ManualRules(const std::string& address, unsigned short port, int channel)
{
    return Remote::With(
        [&](RemoteState& state)
        {
            std::vector<DAXO_SDK_MANUAL_THERMOMETRY> rules;
            const auto found = state.rules.find(RuleKey{address, port, channel});
            if (found != state.rules.end())
            {
                for (const auto& [id, rule] : found->second)
                {
                    (void)id;
                    rules.push_back(rule);
                }
            }
            return rules;
        });
}

void SetManualRules(const std::string& address, unsigned short port, int channel,
                    const std::vector<DAXO_SDK_MANUAL_THERMOMETRY>& rules)
{
    Remote::With(
        [&](RemoteState& state)
        {
            std::map<int, DAXO_SDK_MANUAL_THERMOMETRY>& kept = state.rules[RuleKey{address, port, channel}];
            // Replaces the channel's whole set without the checks of DAXO_SetSTDConfig. If two
            // rules share an ID the later one stays, and ID 0 is kept as 0 instead of being given
            // a free place.
            kept.clear();
            for (const DAXO_SDK_MANUAL_THERMOMETRY& rule : rules)
            {
                kept[rule.struRuleInfo.byRuleID] = rule;
            }
        });
}

void FailRemoteCommand(unsigned int command, unsigned int error)
{
    Remote::With([&](RemoteState& state) { state.failures[command] = error; });
}

void SucceedRemoteCommand(unsigned int command)
{
    Remote::With([&](RemoteState& state) { state.failures.erase(command); });
}

void SetMeasurementIntervalMs(int intervalMs)
{
    // A wait already running keeps its old length; the new interval counts from the next one.
    Remote::Set(&RemoteState::intervalMs, intervalMs);
}

int OpenRemoteConfigs()
{
    // Adds measurement and polled handles only; sessions kept by the DaxoPrivate functions are not
    // included. Count has released its mutex before the state lock is taken.
    return Measurements().Count() +
           Remote::With([](RemoteState& state) { return static_cast<int>(state.polled.size()); });
}

void ScriptRemoteConfig(unsigned int command, const RemoteConfigScript& script)
{
    Remote::With([&](RemoteState& state) { state.scripts[command] = script; });
}

unsigned long MeasurementCycles()
{
    return Remote::Get(&RemoteState::cycles);
}
} // namespace DaxoSim
