/*
 * Checks how a cloud camera answers before, while and after it is bound to a channel copy. The
 * fixture puts one channel with recognisable account values into the fake plug-in, and a test
 * makes its camera either from row values or straight from a copy. Account data, stream key and
 * channel number come through the bound copy, so the same getters are compared in both states. A
 * refused copy stays with the caller, who hands it back to the registry.
 */
#include "logical/Entity/QueltCamera.h"

#include "logical/InterfaceSet.h"
#include "tests/logical/Entity/NodeTest.h"

#include <Tamber/Error.h>
#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

namespace
{
using tessel::CQueltCamera;
using tessel::IAbstractQueltChannel;
using tessel::QueltCameraStruct;
namespace Stream = tessel::Stream;

class QueltCameraTest : public tessel::test::CNodeTest
{
protected:
    void SetUp() override
    {
        CNodeTest::SetUp();
        m_quelt.AddDevice(77, "SN77");
        // The arguments are device 77, channel ID 9 and channel number 2, so copies are asked for
        // by 9 while GetChannelNo answers 2.
        m_cloud = m_quelt.AddChannel(77, 9, 2);
        m_cloud->stRecord.iQueltAccountID = 12;
        m_cloud->stRecord.strAccountName = "account";
        m_cloud->stRecord.strDeviceInfo = "info";
        m_cloud->stRecord.bEncrypt = true;
        m_cloud->strStreamKey = "secret";
    }

    // A cloud camera rebuilt from its row: channel ID 9 of the cloud plug-in, video level 3.
    Tamber::CScopedRefptr<CQueltCamera> RowQueltCamera(unsigned int id)
    {
        Tamber::CScopedRefptr<CQueltCamera> camera(
            new CQueltCamera(id, "Cloud", m_group.get(), 9, kQueltPlugin, Stream::MAIN_STREAM, Stream::MAIN_STREAM,
                             Stream::PROTOCOL_TCP, Stream::ROTATE_NORMAL, 0xFFFFFFFF, 0xFFFFFFFF, 0,
                             Stream::CLARITY_SUPER_DEFINITION, 0xFFFFFFFF, Stream::STREAM_PROTOCOL_PRIVATE, 7));
        Track(camera);
        return camera;
    }

    std::shared_ptr<tessel::test::FakeChannelData> m_cloud;
};

TEST_F(QueltCameraTest, BindsOnlyCloudChannels)
{
    AddChannel();
    auto camera = RowQueltCamera(1);
    tessel::IAbstractChannel* plain = m_norv.CreateChannelCopy("chan-guid");
    // Clearing the error first lets the check further down show that none of the refused
    // attachments sets one.
    Tamber::Error::SetLastError(0, 0);

    EXPECT_FALSE(camera->AttachChannel(plain));
    EXPECT_FALSE(camera->AttachChannel(nullptr));
    EXPECT_EQ(camera->GetChannelNo(), -1);
    ASSERT_TRUE(camera->AttachChannel(m_quelt.CreateChannelCopy(9)));
    EXPECT_EQ(camera->GetChannelNo(), 2);
    EXPECT_EQ(camera->GetQueltAccountID(), 12);

    // This copy is of the right kind, so it is refused only because the camera is already bound.
    tessel::IAbstractChannel* second = m_quelt.CreateChannelCopy(9);
    EXPECT_FALSE(camera->AttachChannel(second));
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{0, 0}));

    auto* registry = Tamber::CSingleton<tessel::CInterfaceSet>::Instance();
    registry->DestroyChannelCopy(plain);
    registry->DestroyChannelCopy(second);
}

TEST_F(QueltCameraTest, UnboundCloudCameraAnswersDefaultsAndKeepsItsRow)
{
    auto camera = RowQueltCamera(1);

    const QueltCameraStruct record = camera->ToQueltStruct();

    EXPECT_EQ(record.iQueltAccountID, -1);
    EXPECT_EQ(record.strAccountName, "");
    EXPECT_EQ(record.strDeviceInfo, "");
    EXPECT_FALSE(record.bEncrypt);
    EXPECT_EQ(record.strCameraName, "Cloud");
    // Even the right key is refused, since without a channel there is no key to compare it with.
    EXPECT_FALSE(camera->IsStreamKeyCorrect("secret"));
    EXPECT_EQ(camera->GetOpenQueltUserID(), -1);
    EXPECT_EQ(camera->GetChannelGUID(), "");
    EXPECT_EQ(camera->GetChannelID(), 9);
    EXPECT_EQ(camera->GetPreviewMode(), Stream::PREVIEW_NORMAL);
    EXPECT_EQ(camera->GetVideoLevel(), Stream::CLARITY_SUPER_DEFINITION);
}

TEST_F(QueltCameraTest, BoundCloudCameraReportsItsAccountAndTheCloudBranchOfTheRecord)
{
    m_cloud->stCapability.bSupportSmooth = true;
    auto* channel = dynamic_cast<IAbstractQueltChannel*>(m_quelt.CreateChannelCopy(9));
    ASSERT_NE(channel, nullptr);
    Tamber::CScopedRefptr<CQueltCamera> camera(new CQueltCamera(1, "Cloud", m_group.get(), channel, 0));
    Track(camera);
    camera->SetStreamTypeDisplay(2);

    const QueltCameraStruct record = camera->ToQueltStruct();

    EXPECT_EQ(record.iQueltAccountID, 12);
    EXPECT_EQ(record.strAccountName, "account");
    EXPECT_EQ(record.strDeviceInfo, "info");
    EXPECT_TRUE(record.bEncrypt);
    EXPECT_EQ(record.eDeviceCategory, tessel::Device::QUELT_DEVICE);
    EXPECT_EQ(record.uiDeviceID, 77u);
    EXPECT_EQ(record.iChannelID, 9);
    // A cloud channel is identified by its number, so both GUID fields stay empty and iChannelID
    // carries the 9.
    EXPECT_EQ(record.strChannelGUID, "");
    EXPECT_EQ(record.strDeviceGUID, "");
    // The record gives 7 although the camera was set to 2 just above, so for a cloud camera this
    // field does not follow SetStreamTypeDisplay.
    EXPECT_EQ(record.uiStreamTypeDisplay, 7u);
    EXPECT_EQ(camera->GetPluginID(), kQueltPlugin);
    EXPECT_TRUE(camera->IsStreamKeyCorrect("secret"));
    EXPECT_FALSE(camera->IsStreamKeyCorrect("guess"));

    // Smooth passes because the channel's capability was switched on above; balance was not, so
    // that level is refused.
    EXPECT_TRUE(camera->SetVideoLevel(Stream::CLARITY_SMOOTH));
    EXPECT_FALSE(camera->SetVideoLevel(Stream::CLARITY_BALANCE));

    // Invalid gives the channel copy back, after which the camera answers like an unbound one:
    // account -1 and no key accepted.
    camera->Invalid();
    EXPECT_EQ(m_quelt.Outstanding(), 0u);
    EXPECT_EQ(camera->GetQueltAccountID(), -1);
    EXPECT_FALSE(camera->IsStreamKeyCorrect("secret"));
}
} // namespace
