/*
 * Drives the record-schedule store and the camera-level record and capture configuration objects
 * built on it against a simulated recorder, a simulated capability service and scripted dialogs.
 * The usual proof is the journal: the SDK configuration calls it holds are turned into short
 * strings and compared in exact order, so an extra, missing or reordered device call fails a test.
 * Fixtures build on each other: the first logs in to a recorder, the next adds cameras and call
 * counters, the last adds a capture record with known bytes. The store is a single shared instance
 * that the tests read and alter directly. A test therefore has to read or set the state it depends
 * on before checking it.
 */
#include "tests/support/ScopeGuard.h"
#include "tests/ui/RecordSchedule/AdvancedRecordAnswers.h"
#include "ui/RecordSchedule/LocalCaptureCfg.h"
#include "ui/RecordSchedule/LocalRecordCfg.h"
#include "ui/RecordSchedule/RecordPlan.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/RankButton.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtWidgets/QDialog>

#include <gmock/gmock.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace Tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Port and address together name the simulated device. The login, the stored configuration blocks
// and the capability entries all use this pair, so a different value in one place would address
// another device.
constexpr unsigned short kPort = 8000;
const std::string kAddress = "10.20.0.5";

// The fixtures reset the simulators and the journal but not this instance, so flags and records
// from an earlier test are still there when the next one begins. The configuration objects tested
// further down work on the same instance, which is why tests can edit a record here and then save
// it through them.
CRecordScheduleParameter* Store()
{
    return CRecordScheduleParameter::Instance();
}

// The configuration calls since the journal was cleared, as "<Get|Set> <command> <channel>".
std::vector<std::string> ConfigCalls()
{
    // Journal order is kept, so a result can be compared element by element to prove the sequence
    // of calls as well as their number.
    std::vector<std::string> calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        // Logins, reboots and other journalled calls are skipped; a test that needs those counts
        // them by name instead.
        if (entry.name != "DAXO_GetDVRConfig" && entry.name != "DAXO_SetDVRConfig")
        {
            continue;
        }
        // "login, command, channel, size"
        std::istringstream args(entry.args);
        // Splitting at the comma leaves the blank after it at the front of the next part. For "0,
        // 1004, 1, 508" the command is " 1004" and the channel " 1", so joining them to "Get"
        // without a separator gives "Get 1004 1".
        std::string login;
        std::string command;
        std::string channel;
        std::getline(args, login, ',');
        std::getline(args, command, ',');
        std::getline(args, channel, ',');
        calls.push_back(std::string(entry.name == "DAXO_GetDVRConfig" ? "Get" : "Set") + command + channel);
    }
    return calls;
}

// Builds a zero-filled block and sets single words in it; the first number of each pair is the
// offset and the second the value. Whatever a test does not name stays zero, so {4, 3} changes
// only the word at offset 4.
std::vector<unsigned char> WithWords(std::size_t size,
                                     std::initializer_list<std::pair<std::size_t, std::uint32_t>> words)
{
    std::vector<unsigned char> block(size, 0);
    for (const auto& word : words)
    {
        DaxoRecord::SetWord(block.data(), word.first, word.second);
    }
    return block;
}

// A recorder with channels 1, 2, 64 and 65, logged in; the journal starts empty.
class RecordScheduleParameterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both simulators are cleared before the device is added, so failures or capability
        // entries set by an earlier test cannot shape this one.
        DaxoSim::Reset();
        CravelSim::Reset();
        AddDevice({});
    }
    void TearDown() override
    {
        CravelSim::Reset();
        DaxoSim::Reset();
        Journal::Clear();
    }

    // Registers the recorder, logs in and keeps the login for the test. Tests that reset the
    // simulator call it again, which replaces m_login; a login kept from before the reset must not
    // be used. The block passed in becomes the device's IP parameter configuration, and an empty
    // one is enough where that content does not matter.
    void AddDevice(const std::vector<unsigned char>& ipParaConfig)
    {
        DaxoSim::Device device;
        device.kind = DaxoSim::DeviceKind::Recorder;
        device.name = "Recorder";
        device.address = kAddress;
        device.port = kPort;
        device.userName = "operator";
        device.password = "demo-secret";
        for (int number : {1, 2, 64})
        {
            DaxoSim::Channel channel;
            channel.number = number;
            channel.name = "Camera " + std::to_string(number);
            device.channels.push_back(channel);
        }
        device.ipParaConfig = ipParaConfig;
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        m_login = DAXO_Login_V30(kAddress.c_str(), kPort, "operator", "demo-secret", &info);
        // A fatal assertion needs a function returning void and leaves only that function, so this
        // helper cannot simply be changed to return the login.
        ASSERT_GE(m_login, 0);
        // Cleared last, after the login, so that tests start with an empty journal.
        Journal::Clear();
    }

    // Stores a plan block whose byte 208 (4 + 3 * 68) is set, under the command and channel that
    // GetDeviceParameter reads as "Get 1240 -1". The store learns of it only at its next
    // GetDeviceParameter, so call this before that read.
    void EnableHolidayPlan()
    {
        std::vector<unsigned char> plan(2340, 0);
        plan[4 + 3 * 68] = 1;
        ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPort, 1240, -1, plan));
    }

    // Login of the most recent AddDevice; -1 is also the value the tests pass to stand for a
    // device that is not logged in.
    int m_login = -1;
};

