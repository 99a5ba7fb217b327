/*
 * Answers the DAXO_ library calls from an in-memory world of simulated devices, and gives tests
 * the DaxoSim functions that set this world up, make calls fail and show what was written. A
 * typical call is journalled, then works in a Sim::With callback on the one shared State: it
 * passes the injected-failure check, checks its arguments, finds the device through the login ID
 * and reads or replaces records kept there. The result is a return value plus a last error per
 * thread. Alarms are built under that lock, queued, and handed to the sink by a separate library
 * thread.
 */
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Private.h>
#include <DaxoSDK/Sim.h>

#include <Journal/Journal.h>
#include <Journal/SimState.h>
#include <Tamber/Log.h>

#include <DaxoSDK/DaxoAlarm.h>
#include <DaxoSDK/DaxoAlarmForHelp.h>
#include <DaxoSDK/DaxoCIDAlarm.h>
#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/DaxoDeviceAlarm.h>
#include <DaxoSDK/DaxoDiskFormat.h>
#include <DaxoSDK/DaxoFaceAlarm.h>
#include <DaxoSDK/DaxoFishEye.h>
#include <DaxoSDK/DaxoRuleRecords.h>
#include <DaxoSDK/DaxoUploadResult.h>
#include <DaxoSDK/DaxoVcaRuleRecords.h>
#include <DaxoSDK/DaxoWorkStatus.h>
#include <DaxoSDK/DaxoZeroChannel.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <deque>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>

namespace
{
// 264 bytes, the amount DAXO_SetSDKLocalCfg copies from the caller's buffer. That call gets no
// size from its caller, so this constant alone decides how far the buffer is read.
constexpr std::size_t kCheckDevBytes = 2 * 4 + 256;
constexpr const char* kLogCategory = "DaxoSDK";

// One open login. It names its device by key and not by pointer or address, so each use has to
// look the device up again under the lock.
struct Login
{
    // A key of State::devices. Keys count up from 0, so -1 matches no device.
    int deviceKey = -1;
    // Set by DAXO_SetupAlarmChan_V41 and cleared by DAXO_CloseAlarmChan_V30. It is looked at twice
    // for a message: when the message is queued and again when it is delivered.
    bool armed = false;
    // -1 while not armed. Arming an armed login again gives it a new handle, and the older handle
    // then closes nothing.
    int alarmHandle = -1;
};

// The whole simulated world, in one instance that Sim owns and passes to its callbacks. The last
// error, the message sink, the holds, the length of a periodic second and the library thread live
// outside it, so DaxoSim::Reset has to deal with them apart from Sim::Reset.
struct State
{
    // Calls that DaxoSim::Fail set to fail, with the error to report. Using an entry does not
    // remove it: the call goes on failing until Succeed or a reset.
    std::map<DaxoSim::Call, unsigned int> failures;
    std::map<unsigned int, unsigned int> configFailures;                         // command -> error
    std::map<std::pair<unsigned int, int>, unsigned int> channelConfigFailures;  // command and channel -> error
    std::map<std::pair<unsigned int, unsigned int>, unsigned int> channelStatus; // command and channel -> status
    // The first four bytes the caller had in its output buffer before the latest zeroed read. Wire
    // records begin with their size there, so a test can see whether the client filled it in.
    unsigned int lastReadSizeWord = 0;
    std::map<unsigned int, std::vector<unsigned char>> abilityAnswers; // ability type -> answer
    bool initialised = false;
    int nextBroadcastHandle = 0;
    tagDAXO_SDKLOCAL_CFG localConfig{};
    // Empty until DAXO_SetSDKLocalConfig has been called. localConfig can also be preset by a test
    // through SetLocalConfig, so this second copy is what shows that the client itself wrote a
    // configuration.
    std::optional<tagDAXO_SDKLOCAL_CFG> lastSetLocalConfig;
    std::optional<DaxoSim::LogSetting> logToFile;
    std::optional<unsigned int> connectWaitMs;
    std::optional<unsigned int> connectTryTimes;
    std::optional<unsigned int> networkEnvironment;
    std::map<int, std::vector<unsigned char>> localCfg;
    std::map<int, DaxoSim::Device> devices; // by a key that stays while the device lives, in adding order
    // Only counts up, so a device added later does not take over the faces and held channel names
    // stored under the key of a removed one.
    int nextDeviceKey = 0;
    std::vector<DaxoSim::ResolveEntry> resolveEntries;
    std::map<int, Login> logins; // by login ID
    // The first login gets ID 0. Zero is therefore a valid login, and -1 is the answer of a failed
    // one.
    int nextLoginID = 0;
    std::map<std::string, std::vector<unsigned char>> pictures;
    std::optional<unsigned int> pictureReportedLength; // DaxoSim::SetPictureReportedLength
    // By handle. A closed upload stays here with open set to false, so its picture can still be
    // fetched by URL, until DAXO_UploadClose drops it as one of the oldest.
    std::map<int, DaxoSim::Upload> uploads;
    std::deque<int> closedUploads; // handles in closing order, at most kKeptClosedUploads
    std::size_t closedUploadBytes = 0; // their pictures' bytes, at most kKeptClosedUploadBytes beyond the newest
    int nextUploadHandle = 0;
    // What successive polls give. A poll takes the front entry and removes it while more than one
    // is left, so the last entry repeats. With these defaults the first poll after the send gives
    // running and each later one done. The list is copied into an upload as it opens, so a change
    // reaches later uploads only.
    std::vector<int> faceUploadStates{DAXO_UPLOAD_STATE_RUNNING, DAXO_UPLOAD_STATE_DONE};
    // Used up in the same way as faceUploadStates: two polls give running, the third and all after
    // it give done.
    std::vector<int> searchUploadStates{DAXO_UPLOAD_STATE_RUNNING, DAXO_UPLOAD_STATE_RUNNING, DAXO_UPLOAD_STATE_DONE};
    unsigned int searchUploadFaces = 1;
    std::map<std::pair<int, std::string>, std::vector<DaxoSim::StoredFace>> storedFaces; // by login and library
    // The same by device key and library: what a device keeps outlives the login that added it.
    std::map<std::pair<int, std::string>, std::vector<DaxoSim::StoredFace>> deviceFaces;
    int nextAlarmHandle = 0;
    std::optional<tagDAXO_SETUPALARM_PARAM_V41> lastAlarmSetup;
    std::map<std::pair<int, int>, tagDAXO_ZERO_ZOOMCFG> zeroZoom; // by login and channel
    // By login and channel.
    std::map<std::pair<int, int>, std::vector<unsigned char>> fishEye;
    std::map<int, DAXO_TIME> deviceClocks; // the last clock set, by login
    std::vector<DaxoSim::StdCall> stdCalls;
    // Asked by Keep, under the lock, before a record is stored. While it is empty, writes go
    // through without being asked about.
    DaxoSim::RecordKeeper keeper;
    // By device key and channel: recorder channel names kept over a modify of their IP channel.
    std::set<std::pair<int, int>> heldChannelNames;
};

using Sim = Journal::CSimState<State>;

// Like the library's, the last error belongs to the calling thread.
unsigned int& LastError()
{
    // thread_local gives each thread its own error, so a call failing on one thread does not
    // disturb what DAXO_GetLastError answers on another. The reference is used both to set and to
    // read the value, and a reset clears the calling thread's copy alone.
    thread_local unsigned int error = 0;
    return error;
}

// Under the lock: false (with the injected error as last error) when the call is set to fail.
bool Admit(State& state, DaxoSim::Call call)
{
    // The entry is read and left in place, so the same call fails again next time.
    const auto failure = state.failures.find(call);
    if (failure != state.failures.end())
    {
        LastError() = failure->second;
        return false;
    }
    // A call that is let through starts with a clean error, so one left from an earlier call
    // cannot be taken for its own. Checks that come later set their error through Refuse.
    LastError() = 0;
    return true;
}

// Its answer is false in every case, so a bool call can end with "return Refuse(...)". Calls that
// answer a handle or a pointer use it for the error and return -1 or null themselves.
bool Refuse(State& /*state*/, unsigned int error)
{
    LastError() = error;
    return false;
}

// Under the lock: the device of an open login, or null with the error set.
DaxoSim::Device* LoggedIn(State& state, int loginID)
{
    const auto login = state.logins.find(loginID);
    if (login == state.logins.end())
    {
        Refuse(state, DaxoSim::kErrorNotLoggedIn);
        return nullptr;
    }
    // RemoveDevice drops the logins of a device together with it, so an open login has its device
    // here.
    const auto device = state.devices.find(login->second.deviceKey);
    return device != state.devices.end() ? &device->second : nullptr;
}

// The match is on the exact address text and the port. The map runs in key order, so of two
// devices at one address the one added first is found. key is written on a match and left alone
// otherwise, which is why callers start it at -1. The pointer must not be used once the lock is
// released.
DaxoSim::Device* DeviceAt(State& state, const std::string& address, unsigned short port, int* key = nullptr)
{
    for (auto& [deviceKey, device] : state.devices)
    {
        if (device.address == address && device.port == port)
        {
            if (key != nullptr)
            {
                *key = deviceKey;
            }
            return &device;
        }
    }
    return nullptr;
}

// Takes a null device, so the result of a look-up by address or by login can be passed straight
// in. Null comes back for a missing device and for a missing channel alike. number is the device's
// own channel number, not an index into the list.
DaxoSim::Channel* ChannelOf(DaxoSim::Device* device, int number)
{
    if (device == nullptr)
    {
        return nullptr;
    }
    for (DaxoSim::Channel& channel : device->channels)
    {
        if (channel.number == number)
        {
            return &channel;
        }
    }
    return nullptr;
}

// Numbers count from 1 and are used as an index less one in wire records, as in AlarmMessage. So 0
// has to be turned away just like a number above kMaxNumber.
bool InRange(int number)
{
    return number >= 1 && number <= DaxoSim::kMaxNumber;
}

// A configuration call a test set to fail: the error it set is the call's.
bool FailedAsSet(State& state, unsigned int command)
{
    // True means that the call fails, the reverse of Admit, where true lets it through;
    // AdmitCommand negates this one for that reason.
    const auto failure = state.configFailures.find(command);
    if (failure == state.configFailures.end())
    {
        return false;
    }
    Refuse(state, failure->second);
    return true;
}

// Under the lock: a call on a login, let through, given what it needs and logged in; the login's device, or null
// with the error set.
DaxoSim::Device* Admitted(State& state, DaxoSim::Call call, int loginID, bool given = true)
{
    // The order of the three steps decides which error the caller sees. An injected failure wins
    // over missing arguments, and missing arguments win over an unknown login.
    if (!Admit(state, call))
    {
        return nullptr;
    }
    if (!given)
    {
        Refuse(state, DaxoSim::kErrorParameter);
        return nullptr;
    }
    return LoggedIn(state, loginID);
}

// Under the lock: what a read of a fixed-size record checks, in the device's order: a buffer and a channel it
// takes, room for the record, a login. The login's device, or null with the error set.
const DaxoSim::Device* ReadyToRead(State& state, int loginID, const void* outBuffer, bool channelTaken,
                                   unsigned int size, std::size_t recordSize)
{
    if (outBuffer == nullptr || !channelTaken)
    {
        Refuse(state, DaxoSim::kErrorParameter);
        return nullptr;
    }
    // A buffer larger than the record is accepted, and callers then fill the record's size and no
    // more. A smaller one is refused before anything is written to it.
    if (size < recordSize)
    {
        Refuse(state, DaxoSim::kErrorBufferSmall);
        return nullptr;
    }
    return LoggedIn(state, loginID);
}

// A read's answer is in the buffer: its size where the caller asks for it.
bool Answered(unsigned int* returned, std::size_t size)
{
    if (returned != nullptr)
    {
        *returned = static_cast<unsigned int>(size);
    }
    return true;
}

// Copies the bytes instead of assigning, so the caller's buffer need not be aligned for the
// record. The room must have been checked before, as ReadyToRead does.
template <class Record> bool Answer(const Record& record, void* outBuffer, unsigned int* returned)
{
    std::memcpy(outBuffer, &record, sizeof(record));
    return Answered(returned, sizeof(record));
}

// A read of a record the device keeps: the caller's size word noted, the buffer zeroed, the record (if any)
// copied in as far as it fits.
void ZeroedWithRecord(State& state, void* outBuffer, std::size_t size, const std::vector<unsigned char>* record)
{
    // Has to come before the memset, which would wipe the word. Four bytes are read whatever size
    // says, so the buffer must hold at least that many.
    std::memcpy(&state.lastReadSizeWord, outBuffer, sizeof(state.lastReadSizeWord));
    auto* bytes = static_cast<unsigned char*>(outBuffer);
    std::memset(bytes, 0, size);
    if (record != nullptr)
    {
        // A record shorter than the buffer leaves zeros behind it, a longer one is cut. Neither is
        // an error.
        std::memcpy(bytes, record->data(), std::min(record->size(), size));
    }
}

// Under the lock: a configuration call let through, its command not set to fail.
bool AdmitCommand(State& state, DaxoSim::Call call, unsigned int command)
{
    // The && stops at the first refusal, so the error of a failed call is not replaced by the one
    // set for its command.
    return Admit(state, call) && !FailedAsSet(state, command);
}

bool HasChannel(const DaxoSim::Device& device, int number)
{
    return std::any_of(device.channels.begin(), device.channels.end(),
                       [number](const DaxoSim::Channel& channel) { return channel.number == number; });
}

// A change to the device at the address; false when none is there.
template <class Change> bool ChangeAt(const std::string& address, unsigned short port, Change change)
{
    // change runs under the lock on the stored device itself and at most once. Where two devices
    // share the address, the one added first is changed.
    return Sim::With(
        [&](State& state)
        {
            DaxoSim::Device* device = DeviceAt(state, address, port);
            if (device != nullptr)
            {
                change(*device);
            }
            return device != nullptr;
        });
}

// One of the records a device keeps by key: a write needs the device, a read finds none without it.
template <class Map>
bool PutAt(const std::string& address, unsigned short port, Map DaxoSim::Device::*records,
           const typename Map::key_type& key, const typename Map::mapped_type& value)
{
    // The member pointer picks the map, so this one helper serves the channel, group, status, rule
    // and library records. An existing entry is replaced without notice, and the record keeper is
    // not asked.
    return ChangeAt(address, port, [&](DaxoSim::Device& device) { (device.*records)[key] = value; });
}

// Gives a copy, so the caller can go on using the record after the lock is released. A missing
// device and a missing record both give nullopt; a caller that must tell them apart has to look
// the device up as well.
template <class Map>
std::optional<typename Map::mapped_type> FindAt(const std::string& address, unsigned short port,
                                                Map DaxoSim::Device::*records, const typename Map::key_type& key)
{
    return Sim::With(
        [&](State& state) -> std::optional<typename Map::mapped_type>
        {
            const DaxoSim::Device* device = DeviceAt(state, address, port);
            if (device == nullptr)
            {
                return std::nullopt;
            }
            const auto record = (device->*records).find(key);
            if (record == (device->*records).end())
            {
                return std::nullopt;
            }
            return record->second;
        });
}

// Device-given numbers index 64-entry arrays of the wire records: anything else is cut here, once.
template <typename Item, typename Number>
void CutOutOfRange(std::vector<Item>& items, Number number, const char* what, const std::string& address)
{
    // A partition, not remove_if: what remove_if leaves behind the kept items is not the items it removed.
    const auto out =
        std::stable_partition(items.begin(), items.end(), [&](const Item& item) { return InRange(number(item)); });
    // The cut items stand whole behind out, so their numbers can still be logged before the erase.
    // Numbers 3, 0, 5 are arranged as 3, 5 and then 0: one warning is logged for 0, and 3 and 5
    // stay in their order.
    for (auto item = out; item != items.end(); ++item)
    {
        TLOG_WARN(kLogCategory, "Device %s: %s number %d is outside 1 to %d and is left out.", address.c_str(), what,
                  number(*item), DaxoSim::kMaxNumber);
    }
    items.erase(out, items.end());
}

// Run by AddDevice before the device joins the world, so later code may use its numbers as
// indexes. An item out of range is dropped with a warning and not renumbered, while a channel
// position out of range is brought into it.
void ClampNumbers(DaxoSim::Device& device)
{
    CutOutOfRange(
        device.channels, [](const DaxoSim::Channel& c) { return c.number; }, "channel", device.address);
    CutOutOfRange(
        device.alarmInputs, [](const DaxoSim::AlarmPort& p) { return p.number; }, "alarm input", device.address);
    CutOutOfRange(
        device.alarmOutputs, [](const DaxoSim::AlarmPort& p) { return p.number; }, "alarm output", device.address);
    CutOutOfRange(
        device.alarms, [](const DaxoSim::PeriodicAlarm& a) { return a.number; }, "alarm", device.address);
    for (DaxoSim::Channel& channel : device.channels)
    {
        channel.ptz = DaxoSim::Normalised(channel.ptz);
    }
}

// A device message waiting for the library's thread: the V30 record of one alarm for one armed login, or the
// raw record of another command.
struct Message
{
    int loginID = -1;
    DAXO_ALARMINFO_V30 record{};
    // Counts when raw holds bytes. With raw empty, Deliver sends record under kCommandAlarmV30
    // whatever stands here.
    int command = 0x4000;
    // The record's bytes, followed for some commands by pictures or text in the same block. A copy
    // of the message has its bytes at another address, so pointers into raw can be set only at
    // delivery.
    std::vector<unsigned char> raw;
    std::shared_ptr<const std::string> held; // what the pointers of a raw record point into
};

constexpr int kCommandAlarmV30 = 0x4000;
constexpr int kCommandFaceSnap = 0x1112;
constexpr int kCommandFaceMatch = 0x2902;

// A face report carries its pictures and library document after the record: the record's pointers are set where
// the bytes stand now, since the message is copied for each login.
void FaceReportPointers(std::vector<unsigned char>& raw)
{
    // A block too short for the record has no fields to read or to set, so it goes out unchanged.
    if (raw.size() < sizeof(tagDAXO_VCA_FACESNAP_MATCH_ALARM))
    {
        return;
    }
    auto* record = reinterpret_cast<tagDAXO_VCA_FACESNAP_MATCH_ALARM*>(raw.data());
    // The bytes behind the record are the face picture, the model picture and the library text, in
    // this order. With lengths 100, 0 and 40 the face starts right behind the record, the model
    // pointer is null, and the text starts 100 bytes behind the record.
    char* next = reinterpret_cast<char*>(raw.data()) + sizeof(tagDAXO_VCA_FACESNAP_MATCH_ALARM);
    record->pFacePicBuffer = record->dwFacePicLen > 0 ? next : nullptr;
    next += record->dwFacePicLen;
    record->pModelPicBuffer = record->dwModelPicLen > 0 ? next : nullptr;
    next += record->dwModelPicLen;
    record->pFDDescription = record->dwFDDescriptionLen > 0 ? next : nullptr;
    // The block carries nothing for these two, so they are nulled and not left as whatever the raw
    // bytes held.
    record->pPersonInfoExtend = nullptr;
    record->pSnapPicBuffer = nullptr;
}

// Atomic, since one thread sets the sink while the library thread reads it. Null until it is set;
// messages delivered in that time are dropped and not saved for a later sink.
std::atomic<DaxoSim::MessageSink>& Sink()
{
    static std::atomic<DaxoSim::MessageSink> sink{nullptr};
    return sink;
}

// Still armed, online and present when the message is handed on: a logout between raising and delivery
// drops it.
bool StillArmed(int loginID)
{
    return Sim::With(
        [loginID](State& state)
        {
            // What counts is the state at delivery alone. A login that was disarmed and armed
            // again in the meantime still gets the message queued before.
            const auto login = state.logins.find(loginID);
            if (login == state.logins.end() || !login->second.armed)
            {
                return false;
            }
            const auto device = state.devices.find(login->second.deviceKey);
            return device != state.devices.end() && device->second.online;
        });
}

// Runs on the library thread with neither the queue's mutex nor the world's lock held while the
// sink works, so a receiver can call DAXO_ functions from inside it. The message is not const
// because pointers are set within its bytes just before the call. All the sink gets points into
// this message or the text it holds, so a receiver has to copy what it wants to keep.
void Deliver(Message& message)
{
    const DaxoSim::MessageSink sink = Sink().load();
    if (sink == nullptr || !StillArmed(message.loginID))
    {
        return;
    }
    // Just the login ID is filled in; the other fields of the sender stay zero.
    DAXO_ALARMER alarmer{};
    alarmer.lUserID = message.loginID;
    // The size test matters for RaiseDeviceReport, which posts whatever bytes a test gives under
    // whatever command. A block shorter than the record must not be written to as if it were one.
    if (message.command == kCommandFaceSnap && message.raw.size() >= sizeof(DAXO_FACESNAP_RESULT))
    {
        // The picture follows the record; its pointer is set where the bytes now lie.
        auto* record = reinterpret_cast<DAXO_FACESNAP_RESULT*>(message.raw.data());
        record->pFacePicBuffer = reinterpret_cast<char*>(message.raw.data() + sizeof(DAXO_FACESNAP_RESULT));
    }
    // A face report whose pictures follow its record; one that points into the URLs it holds keeps its pointers.
    if (message.command == kCommandFaceMatch && !message.held)
    {
        FaceReportPointers(message.raw);
    }
    // Empty raw bytes mean a plain V30 alarm. RaiseDeviceReport posts nothing for empty bytes, so
    // a report of another command does not end up in the branch below.
    if (!message.raw.empty())
    {
        sink(message.command, &alarmer, reinterpret_cast<char*>(message.raw.data()),
             static_cast<unsigned int>(message.raw.size()));
        return;
    }
    sink(kCommandAlarmV30, &alarmer, reinterpret_cast<char*>(&message.record), sizeof(message.record));
}

using Clock = std::chrono::steady_clock;

// How long a second of the periodic alarms' periods lasts: 1000 ms but for tests that shorten it.
std::atomic<int>& PeriodicMillisecondsPerSecond()
{
    static std::atomic<int> milliseconds{1000};
    return milliseconds;
}

// At least one second, so a period of 0 cannot keep the thread spinning. With 10 ms to the second,
// 3 gives 30 ms, and both 0 and -5 give 10 ms. The product is formed in long long because a long
// period in milliseconds can pass the range of int.
Clock::duration PeriodicSeconds(int seconds)
{
    return std::chrono::milliseconds(static_cast<long long>(std::max(1, seconds)) * PeriodicMillisecondsPerSecond());
}

// The library's own thread: hands device messages on, in the order they were raised, and raises the
// devices' periodic alarms while asked to. Started by the first need, stopped by Reset and DAXO_Cleanup.
class CLibraryThread
{
public:
    // At the end of the process nothing is handed on any more: the receivers may be gone already.
    ~CLibraryThread()
    {
        {
            // The queue has to be emptied before Stop, which otherwise lets the thread hand on all
            // that is still in it.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.clear();
        }
        Stop();
    }

    // RaiseFrom calls this while it holds the world's lock, which fixes the order of the two
    // locks: the world's first, then m_mutex. Code of this class must therefore not take the
    // world's lock while it holds m_mutex, or the two threads could wait for each other for good.
    void Post(std::vector<Message> messages)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Message& message : messages)
        {
            m_queue.push_back(std::move(message));
        }
        StartLocked();
        // Reaches the thread in either of its sleeps, the open-ended one and the one that lasts
        // until the next periodic alarm.
        m_wake.notify_all();
    }

    void SetPeriodic(bool on)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_periodic = on;
        // All running timers are forgotten, a pending end of a help call included. After switching
        // on, an alarm waits one full period before it is first raised, even if the alarms were on
        // already.
        m_due.clear();
        if (on)
        {
            StartLocked();
        }
        // With nothing periodic the thread sleeps without a time limit, so it would not notice the
        // switch by itself.
        m_wake.notify_all();
    }

    bool Periodic()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_periodic;
    }

    // Ends the periodic alarms, hands on what is queued, then ends the thread; the next need starts it again.
    void Stop()
    {
        std::thread thread;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_periodic = false;
            // A receiver may call DAXO_Cleanup from the library thread itself. Joining would then
            // wait for itself, so just the periodic alarms end and the thread runs on. The same
            // return serves a thread that was not started.
            if (!m_thread.joinable() || m_thread.get_id() == std::this_thread::get_id())
            {
                return;
            }
            m_stop = true;
            m_wake.notify_all();
            // Moved out under the lock but joined outside it. Run needs m_mutex to see m_stop and
            // to finish, so a join with the mutex held would not return.
            thread = std::move(m_thread);
        }
        thread.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        // Lowered after the join, since the thread might otherwise miss the flag. It has to be
        // down before the next thread starts, or that one would end as soon as its queue was
        // empty.
        m_stop = false;
    }

