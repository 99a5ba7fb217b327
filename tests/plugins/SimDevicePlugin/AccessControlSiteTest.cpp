// The demo site's access controllers: their doors, card readers and zones through the device layer, their hosts in
// the gateway with their doors' remote-verification time-outs, and their periodic gateway events reaching the alarm
// centre on the door they name.

#include "tests/plugins/SimDevicePlugin/SimSiteTest.h"

#include "logical/ACCEventManage/MultiAuthEventManager.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <Journal/Journal.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PersonelManager.h>
#include <Zebo/Sim.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using SimSiteAccessControl = CSimSiteTest;

constexpr int kDoorRequestAlarm = 201023; // "Wait for Remotely Opening Door"
constexpr int kDoorOpenTimedOutAlarm = 201013;

// Looks a device up by its display name in a fresh list. A failed listing and an unknown name both
// give an empty result, so callers must check before using it. With equal names the first one
// wins.
std::optional<AbstractNorvDeviceStruct> DeviceNamed(IAbstractNorvDeviceManager* manager, const std::string& name)
{
    std::vector<AbstractNorvDeviceStruct> devices;
    if (!manager->GetDeviceStructs(devices))
    {
        return std::nullopt;
    }
    const auto found =
        std::find_if(devices.begin(), devices.end(),
                     [&name](const AbstractNorvDeviceStruct& device) { return device.strDeviceName == name; });
    // Returns a copy, since the vector that found points into ends with this function.
    return found == devices.end() ? std::nullopt : std::optional(*found);
}

TEST_F(SimSiteAccessControl, TheControllersListTheirDoorsReadersAndZonesAndStayOutOfTheGroups)
{
    Start();
    EXPECT_EQ(Groups().size(), kSiteGroups) << "no group for an access controller";
    const auto first = DeviceNamed(Manager(), "ACS Controller 1");
    const auto second = DeviceNamed(Manager(), "ACS Controller 2");
    // Both results are dereferenced below, so an absent controller has to end the test here.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->eDeviceCategory, Device::ACS_DEVICE);
    EXPECT_GE(first->iUserID, 0) << "logged in";
    EXPECT_EQ(first->iChannelCount, 0);
    EXPECT_EQ(first->stDetail.iAlarmOutputCount, 2);

    std::vector<IAbstractACSDoor*> doors;
    ASSERT_TRUE(Manager()->CreateDoorCopys(doors, first->strDeviceGUID, 0));
    // The door copies belong to the caller and must be handed back. The guard does so even when a
    // later assertion ends the test early.
    CScopeGuard giveBack(
        [&doors]
        {
            for (IAbstractACSDoor* door : doors)
            {
                // EXPECT and not ASSERT: a fatal check would leave the lambda at the first failure
                // and keep the remaining doors from being returned.
                EXPECT_TRUE(Manager()->DestroyDoorCopy(door));
            }
        });
    ASSERT_EQ(doors.size(), 2u);
    EXPECT_EQ(doors[0]->GetDoorName(), "Door 1");
    EXPECT_EQ(doors[1]->GetDoorNo(), 2);
    EXPECT_TRUE(doors[0]->IsOnline());
    EXPECT_EQ(doors[0]->GetDeviceCategoty(), Device::ACS_DEVICE);

    AbstractACSDoorStruct door;
    ASSERT_TRUE(Manager()->GetACSDoorStructByGUID(door, doors[0]->GetDoorGUID()));
    EXPECT_EQ(door.strDeviceName, "ACS Controller 1");
    EXPECT_EQ(door.strDeviceGUID, first->strDeviceGUID);
    EXPECT_EQ(door.strDoorName, "Door 1");
    EXPECT_EQ(door.iDoorNo, 1);
    // A door's GUID is its controller's GUID followed by "-D" and the door number. This
    // well-formed one names door 9, which the controller does not have, so the lookup must report
    // failure.
    EXPECT_FALSE(Manager()->GetACSDoorStructByGUID(door, first->strDeviceGUID + "-D9"));
    IAbstractACSDoor* found = Manager()->FindDoorByGUID(doors[1]->GetDoorGUID());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetDoorName(), "Door 2");
    // The door found by GUID is returned separately, as the guard above covers just the pointers
    // in doors.
    EXPECT_TRUE(Manager()->DestroyDoorCopy(found));

    IAbstractNorvDevice* device = Manager()->CreateDeviceCopy(first->strDeviceGUID);
    ASSERT_NE(device, nullptr);
    // Guards run in reverse order, so the device copy is given back before the doors.
    CScopeGuard giveDevice([device] { Manager()->DestroyDeviceCopy(device); });
    AbstractACSCardReaderStruct reader;
    ASSERT_TRUE(device->GetCardReaderStructByNo(reader, 2));
    EXPECT_EQ(reader.strCardReaderName, "Reader 2");
    EXPECT_EQ(reader.strDeviceGUID, first->strDeviceGUID);
    EXPECT_FALSE(device->GetCardReaderStructByNo(reader, 5));
    AbstractRegionStruct zone;
    ASSERT_TRUE(device->GetRegionStructByNo(zone, 2));
    EXPECT_EQ(zone.strRegionName, "Zone 2");
    // The same structure is filled again, this time through the manager with the login ID. The
    // name changing from "Zone 2" to "Zone 1" shows that the second call wrote it.
    ASSERT_TRUE(Manager()->GetRegionStruct(zone, 1, first->iUserID));
    EXPECT_EQ(zone.strRegionName, "Zone 1");
    AbstractACSDoorStruct byNo;
    ASSERT_TRUE(device->GetDoorStructByNo(byNo, 2));
    // Looking up by number and listing the doors must lead to the same door.
    EXPECT_EQ(byNo.strDoorGUID, doors[1]->GetDoorGUID());

    // A camera has none of them.
    const auto recorder = DeviceNamed(Manager(), "Lobby NVR");
    ASSERT_TRUE(recorder);
    std::vector<IAbstractACSDoor*> none;
    // A device without doors is not an error: the call succeeds and leaves the list empty, so its
    // return value alone does not say whether there are doors. Nothing has to be handed back here.
    EXPECT_TRUE(Manager()->CreateDoorCopys(none, recorder->strDeviceGUID, 0));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(recorder->eDeviceCategory, Device::ENCODE_DEVICE);
}

