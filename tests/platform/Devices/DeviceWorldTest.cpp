/*
 * Builds simulated devices, logs in and arms through the library's public functions, then checks
 * what comes back. Alarms leave by a queue: a raise or the periodic timer puts one in, the
 * library's own thread hands it to the registered callback, and CAlarmSink copies it under a lock
 * for the test thread to read. A device must be added and its login armed before its alarms are
 * delivered, and tests wait for a count because delivery happens later. Other tests cover what a
 * device stores: pan and tilt positions, outputs, its clock and uploaded pictures. The simulation
 * is shared by the whole process and is emptied around each test.
 */
#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <DaxoSDK/DaxoAlarm.h>
#include <DaxoSDK/DaxoCIDAlarm.h>
#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/DaxoDeviceAlarm.h>
#include <DaxoSDK/DaxoFaceAlarm.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Gantrel/Gantrel.h>
#include <Gantrel/Sim.h>
#include <Journal/Journal.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
using tessel::test::CScopeGuard;
using tessel::test::WaitFor;
using ::testing::ElementsAre;

const char* const kAddress = "192.0.2.10";
constexpr unsigned short kPort = 8000;

DaxoSim::Channel Channel(int number, const std::string& name)
{
    DaxoSim::Channel channel;
    channel.number = number;
    channel.name = name;
    return channel;
}

// The usual starting point: channels 1 to 4, two alarm inputs and one output. It is a plain value,
// so a test changes its copy and the change counts only once it is passed to AddDevice.
DaxoSim::Device Recorder()
{
    DaxoSim::Device device;
    device.kind = DaxoSim::DeviceKind::Recorder;
    device.name = "Hall";
    device.address = kAddress;
    device.port = kPort;
    device.userName = "operator";
    device.password = "demo-secret";
    for (int number = 1; number <= 4; ++number)
    {
        device.channels.push_back(Channel(number, "Camera " + std::to_string(number)));
    }
    device.alarmInputs = {{1, "Door"}, {2, "Window"}};
    device.alarmOutputs = {{1, "Siren"}};
    return device;
}

// Only address and password can vary; the port and the user name are those Recorder sets. A
// refused login gives a negative number.
int Login(const std::string& address = kAddress, const std::string& password = "demo-secret")
{
    tagDAXO_DEVICEINFO_V30 info{};
    return DAXO_Login_V30(address.c_str(), kPort, "operator", password.c_str(), &info);
}

// Asks for the login's alarms. The handle is dropped because the tests end arming by logging out,
// by removing the device or by a reset.
bool Arm(int loginID)
{
    tagDAXO_SETUPALARM_PARAM_V41 setup{};
    setup.dwSize = sizeof(setup);
    return DAXO_SetupAlarmChan_V41(loginID, &setup) >= 0;
}

// What the registered device-access callback received, and on which thread.
struct Received
{
    int command = 0;
    int loginID = -1;
    unsigned int length = 0;
    // Holds the start of whatever record arrived; tests for other record types copy their own
    // structure out of it.
    DAXO_ALARMINFO_V30 record{};
    std::thread::id thread;
    std::vector<unsigned char> facePicture; // of a face capture record, read while its pointer is valid
};

class CAlarmSink
{
public:
    // The address of this object goes to the library as user data, so the sink must stay where it
    // is; its mutex already rules out copying.
    CAlarmSink() { gnt::RegisterAlarmCallBack(&CAlarmSink::OnAlarm, this); }
    // Unregisters before the members go. Sinks are locals of a test, so this runs before TearDown
    // stops the library's thread.
    ~CAlarmSink() { gnt::UnRegisterAlarmCallBack(&CAlarmSink::OnAlarm); }

    // Returns a copy, so a test can walk the list while the library's thread goes on adding to it.
    std::vector<Received> Alarms() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_alarms;
    }
    std::size_t Count() const { return Alarms().size(); }

private:
    // Runs on the library's thread. The buffer and what it points to belong to the library, so
    // everything needed is copied before returning.
    static void OnAlarm(int command, void* alarmer, char* buffer, unsigned int length, void* user)
    {
        auto* self = static_cast<CAlarmSink*>(user);
        Received received;
        received.command = command;
        received.loginID = static_cast<DAXO_ALARMER*>(alarmer)->lUserID;
        received.length = length;
        // Copies no more than both sides hold: a shorter record leaves the rest zero, a longer one
        // is cut, and `length` still tells its full size.
        std::memcpy(&received.record, buffer, std::min<std::size_t>(length, sizeof(received.record)));
        received.thread = std::this_thread::get_id();
        // The size is checked before the buffer is read as a face record, since picture pointer
        // and length are taken from inside it.
        if (command == 0x1112 && length >= sizeof(DAXO_FACESNAP_RESULT))
        {
            const auto* face = reinterpret_cast<const DAXO_FACESNAP_RESULT*>(buffer);
            received.facePicture.assign(face->pFacePicBuffer, face->pFacePicBuffer + face->dwFacePicLen);
        }
        // Taken only now, when the entry is complete, so a test calling Alarms waits no longer
        // than one append takes.
        std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_alarms.push_back(received);
    }

    // Mutable because the const readers have to lock too.
    mutable std::mutex m_mutex;
    std::vector<Received> m_alarms;
};

