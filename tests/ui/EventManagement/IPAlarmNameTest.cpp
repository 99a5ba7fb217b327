// The names of recorders' IP alarm inputs and outputs, over every record form, and the camera look-up of the
// event play windows.

#include "ui/EventManagement/IPAlarmName.h"
#include "ui/EventManagement/EventLiveViewControllerPlugin.h"

#include <DaxoSDK/DaxoConfig.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Device IDs by channel entry, from entry 0; the V40 IDs are 16-bit (high byte, low byte).
std::unique_ptr<tagDAXO_IPPARACFG_V31> V31(const std::vector<int>& ids)
{
    auto record = std::make_unique<tagDAXO_IPPARACFG_V31>();
    // Entries that ids does not cover stay at ID 0, which the look-ups treat as no device. The
    // index is not checked below, so ids may hold no more entries than struIPChanInfo.
    std::memset(record.get(), 0, sizeof(*record));
    for (std::size_t k = 0; k < ids.size(); ++k)
    {
        record->struIPChanInfo[k].byIPID = static_cast<std::uint8_t>(ids[k]);
    }
    return record;
}

std::unique_ptr<tagDAXO_IPPARACFG_V40> V40(const std::vector<std::pair<std::size_t, int>>& ids)
{
    auto record = std::make_unique<tagDAXO_IPPARACFG_V40>();
    // Entries not listed in ids keep ID 0, so a test can place devices far apart, such as in
    // entries 0 and 63, without filling the gap.
    std::memset(record.get(), 0, sizeof(*record));
    for (const auto& [entry, id] : ids)
    {
        // An ID above 255 is split over two bytes: 260 is stored as low byte 4 and high byte 1.
        record->struStreamMode[entry].uGetStream.struChanInfo.byDeviceID = static_cast<unsigned char>(id & 0xff);
        record->struStreamMode[entry].uGetStream.struChanInfo.byDeviceIDHigh = static_cast<unsigned char>(id >> 8);
    }
    return record;
}

// Both fields are one byte wide, so the arguments must lie in 0 to 255; an ID of 260 would arrive
// as 4.
DAXO_IPALARMININFO In(int id, int number)
{
    DAXO_IPALARMININFO info{};
    info.byIPID = static_cast<std::uint8_t>(id);
    info.byAlarmIn = static_cast<std::uint8_t>(number);
    return info;
}

DAXO_IPALARMOUTINFO Out(int id, int number)
{
    DAXO_IPALARMOUTINFO info{};
    info.byIPID = static_cast<std::uint8_t>(id);
    info.byAlarmOut = static_cast<std::uint8_t>(number);
    return info;
}

// Unlike the byte-wide records above, this one carries the ID and number uncut, so 260 and 300 can
// be told from 4 and 44.
tagDAXO_IPALARMOUTINFO_V40 Out40(unsigned int id, unsigned int number)
{
    tagDAXO_IPALARMOUTINFO_V40 info{};
    info.dwIPID = id;
    info.dwAlarmOut = number;
    return info;
}

TEST(IPAlarmNameTest, TheV31RecordNamesAfterTheFirstChannelOfTheDevice)
{
    struct Case
    {
        std::vector<int> ids;
        int id;
        int number;
        const char* in;
        const char* out;
    };
    // A name is "D" with the one-based entry, an arrow and the alarm number, the arrow pointing
    // left for an input and right for an output. Device 7 first stands in entry 1, so its input 2
    // gives "D2<-2". A device in no entry gives an empty name.
    const Case cases[] = {
        {{5, 7, 7}, 7, 2, "D2<-2", "D2->2"}, // on two channels: the lower wins
        {{5, 7, 7}, 5, 255, "D1<-255", "D1->255"},
        {{5, 7, 7}, 9, 1, "", ""},
        {{0, 0, 0}, 0, 1, "", ""}, // ID 0 is no IP device, even where entries hold 0
        {std::vector<int>(31, 0), 0, 1, "", ""},
    };
    for (const Case& c : cases)
    {
        std::vector<int> ids = c.ids;
        auto record = V31(ids);
        EXPECT_EQ(Tessel::GetIPAlarmInName(*record, In(c.id, c.number)), c.in) << c.id;
        EXPECT_EQ(Tessel::GetIPAlarmOutName(*record, Out(c.id, c.number)), c.out) << c.id;
    }
    std::vector<int> last(32, 0);
    // Entry 31 is the last of the 32 filled here, so "D32" shows that the search reaches that far.
    last[31] = 40;
    EXPECT_EQ(Tessel::GetIPAlarmOutName(*V31(last), Out(40, 3)), "D32->3");
}

