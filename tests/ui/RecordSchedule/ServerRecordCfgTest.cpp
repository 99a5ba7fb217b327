// The storage-server recording of a camera over simulated servers of each kind, whose IP channel tables the
// tests craft group by group; the server writes are counted by server, command and group.
#include "ui/RecordSchedule/ServerRecordCfg.h"

#include "logical/InterfaceSet.h"
#include "tests/fakes/FakeNorvDevice.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/ui/RecordSchedule/AdvancedRecordAnswers.h"
#include "ui/RecordSchedule/CameraParameterStruct.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/PublicClientController.h>

#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace Tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Servers, cameras and device records share this port, so a port decides a match only in the cases
// that set another one.
constexpr unsigned short kPort = 8000;
// Credentials of the simulated cameras; compared only as booleans, so that no test output shows them.
const std::string kUser = "cam-user";
const std::string kPassword = "cam-secret";

// A load puts the server's group tables into this shared store. Tests look here for the working
// copy and use GetTable for what the server itself holds.
CRecordScheduleParameter* Store()
{
    return CRecordScheduleParameter::Instance();
}

// Ties together the three ways a server is named: the configuration looks it up by guid, the
// simulator by address, and journal entries carry the login.
struct Server
{
    std::string guid;
    std::string address;
    int type = 0;
    int login = -1;
};

using Table = tagDAXO_IPPARACFG_V40;

// A field filled to its full width has no terminating null, so the length is limited to the width.
std::string Text(const char* field, std::size_t width)
{
    return std::string(field, strnlen(field, width));
}

// A camera of a device reached by its address (mode 0) unless changed.
CameraParameterStruct Camera(const std::string& address, int channel, const std::string& name = "Cam")
{
    CameraParameterStruct camera;
    camera.stCamera.strCameraName = name;
    camera.stCamera.iChannelNo = channel;
    camera.stCamera.usPort = kPort;
    camera.stLoginParam.iLoginMode = 0;
    camera.stLoginParam.strAddress = address;
    camera.stLoginParam.usPort = kPort;
    camera.stLoginParam.strUserName = kUser;
    camera.stLoginParam.strPassword = kPassword;
    return camera;
}

// The record index counts from 0, while a form-0 entry outside a CVR names the record by an ID
// counting from 1: record 1 answers to ID 2.
void PutDevice(Table& table, int record, const std::string& address)
{
    tagDAXO_IPDEVINFO_V31& device = table.struIPDevInfo[record];
    device.byEnable = 1;
    // strncpy adds no terminating null when the text fills the field; the addresses used here are
    // shorter, and the rest of the field is filled with zeros.
    std::strncpy(device.sIpV4, address.c_str(), sizeof(device.sIpV4));
    device.wDVRPort = kPort;
}

// A form-0 entry naming device `id` (both ID bytes), channel `channel` of it.
void PutEntry(Table& table, int entry, int id, int channel)
{
    auto& info = table.struStreamMode[entry].uGetStream.struChanInfo;
    table.struStreamMode[entry].byGetStreamType = 0;
    info.byEnable = 1;
    // The ID is split over two bytes: 70 gives 70 and 0, while 300 would give 44 and 1.
    info.byDeviceID = static_cast<unsigned char>(id & 0xFF);
    info.byDeviceIDHigh = static_cast<unsigned char>(id >> 8);
    info.byChannel = static_cast<unsigned char>(channel);
}

// An entry of form 1 that only occupies its channel.
void Occupy(Table& table, int entry)
{
    table.struStreamMode[entry].byGetStreamType = 1;
    // No camera in these tests uses this address, so the entry takes up a channel without ever
    // being found as a camera.
    std::strcpy(table.struStreamMode[entry].uGetStream.struStreamMediaUrl.sIpV4, "198.51.100.1");
}

// Gives each test empty simulators, its own error-text facade and a fake device manager. A test
// adds servers, crafts their tables with Edit or SetTable, runs CServerRecordCfg and then checks
// the working copy in the store, the tables on the server or the calls in the journal.
class ServerRecordCfgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DaxoSim::Reset();
        CravelSim::Reset();
        m_facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        // The global interface set now points to a member of this fixture, so TearDown has to take
        // the pointer out again before the fixture is destroyed.
        tessel::CInterfaceSet::Instance()->SetIAbstractNorvDeviceManager(&m_norv);
        // Cleared last, so that nothing logged by the set-up above counts in a test.
        Journal::Clear();
    }
    void TearDown() override
    {
        tessel::CInterfaceSet::Instance()->SetIAbstractNorvDeviceManager(nullptr);
        delete m_facade;
        DaxoSim::Reset();
        CravelSim::Reset();
        Journal::Clear();
    }

    // A logged-in storage server whose groups are empty tables with that first digital channel.
    Server AddServer(const std::string& guid, const std::string& address, int type, int groups = 1,
                     unsigned int start = 1)
    {
        // The server is built in order: the simulated device, its group tables, a login with the
        // same credentials, and the entry in the fake device manager through which the
        // configuration finds guid, login and type.
        DaxoSim::Device device;
        device.kind = DaxoSim::DeviceKind::StorageServer;
        device.name = guid;
        device.address = address;
        device.port = kPort;
        device.userName = "admin";
        device.password = "server-secret";
        device.deviceType = static_cast<unsigned short>(type);
        DaxoSim::AddDevice(device);
        Server server{guid, address, type, -1};
        for (int g = 0; g < groups; ++g)
        {
            Table table{};
            table.dwSize = sizeof(Table);
            table.dwGroupNum = static_cast<unsigned int>(groups);
            // Each group holds 64 channels, and each group's table states the totals of the whole
            // server: 16 groups give 1024.
            table.dwDChanNum = 64u * static_cast<unsigned int>(groups);
            table.dwStartDChan = start;
            SetTable(server, g, table);
        }
        tagDAXO_DEVICEINFO_V30 info{};
        server.login = DAXO_Login_V30(address.c_str(), kPort, "admin", "server-secret", &info);
        EXPECT_GE(server.login, 0);
        auto record = m_norv.AddDevice(guid, server.login);
        record->stRecord.iDeviceType = type;
        // Drops the login and set-up calls. Adding a server in the middle of a test therefore also
        // wipes what the journal held until then.
        Journal::Clear();
        return server;
    }

    // A server of its own for each case of a table.
    Server NextServer(int type, int groups = 1, unsigned int start = 1)
    {
        // The counter is raised first, so the first server is server-1 at 10.200.0.1. A new guid
        // and address for each case keep tables and loaded state of earlier cases out of the way.
        ++m_nServers;
        return AddServer("server-" + std::to_string(m_nServers), "10.200.0." + std::to_string(m_nServers), type, groups,
                         start);
    }

    // Command 1062 reads a group table, with the group number in place of the channel. It also
    // shows what a save wrote through command 1063. If the data is missing or has another size,
    // the result is an all-zero table.
    Table GetTable(const Server& server, int group) const
    {
        Table table{};
        const auto bytes = DaxoSim::ChannelConfig(server.address, kPort, 1062, group);
        if (bytes && bytes->size() == sizeof(Table))
            std::memcpy(&table, bytes->data(), sizeof(Table));
        return table;
    }
    // The table goes in as its raw bytes. A failed assertion here ends only this helper, and the
    // calling test runs on.
    void SetTable(const Server& server, int group, const Table& table)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&table);
        ASSERT_TRUE(DaxoSim::SetChannelConfig(server.address, kPort, 1062, group,
                                              std::vector<unsigned char>(bytes, bytes + sizeof(table))));
    }
    // Reads, changes and writes back, so that the header fields AddServer filled in, such as the
    // first digital channel, survive the change.
    void Edit(const Server& server, int group, const std::function<void(Table&)>& change)
    {
        Table table = GetTable(server, group);
        change(table);
        SetTable(server, group, table);
    }

    // Writes since the journal was cleared, as (login, command, channel) with their count.
    std::map<std::tuple<int, int, int>, int> Writes() const
    {
        std::map<std::tuple<int, int, int>, int> writes;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name != "DAXO_SetDVRConfig")
                continue;
            std::istringstream args(entry.args);
            int login = 0;
            int command = 0;
            int channel = 0;
            char comma = 0;
            // Arguments such as "3, 1063, 0, ..." give the key {3, 1063, 0}. Stream extraction
            // skips the blanks, and one character takes each comma.
            args >> login >> comma >> command >> comma >> channel;
            ++writes[{login, command, channel}];
        }
        return writes;
    }
    // Write commands in order, as "<login> <command> <channel>".
    std::vector<std::string> WriteOrder() const
    {
        std::vector<std::string> order;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name != "DAXO_SetDVRConfig")
                continue;
            // Cuts off the last argument, so "3, 1063, 0, x" becomes "3, 1063, 0", the same text
            // that Call builds.
            std::string args = entry.args.substr(0, entry.args.rfind(','));
            order.push_back(args);
        }
        return order;
    }
    // The separators have to match the journal's comma and blank exactly, because tests compare
    // these strings with those of WriteOrder.
    static std::string Call(const Server& server, int command, int channel)
    {
        return std::to_string(server.login) + ", " + std::to_string(command) + ", " + std::to_string(channel);
    }

    // Where a fresh source finds the camera on the server as it is now; -1 when it is not there.
    int ChannelOn(const Server& server, const CameraParameterStruct& camera)
    {
        // A new object has no server loaded and so reads the tables from the server; unsaved
        // changes in another object's working copy do not count. The load goes into the shared
        // store, so checks of the store belong before this call or have to allow for it.
        CServerRecordCfg fresh;
        int channel = -1;
        // A failed load gives -1 as well, so that value alone does not tell an unreadable server
        // from an absent camera.
        if (!fresh.GetStorageServerParameter(server.guid) || !fresh.MatchServerChannelNo(camera, channel))
            return -1;
        return channel;
    }

    CPublicClientController* m_facade = nullptr;
    int m_nServers = 0;
    tessel::test::CFakeNorvDeviceManager m_norv{"NorvDevicePlugin"};
};