class DeviceWorldTest : public tessel::test::CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        DaxoSim::Reset();
        GantrelSim::Reset();
        // The cases count periods, not seconds: a tenth of a second each keeps their order and saves the wait.
        DaxoSim::SetPeriodicMillisecondsPerSecond(100);
    }
    void TearDown() override
    {
        DaxoSim::Reset(); // stops the library's thread
        GantrelSim::Reset();
        CAppFolderTest::TearDown();
    }
};

TEST_F(DeviceWorldTest, LoginsAreCheckedAndJournalledWithoutCredentials)
{
    DaxoSim::AddDevice(Recorder());
    DaxoSim::Device offline = Recorder();
    offline.address = "192.0.2.11";
    offline.online = false;
    DaxoSim::AddDevice(offline);

    struct Case
    {
        const char* address;
        unsigned short port;
        const char* user;
        const char* password;
        unsigned int error;
    };
    // The first three fail on user name or password and share one error, so a client cannot tell
    // which was wrong. The last three, a wrong port, an unknown address and a device that is
    // offline, share the connect error.
    const Case cases[] = {
        {kAddress, kPort, "operator", "wrong", DaxoSim::kErrorUserPassword},
        {kAddress, kPort, "admin", "demo-secret", DaxoSim::kErrorUserPassword},
        {kAddress, kPort, "operator", nullptr, DaxoSim::kErrorUserPassword},
        {kAddress, 8001, "operator", "demo-secret", DaxoSim::kErrorConnect},
        {"192.0.2.99", kPort, "operator", "demo-secret", DaxoSim::kErrorConnect},
        {"192.0.2.11", kPort, "operator", "demo-secret", DaxoSim::kErrorConnect},
    };
    for (const Case& c : cases)
    {
        // A null password must not be turned into a std::string, hence the replacement text.
        SCOPED_TRACE(std::string(c.address) + " " + (c.password != nullptr ? c.password : "(null)"));
        tagDAXO_DEVICEINFO_V30 info{};
        EXPECT_EQ(DAXO_Login_V30(c.address, c.port, c.user, c.password, &info), -1);
        EXPECT_EQ(DAXO_GetLastError(), c.error);
    }
    // None of the refused attempts may leave an entry behind.
    EXPECT_TRUE(DaxoSim::OpenLogins().empty());

    const int loginID = Login();
    ASSERT_GE(loginID, 0);
    EXPECT_EQ(DAXO_GetLastError(), 0u);
    const auto device = DaxoSim::DeviceOfLogin(loginID);
    ASSERT_TRUE(device.has_value());
    EXPECT_EQ(device->name, "Hall");
    EXPECT_EQ(device->channels.size(), 4u);
    // The number after the only open one belongs to nobody and yields no device.
    EXPECT_FALSE(DaxoSim::DeviceOfLogin(loginID + 1).has_value());

    // Covers the refused attempts as well as the good one. "secret" is looked for as part of the
    // password, so a journal that held the password within a longer text would fail too.
    for (const Journal::Entry& entry : Journal::Entries())
    {
        EXPECT_EQ(entry.args.find("secret"), std::string::npos) << entry.name;
        EXPECT_EQ(entry.args.find("operator"), std::string::npos) << entry.name;
    }
    EXPECT_EQ(Journal::Entries().back().args, "192.0.2.10, 8000");
}

