#include "ui/Kelva/IPChannelRules.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QMetaType>
#include <QtCore/QString>

#include <algorithm>
#include <cstring>

void Tessel::RegisterAddedChannelListType()
{
    qRegisterMetaType<QList<ADDED_CHANN_INFO>>("QList<ADDED_CHANN_INFO>");
}

namespace Tessel::IPChannel
{
namespace
{
template <std::size_t N> std::string Text(const char (&field)[N])
{
    return FieldText(field, N);
}
template <std::size_t N> std::string Text(const unsigned char (&field)[N])
{
    return FieldText(field, N);
}
template <std::size_t N> void Set(char (&field)[N], const std::string& text)
{
    SetField(field, N, text);
}
template <std::size_t N> void Set(unsigned char (&field)[N], const std::string& text)
{
    SetField(field, N, text);
}
// The length written beside a text field: the source text as far as the field takes it.
unsigned short CutLength(const std::string& text, std::size_t width)
{
    return static_cast<unsigned short>(std::min(text.size(), width));
}

// The channel's text as the field would hold it, for comparing with what a slot holds.
template <std::size_t N> std::string AsField(const std::string& text, const unsigned char (&)[N])
{
    return text.substr(0, N);
}
template <std::size_t N> std::string AsField(const std::string& text, const char (&)[N])
{
    return text.substr(0, N);
}

// Compared as each field holds it: a new entry keeps only what fits, and its device must still be found again.
bool AddressOfEntry(const tagDAXO_IPDEVINFO_V31& entry, const std::string& address, bool withDomain)
{
    return AsField(address, entry.sIpV4) == Text(entry.sIpV4) || AsField(address, entry.sIpV6) == Text(entry.sIpV6) ||
           (withDomain && AsField(address, entry.byDomain) == Text(entry.byDomain));
}

bool SlotFreeOf(const tagDAXO_STREAM_MODE& slot)
{
    switch (slot.byGetStreamType)
    {
    case kDirect:
        return slot.uGetStream.struChanInfo.byDeviceID == 0;
    case kIPServer:
        return slot.uGetStream.struDDNSStream.byEnable == 0;
    case kMirodyn:
        return slot.uGetStream.struHkDDNSStream.byEnable == 0;
    default:
        return false;
    }
}

// A direct slot that carries the channel on that entry.
bool DirectSlotOn(const tagDAXO_IPPARACFG_V40& record, int entry, int channel)
{
    for (const tagDAXO_STREAM_MODE& slot : record.struStreamMode)
    {
        if (slot.byGetStreamType == kDirect && slot.uGetStream.struChanInfo.byDeviceID == entry + 1 &&
            slot.uGetStream.struChanInfo.byChannel == static_cast<unsigned char>(channel))
        {
            return true;
        }
    }
    return false;
}
} // namespace

bool IsFreeSlot(const tagDAXO_STREAM_MODE& slot)
{
    return SlotFreeOf(slot);
}

std::string FieldText(const void* field, std::size_t width)
{
    const auto* bytes = static_cast<const char*>(field);
    const void* zero = std::memchr(bytes, 0, width);
    return std::string(bytes, zero != nullptr ? static_cast<const char*>(zero) - bytes : width);
}

void SetField(void* field, std::size_t width, const std::string& text)
{
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(text.size(), width));
}

const tagDAXO_IPDEVINFO_V31* EntryOfSlot(const tagDAXO_IPPARACFG_V40& record, int slot)
{
    if (slot < 0 || slot >= kSlots || record.struStreamMode[slot].byGetStreamType != kDirect)
    {
        return nullptr;
    }
    const int number = record.struStreamMode[slot].uGetStream.struChanInfo.byDeviceID;
    return number >= 1 && number <= kEntries ? &record.struIPDevInfo[number - 1] : nullptr;
}

