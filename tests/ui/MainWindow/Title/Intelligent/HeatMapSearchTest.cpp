// One camera's heat map search through the framework, against the simulated device and storage server: the
// signals a receiver on the GUI thread records, the error boxes and the library calls.

#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchFixture.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchSupport.h"

#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/SearchHeatMapDataController.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoHeatMap.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include <atomic>
#include <cstring>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <thread>

namespace tessel::test
{
namespace
{
using Tessel::CSearchHeatMapDataController;
using Tessel::HeatMapDataStruct;
using ::testing::ElementsAre;

// Drives heat map searches against a simulated camera and storage server and compares the signals,
// error boxes, kept data and library calls with what each case expects. A test sets up the
// simulators first, then lets a recorder watch a controller, starts the search and reads the data
// once the search is over. Searches that should succeed go through SearchesTheDay, while failures,
// refusals, interrupts and deletion need a controller the test holds itself. The observer list
// that carries the notifications has a test apart, with a plain source and two extra threads.
constexpr const char* kCameraAddress = "192.0.2.71";
constexpr const char* kServerAddress = "192.0.2.72";
constexpr const char* kHeatMap = "{\"vca\": {\"heatMap\": true}}";

// Sets only the size, the hour and the value, which is what one map entry needs: SlotRecord(3, 30)
// is expected back as 3 -> 30 in the data.
tagDAXO_HEATMAP_RECORD SlotRecord(int hour, std::uint32_t value)
{
    tagDAXO_HEATMAP_RECORD record;
    record.dwSize = sizeof(record);
    record.struStartTime.byHour = static_cast<unsigned char>(hour);
    record.dwTimeHeatMapValue = value;
    return record;
}

// Describes a picture without holding it. The bytes travel in the script's pictures list, so the
// length must fit the entry there: PictureRecord(3, 7, 2) goes with {2, 2, 2}.
tagDAXO_HEATMAP_RECORD PictureRecord(std::size_t length, std::uint32_t high, std::uint32_t low)
{
    tagDAXO_HEATMAP_RECORD record;
    record.dwSize = sizeof(record);
    record.dwPicLen = static_cast<std::uint32_t>(length);
    record.lpPicMarker = 1;
    record.dwMaxHeatMapValue = high;
    record.dwMinHeatMapValue = low;
    return record;
}
} // namespace

// The base fixture gets this object in its constructor. It joins both addresses under one port and
// names the simulator function that sets up heat map channels, so the shared set-up can serve this
// kind of search.
const StatisticsSearchWorld kWorld{kCameraAddress, kServerAddress, kPort, kHeatMap, &DaxoSim::SetHeatMapChannel, false};

class CHeatMapSearchTest : public CStatisticsSearchTest
{
public:
    CHeatMapSearchTest() : CStatisticsSearchTest(kWorld) {}

