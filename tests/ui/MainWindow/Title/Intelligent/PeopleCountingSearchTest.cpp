// One camera's people counting search through the framework, against the simulated device, its capabilities and
// the storage server: the signals a receiver on the GUI thread records, the error boxes and the library calls.

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchFixture.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchSupport.h"

#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/SearchPeopleCountingDataController.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoPeopleCounting.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

namespace tessel::test
{
namespace
{
using Tessel::CSearchPeopleCountingDataController;
using Tessel::PeopleCountingDataStruct;
using ::testing::ElementsAre;

constexpr const char* kCameraAddress = "192.0.2.73";
constexpr const char* kServerAddress = "192.0.2.74";
constexpr const char* kBothModes =
    R"({"vca": {"peopleCounting": true, "peopleCountingModes": ["smart", "professionalIntelligence"]}})";

tagDAXO_PDC_RECORD Counts(int hour, std::uint32_t entered, std::uint32_t exited)
{
    tagDAXO_PDC_RECORD record;
    record.dwSize = sizeof(record);
    record.struStartTime.wYear = 2023;
    record.struStartTime.byMonth = 11;
    record.struStartTime.byDay = 14;
    record.struStartTime.byHour = static_cast<unsigned char>(hour);
    record.dwEnterNum = entered;
    record.dwLeaveNum = exited;
    return record;
}
} // namespace

const StatisticsSearchWorld kWorld{
    kCameraAddress, kServerAddress, kPort, kBothModes, &DaxoSim::SetPeopleCountingChannel, true};

class CPeopleCountingSearchTest : public CStatisticsSearchTest
{
public:
    CPeopleCountingSearchTest() : CStatisticsSearchTest(kWorld) {}
};

TEST_F(CPeopleCountingSearchTest, TheDeviceAnswersEveryHourWithItsEnteredAndExitedCounts)
{
    CSearchRecorder recorder;
    CSearchPeopleCountingDataController controller;
    recorder.Watch(controller);
    ASSERT_TRUE(controller.SearchPeopleCountingData(&m_camera, kBegin, kEnd, 1, 5, true));
    EXPECT_EQ(controller.GetGroupID(), 5u);
    ASSERT_TRUE(Finished(controller, recorder));
    EXPECT_THAT(recorder.signals_, ElementsAre("Start:7", "Succ:7", "Complete:7"));
    PeopleCountingDataStruct data;
    controller.GetPeopleCountingData(data);
    ASSERT_EQ(data.vecData.size(), 24);
    for (int hour : {0, 9, 17, 23})
    {
        EXPECT_EQ(data.vecData.at(hour).struStartTime.byHour, hour);
        EXPECT_EQ(data.vecData.at(hour).dwEnterNum, DaxoSim::PeopleCountingValue(1, 1, hour, false));
        EXPECT_EQ(data.vecData.at(hour).dwLeaveNum, DaxoSim::PeopleCountingValue(1, 1, hour, true));
    }
    EXPECT_NE(DaxoSim::PeopleCountingValue(1, 1, 9, false), DaxoSim::PeopleCountingValue(1, 1, 9, true));
    EXPECT_TRUE(ErrorBoxes().empty());
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig", std::to_string(m_cameraLogin) + ", 5089, 1, 152"), 1);
    EXPECT_EQ(CountCalls("DAXO_StopRemoteConfig"), 1);
    // Clear forgets the search but keeps the group.
    controller.Clear();
    EXPECT_EQ(controller.GetGroupID(), 5u);
    EXPECT_EQ(controller.GetBeginTime(), -1);
    controller.GetPeopleCountingData(data);
    EXPECT_TRUE(data.vecData.isEmpty());
}

// Rows by the device's capability and answers: the outcome, the error of a failure and the sessions opened.
struct CapabilityRow
{
    const char* name;
    std::function<void(CPeopleCountingSearchTest&, int cameraLogin)> arrange;
    bool smart;
    bool succeeds;
    int records;
    std::pair<unsigned int, unsigned int> error;
    int sessions;
};

TEST_F(CPeopleCountingSearchTest, TheCapabilityAndTheSessionDecideTheOutcome)
{
    const auto entry = [](const char* json) { ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kPort, json)); };
    const std::vector<CapabilityRow> rows = {
        {"smart asked of a device that lists only professionalIntelligence, even with the basic flag",
         [&](CPeopleCountingSearchTest&, int)
         {
             entry(R"({"vca": {"peopleCounting": true, "peopleCountingModes": ["professionalIntelligence"]},
                       "peopleCounting": true})");
         },
         true,
         false,
         0,
         {1, 23},
         0},
        {"professionalIntelligence of the same device",
         [&](CPeopleCountingSearchTest&, int)
         { entry(R"({"vca": {"peopleCounting": true, "peopleCountingModes": ["professionalIntelligence"]}})"); },
         false,
         true,
         24,
         {0, 0},
         1},
        {"a mode that only starts like the asked one",
         [&](CPeopleCountingSearchTest&, int)
         { entry(R"({"vca": {"peopleCounting": true, "peopleCountingModes": ["smarter"]}})"); },
         true,
         false,
         0,
         {1, 23},
         0},
        {"only the general analysis flag: a success without a session",
         [&](CPeopleCountingSearchTest&, int) { entry(R"({"vca": {"support": true}})"); },
         true,
         true,
         0,
         {0, 0},
         0},
        {"only the basic counting flag: asked without a mode",
         [&](CPeopleCountingSearchTest&, int) { entry(R"({"peopleCounting": true})"); },
         true,
         true,
         24,
         {0, 0},
         1},
        {"no counting at all", [&](CPeopleCountingSearchTest&, int) { entry("{}"); }, true, false, 0, {1, 23}, 0},
        {"waits, records, then the device fails (1003)",
         [](CPeopleCountingSearchTest&, int login)
         {
             DaxoSim::NextConfigScript script;
             script.statuses = {1001, 1001, 1000, 1003};
             script.countRecords = {Counts(3, 1, 2)};
             DaxoSim::ScriptNextRemoteConfig(login, DAXO_GET_PDC_RESULT, script);
         },
         true,
         false,
         0,
         {1, 1003},
         1},
        {"an unknown status fails with that status",
         [](CPeopleCountingSearchTest&, int login)
         {
             DaxoSim::NextConfigScript script;
             script.statuses = {1000, -1};
             DaxoSim::ScriptNextRemoteConfig(login, DAXO_GET_PDC_RESULT, script);
         },
         true,
         false,
         0,
         {1, 0xFFFFFFFFu},
         1},
        {"waits, then two records and the end",
         [](CPeopleCountingSearchTest&, int login)
         {
             DaxoSim::NextConfigScript script;
             script.statuses = {1001, 1001, 1001, 1000, 1000, 1002};
             script.countRecords = {Counts(8, 10, 1), Counts(9, 20, 2)};
             DaxoSim::ScriptNextRemoteConfig(login, DAXO_GET_PDC_RESULT, script);
         },
         true,
         true,
         2,
         {0, 0},
         1},
        {"the device refuses the session",
         [](CPeopleCountingSearchTest&, int login)
         {
             DaxoSim::NextConfigScript script;
             script.refuseStart = true;
             script.startError = 41;
             DaxoSim::ScriptNextRemoteConfig(login, DAXO_GET_PDC_RESULT, script);
         },
         true,
         false,
         0,
         {1, 41},
         1},
    };
    for (const CapabilityRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        VistrelSim::Reset();
        // A fresh device world: no scripts left by the row before.
        DaxoSim::Reset();
        m_cameraLogin = AddDevice(DaxoSim::DeviceKind::FixedCamera, kCameraAddress, 1);
        m_camera.record.iUserID = m_cameraLogin;
        DaxoSim::SetPeopleCountingChannel(kCameraAddress, kPort, 1, true);
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kPort, kBothModes));
        row.arrange(*this, m_cameraLogin);
        Journal::Clear();
        CSearchRecorder recorder;
        CSearchPeopleCountingDataController controller;
        recorder.Watch(controller);
        ASSERT_TRUE(controller.SearchPeopleCountingData(&m_camera, kBegin, kEnd, 1, 0xFFFFFFFFu, row.smart));
        ASSERT_TRUE(Finished(controller, recorder));
        PeopleCountingDataStruct data;
        controller.GetPeopleCountingData(data);
        EXPECT_EQ(data.vecData.size(), row.records);
        EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), row.sessions);
        // A refused start has no handle to stop.
        EXPECT_EQ(CountCalls("DAXO_StopRemoteConfig"), row.error.second == 41 ? 0 : row.sessions);
        if (row.succeeds)
        {
            EXPECT_THAT(recorder.signals_, ElementsAre("Start:7", "Succ:7", "Complete:7"));
            EXPECT_TRUE(ErrorBoxes().empty());
            continue;
        }
        EXPECT_THAT(recorder.signals_, ElementsAre("Start:7", "Failed:7", "Complete:7"));
        EXPECT_EQ(recorder.error, row.error);
        EXPECT_TRUE(recorder.counting);
        ASSERT_TRUE(OneFailureBox());
    }
}

