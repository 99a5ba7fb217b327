/*
 * Builds the short labels of a recorder's IP alarm inputs and outputs from the digital channel
 * whose IP device carries the ID in the alarm info. The V31 and V40 overloads search the channel
 * table with ChannelOf and pass the channel found to InName or OutName. The overload with a group
 * compares a two-byte device ID instead, and the Kelva functions take the ID itself as the
 * channel. A search without a match gives an empty string, and no state is kept between calls.
 */
#include "ui/EventManagement/IPAlarmName.h"

#include <DaxoSDK/DaxoConfig.h>

#include <cstdio>

namespace Tessel
{
namespace
{
constexpr int kV31Channels = 32;
constexpr int kV40Channels = 64;
constexpr unsigned int kKelvaLastChannel = 63;

std::string Format(const char* format, long long channel, long long number)
{
    char text[64] = {};
    // The casts are needed because %d reads an int from the variable arguments. The longest text,
    // two full ints around the letter and the arrow, stays well under 64 characters.
    std::snprintf(text, sizeof(text), format, static_cast<int>(channel), static_cast<int>(number));
    return text;
}

std::string InName(long long channel, long long number)
{
    return Format("D%d<-%d", channel, number);
}

std::string OutName(long long channel, long long number)
{
    return Format("D%d->%d", channel, number);
}

// The first digital channel (from 1) whose IP device has this ID byte; 0 for none.
int ChannelOf(const tagDAXO_IPPARACFG_V31& record, std::uint8_t id)
{
    // ID 0 never enters the loop, so a table entry whose own ID is 0 cannot be taken for a match.
    for (int k = 0; id != 0 && k < kV31Channels; ++k)
    {
        if (record.struIPChanInfo[k].byIPID == id)
        {
            return k + 1;
        }
    }
    return 0;
}

// Only the low byte of the device ID is compared here.
int ChannelOf(const tagDAXO_IPPARACFG_V40* record, std::uint8_t id)
{
    for (int k = 0; record != nullptr && id != 0 && k < kV40Channels; ++k)
    {
        if (record->struStreamMode[k].uGetStream.struChanInfo.byDeviceID == id)
        {
            return k + 1;
        }
    }
    return 0;
}
} // namespace

std::string GetIPAlarmInName(const tagDAXO_IPPARACFG_V31& record, const DAXO_IPALARMININFO& info)
{
    const int channel = ChannelOf(record, info.byIPID);
    return channel > 0 ? InName(channel, info.byAlarmIn) : std::string();
}

std::string GetIPAlarmInName(tagDAXO_IPPARACFG_V40* record, const DAXO_IPALARMININFO& info)
{
    const int channel = ChannelOf(record, info.byIPID);
    return channel > 0 ? InName(channel, info.byAlarmIn) : std::string();
}

std::string GetIPAlarmOutName(const tagDAXO_IPPARACFG_V31& record, const DAXO_IPALARMOUTINFO& info)
{
    const int channel = ChannelOf(record, info.byIPID);
    return channel > 0 ? OutName(channel, info.byAlarmOut) : std::string();
}

std::string GetIPAlarmOutName(tagDAXO_IPPARACFG_V40* record, const DAXO_IPALARMOUTINFO& info)
{
    const int channel = ChannelOf(record, info.byIPID);
    return channel > 0 ? OutName(channel, info.byAlarmOut) : std::string();
}

std::string GetIPAlarmOutName(const tagDAXO_IPPARACFG_V40& record, const tagDAXO_IPALARMOUTINFO_V40& info, int group)
{
    // Without this check an ID of 0 would match the first entry whose two ID bytes are both 0.
    if (info.dwIPID == 0)
    {
        return std::string();
    }
    for (int k = 0; k < kV40Channels; ++k)
    {
        const auto& chan = record.struStreamMode[k].uGetStream.struChanInfo;
        // High byte 1 and low byte 2 give 1 * 256 + 2 = 258.
        const unsigned int id = (static_cast<unsigned int>(chan.byDeviceIDHigh) << 8) | chan.byDeviceID;
        if (id == info.dwIPID)
        {
            // Group 1 with a match at k = 2 gives channel 1 * 64 + 2 + 1 = 67.
            return OutName(static_cast<long long>(group) * kV40Channels + k + 1, info.dwAlarmOut);
        }
    }
    return std::string();
}

std::string GetKelvaIPAlarmInName(tagDAXO_IPPARACFG_V40* /*record*/, const DAXO_IPALARMININFO& info)
{
    // ID 5 with input 2 gives "D5<-2"; ID 0 and IDs above 63 give an empty name.
    return info.byIPID >= 1 && info.byIPID <= kKelvaLastChannel ? InName(info.byIPID, info.byAlarmIn) : std::string();
}

std::string GetKelvaIPAlarmOutName(tagDAXO_IPPARACFG_V40* /*record*/, const DAXO_IPALARMOUTINFO& info)
{
    return info.byIPID >= 1 && info.byIPID <= kKelvaLastChannel ? OutName(info.byIPID, info.byAlarmOut) : std::string();
}

std::string GetKelvaIPAlarmOutName(tagDAXO_IPPARACFG_V40* const& /*record*/, const tagDAXO_IPALARMOUTINFO_V40& info)
{
    return info.dwIPID >= 1 && info.dwIPID <= kKelvaLastChannel ? OutName(info.dwIPID, info.dwAlarmOut) : std::string();
}
} // namespace Tessel
