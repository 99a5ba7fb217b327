// The face capture search manager over groups of cameras on one simulated device, through the UI data controller's
// camera look-up and encoding group model: the four forms, one merge per search, the pool of sixteen, cancelling,
// and the group forms without the group model.

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsManagerFixture.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchSupport.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/FaceCaptureSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataController.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/SearchPeopleCountingDataController.h"
#include "ui/resources/GroupMgr.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoFaceCaptureStatistics.h>
#include <DaxoSDK/DaxoHeatMap.h>
#include <DaxoSDK/DaxoPeopleCounting.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <utility>

namespace tessel::test
{
namespace
{
using Tessel::CFaceCaptureSearchManager;
using Tessel::FaceCaptureResultStruct;

constexpr const char* kAddress = "192.0.2.95";
constexpr unsigned short kPort = 8000;
constexpr long kDay = 86400;
constexpr long kFrom = 1700000000;

} // namespace

class CFaceCaptureSearchManagerTest : public CStatisticsManagerTest<CFaceCaptureSearchManager>
{
public:
    CFaceCaptureSearchManagerTest()
        : CStatisticsManagerTest(kAddress, kPort, R"({"vca": {"support": true, "faceCaptureStatistics": true}})",
                                 &DaxoSim::SetFaceCaptureChannel, true)
    {
    }

protected:
    QVector<FaceCaptureResultStruct> Results()
    {
        QVector<FaceCaptureResultStruct> results;
        m_manager->GetFaceCaptureData(results);
        return results;
    }

    // One camera searched over two periods by two controllers of a pool, taken by next: the first, earlier in the
    // pool, is interrupted and holds no records; then the second answers the one record of the answer script. start
    // begins a controller's search for the camera over the day from the begin time.
    template <class Next, class Start>
    void FailTheFirstThenAnswerTheSecond(unsigned int command, DaxoSim::NextConfigScript answer, Next next, Start start)
    {
        // The second session answers only once the first has ended: the guards end the first, then open the gate.
        auto gate = std::make_shared<std::promise<void>>();
        std::shared_future<void> opened = gate->get_future().share();
        CScopeGuard open([gate] { gate->set_value(); });
        auto fetching = std::make_shared<std::atomic<bool>>(false);
        DaxoSim::NextConfigScript slow;
        slow.statuses.assign(1000000, DAXO_GET_NEXT_STATUS_NEED_WAIT);
        slow.onFetch = [fetching](std::size_t) { *fetching = true; };
        DaxoSim::ScriptNextRemoteConfig(m_login, command, slow);
        auto* first = next();
        ASSERT_TRUE(start(first, kFrom));
        CScopeGuard stop(
            [first]
            {
                first->Interrupt();
                EXPECT_TRUE(WaitFor(
                    [first]
                    {
                        QCoreApplication::processEvents();
                        return !first->IsSearching();
                    }));
            });
        ASSERT_TRUE(WaitFor([fetching] { return fetching->load(); }));
        answer.statuses = {DAXO_GET_NEXT_STATUS_NEED_WAIT, DAXO_GET_NEXT_STATUS_SUCCESS};
        answer.onFetch = [opened](std::size_t) { opened.wait(); };
        DaxoSim::ScriptNextRemoteConfig(m_login, command, answer);
        auto* second = next();
        ASSERT_NE(second, first);
        ASSERT_TRUE(start(second, kFrom + kDay));
    }

