// The alarm road at full speed: four threads hand classic motion and alarm-input records of one recorder
// (64 cameras, 64 alarm inputs, imported into the tree) to the device-access layer's callback, as the
// device library would. The factories turn them into alarms on the alarm work thread, and the alarm centre
// gives them to one listener and to the alarm log writer (the Local database).
//
// The argument is how many other alarms are already active (held by a frozen centre clock), to show what
// a repeat's look-up costs as the active list grows. Reported: alarms per second over the whole run, the
// share of alarms that reached the listener and the alarm log (merged repeats count once), the longest delay
// from callback to listener, and the resident memory before and after all alarms expired.

#include "bench/BenchRatio.h"
#include "bench/BenchWorld.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmListener.h"
#include "logical/Alarm/AlarmLogsSave.h"
#include "logical/Alarm/AlarmUploaders.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/MessageLoopForLog.h"

#include <DaxoSDK/DaxoAlarm.h>
#include <DaxoSDK/DaxoDeviceAlarm.h>
#include <Gantrel/Sim.h>
#include <Tamber/Singleton.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace tessel::bench
{
namespace
{
using Clock = std::chrono::steady_clock;

constexpr int kPosters = 4;
constexpr int kCameras = 64;
constexpr int kInputs = 64;
constexpr int kLoginID = 1;
constexpr int kRoadAlarms = 200000;
constexpr int kRoadKeys = kCameras + kInputs; // motion per camera, one per input: what the centre keeps
constexpr std::uint32_t kMotion = 3;
constexpr std::uint32_t kAlarmInput = 0;

CAlarmCenter* Center()
{
    return Tamber::CSingleton<CAlarmCenter>::Instance();
}

long long Now()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// Pictures are not on this road.
class CNoUploads final : public IAlarmUploaders
{
public:
    void PushAlarmPictures(const IAlarm*) override {}
    void FreePic(unsigned int) override {}
    void PushBeginAlarm(unsigned int, unsigned int, unsigned int, std::time_t) override {}
    void RegisterUrlListener(IAlarmListener*) override {}
    void UnregisterUrlListener(IAlarmListener*) override {}
};

// When each road alarm was first handed to the callback, by its object GUID.
class CFirstSeen
{
public:
    void Note(const std::string& guid)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_times.emplace(guid, Now());
    }
    long long Of(const std::string& guid) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_times.find(guid);
        return found != m_times.end() ? found->second : 0;
    }

    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_times.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, long long> m_times;
};

class CCountingListener final : public IAlarmListener
{
public:
    explicit CCountingListener(const CFirstSeen& firstSeen) : m_firstSeen(firstSeen) {}

    bool FilterAlarmType(Alarm::AlarmType) const override { return false; }
    bool FilterDevice(unsigned int, const std::string&) const override { return false; }
    bool FilterChannel(unsigned int) const override { return false; }
    bool FilterAlarmInput(unsigned int) const override { return false; }
    void BeginAlarm(const IAlarm* alarm) override
    {
        const long long seen = m_firstSeen.Of(alarm->GetObjectGUID());
        if (seen != 0)
        {
            ++roadBegins;
            const long long delay = Now() - seen;
            long long longest = longestDelayUs.load();
            while (delay > longest && !longestDelayUs.compare_exchange_weak(longest, delay))
            {
            }
        }
        ++begins;
    }
    void EndAlarm(const IAlarm*) override { ++ends; }
    void AlarmPulseCallBack(const IAlarm*) override {}
    void SetAlarmUrl(unsigned int, unsigned int, long, const std::string&, const std::string&, unsigned int) override {}

    std::atomic<long> begins{0};
    std::atomic<long> roadBegins{0};
    std::atomic<long> ends{0};
    std::atomic<long long> longestDelayUs{0};

private:
    const CFirstSeen& m_firstSeen;
};

