// The rules over the recorder's IP-parameter record, on crafted records.
#include "ui/Kelva/IPChannelRules.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
using namespace Tessel::IPChannel;
using ::testing::ElementsAre;

// The zeroed record is the common starting point: a slot with type 0 and device number 0 counts as
// free, and an entry with byEnable 0 is unused, so a fresh record has room everywhere. The default
// first digital channel 1 leaves no analogue positions, which makes slot k channel k + 1.
std::unique_ptr<tagDAXO_IPPARACFG_V40> Record(unsigned int first = 1)
{
    auto record = std::make_unique<tagDAXO_IPPARACFG_V40>();
    std::memset(record.get(), 0, sizeof(*record));
    record->dwStartDChan = first;
    return record;
}

// Builds a request for the direct way. AddressKind is not set here, so the cases rely on the
// type's own default choosing that way; the server cases overwrite it afterwards. strcpy does not
// check lengths, so a text passed in must fit the request's field, which is wider than the
// recorder's: one case passes a domain name of 82 characters.
tagAddDevChannelInfo Direct(const char* address, unsigned short port, int channel, const char* user = "admin",
                            const char* password = "Pass.Word-1")
{
    tagAddDevChannelInfo info;
    std::strcpy(info.Address, address);
    std::strcpy(info.UserName, user);
    std::strcpy(info.Password, password);
    info.Port = port;
    info.ChannelNo = channel;
    return info;
}

// The device number counts from 1: device 1 is struIPDevInfo[0], and 0 marks the slot as free.
// Only the low byte is written, so a case that needs byDeviceIDHigh sets it itself.
void DirectSlot(tagDAXO_IPPARACFG_V40& record, int slot, int device, int channel, unsigned char online = 1)
{
    record.struStreamMode[slot].byGetStreamType = 0;
    record.struStreamMode[slot].uGetStream.struChanInfo.byEnable = online;
    record.struStreamMode[slot].uGetStream.struChanInfo.byDeviceID = static_cast<unsigned char>(device);
    record.struStreamMode[slot].uGetStream.struChanInfo.byChannel = static_cast<unsigned char>(channel);
}

// The entry index counts from 0, one less than the device number a slot uses for it: Entry(record,
// 0, ...) is what DirectSlot(record, slot, 1, ...) points at. Only the IPv4 field is filled, so a
// device known by its domain name has to be written by hand.
void Entry(tagDAXO_IPPARACFG_V40& record, int entry, const char* ipv4, unsigned short port, const char* user = "admin",
           const char* password = "Pass.Word-1")
{
    record.struIPDevInfo[entry].byEnable = 1;
    std::strcpy(record.struIPDevInfo[entry].sIpV4, ipv4);
    std::strcpy(record.struIPDevInfo[entry].sUserName, user);
    std::strcpy(record.struIPDevInfo[entry].sPassword, password);
    record.struIPDevInfo[entry].wDVRPort = port;
}

// Reduces a listing to its channel numbers, so that one ElementsAre checks which channels are
// listed and in what order.
std::vector<int> Numbers(const std::vector<ListedChannel>& channels)
{
    std::vector<int> numbers;
    for (const ListedChannel& channel : channels)
    {
        numbers.push_back(channel.channelNo);
    }
    return numbers;
}