private:
    // The caller holds m_mutex. Run begins by taking the same mutex, so a new thread gets to the
    // queue only after the caller has finished with it.
    void StartLocked()
    {
        if (!m_thread.joinable())
        {
            m_thread = std::thread([this] { Run(); });
        }
    }

    // Holds m_mutex except while a message is delivered or the periodic alarms are raised. The
    // order of the tests carries the promise of Stop: the queue is emptied before m_stop is looked
    // at, so what was queued is still handed on. Periodic alarms come last, once nothing is
    // waiting.
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            if (!m_queue.empty())
            {
                // Taken out of the queue before the unlock, so Post may change the deque while the
                // sink is working on this message.
                Message message = std::move(m_queue.front());
                m_queue.pop_front();
                lock.unlock();
                Deliver(message);
                lock.lock();
                continue;
            }
            if (m_stop)
            {
                return;
            }
            if (!m_periodic)
            {
                // No condition is needed on this wait: the loop tests everything again after a
                // wake-up, a spurious one included.
                m_wake.wait(lock);
                continue;
            }
            // RaiseDue takes the world's lock and its alarms come back through Post, which takes
            // m_mutex. Both call for the mutex to be free here.
            lock.unlock();
            const Clock::time_point next = RaiseDue();
            lock.lock();
            // Much can have happened while the mutex was free: RaiseDue may have queued messages
            // itself, or a Stop or a switch-off may have come. Their notify is already past, so
            // sleeping without this test could leave them unnoticed until the next periodic time.
            if (m_queue.empty() && !m_stop && m_periodic)
            {
                m_wake.wait_until(lock, next);
            }
        }
    }

    // A copy of what the raising needs, taken under the world's lock, so the raising can follow
    // after that lock is released.
    struct Due
    {
        std::string address;
        unsigned short port = 0;
        DaxoSim::PeriodicAlarm alarm;
        // The device's switch as it read when the copy was made. It can be out of date by the time
        // the alarm is raised.
        bool enabled = true;
    };

    // A terminal's periodic help call: under these alarm indexes of its device key in m_due.
    static constexpr std::size_t kHelpCallRing = static_cast<std::size_t>(-1);
    // The two largest values of the index type, which no list of alarms reaches. So the timers of
    // help calls can share m_due with the ordinary alarms of the same device without a clash.
    static constexpr std::size_t kHelpCallEnd = static_cast<std::size_t>(-2);
    struct HelpCallDue
    {
        int key = -1;
        std::string address;
        unsigned short port = 0;
        // every and ring are in seconds as the device states them; PeriodicSeconds turns them into
        // real time.
        int every = 0;
        int ring = 0;
    };

    // Under m_mutex: which help calls ring and end now; `next` comes no later than the next of them.
    void TakeHelpCalls(const std::vector<HelpCallDue>& calls, Clock::time_point now, Clock::time_point& next,
                       std::vector<std::pair<HelpCallDue, const char*>>& raise)
    {
        // Traced for a call with every 10 and ring 3, first seen at time 0: its ring timer is set
        // to 10. At 10 it rings, the next ring is set to 20 and the end to 13. At 13 the end is
        // raised and its timer erased. At 20 it rings again.
        for (const HelpCallDue& call : calls)
        {
            // A call ends before the next one rings.
            const auto end = m_due.find({call.key, kHelpCallEnd});
            if (end != m_due.end() && end->second <= now)
            {
                raise.push_back({call, DaxoSim::kHelpCallEnds});
                m_due.erase(end);
            }
            const auto every = PeriodicSeconds(call.every);
            auto ring = m_due.find({call.key, kHelpCallRing});
            if (ring == m_due.end())
            {
                ring = m_due.emplace(std::make_pair(call.key, kHelpCallRing), now + every).first;
            }
            else if (ring->second <= now)
            {
                raise.push_back({call, DaxoSim::kHelpCallRings});
                ring->second = now + every;
                // Adding an entry to a std::map leaves other iterators valid, so ring can still be
                // read below.
                m_due[{call.key, kHelpCallEnd}] = now + PeriodicSeconds(call.ring);
            }
            next = std::min(next, ring->second);
            // Looked up anew, because the end found at the top of the loop may have been erased,
            // and the branch above may have set another.
            const auto pending = m_due.find({call.key, kHelpCallEnd});
            if (pending != m_due.end())
            {
                next = std::min(next, pending->second);
            }
        }
    }

    // Raises the periodic alarms that are due; answers when to look again. Called without m_mutex.
    Clock::time_point RaiseDue()
    {
        // Works in three steps so that the two locks are not nested: the alarms are copied under
        // the world's lock, the timers are handled under m_mutex, and the raising is done with
        // neither held. The Raise functions take the world's lock themselves and then post through
        // m_mutex.
        const Clock::time_point now = Clock::now();
        Clock::time_point next = now + PeriodicSeconds(1); // devices added later are seen within a second
        std::vector<HelpCallDue> helpCalls;
        std::vector<std::pair<std::pair<int, std::size_t>, Due>> alarms = Sim::With(
            [&helpCalls](State& state)
            {
                std::vector<std::pair<std::pair<int, std::size_t>, Due>> all;
                for (const auto& [key, device] : state.devices)
                {
                    // An alarm's place in its device's list, together with the device key,
                    // identifies its timer. Alarms switched off are listed too, with the switch
                    // noted beside them.
                    for (std::size_t index = 0; index < device.alarms.size(); ++index)
                    {
                        all.push_back({{key, index},
                                       Due{device.address, device.port, device.alarms[index],
                                           DaxoSim::IsPeriodicAlarmEnabled(device, device.alarms[index])}});
                    }
                    if (device.helpCallEverySeconds > 0)
                    {
                        helpCalls.push_back({key, device.address, device.port, device.helpCallEverySeconds,
                                             device.helpCallRingSeconds});
                    }
                }
                return all;
            });
        std::vector<Due> raise;
        std::vector<std::pair<HelpCallDue, const char*>> calls;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            TakeHelpCalls(helpCalls, now, next, calls);
            for (const auto& [id, due] : alarms)
            {
                const auto every = PeriodicSeconds(due.alarm.everySeconds);
                auto found = m_due.find(id);
                // An alarm seen for the first time starts its timer and is not raised at once.
                if (found == m_due.end())
                {
                    found = m_due.emplace(id, now + every).first;
                }
                else if (found->second <= now)
                {
                    raise.push_back(due);
                    // Counted from now and not from the time that was missed. An alarm every 5
                    // seconds that was due at 10 and is looked at only at 22 is raised once and is
                    // next due at 27, with no burst for the missed times.
                    found->second = now + every;
                }
                next = std::min(next, found->second);
            }
        }
        for (const Due& due : raise)
        {
            // A switch turned off on the device skips the alarm; its timer runs on.
            if (due.alarm.type == DaxoSim::AlarmKind::FaceCapture)
            {
                DaxoSim::RaiseFaceCapture(due.address, due.port, due.alarm.number, due.alarm.picture);
            }
            else if (due.enabled && due.alarm.type == DaxoSim::AlarmKind::FaceComparison)
            {
                // A comparison without pictures has nothing to show, so it is passed over while
                // its timer keeps running.
                if (due.alarm.pictures)
                {
                    DaxoSim::RaiseFaceComparison(due.address, due.port, due.alarm.number, *due.alarm.pictures);
                }
            }
            else if (due.enabled)
            {
                // Read again under the lock a save takes: the switch may have gone off since it was read above.
                DaxoSim::RaisePeriodicAlarm(due.address, due.port, due.alarm);
            }
        }
        // Raised in the order TakeHelpCalls listed them, so the end of a call goes out before the
        // ring that follows it.
        for (const auto& [call, code] : calls)
        {
            DaxoSim::RaiseHelpCall(call.address, call.port, code);
        }
        return next;
    }

    // Guards the members that follow, m_thread included. Where both are held, the world's lock is
    // taken first and this one second.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Message> m_queue;
    bool m_periodic = false;
    // Raised and lowered by Stop alone. Run ends on it once the queue is empty.
    bool m_stop = false;
    std::map<std::pair<int, std::size_t>, Clock::time_point> m_due; // by device key and alarm index
    std::thread m_thread;
};

// Built on first use and destroyed at the end of the process, where its destructor ends the
// thread.
CLibraryThread& TheThread()
{
    static CLibraryThread thread;
    return thread;
}

// Under the lock: the open upload of the handle, or null with the error set.
DaxoSim::Upload* OpenUpload(State& state, int handle)
{
    // Being in the map is not enough: a closed upload may still be kept there for its picture, and
    // its handle has to be refused like one that does not exist.
    const auto upload = state.uploads.find(handle);
    if (upload == state.uploads.end() || !upload->second.open)
    {
        Refuse(state, DaxoSim::kErrorNoSuchHandle);
        return nullptr;
    }
    return &upload->second;
}

// Under the lock: the user accounts of the login's device.
bool UserConfig(State& state, int loginID, int channel, void* outBuffer, unsigned int size, unsigned int* returned)
{
    // The accounts belong to the device as a whole, so a channel other than 0 is a parameter
    // error.
    const DaxoSim::Device* device = ReadyToRead(state, loginID, outBuffer, channel == 0, size, DAXO_USERCFG_V30_SIZE);
    if (device == nullptr)
    {
        return false;
    }
    auto* bytes = static_cast<unsigned char*>(outBuffer);
    std::memset(bytes, 0, DAXO_USERCFG_V30_SIZE);
    if (!device->userConfig.empty())
    {
        std::memcpy(bytes, device->userConfig.data(),
                    std::min<std::size_t>(device->userConfig.size(), DAXO_USERCFG_V30_SIZE));
    }
    // Written last, over whatever the stored block began with, so the answer states its true size
    // even when a test stored a block without one.
    const unsigned int blockSize = DAXO_USERCFG_V30_SIZE;
    std::memcpy(bytes, &blockSize, sizeof(blockSize));
    return Answered(returned, DAXO_USERCFG_V30_SIZE);
}

// Under the lock: the alarm-picture switch of a storage-server channel.
bool AlarmPictureSwitch(State& state, int loginID, int channel, void* outBuffer, unsigned int size,
                        unsigned int* returned)
{
    const DaxoSim::Device* device =
        ReadyToRead(state, loginID, outBuffer, true, size, sizeof(tagDAXO_STORAGE_SERVER_SWITCH_CFG));
    if (device == nullptr)
    {
        return false;
    }
    auto* record = static_cast<tagDAXO_STORAGE_SERVER_SWITCH_CFG*>(outBuffer);
    std::memset(record, 0, sizeof(*record));
    record->dwSize = sizeof(*record);
    // Whichever channel number is asked for is answered: one without an entry reads as switched
    // off.
    const auto entry = device->alarmPictureSwitch.find(channel);
    record->byPicEnable[0] = entry != device->alarmPictureSwitch.end() ? entry->second : 0;
    return Answered(returned, sizeof(*record));
}

// A zero channel not zoomed yet shows all channels in one window, centred.
bool ZeroZoomConfig(State& state, int loginID, int channel, void* outBuffer, unsigned int size, unsigned int* returned)
{
    // Used for its checks alone. The zoom is kept in State by login and channel, not on the
    // device, so another login to the same device does not see it.
    if (ReadyToRead(state, loginID, outBuffer, true, size, sizeof(tagDAXO_ZERO_ZOOMCFG)) == nullptr)
    {
        return false;
    }
    tagDAXO_ZERO_ZOOMCFG record{};
    record.dwSize = sizeof(record);
    record.fX = 0.5F;
    record.fY = 0.5F;
    record.byWindow = 1;
    const auto stored = state.zeroZoom.find({loginID, channel});
    // A stored zoom replaces the default record whole, its size word included, just as the client
    // wrote it.
    if (stored != state.zeroZoom.end())
    {
        record = stored->second;
    }
    return Answer(record, outBuffer, returned);
}

// A channel without a block of its own answers zeros (a wall mount).
bool FishEyeConfig(State& state, int loginID, int channel, void* outBuffer, unsigned int size, unsigned int* returned)
{
    if (ReadyToRead(state, loginID, outBuffer, true, size, DAXO_FISHEYE_CFG_SIZE) == nullptr)
    {
        return false;
    }
    std::vector<unsigned char> block(DAXO_FISHEYE_CFG_SIZE, 0);
    const auto stored = state.fishEye.find({loginID, channel});
    if (stored != state.fishEye.end())
    {
        // A test's block may be shorter or longer than the record. A short one is followed by
        // zeros, a long one is cut.
        std::copy_n(stored->second.begin(), std::min(stored->second.size(), block.size()), block.begin());
    }
    std::memcpy(outBuffer, block.data(), block.size());
    return Answered(returned, block.size());
}

// The device's clock as it reads now, for the whole device.
bool DeviceClock(State& state, int loginID, void* outBuffer, unsigned int size, unsigned int* returned)
{
    const DaxoSim::Device* device = ReadyToRead(state, loginID, outBuffer, true, size, sizeof(DAXO_TIME));
    if (device == nullptr)
    {
        return false;
    }
    DAXO_TIME time{};
    // A clock set by a test stands still and is given back as it is. Without one the answer is
    // this machine's time moved by the device's offset, so an offset of -3600 reads one hour
    // behind.
    if (device->clock)
    {
        time = *device->clock;
    }
    else
    {
        const std::time_t now = std::time(nullptr) + device->clockOffsetSeconds;
        std::tm local{};
        localtime_r(&now, &local);
        // std::tm counts years from 1900 and months from 0, while the record holds the full year
        // and months from 1.
        time.dwYear = static_cast<unsigned int>(local.tm_year + 1900);
        time.dwMonth = static_cast<unsigned int>(local.tm_mon + 1);
        time.dwDay = static_cast<unsigned int>(local.tm_mday);
        time.dwHour = static_cast<unsigned int>(local.tm_hour);
        time.dwMinute = static_cast<unsigned int>(local.tm_min);
        time.dwSecond = static_cast<unsigned int>(local.tm_sec);
    }
    return Answer(time, outBuffer, returned);
}

// The PTZ lock record (read 3287, write 3288): the work mode at byte 4.
constexpr unsigned int kPtzLockConfigRead = 3287;
constexpr unsigned int kPtzLockWorkMode = 4;

// The channel record configuration (read 1008, write 1009) mirrors a channel's recording schedule: enable at 4,
// eight 36-byte segments a day from 456 (start hour, start minute, stop hour, stop minute, record type), days
// from Monday. Type codes: 0 continuous, 5 manual, others an event.
constexpr unsigned int kRecordConfigRead = 1008;
constexpr int kRecordEnableOffset = 4;
constexpr int kRecordSegmentOffset = 456;
constexpr int kRecordSegmentSize = 36;
// A segment stands at 456 + (day * 8 + slot) * 36. Tuesday is day 1, so its third segment, slot 2,
// begins at 456 + 10 * 36 = 816. The last day ends at 456 + 56 * 36 = 2472, before the stream type
// at 2486.
constexpr int kRecordSegmentsPerDay = 8;
constexpr std::size_t kRecordStreamTypeOffset = 2486;
constexpr unsigned int kOlderRecordConfigRead = 1004;
constexpr std::size_t kOlderRecordStreamTypeOffset = 498;

// The device record (read 1100), while no test has written one, carries the device's own analogue alarm input
// and output counts (bytes 116 and 117), its IP channel count (byte 131, high byte 170), type (16 bits at 138),
// class (16 bits at 172) and analogue channels (count at 124, first at 125).
constexpr unsigned int kDeviceConfigRead = 1100;
constexpr int kAnalogueAlarmPorts = 32;

// Ports count when their type is at most 1 and their number is from 1 to 32. Ports 1, 2 and 40,
// all of type 0, give 2.
unsigned char AnaloguePorts(const std::vector<DaxoSim::AlarmPort>& ports)
{
    const auto count =
        std::count_if(ports.begin(), ports.end(),
                      [](const DaxoSim::AlarmPort& port)
                      { return port.type <= 1 && port.number >= 1 && port.number <= kAnalogueAlarmPorts; });
    return static_cast<unsigned char>(count);
}

// Expects a zeroed buffer that reaches at least to byte 173, and writes just the fields it knows.
// The record's size must have been checked by the caller.
void DeviceToRecord(const DaxoSim::Device& device, unsigned char* record)
{
    record[116] = AnaloguePorts(device.alarmInputs);
    record[117] = AnaloguePorts(device.alarmOutputs);
    // The count is split over two bytes that do not stand together: 300 channels give 44 at byte
    // 131 and 1 at byte 170, since 300 = 1 * 256 + 44.
    record[131] = static_cast<unsigned char>(device.ipChannelCount & 0xFF);
    record[170] = static_cast<unsigned char>((device.ipChannelCount >> 8) & 0xFF);
    // Goes through a 16-bit local and memcpy, so exactly two bytes are written and the position in
    // the buffer need not be aligned.
    const std::uint16_t type = device.deviceType;
    std::memcpy(record + 138, &type, sizeof(type));
    const std::uint16_t deviceClass = device.deviceClass;
    std::memcpy(record + 172, &deviceClass, sizeof(deviceClass));
    DaxoPrivate::ChannelsToDeviceRecord(device, record);
}

// The IP alarm-output record (read 1052): from byte 4, 64 entries of 20 bytes, the IP device ID and the output
// number on it.
constexpr unsigned int kIPAlarmOutConfigRead = 1052;
constexpr std::size_t kIPAlarmOutEntriesAt = 4;
constexpr std::size_t kIPAlarmOutEntrySize = 20;
constexpr std::size_t kIPAlarmOutEntries = 64;
// The first output number that means an IP output: 32 is the first entry of ipAlarmOutputs, 33 the
// second.
constexpr int kFirstIPAlarmOutput = 32;

void IPAlarmOutToRecord(const DaxoSim::Device& device, unsigned char* record, std::size_t size)
{
    // The entry at index 3 stands at 4 + 3 * 20 = 64, with the device ID in byte 64 and the output
    // number in byte 65. Outputs past the sixty-fourth are left out, and an entry that would pass
    // the end of the buffer ends the copy.
    for (std::size_t entry = 0; entry < std::min(device.ipAlarmOutputs.size(), kIPAlarmOutEntries); ++entry)
    {
        const std::size_t at = kIPAlarmOutEntriesAt + entry * kIPAlarmOutEntrySize;
        if (at + 2 > size)
        {
            return;
        }
        record[at] = static_cast<unsigned char>(device.ipAlarmOutputs[entry].ipDevice);
        record[at + 1] = static_cast<unsigned char>(device.ipAlarmOutputs[entry].output);
    }
}

// Whether the device has alarm output number `output`.
bool HasAlarmOutput(const DaxoSim::Device& device, int output)
{
    // Output numbers count from 0 here while ports count from 1, so output 0 is the port numbered
    // 1. From 32 on the number is an index into the IP outputs: with two of them, 32 and 33 exist
    // and 34 does not. A negative number finds nothing, as the kept ports start at 1.
    if (output >= kFirstIPAlarmOutput)
    {
        return static_cast<std::size_t>(output - kFirstIPAlarmOutput) < device.ipAlarmOutputs.size();
    }
    return std::any_of(device.alarmOutputs.begin(), device.alarmOutputs.end(),
                       [output](const DaxoSim::AlarmPort& port) { return port.number == output + 1; });
}

// The read-only counterpart of ChannelOf, for a device that is known to be there.
const DaxoSim::Channel* ChannelNumbered(const DaxoSim::Device& device, int channel)
{
    for (const DaxoSim::Channel& each : device.channels)
    {
        if (each.number == channel)
        {
            return &each;
        }
    }
    return nullptr;
}

// The days of a segment are a mask with bit 0 for Monday, and a segment valid on several days
// takes a slot on each of them. Free slots are not written, so the segment area must come in
// zeroed. An empty schedule is written as recording switched off.
void ScheduleToRecord(const std::vector<DaxoSim::RecordSegment>& schedule, unsigned char* record)
{
    const std::uint32_t enable = schedule.empty() ? 0 : 1;
    std::memcpy(record + kRecordEnableOffset, &enable, sizeof(enable));
    for (int day = 0; day < 7; ++day)
    {
        int slot = 0;
        for (const DaxoSim::RecordSegment& segment : schedule)
        {
            // A ninth segment on one day finds no free slot and is left out of that day. It can
            // still get a slot on its other days, since each day starts again at slot 0.
            if ((segment.days & (1u << day)) == 0 || slot == kRecordSegmentsPerDay)
            {
                continue;
            }
            unsigned char* bytes =
                record + kRecordSegmentOffset + (day * kRecordSegmentsPerDay + slot) * kRecordSegmentSize;
            // Segment times are seconds of the day and are cut to whole minutes: 30630, which is
            // 8:30:30, is written as 8 and 30. The end of the day, 86400, is written as 24 and 0.
            bytes[0] = static_cast<unsigned char>(segment.from / 3600);
            bytes[1] = static_cast<unsigned char>(segment.from % 3600 / 60);
            bytes[2] = static_cast<unsigned char>(segment.to / 3600);
            bytes[3] = static_cast<unsigned char>(segment.to % 3600 / 60);
            // Everything that is neither scheduled nor manual gets the one event code 13.
            // RecordToSchedule turns it back into motion, so an event kind other than motion does
            // not survive the way there and back.
            bytes[4] = static_cast<unsigned char>(segment.recordType == DaxoSim::kRecordSchedule ? 0
                                                  : segment.recordType == DaxoSim::kRecordManual ? 5
                                                                                                 : 13);
            ++slot;
        }
    }
}

// The way back from ScheduleToRecord. Each filled slot becomes a segment of one day, so a segment
// for Monday to Friday comes back as five. With an enable word of 0 the schedule is empty whatever
// the slots hold. The record must reach at least to the end of the slots, byte 2472.
std::vector<DaxoSim::RecordSegment> RecordToSchedule(const unsigned char* record)
{
    std::vector<DaxoSim::RecordSegment> schedule;
    std::uint32_t enable = 0;
    std::memcpy(&enable, record + kRecordEnableOffset, sizeof(enable));
    if (enable == 0)
    {
        return schedule;
    }
    for (int day = 0; day < 7; ++day)
    {
        for (int slot = 0; slot < kRecordSegmentsPerDay; ++slot)
        {
            const unsigned char* bytes =
                record + kRecordSegmentOffset + (day * kRecordSegmentsPerDay + slot) * kRecordSegmentSize;
            const int from = bytes[0] * 3600 + bytes[1] * 60;
            const int to = bytes[2] * 3600 + bytes[3] * 60;
            // A free slot reads as 0 to 0 and is dropped here, as is a stop that is not later than
            // its start. A recording over midnight therefore needs two slots, one on each day.
            if (to <= from)
            {
                continue;
            }
            DaxoSim::RecordSegment segment;
            segment.days = 1u << day;
            segment.from = from;
            segment.to = to;
            segment.recordType = bytes[4] == 0   ? DaxoSim::kRecordSchedule
                                 : bytes[4] == 5 ? DaxoSim::kRecordManual
                                                 : DaxoSim::kRecordMotion;
            schedule.push_back(segment);
        }
    }
    return schedule;
}