std::vector<ListedChannel> ListChannels(const tagDAXO_IPPARACFG_V40* record, const tagDAXO_DEVICEINFO_V30& login)
{
    std::vector<ListedChannel> channels;
    if (record == nullptr)
    {
        for (int i = 0; i < login.byChanNum; ++i)
        {
            channels.push_back({login.byStartChan + i, true});
        }
        return channels;
    }
    const long long analogue = static_cast<long long>(record->dwStartDChan) - 1;
    for (int i = 0; i < kSlots; ++i)
    {
        if (i < analogue)
        {
            if (i < static_cast<int>(sizeof(record->byAnalogChanEnable)) && record->byAnalogChanEnable[i] != 0)
            {
                channels.push_back({i + login.byStartChan, true});
            }
            continue;
        }
        const long long slot = i - analogue;
        if (slot >= kSlots)
        {
            continue;
        }
        const tagDAXO_STREAM_MODE& mode = record->struStreamMode[slot];
        if (mode.byGetStreamType != kDirect)
        {
            channels.push_back({i + login.byStartChan, true});
        }
        else if (mode.uGetStream.struChanInfo.byDeviceID != 0)
        {
            channels.push_back({i + login.byStartChan, mode.uGetStream.struChanInfo.byEnable != 0});
        }
    }
    return channels;
}

int FreeSlot(const tagDAXO_IPPARACFG_V40& record)
{
    for (int k = 0; k < kSlots; ++k)
    {
        if (IsFreeSlot(record.struStreamMode[k]))
        {
            return k;
        }
    }
    return -1;
}

int MatchingEntry(const tagDAXO_IPPARACFG_V40& record, const tagAddDevChannelInfo& channel, int& freeEntry)
{
    freeEntry = -1;
    const std::string address = Text(channel.Address);
    const std::string user = Text(channel.UserName);
    const std::string password = Text(channel.Password);
    for (int e = 0; e < kEntries; ++e)
    {
        const tagDAXO_IPDEVINFO_V31& entry = record.struIPDevInfo[e];
        if (entry.wDVRPort == channel.Port && AddressOfEntry(entry, address, true) &&
            Text(entry.sUserName) == AsField(user, entry.sUserName) &&
            Text(entry.sPassword) == AsField(password, entry.sPassword))
        {
            return e;
        }
        if (freeEntry < 0 && entry.byEnable == 0)
        {
            freeEntry = e;
        }
    }
    return -1;
}

void EncodeDirect(tagDAXO_IPPARACFG_V40& record, int slot, int entry, bool fillEntry,
                  const tagAddDevChannelInfo& channel)
{
    tagDAXO_STREAM_MODE& mode = record.struStreamMode[slot];
    mode.byGetStreamType = kDirect;
    mode.uGetStream.struChanInfo.byDeviceID = static_cast<unsigned char>(entry + 1);
    mode.uGetStream.struChanInfo.byChannel = static_cast<unsigned char>(channel.ChannelNo);
    if (!fillEntry)
    {
        return;
    }
    tagDAXO_IPDEVINFO_V31& device = record.struIPDevInfo[entry];
    device.byEnable = 1;
    device.byProType = 0;
    device.byEnableQuickAdd = 0;
    Set(device.sUserName, Text(channel.UserName));
    Set(device.sPassword, Text(channel.Password));
    // Domain, IPv4 and IPv6 (bytes 52 to 259) cleared: the address goes into exactly one of them.
    std::memset(device.byDomain, 0, sizeof(device.byDomain));
    std::memset(device.sIpV4, 0, sizeof(device.sIpV4));
    std::memset(device.sIpV6, 0, sizeof(device.sIpV6));
    const std::string address = Text(channel.Address);
    const QString text = QString::fromLocal8Bit(address.c_str());
    if (OxelGUIToolkit::ParseIpv6(text))
    {
        Set(device.sIpV6, address);
    }
    else if (OxelGUIToolkit::ParseIp4(text))
    {
        Set(device.sIpV4, address);
    }
    else
    {
        Set(device.byDomain, address);
    }
    device.wDVRPort = channel.Port;
}