TEST(IPChannelRules, TheListingWalksAnalogueThenDigitalPositionsAndFallsBackOnARefusedRead)
{
    tagDAXO_DEVICEINFO_V30 login{};
    // Start 1 and count 3 matter only for the fallback at the end; the two listings made from a
    // record must not be limited to three channels.
    login.byStartChan = 1;
    login.byChanNum = 3;

    // First digital channel 1: no analogue position, slots 0 to 63; way 0 needs a device number.
    auto all = Record(1);
    DirectSlot(*all, 0, 1, 1, 1);
    // The enable byte 0 makes the channel offline, not absent: slot 5 is still listed, as channel
    // 6.
    DirectSlot(*all, 5, 2, 1, 0);
    DirectSlot(*all, 6, 0, 1, 1);              // free
    all->struStreamMode[63].byGetStreamType = 2; // another way: listed, online
    const std::vector<ListedChannel> listed = ListChannels(all.get(), login);
    EXPECT_THAT(Numbers(listed), ElementsAre(1, 6, 64));
    EXPECT_TRUE(listed[0].online);
    EXPECT_FALSE(listed[1].online);
    EXPECT_TRUE(listed[2].online);

    // First digital channel 33: analogue positions 0 to 31 by their enable bytes, then slots 0 to 31 only.
    auto mixed = Record(33);
    // With 33 as the first digital channel, positions 0 to 31 are analogue. Enable byte 0 gives
    // channel 1 and byte 31 gives channel 32; digital slot 0 then follows as channel 33 and slot
    // 31 as channel 64. Slot 32 would be channel 65 and is dropped.
    mixed->byAnalogChanEnable[0] = 1;
    mixed->byAnalogChanEnable[31] = 1;
    DirectSlot(*mixed, 0, 1, 1);
    DirectSlot(*mixed, 31, 1, 2);
    DirectSlot(*mixed, 32, 1, 3); // beyond position 63
    EXPECT_THAT(Numbers(ListChannels(mixed.get(), login)), ElementsAre(1, 32, 33, 64));

    // Without a record the numbers come from the login alone: 1, 2 and 3, counted up from
    // byStartChan and taken as online.
    const std::vector<ListedChannel> fallback = ListChannels(nullptr, login);
    EXPECT_THAT(Numbers(fallback), ElementsAre(1, 2, 3));
    EXPECT_TRUE(fallback[2].online);
}

