#pragma once
// The records that carry channels between the add-channel dialog, its threads and the recorder channel panel:
// a channel to add, and a channel that was written into a slot of the recorder's IP-parameter record.

#include <QtCore/QList>
#include <QtCore/QMetaType>

#include <cstring>

struct tagAddDevChannelInfo
{
    char Address[129];  // IPv4, IPv6 or a domain name
    char UserName[65];
    char Password[65];
    unsigned short Port;
    unsigned short ServerPort; // 7071 an IP server, 80 the dynamic DNS service, 0 otherwise
    char SerialNumber[257];
    char DeviceName[65];
    char ServerAddress[65];
    unsigned int AddressKind; // 0 direct, 2 through an IP server, 3 through the dynamic DNS service
    int ChannelNo;            // on the device; -1 until set

    tagAddDevChannelInfo()
    {
        std::memset(this, 0, sizeof(*this));
        ChannelNo = -1;
    }
};
typedef tagAddDevChannelInfo ADD_DEV_CHANNEL_INFO;

struct tagAddedChannInfo
{
    char Address[129];
    unsigned short Port;
    int DeviceChannelNo;
    int RecorderChannelNo; // the slot that received the channel, plus 1

    tagAddedChannInfo()
    {
        std::memset(this, 0, sizeof(*this));
        DeviceChannelNo = -1;
        RecorderChannelNo = -1;
    }
};
typedef tagAddedChannInfo ADDED_CHANN_INFO;

Q_DECLARE_METATYPE(ADD_DEV_CHANNEL_INFO)
Q_DECLARE_METATYPE(ADDED_CHANN_INFO)

namespace Tessel
{
// Registers "QList<ADDED_CHANN_INFO>" for queued signals (once is enough; again is harmless).
void RegisterAddedChannelListType();
} // namespace Tessel