// Under the lock: a kept configuration record of the login's device into the caller's buffer (zeros when the
// device keeps none).
// A recorder's IP channel written into its kept IP channel table (1063) is named after the channel of the
// device of the world it takes directly, as a recorder names a channel it adds.
void NameOfSourceChannel(const State& state, const DaxoSim::Device& recorder, int channel, unsigned char* bytes)
{
    // Reads the table the recorder keeps now, so the caller must decide whether the look-up
    // happens before or after a new table is stored.
    const auto table = recorder.channelConfigs.find({DAXO_GET_IPPARACFG_V40, 0});
    // A table shorter than the record cannot be copied out as one. The buffer is then left as it
    // was.
    if (table == recorder.channelConfigs.end() || table->second.size() < sizeof(tagDAXO_IPPARACFG_V40))
    {
        return;
    }
    tagDAXO_IPPARACFG_V40 record;
    std::memcpy(&record, table->second.data(), sizeof(record));
    // The channel's index in the table: with a start of 33, channel 35 is slot 2. The subtraction
    // is done in 64 bits because dwStartDChan is unsigned; channel 1 then gives -32, which the
    // next test turns away, and does not wrap to a huge number.
    const long long slot = static_cast<long long>(channel) - record.dwStartDChan;
    if (slot < 0 || slot >= 64 || record.struStreamMode[slot].byGetStreamType != 0)
    {
        return;
    }
    const auto& info = record.struStreamMode[slot].uGetStream.struChanInfo;
    // Device IDs count from 1 and the entries from 0, hence the "- 1" below. An ID of 0 names no
    // device.
    if (info.byDeviceID < 1 || info.byDeviceID > 64)
    {
        return;
    }
    const tagDAXO_IPDEVINFO_V31& entry = record.struIPDevInfo[info.byDeviceID - 1];
    // strnlen and not strlen, as an address that fills the field has no zero byte behind it.
    const std::string address(entry.sIpV4, strnlen(entry.sIpV4, sizeof(entry.sIpV4)));
    for (const auto& [key, device] : state.devices)
    {
        if (device.address != address || device.port != entry.wDVRPort)
        {
            continue;
        }
        for (const DaxoSim::Channel& own : device.channels)
        {
            if (own.number == info.byChannel)
            {
                auto* picture = reinterpret_cast<tagDAXO_PICCFG_V40*>(bytes);
                // The size word is also the sign of success: the buffer comes in zeroed, and
                // HoldIPChannelNames looks for a size other than 0 to see whether a name was
                // found.
                picture->dwSize = sizeof(tagDAXO_PICCFG_V40);
                std::memcpy(picture->sChanName, own.name.data(), std::min(own.name.size(), sizeof(picture->sChanName)));
                return;
            }
        }
    }
}

bool ReadChannelConfig(State& state, int loginID, unsigned int command, int channel, void* outBuffer, unsigned int size,
                       unsigned int* returned)
{
    const DaxoPrivate::ConfigCommand* kept = DaxoPrivate::FindDVRConfigRead(command);
    // The size has to match exactly here, unlike in the reads that go through ReadyToRead, which
    // accept a larger buffer.
    if (kept == nullptr || outBuffer == nullptr || size != kept->size)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    const DaxoSim::Device* device = LoggedIn(state, loginID);
    if (device == nullptr)
    {
        return false;
    }
    const auto record = device->channelConfigs.find({command, channel});
    const bool own = record != device->channelConfigs.end();
    // Zeroed whether there is a record or not, so the builders below fill in just the fields they
    // know. This also notes the size word the client had put in.
    ZeroedWithRecord(state, outBuffer, size, own ? &record->second : nullptr);
    auto* bytes = static_cast<unsigned char*>(outBuffer);
    // A record of the device's own is the answer; without one the device builds it.
    if (!own)
    {
        if (command == kDeviceConfigRead)
        {
            DeviceToRecord(*device, bytes);
        }
        else if (command == kIPAlarmOutConfigRead)
        {
            IPAlarmOutToRecord(*device, bytes, size);
        }
        else if (command == kOlderRecordConfigRead)
        {
            // The older form of the channel's current record: what its stream type was last written as.
            const auto current = device->channelConfigs.find({kRecordConfigRead, channel});
            // One byte is carried over, from 2486 in the current record to 498 in the older form.
            // The size test makes sure the byte is there; otherwise the older record stays all
            // zeros.
            if (current != device->channelConfigs.end() && current->second.size() > kRecordStreamTypeOffset)
            {
                bytes[kOlderRecordStreamTypeOffset] = current->second[kRecordStreamTypeOffset];
            }
        }
        else if (!DaxoPrivate::BuildDVRRecord(*device, command, channel, bytes, size) && command == DAXO_GET_PICCFG_V40)
        {
            // Reached when BuildDVRRecord has been tried and answered false, and the picture
            // record of a channel was asked for.
            NameOfSourceChannel(state, *device, channel, bytes);
        }
    }
    // The channel's own schedule is what counts, even over a kept record. The enable word and all
    // 56 slots are wiped and written anew from it, while the other bytes of the record stay as
    // they were stored.
    if (command == kRecordConfigRead)
    {
        if (const DaxoSim::Channel* recorded = ChannelNumbered(*device, channel))
        {
            std::memset(bytes + kRecordEnableOffset, 0, sizeof(std::uint32_t));
            std::memset(bytes + kRecordSegmentOffset, 0, 7 * kRecordSegmentsPerDay * kRecordSegmentSize);
            ScheduleToRecord(recorded->schedule, bytes);
        }
    }
    return Answered(returned, size);
}

// Goes to the login by hand and not through LoggedIn, which would set the last error. Here an
// unknown login just means "no record", and the read that follows reports it.
bool HasChannelConfig(State& state, int loginID, unsigned int command, int channel)
{
    const auto login = state.logins.find(loginID);
    if (login == state.logins.end())
    {
        return false;
    }
    const auto device = state.devices.find(login->second.deviceKey);
    return device != state.devices.end() && device->second.channelConfigs.count({command, channel}) != 0;
}

// Under the lock: hands a record the device is about to take to the keeper; false, the write refused, when it
// was not kept.
bool Keep(State& state, const DaxoSim::Device& device, DaxoSim::RecordKind kind, unsigned int readCommand, int channel,
          unsigned int group, std::vector<unsigned char> key, const unsigned char* bytes, std::size_t size,
          const std::vector<unsigned char>* previous)
{
    // With no keeper set, each write is accepted as it comes.
    if (!state.keeper)
    {
        return true;
    }
    // The record carries the device's address and port and not its key, since RestoreRecord finds
    // the device by them. Keys depend on the order in which devices were added.
    DaxoSim::WrittenRecord written;
    written.address = device.address;
    written.port = device.port;
    written.kind = kind;
    written.readCommand = readCommand;
    written.channel = channel;
    written.group = group;
    written.key = std::move(key);
    written.record.assign(bytes, bytes + size);
    // Null means there was nothing kept before, and written.previous is then left as it was
    // constructed.
    if (previous != nullptr)
    {
        written.previous = *previous;
    }
    // Asked before the device is changed, so a caller that gets false has to return without
    // storing the record. The last error is then kErrorRefused.
    return state.keeper(written) || Refuse(state, DaxoSim::kErrorRefused);
}

constexpr unsigned int kIPTableRead = 1062;
constexpr int kIPSlots = 64;

// N comes from the type of the array, so a field filled to its last byte without a terminating
// zero is read whole and no further.
template <std::size_t N> std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// length is what the record itself states. It is cut to the field, so a length of 200 for a field
// of 32 bytes reads at most 32. A zero byte ends the text earlier.
template <std::size_t N> std::string FieldText(const unsigned char (&field)[N], std::size_t length = N)
{
    const auto* text = reinterpret_cast<const char*>(field);
    return std::string(text, strnlen(text, std::min(length, N)));
}

// Under the lock: the device a resolve server names, as DAXO_GetDVRIPByResolveSvr_EX finds it.
bool Resolved(const State& state, const std::string& server, unsigned short serverPort, const std::string& name,
              const std::string& serial, std::string& address, unsigned short& port)
{
    for (const DaxoSim::ResolveEntry& entry : state.resolveEntries)
    {
        // An empty name or serial matches no entry, even one whose own field is empty. One of the
        // two matching is enough, but the server's address and port have to match as well. The
        // results are written on success alone.
        const bool byName = !name.empty() && entry.name == name;
        const bool bySerial = !serial.empty() && entry.serial == serial;
        if (entry.serverAddress == server && entry.serverPort == serverPort && (byName || bySerial))
        {
            address = entry.deviceAddress;
            port = entry.devicePort;
            return true;
        }
    }
    return false;
}

// A slot of an IP-parameter record that takes a channel: a direct one naming an enabled IP device entry, or an
// enabled one through an IP server or the dynamic DNS.
bool SlotInUse(const tagDAXO_IPPARACFG_V40& table, int slot)
{
    const tagDAXO_STREAM_MODE& mode = table.struStreamMode[slot];
    switch (mode.byGetStreamType)
    {
    case 0:
    {
        // Device IDs count from 1, so an ID of 0 gives -1 here: the slot names no device and is
        // free.
        const int entry = mode.uGetStream.struChanInfo.byDeviceID - 1;
        return entry >= 0 && entry < kIPSlots && table.struIPDevInfo[entry].byEnable != 0;
    }
    case 2:
        return mode.uGetStream.struDDNSStream.byEnable == 1;
    case 5:
        return mode.uGetStream.struHkDDNSStream.byEnable == 1;
    // A slot that gets its stream in another way counts as free, so it is neither compared nor
    // tried for a login.
    default:
        return false;
    }
}

// Whether a slot, and for a direct one the IP device entry it names, reads the same in both records.
bool SameSlot(const tagDAXO_IPPARACFG_V40& before, const tagDAXO_IPPARACFG_V40& after, int slot)
{
    if (std::memcmp(&before.struStreamMode[slot], &after.struStreamMode[slot], sizeof(tagDAXO_STREAM_MODE)) != 0)
    {
        return false;
    }
    // A direct slot depends on its device entry too. When a write changes the password in entry 3,
    // the slots naming that entry count as changed although their own bytes are the same. For the
    // other kinds the bytes compared above hold everything.
    const int entry = after.struStreamMode[slot].uGetStream.struChanInfo.byDeviceID - 1;
    return after.struStreamMode[slot].byGetStreamType != 0 || entry < 0 || entry >= kIPSlots ||
           std::memcmp(&before.struIPDevInfo[entry], &after.struIPDevInfo[entry], sizeof(tagDAXO_IPDEVINFO_V31)) == 0;
}

// Under the lock: 0 when the recorder logs in to the device of the slot with the slot's user name and password,
// else the error of the refusal.
unsigned int SlotLoginRefusal(const State& state, const tagDAXO_IPPARACFG_V40& table, int slot)
{
    const tagDAXO_STREAM_MODE& mode = table.struStreamMode[slot];
    std::vector<std::string> addresses;
    unsigned short port = 0;
    std::string user;
    std::string password;
    if (mode.byGetStreamType == 0)
    {
        // IPChannelRefusal passes slots that SlotInUse has accepted, so the ID of a direct one is
        // from 1 to 64 and the index is within the table.
        const tagDAXO_IPDEVINFO_V31& entry = table.struIPDevInfo[mode.uGetStream.struChanInfo.byDeviceID - 1];
        // Any of the three may be the device's address. Fields left empty stay in the list as
        // empty texts, which is why a device without an address is skipped in the search below.
        addresses = {FieldText(entry.byDomain), FieldText(entry.sIpV4), FieldText(entry.sIpV6)};
        port = entry.wDVRPort;
        user = FieldText(entry.sUserName);
        password = FieldText(entry.sPassword);
    }
    else
    {
        std::string address;
        // A slot in use that is not direct is of kind 2 or 5. The two references name different
        // views of the same union, and the conditional expressions read from the one that fits the
        // kind.
        const bool byServer = mode.byGetStreamType == 2;
        const auto& server = mode.uGetStream.struDDNSStream;
        const auto& ddns = mode.uGetStream.struHkDDNSStream;
        const bool resolved = byServer ? Resolved(state, FieldText(server.sIPServerIpV4), server.wIPServerPort,
                                                  FieldText(server.byDevName, server.wDevNameLen),
                                                  FieldText(server.byDeviceIdentify, server.wSerialLen), address, port)
                                       : Resolved(state, FieldText(ddns.byDDNSDomain), ddns.wPort,
                                                  FieldText(ddns.byDeviceIdentify, ddns.wAliasLen),
                                                  FieldText(ddns.bySerialNumber, ddns.wSerialLen), address, port);
        if (!resolved)
        {
            return DaxoSim::kErrorResolve;
        }
        addresses = {address};
        user = byServer ? FieldText(server.sUserName) : FieldText(ddns.sUserName);
        password = byServer ? FieldText(server.sPassword) : FieldText(ddns.sPassword);
    }
    for (const auto& [key, device] : state.devices)
    {
        (void)key;
        const bool here =
            device.port == port && std::find(addresses.begin(), addresses.end(), device.address) != addresses.end();
        if (!here || device.address.empty())
        {
            continue;
        }
        // The first device at the address decides. Being offline is told apart from a wrong user
        // name or password, and an address where nothing is found counts as a failed connection,
        // like an offline device.
        if (!device.online)
        {
            return DaxoSim::kErrorConnect;
        }
        return device.userName == user && device.password == password ? 0 : DaxoSim::kErrorUserPassword;
    }
    return DaxoSim::kErrorConnect;
}

// Under the lock: 0 when the recorder reaches the device of every slot the new record adds or changes.
unsigned int IPChannelRefusal(const State& state, const std::vector<unsigned char>& previous, const void* written)
{
    const auto* bytes = static_cast<const unsigned char*>(written);
    const std::vector<unsigned char> after(bytes, bytes + sizeof(tagDAXO_IPPARACFG_V40));
    auto table = std::make_unique<tagDAXO_IPPARACFG_V40>();
    std::memcpy(table.get(), written, sizeof(*table));
    // Slots the write leaves alone are not tried, so a device that has gone offline since does not
    // block changes elsewhere in the table. An empty previous table makes each used slot count as
    // added. The first refusal ends the check.
    for (const int slot : DaxoSim::ChangedIPChannels(previous, after).added)
    {
        const unsigned int refusal = SlotLoginRefusal(state, *table, slot);
        if (refusal != 0)
        {
            return refusal;
        }
    }
    return 0;
}

// Under the lock, before a recorder's IP channel table takes a write: a slot the write changes but keeps in use
// keeps its name, as a recorder's channel does, rather than taking the one found at its new address; a slot the
// write frees loses a name kept so.
void HoldIPChannelNames(State& state, int deviceKey, DaxoSim::Device& recorder,
                        const std::vector<unsigned char>& previous, const unsigned char* written)
{
    if (previous.size() < sizeof(tagDAXO_IPPARACFG_V40))
    {
        return;
    }
    auto table = std::make_unique<tagDAXO_IPPARACFG_V40>();
    std::memcpy(table.get(), previous.data(), sizeof(*table));
    // Compared slot by slot: a slot that stays in use but changes is in both lists, a slot that is
    // freed is in removed alone. Going through removed therefore meets both cases. A slot newly
    // taken needs nothing, as its name is looked up when it is read.
    const DaxoSim::IPChannelChanges changes = DaxoSim::ChangedIPChannels(
        previous, std::vector<unsigned char>(written, written + sizeof(tagDAXO_IPPARACFG_V40)));
    for (const int slot : changes.removed)
    {
        const int channel = static_cast<int>(table->dwStartDChan) + slot;
        const std::pair<unsigned int, int> where{DAXO_GET_PICCFG_V40, channel};
        if (std::find(changes.added.begin(), changes.added.end(), slot) == changes.added.end())
        {
            // erase answers 1 only for a name this function has stored. A name the client wrote
            // has left the set, so its record stays even when the slot is freed.
            if (state.heldChannelNames.erase({deviceKey, channel}) != 0)
            {
                recorder.channelConfigs.erase(where);
            }
            continue;
        }
        // The channel has a record already, written or held earlier, and that keeps the name
        // without further help.
        if (recorder.channelConfigs.count(where) != 0)
        {
            continue;
        }
        std::vector<unsigned char> picture(sizeof(tagDAXO_PICCFG_V40), 0);
        // The new table is not stored yet, so the look-up still goes through the old one and finds
        // the name the channel has had until now.
        NameOfSourceChannel(state, recorder, channel, picture.data());
        if (reinterpret_cast<const tagDAXO_PICCFG_V40*>(picture.data())->dwSize != 0)
        {
            recorder.channelConfigs[where] = std::move(picture);
            state.heldChannelNames.insert({deviceKey, channel});
        }
    }
}

// Under the lock: a write replaces the record of its read command (or is kept as it is when it has none).
bool WriteChannelConfig(State& state, int loginID, unsigned int command, int channel, const void* inBuffer,
                        unsigned int size)
{
    const DaxoPrivate::ConfigCommand* kept = DaxoPrivate::FindDVRConfigWrite(command);
    if (kept == nullptr || inBuffer == nullptr || size != kept->size)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    DaxoSim::Device* device = LoggedIn(state, loginID);
    if (device == nullptr)
    {
        return false;
    }
    const auto* bytes = static_cast<const unsigned char*>(inBuffer);
    // A write is kept under the number of its read command, so a later read finds it.
    const std::pair<unsigned int, int> where{kept->read != 0 ? kept->read : command, channel};
    const auto found = device->channelConfigs.find(where);
    const std::vector<unsigned char>* previous = found != device->channelConfigs.end() ? &found->second : nullptr;
    // What can refuse the write comes first: the logins to the slots' devices, then the keeper.
    // After that nothing fails any more, so names and record change together or not at all.
    if (where.first == kIPTableRead && device->checksIPChannelLogins)
    {
        const unsigned int refusal =
            IPChannelRefusal(state, previous != nullptr ? *previous : std::vector<unsigned char>(), bytes);
        if (refusal != 0)
        {
            return Refuse(state, refusal);
        }
    }
    // The record of the PTZ lock is stored on the device like the others but is not handed to the
    // keeper.
    if (command != DAXO_SET_PTZLOCKCFG &&
        !Keep(state, *device, DaxoSim::RecordKind::Channel, where.first, channel, 0, {}, bytes, size, previous))
    {
        return false;
    }
    // Has to come before the record is replaced below, because the names are found through the old
    // table. Without an old table there are no names to hold.
    if (where.first == kIPTableRead && previous != nullptr)
    {
        HoldIPChannelNames(state, state.logins.at(loginID).deviceKey, *device, *previous, bytes);
    }
    else if (where.first == DAXO_GET_PICCFG_V40)
    {
        // A name written for the channel is its own.
        state.heldChannelNames.erase({state.logins.at(loginID).deviceKey, channel});
    }
    // previous points at the very record that is overwritten here, so nothing may read it after
    // this line.
    device->channelConfigs[where].assign(bytes, bytes + size);
    if (command == DAXO_SET_PTZLOCKCFG)
    {
        // Byte 4 is the work mode, and 1 in it means locked. The read of the lock record asks
        // PtzLockRanOut whether this lock still holds.
        DaxoPrivate::PtzLockWritten(loginID, channel, bytes[4] == 1);
    }
    if (kept->read == kRecordConfigRead)
    {
        // Playback and the next read follow the written schedule.
        for (DaxoSim::Channel& recorded : device->channels)
        {
            if (recorded.number == channel)
            {
                recorded.schedule = RecordToSchedule(bytes);
            }
        }
    }
    return true;
}

// 2 to the power of 24: the region ID goes into the top byte of the key, the group keeps the 24
// bits below it. Region 3 with group 1 gives 3 * 16777216 + 1 = 50331649.
constexpr unsigned int kRegionKeyStep = 1u << 24;

// Under the lock: a channel-group request, one condition and one record per channel; each channel's status
// goes into the status list, and only channels of status 0 are read or written.
bool ChannelGroupRequest(State& state, bool read, int loginID, unsigned int command, unsigned int count,
                         const void* condBuffer, unsigned int condSize, void* statusList, void* buffer,
                         unsigned int bufferSize)
{
    const DaxoPrivate::ConfigCommand* kept =
        read ? DaxoPrivate::FindChannelGroupRead(command) : DaxoPrivate::FindChannelGroupWrite(command);
    // Both sizes must be exact multiples of count, one condition and one record for each channel,
    // so the loop below can step through the buffers without further checks.
    if (kept == nullptr || count == 0 || condBuffer == nullptr || buffer == nullptr ||
        condSize != count * sizeof(tagDAXO_CHANNEL_GROUP) || bufferSize != count * kept->size)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    DaxoSim::Device* device = LoggedIn(state, loginID);
    if (device == nullptr)
    {
        return false;
    }
    // The channels are dealt with one after the other. When the keeper refuses one, the request
    // ends there with an error, and the channels before it have already been written.
    for (unsigned int index = 0; index < count; ++index)
    {
        tagDAXO_CHANNEL_GROUP condition;
        std::memcpy(&condition, static_cast<const unsigned char*>(condBuffer) + index * sizeof(condition),
                    sizeof(condition));
        const int channel = static_cast<int>(condition.dwChannel);
        const unsigned int group = condition.dwGroup;
        Journal::Record(read ? "DAXO_GetDeviceConfig:condition" : "DAXO_SetDeviceConfig:condition", loginID, command,
                        channel, group);
        // A rule kept per region (or line) ID: IDs 0 and 1 are the channel's own record, a higher ID has records of
        // its own, stored beside the groups under the ID in the key's top byte.
        const unsigned int regionID = DAXO_GroupConditionID(condition);
        // A group of 2^24 or more would run into the byte of the ID, so it is kept under its plain
        // number.
        const bool ownRegion = regionID > 1 && group < kRegionKeyStep;
        const unsigned int keptGroup = ownRegion ? group + regionID * kRegionKeyStep : group;
        const auto scripted = state.channelStatus.find({command, condition.dwChannel});
        std::uint32_t status = scripted != state.channelStatus.end() ? scripted->second : 0;
        // A status scripted for this channel and group on the device wins over one scripted for
        // the command and channel alone. It is looked up under the group as asked for, without the
        // region part.
        const auto groupScripted = device->groupStatus.find({command, channel, group});
        if (groupScripted != device->groupStatus.end())
        {
            status = groupScripted->second;
        }
        if (statusList != nullptr)
        {
            std::memcpy(static_cast<unsigned char*>(statusList) + index * sizeof(status), &status, sizeof(status));
        }
        // The request as a whole still succeeds: a failed channel shows in the status list alone.
        // Its record is not touched, and in a read it is not even zeroed.
        if (status != 0)
        {
            continue;
        }
        unsigned char* record = static_cast<unsigned char*>(buffer) + index * kept->size;
        // Group 0 is the channel's record; the further groups keep their own.
        if (read)
        {
            std::memset(record, 0, kept->size);
            const std::vector<unsigned char>* keptRecord = nullptr;
            if (keptGroup == 0)
            {
                const auto found = device->channelConfigs.find({kept->read, channel});
                keptRecord = found != device->channelConfigs.end() ? &found->second : nullptr;
            }
            else
            {
                const auto found = device->groupConfigs.find({kept->read, channel, keptGroup});
                keptRecord = found != device->groupConfigs.end() ? &found->second : nullptr;
            }
            if (keptRecord != nullptr)
            {
                std::memcpy(record, keptRecord->data(), std::min(keptRecord->size(), kept->size));
            }
            else
            {
                // The builder gets the group as the client asked for it, without the region ID
                // that is part of the key.
                DaxoPrivate::BuildGroupRecord(*device, kept->read, channel, group, record, kept->size);
            }
        }
        else if (keptGroup == 0)
        {
            const auto found = device->channelConfigs.find({kept->read, channel});
            // Group 0 goes to the keeper as a channel record, the same kind WriteChannelConfig
            // uses, so the same record comes back whichever call wrote it.
            if (!Keep(state, *device, DaxoSim::RecordKind::Channel, kept->read, channel, 0, {}, record, kept->size,
                      found != device->channelConfigs.end() ? &found->second : nullptr))
            {
                return false;
            }
            device->channelConfigs[{kept->read, channel}].assign(record, record + kept->size);
        }
        else
        {
            const auto found = device->groupConfigs.find({kept->read, channel, keptGroup});
            // The keeper gets the key with the region ID in its top byte. RestoreRecord stores
            // under the number it is given, so it needs no knowledge of regions.
            if (!Keep(state, *device, DaxoSim::RecordKind::Group, kept->read, channel, keptGroup, {}, record,
                      kept->size, found != device->groupConfigs.end() ? &found->second : nullptr))
            {
                return false;
            }
            device->groupConfigs[{kept->read, channel, keptGroup}].assign(record, record + kept->size);
        }
    }
    return true;
}

// The siren and electric-lock states of a door station, for the whole device.
// The read command whose record a help-call write replaces; 0 for other commands.
unsigned int KeptBlockOfWrite(unsigned int command)
{
    // The answer 0 means that the command is not such a write, and DAXO_SetDVRConfig then goes on
    // to its other kinds. Just the two volume records can be written this way.
    switch (command)
    {
    case DAXO_SET_AUDIOIN_VOLUME_CFG:
        return DAXO_GET_AUDIOIN_VOLUME_CFG;
    case DAXO_SET_AUDIOOUT_VOLUME_CFG:
        return DAXO_GET_AUDIOOUT_VOLUME_CFG;
    default:
        return 0;
    }
}

// The records kept whole in configBlocks and read through DAXO_GetDVRConfig. The call-wait record
// is kept there as well but is read through DAXO_GetSTDConfig, so it is not listed.
bool IsKeptBlockRead(unsigned int command)
{
    return command == DAXO_GET_AUDIOIN_VOLUME_CFG || command == DAXO_GET_AUDIOOUT_VOLUME_CFG ||
           command == DAXO_GET_ALARMHOST_OTHER_STATUS || command == DAXO_GET_CALLER_RING_TIME;
}

