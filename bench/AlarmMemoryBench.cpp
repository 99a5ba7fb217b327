// Memory under alarms: the demo plug-in's recorders raise 100,000 alarms (motion and video loss on every channel,
// every alarm input) through the device library's callback, the plug-in's factories and the alarm centre to the
// UI data controller, the alarm panel's listener and the alarm list; each alarm also enters the event list, as
// the information manager's event entries do. The centre's clock is the benchmark's: each round raises every
// alarm of the site once and then lets all of them end, so every alarm is a start row and a stop row of the
// list. Reported: the resident memory after 10,000 and after 100,000 alarms, and the growth between them (both
// lists are at their 1,000-row caps long before 10,000 alarms).

#include "bench/BenchQtMain.h"
#include "bench/BenchWorld.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/EventModel.h"

#include "controller/Plugin/AlarmCenterDelegate.h"
#include "controller/Plugin/ControllerAlarmListener.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmListener.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/FileUtil.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

namespace tessel::bench
{
namespace
{
constexpr int kRecorders = 4;
constexpr int kChannels = 64;
constexpr int kInputs = 64;
constexpr int kAlarms = 100000;
constexpr int kFirstReading = 10000;
constexpr unsigned short kPort = 8000;

CAlarmCenter* Center()
{
    return Tamber::CSingleton<CAlarmCenter>::Instance();
}

CPluginManager* Plugins()
{
    return Tamber::CSingleton<CPluginManager>::Instance();
}

std::string Address(int recorder)
{
    return "192.0.2." + std::to_string(101 + recorder);
}

// The benchmark's site: recorders with every channel and alarm input the device family allows.
std::string SiteText()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SimSite>\n";
    for (int recorder = 0; recorder < kRecorders; ++recorder)
    {
        text += "<Device Kind=\"Recorder\" Name=\"Bench DVR " + std::to_string(recorder + 1) + "\" Address=\"" +
                Address(recorder) + "\" Port=\"8000\" User=\"admin\" Password=\"Bench.Site-2031\" Serial=\"SIMBEN000" +
                std::to_string(recorder + 1) + "\" Added=\"1\">\n";
        for (int n = 1; n <= kChannels; ++n)
        {
            text += "<Channel No=\"" + std::to_string(n) + "\" Name=\"Camera " + std::to_string(n) + "\"/>\n";
        }
        for (int n = 1; n <= kInputs; ++n)
        {
            text += "<AlarmInput No=\"" + std::to_string(n) + "\" Name=\"Input " + std::to_string(n) + "\"/>\n";
        }
        text += "</Device>\n";
    }
    return text + "</SimSite>\n";
}

bool Settle(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition())
    {
        if (elapsed.elapsed() > milliseconds)
        {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Counts what the centre tells: every alarm's start and end.
class CCounter final : public IAlarmListener
{
public:
    bool FilterAlarmType(Alarm::AlarmType) const override { return false; }
    bool FilterDevice(unsigned int, const std::string&) const override { return false; }
    bool FilterChannel(unsigned int) const override { return false; }
    bool FilterAlarmInput(unsigned int) const override { return false; }
    void BeginAlarm(const IAlarm*) override { ++begins; }
    void EndAlarm(const IAlarm*) override { ++ends; }
    void AlarmPulseCallBack(const IAlarm*) override {}
    void SetAlarmUrl(unsigned int, unsigned int, long, const std::string&, const std::string&, unsigned int) override {}

    std::atomic<long> begins{0};
    std::atomic<long> ends{0};
};

// The client as its start-up leaves it for alarms: the demo plug-in with the benchmark's site imported, the
// UI data controller listening to the centre, and the alarm panel's two lists.
struct SSite
{
    SSite()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessel-bench-alarms-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
        {
            return;
        }
        folder = pattern + "/";
        Tamber::FileUtil::SetCurExeDir(folder);
        OxelGUIToolkit::SetTargetPath(QString::fromStdString(folder));
        std::ofstream(folder + "Plugin.xml")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PluginList>\n"
               "    <Plugin id=\"NorvDevicePlugin\" type=\"manager\">SimDevicePlugin.so</Plugin>\n</PluginList>\n";
        std::ofstream(folder + "SimSite.xml") << SiteText();
        const QString built = QCoreApplication::applicationDirPath() + "/../bin/SimDevicePlugin.so";
        if (!QFile::copy(built, QString::fromStdString(folder + "SimDevicePlugin.so")) ||
            !DBSchema::CreateMissingTables(*Tamber::CSingleton<CEntityDBConn>::Instance(),
                                           DBSchema::Database::Entity) ||
            !Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->Start() ||
            !Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance()->Start())
        {
            return;
        }
        Center()->SetClock([this] { return now.load(); });
        Center()->RegisterListener(&counter);
        Center()->InitCenter();
        Plugins()->Init();
        const bool imported = Settle(
            []
            {
                std::vector<Tamber::CScopedRefptr<CGroup>> groups;
                Tamber::CSingleton<CGroupManager>::Instance()->GetAllGroups(groups);
                return groups.size() == kRecorders;
            },
            120000);
        if (!imported)
        {
            return;
        }
        DaxoSim::StopPeriodicAlarms();
        facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        tessel::CControllerAlarmListener::Attach(*facade);
        facade->InitController(nullptr, nullptr, &delegate, Plugins()->GetIGroupManager());
        facade->InitAlarmListener(Plugins()->GetIAbstractNorvDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                  nullptr);
        alarms = std::make_unique<Tessel::CAlarmModel>();
        events = std::make_unique<Tessel::CEventModel>();
        QObject::connect(alarms.get(), &QAbstractItemModel::rowsInserted, alarms.get(),
                         [this](const QModelIndex&, int first, int last) { rows += last - first + 1; });
        facade->StartListenAlarm();
        ready = true;
    }

    ~SSite()
    {
        alarms.reset();
        events.reset();
        if (facade != nullptr)
        {
            facade->UninitAlarmListener();
            facade->UninitController();
            delete facade;
        }
        Plugins()->Uninit();
        Tamber::CSingleton<CGroupManager>::Instance()->UninitManager();
        Center()->UninitCenter();
        Center()->UnregisterListener(&counter);
        Center()->ClearAlarm();
        Center()->SetClock(nullptr);
        Tamber::CSingleton<CMessageLoopForAlarmFactory>::Instance()->Stop();
        Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->Stop();
        DaxoSim::Reset();
        OxelGUIToolkit::SetTargetPath(QString());
        Tamber::FileUtil::SetCurExeDir(std::string());
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Every alarm of the site starts once, each entering the event list, and then all of them end. Returns
    // how many started; false in ok when the road stalled.
    long Round(bool& ok)
    {
        const long begunBefore = counter.begins.load();
        const long rowsBefore = rows;
        for (int recorder = 0; recorder < kRecorders; ++recorder)
        {
            for (int n = 1; n <= kChannels; ++n)
            {
                DaxoSim::RaiseAlarm(Address(recorder), kPort, DaxoSim::AlarmKind::Motion, n);
                DaxoSim::RaiseAlarm(Address(recorder), kPort, DaxoSim::AlarmKind::VideoLoss, n);
            }
            for (int n = 1; n <= kInputs; ++n)
            {
                DaxoSim::RaiseAlarm(Address(recorder), kPort, DaxoSim::AlarmKind::AlarmInput, n);
            }
        }
        const long expected = kRecorders * (2 * kChannels + kInputs);
        ok = Settle([&] { return counter.begins.load() >= begunBefore + expected; }, 30000);
        const long begun = counter.begins.load() - begunBefore;
        for (long i = 0; i < begun; ++i)
        {
            Information()->ShowEventInformation(QStringLiteral("Alarm %1 started").arg(begunBefore + i + 1));
        }
        now += 11;
        ok = ok && Settle([&] { return counter.ends.load() >= counter.begins.load(); }, 30000);
        // The list has every start and stop row the controller handed on.
        ok = ok && Settle([&] { return rows >= rowsBefore + 2 * begun; }, 30000);
        return begun;
    }

    static Vistrel::CInformationMgr* Information()
    {
        return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    }

    std::string folder;
    bool ready = false;
    std::atomic<std::time_t> now{2000000000};
    CCounter counter;
    CAlarmCenterDelegate delegate;
    CPublicClientController* facade = nullptr;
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