TEST(IPChannelRules, FreeSlotsAreEmptyDirectSlotsAndDisabledServerSlotsButNeverAnotherKind)
{
    struct Case
    {
        unsigned char type;
        unsigned char device;
        unsigned char enabled;
        bool free;
    };
    // The second case is a direct slot that names a device but is offline: the device number alone
    // keeps it occupied. Types 3 and 1 stay occupied even with their fields at zero, because
    // nothing about them is known to mean empty.
    const Case cases[] = {{0, 0, 0, true}, {0, 1, 0, false}, {2, 0, 0, true}, {2, 0, 1, false},
                          {5, 0, 0, true}, {5, 0, 1, false}, {3, 0, 0, false}, {1, 0, 0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto record = Record();
        // Type 3 is never free, so filling the whole record with it leaves slot 7 as the only
        // candidate. The answer can then only be 7, or -1 for no free slot.
        for (tagDAXO_STREAM_MODE& slot : record->struStreamMode)
        {
            slot.byGetStreamType = 3;
        }
        tagDAXO_STREAM_MODE& slot = record->struStreamMode[7];
        slot.byGetStreamType = c.type;
        slot.uGetStream.struChanInfo.byDeviceID = c.device;
        // Each server way has its own enable byte in its own structure, so the flag is written
        // through the member that belongs to the type. For the other types the enabled column has
        // no effect.
        if (c.type == 2)
        {
            slot.uGetStream.struDDNSStream.byEnable = c.enabled;
        }
        if (c.type == 5)
        {
            slot.uGetStream.struHkDDNSStream.byEnable = c.enabled;
        }
        EXPECT_EQ(FreeSlot(*record), c.free ? 7 : -1);
    }
}

// The steps build on one record: each placement depends on the entries and slots the earlier ones
// left, so their order matters.
TEST(IPChannelRules, DirectChannelsShareAMatchingEntrySkipWhatIsPresentAndNeedAFreeEntry)
{
    auto record = Record();
    int slot = -1;
    ASSERT_EQ(PlaceChannel(*record, Direct("192.0.2.41", 8000, 1), slot), Placed::Written);
    EXPECT_EQ(slot, 0);
    // Address, port, user name and password all match entry 0, so only a new slot is used. The
    // slot refers to the entry by its number counted from 1, hence device 1.
    ASSERT_EQ(PlaceChannel(*record, Direct("192.0.2.41", 8000, 2), slot), Placed::Written);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(record->struStreamMode[1].uGetStream.struChanInfo.byDeviceID, 1) << "the same device shares entry 1";
    EXPECT_EQ(record->struIPDevInfo[1].byEnable, 0);
    // Another password is another entry.
    ASSERT_EQ(PlaceChannel(*record, Direct("192.0.2.41", 8000, 3, "admin", "Other.Pass-2"), slot), Placed::Written);
    EXPECT_EQ(record->struStreamMode[2].uGetStream.struChanInfo.byDeviceID, 2);
    // A channel a slot already carries for the matching entry is skipped without a write.
    const tagDAXO_IPPARACFG_V40 before = *record;
    EXPECT_EQ(PlaceChannel(*record, Direct("192.0.2.41", 8000, 2), slot), Placed::Present);
    EXPECT_EQ(std::memcmp(&before, record.get(), sizeof(before)), 0);
    // No matching and no free entry: skipped.
    for (int e = 0; e < kEntries; ++e)
    {
        record->struIPDevInfo[e].byEnable = 1;
    }
    EXPECT_EQ(PlaceChannel(*record, Direct("192.0.2.99", 8000, 1), slot), Placed::NoEntry);
    // A full record.
    auto full = Record();
    // The opposite shortage: no entry is enabled, so the device itself would have room, but each
    // slot names a device and none is left for the channel.
    for (int k = 0; k < kSlots; ++k)
    {
        DirectSlot(*full, k, 1, k + 1);
    }
    EXPECT_EQ(PlaceChannel(*full, Direct("192.0.2.41", 8000, 70), slot), Placed::Full);
}

// The recorder's fields are shorter than the request's: 40 characters of user name are kept as 32,
// 20 of password as 16. A comparison of the uncut request with the stored text would never match,
// so the second channel would take another entry and a repeated one would not be recognised. Both
// sides must be compared as cut.
TEST(IPChannelRules, ADeviceWhoseTextsOverrunTheEntrysFieldsIsFoundAgainByWhatTheEntryKeeps)
{
    const std::string user(40, 'u');
    const std::string password(20, 'p');
    const std::string domain = std::string(70, 'd') + ".example.org";
    struct Case
    {
        const char* what;
        tagAddDevChannelInfo first;
    };
    const Case cases[] = {{"user name", Direct("192.0.2.41", 8000, 1, user.c_str())},
                          {"password", Direct("192.0.2.41", 8000, 1, "admin", password.c_str())},
                          {"domain name", Direct(domain.c_str(), 8000, 1)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto record = Record();
        // The same device with another channel number, so anything beyond a second slot would come
        // from a failed match.
        tagAddDevChannelInfo second = c.first;
        second.ChannelNo = 2;
        int slot = -1;
        ASSERT_EQ(PlaceChannel(*record, c.first, slot), Placed::Written);
        ASSERT_EQ(PlaceChannel(*record, second, slot), Placed::Written);
        EXPECT_EQ(record->struStreamMode[1].uGetStream.struChanInfo.byDeviceID, 1) << "one entry for the device";
        EXPECT_EQ(record->struIPDevInfo[1].byEnable, 0);
        EXPECT_EQ(PlaceChannel(*record, c.first, slot), Placed::Present);
        EXPECT_TRUE(HasAdded(record.get(), second));
    }
}

TEST(IPChannelRules, EachWayEncodesItsFieldsCutToTheirWidthsAndLeavesTheOtherBytes)
{
    const std::string longUser(40, 'u');
    const std::string longPassword(20, 'p');
    // Direct: the address lands in exactly one field, by its form.
    struct Address
    {
        const char* text;
        std::size_t offset; // within the entry
    };
    // The form of the text picks the field: dotted IPv4 at offset 116, a text with colons at 132,
    // and other names in the domain field at 52.
    const Address addresses[] = {{"192.0.2.41", 116}, {"2001:db8::41", 132}, {"camera.example.org", 52}};
    for (const Address& address : addresses)
    {
        SCOPED_TRACE(address.text);
        auto record = Record();
        // Old bytes are laid over offsets 52 to 259, the whole address area. The encoder must
        // clear the fields it does not use, or a reused entry would carry a second, stale address.
        std::memset(record->struIPDevInfo[0].byDomain, 'x', 208);
        // A marker in a part of the slot that the direct way does not use; it must survive the
        // write.
        record->struStreamMode[0].uGetStream.byRes[100] = 0x5A;
        int slot = -1;
        ASSERT_EQ(PlaceChannel(*record, Direct(address.text, 8000, 7, longUser.c_str(), longPassword.c_str()), slot),
                  Placed::Written);
        const auto* entry = reinterpret_cast<const unsigned char*>(&record->struIPDevInfo[0]);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry + address.offset)), address.text);
        for (std::size_t at = 52; at < 260; ++at)
        {
            const bool inAddress = at >= address.offset && at < address.offset + std::strlen(address.text);
            if (!inAddress)
            {
                ASSERT_EQ(entry[at], 0) << at;
            }
        }
        // A text that fills its field has no terminating zero, so it is read with FieldText and
        // the field's width instead of as a C string.
        EXPECT_EQ(FieldText(record->struIPDevInfo[0].sUserName, 32), std::string(32, 'u'));
        EXPECT_EQ(FieldText(record->struIPDevInfo[0].sPassword, 16), std::string(16, 'p'));
        EXPECT_EQ(record->struIPDevInfo[0].wDVRPort, 8000);
        EXPECT_EQ(record->struStreamMode[0].uGetStream.struChanInfo.byChannel, 7);
        EXPECT_EQ(record->struStreamMode[0].uGetStream.struChanInfo.byDeviceIDHigh, 0);
        EXPECT_EQ(record->struStreamMode[0].uGetStream.byRes[100], 0x5A);
    }
    // IP server and the dynamic DNS service.
    tagAddDevChannelInfo server = Direct("", 0, 3, longUser.c_str(), longPassword.c_str());
    server.AddressKind = kKindIPServer;
    std::strcpy(server.ServerAddress, "198.51.100.7");
    server.ServerPort = 7071;
    std::strcpy(server.DeviceName, std::string(40, 'n').c_str());
    std::strcpy(server.SerialNumber, "SER123");
    auto record = Record();
    int slot = -1;
    ASSERT_EQ(PlaceChannel(*record, server, slot), Placed::Written);
    const auto& ddns = record->struStreamMode[0].uGetStream.struDDNSStream;
    EXPECT_EQ(record->struStreamMode[0].byGetStreamType, 2);
    EXPECT_EQ(ddns.byEnable, 1);
    EXPECT_EQ(FieldText(ddns.sIPServerIpV4, 16), "198.51.100.7");
    EXPECT_EQ(ddns.wIPServerPort, 7071);
    // The length counts what the field keeps: the 40 characters of the name are cut to 32, and the
    // length says 32. The serial number fits, so its length is its own 6.
    EXPECT_EQ(ddns.wDevNameLen, 32);
    EXPECT_EQ(ddns.wSerialLen, 6);
    EXPECT_EQ(FieldText(ddns.sUserName, 32).size(), 32u);
    EXPECT_EQ(FieldText(ddns.sPassword, 16).size(), 16u);
    EXPECT_EQ(ddns.byChannel, 3);
    // The request still holds the uncut texts, so finding it again shows that the presence test
    // cuts them too.
    EXPECT_TRUE(HasAdded(record.get(), server));

    // Copied from the IP-server request, with the same server, credentials and channel 3. It is
    // still written, to slot 1, because a slot of another way does not count as the same channel.
    tagAddDevChannelInfo mirodyn = server;
    mirodyn.AddressKind = kKindMirodyn;
    mirodyn.ServerPort = 80;
    std::strcpy(mirodyn.DeviceName, "garden-cam");
    ASSERT_EQ(PlaceChannel(*record, mirodyn, slot), Placed::Written);
    EXPECT_EQ(slot, 1);
    const auto& hk = record->struStreamMode[1].uGetStream.struHkDDNSStream;
    EXPECT_EQ(record->struStreamMode[1].byGetStreamType, 5);
    EXPECT_EQ(FieldText(hk.byDDNSDomain, 64), "198.51.100.7");
    EXPECT_EQ(hk.wPort, 80);
    EXPECT_EQ(FieldText(hk.byDeviceIdentify, 32), "garden-cam");
    EXPECT_EQ(hk.wAliasLen, 10);
    EXPECT_EQ(hk.byChannel, 3);
    // The serial number is not compared for the dynamic DNS way.
    std::strcpy(mirodyn.SerialNumber, "OTHER");
    EXPECT_TRUE(HasAdded(record.get(), mirodyn));
    mirodyn.ChannelNo = 4;
    EXPECT_FALSE(HasAdded(record.get(), mirodyn));
}

