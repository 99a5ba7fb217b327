// What the simulated devices keep of the configuration written to them: every record a write replaces reaches the
// keeper first and is refused when it was not kept, a kept record comes back into a device as its write left it, a
// recorder with a recording service takes only channels whose cameras it logs in to and keeps a channel's name over
// a modify, and an access-control host hands on the documents that build its configuration again.

#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"

#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/DaxoDiskFormat.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Zebo/Sim.h>
#include <Zebo/Zebo.h>

#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using tessel::test::CScopeGuard;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The simulations find a device by its address and port, so the tests tell the recorder and its
// two cameras apart by these addresses alone.
const char* const kRecorder = "192.0.2.10";
const char* const kCamera = "192.0.2.81";
const char* const kOtherCamera = "192.0.2.82";
constexpr unsigned short kPort = 8000;
// A table written under kIPTableWrite is kept under kIPTableRead: the tests seed and check it with
// 1062 and write it with 1063. The face pair below works the same way.
constexpr unsigned int kIPTableRead = 1062;
constexpr unsigned int kIPTableWrite = 1063;
constexpr unsigned int kRecordWrite = 1009;
constexpr unsigned int kRecordSize = 2620;
constexpr unsigned int kFaceRead = 3352;
constexpr unsigned int kFaceWrite = 3353;

// Builds a device with one channel, number 1, whose name ends in the device's address. That name
// lets a test tell which camera a recorder's slot was named after. The user name must stay the one
// that Login and PutDirect send.
DaxoSim::Device Device(DaxoSim::DeviceKind kind, const std::string& address, const std::string& password)
{
    DaxoSim::Device device;
    device.kind = kind;
    device.name = address;
    device.address = address;
    device.port = kPort;
    device.userName = "admin";
    device.password = password;
    DaxoSim::Channel channel;
    channel.number = 1;
    channel.name = "Hall " + address;
    device.channels.push_back(channel);
    return device;
}

// Gives the login's number, negative when refused, and drops the device information. It dials
// kPort only, so a device a test puts on another port is not reached through it.
int Login(const std::string& address, const std::string& password)
{
    tagDAXO_DEVICEINFO_V30 info{};
    return DAXO_Login_V30(address.c_str(), kPort, "admin", password.c_str(), &info);
}

// Fills a fixed text field and cuts a text that is too long. N comes from the array itself, so a
// plain pointer does not compile. A text of exactly N characters leaves no closing zero.
template <std::size_t N> void Put(char (&field)[N], const std::string& text)
{
    // Clearing first matters when a field is written over: "wrong" put over "cam-2031" without it
    // would read "wrong031".
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

// The recorder's IP-parameter record with the camera at `address` on slot `slot`, directly through entry `slot`.
void PutDirect(tagDAXO_IPPARACFG_V40& table, int slot, const std::string& address, const std::string& password,
               unsigned short port = kPort)
{
    // The slot picks both the camera entry and the stream mode, and the two must agree. The other
    // slots of the table stay as they are, so calls for several slots add up.
    tagDAXO_IPDEVINFO_V31& entry = table.struIPDevInfo[slot];
    entry.byEnable = 1;
    Put(entry.sUserName, "admin");
    Put(entry.sPassword, password);
    Put(entry.sIpV4, address);
    entry.wDVRPort = port;
    tagDAXO_STREAM_MODE& mode = table.struStreamMode[slot];
    // Stream type 0 goes with struChanInfo. The IP-server cases further down set type 2 and fill
    // struDDNSStream instead.
    mode.byGetStreamType = 0;
    mode.uGetStream.struChanInfo.byEnable = 1;
    // Device numbers count from one while slots count from zero: slot 0 names device 1, slot 5
    // names device 6.
    mode.uGetStream.struChanInfo.byDeviceID = static_cast<unsigned char>(slot + 1);
    mode.uGetStream.struChanInfo.byChannel = 1;
}

// Copies the table byte for byte, the form in which the simulation takes and returns records.
// Comparisons made on it cover every byte, also those no test sets, which is why tables start
// zeroed or as copies of a zeroed one.
std::vector<unsigned char> Bytes(const tagDAXO_IPPARACFG_V40& table)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&table);
    return std::vector<unsigned char>(bytes, bytes + sizeof(table));
}

