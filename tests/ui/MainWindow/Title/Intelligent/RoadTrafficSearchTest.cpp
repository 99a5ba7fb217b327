// One camera's road traffic picture search through the framework, against the simulated traffic camera and storage
// server: where the pictures come from, the refusals and their error pairs, the device's statuses and cancelling.

#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchFixture.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchSupport.h"

#include "logical/InterfaceSet.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch/SearchRoadTrafficDataCamera.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch/SearchRoadTrafficDataController.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoFindPicture.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using Tessel::CSearchRoadTrafficDataController;
using Tessel::RoadTrafficDataStruct;
using ::testing::ElementsAre;

constexpr const char* kCameraAddress = "192.0.2.81";
constexpr const char* kServerAddress = "192.0.2.82";
const char kTrafficEntry[] = R"({"capture": {"eventTypes": ["VehicleDetection", "HvtVehicleDetection", "evidence"]}})";

// Local noon of a fixed day, so that captures lie inside the searched day whatever the zone.
time_t Noon()
{
    std::tm calendar{};
    calendar.tm_year = 2024 - 1900;
    calendar.tm_mon = 4;
    calendar.tm_mday = 1;
    calendar.tm_hour = 12;
    calendar.tm_isdst = -1;
    return std::mktime(&calendar);
}

DaxoSim::TrafficCapture Capture(int type, const std::string& plate, int pictures, const std::string& tag)
{
    DaxoSim::TrafficCapture capture;
    capture.type = type;
    capture.time = Tessel::IntelligentHelper::TimeT2OldDVRTime(Noon());
    capture.plate = plate;
    capture.province = 3;
    capture.vehicleType = 2;
    for (int index = 0; index < pictures; ++index)
    {
        capture.pictures.push_back({tag + std::to_string(index) + "@" + plate + "@ch1",
                                    std::vector<unsigned char>(static_cast<std::size_t>(20 + index), 7)});
    }
    return capture;
}

std::vector<std::string> Names(const RoadTrafficDataStruct& data)
{
    std::vector<std::string> names;
    for (const DAXO_FIND_PICTURE& picture : data.vecPictures)
    {
        names.emplace_back(picture.sFileName);
    }
    return names;
}
} // namespace

// The traffic camera analyses no statistics of its own: no channel switch.
const StatisticsSearchWorld kWorld{kCameraAddress, kServerAddress, kPort, kTrafficEntry, nullptr, false};

class CRoadTrafficSearchTest : public CStatisticsSearchTest
{
public:
    CRoadTrafficSearchTest() : CStatisticsSearchTest(kWorld) {}

    void RecordOnServer() { CStatisticsSearchTest::RecordOnServer(1); }

protected:
    void SetUp() override
    {
        CStatisticsSearchTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        DaxoSim::AddTrafficCapture(kCameraAddress, kPort, 1, Capture(27, "A12345", 3, "dev"));
        DaxoSim::AddTrafficCapture(kCameraAddress, kPort, 1, Capture(28, "B67890", 1, "mix"));
        DaxoSim::AddTrafficCapture(kCameraAddress, kPort, 1, Capture(29, "C11111", 1, "vio"));
        m_camera.record.uiCameraID = 9;
        m_camera.record.strCameraName = "Gate Lane";
        m_begin = Noon() - 12 * 3600;
        m_end = m_begin + 86399;
        Journal::Clear();
    }

    // Runs a search to its end; false when it did not start.
    bool Search(CSearchRoadTrafficDataController& controller, CSearchRecorder& recorder, int type,
                const std::string& plate = std::string(), const ICamera* camera = nullptr)
    {
        if (!controller.SearchRoadTrafficData(camera != nullptr ? camera : &m_camera, static_cast<long>(m_begin),
                                              static_cast<long>(m_end), type, plate, 255))
        {
            return false;
        }
        EXPECT_TRUE(Finished(controller, recorder));
        return true;
    }

    time_t m_begin = 0;
    time_t m_end = 0;
};

