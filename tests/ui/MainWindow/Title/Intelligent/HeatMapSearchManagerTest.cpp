// The heat map search manager over a camera tree of twenty cameras on one simulated device: the pool of sixteen,
// the cameras that wait for a free controller, cancelling, and a search without the camera model.

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsManagerFixture.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsSearchSupport.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/HeatMapSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/SearchHeatMapDataController.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidget.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchManager.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoHeatMap.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/Sim.h>

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>

namespace tessel::test
{
namespace
{
using Tessel::CHeatMapCameraModel;
using Tessel::CHeatMapSearchManager;
using Tessel::HeatMapDataStruct;

constexpr const char* kAddress = "192.0.2.91";
constexpr unsigned short kPort = 8000;
constexpr int kCameras = 20;
constexpr long kFrom = 1700000000;
constexpr long kTo = kFrom + 86399;

// The device's heat record of 77 for the hour from 13 o'clock.
tagDAXO_HEATMAP_RECORD Heat77At13()
{
    tagDAXO_HEATMAP_RECORD record;
    record.dwSize = sizeof(record);
    record.struStartTime.byHour = 13;
    record.dwTimeHeatMapValue = 77;
    return record;
}
} // namespace

class CHeatMapSearchManagerTest : public CStatisticsDeviceTest<CHeatMapSearchManager>
{
public:
    // No channel analyses heat until a case turns it on.
    CHeatMapSearchManagerTest() : CStatisticsDeviceTest(kAddress, kPort, "{\"vca\": {\"heatMap\": true}}", kCameras) {}

protected:
    void SetUp() override
    {
        CStatisticsDeviceTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        m_group = NewGroup("Hall");
        for (int number = 1; number <= kCameras; ++number)
        {
            m_channels.push_back(AddChannel("ch" + std::to_string(number), number));
            m_channels.back()->stRecord.bOnline = true;
            CameraRef camera = Create(m_group, "ch" + std::to_string(number));
            ASSERT_TRUE(camera);
        }
        DrainNotifications();
        m_model = CHeatMapCameraModel::Instance(&m_delegate, nullptr);
        ASSERT_TRUE(WaitFor(
            [this]
            {
                QCoreApplication::processEvents();
                return m_model->rowCount() == 1 && m_model->rowCount(m_model->index(0, 0)) == kCameras;
            }));
        m_model->setData(m_model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        m_model->GetCheckedCameraStructs(m_cameras);
        ASSERT_EQ(m_cameras.size(), kCameras);
        Journal::Clear();
    }

    void TearDown() override
    {
        m_manager.reset();
        m_channels.clear();
        delete m_model;
        m_model = nullptr;
        m_group = nullptr;
        CStatisticsDeviceTest::TearDown();
    }

    // Ticks the whole group and answers which of the cameras came out ticked.
    QVector<unsigned int> TickAll()
    {
        m_model->setData(m_model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        QVector<CameraStruct> checked;
        m_model->GetCheckedCameraStructs(checked);
        QVector<unsigned int> ids;
        for (const CameraStruct& camera : checked)
        {
            ids.append(camera.uiCameraID);
        }
        return ids;
    }

    bool Tickable(int camera) const
    {
        const QModelIndex node = m_model->index(camera, 0, m_model->index(0, 0));
        return (m_model->flags(node) & Qt::ItemIsEnabled) != 0;
    }

    // A cancel clicked after the wait task had ended, while the wait dialog was closing, is not kept for the next
    // search: that search used to interrupt every camera it had handed out and came back empty.
    template <class Manager> void ExpectALeftCancelNotToInterruptTheNextSearch(Manager& manager)
    {
        DaxoSim::NextConfigScript script;
        // Long enough for the wait task to look at the pool while the device still answers.
        script.statuses.assign(30, DAXO_GET_NEXT_STATUS_NEED_WAIT);
        script.statuses.push_back(DAXO_GET_NEXT_STATUS_SUCCESS);
        script.records.push_back(Heat77At13());
        DaxoSim::ScriptNextRemoteConfig(m_login, DAXO_GET_HEATMAP_RESULT, script);
        manager.OnCancelSearch();

        manager.SearchHeatMapData(m_cameras.mid(0, 2), kFrom, kTo, 1);
        QMap<unsigned int, HeatMapDataStruct> results;
        manager.GetHeatMapData(results);
        ASSERT_EQ(results.size(), 2);
        EXPECT_EQ(results.value(m_cameras[0].uiCameraID).mapData.value(13), 77.0);
        EXPECT_EQ(results.value(m_cameras[1].uiCameraID).mapData.value(13), 77.0);
    }

    // The same camera on two controllers (a camera ticked twice): the later controller answers first. Its result is
    // the camera's; the earlier controller, still searching, used to be asked instead and an empty result was kept.
    template <class Manager> void ExpectTheSucceededControllerToHandOverTheResult(Manager& manager)
    {
        auto fetching = std::make_shared<std::atomic<bool>>(false);
        DaxoSim::NextConfigScript slow;
        slow.statuses.assign(1000000, DAXO_GET_NEXT_STATUS_NEED_WAIT);
        slow.onFetch = [fetching](std::size_t) { *fetching = true; };
        DaxoSim::ScriptNextRemoteConfig(m_login, DAXO_GET_HEATMAP_RESULT, slow);
        const tessel::ICamera* camera = m_model->FindCameraByCameraID(m_cameras[0].uiCameraID);
        ASSERT_NE(camera, nullptr);
        auto* first = manager.GetFreeSearchHeatMapDataController();
        ASSERT_TRUE(first->SearchHeatMapData(camera, kFrom, kTo, 1));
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
        // Once the first session fetches it keeps its statuses; the second answers at once.
        ASSERT_TRUE(WaitFor([fetching] { return fetching->load(); }));
        DaxoSim::NextConfigScript fast;
        fast.statuses = {DAXO_GET_NEXT_STATUS_SUCCESS};
        fast.records.push_back(Heat77At13());
        DaxoSim::ScriptNextRemoteConfig(m_login, DAXO_GET_HEATMAP_RESULT, fast);
        auto* second = manager.GetFreeSearchHeatMapDataController();
        ASSERT_NE(second, first);
        ASSERT_TRUE(second->SearchHeatMapData(camera, kFrom, kTo, 1));
        QMap<unsigned int, HeatMapDataStruct> results;
        ASSERT_TRUE(WaitFor(
            [&]
            {
                QCoreApplication::processEvents();
                manager.GetHeatMapData(results);
                return results.contains(m_cameras[0].uiCameraID);
            }));
        EXPECT_TRUE(first->IsSearching());
        EXPECT_EQ(results.value(m_cameras[0].uiCameraID).mapData.value(13), 77.0);
    }

    // The seventeenth camera waits for a controller while the first sixteen search. Removed from the tree
    // meanwhile, it is not searched; the cameras after it are.
    template <class Manager> void ExpectACameraRemovedWhileItWaitsNotToBeSearched(Manager& manager)
    {
        // Every search holds in its first fetch until the camera has gone from the model.
        std::promise<void> gate;
        const std::shared_future<void> opened = gate.get_future().share();
        CScopeGuard open([&gate] { gate.set_value(); });
        DaxoSim::NextConfigScript script;
        script.statuses = {DAXO_GET_NEXT_STATUS_SUCCESS, DAXO_GET_NEXT_STATUS_FINISH};
        script.onFetch = [opened](std::size_t) { opened.wait(); };
        DaxoSim::ScriptNextRemoteConfig(m_login, DAXO_GET_HEATMAP_RESULT, script);
        const unsigned int removed = m_cameras[Manager::kMaxControllers].uiCameraID;
        bool deleted = false;
        QTimer step;
        QObject::connect(&step, &QTimer::timeout,
                         [&]
                         {
                             if (!deleted && CountCalls("DAXO_StartRemoteConfig") == Manager::kMaxControllers)
                             {
                                 deleted = true;
                                 EXPECT_TRUE(m_group->DeleteCamera(removed));
                             }
                             else if (deleted && m_model->FindCameraByCameraID(removed) == nullptr)
                             {
                                 step.stop();
                                 open.Undo();
                             }
                         });
        step.start(20);
        manager.SearchHeatMapData(m_cameras, kFrom, kTo, 1);
        step.stop();
        open.Undo();
        EXPECT_TRUE(deleted);
        EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), kCameras - 1);
        QMap<unsigned int, HeatMapDataStruct> results;
        manager.GetHeatMapData(results);
        EXPECT_EQ(results.size(), kCameras - 1);
        EXPECT_FALSE(results.contains(removed));
    }

