#pragma once
// Device network library: the configuration records a device keeps as a whole or per numbered part, and the
// calls that move them. The records are opaque fixed-size blocks whose sizes are the buffer lengths the library
// checks; only the fields the client reads have accessors.

#include <DaxoSDK/DaxoAlarmForHelp.h>
#include <DaxoSDK/DaxoAudioPirRecords.h>
#include <DaxoSDK/DaxoEventRecords.h>
#include <DaxoSDK/DaxoPictureRecords.h>
#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/DaxoWorkStatus.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace DaxoRecord
{
// A little-endian number of the record, read and written without alignment.
template <class T> T Get(const std::uint8_t* bytes, std::size_t at)
{
    T value = 0;
    std::memcpy(&value, bytes + at, sizeof(value));
    return value;
}
template <class T> void Put(std::uint8_t* bytes, std::size_t at, T value)
{
    std::memcpy(bytes + at, &value, sizeof(value));
}
inline std::uint32_t Word(const std::uint8_t* bytes, std::size_t at)
{
    return Get<std::uint32_t>(bytes, at);
}
inline void SetWord(std::uint8_t* bytes, std::size_t at, std::uint32_t value)
{
    Put(bytes, at, value);
}
inline std::uint16_t Half(const std::uint8_t* bytes, std::size_t at)
{
    return Get<std::uint16_t>(bytes, at);
}
inline void SetHalf(std::uint8_t* bytes, std::size_t at, std::uint16_t value)
{
    Put(bytes, at, value);
}
} // namespace DaxoRecord

// The device record with channel and alarm counts.
struct DAXO_DEVICECFG_V40
{
    std::uint8_t byData[180];

    int ChanNum() const { return byData[124]; }
    int StartChan() const { return byData[125]; }
    int AlarmInNum() const { return byData[116]; }
    int AlarmOutNum() const { return byData[117]; }
    int IPChanNum() const { return byData[131] + 256 * byData[170]; }
    int DevType() const { return byData[138] + 256 * byData[139]; }
    // The 16 bits at 92: on a storage server (type 202) whether it stores the recorded cameras' statistics.
    int StorageWord() const { return byData[92] + 256 * byData[93]; }
    // The device class, 16 bits at 172.
    static constexpr std::size_t kDeviceClassAt = 172;
    std::uint16_t DeviceClass() const { return DaxoRecord::Half(byData, kDeviceClassAt); }

    // The system parameters: whether the oldest recordings are overwritten, the software version and build date
    // (year << 16 | month << 8 | day) and the channel count byte.
    static constexpr std::size_t kRecordReplaceAt = 40;
    static constexpr std::size_t kSoftwareVersionAt = 92;
    static constexpr std::size_t kSoftwareBuildDateAt = 96;
    static constexpr std::size_t kChannelCountAt = 131;
    std::uint32_t RecordReplace() const { return DaxoRecord::Word(byData, kRecordReplaceAt); }
    void SetRecordReplace(std::uint32_t value) { DaxoRecord::SetWord(byData, kRecordReplaceAt, value); }
    std::uint32_t SoftwareVersion() const { return DaxoRecord::Word(byData, kSoftwareVersionAt); }
    void SetSoftwareVersion(std::uint32_t value) { DaxoRecord::SetWord(byData, kSoftwareVersionAt, value); }
    std::uint32_t SoftwareBuildDate() const { return DaxoRecord::Word(byData, kSoftwareBuildDateAt); }
    void SetSoftwareBuildDate(std::uint32_t value) { DaxoRecord::SetWord(byData, kSoftwareBuildDateAt, value); }
    unsigned int ChannelCount() const { return byData[kChannelCountAt]; }
};
static_assert(sizeof(DAXO_DEVICECFG_V40) == 180, "DAXO_DEVICECFG_V40 of 180 bytes");
static_assert(DAXO_DEVICECFG_V40::kRecordReplaceAt == 40 && DAXO_DEVICECFG_V40::kSoftwareVersionAt == 92 &&
                  DAXO_DEVICECFG_V40::kSoftwareBuildDateAt == 96 && DAXO_DEVICECFG_V40::kChannelCountAt == 131,
              "system parameter fields of DAXO_DEVICECFG_V40");
// Local alarm outputs at 117, IP channel count low byte at 131 and high byte at 170, analog channels at 112 from
// channel 113, device type word at 138.

// IP alarm inputs 32 to 159: a size word, then 128 entries of 20 bytes.
struct DAXO_IPALARMINCFG
{
    std::uint8_t byData[2564];

    static constexpr int kEntries = 128;
    bool InUse(int entry) const { return entry >= 0 && entry < kEntries && byData[4 + entry * 20] != 0; }
};
static_assert(sizeof(DAXO_IPALARMINCFG) == 2564, "DAXO_IPALARMINCFG of 2564 bytes");

