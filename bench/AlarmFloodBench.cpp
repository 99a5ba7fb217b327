// The alarm flood as the running client meets it: the demo plug-in's recorders raise 100,000 alarms through the
// device library's callback, the plug-in's factories and the alarm centre (see BenchAlarmSite.h) to the alarm log
// writer (the Local database) and to the UI data controller, and from it to the alarm panel as the main window
// holds it: the panel raised at 1280 x 215 on an offscreen screen with its alarm and event lists, their sorted
// views, the title strip and the hidden pop-up. Reported: the resident memory after 10,000, 50,000 and 100,000
// alarms and the growth per alarm over the last 50,000, each once the log-ID cache's entries have lived their
// longest (what the cache still held at the end is reported beside), and the GUI thread's processor time per alarm
// over the first and the last 10,000 (a start and a stop row each): what a dozen alarms a second take from the
// operator's clicks.

#include "bench/BenchAlarmSite.h"
#include "bench/BenchQtMain.h"
#include "bench/BenchWorld.h"

#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/EventModel.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmLogsSave.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LogIDCacheManager.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/System/SystemManager.h"

#include <Tamber/Singleton.h>
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QPushButton>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <malloc.h>
#include <memory>
#include <string>

namespace tessel::bench
{
namespace
{
constexpr int kAlarms = 100000;
constexpr int kFirstReading = 10000;
constexpr int kMiddleReading = 50000;
constexpr int kPanelWidth = 1280;
// The longest an entry of the log-ID cache lives: 300 seconds and one cleaning cycle of 600.
constexpr std::time_t kCacheLongestLife = 900;

CAlarmCenter* Center()
{
    return Tamber::CSingleton<CAlarmCenter>::Instance();
}

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The alarm log writer has written what was posted to it so far.
bool DrainLog()
{
    std::atomic<bool> done{false};
    return PostWake(*Tamber::CSingleton<CMessageLoopForLog>::Instance(), done) &&
           CBenchAlarmSite::Settle([&] { return done.load(); }, 600000);
}

// The client's alarm road with the panel on show.
struct SFlood
{
    SFlood()
    {
        if (!site.IsReady() ||
            !DBSchema::CreateMissingTables(*Tamber::CSingleton<CSystemDBConn>::Instance(),
                                           DBSchema::Database::System) ||
            !DBSchema::CreateMissingTables(*Tamber::CSingleton<CLocalDBConn>::Instance(), DBSchema::Database::Local))
        {
            return;
        }
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
        Tamber::CSingleton<CLocalDataManager>::Instance()->InitManager();
        Center()->RegisterListener(&logWriter);
        panel = std::make_unique<Tessel::CAlarmEvent>(nullptr);
        panel->resize(kPanelWidth, Tessel::CAlarmEvent::kRaisedHeight);
        panel->show();
        // Raised: the list and the filter boxes on show, as the strip's show button leaves it.
        panel->findChild<QPushButton*>(QStringLiteral("m_pBtnShowHideContent"))->click();
        alarms = panel->findChild<Tessel::CAlarmModel*>();
        events = panel->findChild<Tessel::CEventModel*>();
        if (alarms == nullptr || events == nullptr || !panel->IsRaise())
        {
            return;
        }
        QObject::connect(alarms, &QAbstractItemModel::rowsInserted, alarms,
                         [this](const QModelIndex&, int first, int last) { rows += last - first + 1; });
        site.StartListening();
        ready = true;
    }

    ~SFlood()
    {
        panel.reset();
        Center()->UnregisterListener(&logWriter);
        Tamber::CSingleton<CLocalDataManager>::Instance()->UninitManager();
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
    }

    // Rounds until `until` alarms have begun in all; the GUI thread's processor seconds they took are added to gui.
    bool RunTo(long until, long& done, double& gui)
    {
        while (done < until)
        {
            bool ok = false;
            const double before = ThreadSeconds();
            done += site.Round(ok, [this] { return rows; });
            gui += ThreadSeconds() - before;
            if (!ok)
            {
                return false;
            }
        }
        return true;
    }