// The group count is held between 1 and 16 and the channel count to at most 1024. A device
// reporting 0 groups is still read once, as group 0, and one reporting 20 groups and 5000 channels
// gives 16 and 1024.
TEST_F(RecordScheduleParameterTest, StorageServerGroupsAreReadWithinOneToSixteen)
{
    const struct
    {
        std::uint32_t reported;
        std::uint32_t channels;
        int groups;
        int channelCount;
    } cases[] = {{0, 100, 1, 100}, {3, 1024, 3, 1024}, {20, 5000, 16, 1024}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.reported);
        // The reported counts are part of the device, so each case needs a new device and a new
        // login.
        DaxoSim::Reset();
        AddDevice(WithWords(sizeof(tagDAXO_IPPARACFG_V40), {{0, 50792}, {4, c.reported}, {12, c.channels}}));
        ASSERT_TRUE(Store()->GetStorageServerParameter(m_login, 0));
        EXPECT_EQ(Store()->m_nIPGroupCount, c.groups);
        EXPECT_EQ(Store()->m_nIPChannelCount, c.channelCount);
        ASSERT_EQ(Store()->m_vecGroupIPParaCfg.size(), c.groups);
        std::vector<std::string> expected;
        // One read per group is expected, numbered from 0: three groups give "Get 1062 0", "Get
        // 1062 1" and "Get 1062 2", with no further call.
        for (int group = 0; group < c.groups; ++group)
        {
            expected.push_back("Get 1062 " + std::to_string(group));
        }
        EXPECT_EQ(ConfigCalls(), expected);
        // The single configuration block the store keeps beside the list must match group 0 byte
        // for byte, not the group read last.
        EXPECT_EQ(
            std::memcmp(&Store()->m_vecGroupIPParaCfg[0], &Store()->m_ipParaCfgV40, sizeof(tagDAXO_IPPARACFG_V40)), 0);
    }
}

