// Memory under alarms: the demo plug-in's recorders raise 100,000 alarms (motion and video loss on every channel,
// every alarm input) through the device library's callback, the plug-in's factories and the alarm centre to the
// UI data controller, the alarm panel's listener and the alarm list; each alarm also enters the event list, as
// the information manager's event entries do. The centre's clock is the benchmark's: each round raises every
// alarm of the site once and then lets all of them end, so every alarm is a start row and a stop row of the
// list. Reported: the resident memory after 10,000 and after 100,000 alarms, and the growth between them (both
// lists are at their 1,000-row caps long before 10,000 alarms).

#include "bench/BenchAlarmSite.h"
#include "bench/BenchQtMain.h"
#include "bench/BenchWorld.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/EventModel.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>

#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <string>

namespace tessel::bench
{
namespace
{
constexpr int kAlarms = 100000;
constexpr int kFirstReading = 10000;

// The client as its start-up leaves it for alarms, with the alarm panel's two lists.
struct SSite
{
    SSite()
    {
        if (!site.IsReady())
        {
            return;
        }
        alarms = std::make_unique<Tessel::CAlarmModel>();
        events = std::make_unique<Tessel::CEventModel>();
        QObject::connect(alarms.get(), &QAbstractItemModel::rowsInserted, alarms.get(),
                         [this](const QModelIndex&, int first, int last) { rows += last - first + 1; });
        site.StartListening();
        ready = true;
    }

    long Round(bool& ok)
    {
        return site.Round(ok, [this] { return rows; });
    }

    CBenchAlarmSite site;
    bool ready = false;
    std::unique_ptr<Tessel::CAlarmModel> alarms;
    std::unique_ptr<Tessel::CEventModel> events;
    long rows = 0;
};

int Alarms()
{
    // A smaller run to measure a slow build in reasonable time.
    const char* text = std::getenv("TESSEL_BENCH_MEMORY_ALARMS");
    return text != nullptr && std::atoi(text) > kFirstReading ? std::atoi(text) : kAlarms;
}

std::size_t Resident()
{
    QCoreApplication::processEvents();
    malloc_trim(0);
    return ResidentBytes();
}

void BM_AlarmMemory(benchmark::State& state)
{
    SSite site;
    if (!site.ready)
    {
        state.SkipWithError("cannot start the demo site");
        return;
    }
    const int total = Alarms();
    std::size_t first = 0;
    std::size_t last = 0;
    long done = 0;
    for (auto _ : state)
    {
        while (done < total)
        {
            bool ok = false;
            done += site.Round(ok);
            if (!ok)
            {
                state.SkipWithError(("the road stalled after " + std::to_string(done) + " alarms").c_str());
                return;
            }
            if (first == 0 && done >= kFirstReading)
            {
                first = Resident();
            }
        }
        last = Resident();
    }
    state.SetItemsProcessed(done);
    state.counters["alarms"] = static_cast<double>(done);
    state.counters["alarm_rows"] = site.alarms->rowCount();
    state.counters["event_rows"] = site.events->rowCount();
    state.counters["rss_10k_MiB"] = first / 1048576.0;
    state.counters["rss_end_MiB"] = last / 1048576.0;
    state.counters["growth_MiB"] = (static_cast<double>(last) - static_cast<double>(first)) / 1048576.0;
}
} // namespace

BENCHMARK(BM_AlarmMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

TESSEL_BENCH_FIGURE("Alarm memory: alarms raised", "BM_AlarmMemory", "alarms", "100,000");
TESSEL_BENCH_FIGURE("Alarm memory: rows of the alarm list", "BM_AlarmMemory", "alarm_rows", "1,000");
TESSEL_BENCH_FIGURE("Alarm memory: rows of the event list", "BM_AlarmMemory", "event_rows", "1,000");
TESSEL_BENCH_FIGURE("Alarm memory: resident after 10,000 alarms", "BM_AlarmMemory", "rss_10k_MiB", "-");
TESSEL_BENCH_FIGURE("Alarm memory: resident after 100,000 alarms", "BM_AlarmMemory", "rss_end_MiB", "-");
TESSEL_BENCH_FIGURE("Alarm memory: growth over the last 90,000 alarms", "BM_AlarmMemory", "growth_MiB", "<= 5 MiB");
} // namespace tessel::bench

TESSEL_BENCH_QT_MAIN()
