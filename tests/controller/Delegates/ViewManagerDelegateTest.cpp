#include "controller/Plugin/ViewManagerDelegate.h"

#include "controller/Plugin/IView.h"

#include "tests/logical/Views/ViewsTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Tamber/Error.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace tessel;
using namespace tessel::test;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ViewManagerDelegateTest : public CViewsTest
{
protected:
    void SetUp() override
    {
        CViewsTest::SetUp();
        Manager()->InitManager();
        DrainNotifications();
    }

    CViewManagerDelegate m_delegate;
};

TEST_F(ViewManagerDelegateTest, AWrongCameraCountGivesTheInvalidIDAndLeavesTheErrorAlone)
{
    Tamber::Error::SetLastError(0, 77);

    EXPECT_EQ(m_delegate.CreateView("Lobby", View::SPLIT_4, {1, 2, 3}), kNone);
    EXPECT_EQ(Tamber::Error::GetLastError().code, 77);
    std::vector<ViewStruct> custom;
    ASSERT_TRUE(m_delegate.GetAllCustomViews(custom));
    EXPECT_THAT(custom, IsEmpty());

    const unsigned int id = m_delegate.CreateView("Lobby", View::SPLIT_4, {});
    ASSERT_NE(id, kNone);
    ASSERT_TRUE(m_delegate.GetAllCustomViews(custom));
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(custom[0].uiID, id);
    EXPECT_EQ(custom[0].strName, "Lobby");
}

TEST_F(ViewManagerDelegateTest, RecordListsAndCopyListsSplitDefaultAndUserViews)
{
    const unsigned int user = m_delegate.CreateView("Lobby", View::SPLIT_1, {5});
    std::vector<ViewStruct> all;
    std::vector<ViewStruct> defaults;
    ASSERT_TRUE(m_delegate.GetAllViews(all));
    ASSERT_TRUE(m_delegate.GetAllDefaultViews(defaults));
    EXPECT_EQ(all.size(), 5u);
    EXPECT_EQ(defaults.size(), 4u);

    std::vector<IView*> copies;
    ASSERT_TRUE(m_delegate.CreateAllCustomViewCopys(copies));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->GetID(), user);
    EXPECT_FALSE(copies[0]->IsDefaultView());
    EXPECT_TRUE(copies[0]->IsCameraIn(5));
    EXPECT_TRUE(m_delegate.DestroyViewCopy(copies[0]));

    ASSERT_TRUE(m_delegate.CreateAllDefaultViewCopys(copies));
    EXPECT_EQ(copies.size(), 4u);
    for (IView* copy : copies)
    {
        EXPECT_TRUE(copy->IsDefaultView());
        m_delegate.DestroyViewCopy(copy);
    }
    ASSERT_TRUE(m_delegate.CreateAllViewCopys(copies));
    EXPECT_EQ(copies.size(), 5u);
    for (IView* copy : copies)
    {
        m_delegate.DestroyViewCopy(copy);
    }
    EXPECT_TRUE(m_delegate.DestroyViewCopy(nullptr));
    EXPECT_EQ(m_delegate.CreateViewCopy(999), nullptr);
}

TEST_F(ViewManagerDelegateTest, OnlyUserViewsAreDeletedAndObserversAreTold)
{
    const unsigned int user = m_delegate.CreateView("Lobby", View::SPLIT_1, {});
    DrainNotifications();

    EXPECT_FALSE(m_delegate.DeleteView(1));
    EXPECT_FALSE(m_delegate.DeleteView(999));
    ASSERT_TRUE(m_delegate.DeleteView(user));
    DrainNotifications();
    EXPECT_THAT(m_managerRecorder.Lines(), Contains("1:" + std::to_string(user)));
    std::vector<ViewStruct> all;
    ASSERT_TRUE(m_delegate.GetAllViews(all));
    EXPECT_EQ(all.size(), 4u);
}