// Under the lock: the device's record of a read command into the caller's buffer, whole.
bool ReadKeptBlock(State& state, int loginID, unsigned int command, void* outBuffer, unsigned int size,
                   unsigned int* returned)
{
    if (outBuffer == nullptr)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    const DaxoSim::Device* device = LoggedIn(state, loginID);
    if (device == nullptr)
    {
        return false;
    }
    const auto block = device->configBlocks.find(command);
    // There is no answer of zeros as for channel records: a device without the block refuses the
    // command.
    if (block == device->configBlocks.end())
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    // The stored block decides how much room is needed. In a larger buffer the bytes behind the
    // block are left as they were.
    if (size < block->second.size())
    {
        return Refuse(state, DaxoSim::kErrorBufferSmall);
    }
    std::memcpy(outBuffer, block->second.data(), block->second.size());
    return Answered(returned, block->second.size());
}

// Under the lock: a write replaces the record of its read command, which must be of the same size.
bool WriteKeptBlock(State& state, int loginID, unsigned int readCommand, const void* inBuffer, unsigned int size)
{
    if (inBuffer == nullptr)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    DaxoSim::Device* device = LoggedIn(state, loginID);
    if (device == nullptr)
    {
        return false;
    }
    const auto block = device->configBlocks.find(readCommand);
    // A write does not create a block. Only a device that was given one, by MakeHelpCallTerminal
    // or SetConfigBlock for instance, takes the write, and the size of the block stays the same.
    if (block == device->configBlocks.end() || block->second.size() != size)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    const auto* bytes = static_cast<const unsigned char*>(inBuffer);
    if (!Keep(state, *device, DaxoSim::RecordKind::Block, readCommand, 0, 0, {}, bytes, size, &block->second))
    {
        return false;
    }
    block->second.assign(bytes, bytes + size);
    return true;
}

// The block as bytes, each pointer replaced by 0 (null) or 1.
template <class Block>
std::vector<unsigned char> BlockBytes(Block block, std::initializer_list<void * Block::*> pointers)
{
    // block is a copy, so the caller's own pointers are not changed. What is left of each pointer
    // is whether it was set, which is the same from run to run, while an address is not.
    for (void* Block::*pointer : pointers)
    {
        block.*pointer = reinterpret_cast<void*>(static_cast<std::uintptr_t>(block.*pointer != nullptr ? 1 : 0));
    }
    std::vector<unsigned char> bytes(sizeof(Block));
    std::memcpy(bytes.data(), &block, sizeof(Block));
    return bytes;
}

bool OtherStatus(State& state, int loginID, void* outBuffer, unsigned int size, unsigned int* returned)
{
    const DaxoSim::Device* device = ReadyToRead(state, loginID, outBuffer, true, size, sizeof(DAXO_OTHER_STATUS));
    if (device == nullptr)
    {
        return false;
    }
    DAXO_OTHER_STATUS status{};
    status.dwSize = sizeof(status);
    // The two states that DAXO_AlarmHostAssistantControl sets on a device without a terminal's
    // status record: the siren first, the electric lock second.
    status.byStatus[0] = device->sirenState;
    status.byStatus[1] = device->elecLockState;
    return Answer(status, outBuffer, returned);
}

// The device's clock, channel 0: a whole 24-byte time record of a plausible date.
bool SetDeviceClock(State& state, int loginID, int channel, const void* inBuffer, unsigned int size)
{
    if (inBuffer == nullptr || channel != 0 || size != sizeof(DAXO_TIME))
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    if (LoggedIn(state, loginID) == nullptr)
    {
        return false;
    }
    DAXO_TIME time{};
    std::memcpy(&time, inBuffer, sizeof(time));
    // Each field is tested on its own. The day is not held against the length of its month, the
    // year is not tested, and a second of 60 passes as a leap second.
    if (time.dwMonth < 1 || time.dwMonth > 12 || time.dwDay < 1 || time.dwDay > 31 || time.dwHour > 23 ||
        time.dwMinute > 59 || time.dwSecond > 60)
    {
        return Refuse(state, DaxoSim::kErrorParameter);
    }
    // Noted by login for LastDeviceClock. What a clock read answers comes from the device's own
    // clock and offset, not from here.
    state.deviceClocks[loginID] = time;
    return true;
}

// The length alone bounds the text; no zero byte is looked for. Null gives an empty text, which
// matches no resolve entry.
std::string Text(const unsigned char* bytes, unsigned short length)
{
    return bytes != nullptr ? std::string(reinterpret_cast<const char*>(bytes), length) : std::string();
}
} // namespace

bool DAXO_Init()
{
    // Recorded ahead of the checks, so a call that is set to fail is in the journal too.
    Journal::Record("DAXO_Init");
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::Init))
            {
                return false;
            }
            // Noted for IsInitialised. The calls below do not ask for it, so they work without an
            // earlier init.
            state.initialised = true;
            return true;
        });
}

bool DAXO_Cleanup()
{
    Journal::Record("DAXO_Cleanup");
    const bool done = Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::Cleanup))
            {
                return false;
            }
            state.initialised = false;
            return true;
        });
    if (done)
    {
        // Has to stand outside the callback. Stop waits until the thread has delivered its queue,
        // and a delivery takes the world's lock to see whether the login is still armed, so
        // stopping under that lock would hang. A refused cleanup leaves the thread running.
        TheThread().Stop();
    }
    return done;
}

bool DAXO_GetSDKLocalConfig(tagDAXO_SDKLOCAL_CFG* config)
{
    Journal::Record("DAXO_GetSDKLocalConfig");
    return Sim::With(
        [&](State& state)
        {
            // The pointer is tested even before the injected failure, so a null pointer gives the
            // parameter error in any case.
            if (config == nullptr)
            {
                return Refuse(state, DaxoSim::kErrorParameter);
            }
            if (!Admit(state, DaxoSim::Call::GetSDKLocalConfig))
            {
                return false;
            }
            *config = state.localConfig;
            return true;
        });
}

bool DAXO_SetSDKLocalConfig(tagDAXO_SDKLOCAL_CFG* config)
{
    Journal::Record("DAXO_SetSDKLocalConfig");
    return Sim::With(
        [&](State& state)
        {
            if (config == nullptr)
            {
                return Refuse(state, DaxoSim::kErrorParameter);
            }
            if (!Admit(state, DaxoSim::Call::SetSDKLocalConfig))
            {
                return false;
            }
            state.localConfig = *config;
            // Kept apart from localConfig, which SetLocalConfig can overwrite later without
            // touching this copy.
            state.lastSetLocalConfig = *config;
            return true;
        });
}

bool DAXO_SetLogToFile(int level, const char* folder, bool autoDelete)
{
    // Null becomes an empty text, so both the journal and the stored setting can hold it.
    const std::string folderText = folder != nullptr ? folder : "";
    Journal::Record("DAXO_SetLogToFile", level, folderText, autoDelete);
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::SetLogToFile))
            {
                return false;
            }
            // Just the setting is kept for LogToFile to show; no log file is written.
            state.logToFile = DaxoSim::LogSetting{level, folderText, autoDelete};
            return true;
        });
}

bool DAXO_SetConnectTime(unsigned int waitMs, unsigned int tryTimes)
{
    Journal::Record("DAXO_SetConnectTime", waitMs, tryTimes);
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::SetConnectTime))
            {
                return false;
            }
            state.connectWaitMs = waitMs;
            state.connectTryTimes = tryTimes;
            return true;
        });
}

bool DAXO_SetNetworkEnvironment(unsigned int env)
{
    Journal::Record("DAXO_SetNetworkEnvironment", env);
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::SetNetworkEnvironment))
            {
                return false;
            }
            state.networkEnvironment = env;
            return true;
        });
}

bool DAXO_SetSDKLocalCfg(int type, const void* buffer)
{
    Journal::Record("DAXO_SetSDKLocalCfg", type);
    return Sim::With(
        [&](State& state)
        {
            // Only kinds whose buffer size is known can be read safely.
            if (buffer == nullptr || type != DAXO_SDK_LOCAL_CFG_TYPE_CHECK_DEV)
            {
                return Refuse(state, DaxoSim::kErrorParameter);
            }
            if (!Admit(state, DaxoSim::Call::SetSDKLocalCfg))
            {
                return false;
            }
            const auto* bytes = static_cast<const unsigned char*>(buffer);
            // Exactly kCheckDevBytes are read, so the caller's buffer must hold that many.
            state.localCfg[type].assign(bytes, bytes + kCheckDevBytes);
            return true;
        });
}

namespace
{
// The new upload's handle, -1 when the login is unknown.
int AddUpload(State& state, int loginID, DaxoSim::Upload upload)
{
    if (LoggedIn(state, loginID) == nullptr)
    {
        return -1;
    }
    // Handles count up and are not used again before a reset, so an old handle does not come to
    // mean a later upload.
    const int handle = state.nextUploadHandle++;
    upload.loginID = loginID;
    state.uploads[handle] = std::move(upload);
    return handle;
}

int OpenFaceUpload(State& state, int loginID, void* inBuffer, unsigned int inSize)
{
    const auto* cond = static_cast<const tagDAXO_FACELIB_COND*>(inBuffer);
    // The size is given twice, by the caller and in the record's first word, and both have to be
    // right. cond is tested first, since the last test reads from it.
    if (cond == nullptr || inSize != sizeof(tagDAXO_FACELIB_COND) || cond->dwSize != sizeof(tagDAXO_FACELIB_COND))
    {
        Refuse(state, DaxoSim::kErrorParameter);
        return -1;
    }
    DaxoSim::Upload upload;
    upload.face = true;
    upload.libraryID.assign(cond->szFDID, strnlen(cond->szFDID, sizeof(cond->szFDID)));
    upload.option = cond->byCover;
    // Copied now, so a later SetFaceUploadStates does not change an upload that is already open.
    upload.states = state.faceUploadStates;
    upload.state = DAXO_UPLOAD_STATE_RUNNING;
    return AddUpload(state, loginID, std::move(upload));
}

// A poll before the send finds the upload running; a poll that gives done stores what was sent.
int PollFaceUpload(State& state, int handle)
{
    // The caller has already found the handle open, so the [] does not create an entry.
    DaxoSim::Upload& upload = state.uploads[handle];
    if (!upload.sent)
    {
        return DAXO_UPLOAD_STATE_RUNNING;
    }
    if (!upload.states.empty())
    {
        upload.state = upload.states.front();
        if (upload.states.size() > 1)
        {
            upload.states.erase(upload.states.begin());
        }
    }
    // An upload that was sent without a record is finished like any other but stores no face.
    if (upload.state == DAXO_UPLOAD_STATE_DONE && !upload.record.empty())
    {
        state.storedFaces[{upload.loginID, upload.libraryID}].push_back({upload.picture, upload.record});
        // The face is stored twice: under the login, and under the device's key, which is still
        // there after a logout. When the login has ended in the meantime only the first copy is
        // made.
        const auto login = state.logins.find(upload.loginID);
        if (login != state.logins.end())
        {
            state.deviceFaces[{login->second.deviceKey, upload.libraryID}].push_back({upload.picture, upload.record});
        }
        // An empty record marks the face as stored. Polling again gives done again, and without
        // this line each such poll would add the face once more.
        upload.record.clear();
    }
    return upload.state;
}
} // namespace

// Three kinds of upload share one range of handles. A face opens empty and gets its data from
// DAXO_UploadSend, a search picture is read from the named file at once, and an alarm picture is
// copied from the caller's memory. In each case the answer is a handle, or -1 with the last error
// set.
int DAXO_UploadFile_V40(int loginID, unsigned int uploadType, void* inBuffer, unsigned int inSize, const char* fileName,
                        void* /*outBuffer*/, unsigned int /*outSize*/)
{
    Journal::Record("DAXO_UploadFile_V40", loginID, uploadType, inSize);
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::UploadFile))
            {
                return -1;
            }
            if (uploadType == DAXO_UPLOAD_FACE_DATA)
            {
                return OpenFaceUpload(state, loginID, inBuffer, inSize);
            }
            if (uploadType == DAXO_UPLOAD_SEARCH_PICTURE)
            {
                if (LoggedIn(state, loginID) == nullptr)
                {
                    return -1;
                }
                // A null name is replaced just so that the stream can be built; the test below
                // refuses it together with a file that does not open.
                std::ifstream file(fileName != nullptr ? fileName : "", std::ios::binary);
                if (fileName == nullptr || !file)
                {
                    Refuse(state, DaxoSim::kErrorParameter);
                    return -1;
                }
                DaxoSim::Upload upload;
                upload.picture.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
                upload.searchPicture = true;
                upload.states = state.searchUploadStates;
                upload.faceCount = state.searchUploadFaces;
                upload.state = DAXO_UPLOAD_STATE_RUNNING;
                return AddUpload(state, loginID, std::move(upload));
            }
            const auto* param = static_cast<const tagDAXO_UPLOAD_PICTURE_PARAM*>(inBuffer);
            // The order of the tests matters: the record is looked into only after the upload
            // type, the pointer and the outer size have passed. An empty picture is accepted, even
            // with a null pointer.
            if (uploadType != DAXO_UPLOAD_PICTURE || param == nullptr ||
                inSize != sizeof(tagDAXO_UPLOAD_PICTURE_PARAM) ||
                param->dwSize != sizeof(tagDAXO_UPLOAD_PICTURE_PARAM) ||
                (param->pPicBuffer == nullptr && param->dwPicLen > 0))
            {
                Refuse(state, DaxoSim::kErrorParameter);
                return -1;
            }
            DaxoSim::Upload upload;
            upload.channel = param->dwChannel;
            upload.picture.assign(param->pPicBuffer, param->pPicBuffer + param->dwPicLen);
            const int handle = AddUpload(state, loginID, std::move(upload));
            if (handle != -1)
            {
                // The URL holds the handle, so it can be set only after the upload was added:
                // login 2 and handle 5 end it in 2/5. DAXO_GetPicture_V30 finds the finished
                // picture by this text.
                state.uploads[handle].url = "pic://" + std::to_string(loginID) + "/" + std::to_string(handle);
            }
            return handle;
        });
}

int DAXO_GetUploadState(int uploadHandle, unsigned int* progress)
{
    Journal::Record("DAXO_GetUploadState", uploadHandle);
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::GetUploadState))
            {
                return -1;
            }
            const DaxoSim::Upload* upload = OpenUpload(state, uploadHandle);
            if (upload == nullptr)
            {
                return -1;
            }
            // The three kinds are polled differently. Faces and search pictures go through their
            // list of states, an alarm picture just shows the state it has. progress is written
            // for an alarm picture alone.
            if (upload->face)
            {
                return PollFaceUpload(state, uploadHandle);
            }
            if (upload->searchPicture)
            {
                // Fetched again for a reference that may be changed. The handle was found open
                // above, so no entry is created.
                DaxoSim::Upload& polled = state.uploads[uploadHandle];
                if (!polled.states.empty())
                {
                    polled.state = polled.states.front();
                    if (polled.states.size() > 1)
                    {
                        polled.states.erase(polled.states.begin());
                    }
                }
                return polled.state;
            }
            if (progress != nullptr)
            {
                *progress = upload->state == DAXO_UPLOAD_STATE_DONE ? 100 : 0;
            }
            // A negative state stands for a failed upload. The state itself is the answer, and the
            // last error gives the reason beside it.
            if (upload->state < 0)
            {
                LastError() = DaxoSim::kErrorRefused;
            }
            return upload->state;
        });
}

bool DAXO_UploadClose(int uploadHandle)
{
    Journal::Record("DAXO_UploadClose", uploadHandle);
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::UploadClose))
            {
                return false;
            }
            DaxoSim::Upload* upload = OpenUpload(state, uploadHandle);
            if (upload == nullptr)
            {
                return false;
            }
            // Closing does not remove the upload: the handle is refused from now on, but the
            // picture can still be fetched by its URL.
            upload->open = false;
            // A running client stores an alarm's pictures many times a minute for as long as it runs.
            state.closedUploads.push_back(uploadHandle);
            state.closedUploadBytes += upload->picture.size();
            // Drops the oldest until both the count and the bytes are within their limits. The
            // first test spares the upload just closed, whose picture alone may be larger than the
            // byte limit.
            while (state.closedUploads.size() > 1 &&
                   (state.closedUploads.size() > DaxoSim::kKeptClosedUploads ||
                    state.closedUploadBytes > DaxoSim::kKeptClosedUploadBytes))
            {
                const auto oldest = state.uploads.find(state.closedUploads.front());
                if (oldest != state.uploads.end())
                {
                    // The size has to be subtracted before the erase, which destroys the picture
                    // it is read from.
                    state.closedUploadBytes -= oldest->second.picture.size();
                    state.uploads.erase(oldest);
                }
                state.closedUploads.pop_front();
            }
            return true;
        });
}

int DAXO_UploadSend(int uploadHandle, const tagDAXO_SEND_PARAM_IN* sendParam, void* /*outBuffer*/)
{
    Journal::Record("DAXO_UploadSend", uploadHandle, sendParam != nullptr ? sendParam->dwSendDataLen : 0U,
                    sendParam != nullptr ? sendParam->dwSendAppendDataLen : 0U);
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::UploadSend))
            {
                return -1;
            }
            DaxoSim::Upload* upload = OpenUpload(state, uploadHandle);
            // Data can be sent for face uploads alone, as one picture of type 1 with an optional
            // record. A handle that is not open ends as a parameter error too, since this Refuse
            // replaces the error OpenUpload set.
            if (upload == nullptr || !upload->face || sendParam == nullptr || sendParam->pSendData == nullptr ||
                sendParam->dwSendDataLen == 0 || sendParam->byPicType != 1 ||
                (sendParam->pSendAppendData == nullptr && sendParam->dwSendAppendDataLen > 0))
            {
                Refuse(state, DaxoSim::kErrorParameter);
                return -1;
            }
            upload->picture.assign(sendParam->pSendData, sendParam->pSendData + sendParam->dwSendDataLen);
            // Where the pointer is null, the length is 0 by the test above, so the empty text is
            // long enough.
            upload->record.assign(sendParam->pSendAppendData != nullptr ? sendParam->pSendAppendData : "",
                                  sendParam->dwSendAppendDataLen);
            // From here on the polls go through the list of states; before, they gave running
            // without using it up. Sending once more before the end replaces both picture and
            // record.
            upload->sent = true;
            return 0;
        });
}

bool DAXO_GetUploadResult(int uploadHandle, void* buffer, unsigned int size)
{
    Journal::Record("DAXO_GetUploadResult", uploadHandle, size);
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::GetUploadResult))
            {
                return false;
            }
            if (buffer == nullptr || size == 0)
            {
                return Refuse(state, DaxoSim::kErrorParameter);
            }
            const DaxoSim::Upload* upload = OpenUpload(state, uploadHandle);
            if (upload == nullptr)
            {
                return false;
            }
            // A result exists only once a poll or a test has brought the state to done. Until then
            // the call is refused, whatever kind the upload is.
            if (upload->state != DAXO_UPLOAD_STATE_DONE)
            {
                return Refuse(state, DaxoSim::kErrorRefused);
            }
            if (upload->searchPicture)
            {
                if (size < sizeof(tagDAXO_UPLOAD_FACE_RESULT))
                {
                    return Refuse(state, DaxoSim::kErrorBufferSmall);
                }
                auto* result = static_cast<tagDAXO_UPLOAD_FACE_RESULT*>(buffer);
                // Derived from the handle so that each upload has its own: handle 7 gives 1007.
                result->uploadID = static_cast<unsigned int>(uploadHandle) + 1000;
                result->faceCount = upload->faceCount;
                // faceCount above gives the full number, but at most 40 boxes are written.
                const unsigned int shown = std::min(upload->faceCount, 40u);
                for (unsigned int i = 0; i < shown; ++i)
                {
                    // The picture is split into one column for each face. With two faces the first
                    // values are 0.125 and 0.625 and the third is 0.25, so each box stands in the
                    // middle of its half and the two do not touch.
                    const float n = static_cast<float>(upload->faceCount);
                    result->faces[i] = {(static_cast<float>(i) + 0.25f) / n, 0.25f, 0.5f / n, 0.5f};
                }
                return true;
            }
            // Cut so that the closing zero byte fits. size is at least 1 here, so the subtraction
            // cannot wrap; with a size of 1 the answer is an empty text.
            const std::size_t length = std::min<std::size_t>(upload->url.size(), size - 1);
            std::memcpy(buffer, upload->url.data(), length);
            static_cast<char*>(buffer)[length] = '\0';
            return true;
        });
}

namespace
{
// A picture download waits here while a test holds the downloads (DaxoSim::HoldPictures).
void WaitWhilePictureHeld();
} // namespace

bool DAXO_GetPicture_V30(int loginID, const char* url, char* buffer, unsigned int size, unsigned int* returned)
{
    const std::string urlText = url != nullptr ? url : "";
    Journal::Record("DAXO_GetPicture_V30", loginID, urlText, size);
    // Stands before the lock is taken, so the test that holds the download can still work on the
    // world and release it.
    WaitWhilePictureHeld();
    return Sim::With(
        [&](State& state)
        {
            if (Admitted(state, DaxoSim::Call::GetPicture, loginID, buffer != nullptr && returned != nullptr) ==
                nullptr)
            {
                return false;
            }
            const std::vector<unsigned char>* found = nullptr;
            const auto picture = state.pictures.find(urlText);
            if (picture != state.pictures.end())
            {
                found = &picture->second;
            }
            else
            {
                // A finished upload is kept under the URL it reported.
                for (const auto& [handle, upload] : state.uploads)
                {
                    // Closed uploads count as well, for as long as DAXO_UploadClose keeps them.
                    // Pictures added by AddPicture come first, so one of those hides an upload
                    // with the same URL.
                    if (upload.state == DAXO_UPLOAD_STATE_DONE && upload.url == urlText)
                    {
                        found = &upload.picture;
                    }
                }
            }
            if (found == nullptr)
            {
                return Refuse(state, DaxoSim::kErrorNoSuchPicture);
            }
            if (found->size() > size)
            {
                return Refuse(state, DaxoSim::kErrorBufferSmall);
            }
            // The whole picture is copied in any case. The length reported next to it can differ,
            // when a test set one with SetPictureReportedLength.
            std::memcpy(buffer, found->data(), found->size());
            *returned = state.pictureReportedLength.value_or(static_cast<unsigned int>(found->size()));
            return true;
        });
}

int DAXO_Login_V30(const char* address, unsigned short port, const char* userName, const char* password,
                   tagDAXO_DEVICEINFO_V30* info)
{
    const std::string addressText = address != nullptr ? address : "";
    const std::string userText = userName != nullptr ? userName : "";
    Journal::Record("DAXO_Login_V30", addressText, port); // never the credentials
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::Login))
            {
                return -1;
            }
            if (info == nullptr)
            {
                Refuse(state, DaxoSim::kErrorParameter);
                return -1;
            }
            for (const auto& [key, device] : state.devices)
            {
                if (device.address != addressText || device.port != port)
                {
                    continue;
                }
                // An offline device ends the search, and the connection error below is the answer,
                // the same as for an address where no device is.
                if (!device.online)
                {
                    break;
                }
                // The null test has to come before the comparison, since a std::string cannot be
                // compared with a null pointer.
                if (device.userName != userText || password == nullptr || device.password != password)
                {
                    Refuse(state, DaxoSim::kErrorUserPassword);
                    return -1;
                }
                std::memset(info, 0, sizeof(*info));
                // The record was zeroed before, so a short serial number is followed by zeros. One
                // that fills the field has no zero byte behind it, and a longer one is cut.
                std::memcpy(info->sSerialNumber, device.serialNumber.data(),
                            std::min(device.serialNumber.size(), sizeof(info->sSerialNumber)));
                info->wDevType = device.deviceType;
                info->byDeviceValue1 = device.deviceValue1;
                info->byDeviceValue2 = device.deviceValue2;
                info->byIPChanNum = static_cast<unsigned char>(device.ipChannelCount & 0xFF);
                info->byHighIPChanNum = static_cast<unsigned char>((device.ipChannelCount >> 8) & 0xFF);
                info->byChanNum = static_cast<unsigned char>(std::min<std::size_t>(device.channels.size(), 255));
                // 0 stands for "none seen yet", which works because channel numbers start at 1.
                // Channels 5, 3, 8 take it through 5, 3 and 3. Without channels it stays 0, and
                // the clamp below makes it 1.
                int first = 0;
                for (const DaxoSim::Channel& channel : device.channels)
                {
                    first = first == 0 ? channel.number : std::min(first, channel.number);
                }
                info->byStartChan = static_cast<unsigned char>(std::clamp(first, 1, 255));
                const int loginID = state.nextLoginID++;
                // The login starts unarmed and gets no alarms until DAXO_SetupAlarmChan_V41.
                state.logins[loginID] = Login{key, false};
                return loginID;
            }
            Refuse(state, DaxoSim::kErrorConnect);
            return -1;
        });
}