    // Searches the camera's day with a controller of its own: a success, and the data it kept.
    ::testing::AssertionResult SearchesTheDay(HeatMapDataStruct& data)
    {
        CSearchRecorder recorder;
        // Declared after the recorder and therefore destroyed before it, so the recorder still
        // exists while the controller goes away. A new controller for each call also means that no
        // data of an earlier search can be mistaken for this one's.
        CSearchHeatMapDataController controller;
        ::testing::AssertionResult searched = SucceedsForCameraSeven(
            controller, recorder, [&] { return controller.SearchHeatMapData(&m_camera, kBegin, kEnd, 1); });
        // After a failed search the caller's struct stays as it was, so callers assert the result
        // before they look at the data.
        if (searched)
        {
            controller.GetHeatMapData(data);
        }
        return searched;
    }
};

// Each state a source can tell, handed to a controller as the notification loop would: the state type the event
// carries, the signals in their order and the error box of a failure only. A state outside 0 to 3 does nothing.
TEST_F(CHeatMapSearchTest, EachNotifiedStateGivesItsSignalsInOrderAndOnlyAFailureShowsTheBox)
{
    const Tessel::CSearchIntelligentEvent none;
    // 1000 is QEvent::User, the first number Qt leaves to applications.
    EXPECT_EQ(none.type(), static_cast<QEvent::Type>(1000));
    EXPECT_EQ(none.GetStateType(), 0);
    EXPECT_EQ(none.GetCameraStruct().uiCameraID, tessel::CameraStruct().uiCameraID);
    EXPECT_FALSE(none.IsCounting());
    // QMetaType::type gives 0 for a name that is not registered. Qt needs the registration to
    // carry the type through a queued connection, and it looks the type up by its written name,
    // which is why the unqualified spelling is checked as well further down.
    EXPECT_NE(QMetaType::type("Tessel::CSearchIntelligentEvent"), 0);

    // For the states 0 to 3 the expected type is the state plus one, so state 2 gives type 3. Type
    // 0 is left for values that are no state, and it is also what a default event reports.
    struct Case
    {
        int state;
        int type;
        std::vector<std::string> signals_;
        std::size_t boxes;
    };
    // -1 and 4 lie directly beside the valid range and the lowest int at its far end, so a check
    // that misses either bound shows up here.
    const std::vector<Case> cases = {
        {-1, 0, {}, 0},
        {0, 1, {"Start:7"}, 0},
        {1, 2, {"Interrupt:7", "Complete:7"}, 0},
        {2, 3, {"Failed:7", "Complete:7"}, 1},
        {3, 4, {"Succ:7", "Complete:7"}, 0},
        {4, 0, {}, 0},
        {std::numeric_limits<int>::min(), 0, {}, 0},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.state);
        // Boxes are counted per row. Without the reset the box of state 2 would still be there in
        // the rows for 3 and 4, which expect none.
        VistrelSim::Reset();
        CSearchRecorder recorder;
        CSearchHeatMapDataController controller;
        recorder.Watch(controller);
        EXPECT_NE(QMetaType::type("CSearchIntelligentEvent"), 0);
        Tessel::CIntelligentSearchObserver::Param param;
        param.nState = row.state;
        param.struCamera = m_camera.record;
        // The same error pair goes with each state, so the rows also show that the state decides
        // about the box and not the presence of an error code.
        param.nErrorModule = 1;
        param.nErrorCode = 23;
        EXPECT_EQ(Tessel::CSearchIntelligentEvent::SwitchIntelligentSearchStateType(param), row.type);
        EXPECT_EQ(Tessel::CSearchIntelligentEvent(param).GetStateType(), row.type);
        controller.UpdateSearchState(param);
        // Delivers what the call may have posted to this thread, so the signal list is complete
        // before it is compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(recorder.signals_, row.signals_);
        // This holds for state 0 too: a notified start emits its signal but does not make the
        // controller count as searching, because no search was begun through it.
        EXPECT_FALSE(controller.IsSearching());
        if (row.boxes == 1)
        {
            ASSERT_TRUE(OneFailureBox());
        }
        else
        {
            ASSERT_EQ(ErrorBoxes().size(), row.boxes);
        }
    }
}

namespace
{
// Overrides nothing but ClearData, so the observer list and GetData tested with it are those of
// the base class.
class CPlainSource : public Tessel::CIntelligentSearchData
{
public:
    void ClearData() override {}
};

class CCallObserver : public Tessel::CIntelligentSearchObserver
{
public:
    void UpdateSearchState(const Param& param) override
    {
        // Recorded before the hook runs, so a state is on the list even while the hook blocks.
        states.push_back(param.nState);
        // Calling an empty std::function throws, and the test empties the hook by assigning
        // nullptr.
        if (during)
        {
            during();
        }
    }
    // A plain vector that another thread may append to during a notification; the test reads it
    // only before that thread starts or after it is joined.
    std::vector<int> states;
    std::function<void()> during;
};
} // namespace