TEST_F(DeviceWorldTest, AlarmsReachTheRegisteredCallbackOnlyWhileArmed)
{
    DaxoSim::AddDevice(Recorder());
    CAlarmSink sink;
    const int loginID = Login();
    ASSERT_GE(loginID, 0);

    // A login alone is not enough. The raise returns false, and the final count of 3 shows that it
    // was not queued for later either.
    EXPECT_FALSE(DaxoSim::RaiseAlarm(kAddress, kPort, DaxoSim::AlarmKind::Motion, 2)); // not armed yet
    ASSERT_TRUE(Arm(loginID));
    EXPECT_TRUE(DaxoSim::IsArmed(loginID));

    ASSERT_TRUE(DaxoSim::RaiseAlarm(kAddress, kPort, DaxoSim::AlarmKind::Motion, 2));
    ASSERT_TRUE(DaxoSim::RaiseAlarm(kAddress, kPort, DaxoSim::AlarmKind::VideoLoss, 4));
    ASSERT_TRUE(DaxoSim::RaiseAlarm(kAddress, kPort, DaxoSim::AlarmKind::AlarmInput, 2));
    // The device has channels 1 to 4 and inputs 1 and 2, so 5 and 3 are the first numbers past the
    // end.
    EXPECT_FALSE(DaxoSim::RaiseAlarm(kAddress, kPort, DaxoSim::AlarmKind::Motion, 5));     // no such channel
    EXPECT_FALSE(DaxoSim::RaiseAlarm(kAddress, kPort, DaxoSim::AlarmKind::AlarmInput, 3)); // no such input
    // The raises return before delivery, so the list may be read only once all three have arrived.
    ASSERT_TRUE(WaitFor([&] { return sink.Count() == 3; }));

    const std::vector<Received> alarms = sink.Alarms();
    struct Expected
    {
        std::uint32_t type;
        std::uint32_t input;
        int flagged; // index into byChannel, -1 none
    };
    // In the order raised. Motion on channel 2 sets byChannel[1] and video loss on channel 4 sets
    // byChannel[3], one below the channel number. An alarm input is given by its number itself, 2,
    // and sets no channel.
    const Expected expected[] = {{3, 0, 1}, {2, 0, 3}, {0, 2, -1}};
    for (std::size_t i = 0; i < alarms.size(); ++i)
    {
        SCOPED_TRACE(i);
        const Received& got = alarms[i];
        EXPECT_EQ(got.command, 0x4000);
        EXPECT_EQ(got.length, 268u);
        EXPECT_EQ(got.loginID, loginID);
        // Code registered for alarms is called from another thread and has to guard what it shares
        // with this one.
        EXPECT_NE(got.thread, std::this_thread::get_id());
        EXPECT_EQ(got.record.dwAlarmType, expected[i].type);
        EXPECT_EQ(got.record.dwAlarmInputNumber, expected[i].input);
        // Looks at all 64 flags, so a second flag set by mistake is found as well.
        for (int c = 0; c < 64; ++c)
        {
            EXPECT_EQ(got.record.byChannel[c], c == expected[i].flagged ? 1 : 0) << c;
        }
    }

    // Offline devices are silent; back online they raise again.
    ASSERT_TRUE(DaxoSim::SetOnline(kAddress, kPort, false));
    EXPECT_FALSE(DaxoSim::RaiseAlarm(kAddress, kPort, DaxoSim::AlarmKind::Motion, 1));
    ASSERT_TRUE(DaxoSim::SetOnline(kAddress, kPort, true));

    // Logout disarms.
    ASSERT_TRUE(DAXO_Logout_V30(loginID));
    EXPECT_FALSE(DaxoSim::IsArmed(loginID));
    EXPECT_FALSE(DaxoSim::RaiseAlarm(kAddress, kPort, DaxoSim::AlarmKind::Motion, 1));

    // A removed device raises nothing, even with an armed login.
    const int again = Login();
    ASSERT_TRUE(Arm(again));
    ASSERT_TRUE(DaxoSim::RemoveDevice(kAddress, kPort));
    // Removing the device ends the arming of its login, although nobody logged out.
    EXPECT_FALSE(DaxoSim::IsArmed(again));
    EXPECT_FALSE(DaxoSim::RaiseAlarm(kAddress, kPort, DaxoSim::AlarmKind::Motion, 1));
    EXPECT_FALSE(DaxoSim::FindDevice(kAddress, kPort).has_value());
    DaxoSim::Reset(); // hands on whatever was queued
    // The reset settles the queue, so the count is final: still the three from the start, and none
    // of the refused raises.
    EXPECT_EQ(sink.Count(), 3u);
}

// Numbers run from 1 to 64. AddDevice leaves out anything else with one warning each, and
// RaiseAlarm refuses such numbers the same way.
TEST_F(DeviceWorldTest, NumbersOutsideTheWireArraysAreCutWithALogLine)
{
    tessel::test::CLogCapture log;
    // Both ends are tried from both sides: 0 and 65 are cut, 1 and 64 are kept.
    DaxoSim::Device device = Recorder();
    device.channels = {Channel(0, "zero"), Channel(1, "first"), Channel(64, "last"), Channel(65, "beyond"),
                       Channel(-3, "negative")};
    device.alarmInputs = {{1, "in"}, {200, "far"}};
    device.alarmOutputs = {{65, "out"}};
    device.alarms = {{DaxoSim::AlarmKind::Motion, 64, 5, {}, nullptr},
                     {DaxoSim::AlarmKind::Motion, 99, 5, {}, nullptr}};
    DaxoSim::AddDevice(device);

    const auto stored = DaxoSim::FindDevice(kAddress, kPort);
    ASSERT_TRUE(stored.has_value());
    std::vector<int> channels;
    for (const DaxoSim::Channel& channel : stored->channels)
    {
        channels.push_back(channel.number);
    }
    EXPECT_THAT(channels, ElementsAre(1, 64));
    ASSERT_EQ(stored->alarmInputs.size(), 1u);
    EXPECT_TRUE(stored->alarmOutputs.empty());
    ASSERT_EQ(stored->alarms.size(), 1u);
    EXPECT_EQ(stored->alarms[0].number, 64);
    // Three channels (0, 65 and -3), input 200, output 65 and the alarm on channel 99 make six
    // lines.
    EXPECT_EQ(log.LinesAt("WARN").size(), 6u);

    CAlarmSink sink;
    const int loginID = Login();
    ASSERT_TRUE(Arm(loginID));
    // Drops the six lines above, so the next count is of the raises alone.
    log.Clear();
    for (int number : {0, 65, -1, 1000})
    {
        EXPECT_FALSE(DaxoSim::RaiseAlarm(kAddress, kPort, DaxoSim::AlarmKind::Motion, number)) << number;
    }
    EXPECT_EQ(log.LinesAt("WARN").size(), 4u);
    ASSERT_TRUE(DaxoSim::RaiseAlarm(kAddress, kPort, DaxoSim::AlarmKind::Motion, 64));
    ASSERT_TRUE(WaitFor([&] { return sink.Count() == 1; }));
    // The highest channel, 64, lands in the last flag, index 63.
    EXPECT_EQ(sink.Alarms()[0].record.byChannel[63], 1);
}