class DeviceMemoryTest : public tessel::test::CAppFolderTest
{
protected:
    // The simulations hold their devices and logins for the whole process, so both are emptied
    // before a test as well as after it; a test that ended early cannot leave devices for the
    // next.
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        DaxoSim::Reset();
        ZeboSim::Reset();
    }
    // Undoes SetUp in reverse: the simulations are emptied while the base fixture is still in
    // place.
    void TearDown() override
    {
        DaxoSim::Reset();
        ZeboSim::Reset();
        CAppFolderTest::TearDown();
    }

    // The recorder (checking its channels' logins) with the camera on slot 0, and two cameras; logged in to the
    // recorder.
    int RecorderWithOneChannel(tagDAXO_IPPARACFG_V40& table)
    {
        DaxoSim::Device recorder = Device(DaxoSim::DeviceKind::NetworkRecorder, kRecorder, "rec-2031");
        // With this set, a write of the IP table makes the recorder log in to the cameras it
        // names, and the write fails with the error of that login.
        recorder.checksIPChannelLogins = true;
        std::memset(&table, 0, sizeof(table));
        table.dwSize = sizeof(table);
        table.dwStartDChan = 1;
        PutDirect(table, 0, kCamera, "cam-2031");
        // The first table is placed in the device directly, not written through the library, so it
        // needs no login and may name a camera that is added only afterwards.
        recorder.channelConfigs[{kIPTableRead, 0}] = Bytes(table);
        DaxoSim::AddDevice(recorder);
        DaxoSim::AddDevice(Device(DaxoSim::DeviceKind::FixedCamera, kCamera, "cam-2031"));
        // The second camera is reachable but in no slot yet, which leaves it for the tests to put
        // into the table.
        DaxoSim::AddDevice(Device(DaxoSim::DeviceKind::FixedCamera, kOtherCamera, "other-2031"));
        return Login(kRecorder, "rec-2031");
    }
};

// One write of each kind of record, with where the device keeps it.
struct WriteCase
{
    const char* name;
    DaxoSim::RecordKind kind;
    // The command the record is read with, not the one that wrote it; 0 for a record that has a
    // name in place of a command.
    unsigned int readCommand;
    // Writes a record whose every byte is `fill`, so a later read shows which write it came from.
    // Gives the library's own answer.
    std::function<bool(int loginID, unsigned char fill)> write;
    // Asks the simulation afresh at each call, so one case can be checked before and after a
    // write. Empty when the device keeps no such record.
    std::function<std::optional<std::vector<unsigned char>>()> kept;
};

// All cases write to channel 1 of kCamera, so that device must exist and `loginID` must belong to
// it. The list is built anew per call and holds no state: a second list reads what the first one
// wrote.
std::vector<WriteCase> WriteCases()
{
    return {
        {"channel record", DaxoSim::RecordKind::Channel, DAXO_GET_PICCFG_V40,
         [](int loginID, unsigned char fill)
         {
             tagDAXO_PICCFG_V40 picture;
             std::memset(&picture, fill, sizeof(picture));
             return DAXO_SetDVRConfig(loginID, DAXO_SET_PICCFG_V40, 1, &picture, sizeof(picture));
         },
         [] { return DaxoSim::ChannelConfig(kCamera, kPort, DAXO_GET_PICCFG_V40, 1); }},
        {"channel group record", DaxoSim::RecordKind::Group, kFaceRead,
         [](int loginID, unsigned char fill)
         {
             // The condition chooses which record is written. Channel 1 and group 1 here are the
             // last two arguments GroupConfig is asked with below.
             tagDAXO_CHANNEL_GROUP condition;
             condition.dwSize = sizeof(condition);
             condition.dwChannel = 1;
             condition.dwGroup = 1;
             std::vector<unsigned char> record(892, fill);
             std::uint32_t status = 0;
             return DAXO_SetDeviceConfig(loginID, kFaceWrite, 1, &condition, sizeof(condition), &status, record.data(),
                                         static_cast<unsigned int>(record.size()));
         },
         [] { return DaxoSim::GroupConfig(kCamera, kPort, kFaceRead, 1, 1); }},
        {"named record", DaxoSim::RecordKind::Named, 0,
         [](int loginID, unsigned char fill)
         {
             // No command number belongs to this record. The simulation files it under the name of
             // the library function that reads it, hence the 0 above and the lookup by name below.
             DAXO_SCALECFG scale;
             std::memset(&scale, fill, sizeof(scale));
             return DAXO_SetScaleCFG_V30(loginID, &scale);
         },
         [] { return DaxoSim::LibraryRecord(kCamera, kPort, "DAXO_GetScaleCFG_V30"); }},
    };
}