    std::vector<std::shared_ptr<FakeChannelData>> m_channels;
    GroupRef m_group;
    CHeatMapCameraModel* m_model = nullptr;
    QVector<CameraStruct> m_cameras;
};

TEST_F(CHeatMapSearchManagerTest, TwentyCamerasGrowThePoolToSixteenAndTheRestWaitForFinishedOnes)
{
    for (int number = 1; number <= kCameras; ++number)
    {
        DaxoSim::SetHeatMapChannel(kAddress, kPort, number, true);
    }
    m_manager->SearchHeatMapData(m_cameras, kFrom, kTo, 1);
    EXPECT_EQ(m_manager->GetControllers().size(), CHeatMapSearchManager::kMaxControllers);
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), kCameras);
    QMap<unsigned int, HeatMapDataStruct> results;
    m_manager->GetHeatMapData(results);
    ASSERT_EQ(results.size(), kCameras);
    for (const CameraStruct& camera : m_cameras)
    {
        EXPECT_EQ(results.value(camera.uiCameraID).mapData.value(13), DaxoSim::HeatMapValue(camera.iChannelNo, 1, 13));
    }
    EXPECT_TRUE(m_manager->GetFailedCameras().isEmpty());

    // A second search reuses the pool.
    m_manager->SearchHeatMapData(m_cameras.mid(0, 2), kFrom, kTo, 1);
    m_manager->GetHeatMapData(results);
    EXPECT_EQ(results.size(), 2);
    EXPECT_EQ(m_manager->GetControllers().size(), CHeatMapSearchManager::kMaxControllers);
}

