// The storage-server look-up over crafted configuration records of a simulated storage server.

#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/support/AppFolderTest.h"
#include "tests/ui/MainWindow/Title/Intelligent/StatisticsFakeCamera.h"

#include "logical/InterfaceSet.h"
#include "ui/MainWindow/Title/Intelligent/StorageServerLookup.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace tessel::test
{
namespace
{
// Checks how LookUpStorageServer finds a camera among the channel entries of a simulated storage
// server, with the configuration records laid out byte by byte. GroupRecord writes entries into a
// raw buffer, and the fixture logs in to the simulator and registers that login with a fake device
// manager under the name the camera carries as its storage GUID. A case then stores records, calls
// the look-up and compares the result, login, channel, flag or last error with what the entries
// imply. The outputs start at values no answer would give, such as 77 and 99, so an untouched
// output can be told from a written one.
constexpr const char* kServer = "192.0.2.81";
constexpr unsigned short kPort = 8000;
constexpr const char* kCameraAddress = "192.0.2.82";
constexpr unsigned short kCameraPort = 8001;
constexpr int kChannel = 3;

// One group's IP channel configuration, built field by field.
struct GroupRecord
{
    // The sizes fit together: 64 device slots of 296 bytes from offset 84 end at 19028, where the
    // entries begin, and 64 entries of 496 bytes end at 50772, inside the buffer. The zero fill
    // matters too: an unwritten entry reads as kind 0 with device id 0 and must match no camera.
    std::vector<unsigned char> bytes = std::vector<unsigned char>(50792, 0);

    // The group count and the first channel are copied in the host's byte order. The count tells
    // the look-up how many groups to read, so records of one server should agree on it, as the
    // three-group row does.
    GroupRecord(unsigned int groups, unsigned int firstChannel)
    {
        std::memcpy(&bytes[4], &groups, 4);
        std::memcpy(&bytes[16], &firstChannel, 4);
    }
    // Takes an entry from 0 to 63 without checking it; entry 5 starts at 19028 + 5 * 496 = 21508.
    unsigned char* Stream(int entry) { return &bytes[19028 + entry * 496]; }
    unsigned char* IPDevice(int index) { return &bytes[84 + index * 296]; }
    // Copies the characters without a terminator or a length limit. The zero-filled buffer ends
    // the text, and a text longer than its field would run into the next one.
    static void Text(unsigned char* at, const std::string& text) { std::memcpy(at, text.data(), text.size()); }
    static void Port(unsigned char* at, unsigned short port) { std::memcpy(at, &port, 2); }

    // Kind 1: the camera's device by address.
    void ByAddress(int entry, const std::string& address, unsigned short port, int channel)
    {
        unsigned char* stream = Stream(entry);
        stream[0] = 1;
        Text(stream + 228, address);
        Port(stream + 372, port);
        // The channel follows the two-byte port at 372 directly and has a single byte, so the cast
        // keeps values up to 255.
        stream[374] = static_cast<unsigned char>(channel);
    }
    // Kind 0: a channel of IP device `id` (1-based over all groups), that device at `index` of this group.
    void ByIPDevice(int entry, int id, int index, unsigned char enabled, const std::string& ipv4,
                    const std::string& domain, unsigned short port, int channel)
    {
        // This kind needs two places filled: the entry holds just the device number and channel,
        // while address, domain, port and the enabled byte stand in the device table. In group 0,
        // id 1 belongs to index 0 and id 2 to index 1; a pair that disagrees would point the entry
        // at an empty device.
        unsigned char* stream = Stream(entry);
        stream[0] = 0;
        stream[5] = static_cast<unsigned char>(id);
        stream[6] = static_cast<unsigned char>(channel);
        unsigned char* device = IPDevice(index);
        device[0] = enabled;
        Text(device + 52, domain);
        Text(device + 116, ipv4);
        Port(device + 260, port);
    }
    // Kind 2: by the 48-byte serial.
    void BySerial(int entry, const std::string& serial, int channel)
    {
        unsigned char* stream = Stream(entry);
        stream[0] = 2;
        Text(stream + 194, serial);
        stream[290] = static_cast<unsigned char>(channel);
    }
    // Kind 5: by the 32-byte name or the 48-byte serial.
    void ByName(int entry, const std::string& name, const std::string& serial, int channel)
    {
        unsigned char* stream = Stream(entry);
        stream[0] = 5;
        // Name and serial are separate arguments so that a row can let one match and the other
        // differ.
        Text(stream + 76, name);
        Text(stream + 112, serial);
        stream[208] = static_cast<unsigned char>(channel);
    }
};

// Builds the record that the tests store under command 1100, zero except for the type and the word
// from which the storage flag is derived.
std::vector<unsigned char> DeviceRecord(unsigned short type, unsigned short flag)
{
    std::vector<unsigned char> bytes(180, 0);
    std::memcpy(&bytes[138], &type, 2);
    std::memcpy(&bytes[92], &flag, 2);
    return bytes;
}

// Counts the configuration reads of one command since the journal was last cleared. The comma and
// space in front and the comma behind make the number match as a whole argument, so 1062 is not
// found inside 11062 or 10620.
int Reads(unsigned int command)
{
    int count = 0;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        count += entry.name == "DAXO_GetDVRConfig" &&
                         entry.args.find(", " + std::to_string(command) + ",") != std::string::npos
                     ? 1
                     : 0;
    }
    return count;
}
} // namespace

