#include "logical/Entity/Camera.h"
#include "logical/Entity/DestroyEntityTask.h"
#include "logical/Entity/QueltCamera.h"

#include "logical/InterfaceSet.h"
#include "tests/fakes/FakeQueltChannel.h"
#include "tests/logical/Entity/NodeTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

namespace
{
using tessel::CameraInfo;
using tessel::CameraStruct;
using tessel::CCamera;
using tessel::IAbstractChannel;
using tessel::test::CCameraRecorder;
namespace Stream = tessel::Stream;

constexpr unsigned int kNone = 0xFFFFFFFF;

class CameraTest : public tessel::test::CNodeTest
{
};

Tamber::Error::_ErrorCode LastError()
{
    return Tamber::Error::GetLastError();
}

const Tamber::Error::_ErrorCode kNoError{0, 0};
const Tamber::Error::_ErrorCode kBadArgument{0, 3};

TEST_F(CameraTest, SettersAcceptOnlyValidValuesAndWriteTheirColumns)
{
    struct Case
    {
        const char* what;
        const char* column;
        std::function<bool(CCamera&)> set;
        std::function<int(const CCamera&)> get;
        int value; // what set passes
        bool accepted;
        bool written; // false: the column keeps what was there
    };
    const auto streamType = [](int v) { return [v](CCamera& c) { return c.SetStreamType(Stream::StreamType(v)); }; };
    const auto getStreamType = [](const CCamera& c) { return int(c.GetStreamType()); };
    const auto protocol = [](int v) { return [v](CCamera& c) { return c.SetProtocolType(Stream::ProtocolType(v)); }; };
    const auto getProtocol = [](const CCamera& c) { return int(c.GetProtocolType()); };
    const Case cases[] = {
        {"stream type 10", "StreamType", streamType(10), getStreamType, 10, true, true},
        {"stream type 6", "StreamType", streamType(6), getStreamType, 6, false, false},
        {"stream type 11", "StreamType", streamType(11), getStreamType, 11, false, false},
        {"stream type unchanged", "StreamType", streamType(0), getStreamType, 0, true, false},
        {"playback 1", "PlaybackStreamType", [](CCamera& c) { return c.SetPlaybackStreamType(Stream::SUB_STREAM); },
         [](const CCamera& c) { return int(c.GetPlaybackStreamType()); }, 1, true, true},
        {"playback 2", "PlaybackStreamType", [](CCamera& c) { return c.SetPlaybackStreamType(Stream::THIRD_STREAM); },
         [](const CCamera& c) { return int(c.GetPlaybackStreamType()); }, 2, false, false},
        {"rotate 3", "RotateType", [](CCamera& c) { return c.SetRotateType(Stream::ROTATE_RESERVE); },
         [](const CCamera& c) { return int(c.GetRotateType()); }, 3, true, true},
        {"rotate 4", "RotateType", [](CCamera& c) { return c.SetRotateType(Stream::RotateType(4)); },
         [](const CCamera& c) { return int(c.GetRotateType()); }, 4, false, false},
        {"protocol 3", "ProtocolType", protocol(3), getProtocol, 3, false, false},
        {"protocol 4", "ProtocolType", protocol(4), getProtocol, 4, false, false},
        {"protocol 5", "ProtocolType", protocol(5), getProtocol, 5, true, true},
        {"protocol 6", "ProtocolType", protocol(6), getProtocol, 6, true, true},
        {"protocol unchanged", "ProtocolType", protocol(0), getProtocol, 0, true, false},
        {"stream protocol 1", "StreamProtocolType",
         [](CCamera& c) { return c.SetStreamProtocolType(Stream::STREAM_PROTOCOL_RTSP); },
         [](const CCamera& c) { return int(c.GetStreamProtocolType()); }, 1, true, true},
        {"stream protocol 2", "StreamProtocolType",
         [](CCamera& c) { return c.SetStreamProtocolType(Stream::StreamProtocolType(2)); },
         [](const CCamera& c) { return int(c.GetStreamProtocolType()); }, 2, false, false},
        {"preview 1", "PreviewMode", [](CCamera& c) { return c.SetPreviewMode(Stream::PREVIEW_DELAY); },
         [](const CCamera& c) { return int(c.GetPreviewMode()); }, 1, true, true},
        {"preview 2", "PreviewMode", [](CCamera& c) { return c.SetPreviewMode(Stream::PreviewMode(2)); },
         [](const CCamera& c) { return int(c.GetPreviewMode()); }, 2, false, false},
        {"stream type shown unchanged", "StreamTypeDisplay", [](CCamera& c) { return c.SetStreamTypeDisplay(7); },
         [](const CCamera& c) { return int(c.GetStreamTypeDisplay()); }, 7, true, true},
        {"SMS 4", "SMSID", [](CCamera& c) { return c.SetSMSID(4); }, [](const CCamera& c) { return int(c.GetSMSID()); },
         4, true, true},
        {"SMS unchanged", "SMSID", [](CCamera& c) { return c.SetSMSID(kNone); },
         [](const CCamera& c) { return int(c.GetSMSID()); }, -1, true, false},
        {"transcoder 4", "TranscoderStreamIDInfoID", [](CCamera& c) { return c.SetTranscoderStreamIDInfoID(4); },
         [](const CCamera& c) { return int(c.GetTranscoderStreamIDInfoID()); }, 4, true, true},
        {"door 4", "DoorID", [](CCamera& c) { return c.SetDoorID(4); },
         [](const CCamera& c) { return int(c.GetDoorID()); }, 4, true, true},
        {"door unchanged", "DoorID", [](CCamera& c) { return c.SetDoorID(kNone); },
         [](const CCamera& c) { return int(c.GetDoorID()); }, -1, true, false},
        {"video level 3 without a channel", "VideoLevel",
         [](CCamera& c) { return c.SetVideoLevel(Stream::CLARITY_SUPER_DEFINITION); },
         [](const CCamera& c) { return int(c.GetVideoLevel()); }, 3, false, false},
        {"video level 4", "VideoLevel", [](CCamera& c) { return c.SetVideoLevel(Stream::QueltVideoClarity(4)); },
         [](const CCamera& c) { return int(c.GetVideoLevel()); }, 4, false, false},
    };

    unsigned int id = 0;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        ++id;
        auto camera = RowCamera(Row(id));
        const int before = test.get(*camera);
        SetColumn(id, test.column, 99); // tells a write from none
        Tamber::Error::SetLastError(kNoError);

        EXPECT_EQ(test.set(*camera), test.accepted);

        EXPECT_EQ(LastError(), test.accepted ? kNoError : kBadArgument);
        EXPECT_EQ(test.get(*camera), test.accepted ? test.value : before);
        EXPECT_EQ(Column(id, test.column), test.written ? std::to_string(test.value) : "99");
    }
}