TEST_F(CRoadTrafficSearchTest, EachTypeFindsItsCapturesOnTheDeviceWithTheDevicesLogin)
{
    struct Row
    {
        int type;
        std::vector<std::string> names;
    };
    const std::vector<Row> rows = {
        {27, {"dev0@A12345@ch1", "dev1@A12345@ch1", "dev2@A12345@ch1"}},
        {28, {"mix0@B67890@ch1"}},
        {29, {"vio0@C11111@ch1"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.type);
        CSearchRecorder recorder;
        CSearchRoadTrafficDataController controller;
        recorder.Watch(controller);
        ASSERT_TRUE(Search(controller, recorder, row.type));
        EXPECT_THAT(recorder.signals_, ElementsAre("Start:9", "Succ:9", "Complete:9"));
        RoadTrafficDataStruct data;
        controller.GetRoadTrafficData(data);
        EXPECT_EQ(Names(data), row.names);
        EXPECT_EQ(data.nLoginID, m_cameraLogin);
        EXPECT_EQ(CountCalls("DAXO_FindPicture", std::to_string(m_cameraLogin) + ", 1, " + std::to_string(row.type)),
                  1);
        EXPECT_EQ(DaxoSim::OpenPictureSearches(), 0);
        Journal::Clear();
    }
    // The continuation flags mark the pictures of one capture but its last.
    CSearchRecorder recorder;
    CSearchRoadTrafficDataController controller;
    recorder.Watch(controller);
    ASSERT_TRUE(Search(controller, recorder, 27));
    RoadTrafficDataStruct data;
    controller.GetRoadTrafficData(data);
    ASSERT_EQ(data.vecPictures.size(), 3u);
    EXPECT_EQ(data.vecPictures[0].byContinue, 1);
    EXPECT_EQ(data.vecPictures[2].byContinue, 0);
    EXPECT_EQ(data.vecPictures[1].dwFileSize, 21u);
    EXPECT_EQ(std::string(data.vecPictures[0].sLicense), "A12345");
}

TEST_F(CRoadTrafficSearchTest, AStorageServerWithPicturesAnswersAndAnEmptyOneLeavesTheSearchToTheDevice)
{
    RecordOnServer();
    m_camera.storageGUID = "storage-guid";
    {
        // Nothing on the server: the device's pictures with the device's login, nothing merged.
        CSearchRecorder recorder;
        CSearchRoadTrafficDataController controller;
        recorder.Watch(controller);
        ASSERT_TRUE(Search(controller, recorder, 28));
        RoadTrafficDataStruct data;
        controller.GetRoadTrafficData(data);
        EXPECT_THAT(Names(data), ElementsAre("mix0@B67890@ch1"));
        EXPECT_EQ(data.nLoginID, m_cameraLogin);
        EXPECT_EQ(CountCalls("DAXO_FindPicture", std::to_string(m_serverLogin) + ", 33, 28"), 1);
        EXPECT_EQ(CountCalls("DAXO_FindPicture", std::to_string(m_cameraLogin) + ", 1, 28"), 1);
    }
    Journal::Clear();
    DaxoSim::AddTrafficCapture(kServerAddress, kPort, 33, Capture(28, "B67890", 2, "srv"));
    CSearchRecorder recorder;
    CSearchRoadTrafficDataController controller;
    recorder.Watch(controller);
    ASSERT_TRUE(Search(controller, recorder, 28));
    RoadTrafficDataStruct data;
    controller.GetRoadTrafficData(data);
    EXPECT_THAT(Names(data), ElementsAre("srv0@B67890@ch1", "srv1@B67890@ch1"));
    EXPECT_EQ(data.nLoginID, m_serverLogin);
    EXPECT_EQ(CountCalls("DAXO_FindPicture", std::to_string(m_cameraLogin) + ","), 0);
}

TEST_F(CRoadTrafficSearchTest, RefusedStartsShowTheBoxAtOnceWithTheirErrors)
{
    struct Row
    {
        const char* name;
        bool offline;
        long beginShift; // added to the begin; -1 marks a begin of -1
        long endShift;
        int code;
    };
    const std::vector<Row> rows = {
        {"offline without a storage server", true, 0, 0, 215},
        {"a begin of -1", false, -1, 0, 3},
        {"an end before the begin", false, 0, -86400, 3},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        VistrelSim::Reset();
        Tamber::Error::SetLastError(0, 0);
        CStatisticsCamera camera = m_camera;
        camera.online = !row.offline;
        const long begin = row.beginShift == -1 ? -1 : static_cast<long>(m_begin);
        CSearchRecorder recorder;
        CSearchRoadTrafficDataController controller;
        recorder.Watch(controller);
        EXPECT_FALSE(controller.SearchRoadTrafficData(&camera, begin, static_cast<long>(m_end) + row.endShift, 27,
                                                      std::string(), 255));
        EXPECT_THAT(recorder.signals_, ElementsAre("Start:9", "Failed:9", "Complete:9"));
        ASSERT_TRUE(OneFailureBox(QStringLiteral("Gate Lane")));
        EXPECT_EQ(Tamber::Error::GetLastError().code, row.code);
        EXPECT_EQ(CountCalls("DAXO_FindPicture"), 0);
    }
    // A null camera is refused without a signal; a start equal to the end passes.
    CSearchRecorder recorder;
    CSearchRoadTrafficDataController controller;
    recorder.Watch(controller);
    EXPECT_FALSE(controller.SearchRoadTrafficData(nullptr, static_cast<long>(m_begin), static_cast<long>(m_end), 27,
                                                  std::string(), 255));
    EXPECT_TRUE(recorder.signals_.empty());
    const long noon = static_cast<long>(Noon());
    ASSERT_TRUE(controller.SearchRoadTrafficData(&m_camera, noon, noon, 27, std::string(), 255));
    ASSERT_TRUE(Finished(controller, recorder));
    RoadTrafficDataStruct data;
    controller.GetRoadTrafficData(data);
    EXPECT_EQ(data.vecPictures.size(), 3u);
}

TEST_F(CRoadTrafficSearchTest, AFailedSearchEndsWithFailedCompleteAndItsErrorPair)
{
    struct Row
    {
        const char* name;
        std::function<void(CRoadTrafficSearchTest&, CStatisticsCamera&)> arrange;
        int type;
        unsigned int module;
        unsigned int code;
    };
    const int cameraLogin = m_cameraLogin;
    const std::vector<Row> rows = {
        {"offline camera whose server finds nothing: no device login",
         [](CRoadTrafficSearchTest& test, CStatisticsCamera& camera)
         {
             test.RecordOnServer();
             camera.storageGUID = "storage-guid";
             camera.online = false;
         },
         27, 1, 7},
        {"a channel that captures no traffic pictures",
         [](CRoadTrafficSearchTest&, CStatisticsCamera&)
         {
             ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kPort,
                                                   R"({"capture": {"eventTypes": ["motion", "alarm"]}})"));
         },
         29, 1, 23},
        {"the device refuses the search",
         [cameraLogin](CRoadTrafficSearchTest&, CStatisticsCamera&)
         {
             DaxoSim::FindPictureScript script;
             script.refuseOpen = true;
             script.openError = 47;
             DaxoSim::ScriptFindPicture(cameraLogin, script);
         },
         27, 1, 47},
        {"an exception after pictures",
         [cameraLogin](CRoadTrafficSearchTest&, CStatisticsCamera&)
         {
             DaxoSim::FindPictureScript script;
             script.statuses = {DAXO_FIND_PICTURE_SUCCESS, DAXO_FIND_PICTURE_SEARCHING, DAXO_FIND_PICTURE_EXCEPTION};
             script.records.resize(1);
             std::strcpy(script.records[0].sFileName, "early@x");
             DaxoSim::ScriptFindPicture(cameraLogin, script);
         },
         27, 1, 1004},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        VistrelSim::Reset();
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kPort, kTrafficEntry));
        CStatisticsCamera camera = m_camera;
        row.arrange(*this, camera);
        CSearchRecorder recorder;
        CSearchRoadTrafficDataController controller;
        recorder.Watch(controller);
        ASSERT_TRUE(Search(controller, recorder, row.type, std::string(), &camera));
        EXPECT_THAT(recorder.signals_, ElementsAre("Start:9", "Failed:9", "Complete:9"));
        EXPECT_EQ(recorder.error, std::make_pair(row.module, row.code));
        EXPECT_EQ(ErrorBoxes().size(), 1u);
        RoadTrafficDataStruct data;
        controller.GetRoadTrafficData(data);
        EXPECT_TRUE(data.vecPictures.empty());
        EXPECT_EQ(data.nLoginID, -1);
        EXPECT_EQ(DaxoSim::OpenPictureSearches(), 0);
        DaxoSim::UnscriptFindPicture(m_cameraLogin);
    }
}

