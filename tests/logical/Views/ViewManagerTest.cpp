#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/DatabaseSession/ViewSession.h"

#include "tests/logical/Views/ViewsTest.h"
#include "tests/support/ScopeGuard.h"

#include <Tamber/Error.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace
{
using namespace tessel;
using namespace tessel::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;
using ViewRef = CViewManager::ViewRef;

class ViewManagerTest : public CViewsTest
{
};

TEST_F(ViewManagerTest, TheFirstStartMakesFourDefaultViews)
{
    Manager()->InitManager();
    DrainNotifications();

    std::vector<ViewRef> views;
    ASSERT_TRUE(Manager()->GetAllViews(views));
    ASSERT_THAT(IDsOf(views), ElementsAre(1u, 2u, 3u, 4u));
    const View::SplitType splits[] = {View::SPLIT_1, View::SPLIT_4, View::SPLIT_9, View::SPLIT_16};
    for (std::size_t i = 0; i < views.size(); ++i)
    {
        const ViewStruct stored = views[i]->ToStruct();
        EXPECT_TRUE(views[i]->IsDefaultView());
        EXPECT_EQ(stored.strName, "");
        EXPECT_EQ(stored.eSplitType, splits[i]);
        EXPECT_EQ(stored.vecCameraIDs, std::vector<unsigned int>(64, kNone));
        EXPECT_EQ(Column("ViewInfo", views[i]->GetID(), "ViewType"), "0");
        EXPECT_EQ(Column("ViewInfo", views[i]->GetID(), "SplitType"), std::to_string(splits[i]));
        EXPECT_EQ(Column("ViewInfo", views[i]->GetID(), "CameraIDs"), EmptyWindows(64));
        EXPECT_EQ(Column("ViewInfo", views[i]->GetID(), "CustomSplitID"), "-1");
    }
    EXPECT_THAT(m_managerRecorder.Lines(), ElementsAre("0:1", "0:2", "0:3", "0:4"));
    EXPECT_EQ(m_managerRecorder.OffThread(), 0);
    EXPECT_EQ(RowCount("CustomSplit"), 0);
    Manager()->GetAllCustomViews(views);
    EXPECT_THAT(views, IsEmpty());
}

TEST_F(ViewManagerTest, StoredViewsLoadAndNoDefaultsAreAdded)
{
    // A user view with a short camera list and a custom-split view.
    Execute("INSERT INTO ViewInfo VALUES (7, 'Lobby', 1, 1, '7', -1)");
    Execute("INSERT INTO ViewInfo VALUES (9, 'Free', 1, 200, '', 3)");
    CustomSplitSession::Insert(Split(3, {{0, 0, 1, 1}, {1, 0, 1, 1}}));

    Manager()->InitManager();
    DrainNotifications();

    std::vector<ViewRef> views;
    Manager()->GetAllViews(views);
    ASSERT_THAT(IDsOf(views), ElementsAre(7u, 9u));
    EXPECT_EQ(views[0]->GetName(), "Lobby");
    std::vector<unsigned int> shown;
    views[0]->GetCameraIDs(shown);
    EXPECT_THAT(shown, ElementsAre(7u, kNone, kNone, kNone));
    EXPECT_TRUE(CView::CompairCustomSplits(views[1]->GetCustomSplit(), Split(3, {{0, 0, 1, 1}, {1, 0, 1, 1}})));
    EXPECT_EQ(views[1]->GetCustomSplit().uiID, 3u);
    shown.clear();
    views[1]->GetCameraIDs(shown);
    EXPECT_THAT(shown, ElementsAre(kNone, kNone));
    EXPECT_THAT(m_managerRecorder.Lines(), IsEmpty());
}

TEST_F(ViewManagerTest, AnUnreadableTableGetsNoDefaultViews)
{
    Execute("DROP TABLE ViewInfo");
    m_log.Clear();

    Manager()->InitManager();

    std::vector<ViewRef> views;
    Manager()->GetAllViews(views);
    EXPECT_THAT(views, IsEmpty());
    bool logged = false;
    for (const LogLine& line : m_log.LinesAt("ERROR"))
    {
        logged = logged || line.message == "Failed to read the saved views; no default view is made.";
    }
    EXPECT_TRUE(logged);
}

TEST_F(ViewManagerTest, CreateViewChecksTheCameraListAgainstTheWindowCount)
{
    struct Case
    {
        View::SplitType split;
        std::vector<unsigned int> cameras;
        bool created;
        std::string stored;
    };
    const Case cases[] = {
        {View::SPLIT_4, {1, 2, 3}, false, ""},
        {View::SPLIT_4, {1, 2, 3, 4}, true, "1,2,3,4," + EmptyWindows(60)},
        {View::SPLIT_4, {}, true, EmptyWindows(64)},
        {static_cast<View::SplitType>(55), {1}, false, ""},
        {static_cast<View::SplitType>(55), {}, true, EmptyWindows(64)},
        {View::CUSTOM_SPLIT, {1}, false, ""},
    };
    for (const Case& c : cases)
    {
        const int rowsBefore = RowCount("ViewInfo");
        const ViewRef view = Manager()->CreateView("Desk", c.split, c.cameras);
        ASSERT_EQ(static_cast<bool>(view), c.created) << c.split << " with " << c.cameras.size();
        if (!view)
        {
            EXPECT_EQ(RowCount("ViewInfo"), rowsBefore);
            continue;
        }
        EXPECT_FALSE(view->IsDefaultView());
        EXPECT_EQ(Column("ViewInfo", view->GetID(), "ViewType"), "1");
        EXPECT_EQ(Column("ViewInfo", view->GetID(), "Name"), "Desk");
        EXPECT_EQ(Column("ViewInfo", view->GetID(), "CameraIDs"), c.stored);
        EXPECT_EQ(view->ToStruct().vecCameraIDs.size(), 64u);
    }
    DrainNotifications();
    EXPECT_THAT(m_managerRecorder.Lines(), ElementsAre("0:1", "0:2", "0:3"));
}

TEST_F(ViewManagerTest, ACustomSplitGetsItsOwnRowOnlyForSplitType200)
{
    CustomSplitSession::Insert(Split(4, {{0, 0, 1, 1}}));
    const CustomSplitStruct five = Split(kNone, {{0, 0, 2, 2}, {2, 0, 1, 1}, {2, 1, 1, 1}, {0, 2, 1, 1}, {1, 2, 1, 1}});

    EXPECT_FALSE(Manager()->CreateView("Free", View::CUSTOM_SPLIT, {1, 2, 3, 4}, five));
    const ViewRef custom = Manager()->CreateView("Free", View::CUSTOM_SPLIT, {1, 2, 3, 4, 5}, five);
    ASSERT_TRUE(custom);
    EXPECT_EQ(custom->GetCustomSplit().uiID, 5u);
    EXPECT_EQ(Column("ViewInfo", custom->GetID(), "CustomSplitID"), "5");
    EXPECT_EQ(Column("CustomSplit", 5, "GridPositions"), "0,0,2,2;2,0,1,1;2,1,1,1;0,2,1,1;1,2,1,1");

    // Another division keeps the given values but gets no row.
    const ViewRef builtIn = Manager()->CreateView("Nine", View::SPLIT_9, {}, five);
    ASSERT_TRUE(builtIn);
    EXPECT_EQ(builtIn->GetCustomSplit().uiID, kNone);
    EXPECT_EQ(builtIn->GetCustomSplit().iGridNum, 5);
    EXPECT_EQ(Column("ViewInfo", builtIn->GetID(), "CustomSplitID"), "-1");
    EXPECT_EQ(RowCount("CustomSplit"), 2);
}

TEST_F(ViewManagerTest, DeleteViewRefusesDefaultViewsAndKeepsTheCustomSplitRow)
{
    Manager()->InitManager();
    const ViewRef view =
        Manager()->CreateView("Free", View::CUSTOM_SPLIT, {}, Split(kNone, {{0, 0, 1, 1}, {1, 0, 1, 1}}));
    ASSERT_TRUE(view);
    std::vector<ViewRef> views;
    ASSERT_TRUE(Manager()->GetAllDefaultViews(views));
    EXPECT_THAT(IDsOf(views), ElementsAre(1u, 2u, 3u, 4u));
    ASSERT_TRUE(Manager()->GetAllCustomViews(views));
    EXPECT_THAT(IDsOf(views), ElementsAre(5u));

    EXPECT_FALSE(Manager()->DeleteView(1));
    EXPECT_FALSE(Manager()->DeleteView(99));
    ASSERT_TRUE(Manager()->DeleteView(5));
    EXPECT_FALSE(view->IsValid());
    EXPECT_EQ(view->GetName(), "Free");
    EXPECT_FALSE(view->SetName("Other"));
    EXPECT_FALSE(Manager()->FindViewByID(5));
    EXPECT_TRUE(Manager()->FindViewByID(1));
    EXPECT_EQ(Column("ViewInfo", 5, "Name"), "<no row>");
    EXPECT_EQ(RowCount("CustomSplit"), 1);
    EXPECT_FALSE(Manager()->DeleteView(5));
    DrainNotifications();
    EXPECT_THAT(m_managerRecorder.Lines(), ElementsAre("0:1", "0:2", "0:3", "0:4", "0:5", "1:5"));
}

TEST_F(ViewManagerTest, FindViewOffsetWrapsRoundInIDOrder)
{
    for (const int id : {5, 1, 2})
    {
        Execute("INSERT INTO ViewInfo VALUES (" + std::to_string(id) + ", 'V', 1, 0, '', -1)");
    }
    Manager()->InitManager();
    struct Case
    {
        unsigned int id;
        int offset;
        unsigned int found; // 0 for none
    };
    const Case cases[] = {{5, 1, 1}, {1, -1, 5}, {2, 4, 5}, {3, 1, 0}, {2, 0, 2}, {1, -7, 5}, {5, 7, 1}};
    for (const Case& c : cases)
    {
        const ViewRef view = Manager()->FindViewOffset(c.id, c.offset);
        EXPECT_EQ(view ? view->GetID() : 0u, c.found) << c.id << " by " << c.offset;
    }
}

TEST_F(ViewManagerTest, RemoveCameraIDEmptiesTheCameraInEveryView)
{
    Manager()->InitManager();
    const ViewRef first = Manager()->CreateView("A", View::SPLIT_4, {7, 7, 3, 7});
    const ViewRef second = Manager()->CreateView("B", View::SPLIT_1, {7});
    const ViewRef third = Manager()->CreateView("C", View::SPLIT_1, {3});
    ASSERT_TRUE(first && second && third);
    CViewRecorder firstRecorder;
    CViewRecorder thirdRecorder;
    ASSERT_TRUE(first->RegisterObserver(&firstRecorder));
    tessel::test::CScopeGuard unregisterFirstRecorder([&] { first->SyncUnregisterObserver(&firstRecorder); });
    ASSERT_TRUE(third->RegisterObserver(&thirdRecorder));
    tessel::test::CScopeGuard unregisterThirdRecorder([&] { third->SyncUnregisterObserver(&thirdRecorder); });

    EXPECT_TRUE(Manager()->RemoveCameraID(7));

    EXPECT_EQ(Column("ViewInfo", first->GetID(), "CameraIDs"), "-1,7,3,7," + EmptyWindows(60));
    EXPECT_EQ(Column("ViewInfo", second->GetID(), "CameraIDs"), EmptyWindows(64));
    EXPECT_EQ(Column("ViewInfo", third->GetID(), "CameraIDs"), "3," + EmptyWindows(63));
    DrainNotifications();
    ASSERT_EQ(firstRecorder.Params().size(), 1u);
    EXPECT_EQ(firstRecorder.Params()[0].iType, IViewObserver::CAMERAS_CHANGED);
    EXPECT_THAT(firstRecorder.Params()[0].vecCameraIDs, ElementsAre(kNone, 7u, 3u, 7u));
    EXPECT_THAT(thirdRecorder.Params(), IsEmpty());
}

TEST_F(ViewManagerTest, AnUnreadableLargestIDRefusesTheCreationWithError1)
{
    Manager()->InitManager();
    Execute("DROP TABLE CustomSplit");
    Tamber::Error::SetLastError(0, 0);
    EXPECT_FALSE(Manager()->CreateView("Free", View::CUSTOM_SPLIT, {}, Split(kNone, {{0, 0, 1, 1}})));
    EXPECT_EQ(Tamber::Error::GetLastError().code, 1);

    Execute("DROP TABLE ViewInfo");
    Tamber::Error::SetLastError(0, 0);
    EXPECT_FALSE(Manager()->CreateView("Desk", View::SPLIT_4, {}));
    EXPECT_EQ(Tamber::Error::GetLastError().module, 0);
    EXPECT_EQ(Tamber::Error::GetLastError().code, 1);

    std::vector<ViewRef> views;
    Manager()->GetAllViews(views);
    EXPECT_THAT(IDsOf(views), ElementsAre(1u, 2u, 3u, 4u));
    DrainNotifications();
    EXPECT_EQ(m_managerRecorder.Lines().size(), 4u);
}

TEST_F(ViewManagerTest, ViewsCreatedFromSeveralThreadsGetDistinctIDs)
{
    constexpr int kThreads = 4;
    constexpr int kEach = 8;
    std::vector<std::vector<ViewRef>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back(
            [&made, t]
            {
                for (int i = 0; i < kEach; ++i)
                {
                    made[t].push_back(
                        Manager()->CreateView("T", View::CUSTOM_SPLIT, {}, Split(kNone, {{0, 0, 1, 1}, {1, 0, 1, 1}})));
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    std::set<unsigned int> viewIDs;
    std::set<unsigned int> splitIDs;
    for (const auto& views : made)
    {
        for (const ViewRef& view : views)
        {
            ASSERT_TRUE(view);
            viewIDs.insert(view->GetID());
            splitIDs.insert(view->GetCustomSplit().uiID);
            EXPECT_EQ(Column("ViewInfo", view->GetID(), "CustomSplitID"), std::to_string(view->GetCustomSplit().uiID));
        }
    }
    EXPECT_EQ(viewIDs.size(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(splitIDs.size(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(RowCount("ViewInfo"), kThreads * kEach);
    EXPECT_EQ(RowCount("CustomSplit"), kThreads * kEach);
}
} // namespace
