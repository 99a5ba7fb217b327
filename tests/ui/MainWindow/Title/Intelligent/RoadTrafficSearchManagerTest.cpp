// The road traffic search manager over one camera of the group tree on a simulated traffic camera, through the UI
// data controller's camera look-up: a cancel left from the last search.

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsFacade.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsManagerFixture.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchSupport.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch/RoadTrafficSearchManager.h"
#include "ui/resources/GroupMgr.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoFindPicture.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include <cstring>
#include <memory>

namespace tessel::test
{
namespace
{
using Tessel::CRoadTrafficSearchManager;
using Tessel::RoadTrafficDataStruct;

constexpr const char* kAddress = "192.0.2.94";
constexpr unsigned short kPort = 8000;
constexpr long kFrom = 1700000000;
const char kTrafficEntry[] = R"({"capture": {"eventTypes": ["VehicleDetection", "HvtVehicleDetection", "evidence"]}})";

} // namespace

class CRoadTrafficSearchManagerTest : public CStatisticsDeviceTest<CRoadTrafficSearchManager>
{
public:
    CRoadTrafficSearchManagerTest() : CStatisticsDeviceTest(kAddress, kPort, kTrafficEntry, 1, "traffic-secret") {}

protected:
    void SetUp() override
    {
        CStatisticsDeviceTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        m_gate = NewGroup("Gate");
        AddChannel("lane", 1)->stRecord.bOnline = true;
        CameraRef camera = Create(m_gate, "lane");
        ASSERT_TRUE(camera);
        m_camera = camera->ToStruct();
        DrainNotifications();
        Journal::Clear();
    }

    // The UI data controller over the groups, and the UI group manager over its encoding group model.
    void StartFacade() { StartStatisticsFacade(m_delegate, m_gate->GetID(), 1); }

    GroupRef m_gate;
    CameraStruct m_camera;
};

// A cancel clicked after the wait task had ended, while the wait dialog was closing, is not kept for the next
// search: that search was interrupted at once and came back with no picture.
TEST_F(CRoadTrafficSearchManagerTest, ACancelLeftFromTheLastSearchDoesNotStopTheNext)
{
    StartFacade();
    DaxoSim::FindPictureScript script;
    // Long enough for the wait task to look at the controller while the device still searches.
    script.statuses.assign(30, DAXO_FIND_PICTURE_SEARCHING);
    script.statuses.push_back(DAXO_FIND_PICTURE_SUCCESS);
    script.statuses.push_back(DAXO_FIND_PICTURE_SUCCESS + 3);
    script.records.resize(1);
    std::strcpy(script.records[0].sFileName, "lane0@A12345@ch1");
    DaxoSim::ScriptFindPicture(m_login, script);
    m_manager->OnCancelSearch();
    m_manager->SearchRoadTrafficData(m_camera, kFrom, kFrom + 86399, 27, std::string(), 255);
    EXPECT_EQ(CountCalls("DAXO_FindPicture"), 1);
    RoadTrafficDataStruct data;
    m_manager->GetRoadTrafficData(data);
    ASSERT_EQ(data.vecPictures.size(), 1u);
    EXPECT_STREQ(data.vecPictures[0].sFileName, "lane0@A12345@ch1");
    EXPECT_EQ(data.nLoginID, m_login);
    EXPECT_EQ(DaxoSim::OpenPictureSearches(), 0);
}
} // namespace tessel::test