class CStorageServerLookupTest : public CAppFolderTest
{
public:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        DaxoSim::Device server;
        // Address, port, user name and password have to equal those of the login below, or the
        // login is refused and SetUp stops at its assertion.
        server.kind = DaxoSim::DeviceKind::StorageServer;
        server.address = kServer;
        server.port = kPort;
        server.userName = "operator";
        server.password = "demo-secret";
        DaxoSim::AddDevice(server);
        tagDAXO_DEVICEINFO_V30 info{};
        m_login = DAXO_Login_V30(kServer, kPort, "operator", "demo-secret", &info);
        ASSERT_GE(m_login, 0);
        // The look-up gets from the camera to the login by this name, which the camera repeats in
        // storageGUID.
        m_norv.AddDevice("server", m_login);
        Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(&m_norv);
        m_camera.storageGUID = "server";
        m_camera.record.iChannelNo = kChannel;
        m_camera.login.strAddress = kCameraAddress;
        m_camera.login.usPort = kCameraPort;
        // The two serials differ on purpose: the tests can then tell which one an entry was
        // compared with.
        m_camera.login.strDeviceIdentify = "LOGINSERIAL";
        m_camera.serial = "DEVICESERIAL";
    }

    void TearDown() override
    {
        // The interface set is a singleton that outlives the fixture, so it must let go of the
        // fake manager before that member is destroyed.
        Tamber::CSingleton<CInterfaceSet>::Instance()->SetIAbstractNorvDeviceManager(nullptr);
        CAppFolderTest::TearDown();
    }

    void SetGroup(unsigned int group, const GroupRecord& record)
    {
        // The group number goes in as the channel of command 1062. A failed assertion leaves just
        // this helper, and the calling test runs on.
        ASSERT_TRUE(DaxoSim::SetChannelConfig(kServer, kPort, 1062, static_cast<int>(group), record.bytes));
    }

    int m_login = -1;
    CFakeNorvDeviceManager m_norv{"NorvDevicePlugin"};
    CStatisticsCamera m_camera;
};