TEST_F(ServerRecordCfgTest, LoadingTheLoadedServerAgainSendsNothingAndNoServerLeavesNothingLoaded)
{
    const Server server = AddServer("cvr", "10.1.0.1", 203, 3);
    CServerRecordCfg config;
    ASSERT_TRUE(config.GetStorageServerParameter(server.guid));
    // One table for each of the server's three groups.
    EXPECT_EQ(Store()->m_vecGroupIPParaCfg.size(), 3);
    EXPECT_TRUE(Store()->m_bCVR);
    // Cleared between the two loads, so any entry found afterwards belongs to the second one.
    Journal::Clear();
    EXPECT_TRUE(config.GetStorageServerParameter(server.guid));
    EXPECT_THAT(Journal::Entries(), IsEmpty());

    // With a server loaded, an empty guid returns false and still empties the store, including the
    // CVR flag.
    EXPECT_FALSE(config.GetStorageServerParameter(std::string()));
    EXPECT_TRUE(Store()->m_vecGroupIPParaCfg.isEmpty());
    EXPECT_FALSE(Store()->m_bCVR);
    EXPECT_FALSE(config.GetStorageServerParameter("no-such-server"));
}

// A server that could not be loaded is not read as a server without the camera: the reading says why.
TEST_F(ServerRecordCfgTest, ReadingAfterAFailedLoadOfTheServerGivesTheLoadsErrorText)
{
    const CameraParameterStruct camera = Camera("10.1.5.1", 1);
    {
        SCOPED_TRACE("the table cannot be read");
        const Server server = NextServer(202);
        CServerRecordCfg config;
        // Refuses the command for reads until SucceedConfig lifts it again, so the load fails on
        // its first group table.
        DaxoSim::FailConfig(1062, DaxoSim::kErrorRefused);
        EXPECT_FALSE(config.GetStorageServerParameter(server.guid));
        DaxoSim::SucceedConfig(1062);
        const QString loadError = config.m_strErrorInfo;
        EXPECT_EQ(loadError, m_facade->GetErrorInfoByCode(1, DaxoSim::kErrorRefused));
        // The text is cleared so that its return below can only come from the reading, which
        // repeats the error of the load.
        config.m_strErrorInfo.clear();
        EXPECT_FALSE(config.GetChannelRecordParameter(camera));
        EXPECT_EQ(config.m_strErrorInfo, loadError);
        EXPECT_FALSE(config.IsEnableRecord());

        // Loaded again, the server reads; without a server there is nothing to fail.
        ASSERT_TRUE(config.GetStorageServerParameter(server.guid));
        // The camera is not on this server. That is a successful reading with empty values, not an
        // error.
        EXPECT_TRUE(config.GetChannelRecordParameter(camera));
        DaxoSim::FailConfig(1062, DaxoSim::kErrorRefused);
        // A new object is needed because the first one has the server loaded by now and would not
        // read it again.
        CServerRecordCfg other;
        EXPECT_FALSE(other.GetStorageServerParameter(server.guid));
        DaxoSim::SucceedConfig(1062);
        EXPECT_TRUE(other.GetStorageServerParameter(std::string())) << "nothing loaded, nothing to load";
        EXPECT_TRUE(other.GetChannelRecordParameter(camera));

        // A copy loads the server after all; the camera then leaves it and reads as on no server.
        DaxoSim::FailConfig(1062, DaxoSim::kErrorRefused);
        CServerRecordCfg copying;
        EXPECT_FALSE(copying.GetStorageServerParameter(server.guid));
        DaxoSim::SucceedConfig(1062);
        // The copy loads the target server by itself, which also ends the failed state left by the
        // load above.
        EXPECT_TRUE(copying.CopyParameter({Camera("10.1.5.2", 1)}, server.guid));
        // An empty guid means no storage server: the save succeeds, and the reading that follows
        // has no server to fail on.
        EXPECT_TRUE(copying.SaveParameter(std::string(), camera));
        EXPECT_TRUE(copying.GetChannelRecordParameter(camera));
    }
    {
        SCOPED_TRACE("the server is not logged in");
        // Login -1 marks a server that is known but not connected. It exists only in the fake
        // device manager, not in the simulator.
        m_norv.AddDevice("offline-cvr", -1)->stRecord.iDeviceType = 203;
        CServerRecordCfg config;
        EXPECT_FALSE(config.GetStorageServerParameter("offline-cvr"));
        config.m_strErrorInfo.clear();
        EXPECT_FALSE(config.GetChannelRecordParameter(camera));
        // No command was sent, so this is a fixed text and not the text of an error code.
        EXPECT_EQ(config.m_strErrorInfo, "Login failed!");
    }
}