TEST_F(CameraTest, StreamSettersResetTheTranscoderStreamInMemoryOnly)
{
    const std::function<bool(CCamera&)> setters[] = {
        [](CCamera& c) { return c.SetStreamType(Stream::MAIN_STREAM); },
        [](CCamera& c) { return c.SetPlaybackStreamType(Stream::MAIN_STREAM); },
        [](CCamera& c) { return c.SetVideoLevel(Stream::CLARITY_HIGH_DEFINITION); },
    };
    auto channel = AddChannel();
    channel->stCapability.bSupportHighDefinition = true;
    unsigned int id = 0;
    for (const auto& set : setters)
    {
        SCOPED_TRACE(id);
        auto camera = BoundCamera(++id);
        ASSERT_TRUE(camera->SetTranscoderStreamIDInfoID(5));

        EXPECT_FALSE(camera->SetStreamType(Stream::StreamType(6))); // a refused value changes nothing
        EXPECT_EQ(camera->GetTranscoderStreamIDInfoID(), 5u);
        EXPECT_TRUE(set(*camera));
        EXPECT_EQ(camera->GetTranscoderStreamIDInfoID(), kNone);
        EXPECT_EQ(Column(id, "TranscoderStreamIDInfoID"), "5");

        // Clearing the transcoder stream after the reset still reaches the row.
        EXPECT_TRUE(camera->SetTranscoderStreamIDInfoID(kNone));
        EXPECT_EQ(Column(id, "TranscoderStreamIDInfoID"), "-1");
    }
}