// Each case writes twice: 0x11 with a keeper that agrees, then 0x22 with one that declines, and
// the device must still hold the 0x11 record.
TEST_F(DeviceMemoryTest, EveryWrittenRecordReachesTheKeeperAndARecordItDidNotKeepIsRefused)
{
    DaxoSim::AddDevice(Device(DaxoSim::DeviceKind::FixedCamera, kCamera, "cam-2031"));
    const int loginID = Login(kCamera, "cam-2031");
    ASSERT_GE(loginID, 0);
    std::vector<DaxoSim::WrittenRecord> offered;
    // The keeper below holds this by reference, so flipping it changes the answer to the next
    // write without registering again.
    bool keep = true;
    DaxoSim::SetRecordKeeper(
        [&](const DaxoSim::WrittenRecord& written)
        {
            offered.push_back(written);
            return keep;
        });
    // The keeper refers to `offered` and `keep`. This guard is declared after them and so runs
    // before they are destroyed, also when an ASSERT leaves the test early.
    const CScopeGuard noKeeper([] { DaxoSim::SetRecordKeeper(nullptr); });
    for (const WriteCase& c : WriteCases())
    {
        SCOPED_TRACE(c.name);
        // The counts of 1 and 2 below are per case, so offers from the case before must be gone.
        offered.clear();
        keep = true;
        ASSERT_TRUE(c.write(loginID, 0x11));
        ASSERT_EQ(offered.size(), 1u);
        EXPECT_EQ(offered[0].address, kCamera);
        EXPECT_EQ(offered[0].port, kPort);
        EXPECT_EQ(offered[0].kind, c.kind);
        EXPECT_EQ(offered[0].readCommand, c.readCommand);
        // Holds in every round because each kind of record has its own place: the channel record
        // of the first case is no earlier version of the group record of the second.
        EXPECT_THAT(offered[0].previous, IsEmpty()) << "nothing was kept before";
        const std::optional<std::vector<unsigned char>> first = c.kept();
        ASSERT_TRUE(first);
        // What the keeper is given is the record as the device stores it, so handing the same
        // bytes back later can restore it.
        EXPECT_EQ(offered[0].record, *first);

        // Not kept: the write is refused and the device still has the first record.
        keep = false;
        EXPECT_FALSE(c.write(loginID, 0x22));
        EXPECT_EQ(DAXO_GetLastError(), DaxoSim::kErrorRefused);
        ASSERT_EQ(offered.size(), 2u);
        // The keeper is asked before anything is stored: it sees the record about to be replaced
        // even though this write then fails.
        EXPECT_EQ(offered[1].previous, *first);
        EXPECT_EQ(c.kept(), first);
    }
}