TEST_F(CHeatMapSearchManagerTest, CancellingDuringTheDistributionStopsHandingOutAndInterruptsTheRunningSearches)
{
    DaxoSim::NextConfigScript script;
    script.statuses.assign(1000000, DAXO_GET_NEXT_STATUS_NEED_WAIT);
    DaxoSim::ScriptNextRemoteConfig(m_login, DAXO_GET_HEATMAP_RESULT, script);
    EXPECT_TRUE(SearchAndCancelOnceThePoolIsFull([this] { m_manager->SearchHeatMapData(m_cameras, kFrom, kTo, 1); }));
    EXPECT_EQ(m_manager->GetControllers().size(), CHeatMapSearchManager::kMaxControllers);
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), CHeatMapSearchManager::kMaxControllers);
    ASSERT_TRUE(WaitForAnIdlePool());
    QMap<unsigned int, HeatMapDataStruct> results;
    m_manager->GetHeatMapData(results);
    EXPECT_TRUE(results.isEmpty());
    EXPECT_TRUE(m_manager->GetFailedCameras().isEmpty());
}

TEST_F(CHeatMapSearchManagerTest, ACancelLeftFromTheLastSearchDoesNotInterruptTheNext)
{
    ExpectALeftCancelNotToInterruptTheNextSearch(*m_manager);
}

TEST_F(CHeatMapSearchManagerTest, TheCombinedManagersNextSearchIsNotInterruptedByACancelLeftFromTheLast)
{
    Tessel::CIntelligentSearchManager combined;
    ExpectALeftCancelNotToInterruptTheNextSearch(combined);
}

TEST_F(CHeatMapSearchManagerTest, TheControllerThatSucceededHandsOverTheCamerasResult)
{
    ExpectTheSucceededControllerToHandOverTheResult(*m_manager);
}