TEST_F(CameraTest, VideoLevelFollowsTheChannelCapability)
{
    auto channel = AddChannel();
    channel->stCapability.bSupportBalance = true;
    auto camera = BoundCamera(1);

    EXPECT_FALSE(camera->SetVideoLevel(Stream::CLARITY_SMOOTH));
    EXPECT_EQ(LastError(), kBadArgument);
    EXPECT_TRUE(camera->SetVideoLevel(Stream::CLARITY_BALANCE));
    EXPECT_EQ(camera->GetVideoLevel(), Stream::CLARITY_BALANCE);
    EXPECT_EQ(Column(1, "VideoLevel"), "1");
}

TEST_F(CameraTest, ChannelStatesReachTheObserversAtOnce)
{
    struct Case
    {
        int state;
        bool enabledBefore, onlineBefore;
        std::vector<int> types;
        bool enabledAfter, onlineAfter;
        bool deleted; // the hub was asked to delete the camera
    };
    const Case cases[] = {
        {0, false, false, {0}, true, false, false}, {1, true, true, {1}, false, false, false},
        {2, false, false, {2}, false, true, false}, {3, true, true, {3}, true, false, false},
        {4, true, true, {7}, true, true, false},    {5, true, true, {8}, true, true, false},
        {1000, true, true, {}, false, false, true}, {6, true, true, {}, true, true, false},
    };
    unsigned int id = 0;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.state);
        ++id;
        auto channel = AddChannel("chan-" + std::to_string(id));
        channel->stRecord.bEnable = test.enabledBefore;
        channel->stRecord.bOnline = test.onlineBefore;
        auto camera = BoundCamera(id, "chan-" + std::to_string(id));
        CCameraRecorder recorder;
        camera->RegisterObserver(&recorder);
        tessel::test::CScopeGuard unregisterRecorder([&] { camera->SyncUnregisterObserver(&recorder); });
        const std::size_t deletesBefore = m_hub.CountOf("DeleteCamera");

        channel->Report(test.state);

        EXPECT_EQ(recorder.Types(), test.types);
        for (const auto& entry : recorder.Entries())
        {
            EXPECT_EQ(entry.param.uiCameraID, id);
            EXPECT_EQ(entry.thread, std::this_thread::get_id());
        }
        EXPECT_EQ(camera->IsEnable(), test.enabledAfter);
        EXPECT_EQ(camera->IsOnline(), test.onlineAfter);
        ASSERT_EQ(m_hub.CountOf("DeleteCamera"), deletesBefore + (test.deleted ? 1 : 0));
        if (test.deleted)
        {
            EXPECT_EQ(m_hub.Calls().back().uiGroupID, kGroupID);
            EXPECT_EQ(m_hub.Calls().back().uiNodeID, id);
        }
    }
}

TEST_F(CameraTest, TransportDeviceCameraIsAlwaysOnline)
{
    auto channel = AddChannel();
    channel->stRecord.eDeviceCategory = tessel::Device::TRANSPORT_THIRD_PARTY_DEVICE;
    channel->stRecord.bOnline = false;
    auto camera = BoundCamera(1);
    EXPECT_TRUE(camera->IsOnline());
    channel->Report(3);
    EXPECT_TRUE(camera->IsOnline());
}