TEST(IPChannelRules, PresenceTestsFollowTheirWayAndIgnoreDeviceNumbersOutsideTheEntries)
{
    auto record = Record();
    Entry(*record, 0, "192.0.2.41", 8000);
    // Device 2 is known by its domain name only; its user name and password stay empty, which the
    // presence tests accept.
    std::strcpy(reinterpret_cast<char*>(record->struIPDevInfo[1].byDomain), "cam.example.org");
    record->struIPDevInfo[1].byEnable = 1;
    record->struIPDevInfo[1].wDVRPort = 8000;
    DirectSlot(*record, 0, 1, 1);
    DirectSlot(*record, 1, 2, 1);
    DirectSlot(*record, 2, 65, 5); // no such entry
    DirectSlot(*record, 3, 0, 6);  // free
    record->struStreamMode[4].uGetStream.struChanInfo.byDeviceIDHigh = 1;
    DirectSlot(*record, 4, 1, 9); // matched by the low byte alone
    record->struStreamMode[4].uGetStream.struChanInfo.byDeviceIDHigh = 1;

    // User name and password are ignored here, unlike in PlaceChannel, where another password
    // leads to another entry. Presence depends on address, port and channel.
    EXPECT_TRUE(HasAdded(record.get(), Direct("192.0.2.41", 8000, 1, "someone", "else")));
    EXPECT_TRUE(HasAdded(record.get(), Direct("cam.example.org", 8000, 1)));
    EXPECT_TRUE(HasAdded(record.get(), Direct("192.0.2.41", 8000, 9)));
    EXPECT_FALSE(HasAdded(record.get(), Direct("192.0.2.41", 8001, 1)));
    // Channel 5 appears only in slot 2, whose device number 65 lies past the last entry. Such a
    // slot must be skipped before the number is used as an index.
    EXPECT_FALSE(HasAdded(record.get(), Direct("192.0.2.41", 8000, 5)));
    EXPECT_FALSE(HasAdded(record.get(), Direct("192.0.2.41", 8000, 6)));
    EXPECT_FALSE(HasAdded(nullptr, Direct("192.0.2.41", 8000, 1)));
    tagAddDevChannelInfo other = Direct("192.0.2.41", 8000, 1);
    // An address kind with no way of its own matches nothing, even though the address, port and
    // channel are those of slot 0.
    other.AddressKind = 7;
    EXPECT_FALSE(HasAdded(record.get(), other));

    EXPECT_TRUE(HasAddedDirect(record.get(), "192.0.2.41", 8000, 1));
    EXPECT_FALSE(HasAddedDirect(record.get(), "cam.example.org", 8000, 1)) << "domains are not compared";
    EXPECT_FALSE(HasAddedDirect(record.get(), "192.0.2.41", 8000, 5));
    EXPECT_FALSE(HasAddedDirect(nullptr, "192.0.2.41", 8000, 1));
}
} // namespace