TEST_F(CStorageServerLookupTest, TheEntriesOfTheServerFindTheCameraByItsKind)
{
    struct Row
    {
        const char* name;
        std::function<void(CStorageServerLookupTest&, CStatisticsCamera&)> arrange;
        bool found;
        unsigned int channel;
    };
    // A found channel is the record's first channel plus 64 for every group before the match plus
    // the entry's index. The three-group row gives 33 + 2 * 64 + 5 = 166.
    const std::vector<Row> rows = {
        {"one group without a match", [](CStorageServerLookupTest& t, CStatisticsCamera&) { t.SetGroup(0, GroupRecord(1, 33)); }, false, 0},
        {"group 2, entry 5, first channel 33",
         [](CStorageServerLookupTest& t, CStatisticsCamera&)
         {
             t.SetGroup(0, GroupRecord(3, 33));
             t.SetGroup(1, GroupRecord(3, 33));
             GroupRecord third(3, 33);
             third.ByAddress(5, kCameraAddress, kCameraPort, kChannel);
             t.SetGroup(2, third);
         },
         true, 166},
        {"kind 0, IP device disabled (0 and 2)",
         [](CStorageServerLookupTest& t, CStatisticsCamera&)
         {
             GroupRecord group(1, 33);
             // Address, port and channel match in both entries, so the enabled byte alone, 0 and
             // then 2, decides that neither is taken.
             group.ByIPDevice(0, 1, 0, 0, kCameraAddress, "", kCameraPort, kChannel);
             group.ByIPDevice(1, 2, 1, 2, kCameraAddress, "", kCameraPort, kChannel);
             t.SetGroup(0, group);
         },
         false, 0},
        {"kind 0 matched by the domain name",
         [](CStorageServerLookupTest& t, CStatisticsCamera& camera)
         {
             camera.login.strAddress = "office.example";
             GroupRecord group(1, 33);
             // The IPv4 text is a different address, which leaves the domain name as the one
             // possible match; entry 4 gives 33 + 4 = 37.
             group.ByIPDevice(4, 1, 0, 1, "192.0.2.99", "office.example", kCameraPort, kChannel);
             t.SetGroup(0, group);
         },
         true, 37},
        {"kind 5 whose name matches on another channel",
         [](CStorageServerLookupTest& t, CStatisticsCamera&)
         {
             GroupRecord group(1, 33);
             // Name and serial both fit and the channel is one too high: a matching identity is
             // not enough without the channel.
             group.ByName(0, "LOGINSERIAL", "DEVICESERIAL", kChannel + 1);
             t.SetGroup(0, group);
         },
         false, 0},
        {"kind 5 by the serial when the name differs",
         [](CStorageServerLookupTest& t, CStatisticsCamera&)
         {
             GroupRecord group(1, 33);
             group.ByName(2, "OTHER", "DEVICESERIAL", kChannel);
             t.SetGroup(0, group);
         },
         true, 35},
        {"kind 2 by the login serial",
         [](CStorageServerLookupTest& t, CStatisticsCamera&)
         {
             GroupRecord group(1, 33);
             // Entry 1 carries the device's own serial and is passed over by the default
             // comparison, which uses the login serial. Entry 6 is taken instead: 33 + 6 = 39.
             group.BySerial(1, "DEVICESERIAL", kChannel);
             group.BySerial(6, "LOGINSERIAL", kChannel);
             t.SetGroup(0, group);
         },
         true, 39},
        {"kind 5 with an empty name, a camera without a login serial",
         [](CStorageServerLookupTest& t, CStatisticsCamera& camera)
         {
             camera.login.strDeviceIdentify.clear();
             GroupRecord group(1, 33);
             // The name and the camera's login serial are both empty here. Equal empty texts must
             // not count as a match.
             group.ByName(0, "", "OTHERSERIAL", kChannel);
             t.SetGroup(0, group);
         },
         false, 0},
        {"kind 2 and 5 unfilled, a camera without serials",
         [](CStorageServerLookupTest& t, CStatisticsCamera& camera)
         {
             camera.login.strDeviceIdentify.clear();
             camera.serial.clear();
             GroupRecord group(1, 33);
             group.BySerial(0, "", kChannel);
             group.ByName(1, "", "", kChannel);
             t.SetGroup(0, group);
         },
         false, 0},
        {"the same camera twice: the lower entry",
         [](CStorageServerLookupTest& t, CStatisticsCamera&)
         {
             GroupRecord group(1, 40);
             // The higher entry is written first, which shows that position in the record decides
             // and not the order of writing: 40 + 3 = 43.
             group.ByAddress(9, kCameraAddress, kCameraPort, kChannel);
             group.ByAddress(3, kCameraAddress, kCameraPort, kChannel);
             t.SetGroup(0, group);
         },
         true, 43},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A copy for each row, since some rows clear serials or change the address. The server's
        // records do stay: groups 1 and 2 of the second row are still stored later, but a group
        // count of 1 keeps them from being read.
        CStatisticsCamera camera = m_camera;
        row.arrange(*this, camera);
        // A marker error. It has to survive both outcomes, because not finding a camera is an
        // answer and not a failure.
        Tamber::Error::SetLastError(5, 5);
        int login = 77;
        unsigned int channel = 99;
        bool flag = false;
        EXPECT_EQ(Tessel::LookUpStorageServer(login, channel, flag, &camera), row.found);
        EXPECT_EQ(login, row.found ? m_login : -1);
        // Without a match the login becomes -1 while the channel keeps its old value, so callers
        // have to look at the result before using the channel.
        EXPECT_EQ(channel, row.found ? row.channel : 99u);
        EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{5, 5}));
    }
}