void EncodeIPServer(tagDAXO_STREAM_MODE& slot, const tagAddDevChannelInfo& channel)
{
    auto& server = slot.uGetStream.struDDNSStream;
    slot.byGetStreamType = kIPServer;
    server.byEnable = 1;
    Set(server.sIPServerIpV4, Text(channel.ServerAddress));
    server.wIPServerPort = channel.ServerPort;
    const std::string name = Text(channel.DeviceName);
    Set(server.byDevName, name);
    server.wDevNameLen = CutLength(name, sizeof(server.byDevName));
    const std::string serial = Text(channel.SerialNumber);
    Set(server.byDeviceIdentify, serial);
    server.wSerialLen = CutLength(serial, sizeof(server.byDeviceIdentify));
    Set(server.sUserName, Text(channel.UserName));
    Set(server.sPassword, Text(channel.Password));
    server.byChannel = static_cast<unsigned char>(channel.ChannelNo);
}

void EncodeMirodyn(tagDAXO_STREAM_MODE& slot, const tagAddDevChannelInfo& channel)
{
    auto& service = slot.uGetStream.struHkDDNSStream;
    slot.byGetStreamType = kMirodyn;
    service.byEnable = 1;
    Set(service.byDDNSDomain, Text(channel.ServerAddress));
    service.wPort = channel.ServerPort;
    const std::string domain = Text(channel.DeviceName);
    Set(service.byDeviceIdentify, domain);
    service.wAliasLen = CutLength(domain, sizeof(service.byDeviceIdentify));
    const std::string serial = Text(channel.SerialNumber);
    Set(service.bySerialNumber, serial);
    service.wSerialLen = CutLength(serial, sizeof(service.bySerialNumber));
    Set(service.sUserName, Text(channel.UserName));
    Set(service.sPassword, Text(channel.Password));
    service.byChannel = static_cast<unsigned char>(channel.ChannelNo);
}

Placed PlaceChannel(tagDAXO_IPPARACFG_V40& record, const tagAddDevChannelInfo& channel, int& slot)
{
    slot = -1;
    if (channel.AddressKind != kKindDirect && channel.AddressKind != kKindIPServer &&
        channel.AddressKind != kKindMirodyn)
    {
        return Placed::Refused;
    }
    const int free = FreeSlot(record);
    if (free < 0)
    {
        return Placed::Full;
    }
    if (channel.AddressKind == kKindIPServer)
    {
        EncodeIPServer(record.struStreamMode[free], channel);
    }
    else if (channel.AddressKind == kKindMirodyn)
    {
        EncodeMirodyn(record.struStreamMode[free], channel);
    }
    else
    {
        int freeEntry = -1;
        const int entry = MatchingEntry(record, channel, freeEntry);
        if (entry >= 0 && DirectSlotOn(record, entry, channel.ChannelNo))
        {
            return Placed::Present;
        }
        if (entry < 0 && freeEntry < 0)
        {
            return Placed::NoEntry;
        }
        EncodeDirect(record, free, entry >= 0 ? entry : freeEntry, entry < 0, channel);
    }
    slot = free;
    return Placed::Written;
}