// Each cut number's line names that number, wherever it stood among the kept ones.
TEST_F(DeviceWorldTest, TheLineOfACutNumberNamesThatNumber)
{
    tessel::test::CLogCapture log;
    DaxoSim::Device device = Recorder();
    // Cut numbers stand between kept ones. If a line were written after the list had moved up, it
    // would name a neighbour, such as 2 in place of 9999.
    device.channels = {Channel(1, "first"), Channel(9999, "far"), Channel(2, "second"),
                       Channel(3, "third"), Channel(0, "zero"),   Channel(4, "fourth")};
    device.alarmInputs = {{300, "far"}, {1, "in"}, {2, "in"}};
    DaxoSim::AddDevice(device);

    std::vector<std::string> lines;
    for (const tessel::test::LogLine& line : log.LinesAt("WARN"))
    {
        lines.push_back(line.message);
    }
    // One line per cut number, channels before inputs, each in the order the device listed them.
    EXPECT_THAT(lines, ElementsAre("Device 192.0.2.10: channel number 9999 is outside 1 to 64 and is left out.",
                                   "Device 192.0.2.10: channel number 0 is outside 1 to 64 and is left out.",
                                   "Device 192.0.2.10: alarm input number 300 is outside 1 to 64 and is left out."));
    const auto stored = DaxoSim::FindDevice(kAddress, kPort);
    ASSERT_TRUE(stored.has_value());
    std::vector<std::string> names;
    for (const DaxoSim::Channel& channel : stored->channels)
    {
        names.push_back(channel.name);
    }
    // The channels that stay keep their order and their own names.
    EXPECT_THAT(names, ElementsAre("first", "second", "third", "fourth"));
}

TEST_F(DeviceWorldTest, PeriodicAlarmsRunOnlyWhenAskedAndStop)
{
    DaxoSim::Device device = Recorder();
    device.alarms = {{DaxoSim::AlarmKind::Motion, 2, 1, {}, nullptr}};
    // A periodic alarm is off by default. The switch is set in the device's settings here, before
    // the device is added.
    DaxoSim::SetPeriodicAlarmEnabled(device, device.alarms.front(), true);
    DaxoSim::AddDevice(device);
    CAlarmSink sink;
    ASSERT_TRUE(Arm(Login()));

    // Stops the timer even when an ASSERT leaves the test early; Undo below runs the same step at
    // a chosen moment.
    CScopeGuard stop([] { DaxoSim::StopPeriodicAlarms(); });
    DaxoSim::StartPeriodicAlarms();
    EXPECT_TRUE(DaxoSim::PeriodicAlarmsRunning());
    // Two, not one, to see that the alarm repeats.
    ASSERT_TRUE(WaitFor([&] { return sink.Count() >= 2; }));
    for (const Received& got : sink.Alarms())
    {
        EXPECT_EQ(got.record.dwAlarmType, 3u);
        EXPECT_EQ(got.record.byChannel[1], 1);
    }
    stop.Undo();
    EXPECT_FALSE(DaxoSim::PeriodicAlarmsRunning());
    DaxoSim::Reset(); // joins the library's thread: nothing is delivered after it returns
    // Taken after the reset, since an alarm queued before the stop may still have arrived until
    // then.
    const std::size_t count = sink.Count();
    EXPECT_FALSE(DaxoSim::RaiseAlarm(kAddress, kPort, DaxoSim::AlarmKind::Motion, 2)); // no device any more
    EXPECT_EQ(sink.Count(), count);
}

TEST_F(DeviceWorldTest, PTZPresetsAndLastErrorForTheOtherStandIns)
{
    DaxoSim::AddDevice(Recorder());
    const int loginID = Login();
    ASSERT_GE(loginID, 0);

    EXPECT_TRUE(DaxoSim::SetPTZPosition(loginID, 2, {370.0, 120.0, 0.5}));
    // Out-of-range values are adjusted, not refused: 370 degrees of pan become 10, a tilt of 120
    // stops at 90, and a zoom of 0.5 is raised to 1.
    EXPECT_EQ(DaxoSim::GetPTZPosition(loginID, 2), (DaxoSim::PTZPosition{10.0, 90.0, 1.0}));
    EXPECT_TRUE(DaxoSim::SetPreset(loginID, 2, 8, {45.0, -10.0, 2.0}));
    EXPECT_EQ(DaxoSim::GetPreset(loginID, 2, 8), (DaxoSim::PTZPosition{45.0, -10.0, 2.0}));
    EXPECT_FALSE(DaxoSim::GetPreset(loginID, 1, 8).has_value()); // presets belong to their channel
    EXPECT_TRUE(DaxoSim::ClearPreset(loginID, 2, 8));
    EXPECT_FALSE(DaxoSim::GetPreset(loginID, 2, 8).has_value());
    // Channel 9 does not exist on this device; the line after it uses a login number nobody holds.
    // Both are refused.
    EXPECT_FALSE(DaxoSim::SetPTZPosition(loginID, 9, {}));
    EXPECT_FALSE(DaxoSim::SetPTZPosition(loginID + 5, 2, {}));
    EXPECT_TRUE(DaxoSim::SetChannelOnline(kAddress, kPort, 3, false));
    // Index 2 is channel 3, as the list starts with channel 1.
    EXPECT_FALSE(DaxoSim::DeviceOfLogin(loginID)->channels[2].online);

    EXPECT_EQ(DaxoSim::KindFromName("PTZCamera"), DaxoSim::DeviceKind::PTZCamera);
    EXPECT_EQ(std::string(DaxoSim::KindName(DaxoSim::DeviceKind::NetworkRecorder)), "NetworkRecorder");
    // An unknown name gives no kind at all and does not fall back to some default.
    EXPECT_FALSE(DaxoSim::KindFromName("Toaster").has_value());

    // The last error is the calling thread's, as the library's is.
    DaxoSim::SetLastError(1111);
    EXPECT_EQ(DAXO_GetLastError(), 1111u);
    // Starts at a value no one expects, so the 0 checked below must have been stored by the
    // thread.
    unsigned int other = 99;
    std::thread thread([&] { other = DAXO_GetLastError(); });
    thread.join();
    EXPECT_EQ(other, 0u);
}