TEST_F(CameraTest, UnboundCameraReportsDefaultsWhateverIsStored)
{
    CameraInfo row = Row(1);
    row.eStreamType = Stream::VIRTUAL_STREAM;
    row.uiDoorID = 5;
    row.uiStreamTypeDisplay = 2;
    std::strcpy(row.szName, "Gate");
    auto camera = RowCamera(row);

    const CameraStruct record = camera->ToStruct();

    EXPECT_EQ(record.strPluginID, kNorvPlugin);
    EXPECT_EQ(record.uiCameraID, 1u);
    EXPECT_EQ(record.strCameraName, "Gate");
    EXPECT_EQ(record.uiGroupID, kGroupID);
    EXPECT_EQ(record.strGroupName, "Lobby");
    EXPECT_EQ(record.eStreamType, Stream::MAIN_STREAM);
    EXPECT_EQ(record.uiDoorID, kNone);
    EXPECT_EQ(record.uiStreamTypeDisplay, 7u);
    EXPECT_EQ(record.uiDeviceID, kNone);
    EXPECT_EQ(record.iUserID, -1);
    EXPECT_EQ(record.eDeviceCategory, tessel::Device::CATEGORY_NONE);
    EXPECT_EQ(record.iCompanyType, 1);
    EXPECT_EQ(record.iDeviceType, -1);
    EXPECT_EQ(record.iStartAChanNo, 1);
    EXPECT_EQ(record.usPort, 0);
    EXPECT_EQ(record.iChannelID, -1);
    EXPECT_EQ(record.iChannelNo, -1);
    EXPECT_EQ(record.stLoginParam.iLoginMode, 1);
    EXPECT_FALSE(record.bOnline);

    // The device queries answer their defaults too.
    EXPECT_EQ(camera->GetCompanyType(), 1);
    EXPECT_EQ(camera->GetPort(), 0);
    EXPECT_EQ(camera->GetDeviceID(), kNone);
    EXPECT_EQ(camera->GetSoftwareVersion(), "");
    EXPECT_EQ(camera->GetStartAChanNo(), -1);
    EXPECT_EQ(camera->GetChannelNo(), -1);
    EXPECT_EQ(camera->GetChannelType(), 0);
    EXPECT_EQ(camera->GetStreamKey(), "");
    const IAbstractChannel::QueltChannelCapability capability = camera->GetQueltChannelCapability();
    EXPECT_FALSE(capability.bSupportSmooth || capability.bSupportBalance || capability.bSupportHighDefinition ||
                 capability.bSupportSuperDefinition);
    EXPECT_TRUE(capability.bSupportPTZ && capability.bSupportTalk && capability.bSupportPlayback &&
                capability.bSupportCapture && capability.bSupportDefence);
}

TEST_F(CameraTest, BoundCameraRecordDependsOnTheDeviceCategory)
{
    struct Case
    {
        tessel::Device::DeviceCategory category;
        unsigned int deviceId;
        int channelId;
        const char* deviceGuid;
        const char* channelGuid;
        unsigned int shown;
    };
    const Case cases[] = {
        {tessel::Device::ENCODE_DEVICE, kNone, -1, "dev-guid", "chan-1", 2},
        {tessel::Device::TRANSPORT_THIRD_PARTY_DEVICE, 42, 1, "", "", 7},
    };
    unsigned int id = 0;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.category);
        ++id;
        auto channel = AddChannel("chan-" + std::to_string(id));
        channel->stRecord.eDeviceCategory = test.category;
        channel->stRecord.uiDeviceID = 42;
        channel->stRecord.iUserID = 5;
        channel->stRecord.strDeviceName = "Hall";
        channel->stRecord.strIPAddress = "10.0.0.9";
        channel->stRecord.usPort = 8000;
        channel->stRecord.iChannelType = 3;
        channel->stRecord.iStartDChanNo = 33;
        channel->stRecord.iTalkStartDChanNo = 44;
        channel->stRecord.strStorageServerGUID = "ss-guid";
        channel->strStreamKey = "key";
        auto camera = BoundCamera(id, "chan-" + std::to_string(id));
        camera->SetStreamTypeDisplay(2);
        camera->SetDoorID(8);
        camera->SetStreamType(Stream::SUB_STREAM);

        const CameraStruct record = camera->ToStruct();

        EXPECT_EQ(record.uiDeviceID, test.deviceId);
        EXPECT_EQ(record.iChannelID, test.channelId);
        EXPECT_EQ(record.strDeviceGUID, test.deviceGuid);
        EXPECT_EQ(record.strChannelGUID, test.channelGuid);
        EXPECT_EQ(record.uiStreamTypeDisplay, test.shown);
        EXPECT_EQ(record.eDeviceCategory, test.category);
        EXPECT_EQ(record.iUserID, 5);
        EXPECT_EQ(record.strDeviceName, "Hall");
        EXPECT_EQ(record.strIPAddress, "10.0.0.9");
        EXPECT_EQ(record.usPort, 8000);
        EXPECT_EQ(record.iChannelType, 3);
        EXPECT_EQ(record.iChannelNo, 1);
        EXPECT_EQ(record.iStartDChanNo, 33);
        EXPECT_EQ(record.iTalkStartDChanNo, 44);
        EXPECT_EQ(record.strStorageServerGUID, "ss-guid");
        EXPECT_EQ(record.strStreamKey, "key");
        EXPECT_EQ(record.eStreamType, Stream::SUB_STREAM);
        EXPECT_EQ(record.uiDoorID, 8u);
        EXPECT_TRUE(record.bEnable);
        EXPECT_TRUE(record.bOnline);
        EXPECT_EQ(record.strCameraName, "Camera");
        EXPECT_EQ(record.strGroupName, "Lobby");
    }
}

