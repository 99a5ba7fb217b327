// The people counting search manager over groups of cameras on one simulated device, through the UI data
// controller's camera look-up and encoding group model: the four forms and their keys, the pool of sixteen,
// cancelling, and the group forms without the group model.

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsManagerFixture.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchSupport.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/SearchPeopleCountingDataController.h"
#include "ui/resources/GroupMgr.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoPeopleCounting.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <future>

namespace tessel::test
{
namespace
{
using Tessel::CPeopleCountingSearchManager;
using Tessel::PeopleCountingResultStruct;

constexpr const char* kAddress = "192.0.2.93";
constexpr unsigned short kPort = 8000;
constexpr long kDay = 86400;
constexpr long kFrom = 1700000000;
constexpr unsigned int kNoGroup = 0xFFFFFFFFu;

} // namespace

class CPeopleCountingSearchManagerTest : public CStatisticsManagerTest<CPeopleCountingSearchManager>
{
public:
    CPeopleCountingSearchManagerTest()
        : CStatisticsManagerTest(kAddress, kPort, R"({"peopleCounting": true})", &DaxoSim::SetPeopleCountingChannel,
                                 false)
    {
    }

protected:
    QVector<PeopleCountingResultStruct> Results()
    {
        QVector<PeopleCountingResultStruct> results;
        m_manager->GetPeopleCountingData(results);
        return results;
    }
};

TEST_F(CPeopleCountingSearchManagerTest, EachFormKeysItsResultsByItsSearchType)
{
    StartFacade();
    // Form 1: one camera over two periods, then over two equal ones (the merge keeps the first).
    m_manager->SearchPeopleCountingData(m_cameras[2], {kFrom, kFrom + kDay}, {kFrom + kDay - 1, kFrom + 2 * kDay - 1},
                                        1, true);
    EXPECT_EQ(m_manager->GetSearchType(), Tessel::SingleChannelMutiTime);
    QVector<PeopleCountingResultStruct> results = Results();
    ASSERT_EQ(results.size(), 2);
    std::vector<long> begins;
    for (const PeopleCountingResultStruct& result : results)
    {
        EXPECT_EQ(result.uiCameraID, m_cameras[2].uiCameraID);
        EXPECT_EQ(result.uiGroupID, kNoGroup);
        EXPECT_EQ(result.struData.vecData.size(), 24);
        begins.push_back(static_cast<long>(result.llBeginTime));
    }
    std::sort(begins.begin(), begins.end());
    EXPECT_EQ(begins, (std::vector<long>{kFrom, kFrom + kDay}));
    EXPECT_EQ(results[0].struData.vecData.at(9).dwEnterNum, DaxoSim::PeopleCountingValue(3, 1, 9, false));
    m_manager->SearchPeopleCountingData(m_cameras[2], {kFrom, kFrom}, {kFrom + kDay - 1, kFrom + kDay - 1}, 1, true);
    EXPECT_EQ(Results().size(), 1);

    // Form 4: two groups that both see channel 1 keep one result per group.
    m_manager->SearchPeopleCountingData(QVector<unsigned int>{m_yard->GetID(), m_yard->GetID()}, kFrom,
                                        kFrom + kDay - 1, 1, true);
    EXPECT_EQ(m_manager->GetSearchType(), Tessel::MutiGroupSingleTime);
    EXPECT_EQ(Results().size(), 1); // the same group twice is one result
    m_manager->SearchPeopleCountingData(QVector<unsigned int>{m_yard->GetID(), m_hall->GetID()}, kFrom,
                                        kFrom + kDay - 1, 1, true);
    results = Results();
    ASSERT_EQ(results.size(), kChannels + 1);
    EXPECT_EQ(std::count_if(results.begin(), results.end(),
                            [&](const PeopleCountingResultStruct& r) { return r.uiGroupID == m_yard->GetID(); }),
              1);

    // Form 2: one group over two periods; form 3: cameras over one period.
    m_manager->SearchPeopleCountingData(m_yard->GetID(), {kFrom, kFrom + kDay},
                                        {kFrom + kDay - 1, kFrom + 2 * kDay - 1}, 2, true);
    EXPECT_EQ(m_manager->GetSearchType(), Tessel::SingleGroupMutiTime);
    results = Results();
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0].uiCameraID, m_shared.uiCameraID);
    EXPECT_EQ(results[0].struData.vecData.size(), 7);
    m_manager->SearchPeopleCountingData(QVector<CameraStruct>{m_cameras[0], m_cameras[1]}, kFrom, kFrom + kDay - 1, 1,
                                        true);
    EXPECT_EQ(m_manager->GetSearchType(), Tessel::MutiChannelSingleTime);
    EXPECT_EQ(Results().size(), 2);

    // Form 3 with no camera still shows the wait briefly, and finds nothing.
    m_manager->SearchPeopleCountingData(QVector<CameraStruct>{}, kFrom, kFrom + kDay - 1, 1, true);
    EXPECT_TRUE(Results().isEmpty());
}

