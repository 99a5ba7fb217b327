#include "controller/Plugin/GroupManagerDeletage.h"

#include "controller/Plugin/IQueltCamera.h"
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/IGroup.h>

#include "logical/Entity/QueltCamera.h"

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/ScopeGuard.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace tessel;

class GroupManagerDeletageTest : public tessel::test::CGroupTreeTest
{
protected:
    CGroupManagerDeletage m_delegate;
};

TEST_F(GroupManagerDeletageTest, ListReadsLeaveTheVectorOnRefusalAndEmptyItForAnEmptyGroup)
{
    const GroupRef group = NewGroup("Lobby");
    std::vector<CameraStruct> cameras(3);
    cameras[0].uiCameraID = 42;

    EXPECT_FALSE(m_delegate.GetCameraStructsByGroupID(cameras, 999));
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_EQ(cameras[0].uiCameraID, 42u);
    EXPECT_TRUE(m_delegate.GetCameraStructsByGroupID(cameras, group->GetID()));
    EXPECT_TRUE(cameras.empty());

    GroupStruct record;
    record.strGroupName = "untouched";
    EXPECT_FALSE(m_delegate.GetGroupStructByID(record, 999));
    EXPECT_EQ(record.strGroupName, "untouched");
    ASSERT_TRUE(m_delegate.GetGroupStructByID(record, group->GetID()));
    EXPECT_EQ(record.strGroupName, "Lobby");
    std::vector<GroupStruct> groups;
    ASSERT_TRUE(m_delegate.GetAllGroupStructs(groups));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].uiGroupID, group->GetID());
}

TEST_F(GroupManagerDeletageTest, OnlyACloudCameraCopyIsACloudCamera)
{
    const GroupRef group = NewGroup("Lobby");
    AddChannel("chan-a", 1);
    const CameraRef plain = Create(group, "chan-a");
    ASSERT_TRUE(plain);
    m_quelt.AddDevice(77, "SN77");
    m_quelt.AddChannel(77, 9, 2);
    auto* channel = dynamic_cast<IAbstractQueltChannel*>(m_quelt.CreateChannelCopy(9));
    ASSERT_NE(channel, nullptr);
    ASSERT_TRUE(group->CreateCamera(channel, tessel::test::kEnd));

    std::vector<ICamera*> copies;
    ASSERT_TRUE(m_delegate.CreateAllCameraCopys(copies, group->GetID()));
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(dynamic_cast<IQueltCamera*>(copies[0]), nullptr);
    EXPECT_NE(dynamic_cast<IQueltCamera*>(copies[1]), nullptr);
    EXPECT_EQ(copies[0]->GetCameraID(), plain->GetID());
    for (ICamera* copy : copies)
    {
        EXPECT_TRUE(m_delegate.DestroyCameraCopy(copy));
    }
    EXPECT_TRUE(m_delegate.DestroyCameraCopy(nullptr));
    EXPECT_EQ(m_delegate.CreateCameraCopy(999), nullptr);
}

TEST_F(GroupManagerDeletageTest, ACameraCopyOutlivesTheDeletionOfItsCamera)
{
    const GroupRef group = NewGroup("Lobby");
    AddChannel("chan-a", 1);
    const unsigned int id = Create(group, "chan-a")->GetID();
    std::unique_ptr<ICamera> copy(m_delegate.CreateCameraCopy(id));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetChannelNo(), 1);

    ASSERT_TRUE(group->DeleteCamera(id));
    DrainNotifications();
    EXPECT_EQ(copy->GetCameraID(), id);
    EXPECT_EQ(copy->GetChannelNo(), -1);
    EXPECT_TRUE(m_delegate.DestroyCameraCopy(copy.release()));
}