TEST_F(CameraTest, RefreshNameJoinsChannelAndDeviceNamesWithoutInvalidCharacters)
{
    auto channel = AddChannel();
    channel->stRecord.strChannelName = "Cam:01";
    channel->stRecord.strDeviceName = "Hall/East";
    auto camera = BoundCamera(1);
    CCameraRecorder recorder;
    camera->RegisterObserver(&recorder);
    tessel::test::CScopeGuard unregisterRecorder([&] { camera->SyncUnregisterObserver(&recorder); });

    ASSERT_TRUE(camera->RefreshName());
    DrainNotifications();

    EXPECT_EQ(camera->GetCameraName(), "Cam01_HallEast");
    EXPECT_EQ(Column(1, "Name"), "Cam01_HallEast");
    const auto entries = recorder.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].param.iType, 4);
    EXPECT_EQ(entries[0].param.strText, "Cam01_HallEast");
    EXPECT_EQ(entries[0].thread, NotifyThread());

    // The same name again: nothing written, nothing told.
    SetColumn(1, "Name", "stored");
    EXPECT_TRUE(camera->SetNickName("Cam01_HallEast"));
    channel->bNameUpdatable = false;
    EXPECT_FALSE(camera->RefreshName());
    DrainNotifications();
    EXPECT_EQ(Column(1, "Name"), "stored");
    EXPECT_EQ(recorder.Entries().size(), 1u);
}

TEST_F(CameraTest, StreamKeyChangeIsSetOnTheChannelAndPostedOnce)
{
    auto channel = AddChannel();
    channel->strStreamKey = "old";
    auto camera = BoundCamera(1);
    CCameraRecorder recorder;
    camera->RegisterObserver(&recorder);
    tessel::test::CScopeGuard unregisterRecorder([&] { camera->SyncUnregisterObserver(&recorder); });

    EXPECT_TRUE(camera->SetStreamKey("new", true));
    EXPECT_TRUE(camera->SetStreamKey("new", true)); // unchanged: true, nothing posted
    channel->bSetStreamKeyAnswer = false;
    EXPECT_FALSE(camera->SetStreamKey("other", false));
    DrainNotifications();

    EXPECT_EQ(channel->strStreamKey, "new");
    EXPECT_EQ(camera->GetStreamKey(), "new");
    EXPECT_EQ(recorder.Types(), (std::vector<int>{11}));
    EXPECT_EQ(recorder.Entries()[0].param.strText, "");
    EXPECT_FALSE(RowCamera(Row(2))->SetStreamKey("new", false)); // no channel
}