// Plays a restart: writes are collected by the keeper, the simulation is emptied, and the
// collected records are fed to a new device in the order they were written.
TEST_F(DeviceMemoryTest, AKeptRecordComesBackIntoANewDeviceAsItsWriteLeftIt)
{
    DaxoSim::AddDevice(Device(DaxoSim::DeviceKind::FixedCamera, kCamera, "cam-2031"));
    std::vector<DaxoSim::WrittenRecord> kept;
    DaxoSim::SetRecordKeeper(
        [&](const DaxoSim::WrittenRecord& written)
        {
            kept.push_back(written);
            return true;
        });
    const int loginID = Login(kCamera, "cam-2031");
    ASSERT_GE(loginID, 0);
    // The channel records nothing on any day: an empty schedule.
    std::vector<unsigned char> schedule(kRecordSize, 0);
    ASSERT_TRUE(
        DAXO_SetDVRConfig(loginID, kRecordWrite, 1, schedule.data(), static_cast<unsigned int>(schedule.size())));
    for (const WriteCase& c : WriteCases())
    {
        ASSERT_TRUE(c.write(loginID, 0x33)) << c.name;
    }
    // The schedule plus the three cases, one offer for each write.
    ASSERT_EQ(kept.size(), 4u);

    // The device again, as at the next start: it has nothing until the kept records come back.
    DaxoSim::Reset();
    DaxoSim::Device fresh = Device(DaxoSim::DeviceKind::FixedCamera, kCamera, "cam-2031");
    // The new channel starts with one segment in its schedule. Were it empty from the start, the
    // final check for an empty schedule would pass without anything having been restored.
    DaxoSim::RecordSegment always;
    fresh.channels[0].schedule = {always};
    DaxoSim::AddDevice(fresh);
    // Makes sure the reset really emptied the device, so what is found below can only come from
    // RestoreRecord.
    EXPECT_FALSE(DaxoSim::LibraryRecord(kCamera, kPort, "DAXO_GetScaleCFG_V30"));
    for (const DaxoSim::WrittenRecord& record : kept)
    {
        EXPECT_TRUE(DaxoSim::RestoreRecord(record));
    }
    for (const WriteCase& c : WriteCases())
    {
        const std::optional<std::vector<unsigned char>> back = c.kept();
        ASSERT_TRUE(back) << c.name;
        EXPECT_EQ(back->front(), 0x33) << c.name;
    }
    const std::optional<DaxoSim::Device> device = DaxoSim::FindDevice(kCamera, kPort);
    ASSERT_TRUE(device);
    EXPECT_THAT(device->channels[0].schedule, IsEmpty()) << "the kept schedule is the channel's again";
    // A good record for an address without a device is turned down, so the caller can tell that it
    // went nowhere.
    DaxoSim::WrittenRecord nowhere = kept.front();
    nowhere.address = "192.0.2.99";
    EXPECT_FALSE(DaxoSim::RestoreRecord(nowhere));
}