bool DAXO_Logout_V30(int loginID)
{
    Journal::Record("DAXO_Logout_V30", loginID);
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::Logout))
            {
                return false;
            }
            // The armed state goes with the login. Messages still queued for it are dropped when
            // StillArmed no longer finds it.
            if (state.logins.erase(loginID) == 0)
            {
                return Refuse(state, DaxoSim::kErrorNotLoggedIn);
            }
            return true;
        });
}

bool DAXO_GetDVRIPByResolveSvr_EX(const char* serverAddress, unsigned short serverPort, const unsigned char* name,
                                  unsigned short nameLength, const unsigned char* serial, unsigned short serialLength,
                                  char* deviceAddress, unsigned int* devicePort)
{
    const std::string serverText = serverAddress != nullptr ? serverAddress : "";
    // Name and serial number come with a length of their own and need no closing zero byte.
    const std::string nameText = Text(name, nameLength);
    const std::string serialText = Text(serial, serialLength);
    Journal::Record("DAXO_GetDVRIPByResolveSvr_EX", serverText, serverPort, nameText, serialText);
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::GetDVRIPByResolveSvr))
            {
                return false;
            }
            if (deviceAddress == nullptr || devicePort == nullptr)
            {
                return Refuse(state, DaxoSim::kErrorParameter);
            }
            for (const DaxoSim::ResolveEntry& entry : state.resolveEntries)
            {
                const bool byName = !nameText.empty() && entry.name == nameText;
                const bool bySerial = !serialText.empty() && entry.serial == serialText;
                if (entry.serverAddress != serverText || entry.serverPort != serverPort || !(byName || bySerial))
                {
                    continue;
                }
                // The call gets no size for the address, so the caller's buffer must hold
                // DAXO_ADDRESS_LEN bytes. A longer address is cut to leave room for the zero byte.
                const std::size_t length = std::min<std::size_t>(entry.deviceAddress.size(), DAXO_ADDRESS_LEN - 1);
                std::memcpy(deviceAddress, entry.deviceAddress.data(), length);
                deviceAddress[length] = '\0';
                *devicePort = entry.devicePort;
                return true;
            }
            return Refuse(state, DaxoSim::kErrorResolve);
        });
}

namespace
{
// A configuration read waits here while a test holds its command (DaxoSim::HoldConfig).
void WaitWhileConfigHeld(unsigned int command);
} // namespace

// Looks for its answer in a fixed order: an injected failure, a record kept for the command and
// channel, the command's own answer, and last the IP channel table built from the device's channel
// list. A record stored by a test or by a write therefore hides whatever would have been built.
bool DAXO_GetDVRConfig(int loginID, unsigned int command, int channel, void* outBuffer, unsigned int size,
                       unsigned int* returned)
{
    Journal::Record("DAXO_GetDVRConfig", loginID, command, channel, size);
    // Waits before taking the lock, so a held read does not stop the other calls.
    WaitWhileConfigHeld(command);
    return Sim::With(
        [&](State& state)
        {
            if (!AdmitCommand(state, DaxoSim::Call::GetDVRConfig, command))
            {
                return false;
            }
            const auto channelFailure = state.channelConfigFailures.find({command, channel});
            if (channelFailure != state.channelConfigFailures.end())
            {
                return Refuse(state, channelFailure->second);
            }
            // Asked first without setting an error, so an unknown login goes on to the branch of
            // its command and is refused there.
            if (HasChannelConfig(state, loginID, command, channel))
            {
                if (!ReadChannelConfig(state, loginID, command, channel, outBuffer, size, returned))
                {
                    return false;
                }
                // The lock record's work mode follows the lock: once it ran out the channel reads unlocked.
                if (command == kPtzLockConfigRead && size > kPtzLockWorkMode &&
                    DaxoPrivate::PtzLockRanOut(loginID, channel))
                {
                    static_cast<unsigned char*>(outBuffer)[kPtzLockWorkMode] = 0;
                }
                return true;
            }
            if (command == DAXO_GET_USERCFG_V30)
            {
                return UserConfig(state, loginID, channel, outBuffer, size, returned);
            }
            if (command == DAXO_GET_ALARM_PIC_SWITCH)
            {
                return AlarmPictureSwitch(state, loginID, channel, outBuffer, size, returned);
            }
            if (command == DAXO_GET_ZERO_ZOOMCFG)
            {
                return ZeroZoomConfig(state, loginID, channel, outBuffer, size, returned);
            }
            if (command == DAXO_GET_FISHEYE_CFG)
            {
                return FishEyeConfig(state, loginID, channel, outBuffer, size, returned);
            }
            if (command == DAXO_GET_TIMECFG)
            {
                return DeviceClock(state, loginID, outBuffer, size, returned);
            }
            if (command == DAXO_GET_OTHER_STATUS)
            {
                return OtherStatus(state, loginID, outBuffer, size, returned);
            }
            if (IsKeptBlockRead(command))
            {
                return ReadKeptBlock(state, loginID, command, outBuffer, size, returned);
            }
            // The IP channel table is kept out of this branch, since without a stored record it is
            // built below, 64 channels at a time.
            if (command != DAXO_GET_IPPARACFG_V40 && DaxoPrivate::FindDVRConfigRead(command) != nullptr)
            {
                return ReadChannelConfig(state, loginID, command, channel, outBuffer, size, returned);
            }
            // Whatever other command arrives here fails as a parameter error, because the argument
            // for the channel is then false. For the IP channel table the channel is the number of
            // the page, counted from 0.
            const DaxoSim::Device* device =
                ReadyToRead(state, loginID, outBuffer, command == DAXO_GET_IPPARACFG_V40 && channel >= 0, size,
                            sizeof(tagDAXO_IPPARACFG_V40));
            if (device == nullptr)
            {
                return false;
            }
            auto* config = static_cast<tagDAXO_IPPARACFG_V40*>(outBuffer);
            std::memset(config, 0, sizeof(*config));
            if (!device->ipParaConfig.empty())
            {
                // A ready-made block answers page 0. The other pages read as zeros, without even a
                // size word.
                if (channel == 0)
                {
                    std::memcpy(config, device->ipParaConfig.data(),
                                std::min(device->ipParaConfig.size(), sizeof(*config)));
                }
                return Answered(returned, sizeof(*config));
            }
            config->dwSize = sizeof(*config);
            config->dwStartDChan = device->startChannel;
            // Rounded up to whole groups of 64: no channels give 0 groups, 64 give 1 and 65 give
            // 2.
            config->dwGroupNum = static_cast<unsigned int>((device->ipChannels.size() + 63) / 64);
            config->dwDChanNum = device->ipChannelCount;
            for (std::size_t entry = 0; entry < 64; ++entry)
            {
                // Entry 3 of page 1 is the channel at index 67. Entries behind the last channel
                // stay zero.
                const std::size_t index = static_cast<std::size_t>(channel) * 64 + entry;
                if (index < device->ipChannels.size())
                {
                    config->struStreamMode[entry].uGetStream.struChanInfo.byEnable = device->ipChannels[index].enable;
                    config->struStreamMode[entry].uGetStream.struChanInfo.byDeviceID =
                        device->ipChannels[index].deviceID;
                    config->struStreamMode[entry].uGetStream.struChanInfo.byDeviceIDHigh =
                        device->ipChannels[index].deviceIDHigh;
                }
            }
            return Answered(returned, sizeof(*config));
        });
}

bool DAXO_CaptureJPEGPicture_NEW(int loginID, int channel, tagDAXO_JPEGPARA* param, char* buffer, unsigned int size,
                                 unsigned int* returned)
{
    Journal::Record("DAXO_CaptureJPEGPicture_NEW", loginID, channel, param != nullptr ? param->wPicSize : 0,
                    param != nullptr ? param->wPicQuality : 0, size);
    return Sim::With(
        [&](State& state)
        {
            const DaxoSim::Device* device = Admitted(state, DaxoSim::Call::CaptureJPEGPicture, loginID,
                                                     param != nullptr && buffer != nullptr && returned != nullptr);
            if (device == nullptr)
            {
                return false;
            }
            // A channel without a picture of its own gets the default one, so a capture works on a
            // device that was set up without pictures.
            const auto own = device->capturePictures.find(channel);
            const std::vector<unsigned char> picture =
                own != device->capturePictures.end() ? own->second : DaxoSim::DefaultCapturePicture();
            if (picture.size() > size)
            {
                return Refuse(state, DaxoSim::kErrorCaptureBuffer);
            }
            std::memcpy(buffer, picture.data(), picture.size());
            *returned = state.pictureReportedLength.value_or(static_cast<unsigned int>(picture.size()));
            return true;
        });
}

bool DAXO_SetDVRConfig(int loginID, unsigned int command, int channel, const void* inBuffer, unsigned int size)
{
    Journal::Record("DAXO_SetDVRConfig", loginID, command, channel, size);
    return Sim::With(
        [&](State& state)
        {
            if (!AdmitCommand(state, DaxoSim::Call::SetDVRConfig, command))
            {
                return false;
            }
            // The clock is handled before the failures set for single channels are looked at, so
            // those do not affect it; a failure set for the whole command does.
            if (command == DAXO_SET_TIMECFG)
            {
                return SetDeviceClock(state, loginID, channel, inBuffer, size);
            }
            const auto channelFailure = state.channelConfigFailures.find({command, channel});
            if (channelFailure != state.channelConfigFailures.end())
            {
                return Refuse(state, channelFailure->second);
            }
            if (KeptBlockOfWrite(command) != 0)
            {
                return WriteKeptBlock(state, loginID, KeptBlockOfWrite(command), inBuffer, size);
            }
            if (DaxoPrivate::FindDVRConfigWrite(command) != nullptr)
            {
                return WriteChannelConfig(state, loginID, command, channel, inBuffer, size);
            }
            // After the kinds above, the zoom of a zero channel is the one write left. Every other
            // command is refused as a parameter error.
            if (command != DAXO_SET_ZERO_ZOOMCFG || inBuffer == nullptr || size < sizeof(tagDAXO_ZERO_ZOOMCFG))
            {
                return Refuse(state, DaxoSim::kErrorParameter);
            }
            if (LoggedIn(state, loginID) == nullptr)
            {
                return false;
            }
            tagDAXO_ZERO_ZOOMCFG record{};
            std::memcpy(&record, inBuffer, sizeof(record));
            // Kept whole and unchecked by login and channel; ZeroZoomConfig gives it back as it
            // was written.
            state.zeroZoom[{loginID, channel}] = record;
            return true;
        });
}

bool DAXO_AlarmHostAssistantControl(int loginID, unsigned int type, unsigned int number, unsigned int command)
{
    Journal::Record("DAXO_AlarmHostAssistantControl", loginID, type, number, command);
    return Sim::With(
        [&](State& state)
        {
            // These three kinds of output are known. There is one unit of each, number 1, and the
            // command is 0 or 1, which becomes the output's new state.
            const bool known =
                type == DAXO_ASSISTANT_ELEC_LOCK || type == DAXO_ASSISTANT_SIREN || type == DAXO_ASSISTANT_ALARM_LAMP;
            DaxoSim::Device* device = Admitted(state, DaxoSim::Call::AlarmHostAssistantControl, loginID,
                                               known && number == 1 && command <= 1);
            if (device == nullptr)
            {
                return false;
            }
            // A status block of full size is what marks a help-call terminal. On such a device the
            // state goes into the record, and whether the device has a siren or a lock is not
            // asked.
            const auto status = device->configBlocks.find(DAXO_GET_ALARMHOST_OTHER_STATUS);
            const bool terminal =
                status != device->configBlocks.end() && status->second.size() >= sizeof(tagDAXO_ALARMHOST_OTHER_STATUS);
            if (terminal)
            {
                // A help-call terminal reads the new state back through its status record.
                const std::size_t at =
                    type == DAXO_ASSISTANT_ALARM_LAMP  ? offsetof(tagDAXO_ALARMHOST_OTHER_STATUS, byAlarmLamp)
                    : type == DAXO_ASSISTANT_ELEC_LOCK ? offsetof(tagDAXO_ALARMHOST_OTHER_STATUS, byElecLock)
                                                       : offsetof(tagDAXO_ALARMHOST_OTHER_STATUS, bySiren);
                status->second[at] = static_cast<unsigned char>(command);
                return true;
            }
            if (type == DAXO_ASSISTANT_ALARM_LAMP)
            {
                return Refuse(state, DaxoSim::kErrorNoSuchOutput);
            }
            const bool siren = type == DAXO_ASSISTANT_SIREN;
            // Without the status record the device is treated as a door station. The output must
            // be fitted, as SetDoorStationOutputs states it, and its new state is read back
            // through OtherStatus.
            if (!(siren ? device->hasSiren : device->hasElecLock))
            {
                return Refuse(state, DaxoSim::kErrorNoSuchOutput);
            }
            (siren ? device->sirenState : device->elecLockState) = static_cast<unsigned char>(command);
            return true;
        });
}

bool DAXO_GetDVRWorkState_V30(int loginID, tagDAXO_WORKSTATE_V30* workState)
{
    Journal::Record("DAXO_GetDVRWorkState_V30", loginID);
    return Sim::With(
        [&](State& state)
        {
            const DaxoSim::Device* device =
                Admitted(state, DaxoSim::Call::GetDVRWorkState, loginID, workState != nullptr);
            if (device == nullptr)
            {
                return false;
            }
            *workState = device->workState;
            return true;
        });
}

int DAXO_SetupAlarmChan_V41(int loginID, tagDAXO_SETUPALARM_PARAM_V41* setup)
{
    Journal::Record("DAXO_SetupAlarmChan_V41", loginID);
    return Sim::With(
        [&](State& state)
        {
            if (Admitted(state, DaxoSim::Call::SetupAlarmChan, loginID, setup != nullptr) == nullptr)
            {
                return -1;
            }
            // Kept for LastAlarmSetup alone; what the client asked for in it does not change which
            // alarms it gets.
            state.lastAlarmSetup = *setup;
            // Admitted has found the login, so the [] does not create one.
            Login& login = state.logins[loginID];
            login.armed = true;
            login.alarmHandle = state.nextAlarmHandle++;
            return login.alarmHandle;
        });
}

bool DAXO_CloseAlarmChan_V30(int alarmHandle)
{
    Journal::Record("DAXO_CloseAlarmChan_V30", alarmHandle);
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::CloseAlarmChan))
            {
                return false;
            }
            // The caller gives just the alarm handle, so the logins are searched for it. Handles
            // are given out once each, so at most one login matches.
            for (auto& login : state.logins)
            {
                if (login.second.armed && login.second.alarmHandle == alarmHandle)
                {
                    login.second.armed = false;
                    login.second.alarmHandle = -1;
                    return true;
                }
            }
            Refuse(state, DaxoSim::kErrorParameter);
            return false;
        });
}

bool DAXO_ClientAudioStart_V30(DAXO_VoiceDataCallBack callBack, void* user)
{
    Journal::Record("DAXO_ClientAudioStart_V30", callBack != nullptr ? 1 : 0, user != nullptr ? 1 : 0);
    // Neither the callback nor the user pointer is kept, so no audio arrives. The journal notes
    // whether each was given, not its value.
    return Sim::With([&](State& state) { return Admit(state, DaxoSim::Call::ClientAudioStart); });
}

bool DAXO_ClientAudioStop()
{
    Journal::Record("DAXO_ClientAudioStop");
    return Sim::With([&](State& state) { return Admit(state, DaxoSim::Call::ClientAudioStop); });
}

bool DAXO_GetAlarmOut_V30(int loginID, unsigned char* states)
{
    Journal::Record("DAXO_GetAlarmOut_V30", loginID);
    return Sim::With(
        [&](State& state)
        {
            const DaxoSim::Device* device = Admitted(state, DaxoSim::Call::GetAlarmOut, loginID, states != nullptr);
            if (device == nullptr)
            {
                return false;
            }
            // The call gets no size, so states must hold DAXO_ALARMOUT_STATE_SIZE bytes. Outputs
            // that were not set read as 0, and those numbered outside the array are skipped.
            std::memset(states, 0, DAXO_ALARMOUT_STATE_SIZE);
            for (const auto& [output, value] : device->alarmOutputStates)
            {
                if (output >= 0 && output < static_cast<int>(DAXO_ALARMOUT_STATE_SIZE))
                {
                    states[output] = value;
                }
            }
            return true;
        });
}

bool DAXO_SetAlarmOut(int loginID, int output, unsigned int value)
{
    Journal::Record("DAXO_SetAlarmOut", output, value);
    return Sim::With(
        [&](State& state)
        {
            DaxoSim::Device* device = Admitted(state, DaxoSim::Call::SetAlarmOut, loginID);
            if (device == nullptr)
            {
                return false;
            }
            // A login outlives the loss of the connection here, so being offline has to be asked
            // for separately.
            if (!device->online)
            {
                return Refuse(state, DaxoSim::kErrorConnect);
            }
            // output counts from 0, as HasAlarmOutput expects it, and value is 0 or 1.
            if (!HasAlarmOutput(*device, output) || value > 1)
            {
                return Refuse(state, DaxoSim::kErrorParameter);
            }
            device->alarmOutputStates[output] = static_cast<unsigned char>(value);
            return true;
        });
}

int DAXO_AddDVR_V30(int loginID, unsigned int voiceChannel)
{
    Journal::Record("DAXO_AddDVR_V30", loginID, voiceChannel);
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::AddDVR))
            {
                return -1;
            }
            // The handle is just a number: nothing is stored under it, and DAXO_DelDVR_V30 accepts
            // whichever handle it is given.
            return state.nextBroadcastHandle++;
        });
}

bool DAXO_DelDVR_V30(int handle)
{
    Journal::Record("DAXO_DelDVR_V30", handle);
    return Sim::With([&](State& state) { return Admit(state, DaxoSim::Call::DelDVR); });
}

namespace
{
// What a rule command number stands for. Read and write of a pair share the read number, which is
// the one the record is kept under. Both sizes are exact: RuleConfigRequest refuses a request that
// differs from them.
struct RuleCommand
{
    unsigned int read = 0;
    std::size_t size = 0;
    unsigned int condSize = 0;
    bool isRead = false;
};

std::optional<RuleCommand> FindRuleCommand(unsigned int command)
{
    for (unsigned int base :
         {DAXO_RULE_REGION_ENTRANCE, DAXO_RULE_REGION_EXITING, DAXO_RULE_PEOPLE_GATHERING, DAXO_RULE_OBJECT_REMOVAL,
          DAXO_RULE_LOITERING, DAXO_RULE_FAST_MOVING, DAXO_RULE_PARKING, DAXO_RULE_UNATTENDED_BAGGAGE})
    {
        if (command < base || command > base + 7)
        {
            continue;
        }
        // Each base number is followed by four pairs, the read on the even offset and the write on
        // the odd one. Clearing the lowest bit leads both to the read: base + 5 gives offset 4, so
        // it is the write that belongs to the read base + 4.
        const unsigned int offset = (command - base) & ~1u;
        RuleCommand found;
        found.read = base + offset;
        found.isRead = (command - base) % 2 == 0;
        // The region record is asked for by channel and region ID, the others by the four bytes of
        // the channel number, as ChannelCondition and RegionCondition build them.
        found.condSize = offset == DAXO_RULE_REGION ? sizeof(tagDAXO_RULE_REGION_COND) : 4;
        found.size = offset == DAXO_RULE_RECORD    ? sizeof(tagDAXO_RULE_CFG)
                     : offset == DAXO_RULE_REGION  ? sizeof(tagDAXO_RULE_REGION)
                     : offset == DAXO_RULE_LINKAGE ? sizeof(tagDAXO_RULE_LINKAGE)
                                                   : sizeof(tagDAXO_RULE_SCHEDULE);
        return found;
    }
    return std::nullopt;
}

// What a device that keeps no such record answers.
std::vector<unsigned char> EmptyRuleRecord(const RuleCommand& command)
{
    std::vector<unsigned char> record(command.size, 0);
    // The kind of record is told by its size alone. A region record gets no size word and stays
    // all zeros; the others start with their size.
    if (command.size != sizeof(tagDAXO_RULE_REGION))
    {
        const auto size = static_cast<std::uint32_t>(command.size);
        std::memcpy(record.data(), &size, sizeof(size));
    }
    if (command.size == sizeof(tagDAXO_RULE_LINKAGE))
    {
        // Every entry of both lists free.
        std::fill(record.begin() + offsetof(tagDAXO_RULE_LINKAGE, dwRelAlarmOut),
                  record.begin() + offsetof(tagDAXO_RULE_LINKAGE, byRes1), 0xFF);
        std::fill(record.begin() + offsetof(tagDAXO_RULE_LINKAGE, dwRelRecordChan),
                  record.begin() + offsetof(tagDAXO_RULE_LINKAGE, byRes2), 0xFF);
    }
    return record;
}
} // namespace

namespace DaxoPrivate
{
// Tells DAXO_GetSTDConfig and others whether a command belongs to RuleConfigRequest; reads and
// writes both count.
bool IsRuleCommand(unsigned int command)
{
    return FindRuleCommand(command).has_value();
}

bool RuleConfigRequest(bool read, int loginID, unsigned int command, tagDAXO_STD_CONFIG* config)
{
    const std::optional<RuleCommand> rule = FindRuleCommand(command);
    std::vector<unsigned char> condition;
    // A condition of more than 64 bytes is not copied. The condition then stays empty and fails
    // the size test below, so a wrong length cannot cause a long read.
    if (config != nullptr && config->lpCondBuffer != nullptr && config->dwCondSize <= 64)
    {
        const auto* bytes = static_cast<const unsigned char*>(config->lpCondBuffer);
        condition.assign(bytes, bytes + config->dwCondSize);
    }
    // For the journal alone. A region condition is noted with its second and third word, a shorter
    // one with its first; words that the condition does not fill stay 0.
    std::uint32_t words[3] = {0, 0, 0};
    std::memcpy(words, condition.data(), std::min(condition.size(), sizeof(words)));
    const char* name = read ? "DAXO_GetSTDConfig" : "DAXO_SetSTDConfig";
    if (condition.size() == sizeof(tagDAXO_RULE_REGION_COND))
    {
        Journal::Record(name, loginID, command, words[1], words[2]);
    }
    else
    {
        Journal::Record(name, loginID, command, words[0]);
    }
    return Sim::With(
        [&](State& state)
        {
            if (FailedAsSet(state, command))
            {
                return false;
            }
            LastError() = 0;
            void* buffer = config == nullptr ? nullptr : read ? config->lpOutBuffer : config->lpInBuffer;
            const unsigned int size = config == nullptr ? 0 : read ? config->dwOutSize : config->dwInSize;
            // The buffer and its size depend on the direction, and so does the command: the number
            // of a write sent with a read is refused.
            if (!rule || rule->isRead != read || buffer == nullptr || size != rule->size ||
                condition.size() != rule->condSize)
            {
                return Refuse(state, DaxoSim::kErrorParameter);
            }
            DaxoSim::Device* device = LoggedIn(state, loginID);
            if (device == nullptr)
            {
                return false;
            }
            // The condition's bytes are part of the key, so conditions that differ in a single
            // byte have separate records. The entry is created on first use, by a read as well as
            // by a write.
            std::vector<unsigned char>& kept = device->ruleRecords[{rule->read, condition}];
            // Covers a new entry, which is empty, and one that a test stored with another size.
            // Both become the empty record, so the copies below have exactly the size the caller
            // stated.
            if (kept.size() != rule->size)
            {
                kept = EmptyRuleRecord(*rule);
            }
            if (read)
            {
                std::memcpy(buffer, kept.data(), kept.size());
            }
            else
            {
                const auto* bytes = static_cast<const unsigned char*>(buffer);
                if (!Keep(state, *device, DaxoSim::RecordKind::Rule, rule->read, 0, 0, condition, bytes, size, &kept))
                {
                    return false;
                }
                kept.assign(bytes, bytes + size);
            }
            return true;
        });
}
} // namespace DaxoPrivate