TEST_F(CameraTest, InvalidCameraRefusesCheckedOperationsAndAnswersDefaults)
{
    AddChannel();
    auto camera = BoundCamera(1);
    camera->SetSMSID(4);
    {
        tessel::CDestroyEntityTask marks(camera.get());
    }
    ASSERT_FALSE(camera->IsValid());
    Tamber::Error::SetLastError(kNoError);

    EXPECT_FALSE(camera->SetNickName("other"));
    EXPECT_FALSE(camera->SetGroup(m_group.get()));
    EXPECT_FALSE(camera->SetSequence(4));
    EXPECT_FALSE(camera->SetStreamKey("key", false));
    EXPECT_FALSE(camera->AsynCapture());
    EXPECT_FALSE(camera->SetEvent(tessel::Event::EventType(1), tessel::TriggerActionStruct()));
    EXPECT_EQ(LastError(), kNoError);
    EXPECT_EQ(camera->GetSMSID(), kNone);
    EXPECT_EQ(camera->GetTranscoderStreamIDInfoID(), kNone);
    EXPECT_EQ(camera->GetSequence(), ~std::uint64_t(0));
    EXPECT_EQ(camera->GetCameraName(), "Camera");
}

TEST_F(CameraTest, NotificationOfACameraDestroyedBeforeItRunsIsDropped)
{
    // Holds the notification thread until the camera is gone.
    class CGate : public Tamber::CTask
    {
    public:
        explicit CGate(std::shared_ptr<std::atomic<bool>> open) : m_open(std::move(open)) {}
        void Exec() override
        {
            tessel::test::WaitFor([this] { return m_open->load(); });
        }

    private:
        std::shared_ptr<std::atomic<bool>> m_open;
    };
    auto open = std::make_shared<std::atomic<bool>>(false);
    tessel::test::CScopeGuard release([&] { *open = true; });
    CCameraRecorder recorder;
    auto camera = RowCamera(Row(1));
    camera->RegisterObserver(&recorder);
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(new CGate(open));

    ASSERT_TRUE(camera->SetNickName("Renamed"));
    camera = nullptr;
    *open = true;
    DrainNotifications();

    EXPECT_TRUE(recorder.Entries().empty());
}

TEST_F(CameraTest, BindingMatchingAndGivingTheChannelBack)
{
    auto channel = AddChannel();
    AddChannel("chan-other");
    auto camera = RowCamera(Row(1));
    Track(camera);
    IAbstractChannel* copy = m_norv.CreateChannelCopy("chan-guid");
    IAbstractChannel* other = m_norv.CreateChannelCopy("chan-other");

    EXPECT_FALSE(camera->MatchChannel(copy));
    EXPECT_FALSE(camera->AttachChannel(nullptr));
    ASSERT_TRUE(camera->AttachChannel(copy));
    EXPECT_TRUE(camera->IsEnable());
    EXPECT_TRUE(camera->IsOnline());
    Tamber::Error::SetLastError(kNoError);
    EXPECT_FALSE(camera->AttachChannel(other));
    EXPECT_EQ(LastError(), kBadArgument);

    EXPECT_TRUE(camera->MatchChannel(copy));
    EXPECT_FALSE(camera->MatchChannel(other));
    EXPECT_FALSE(camera->MatchChannel(nullptr));
    EXPECT_EQ(camera->GetChannelNo(), 1);

    camera->Invalid();
    EXPECT_EQ(channel->observers.Count(), 0u);
    EXPECT_EQ(m_norv.Outstanding(), 1u); // only the other copy
    EXPECT_EQ(camera->GetGroupID(), kNone);
    EXPECT_EQ(camera->GetGroupName(), "");
    EXPECT_FALSE(camera->MatchChannel(other));
    Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->DestroyChannelCopy(other);
}

// A channel of a device layer that holds its observer list through a report: while the camera leaves
// that list, another thread reads the camera, as an observer called by that report would.
template <class Fake> class CProbingChannel final : public Fake
{
public:
    using Fake::Fake;

    void UnregisterObserver(tessel::IAbstractChannelObserver* observer) override
    {
        m_probe = std::thread(
            [this]
            {
                (void)m_pCamera->GetCameraName();
                (void)m_pCamera->ToStruct();
                m_bAnswered = true;
            });
        m_bReadable = tessel::test::WaitFor([this] { return m_bAnswered.load(); });
        Fake::UnregisterObserver(observer);
    }

    const CCamera* m_pCamera = nullptr;
    std::thread m_probe;
    std::atomic<bool> m_bAnswered{false};
    bool m_bReadable = false;
};

