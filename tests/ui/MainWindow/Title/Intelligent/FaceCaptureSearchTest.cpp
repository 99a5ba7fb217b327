// One camera's face capture statistics search through the framework, against the simulated device, its capabilities
// and the storage server: the signals a receiver on the GUI thread records, the error boxes, the condition sent and
// the library calls.

#include "tests/support/LogCapture.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchFixture.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchSupport.h"

#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataController.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoFaceCaptureStatistics.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

namespace tessel::test
{
namespace
{
using Tessel::CSearchFaceCaptureDataController;
using Tessel::FaceCaptureDataStruct;
using ::testing::ElementsAre;

// Runs one camera's search against the simulated libraries and judges it from three sides: the
// signals a recorder collects, the records the controller hands back, and the calls the journal
// holds. SearchFaceCaptureData returns while the device work is still going on, so the cases that
// read results wait with Finished first. The fixture keeps the camera and the two logins, and the
// login at the head of a journal line tells a session on the storage server from one on the
// camera. The outcome table rebuilds the simulated site for each row, so its rows do not lean on
// each other.
constexpr const char* kCameraAddress = "192.0.2.83";
constexpr const char* kServerAddress = "192.0.2.84";
// Sets both flags of the face capture capability. Rows of the outcome table replace this entry
// with one that lacks faceCaptureStatistics, or with an empty object, to make the capability step
// fail.
constexpr const char* kFaceCapture = R"({"vca": {"support": true, "faceCaptureStatistics": true}})";

// Gives values to the size and the people count alone; the people count is what the outcome table
// reads back to tell one scripted record from another.
tagDAXO_FACECAPTURE_STATISTICS_RECORD People(std::uint32_t people)
{
    tagDAXO_FACECAPTURE_STATISTICS_RECORD record;
    record.dwSize = sizeof(record);
    record.dwPeopleNum = people;
    return record;
}

// Matches a part of a message at one level, so a text logged at another level does not count as
// found.
bool Logged(const CLogCapture& log, const char* level, const std::string& text)
{
    for (const LogLine& line : log.LinesAt(level))
    {
        if (line.message.find(text) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}
} // namespace

// Lives at namespace scope, so it outlasts each fixture built from it. The channel switch is
// handed over as a function pointer; the outcome table calls the same function directly to turn
// channel 1 on or off.
const StatisticsSearchWorld kWorld{
    kCameraAddress, kServerAddress, kPort, kFaceCapture, &DaxoSim::SetFaceCaptureChannel, true};

class CFaceCaptureSearchTest : public CStatisticsSearchTest
{
public:
    CFaceCaptureSearchTest() : CStatisticsSearchTest(kWorld) {}
};

// Fills a record as raw bytes and reads it back through the struct's fields, so a field that moves
// inside the struct fails here and not as a wrong chart.
TEST_F(CFaceCaptureSearchTest, TheRecordHoldsTheCountsTheChartsReadAtTheirOffsets)
{
    tagDAXO_FACECAPTURE_STATISTICS_RECORD record;
    // Sized from the struct, so the copy at the end covers the record exactly; bytes that are not
    // put stay zero.
    std::vector<unsigned char> bytes(sizeof(record), 0);
    // Copies the four bytes instead of writing through a cast pointer, which keeps clear of the
    // alignment and aliasing rules for a byte buffer.
    const auto put = [&bytes](std::size_t at, std::uint32_t value) { std::memcpy(bytes.data() + at, &value, 4); };
    put(0, 312);
    put(28, 40);
    for (std::size_t group = 0; group < 8; ++group)
    {
        // Group 0 lands at 32 and group 7 at 32 + 4 * 7 = 60. The values run from 1 to 8, so a
        // shifted or swapped group shows up as a wrong number.
        put(32 + 4 * group, static_cast<std::uint32_t>(group + 1));
    }
    put(112, 25);
    put(116, 15);
    std::memcpy(&record, bytes.data(), bytes.size());
    EXPECT_EQ(record.dwSize, 312u);
    EXPECT_EQ(record.dwPeopleNum, 40u);
    EXPECT_EQ(record.dwAgeGroupNum[0], 1u); // Teenage
    EXPECT_EQ(record.dwAgeGroupNum[7], 8u); // Midage
    EXPECT_EQ(record.dwMaleNum, 25u);
    EXPECT_EQ(record.dwFemaleNum, 15u);
}

TEST_F(CFaceCaptureSearchTest, ADailySearchGivesTheDevicesTwentyFourRecordsForTheConditionOfTheDay)
{
    CSearchRecorder recorder;
    CSearchFaceCaptureDataController controller;
    recorder.Watch(controller);
    ASSERT_TRUE(controller.SearchFaceCaptureData(&m_camera, kBegin, kEnd, 1, 5, false));
    // The group is readable as soon as the start is accepted, before the search has finished.
    EXPECT_EQ(controller.GetGroupID(), 5u);
    ASSERT_TRUE(Finished(controller, recorder));
    // The 7 in each signal is the camera's ID. Complete comes after the verdict, here Succ, and
    // closes failed searches in the same way.
    EXPECT_THAT(recorder.signals_, ElementsAre("Start:7", "Succ:7", "Complete:7"));
    FaceCaptureDataStruct data;
    controller.GetFaceCaptureData(data);
    ASSERT_EQ(data.vecData.size(), 24);
    // Samples the first, a middle and the last hour; the hour is also the index of the record in
    // the vector.
    for (int hour : {0, 12, 23})
    {
        const tagDAXO_FACECAPTURE_STATISTICS_RECORD expected = DaxoSim::FaceCaptureValue(1, 1, hour);
        // Compares whole records, so a wrong byte in a field that has no check of its own still
        // fails.
        EXPECT_EQ(std::memcmp(&data.vecData.at(hour), &expected, sizeof(expected)), 0);
    }
    EXPECT_TRUE(ErrorBoxes().empty());
    // The journal line starts with the login and ends with the length of the condition, the same
    // 144 bytes that are checked below.
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig", std::to_string(m_cameraLogin) + ", 3715, 1, 144"), 1);
    // One stop answers the one start: a search that ends normally has to close its session too.
    EXPECT_EQ(CountCalls("DAXO_StopRemoteConfig"), 1);

    // The condition: size, channel, the start as device time, the report type, all three statistics, zeros.
    const std::vector<unsigned char> sent = DaxoSim::LastFaceCaptureCondition();
    ASSERT_EQ(sent.size(), 144u);
    // Built by hand as size at 0, channel at 4, start time in bytes 8 to 15, then single bytes at
    // 16 and 17. The remaining bytes are zero, so a byte left unset in the sent condition would
    // fail the comparison.
    std::vector<unsigned char> expected(144, 0);
    const std::uint32_t size = 144;
    const std::uint32_t channel = 1;
    const tagDAXO_TIME_EX start = Tessel::IntelligentHelper::TimeT2DVRTime(kBegin);
    std::memcpy(expected.data(), &size, 4);
    std::memcpy(expected.data() + 4, &channel, 4);
    std::memcpy(expected.data() + 8, &start, 8);
    expected[16] = 1;
    expected[17] = 7;
    EXPECT_EQ(sent, expected);
    // The expected start comes from the same helper as the sent one, so two zeroed times would
    // compare equal; this rules that case out.
    EXPECT_NE(start.wYear, 0);

    // Clear forgets the search but keeps the group.
    controller.Clear();
    EXPECT_EQ(controller.GetGroupID(), 5u);
    EXPECT_EQ(controller.GetBeginTime(), -1);
    // The struct still holds the 24 records read earlier, so an empty vector shows that the call
    // replaces the old content.
    controller.GetFaceCaptureData(data);
    EXPECT_TRUE(data.vecData.isEmpty());
}

// Rows by the roads and the answers: the outcome, the error of a failure, the records and the sessions on each side.
struct OutcomeRow
{
    const char* name;
    // Runs after the default site has been rebuilt, so a row states only how its case differs from
    // a working camera without a storage server.
    std::function<void(CFaceCaptureSearchTest&)> arrange;
    bool succeeds;
    int records;
    // Compared for failing rows only; successful rows carry {0, 0} as a filler.
    std::pair<unsigned int, unsigned int> error;
    // Expected number of sessions started with the server's login on its channel 33; the next
    // field counts those with the camera's login on channel 1.
    int serverSessions;
    int cameraSessions;
    // Null when the row asks for no log line. The absence of a line is not checked then.
    const char* logLevel;
    const char* logText;
};

TEST_F(CFaceCaptureSearchTest, TheRoadAndTheAnswersDecideTheOutcome)
{
    // Queues the statuses and records that the next remote configuration session of one login will
    // answer with. A 1000 in the list goes with one record: {1001, 1000, 1000, 1000, 1002} is
    // scripted with three.
    const auto script = [](int login, std::vector<int> statuses, int records)
    {
        DaxoSim::NextConfigScript answers;
        answers.statuses = std::move(statuses);
        for (int k = 0; k < records; ++k)
        {
            // People counts run 100, 101, 102, so a record's place can be read from its value.
            answers.faceRecords.push_back(People(static_cast<std::uint32_t>(100 + k)));
        }
        DaxoSim::ScriptNextRemoteConfig(login, DAXO_GET_FACECAPTURE_STATISTICS, answers);
    };
    const std::vector<OutcomeRow> rows = {
        {"the storage server's records: the device is not asked",
         [&](CFaceCaptureSearchTest& test)
         {
             test.RecordOnServer(1);
             script(test.m_serverLogin, {1001, 1000, 1000, 1000, 1002}, 3);
         },
         true,
         3,
         {0, 0},
         1,
         0,
         nullptr,
         nullptr},
        {"a storage server without records: the device after its capability",
         [&](CFaceCaptureSearchTest& test)
         {
             test.RecordOnServer(1);
             // An end without records on the server is no result yet: the search goes on to the
             // camera, and the 24 records are the camera's own.
             script(test.m_serverLogin, {1002}, 0);
         },
         true,
         24,
         {0, 0},
         1,
         1,
         nullptr,
         nullptr},
        {"a storage server that fails: only the device's records are kept",
         [&](CFaceCaptureSearchTest& test)
         {
             test.RecordOnServer(1);
             // One record arrives before the 1003. The row expects 24 records and not 25, so what
             // the server gave before failing has to be dropped.
             script(test.m_serverLogin, {1000, 1003}, 1);
         },
         true,
         24,
         {0, 0},
         1,
         1,
         "INFO",
         "Search Face Capture exception, the error coed = 1003."},
        {"after the storage server, a device without the statistics flag",
         [&](CFaceCaptureSearchTest& test)
         {
             test.RecordOnServer(1);
             script(test.m_serverLogin, {1002}, 0);
             // The missing flag stops the search before a session is opened, which is why this row
             // expects no camera session.
             ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kPort, R"({"vca": {"support": true}})"));
         },
         false,
         0,
         {1, 23},
         1,
         0,
         nullptr,
         nullptr},
        {"after the storage server, a capability read that fails",
         [&](CFaceCaptureSearchTest& test)
         {
             test.RecordOnServer(1);
             script(test.m_serverLogin, {1002}, 0);
             ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kPort, "{}"));
         },
         false,
         0,
         {1, CravelSim::kErrorNotSupport},
         1,
         0,
         nullptr,
         nullptr},
        {"a storage server whose channel keeps no statistics: the device directly",
         [&](CFaceCaptureSearchTest& test) { test.RecordOnServer(0); },
         true,
         24,
         {0, 0},
         0,
         1,
         nullptr,
         nullptr},
        {"a channel without face capture statistics refuses the session",
         [&](CFaceCaptureSearchTest&) { DaxoSim::SetFaceCaptureChannel(kCameraAddress, kPort, 1, false); },
         false,
         0,
         {1, 23},
         0,
         1,
         "ERROR",
         "DAXO_StartRemoteConfig failed, the error code = 23."},
        {"the device fails with 1003",
         [&](CFaceCaptureSearchTest& test) {
             // A record comes in before the failure, yet the row expects none: a failed search
             // keeps no partial result.
             script(test.m_cameraLogin, {1001, 1000, 1003}, 1);
         },
         false,
         0,
         {1, 1003},
         0,
         1,
         "INFO",
         "Search Face Capture exception, the error coed = 1003."},
        {"the end before any record: a success with none",
         [&](CFaceCaptureSearchTest& test) { script(test.m_cameraLogin, {1002}, 0); },
         true,
         0,
         {0, 0},
         0,
         1,
         nullptr,
         nullptr},
    };
    for (const OutcomeRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        VistrelSim::Reset();
        DaxoSim::Reset();
        // The new logins are stored in the device list and in the camera right afterwards;
        // otherwise the search would ask with logins from the previous row.
        m_cameraLogin = AddStatisticsDevice(DaxoSim::DeviceKind::FixedCamera, kCameraAddress, kPort, 1);
        m_serverLogin = AddStatisticsDevice(DaxoSim::DeviceKind::StorageServer, kServerAddress, kPort, 33);
        m_norv.Device("storage-guid")->stRecord.iUserID = m_serverLogin;
        m_camera.record.iUserID = m_cameraLogin;
        m_camera.storageGUID.clear();
        DaxoSim::SetFaceCaptureChannel(kCameraAddress, kPort, 1, true);
        // CravelSim is not reset in this loop, so the full capability is written back here;
        // without it, a row would inherit the entry swapped in by an earlier one.
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kPort, kFaceCapture));
        row.arrange(*this);
        // Cleared after the arranging and before the search, so that set-up calls are not counted
        // as the search's own.
        Journal::Clear();
        CLogCapture log;
        CSearchRecorder recorder;
        // Declared after the recorder and so destroyed before it: the recorder outlives the object
        // that it watches.
        CSearchFaceCaptureDataController controller;
        recorder.Watch(controller);
        ASSERT_TRUE(controller.SearchFaceCaptureData(&m_camera, kBegin, kEnd, 1, 0xFFFFFFFFu, false));
        ASSERT_TRUE(Finished(controller, recorder));
        FaceCaptureDataStruct data;
        controller.GetFaceCaptureData(data);
        EXPECT_EQ(data.vecData.size(), row.records);
        EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig", std::to_string(m_serverLogin) + ", 3715, 33, 144"),
                  row.serverSessions);
        EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig", std::to_string(m_cameraLogin) + ", 3715, 1, 144"),
                  row.cameraSessions);
        if (row.logText != nullptr)
        {
            EXPECT_TRUE(Logged(log, row.logLevel, row.logText));
        }
        if (row.succeeds)
        {
            EXPECT_THAT(recorder.signals_, ElementsAre("Start:7", "Succ:7", "Complete:7"));
            EXPECT_TRUE(ErrorBoxes().empty());
            if (row.records == 3)
            {
                // The third scripted record is 100 + 2 = 102, which shows that the server's
                // records arrive complete and in order.
                EXPECT_EQ(data.vecData.at(2).dwPeopleNum, 102u);
            }
            continue;
        }
        EXPECT_THAT(recorder.signals_, ElementsAre("Start:7", "Failed:7", "Complete:7"));
        // The recorder hears of the failure's event after the controller has signalled it.
        EXPECT_TRUE(WaitFor(
            [&]
            {
                QCoreApplication::processEvents();
                return recorder.error != std::pair<unsigned int, unsigned int>(0, 0);
            }));
        EXPECT_EQ(recorder.error, row.error);
        EXPECT_FALSE(recorder.counting);
        ASSERT_TRUE(OneFailureBox());
    }
}