// Without a login the read still reports success. It sets the type flags from the given type,
// empties the group list and sends nothing to the device.
TEST_F(RecordScheduleParameterTest, AStorageServerNotLoggedInReadsNothingAndKeepsItsTypeFlags)
{
    // Fills the group list first; otherwise finding it empty later would prove nothing.
    ASSERT_TRUE(Store()->GetStorageServerParameter(m_login, 0));
    ASSERT_FALSE(Store()->m_vecGroupIPParaCfg.isEmpty());
    Journal::Clear();

    // Type 203 sets only the first flag and 2213 only the second. Type 0 comes last and shows that
    // flags from the earlier passes are cleared again.
    const struct
    {
        int type;
        bool cvr;
        bool nvr256;
    } cases[] = {{203, true, false}, {2213, false, true}, {0, false, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        EXPECT_TRUE(Store()->GetStorageServerParameter(-1, c.type));
        EXPECT_EQ(Store()->m_bCVR, c.cvr);
        EXPECT_EQ(Store()->m_b256NVR, c.nvr256);
        EXPECT_TRUE(Store()->m_vecGroupIPParaCfg.isEmpty());
        EXPECT_EQ(Store()->m_nIPGroupCount, 0);
    }
    EXPECT_THAT(ConfigCalls(), IsEmpty());
    // Only a group that was read can be written back.
    EXPECT_FALSE(Store()->SetStorageServerParameter(m_login, 0));
    EXPECT_THAT(ConfigCalls(), IsEmpty());
}

// Four groups are reported and group 2 refuses. Groups 0 and 1 stay in the list, group 3 is not
// asked for, and the read as a whole reports failure.
TEST_F(RecordScheduleParameterTest, AFailedGroupReadEndsTheReadWithTheGroupsSoFar)
{
    DaxoSim::Reset();
    AddDevice(WithWords(sizeof(tagDAXO_IPPARACFG_V40), {{0, 50792}, {4, 4}}));
    DaxoSim::FailConfigChannel(1062, 2, DaxoSim::kErrorRefused);
    EXPECT_FALSE(Store()->GetStorageServerParameter(m_login, 0));
    EXPECT_EQ(Store()->m_vecGroupIPParaCfg.size(), 2);
    EXPECT_THAT(ConfigCalls(), ElementsAre("Get 1062 0", "Get 1062 1", "Get 1062 2"));

    Journal::Clear();
    // Group 1 was read before the failure, so it can still be written, and only that group is
    // sent.
    EXPECT_TRUE(Store()->SetStorageServerParameter(m_login, 1));
    EXPECT_THAT(ConfigCalls(), ElementsAre("Set 1063 1"));
}

// Groups hold 64 channels and channel numbers start at 1, so the group is (channel - 1) / 64:
// channel 64 gives 63 / 64 = 0 and channel 65 gives 64 / 64 = 1. The cases sit on both sides of
// that border, where dividing the bare channel number would go wrong.
TEST_F(RecordScheduleParameterTest, AServerChannelUsesTheChannelGroupOfSixtyFour)
{
    const struct
    {
        int channel;
        const char* read;
        const char* write;
    } cases[] = {{64, "Get 6013 0", "Set 6014 0"}, {65, "Get 6013 1", "Set 6014 1"}, {1, "Get 6013 0", "Set 6014 0"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.channel);
        Journal::Clear();
        EXPECT_TRUE(Store()->GetServerChannelRecordParameter(m_login, c.channel, true));
        EXPECT_TRUE(Store()->SetServerChannelRecordParemeter(m_login, c.channel, true));
        const std::string channel = std::to_string(c.channel);
        // The channel's own record comes before the group's record, both on reading and on
        // writing.
        EXPECT_THAT(ConfigCalls(), ElementsAre("Get 1008 " + channel, c.read, "Set 1009 " + channel, c.write));
    }
    Journal::Clear();
    // With false as the last argument the group record is left out. A negative channel or login
    // returns true without a device call, so the three reads together produce just one.
    EXPECT_TRUE(Store()->GetServerChannelRecordParameter(m_login, 2, false));
    EXPECT_TRUE(Store()->GetServerChannelRecordParameter(m_login, -1, true));
    EXPECT_TRUE(Store()->GetServerChannelRecordParameter(-1, 2, true));
    EXPECT_THAT(ConfigCalls(), ElementsAre("Get 1008 2"));
}

// A missing capability does not fail the read: it returns true, but the capability of channel 1
// must be gone, or its stream choices would be offered for channel 65.
TEST_F(RecordScheduleParameterTest, AServerChannelWithoutACapabilityKeepsNoneOfTheChannelReadBefore)
{
    ASSERT_TRUE(Store()->GetServerChannelRecordParameter(m_login, 1, true));
    ASSERT_TRUE(Store()->m_serverChannelInputAbility.bValid);
    // Channel 65 is no channel of the device: its capability cannot be read, though its record can.
    ASSERT_TRUE(Store()->GetServerChannelRecordParameter(m_login, 65, true));
    EXPECT_FALSE(Store()->m_serverChannelInputAbility.bValid);
    EXPECT_TRUE(Store()->m_serverChannelInputAbility.stStreamType.vecOptions.empty());
}

TEST_F(RecordScheduleParameterTest, AServerChannelReadLeavesNoCapabilityOfTheChannelReadBefore)
{
    // A read that stops early or fails must not leave the previous channel's stream choices behind.
    const struct
    {
        const char* name;
        int login;
        int channel;
        bool failRead;
    } cases[] = {{"negative channel", 0, -1, false}, {"no login", -1, 2, false}, {"failed read", 0, 2, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Lifts a failure set by an earlier pass, so the preparing read works whatever the order
        // of the cases.
        DaxoSim::SucceedConfig(1008);
        // Loads a valid capability with stream choices before the read under test, so that there
        // is something to be left behind.
        ASSERT_TRUE(Store()->GetServerChannelRecordParameter(m_login, 2, true));
        ASSERT_TRUE(Store()->m_serverChannelInputAbility.bValid);
        ASSERT_FALSE(Store()->m_serverChannelInputAbility.stStreamType.vecOptions.empty());
        if (c.failRead)
        {
            DaxoSim::FailConfig(1008, DaxoSim::kErrorRefused);
        }
        // The login column only tells -1 from the rest; 0 stands for the fixture's real login. The
        // result is not checked, because the subject is what remains in the store and not whether
        // the call counts as a success.
        Store()->GetServerChannelRecordParameter(c.login == -1 ? -1 : m_login, c.channel, true);
        EXPECT_FALSE(Store()->m_serverChannelInputAbility.bValid);
        EXPECT_THAT(Store()->m_serverChannelInputAbility.stStreamType.vecOptions, IsEmpty());
    }
}

// Error 23 on the holiday write is accepted, while another error fails the whole write. The
// ordinary record has already been sent by then, so a false result does not mean that the device
// was left unchanged.
TEST_F(RecordScheduleParameterTest, AHolidayWriteAnsweringTwentyThreeCountsAsSuccess)
{
    const struct
    {
        unsigned int error;
        bool result;
    } cases[] = {{0, true}, {23, true}, {DaxoSim::kErrorRefused, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.error);
        // A new simulator state for each case keeps the error set for command 1253 from reaching
        // the next one.
        DaxoSim::Reset();
        AddDevice({});
        EnableHolidayPlan();
        // The order matters: the device parameters tell the store that the holiday plan is
        // enabled, and the camera read and write that follow depend on it.
        ASSERT_TRUE(Store()->GetDeviceParameter(m_login));
        ASSERT_TRUE(Store()->IsHolidayEnable());
        ASSERT_TRUE(Store()->GetCameraRecordParmeter(m_login, 1, true));
        if (c.error != 0)
        {
            DaxoSim::FailConfig(1253, c.error);
        }
        Journal::Clear();
        EXPECT_EQ(Store()->SetCameraRecordParmeter(m_login, 1, true), c.result);
        // The write begins with a read of the former record, then sends the channel record, then
        // the holiday record. The list is the same in all three cases, since the error can only
        // show at the last call.
        EXPECT_THAT(ConfigCalls(), ElementsAre("Get 1004 1", "Set 1009 1", "Set 1253 1"));
    }
}

// A holiday plan is only written where it was read: with the device's holiday plan enabled.
TEST_F(RecordScheduleParameterTest, WithoutAnEnabledHolidayPlanNoHolidayRecordIsReadOrWritten)
{
    // Reads the plan state of this device anew, because the shared store may still hold an enabled
    // plan from another test.
    ASSERT_TRUE(Store()->GetDeviceParameter(m_login));
    ASSERT_FALSE(Store()->IsHolidayEnable());
    Journal::Clear();
    // Passing true asks for the holiday record, yet no holiday command may appear in the journal
    // while the plan is disabled.
    ASSERT_TRUE(Store()->GetCameraRecordParmeter(m_login, 1, true));
    ASSERT_TRUE(Store()->SetCameraRecordParmeter(m_login, 1, true));
    EXPECT_THAT(ConfigCalls(), ElementsAre("Get 1008 1", "Get 1004 1", "Set 1009 1"));
}

// The write compares byte 2486 of the record to be sent with byte 498 of the former record, which
// it reads with command 1004. With 1 as the former value, sending 2 marks a change. A new value at
// byte 2476, or 1 again at byte 2486, does not.
TEST_F(RecordScheduleParameterTest, OnlyAChangedStreamTypeMarksTheDeviceForARestart)
{
    std::vector<unsigned char> former(508, 0);
    former[498] = 1;
    // The stored block must go on answering 1 for all three passes; the second and third expect no
    // change even though the first wrote 2.
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPort, 1004, 1, former));
    const struct
    {
        const char* change;
        std::size_t at;
        unsigned char value;
        bool changed;
    } cases[] = {{"stream type", 2486, 2, true}, {"pre-record time", 2476, 3, false}, {"nothing", 2486, 1, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.change);
        ASSERT_TRUE(Store()->GetCameraRecordParmeter(m_login, 1, false));
        // Sets the stream equal to the former one, then applies the case's own byte. Only the
        // first case ends with a different stream, so the other two cannot pass or fail because of
        // what an earlier pass wrote.
        Store()->m_recordV40.byData[2486] = 1;
        Store()->m_recordV40.byData[c.at] = c.value;
        ASSERT_TRUE(Store()->SetCameraRecordParmeter(m_login, 1, false));
        EXPECT_EQ(Store()->m_bStreamTypeChanged, c.changed);
        // Records are written with command 1009 but looked up under 1008, the command that reads
        // them back.
        const auto written = DaxoSim::ChannelConfig(kAddress, kPort, 1008, 1);
        ASSERT_TRUE(written.has_value());
        ASSERT_EQ(written->size(), 2620U);
        EXPECT_EQ((*written)[c.at], c.value);
        // The first word of the written record must hold its full length, 2620.
        EXPECT_EQ(DaxoRecord::Word(written->data(), 0), 2620U);
    }
}