bool DAXO_GetSTDConfig(int loginID, unsigned int command, tagDAXO_STD_CONFIG* config)
{
    // Rule commands have to leave before the journal line below: RuleConfigRequest records the
    // call itself, with its condition, and the call would otherwise stand in the journal twice.
    if (DaxoPrivate::IsRuleCommand(command))
    {
        return DaxoPrivate::RuleConfigRequest(true, loginID, command, config);
    }
    Journal::Record("DAXO_GetSTDConfig", loginID, command, config != nullptr ? config->dwOutSize : 0);
    return Sim::With(
        [&](State& state)
        {
            if (FailedAsSet(state, command))
            {
                return false;
            }
            LastError() = 0;
            if (config == nullptr)
            {
                return Refuse(state, DaxoSim::kErrorParameter);
            }
            DaxoSim::StdCall call{
                loginID,
                command,
                BlockBytes(*config, {&tagDAXO_STD_CONFIG::lpCondBuffer, &tagDAXO_STD_CONFIG::lpInBuffer,
                                     &tagDAXO_STD_CONFIG::lpOutBuffer, &tagDAXO_STD_CONFIG::lpStatusBuffer,
                                     &tagDAXO_STD_CONFIG::lpXmlBuffer}),
                {}};
            // Run on the spot as a lambda, so that a refusal leaves just this part and the call is
            // still noted below.
            const bool answered = [&]
            {
                // Only the call-wait read is known; it takes no condition or input and a whole output record.
                const bool shaped = command == DAXO_GET_CALL_WAIT_CFG && config->lpCondBuffer == nullptr &&
                                    config->lpInBuffer == nullptr && config->lpOutBuffer != nullptr &&
                                    config->dwOutSize == sizeof(tagDAXO_CALL_WAIT_CFG);
                if (!shaped)
                {
                    return Refuse(state, DaxoSim::kErrorParameter);
                }
                const DaxoSim::Device* device = LoggedIn(state, loginID);
                if (device == nullptr)
                {
                    return false;
                }
                const auto block = device->configBlocks.find(command);
                if (block == device->configBlocks.end() || block->second.size() != config->dwOutSize)
                {
                    return Refuse(state, DaxoSim::kErrorParameter);
                }
                std::memcpy(config->lpOutBuffer, block->second.data(), block->second.size());
                return true;
            }();
            // Copied after the answer was given, so it shows what the client sees. After a refusal
            // that is what the buffer held before. dwOutSize bytes have to be readable either way.
            if (config->lpOutBuffer != nullptr)
            {
                const auto* out = static_cast<const unsigned char*>(config->lpOutBuffer);
                call.buffer.assign(out, out + config->dwOutSize);
            }
            state.stdCalls.push_back(std::move(call));
            return answered;
        });
}

namespace DaxoPrivate
{
bool EmergenceAlarmControl(int loginID, unsigned int command, tagDAXO_STD_CONTROL* control)
{
    tagDAXO_EMERGENCE_ALARM_COND condition{};
    // The condition is read only when the whole block has the right form. Otherwise it stays zero,
    // and the journal shows zeros for it.
    const bool shaped = control != nullptr && control->lpCondBuffer != nullptr &&
                        control->dwCondSize == sizeof(condition) && control->lpStatusBuffer == nullptr &&
                        control->lpXmlBuffer == nullptr;
    if (shaped)
    {
        std::memcpy(&condition, control->lpCondBuffer, sizeof(condition));
    }
    Journal::Record("DAXO_STDControl", loginID, command, static_cast<int>(condition.byCommand),
                    static_cast<int>(condition.byKind));
    return Sim::With(
        [&](State& state)
        {
            if (FailedAsSet(state, command))
            {
                return false;
            }
            LastError() = 0;
            if (control == nullptr)
            {
                return Refuse(state, DaxoSim::kErrorParameter);
            }
            DaxoSim::StdCall call{
                loginID,
                command,
                BlockBytes(*control, {&tagDAXO_STD_CONTROL::lpCondBuffer, &tagDAXO_STD_CONTROL::lpStatusBuffer,
                                      &tagDAXO_STD_CONTROL::lpXmlBuffer}),
                {}};
            if (control->lpCondBuffer != nullptr)
            {
                const auto* cond = static_cast<const unsigned char*>(control->lpCondBuffer);
                call.buffer.assign(cond, cond + control->dwCondSize);
            }
            // Noted before the remaining checks, so a malformed request is seen in StdCalls as
            // well. A null block or a command set to fail is not.
            state.stdCalls.push_back(std::move(call));
            if (!shaped || condition.dwSize != sizeof(condition) || condition.byCommand > 1 || condition.byKind > 1)
            {
                return Refuse(state, DaxoSim::kErrorParameter);
            }
            // For an unknown login the error that LoggedIn set is kept; a device that is no
            // terminal gives the parameter error. Nothing on the device is changed in either case.
            const DaxoSim::Device* device = LoggedIn(state, loginID);
            if (device == nullptr || device->configBlocks.count(DAXO_GET_ALARMHOST_OTHER_STATUS) == 0)
            {
                // Only a help-call terminal handles calls.
                return device == nullptr ? false : Refuse(state, DaxoSim::kErrorParameter);
            }
            return true;
        });
}
} // namespace DaxoPrivate

unsigned int DAXO_GetLastError()
{
    return LastError();
}

int DAXO_SDKChannelToORVIX(int loginID, int channel, int direction)
{
    Journal::Record("DAXO_SDKChannelToORVIX", loginID, channel, direction);
    return Sim::With(
        [&](State& state)
        {
            const DaxoSim::Device* device = Admitted(state, DaxoSim::Call::SDKChannelToORVIX, loginID);
            if (device == nullptr)
            {
                return -1;
            }
            const int start = static_cast<int>(device->startChannel);
            // Channels from the device's start number on are counted from 1 again, lower ones keep
            // their number. With a start of 33, channel 33 becomes 1 and 35 becomes 3, while 5
            // stays 5.
            const auto orvix = [start](int own) { return own >= start ? own - start + 1 : own; };
            // Going through the device's own channels means that just those it has are converted.
            // Direction 1 leads to the new number and 0 back from it. Channels 1 and 33 can both
            // become 1, and the way back then gives whichever is listed first. Other directions
            // find nothing and are refused.
            for (const DaxoSim::Channel& entry : device->channels)
            {
                if (direction == 1 && entry.number == channel)
                {
                    LastError() = 0;
                    return orvix(entry.number);
                }
                if (direction == 0 && orvix(entry.number) == channel)
                {
                    LastError() = 0;
                    return entry.number;
                }
            }
            Refuse(state, DaxoSim::kErrorParameter);
            return -1;
        });
}