TEST_F(DeviceWorldTest, DoorStationsSwitchTheirOutputsAndDevicesTellTheirClock)
{
    DaxoSim::AddDevice(Recorder());
    const int loginID = Login();
    ASSERT_GE(loginID, 0);

    // The clock runs with this machine's until a test stops it at a record of its own, valid or not.
    DAXO_TIME clock{};
    // The clock belongs to the device and not to a channel, hence channel -1. The pointer for the
    // returned size may be null.
    ASSERT_TRUE(DAXO_GetDVRConfig(loginID, DAXO_GET_TIMECFG, -1, &clock, sizeof(clock), nullptr));
    EXPECT_GE(clock.dwYear, 2024u);
    // Month 13 and day 0 are meant to be impossible: the device must hand them on unchanged, so a
    // client's handling of a bad clock can be tested.
    const DAXO_TIME stopped{2031, 13, 0, 8, 30, 0};
    ASSERT_TRUE(DaxoSim::SetDeviceClock(kAddress, kPort, stopped));
    ASSERT_TRUE(DAXO_GetDVRConfig(loginID, DAXO_GET_TIMECFG, -1, &clock, sizeof(clock), nullptr));
    EXPECT_EQ(std::memcmp(&clock, &stopped, sizeof(clock)), 0);

    // Without the outputs the assistant control is refused and the status stays off.
    EXPECT_FALSE(DAXO_AlarmHostAssistantControl(loginID, DAXO_ASSISTANT_SIREN, 1, 1));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorNoSuchOutput);
    ASSERT_TRUE(DaxoSim::SetDoorStationOutputs(kAddress, kPort, true, true));
    EXPECT_TRUE(DAXO_AlarmHostAssistantControl(loginID, DAXO_ASSISTANT_SIREN, 1, 1));
    EXPECT_TRUE(DAXO_AlarmHostAssistantControl(loginID, DAXO_ASSISTANT_ELEC_LOCK, 1, 0));
    // Control 2 is neither the siren nor the lock; it fails as a bad parameter, a different error
    // from that of a missing output.
    EXPECT_FALSE(DAXO_AlarmHostAssistantControl(loginID, 2, 1, 1));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorParameter);
    DAXO_OTHER_STATUS status{};
    ASSERT_TRUE(DAXO_GetDVRConfig(loginID, DAXO_GET_OTHER_STATUS, -1, &status, sizeof(status), nullptr));
    EXPECT_EQ(status.dwSize, 104u);
    // The first status byte is the siren, switched on above; the second is the lock, switched off.
    EXPECT_EQ(status.byStatus[0], 1);
    EXPECT_EQ(status.byStatus[1], 0);
    // 20 bytes are too few for the 104 of the record, and the read is refused, not cut short.
    EXPECT_FALSE(DAXO_GetDVRConfig(loginID, DAXO_GET_OTHER_STATUS, -1, &status, 20, nullptr));
    EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorBufferSmall);

    DaxoSim::Fail(DaxoSim::Call::AlarmHostAssistantControl, 5);
    EXPECT_FALSE(DAXO_AlarmHostAssistantControl(loginID, DAXO_ASSISTANT_SIREN, 1, 0));
    EXPECT_EQ(DAXO_GetLastError(), 5u);
    // The failed call asked for the siren to go off. It is still on, so an injected refusal leaves
    // the device as it was.
    EXPECT_EQ(DaxoSim::FindDevice(kAddress, kPort)->sirenState, 1);
}
} // namespace