namespace
{
// Checks raw bytes, so a cleared structure is shown to be zero in its padding and reserved bytes
// as well.
bool Zero(const void* bytes, std::size_t size)
{
    const auto* data = static_cast<const unsigned char*>(bytes);
    return std::all_of(data, data + size, [](unsigned char b) { return b == 0; });
}
} // namespace

// An entry may be shared by several slots, so it can be cleared only when no other channel of that
// device remains. The removals run in order on one record, and each one changes what the next
// finds.
TEST(IPChannelRules, RemovingADirectChannelKeepsItsDeviceWhileAnotherDeviceChannelUsesIt)
{
    auto record = Record();
    Entry(*record, 0, "192.0.2.41", 8000);
    Entry(*record, 1, "192.0.2.42", 8000);
    DirectSlot(*record, 0, 1, 1);
    DirectSlot(*record, 1, 1, 2);
    DirectSlot(*record, 2, 2, 1);
    DirectSlot(*record, 3, 2, 1); // the same device channel again: no other user

    // One of two device channels of device 1: the device stays, the slot is emptied.
    EXPECT_TRUE(RemoveChannel(*record, 0, 1));
    EXPECT_TRUE(Zero(&record->struStreamMode[0].uGetStream, 36));
    EXPECT_EQ(record->struStreamMode[0].byGetStreamType, kDirect);
    EXPECT_STREQ(record->struIPDevInfo[0].sIpV4, "192.0.2.41");
    // The last one takes the device along.
    EXPECT_TRUE(RemoveChannel(*record, 1, 2));
    EXPECT_TRUE(Zero(&record->struIPDevInfo[0], sizeof(record->struIPDevInfo[0])));
    // A second slot of the same device channel does not keep device 2.
    EXPECT_TRUE(RemoveChannel(*record, 2, 1));
    EXPECT_TRUE(Zero(&record->struIPDevInfo[1], sizeof(record->struIPDevInfo[1])));
    // Slots 0, 1 and 2 have been emptied; the lowest one is offered first.
    EXPECT_EQ(FreeSlot(*record), 0);
    // Outside the slots nothing is touched.
    const auto before = *record;
    EXPECT_FALSE(RemoveChannel(*record, -1, 1));
    // kSlots is the first index past the end, so together with -1 it checks both edges of the
    // range.
    EXPECT_FALSE(RemoveChannel(*record, kSlots, 1));
    EXPECT_EQ(std::memcmp(&before, record.get(), sizeof(before)), 0);
}