// IP alarm outputs 32 to 95: a size word, then 64 entries of 20 bytes.
struct DAXO_IPALARMOUTCFG
{
    std::uint8_t byData[1284];

    static constexpr int kEntries = 64;
    bool InUse(int entry) const { return entry >= 0 && entry < kEntries && byData[4 + entry * 20] != 0; }
};
static_assert(sizeof(DAXO_IPALARMOUTCFG) == 1284, "DAXO_IPALARMOUTCFG of 1284 bytes");

// IP alarm outputs from 32: a size word, the number of outputs, then entries of 40 bytes from byte 8 (IP device
// ID word, output number word), in use when their first word is not 0.
struct tagDAXO_IPALARMOUTCFG_V40
{
    std::uint8_t byData[164104];

    static constexpr int kEntries = 4096;
    static constexpr std::size_t kEntryOffset = 8;
    static constexpr std::size_t kEntrySize = 40;
    std::uint32_t AlarmOutNum() const { return DaxoRecord::Word(byData, 4); }
    std::uint32_t IPID(int entry) const
    {
        return DaxoRecord::Word(byData, kEntryOffset + std::size_t(entry) * kEntrySize);
    }
    bool InUse(int entry) const
    {
        return entry >= 0 && entry < kEntries && DaxoRecord::Word(byData, 8 + std::size_t(entry) * 40) != 0;
    }
};
static_assert(sizeof(tagDAXO_IPALARMOUTCFG_V40) == 164104, "tagDAXO_IPALARMOUTCFG_V40 of 164104 bytes");

// One page of up to 32 users; the word at byte 4 counts every user of the device.
struct tagDAXO_USER_V40
{
    std::uint8_t byData[536584];

    std::uint32_t UserNum() const { return DaxoRecord::Word(byData, 4); }
};
static_assert(sizeof(tagDAXO_USER_V40) == 536584, "tagDAXO_USER_V40 of 536584 bytes");

// Disk groups; the word at byte 4 is their number.
struct tagDAXO_HDGROUP_CFG_V40
{
    std::uint8_t byData[33996];

    std::uint32_t GroupNum() const { return DaxoRecord::Word(byData, 4); }
};
static_assert(sizeof(tagDAXO_HDGROUP_CFG_V40) == 33996, "tagDAXO_HDGROUP_CFG_V40 of 33996 bytes");

// Sixteen custom stream protocols of 812 bytes, protocol n at entry n - 1.
struct DAXO_CUSTOM_PROTOCAL
{
    static constexpr int kProtocols = 16;
    static constexpr std::size_t kEntrySize = 812;
    std::uint8_t byData[kProtocols * kEntrySize];

    std::uint8_t* Entry(int index) { return byData + std::size_t(index) * kEntrySize; }
    const std::uint8_t* Entry(int index) const { return byData + std::size_t(index) * kEntrySize; }
};
static_assert(sizeof(DAXO_CUSTOM_PROTOCAL) == 12992, "DAXO_CUSTOM_PROTOCAL of 12992 bytes");

// A network camera's auxiliary alarms: a size word, 8 entries of 1908 bytes (type byte, payload from the
// entry's byte 4), then 64 bytes.
struct tagDAXO_IPC_AUX_ALARMCFG
{
    static constexpr int kEntries = 8;
    static constexpr std::size_t kEntrySize = 1908;
    static constexpr std::uint8_t kPir = 1;
    static constexpr std::uint8_t kWireless = 2;
    static constexpr std::uint8_t kCallHelp = 3;
    std::uint8_t byData[15332];

    std::uint8_t Type(int entry) const { return byData[4 + std::size_t(entry) * kEntrySize]; }
    std::uint8_t* Payload(int entry) { return byData + 8 + std::size_t(entry) * kEntrySize; }
    const std::uint8_t* Payload(int entry) const { return byData + 8 + std::size_t(entry) * kEntrySize; }
};
static_assert(sizeof(tagDAXO_IPC_AUX_ALARMCFG) == 15332, "tagDAXO_IPC_AUX_ALARMCFG of 15332 bytes");

// One wireless alarm; byte 33 is its number.
struct tagDAXO_IPC_SINGLE_WIRELESS_ALARMCFG
{
    std::uint8_t byData[232];

    std::uint8_t Number() const { return byData[33]; }
};
static_assert(sizeof(tagDAXO_IPC_SINGLE_WIRELESS_ALARMCFG) == 232, "single wireless alarm of 232 bytes");

// Condition of a channel-group request: which channel and group.
struct tagDAXO_CHANNEL_GROUP
{
    std::uint32_t dwSize = 0; // 76
    std::uint32_t dwChannel = 0;
    std::uint32_t dwGroup = 0;
    std::uint8_t byRes[64] = {};
};
static_assert(sizeof(tagDAXO_CHANNEL_GROUP) == 76, "tagDAXO_CHANNEL_GROUP of 76 bytes");
static_assert(offsetof(tagDAXO_CHANNEL_GROUP, dwGroup) == 8, "group index at byte 8");