    // A people count of one camera over two days whose first search fails and whose second answers 77 entries:
    // the manager holds the second day's count alone.
    template <class Manager>
    void ExpectTheAnsweringPeopleCountMerged(Manager& manager, const ICamera* camera, bool smart)
    {
        constexpr unsigned int kNoGroup = 0xFFFFFFFFu;
        DaxoSim::NextConfigScript counted;
        tagDAXO_PDC_RECORD entered;
        entered.dwSize = sizeof(entered);
        entered.dwEnterNum = 77;
        counted.countRecords.push_back(entered);
        FailTheFirstThenAnswerTheSecond(
            DAXO_GET_PDC_RESULT, counted, [&] { return manager.GetFreeSearchPeopleCountingDataController(); },
            [camera, smart](Tessel::CSearchPeopleCountingDataController* controller, long begin)
            { return controller->SearchPeopleCountingData(camera, begin, begin + kDay - 1, 1, kNoGroup, smart); });
        QVector<Tessel::PeopleCountingResultStruct> counts;
        ASSERT_TRUE(WaitFor(
            [&]
            {
                QCoreApplication::processEvents();
                manager.GetPeopleCountingData(counts);
                return !counts.isEmpty();
            }));
        ASSERT_EQ(counts.size(), 1);
        EXPECT_EQ(counts[0].llBeginTime, kFrom + kDay);
        ASSERT_EQ(counts[0].struData.vecData.size(), 1);
        EXPECT_EQ(counts[0].struData.vecData.at(0).dwEnterNum, 77u);
    }
};

TEST_F(CFaceCaptureSearchManagerTest, TwoCamerasOverOneDayGiveOneResultEachWithTheDevicesCounts)
{
    StartFacade();
    m_manager->SearchFaceCaptureData(QVector<CameraStruct>{m_cameras[0], m_cameras[1]}, kFrom, kFrom + kDay - 1, 1,
                                     false);
    const QVector<FaceCaptureResultStruct> results = Results();
    ASSERT_EQ(results.size(), 2);
    for (const FaceCaptureResultStruct& result : results)
    {
        EXPECT_EQ(result.nGroupID, -1);
        EXPECT_EQ(result.llBeginTime, kFrom);
        ASSERT_EQ(result.vecData.size(), 24);
        const int channel = result.uiCameraID == m_cameras[0].uiCameraID ? 1 : 2;
        EXPECT_EQ(result.vecData.at(12).dwPeopleNum, DaxoSim::FaceCaptureValue(channel, 1, 12).dwPeopleNum);
    }
    EXPECT_NE(results[0].uiCameraID, results[1].uiCameraID);
    EXPECT_EQ(CountCalls("MultiNoWaitLogin"), 1);
    // The next search starts from empty results.
    m_manager->SearchFaceCaptureData(QVector<CameraStruct>{}, kFrom, kFrom + kDay - 1, 1, false);
    EXPECT_TRUE(Results().isEmpty());
}

TEST_F(CFaceCaptureSearchManagerTest, EverySearchOfOneCameraIsMergedOnceWithItsOwnPeriodAndGroup)
{
    StartFacade();
    // One camera over three periods: three results, one per begin time, each with its period's records.
    m_manager->SearchFaceCaptureData(m_cameras[2], {kFrom, kFrom + kDay, kFrom + 2 * kDay},
                                     {kFrom + kDay - 1, kFrom + 2 * kDay - 1, kFrom + 3 * kDay - 1}, 1, false);
    QVector<FaceCaptureResultStruct> results = Results();
    ASSERT_EQ(results.size(), 3);
    std::vector<long> begins;
    for (const FaceCaptureResultStruct& result : results)
    {
        EXPECT_EQ(result.uiCameraID, m_cameras[2].uiCameraID);
        EXPECT_EQ(result.vecData.size(), 24);
        begins.push_back(static_cast<long>(result.llBeginTime));
    }
    std::sort(begins.begin(), begins.end());
    EXPECT_EQ(begins, (std::vector<long>{kFrom, kFrom + kDay, kFrom + 2 * kDay}));

    // The first channel in two listed groups: once per group, each with its group ID.
    m_manager->SearchFaceCaptureData(QVector<unsigned int>{m_yard->GetID(), m_hall->GetID()}, kFrom, kFrom + kDay - 1,
                                     2, false);
    results = Results();
    ASSERT_EQ(results.size(), kChannels + 1);
    std::map<int, int> perGroup;
    for (const FaceCaptureResultStruct& result : results)
    {
        ++perGroup[result.nGroupID];
        EXPECT_EQ(result.vecData.size(), 7);
    }
    EXPECT_EQ(perGroup[static_cast<int>(m_yard->GetID())], 1);
    EXPECT_EQ(perGroup[static_cast<int>(m_hall->GetID())], kChannels);

    // One group over two periods.
    m_manager->SearchFaceCaptureData(m_yard->GetID(), {kFrom, kFrom + kDay}, {kFrom + kDay - 1, kFrom + 2 * kDay - 1},
                                     1, false);
    results = Results();
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0].uiCameraID, m_shared.uiCameraID);
    EXPECT_NE(results[0].llBeginTime, results[1].llBeginTime);
}