TEST_F(CStorageServerLookupTest, TheFaceCaptureSearchMatchesASerialEntryByTheDevicesSerial)
{
    GroupRecord group(1, 33);
    group.BySerial(1, "LOGINSERIAL", kChannel);
    group.BySerial(4, "DEVICESERIAL", kChannel);
    SetGroup(0, group);
    int login = 77;
    unsigned int channel = 99;
    bool flag = false;
    // One record, two answers: the device serial stands in entry 4, giving 37, and the login
    // serial in entry 1, giving 34.
    EXPECT_TRUE(Tessel::LookUpStorageServer(login, channel, flag, &m_camera, Tessel::SerialEntry::DeviceSerial));
    EXPECT_EQ(channel, 37u);
    EXPECT_TRUE(Tessel::LookUpStorageServer(login, channel, flag, &m_camera, Tessel::SerialEntry::LoginSerial));
    EXPECT_EQ(channel, 34u);
}

TEST_F(CStorageServerLookupTest, AnUnknownServerChangesNothingAndARefusedReadStoresTheLibrarysError)
{
    int login = 77;
    unsigned int channel = 99;
    bool flag = true;
    m_camera.storageGUID = "nobody";
    EXPECT_FALSE(Tessel::LookUpStorageServer(login, channel, flag, &m_camera));
    // An unknown server ends the look-up before any output is written, unlike a search without a
    // match, which sets the login to -1.
    EXPECT_EQ(login, 77);
    EXPECT_EQ(channel, 99u);
    EXPECT_FALSE(Tessel::LookUpStorageServer(login, channel, flag, nullptr));
    EXPECT_EQ(login, 77);

    m_camera.storageGUID = "server";
    // The two commands are the two reads a look-up depends on, the device record and the group
    // record; a refusal of either has to end the same way.
    for (unsigned int command : {1100u, 1062u})
    {
        SCOPED_TRACE(command);
        DaxoSim::FailConfig(command, 57);
        login = 77;
        EXPECT_FALSE(Tessel::LookUpStorageServer(login, channel, flag, &m_camera));
        EXPECT_EQ(login, -1);
        EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 57}));
        // The refusal is lifted so that the second pass fails on the group read and not on the
        // device read again.
        DaxoSim::SucceedConfig(command);
    }
}

TEST_F(CStorageServerLookupTest, TheStorageFlagIsWrittenOnlyForAServerOfType202)
{
    SetGroup(0, GroupRecord(1, 33));
    struct Row
    {
        unsigned short type;
        unsigned short word;
        bool before;
        bool after;
    };
    // For type 202 the flag starts as the opposite of the expected value, so a missing write
    // shows. For type 203 the word says the opposite of the flag, so a wrong write shows.
    for (const Row& row : {Row{202, 1, false, true}, Row{202, 0, true, false}, Row{203, 1, false, false},
                           Row{203, 0, true, true}})
    {
        SCOPED_TRACE(row.type * 10 + row.word);
        ASSERT_TRUE(DaxoSim::SetChannelConfig(kServer, kPort, 1100, 0, DeviceRecord(row.type, row.word)));
        int login = 0;
        unsigned int channel = 0;
        bool flag = row.before;
        Tessel::LookUpStorageServer(login, channel, flag, &m_camera);
        EXPECT_EQ(flag, row.after);
    }
}

TEST_F(CStorageServerLookupTest, AWildGroupCountIsReadUpToItsBound)
{
    // A count of 100000 stands for a damaged record. No entry matches, so nothing but the bound
    // can end the loop over the groups.
    SetGroup(0, GroupRecord(100000, 33));
    // Cleared after the login and the set-up, so that the count below holds the reads of this
    // look-up alone.
    Journal::Clear();
    int login = 0;
    unsigned int channel = 0;
    bool flag = false;
    EXPECT_FALSE(Tessel::LookUpStorageServer(login, channel, flag, &m_camera));
    EXPECT_EQ(login, -1);
    EXPECT_EQ(Reads(1062), static_cast<int>(Tessel::kMaxStorageGroups));
}
} // namespace tessel::test