TEST_F(CHeatMapSearchManagerTest, TheCombinedManagerTakesTheResultFromTheControllerThatSucceeded)
{
    Tessel::CIntelligentSearchManager combined;
    ExpectTheSucceededControllerToHandOverTheResult(combined);
}

TEST_F(CHeatMapSearchManagerTest, ACameraRemovedWhileItWaitsForAControllerIsNotSearched)
{
    ExpectACameraRemovedWhileItWaitsNotToBeSearched(*m_manager);
}

// The combined manager used to keep the camera it had looked up before waiting for a controller, freed meanwhile.
TEST_F(CHeatMapSearchManagerTest, TheCombinedManagerLeavesOutACameraRemovedWhileItWaitsForAController)
{
    Tessel::CIntelligentSearchManager combined;
    ExpectACameraRemovedWhileItWaitsNotToBeSearched(combined);
}

TEST_F(CHeatMapSearchManagerTest, WithoutTheCameraModelNothingIsSearchedAndTheWaitEnds)
{
    delete m_model;
    m_model = nullptr;
    m_manager->SearchHeatMapData(m_cameras, kFrom, kTo, 1);
    EXPECT_TRUE(m_manager->GetControllers().isEmpty());
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), 0);
    QMap<unsigned int, HeatMapDataStruct> results;
    m_manager->GetHeatMapData(results);
    EXPECT_TRUE(results.isEmpty());
}

// The combined statistics manager keeps no list of failed cameras: once its sixteen heat map searches have all
// failed, the seventeenth camera waits for a controller until the operator cancels.
TEST_F(CHeatMapSearchManagerTest, TheCombinedManagerWaitsUntilCancelWhenItsSixteenSearchesAllFailed)
{
    // No channel analyses heat: every search fails on its worker.
    Tessel::CIntelligentSearchManager combined;
    bool allFailed = false;
    bool cancelled = false;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout,
                     [&]
                     {
                         auto* wait = qobject_cast<OxelGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget());
                         const auto& pool = combined.GetHeatMapControllers();
                         const bool idle = pool.size() == Tessel::CIntelligentSearchManager::kMaxControllers &&
                                           std::none_of(pool.begin(), pool.end(),
                                                        [](const Tessel::CSearchHeatMapDataController* c)
                                                        { return c->IsSearching(); });
                         if (wait == nullptr || cancelled || !idle)
                         {
                             return;
                         }
                         // Still waiting a while after the last failure.
                         if (!allFailed)
                         {
                             allFailed = true;
                             return;
                         }
                         cancelled = true;
                         wait->GetCancelBtn()->click();
                     });
    // Five of the bounded 20 ms steps between the two looks.
    press.start(100);
    combined.SearchHeatMapData(m_cameras.mid(0, 17), kFrom, kTo, 1);
    press.stop();
    EXPECT_TRUE(allFailed);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(CountCalls("DAXO_StartRemoteConfig"), Tessel::CIntelligentSearchManager::kMaxControllers);
    QMap<unsigned int, HeatMapDataStruct> results;
    combined.GetHeatMapData(results);
    EXPECT_TRUE(results.isEmpty());
}
// A search over cameras whose device has no heat map analysis tells the operator once which cameras could not
// answer, and those that no storage server records are not offered again: each used to stack a modal box of its
// own. The second camera is recorded by a storage server, which might answer for it another time.
TEST_F(CHeatMapSearchManagerTest, CamerasWithoutHeatMapAnalysisAreToldOnceAndNotOfferedAgain)
{
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, "{\"vca\": {\"heatMap\": false}}"));
    m_channels[1]->stRecord.strStorageServerGUID = "archive-guid";
    QVector<CameraStruct> searched = m_cameras.mid(0, 3);
    searched[1].strStorageServerGUID = "archive-guid";
    VistrelSim::Reset();
    m_manager->SearchHeatMapData(searched, kFrom, kTo, 1);

    const std::vector<VistrelSim::Notice> boxes = ErrorBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Failed to search data."));
    QStringList names;
    for (const CameraStruct& camera : searched)
    {
        names.append(QString::fromStdString(camera.strCameraName));
    }
    EXPECT_EQ(boxes[0].detail, names.join(QStringLiteral(", ")) + QStringLiteral(": No heat map analysis."));
    EXPECT_EQ(m_manager->GetFailedCameras().size(), 3);

    const QVector<unsigned int> ticked = TickAll();
    EXPECT_EQ(ticked.size(), kCameras - 2);
    EXPECT_FALSE(ticked.contains(searched[0].uiCameraID));
    EXPECT_TRUE(ticked.contains(searched[1].uiCameraID));
    EXPECT_FALSE(ticked.contains(searched[2].uiCameraID));
    EXPECT_FALSE(Tickable(0));
    EXPECT_TRUE(Tickable(1));
    // The group reads ticked with every camera that can be ticked, and unticks with one click.
    EXPECT_EQ(m_model->data(m_model->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    m_model->setData(m_model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(TickAll().size(), kCameras - 2);
}

// Failures of different kinds: one box, one line per reason.
TEST_F(CHeatMapSearchManagerTest, FailuresOfSeveralKindsShareOneBoxWithALinePerReason)
{
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, "{\"vca\": {\"heatMap\": false}}"));
    QVector<CameraStruct> searched = m_cameras.mid(0, 2);
    // An offline camera that no storage server records is refused at its start (state 3: offline).
    m_channels[1]->stRecord.bOnline = false;
    m_channels[1]->Report(3);
    DrainNotifications();
    VistrelSim::Reset();
    m_manager->SearchHeatMapData(searched, kFrom, kTo, 1);

    const std::vector<VistrelSim::Notice> boxes = ErrorBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    const QStringList lines = boxes[0].detail.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << boxes[0].detail.toStdString();
    EXPECT_EQ(lines[0], QString::fromStdString(searched[0].strCameraName) + QStringLiteral(": No heat map analysis."));
    EXPECT_TRUE(lines[1].startsWith(QString::fromStdString(searched[1].strCameraName) + QStringLiteral(": ")));
    EXPECT_FALSE(lines[1].endsWith(QStringLiteral("No heat map analysis."))) << lines[1].toStdString();
    // Only a device that said so makes a camera unavailable.
    EXPECT_FALSE(Tickable(0));
    EXPECT_TRUE(Tickable(1));
}