// The device's holiday plan: a size word, then 32 holidays of 68 bytes (first byte: enabled), then 160 bytes.
struct tagDAXO_HOLIDAY_PARAM_CFG
{
    static constexpr int kHolidays = 32;
    std::uint8_t byData[2340];

    bool HolidayEnabled(int holiday) const { return byData[4 + std::size_t(holiday) * 68] != 0; }
};
static_assert(sizeof(tagDAXO_HOLIDAY_PARAM_CFG) == 2340, "tagDAXO_HOLIDAY_PARAM_CFG of 2340 bytes");

using DAXO_WORKSTATE_V30 = tagDAXO_WORKSTATE_V30;

struct DAXO_ALARMINCFG_V30
{
    std::uint8_t byData[1020];
};
static_assert(sizeof(DAXO_ALARMINCFG_V30) == 1020, "DAXO_ALARMINCFG_V30 of 1020 bytes");

struct tagDAXO_ALARMINCFG_V40
{
    std::uint8_t byData[31920];
};
static_assert(sizeof(tagDAXO_ALARMINCFG_V40) == 31920, "tagDAXO_ALARMINCFG_V40 of 31920 bytes");

// A zone of an alarm host (1183 / 1182, channel: the zone number). The bytes without a name are carried through.
struct tagDAXO_ALARMIN_PARAM
{
    std::uint32_t dwSize;
    std::uint8_t byName[32]; // GBK, NUL-terminated when shorter
    std::uint8_t byRes1[2];
    std::uint8_t byType; // zone type: 0 instant ... 9, 255 disabled
    std::uint8_t byRes2[117];
    std::uint8_t byAssociateAlarmOut[512]; // 1: the zone triggers relay i
    std::uint8_t byAssociateSirenOut[8];   // 1: the zone triggers siren i
    std::uint8_t byRes3;
    std::uint8_t byTypeFlag; // meaningful only for zone types 0, 2, 3 and 6
    std::uint8_t byRes4[50];
};
static_assert(sizeof(tagDAXO_ALARMIN_PARAM) == 728, "tagDAXO_ALARMIN_PARAM of 728 bytes");
static_assert(offsetof(tagDAXO_ALARMIN_PARAM, byName) == 4, "zone name at 4");
static_assert(offsetof(tagDAXO_ALARMIN_PARAM, byType) == 38, "zone type at 38");
static_assert(offsetof(tagDAXO_ALARMIN_PARAM, byAssociateAlarmOut) == 156, "relay linkage at 156");
static_assert(offsetof(tagDAXO_ALARMIN_PARAM, byAssociateSirenOut) == 668, "siren linkage at 668");
static_assert(offsetof(tagDAXO_ALARMIN_PARAM, byTypeFlag) == 677, "type flag at 677");

struct DAXO_ALARMOUTCFG_V30
{
    std::uint8_t byData[280];
};
static_assert(sizeof(DAXO_ALARMOUTCFG_V30) == 280, "DAXO_ALARMOUTCFG_V30 of 280 bytes");

struct tagDAXO_AP_INFO_LIST
{
    std::uint8_t byData[1048];
};
static_assert(sizeof(tagDAXO_AP_INFO_LIST) == 1048, "tagDAXO_AP_INFO_LIST of 1048 bytes");

struct tagDAXO_ARRAY_LIST
{
    std::uint8_t byData[1544];
};
static_assert(sizeof(tagDAXO_ARRAY_LIST) == 1544, "tagDAXO_ARRAY_LIST of 1544 bytes");

struct tagDAXO_ARRAY_SPACE_ALLOC_INFO
{
    std::uint8_t byData[2052];
};
static_assert(sizeof(tagDAXO_ARRAY_SPACE_ALLOC_INFO) == 2052, "tagDAXO_ARRAY_SPACE_ALLOC_INFO of 2052 bytes");

struct tagDAXO_ATM_FRAMEFORMAT_V30
{
    std::uint8_t byData[2084];
};
static_assert(sizeof(tagDAXO_ATM_FRAMEFORMAT_V30) == 2084, "tagDAXO_ATM_FRAMEFORMAT_V30 of 2084 bytes");

struct tagDAXO_ATM_PROTOCOL
{
    std::uint8_t byData[36920];
};
static_assert(sizeof(tagDAXO_ATM_PROTOCOL) == 36920, "tagDAXO_ATM_PROTOCOL of 36920 bytes");

struct DAXO_DDNSPARA_V30
{
    std::uint8_t byData[1900];
};
static_assert(sizeof(DAXO_DDNSPARA_V30) == 1900, "DAXO_DDNSPARA_V30 of 1900 bytes");