TEST_F(CFaceCaptureSearchManagerTest, SeventeenCamerasShareTheSixteenControllers)
{
    StartFacade();
    m_manager->SearchFaceCaptureData(m_cameras, kFrom, kFrom + kDay - 1, 1, false);
    EXPECT_EQ(m_manager->GetControllers().size(), CFaceCaptureSearchManager::kMaxControllers);
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), kChannels);
    const QVector<FaceCaptureResultStruct> results = Results();
    ASSERT_EQ(results.size(), kChannels);
    ExpectOneResultPerCamera(results);
}

// The seventeenth camera waits for a controller while the first sixteen search. Removed from its group meanwhile,
// its copy in the UI data controller is freed: it is left out, and the others are searched.
TEST_F(CFaceCaptureSearchManagerTest, ACameraRemovedWhileItWaitsForAControllerIsNotSearched)
{
    StartFacade();
    DaxoSim::NextConfigScript script;
    script.statuses = {DAXO_GET_NEXT_STATUS_SUCCESS, DAXO_GET_NEXT_STATUS_FINISH};
    script.faceRecords.push_back(DaxoSim::FaceCaptureValue(1, 1, 0));
    const unsigned int removed = m_cameras[CFaceCaptureSearchManager::kMaxControllers].uiCameraID;
    const bool deleted = SearchWhileACameraGoes(
        m_login, DAXO_GET_FACECAPTURE_STATISTICS, script, CFaceCaptureSearchManager::kMaxControllers, removed,
        [&] { return m_hall->DeleteCamera(removed); },
        [&] { m_manager->SearchFaceCaptureData(m_cameras, kFrom, kFrom + kDay - 1, 1, false); });
    EXPECT_TRUE(deleted);
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), kChannels - 1);
    const QVector<FaceCaptureResultStruct> results = Results();
    EXPECT_EQ(results.size(), kChannels - 1);
    EXPECT_EQ(ResultsOf(results, removed), 0);
}

TEST_F(CFaceCaptureSearchManagerTest, ACancelInterruptsTheRunningSearchesAndStartsNoMore)
{
    StartFacade();
    DaxoSim::NextConfigScript script;
    script.statuses.assign(1000000, 1001);
    DaxoSim::ScriptNextRemoteConfig(m_login, DAXO_GET_FACECAPTURE_STATISTICS, script);
    EXPECT_TRUE(SearchAndCancelOnceThePoolIsFull(
        [this] { m_manager->SearchFaceCaptureData(m_cameras, kFrom, kFrom + kDay - 1, 1, false); }));
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), CFaceCaptureSearchManager::kMaxControllers);
    ASSERT_TRUE(WaitForAnIdlePool());
    EXPECT_TRUE(Results().isEmpty());
}

// A cancel clicked after the wait task had ended, while the wait dialog was closing, is not kept for the next
// search: that search used to interrupt every camera it had handed out and came back empty.
TEST_F(CFaceCaptureSearchManagerTest, ACancelLeftFromTheLastSearchDoesNotInterruptTheNext)
{
    StartFacade();
    DaxoSim::NextConfigScript script;
    // Long enough for the wait task to look at the pool while the device still answers.
    script.statuses.assign(30, DAXO_GET_NEXT_STATUS_NEED_WAIT);
    script.statuses.push_back(DAXO_GET_NEXT_STATUS_SUCCESS);
    tagDAXO_FACECAPTURE_STATISTICS_RECORD record;
    record.dwSize = sizeof(record);
    record.dwPeopleNum = 77;
    script.faceRecords.push_back(record);
    DaxoSim::ScriptNextRemoteConfig(m_login, DAXO_GET_FACECAPTURE_STATISTICS, script);
    m_manager->OnCancelSearch();

    m_manager->SearchFaceCaptureData(QVector<CameraStruct>{m_cameras[0], m_cameras[1]}, kFrom, kFrom + kDay - 1, 1,
                                     false);
    const QVector<FaceCaptureResultStruct> results = Results();
    ASSERT_EQ(results.size(), 2);
    for (const FaceCaptureResultStruct& result : results)
    {
        ASSERT_EQ(result.vecData.size(), 1);
        EXPECT_EQ(result.vecData.at(0).dwPeopleNum, 77u);
    }
    EXPECT_NE(results[0].uiCameraID, results[1].uiCameraID);
}