TEST(IPChannelRules, RemovingAServerChannelFreesItsSlotAndLeavesTheDevicesAndOtherKinds)
{
    auto record = Record();
    Entry(*record, 0, "192.0.2.41", 8000);
    DirectSlot(*record, 0, 1, 1);
    tagAddDevChannelInfo server = Direct("", 0, 3);
    std::strcpy(server.ServerAddress, "192.0.2.200");
    std::strcpy(server.DeviceName, "Back Door");
    server.ServerPort = 7071;
    // The encoders are called directly, which puts each way in a chosen slot without
    // PlaceChannel's search for a free one.
    EncodeIPServer(record->struStreamMode[1], server);
    EncodeMirodyn(record->struStreamMode[2], server);
    record->struStreamMode[3].byGetStreamType = 1;
    // A non-zero byte in a slot of type 1, so that a wrongly cleared slot would show.
    record->struStreamMode[3].uGetStream.struChanInfo.byEnable = 1;

    EXPECT_TRUE(RemoveChannel(*record, 1, 3));
    // Setting the type back to direct matters as much as clearing the fields: together they give
    // the free form, type 0 with device number 0.
    EXPECT_EQ(record->struStreamMode[1].byGetStreamType, kDirect);
    EXPECT_TRUE(Zero(&record->struStreamMode[1].uGetStream.struDDNSStream, sizeof(record->struStreamMode[1].uGetStream.struDDNSStream)));
    EXPECT_TRUE(RemoveChannel(*record, 2, 3));
    EXPECT_EQ(record->struStreamMode[2].byGetStreamType, kDirect);
    EXPECT_TRUE(Zero(&record->struStreamMode[2].uGetStream.struHkDDNSStream, sizeof(record->struStreamMode[2].uGetStream.struHkDDNSStream)));
    // Server ways do not refer to the device entries, so removing them must leave entry 0 and the
    // direct slot that uses it alone.
    EXPECT_STREQ(record->struIPDevInfo[0].sIpV4, "192.0.2.41");
    EXPECT_EQ(record->struStreamMode[0].uGetStream.struChanInfo.byDeviceID, 1);
    // Another kind is left as it is, yet counts as done.
    EXPECT_TRUE(RemoveChannel(*record, 3, 0));
    EXPECT_EQ(record->struStreamMode[3].byGetStreamType, 1);
    EXPECT_EQ(record->struStreamMode[3].uGetStream.struChanInfo.byEnable, 1);
}