TEST_F(CRoadTrafficSearchTest, AnUnknownTypeFailsAndAnEarlyEndIsAnEmptySuccess)
{
    {
        CSearchRecorder recorder;
        CSearchRoadTrafficDataController controller;
        recorder.Watch(controller);
        ASSERT_TRUE(Search(controller, recorder, 30));
        EXPECT_THAT(recorder.signals_, ElementsAre("Start:9", "Failed:9", "Complete:9"));
        EXPECT_EQ(CountCalls("DAXO_FindPicture"), 0);
    }
    DaxoSim::FindPictureScript script;
    script.statuses = {DAXO_FIND_PICTURE_NO_MORE};
    DaxoSim::ScriptFindPicture(m_cameraLogin, script);
    CSearchRecorder recorder;
    CSearchRoadTrafficDataController controller;
    recorder.Watch(controller);
    ASSERT_TRUE(Search(controller, recorder, 27));
    EXPECT_THAT(recorder.signals_, ElementsAre("Start:9", "Succ:9", "Complete:9"));
    RoadTrafficDataStruct data;
    controller.GetRoadTrafficData(data);
    EXPECT_TRUE(data.vecPictures.empty());
    EXPECT_EQ(data.nLoginID, m_cameraLogin);
}

TEST_F(CRoadTrafficSearchTest, ALongPlateIsSentAsItsFirstSixteenBytes)
{
    const std::string plate = "ABCDEFGHIJKLMNOP";
    DaxoSim::AddTrafficCapture(kCameraAddress, kPort, 1, Capture(27, plate, 1, "long"));
    CSearchRecorder recorder;
    CSearchRoadTrafficDataController controller;
    recorder.Watch(controller);
    ASSERT_TRUE(Search(controller, recorder, 27, plate + "QRS"));
    RoadTrafficDataStruct data;
    controller.GetRoadTrafficData(data);
    EXPECT_THAT(Names(data), ElementsAre("long0@ABCDEFGHIJKLMNOP@ch1"));
}