// A failed read must not leave the earlier contents in the store: byte 10 is set to 7 and has to
// come back as 0. The write then fails at its first step, reading the former record, so no record
// is sent.
TEST_F(RecordScheduleParameterTest, AFailedReadLeavesZeroedRecordsAndFailsTheWriteFirst)
{
    DaxoSim::FailConfig(1008, DaxoSim::kErrorRefused);
    Store()->m_recordV40.byData[10] = 7;
    EXPECT_FALSE(Store()->GetCameraRecordParmeter(m_login, 1, true));
    EXPECT_EQ(Store()->m_recordV40.byData[10], 0);

    DaxoSim::FailConfig(1004, DaxoSim::kErrorRefused);
    // Set by hand to show that the write clears the mark even when it fails early; a mark left
    // standing would suggest a restart for a change that was not made.
    Store()->m_bStreamTypeChanged = true;
    Journal::Clear();
    EXPECT_FALSE(Store()->SetCameraRecordParmeter(m_login, 1, true));
    EXPECT_FALSE(Store()->m_bStreamTypeChanged);
    EXPECT_THAT(ConfigCalls(), ElementsAre("Get 1004 1"));
}

// One call loads the holiday plan, the device configuration and the recording capabilities. Only
// the first two show as configuration calls, with -1 as the channel because they belong to the
// whole device.
TEST_F(RecordScheduleParameterTest, TheDeviceParametersComeWithTheRecordingCapabilities)
{
    EnableHolidayPlan();
    EXPECT_TRUE(Store()->GetDeviceParameter(m_login));
    EXPECT_THAT(ConfigCalls(), ElementsAre("Get 1240 -1", "Get 1100 -1"));
    EXPECT_TRUE(Store()->IsHolidayEnable());
    EXPECT_TRUE(Store()->m_recordAbility.bExist);
    EXPECT_EQ(Store()->m_recordAbility.iTimeSegmentNum, 8);
    EXPECT_TRUE(Store()->m_basicCapability.bRecordExist);
    EXPECT_TRUE(Store()->m_basicCapability.bSupportRedundantRecord);

    ASSERT_TRUE(Store()->GetCameraRecordParmeter(m_login, 2, true));
    // The channel's capability arrives with the camera read and not with the device read, so it is
    // checked only after reading channel 2.
    EXPECT_TRUE(Store()->m_channelInputAbility.bValid);
    EXPECT_TRUE(Store()->m_channelInputAbility.bRecordSettingExist);
    EXPECT_THAT(Store()->m_channelInputAbility.stStreamType.vecOptions, ElementsAre("0-mainstream", "1-substream"));

    DaxoSim::FailConfig(1100, DaxoSim::kErrorRefused);
    EXPECT_FALSE(Store()->GetDeviceParameter(m_login));
    EXPECT_FALSE(Store()->GetDeviceParameter(-1));
    // The plan was enabled at the start and is still enabled on the device, so false here shows
    // that the failed reads cleared what the store remembered.
    EXPECT_FALSE(Store()->IsHolidayEnable());
}

TEST_F(RecordScheduleParameterTest, AChannelWithoutCaptureCapabilityReadsAndWritesNoCaptureRecords)
{
    // The entry describes recording only. With no capture part in it, both support flags must turn
    // false and the read and write succeed without doing anything.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, R"({"record": {"timeSegments": 4}})"));
    // Both flags are raised first, so finding them false proves that the read cleared them.
    Store()->m_bSupportJpegCaptureCfg = true;
    Store()->m_bSupportSchedCapture = true;
    EXPECT_TRUE(Store()->GetCameraCaptureParmeter(m_login, 1, false));
    EXPECT_FALSE(Store()->m_bSupportJpegCaptureCfg);
    EXPECT_FALSE(Store()->m_bSupportSchedCapture);
    EXPECT_TRUE(Store()->SetCameraCaptureParmeter(m_login, 1));
    EXPECT_THAT(ConfigCalls(), IsEmpty());
}

// The capability decides which records take part: 1282 and 1283 read and write the schedule, 1280
// and 1281 the settings. With both supported, the read order is schedule then settings, and the
// write order is the reverse.
TEST_F(RecordScheduleParameterTest, CaptureRecordsFollowTheCapabilityScheduleFirstOnReadSettingsFirstOnWrite)
{
    const struct
    {
        const char* entry;
        std::vector<std::string> calls;
    } cases[] = {
        {R"({"capture": {"schedule": true, "settings": true}})",
         {"Get 1282 2", "Get 1280 2", "Set 1281 2", "Set 1283 2"}},
        {R"({"capture": {"schedule": true}})", {"Get 1282 2", "Set 1283 2"}},
        {R"({"capture": {"settings": true}})", {"Get 1280 2", "Set 1281 2"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.entry);
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, c.entry));
        Journal::Clear();
        EXPECT_TRUE(Store()->GetCameraCaptureParmeter(m_login, 2, true));
        EXPECT_TRUE(Store()->SetCameraCaptureParmeter(m_login, 2));
        EXPECT_EQ(ConfigCalls(), c.calls);
    }
    // The settings are written first, so when they are refused the write stops and "Set 1283 2"
    // does not follow.
    DaxoSim::FailConfig(1281, DaxoSim::kErrorRefused);
    Journal::Clear();
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, R"({"capture": {"schedule": true, "settings": true}})"));
    ASSERT_TRUE(Store()->GetCameraCaptureParmeter(m_login, 2, true));
    EXPECT_FALSE(Store()->SetCameraCaptureParmeter(m_login, 2));
    EXPECT_THAT(ConfigCalls(), ElementsAre("Get 1282 2", "Get 1280 2", "Set 1281 2"));

    // The holiday indications and the segment count come with the capture capability.
    EXPECT_FALSE(Store()->m_jpegCaptureAbility.bTimeSegmentNumPresent);
    // The entry used before names no segment count, so the presence flag was false. This one names
    // it, and the flag lets the caller tell a reported count from a default.
    ASSERT_TRUE(CravelSim::SetDeviceEntry(
        kAddress, kPort, R"({"capture": {"schedule": true, "timeSegments": 4, "holidaySchedule": true}})"));
    ASSERT_TRUE(Store()->GetCameraCaptureParmeter(m_login, 2, true));
    EXPECT_TRUE(Store()->m_jpegCaptureAbility.bTimeSegmentNumPresent);
    EXPECT_EQ(Store()->m_jpegCaptureAbility.iTimeSegmentNum, 4);
    EXPECT_TRUE(Store()->m_jpegCaptureAbility.bSupportHolidaySchedule);
    EXPECT_FALSE(Store()->m_jpegCaptureAbility.bSupportHolidayCapture);
}

