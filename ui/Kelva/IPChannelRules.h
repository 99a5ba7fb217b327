#pragma once
// The rules that every path over the recorder's IP-parameter record shares: the channel listing of a scanned
// device, the free slot, the IP device entry of a direct channel, the encoding of a channel into a slot for each
// way of reaching its device, and the two presence tests. Numbers that name an entry or a slot are used only
// within 1 to 64.

#include "ui/Kelva/KelvaChannelInfo.h"

#include <DaxoSDK/DaxoSDK.h>

#include <cstddef>
#include <string>
#include <vector>

namespace Tessel::IPChannel
{
constexpr int kSlots = 64;
constexpr int kEntries = 64;
constexpr unsigned char kDirect = 0;
constexpr unsigned char kIPServer = 2;
constexpr unsigned char kMirodyn = 5;
constexpr unsigned int kKindDirect = 0;
constexpr unsigned int kKindIPServer = 2;
constexpr unsigned int kKindMirodyn = 3;
constexpr unsigned short kRefusedDeviceType = 2301;

// A text field of a record: up to its first zero byte, at most its width.
std::string FieldText(const void* field, std::size_t width);
// Copies the text into the field, cut to its width and zero-padded (a full field has no zero byte).
void SetField(void* field, std::size_t width, const std::string& text);

// The IP device entry that a direct slot names (its device number 1 to 64), else null.
const tagDAXO_IPDEVINFO_V31* EntryOfSlot(const tagDAXO_IPPARACFG_V40& record, int slot);

struct ListedChannel
{
    int channelNo = 0;
    bool online = false;
};
// The channels of a scanned device from its own record; with no record (a refused read) its channel count
// from the login information, all online.
std::vector<ListedChannel> ListChannels(const tagDAXO_IPPARACFG_V40* record, const tagDAXO_DEVICEINFO_V30& login);

// Whether a slot is free: direct with no device number, or an IP-server or dynamic DNS slot not enabled.
bool IsFreeSlot(const tagDAXO_STREAM_MODE& slot);
// The first free slot, -1 when the record is full.
int FreeSlot(const tagDAXO_IPPARACFG_V40& record);

// The entry that matches a direct channel (port, address, user name and password), -1 when none; `freeEntry`
// gets the first entry not in use met during the walk (-1 when none).
int MatchingEntry(const tagDAXO_IPPARACFG_V40& record, const tagAddDevChannelInfo& channel, int& freeEntry);

enum class Placed
{
    Written, // the slot holds the channel
    Present, // a direct channel already there: nothing written
    NoEntry, // no matching and no free entry: nothing written
    Full,    // no free slot
    Refused, // a way of reaching the device that has no slot form
};
// Writes the channel into the first free slot (and a new entry for a direct channel that needs one); `slot`
// gets the slot written.
Placed PlaceChannel(tagDAXO_IPPARACFG_V40& record, const tagAddDevChannelInfo& channel, int& slot);
// The encodings, for a slot already chosen; the bytes the variant does not name keep their values.
void EncodeDirect(tagDAXO_IPPARACFG_V40& record, int slot, int entry, bool fillEntry,
                  const tagAddDevChannelInfo& channel);
void EncodeIPServer(tagDAXO_STREAM_MODE& slot, const tagAddDevChannelInfo& channel);
void EncodeMirodyn(tagDAXO_STREAM_MODE& slot, const tagAddDevChannelInfo& channel);

// Whether the recorder's record holds the channel, by its way of reaching the device (false without a record).
bool HasAdded(const tagDAXO_IPPARACFG_V40* record, const tagAddDevChannelInfo& channel);
// Whether a direct slot holds that address (IPv4 or IPv6 text), port and channel (false without a record).
bool HasAddedDirect(const tagDAXO_IPPARACFG_V40* record, const std::string& address, unsigned short port,
                    int channel);

// Removes the channel of slot `slot` (0 to 63) whose device channel is `deviceChannel`:
// an IP-server or dynamic DNS slot becomes a free direct slot with its sub-record zeroed; a direct slot's
// sub-record is zeroed, and its IP device entry too when no other direct slot of another device channel uses
// it. False only when there is no such slot.
bool RemoveChannel(tagDAXO_IPPARACFG_V40& record, int slot, int deviceChannel);
} // namespace Tessel::IPChannel