TEST_F(CRoadTrafficSearchTest, CancellingWhileTheDeviceSearchesClosesTheSearchAndKeepsNothing)
{
    DaxoSim::FindPictureScript script;
    script.statuses.assign(100000, DAXO_FIND_PICTURE_SEARCHING);
    script.statuses.insert(script.statuses.begin(), DAXO_FIND_PICTURE_SUCCESS);
    script.records.resize(1);
    std::strcpy(script.records[0].sFileName, "first@x");
    DaxoSim::ScriptFindPicture(m_cameraLogin, script);
    CSearchRecorder recorder;
    CSearchRoadTrafficDataController controller;
    recorder.Watch(controller);
    ASSERT_TRUE(controller.SearchRoadTrafficData(&m_camera, static_cast<long>(m_begin), static_cast<long>(m_end), 27,
                                                 std::string(), 255));
    ASSERT_TRUE(WaitFor([] { return DaxoSim::OpenPictureSearches() == 1; }));
    controller.Interrupt();
    ASSERT_TRUE(Finished(controller, recorder));
    EXPECT_THAT(recorder.signals_, ElementsAre("Start:9", "Interrupt:9", "Complete:9"));
    EXPECT_EQ(DaxoSim::OpenPictureSearches(), 0);
    EXPECT_TRUE(ErrorBoxes().empty());
    RoadTrafficDataStruct data;
    controller.GetRoadTrafficData(data);
    EXPECT_TRUE(data.vecPictures.empty());

    // A new search interrupts and joins a running one before it starts.
    DaxoSim::ScriptFindPicture(m_cameraLogin, script);
    CSearchRecorder secondRecorder;
    CSearchRoadTrafficDataController second;
    secondRecorder.Watch(second);
    ASSERT_TRUE(second.SearchRoadTrafficData(&m_camera, static_cast<long>(m_begin), static_cast<long>(m_end), 27,
                                             std::string(), 255));
    ASSERT_TRUE(WaitFor([] { return DaxoSim::OpenPictureSearches() == 1; }));
    DaxoSim::UnscriptFindPicture(m_cameraLogin);
    ASSERT_TRUE(second.SearchRoadTrafficData(&m_camera, static_cast<long>(m_begin), static_cast<long>(m_end), 28,
                                             std::string(), 255));
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return std::count(secondRecorder.signals_.begin(), secondRecorder.signals_.end(), "Complete:9") == 2;
        }));
    EXPECT_THAT(secondRecorder.signals_,
                ElementsAre("Start:9", "Interrupt:9", "Complete:9", "Start:9", "Succ:9", "Complete:9"));
    second.GetRoadTrafficData(data);
    EXPECT_THAT(Names(data), ElementsAre("mix0@B67890@ch1"));
    EXPECT_EQ(DaxoSim::OpenPictureSearches(), 0);
}
} // namespace tessel::test