// Event names must match exactly, including case: "evidence" and "VehicleDetection" count,
// "Evidence" and "vehicleDetection" do not. A matching event is enough even where analysis is
// reported as unsupported, and analysis support is enough without any event. An empty entry gives
// false.
TEST_F(RecordScheduleParameterTest, AdditionalInformationNeedsAnalysisOrAnEvidenceCapture)
{
    const struct
    {
        const char* entry;
        bool result;
    } cases[] = {
        {R"({"capture": {"eventTypes": ["motion", "evidence"]}})", true},
        {R"({"capture": {"eventTypes": ["HvtVehicleDetection"]}, "vca": {"support": false}})", true},
        {R"({"capture": {"eventTypes": ["VehicleDetection"]}})", true},
        {R"({"capture": {"eventTypes": ["vehicleDetection", "Evidence"]}})", false},
        {R"({"vca": {"support": true}})", true},
        {R"({"vca": {"support": false}})", false},
        {R"({})", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.entry);
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, c.entry));
        EXPECT_EQ(Store()->bSupportAddInfo(m_login, 1), c.result);
    }
}

TEST_F(RecordScheduleParameterTest, SwitchQuotaDisksAndReboot)
{
    // The switch read treats a negative channel or login as nothing to do and returns true, while
    // the quota read returns false without a login. None of the three may reach the device.
    EXPECT_TRUE(Store()->GetServerChannelSwitchParameter(m_login, -1));
    EXPECT_TRUE(Store()->GetServerChannelSwitchParameter(-1, 1));
    tagDAXO_DISK_QUOTA_CFG quota{};
    EXPECT_FALSE(Store()->GetServerQuota(-1, &quota));
    EXPECT_THAT(ConfigCalls(), IsEmpty());

    EXPECT_TRUE(Store()->GetServerChannelSwitchParameter(m_login, 2));
    EXPECT_TRUE(Store()->SetServerChannelSwitchParameter(m_login, 2));
    EXPECT_TRUE(Store()->GetServerQuota(m_login, &quota));
    EXPECT_TRUE(Store()->GetCVRRelatedHD(m_login));
    // The quota is asked for with channel 255 and the disks with -1, whereas the switch uses the
    // camera's own channel.
    EXPECT_THAT(ConfigCalls(), ElementsAre("Get 1290 2", "Set 1291 2", "Get 1278 255", "Get 1054 -1"));

    EXPECT_TRUE(Store()->Reboot(m_login));
    DaxoSim::Fail(DaxoSim::Call::RebootDVR);
    EXPECT_FALSE(Store()->Reboot(m_login));
    // Without a login the restart reports failure, unlike the switch read above, so a caller
    // cannot take it for done.
    EXPECT_FALSE(Store()->Reboot(-1));
}
// The device record source over the recorder: the store's records are what it writes to each camera.
class LocalRecordSaveTest : public RecordScheduleParameterTest
{
protected:
    // Uses the login current at the time of the call, so a camera built before another AddDevice
    // would carry the old one.
    tessel::CameraStruct Camera(int channel) const
    {
        tessel::CameraStruct camera;
        camera.iUserID = m_login;
        camera.iChannelNo = channel;
        camera.strCameraName = "Camera " + std::to_string(channel);
        return camera;
    }
    static int Calls(const std::string& name)
    {
        int count = 0;
        for (const Journal::Entry& entry : Journal::Entries())
            count += entry.name == name ? 1 : 0;
        return count;
    }
    // Keeps only the channel record writes. Each save also reads the former record first, and
    // leaving that out lets a test state simply which cameras were written and in what order.
    static std::vector<std::string> RecordWrites()
    {
        std::vector<std::string> writes;
        for (const std::string& call : ConfigCalls())
        {
            if (call.rfind("Set 1009", 0) == 0)
                writes.push_back(call);
        }
        return writes;
    }
};

// Copying sends the record last read to each listed camera. Camera 2 fails when its former record
// is read, so nothing is written to it, but camera 64 still gets its copy. The result is false and
// the error text has one line, starting with a line break and the camera's name.
TEST_F(LocalRecordSaveTest, CopyingGoesOnPastAFailedCameraAndListsItsLine)
{
    CLocalRecordCfg config;
    ASSERT_TRUE(config.GetChannelRecordParameter(Camera(1)));
    DaxoSim::FailConfigChannel(1004, 2, DaxoSim::kErrorRefused);
    Journal::Clear();
    EXPECT_FALSE(config.CopyParameter({Camera(1), Camera(2), Camera(64)}));
    EXPECT_TRUE(config.GetLastError().startsWith("\nCamera 2: "));
    EXPECT_EQ(config.GetLastError().count('\n'), 1);
    EXPECT_THAT(RecordWrites(), ElementsAre("Set 1009 1", "Set 1009 64"));

    DaxoSim::SucceedConfig(1004);
    // A later copy that succeeds returns true and clears the text, so the old failure is not
    // reported again.
    EXPECT_TRUE(config.CopyParameter({Camera(2)}));
    EXPECT_TRUE(config.GetLastError().isEmpty());
}

// Both cameras belong to one recorder, so two changed streams lead to a single restart. The pass
// in which it fails shows the camera named in the list.
TEST_F(LocalRecordSaveTest, AStreamChangeRestartsEachDeviceOnceAndNamesThoseThatFail)
{
    CLocalRecordCfg config;
    for (bool restartFails : {false, true})
    {
        SCOPED_TRACE(restartFails ? "restart fails" : "restart succeeds");
        ASSERT_TRUE(config.GetChannelRecordParameter(Camera(1)));
        // Another stream each time: the device answers the one last written as its former stream.
        Store()->m_recordV40.byData[2486] = restartFails ? 3 : 2;
        ASSERT_TRUE(config.CopyParameter({Camera(1), Camera(2)}));
        EXPECT_TRUE(config.IsNeedReboot());
        if (restartFails)
            DaxoSim::Fail(DaxoSim::Call::RebootDVR);
        Journal::Clear();
        // Starts with an entry to prove that names are added behind what the caller already
        // collected.
        QStringList failed{"earlier"};
        config.Reboot(failed);
        EXPECT_EQ(Calls("DAXO_RebootDVR"), 1);
        // The failed device is named by its first camera only; camera 2 adds no entry of its own.
        EXPECT_EQ(failed, restartFails ? QStringList({"earlier", "Camera 1"}) : QStringList({"earlier"}));
        // The pending restart is dropped whether it worked or failed, so a failed one is not tried
        // again by a later Reboot.
        EXPECT_FALSE(config.IsNeedReboot());
    }
    ASSERT_TRUE(config.GetChannelRecordParameter(Camera(1)));
    // The second pass wrote 3, and this read brings it back. Saving it again compares 3 with 3, so
    // no restart is requested.
    ASSERT_EQ(Store()->m_recordV40.byData[2486], 3);
    ASSERT_TRUE(config.SaveParameter(Camera(1)));
    EXPECT_FALSE(config.IsNeedReboot()) << "an unchanged stream needs no restart";
}