// Face detection of one channel group: the linked outputs and recording channels are those of the group (64 a
// group, output number + 1 and 1-based channels, 0xFFFFFFFF free).
struct tagDAXO_DETECT_FACE
{
    std::uint32_t dwSize;
    std::uint8_t byEnable;
    std::uint8_t bySensitivity;
    std::uint8_t byEnableDisplay; // dynamic analysis
    std::uint8_t byRes1;
    std::uint32_t dwHandleType; // 0x04 upload with the enable byte, 0x08 alarm outputs linked
    std::uint32_t dwMaxRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOut[64];
    std::uint8_t byRes2[64];
    std::uint8_t struAlarmSched[7 * 8 * 4]; // 7 days of 8 segments: start hour, start minute, stop hour, stop minute
    std::uint32_t dwMaxRecordChanNum;
    std::uint32_t dwRelRecordChanNum;
    std::uint32_t dwRelRecordChan[64];
    std::uint8_t byRes3[64];
};
static_assert(sizeof(tagDAXO_DETECT_FACE) == 892, "tagDAXO_DETECT_FACE of 892 bytes");
static_assert(offsetof(tagDAXO_DETECT_FACE, byEnable) == 4, "enable at byte 4");
static_assert(offsetof(tagDAXO_DETECT_FACE, bySensitivity) == 5, "sensitivity at byte 5");
static_assert(offsetof(tagDAXO_DETECT_FACE, byEnableDisplay) == 6, "dynamic analysis at byte 6");
static_assert(offsetof(tagDAXO_DETECT_FACE, dwHandleType) == 8, "handling type at byte 8");
static_assert(offsetof(tagDAXO_DETECT_FACE, dwMaxRelAlarmOutChanNum) == 12, "maximum output at byte 12");
static_assert(offsetof(tagDAXO_DETECT_FACE, dwRelAlarmOutChanNum) == 16, "linked output count at byte 16");
static_assert(offsetof(tagDAXO_DETECT_FACE, dwRelAlarmOut) == 20, "linked outputs at byte 20");
static_assert(offsetof(tagDAXO_DETECT_FACE, struAlarmSched) == 340, "schedule at byte 340");
static_assert(offsetof(tagDAXO_DETECT_FACE, dwMaxRecordChanNum) == 564, "maximum recording channel at byte 564");
static_assert(offsetof(tagDAXO_DETECT_FACE, dwRelRecordChanNum) == 568, "linked channel count at byte 568");
static_assert(offsetof(tagDAXO_DETECT_FACE, dwRelRecordChan) == 572, "linked channels at byte 572");

struct DAXO_DEVICECFG
{
    std::uint8_t byData[132];
};
static_assert(sizeof(DAXO_DEVICECFG) == 132, "DAXO_DEVICECFG of 132 bytes");

struct tagDAXO_DEVICE_NET_USING_INFO
{
    std::uint8_t byData[52];
};
static_assert(sizeof(tagDAXO_DEVICE_NET_USING_INFO) == 52, "tagDAXO_DEVICE_NET_USING_INFO of 52 bytes");

struct tagDAXO_DISK_RAID_INFO
{
    std::uint8_t byData[40];
};
static_assert(sizeof(tagDAXO_DISK_RAID_INFO) == 40, "tagDAXO_DISK_RAID_INFO of 40 bytes");

struct tagDAXO_DRAWFRAME_DISK_QUOTA_CFG
{
    std::uint8_t byData[68];
};
static_assert(sizeof(tagDAXO_DRAWFRAME_DISK_QUOTA_CFG) == 68, "tagDAXO_DRAWFRAME_DISK_QUOTA_CFG of 68 bytes");

struct DAXO_EMAILCFG_V30
{
    std::uint8_t byData[564];
};
static_assert(sizeof(DAXO_EMAILCFG_V30) == 564, "DAXO_EMAILCFG_V30 of 564 bytes");

struct tagDAXO_ESATA_MINISAS_USAGE
{
    std::uint8_t byData[148];
};
static_assert(sizeof(tagDAXO_ESATA_MINISAS_USAGE) == 148, "tagDAXO_ESATA_MINISAS_USAGE of 148 bytes");

struct tagDAXO_EXCEPTION_V40
{
    std::uint8_t byData[530824];
};
static_assert(sizeof(tagDAXO_EXCEPTION_V40) == 530824, "tagDAXO_EXCEPTION_V40 of 530824 bytes");

struct DAXO_FTPCFG
{
    std::uint8_t byData[108];
};
static_assert(sizeof(DAXO_FTPCFG) == 108, "DAXO_FTPCFG of 108 bytes");

struct DAXO_HIDEALARM_V40
{
    std::uint8_t byData[16820];
};
static_assert(sizeof(DAXO_HIDEALARM_V40) == 16820, "DAXO_HIDEALARM_V40 of 16820 bytes");

struct tagDAXO_HOLIDAY_HANDLE
{
    std::uint8_t byData[276];
};
static_assert(sizeof(tagDAXO_HOLIDAY_HANDLE) == 276, "tagDAXO_HOLIDAY_HANDLE of 276 bytes");