namespace
{
// A picture handed to the storage server on channel 1, as the client uploads an alarm's: the upload's handle.
int UploadPicture(int loginID, std::vector<unsigned char>& picture)
{
    // The upload stays open; a caller that wants it finished has to call DAXO_UploadClose with the
    // handle. The pointer lends the picture for this call: some callers let theirs go right after
    // and still find it stored.
    tagDAXO_UPLOAD_PICTURE_PARAM upload{};
    upload.dwSize = sizeof(upload);
    upload.dwChannel = 1;
    upload.pPicBuffer = picture.data();
    upload.dwPicLen = static_cast<unsigned int>(picture.size());
    return DAXO_UploadFile_V40(loginID, DAXO_UPLOAD_PICTURE, &upload, sizeof(upload), nullptr, nullptr, 0);
}

// The motion switch of a channel as the event page writes it: the whole picture record back through 6180.
bool WriteMotionSwitch(int loginID, int channel, bool enabled)
{
    // Reads the record first and changes two fields in it, so the channel's name and other
    // settings go back as they were. A record built from zeros would wipe them.
    std::vector<unsigned char> block(sizeof(DAXO_PICCFG_V40), 0);
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(loginID, 6179, channel, block.data(), static_cast<unsigned int>(block.size()), &returned))
    {
        return false;
    }
    DAXO_PICCFG_V40 record{};
    std::memcpy(&record, block.data(), sizeof(record));
    record.struMotion.byEnableHandleMotion = enabled ? 1 : 0;
    // The switch and its handling are set and cleared together, so an alarm switched off keeps no
    // handling.
    record.struMotion.dwHandleType = enabled ? 0x04 : 0;
    std::memcpy(block.data(), &record, sizeof(record));
    return DAXO_SetDVRConfig(loginID, 6180, channel, block.data(), static_cast<unsigned int>(block.size()));
}

std::size_t CountOf(const CAlarmSink& sink, int loginID)
{
    // Counts in one snapshot, so alarms that arrive meanwhile do not disturb the loop.
    const std::vector<Received> alarms = sink.Alarms();
    return static_cast<std::size_t>(
        std::count_if(alarms.begin(), alarms.end(), [loginID](const Received& got) { return got.loginID == loginID; }));
}

// The motion switch is written through the library while the timer runs, and the periodic alarm
// has to start and stop accordingly without being added again.
TEST_F(DeviceWorldTest, APeriodicMotionAlarmFollowsTheDevicesEventSwitch)
{
    DaxoSim::Device device = Recorder();
    device.alarms = {{DaxoSim::AlarmKind::Motion, 2, 1, {}, nullptr}};
    EXPECT_FALSE(DaxoSim::IsPeriodicAlarmEnabled(device, device.alarms.front())) << "off until switched on";
    DaxoSim::AddDevice(device);
    // A second recorder raising every second, switched on: the clock the checks of silence count by.
    DaxoSim::Device clock = Recorder();
    // A different address makes it a second device with its own login, so CountOf can tell the two
    // recorders' alarms apart.
    clock.address = "192.0.2.77";
    clock.alarms = {{DaxoSim::AlarmKind::Motion, 1, 1, {}, nullptr}};
    DaxoSim::SetPeriodicAlarmEnabled(clock, clock.alarms.front(), true);
    DaxoSim::AddDevice(clock);
    CAlarmSink sink;
    const int login = Login();
    const int clockLogin = Login("192.0.2.77");
    ASSERT_TRUE(Arm(login));
    ASSERT_TRUE(Arm(clockLogin));
    CScopeGuard stop([] { DaxoSim::StopPeriodicAlarms(); });
    DaxoSim::StartPeriodicAlarms();
    // True when the clock recorder raised `ticks` more alarms while the tested one raised none.
    // Both have the same period, so three ticks leave room for about three alarms of the tested
    // one. It is also false when the clock stops, so a dead timer does not pass for silence.
    const auto silentFor = [&](std::size_t ticks)
    {
        const std::size_t before = CountOf(sink, login);
        const std::size_t until = CountOf(sink, clockLogin) + ticks;
        return WaitFor([&] { return CountOf(sink, clockLogin) >= until; }) && CountOf(sink, login) == before;
    };

    EXPECT_TRUE(silentFor(3)) << "switched off on the device";
    ASSERT_TRUE(WriteMotionSwitch(login, 2, true));
    ASSERT_TRUE(WaitFor([&] { return CountOf(sink, login) >= 1; }));
    // The last alarm may come from either recorder; both raise motion, so the type is 3 in any
    // case.
    EXPECT_EQ(sink.Alarms().back().record.dwAlarmType, 3u);

    ASSERT_TRUE(WriteMotionSwitch(login, 2, false));
    // One raised before the write may still be on its way.
    const std::size_t settled = CountOf(sink, clockLogin) + 2;
    // Waits out two clock alarms, so that one still queued from before the switch-off is not
    // counted against the silence checked next.
    ASSERT_TRUE(WaitFor([&] { return CountOf(sink, clockLogin) >= settled; }));
    EXPECT_TRUE(silentFor(3)) << "switched off again";
}