// Saving and copying are allowed only after a successful read. Otherwise the zeroed records that a
// failed read leaves in the store would be written over a camera's real settings.
TEST_F(LocalRecordSaveTest, AfterAFailedReadNothingIsWrittenUntilAReadSucceeds)
{
    CLocalRecordCfg config;
    EXPECT_FALSE(config.SaveParameter(Camera(1))) << "nothing was read yet";
    DaxoSim::FailConfig(1008, DaxoSim::kErrorRefused);
    ASSERT_FALSE(config.GetChannelRecordParameter(Camera(1)));
    const QString readError = config.GetLastError();
    Journal::Clear();
    EXPECT_FALSE(config.SaveParameter(Camera(1)));
    EXPECT_FALSE(config.CopyParameter({Camera(2)}));
    // The refused save and copy keep the message of the read, which is the actual cause the
    // operator needs to see.
    EXPECT_EQ(config.GetLastError(), readError);
    EXPECT_THAT(ConfigCalls(), IsEmpty());

    DaxoSim::SucceedConfig(1008);
    ASSERT_TRUE(config.GetChannelRecordParameter(Camera(1)));
    EXPECT_TRUE(config.SaveParameter(Camera(1)));
    EXPECT_THAT(RecordWrites(), ElementsAre("Set 1009 1"));
}
TEST_F(LocalRecordSaveTest, AfterAFailedCaptureReadNothingIsWrittenUntilAReadSucceeds)
{
    ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, R"({"capture": {"schedule": true, "settings": true}})"));
    CLocalCaptureCfg config;
    // The schedule is the first capture record read, so the load fails there. Save and copy must
    // then refuse without any call, just as for recording.
    DaxoSim::FailConfig(1282, DaxoSim::kErrorRefused);
    ASSERT_FALSE(config.GetChannelCaptureParameter(Camera(1)));
    Journal::Clear();
    EXPECT_FALSE(config.SaveParameter(Camera(1)));
    EXPECT_FALSE(config.CopyParameter({Camera(2)}));
    EXPECT_THAT(ConfigCalls(), IsEmpty());

    DaxoSim::SucceedConfig(1282);
    ASSERT_TRUE(config.GetChannelCaptureParameter(Camera(1)));
    Journal::Clear();
    EXPECT_TRUE(config.SaveParameter(Camera(1)));
    // No reads are expected in a capture save: unlike a record save, it does not fetch a former
    // record first.
    EXPECT_THAT(ConfigCalls(), ElementsAre("Set 1281 1", "Set 1283 1"));
}
TEST_F(LocalRecordSaveTest, TheStreamTypeSavedIsTheOneTheNextSaveComparesWith)
{
    CLocalRecordCfg config;
    ASSERT_TRUE(config.GetChannelRecordParameter(Camera(1)));
    Store()->m_recordV40.byData[2486] = 2;
    ASSERT_TRUE(config.SaveParameter(Camera(1)));
    EXPECT_TRUE(config.IsNeedReboot());
    // Empties the restart list, since the first save put the camera there and the last check would
    // otherwise find that old entry.
    config.ClearNeedRebootList();

    ASSERT_TRUE(config.GetChannelRecordParameter(Camera(1)));
    ASSERT_EQ(Store()->m_recordV40.byData[2486], 2);
    ASSERT_TRUE(config.SaveParameter(Camera(1)));
    EXPECT_FALSE(config.IsNeedReboot());
}

// Pending changes are measured against what the device last delivered, not against the last
// confirmed dialog. If the second confirmation became the new baseline, the first edit would look
// saved and could be lost.
TEST_F(LocalRecordSaveTest, AnAdvancedChangeStaysPendingWhenTheDialogIsConfirmedAgainUntouched)
{
    OxelGUIToolkitSim::Reset();
    // Runs on every way out of the test, including a failed assertion, so queued dialog answers do
    // not reach a later test.
    tessel::test::CScopeGuard reset([] { OxelGUIToolkitSim::Reset(); });
    CLocalRecordCfg config;
    ASSERT_TRUE(config.GetChannelRecordParameter(Camera(1)));
    RecordPlan::SetEnabled(Store()->m_recordV40, true);
    ASSERT_TRUE(config.IsEnableRecord());
    OxelGUIToolkit::WeekSchedule week;
    // Takes the schedule from the record itself. Passing it back to IsChanged unaltered leaves the
    // advanced values as the only possible difference.
    config.GetScheduleTemplateData(week);
    const RecordAdvanceParam read = RecordPlan::ReadAdvance(Store()->m_recordV40);

    // The dialog's answer has to be queued before AdvanceParamCfg opens it.
    tessel::test::ConfirmAnotherPreRecordTime();
    config.AdvanceParamCfg(nullptr);
    ASSERT_TRUE(config.IsChanged(true, week));

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    config.AdvanceParamCfg(nullptr);
    EXPECT_TRUE(config.IsChanged(true, week)) << "the first change is still unsaved";

    ASSERT_TRUE(config.SaveParameter(Camera(1)));
    ASSERT_TRUE(config.GetChannelRecordParameter(Camera(1)));
    // The record is read again after the save, so this compares the device's value with the one
    // from before the edit, not with an edit still held in memory.
    EXPECT_NE(RecordPlan::ReadAdvance(Store()->m_recordV40).iPreRecordTime, read.iPreRecordTime)
        << "the change reached the device";
}