// A cancel clicked after the wait task had ended, while the wait dialog was closing, is not kept for the next
// search: that search handed out no camera and came back empty.
TEST_F(CPeopleCountingSearchManagerTest, ACancelLeftFromTheLastSearchDoesNotStopTheNext)
{
    StartFacade();
    DaxoSim::NextConfigScript script;
    // Long enough for the wait task to look at the pool while the device still answers.
    script.statuses.assign(30, DAXO_GET_NEXT_STATUS_NEED_WAIT);
    script.statuses.push_back(DAXO_GET_NEXT_STATUS_FINISH);
    DaxoSim::ScriptNextRemoteConfig(m_login, DAXO_GET_PDC_RESULT, script);
    m_manager->OnCancelSearch();
    m_manager->SearchPeopleCountingData(QVector<CameraStruct>{m_cameras[0], m_cameras[1]}, kFrom, kFrom + kDay - 1, 1,
                                        true);
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), 2);
    EXPECT_EQ(Results().size(), 2);
}

TEST_F(CPeopleCountingSearchManagerTest, SeventeenPairsWaitForAFinishedControllerOfTheSixteen)
{
    StartFacade();
    m_manager->SearchPeopleCountingData(m_cameras, kFrom, kFrom + kDay - 1, 1, true);
    EXPECT_EQ(m_manager->GetControllers().size(), CPeopleCountingSearchManager::kMaxControllers);
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), kChannels);
    const QVector<PeopleCountingResultStruct> results = Results();
    ASSERT_EQ(results.size(), kChannels);
    ExpectOneResultPerCamera(results);
}

// The seventeenth camera waits for a controller while the first sixteen search. Removed from its group meanwhile,
// it is not searched.
TEST_F(CPeopleCountingSearchManagerTest, ACameraRemovedWhileItWaitsForAControllerIsNotSearched)
{
    StartFacade();
    DaxoSim::NextConfigScript script;
    script.statuses = {1000, 1002};
    const unsigned int removed = m_cameras[CPeopleCountingSearchManager::kMaxControllers].uiCameraID;
    const bool deleted = SearchWhileACameraGoes(
        m_login, DAXO_GET_PDC_RESULT, script, CPeopleCountingSearchManager::kMaxControllers, removed,
        [&] { return m_hall->DeleteCamera(removed); },
        [&] { m_manager->SearchPeopleCountingData(m_cameras, kFrom, kFrom + kDay - 1, 1, true); });
    EXPECT_TRUE(deleted);
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), kChannels - 1);
    const QVector<PeopleCountingResultStruct> results = Results();
    EXPECT_EQ(results.size(), kChannels - 1);
    EXPECT_EQ(ResultsOf(results, removed), 0);
}

// The combined manager's people count, in the professional mode it always asks for, the same way.
TEST_F(CPeopleCountingSearchManagerTest, TheCombinedManagerLeavesOutACameraRemovedWhileItWaitsForAController)
{
    StartFacade();
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, R"({"vca": {"support": true, "peopleCounting": true,
                    "peopleCountingModes": ["professionalIntelligence"]}})"));
    Tessel::CIntelligentSearchManager combined;
    DaxoSim::NextConfigScript script;
    script.statuses = {1000, 1002};
    const unsigned int removed = m_cameras[Tessel::CIntelligentSearchManager::kMaxControllers].uiCameraID;
    const bool deleted = SearchWhileACameraGoes(
        m_login, DAXO_GET_PDC_RESULT, script, Tessel::CIntelligentSearchManager::kMaxControllers, removed,
        [&] { return m_hall->DeleteCamera(removed); },
        [&] { combined.SearchPeopleCountingData(m_cameras, kFrom, kFrom + kDay - 1, 1); });
    EXPECT_TRUE(deleted);
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), kChannels - 1);
    QVector<PeopleCountingResultStruct> results;
    combined.GetPeopleCountingData(results);
    EXPECT_EQ(results.size(), kChannels - 1);
    EXPECT_EQ(ResultsOf(results, removed), 0);
}

TEST_F(CPeopleCountingSearchManagerTest, ACancelDuringTheSearchesInterruptsThemAndKeepsNothing)
{
    StartFacade();
    DaxoSim::NextConfigScript script;
    script.statuses.assign(1000000, 1001);
    DaxoSim::ScriptNextRemoteConfig(m_login, DAXO_GET_PDC_RESULT, script);
    EXPECT_TRUE(SearchAndCancelOnceThePoolIsFull(
        [this] { m_manager->SearchPeopleCountingData(m_cameras, kFrom, kFrom + kDay - 1, 1, true); }));
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), CPeopleCountingSearchManager::kMaxControllers);
    ASSERT_TRUE(WaitForAnIdlePool());
    EXPECT_TRUE(Results().isEmpty());
}

TEST_F(CPeopleCountingSearchManagerTest, WithoutTheGroupModelTheGroupFormsDoNothing)
{
    // No UI data controller: the UI group manager has no model.
    m_manager->SearchPeopleCountingData(QVector<unsigned int>{m_hall->GetID()}, kFrom, kFrom + kDay - 1, 1, true);
    m_manager->SearchPeopleCountingData(m_hall->GetID(), {kFrom}, {kFrom + kDay - 1}, 1, true);
    m_manager->SearchPeopleCountingData(m_cameras, kFrom, kFrom + kDay - 1, 1, true);
    EXPECT_EQ(CountCalls("MultiNoWaitLogin"), 0);
    EXPECT_TRUE(m_manager->GetControllers().isEmpty());
    EXPECT_TRUE(Results().isEmpty());
    // The camera form needs no group model; without the controller's look-up it finds no camera.
    m_manager->SearchPeopleCountingData(m_cameras[0], {kFrom}, {kFrom + kDay - 1}, 1, true);
    EXPECT_EQ(CountCalls("MultiNoWaitLogin"), 1);
    EXPECT_TRUE(Results().isEmpty());
}
} // namespace tessel::test