    CBenchAlarmSite site;
    CAlarmLogsSave logWriter;
    std::unique_ptr<Tessel::CAlarmEvent> panel;
    Tessel::CAlarmModel* alarms = nullptr;
    Tessel::CEventModel* events = nullptr;
    bool ready = false;
    long rows = 0;
};

int Alarms()
{
    // A smaller run to measure a slow build in reasonable time.
    const char* text = std::getenv("TESSEL_BENCH_FLOOD_ALARMS");
    return text != nullptr && std::atoi(text) > kMiddleReading ? std::atoi(text) : kAlarms;
}

// The resident memory once the writes are done: as it is (raw), and what stays (kept) once the log-ID cache's
// entries have lived their longest. A running client drops them 300 to 900 seconds after their rows were made
// (at a dozen alarms a second at most 10,800 entries, about 1 MiB); a run of minutes would keep every one.
struct SResident
{
    std::size_t raw = 0;
    std::size_t kept = 0;
};

SResident Resident()
{
    DrainLog();
    QCoreApplication::processEvents();
    malloc_trim(0);
    SResident resident;
    resident.raw = ResidentBytes();
    Tamber::CSingleton<CLogIDCacheManager>::Instance()->ClearExpiredCache(std::time(nullptr) + kCacheLongestLife);
    malloc_trim(0);
    resident.kept = ResidentBytes();
    return resident;
}

double MiB(std::size_t bytes)
{
    return static_cast<double>(bytes) / 1048576.0;
}

void BM_AlarmFlood(benchmark::State& state)
{
    SFlood flood;
    if (!flood.ready)
    {
        state.SkipWithError("cannot start the demo site with the alarm panel");
        return;
    }
    const long total = Alarms();
    SResident first;
    SResident middle;
    SResident last;
    long done = 0;
    long middleAlarms = 0;
    double guiFirst = 0;
    double guiLast = 0;
    long firstAlarms = 0;
    long lastAlarms = 0;
    for (auto _ : state)
    {
        if (!flood.RunTo(kFirstReading, done, guiFirst))
        {
            break;
        }
        firstAlarms = done;
        first = Resident();
        double ignored = 0;
        if (!flood.RunTo(kMiddleReading, done, ignored))
        {
            break;
        }
        middleAlarms = done;
        middle = Resident();
        if (!flood.RunTo(total - kFirstReading, done, ignored))
        {
            break;
        }
        const long lastFrom = done;
        if (!flood.RunTo(total, done, guiLast))
        {
            break;
        }
        lastAlarms = done - lastFrom;
        last = Resident();
    }
    if (last.kept == 0)
    {
        state.SkipWithError(("the road stalled after " + std::to_string(done) + " alarms").c_str());
        return;
    }
    const double growth = static_cast<double>(last.kept) - static_cast<double>(middle.kept);
    state.SetItemsProcessed(done);
    state.counters["alarms"] = static_cast<double>(done);
    state.counters["alarm_rows"] = flood.alarms->rowCount();
    state.counters["event_rows"] = flood.events->rowCount();
    state.counters["logged"] = static_cast<double>(LocalRows("AlarmLog"));
    state.counters["rss_10k_MiB"] = MiB(first.kept);
    state.counters["rss_50k_MiB"] = MiB(middle.kept);
    state.counters["rss_end_MiB"] = MiB(last.kept);
    state.counters["growth_MiB"] = growth / 1048576.0;
    state.counters["bytes_per_alarm"] = growth / static_cast<double>(done - middleAlarms);
    state.counters["cache_MiB"] = MiB(last.raw) - MiB(last.kept);
    state.counters["gui_ms_first"] = firstAlarms > 0 ? 1000.0 * guiFirst / static_cast<double>(firstAlarms) : 0.0;
    state.counters["gui_ms_last"] = lastAlarms > 0 ? 1000.0 * guiLast / static_cast<double>(lastAlarms) : 0.0;
}
} // namespace

BENCHMARK(BM_AlarmFlood)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

TESSEL_BENCH_FIGURE("Alarm flood: alarms raised", "BM_AlarmFlood", "alarms", "100,000");
TESSEL_BENCH_FIGURE("Alarm flood: alarms in the alarm log", "BM_AlarmFlood", "logged", "as raised");
TESSEL_BENCH_FIGURE("Alarm flood: rows of the alarm list", "BM_AlarmFlood", "alarm_rows", "1,000");
TESSEL_BENCH_FIGURE("Alarm flood: rows of the event list", "BM_AlarmFlood", "event_rows", "1,000");
TESSEL_BENCH_FIGURE("Alarm flood: resident after 10,000 alarms", "BM_AlarmFlood", "rss_10k_MiB", "-");
TESSEL_BENCH_FIGURE("Alarm flood: resident after 50,000 alarms", "BM_AlarmFlood", "rss_50k_MiB", "-");
TESSEL_BENCH_FIGURE("Alarm flood: resident after 100,000 alarms", "BM_AlarmFlood", "rss_end_MiB", "-");
TESSEL_BENCH_FIGURE("Alarm flood: growth over the last 50,000 alarms", "BM_AlarmFlood", "growth_MiB", "<= 3 MiB");
TESSEL_BENCH_FIGURE("Alarm flood: growth per alarm over the last 50,000 (bytes)", "BM_AlarmFlood", "bytes_per_alarm",
                    "<= 50");
TESSEL_BENCH_FIGURE("Alarm flood: log-ID cache entries not yet expired at the end", "BM_AlarmFlood", "cache_MiB",
                    "dropped after 300 to 900 s");
TESSEL_BENCH_FIGURE("Alarm flood: GUI ms per alarm, first 10,000", "BM_AlarmFlood", "gui_ms_first", "-");
TESSEL_BENCH_FIGURE("Alarm flood: GUI ms per alarm, last 10,000", "BM_AlarmFlood", "gui_ms_last",
                    "<= 2 ms (a dozen a second in under 3 % of the GUI thread)");
} // namespace tessel::bench

TESSEL_BENCH_QT_MAIN()