namespace DaxoSim
{
void Reset()
{
    // The order matters. The holds are released first, so that queries waiting in them can go on.
    // Then the library thread ends, handing on its queue while the logins still exist. The world
    // itself is replaced after that. Clearing the world first would drop the queued messages.
    HoldWorkStatus(false);
    HoldConfig(0, false);
    HoldPictures(false);
    StopPeriodicAlarms();
    TheThread().Stop();
    DaxoPrivate::ResetRemoteConfigs();
    DaxoPrivate::ResetCallbackSessions();
    DaxoPrivate::ResetReportSessions();
    DaxoPrivate::ResetLogSearches();
    DaxoPrivate::ResetDiskFormats();
    Sim::Reset();
    // Clears the calling thread's error alone. The sink set by SetMessageSink is not touched by a
    // reset.
    LastError() = 0;
    PeriodicMillisecondsPerSecond() = 1000;
}

bool SetConfigBlock(const std::string& address, unsigned short port, unsigned int command,
                    const std::vector<unsigned char>& block)
{
    return Sim::With(
        [&](State& state)
        {
            bool found = false;
            // Goes through all devices, so where several share the address each of them gets the
            // block, and the answer is true if there was at least one.
            for (auto& [key, device] : state.devices)
            {
                (void)key;
                if (device.address == address && device.port == port)
                {
                    device.configBlocks[command] = block;
                    found = true;
                }
            }
            return found;
        });
}

std::optional<std::vector<unsigned char>> ConfigBlock(const std::string& address, unsigned short port,
                                                      unsigned int command)
{
    return Sim::With(
        [&](State& state) -> std::optional<std::vector<unsigned char>>
        {
            // Where several devices share the address, the first one that has the block answers.
            for (const auto& [key, device] : state.devices)
            {
                (void)key;
                if (device.address == address && device.port == port)
                {
                    const auto block = device.configBlocks.find(command);
                    if (block != device.configBlocks.end())
                    {
                        return block->second;
                    }
                }
            }
            return std::nullopt;
        });
}

namespace
{
// The record's bytes as they lie in memory. A pointer in it goes along as an address, so whoever
// posts such bytes must keep the target alive or set the pointer again.
template <class Record> std::vector<unsigned char> RecordBytes(const Record& record)
{
    std::vector<unsigned char> bytes(sizeof(Record));
    std::memcpy(bytes.data(), &record, sizeof(Record));
    return bytes;
}
} // namespace

// The status block stored here is what makes the device a terminal for the other calls:
// DAXO_AlarmHostAssistantControl and EmergenceAlarmControl both look for it. The blocks have the
// full size of their records, since later writes must match the size of the block they replace.
void MakeHelpCallTerminal(Device& device)
{
    device.deviceType = kHelpCallDeviceType;
    // A terminal has at least one channel to talk on; a device set up with more keeps them.
    device.voiceTalkChannels = std::max(device.voiceTalkChannels, 1u);
    tagDAXO_VOLUME_CFG volume{};
    volume.dwSize = sizeof(volume);
    volume.wVolume = 5;
    device.configBlocks[DAXO_GET_AUDIOIN_VOLUME_CFG] = RecordBytes(volume);
    device.configBlocks[DAXO_GET_AUDIOOUT_VOLUME_CFG] = RecordBytes(volume);
    tagDAXO_ALARMHOST_OTHER_STATUS status{};
    status.dwSize = sizeof(status);
    device.configBlocks[DAXO_GET_ALARMHOST_OTHER_STATUS] = RecordBytes(status);
    tagDAXO_CALLER_RING_TIME ringTime{};
    ringTime.dwSize = sizeof(ringTime);
    ringTime.byKind = 5;
    ringTime.dwMaxRingTime = 60;
    device.configBlocks[DAXO_GET_CALLER_RING_TIME] = RecordBytes(ringTime);
    tagDAXO_CALL_WAIT_CFG wait{};
    wait.dwSize = sizeof(wait);
    wait.wWaitTime = 30;
    device.configBlocks[DAXO_GET_CALL_WAIT_CFG] = RecordBytes(wait);
    device.intercomStatus = {1};
}

std::vector<StdCall> StdCalls()
{
    // A copy of all calls noted since the last reset, in the order they were made.
    return Sim::Get(&State::stdCalls);
}

void Fail(Call call, unsigned int error)
{
    return Sim::With([&](State& state) { state.failures[call] = error; });
}

void FailConfig(unsigned int command, unsigned int error)
{
    return Sim::With([&](State& state) { state.configFailures[command] = error; });
}

void SucceedConfig(unsigned int command)
{
    return Sim::With(
        [&](State& state)
        {
            state.configFailures.erase(command);
            // The failures set for single channels of the command go too, or the command would
            // still fail there. erase hands back the next entry, because the erased iterator can
            // no longer be advanced.
            for (auto failure = state.channelConfigFailures.begin(); failure != state.channelConfigFailures.end();)
            {
                failure =
                    failure->first.first == command ? state.channelConfigFailures.erase(failure) : std::next(failure);
            }
        });
}

void SetFishEyeConfig(int loginID, int channel, const std::vector<unsigned char>& block)
{
    return Sim::With([&](State& state) { state.fishEye[{loginID, channel}] = block; });
}

std::vector<unsigned char> DefaultCapturePicture()
{
    // The answer for a channel without a picture, 13 bytes long, so a capture into a smaller
    // buffer is refused.
    return {0xFF, 0xD8, 0xFF, 0xE0, 'c', 'a', 'p', 't', 'u', 'r', 'e', 0xFF, 0xD9};
}

void Succeed(Call call)
{
    return Sim::With([&](State& state) { state.failures.erase(call); });
}

bool IsInitialised()
{
    return Sim::With([&](State& state) { return state.initialised; });
}

void SetLocalConfig(const tagDAXO_SDKLOCAL_CFG& config)
{
    return Sim::With([&](State& state) { state.localConfig = config; });
}

tagDAXO_SDKLOCAL_CFG LocalConfig()
{
    return Sim::With([&](State& state) { return state.localConfig; });
}

std::optional<tagDAXO_SDKLOCAL_CFG> LastSetLocalConfig()
{
    return Sim::With([&](State& state) { return state.lastSetLocalConfig; });
}

std::optional<DAXO_TIME> LastDeviceClock(int loginID)
{
    return Sim::With(
        [&](State& state) -> std::optional<DAXO_TIME>
        {
            // What the client last wrote through this login, or nullopt; not the time the device
            // would answer.
            const auto found = state.deviceClocks.find(loginID);
            return found != state.deviceClocks.end() ? std::optional<DAXO_TIME>(found->second) : std::nullopt;
        });
}

std::optional<LogSetting> LogToFile()
{
    return Sim::With([&](State& state) { return state.logToFile; });
}

std::optional<unsigned int> ConnectWaitMs()
{
    return Sim::With([&](State& state) { return state.connectWaitMs; });
}

std::optional<unsigned int> ConnectTryTimes()
{
    return Sim::With([&](State& state) { return state.connectTryTimes; });
}

std::optional<unsigned int> NetworkEnvironment()
{
    return Sim::With([&](State& state) { return state.networkEnvironment; });
}

void AddDevice(const Device& device)
{
    return Sim::With(
        [&](State& state)
        {
            // Works on a copy, so the caller's device keeps the numbers that are cut from the
            // stored one. A second device at the same address is accepted, but look-ups by address
            // go on finding the first.
            Device added = device;
            ClampNumbers(added);
            state.devices.emplace(state.nextDeviceKey++, std::move(added));
        });
}

void SetUserConfig(const std::string& address, unsigned short port, const std::vector<unsigned char>& block)
{
    return Sim::With(
        [&](State& state)
        {
            // Sets the block on each device at the address and does not tell whether there was
            // one.
            for (auto& [key, device] : state.devices)
            {
                if (device.address == address && device.port == port)
                {
                    device.userConfig = block;
                }
            }
        });
}

IPChannelChanges ChangedIPChannels(const std::vector<unsigned char>& before, const std::vector<unsigned char>& after)
{
    // Brings a table to the full record: a short one is filled up with zeros, and an empty one
    // reads as a table with no slot in use.
    const auto read = [](const std::vector<unsigned char>& bytes)
    {
        auto table = std::make_unique<tagDAXO_IPPARACFG_V40>();
        std::memset(table.get(), 0, sizeof(*table));
        if (!bytes.empty())
        {
            std::memcpy(table.get(), bytes.data(), std::min(bytes.size(), sizeof(*table)));
        }
        return table;
    };
    const std::unique_ptr<tagDAXO_IPPARACFG_V40> old = read(before);
    const std::unique_ptr<tagDAXO_IPPARACFG_V40> now = read(after);
    IPChannelChanges changes;
    for (int slot = 0; slot < kIPSlots; ++slot)
    {
        const bool was = SlotInUse(*old, slot);
        const bool is = SlotInUse(*now, slot);
        // A slot that is used before and after but changed goes into both lists. With slot 0
        // unchanged, 1 changed, 2 freed and 3 newly taken, removed is 1, 2 and added is 1, 3.
        const bool same = was && is && SameSlot(*old, *now, slot);
        if (was && !same)
        {
            changes.removed.push_back(slot);
        }
        if (is && !same)
        {
            changes.added.push_back(slot);
        }
    }
    return changes;
}

void SetRecordKeeper(RecordKeeper keeper)
{
    // An empty keeper ends the asking. The keeper runs under the world's lock, in the middle of
    // the write it is asked about.
    Sim::With([&](State& state) { state.keeper = std::move(keeper); });
}

bool RestoreRecord(const WrittenRecord& record)
{
    return Sim::With(
        [&](State& state)
        {
            Device* device = DeviceAt(state, record.address, record.port);
            if (device == nullptr)
            {
                return false;
            }
            // The record goes straight into its map: the keeper is not asked again, and the side
            // effects of a client's write, such as held channel names, do not happen.
            switch (record.kind)
            {
            case RecordKind::Channel:
                device->channelConfigs[{record.readCommand, record.channel}] = record.record;
                // Reads of this record take the schedule from the channel and not from the stored
                // bytes, so the channel has to be restored with it. The size test makes sure that
                // all slots are there before RecordToSchedule reads them.
                if (record.readCommand == kRecordConfigRead && record.record.size() > kRecordStreamTypeOffset)
                {
                    for (Channel& recorded : device->channels)
                    {
                        if (recorded.number == record.channel)
                        {
                            recorded.schedule = RecordToSchedule(record.record.data());
                        }
                    }
                }
                break;
            case RecordKind::Group:
                // record.group is the key as Keep received it, with a region ID already in its top
                // byte.
                device->groupConfigs[{record.readCommand, record.channel, record.group}] = record.record;
                break;
            case RecordKind::Rule:
                device->ruleRecords[{record.readCommand, record.key}] = record.record;
                break;
            case RecordKind::Named:
                // The name of a library record travels as the bytes of the key, as NamedWrite
                // packed it.
                device->libraryRecords[std::string(record.key.begin(), record.key.end())] = record.record;
                break;
            case RecordKind::Block:
                device->configBlocks[record.readCommand] = record.record;
                break;
            }
            return true;
        });
}

void AddResolveEntry(const ResolveEntry& entry)
{
    return Sim::With([&](State& state) { state.resolveEntries.push_back(entry); });
}

std::vector<int> OpenLogins()
{
    // The IDs come in ascending order, which is the order of logging in.
    return Sim::With(
        [&](State& state)
        {
            std::vector<int> open;
            for (const auto& login : state.logins)
            {
                open.push_back(login.first);
            }
            return open;
        });
}

void AddPicture(const std::string& url, const std::vector<unsigned char>& picture)
{
    return Sim::With([&](State& state) { state.pictures[url] = picture; });
}

void SetPictureReportedLength(std::optional<unsigned int> length)
{
    Sim::With([&](State& state) { state.pictureReportedLength = length; });
}

std::optional<Upload> GetUpload(int handle)
{
    return Sim::With(
        [&](State& state)
        {
            // A copy of the upload, closed ones included for as long as they are kept.
            const auto& uploads = state.uploads;
            const auto found = uploads.find(handle);
            return found != uploads.end() ? std::optional<Upload>(found->second) : std::nullopt;
        });
}

void SetUploadState(int handle, int uploadState)
{
    // The state lasts for an alarm picture. For a face that was sent or a search picture the next
    // poll puts the front of the upload's own list in its place, unless that list is empty.
    return Sim::With([&](State& state) { state.uploads[handle].state = uploadState; });
}

void SetUploadUrl(int handle, const std::string& url)
{
    return Sim::With([&](State& state) { state.uploads[handle].url = url; });
}

void SetSearchPictureUpload(const std::vector<int>& states, unsigned int faceCount)
{
    // Reaches uploads opened from now on. An empty list leaves such an upload running until
    // SetUploadState changes it.
    Sim::With(
        [&](State& state)
        {
            state.searchUploadStates = states;
            state.searchUploadFaces = faceCount;
        });
}

void SetFaceUploadStates(const std::vector<int>& states)
{
    return Sim::With([&](State& state) { state.faceUploadStates = states; });
}

std::vector<StoredFace> StoredFaces(int loginID, const std::string& libraryID)
{
    // Kept by login ID, which is not given out again, so the faces can still be asked for after
    // the logout.
    return Sim::With(
        [&](State& state)
        {
            const auto found = state.storedFaces.find({loginID, libraryID});
            return found != state.storedFaces.end() ? found->second : std::vector<StoredFace>();
        });
}

std::vector<StoredFace> StoredFaces(const std::string& address, unsigned short port, const std::string& libraryID)
{
    return Sim::With(
        [&](State& state)
        {
            // Goes by the device's key and so finds the faces of all logins the device has had,
            // ended ones too. Once the device is removed the answer is empty.
            int key = -1;
            if (DeviceAt(state, address, port, &key) == nullptr)
            {
                return std::vector<StoredFace>();
            }
            const auto found = state.deviceFaces.find({key, libraryID});
            return found != state.deviceFaces.end() ? found->second : std::vector<StoredFace>();
        });
}

std::optional<tagDAXO_SETUPALARM_PARAM_V41> LastAlarmSetup()
{
    return Sim::With([&](State& state) { return state.lastAlarmSetup; });
}

std::vector<unsigned char> LocalCfgBytes(int type)
{
    return Sim::With(
        [&](State& state)
        {
            const auto& localCfg = state.localCfg;
            const auto found = localCfg.find(type);
            return found != localCfg.end() ? found->second : std::vector<unsigned char>{};
        });
}

// These names are also what KindFromName reads, so changing one changes what that function
// accepts. A value outside the enumeration gives an empty text.
const char* KindName(DeviceKind kind)
{
    switch (kind)
    {
    case DeviceKind::Recorder:
        return "Recorder";
    case DeviceKind::NetworkRecorder:
        return "NetworkRecorder";
    case DeviceKind::FixedCamera:
        return "FixedCamera";
    case DeviceKind::PTZCamera:
        return "PTZCamera";
    case DeviceKind::FisheyeCamera:
        return "FisheyeCamera";
    case DeviceKind::StorageServer:
        return "StorageServer";
    case DeviceKind::AlarmHost:
        return "AlarmHost";
    }
    return "";
}

std::optional<DeviceKind> KindFromName(const std::string& name)
{
    // Compares with KindName, so each name is written down once. A new kind has to be added to
    // this list as well, or its name is not recognised. Upper and lower case count.
    for (DeviceKind kind :
         {DeviceKind::Recorder, DeviceKind::NetworkRecorder, DeviceKind::FixedCamera, DeviceKind::PTZCamera,
          DeviceKind::FisheyeCamera, DeviceKind::StorageServer, DeviceKind::AlarmHost})
    {
        if (name == KindName(kind))
        {
            return kind;
        }
    }
    return std::nullopt;
}

// Compares the numbers exactly, with no tolerance. Positions should be normalised on both sides,
// or 370 and 10 degrees count as different.
bool operator==(const PTZPosition& left, const PTZPosition& right)
{
    return left.pan == right.pan && left.tilt == right.tilt && left.zoom == right.zoom;
}

PTZPosition Normalised(const PTZPosition& position)
{
    PTZPosition result = position;
    // fmod keeps the sign of its argument, so a negative rest is lifted by a full turn: 370 gives
    // 10, and -90 gives 270.
    result.pan = std::fmod(result.pan, 360.0);
    if (result.pan < 0.0)
    {
        result.pan += 360.0;
    }
    // Tilt and zoom do not wrap: a tilt of 100 becomes 90, and a zoom of 0 becomes 1.
    result.tilt = std::clamp(result.tilt, -90.0, 90.0);
    result.zoom = std::clamp(result.zoom, 1.0, 32.0);
    return result;
}

bool RemoveDevice(const std::string& address, unsigned short port)
{
    return Sim::With(
        [&](State& state)
        {
            int key = -1;
            if (DeviceAt(state, address, port, &key) == nullptr)
            {
                return false;
            }
            // The logins go with the device, since LoggedIn counts on an open login having one.
            // erase gives the next login, so the loop steps on from there.
            for (auto login = state.logins.begin(); login != state.logins.end();)
            {
                login = login->second.deviceKey == key ? state.logins.erase(login) : std::next(login);
            }
            state.devices.erase(key);
            return true;
        });
}

std::optional<Device> FindDevice(const std::string& address, unsigned short port)
{
    return Sim::With(
        [&](State& state)
        {
            // The answer is a copy. Changing it has no effect on the world, which is changed
            // through the setters.
            const Device* device = DeviceAt(state, address, port);
            return device != nullptr ? std::optional<Device>(*device) : std::nullopt;
        });
}

std::vector<Device> Devices()
{
    return Sim::With(
        [](State& state)
        {
            std::vector<Device> all;
            for (const auto& entry : state.devices)
            {
                all.push_back(entry.second);
            }
            return all;
        });
}

std::optional<Device> DeviceOfLogin(int loginID)
{
    return Sim::With(
        [loginID](State& state)
        {
            const unsigned int error = LastError(); // a look-up is no library call
            const Device* device = LoggedIn(state, loginID);
            LastError() = error;
            return device != nullptr ? std::optional<Device>(*device) : std::nullopt;
        });
}

bool SetOnline(const std::string& address, unsigned short port, bool online)
{
    // Going offline does not end the logins. They stay open and armed, but nothing more is raised
    // for them, messages already queued are dropped at delivery, and new logins get a connection
    // error.
    return ChangeAt(address, port, [&](Device& device) { device.online = online; });
}

bool SetDoorStationOutputs(const std::string& address, unsigned short port, bool siren, bool elecLock)
{
    return ChangeAt(address, port,
                    [&](Device& device)
                    {
                        device.hasSiren = siren;
                        device.hasElecLock = elecLock;
                    });
}

bool SetClockOffset(const std::string& address, unsigned short port, long seconds)
{
    // May be negative for a clock that is behind. It has no effect while a fixed clock is set with
    // SetDeviceClock.
    return ChangeAt(address, port, [&](Device& device) { device.clockOffsetSeconds = seconds; });
}

bool SetDeviceClock(const std::string& address, unsigned short port, const std::optional<DAXO_TIME>& clock)
{
    // nullopt takes the fixed clock away, and the device follows this machine's time again.
    return ChangeAt(address, port, [&](Device& device) { device.clock = clock; });
}

bool SetChannelOnline(const std::string& address, unsigned short port, int channel, bool online)
{
    return Sim::With(
        [&](State& state)
        {
            // ChannelOf accepts a missing device, so an unknown address and an unknown channel
            // both end in false.
            Channel* found = ChannelOf(DeviceAt(state, address, port), channel);
            if (found != nullptr)
            {
                found->online = online;
            }
            return found != nullptr;
        });
}

bool IsArmed(int loginID)
{
    return Sim::With(
        [loginID](State& state)
        {
            const auto login = state.logins.find(loginID);
            return login != state.logins.end() && login->second.armed;
        });
}

namespace
{
// F runs under the lock on the channel of the login's device, which may be null.
template <typename F> auto WithChannel(int loginID, int channel, F&& f)
{
    // f gets a pointer into the world that is good just while it runs, so it must copy what it
    // wants to give back. The last error is put back afterwards, since LoggedIn sets it for an
    // unknown login and a test helper must not disturb what the client reads.
    return Sim::With(
        [&](State& state)
        {
            const unsigned int error = LastError();
            Channel* found = ChannelOf(LoggedIn(state, loginID), channel);
            LastError() = error;
            return f(found);
        });
}
} // namespace

bool SetPTZPosition(int loginID, int channel, const PTZPosition& position)
{
    return WithChannel(loginID, channel,
                       [&](Channel* found)
                       {
                           if (found != nullptr)
                           {
                               // Stored in range, so what is read back can differ from what was
                               // set: a pan of 370 comes back as 10.
                               found->ptz = Normalised(position);
                           }
                           return found != nullptr;
                       });
}

std::optional<PTZPosition> GetPTZPosition(int loginID, int channel)
{
    return WithChannel(loginID, channel,
                       [](Channel* found)
                       { return found != nullptr ? std::optional<PTZPosition>(found->ptz) : std::nullopt; });
}

bool SetPreset(int loginID, int channel, int preset, const PTZPosition& position)
{
    return WithChannel(loginID, channel,
                       [&](Channel* found)
                       {
                           if (found != nullptr)
                           {
                               // Setting a preset that exists replaces it. The position is brought
                               // into range like the channel's own.
                               found->presets[preset] = Normalised(position);
                           }
                           return found != nullptr;
                       });
}

bool ClearPreset(int loginID, int channel, int preset)
{
    // False when the channel is not there and also when the preset was not set, as erase then
    // removes nothing.
    return WithChannel(loginID, channel,
                       [preset](Channel* found) { return found != nullptr && found->presets.erase(preset) > 0; });
}

std::optional<PTZPosition> GetPreset(int loginID, int channel, int preset)
{
    return WithChannel(loginID, channel,
                       [preset](Channel* found)
                       {
                           if (found == nullptr)
                           {
                               return std::optional<PTZPosition>();
                           }
                           const auto stored = found->presets.find(preset);
                           return stored != found->presets.end() ? std::optional<PTZPosition>(stored->second)
                                                                 : std::nullopt;
                       });
}

void SetLastError(unsigned int error)
{
    // Sets the error of the calling thread, the one that DAXO_GetLastError on the same thread will
    // read.
    LastError() = error;
}

namespace
{
// Under the lock: the message once for every armed login of the device.
std::vector<Message> ForArmedLogins(const State& state, int key, Message message)
{
    // Each login gets its own copy of the raw bytes, so Deliver can set pointers in one without
    // touching the others. The text in held is shared between the copies. They come in the order
    // of the login IDs.
    std::vector<Message> out;
    for (const auto& [loginID, login] : state.logins)
    {
        if (login.deviceKey == key && login.armed)
        {
            message.loginID = loginID;
            out.push_back(message);
        }
    }
    return out;
}

bool PostMessages(std::vector<Message> messages)
{
    // False means that nobody was there to receive it. The Raise functions pass this answer on, so
    // true says that at least one login had the message queued, not that it was delivered.
    if (messages.empty())
    {
        return false;
    }
    TheThread().Post(std::move(messages));
    return true;
}

// The message an online device at the address sends to each of its armed logins, built under the lock; no
// device, an offline one or nothing built: nothing is posted.
template <class Build> bool RaiseFrom(const std::string& address, unsigned short port, Build build)
{
    return Sim::With(
        [&](State& state)
        {
            // The key is needed besides the pointer, because logins name their device by key.
            int key = -1;
            const Device* device = DeviceAt(state, address, port, &key);
            if (device == nullptr || !device->online)
            {
                return false;
            }
            // build sees the device as it is under the lock and must not keep the reference.
            // nullopt from it means that the device has no such thing to report.
            std::optional<Message> message = build(*device);
            // Queued under the lock: what a later change of the device's state lets through comes behind it.
            return PostMessages(message ? ForArmedLogins(state, key, std::move(*message)) : std::vector<Message>());
        });
}
} // namespace

namespace
{
std::optional<Message> AlarmMessage(const Device& device, AlarmKind type, int number)
{
    // The number is that of an alarm input for an input alarm and that of a channel for all other
    // kinds. A device that lacks it builds no message.
    const bool known = type == AlarmKind::AlarmInput
                           ? std::any_of(device.alarmInputs.begin(), device.alarmInputs.end(),
                                         [number](const AlarmPort& input) { return input.number == number; })
                           : HasChannel(device, number);
    if (!known)
    {
        return std::nullopt;
    }
    Message message;
    message.record.dwAlarmType = static_cast<std::uint32_t>(type);
    if (type == AlarmKind::AlarmInput)
    {
        message.record.dwAlarmInputNumber = static_cast<std::uint32_t>(number);
    }
    else
    {
        // The array counts from 0: channel 5 sets entry 4. CanRaise has kept the number within
        // range before this point.
        message.record.byChannel[number - 1] = 1;
    }
    return message;
}

bool CanRaise(AlarmKind type, int number, const std::string& address, unsigned short port)
{
    if (type == AlarmKind::FaceComparison)
    {
        return false; // a record of its own, with its pictures: RaiseFaceComparison
    }
    // Tested before the device is looked up, so AlarmMessage can use the number as an index
    // without checking it again.
    if (!InRange(number))
    {
        TLOG_WARN(kLogCategory, "Device %s:%u: alarm number %d is outside 1 to %d and is not raised.", address.c_str(),
                  static_cast<unsigned int>(port), number, kMaxNumber);
        return false;
    }
    return true;
}
} // namespace

bool RaiseAlarm(const std::string& address, unsigned short port, AlarmKind type, int number)
{
    // Raised whatever the switches on the device say; RaisePeriodicAlarm is the one that asks
    // them.
    return CanRaise(type, number, address, port) &&
           RaiseFrom(address, port, [&](const Device& device) { return AlarmMessage(device, type, number); });
}

bool RaisePeriodicAlarm(const std::string& address, unsigned short port, const PeriodicAlarm& alarm)
{
    return CanRaise(alarm.type, alarm.number, address, port) &&
           RaiseFrom(address, port,
                     [&](const Device& device) -> std::optional<Message>
                     {
                         if (!IsPeriodicAlarmEnabled(device, alarm))
                         {
                             return std::nullopt;
                         }
                         return AlarmMessage(device, alarm.type, alarm.number);
                     });
}

bool RaiseFaceCapture(const std::string& address, unsigned short port, int channel,
                      const std::vector<unsigned char>& picture)
{
    return RaiseFrom(address, port,
                     [&](const Device& device) -> std::optional<Message>
                     {
                         if (!InRange(channel) || !HasChannel(device, channel))
                         {
                             return std::nullopt;
                         }
                         DAXO_FACESNAP_RESULT record{};
                         // The time is packed below in one word: the year since 2000 from bit 26,
                         // the month from bit 22, the day from 17, the hour from 12, the minute
                         // from 6 and the second from 0. For 10:20:30 the lower part is 10 * 4096
                         // + 20 * 64 + 30 = 42270.
                         const std::time_t now = std::time(nullptr);
                         std::tm local{};
                         localtime_r(&now, &local);
                         // The device's packed time: six bits of seconds and minutes, five of hours, days, four of
                         // months.
                         record.dwAbsTime = static_cast<unsigned int>(
                             ((local.tm_year + 1900 - 2000) << 26) | ((local.tm_mon + 1) << 22) |
                             (local.tm_mday << 17) | (local.tm_hour << 12) | (local.tm_min << 6) | local.tm_sec);
                         // Made from the clock, so it changes from second to second, while
                         // captures within one second share an ID.
                         record.iFaceID = static_cast<int>(now % 100000);
                         record.iFaceScore = 90;
                         record.byChannel = static_cast<unsigned char>(channel);
                         record.wChannel = static_cast<unsigned short>(channel);
                         record.dwFacePicLen = static_cast<unsigned int>(picture.size());
                         record.byAgeGroup = 5;
                         record.bySex = 1;
                         record.byEyeGlass = 1;
                         record.fStayDuration = 2.5F;
                         Message message;
                         message.command = kCommandFaceSnap;
                         // The picture's bytes go right behind the record. The pointer to them
                         // stays null here, as each login gets a copy of the block; Deliver sets
                         // it in the copy it hands on.
                         message.raw = RecordBytes(record);
                         message.raw.insert(message.raw.end(), picture.begin(), picture.end());
                         return message;
                     });
}

void StartPeriodicAlarms()
{
    TheThread().SetPeriodic(true);
}

void StopPeriodicAlarms()
{
    TheThread().SetPeriodic(false);
}

bool PeriodicAlarmsRunning()
{
    return TheThread().Periodic();
}

void SetPeriodicMillisecondsPerSecond(int milliseconds)
{
    // At least 1, since 0 would make all periods zero and keep the library thread busy without a
    // pause.
    PeriodicMillisecondsPerSecond() = std::max(1, milliseconds);
}

int PeriodicMillisecondsPerSecondNow()
{
    return PeriodicMillisecondsPerSecond();
}

void SetMessageSink(MessageSink sink)
{
    Sink().store(sink);
}

// Reports the pictures as URLs and not as bytes. The record's pointers go into one text that all
// copies of the message share, so nothing follows the record in raw.
bool RaiseFaceComparison(const std::string& address, unsigned short port, int channel,
                         const FaceComparisonPictures& pictures)
{
    if (!InRange(channel))
    {
        TLOG_WARN(kLogCategory, "Device %s:%u: face comparison channel %d is outside 1 to %d and is not raised.",
                  address.c_str(), static_cast<unsigned int>(port), channel, kMaxNumber);
        return false;
    }
    // Without the scene's URL there is nothing to report; the library picture may be missing.
    if (pictures.sceneUrl.empty())
    {
        return false;
    }
    return RaiseFrom(address, port,
                     [&](const Device& device) -> std::optional<Message>
                     {
                         if (!HasChannel(device, channel))
                         {
                             return std::nullopt;
                         }
                         // The record points into the URL text, which every message of it holds.
                         auto urls = std::make_shared<const std::string>(pictures.sceneUrl + pictures.libraryUrl);
                         tagDAXO_VCA_FACESNAP_MATCH_ALARM record{};
                         record.fSimilarity = 0.87F;
                         record.byChannel = static_cast<unsigned char>(channel);
                         record.bySex = 1;
                         record.byEyeGlass = 2;
                         record.byAge = 35;
                         record.byAgeGroup = 6;
                         const std::string name = "Demo Visitor";
                         std::memcpy(record.szName, name.data(), name.size());
                         record.wThreshold = 70;
                         record.byPicTransType = 1;
                         // The cast is needed because the record's pointers are not const.
                         // Receivers must not write through them, as the same text serves the
                         // messages of the other logins.
                         record.pSnapPicBuffer = const_cast<char*>(urls->data());
                         record.dwSnapPicLen = static_cast<unsigned int>(pictures.sceneUrl.size());
                         if (!pictures.libraryUrl.empty())
                         {
                             // The two URLs stand end to end with nothing between them, so each is
                             // told by its length: with 20 and 30 characters the second starts at
                             // 20 and is 30 long.
                             record.pModelPicBuffer = const_cast<char*>(urls->data() + pictures.sceneUrl.size());
                             record.dwModelPicLen = static_cast<unsigned int>(pictures.libraryUrl.size());
                         }
                         record.fFaceX = pictures.faceX;
                         record.fFaceY = pictures.faceY;
                         record.fFaceWidth = pictures.faceWidth;
                         record.fFaceHeight = pictures.faceHeight;
                         Message message;
                         message.command = static_cast<int>(AlarmKind::FaceComparison);
                         message.raw = RecordBytes(record);
                         // Keeps the text alive until the last copy of the message is gone. That
                         // it is set also tells Deliver to leave the pointers in the record alone.
                         message.held = urls;
                         return message;
                     });
}

bool RaiseHelpCall(const std::string& address, unsigned short port, const std::string& cidCode)
{
    return RaiseFrom(address, port,
                     [&](const Device& device) -> std::optional<Message>
                     {
                         tagDAXO_CID_ALARM report{};
                         // The report was zeroed, so a short code is followed by zeros; a longer
                         // one is cut to the field. The same holds for the serial number below.
                         std::memcpy(report.sCIDCode, cidCode.data(),
                                     std::min(cidCode.size(), sizeof(report.sCIDCode)));
                         report.byReportType = 7; // other
                         report.byUserType = 0;
                         report.wKeyUserNo = 0xFFFF;
                         report.byKeypadNo = 0xFF;
                         report.bySubSysNo = 0xFF;
                         report.wZoneNo = 0xFFFF;
                         report.byChannelNo = 1;
                         report.byDiskNo = 0xFF;
                         report.wModuleAddr = 0xFFFF;
                         std::memcpy(report.sSerialNo, device.serialNumber.data(),
                                     std::min(device.serialNumber.size(), sizeof(report.sSerialNo)));
                         Message message;
                         message.command = 0x1127;
                         message.raw = RecordBytes(report);
                         return message;
                     });
}

bool RaiseDeviceReport(const std::string& address, unsigned short port, int command,
                       const std::vector<unsigned char>& bytes)
{
    return RaiseFrom(address, port,
                     [&](const Device&) -> std::optional<Message>
                     {
                         // Empty bytes would be taken for a plain alarm by Deliver, so they are
                         // not posted. Other bytes go out as given, except that Deliver sets the
                         // pointers in a face record that is long enough.
                         if (bytes.empty())
                         {
                             return std::nullopt;
                         }
                         Message message;
                         message.command = command;
                         message.raw = bytes;
                         return message;
                     });
}

// Carries the pictures themselves behind the record. held stays empty, which makes Deliver set the
// pointers through FaceReportPointers. Face, model and library text must be appended in the order
// that function steps through, with the lengths written in the record.
bool RaiseFaceComparison(const std::string& address, unsigned short port, const FaceComparisonReport& report)
{
    return RaiseFrom(
        address, port,
        [&](const Device& device) -> std::optional<Message>
        {
            if (!HasChannel(device, report.channel))
            {
                return std::nullopt;
            }
            tagDAXO_VCA_FACESNAP_MATCH_ALARM record{};
            record.fSimilarity = report.similarity;
            record.byChannel = static_cast<unsigned char>(report.channel);
            record.byAge = 255;
            record.byListType = static_cast<unsigned char>(report.listType);
            record.iNativePlace = report.nativePlace;
            // One byte less than the field, so in the zeroed record the name ends in a zero byte
            // however long it is.
            std::memcpy(record.szName, report.name.data(), std::min(report.name.size(), sizeof(record.szName) - 1));
            // Without a library name there is no document: its length is 0, and its pointer
            // becomes null at delivery.
            const std::string library = report.library.empty()
                                            ? std::string()
                                            : "<FDDescription><name>" + report.library + "</name></FDDescription>";
            record.dwFacePicLen = static_cast<unsigned int>(report.face.size());
            record.dwModelPicLen = static_cast<unsigned int>(report.model.size());
            record.dwFDDescriptionLen = static_cast<unsigned int>(library.size());
            Message message;
            message.command = kCommandFaceMatch;
            message.raw = RecordBytes(record);
            message.raw.insert(message.raw.end(), report.face.begin(), report.face.end());
            message.raw.insert(message.raw.end(), report.model.begin(), report.model.end());
            message.raw.insert(message.raw.end(), library.begin(), library.end());
            return message;
        });
}

namespace
{
constexpr unsigned int kPictureRead = 6179;
// The bit in the handle type that makes the device report the alarm to its clients. An alarm
// counts as switched on when its enable field and this bit are both set.
constexpr std::uint32_t kHandleUpload = 0x04;
constexpr std::size_t kMotionEnableAt = DAXO_PICCFG_V40::kMotionAt + offsetof(DAXO_MOTION_V40, byEnableHandleMotion);
constexpr std::size_t kMotionHandleAt = DAXO_PICCFG_V40::kMotionAt + offsetof(DAXO_MOTION_V40, dwHandleType);
constexpr std::size_t kVideoLossEnableAt =
    DAXO_PICCFG_V40::kVideoLossAt + offsetof(DAXO_VILOST_V40, dwEnableVILostAlarm);
constexpr std::size_t kVideoLossHandleAt = DAXO_PICCFG_V40::kVideoLossAt + offsetof(DAXO_VILOST_V40, dwHandleType);

// Copied with memcpy, as the position in the bytes need not be aligned. The caller has to make
// sure that four bytes are there; both users below work on records of full size.
std::uint32_t WordAt(const std::vector<unsigned char>& bytes, std::size_t at)
{
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof(word));
    return word;
}

void PutWord(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t word)
{
    std::memcpy(bytes.data() + at, &word, sizeof(word));
}
} // namespace

bool IsPeriodicAlarmEnabled(const Device& device, const PeriodicAlarm& alarm)
{
    // These two have no switch in the picture record, so they count as on in each case.
    if (alarm.type == AlarmKind::AlarmInput || alarm.type == AlarmKind::FaceComparison)
    {
        return true;
    }
    const auto record = device.channelConfigs.find({kPictureRead, alarm.number});
    // Without a picture record of full size the alarm counts as off. A device needs one, from
    // SetPeriodicAlarmEnabled or a write, before its motion alarms are raised.
    if (record == device.channelConfigs.end() || record->second.size() != sizeof(DAXO_PICCFG_V40))
    {
        return false;
    }
    const std::vector<unsigned char>& bytes = record->second;
    if (alarm.type == AlarmKind::Motion)
    {
        // Motion has its enable flag in a single byte, while the one for video loss further down
        // is a whole word.
        return bytes[kMotionEnableAt] != 0 && (WordAt(bytes, kMotionHandleAt) & kHandleUpload) != 0;
    }
    return WordAt(bytes, kVideoLossEnableAt) != 0 && (WordAt(bytes, kVideoLossHandleAt) & kHandleUpload) != 0;
}

void SetPeriodicAlarmEnabled(Device& device, const PeriodicAlarm& alarm, bool enabled)
{
    if (alarm.type == AlarmKind::AlarmInput || alarm.type == AlarmKind::FaceCapture ||
        alarm.type == AlarmKind::FaceComparison)
    {
        return;
    }
    // Creates the record when the channel has none. The resize keeps the bytes that are there and
    // fills up with zeros, after which the record has the size IsPeriodicAlarmEnabled asks for.
    std::vector<unsigned char>& bytes = device.channelConfigs[{kPictureRead, alarm.number}];
    bytes.resize(sizeof(DAXO_PICCFG_V40), 0);
    if (alarm.type == AlarmKind::Motion)
    {
        bytes[kMotionEnableAt] = enabled ? 1 : 0;
        const std::uint32_t handle = WordAt(bytes, kMotionHandleAt);
        // Just the upload bit changes, and other ways of handling the alarm stay set: 0x11 becomes
        // 0x15 when switched on and 0x11 again when switched off.
        PutWord(bytes, kMotionHandleAt, enabled ? handle | kHandleUpload : handle & ~kHandleUpload);
        return;
    }
    PutWord(bytes, kVideoLossEnableAt, enabled ? 1 : 0);
    const std::uint32_t handle = WordAt(bytes, kVideoLossHandleAt);
    PutWord(bytes, kVideoLossHandleAt, enabled ? handle | kHandleUpload : handle & ~kHandleUpload);
}
} // namespace DaxoSim

namespace
{
// The holds of slow queries: waited on outside the world's lock, so the rest of the world goes on.
struct QueryHold
{
    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    unsigned int command = 0; // of a configuration read hold
    // Shows a test that its query has arrived and is waiting, so the test can go on without
    // guessing a delay.
    int waiting = 0;
};

// Each kind of slow query has its own hold, so holding one kind leaves the others running.
QueryHold& TheWorkStatusHold()
{
    static QueryHold hold;
    return hold;
}

QueryHold& TheConfigHold()
{
    static QueryHold hold;
    return hold;
}

void WaitWhileHeld(QueryHold& hold)
{
    std::unique_lock<std::mutex> lock(hold.mutex);
    // Counted under the same mutex that Waiting reads it with. The wait lets go of the mutex, so
    // SetHold and Waiting can get in meanwhile. The condition is tested before the first sleep, so
    // a hold that has just been released does not block.
    ++hold.waiting;
    hold.released.wait(lock, [&] { return !hold.held; });
    --hold.waiting;
}

void WaitWhileWorkStatusHeld()
{
    WaitWhileHeld(TheWorkStatusHold());
}

QueryHold& ThePictureHold()
{
    static QueryHold hold;
    return hold;
}

void WaitWhilePictureHeld()
{
    QueryHold& hold = ThePictureHold();
    {
        // Queries that are not held leave here and are not counted as waiting. The hold may be
        // released between this check and the wait below, which is fine, because the wait tests it
        // again.
        std::lock_guard<std::mutex> lock(hold.mutex);
        if (!hold.held)
        {
            return;
        }
    }
    WaitWhileHeld(hold);
}

void WaitWhileConfigHeld(unsigned int command)
{
    QueryHold& hold = TheConfigHold();
    {
        std::lock_guard<std::mutex> lock(hold.mutex);
        // Just the command that is held waits; reads of other commands go on.
        if (!hold.held || hold.command != command)
        {
            return;
        }
    }
    WaitWhileHeld(hold);
}

void SetHold(QueryHold& state, bool hold, unsigned int command)
{
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        // One hold keeps one command at a time, and a new one replaces it. Queries that are
        // waiting already go on only when held becomes false, whichever command is named then.
        state.held = hold;
        state.command = command;
    }
    // Notified after the mutex is free, so woken threads can take it at once. There can be several
    // of them, so all are woken.
    state.released.notify_all();
}

int Waiting(QueryHold& state)
{
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.waiting;
}
} // namespace

namespace DaxoSim
{
void HoldWorkStatus(bool hold)
{
    SetHold(TheWorkStatusHold(), hold, 0);
}

int HeldWorkStatusQueries()
{
    return Waiting(TheWorkStatusHold());
}

void HoldConfig(unsigned int command, bool hold)
{
    SetHold(TheConfigHold(), hold, command);
}

int HeldConfigQueries()
{
    return Waiting(TheConfigHold());
}

void HoldPictures(bool hold)
{
    SetHold(ThePictureHold(), hold, 0);
}

int HeldPictureDownloads()
{
    return Waiting(ThePictureHold());
}

void SetWorkStatus(const std::string& address, unsigned short port, const std::vector<unsigned char>& answer)
{
    return Sim::With(
        [&](State& state)
        {
            for (auto& [key, device] : state.devices)
            {
                if (device.address == address && device.port == port)
                {
                    // The bytes take the place of the status that would be built from the
                    // channels. An empty answer brings the built one back.
                    device.workStatus = answer;
                }
            }
        });
}
} // namespace DaxoSim