TEST_F(CFaceCaptureSearchManagerTest, WithoutTheGroupModelTheGroupAndListFormsDoNothing)
{
    // No UI data controller: the UI group manager has no model.
    m_manager->SearchFaceCaptureData(QVector<unsigned int>{m_hall->GetID()}, kFrom, kFrom + kDay - 1, 1, false);
    m_manager->SearchFaceCaptureData(m_hall->GetID(), {kFrom}, {kFrom + kDay - 1}, 1, false);
    m_manager->SearchFaceCaptureData(m_cameras, kFrom, kFrom + kDay - 1, 1, false);
    EXPECT_EQ(CountCalls("MultiNoWaitLogin"), 0);
    EXPECT_TRUE(m_manager->GetControllers().isEmpty());
    EXPECT_TRUE(Results().isEmpty());
}

TEST_F(CFaceCaptureSearchManagerTest, AGroupWithoutCamerasClosesTheWaitWithEmptyResults)
{
    StartFacade();
    m_manager->SearchFaceCaptureData(m_empty->GetID(), {kFrom}, {kFrom + kDay - 1}, 1, false);
    EXPECT_EQ(CountCalls("MultiNoWaitLogin"), 1);
    EXPECT_TRUE(m_manager->GetControllers().isEmpty());
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(CFaceCaptureSearchManagerTest, TheRequestCrossesThreadsAsARegisteredMetaType)
{
    EXPECT_NE(QMetaType::type("SearchFaceCaptureParamStruct"), QMetaType::UnknownType);
    StartFacade();
    CFaceCaptureSearchManager::SearchFaceCaptureParamStruct request;
    Tessel::FaceCaptureSearchCameraStruct entry;
    entry.struCamera = m_cameras[4];
    request.vecCameras.append(entry);
    request.vecBegins = {kFrom};
    request.vecEnds = {kFrom + kDay - 1};
    request.nReportType = 1;
    ASSERT_TRUE(
        QMetaObject::invokeMethod(m_manager.get(), "OnFaceCaptureLoginFinished", Qt::QueuedConnection,
                                  Q_ARG(Tessel::CFaceCaptureSearchManager::SearchFaceCaptureParamStruct, request)));
    ASSERT_TRUE(WaitFor(
        [this]
        {
            QCoreApplication::processEvents();
            return Results().size() == 1;
        }));
    EXPECT_EQ(Results()[0].uiCameraID, m_cameras[4].uiCameraID);
}

// The combined manager merges a success from the controller that reported it: one camera over two periods, the
// first search interrupted and the second answering, used to merge the first controller's empty records under the
// first period and never the second's.
TEST_F(CFaceCaptureSearchManagerTest, TheCombinedManagerMergesTheRecordsOfTheControllerThatSucceeded)
{
    StartFacade();
    DaxoSim::SetPeopleCountingChannel(kAddress, kPort, 1, true);
    ASSERT_TRUE(
        CravelSim::SetDeviceEntry(kAddress, kPort,
                                  R"({"vca": {"support": true, "faceCaptureStatistics": true, "peopleCounting": true,
                    "peopleCountingModes": ["professionalIntelligence"]}})"));
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    const ICamera* camera = facade->GetICameraByID(m_cameras[0].uiCameraID);
    ASSERT_NE(camera, nullptr);
    constexpr unsigned int kNoGroup = 0xFFFFFFFFu;
    Tessel::CIntelligentSearchManager combined;

    ExpectTheAnsweringPeopleCountMerged(combined, camera, false);
    if (HasFatalFailure())
    {
        return;
    }

    DaxoSim::NextConfigScript captured;
    tagDAXO_FACECAPTURE_STATISTICS_RECORD faces;
    faces.dwSize = sizeof(faces);
    faces.dwPeopleNum = 77;
    captured.faceRecords.push_back(faces);
    FailTheFirstThenAnswerTheSecond(
        DAXO_GET_FACECAPTURE_STATISTICS, captured, [&] { return combined.GetFreeSearchFaceCaptureDataController(); },
        [camera](Tessel::CSearchFaceCaptureDataController* controller, long begin)
        { return controller->SearchFaceCaptureData(camera, begin, begin + kDay - 1, 1, kNoGroup, false); });
    QVector<FaceCaptureResultStruct> results;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            combined.GetFaceCaptureData(results);
            return !results.isEmpty();
        }));
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].llBeginTime, kFrom + kDay);
    ASSERT_EQ(results[0].vecData.size(), 1);
    EXPECT_EQ(results[0].vecData.at(0).dwPeopleNum, 77u);
}