TEST_F(DeviceWorldTest, AHelpCallTerminalRingsAndEndsItsCallsAsContactIDReports)
{
    DaxoSim::Device terminal = Recorder();
    terminal.serialNumber = "SIMHLP0009";
    DaxoSim::MakeHelpCallTerminal(terminal);
    // A call every second that rings for one second gives a ringing and an ending report soon
    // after each other.
    terminal.helpCallEverySeconds = 1;
    terminal.helpCallRingSeconds = 1;
    DaxoSim::AddDevice(terminal);
    CAlarmSink sink;
    ASSERT_TRUE(Arm(Login()));
    CScopeGuard stop([] { DaxoSim::StopPeriodicAlarms(); });
    DaxoSim::StartPeriodicAlarms();

    ASSERT_TRUE(WaitFor([&] { return sink.Count() >= 2; }));
    std::vector<std::string> codes;
    for (const Received& got : sink.Alarms())
    {
        EXPECT_EQ(got.command, 0x1127);
        // Checked before the copy below, so another record type is not read as a report.
        ASSERT_EQ(got.length, sizeof(tagDAXO_CID_ALARM));
        tagDAXO_CID_ALARM report{};
        std::memcpy(&report, &got.record, sizeof(report));
        // The code fills its field with no closing zero, so its length is passed.
        codes.emplace_back(report.sCIDCode, sizeof(report.sCIDCode));
        EXPECT_EQ(report.byChannelNo, 1);
        EXPECT_EQ(report.wZoneNo, 0xFFFF);
        // The serial number set above has ten characters, but only the first nine are compared;
        // its last digit, 9, is not looked at.
        EXPECT_EQ(std::string(report.sSerialNo, 9), "SIMHLP000");
    }
    // The order matters: a call has to ring before it ends.
    EXPECT_EQ(codes[0], DaxoSim::kHelpCallRings);
    EXPECT_EQ(codes[1], DaxoSim::kHelpCallEnds);
    stop.Undo();
    EXPECT_FALSE(DaxoSim::RaiseHelpCall("192.0.2.250", kPort, DaxoSim::kHelpCallRings)) << "no such device";
}

TEST_F(DeviceWorldTest, AFaceCaptureCarriesItsPictureAndItsUploadCanBeReadBack)
{
    DaxoSim::Device camera = Recorder();
    DaxoSim::PeriodicAlarm face;
    face.type = DaxoSim::AlarmKind::FaceCapture;
    face.number = 1;
    face.everySeconds = 1;
    face.picture = {'F', 'A', 'C', 'E'};
    camera.alarms.push_back(face);
    // No event switch: the face capture raises whatever the video-loss settings say.
    DaxoSim::SetPeriodicAlarmEnabled(camera, face, false);
    DaxoSim::AddDevice(camera);
    CAlarmSink sink;
    const int loginID = Login();
    ASSERT_TRUE(Arm(loginID));
    CScopeGuard stop([] { DaxoSim::StopPeriodicAlarms(); });
    DaxoSim::StartPeriodicAlarms();
    ASSERT_TRUE(WaitFor([&] { return sink.Count() >= 1; }));
    stop.Undo();
    const Received got = sink.Alarms().front();
    EXPECT_EQ(got.command, 0x1112);
    // The four bytes of the picture follow the record in the same buffer and count towards its
    // length.
    EXPECT_EQ(got.length, sizeof(DAXO_FACESNAP_RESULT) + 4);
    DAXO_FACESNAP_RESULT record{};
    std::memcpy(&record, &got.record, std::min(sizeof(record), sizeof(got.record)));
    EXPECT_EQ(record.wChannel, 1);
    EXPECT_EQ(record.byEventKind, 0);
    EXPECT_EQ(record.dwFacePicLen, 4u);
    // Compares the copy the sink made during the callback. The pointer inside `record` must not be
    // followed here, as it was good only until the callback returned.
    EXPECT_EQ(got.facePicture, face.picture);
    EXPECT_FALSE(DaxoSim::RaiseFaceCapture(kAddress, kPort, 9, face.picture)) << "no such channel";

    // What a storage server was given comes back under the URL it reported.
    std::vector<unsigned char> picture{'P', 'I', 'C'};
    const int handle = UploadPicture(loginID, picture);
    ASSERT_GE(handle, 0);
    // The address is already known while the upload is still open, and the picture can be fetched
    // under it before any close.
    const std::string url = DaxoSim::GetUpload(handle)->url;
    char buffer[16] = {};
    unsigned int returned = 0;
    ASSERT_TRUE(DAXO_GetPicture_V30(loginID, url.c_str(), buffer, sizeof buffer, &returned));
    // A picture has no closing zero, so the returned size marks its end in the buffer.
    EXPECT_EQ(std::string(buffer, returned), "PIC");
    EXPECT_FALSE(DAXO_GetPicture_V30(loginID, "pic://none", buffer, sizeof buffer, &returned));
}