namespace
{
// Cut to the field, which then holds no terminating zero byte.
template <std::size_t N> void CopyText(char (&field)[N], const std::string& text)
{
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

bool RecordsNow(const std::vector<DaxoSim::RecordSegment>& schedule)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_wday counts from Sunday as 0, the schedule from Monday as bit 0: Monday gives (1 + 6) % 7
    // = 0, and Sunday gives 6.
    const unsigned int day = 1u << ((local.tm_wday + 6) % 7); // bit 0 Monday
    const int second = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    // The start belongs to the segment and the stop does not, so with 8:00 to 12:00 the recording
    // is off at 12:00:00 sharp.
    return std::any_of(schedule.begin(), schedule.end(),
                       [&](const DaxoSim::RecordSegment& segment)
                       { return (segment.days & day) != 0 && second >= segment.from && second < segment.to; });
}

void FillWorkStatus(const DaxoSim::Device& device, tagDAXO_WORK_STATUS& answer)
{
    // Expects a zeroed record. Entries are filled in the order of the channel list without gaps,
    // so it is dwChannelNo and not the position that tells the channel. Channels beyond the
    // record's room are left out.
    std::size_t entry = 0;
    for (const DaxoSim::Channel& channel : device.channels)
    {
        if (entry == DAXO_WORK_STATUS_CHANNELS)
        {
            break;
        }
        tagDAXO_CHAN_WORK_STATUS& status = answer.struChanStatic[entry++];
        status.byRecordStatic = RecordsNow(channel.schedule) ? 1 : 0;
        // These two flags report trouble, so 0 is the good state, and online has to be turned
        // round.
        status.bySignalStatic = channel.online ? 0 : 1;
        status.byHardwareStatic = channel.hardwareException ? 1 : 0;
        // The full number of clients, though addresses are given just for the first
        // DAXO_WORK_STATUS_CLIENTS of them.
        status.dwLinkNum = static_cast<std::uint32_t>(channel.clients.size());
        for (std::size_t i = 0; i < channel.clients.size() && i < DAXO_WORK_STATUS_CLIENTS; ++i)
        {
            CopyText(status.struClientIP[i].sIpV4, channel.clients[i].ipv4);
            CopyText(status.struClientIP[i].sIpV6, channel.clients[i].ipv6);
        }
        status.iIPLinkNum = channel.ipChannelLinks;
        status.dwBitRate = channel.bitrate;
        status.dwChannelNo = static_cast<std::uint32_t>(channel.number);
    }
}
} // namespace

bool DAXO_GetDeviceConfig(int loginID, unsigned int command, unsigned int count, void* condBuffer,
                          unsigned int condSize, void* statusList, void* outBuffer, unsigned int outSize)
{
    Journal::Record("DAXO_GetDeviceConfig", loginID, command, count, condSize, outSize);
    // Waits before the lock is taken, so a slow status query does not hold up other calls.
    if (command == DAXO_GET_WORK_STATUS)
    {
        WaitWhileWorkStatusHeld();
    }
    return Sim::With(
        [&](State& state)
        {
            if (!AdmitCommand(state, DaxoSim::Call::GetDeviceConfig, command))
            {
                return false;
            }
            if (DaxoPrivate::FindChannelGroupRead(command) != nullptr)
            {
                return ChannelGroupRequest(state, true, loginID, command, count, condBuffer, condSize, statusList,
                                           outBuffer, outSize);
            }
            // The condition starts with its own size, which must agree with condSize. It is copied
            // only from a buffer of at least four bytes; otherwise it stays 0 and fails the test
            // below.
            std::uint32_t ownSize = 0;
            if (condBuffer != nullptr && condSize >= sizeof(ownSize))
            {
                std::memcpy(&ownSize, condBuffer, sizeof(ownSize));
            }
            if (command != DAXO_GET_WORK_STATUS || count != 0 || condSize != sizeof(tagDAXO_WORK_STATUS_COND) ||
                ownSize != condSize || outBuffer == nullptr || outSize < sizeof(tagDAXO_WORK_STATUS))
            {
                return Refuse(state, DaxoSim::kErrorParameter);
            }
            const DaxoSim::Device* device = LoggedIn(state, loginID);
            if (device == nullptr)
            {
                return false;
            }
            if (!device->online)
            {
                return Refuse(state, DaxoSim::kErrorConnect);
            }
            auto* answer = static_cast<unsigned char*>(outBuffer);
            std::memset(answer, 0, sizeof(tagDAXO_WORK_STATUS));
            // Bytes set by a test win over the built status. A short answer is followed by zeros,
            // a long one is cut.
            if (!device->workStatus.empty())
            {
                std::memcpy(answer, device->workStatus.data(),
                            std::min(device->workStatus.size(), sizeof(tagDAXO_WORK_STATUS)));
            }
            else
            {
                // On the heap: the record is large, and the caller's buffer need not be aligned for it.
                auto built = std::make_unique<tagDAXO_WORK_STATUS>();
                FillWorkStatus(*device, *built);
                std::memcpy(answer, built.get(), sizeof(*built));
            }
            if (statusList != nullptr)
            {
                const std::uint32_t success = 0;
                std::memcpy(statusList, &success, sizeof(success));
            }
            return true;
        });
}

bool DAXO_SetDeviceConfig(int loginID, unsigned int command, unsigned int count, void* condBuffer,
                          unsigned int condSize, void* statusList, void* inBuffer, unsigned int inSize)
{
    Journal::Record("DAXO_SetDeviceConfig", loginID, command, count, condSize, inSize);
    return Sim::With(
        [&](State& state)
        {
            if (!AdmitCommand(state, DaxoSim::Call::SetDeviceConfig, command))
            {
                return false;
            }
            // No command is singled out: ChannelGroupRequest refuses those it has no write record
            // for.
            return ChannelGroupRequest(state, false, loginID, command, count, condBuffer, condSize, statusList,
                                       inBuffer, inSize);
        });
}

namespace
{
// A named read answers the device's record of that name, zeros when it keeps none.
bool NamedRead(const char* name, DaxoSim::Call call, int loginID, void* outBuffer, std::size_t size)
{
    return Sim::With(
        [&](State& state)
        {
            const DaxoSim::Device* device = Admitted(state, call, loginID, outBuffer != nullptr);
            if (device == nullptr)
            {
                return false;
            }
            // The records are kept under the name of the library function that reads them, the
            // same name a test gives to SetLibraryRecord.
            const auto record = device->libraryRecords.find(name);
            ZeroedWithRecord(state, outBuffer, size,
                             record != device->libraryRecords.end() ? &record->second : nullptr);
            return true;
        });
}

// A named write replaces the record its read answers.
bool NamedWrite(const std::string& name, DaxoSim::Call call, int loginID, const void* inBuffer, std::size_t size)
{
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, call))
            {
                return false;
            }
            // A null buffer is accepted together with a size of 0, as in a remote control command
            // without data. An empty record is then stored, which shows that the command came.
            if (inBuffer == nullptr && size != 0)
            {
                return Refuse(state, DaxoSim::kErrorParameter);
            }
            DaxoSim::Device* device = LoggedIn(state, loginID);
            if (device == nullptr)
            {
                return false;
            }
            const auto* bytes = static_cast<const unsigned char*>(inBuffer);
            const auto found = device->libraryRecords.find(name);
            // The name goes along as the key's bytes, from which RestoreRecord builds it again.
            if (!Keep(state, *device, DaxoSim::RecordKind::Named, 0, 0, 0,
                      std::vector<unsigned char>(name.begin(), name.end()), bytes, size,
                      found != device->libraryRecords.end() ? &found->second : nullptr))
            {
                return false;
            }
            device->libraryRecords[name].assign(bytes, bytes + size);
            return true;
        });
}
} // namespace

bool DAXO_GetScaleCFG_V30(int loginID, DAXO_SCALECFG* scale)
{
    Journal::Record("DAXO_GetScaleCFG_V30", loginID);
    return NamedRead("DAXO_GetScaleCFG_V30", DaxoSim::Call::GetScaleCFG, loginID, scale, sizeof(DAXO_SCALECFG));
}

bool DAXO_SetScaleCFG_V30(int loginID, DAXO_SCALECFG* scale)
{
    Journal::Record("DAXO_SetScaleCFG_V30", loginID);
    // Stored under the name of the read, so the next DAXO_GetScaleCFG_V30 gives the record back.
    return NamedWrite("DAXO_GetScaleCFG_V30", DaxoSim::Call::SetScaleCFG, loginID, scale, sizeof(DAXO_SCALECFG));
}

bool DAXO_GetRtspConfig(int loginID, unsigned int command, DAXO_RTSPCFG* rtsp, unsigned int size)
{
    Journal::Record("DAXO_GetRtspConfig", loginID, command, size);
    // A wrong size is refused ahead of everything else, an injected failure included. The With is
    // there because Refuse takes the state. Past this test the size is that of the record, so
    // NamedRead may fill the whole buffer.
    if (size != sizeof(DAXO_RTSPCFG))
    {
        return Sim::With([&](State& state) { return Refuse(state, DaxoSim::kErrorParameter); });
    }
    return NamedRead("DAXO_GetRtspConfig", DaxoSim::Call::GetRtspConfig, loginID, rtsp, size);
}

bool DAXO_SetRtspConfig(int loginID, unsigned int command, DAXO_RTSPCFG* rtsp, unsigned int size)
{
    Journal::Record("DAXO_SetRtspConfig", loginID, command, size);
    if (size != sizeof(DAXO_RTSPCFG))
    {
        return Sim::With([&](State& state) { return Refuse(state, DaxoSim::kErrorParameter); });
    }
    return NamedWrite("DAXO_GetRtspConfig", DaxoSim::Call::SetRtspConfig, loginID, rtsp, size);
}

bool DAXO_RemoteControl(int loginID, unsigned int command, void* inBuffer, unsigned int inSize)
{
    Journal::Record("DAXO_RemoteControl", loginID, command, inSize);
    // Each command number has its own record, so different commands do not overwrite each other,
    // while the same command sent twice leaves the second. A test finds it with LibraryRecord
    // under this name.
    return NamedWrite("DAXO_RemoteControl:" + std::to_string(command), DaxoSim::Call::RemoteControl, loginID, inBuffer,
                      inSize);
}

bool DAXO_GetPDList(int loginID, tagDAXO_PHY_DISK_LIST* list)
{
    Journal::Record("DAXO_GetPDList", loginID);
    return NamedRead("DAXO_GetPDList", DaxoSim::Call::GetPDList, loginID, list, sizeof(*list));
}

bool DAXO_GetArrayList(int loginID, tagDAXO_ARRAY_LIST* list)
{
    Journal::Record("DAXO_GetArrayList", loginID);
    return NamedRead("DAXO_GetArrayList", DaxoSim::Call::GetArrayList, loginID, list, sizeof(*list));
}

bool DAXO_GetVDList(int loginID, tagDAXO_VD_LIST* list)
{
    Journal::Record("DAXO_GetVDList", loginID);
    return NamedRead("DAXO_GetVDList", DaxoSim::Call::GetVDList, loginID, list, sizeof(*list));
}

bool DAXO_GetArraySpaceAlloc(int loginID, unsigned int arrayID, tagDAXO_ARRAY_SPACE_ALLOC_INFO* info)
{
    Journal::Record("DAXO_GetArraySpaceAlloc", loginID, arrayID);
    // The array ID is noted in the journal but is not part of the record's name, so all arrays of
    // a device give the same answer.
    return NamedRead("DAXO_GetArraySpaceAlloc", DaxoSim::Call::GetArraySpaceAlloc, loginID, info, sizeof(*info));
}

bool DAXO_GetIPCProtoList(int loginID, tagDAXO_IPC_PROTO_LIST* list)
{
    Journal::Record("DAXO_GetIPCProtoList", loginID);
    return NamedRead("DAXO_GetIPCProtoList", DaxoSim::Call::GetIPCProtoList, loginID, list, sizeof(*list));
}

bool DAXO_GetAtmFrameFormat_V30(int loginID, int atmID, tagDAXO_ATM_FRAMEFORMAT_V30* format)
{
    Journal::Record("DAXO_GetAtmFrameFormat_V30", loginID, atmID);
    // One record serves every atmID, in the read and in the write; the ID is seen in the journal
    // alone.
    return NamedRead("DAXO_GetAtmFrameFormat_V30", DaxoSim::Call::GetAtmFrameFormat, loginID, format, sizeof(*format));
}

bool DAXO_SetAtmFrameFormat_V30(int loginID, int atmID, tagDAXO_ATM_FRAMEFORMAT_V30* format)
{
    Journal::Record("DAXO_SetAtmFrameFormat_V30", loginID, atmID);
    return NamedWrite("DAXO_GetAtmFrameFormat_V30", DaxoSim::Call::SetAtmFrameFormat, loginID, format, sizeof(*format));
}

bool DAXO_GetAtmProtocol(int loginID, tagDAXO_ATM_PROTOCOL* protocol)
{
    Journal::Record("DAXO_GetAtmProtocol", loginID);
    return NamedRead("DAXO_GetAtmProtocol", DaxoSim::Call::GetAtmProtocol, loginID, protocol, sizeof(*protocol));
}

namespace
{
// counter picks the field of the device that counts this command. Counting is all that happens:
// the device stays online, its logins stay open, and its records are kept.
bool DeviceCommand(DaxoSim::Call call, int loginID, int DaxoSim::Device::*counter)
{
    return Sim::With(
        [&](State& state)
        {
            DaxoSim::Device* device = Admitted(state, call, loginID);
            if (device == nullptr)
            {
                return false;
            }
            ++(device->*counter);
            return true;
        });
}
} // namespace

bool DAXO_RebootDVR(int loginID)
{
    Journal::Record("DAXO_RebootDVR", loginID);
    return DeviceCommand(DaxoSim::Call::RebootDVR, loginID, &DaxoSim::Device::reboots);
}

namespace
{
struct AbilityResolution
{
    int code;
    const char* name; // GBK
};

// The picture sizes of each kind's channels; a storage server captures none.
std::vector<AbilityResolution> KindResolutions(DaxoSim::DeviceKind kind)
{
    // The three camera kinds share the default list. An empty list means that the kind captures
    // nothing, which JpegCaptureAbility turns into a refusal.
    switch (kind)
    {
    case DaxoSim::DeviceKind::Recorder:
        return {{1, "QCIF"}, {0, "CIF"}, {2, "4CIF"}, {3, "D1"}};
    case DaxoSim::DeviceKind::NetworkRecorder:
        return {{0, "CIF"}, {2, "4CIF"}, {19, "720P"}, {27, "1080P\xB8\xDF\xC7\xE5"}};
    case DaxoSim::DeviceKind::StorageServer:
    case DaxoSim::DeviceKind::AlarmHost:
        return {};
    default:
        return {{0, "CIF"}, {2, "4CIF"}, {19, "720P"}, {27, "1080P"}};
    }
}

// Under the lock: a kind-2 entry (not resolutions) first, then the kind-1 entry of the sizes.
bool JpegCaptureAbility(State& state, int loginID, unsigned char* out, unsigned int size)
{
    const DaxoSim::Device* device = LoggedIn(state, loginID);
    if (device == nullptr)
    {
        return false;
    }
    const std::vector<AbilityResolution> sizes = KindResolutions(device->kind);
    if (sizes.empty() || size < sizeof(DAXO_JPEG_CAP_ABILITY))
    {
        // A buffer that is too small is a parameter error, and it wins when the device kind has no
        // sizes either.
        return Refuse(state, size < sizeof(DAXO_JPEG_CAP_ABILITY) ? DaxoSim::kErrorParameter : DaxoSim::kErrorRefused);
    }
    // Built apart from the caller's buffer and copied over whole, so that buffer need not be
    // aligned for the record.
    auto answer = std::make_unique<DAXO_JPEG_CAP_ABILITY>();
    std::memset(answer.get(), 0, sizeof(DAXO_JPEG_CAP_ABILITY));
    answer->iEntryCount = 2;
    answer->struEntries[0].iKind = 2;
    answer->struEntries[0].iItemCount = 1;
    answer->struEntries[0].struItems[0].iIndex = 99;
    std::strncpy(answer->struEntries[0].struItems[0].szName, "JPEG", sizeof(DAXO_ABILITY_ITEM::szName));
    // The entry with the sizes stands second, so a client has to go by iKind and not take the
    // first entry.
    DAXO_ABILITY_ENTRY& entry = answer->struEntries[1];
    entry.iKind = DAXO_ABILITY_RESOLUTION_KIND;
    entry.iItemCount = static_cast<std::int32_t>(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i)
    {
        entry.struItems[i].iIndex = sizes[i].code;
        std::strncpy(entry.struItems[i].szName, sizes[i].name, sizeof(DAXO_ABILITY_ITEM::szName));
    }
    std::memcpy(out, answer.get(), sizeof(DAXO_JPEG_CAP_ABILITY));
    return true;
}
} // namespace

bool DAXO_GetDeviceAbility(int loginID, unsigned int abilityType, void* inBuffer, unsigned int inSize, void* outBuffer,
                           unsigned int outSize)
{
    // -1 in the journal means that the client gave no channel. The channel is for the journal
    // alone; the answer depends on the kind of the device.
    int channel = -1;
    if (inBuffer != nullptr && inSize >= sizeof(channel))
    {
        std::memcpy(&channel, inBuffer, sizeof(channel));
    }
    Journal::Record("DAXO_GetDeviceAbility", loginID, abilityType, channel, outSize);
    return Sim::With(
        [&](State& state)
        {
            if (!Admit(state, DaxoSim::Call::GetDeviceAbility))
            {
                return false;
            }
            if (outBuffer == nullptr || abilityType != DAXO_DEVICE_JPEG_CAP_ABILITY)
            {
                return Refuse(state, DaxoSim::kErrorParameter);
            }
            auto* out = static_cast<unsigned char*>(outBuffer);
            // An answer set by a test replaces the built one for all devices, though the login
            // must still be open. It is cut to the caller's buffer and not refused when it is too
            // long, so broken answers can be tried out.
            const auto crafted = state.abilityAnswers.find(abilityType);
            if (crafted != state.abilityAnswers.end())
            {
                if (LoggedIn(state, loginID) == nullptr)
                {
                    return false;
                }
                std::memset(out, 0, outSize);
                std::memcpy(out, crafted->second.data(), std::min<std::size_t>(crafted->second.size(), outSize));
                return true;
            }
            return JpegCaptureAbility(state, loginID, out, outSize);
        });
}

bool DAXO_RestoreConfig(int loginID)
{
    Journal::Record("DAXO_RestoreConfig", loginID);
    return DeviceCommand(DaxoSim::Call::RestoreConfig, loginID, &DaxoSim::Device::restores);
}

namespace DaxoSim
{
void SetAbilityAnswer(unsigned int abilityType, const std::vector<unsigned char>& answer)
{
    Sim::With([&](State& state) { state.abilityAnswers[abilityType] = answer; });
}

void FailConfigChannel(unsigned int command, int channel, unsigned int error)
{
    // Fails the whole DAXO_GetDVRConfig or DAXO_SetDVRConfig call for this one channel. It stays
    // until SucceedConfig for the command, or a reset.
    return Sim::With([&](State& state) { state.channelConfigFailures[{command, channel}] = error; });
}

void SetChannelStatus(unsigned int command, unsigned int channel, unsigned int status)
{
    // Marks one channel of a group request as failed while the request itself succeeds. The
    // command is the one the client sends, so a read and its write are set separately.
    return Sim::With([&](State& state) { state.channelStatus[{command, channel}] = status; });
}

unsigned int LastReadSizeWord()
{
    return Sim::Get(&State::lastReadSizeWord);
}

bool SetChannelConfig(const std::string& address, unsigned short port, unsigned int readCommand, int channel,
                      const std::vector<unsigned char>& record)
{
    return PutAt(address, port, &Device::channelConfigs, {readCommand, channel}, record);
}

bool SetGroupConfig(const std::string& address, unsigned short port, unsigned int readCommand, int channel,
                    unsigned int group, const std::vector<unsigned char>& record)
{
    // Group 0 is the channel's own record, as in ChannelGroupRequest, and is kept in the other
    // map.
    if (group == 0)
    {
        return SetChannelConfig(address, port, readCommand, channel, record);
    }
    return PutAt(address, port, &Device::groupConfigs, {readCommand, channel, group}, record);
}

std::optional<std::vector<unsigned char>> GroupConfig(const std::string& address, unsigned short port,
                                                      unsigned int readCommand, int channel, unsigned int group)
{
    if (group == 0)
    {
        return ChannelConfig(address, port, readCommand, channel);
    }
    return FindAt(address, port, &Device::groupConfigs, {readCommand, channel, group});
}

std::optional<std::vector<unsigned char>> RegionGroupConfig(const std::string& address, unsigned short port,
                                                            unsigned int readCommand, int channel, unsigned int group,
                                                            unsigned int regionID)
{
    // IDs 0 and 1 share the channel's own records. From 2 on the key is built as
    // ChannelGroupRequest builds it: region 2 with group 0 gives 2 * 16777216 = 33554432.
    if (regionID <= 1)
    {
        return GroupConfig(address, port, readCommand, channel, group);
    }
    return FindAt(address, port, &Device::groupConfigs, {readCommand, channel, group + regionID * kRegionKeyStep});
}

bool SetRegionGroupConfig(const std::string& address, unsigned short port, unsigned int readCommand, int channel,
                          unsigned int group, unsigned int regionID, const std::vector<unsigned char>& record)
{
    // For region 2 and group 0 the number passed on is not 0, so the record goes to the region and
    // not to the channel's own record.
    return SetGroupConfig(address, port, readCommand, channel,
                          regionID <= 1 ? group : group + regionID * kRegionKeyStep, record);
}

bool SetGroupStatus(const std::string& address, unsigned short port, unsigned int command, int channel,
                    unsigned int group, unsigned int status)
{
    // Kept under the command the client sends, read or write, and not under the read command as
    // records are. The group is given without a region part.
    return PutAt(address, port, &Device::groupStatus, {command, channel, group}, status);
}

bool SetRuleRecord(const std::string& address, unsigned short port, unsigned int readCommand,
                   const std::vector<unsigned char>& condition, const std::vector<unsigned char>& record)
{
    // The condition has to be byte for byte what the client sends; ChannelCondition and
    // RegionCondition build it. A record of another size than the rule's is replaced by the empty
    // one at the next request.
    return PutAt(address, port, &Device::ruleRecords, {readCommand, condition}, record);
}

std::optional<std::vector<unsigned char>> RuleRecord(const std::string& address, unsigned short port,
                                                     unsigned int readCommand,
                                                     const std::vector<unsigned char>& condition)
{
    return FindAt(address, port, &Device::ruleRecords, {readCommand, condition});
}

std::vector<unsigned char> ChannelCondition(int channel)
{
    std::vector<unsigned char> condition(4, 0);
    const auto value = static_cast<std::uint32_t>(channel);
    std::memcpy(condition.data(), &value, sizeof(value));
    return condition;
}

std::vector<unsigned char> RegionCondition(int channel, unsigned int regionID)
{
    tagDAXO_RULE_REGION_COND region;
    region.dwChannel = static_cast<std::uint32_t>(channel);
    region.dwRegionID = regionID;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&region);
    return std::vector<unsigned char>(bytes, bytes + sizeof(region));
}

std::optional<std::vector<unsigned char>> ChannelConfig(const std::string& address, unsigned short port,
                                                        unsigned int readCommand, int channel)
{
    return FindAt(address, port, &Device::channelConfigs, {readCommand, channel});
}

bool SetLibraryRecord(const std::string& address, unsigned short port, const std::string& name,
                      const std::vector<unsigned char>& record)
{
    return PutAt(address, port, &Device::libraryRecords, name, record);
}

std::optional<std::vector<unsigned char>> LibraryRecord(const std::string& address, unsigned short port,
                                                        const std::string& name)
{
    return FindAt(address, port, &Device::libraryRecords, name);
}
} // namespace DaxoSim

namespace DaxoPrivate
{
// Gives copies of address and port, which stay good after the lock is released. For an unknown
// login both are left as they were, and the last error is set.
bool LoginDevice(int loginID, std::string& address, unsigned short& port)
{
    return Sim::With(
        [&](State& state)
        {
            const DaxoSim::Device* device = LoggedIn(state, loginID);
            if (device == nullptr)
            {
                return false;
            }
            address = device->address;
            port = device->port;
            return true;
        });
}
} // namespace DaxoPrivate