template <class Channel> bool ReadableWhileLeaving(Channel& channel, CCamera& camera)
{
    channel.m_pCamera = &camera;
    camera.Invalid();
    channel.m_probe.join();
    return channel.m_bReadable;
}

// A camera held locked there would wait for the report, and the report for the camera: the window that
// deletes the camera would hang.
TEST_F(CameraTest, ACameraIsNotLockedWhileItLeavesItsChannelsObservers)
{
    // The probing channels go back to managers of this test alone.
    tessel::test::CFakeNorvDeviceManager spareNorv{kNorvPlugin};
    tessel::test::CFakeQueltManager spareQuelt{kQueltPlugin};
    tessel::CInterfaceSet* registry = Tamber::CSingleton<tessel::CInterfaceSet>::Instance();
    registry->SetIAbstractNorvDeviceManager(&spareNorv);
    registry->SetIAbstractQueltManager(&spareQuelt);
    tessel::test::CScopeGuard restore(
        [&]
        {
            registry->SetIAbstractNorvDeviceManager(&m_norv);
            registry->SetIAbstractQueltManager(&m_quelt);
        });

    auto plainData = std::make_shared<tessel::test::FakeChannelData>();
    plainData->stRecord.strPluginID = kNorvPlugin;
    plainData->stRecord.strChannelGUID = "probe";
    CProbingChannel<tessel::test::CFakeChannel> plain(plainData);
    Tamber::CScopedRefptr<CCamera> camera(new CCamera(1, "Camera", m_group.get(), &plain, 0));

    auto cloudData = std::make_shared<tessel::test::FakeChannelData>();
    cloudData->stRecord.strPluginID = kQueltPlugin;
    cloudData->stRecord.eDeviceCategory = tessel::Device::QUELT_DEVICE;
    cloudData->stRecord.iQueltAccountID = 12;
    CProbingChannel<tessel::test::CFakeQueltChannel> cloud(cloudData);
    Tamber::CScopedRefptr<tessel::CQueltCamera> cloudCamera(
        new tessel::CQueltCamera(2, "Cloud", m_group.get(), &cloud, 0));
    ASSERT_EQ(cloudCamera->GetQueltAccountID(), 12);

    EXPECT_TRUE(ReadableWhileLeaving(plain, *camera));
    EXPECT_TRUE(ReadableWhileLeaving(cloud, *cloudCamera));
    EXPECT_EQ(plainData->observers.Count(), 0u);
    EXPECT_EQ(cloudData->observers.Count(), 0u);
    EXPECT_EQ(camera->GetChannelNo(), -1);
    EXPECT_EQ(cloudCamera->GetChannelNo(), -1);
    EXPECT_EQ(cloudCamera->GetQueltAccountID(), -1);
    EXPECT_EQ(spareNorv.ForeignReleases() + spareQuelt.ForeignReleases(), 2u);
}

TEST_F(CameraTest, GroupAndSequenceAreStored)
{
    auto camera = RowCamera(Row(1));
    Tamber::CScopedRefptr<tessel::CGroup> other(new tessel::CGroup(9, "Yard", false, 0, false));

    ASSERT_TRUE(camera->SetGroup(other.get()));
    EXPECT_EQ(camera->GetGroupID(), 9u);
    EXPECT_EQ(camera->GetGroupName(), "Yard");
    EXPECT_EQ(Column(1, "GroupID"), "9");
    EXPECT_FALSE(camera->SetGroup(nullptr));
    EXPECT_EQ(camera->GetGroupID(), 9u);

    ASSERT_TRUE(camera->SetSequence(6));
    EXPECT_EQ(camera->GetSequence(), 6u);
    EXPECT_EQ(Column(1, "Sequence"), "-1");
    camera->SaveSequence();
    EXPECT_EQ(Column(1, "Sequence"), "6");
    camera->Invalid();
}
} // namespace