// A running client stores alarm pictures for as long as it runs: the storage server keeps the pictures of its newest
// closed uploads, downloadable under their URLs, and lets the older ones go; an upload still open is never dropped.
TEST_F(DeviceWorldTest, TheStorageServerKeepsOnlyTheNewestClosedUploadsPictures)
{
    DaxoSim::AddDevice(Recorder());
    const int loginID = Login();
    ASSERT_GE(loginID, 0);
    // Fills the picture with its own number, so a download shows which upload it belongs to. The
    // upload is left open.
    const auto store = [&](unsigned int number)
    {
        std::vector<unsigned char> picture(64, static_cast<unsigned char>(number));
        return UploadPicture(loginID, picture);
    };
    const int kept = static_cast<int>(DaxoSim::kKeptClosedUploads);
    // The oldest upload of all and never closed: if age alone decided, it would be the first to
    // go.
    const int open = store(0);
    ASSERT_GE(open, 0);
    std::vector<int> handles;
    std::vector<std::string> urls;
    // Three more closed uploads than are kept, so exactly the first three have to go.
    for (int number = 1; number <= kept + 3; ++number)
    {
        const int handle = store(static_cast<unsigned int>(number));
        ASSERT_GE(handle, 0);
        // Noted down at once, because the simulation later forgets the first three and could no
        // longer tell their addresses.
        urls.push_back(DaxoSim::GetUpload(handle)->url);
        ASSERT_TRUE(DAXO_UploadClose(handle));
        handles.push_back(handle);
    }
    std::vector<char> buffer(128);
    unsigned int returned = 0;
    const auto download = [&](const std::string& url)
    {
        return DAXO_GetPicture_V30(loginID, url.c_str(), buffer.data(), static_cast<unsigned int>(buffer.size()),
                                   &returned);
    };
    for (int oldest = 0; oldest < 3; ++oldest)
    {
        EXPECT_FALSE(DaxoSim::GetUpload(handles[oldest]).has_value()) << oldest;
        // Not only the entry but the picture is gone: its address no longer leads to anything.
        EXPECT_FALSE(download(urls[oldest])) << oldest;
    }
    // The oldest survivor, one from the middle and the newest; the list has kept + 3 entries, so
    // its last index is kept + 2.
    for (const int index : {3, kept / 2, kept + 2})
    {
        SCOPED_TRACE(index);
        ASSERT_TRUE(DaxoSim::GetUpload(handles[index]).has_value());
        ASSERT_TRUE(download(urls[index]));
        EXPECT_EQ(returned, 64u);
        // Index 0 was filled with number 1, so index 3 must hold 4. The casts cut large numbers to
        // one byte on both sides alike.
        EXPECT_EQ(static_cast<unsigned char>(buffer[0]), static_cast<unsigned char>(index + 1));
    }
    ASSERT_TRUE(DaxoSim::GetUpload(open).has_value());
    EXPECT_TRUE(DaxoSim::GetUpload(open)->open);
    EXPECT_EQ(DaxoSim::GetUpload(open)->picture.size(), 64u);
}

// Alarm pictures of a few kilobytes fill the count long after the memory the client can spare: the storage server
// keeps the newest closed uploads whose pictures fit its bytes, and the newest one even when it alone passes them.
TEST_F(DeviceWorldTest, TheStorageServerKeepsTheNewestClosedUploadsWithinItsBytes)
{
    DaxoSim::AddDevice(Recorder());
    const int loginID = Login();
    ASSERT_GE(loginID, 0);
    // Stores and closes in one step, since only closed uploads are counted against the limit.
    const auto storeClosed = [&](std::size_t bytes, unsigned int number)
    {
        std::vector<unsigned char> picture(bytes, static_cast<unsigned char>(number));
        const int handle = UploadPicture(loginID, picture);
        EXPECT_GE(handle, 0);
        EXPECT_TRUE(DAXO_UploadClose(handle));
        return handle;
    };
    constexpr std::size_t kPicture = 3000;
    // The number of whole pictures that fit. With a limit of 10000 bytes it would be 3, and of six
    // uploads the first three would go.
    const std::size_t fit = DaxoSim::kKeptClosedUploadBytes / kPicture;
    // Should the constants change so that the count is reached first, the test stops here and does
    // not check the wrong limit.
    ASSERT_LT(2 * fit, DaxoSim::kKeptClosedUploads) << "the bytes must bind before the count";
    std::vector<int> handles;
    for (std::size_t number = 0; number < 2 * fit; ++number)
    {
        handles.push_back(storeClosed(kPicture, static_cast<unsigned int>(number)));
    }
    std::size_t keptBytes = 0;
    std::size_t kept = 0;
    for (const int handle : handles)
    {
        const auto upload = DaxoSim::GetUpload(handle);
        if (upload.has_value())
        {
            keptBytes += upload->picture.size();
            ++kept;
        }
    }
    EXPECT_LE(keptBytes, DaxoSim::kKeptClosedUploadBytes);
    // Exactly as many as fit: dropping more than needed would be as wrong as keeping too many.
    EXPECT_EQ(kept, fit);
    EXPECT_FALSE(DaxoSim::GetUpload(handles.front()).has_value());
    // The newest one dropped; its neighbour at index `fit` is the oldest one kept, checked in the
    // loop below.
    EXPECT_FALSE(DaxoSim::GetUpload(handles[fit - 1]).has_value());
    for (std::size_t index = fit; index < handles.size(); ++index)
    {
        ASSERT_TRUE(DaxoSim::GetUpload(handles[index]).has_value()) << index;
    }

    // One byte over the whole limit. Nothing can stay beside it, yet it is kept itself, or a
    // client could never fetch what it had just stored.
    const int huge = storeClosed(DaxoSim::kKeptClosedUploadBytes + 1, 7);
    ASSERT_TRUE(DaxoSim::GetUpload(huge).has_value()) << "the newest stays";
    EXPECT_FALSE(DaxoSim::GetUpload(handles.back()).has_value());
    const int next = storeClosed(kPicture, 8);
    // The exception holds only for the newest: once a smaller one is closed after it, the
    // oversized one goes and the small one stays.
    EXPECT_FALSE(DaxoSim::GetUpload(huge).has_value());
    EXPECT_TRUE(DaxoSim::GetUpload(next).has_value());
}
} // namespace