// The expected channel is the first digital channel plus 64 for each group before the entry's own
// plus the entry's index: entry 5 gives 1 + 5 = 6, or 33 + 5 = 38 on a server that starts at 33.
// How a form-0 entry leads to its device record depends on the kind of server.
TEST_F(ServerRecordCfgTest, TheCameraIsFoundByItsEntrysFormAndTheServerKindsIDRule)
{
    const std::string cam = "10.2.0.7";
    struct Case
    {
        const char* what;
        int type;
        int groups;
        unsigned int start;
        std::function<void(std::vector<Table>&)> craft;
        std::function<void(CameraParameterStruct&)> camera;
        int expected; // -1: not found
    };
    const auto none = [](CameraParameterStruct&) {};
    // On one group the usable IDs run from 1 to 64, and the cases with ID 0 and ID 65 lie just
    // outside. For ID 65 the camera sits in record 0, where an index wrapped at 64 would wrongly
    // find it.
    const Case cases[] = {
        {"form 0, one-byte ID", 202, 1, 1,
         [&](std::vector<Table>& t)
         {
             PutDevice(t[0], 1, cam);
             PutEntry(t[0], 5, 2, 3);
         },
         none, 6},
        {"form 0 from the first digital channel 33", 202, 1, 33,
         [&](std::vector<Table>& t)
         {
             PutDevice(t[0], 1, cam);
             PutEntry(t[0], 5, 2, 3);
         },
         none, 38},
        {"form 0, ID 0", 202, 1, 1, [&](std::vector<Table>& t) { PutDevice(t[0], 1, cam), PutEntry(t[0], 5, 0, 3); },
         none, -1},
        {"form 0, ID 65 on a one-group server", 8, 1, 1,
         [&](std::vector<Table>& t) { PutDevice(t[0], 0, cam), PutEntry(t[0], 5, 65, 3); }, none, -1},
        {"form 0, device disabled", 202, 1, 1,
         [&](std::vector<Table>& t)
         {
             PutDevice(t[0], 1, cam);
             // The record still holds the right address; only the enable byte keeps it from
             // matching.
             t[0].struIPDevInfo[1].byEnable = 0;
             PutEntry(t[0], 5, 2, 3);
         },
         none, -1},
        {"CVR, ID in its group's range, the entry's own record", 203, 2, 1,
         [&](std::vector<Table>& t)
         {
             PutDevice(t[1], 4, cam);
             // ID 73 is above 64 and so belongs to group 1. The CVR then takes the record with the
             // entry's own index, 4, and not one derived from the ID. The channel is 1 + 64 + 4 =
             // 69.
             PutEntry(t[1], 4, 64 + 9, 3);
         },
         none, 69},
        {"CVR, ID outside its group's range", 203, 2, 1,
         [&](std::vector<Table>& t)
         {
             PutDevice(t[1], 4, cam);
             // ID 9 belongs to group 0, so the entry in group 1 is rejected although its own
             // record names the camera.
             PutEntry(t[1], 4, 9, 3);
         },
         none, -1},
        {"256-channel NVR, ID above 64 names a record of group 1", 2213, 2, 1,
         [&](std::vector<Table>& t)
         {
             PutDevice(t[1], 5, cam);
             // ID 70 counts across groups: 70 - 1 = 69 = 64 + 5, which is record 5 of group 1. The
             // entry itself is in group 0, so the channel is 1 + 2 = 3.
             PutEntry(t[0], 2, 70, 3);
         },
         none, 3},
        {"form 1 by the device's domain", 202, 1, 1,
         [&](std::vector<Table>& t)
         {
             auto& url = t[0].struStreamMode[7].uGetStream.struStreamMediaUrl;
             t[0].struStreamMode[7].byGetStreamType = 1;
             // The address is a name, so it is matched against the domain field, and the entry
             // carries no IP address at all.
             std::strcpy(reinterpret_cast<char*>(url.byDomain), "cam.example");
             url.wDVRPort = kPort;
             url.byChannel = 3;
         },
         [](CameraParameterStruct& c) { c.stLoginParam.strAddress = "cam.example"; }, 8},
        {"form 2 by the serial number", 202, 1, 1,
         [&](std::vector<Table>& t)
         {
             auto& ddns = t[0].struStreamMode[1].uGetStream.struDDNSStream;
             t[0].struStreamMode[1].byGetStreamType = 2;
             std::strcpy(ddns.sIPServerIpV4, "10.9.9.9");
             ddns.wIPServerPort = 7071;
             std::strcpy(reinterpret_cast<char*>(ddns.byDeviceIdentify), "SN-7");
             ddns.byChannel = 3;
         },
         [](CameraParameterStruct& c)
         {
             // In login mode 2 the address and port are those of the intermediate server, and the
             // serial number identifies the device behind it.
             c.stLoginParam.iLoginMode = 2;
             c.stLoginParam.strAddress = "10.9.9.9";
             c.stLoginParam.usPort = 7071;
             c.stLoginParam.strDeviceIdentify = "SN-7";
         },
         2},
        {"form 3 by the device name", 202, 1, 1,
         [&](std::vector<Table>& t)
         {
             // The same login mode 2 as in form 2, but the identification is compared with the
             // device name here, and the address stands in the IPv6 field.
             auto& pu = t[0].struStreamMode[9].uGetStream.struPUStream;
             t[0].struStreamMode[9].byGetStreamType = 3;
             std::strcpy(pu.sIPServerIpV6, "2001:db8::9");
             pu.wDVRPort = kPort;
             std::strcpy(reinterpret_cast<char*>(pu.byDevName), "gate");
             pu.byChannel = 3;
         },
         [](CameraParameterStruct& c)
         {
             c.stLoginParam.iLoginMode = 2;
             c.stLoginParam.strAddress = "2001:db8::9";
             c.stLoginParam.strDeviceIdentify = "gate";
         },
         10},
        {"form 5 by the alias", 202, 1, 1,
         [&](std::vector<Table>& t)
         {
             auto& hk = t[0].struStreamMode[4].uGetStream.struHkDDNSStream;
             t[0].struStreamMode[4].byGetStreamType = 5;
             std::strcpy(reinterpret_cast<char*>(hk.byDDNSDomain), "ddns.example");
             hk.wPort = 80;
             std::strcpy(reinterpret_cast<char*>(hk.byDeviceIdentify), "yard");
             hk.byChannel = 3;
         },
         [](CameraParameterStruct& c)
         {
             // Login mode 3 belongs to form 5: domain, port and alias all have to agree with the
             // entry.
             c.stLoginParam.iLoginMode = 3;
             c.stLoginParam.strAddress = "ddns.example";
             c.stLoginParam.usPort = 80;
             c.stLoginParam.strDeviceIdentify = "yard";
         },
         5},
        {"form 4 is never matched", 202, 1, 1,
         [&](std::vector<Table>& t)
         {
             PutDevice(t[0], 1, cam);
             PutEntry(t[0], 5, 2, 3);
             // Everything else equals the first case, which is found on channel 6, so the form
             // byte alone makes the difference.
             t[0].struStreamMode[5].byGetStreamType = 4;
         },
         none, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Server server = NextServer(c.type, c.groups, c.start);
        std::vector<Table> tables;
        // All groups are read before crafting and written back afterwards, so that a case can set
        // an entry in one group and the device record in another.
        for (int g = 0; g < c.groups; ++g)
            tables.push_back(GetTable(server, g));
        c.craft(tables);
        for (int g = 0; g < c.groups; ++g)
            SetTable(server, g, tables[g]);
        // Channel 3 is the camera's channel on its own device, the same in all the crafted
        // entries. It is not the server channel that the test expects.
        CameraParameterStruct camera = Camera(cam, 3);
        c.camera(camera);
        EXPECT_EQ(ChannelOn(server, camera), c.expected);
    }
}

TEST_F(ServerRecordCfgTest, ReadingGivesTheServersRecordOfTheCameraAndACameraNotOnItReadsAsZeros)
{
    const std::string cam = "10.4.0.2";
    struct Case
    {
        int type;
        bool onServer;
        std::vector<std::string> reads; // "<command> <channel>" after the IP tables
    };
    // Server type 202 also reads command 1290 for the channel, and a CVR, type 203, reads 6013 by
    // group. The last case expects no reads, since an absent camera has no channel to ask for.
    const Case cases[] = {
        {202, true, {"1008 2", "1290 2"}},
        {203, true, {"1008 2", "6013 0"}},
        {2213, true, {"1008 2"}},
        {203, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        const Server server = NextServer(c.type);
        if (c.onServer)
        {
            Edit(server, 0,
                 [&](Table& t)
                 {
                     // Record 0 by the one-byte rule, record 1 (the entry's own) on a CVR.
                     PutDevice(t, 0, cam);
                     PutDevice(t, 1, cam);
                     PutEntry(t, 1, 1, 5);
                 });
        }
        // The raw records are stored on the server in all cases, also where the camera is missing,
        // so zeros read there cannot come from an empty server.
        std::vector<unsigned char> record(2620, 0);
        DaxoRecord::SetWord(record.data(), 4, 1);
        DaxoRecord::SetWord(record.data(), 2476, 3); // pre-record
        // The day entries are 64 bytes apart from offset 8, so day 2 starts at 136. The value 5 in
        // its second byte comes back as segment type 3.
        record[8 + 64 * 2] = 1;                      // Wednesday all day
        record[8 + 64 * 2 + 1] = 5;
        ASSERT_TRUE(DaxoSim::SetChannelConfig(server.address, kPort, 1008, 2, record));
        std::vector<unsigned char> status(1028, 0);
        // The status entries are 16 bytes each after a 4-byte head. Entry 1 stands for channel 2,
        // and its disk number lies 4 bytes in, at offset 24.
        DaxoRecord::SetWord(status.data(), 4 + 16 * 1 + 4, 7); // channel 2's related disk
        ASSERT_TRUE(DaxoSim::SetChannelConfig(server.address, kPort, 6013, 0, status));
        std::vector<unsigned char> flags(456, 0);
        flags[4] = 1;
        ASSERT_TRUE(DaxoSim::SetChannelConfig(server.address, kPort, 1290, 2, flags));

        CServerRecordCfg config;
        ASSERT_TRUE(config.GetStorageServerParameter(server.guid));
        // The reads of the IP tables are dropped here, so the list below holds only what the
        // camera's reading asks for.
        Journal::Clear();
        ASSERT_TRUE(config.GetChannelRecordParameter(Camera(cam, 5)));
        std::vector<std::string> reads;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name != "DAXO_GetDVRConfig")
                continue;
            std::istringstream args(entry.args);
            int login = 0;
            int command = 0;
            int channel = 0;
            char comma = 0;
            args >> login >> comma >> command >> comma >> channel;
            reads.push_back(std::to_string(command) + " " + std::to_string(channel));
        }
        EXPECT_EQ(reads, c.reads);
        EXPECT_EQ(config.IsEnableRecord(), c.onServer);
        EXPECT_EQ(config.IsEnablePicture(), c.onServer && c.type == 202);
        // Only a CVR has a related disk; -1 stands for none on the other servers and for an absent
        // camera.
        EXPECT_EQ(config.GetCVRRelatedHDNo(), c.onServer && c.type == 203 ? 7 : -1);
        OxelGUIToolkit::WeekSchedule week;
        config.GetScheduleTemplateData(week);
        // Seven days come back in every case, also with no segment at all, so days can be indexed
        // without a check of the size.
        ASSERT_EQ(week.size(), 7);
        EXPECT_EQ(week[2].size(), c.onServer ? 1u : 0u);
        if (c.onServer)
        {
            // The all-day flag turns into one segment that ends at the last second of the day.
            EXPECT_EQ(week[2][0].endTime, QTime(23, 59, 59));
            EXPECT_EQ(week[2][0].segmentType, 3);
        }
    }
}