TEST_F(ViewManagerDelegateTest, ACopyOutlivesItsViewAndAnswersFromTheInvalidatedObject)
{
    const unsigned int user = m_delegate.CreateView("Lobby", View::SPLIT_1, {5});
    std::unique_ptr<IView> copy(m_delegate.CreateViewCopy(user));
    ASSERT_NE(copy, nullptr);
    CViewRecorder viewRecorder;
    ASSERT_TRUE(copy->RegisterObserver(&viewRecorder));
    tessel::test::CScopeGuard unregisterViewRecorder(
        [&]
        {
            if (copy)
            {
                copy->SyncUnregisterObserver(&viewRecorder);
            }
        });
    ASSERT_TRUE(copy->SetName("Hall"));
    ASSERT_TRUE(WaitFor([&] { return !viewRecorder.Params().empty(); }));

    ASSERT_TRUE(m_delegate.DeleteView(user));
    DrainNotifications();
    EXPECT_EQ(copy->GetID(), user);
    EXPECT_EQ(copy->GetName(), "Hall");
    EXPECT_FALSE(copy->IsCameraIn(5));
    EXPECT_TRUE(copy->SyncUnregisterObserver(&viewRecorder));
    EXPECT_TRUE(m_delegate.DestroyViewCopy(copy.release()));
}

TEST_F(ViewManagerDelegateTest, AnAsyncUnregisteredObserverHearsNothingMore)
{
    CViewManagerRecorder other;
    ASSERT_TRUE(m_delegate.RegisterObserver(&other));
    tessel::test::CScopeGuard unregisterOther([&] { m_delegate.SyncUnregisterObserver(&other); });
    m_delegate.CreateView("One", View::SPLIT_1, {});
    DrainNotifications();
    ASSERT_EQ(other.Lines().size(), 1u);

    EXPECT_TRUE(m_delegate.AsyncUnregisterObserver(&other));
    DrainNotifications();
    m_delegate.CreateView("Two", View::SPLIT_1, {});
    DrainNotifications();
    EXPECT_EQ(other.Lines().size(), 1u);
    EXPECT_EQ(m_managerRecorder.Lines().size(), 6u);
}

TEST_F(ViewManagerDelegateTest, RemoveCameraIDStripsTheCameraFromEveryView)
{
    const unsigned int user = m_delegate.CreateView("Lobby", View::SPLIT_4, {5, 6, 7, 8});
    EXPECT_TRUE(m_delegate.RemoveCameraID(6));
    std::unique_ptr<IView> copy(m_delegate.CreateViewCopy(user));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsCameraIn(6));
    EXPECT_TRUE(copy->IsCameraIn(7));
    m_delegate.DestroyViewCopy(copy.release());
}

TEST_F(ViewManagerDelegateTest, ACustomLayoutViewIsMadeAndChangedThroughItsCopy)
{
    CustomSplitStruct layout;
    layout.iGridNum = 2;
    layout.iRowStretch = 1;
    layout.iColumnStretch = 2;
    EXPECT_EQ(m_delegate.CreateView("Wall", View::CUSTOM_SPLIT, {3, 4, 5}, layout), kNone);
    const unsigned int id = m_delegate.CreateView("Wall", View::CUSTOM_SPLIT, {3, 4}, layout);
    ASSERT_NE(id, kNone);

    std::unique_ptr<IView> copy(m_delegate.CreateViewCopy(id));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Wall");
    EXPECT_EQ(copy->GetSplitType(), View::CUSTOM_SPLIT);
    EXPECT_EQ(copy->GetCustomSplit().iGridNum, 2);
    EXPECT_EQ(copy->GetCustomSplit().iColumnStretch, 2);
    std::vector<unsigned int> cameras;
    ASSERT_TRUE(copy->GetCameraIDs(cameras));
    EXPECT_THAT(cameras, ElementsAre(3u, 4u));
    EXPECT_EQ(copy->ToStruct().strName, "Wall");

    ASSERT_TRUE(copy->SetSplitType(View::SPLIT_4));
    EXPECT_EQ(copy->GetSplitType(), View::SPLIT_4);
    EXPECT_FALSE(copy->SetCameraIDs({7}));
    ASSERT_TRUE(copy->SetCameraIDs({7, 8, 9, 10}));
    cameras.clear();
    ASSERT_TRUE(copy->GetCameraIDs(cameras));
    EXPECT_THAT(cameras, ElementsAre(7u, 8u, 9u, 10u));
    layout.iGridNum = 3;
    ASSERT_TRUE(copy->SetCustomSplit(layout));
    EXPECT_EQ(copy->GetCustomSplit().iGridNum, 3);
    EXPECT_TRUE(m_delegate.DestroyViewCopy(copy.release()));
}
} // namespace