// The people counting manager merges a success from the controller that reported it, as the combined one does.
TEST_F(CFaceCaptureSearchManagerTest, ThePeopleCountingManagerMergesTheRecordsOfTheControllerThatSucceeded)
{
    StartFacade();
    DaxoSim::SetPeopleCountingChannel(kAddress, kPort, 1, true);
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, R"({"peopleCounting": true})"));
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    const ICamera* camera = facade->GetICameraByID(m_cameras[0].uiCameraID);
    ASSERT_NE(camera, nullptr);
    Tessel::CPeopleCountingSearchManager counting;
    ExpectTheAnsweringPeopleCountMerged(counting, camera, true);
}

// The combined statistics manager: its people counting searches always ask for "professionalIntelligence", and its
// face capture side runs when its login-finished slot is called through the meta-object.
TEST_F(CFaceCaptureSearchManagerTest, TheCombinedManagerCountsPeopleOnlyInTheProfessionalModeAndRunsFaceCaptures)
{
    StartFacade();
    DaxoSim::SetPeopleCountingChannel(kAddress, kPort, 1, true);
    ASSERT_TRUE(
        CravelSim::SetDeviceEntry(kAddress, kPort,
                                  R"({"vca": {"support": true, "faceCaptureStatistics": true, "peopleCounting": true,
                    "peopleCountingModes": ["smart"]}})"));
    // The recorder outlives the manager's controllers.
    CSearchRecorder recorder;
    Tessel::CIntelligentSearchManager combined;
    // The search takes this idle controller.
    recorder.Watch(*combined.GetFreeSearchPeopleCountingDataController());
    VistrelSim::Reset();
    combined.SearchPeopleCountingData(QVector<CameraStruct>{m_cameras[0]}, kFrom, kFrom + kDay - 1, 1);
    ASSERT_EQ(combined.GetPeopleCountingControllers().size(), 1);
    ASSERT_TRUE(FinishedSearch(*combined.GetPeopleCountingControllers().first(), recorder));
    EXPECT_EQ(recorder.error, (std::pair<unsigned int, unsigned int>{1, 23}));
    QVector<Tessel::PeopleCountingResultStruct> counts;
    combined.GetPeopleCountingData(counts);
    EXPECT_TRUE(counts.isEmpty());
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), 0);
    int boxes = 0;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        boxes += notice.kind == VistrelSim::NoticeKind::LastError ? 1 : 0;
    }
    EXPECT_EQ(boxes, 1);

    // With the professional mode listed the same search counts.
    ASSERT_TRUE(
        CravelSim::SetDeviceEntry(kAddress, kPort,
                                  R"({"vca": {"support": true, "faceCaptureStatistics": true, "peopleCounting": true,
                    "peopleCountingModes": ["smart", "professionalIntelligence"]}})"));
    combined.SearchPeopleCountingData(QVector<CameraStruct>{m_cameras[0]}, kFrom, kFrom + kDay - 1, 1);
    combined.GetPeopleCountingData(counts);
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts[0].struData.vecData.size(), 24);

    // The face capture side.
    Tessel::CIntelligentSearchManager::SearchFaceCaptureParamStruct request;
    Tessel::FaceCaptureSearchCameraStruct entry;
    entry.struCamera = m_cameras[3];
    request.vecCameras.append(entry);
    request.vecBegins = {kFrom};
    request.vecEnds = {kFrom + kDay - 1};
    request.nReportType = 1;
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&combined, "OnFaceCaptureLoginFinished", Qt::QueuedConnection,
                                  Q_ARG(Tessel::CFaceCaptureSearchManager::SearchFaceCaptureParamStruct, request)));
    QVector<FaceCaptureResultStruct> faces;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            combined.GetFaceCaptureData(faces);
            return faces.size() == 1;
        }));
    EXPECT_EQ(faces[0].uiCameraID, m_cameras[3].uiCameraID);
    EXPECT_EQ(faces[0].vecData.size(), 24);
}
} // namespace tessel::test