// The advanced dialog of a CVR offers the stream choices held in the store: a camera that is not on the server
// reads none, not those of the camera read before.
TEST_F(ServerRecordCfgTest, ACameraNotOnTheServerReadsNoStreamChoicesOfTheCameraReadBefore)
{
    const std::string cam = "10.4.0.3";
    const Server server = NextServer(203);
    // The camera on the server is read first.
    Edit(server, 0,
         [&](Table& t)
         {
             PutDevice(t, 0, cam);
             PutDevice(t, 1, cam);
             PutEntry(t, 1, 1, 5);
         });
    CServerRecordCfg config;
    ASSERT_TRUE(config.GetStorageServerParameter(server.guid));
    ASSERT_TRUE(config.GetChannelRecordParameter(Camera(cam, 5)));
    // As the camera read before left it.
    Store()->m_serverChannelInputAbility.bValid = true;
    // Set by hand, so that the check does not depend on what the simulated server reports as its
    // choices.
    Store()->m_serverChannelInputAbility.bStreamTypeChoosable = true;
    Store()->m_serverChannelInputAbility.stStreamType.vecOptions = {"main"};
    ASSERT_TRUE(config.GetChannelRecordParameter(Camera("10.4.0.4", 1)));
    EXPECT_FALSE(Store()->m_serverChannelInputAbility.bValid);
    EXPECT_TRUE(Store()->m_serverChannelInputAbility.stStreamType.vecOptions.empty());
}

TEST_F(ServerRecordCfgTest, ChangesCountAgainstTheLoadedServerAndTheScheduleGoesIntoTheServersRecord)
{
    const Server server = NextServer(202);
    Edit(server, 0,
         [&](Table& t)
         {
             PutDevice(t, 0, "10.13.0.1");
             PutEntry(t, 0, 1, 1);
         });
    CServerRecordCfg config;
    // Each argument asks for something, yet without a loaded server the answer stays false.
    EXPECT_FALSE(config.IsChanged(std::string(), std::string(), true, {}, 3, true, true))
        << "nothing is loaded to differ from";
    ASSERT_TRUE(config.GetStorageServerParameter(server.guid));
    ASSERT_TRUE(config.GetChannelRecordParameter(Camera("10.13.0.1", 1)));
    const bool enabled = config.IsEnableRecord();
    OxelGUIToolkit::WeekSchedule week;
    config.GetScheduleTemplateData(week);
    // The unchanged call comes first; each line after it alters a single argument, so each one is
    // shown to count by itself.
    EXPECT_FALSE(config.IsChanged(server.guid, server.guid, enabled, week, -1, false, false));
    EXPECT_TRUE(config.IsChanged(server.guid, "other", enabled, week, -1, false, false));
    EXPECT_TRUE(config.IsChanged(server.guid, server.guid, !enabled, week, -1, false, false));
    EXPECT_TRUE(config.IsChanged(server.guid, server.guid, enabled, week, 2, false, false));
    EXPECT_TRUE(config.IsChanged(server.guid, server.guid, enabled, week, -1, true, false));

    // Nine segments on Monday: the eighth is the last written; the device's own record is not touched.
    const DAXO_RECORD_V40 device = Store()->m_recordV40;
    // Segment i runs from hour 2i to 2i + 1, so the nine do not overlap and each can be told by
    // its start hour: the eighth starts at 14 and the ninth at 16.
    OxelGUIToolkit::WeekSchedule nine;
    for (int i = 0; i < 9; ++i)
    {
        OxelGUIToolkit::ScheduleData segment;
        segment.startTime = QTime(i * 2, 0);
        segment.endTime = QTime(i * 2 + 1, 0);
        segment.segmentType = 2;
        nine[0].push_back(segment);
    }
    config.SetScheduleTemplateData(nine);
    const std::uint8_t* record = Store()->m_serverRecordV40.byData;
    // Monday's slots begin at offset 456 and take 36 bytes each. The eighth starts at 456 + 7 * 36
    // = 708 and holds start hour 14.
    EXPECT_EQ(record[456 + 7 * 36], 14);
    EXPECT_EQ(record[456 + 7 * 36 + 4], 13);
    // A day has eight slots, so a ninth segment written without a limit would land at offset 744,
    // in Tuesday.
    EXPECT_EQ(record[456 + 8 * 36], 0) << "Tuesday's first slot";
    // The store keeps the device's own record and the server's record side by side; the schedule
    // set here may go only into the second.
    EXPECT_EQ(std::memcmp(&device, &Store()->m_recordV40, sizeof(device)), 0);
}

TEST_F(ServerRecordCfgTest, AnAdvancedChangeStaysPendingWhenTheDialogIsConfirmedAgainUntouched)
{
    OxelGUIToolkitSim::Reset();
    // The fixture does not reset the dialog simulator, and a failed assertion leaves the test
    // early. The guard clears the queued answers on either way out.
    tessel::test::CScopeGuard reset([] { OxelGUIToolkitSim::Reset(); });
    const Server server = NextServer(202);
    Edit(server, 0,
         [&](Table& t)
         {
             PutDevice(t, 0, "10.14.0.1");
             PutEntry(t, 0, 1, 1);
         });
    CServerRecordCfg config;
    ASSERT_TRUE(config.GetStorageServerParameter(server.guid));
    ASSERT_TRUE(config.GetChannelRecordParameter(Camera("10.14.0.1", 1)));
    const bool enabled = config.IsEnableRecord();
    OxelGUIToolkit::WeekSchedule week;
    config.GetScheduleTemplateData(week);
    // Compares with what was read at the start and changes no other argument, so the result
    // depends on the advanced parameters alone.
    const auto changed = [&] { return config.IsChanged(server.guid, server.guid, enabled, week, -1, false, false); };
    ASSERT_FALSE(changed());

    // The answers have to be queued before AdvanceParamCfg opens its dialog.
    tessel::test::ConfirmAnotherPreRecordTime();
    config.AdvanceParamCfg(nullptr);
    ASSERT_TRUE(changed());

    // This second dialog is confirmed as it stands. The change has to be judged against the values
    // loaded from the server, not against those of the last confirmed dialog.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    config.AdvanceParamCfg(nullptr);
    EXPECT_TRUE(changed()) << "the first change is still unsaved";
}