// The observer list of a source: the one registered last is called first; one marked for removal is skipped from the
// next walk on; a synchronous removal waits until the notification calling the observer has returned.
TEST(CIntelligentSearchDataTest, TheObserverListCallsFrontFirstSkipsMarkedOnesAndRemovesNoneInACall)
{
    CPlainSource source;
    std::vector<std::string> order;
    CCallObserver early;
    CCallObserver late;
    // Both hooks append to one list, as the observers' own state lists could not tell which of
    // them was called first.
    early.during = [&order] { order.push_back("early"); };
    late.during = [&order] { order.push_back("late"); };
    source.RegisterObserver(&early);
    source.RegisterObserver(&late);
    Tessel::CIntelligentSearchObserver::Param param;
    param.nState = 3;
    source.NotifyObserversEIT(param);
    EXPECT_THAT(order, ElementsAre("late", "early"));

    source.AsyncUnregisterObserver(&late);
    param.nState = 1;
    source.NotifyObserversEIT(param);
    // late keeps the single 3 from before it was marked, while early has received both states.
    EXPECT_THAT(late.states, ElementsAre(3));
    EXPECT_THAT(early.states, ElementsAre(3, 1));

    // The notification holds in the observer's call; the removal returns only after it.
    std::promise<void> entered;
    std::promise<void> release;
    // A std::function must be copyable and so must the lambda stored in it. A std::future can only
    // be moved, hence the shared one.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> removed{false};
    std::atomic<bool> removing{false};
    // Starts as true so that the check at the end fails if the hook never ran.
    bool removedInCall = true;
    early.during = [&entered, released, &removed, &removedInCall]
    {
        // A promise takes its value once and throws at a second attempt, so this hook serves
        // exactly one notification and has to be gone before the next.
        entered.set_value();
        released.wait();
        // Read while the notification is still inside the observer. If the removal had already
        // returned by now, the observer could be destroyed under a running call.
        removedInCall = removed.load();
    };
    CScopeGuard open([&release] { release.set_value(); });
    // The state is captured by copy but the source by reference, so the thread must be joined
    // before the source leaves the scope.
    std::thread notifier([&source, param] { source.NotifyObserversEIT(param); });
    // The remover may start only when the notification is inside the observer; otherwise it could
    // take early off the list first and there would be no call to wait for.
    entered.get_future().wait();
    std::thread remover(
        [&source, &early, &removed, &removing]
        {
            // Raised just before the blocking call, since nothing after that call can run until
            // the observer is let go.
            removing = true;
            source.SyncUnregisterObserver(&early);
            removed = true;
        });
    // Releasing comes before joining, or the notifier would wait for a release that never comes.
    // As a guard this also covers an early exit, where destroying a joinable std::thread would
    // terminate the program.
    CScopeGuard joined(
        [&]
        {
            open.Undo();
            notifier.join();
            remover.join();
        });
    EXPECT_TRUE(WaitFor([&removing] { return removing.load(); }));
    joined.Undo();
    EXPECT_FALSE(removedInCall);
    EXPECT_TRUE(removed.load());
    early.during = nullptr;
    source.NotifyObserversEIT(param);
    // The third entry comes from the notification on the other thread; the last one adds nothing
    // because early is off the list by then.
    EXPECT_THAT(early.states, ElementsAre(3, 1, 1));
    // Filled beforehand so that an empty result proves GetData cleared the vector while still
    // reporting success.
    std::vector<int> data{5};
    EXPECT_TRUE(source.GetData(data));
    EXPECT_TRUE(data.empty());
}

TEST_F(CHeatMapSearchTest, TheDeviceAnswersEveryHourAndThePictureOfItsChannel)
{
    HeatMapDataStruct data;
    ASSERT_TRUE(SearchesTheDay(data));
    ASSERT_EQ(data.mapData.size(), 24);
    // The first argument is the channel: 1 for the camera here, 33 for the server in the next
    // test. QMap::value gives 0 for a missing hour.
    EXPECT_EQ(data.mapData.value(13), DaxoSim::HeatMapValue(1, 1, 13));
    const std::vector<unsigned char> picture = DaxoSim::HeatMapPicture();
    EXPECT_EQ(data.picture,
              QByteArray(reinterpret_cast<const char*>(picture.data()), static_cast<int>(picture.size())));
    EXPECT_EQ(data.uiMaxHeatValue, DaxoSim::kHeatMapHighest);
    EXPECT_TRUE(ErrorBoxes().empty());
    // The call text begins with the login and has the channel in third place, so this pins down
    // who was asked and for which channel.
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig", std::to_string(m_cameraLogin) + ", 5083, 1, 152"), 1);
    EXPECT_EQ(CountCalls("DAXO_StopRemoteConfig"), 1);
}