struct tagDAXO_HOLIDAY_RECORD
{
    std::uint8_t byData[92];
};
static_assert(sizeof(tagDAXO_HOLIDAY_RECORD) == 92, "tagDAXO_HOLIDAY_RECORD of 92 bytes");

struct tagDAXO_IPALARMINCFG_V40
{
    std::uint8_t byData[164104];
};
static_assert(sizeof(tagDAXO_IPALARMINCFG_V40) == 164104, "tagDAXO_IPALARMINCFG_V40 of 164104 bytes");

struct tagDAXO_IPC_CALLHELP_ALARMCFG
{
    std::uint8_t byData[232];
};
static_assert(sizeof(tagDAXO_IPC_CALLHELP_ALARMCFG) == 232, "tagDAXO_IPC_CALLHELP_ALARMCFG of 232 bytes");

struct tagDAXO_IPC_NETCFG
{
    std::uint8_t byData[276];
};
static_assert(sizeof(tagDAXO_IPC_NETCFG) == 276, "tagDAXO_IPC_NETCFG of 276 bytes");

struct tagDAXO_IPC_PASSWD
{
    std::uint8_t byData[68];
};
static_assert(sizeof(tagDAXO_IPC_PASSWD) == 68, "tagDAXO_IPC_PASSWD of 68 bytes");

struct tagDAXO_IPC_PIR_ALARMCFG
{
    std::uint8_t byData[264];
};
static_assert(sizeof(tagDAXO_IPC_PIR_ALARMCFG) == 264, "tagDAXO_IPC_PIR_ALARMCFG of 264 bytes");

struct tagDAXO_IPC_PROTO_LIST
{
    std::uint8_t byData[1016];
};
static_assert(sizeof(tagDAXO_IPC_PROTO_LIST) == 1016, "tagDAXO_IPC_PROTO_LIST of 1016 bytes");

struct tagDAXO_IPC_WIRELESS_ALARMCFG
{
    std::uint8_t byData[1888];
};
static_assert(sizeof(tagDAXO_IPC_WIRELESS_ALARMCFG) == 1888, "tagDAXO_IPC_WIRELESS_ALARMCFG of 1888 bytes");

// One IP channel of a recorder's first 32 digital channels: byte 1 names the IP device connected on it.
struct tagDAXO_IPCHANINFO
{
    std::uint8_t byEnable;
    std::uint8_t byIPID;
    std::uint8_t byChannel;
    std::uint8_t byRes[33];
};
static_assert(sizeof(tagDAXO_IPCHANINFO) == 36, "tagDAXO_IPCHANINFO of 36 bytes");
static_assert(offsetof(tagDAXO_IPCHANINFO, byIPID) == 1, "IP device ID at byte 1");

// The IP channel configuration of a recorder with up to 32 digital channels: the IP devices, then one channel
// entry per digital channel.
struct tagDAXO_IPPARACFG_V31
{
    std::uint8_t byHead[9508];
    tagDAXO_IPCHANINFO struIPChanInfo[32];
};
static_assert(sizeof(tagDAXO_IPPARACFG_V31) == 10660, "tagDAXO_IPPARACFG_V31 of 10660 bytes");
static_assert(offsetof(tagDAXO_IPPARACFG_V31, struIPChanInfo) == 9508, "IP channel entries at byte 9508");

// An alarm input of an IP device passed on by a recorder: the device's ID (0: not an IP alarm input), then the
// input number on that device.
struct DAXO_IPALARMININFO
{
    std::uint8_t byIPID;
    std::uint8_t byAlarmIn;
    std::uint8_t byRes[18];
};
static_assert(sizeof(DAXO_IPALARMININFO) == 20, "DAXO_IPALARMININFO of 20 bytes");

// An alarm output of an IP device passed on by a recorder: the device's ID, then the output number.
struct DAXO_IPALARMOUTINFO
{
    std::uint8_t byIPID;
    std::uint8_t byAlarmOut;
    std::uint8_t byRes[18];
};
static_assert(sizeof(DAXO_IPALARMOUTINFO) == 20, "DAXO_IPALARMOUTINFO of 20 bytes");

// The same with 32-bit fields, for recorders of more than 255 IP devices.
struct tagDAXO_IPALARMOUTINFO_V40
{
    std::uint32_t dwIPID;
    std::uint32_t dwAlarmOut;
    std::uint8_t byRes[32];
};
static_assert(sizeof(tagDAXO_IPALARMOUTINFO_V40) == 40, "tagDAXO_IPALARMOUTINFO_V40 of 40 bytes");
static_assert(offsetof(tagDAXO_IPALARMOUTINFO_V40, dwAlarmOut) == 4, "output number at byte 4");