TEST_F(CFaceCaptureSearchTest, RefusedStartsSignalAtOnceAndAnOfflineCameraOnAServerWithoutStatisticsFails)
{
    CLogCapture log;
    CSearchRecorder recorder;
    CSearchFaceCaptureDataController controller;
    recorder.Watch(controller);
    // The helper picks the begin and end times; camera, report type and group stay fixed in the
    // lambda. The group 0xFFFFFFFF given here is the one still expected after the null camera.
    RefusedAndOfflineStarts(controller, recorder,
                            [&](long begin, long end)
                            { return controller.SearchFaceCaptureData(&m_camera, begin, end, 1, 0xFFFFFFFFu, false); });
    // The offline camera without a storage server is logged.
    EXPECT_TRUE(Logged(log, "INFO", "The Camera is not online."));

    // A null camera changes nothing of the last search.
    recorder.signals_.clear();
    // Passes group 9, which must not show up below: the null check has to come before anything of
    // the new search is stored.
    EXPECT_FALSE(controller.SearchFaceCaptureData(nullptr, kBegin, kEnd, 1, 9, false));
    EXPECT_TRUE(recorder.signals_.empty());
    EXPECT_EQ(controller.GetCameraStruct().uiCameraID, 7u);
    EXPECT_EQ(controller.GetBeginTime(), kBegin);
    EXPECT_EQ(controller.GetGroupID(), 0xFFFFFFFFu);
}