TEST(IPAlarmNameTest, TheV40RecordComparesTheLowByteAndTheGroupedFormTheWholeID)
{
    auto record = V40({{0, 5}, {3, 260}, {5, 260}, {63, 9}});
    struct Case
    {
        // A pointer lets the table include a null record, for which both names must come back
        // empty.
        tagDAXO_IPPARACFG_V40* record;
        int id;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {record.get(), 5, "D1<-2", "D1->2"},
        {record.get(), 4, "D4<-2", "D4->2"}, // 260 has low byte 4
        {record.get(), 9, "D64<-2", "D64->2"},
        {record.get(), 0, "", ""},
        {record.get(), 8, "", ""},
        {nullptr, 5, "", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Tessel::GetIPAlarmInName(c.record, In(c.id, 2)), c.in) << c.id;
        EXPECT_EQ(Tessel::GetIPAlarmOutName(c.record, Out(c.id, 2)), c.out) << c.id;
    }

    struct GroupCase
    {
        unsigned int id;
        unsigned int number;
        int group;
        const char* out;
    };
    // The channel is group * 64 + entry + 1: ID 260 in entry 3 of group 1 gives 64 + 3 + 1 = 68,
    // and ID 5 in entry 0 of group 2 gives 128 + 0 + 1 = 129. Number 300 must come through without
    // being cut to a byte.
    const GroupCase groups[] = {
        {260, 7, 1, "D68->7"}, // entry 3 of group 1
        {260, 7, 0, "D4->7"},  // the lower of its two entries
        {4, 7, 0, ""},         // the high byte counts here
        {5, 300, 2, "D129->300"},
        {0, 1, 0, ""},
    };
    for (const GroupCase& g : groups)
    {
        EXPECT_EQ(Tessel::GetIPAlarmOutName(*record, Out40(g.id, g.number), g.group), g.out) << g.id;
    }
}

TEST(IPAlarmNameTest, TheRecorderEditionTakesTheIDAsTheChannelUpTo63)
{
    // With a null record there is no entry to search, so the names below can come from the ID
    // alone.
    tagDAXO_IPPARACFG_V40* none = nullptr;
    struct Case
    {
        unsigned int id;
        const char* in;
        const char* out;
    };
    const Case cases[] = {{63, "D63<-1", "D63->1"}, {1, "D1<-1", "D1->1"}, {64, "", ""}, {0, "", ""}, {255, "", ""}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(Tessel::GetKelvaIPAlarmInName(none, In(static_cast<int>(c.id), 1)), c.in) << c.id;
        EXPECT_EQ(Tessel::GetKelvaIPAlarmOutName(none, Out(static_cast<int>(c.id), 1)), c.out) << c.id;
        EXPECT_EQ(Tessel::GetKelvaIPAlarmOutName(none, Out40(c.id, 1)), c.out) << c.id;
    }
    // 259 cut to one byte would be 3 and give "D3->1"; the empty name shows that the whole ID is
    // compared with the limit.
    EXPECT_EQ(Tessel::GetKelvaIPAlarmOutName(none, Out40(256 + 3, 1)), "") << "no byte truncation";
}

TEST(EventLiveViewControllerPluginTest, GivesNoCameraWithoutTheFacadeOrForAnUnknownID)
{
    CEventLiveViewControllerPlugin plugin;
    EXPECT_EQ(plugin.ConverIdToPointer(1), nullptr);
    // The look-up must not create the controller as a side effect, so the singleton is still empty
    // after it.
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current(), nullptr) << "none made";

    // From here the controller exists, so the null result below comes from the unknown ID and not
    // from a missing controller. The test owns the object and deletes it; afterwards Current must
    // be null again, or the last look-up would go through a dangling pointer.
    auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    EXPECT_EQ(plugin.ConverIdToPointer(12345), nullptr);
    delete facade;
    EXPECT_EQ(plugin.ConverIdToPointer(12345), nullptr);
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current(), nullptr);
}
} // namespace
