#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/DatabaseSession/ViewSession.h"
#include "logical/Entity/GroupManager.h"

#include "tests/logical/Views/ViewsTest.h"
#include "tests/support/ScopeGuard.h"

#include <Tamber/Singleton.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace tessel;
using namespace tessel::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ViewRef = CViewManager::ViewRef;

// The default views are 1 to 4; each test's user view is 5, showing cameras 1 to 4 in four windows.
class ViewTest : public CViewsTest
{
protected:
    void SetUp() override
    {
        CViewsTest::SetUp();
        Manager()->InitManager();
        m_view = Manager()->CreateView("Desk", View::SPLIT_4, {1, 2, 3, 4});
        ASSERT_TRUE(m_view);
        ASSERT_TRUE(m_view->RegisterObserver(&m_recorder));
    }

    void TearDown() override
    {
        m_view->SyncUnregisterObserver(&m_recorder);
        CViewsTest::TearDown();
    }

    std::vector<IViewObserver::Param> Notified()
    {
        DrainNotifications();
        EXPECT_EQ(m_recorder.OffThread(), 0);
        return m_recorder.Params();
    }

    std::string StoredCameras() const { return Column("ViewInfo", 5, "CameraIDs"); }

    ViewRef m_view;
    CViewRecorder m_recorder;
};

TEST_F(ViewTest, DefaultAndDeletedViewsRefuseEveryChange)
{
    const ViewRef fourWindows = Manager()->FindViewByID(2);
    ASSERT_TRUE(fourWindows);
    const std::vector<std::function<bool(CView&)>> changes = {
        [](CView& view) { return view.SetName("Other"); },
        [](CView& view) { return view.SetSplitType(View::SPLIT_16); },
        [](CView& view) {
            return view.SetCameraIDs({9, 9, 9, 9});
        },
        [](CView& view) {
            return view.SetCustomSplit(Split(kNone, {{0, 0, 1, 1}}));
        },
    };
    ASSERT_TRUE(fourWindows->RegisterObserver(&m_recorder));
    tessel::test::CScopeGuard unregisterRecorder([&] { fourWindows->SyncUnregisterObserver(&m_recorder); });
    for (const auto& change : changes)
    {
        EXPECT_FALSE(change(*fourWindows));
    }
    ASSERT_TRUE(Manager()->DeleteView(5));
    for (const auto& change : changes)
    {
        EXPECT_FALSE(change(*m_view));
    }
    EXPECT_FALSE(m_view->IsCameraIn(1));

    EXPECT_EQ(Column("ViewInfo", 2, "CameraIDs"), EmptyWindows(64));
    EXPECT_EQ(Column("ViewInfo", 2, "SplitType"), "1");
    EXPECT_EQ(RowCount("CustomSplit"), 0);
    EXPECT_THAT(Notified(), IsEmpty());
}

TEST_F(ViewTest, SetNameWritesAndNotifiesOnlyAChange)
{
    EXPECT_TRUE(m_view->SetName("Desk"));
    EXPECT_TRUE(m_view->SetName("O'Brien's view"));

    EXPECT_EQ(Column("ViewInfo", 5, "Name"), "O'Brien's view");
    const auto params = Notified();
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].uiViewID, 5u);
    EXPECT_EQ(params[0].iType, IViewObserver::NAME_CHANGED);
    EXPECT_EQ(params[0].strName, "O'Brien's view");
    EXPECT_EQ(params[0].eSplitType, View::SPLIT_4);
    EXPECT_THAT(params[0].vecCameraIDs, ElementsAre(1u, 2u, 3u, 4u));
    EXPECT_EQ(params[0].customSplit.uiID, kNone);
}

TEST_F(ViewTest, SetCameraIDsTakesOneEntryPerWindowAndEmptiesTheRest)
{
    EXPECT_FALSE(m_view->SetCameraIDs({1, 2, 3}));
    EXPECT_TRUE(m_view->SetCameraIDs({1, 2, 3, 4}));
    EXPECT_THAT(Notified(), IsEmpty());

    // Down to one window: the three windows past it are emptied.
    ASSERT_TRUE(m_view->SetSplitType(View::SPLIT_1));
    EXPECT_TRUE(m_view->SetCameraIDs({9}));

    EXPECT_EQ(StoredCameras(), "9," + EmptyWindows(63));
    EXPECT_TRUE(m_view->IsCameraIn(9));
    EXPECT_FALSE(m_view->IsCameraIn(2));
    const auto params = Notified();
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[1].iType, IViewObserver::CAMERAS_CHANGED);
    EXPECT_THAT(params[1].vecCameraIDs, ElementsAre(9u));
}

TEST_F(ViewTest, SetSplitTypeNotifiesOneEntryPerNewWindow)
{
    EXPECT_TRUE(m_view->SetSplitType(View::SPLIT_4));
    EXPECT_TRUE(m_view->SetSplitType(View::SPLIT_16));

    EXPECT_EQ(Column("ViewInfo", 5, "SplitType"), "6");
    EXPECT_EQ(StoredCameras(), "1,2,3,4," + EmptyWindows(60));
    const auto params = Notified();
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].iType, IViewObserver::SPLIT_CHANGED);
    std::vector<unsigned int> expected(16, kNone);
    expected[0] = 1;
    expected[1] = 2;
    expected[2] = 3;
    expected[3] = 4;
    EXPECT_EQ(params[0].vecCameraIDs, expected);
    std::vector<unsigned int> shown;
    m_view->GetCameraIDs(shown);
    EXPECT_EQ(shown, expected);
}

