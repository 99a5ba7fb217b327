#include "controller/Plugin/CameraDelegate.h"
#include "controller/Plugin/QueltCameraDelegate.h"

#include "logical/Entity/QueltCamera.h"

#include "tests/controller/Delegates/DeviceAnswers.h"
#include "tests/logical/Entity/NodeTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace tessel;
namespace Stream = tessel::Stream;

class CameraDelegateTest : public tessel::test::CNodeTest
{
protected:
    Tamber::CScopedRefptr<CQueltCamera> BoundQueltCamera(unsigned int id)
    {
        m_quelt.AddDevice(77, "SN77");
        auto channel = m_quelt.AddChannel(77, 9, 2);
        m_cloudChannel = channel;
        channel->stRecord.iQueltAccountID = 12;
        channel->stRecord.strAccountName = "account";
        Tamber::CScopedRefptr<CQueltCamera> camera(
            new CQueltCamera(id, "Cloud", m_group.get(), 9, kQueltPlugin, Stream::MAIN_STREAM, Stream::MAIN_STREAM,
                             Stream::PROTOCOL_TCP, Stream::ROTATE_NORMAL, 0xFFFFFFFF, 0xFFFFFFFF, 0,
                             Stream::CLARITY_SUPER_DEFINITION, 0xFFFFFFFF, Stream::STREAM_PROTOCOL_PRIVATE, 7));
        Track(camera);
        EXPECT_TRUE(camera->AttachChannel(m_quelt.CreateChannelCopy(9)));
        return camera;
    }

    std::shared_ptr<tessel::test::FakeChannelData> m_cloudChannel;
};

TEST_F(CameraDelegateTest, ACameraCopyForwardsToItsNodeAndKeepsAnsweringAfterTheNodeIsInvalid)
{
    AddChannel();
    auto camera = BoundCamera(4);
    std::unique_ptr<ICamera> copy(new CCameraDelegate(camera));

    EXPECT_EQ(copy->GetCameraID(), 4u);
    EXPECT_EQ(copy->GetGroupID(), kGroupID);
    EXPECT_EQ(copy->GetChannelNo(), 1);
    EXPECT_EQ(copy->GetDeviceGUID(), camera->GetDeviceGUID());
    EXPECT_FALSE(copy->GetDeviceGUID().empty());
    EXPECT_EQ(copy->GetFECPlaceType(), camera->GetFECPlaceType());
    EXPECT_EQ(copy->GetPluginID(), kNorvPlugin);
    EXPECT_TRUE(static_cast<CCameraDelegate*>(copy.get())->SetPlaybackStreamType(Stream::SUB_STREAM));
    EXPECT_EQ(camera->GetPlaybackStreamType(), Stream::SUB_STREAM);
    EXPECT_FALSE(copy->SetStreamType(static_cast<Stream::StreamType>(6)));
    EXPECT_EQ(dynamic_cast<IQueltCamera*>(copy.get()), nullptr);

    camera->Invalid();
    EXPECT_EQ(copy->GetCameraID(), 4u);
    EXPECT_EQ(copy->GetChannelNo(), -1);
}

TEST_F(CameraDelegateTest, ACloudCameraCopyAnswersTheDeviceGUIDAndPlaybackSettingsItself)
{
    auto camera = BoundQueltCamera(6);
    std::unique_ptr<ICamera> copy(new CQueltCameraDelegate(camera));
    auto* cloud = dynamic_cast<IQueltCamera*>(copy.get());
    ASSERT_NE(cloud, nullptr);

    EXPECT_EQ(copy->GetCameraID(), 6u);
    EXPECT_EQ(copy->GetChannelNo(), 2);
    EXPECT_EQ(copy->GetDeviceGUID(), "");
    EXPECT_EQ(copy->GetFECPlaceType(), IAbstractChannel::FEC_PLACE_NONE);
    IAbstractChannel::KestrovaPlayBackStruct wide;
    wide.iExpanded = 1;
    wide.iDisplayMode = 2;
    EXPECT_TRUE(copy->SetKestrovaPlayBackParam(wide));
    const IAbstractChannel::KestrovaPlayBackStruct read = copy->GetKestrovaPlayBackParam();
    EXPECT_EQ(read.iExpanded, 0);
    EXPECT_EQ(read.iDisplayMode, 0);
    EXPECT_EQ(read.iCorrectMode, 0);
    EXPECT_EQ(cloud->GetQueltAccountID(), 12);
    EXPECT_EQ(cloud->GetAccountName(), "account");
    EXPECT_EQ(cloud->ToQueltStruct().iQueltAccountID, 12);
}
TEST_F(CameraDelegateTest, EveryDeviceQueryOfACopyIsItsCamerasAndOnlyTheCloudCopyHidesTheDeviceGUID)
{
    const auto channel = AddChannel();
    auto camera = BoundCamera(4);
    tessel::test::GiveDistinctDeviceAnswers(*channel);
    std::unique_ptr<ICamera> copy(new CCameraDelegate(camera));
    const IAbstractNorvDeviceElement& device = *copy;
    tessel::test::ExpectDistinctDeviceAnswers(device, *channel);
    EXPECT_EQ(device.GetDeviceGUID(), channel->stRecord.strDeviceGUID);
    EXPECT_FALSE(device.GetDeviceGUID().empty());

    auto cloudCamera = BoundQueltCamera(6);
    m_cloudChannel->stRecord.strDeviceGUID = "cloud-device-guid";
    tessel::test::GiveDistinctDeviceAnswers(*m_cloudChannel);
    std::unique_ptr<ICamera> cloudCopy(new CQueltCameraDelegate(cloudCamera));
    const IAbstractNorvDeviceElement& cloudDevice = *cloudCopy;
    tessel::test::ExpectDistinctDeviceAnswers(cloudDevice, *m_cloudChannel);
    EXPECT_EQ(cloudCamera->GetDeviceGUID(), "cloud-device-guid");
    EXPECT_EQ(cloudDevice.GetDeviceGUID(), "");
}
} // namespace