struct tagDAXO_JPEG_CAPTURE_CFG
{
    std::uint8_t byData[1840];
};
static_assert(sizeof(tagDAXO_JPEG_CAPTURE_CFG) == 1840, "tagDAXO_JPEG_CAPTURE_CFG of 1840 bytes");

struct tagDAXO_MENU_OUTPUT_MODE
{
    std::uint8_t byData[68];
};
static_assert(sizeof(tagDAXO_MENU_OUTPUT_MODE) == 68, "tagDAXO_MENU_OUTPUT_MODE of 68 bytes");

struct DAXO_NETCFG_MULTI
{
    std::uint8_t byData[3848];
};
static_assert(sizeof(DAXO_NETCFG_MULTI) == 3848, "DAXO_NETCFG_MULTI of 3848 bytes");

// A device's network settings. Addresses are UTF-8 text fields of 16 bytes, zero-padded, without a terminating
// zero when full; the device address's IPv6 form has 128 bytes of its own after its IPv4 field.
struct DAXO_NETCFG_V30
{
    std::uint8_t byData[1956];

    static constexpr std::size_t kAddressSize = 16;
    static constexpr std::size_t kDeviceIPAt = 4;
    static constexpr std::size_t kDeviceIPv6At = 20;
    static constexpr std::size_t kDeviceIPv6Size = 128;
    static constexpr std::size_t kMaskAt = 148;
    static constexpr std::size_t kNICTypeAt = 292;
    static constexpr std::size_t kDevicePortAt = 296;
    static constexpr std::size_t kAlarmHostIPAt = 900;
    static constexpr std::size_t kAlarmHostPortAt = 1048;
    static constexpr std::size_t kDNS1At = 1052;
    static constexpr std::size_t kDNS2At = 1196;
    static constexpr std::size_t kHttpPortAt = 1406;
    static constexpr std::size_t kGatewayAt = 1552;

    std::uint16_t Port(std::size_t at) const { return DaxoRecord::Half(byData, at); }
    void SetPort(std::size_t at, std::uint16_t value) { DaxoRecord::SetHalf(byData, at, value); }
    std::int32_t NICType() const { return static_cast<std::int32_t>(DaxoRecord::Word(byData, kNICTypeAt)); }
    void SetNICType(std::int32_t value) { DaxoRecord::SetWord(byData, kNICTypeAt, static_cast<std::uint32_t>(value)); }
};
static_assert(sizeof(DAXO_NETCFG_V30) == 1956, "DAXO_NETCFG_V30 of 1956 bytes");
static_assert(DAXO_NETCFG_V30::kDeviceIPAt == 4 && DAXO_NETCFG_V30::kMaskAt == 148 &&
                  DAXO_NETCFG_V30::kNICTypeAt == 292 && DAXO_NETCFG_V30::kDevicePortAt == 296 &&
                  DAXO_NETCFG_V30::kAlarmHostIPAt == 900 && DAXO_NETCFG_V30::kAlarmHostPortAt == 1048 &&
                  DAXO_NETCFG_V30::kDNS1At == 1052 && DAXO_NETCFG_V30::kDNS2At == 1196 &&
                  DAXO_NETCFG_V30::kHttpPortAt == 1406 && DAXO_NETCFG_V30::kGatewayAt == 1552,
              "network fields of DAXO_NETCFG_V30");
static_assert(DAXO_NETCFG_V30::kDeviceIPv6At + DAXO_NETCFG_V30::kDeviceIPv6Size == DAXO_NETCFG_V30::kMaskAt,
              "the device's IPv6 field lies between its IPv4 field and the mask");

struct tagDAXO_NETWORK_BONDING
{
    std::uint8_t byData[1000];
};
static_assert(sizeof(tagDAXO_NETWORK_BONDING) == 1000, "tagDAXO_NETWORK_BONDING of 1000 bytes");

struct tagDAXO_NET_DISKCFG
{
    std::uint8_t byData[5508];
};
static_assert(sizeof(tagDAXO_NET_DISKCFG) == 5508, "tagDAXO_NET_DISKCFG of 5508 bytes");

struct DAXO_NFSCFG
{
    std::uint8_t byData[1156];
};
static_assert(sizeof(DAXO_NFSCFG) == 1156, "DAXO_NFSCFG of 1156 bytes");

struct DAXO_NTPPARA
{
    std::uint8_t byData[80];

    static constexpr std::size_t kIntervalAt = 64;
    std::uint16_t Interval() const { return DaxoRecord::Half(byData, kIntervalAt); }
    void SetInterval(std::uint16_t value) { DaxoRecord::SetHalf(byData, kIntervalAt, value); }
};
static_assert(DAXO_NTPPARA::kIntervalAt == 64, "synchronisation interval at byte 64 of DAXO_NTPPARA");
static_assert(sizeof(DAXO_NTPPARA) == 80, "DAXO_NTPPARA of 80 bytes");