TEST_F(ServerRecordCfgTest, SavingANewCameraAddsItOnAFreeEntryAndWritesTheGroupThenTheRecord)
{
    const std::string cam = "10.5.0.3";
    struct Case
    {
        int type;
        unsigned int start;
        int channel;
        std::vector<int> after; // commands after 1063 and 1009
    };
    // With first digital channel 33, type 202 gives channel 65: the 32 entries below it, 0 to 31,
    // are passed over, entry 32 is taken, and 33 + 32 = 65. In the other cases the first entry is
    // free and gives channel 1.
    const Case cases[] = {
        {202, 1, 1, {1291}},
        // Other servers leave the entries below the first digital channel free.
        {202, 33, 65, {1291}},
        {203, 1, 1, {6014}},
        {2213, 1, 1, {}},
        {8, 1, 1, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.start);
        const Server server = NextServer(c.type, 1, c.start);
        CServerRecordCfg config;
        const CameraParameterStruct camera = Camera(cam, 4);
        ASSERT_TRUE(config.GetStorageServerParameter(server.guid));
        // The camera is not on the server yet. The reading still has to come first, because a save
        // builds on its result.
        ASSERT_TRUE(config.GetChannelRecordParameter(camera));
        config.SetEnableRecord(true);
        Journal::Clear();
        ASSERT_TRUE(config.SaveParameter(server.guid, camera));
        // The table goes first because the camera has its channel on the server only once the
        // entry is written; the record is then addressed to that channel.
        std::vector<std::string> expected{Call(server, 1063, 0), Call(server, 1009, c.channel)};
        for (int command : c.after)
            expected.push_back(Call(server, command, command == 6014 ? 0 : c.channel));
        // Compares the whole list, so an additional write or another order fails too. Command 6014
        // is addressed by group, the others by channel.
        EXPECT_EQ(WriteOrder(), expected);
        EXPECT_EQ(ChannelOn(server, camera), c.channel);
        // The device record holds the camera's credentials.
        const Table table = GetTable(server, 0);
        // Turns the channel back into an entry index: 65 - 33 = 32. All cases have one group, so
        // no group has to be worked out.
        const int position = c.channel - static_cast<int>(c.start);
        const auto& info = table.struStreamMode[position].uGetStream.struChanInfo;
        // On a CVR the device record has the entry's own index; elsewhere the entry names it by an
        // ID that counts from 1.
        const int record = c.type == 203 ? position : info.byDeviceID - 1;
        ASSERT_GE(record, 0);
        EXPECT_TRUE(Text(table.struIPDevInfo[record].sUserName, 32) == kUser);
        EXPECT_TRUE(Text(table.struIPDevInfo[record].sPassword, 16) == kPassword);

        // Saved again: the camera is there with the same information, so no table is written.
        Journal::Clear();
        // Nothing about the camera differs, so the group table is left out, while the record is
        // written again.
        ASSERT_TRUE(config.SaveParameter(server.guid, camera));
        EXPECT_EQ(Writes().count({server.login, 1063, 0}), 0u);
        EXPECT_EQ(Writes().count({server.login, 1009, c.channel}), 1u);
    }
}

TEST_F(ServerRecordCfgTest, AFullServerRefusesANewCameraWithTheTextOfCode86)
{
    struct Case
    {
        int type;
        int groups;
        int used;
        bool full;
    };
    // Type 202 is full at 64 used entries and a CVR at 1024 over its 16 groups; the cases with one
    // entry less show that the last entry still counts as room. Type 8 is not called full by this
    // count even with all 64 in use.
    const Case cases[] = {
        {202, 1, 63, false}, {202, 1, 64, true}, {203, 16, 1023, false}, {203, 16, 1024, true}, {8, 1, 64, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.used);
        const Server server = NextServer(c.type, c.groups);
        for (int g = 0; g < c.groups; ++g)
            Edit(server, g,
                 [&](Table& t)
                 {
                     // Fills the entries across the groups up to the total: with 1023 used, only
                     // entry 63 of group 15 stays free.
                     for (int e = 0; e < 64 && 64 * g + e < c.used; ++e)
                         Occupy(t, e);
                 });
        CServerRecordCfg config;
        ASSERT_TRUE(config.GetStorageServerParameter(server.guid));
        EXPECT_EQ(config.CheckStorageServerMaxChannels(c.type), c.full);
        if (!c.full)
            continue;
        // Read first, so that the refusal below comes from the full server and not from a missing
        // reading.
        ASSERT_TRUE(config.GetChannelRecordParameter(Camera("10.6.0.1", 1)));
        Journal::Clear();
        EXPECT_FALSE(config.SaveParameter(server.guid, Camera("10.6.0.1", 1)));
        EXPECT_EQ(config.m_strErrorInfo, m_facade->GetErrorInfoByCode(1, 86));
        EXPECT_THAT(Writes(), IsEmpty());
    }
}