// The page asks the devices when it is shown: the cameras of a device without heat map analysis cannot be
// ticked before any search, the others can.
TEST_F(CHeatMapSearchManagerTest, ThePageShownOffersOnlyTheCamerasWhoseDeviceAnalysesHeat)
{
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, "{\"vca\": {\"heatMap\": false}}"));
    m_channels[2]->stRecord.strStorageServerGUID = "archive-guid";
    Tessel::CHeatMapWidget page;
    page.show();
    // Every answer of one asking comes in at once.
    ASSERT_TRUE(WaitFor(
        [this]
        {
            QCoreApplication::processEvents();
            return !Tickable(0);
        }));
    const QVector<unsigned int> ticked = TickAll();
    ASSERT_EQ(ticked.size(), 1);
    EXPECT_EQ(ticked[0], m_cameras[2].uiCameraID);
    const QModelIndex group = m_model->index(0, 0);
    EXPECT_EQ(m_model->data(m_model->index(0, 0, group), Qt::ToolTipRole).toString(),
              QStringLiteral("No heat map analysis."));
    EXPECT_TRUE(m_model->data(m_model->index(2, 0, group), Qt::ToolTipRole).toString().isEmpty());
}

TEST_F(CHeatMapSearchManagerTest, ThePageShownLeavesEveryCameraOfADeviceThatAnalysesHeat)
{
    Tessel::CHeatMapWidget page;
    page.show();
    ASSERT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            Tessel::CHeatMapSearchManager* manager = Tessel::CHeatMapSearchManager::Current();
            return manager != nullptr && !manager->IsCheckingHeatMapAbility();
        }));
    QCoreApplication::processEvents();
    EXPECT_EQ(TickAll().size(), kCameras);
}
} // namespace tessel::test