struct tagDAXO_PHY_DISK_LIST
{
    std::uint8_t byData[2760];
};
static_assert(sizeof(tagDAXO_PHY_DISK_LIST) == 2760, "tagDAXO_PHY_DISK_LIST of 2760 bytes");

struct tagDAXO_PIN_PARAM
{
    std::uint8_t byData[44];
};
static_assert(sizeof(tagDAXO_PIN_PARAM) == 44, "tagDAXO_PIN_PARAM of 44 bytes");

struct DAXO_POE_CFG
{
    std::uint8_t byData[272];
};
static_assert(sizeof(DAXO_POE_CFG) == 272, "DAXO_POE_CFG of 272 bytes");

struct DAXO_PREVIEWCFG_V30
{
    std::uint8_t byData[288];
};
static_assert(sizeof(DAXO_PREVIEWCFG_V30) == 288, "DAXO_PREVIEWCFG_V30 of 288 bytes");

struct tagDAXO_PTZ_LOCKCFG
{
    std::uint8_t byData[128];
};
static_assert(sizeof(tagDAXO_PTZ_LOCKCFG) == 128, "tagDAXO_PTZ_LOCKCFG of 128 bytes");

struct tagDAXO_RAID_ADAPTER_INFO
{
    std::uint8_t byData[48];
};
static_assert(sizeof(tagDAXO_RAID_ADAPTER_INFO) == 48, "tagDAXO_RAID_ADAPTER_INFO of 48 bytes");

struct DAXO_RECORD_V30
{
    std::uint8_t byData[508];
};
static_assert(sizeof(DAXO_RECORD_V30) == 508, "DAXO_RECORD_V30 of 508 bytes");

struct DAXO_RECORD_V40
{
    std::uint8_t byData[2620];
};
static_assert(sizeof(DAXO_RECORD_V40) == 2620, "DAXO_RECORD_V40 of 2620 bytes");

struct tagDAXO_REMOTECONTROL_ALARM_PARAM
{
    std::uint8_t byData[40];
};
static_assert(sizeof(tagDAXO_REMOTECONTROL_ALARM_PARAM) == 40, "tagDAXO_REMOTECONTROL_ALARM_PARAM of 40 bytes");

struct tagDAXO_REMOTECONTROL_STUDY_PARAM
{
    std::uint8_t byData[24];
};
static_assert(sizeof(tagDAXO_REMOTECONTROL_STUDY_PARAM) == 24, "tagDAXO_REMOTECONTROL_STUDY_PARAM of 24 bytes");

struct DAXO_RS232CFG_V30
{
    std::uint8_t byData[492];
};
static_assert(sizeof(DAXO_RS232CFG_V30) == 492, "DAXO_RS232CFG_V30 of 492 bytes");

struct DAXO_RTSPCFG
{
    std::uint8_t byData[60];

    static constexpr std::size_t kPortAt = 4;
    std::uint16_t Port() const { return DaxoRecord::Half(byData, kPortAt); }
    void SetPort(std::uint16_t value) { DaxoRecord::SetHalf(byData, kPortAt, value); }
};
static_assert(sizeof(DAXO_RTSPCFG) == 60, "DAXO_RTSPCFG of 60 bytes");
static_assert(DAXO_RTSPCFG::kPortAt == 4, "RTSP port at byte 4 of DAXO_RTSPCFG");

struct DAXO_SCALECFG
{
    std::uint8_t byData[20];
};
static_assert(sizeof(DAXO_SCALECFG) == 20, "DAXO_SCALECFG of 20 bytes");

struct tagDAXO_SCHED_CAPTURECFG
{
    std::uint8_t byData[596];
};
static_assert(sizeof(tagDAXO_SCHED_CAPTURECFG) == 596, "tagDAXO_SCHED_CAPTURECFG of 596 bytes");

struct tagDAXO_SNMPCFG_V30
{
    std::uint8_t byData[320];
};
static_assert(sizeof(tagDAXO_SNMPCFG_V30) == 320, "tagDAXO_SNMPCFG_V30 of 320 bytes");

struct tagDAXO_STREAM_CABAC
{
    std::uint8_t byData[36];
};
static_assert(sizeof(tagDAXO_STREAM_CABAC) == 36, "tagDAXO_STREAM_CABAC of 36 bytes");

struct tagDAXO_SYNCHRONOUS_IPC
{
    std::uint8_t byData[12];
};
static_assert(sizeof(tagDAXO_SYNCHRONOUS_IPC) == 12, "tagDAXO_SYNCHRONOUS_IPC of 12 bytes");

struct DAXO_USER_V30
{
    std::uint8_t byData[25348];
};
static_assert(sizeof(DAXO_USER_V30) == 25348, "DAXO_USER_V30 of 25348 bytes");

struct tagDAXO_VCA_FIELDDETECION
{
    std::uint8_t byData[1696];
};
static_assert(sizeof(tagDAXO_VCA_FIELDDETECION) == 1696, "tagDAXO_VCA_FIELDDETECION of 1696 bytes");