TEST_F(DeviceMemoryTest, ARecorderTakesOnlyTheChannelsWhoseCamerasItLogsInTo)
{
    tagDAXO_IPPARACFG_V40 seeded{};
    const int loginID = RecorderWithOneChannel(seeded);
    ASSERT_GE(loginID, 0);
    // The IP server's directory: the name "other" leads to the second camera. A name that is not
    // entered fails with the resolve error before any camera is tried.
    DaxoSim::AddResolveEntry({"192.0.2.9", 7071, "other", "", kOtherCamera, kPort});

    struct Case
    {
        const char* name;
        std::function<void(tagDAXO_IPPARACFG_V40&)> edit;
        unsigned int error; // 0: taken
    };
    // Makes an edit that fills slot 1 by way of the IP server. The inner lambda copies both
    // pointers because it runs long after this call has returned; they point to literals, which
    // outlive it.
    const auto server = [](const char* name, const char* password)
    {
        return [=](tagDAXO_IPPARACFG_V40& table)
        {
            tagDAXO_STREAM_MODE& mode = table.struStreamMode[1];
            mode.byGetStreamType = 2;
            auto& stream = mode.uGetStream.struDDNSStream;
            stream.byEnable = 1;
            Put(stream.sIPServerIpV4, "192.0.2.9");
            stream.wIPServerPort = 7071;
            // The name carries no closing zero of its own; its length goes beside it, 5 for
            // "other" and 6 for "nobody".
            std::memcpy(stream.byDevName, name, std::strlen(name));
            stream.wDevNameLen = static_cast<unsigned short>(std::strlen(name));
            Put(stream.sUserName, "admin");
            Put(stream.sPassword, password);
            stream.byChannel = 1;
        };
    };
    // Slot 0 holds a good camera in each case, so the expected error comes from the one edit.
    // Changing only the password in slot 0's camera entry already counts as a change to log in
    // for, while a freed slot needs no login.
    const Case cases[] = {
        {"the other camera with its password", [](auto& t) { PutDirect(t, 1, kOtherCamera, "other-2031"); }, 0},
        {"an empty password", [](auto& t) { PutDirect(t, 1, kOtherCamera, ""); }, DaxoSim::kErrorUserPassword},
        {"a wrong password", [](auto& t) { PutDirect(t, 1, kOtherCamera, "wrong"); }, DaxoSim::kErrorUserPassword},
        {"no camera at the port", [](auto& t) { PutDirect(t, 1, kOtherCamera, "other-2031", 9999); },
         DaxoSim::kErrorConnect},
        {"no camera at the address", [](auto& t) { PutDirect(t, 1, "192.0.2.99", "other-2031"); },
         DaxoSim::kErrorConnect},
        {"the first camera's password changed", [](auto& t) { Put(t.struIPDevInfo[0].sPassword, "wrong"); },
         DaxoSim::kErrorUserPassword},
        {"through the IP server", server("other", "other-2031"), 0},
        {"through the IP server, a wrong password", server("other", "wrong"), DaxoSim::kErrorUserPassword},
        {"a name the IP server does not know", server("nobody", "other-2031"), DaxoSim::kErrorResolve},
        {"the first channel removed",
         [](auto& t) { std::memset(&t.struStreamMode[0], 0, sizeof(t.struStreamMode[0])); }, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Puts the seeded table back, so no case builds on the channels an earlier one was allowed
        // to add.
        ASSERT_TRUE(DaxoSim::SetChannelConfig(kRecorder, kPort, kIPTableRead, 0, Bytes(seeded)));
        auto table = std::make_unique<tagDAXO_IPPARACFG_V40>(seeded);
        c.edit(*table);
        const bool taken = DAXO_SetDVRConfig(loginID, kIPTableWrite, 0, table.get(), sizeof(*table));
        EXPECT_EQ(taken, c.error == 0);
        EXPECT_EQ(DAXO_GetLastError(), c.error);
        // A refused table is refused whole: the recorder still returns the seeded bytes, with none
        // of the edit taken over.
        EXPECT_EQ(DaxoSim::ChannelConfig(kRecorder, kPort, kIPTableRead, 0), taken ? Bytes(*table) : Bytes(seeded));
    }

    // The first camera's password changed on the camera: a write that leaves its slot as it was is taken.
    ASSERT_TRUE(DaxoSim::SetChannelConfig(kRecorder, kPort, kIPTableRead, 0, Bytes(seeded)));
    // With this camera gone a login for slot 0 could only fail. The write is taken all the same,
    // which shows that only changed slots are checked.
    DaxoSim::RemoveDevice(kCamera, kPort);
    auto table = std::make_unique<tagDAXO_IPPARACFG_V40>(seeded);
    PutDirect(*table, 1, kOtherCamera, "other-2031");
    EXPECT_TRUE(DAXO_SetDVRConfig(loginID, kIPTableWrite, 0, table.get(), sizeof(*table)));
}

// Needs no device: ChangedIPChannels compares two tables given as bytes and answers in slot
// indexes counted from zero.
TEST_F(DeviceMemoryTest, TheChangedChannelsOfAnIPParameterRecordAreThoseFreedAndFilled)
{
    tagDAXO_IPPARACFG_V40 before{};
    PutDirect(before, 0, kCamera, "cam-2031");
    PutDirect(before, 1, kOtherCamera, "other-2031");
    PutDirect(before, 2, "192.0.2.83", "third");
    tagDAXO_IPPARACFG_V40 after = before;
    std::memset(&after.struStreamMode[0], 0, sizeof(after.struStreamMode[0])); // freed
    after.struIPDevInfo[1].wDVRPort = 9000;                                    // its entry changed
    PutDirect(after, 5, "192.0.2.84", "fourth");                               // filled
    // Slot 0 was freed and is only removed; slot 1 points elsewhere now and is both removed and
    // added; slot 2 is unchanged and in neither list; slot 5 is only added.
    const DaxoSim::IPChannelChanges changes = DaxoSim::ChangedIPChannels(Bytes(before), Bytes(after));
    EXPECT_THAT(changes.removed, ElementsAre(0, 1));
    EXPECT_THAT(changes.added, ElementsAre(1, 5));
    // An empty first record stands for a recorder that had no table, so each filled slot counts as
    // added.
    const DaxoSim::IPChannelChanges fromNothing = DaxoSim::ChangedIPChannels({}, Bytes(before));
    EXPECT_THAT(fromNothing.removed, IsEmpty());
    EXPECT_THAT(fromNothing.added, ElementsAre(0, 1, 2));
}

// The name a read of the recorder's channel gives.
std::string ChannelName(int loginID, int channel)
{
    tagDAXO_PICCFG_V40 picture{};
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(loginID, DAXO_GET_PICCFG_V40, channel, &picture, sizeof(picture), &returned))
    {
        // Not an empty text, since the test below takes that as the name of a freed channel and
        // would mistake a failed read for it.
        return "(not read)";
    }
    const auto* name = reinterpret_cast<const char*>(picture.sChanName);
    // The length is bounded by the field, as a name that fills it completely has no closing zero.
    return std::string(name, strnlen(name, sizeof(picture.sChanName)));
}