// A server that is never full by its count can still have no entry, or no device record, for a new camera: the
// save and the copy say so, and nothing is written for the camera.
TEST_F(ServerRecordCfgTest, ACameraThatFindsNoRoomOnAServerOfAnotherKindIsRefusedWithTheTextOfCode86)
{
    struct Case
    {
        const char* what;
        std::function<void(Table&)> fill;
    };
    // The two cases exhaust different things: in the first no entry is free, in the second the
    // entries are free but no device record is left for another address.
    const Case cases[] = {
        {"every entry is in use",
         [](Table& t)
         {
             for (int e = 0; e < 64; ++e)
                 Occupy(t, e);
         }},
        {"every device record names another device",
         [](Table& t)
         {
             for (int r = 0; r < 64; ++r)
                 PutDevice(t, r, "10.9.1." + std::to_string(r + 1));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Server server = NextServer(8);
        Edit(server, 0, c.fill);
        const Table before = GetTable(server, 0);
        const CameraParameterStruct camera = Camera("10.9.0.1", 1, "Lobby");

        CServerRecordCfg config;
        ASSERT_TRUE(config.GetStorageServerParameter(server.guid));
        EXPECT_FALSE(config.CheckStorageServerMaxChannels(8));
        int channel = -1;
        EXPECT_FALSE(config.AddChannelToStorageServer(camera, channel));
        // The refused add must leave the working copy byte for byte as it was read; a half-filled
        // entry would otherwise go out with the next save.
        EXPECT_EQ(std::memcmp(&before, &Store()->m_vecGroupIPParaCfg[0], sizeof(Table)), 0);

        ASSERT_TRUE(config.GetChannelRecordParameter(camera));
        config.SetEnableRecord(true);
        Journal::Clear();
        EXPECT_FALSE(config.SaveParameter(server.guid, camera));
        EXPECT_EQ(config.m_strErrorInfo, m_facade->GetErrorInfoByCode(1, 86));
        EXPECT_THAT(Writes(), IsEmpty());

        CameraParameterStruct target = Camera("10.9.0.2", 1, "Gate");
        Journal::Clear();
        EXPECT_FALSE(config.CopyParameter({target}, server.guid));
        // A copy reports each failed camera on a line of its own, made of a line break, the
        // camera's name and the error text.
        EXPECT_EQ(config.m_strErrorInfo, "\nGate: " + m_facade->GetErrorInfoByCode(1, 86));
        EXPECT_THAT(Writes(), IsEmpty());
        // The failed copy must not leave the camera in the table on the server either.
        EXPECT_EQ(ChannelOn(server, target), -1);
    }
}

// A camera saved onto a server in each form: its entry describes it until what the entry holds of it changes; the
// save then refills that entry in place and writes its table once.
TEST_F(ServerRecordCfgTest, AChangedCameraIsRefilledOnItsOwnChannelInEachForm)
{
    // An ID together with an address and port sends the camera's stream through a media server;
    // the login to the device itself stays as it was.
    const auto viaSMS = [](CameraParameterStruct& c)
    {
        c.nSMSID = 3;
        c.stStreamMediaServer.strAddress = "10.13.9.9";
        c.stStreamMediaServer.usPort = 554;
    };
    const auto ipServer = [](CameraParameterStruct& c)
    {
        c.stLoginParam.iLoginMode = 2;
        c.stLoginParam.strDeviceIdentify = "SERIAL-13";
    };
    const auto password = [](CameraParameterStruct& c) { c.stLoginParam.strPassword = "other-secret"; };
    const auto protocol = [](CameraParameterStruct& c) { c.stCamera.eProtocolType = tessel::Stream::PROTOCOL_UDP; };
    struct Case
    {
        const char* what;
        std::function<void(CameraParameterStruct&)> camera;
        int form;
        std::function<void(CameraParameterStruct&)> change;
        bool changed;
    };
    const auto none = [](CameraParameterStruct&) {};
    const auto ddns = [](CameraParameterStruct& c)
    {
        c.stLoginParam.iLoginMode = 3;
        c.stLoginParam.strAddress = "ddns.example";
        c.stLoginParam.strDeviceIdentify = "alias-13";
    };
    const auto both = [&](CameraParameterStruct& c) { viaSMS(c), ipServer(c); };
    // The form follows from login mode and media server: 0 for a direct login, 1 through a media
    // server, 2 through an IP server, 3 through both and 5 for dynamic DNS. Only the forms with a
    // media server hold the protocol, so a change of it counts for 1 and 3 but not for 0 and 2.
    const Case cases[] = {
        {"direct, password", none, 0, password, true},
        {"direct, protocol only", none, 0, protocol, false},
        {"direct, now through a stream media server", none, 0, viaSMS, true},
        {"stream media, password", viaSMS, 1, password, true},
        {"stream media, protocol", viaSMS, 1, protocol, true},
        {"IP server, password", ipServer, 2, password, true},
        {"IP server, protocol only", ipServer, 2, protocol, false},
        {"both, protocol", both, 3, protocol, true},
        {"both, stream media port", both, 3, [](CameraParameterStruct& c) { c.stStreamMediaServer.usPort = 555; },
         true},
        {"dynamic DNS, password", ddns, 5, password, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Server server = NextServer(202);
        // Entry 0 is taken, so the camera goes to entry 1, which is channel 2, and has a neighbour
        // that a wrong write would disturb.
        Edit(server, 0, [](Table& t) { Occupy(t, 0); });
        CameraParameterStruct camera = Camera("10.13.0.1", 2);
        c.camera(camera);
        {
            // A separate object does the first save, so that the one tested below has to read the
            // entry back from the server.
            CServerRecordCfg saving;
            ASSERT_TRUE(saving.GetStorageServerParameter(server.guid));
            ASSERT_TRUE(saving.GetChannelRecordParameter(camera));
            ASSERT_TRUE(saving.SaveParameter(server.guid, camera));
        }
        ASSERT_EQ(GetTable(server, 0).struStreamMode[1].byGetStreamType, c.form);

        CServerRecordCfg config;
        ASSERT_TRUE(config.GetStorageServerParameter(server.guid));
        ASSERT_TRUE(config.GetChannelRecordParameter(camera));
        // The entry just written has to describe the camera completely; a field lost on the way
        // would show up here as a change.
        EXPECT_FALSE(config.IsCameraInfoChanged(camera));
        CameraParameterStruct changed = camera;
        c.change(changed);
        EXPECT_EQ(config.IsCameraInfoChanged(changed), c.changed);
        if (!c.changed)
            continue;
        Journal::Clear();
        ASSERT_TRUE(config.SaveParameter(server.guid, changed));
        EXPECT_EQ(Writes().count({server.login, 1063, 0}), 1u);
        // The changed camera is found on the same channel, so the entry was refilled. For the case
        // that moves to a media server, this holds although the form changes from 0 to 1.
        EXPECT_EQ(ChannelOn(server, changed), 2);
        EXPECT_EQ(GetTable(server, 0).struStreamMode[0].byGetStreamType, 1) << "the neighbour stays";
        CServerRecordCfg again;
        ASSERT_TRUE(again.GetStorageServerParameter(server.guid));
        ASSERT_TRUE(again.GetChannelRecordParameter(changed));
        // Read anew, the refilled entry matches the changed camera, so a further save would see no
        // difference.
        EXPECT_FALSE(again.IsCameraInfoChanged(changed));
    }
}

TEST_F(ServerRecordCfgTest, AChannelIsRemovedWithTheDeviceRecordItAloneNames)
{
    const std::string cam = "10.7.0.4";
    struct Case
    {
        const char* what;
        int type;
        int groups;
        std::function<void(std::vector<Table>&)> craft;
        int channel;
        bool removed;
        int clearedGroup; // the device record expected cleared; -1 none
        int clearedRecord;
    };
    // A record may be cleared only when no other entry names it, and how it is found depends on
    // the server kind. The IDs 0 and 65 lie outside a single group of 64, so they lead to no
    // record.
    const Case cases[] = {
        {"one of two channels of a device keeps its record", 202, 1,
         [&](std::vector<Table>& t)
         {
             PutDevice(t[0], 0, cam);
             PutEntry(t[0], 1, 1, 1);
             // Entry 2 still names ID 1 after channel 2 is gone, so record 0 has to stay.
             PutEntry(t[0], 2, 1, 2);
         },
         2, true, -1, 0},
        {"the last channel of a device clears its record", 202, 1,
         [&](std::vector<Table>& t)
         {
             PutDevice(t[0], 0, cam);
             PutEntry(t[0], 1, 1, 1);
         },
         2, true, 0, 0},
        {"ID 0 touches no record", 202, 1,
         [&](std::vector<Table>& t)
         {
             PutDevice(t[0], 0, cam);
             PutEntry(t[0], 1, 0, 1);
         },
         2, true, -1, 0},
        {"ID 65 touches no record", 202, 1,
         [&](std::vector<Table>& t)
         {
             PutDevice(t[0], 63, cam);
             PutEntry(t[0], 1, 65, 1);
         },
         2, true, -1, 0},
        {"a 256-channel NVR keeps another group's record", 2213, 2,
         [&](std::vector<Table>& t)
         {
             PutDevice(t[1], 5, cam);
             // ID 70 leads to record 5 of group 1, while the entry is in group 0. The entry is
             // removed, and the record stays.
             PutEntry(t[0], 1, 70, 1);
         },
         2, true, -1, 0},
        {"a CVR clears the entry's own record", 203, 2,
         [&](std::vector<Table>& t)
         {
             PutDevice(t[1], 3, cam);
             // Channel 68 is entry 3 of group 1, as 1 + 64 + 3 = 68. The CVR clears the record
             // with the same index, 3.
             PutEntry(t[1], 3, 68, 1);
         },
         68, true, 1, 3},
        {"a channel outside the loaded groups", 202, 1, [&](std::vector<Table>& t) { PutDevice(t[0], 0, cam); }, 65,
         false, -1, 0},
        {"form 4 is only reset", 202, 1,
         [&](std::vector<Table>& t)
         {
             PutDevice(t[0], 0, cam);
             // The call returns false for this form, yet the entry is set back to form 0, as the
             // last check of the loop shows.
             t[0].struStreamMode[1].byGetStreamType = 4;
         },
         2, false, -1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Server server = NextServer(c.type, c.groups);
        std::vector<Table> tables;
        for (int g = 0; g < c.groups; ++g)
            tables.push_back(GetTable(server, g));
        c.craft(tables);
        for (int g = 0; g < c.groups; ++g)
            SetTable(server, g, tables[g]);
        CServerRecordCfg config;
        ASSERT_TRUE(config.GetStorageServerParameter(server.guid));
        EXPECT_EQ(config.RemoveStorageServerChannel(c.channel), c.removed);
        for (int g = 0; g < c.groups; ++g)
        {
            for (int r = 0; r < 64; ++r)
            {
                // The expectation is worked out for each record of each group: what was enabled
                // stays enabled, except the one named by the case. A record cleared by mistake
                // therefore fails as well.
                const bool cleared = g == c.clearedGroup && r == c.clearedRecord;
                const bool was = tables[g].struIPDevInfo[r].byEnable == 1;
                EXPECT_EQ(Store()->m_vecGroupIPParaCfg[g].struIPDevInfo[r].byEnable == 1, was && !cleared)
                    << "group " << g << " record " << r;
            }
        }
        const int position = c.channel - 1;
        // Channel 65 on a single group gives position 64, past the last entry, so there is nothing
        // to look up for it.
        if (position < 64 * c.groups)
        {
            EXPECT_EQ(Store()->m_vecGroupIPParaCfg[position / 64].struStreamMode[position % 64].byGetStreamType, 0);
        }
    }
}

TEST_F(ServerRecordCfgTest, AddingFollowsTheDevicesAlreadyListedAndTheAddressKind)
{
    const std::string cam = "10.8.0.5";
    struct Case
    {
        const char* what;
        int type;
        std::function<void(CameraParameterStruct&)> camera;
        int form;
        int record;  // the device record the new entry names; -1 none
        bool domain; // the address went to the device record's or entry's domain field
    };
    const auto none = [](CameraParameterStruct&) {};
    const auto named = [](CameraParameterStruct& c) { c.stLoginParam.strAddress = "cam.example"; };
    const auto viaSMS = [](CameraParameterStruct& c)
    {
        c.nSMSID = 4;
        c.stStreamMediaServer.strAddress = "10.8.9.9";
        c.stStreamMediaServer.usPort = 554;
    };
    // The camera's device is in record 0 and another one in record 1. A type 202 server reuses
    // record 0 for the second channel of the device, while a CVR and a 256-channel NVR take the
    // next free record, 2. An address that is a name matches no listed device, so it needs a new
    // record too.
    const Case cases[] = {
        {"a listed device is reused on other servers", 202, none, 0, 0, false},
        {"a CVR takes a new record", 203, none, 0, 2, false},
        {"a 256-channel NVR takes a new record", 2213, none, 0, 2, false},
        {"a name goes to the device record's domain", 202, named, 0, 2, true},
        {"through a stream media server by name: the entry's domain", 202,
         [&](CameraParameterStruct& c) { named(c), viaSMS(c); }, 1, -1, true},
        {"through an IP server by name: no address stored", 202,
         [](CameraParameterStruct& c)
         {
             c.stLoginParam.iLoginMode = 2;
             c.stLoginParam.strAddress = "ipserver.example";
         },
         2, -1, false},
        {"through both by name: no address stored", 202,
         [&](CameraParameterStruct& c)
         {
             viaSMS(c);
             c.stLoginParam.iLoginMode = 2;
             c.stLoginParam.strAddress = "ipserver.example";
         },
         3, -1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Server server = NextServer(c.type);
        // Channel 1 of the camera's device is on the server; record 1 is another device's.
        Edit(server, 0,
             [&](Table& t)
             {
                 PutDevice(t, 0, cam);
                 PutEntry(t, 0, 1, 1);
                 PutDevice(t, 1, "10.8.0.99");
                 PutEntry(t, 1, 2, 1);
             });
        CServerRecordCfg config;
        ASSERT_TRUE(config.GetStorageServerParameter(server.guid));
        CameraParameterStruct camera = Camera(cam, 2);
        c.camera(camera);
        int channel = -1;
        ASSERT_TRUE(config.AddChannelToStorageServer(camera, channel));
        // Entries 0 and 1 are taken, so the new camera gets entry 2, channel 3, whatever its form.
        EXPECT_EQ(channel, 3);
        const Table& table = Store()->m_vecGroupIPParaCfg[0];
        const tagDAXO_STREAM_MODE& entry = table.struStreamMode[2];
        EXPECT_EQ(entry.byGetStreamType, c.form);
        if (c.form == 0)
        {
            const auto& info = entry.uGetStream.struChanInfo;
            EXPECT_EQ(info.byChannel, 2);
            // The entry names its record by an ID one above the index: record 2 gives ID 3.
            EXPECT_EQ(info.byDeviceIDHigh * 256 + info.byDeviceID, c.record + 1);
            const auto& device = table.struIPDevInfo[c.record];
            EXPECT_EQ(Text(reinterpret_cast<const char*>(device.byDomain), 64), c.domain ? "cam.example" : "");
            // Either the domain or the IPv4 field is filled, never both, so that the device has
            // one address.
            EXPECT_EQ(Text(device.sIpV4, 16), c.domain ? "" : cam);
        }
        if (c.form == 1)
        {
            const auto& url = entry.uGetStream.struStreamMediaUrl;
            EXPECT_EQ(Text(reinterpret_cast<const char*>(url.byDomain), 64), "cam.example");
            EXPECT_EQ(Text(url.sIpV4, 16), "");
            EXPECT_EQ(Text(url.sStreamMediaIpV4, 16), "10.8.9.9");
        }
        if (c.form == 2)
        {
            // A name fits none of the address fields of this form, and both have to stay empty
            // rather than hold part of the name.
            EXPECT_EQ(Text(entry.uGetStream.struDDNSStream.sIPServerIpV4, 16), "");
            EXPECT_EQ(Text(entry.uGetStream.struDDNSStream.sIPServerIpV6, 128), "");
        }
        if (c.form == 3)
        {
            // Only the address of the intermediate server is dropped; the media server's address
            // is an IP address and is stored.
            EXPECT_EQ(Text(entry.uGetStream.struPUStream.sIPServerIpV4, 16), "");
            EXPECT_EQ(Text(entry.uGetStream.struPUStream.sStreamMediaIpV4, 16), "10.8.9.9");
        }

        // The camera of channel 1 is already there: its channel, and nothing changes.
        const Table before = Store()->m_vecGroupIPParaCfg[0];
        // The variable still holds 3 from the add above, so the 1 checked next is what this call
        // found.
        EXPECT_TRUE(config.AddChannelToStorageServer(Camera(cam, 1), channel));
        EXPECT_EQ(channel, 1);
        EXPECT_EQ(std::memcmp(&before, &Store()->m_vecGroupIPParaCfg[0], sizeof(Table)), 0);
    }
}

// Moving a camera between servers, with a failure at each step; the retry must leave each server its own table.
TEST_F(ServerRecordCfgTest, AMoveRemovesTheCameraFromThePreviousServerFirstAndARetryAfterAFailureKeepsTheTablesApart)
{
    const std::string cam = "10.9.0.6";
    const std::string neighbour = "10.9.0.7"; // another camera on the old server
    const std::string resident = "10.9.0.8";  // another camera on the new server
    struct Case
    {
        int from;
        int to;
        unsigned int failing;
    };
    // The commands fail at different stages of the move: 1063 while the table is written, 1062 and
    // 6013 while the new server is read, and 1009, 6014 or 1291 while the camera's record is
    // written. The value 0 stands for a move without a failure.
    const Case cases[] = {{202, 203, 0},    {202, 203, 1063}, {202, 203, 1062}, {202, 203, 6013},
                          {202, 203, 1009}, {202, 203, 6014}, {203, 202, 1009}, {203, 202, 1291}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.failing);
        SCOPED_TRACE(c.from);
        const Server from = NextServer(c.from);
        const Server to = NextServer(c.to);
        Edit(from, 0,
             [&](Table& t)
             {
                 // The camera is on channel 1 of the old server and the neighbour on channel 2. On
                 // the new server the resident has channel 1, so the camera is due on channel 2.
                 PutDevice(t, 0, cam);
                 PutEntry(t, 0, 1, 1);
                 PutDevice(t, 1, neighbour);
                 PutEntry(t, 1, 2, 1);
             });
        Edit(to, 0,
             [&](Table& t)
             {
                 PutDevice(t, 0, resident);
                 PutEntry(t, 0, 1, 1);
             });
        const CameraParameterStruct camera = Camera(cam, 1);
        CServerRecordCfg config;
        ASSERT_TRUE(config.GetStorageServerParameter(from.guid));
        ASSERT_TRUE(config.GetChannelRecordParameter(camera));
        Journal::Clear();
        if (c.failing != 0)
        {
            // The failure is set by command and not by server, so it hits whichever server the
            // command reaches first.
            DaxoSim::FailConfig(c.failing, DaxoSim::kErrorRefused);
            EXPECT_FALSE(config.SaveParameter(to.guid, camera));
            EXPECT_FALSE(config.m_strErrorInfo.isEmpty());
            DaxoSim::SucceedConfig(c.failing);
        }
        // The same object tries again without a new load or reading, so it has to carry on from
        // the state the failure left.
        ASSERT_TRUE(config.SaveParameter(to.guid, camera)) << config.m_strErrorInfo.toStdString();
        // The previous server is written before anything reaches the new one.
        const std::vector<std::string> order = WriteOrder();
        ASSERT_FALSE(order.empty());
        // The journal covers the failed attempt and the retry, so this holds for the first write
        // of both together.
        EXPECT_EQ(order.front(), Call(from, 1063, 0));
        EXPECT_EQ(ChannelOn(from, camera), -1);
        EXPECT_EQ(ChannelOn(from, Camera(neighbour, 1)), 2);
        // The resident must not turn up on the old server, nor the neighbour on the new one below:
        // either would mean that one server's table was written to the other.
        EXPECT_EQ(ChannelOn(from, Camera(resident, 1)), -1);
        EXPECT_EQ(ChannelOn(to, camera), 2);
        EXPECT_EQ(ChannelOn(to, Camera(resident, 1)), 1);
        EXPECT_EQ(ChannelOn(to, Camera(neighbour, 1)), -1);
    }
}

TEST_F(ServerRecordCfgTest, ASaveAfterAFailedReadOfThatServerIsRefusedAndWritesNothing)
{
    const Server server = AddServer("u", "10.10.1.1", 202);
    Edit(server, 0,
         [&](Table& t)
         {
             PutDevice(t, 0, "10.10.0.1");
             PutEntry(t, 0, 1, 1);
         });
    CServerRecordCfg config;
    ASSERT_TRUE(config.GetStorageServerParameter(server.guid));
    // Only the camera's record is refused. The group tables are loaded already, so the camera is
    // found, but its values are unknown.
    DaxoSim::FailConfig(1008, DaxoSim::kErrorRefused);
    EXPECT_FALSE(config.GetChannelRecordParameter(Camera("10.10.0.1", 1)));
    const QString readError = config.m_strErrorInfo;
    DaxoSim::SucceedConfig(1008);
    Journal::Clear();
    EXPECT_FALSE(config.SaveParameter(server.guid, Camera("10.10.0.1", 1)));
    // The save repeats the error of the reading. Going on would overwrite the server's record with
    // values that were never read from it.
    EXPECT_EQ(config.m_strErrorInfo, readError);
    EXPECT_THAT(Writes(), IsEmpty());

    // A reading that succeeds lifts the refusal, without loading the server again.
    ASSERT_TRUE(config.GetChannelRecordParameter(Camera("10.10.0.1", 1)));
    EXPECT_TRUE(config.SaveParameter(server.guid, Camera("10.10.0.1", 1)));
}

TEST_F(ServerRecordCfgTest, CopyingWritesEachChangedGroupOnceAndCollectsALinePerFailedCamera)
{
    const Server oldA = AddServer("oa", "10.11.1.1", 202);
    const Server oldB = AddServer("ob", "10.11.1.2", 8);
    const Server target = AddServer("nw", "10.11.1.3", 203, 2);
    // Puts camera i on entry i with record i and ID i + 1, so the cameras have the channels 1, 2
    // and so on of their old server.
    const auto onOld = [&](const Server& server, const std::vector<std::string>& cams)
    {
        Edit(server, 0,
             [&](Table& t)
             {
                 for (std::size_t i = 0; i < cams.size(); ++i)
                 {
                     PutDevice(t, static_cast<int>(i), cams[i]);
                     PutEntry(t, static_cast<int>(i), static_cast<int>(i) + 1, 1);
                 }
             });
    };
    onOld(oldA, {"10.11.0.1", "10.11.0.2"});
    onOld(oldB, {"10.11.0.3"});
    // Two free entries left in group 0 of the new server: the current camera takes one, a target the other.
    Edit(target, 0,
         [&](Table& t)
         {
             // The entries 62 and 63 stay free, which are the channels 63 and 64. Any further
             // camera has to go to group 1, from channel 65 on.
             for (int e = 0; e < 62; ++e)
                 Occupy(t, e);
         });

    CServerRecordCfg config;
    const CameraParameterStruct current = Camera("10.11.0.9", 1, "Current");
    ASSERT_TRUE(config.GetStorageServerParameter(target.guid));
    ASSERT_TRUE(config.GetChannelRecordParameter(current));
    config.SetEnableRecord(true);
    // The disk chosen for the current camera; it is expected again below in the status of a copied
    // camera.
    config.m_iRelatedHDNo = 2;
    ASSERT_TRUE(config.SaveParameter(target.guid, current));
    ASSERT_EQ(ChannelOn(target, current), 63);

    QList<CameraParameterStruct> targets;
    const char* const names[] = {"T1", "T2", "T3"};
    const std::string addresses[] = {"10.11.0.1", "10.11.0.2", "10.11.0.3"};
    // T1 and T2 come from the same server, so that removing both shows whether its table is
    // written once or twice.
    const Server* olds[] = {&oldA, &oldA, &oldB};
    for (int i = 0; i < 3; ++i)
    {
        CameraParameterStruct camera = Camera(addresses[i], 1, names[i]);
        // Each target carries the guid and login of its old server, from which the copy has to
        // remove it.
        camera.strStorageServerGUID = olds[i]->guid;
        camera.nStorageServerUserID = olds[i]->login;
        targets.append(camera);
    }
    // T2 will be on channel 65 of the new server: its record write fails.
    DaxoSim::FailConfigChannel(1009, 65, DaxoSim::kErrorRefused);
    Journal::Clear();
    // False because one camera failed; the other two are still copied in full, and only T2 has a
    // line in the text.
    EXPECT_FALSE(config.CopyParameter(targets, target.guid));
    EXPECT_EQ(config.m_strErrorInfo, "\nT2: " + m_facade->GetErrorInfoByCode(1, DaxoSim::kErrorRefused));

    const auto writes = Writes();
    // Two cameras leave this server, yet its table goes out once, after both removals.
    EXPECT_EQ(writes.at({oldA.login, 1063, 0}), 1);
    EXPECT_EQ(writes.at({oldB.login, 1063, 0}), 1);
    EXPECT_EQ(writes.at({target.login, 1063, 0}), 1);
    // T2 and T3 share group 1 of the new server and one write of its table; T1 filled the last
    // entry of group 0.
    EXPECT_EQ(writes.at({target.login, 1063, 1}), 1);
    EXPECT_EQ(writes.count({target.login, 1009, 64}), 1u);
    EXPECT_EQ(writes.count({target.login, 1009, 66}), 1u);
    // The record status is written by group as well, once for each group that received a camera.
    EXPECT_EQ(writes.at({target.login, 6014, 0}), 1);
    EXPECT_EQ(writes.at({target.login, 6014, 1}), 1);
    // The store still holds the current camera's server and group status.
    EXPECT_EQ(Store()->m_vecGroupIPParaCfg.size(), 2);
    // Index 62 is channel 63, the current camera. The copy worked on group 1's status too, and
    // must not leave that one in the store.
    EXPECT_EQ(Store()->m_chanGroupRecordStatus.struChanStatus[62].byValid, 1);
    // Group 1's status was read for the targets there before their entries were set.
    const auto status = DaxoSim::ChannelConfig(target.address, kPort, 6013, 1);
    ASSERT_TRUE(status);
    tagDAXO_CHAN_GROUP_RECORD_STATUS group1{};
    std::memcpy(&group1, status->data(), sizeof(group1));
    // Index 1 of group 1 is channel 64 + 1 + 1 = 66, which is T3, and the disk number is the one
    // set for the current camera.
    EXPECT_EQ(group1.struChanStatus[1].byValid, 1);
    EXPECT_EQ(group1.struChanStatus[1].dwRelatedHD, 2u);
    EXPECT_EQ(group1.struChanStatus[1].wChannelNO, 66);
    EXPECT_EQ(group1.struChanStatus[62].byValid, 0) << "group 0's entries stay in group 0";

    // T2 has left its old server too: the tables were written, and only its record was refused.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ChannelOn(*olds[i], targets[i]), -1) << names[i];
    EXPECT_EQ(ChannelOn(target, targets[0]), 64);
    EXPECT_EQ(ChannelOn(target, targets[1]), 65);
    EXPECT_EQ(ChannelOn(target, targets[2]), 66);
}

TEST_F(ServerRecordCfgTest, ACVRReportingMoreThan33DisksLists33)
{
    const Server server = AddServer("hd", "10.12.1.1", 203);
    struct Case
    {
        std::uint32_t count;
        int listed;
    };
    // A count above the 33 slots of the structure is cut to 33, so that nothing past the array is
    // read. The largest 32-bit value gives an empty list and not a full one.
    for (const Case& c : {Case{40, 33}, Case{2, 2}, Case{0xFFFFFFFFu, 0}})
    {
        SCOPED_TRACE(c.count);
        DAXO_HDCFG disks{};
        disks.dwSize = sizeof(disks);
        disks.dwHDCount = c.count;
        // All 33 slots are filled, with the numbers 10 to 42, whatever count is reported, so the
        // length of the list can only follow from the count.
        for (int i = 0; i < 33; ++i)
            disks.struHDInfo[i].dwHDNo = static_cast<unsigned int>(i + 10);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&disks);
        ASSERT_TRUE(DaxoSim::SetChannelConfig(server.address, kPort, 1054, -1,
                                              std::vector<unsigned char>(bytes, bytes + sizeof(disks))));
        CServerRecordCfg config;
        const QList<int> list = config.GetCVRHDNoList(server.guid);
        ASSERT_EQ(list.size(), c.listed);
        // front() and back() need at least one element, and the last case gives none.
        if (!list.isEmpty())
        {
            EXPECT_EQ(list.front(), 10);
            // The numbers start at 10, so the last one listed is 9 plus the length: 42 for 33
            // disks and 11 for two.
            EXPECT_EQ(list.back(), 9 + c.listed);
        }
    }
}
} // namespace
} // namespace Tessel::test