TEST_F(CFaceCaptureSearchTest, AnInterruptWhileTheDeviceWorksClosesTheExchangeWithoutABox)
{
    // Atomic because the count is raised while the search works on its own thread and is read from
    // the test's thread.
    std::atomic<std::size_t> fetches{0};
    CSearchRecorder recorder;
    CSearchFaceCaptureDataController controller;
    InterruptWhileTheDeviceWaits(
        DAXO_GET_FACECAPTURE_STATISTICS, fetches, controller, recorder,
        [&] { return controller.SearchFaceCaptureData(&m_camera, kBegin, kEnd, 1, 0xFFFFFFFFu, false); },
        [&]
        {
            FaceCaptureDataStruct data;
            controller.GetFaceCaptureData(data);
            EXPECT_TRUE(data.vecData.isEmpty());
        });
}

TEST_F(CFaceCaptureSearchTest, AControllerDeletedDuringASearchEndsItsWorker)
{
    std::atomic<std::size_t> fetches{0};
    KeepTheDeviceWaiting(DAXO_GET_FACECAPTURE_STATISTICS, fetches);
    auto controller = std::make_unique<CSearchFaceCaptureDataController>();
    ASSERT_TRUE(controller->SearchFaceCaptureData(&m_camera, kBegin, kEnd, 1, 0xFFFFFFFFu, false));
    // Waiting for the second fetch makes sure the deletion hits a worker in the middle of its
    // polling, not one that has yet to start.
    ASSERT_TRUE(WaitFor([&] { return fetches.load() >= 2; }));
    controller.reset();
    // Delivers what the worker queued before it ended, so that a late error box would appear
    // before the check for boxes.
    QCoreApplication::processEvents();
    EXPECT_EQ(CountCalls("DAXO_StopRemoteConfig"), 1);
    EXPECT_TRUE(ErrorBoxes().empty());
}
} // namespace tessel::test