TEST_F(SimSiteAccessControl, TheFirstControllersDoorRequestsReachTheCentreOnItsDoorWithThirtySecondsToDecide)
{
    // The laid-out site, its door request and door alarm every second.
    std::string site = ReadFile("SimSite.xml");
    for (const std::string slow : {"Door=\"1\" Every=\"75\"", "Door=\"2\" Every=\"100\""})
    {
        const std::size_t at = site.find(slow);
        // Stops the test if the site file's wording has changed; replacing at npos would throw
        // instead.
        ASSERT_NE(at, std::string::npos) << slow;
        // The first nine characters are the door attribute and the space after it, so Door="1"
        // Every="75" becomes Door="1"  Every="1". The doubled space does no harm in XML. This has
        // to be written back before Start.
        site.replace(at, slow.size(), slow.substr(0, 9) + " Every=\"1\"");
    }
    WriteFile("SimSite.xml", site);
    Start();
    const auto first = DeviceNamed(Manager(), "ACS Controller 1");
    ASSERT_TRUE(first);

    // The events arrive on their own timing, so the test waits for one. The assertion also makes
    // front() below valid.
    ASSERT_TRUE(WaitFor([&] { return !m_hearer.OfType(kDoorRequestAlarm).empty(); }));
    EXPECT_EQ(m_hearer.OfType(kDoorRequestAlarm).front().objectGUID, first->strDeviceGUID + "-D1");
    // The two event types are told apart by door as well: the request names door 1, the time-out
    // alarm door 2.
    ASSERT_TRUE(WaitFor([&] { return !m_hearer.OfType(kDoorOpenTimedOutAlarm).empty(); }));
    EXPECT_EQ(m_hearer.OfType(kDoorOpenTimedOutAlarm).front().objectGUID, first->strDeviceGUID + "-D2");

    // The queue asks the controller's host in the gateway for its door's time-out.
    auto* events = Tamber::CSingleton<Tessel::CMultiAuthEventManager>::Instance();
    // The event manager is a singleton, so events left in it would be seen by later tests.
    CScopeGuard clear([events] { events->ClearEvents(); });
    // Emptied right before the call under test, so that the start-up's own gateway calls do not
    // enter the count below.
    Journal::Clear();
    const auto event = events->CreateMultiAuthEvent(first->strDeviceGUID + "-D1", std::time(nullptr) + 5);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->GetInterval(), 30);
    const auto entries = Journal::Entries();
    // Name and full argument text must both match exactly once: no query, a repeated one or one
    // for another door fails.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [&](const Journal::Entry& entry) {
                                return entry.name == "Zebo_GetDevConfig" &&
                                       entry.args == first->strDeviceGUID + ", 4030, 1";
                            }),
              1);
    std::string deviceName;
    std::string doorName;
    std::time_t eventTime = 0;
    event->GetEventInfo(deviceName, doorName, eventTime);
    EXPECT_EQ(deviceName, "ACS Controller 1");
    EXPECT_EQ(doorName, "Door 1");
}

TEST_F(SimSiteAccessControl, TheControllersAreHostsOfTheGatewayWithTheDemosRulesAndTheirCardsHolders)
{
    Start();
    const auto first = DeviceNamed(Manager(), "ACS Controller 1");
    const auto second = DeviceNamed(Manager(), "ACS Controller 2");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(ZeboSim::HostName(first->strDeviceGUID), "ACS Controller 1");
    EXPECT_EQ(ZeboSim::HostName(second->strDeviceGUID), "ACS Controller 2");
    EXPECT_EQ(ZeboSim::Rules(first->strDeviceGUID).size(), 3u);
    // Together with the two names above, this shows that the recorder and the other devices of the
    // site are not registered as hosts.
    EXPECT_EQ(ZeboSim::HostGuids().size(), 2u) << "only the access controllers";
    PersonInfo holder;
    ASSERT_TRUE(CPersonelManager().GetPersonByCardNo("10086", holder)) << "the card of the hosts' card rule";
    EXPECT_EQ(holder.strName, "Alice Chen");

    // The second controller keeps no time-out: its doors wait the default 10 seconds.
    auto* events = Tamber::CSingleton<Tessel::CMultiAuthEventManager>::Instance();
    CScopeGuard clear([events] { events->ClearEvents(); });
    const auto event = events->CreateMultiAuthEvent(second->strDeviceGUID + "-D1", std::time(nullptr) + 5);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->GetInterval(), 10);

    // A rule written while the client runs stays when the plug-in starts again in the same process.
    ZeboSim::SetRule(first->strDeviceGUID, {{"id", "7"}, {"model", "1"}, {"cardNo", "10087"}});
    Stop();
    Start(false);
    EXPECT_EQ(ZeboSim::Rules(first->strDeviceGUID).count(7), 1u);
}
} // namespace
} // namespace tessel::test