// The device type, the basic capability's recording part and the channel's stream choice shape the dialog.
TEST_F(LocalRecordSaveTest, TheAdvancedDialogFollowsTheDeviceTypeRedundancyAndStreamChoice)
{
    // The first five values after the name are put into the store, the last four are what the
    // dialog must show. Redundancy is hidden only when the recording part exists and lacks it. The
    // stream choice is enabled only when the input capability is both valid and choosable; the
    // first and last cases have just the second of these, the third only the first.
    struct Case
    {
        const char* name;
        std::uint16_t deviceType;
        bool recordPart;
        bool redundant;
        bool inputValid;
        bool choosable;
        bool audioShown;
        bool noLimitOffered;
        bool redundantShown;
        bool streamEnabled;
    };
    const Case cases[] = {
        {"plain device", 8, false, false, false, true, true, true, true, false},
        {"device type 2301", 2301, false, false, true, true, false, false, true, true},
        {"recording part without redundancy", 8, true, false, true, false, true, true, false, false},
        {"recording part with redundancy", 8, true, true, false, true, true, true, true, false},
    };
    OxelGUIToolkitSim::Reset();
    tessel::test::CScopeGuard reset([] { OxelGUIToolkitSim::Reset(); });
    CLocalRecordCfg config;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(config.GetChannelRecordParameter(Camera(1)));
        RecordPlan::SetEnabled(Store()->m_recordV40, true);
        ASSERT_TRUE(config.IsEnableRecord());
        OxelGUIToolkit::WeekSchedule week;
        config.GetScheduleTemplateData(week);
        // Writes the two-byte type into the raw device configuration at offset 138. This and the
        // capability values below must follow the channel read, because that read fills the
        // channel's capability and would replace them.
        std::memcpy(Store()->m_deviceCfgV40.byData + 138, &c.deviceType, sizeof(c.deviceType));
        Store()->m_basicCapability.bRecordExist = c.recordPart;
        Store()->m_basicCapability.bSupportRedundantRecord = c.redundant;
        Store()->m_channelInputAbility = Cravel::ChannelInputAbility();
        Store()->m_channelInputAbility.bValid = c.inputValid;
        Store()->m_channelInputAbility.bStreamTypeChoosable = c.choosable;

        // The checks live in a callback, and they would be skipped silently if the dialog did not
        // open; this flag turns that into a failure.
        bool seen = false;
        OxelGUIToolkitSim::PushAction(
            [&c, &seen](QDialog& dialog)
            {
                seen = true;
                auto* pre = dialog.findChild<QComboBox*>("m_pcomboBox_PreRecord");
                auto* audio = dialog.findChild<QWidget*>("m_pcomboBox_AudioRecord");
                auto* redundant = dialog.findChild<QWidget*>("m_pcomboBox_Redundant");
                auto* stream = dialog.findChild<QWidget*>("m_pComboxRecordType");
                // Stops the callback before a missing widget is used. It leaves only the callback,
                // not the test.
                ASSERT_TRUE(pre && audio && redundant && stream);
                // isHidden tells whether the widget itself was hidden, while isVisible would also
                // be false when the dialog around it is not shown.
                EXPECT_EQ(!audio->isHidden(), c.audioShown);
                EXPECT_EQ(pre->findText("No Limit") >= 0, c.noLimitOffered);
                EXPECT_EQ(!redundant->isHidden(), c.redundantShown);
                EXPECT_EQ(stream->isEnabled(), c.streamEnabled);
                // A choice the operator then cancels.
                pre->setCurrentIndex((pre->currentIndex() + 1) % pre->count());
            });
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
        config.AdvanceParamCfg(nullptr);
        EXPECT_TRUE(seen);
        EXPECT_FALSE(config.IsChanged(true, week)) << "a cancelled dialog changes nothing";
    }
}

// A camera channel whose capture parameters are read, edited in the advanced dialog and written back.
class LocalCaptureAdvanceTest : public LocalRecordSaveTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the capability entry and the record set here
        // belong to the device it adds.
        LocalRecordSaveTest::SetUp();
        OxelGUIToolkitSim::Reset();
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, R"({"capture": {"schedule": true, "settings": true,
            "continuous": {"resolutions": [["CIF", 0], ["4CIF", 2]], "interval": [0, 0], "intervals": [0, 1, 2]},
            "event": {"resolutions": [["CIF", 0], ["4CIF", 2]], "interval": [0, 0], "intervals": [1, 2],
                      "count": [1, 9]}}})"));
        // The distinct small values let a test see which field was read from where; read in order
        // they give 2, 1, 2, 0, 2, 1 and 3. The byte at 1000 is there to show that a save keeps
        // bytes the configuration does not interpret.
        std::vector<unsigned char> record(1840, 0);
        DaxoRecord::SetWord(record.data(), 0, 1840);
        record[4] = 2;       // continuous resolution, 16 bits
        record[6] = 1;       // continuous quality
        record[8] = 2;       // continuous interval, 32 bits
        record[24] = 0;      // event resolution
        record[26] = 2;      // event quality
        record[28] = 1;      // event interval
        record[1760] = 3;    // pictures per event
        record[1000] = 0x5A; // a byte the source does not name
        ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPort, 1280, 1, record));
    }
    void TearDown() override
    {
        OxelGUIToolkitSim::Reset();
        LocalRecordSaveTest::TearDown();
    }
    // Returns the settings record the device now holds for channel 1, or an empty block if there
    // is none, so tests should check the size or use at() before indexing.
    static std::vector<unsigned char> Written()
    {
        return DaxoSim::ChannelConfig(kAddress, kPort, 1280, 1).value_or(std::vector<unsigned char>());
    }
};