bool WaitUntil(const std::function<bool()>& condition, int seconds = 600)
{
    const auto limit = Clock::now() + std::chrono::seconds(seconds);
    while (!condition())
    {
        if (Clock::now() > limit)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool Drain(Tamber::CMessageLoopWorkThread& loop)
{
    std::atomic<bool> done{false};
    return PostWake(loop, done) && WaitUntil([&] { return done.load(); });
}

IAlarm* IdleAlarm(int index)
{
    return new CChannelAlarm(static_cast<Alarm::AlarmType>(kMotion), "idle-device", "Idle", Device::ENCODE_DEVICE,
                             CBenchWorld::kNorvPlugin, std::time(nullptr), "idle-" + std::to_string(index), "Idle",
                             ALARM_NO_ID, ALARM_NO_ID);
}

int RoadAlarms()
{
    // A smaller run to measure a slow build in reasonable time.
    const char* text = std::getenv("TESSEL_BENCH_ROAD_ALARMS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : kRoadAlarms;
}

// One poster's share: motion on camera (n % 64) and an alarm on input (n % 64) + 1, taking turns.
void Post(int poster, int count, CFirstSeen& firstSeen, const std::string& device)
{
    DAXO_ALARMER alarmer;
    std::memset(&alarmer, 0, sizeof(alarmer));
    alarmer.lUserID = kLoginID;
    DAXO_ALARMINFO_V30 record;
    for (int i = 0; i < count; ++i)
    {
        const int n = i * kPosters + poster;
        std::memset(&record, 0, sizeof(record));
        std::string guid;
        if (n % 2 == 0)
        {
            const int camera = (n / 2) % kCameras;
            record.dwAlarmType = kMotion;
            record.byChannel[camera] = 1;
            guid = device + "-ch-" + std::to_string(camera + 1);
        }
        else
        {
            const int input = (n / 2) % kInputs + 1;
            record.dwAlarmType = kAlarmInput;
            record.dwAlarmInputNumber = static_cast<std::uint32_t>(input);
            guid = device + "-ai-" + std::to_string(input);
        }
        if (n < 2 * kRoadKeys)
        {
            firstSeen.Note(guid);
        }
        GantrelSim::RaiseAlarm(0x4000, &alarmer, reinterpret_cast<char*>(&record), sizeof(record));
    }
}

// One world for the process: the recorder imported, the Local database, the centre running with its
// clock standing still while the alarms run, so that nothing expires before it is counted.
struct SRoad
{
    SRoad()
    {
        ready = world.IsReady() && world.AddImportedDevice(kLoginID, kCameras, kInputs, 0) &&
                DBSchema::CreateMissingTables(*Tamber::CSingleton<CLocalDBConn>::Instance(), DBSchema::Database::Local);
        if (!ready)
        {
            return;
        }
        Tamber::CSingleton<CLocalDataManager>::Instance()->InitManager();
        Center()->SetClock([this] { return centreTime.load(); });
        Center()->SetUploaders(&uploads);
        Center()->RegisterListener(&listener);
        Center()->RegisterListener(&logWriter);
        Center()->InitCenter();
        // The pools of records and tasks grow to what the road needs once and are kept (never shrunk);
        // the figures of memory are taken after that.
        Run(RoadAlarms(), 0);
        ExpireAll();
    }

    // The alarms posted, produced and taken by the centre (a last alarm behind them all has begun), and
    // the log writes they made done.
    void Run(int alarms, long begunBefore)
    {
        std::vector<std::thread> posters;
        for (int p = 0; p < kPosters; ++p)
        {
            posters.emplace_back(Post, p, alarms / kPosters, std::ref(firstSeen), "dev-" + std::to_string(kLoginID));
        }
        for (std::thread& poster : posters)
        {
            poster.join();
        }
        Drain(*Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance());
        const long expected = begunBefore + std::min(kRoadKeys, alarms) + 1;
        Center()->PushAlarm(IdleAlarm(-1));
        WaitUntil([&] { return listener.begins.load() >= expected; });
        Drain(*Tamber::CSingleton<CMessageLoopForLog>::Instance());
    }

    // Everything expires; the next run starts from an empty centre.
    void ExpireAll()
    {
        const long begun = listener.begins.load();
        centreTime += 11;
        WaitUntil([&] { return listener.ends.load() >= begun; }, 60);
        centreTime += 11;
    }

    ~SRoad()
    {
        if (!ready)
        {
            return;
        }
        Center()->UninitCenter();
        Center()->ClearAlarm();
        Center()->UnregisterListener(&logWriter);
        Center()->UnregisterListener(&listener);
        Center()->SetUploaders(nullptr);
        Center()->SetClock(nullptr);
        Tamber::CSingleton<CLocalDataManager>::Instance()->UninitManager();
    }

    CBenchWorld world;
    bool ready = false;
    std::atomic<std::time_t> centreTime{std::time(nullptr)};
    CNoUploads uploads;
    CFirstSeen firstSeen;
    CCountingListener listener{firstSeen};
    CAlarmLogsSave logWriter;
};

void BM_AlarmRoad(benchmark::State& state)
{
    static SRoad road;
    if (!road.ready)
    {
        state.SkipWithError("cannot build the world");
        return;
    }
    CCountingListener& listener = road.listener;
    const int active = static_cast<int>(state.range(0));
    const int alarms = RoadAlarms();
    const long begunBefore = listener.begins.load();
    const long roadBefore = listener.roadBegins.load();
    const int loggedBefore = LocalRows("AlarmLog");
    listener.longestDelayUs = 0;
    road.firstSeen.Clear();

    for (int i = 0; i < active; ++i)
    {
        Center()->PushAlarm(IdleAlarm(i));
    }
    WaitUntil([&] { return listener.begins.load() >= begunBefore + active; });
    // The fake device manager's own call log is not the system's memory.
    road.world.m_norv.ClearCalls();
    malloc_trim(0);
    const std::size_t before = ResidentBytes();

    for (auto _ : state)
    {
        road.Run(alarms, begunBefore + active);
    }
    const int logged = LocalRows("AlarmLog") - loggedBefore;
    const long roadBegins = listener.roadBegins.load() - roadBefore;
    const long begun = listener.begins.load();

    road.ExpireAll();
    road.world.m_norv.ClearCalls();
    malloc_trim(0);
    const std::size_t after = ResidentBytes();

    const int expectedRoad = std::min(kRoadKeys, alarms);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * alarms);
    state.counters["active"] = active;
    state.counters["listener_share"] = static_cast<double>(roadBegins) / expectedRoad;
    state.counters["log_share"] = static_cast<double>(logged) / expectedRoad;
    state.counters["ended_share"] = begun > 0 ? static_cast<double>(listener.ends.load()) / begun : 0.0;
    state.counters["max_delay_ms"] = listener.longestDelayUs.load() / 1000.0;
    state.counters["rss_before_MiB"] = before / 1048576.0;
    state.counters["rss_after_MiB"] = after / 1048576.0;
}
} // namespace

BENCHMARK(BM_AlarmRoad)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

TESSEL_BENCH_FIGURE("Alarm road, 0 other active", "BM_AlarmRoad/0", "items_per_second", ">= 10000/s");
TESSEL_BENCH_FIGURE("Alarm road, 1,000 other active", "BM_AlarmRoad/1000", "items_per_second", ">= 10000/s, flat");
TESSEL_BENCH_FIGURE("Alarm road, 10,000 other active", "BM_AlarmRoad/10000", "items_per_second", ">= 10000/s, flat");
TESSEL_BENCH_FIGURE("Alarm road, 100,000 other active", "BM_AlarmRoad/100000", "items_per_second", ">= 10000/s, flat");
TESSEL_BENCH_FIGURE("Alarm road: share reaching the listener", "BM_AlarmRoad/0", "listener_share", "1");
TESSEL_BENCH_FIGURE("Alarm road: share in the alarm log", "BM_AlarmRoad/0", "log_share", "1");
TESSEL_BENCH_FIGURE("Alarm road: longest delay to the listener", "BM_AlarmRoad/0", "max_delay_ms", "< 1000 ms");
TESSEL_BENCH_FIGURE("Alarm road: resident before", "BM_AlarmRoad/0", "rss_before_MiB", "-");
TESSEL_BENCH_FIGURE("Alarm road: resident after expiry", "BM_AlarmRoad/0", "rss_after_MiB", "before + a few MiB");
} // namespace tessel::bench

TESSEL_BENCH_MAIN()