TEST_F(CHeatMapSearchTest, AStorageServerWithSlotsAnswersInsteadOfTheDevice)
{
    RecordOnServer(1);
    m_camera.storageGUID = "storage-guid";
    // The server's channel number differs from the camera's, so the value at 13 o'clock alone
    // tells which of the two answered.
    DaxoSim::SetHeatMapChannel(kServerAddress, kPort, 33, true);
    HeatMapDataStruct data;
    ASSERT_TRUE(SearchesTheDay(data));
    EXPECT_EQ(data.mapData.value(13), DaxoSim::HeatMapValue(33, 1, 13));
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig", std::to_string(m_serverLogin) + ", 5083, 33"), 1);
    // The comma closes the login number; without it login 1 would also match a call made with
    // login 12.
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig", std::to_string(m_cameraLogin) + ","), 0);
}

TEST_F(CHeatMapSearchTest, AStorageServerWithOnlyAPictureLeavesTheQueryToTheDevice)
{
    RecordOnServer(1);
    m_camera.storageGUID = "storage-guid";
    DaxoSim::NextConfigScript script;
    // One picture and no hour at all. The server's session succeeds, yet without slots it does not
    // count as an answer and the device is asked next.
    script.statuses = {DAXO_GET_NEXT_STATUS_SUCCESS};
    script.records = {PictureRecord(3, 10, 0)};
    script.pictures = {{1, 2, 3}};
    DaxoSim::ScriptNextRemoteConfig(m_serverLogin, DAXO_GET_HEATMAP_RESULT, script);
    HeatMapDataStruct data;
    ASSERT_TRUE(SearchesTheDay(data));
    EXPECT_EQ(data.mapData.size(), 24);
    EXPECT_EQ(data.uiMaxHeatValue, DaxoSim::kHeatMapHighest); // the device's picture, not the server's
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig", std::to_string(m_serverLogin) + ","), 1);
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig", std::to_string(m_cameraLogin) + ","), 1);
}

// Rows whose worker ends in a failure: the error pair of the box and what the journal shows.
struct FailureRow
{
    const char* name;
    // Receives the row's own copy of the camera, so taking it offline does not reach the following
    // rows.
    std::function<void(CHeatMapSearchTest&, CStatisticsCamera&, int cameraLogin)> arrange;
    unsigned int module;
    unsigned int code;
};

