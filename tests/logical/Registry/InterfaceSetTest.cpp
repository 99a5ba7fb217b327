#include "logical/InterfaceSet.h"

#include "logical/Device/AbstractQueltChannel.h"
#include "tests/fakes/FakeCalvorDeviceManager.h"
#include "tests/fakes/FakeEventManager.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fakes/FakeQueltManager.h"
#include "tests/fakes/FakeTransportThirdPartyDeviceManager.h"
#include "tests/fakes/FakeUpgradeServerManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tessel
{
namespace
{
using test::CFakeCalvorDeviceManager;
using test::CFakeDeviceManager;
using test::CFakeNorvDeviceManager;
using test::CFakeQueltManager;
using test::CFakeTransportThirdPartyDeviceManager;
using test::CFakeUpgradeServerManager;

CInterfaceSet& Registry()
{
    return *CInterfaceSet::Instance();
}

// Five fake managers registered in the plug-in host's order; every test case runs in its own process, so
// the registry starts empty.
class InterfaceSetTest : public ::testing::Test
{
protected:
    void Register()
    {
        Registry().SetIAbstractNorvDeviceManager(&m_norv);
        Registry().SetIAbstractTransportThirdPartyDeviceManager(&m_transport);
        Registry().SetIAbstractQueltManager(&m_quelt);
        Registry().SetIAbstractCalvorDeviceManager(&m_calvor);
        Registry().SetIAbstractUpgradeServerManager(&m_upgrade);
    }

    void TearDown() override
    {
        Registry().SetIAbstractNorvDeviceManager(nullptr);
        Registry().SetIAbstractTransportThirdPartyDeviceManager(nullptr);
        Registry().SetIAbstractQueltManager(nullptr);
        Registry().SetIAbstractCalvorDeviceManager(nullptr);
        Registry().SetIAbstractUpgradeServerManager(nullptr);
        for (const CFakeDeviceManager* manager : Managers())
        {
            EXPECT_EQ(manager->Outstanding(), 0u) << manager->PluginID();
            EXPECT_EQ(manager->ForeignReleases(), 0u) << manager->PluginID();
        }
    }

    std::vector<CFakeDeviceManager*> Managers() { return {&m_norv, &m_transport, &m_quelt, &m_calvor, &m_upgrade}; }

    CFakeNorvDeviceManager m_norv{"norv"};
    CFakeTransportThirdPartyDeviceManager m_transport{"transport"};
    CFakeQueltManager m_quelt{"quelt"};
    CFakeCalvorDeviceManager m_calvor{"calvor"};
    CFakeUpgradeServerManager m_upgrade{"upgrade"};
};

TEST_F(InterfaceSetTest, AnswersNothingBeforeThePluginsLoad)
{
    AbstractNorvDeviceStruct record;
    record.strDeviceName = "kept";
    EXPECT_FALSE(Registry().GetAbstractDeviceStructByDeviceGUID(record, "dev"));
    EXPECT_EQ(record.strDeviceName, "kept");
    EXPECT_EQ(Registry().GetIAbstractDeviceManager(""), nullptr);
    EXPECT_EQ(Registry().GetIAbstractDeviceManager("norv"), nullptr);
    EXPECT_EQ(Registry().CreateChannelCopyByID("chan", "norv"), nullptr);
}

struct ManagerMatchCase
{
    const char* name;
    std::vector<std::string> pluginIds; // maker-device, transport, cloud, alarm panel, upgrade server
    std::string query;
    int expected; // index into the order above, -1 for none
};

void PrintTo(const ManagerMatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class ManagerMatchTest : public InterfaceSetTest, public ::testing::WithParamInterface<ManagerMatchCase>
{
};

TEST_P(ManagerMatchTest, ChoosesTheFirstManagerWithExactlyThatPluginID)
{
    const ManagerMatchCase& c = GetParam();
    for (std::size_t i = 0; i < c.pluginIds.size(); ++i)
    {
        Managers()[i]->SetPluginID(c.pluginIds[i]);
    }
    Register();
    const std::vector<IBaseAbstractDeviceManager*> order = {&m_norv, &m_transport, &m_quelt, &m_calvor, &m_upgrade};
    IBaseAbstractDeviceManager* expected = c.expected < 0 ? nullptr : order[static_cast<std::size_t>(c.expected)];
    EXPECT_EQ(Registry().GetIAbstractDeviceManager(c.query), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManagerMatchTest,
    ::testing::Values(ManagerMatchCase{"MakerDevice", {"n", "t", "q", "c", "u"}, "n", 0},
                      ManagerMatchCase{"Transport", {"n", "t", "q", "c", "u"}, "t", 1},
                      ManagerMatchCase{"Cloud", {"n", "t", "q", "c", "u"}, "q", 2},
                      ManagerMatchCase{"AlarmPanel", {"n", "t", "q", "c", "u"}, "c", 3},
                      ManagerMatchCase{"UpgradeServer", {"n", "t", "q", "c", "u"}, "u", 4},
                      ManagerMatchCase{"SharedByAllGoesToMakerDevice", {"p", "p", "p", "p", "p"}, "p", 0},
                      ManagerMatchCase{"TransportBeforeCloud", {"x", "p", "p", "p", "p"}, "p", 1},
                      ManagerMatchCase{"CloudBeforeAlarmPanel", {"x", "y", "p", "p", "p"}, "p", 2},
                      ManagerMatchCase{"AlarmPanelBeforeUpgradeServer", {"x", "y", "z", "p", "p"}, "p", 3},
                      ManagerMatchCase{"OtherCase", {"norv", "t", "q", "c", "u"}, "NORV", -1},
                      ManagerMatchCase{"Prefix", {"norv", "t", "q", "c", "u"}, "nor", -1},
                      ManagerMatchCase{"Longer", {"norv", "t", "q", "c", "u"}, "norv ", -1},
                      ManagerMatchCase{"ByteAfterZero", {std::string("a\0b", 3), "t", "q", "c", "u"}, "a", -1},
                      ManagerMatchCase{"TwoEmptyTexts", {"n", "t", "q", "c", ""}, "", 4},
                      ManagerMatchCase{"Unknown", {"n", "t", "q", "c", "u"}, "x", -1}),
    [](const ::testing::TestParamInfo<ManagerMatchCase>& info) { return std::string(info.param.name); });

TEST_F(InterfaceSetTest, CopiesGoBackToTheManagerThatMadeThem)
{
    m_norv.AddDevice("dev", 1);
    m_norv.AddChannel("dev", "chan-1", 1);
    m_quelt.AddDevice(50, "SN50");
    m_quelt.AddChannel(50, 501, 1);
    m_transport.AddChannel(60, 601, 1);
    Register();

    std::vector<IAbstractChannel*> copies = {
        Registry().CreateChannelCopyByID("chan-1", "norv"),
        Registry().CreateChannelCopyByID("chan-1", 501, "norv"),
        Registry().CreateChannelCopyByID(501u, "quelt"),
        Registry().CreateChannelCopyByID("chan-1", 501, "quelt"),
    };
    std::vector<IAbstractChannel*> transportCopies;
    ASSERT_TRUE(m_transport.CreateChannelCopys(transportCopies, 60));
    copies.insert(copies.end(), transportCopies.begin(), transportCopies.end());
    for (IAbstractChannel* copy : copies)
    {
        ASSERT_NE(copy, nullptr);
    }
    EXPECT_EQ(m_norv.Outstanding(), 2u);
    EXPECT_EQ(m_quelt.Outstanding(), 2u);
    EXPECT_NE(dynamic_cast<IAbstractQueltChannel*>(copies[2]), nullptr);

    for (IAbstractChannel* copy : copies)
    {
        EXPECT_TRUE(Registry().DestroyChannelCopy(copy));
    }
    EXPECT_EQ(m_norv.CountOf("DestroyChannelCopy"), 2u);
    EXPECT_EQ(m_transport.CountOf("DestroyChannelCopy"), 1u);
    EXPECT_EQ(m_quelt.CountOf("DestroyChannelCopy"), 2u);
    // TearDown: nothing outstanding, nothing given to the wrong manager.
}

// A plug-in may supply several kinds of manager under one plug-in ID; each copy still goes back to its maker.
TEST_F(InterfaceSetTest, ACloudCopyGoesBackToTheCloudManagerWhateverSharesItsPluginID)
{
    m_norv.SetPluginID("shared");
    m_transport.SetPluginID("shared");
    m_quelt.SetPluginID("shared");
    m_norv.AddDevice("dev", 1);
    m_norv.AddChannel("dev", "chan-1", 1);
    m_quelt.AddDevice(50, "SN50");
    m_quelt.AddChannel(50, 501, 1);
    m_transport.AddChannel(60, 601, 1);
    Register();
    IAbstractChannel* cloud = Registry().CreateChannelCopyByID(501u, "shared");
    IAbstractChannel* transport = m_transport.FindChannelByID(601);
    IAbstractChannel* norv = Registry().CreateChannelCopyByID("chan-1", "shared");
    ASSERT_TRUE(cloud != nullptr && transport != nullptr && norv != nullptr);

    EXPECT_TRUE(Registry().DestroyChannelCopy(cloud));
    EXPECT_TRUE(Registry().DestroyChannelCopy(norv));
    m_norv.SetPluginID("norv");
    EXPECT_TRUE(Registry().DestroyChannelCopy(transport));
    EXPECT_EQ(m_quelt.CountOf("DestroyChannelCopy"), 1u);
    EXPECT_EQ(m_norv.CountOf("DestroyChannelCopy"), 1u);
    EXPECT_EQ(m_transport.CountOf("DestroyChannelCopy"), 1u);
    // TearDown: nothing outstanding, nothing given to the wrong manager.
}

TEST_F(InterfaceSetTest, MakerDeviceReleaseAnswerIsFinal)
{
    m_norv.AddDevice("dev", 1);
    m_norv.AddChannel("dev", "chan-1", 1);
    m_transport.SetPluginID("norv");
    m_quelt.SetPluginID("norv");
    Register();
    IAbstractChannel* copy = Registry().CreateChannelCopyByID("chan-1", "norv");
    ASSERT_NE(copy, nullptr);

    m_norv.SetReleaseAnswer(false);
    EXPECT_FALSE(Registry().DestroyChannelCopy(copy));
    EXPECT_EQ(m_transport.CountOf("DestroyChannelCopy"), 0u);
    EXPECT_EQ(m_quelt.CountOf("DestroyChannelCopy"), 0u);

    m_norv.SetReleaseAnswer(true);
    EXPECT_TRUE(Registry().DestroyChannelCopy(copy));
}

TEST_F(InterfaceSetTest, ReleaseOfAChannelNoManagerOwnsIsRefused)
{
    CFakeNorvDeviceManager stranger("stranger");
    stranger.AddDevice("dev", 1);
    stranger.AddChannel("dev", "chan-1", 1);
    IAbstractChannel* copy = stranger.CreateChannelCopy("chan-1");
    Register();

    EXPECT_FALSE(Registry().DestroyChannelCopy(copy));
    EXPECT_FALSE(Registry().DestroyChannelCopy(nullptr));
    for (CFakeDeviceManager* manager : Managers())
    {
        EXPECT_EQ(manager->CountOf("DestroyChannelCopy"), 0u);
    }
    EXPECT_TRUE(stranger.DestroyChannelCopy(copy));
}

struct CopyByKeysCase
{
    const char* name;
    std::string queltPluginId;
    std::string channelGuid;
    std::string pluginId;
    const char* expected; // "norv", "quelt" or nullptr
};

void PrintTo(const CopyByKeysCase& c, std::ostream* os)
{
    *os << c.name;
}

class CopyByKeysTest : public InterfaceSetTest, public ::testing::WithParamInterface<CopyByKeysCase>
{
};

TEST_P(CopyByKeysTest, TriesTheMakerDeviceManagerThenTheCloudManager)
{
    const CopyByKeysCase& c = GetParam();
    m_norv.AddDevice("dev", 1);
    m_norv.AddChannel("dev", "chan-1", 1);
    m_quelt.SetPluginID(c.queltPluginId);
    m_quelt.AddDevice(50, "SN50");
    m_quelt.AddChannel(50, 501, 1);
    Register();

    IAbstractChannel* copy = Registry().CreateChannelCopyByID(c.channelGuid, 501, c.pluginId);
    if (c.expected == nullptr)
    {
        EXPECT_EQ(copy, nullptr);
        return;
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetPluginID(), c.pluginId);
    auto* cloudCopy = dynamic_cast<IAbstractQueltChannel*>(copy);
    ASSERT_EQ(cloudCopy != nullptr, std::string(c.expected) == "quelt");
    // With a shared plug-in ID the registry would hand a cloud copy to the maker-device manager, the first
    // that matches; the copy goes straight back to its maker.
    EXPECT_TRUE(cloudCopy != nullptr ? m_quelt.DestroyChannelCopy(cloudCopy) : m_norv.DestroyChannelCopy(copy));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopyByKeysTest,
    ::testing::Values(CopyByKeysCase{"MakerDeviceKnowsTheGuid", "quelt", "chan-1", "norv", "norv"},
                      CopyByKeysCase{"UnknownGuidFallsThroughToCloud", "norv", "chan-x", "norv", "quelt"},
                      CopyByKeysCase{"UnknownGuidCloudOfAnotherPlugin", "quelt", "chan-x", "norv", nullptr},
                      CopyByKeysCase{"CloudPluginID", "quelt", "chan-1", "quelt", "quelt"},
                      CopyByKeysCase{"NoManagerMatches", "quelt", "chan-1", "other", nullptr}),
    [](const ::testing::TestParamInfo<CopyByKeysCase>& info) { return std::string(info.param.name); });

TEST_F(InterfaceSetTest, CopiesByOneKey)
{
    m_norv.AddDevice("dev", 1);
    m_norv.AddChannel("dev", "chan-1", 1);
    m_quelt.AddDevice(50, "SN50");
    m_quelt.AddChannel(50, 501, 1);
    Register();

    EXPECT_EQ(Registry().CreateChannelCopyByID(501u, "norv"), nullptr);
    IAbstractChannel* cloud = Registry().CreateChannelCopyByID(501u, "quelt");
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(Registry().DestroyChannelCopy(cloud));

    // The plug-in ID is not consulted for a copy by channel GUID.
    IAbstractChannel* byGuid = Registry().CreateChannelCopyByID("chan-1", "anything");
    ASSERT_NE(byGuid, nullptr);
    EXPECT_TRUE(Registry().DestroyChannelCopy(byGuid));

    Registry().SetIAbstractNorvDeviceManager(nullptr);
    EXPECT_EQ(Registry().CreateChannelCopyByID("chan-1", "norv"), nullptr);
}

TEST_F(InterfaceSetTest, OtherElementCopiesGoBackToTheirManager)
{
    m_norv.AddDevice("dev", 1);
    m_norv.AddAlarmInput("dev", "in-1", 1);
    m_norv.AddRegion("dev", "reg-1", 1);
    m_calvor.AddZone(70, 3);
    Register();

    std::vector<IAbstractAlarmInput*> inputs;
    std::vector<IAbstractRegion*> regions;
    std::vector<IAbstractRegion*> zones;
    ASSERT_TRUE(m_norv.CreateAlarmInputCopys(inputs, "dev"));
    ASSERT_TRUE(m_norv.CreateRegionCopys(regions, "dev"));
    ASSERT_TRUE(m_calvor.CreateZoneCopys(zones, 70));
    ASSERT_EQ(inputs.size() + regions.size() + zones.size(), 3u);

    EXPECT_TRUE(Registry().DestroyAlarmInputCopy(inputs[0]));
    EXPECT_TRUE(Registry().DestroyRegionCopy(regions[0]));
    EXPECT_TRUE(Registry().DestroyRegionCopy(zones[0]));
    EXPECT_EQ(m_calvor.CountOf("DestroyRegionCopy"), 1u);
}

class FreshRecordTest;

// Look-ups that fill one record: the manager fails after writing into the record it was handed.
struct FreshRecordCase
{
    const char* name;
    std::function<void(FreshRecordTest&)> fail;
    std::function<bool(std::string& marker)> lookUp; // false when the registry refused; marker = record field
};

void PrintTo(const FreshRecordCase& c, std::ostream* os)
{
    *os << c.name;
}

class FreshRecordTest : public InterfaceSetTest, public ::testing::WithParamInterface<FreshRecordCase>
{
public:
    CFakeNorvDeviceManager& Norv() { return m_norv; }
    CFakeQueltManager& Quelt() { return m_quelt; }
    CFakeCalvorDeviceManager& Calvor() { return m_calvor; }
};

TEST_P(FreshRecordTest, FillsTheRecordOnlyOnTrue)
{
    const FreshRecordCase& c = GetParam();
    m_norv.AddDevice("dev", 1)->stRecord.stDetail.stLoginParam.strAddress = "10.0.0.1";
    m_quelt.AddDevice(50, "SN50");
    m_calvor.AddDevice(70);
    Register();

    std::string marker = "kept";
    EXPECT_TRUE(c.lookUp(marker));
    EXPECT_NE(marker, "kept");

    c.fail(*this);
    marker = "kept";
    EXPECT_FALSE(c.lookUp(marker));
    EXPECT_EQ(marker, "kept");
}

bool ByLoginID(std::string& marker)
{
    AbstractNorvDeviceStruct record;
    record.strPluginID = marker;
    const bool found = Registry().GetAbstractDeviceStruct(record, 1);
    marker = record.strPluginID;
    return found;
}

bool ByDeviceGUID(std::string& marker)
{
    AbstractNorvDeviceStruct record;
    record.strPluginID = marker;
    const bool found = Registry().GetAbstractDeviceStructByDeviceGUID(record, "dev");
    marker = record.strPluginID;
    return found;
}

bool ByDeviceID(std::string& marker)
{
    AbstractDeviceStruct record;
    record.strPluginID = marker;
    const bool found = Registry().GetAbstractDeviceStructByDeviceID(record, 70);
    marker = record.strPluginID;
    return found;
}

bool BySerial(std::string& marker)
{
    AbstractQueltStruct record;
    record.strPluginID = marker;
    const bool found = Registry().GetAbstractQueltStructBySN(record, "SN50");
    marker = record.strPluginID;
    return found;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreshRecordTest,
    ::testing::Values(FreshRecordCase{"DeviceByLoginID",
                                      [](FreshRecordTest& t) { t.Norv().Fail("GetDeviceStructForLoginID"); },
                                      ByLoginID},
                      FreshRecordCase{"DeviceByGUID",
                                      [](FreshRecordTest& t) { t.Norv().Fail("GetDeviceStructByGUID"); }, ByDeviceGUID},
                      FreshRecordCase{"AlarmPanelByID",
                                      [](FreshRecordTest& t) { t.Calvor().Fail("GetDeviceStructByID"); }, ByDeviceID},
                      FreshRecordCase{"CloudDeviceBySerial",
                                      [](FreshRecordTest& t) { t.Quelt().Fail("GetQueltStructBySN"); }, BySerial}),
    [](const ::testing::TestParamInfo<FreshRecordCase>& info) { return std::string(info.param.name); });

TEST_F(InterfaceSetTest, ElementRecordsThroughADeviceCopy)
{
    auto device = m_norv.AddDevice("dev", 1);
    device->mapDoors[2].strDoorName = "Gate";
    device->mapCardReaders[3].strCardReaderName = "Reader";
    device->mapAlarmInputs[4].strAlarmInputName = "Smoke";
    device->mapRegions[5].strRegionName = "Hall";
    Register();

    AbstractACSDoorStruct door;
    AbstractACSCardReaderStruct reader;
    AbstractAlarmInputStruct input;
    AbstractRegionStruct region;
    EXPECT_TRUE(Registry().GetDoorStructByDeviceGUIDAndDoorNo(door, "dev", 2));
    EXPECT_TRUE(Registry().GetCardReaderStructByDeviceGUIDAndCardReaderNo(reader, "dev", 3));
    EXPECT_TRUE(Registry().GetAlarmInputStructByDeviceGUIDAndAlarmInputNo(input, "dev", 4));
    EXPECT_TRUE(Registry().GetRegionStructByDeviceGUIDAndRegionInputNo(region, "dev", 5));
    EXPECT_EQ(door.strDoorName + reader.strCardReaderName + input.strAlarmInputName + region.strRegionName,
              "GateReaderSmokeHall");

    // An unknown number: the device copy writes into its own record, the caller's stays; the copy goes back.
    door.strPluginID = "kept";
    EXPECT_FALSE(Registry().GetDoorStructByDeviceGUIDAndDoorNo(door, "dev", 9));
    EXPECT_EQ(door.strPluginID, "kept");
    EXPECT_FALSE(Registry().GetDoorStructByDeviceGUIDAndDoorNo(door, "no-such-device", 2));
}

TEST_F(InterfaceSetTest, HelpCallInputIsTheFirstOfTheList)
{
    auto device = m_norv.AddDevice("dev", 1);
    Register();
    AbstractAlarmInputStruct input;
    input.strAlarmInputName = "kept";
    EXPECT_FALSE(Registry().GetAbstractHelpAlarmInputStruct(input, 1));
    EXPECT_EQ(input.strAlarmInputName, "kept");

    device->vecHelpAlarmInputs.resize(2);
    device->vecHelpAlarmInputs[0].strAlarmInputName = "first";
    device->vecHelpAlarmInputs[1].strAlarmInputName = "second";
    EXPECT_TRUE(Registry().GetAbstractHelpAlarmInputStruct(input, 1));
    EXPECT_EQ(input.strAlarmInputName, "first");
}

TEST_F(InterfaceSetTest, CloudChannelBySerialAndNumber)
{
    m_quelt.AddDevice(50, "Ab12");
    m_quelt.AddChannel(50, 501, 1);
    m_quelt.AddChannel(50, 502, 2);
    Register();

    AbstractQueltChannelStruct channel;
    EXPECT_TRUE(Registry().GetAbstractQueltChannelStruct(channel, 50, "Ab12", 2));
    EXPECT_EQ(channel.iChannelID, 502);
    channel.iChannelID = -7;
    EXPECT_FALSE(Registry().GetAbstractQueltChannelStruct(channel, 50, "AB12", 2));
    EXPECT_FALSE(Registry().GetAbstractQueltChannelStruct(channel, 50, "Ab12", 3));
    EXPECT_EQ(channel.iChannelID, -7);
}

TEST_F(InterfaceSetTest, CloudChannelsAsPlainChannelRecords)
{
    m_quelt.AddDevice(50, "SN50");
    m_quelt.AddChannel(50, 501, 1)->stRecord.strChannelName = "Porch";
    m_quelt.AddChannel(50, 502, 2)->stRecord.strChannelName = "Yard";
    Register();

    std::vector<AbstractChannelStruct> channels(5);
    EXPECT_TRUE(Registry().GetAbstractChannelStructs(channels, 50u, "quelt"));
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0].strChannelName, "Porch");
    EXPECT_EQ(channels[1].strSN, "SN50");

    channels.assign(1, AbstractChannelStruct());
    EXPECT_FALSE(Registry().GetAbstractChannelStructs(channels, 50u, "Quelt"));
    m_quelt.Fail("GetQueltChannelStructs");
    EXPECT_FALSE(Registry().GetAbstractChannelStructs(channels, 50u, "quelt"));
    EXPECT_EQ(channels.size(), 1u);
}

TEST_F(InterfaceSetTest, LogoutOnlyForTheMakerDeviceManager)
{
    auto device = m_norv.AddDevice("dev", 1);
    Register();

    EXPECT_FALSE(Registry().LogoutAbstractDevice("dev", Device::ENCODE_DEVICE, "transport"));
    EXPECT_FALSE(Registry().LogoutAbstractDevice("other", Device::ENCODE_DEVICE, "norv"));
    EXPECT_EQ(device->iLogoutCount, 0);
    EXPECT_TRUE(Registry().LogoutAbstractDevice("dev", Device::ENCODE_DEVICE, "norv"));
    EXPECT_EQ(device->iLogoutCount, 1);

    Registry().RefreshDeviceOnlineState("dev");
    Registry().RefreshDeviceOnlineState("other");
    EXPECT_EQ(device->iRefreshCount, 1);
}

TEST_F(InterfaceSetTest, EventManagersAreToldInListOrder)
{
    std::vector<std::string> log;
    test::CFakeEventManager first("first", log);
    test::CFakeEventManager second("second", log);
    Registry().SetIAbstractEventManagers({&first, &second});
    Registry().AfterDeleteCamera(12);
    EXPECT_EQ(log, std::vector<std::string>({"first:12", "second:12"}));
    Registry().SetIAbstractEventManagers({});
    Registry().AfterDeleteCamera(13);
    EXPECT_EQ(log.size(), 2u);
}

// Replaces the registry's list of event managers when it is told, as the plug-in host may while a camera goes.
class CListChangingEventManager final : public IAbstractEventManager
{
public:
    CListChangingEventManager(std::vector<IAbstractEventManager*> next, std::vector<std::string>& log)
        : m_next(std::move(next)), m_log(log)
    {
    }
    void OnCameraDeleted(unsigned int cameraId) override
    {
        m_log.push_back("changer:" + std::to_string(cameraId));
        Registry().SetIAbstractEventManagers(m_next);
    }

private:
    std::vector<IAbstractEventManager*> m_next;
    std::vector<std::string>& m_log;
};

TEST_F(InterfaceSetTest, AListSetWhileManagersAreToldLeavesThatRoundToTheListItBeganWith)
{
    std::vector<std::string> log;
    test::CFakeEventManager second("second", log);
    test::CFakeEventManager later("later", log);
    // A longer list takes new storage: a walk of the registry's own list would go on in the freed one.
    CListChangingEventManager changer(std::vector<IAbstractEventManager*>(64, &later), log);
    Registry().SetIAbstractEventManagers({&changer, &second});
    Registry().AfterDeleteCamera(12);
    EXPECT_EQ(log, std::vector<std::string>({"changer:12", "second:12"}));
    log.clear();
    Registry().SetIAbstractEventManagers({&second});
    Registry().AfterDeleteCamera(13);
    EXPECT_EQ(log, std::vector<std::string>({"second:13"}));
    Registry().SetIAbstractEventManagers({});
}
} // namespace
} // namespace tessel