// Follows one set of values through an untouched confirmation, a cancelled edit, a confirmed edit
// and a save. Only the confirmed edit becomes pending, and it does so although capture itself is
// switched off.
TEST_F(LocalCaptureAdvanceTest, TheDialogsAcceptedValuesAreWrittenWithTheNextSaveEvenWithCaptureOff)
{
    CLocalCaptureCfg config;
    ASSERT_TRUE(config.GetChannelCaptureParameter(Camera(1)));
    const CaptureAdvanceParam read = config.GetAdvanceParam();
    EXPECT_EQ(read, (CaptureAdvanceParam{2, 1, 2, 0, 2, 1, 3}));
    config.IsEnableCapture();

    // Confirming untouched keeps every value: nothing is pending.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    config.AdvanceParamCfg(Camera(1), nullptr);
    EXPECT_EQ(config.GetAdvanceParam(), read);
    EXPECT_FALSE(config.IsChanged(false, {}));

    // Cancelling a change keeps nothing.
    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog) { dialog.findChild<OxelGUIToolkit::CRankButton*>("m_pTimeQualityRank")->SetRank(1); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    config.AdvanceParamCfg(Camera(1), nullptr);
    EXPECT_EQ(config.GetAdvanceParam(), read);

    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog) { dialog.findChild<OxelGUIToolkit::CRankButton*>("m_pTimeQualityRank")->SetRank(1); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    config.AdvanceParamCfg(Camera(1), nullptr);
    // Rank 1 on the button is stored as quality 2; the two scales are not the same.
    EXPECT_EQ(config.GetAdvanceParam().iTimeQuality, 2);
    EXPECT_TRUE(config.IsChanged(false, {})) << "capture disabled, parameters supported";

    // Without support for the settings record a pending edit does not count as a change, as it
    // could not be written. The flag is raised again afterwards so that the save below sends the
    // record.
    Store()->m_bSupportJpegCaptureCfg = false;
    EXPECT_FALSE(config.IsChanged(false, {}));
    Store()->m_bSupportJpegCaptureCfg = true;

    ASSERT_TRUE(config.SaveParameter(Camera(1)));
    const std::vector<unsigned char> written = Written();
    ASSERT_EQ(written.size(), 1840u);
    EXPECT_EQ(written[6], 2);
    EXPECT_EQ(written[4], 2);
    EXPECT_EQ(written[1760], 3);
    // The save sends back the whole record it read with only the edited field replaced; building
    // it from zeros would lose this byte.
    EXPECT_EQ(written[1000], 0x5A);
    EXPECT_FALSE(config.IsChanged(false, {}));
}

// The same rule as for the record dialog: a second confirmation without an edit must not hide the
// first one, and the save still has to carry it.
TEST_F(LocalCaptureAdvanceTest, AChangeStaysPendingWhenTheDialogIsConfirmedAgainUntouched)
{
    CLocalCaptureCfg config;
    ASSERT_TRUE(config.GetChannelCaptureParameter(Camera(1)));
    config.IsEnableCapture();
    OxelGUIToolkitSim::PushAction(
        [](QDialog& dialog) { dialog.findChild<OxelGUIToolkit::CRankButton*>("m_pTimeQualityRank")->SetRank(1); });
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    config.AdvanceParamCfg(Camera(1), nullptr);
    ASSERT_TRUE(config.IsChanged(false, {}));

    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    config.AdvanceParamCfg(Camera(1), nullptr);
    EXPECT_TRUE(config.IsChanged(false, {})) << "the first change is still unsaved";
    ASSERT_TRUE(config.SaveParameter(Camera(1)));
    EXPECT_EQ(Written().at(6), 2) << "the change reached the device";
}

// Values with the top bit set must come back positive: bytes FF FF give 65535 rather than -1, and
// C8 gives 200 rather than -56.
TEST_F(LocalCaptureAdvanceTest, WrittenFieldsKeepTheirLowBitsAndReadBackWithoutSign)
{
    std::vector<unsigned char> record(1840, 0);
    record[4] = 0xFF;
    record[5] = 0xFF;
    record[1760] = 0xC8;
    // Replaces the record from SetUp, so it has to be stored before the configuration object
    // reads.
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kAddress, kPort, 1280, 1, record));
    CLocalCaptureCfg config;
    ASSERT_TRUE(config.GetChannelCaptureParameter(Camera(1)));
    EXPECT_EQ(config.GetAdvanceParam().iTimeResolution, 0xFFFF);
    EXPECT_EQ(config.GetAdvanceParam().iEventCount, 200);
}

// A failed capability read does not count as a failed load. The channel is treated as supporting
// neither record, and the values of channel 1 must not remain in view.
TEST_F(LocalCaptureAdvanceTest, AChannelWhoseCapabilityReadFailsLoadsWithBothFlagsFalseAndZeros)
{
    CLocalCaptureCfg config;
    ASSERT_TRUE(config.GetChannelCaptureParameter(Camera(1)));
    ASSERT_NE(config.GetAdvanceParam(), CaptureAdvanceParam{});
    // Channel 65 is no channel of the device: the capability read fails.
    EXPECT_TRUE(config.GetChannelCaptureParameter(Camera(65)));
    EXPECT_FALSE(config.IsSupportScheduleCfg());
    EXPECT_FALSE(config.IsSupportParameterCfg());
    EXPECT_EQ(config.GetAdvanceParam(), CaptureAdvanceParam{});
    Journal::Clear();
    // With both flags false there is nothing to send, so the save succeeds without a device call.
    EXPECT_TRUE(config.SaveParameter(Camera(65)));
    EXPECT_THAT(ConfigCalls(), IsEmpty());
}

TEST_F(LocalCaptureAdvanceTest, CopyingGoesOnPastAFailedCameraAndListsItsLine)
{
    CLocalCaptureCfg config;
    ASSERT_TRUE(config.GetChannelCaptureParameter(Camera(1)));
    DaxoSim::FailConfigChannel(1281, 2, DaxoSim::kErrorRefused);
    Journal::Clear();
    EXPECT_FALSE(config.CopyParameter({Camera(1), Camera(2), Camera(64)}));
    EXPECT_TRUE(config.GetLastError().startsWith("\nCamera 2: "));
    EXPECT_EQ(config.GetLastError().count('\n'), 1);
    // Camera 2 is refused at its settings, so its schedule is not sent, while the cameras before
    // and after it get both records.
    EXPECT_THAT(ConfigCalls(), ElementsAre("Set 1281 1", "Set 1283 1", "Set 1281 2", "Set 1281 64", "Set 1283 64"));

    DaxoSim::SucceedConfig(1281);
    EXPECT_TRUE(config.CopyParameter({Camera(2)}));
    EXPECT_TRUE(config.GetLastError().isEmpty());
}
} // namespace
} // namespace Tessel::test