TEST_F(ViewTest, SetCustomSplitInsertsUpdatesAndRemovesItsRow)
{
    ASSERT_TRUE(m_view->SetSplitType(View::CUSTOM_SPLIT));
    const CustomSplitStruct three = Split(42, {{0, 0, 2, 2}, {2, 0, 1, 1}, {2, 1, 1, 1}});

    ASSERT_TRUE(m_view->SetCustomSplit(three));
    EXPECT_EQ(m_view->GetCustomSplit().uiID, 1u);
    EXPECT_EQ(Column("ViewInfo", 5, "CustomSplitID"), "1");
    EXPECT_EQ(Column("CustomSplit", 1, "GridPositions"), "0,0,2,2;2,0,1,1;2,1,1,1");

    // Equal but for its ID: nothing to write.
    EXPECT_TRUE(m_view->SetCustomSplit(Split(9, {{0, 0, 2, 2}, {2, 0, 1, 1}, {2, 1, 1, 1}})));

    const CustomSplitStruct two = Split(kNone, {{0, 0, 1, 1}, {1, 0, 1, 1}});
    ASSERT_TRUE(m_view->SetCustomSplit(two));
    EXPECT_EQ(Column("CustomSplit", 1, "GridNum"), "2");
    EXPECT_EQ(Column("CustomSplit", 1, "GridPositions"), "0,0,1,1;1,0,1,1");

    // Reload: the stored row reads back as the view holds it.
    std::vector<ViewStruct> rows;
    ViewSession::Query(rows);
    ASSERT_EQ(rows.size(), 5u);
    const ViewStruct held = m_view->ToStruct();
    EXPECT_EQ(rows[4].uiID, held.uiID);
    EXPECT_EQ(rows[4].strName, held.strName);
    EXPECT_EQ(rows[4].eViewType, held.eViewType);
    EXPECT_EQ(rows[4].eSplitType, held.eSplitType);
    EXPECT_EQ(rows[4].vecCameraIDs, held.vecCameraIDs);
    EXPECT_EQ(rows[4].customSplit, held.customSplit);

    ASSERT_TRUE(m_view->SetCustomSplit(Split(1, {})));
    EXPECT_EQ(m_view->GetCustomSplit().uiID, kNone);
    EXPECT_EQ(Column("ViewInfo", 5, "CustomSplitID"), "-1");
    EXPECT_EQ(RowCount("CustomSplit"), 0);

    ASSERT_TRUE(m_view->SetCustomSplit(three));
    EXPECT_EQ(Column("ViewInfo", 5, "CustomSplitID"), "1");
    EXPECT_EQ(RowCount("CustomSplit"), 1);

    const auto params = Notified();
    ASSERT_EQ(params.size(), 5u); // the split type, then four divisions
    EXPECT_EQ(params[1].iType, IViewObserver::SPLIT_CHANGED);
    EXPECT_EQ(params[1].customSplit.uiID, 42u); // as the caller gave it
    EXPECT_THAT(params[1].vecCameraIDs, ElementsAre(1u, 2u, 3u));
    EXPECT_THAT(params[2].vecCameraIDs, ElementsAre(1u, 2u));
    EXPECT_THAT(params[3].vecCameraIDs, IsEmpty());
}

TEST_F(ViewTest, ASplitOfMoreWindowsThanTheListHoldsReadsAsEmptyWindows)
{
    ASSERT_TRUE(m_view->SetSplitType(View::CUSTOM_SPLIT));
    CustomSplitStruct wide;
    wide.iGridNum = 70;
    ASSERT_TRUE(m_view->SetCustomSplit(wide));
    std::vector<unsigned int> shown;
    m_view->GetCameraIDs(shown);
    ASSERT_EQ(shown.size(), 70u);
    EXPECT_EQ(shown[3], 4u);
    EXPECT_EQ(shown[69], kNone);
    std::vector<unsigned int> cameras(70, 8);
    EXPECT_TRUE(m_view->SetCameraIDs(cameras));
    EXPECT_EQ(m_view->ToStruct().vecCameraIDs, cameras);
}

TEST_F(ViewTest, ADefaultViewPagesEveryCameraOfTheTree)
{
    Execute("INSERT INTO Grouping (ID, Name, IsThirdParty, Sequence) VALUES (1, 'North', 0, 0)");
    Execute("INSERT INTO Grouping (ID, Name, IsThirdParty, Sequence) VALUES (2, 'South', 0, 1)");
    Execute("INSERT INTO Camera (ID, GroupID, Name, ChannelID, PID, IsSubsystem, Sequence, ChannelGUID) "
            "VALUES (3, 1, 'C3', 1, 'p', 0, 0, 'g3')");
    Execute("INSERT INTO Camera (ID, GroupID, Name, ChannelID, PID, IsSubsystem, Sequence, ChannelGUID) "
            "VALUES (1, 1, 'C1', 2, 'p', 0, 1, 'g1')");
    Execute("INSERT INTO Camera (ID, GroupID, Name, ChannelID, PID, IsSubsystem, Sequence, ChannelGUID) "
            "VALUES (2, 2, 'C2', 3, 'p', 0, 0, 'g2')");
    CGroupManager* groups = Tamber::CSingleton<CGroupManager>::Instance();
    groups->InitManager();

    std::vector<unsigned int> shown;
    Manager()->FindViewByID(2)->GetCameraIDs(shown);
    EXPECT_THAT(shown, ElementsAre(3u, 1u, 2u, kNone, kNone, kNone, kNone));
    shown.clear();
    m_view->GetCameraIDs(shown);
    EXPECT_THAT(shown, ElementsAre(1u, 2u, 3u, 4u));
    EXPECT_FALSE(Manager()->FindViewByID(2)->IsCameraIn(3));
    groups->UninitManager();
}
} // namespace