TEST_F(DeviceMemoryTest, ARecorderChannelKeepsItsNameOverAModifyAndLosesItWhenFreed)
{
    tagDAXO_IPPARACFG_V40 seeded{};
    const int loginID = RecorderWithOneChannel(seeded);
    ASSERT_GE(loginID, 0);
    // IP channels from 33, apart from the recorder's own channel 1; the camera answers on a second port too.
    seeded.dwStartDChan = 33;
    DaxoSim::Device secondPort = Device(DaxoSim::DeviceKind::FixedCamera, kCamera, "cam-2031");
    // The same address on another port is a device of its own. Its channel name "Yard" shows which
    // of the two a slot was named after.
    secondPort.port = 9000;
    secondPort.channels.front().name = "Yard";
    DaxoSim::AddDevice(secondPort);

    struct Case
    {
        const char* name;
        std::function<void(tagDAXO_IPPARACFG_V40&)> edit;
    };
    const Case cases[] = {
        {"the port changed", [](auto& t) { t.struIPDevInfo[0].wDVRPort = 9000; }},
        {"the address changed", [](auto& t) { PutDirect(t, 0, kOtherCamera, "other-2031"); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(DaxoSim::SetChannelConfig(kRecorder, kPort, kIPTableRead, 0, Bytes(seeded)));
        // Seeding also brings the first name back: the second round starts here after the first
        // one ended with "Yard".
        ASSERT_EQ(ChannelName(loginID, 33), "Hall 192.0.2.81");
        auto table = std::make_unique<tagDAXO_IPPARACFG_V40>(seeded);
        c.edit(*table);
        ASSERT_TRUE(DAXO_SetDVRConfig(loginID, kIPTableWrite, 0, table.get(), sizeof(*table)));
        // The slot now leads to a camera with another channel name, yet the recorder's channel
        // keeps the name it had before the edit.
        EXPECT_EQ(ChannelName(loginID, 33), "Hall 192.0.2.81");

        // Freed, the slot names nothing; filled again, it is named after its camera.
        std::memset(&table->struStreamMode[0], 0, sizeof(table->struStreamMode[0]));
        ASSERT_TRUE(DAXO_SetDVRConfig(loginID, kIPTableWrite, 0, table.get(), sizeof(*table)));
        EXPECT_EQ(ChannelName(loginID, 33), "");
        PutDirect(*table, 0, kCamera, "cam-2031", 9000);
        ASSERT_TRUE(DAXO_SetDVRConfig(loginID, kIPTableWrite, 0, table.get(), sizeof(*table)));
        EXPECT_EQ(ChannelName(loginID, 33), "Yard");
    }
}

// A rule document of the gateway, one devparam per value.
std::string RuleDocument(int id, const std::string& cardNo)
{
    // Both values go in as they are, so a card number must not contain quotes or other characters
    // that XML reserves.
    return "<table><head version=\"1.0\"/><params configCmd=\"4012\"/><data>"
           "<devparam cfgKey=\"id\" cfgValue=\"" +
           std::to_string(id) + "\"/><devparam cfgKey=\"cardNo\" cfgValue=\"" + cardNo + "\"/></data></table>";
}

// The keeper is handed the host's documents as a list. The last list it kept is enough to build
// the same rules on an empty host.
TEST_F(DeviceMemoryTest, AHostHandsOnTheDocumentsThatBuildItsConfigurationAgainAndTakesThemBack)
{
    const std::string host = "host-guid";
    ZeboSim::AddHost(host, "ACS", ZeboSim::HostKind::AccessController, true);
    std::vector<std::string> kept;
    bool keep = true;
    ZeboSim::SetDocumentKeeper(
        [&](const std::string& guid, const std::vector<std::string>& documents)
        {
            EXPECT_EQ(guid, host);
            // Each list kept replaces the one before. While refusing, `kept` stays as it was and
            // so still describes the host with rule 7 only.
            if (keep)
            {
                kept = documents;
            }
            return keep;
        });
    const CScopeGuard noKeeper([] { ZeboSim::SetDocumentKeeper(nullptr); });
    Zebo::struZeboDevTarget target{};
    // The target was zeroed above, so the copied name ends in a zero although none is copied.
    std::memcpy(target.szDevice, host.data(), host.size());
    ASSERT_EQ(Zebo::Zebo_SetDevConfig(target, RuleDocument(7, "4242").c_str()), 0);
    const std::map<int, ZeboSim::Rule> written = ZeboSim::Rules(host);
    ASSERT_EQ(written.count(7), 1u);

    // Not kept: refused, the host as it was.
    keep = false;
    EXPECT_NE(Zebo::Zebo_SetDevConfig(target, RuleDocument(8, "5353").c_str()), 0);
    EXPECT_EQ(Zebo::Zebo_GetLastError().code, 1);
    // Rule 8 must have left no trace, neither added nor in place of rule 7.
    EXPECT_EQ(ZeboSim::Rules(host), written);

    // The next start: the seeded host takes back what it kept, the rules and their order included.
    const std::vector<std::string> documents = kept;
    ZeboSim::Reset();
    ZeboSim::AddHost(host, "ACS", ZeboSim::HostKind::AccessController, true);
    // Gives the host a rule that is not among the kept ones. The next restore has to replace it;
    // one that merely added would leave rules 7 and 9.
    ASSERT_TRUE(ZeboSim::RestoreHost(host, {RuleDocument(9, "x")}));
    ASSERT_TRUE(ZeboSim::RestoreHost(host, documents));
    EXPECT_EQ(ZeboSim::Rules(host), written) << "the rule restored before is gone with the kept clear";
    // Documents put back by RestoreHost are not counted among those the host accepted from a
    // client.
    EXPECT_THAT(ZeboSim::AcceptedDocuments(host), IsEmpty());
    // A document without the expected content is refused, and the rules restored before it
    // survive.
    EXPECT_FALSE(ZeboSim::RestoreHost(host, {"<table/>"}));
    EXPECT_EQ(ZeboSim::Rules(host), written);
}
} // namespace