struct tagDAXO_VCA_TRAVERSE_PLANEPARAM
{
    std::uint8_t byData[1440];
};
static_assert(sizeof(tagDAXO_VCA_TRAVERSE_PLANEPARAM) == 1440, "tagDAXO_VCA_TRAVERSE_PLANEPARAM of 1440 bytes");

struct tagDAXO_VD_LIST
{
    std::uint8_t byData[33800];
};
static_assert(sizeof(tagDAXO_VD_LIST) == 33800, "tagDAXO_VD_LIST of 33800 bytes");

struct DAXO_VIDEOOUT_V30
{
    std::uint8_t byData[1372];
};
static_assert(sizeof(DAXO_VIDEOOUT_V30) == 1372, "DAXO_VIDEOOUT_V30 of 1372 bytes");

struct tagDAXO_VIDEOPLATFORMALARMCFG
{
    std::uint8_t byData[2364];
};
static_assert(sizeof(tagDAXO_VIDEOPLATFORMALARMCFG) == 2364, "tagDAXO_VIDEOPLATFORMALARMCFG of 2364 bytes");

struct tagDAXO_WIFI_CFG
{
    std::uint8_t byData[296];
};
static_assert(sizeof(tagDAXO_WIFI_CFG) == 296, "tagDAXO_WIFI_CFG of 296 bytes");

struct tagDAXO_WIFI_WORKMODE
{
    std::uint8_t byData[8];
};
static_assert(sizeof(tagDAXO_WIFI_WORKMODE) == 8, "tagDAXO_WIFI_WORKMODE of 8 bytes");

struct tagDAXO_WIRELESS_ALARM_STUDY_PARAM
{
    std::uint8_t byData[24];
};
static_assert(sizeof(tagDAXO_WIRELESS_ALARM_STUDY_PARAM) == 24, "tagDAXO_WIRELESS_ALARM_STUDY_PARAM of 24 bytes");

struct tagDAXO_WPS_CONNECT_PARAM_
{
    std::uint8_t byData[80];
};
static_assert(sizeof(tagDAXO_WPS_CONNECT_PARAM_) == 80, "tagDAXO_WPS_CONNECT_PARAM_ of 80 bytes");

struct tagDAXO_WPS_PARAM
{
    std::uint8_t byData[36];
};
static_assert(sizeof(tagDAXO_WPS_PARAM) == 36, "tagDAXO_WPS_PARAM of 36 bytes");

struct tagDAXO_ZEROCHANCFG
{
    std::uint8_t byData[48];
};
static_assert(sizeof(tagDAXO_ZEROCHANCFG) == 48, "tagDAXO_ZEROCHANCFG of 48 bytes");

struct DAXO_ZONEANDDST
{
    std::uint8_t byData[68];
};
static_assert(sizeof(DAXO_ZONEANDDST) == 68, "DAXO_ZONEANDDST of 68 bytes");

// Every call below answers false (with the last error set) for an unknown login or a refused request.
bool DAXO_SetDeviceConfig(int loginID, unsigned int command, unsigned int count, void* condBuffer,
                          unsigned int condSize, void* statusList, void* inBuffer, unsigned int inSize);
bool DAXO_GetScaleCFG_V30(int loginID, DAXO_SCALECFG* scale);
bool DAXO_SetScaleCFG_V30(int loginID, DAXO_SCALECFG* scale);
bool DAXO_GetRtspConfig(int loginID, unsigned int command, DAXO_RTSPCFG* rtsp, unsigned int size);
bool DAXO_SetRtspConfig(int loginID, unsigned int command, DAXO_RTSPCFG* rtsp, unsigned int size);
bool DAXO_RemoteControl(int loginID, unsigned int command, void* inBuffer, unsigned int inSize);
bool DAXO_GetPDList(int loginID, tagDAXO_PHY_DISK_LIST* list);
bool DAXO_GetArrayList(int loginID, tagDAXO_ARRAY_LIST* list);
bool DAXO_GetVDList(int loginID, tagDAXO_VD_LIST* list);
bool DAXO_GetArraySpaceAlloc(int loginID, unsigned int arrayID, tagDAXO_ARRAY_SPACE_ALLOC_INFO* info);
bool DAXO_GetIPCProtoList(int loginID, tagDAXO_IPC_PROTO_LIST* list);
bool DAXO_GetAtmFrameFormat_V30(int loginID, int atmID, tagDAXO_ATM_FRAMEFORMAT_V30* format);
bool DAXO_SetAtmFrameFormat_V30(int loginID, int atmID, tagDAXO_ATM_FRAMEFORMAT_V30* format);
bool DAXO_GetAtmProtocol(int loginID, tagDAXO_ATM_PROTOCOL* protocol);
bool DAXO_RebootDVR(int loginID);
bool DAXO_RestoreConfig(int loginID);