TEST_F(CHeatMapSearchTest, AFailedQueryEndsWithFailedCompleteAndTheBoxOfTheWorkersError)
{
    const std::vector<FailureRow> rows = {
        {"offline camera whose server keeps no statistics: the device path without a login",
         [](CHeatMapSearchTest& test, CStatisticsCamera& camera, int)
         {
             test.RecordOnServer(0);
             // The storage id is what gets an offline camera past the start. Without one the
             // search is refused at once, as the next test shows.
             camera.storageGUID = "storage-guid";
             camera.online = false;
         },
         1, DaxoSim::kErrorNotLoggedIn},
        {"a device without heat map analysis",
         [](CHeatMapSearchTest&, CStatisticsCamera&, int)
         { ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kPort, "{}")); },
         1, 23},
        {"the device fails in the middle (1003)",
         [](CHeatMapSearchTest&, CStatisticsCamera&, int login)
         {
             DaxoSim::NextConfigScript script;
             script.statuses = {DAXO_GET_NEXT_STATUS_NEED_WAIT, DAXO_GET_NEXT_STATUS_SUCCESS,
                                DAXO_GET_NEXT_STATUS_FAILED};
             // One record for three statuses, because only a success status consumes a record. The
             // value for hour 1 has arrived when the failure comes, and the test still expects an
             // empty map.
             script.records = {SlotRecord(1, 5)};
             script.failError = 77;
             DaxoSim::ScriptNextRemoteConfig(login, DAXO_GET_HEATMAP_RESULT, script);
         },
         1, 77},
        {"the device refuses the query",
         [](CHeatMapSearchTest&, CStatisticsCamera&, int login)
         {
             DaxoSim::NextConfigScript script;
             script.refuseStart = true;
             script.startError = 41;
             DaxoSim::ScriptNextRemoteConfig(login, DAXO_GET_HEATMAP_RESULT, script);
         },
         1, 41},
    };
    for (const FailureRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        VistrelSim::Reset();
        // Puts the capability back that the second row replaced by an empty object; the later rows
        // would otherwise fail for that reason and not for their own.
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kPort, kHeatMap));
        CStatisticsCamera camera = m_camera;
        row.arrange(*this, camera, m_cameraLogin);
        CSearchRecorder recorder;
        CSearchHeatMapDataController controller;
        recorder.Watch(controller);
        // The start itself succeeds in these rows; the error turns up later in the worker and
        // reaches the test through the signals.
        ASSERT_TRUE(controller.SearchHeatMapData(&camera, kBegin, kEnd, 1));
        ASSERT_TRUE(Finished(controller, recorder));
        EXPECT_THAT(recorder.signals_, ElementsAre("Start:7", "Failed:7", "Complete:7"));
        ASSERT_TRUE(OneFailureBox());
        HeatMapDataStruct data;
        controller.GetHeatMapData(data);
        EXPECT_TRUE(data.mapData.isEmpty());
        EXPECT_EQ(recorder.error, std::make_pair(row.module, row.code));
    }
}

TEST_F(CHeatMapSearchTest, ARefusedStartSignalsBeforeTheCallReturnsAndANullCameraSignalsNothing)
{
    CLogCapture log;
    struct Row
    {
        const char* name;
        bool offline;
        long begin;
        long end;
        const char* logged;
    };
    // A span with equal ends is refused just like a negative begin. Only the offline row expects a
    // log line, so the others leave it null.
    const Row rows[] = {
        {"begin not below end", false, kEnd, kEnd, nullptr},
        {"begin -1", false, -1, kEnd, nullptr},
        {"offline without a storage server", true, kBegin, kEnd, "The Camera is not online."},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        VistrelSim::Reset();
        CStatisticsCamera camera = m_camera;
        camera.online = !row.offline;
        CSearchRecorder recorder;
        CSearchHeatMapDataController controller;
        recorder.Watch(controller);
        EXPECT_FALSE(controller.SearchHeatMapData(&camera, row.begin, row.end, 1));
        // Compared without processing events first, which shows that all three signals were
        // emitted inside the call.
        EXPECT_THAT(recorder.signals_, ElementsAre("Start:7", "Failed:7", "Complete:7"));
        EXPECT_FALSE(controller.IsSearching());
        EXPECT_EQ(ErrorBoxes().size(), 1u);
        if (row.logged != nullptr)
        {
            bool found = false;
            for (const LogLine& line : log.LinesAt("INFO"))
            {
                found = found || line.message == row.logged;
            }
            EXPECT_TRUE(found);
        }
    }
    CSearchRecorder recorder;
    CSearchHeatMapDataController controller;
    recorder.Watch(controller);
    VistrelSim::Reset();
    EXPECT_FALSE(controller.SearchHeatMapData(nullptr, kBegin, kEnd, 1));
    // Gives a queued signal the chance to arrive, since an empty list would prove nothing if
    // events were still pending.
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.signals_.empty());
    EXPECT_TRUE(ErrorBoxes().empty());
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), 0);
}