TEST_F(GroupManagerDeletageTest, GroupCopiesAndObserversGoThroughTheManager)
{
    const unsigned int one = NewGroup("One")->GetID();
    // A copy the caller already holds stays alive and its own through the refill.
    std::unique_ptr<IGroup> kept(m_delegate.CreateGroupCopy(one));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(m_delegate.CreateGroupCopy(999), nullptr);
    std::vector<IGroup*> groups{kept.get()};
    ASSERT_TRUE(m_delegate.CreataAllGroupCopys(groups));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_NE(groups[0], kept.get());
    EXPECT_EQ(groups[0]->GetName(), "One");
    EXPECT_EQ(kept->GetID(), one);
    EXPECT_TRUE(m_delegate.DestroyGroupCopy(groups[0]));
    EXPECT_TRUE(m_delegate.DestroyGroupCopy(kept.release()));

    tessel::test::CManagerRecorder recorder;
    tessel::test::CManagerRecorder leaving;
    EXPECT_FALSE(m_delegate.RegisterObserver(nullptr));
    ASSERT_TRUE(m_delegate.RegisterObserver(&recorder));
    ASSERT_TRUE(m_delegate.RegisterObserver(&leaving));
    tessel::test::CScopeGuard unregisterRecorders(
        [&]
        {
            m_delegate.SyncUnregisterObserver(&recorder);
            m_delegate.SyncUnregisterObserver(&leaving);
        });
    NewGroup("Two");
    DrainNotifications();
    const std::vector<std::string> heard = recorder.Lines();
    EXPECT_FALSE(heard.empty());
    EXPECT_EQ(leaving.Lines(), heard);

    // Each observer leaves the manager's own list, whichever way it asks.
    EXPECT_TRUE(m_delegate.AsyncUnregisterObserver(&leaving));
    NewGroup("Three");
    DrainNotifications();
    EXPECT_EQ(leaving.Lines(), heard);
    EXPECT_GT(recorder.Lines().size(), heard.size());
    EXPECT_TRUE(m_delegate.SyncUnregisterObserver(&recorder));
    const std::size_t before = recorder.Lines().size();
    NewGroup("Four");
    DrainNotifications();
    EXPECT_EQ(recorder.Lines().size(), before);
}

TEST_F(GroupManagerDeletageTest, ACloudCameraCopiedAloneIsACloudCameraAndACloudDeviceWithoutOneGetsNoCopy)
{
    const GroupRef group = NewGroup("Lobby");
    m_quelt.AddDevice(77, "SN77");
    m_quelt.AddChannel(77, 9, 2);
    auto* channel = dynamic_cast<IAbstractQueltChannel*>(m_quelt.CreateChannelCopy(9));
    ASSERT_NE(channel, nullptr);
    const CameraRef cloud = group->CreateCamera(channel, tessel::test::kEnd);
    ASSERT_TRUE(cloud);
    std::unique_ptr<ICamera> cloudCopy(m_delegate.CreateCameraCopy(cloud->GetID()));
    ASSERT_NE(cloudCopy, nullptr);
    EXPECT_NE(dynamic_cast<IQueltCamera*>(cloudCopy.get()), nullptr);
    EXPECT_EQ(cloudCopy->GetCameraID(), cloud->GetID());
    EXPECT_TRUE(m_delegate.DestroyCameraCopy(cloudCopy.release()));

    // A plain camera whose device calls itself a cloud device is neither cast nor copied.
    const auto odd = AddChannel("chan-odd", 2);
    const CameraRef plain = Create(group, "chan-odd");
    ASSERT_TRUE(plain);
    odd->stRecord.eDeviceCategory = Device::QUELT_DEVICE;
    EXPECT_EQ(m_delegate.CreateCameraCopy(plain->GetID()), nullptr);
    std::vector<ICamera*> copies;
    ASSERT_TRUE(m_delegate.CreateAllCameraCopys(copies, group->GetID()));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->GetCameraID(), cloud->GetID());
    EXPECT_TRUE(m_delegate.DestroyCameraCopy(copies[0]));
}

TEST_F(GroupManagerDeletageTest, TheCamerasOfADeviceGoByItsCategoryAndID)
{
    const GroupRef group = NewGroup("Lobby");
    AddChannel("chan-a", 1);
    const CameraRef camera = Create(group, "chan-a");
    ASSERT_TRUE(camera);
    const Device::DeviceCategory category = camera->GetDeviceCategoty();
    ASSERT_EQ(camera->GetDeviceID(), kDeviceID);
    std::unique_ptr<ICamera> copy(m_delegate.CreateCameraCopy(camera->GetID()));
    ASSERT_NE(copy, nullptr);

    m_delegate.DeleteAllLogicalResourcesByDevice(category, kDeviceID + 1);
    m_delegate.DeleteAllLogicalResourcesByDevice(Device::QUELT_DEVICE, kDeviceID);
    DrainNotifications();
    std::vector<CameraStruct> cameras;
    ASSERT_TRUE(m_delegate.GetCameraStructsByGroupID(cameras, group->GetID()));
    ASSERT_EQ(cameras.size(), 1u);

    m_delegate.DeleteAllLogicalResourcesByDevice(category, kDeviceID);
    DrainNotifications();
    ASSERT_TRUE(m_delegate.GetCameraStructsByGroupID(cameras, group->GetID()));
    EXPECT_TRUE(cameras.empty());
    EXPECT_EQ(copy->GetCameraID(), camera->GetID());
    EXPECT_EQ(copy->GetChannelNo(), -1);
    EXPECT_TRUE(m_delegate.DestroyCameraCopy(copy.release()));
}
} // namespace