bool HasAdded(const tagDAXO_IPPARACFG_V40* record, const tagAddDevChannelInfo& channel)
{
    if (record == nullptr)
    {
        return false;
    }
    const std::string address = Text(channel.Address);
    const unsigned char channelNo = static_cast<unsigned char>(channel.ChannelNo);
    for (int k = 0; k < kSlots; ++k)
    {
        const tagDAXO_STREAM_MODE& slot = record->struStreamMode[k];
        if (channel.AddressKind == kKindDirect && slot.byGetStreamType == kDirect)
        {
            const tagDAXO_IPDEVINFO_V31* entry = EntryOfSlot(*record, k);
            if (entry != nullptr && slot.uGetStream.struChanInfo.byChannel == channelNo &&
                entry->wDVRPort == channel.Port && AddressOfEntry(*entry, address, true))
            {
                return true;
            }
        }
        else if (channel.AddressKind == kKindIPServer && slot.byGetStreamType == kIPServer)
        {
            const auto& server = slot.uGetStream.struDDNSStream;
            if (Text(server.sIPServerIpV4) == AsField(Text(channel.ServerAddress), server.sIPServerIpV4) &&
                Text(server.byDevName) == AsField(Text(channel.DeviceName), server.byDevName) &&
                Text(server.byDeviceIdentify) == AsField(Text(channel.SerialNumber), server.byDeviceIdentify) &&
                server.wIPServerPort == channel.ServerPort && server.byChannel == channelNo)
            {
                return true;
            }
        }
        else if (channel.AddressKind == kKindMirodyn && slot.byGetStreamType == kMirodyn)
        {
            const auto& service = slot.uGetStream.struHkDDNSStream;
            if (Text(service.byDDNSDomain) == AsField(Text(channel.ServerAddress), service.byDDNSDomain) &&
                Text(service.byDeviceIdentify) == AsField(Text(channel.DeviceName), service.byDeviceIdentify) &&
                service.wPort == channel.ServerPort &&
                service.byChannel == channelNo)
            {
                return true;
            }
        }
    }
    return false;
}

bool HasAddedDirect(const tagDAXO_IPPARACFG_V40* record, const std::string& address, unsigned short port,
                    int channel)
{
    if (record == nullptr)
    {
        return false;
    }
    for (int k = 0; k < kSlots; ++k)
    {
        const tagDAXO_IPDEVINFO_V31* entry = EntryOfSlot(*record, k);
        if (entry != nullptr &&
            record->struStreamMode[k].uGetStream.struChanInfo.byChannel == static_cast<unsigned char>(channel) &&
            entry->wDVRPort == port && AddressOfEntry(*entry, address, false))
        {
            return true;
        }
    }
    return false;
}

bool RemoveChannel(tagDAXO_IPPARACFG_V40& record, int index, int deviceChannel)
{
    if (index < 0 || index >= kSlots)
    {
        return false;
    }
    tagDAXO_STREAM_MODE& slot = record.struStreamMode[index];
    auto& stream = slot.uGetStream;
    // The sub-records as the device library lays them out (206 and 288 bytes); a direct slot's first 36 bytes.
    static_assert(sizeof(stream) >= 36 && sizeof(record.struIPDevInfo[0]) == 296, "the bytes the removal zeroes");
    const auto deviceOf = [](const tagDAXO_STREAM_MODE& mode)
    { return static_cast<int>(mode.uGetStream.struChanInfo.byDeviceID); };
    switch (slot.byGetStreamType)
    {
    case kMirodyn:
        slot.byGetStreamType = kDirect;
        std::memset(&stream.struHkDDNSStream, 0, sizeof(stream.struHkDDNSStream));
        return true;
    case kIPServer:
        slot.byGetStreamType = kDirect;
        std::memset(&stream.struDDNSStream, 0, sizeof(stream.struDDNSStream));
        return true;
    case kDirect:
    {
        const int device = deviceOf(slot);
        bool shared = false;
        for (const tagDAXO_STREAM_MODE& other : record.struStreamMode)
        {
            shared = shared || (other.byGetStreamType == kDirect && deviceOf(other) == device &&
                                other.uGetStream.struChanInfo.byChannel != static_cast<unsigned char>(deviceChannel));
        }
        if (!shared && device >= 1 && device <= kEntries)
        {
            std::memset(&record.struIPDevInfo[device - 1], 0, sizeof(record.struIPDevInfo[device - 1]));
        }
        std::memset(&stream, 0, 36);
        return true;
    }
    default:
        return true;
    }
}
} // namespace Tessel::IPChannel