TEST_F(CHeatMapSearchTest, TheQueryKeepsWhatArrivedAndTheLaterOfTwoValuesAndPictures)
{
    struct Row
    {
        const char* name;
        // Statuses are written as raw numbers so that -1 can stand among them. Each 1000 takes the
        // next record, and a picture record also takes the next picture.
        std::vector<int> statuses;
        std::vector<tagDAXO_HEATMAP_RECORD> records;
        std::vector<std::vector<unsigned char>> pictures;
        QMap<int, double> expected;
        QByteArray picture;
    };
    // The first two rows end early and still count as successes with the values received so far.
    // In the third, hour 6 gets 1 and then 2, and 2 stays. In the last, {2, 2, 2} replaces {1, 1}.
    const std::vector<Row> rows = {
        {"-1 after two records", {1000, 1000, -1}, {SlotRecord(3, 30), SlotRecord(4, 40)}, {}, {{3, 30}, {4, 40}}, {}},
        {"1002 after a record", {1000, 1002}, {SlotRecord(5, 50)}, {}, {{5, 50}}, {}},
        {"two records of one slot", {1000, 1000}, {SlotRecord(6, 1), SlotRecord(6, 2)}, {}, {{6, 2}}, {}},
        {"two pictures",
         {1000, 1000, 1000},
         {PictureRecord(2, 9, 1), SlotRecord(0, 8), PictureRecord(3, 7, 2)},
         {{1, 1}, {2, 2, 2}},
         {{0, 8}},
         QByteArray("\x02\x02\x02", 3)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        DaxoSim::NextConfigScript script;
        script.statuses = row.statuses;
        script.records = row.records;
        script.pictures = row.pictures;
        // A script serves the next query only, so each row sets its own before searching.
        DaxoSim::ScriptNextRemoteConfig(m_cameraLogin, DAXO_GET_HEATMAP_RESULT, script);
        HeatMapDataStruct data;
        ASSERT_TRUE(SearchesTheDay(data));
        EXPECT_EQ(data.mapData, row.expected);
        EXPECT_EQ(data.picture, row.picture);
    }
}

TEST_F(CHeatMapSearchTest, AnInterruptWhileTheDeviceWaitsEndsWithinOneFetchWithoutABox)
{
    std::atomic<std::size_t> fetches{0};
    CSearchRecorder recorder;
    CSearchHeatMapDataController controller;
    InterruptWhileTheDeviceWaits(
        DAXO_GET_HEATMAP_RESULT, fetches, controller, recorder,
        [&] { return controller.SearchHeatMapData(&m_camera, kBegin, kEnd, 1); }, [] {});
    // The number of fetches depends on timing, so this is only a wide ceiling against a worker
    // that keeps on fetching.
    EXPECT_LE(fetches.load(), 100000u);
}

TEST_F(CHeatMapSearchTest, DeletingAControllerMidSearchReturnsAfterItsWorkerAndNothingArrivesLater)
{
    std::atomic<std::size_t> fetches{0};
    KeepTheDeviceWaiting(DAXO_GET_HEATMAP_RESULT, fetches);
    auto controller = std::make_unique<CSearchHeatMapDataController>();
    CSearchRecorder recorder(*controller);
    ASSERT_TRUE(controller->SearchHeatMapData(&m_camera, kBegin, kEnd, 1));
    // Two fetches show that the worker is inside its waiting loop, so the deletion meets a search
    // in full run.
    ASSERT_TRUE(WaitFor([&] { return fetches.load() >= 2; }));
    controller.reset();
    // The worker has closed its session before the deletion returned.
    EXPECT_EQ(CountCalls("DAXO_StopRemoteConfig"), 1);
    // Both counts are taken after the deletion; the turns of the event loop that follow give a
    // late fetch or signal time to show itself.
    const std::size_t seen = fetches.load();
    const std::size_t heard = recorder.signals_.size();
    for (int turn = 0; turn < 20; ++turn)
    {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(fetches.load(), seen);
    EXPECT_EQ(recorder.signals_.size(), heard);
    EXPECT_TRUE(ErrorBoxes().empty());
}
} // namespace tessel::test