TEST_F(CPeopleCountingSearchTest, AFailureBoxHasThePageThatSearchedLastAsItsParent)
{
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kPort, "{}"));
    auto* manager = Tessel::CPeopleCountingSearchManager::Instance(nullptr);
    CScopeGuard dropManager([manager] { delete manager; });
    auto page = std::make_unique<QWidget>();
    manager->SetParentWidget(page.get());
    manager->SetParentWidget(nullptr); // kept
    for (int turn = 0; turn < 2; ++turn)
    {
        VistrelSim::Reset();
        CSearchRecorder recorder;
        CSearchPeopleCountingDataController controller;
        recorder.Watch(controller);
        ASSERT_TRUE(controller.SearchPeopleCountingData(&m_camera, kBegin, kEnd, 1, 0xFFFFFFFFu, true));
        ASSERT_TRUE(Finished(controller, recorder));
        const std::vector<VistrelSim::Notice> boxes = ErrorBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        // A page that has gone parents nothing rather than a freed widget.
        EXPECT_EQ(boxes[0].parent, turn == 0 ? static_cast<const void*>(page.get()) : nullptr);
        page.reset();
    }
}

TEST_F(CPeopleCountingSearchTest, AStorageServerWithoutRecordsSendsTheQueryToTheDevice)
{
    RecordOnServer(1);
    DaxoSim::SetPeopleCountingChannel(kServerAddress, kPort, 33, true);
    // The server's answer first: its counts.
    {
        CSearchRecorder recorder;
        CSearchPeopleCountingDataController controller;
        recorder.Watch(controller);
        ASSERT_TRUE(controller.SearchPeopleCountingData(&m_camera, kBegin, kEnd, 1, 0xFFFFFFFFu, true));
        ASSERT_TRUE(Finished(controller, recorder));
        PeopleCountingDataStruct data;
        controller.GetPeopleCountingData(data);
        ASSERT_EQ(data.vecData.size(), 24);
        EXPECT_EQ(data.vecData.at(9).dwEnterNum, DaxoSim::PeopleCountingValue(33, 1, 9, false));
        EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig", std::to_string(m_serverLogin) + ", 5089, 33, 152"), 1);
        EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig", std::to_string(m_cameraLogin) + ","), 0);
    }
    // A server that answers nothing: the device is asked too.
    Journal::Clear();
    DaxoSim::ScriptNextRemoteConfig(m_serverLogin, DAXO_GET_PDC_RESULT, DaxoSim::NextConfigScript{});
    CSearchRecorder recorder;
    CSearchPeopleCountingDataController controller;
    ASSERT_TRUE(SucceedsForCameraSeven(
        controller, recorder,
        [&] { return controller.SearchPeopleCountingData(&m_camera, kBegin, kEnd, 1, 0xFFFFFFFFu, true); }));
    PeopleCountingDataStruct data;
    controller.GetPeopleCountingData(data);
    ASSERT_EQ(data.vecData.size(), 24);
    EXPECT_EQ(data.vecData.at(9).dwEnterNum, DaxoSim::PeopleCountingValue(1, 1, 9, false));
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig", std::to_string(m_serverLogin) + ", 5089, 33"), 1);
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig", std::to_string(m_cameraLogin) + ", 5089, 1"), 1);
    EXPECT_EQ(CountCalls("DAXO_StopRemoteConfig"), 2);
}

TEST_F(CPeopleCountingSearchTest, ARefusedStartSignalsAtOnceAndAnOfflineCameraWithAServerStillStarts)
{
    CSearchRecorder recorder;
    CSearchPeopleCountingDataController controller;
    recorder.Watch(controller);
    RefusedAndOfflineStarts(controller, recorder,
                            [&](long begin, long end) {
                                return controller.SearchPeopleCountingData(&m_camera, begin, end, 1, 0xFFFFFFFFu, true);
                            });
    // The failure of the device road carries the device library's error (module 1).
    EXPECT_EQ(recorder.error.first, 1u);
}

TEST_F(CPeopleCountingSearchTest, AnInterruptEndsTheSessionWithoutABoxAndNothingIsReadMeanwhile)
{
    std::atomic<std::size_t> fetches{0};
    CSearchRecorder recorder;
    CSearchPeopleCountingDataController controller;
    InterruptWhileTheDeviceWaits(
        DAXO_GET_PDC_RESULT, fetches, controller, recorder,
        [&] { return controller.SearchPeopleCountingData(&m_camera, kBegin, kEnd, 1, 0xFFFFFFFFu, true); },
        [&]
        {
            // While it searches the controller hands out nothing, without waiting for the worker.
            PeopleCountingDataStruct data;
            controller.GetPeopleCountingData(data);
            EXPECT_TRUE(data.vecData.isEmpty());
        });
}
} // namespace tessel::test
