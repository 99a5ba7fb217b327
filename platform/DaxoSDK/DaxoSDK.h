#pragma once
// Device network library: start-up, local configuration, log file and connection settings.

#include <cstddef>
#include <cstdint>

// Local configuration of the library, exchanged as a whole (512 bytes).
struct tagDAXO_SDKLOCAL_CFG
{
    unsigned char byKeyEnable; // 1 when a key number is in use
    unsigned char byRes1[2];
    unsigned char byKeyNumber; // low 8 bits of the key number
    unsigned char byRes2[380];
    unsigned char byKeyBlock[128]; // key block derived from the key text
};
static_assert(sizeof(tagDAXO_SDKLOCAL_CFG) == 512, "the library exchanges exactly 512 bytes");
static_assert(offsetof(tagDAXO_SDKLOCAL_CFG, byKeyNumber) == 3, "key number at byte 3");
static_assert(offsetof(tagDAXO_SDKLOCAL_CFG, byKeyBlock) == 384, "key block at byte 384");

// Device time as the device recorded it.
struct DAXO_TIME
{
    unsigned int dwYear;
    unsigned int dwMonth;
    unsigned int dwDay;
    unsigned int dwHour;
    unsigned int dwMinute;
    unsigned int dwSecond;
};
static_assert(sizeof(DAXO_TIME) == 24, "time record of 24 bytes");

// Address of a remote host: two texts, each ended by a zero byte or by its field.
struct DAXO_IPADDR
{
    char sIpV4[16];
    char sIpV6[128];
};
static_assert(sizeof(DAXO_IPADDR) == 144, "address record of 144 bytes");

// One entry of a device log.
struct DAXO_LOG_V30
{
    DAXO_TIME strLogTime;
    unsigned int dwMajorType;
    unsigned int dwMinorType;
    char sPanelUser[16]; // local operator
    char sNetUser[16];   // network operator
    DAXO_IPADDR struRemoteHostAddr;
    unsigned char byRes1[4];
    unsigned int dwChannel;
    unsigned char byRes2[4];
    unsigned int dwAlarmInPort;
    unsigned char byRes3[8];
    char sInfo[11840];
};
static_assert(sizeof(DAXO_LOG_V30) == 12072, "device log record of 12072 bytes");
static_assert(offsetof(DAXO_LOG_V30, struRemoteHostAddr) == 64, "remote host address at byte 64");
static_assert(offsetof(DAXO_LOG_V30, dwChannel) == 212, "channel at byte 212");
static_assert(offsetof(DAXO_LOG_V30, dwAlarmInPort) == 220, "alarm input at byte 220");
static_assert(offsetof(DAXO_LOG_V30, sInfo) == 232, "description at byte 232");

// One entry of a video-wall controller's log: as DAXO_LOG_V30 up to byte 231.
struct DAXO_LOG_MATRIX
{
    DAXO_TIME strLogTime;
    unsigned int dwMajorType;
    unsigned int dwMinorType;
    char sPanelUser[16];
    char sNetUser[16];
    DAXO_IPADDR struRemoteHostAddr;
    unsigned char byRes1[4];
    unsigned int dwChannel;
    unsigned char byRes2[4];
    unsigned int dwAlarmInPort;
    unsigned char byRes3[63];
    char sInfo[11785];
};
static_assert(sizeof(DAXO_LOG_MATRIX) == 12072, "video-wall log record of 12072 bytes");
static_assert(offsetof(DAXO_LOG_MATRIX, sInfo) == 287, "description at byte 287");

// One entry of an alarm host's log.
struct tagDAXO_ALARMHOST_LOG_RET
{
    DAXO_TIME struLogTime;
    char sUserName[32];
    DAXO_IPADDR struIPAddr;
    unsigned short wMajorType;
    unsigned short wMinorType;
    unsigned short wParam;
    unsigned char byRes[14];
    char sLogInfo[11840];
};
static_assert(sizeof(tagDAXO_ALARMHOST_LOG_RET) == 12060, "alarm-host log record of 12060 bytes");
static_assert(offsetof(tagDAXO_ALARMHOST_LOG_RET, struIPAddr) == 56, "address at byte 56");
static_assert(offsetof(tagDAXO_ALARMHOST_LOG_RET, wMajorType) == 200, "major type at byte 200");
static_assert(offsetof(tagDAXO_ALARMHOST_LOG_RET, sLogInfo) == 220, "description at byte 220");

// Local setting kinds of DAXO_SetSDKLocalCfg.
constexpr int DAXO_SDK_LOCAL_CFG_TYPE_CHECK_DEV = 10; // buffer: two 32-bit values, then 256 bytes

bool DAXO_Init();
bool DAXO_Cleanup();
bool DAXO_GetSDKLocalConfig(tagDAXO_SDKLOCAL_CFG* config);
bool DAXO_SetSDKLocalConfig(tagDAXO_SDKLOCAL_CFG* config);
bool DAXO_SetLogToFile(int level, const char* folder, bool autoDelete);
bool DAXO_SetConnectTime(unsigned int waitMs, unsigned int tryTimes);
bool DAXO_SetNetworkEnvironment(unsigned int env);
bool DAXO_SetSDKLocalCfg(int type, const void* buffer);
// Storage servers: picture upload and download, login, IP channels, work state and alarm channel.
constexpr unsigned int DAXO_UPLOAD_PICTURE = 6; // upload type: a picture held in memory
constexpr int DAXO_UPLOAD_STATE_DONE = 1;
constexpr int DAXO_UPLOAD_STATE_RUNNING = 2;
// Upload type: a face and its record into a face picture library.
constexpr unsigned int DAXO_UPLOAD_FACE_DATA = 39;
// Upload type: a face search picture, read from the named file, which the device analyses; its result is a
// tagDAXO_UPLOAD_FACE_RESULT (DaxoUploadResult.h).
constexpr unsigned int DAXO_UPLOAD_SEARCH_PICTURE = 37;
constexpr unsigned int DAXO_GET_IPPARACFG_V40 = 1062; // IP channel configuration, 64 channels per group
constexpr unsigned int DAXO_ADDRESS_LEN = 128;        // address buffers the library fills
constexpr unsigned int DAXO_GET_USERCFG_V30 = 1006;   // the device's user accounts, channel 0
constexpr unsigned int DAXO_USERCFG_V30_SIZE = 25348; // a 4-byte size, then 32 user records of 792 bytes

struct tagDAXO_UPLOAD_PICTURE_PARAM
{
    unsigned int dwSize; // sizeof the record
    unsigned int dwChannel;
    unsigned char byRes1[16];
    unsigned char* pPicBuffer;
    unsigned int dwPicLen;
    unsigned char byRes2[132];
};
static_assert(sizeof(tagDAXO_UPLOAD_PICTURE_PARAM) == 168, "upload record of 168 bytes");
static_assert(offsetof(tagDAXO_UPLOAD_PICTURE_PARAM, pPicBuffer) == 24, "picture pointer at byte 24");
static_assert(offsetof(tagDAXO_UPLOAD_PICTURE_PARAM, dwPicLen) == 32, "picture length at byte 32");

// Opens a face upload (DAXO_UPLOAD_FACE_DATA).
struct tagDAXO_FACELIB_COND
{
    unsigned int dwSize; // sizeof the record
    char szFDID[256];    // the library ID, not terminated when it fills the field
    unsigned char byConcurrent;
    unsigned char byCover;
    unsigned char byRes[126];
};
static_assert(sizeof(tagDAXO_FACELIB_COND) == 388, "face upload record of 388 bytes");
static_assert(offsetof(tagDAXO_FACELIB_COND, byCover) == 261, "option byte at byte 261");

// What DAXO_UploadSend sends: the picture and its appended record text.
struct tagDAXO_SEND_PARAM_IN
{
    unsigned char* pSendData;
    unsigned int dwSendDataLen;
    unsigned char byRes1[12];
    unsigned char byPicType; // 1: the data is a picture
    unsigned char byRes2[47];
    char* pSendAppendData;
    unsigned int dwSendAppendDataLen;
    unsigned char byRes3[196];
};
static_assert(sizeof(tagDAXO_SEND_PARAM_IN) == 280, "send descriptor of 280 bytes");
static_assert(offsetof(tagDAXO_SEND_PARAM_IN, byPicType) == 24, "picture flag at byte 24");
static_assert(offsetof(tagDAXO_SEND_PARAM_IN, pSendAppendData) == 72, "record pointer at byte 72");
static_assert(offsetof(tagDAXO_SEND_PARAM_IN, dwSendAppendDataLen) == 80, "record length at byte 80");

struct tagDAXO_DEVICEINFO_V30
{
    unsigned char sSerialNumber[48];
    unsigned char byRes1[4];
    unsigned char byChanNum;   // channels of the device
    unsigned char byStartChan; // number of its first channel
    unsigned char byDeviceValue1;
    unsigned char byIPChanNum; // IP channels, low byte
    unsigned char byRes2[6];
    unsigned short wDevType;
    unsigned char byRes3[2];
    unsigned char byDeviceValue2;
    unsigned char byRes4;
    unsigned char byHighIPChanNum; // IP channels, high byte
    unsigned char byRes5[11];
};
static_assert(sizeof(tagDAXO_DEVICEINFO_V30) == 80, "device information of 80 bytes");
static_assert(offsetof(tagDAXO_DEVICEINFO_V30, byChanNum) == 52, "channel count at byte 52");
static_assert(offsetof(tagDAXO_DEVICEINFO_V30, byStartChan) == 53, "first channel at byte 53");
static_assert(offsetof(tagDAXO_DEVICEINFO_V30, byDeviceValue1) == 54, "first device value at byte 54");
static_assert(offsetof(tagDAXO_DEVICEINFO_V30, byIPChanNum) == 55, "IP channels at byte 55");
static_assert(offsetof(tagDAXO_DEVICEINFO_V30, wDevType) == 62, "device type at byte 62");
static_assert(offsetof(tagDAXO_DEVICEINFO_V30, byDeviceValue2) == 66, "second device value at byte 66");
static_assert(offsetof(tagDAXO_DEVICEINFO_V30, byHighIPChanNum) == 68, "IP channels high byte at byte 68");

// One IP device of a storage server's IP channel configuration; texts end at a zero byte or their field.
struct tagDAXO_IPDEVINFO_V31
{
    unsigned char byEnable; // 1 in use, 0 free
    unsigned char byProType;
    unsigned char byEnableQuickAdd;
    unsigned char byRes1;
    char sUserName[32];
    char sPassword[16];
    unsigned char byDomain[64];
    char sIpV4[16];
    char sIpV6[128];
    unsigned short wDVRPort;
    char szDeviceID[32];
    unsigned char byRes2[2];
};
static_assert(sizeof(tagDAXO_IPDEVINFO_V31) == 296, "IP device entry of 296 bytes");
static_assert(offsetof(tagDAXO_IPDEVINFO_V31, byProType) == 1, "protocol type at byte 1");
static_assert(offsetof(tagDAXO_IPDEVINFO_V31, byEnableQuickAdd) == 2, "quick-add flag at byte 2");
static_assert(offsetof(tagDAXO_IPDEVINFO_V31, sUserName) == 4, "user name at byte 4");
static_assert(offsetof(tagDAXO_IPDEVINFO_V31, sPassword) == 36, "password at byte 36");
static_assert(offsetof(tagDAXO_IPDEVINFO_V31, byDomain) == 52, "domain name at byte 52");
static_assert(offsetof(tagDAXO_IPDEVINFO_V31, sIpV4) == 116, "IPv4 address at byte 116");
static_assert(offsetof(tagDAXO_IPDEVINFO_V31, sIpV6) == 132, "IPv6 address at byte 132");
static_assert(offsetof(tagDAXO_IPDEVINFO_V31, wDVRPort) == 260, "port at byte 260");
static_assert(offsetof(tagDAXO_IPDEVINFO_V31, szDeviceID) == 262, "device ID at byte 262");

// Where the stream of one IP channel comes from: the source kind, then the fields of that kind.
struct tagDAXO_STREAM_MODE
{
    unsigned char byGetStreamType; // 0 a channel of an IP device; 1, 2, 3 and 5 the kinds below
    unsigned char byRes1[3];
    union
    {
        struct // kind 0
        {
            unsigned char byEnable;   // 1 enabled
            unsigned char byDeviceID; // IP device number, low byte; 0 none
            unsigned char byChannel;  // channel on that device
            unsigned char byDeviceIDHigh;
        } struChanInfo;
        struct // kind 1: through a stream media server
        {
            unsigned char byRes0[4];
            unsigned char byValid; // the stream media server is used
            unsigned char byRes1[3];
            char sStreamMediaIpV4[16];
            char sStreamMediaIpV6[128];
            unsigned short wStreamMediaPort;
            unsigned char byTransmitType;
            unsigned char byRes2[69];
            char sIpV4[16];
            char sIpV6[128];
            unsigned short wDVRPort;
            unsigned char byChannel;
            unsigned char byTransProtocol;
            unsigned char byTransMode;
            unsigned char byFactoryType;
            unsigned char byRes3[6];
            unsigned char byDomain[64];
            char sUserName[32];
            char sPassword[16];
        } struStreamMediaUrl;
        struct // kind 2: through an IP server
        {
            unsigned char byEnable;
            unsigned char byRes0[3];
            char sIPServerIpV4[16];
            char sIPServerIpV6[128];
            unsigned short wIPServerPort;
            unsigned short wDevNameLen;
            unsigned char byDevName[32];
            unsigned short wSerialLen;
            unsigned char byRes1[4];
            unsigned char byDeviceIdentify[48]; // the serial number
            char sUserName[32];
            char sPassword[16];
            unsigned char byChannel;
        } struDDNSStream;
        struct // kind 3: through a stream media server and an IP server
        {
            unsigned char byEnable;
            unsigned char byRes0[3];
            char sStreamMediaIpV4[16];
            char sStreamMediaIpV6[128];
            unsigned short wStreamMediaPort;
            unsigned char byTransmitType;
            unsigned char byRes1;
            char sIPServerIpV4[16];
            char sIPServerIpV6[128];
            unsigned short wIPServerPort;
            unsigned char byRes2[2];
            unsigned char byDevName[32];
            unsigned short wDevNameLen;
            unsigned short wSerialLen;
            unsigned char bySerialNumber[48];
            char sUserName[32];
            char sPassword[16];
            unsigned short wDVRPort;
            unsigned char byRes3[2];
            unsigned char byChannel;
            unsigned char byTransProtocol;
            unsigned char byTransMode;
            unsigned char byFactoryType;
        } struPUStream;
        struct // kind 5: through the maker's dynamic DNS
        {
            unsigned char byEnable;
            unsigned char byRes0[3];
            unsigned char byDDNSDomain[64];
            unsigned short wPort;
            unsigned short wAliasLen;
            unsigned char byDeviceIdentify[32]; // the alias
            unsigned short wSerialLen;
            unsigned char byRes1[2];
            unsigned char bySerialNumber[48];
            char sUserName[32];
            char sPassword[16];
            unsigned char byChannel;
        } struHkDDNSStream;
        unsigned char byRes[492];
    } uGetStream;
};
#define DAXO_STREAM_AT(field, at) static_assert(offsetof(tagDAXO_STREAM_MODE, uGetStream.field) == at, #field)
static_assert(sizeof(tagDAXO_STREAM_MODE) == 496, "stream source entry of 496 bytes");
DAXO_STREAM_AT(struChanInfo.byEnable, 4);
DAXO_STREAM_AT(struChanInfo.byDeviceID, 5);
DAXO_STREAM_AT(struChanInfo.byChannel, 6);
DAXO_STREAM_AT(struChanInfo.byDeviceIDHigh, 7);
DAXO_STREAM_AT(struStreamMediaUrl.byValid, 8);
DAXO_STREAM_AT(struStreamMediaUrl.sStreamMediaIpV4, 12);
DAXO_STREAM_AT(struStreamMediaUrl.sStreamMediaIpV6, 28);
DAXO_STREAM_AT(struStreamMediaUrl.wStreamMediaPort, 156);
DAXO_STREAM_AT(struStreamMediaUrl.byTransmitType, 158);
DAXO_STREAM_AT(struStreamMediaUrl.sIpV4, 228);
DAXO_STREAM_AT(struStreamMediaUrl.sIpV6, 244);
DAXO_STREAM_AT(struStreamMediaUrl.wDVRPort, 372);
DAXO_STREAM_AT(struStreamMediaUrl.byChannel, 374);
DAXO_STREAM_AT(struStreamMediaUrl.byTransProtocol, 375);
DAXO_STREAM_AT(struStreamMediaUrl.byTransMode, 376);
DAXO_STREAM_AT(struStreamMediaUrl.byFactoryType, 377);
DAXO_STREAM_AT(struStreamMediaUrl.byDomain, 384);
DAXO_STREAM_AT(struStreamMediaUrl.sUserName, 448);
DAXO_STREAM_AT(struStreamMediaUrl.sPassword, 480);
DAXO_STREAM_AT(struDDNSStream.byEnable, 4);
DAXO_STREAM_AT(struDDNSStream.sIPServerIpV4, 8);
DAXO_STREAM_AT(struDDNSStream.sIPServerIpV6, 24);
DAXO_STREAM_AT(struDDNSStream.wIPServerPort, 152);
DAXO_STREAM_AT(struDDNSStream.wDevNameLen, 154);
DAXO_STREAM_AT(struDDNSStream.byDevName, 156);
DAXO_STREAM_AT(struDDNSStream.wSerialLen, 188);
DAXO_STREAM_AT(struDDNSStream.byDeviceIdentify, 194);
DAXO_STREAM_AT(struDDNSStream.sUserName, 242);
DAXO_STREAM_AT(struDDNSStream.sPassword, 274);
DAXO_STREAM_AT(struDDNSStream.byChannel, 290);
DAXO_STREAM_AT(struPUStream.byEnable, 4);
DAXO_STREAM_AT(struPUStream.sStreamMediaIpV4, 8);
DAXO_STREAM_AT(struPUStream.sStreamMediaIpV6, 24);
DAXO_STREAM_AT(struPUStream.wStreamMediaPort, 152);
DAXO_STREAM_AT(struPUStream.byTransmitType, 154);
DAXO_STREAM_AT(struPUStream.sIPServerIpV4, 156);
DAXO_STREAM_AT(struPUStream.sIPServerIpV6, 172);
DAXO_STREAM_AT(struPUStream.wIPServerPort, 300);
DAXO_STREAM_AT(struPUStream.byDevName, 304);
DAXO_STREAM_AT(struPUStream.wDevNameLen, 336);
DAXO_STREAM_AT(struPUStream.wSerialLen, 338);
DAXO_STREAM_AT(struPUStream.bySerialNumber, 340);
DAXO_STREAM_AT(struPUStream.sUserName, 388);
DAXO_STREAM_AT(struPUStream.sPassword, 420);
DAXO_STREAM_AT(struPUStream.wDVRPort, 436);
DAXO_STREAM_AT(struPUStream.byChannel, 440);
DAXO_STREAM_AT(struPUStream.byTransProtocol, 441);
DAXO_STREAM_AT(struPUStream.byTransMode, 442);
DAXO_STREAM_AT(struPUStream.byFactoryType, 443);
DAXO_STREAM_AT(struHkDDNSStream.byEnable, 4);
DAXO_STREAM_AT(struHkDDNSStream.byDDNSDomain, 8);
DAXO_STREAM_AT(struHkDDNSStream.wPort, 72);
DAXO_STREAM_AT(struHkDDNSStream.wAliasLen, 74);
DAXO_STREAM_AT(struHkDDNSStream.byDeviceIdentify, 76);
DAXO_STREAM_AT(struHkDDNSStream.wSerialLen, 108);
DAXO_STREAM_AT(struHkDDNSStream.bySerialNumber, 112);
DAXO_STREAM_AT(struHkDDNSStream.sUserName, 160);
DAXO_STREAM_AT(struHkDDNSStream.sPassword, 192);
DAXO_STREAM_AT(struHkDDNSStream.byChannel, 208);
#undef DAXO_STREAM_AT

struct tagDAXO_IPPARACFG_V40
{
    unsigned int dwSize;
    unsigned int dwGroupNum; // channel groups of 64 the device has
    unsigned int dwAChanNum;
    unsigned int dwDChanNum;   // digital channels over all groups
    unsigned int dwStartDChan; // channel number of the first digital channel
    unsigned char byAnalogChanEnable[64]; // per analogue channel position: nonzero, the channel exists
    tagDAXO_IPDEVINFO_V31 struIPDevInfo[64];
    tagDAXO_STREAM_MODE struStreamMode[64];
    unsigned char byRes3[20];

    // The device's number of IP channel groups.
    unsigned int GroupNum() const
    {
        return dwGroupNum;
    }
};
static_assert(sizeof(tagDAXO_IPPARACFG_V40) == 50792, "IP channel configuration of 50792 bytes");
static_assert(offsetof(tagDAXO_IPPARACFG_V40, dwGroupNum) == 4, "group count at byte 4");
static_assert(offsetof(tagDAXO_IPPARACFG_V40, dwDChanNum) == 12, "digital channel count at byte 12");
static_assert(offsetof(tagDAXO_IPPARACFG_V40, dwStartDChan) == 16, "start channel at byte 16");
static_assert(offsetof(tagDAXO_IPPARACFG_V40, byAnalogChanEnable) == 20, "analogue channels at byte 20");
static_assert(offsetof(tagDAXO_IPPARACFG_V40, struIPDevInfo) == 84, "IP devices at byte 84");
static_assert(offsetof(tagDAXO_IPPARACFG_V40, struStreamMode) == 19028, "stream modes at byte 19028");

// Picture and additional-information storage switches of one storage-server channel (1290 / 1291).
constexpr unsigned int DAXO_GET_ALARM_PIC_SWITCH = 1290;
struct tagDAXO_STORAGE_SERVER_SWITCH_CFG
{
    unsigned int dwSize;
    unsigned char byPicEnable[64]; // not 0: the channel stores pictures (the first also alarm pictures)
    unsigned char byAddInfoEnable[64];
    unsigned char byRes[324];
};
static_assert(sizeof(tagDAXO_STORAGE_SERVER_SWITCH_CFG) == 456, "switch record of 456 bytes");
static_assert(offsetof(tagDAXO_STORAGE_SERVER_SWITCH_CFG, byPicEnable) == 4, "picture flags at byte 4");
static_assert(offsetof(tagDAXO_STORAGE_SERVER_SWITCH_CFG, byAddInfoEnable) == 68, "information flags at byte 68");

// The record state of the 64 channels of one channel group of a CVR (6013 / 6014, the group as channel).
struct tagDAXO_CHAN_RECORD_STATUS
{
    unsigned char byValid;
    unsigned char byRecord;
    unsigned short wChannelNO;
    unsigned int dwRelatedHD; // -1: none
    unsigned char byRes[8];
};
struct tagDAXO_CHAN_GROUP_RECORD_STATUS
{
    unsigned int dwSize;
    tagDAXO_CHAN_RECORD_STATUS struChanStatus[64]; // entry k: channel k + 1 of the group
};
static_assert(sizeof(tagDAXO_CHAN_RECORD_STATUS) == 16, "channel record state of 16 bytes");
static_assert(offsetof(tagDAXO_CHAN_RECORD_STATUS, wChannelNO) == 2, "channel number at byte 2");
static_assert(offsetof(tagDAXO_CHAN_RECORD_STATUS, dwRelatedHD) == 4, "related disk at byte 4");
static_assert(sizeof(tagDAXO_CHAN_GROUP_RECORD_STATUS) == 1028, "group record state of 1028 bytes");
static_assert(offsetof(tagDAXO_CHAN_GROUP_RECORD_STATUS, struChanStatus) == 4, "channel states at byte 4");

// The hard disks of a device (1054, channel -1).
struct tagDAXO_SINGLE_HD
{
    unsigned int dwHDNo;
    unsigned int dwCapacity;  // MB
    unsigned int dwFreeSpace; // MB
    unsigned int dwHdStatus;  // 0 normal, 1 raw, 2 error, 3 SMART, 4 unmatched, 5 sleep, 6 off line
    unsigned char byHDAttr;
    unsigned char byHDType;     // 0 local, 1 eSATA, 2 NAS, 3 iSCSI
    unsigned char byDiskDriver; // the drive letter
    unsigned char byRes[125];
};
struct DAXO_HDCFG
{
    unsigned int dwSize;
    unsigned int dwHDCount; // as the device reports it; at most 33 are described
    tagDAXO_SINGLE_HD struHDInfo[33];
};
static_assert(sizeof(tagDAXO_SINGLE_HD) == 144, "disk record of 144 bytes");
static_assert(offsetof(tagDAXO_SINGLE_HD, dwCapacity) == 4, "capacity at byte 4");
static_assert(offsetof(tagDAXO_SINGLE_HD, dwFreeSpace) == 8, "free space at byte 8");
static_assert(offsetof(tagDAXO_SINGLE_HD, dwHdStatus) == 12, "state at byte 12");
static_assert(offsetof(tagDAXO_SINGLE_HD, byHDType) == 17, "type at byte 17");
static_assert(offsetof(tagDAXO_SINGLE_HD, byDiskDriver) == 18, "drive letter at byte 18");
static_assert(sizeof(DAXO_HDCFG) == 4760, "DAXO_HDCFG of 4760 bytes");
static_assert(offsetof(DAXO_HDCFG, dwHDCount) == 4, "disk count at byte 4");
static_assert(offsetof(DAXO_HDCFG, struHDInfo) == 8, "disks at byte 8");

// A storage server's disk quota (1278, channel 255): three quotas of 48 bytes, each with its ratio at byte 24.
struct tagDAXO_DISK_QUOTA
{
    unsigned char byRes1[24];
    unsigned char byQuotaRatio; // percent
    unsigned char byRes2[23];
};
struct tagDAXO_DISK_QUOTA_CFG
{
    unsigned int dwSize;
    tagDAXO_DISK_QUOTA struPicQuota;
    tagDAXO_DISK_QUOTA struRecordQuota;
    tagDAXO_DISK_QUOTA struAddInfoQuota;
    unsigned char byRes[12];
};
static_assert(sizeof(tagDAXO_DISK_QUOTA_CFG) == 160, "tagDAXO_DISK_QUOTA_CFG of 160 bytes");
static_assert(offsetof(tagDAXO_DISK_QUOTA_CFG, struPicQuota.byQuotaRatio) == 28, "picture ratio at byte 28");
static_assert(offsetof(tagDAXO_DISK_QUOTA_CFG, struRecordQuota.byQuotaRatio) == 76, "record ratio at byte 76");
static_assert(offsetof(tagDAXO_DISK_QUOTA_CFG, struAddInfoQuota.byQuotaRatio) == 124, "information ratio at byte 124");

// Picture parameters of a JPEG capture.
struct tagDAXO_JPEGPARA
{
    unsigned short wPicSize;    // 0xFF: the channel's current resolution
    unsigned short wPicQuality; // 2: normal
};
static_assert(sizeof(tagDAXO_JPEGPARA) == 4, "JPEG parameters of 4 bytes");

struct tagDAXO_DISK_STATE
{
    unsigned int dwVolume;
    unsigned int dwFreeSpace;
    unsigned int dwState;
};

struct tagDAXO_CHANNEL_STATE
{
    unsigned char byState0;
    unsigned char byState1;
    unsigned char byState2;
    unsigned char byRes1[5];
    unsigned int dwValue8;
    unsigned char byRes2[864];
    unsigned int dwValue876;
    unsigned char byRes3[12];
};
static_assert(sizeof(tagDAXO_CHANNEL_STATE) == 892, "channel state of 892 bytes");
static_assert(offsetof(tagDAXO_CHANNEL_STATE, dwValue876) == 876, "second channel value at byte 876");

struct tagDAXO_WORKSTATE_V30
{
    unsigned int dwDeviceState;
    tagDAXO_DISK_STATE struHardDiskState[33];
    tagDAXO_CHANNEL_STATE struChanState[64];
    unsigned char byRes[272];
};
static_assert(sizeof(tagDAXO_WORKSTATE_V30) == 57760, "work state of 57760 bytes");
static_assert(offsetof(tagDAXO_WORKSTATE_V30, struChanState) == 400, "channel states at byte 400");

struct tagDAXO_SETUPALARM_PARAM_V41
{
    unsigned int dwSize;
    unsigned char byLevel;
    unsigned char byRes1[2];
    unsigned char byValue7;
    unsigned char byValue8;
    unsigned char byRes2[11];
};
static_assert(sizeof(tagDAXO_SETUPALARM_PARAM_V41) == 20, "alarm channel setup of 20 bytes");

// Returns the upload handle, -1 on failure.
int DAXO_UploadFile_V40(int loginID, unsigned int uploadType, void* inBuffer, unsigned int inSize, const char* fileName,
                        void* outBuffer, unsigned int outSize);
// The upload's state (DAXO_UPLOAD_STATE_...), negative on failure; progress in percent.
int DAXO_GetUploadState(int uploadHandle, unsigned int* progress);
bool DAXO_UploadClose(int uploadHandle);
// Sends the data of an open face upload; -1 on failure.
int DAXO_UploadSend(int uploadHandle, const tagDAXO_SEND_PARAM_IN* sendParam, void* outBuffer);
// The URL of a finished upload as zero-terminated text, cut to the buffer.
bool DAXO_GetUploadResult(int uploadHandle, void* buffer, unsigned int size);
bool DAXO_GetPicture_V30(int loginID, const char* url, char* buffer, unsigned int size, unsigned int* returned);
// Returns the login ID, -1 on failure.
int DAXO_Login_V30(const char* address, unsigned short port, const char* userName, const char* password,
                   tagDAXO_DEVICEINFO_V30* info);
bool DAXO_Logout_V30(int loginID);
// deviceAddress: DAXO_ADDRESS_LEN bytes.
bool DAXO_GetDVRIPByResolveSvr_EX(const char* serverAddress, unsigned short serverPort, const unsigned char* name,
                                  unsigned short nameLength, const unsigned char* serial, unsigned short serialLength,
                                  char* deviceAddress, unsigned int* devicePort);
bool DAXO_GetDVRConfig(int loginID, unsigned int command, int channel, void* outBuffer, unsigned int size,
                       unsigned int* returned);
bool DAXO_GetDVRWorkState_V30(int loginID, tagDAXO_WORKSTATE_V30* state);
// The on/off states of a device's alarm outputs: byte n for output number n (analogue outputs from 0, the IP
// channels' outputs from 32), 0 off.
constexpr unsigned int DAXO_ALARMOUT_STATE_SIZE = 96;
bool DAXO_GetAlarmOut_V30(int loginID, unsigned char* states);
// Switches alarm output number `output` on (1) or off (0).
bool DAXO_SetAlarmOut(int loginID, int output, unsigned int value);
// Returns the alarm channel handle, -1 on failure.
int DAXO_SetupAlarmChan_V41(int loginID, tagDAXO_SETUPALARM_PARAM_V41* setup);
// Closes an alarm channel of DAXO_SetupAlarmChan_V41: its login receives no alarm from then on.
bool DAXO_CloseAlarmChan_V30(int alarmHandle);
// Voice broadcast: the client's microphone audio, then the devices it is sent to.
typedef void (*DAXO_VoiceDataCallBack)(char* buffer, unsigned int size, unsigned char flag, void* user);
bool DAXO_ClientAudioStart_V30(DAXO_VoiceDataCallBack callBack, void* user);
bool DAXO_ClientAudioStop();
// Returns the broadcast handle of the device, -1 on failure.
int DAXO_AddDVR_V30(int loginID, unsigned int voiceChannel);
bool DAXO_DelDVR_V30(int handle);
// A JPEG picture of the channel into the caller's buffer; *returned gets its length.
bool DAXO_CaptureJPEGPicture_NEW(int loginID, int channel, tagDAXO_JPEGPARA* param, char* buffer, unsigned int size,
                                 unsigned int* returned);
// Error code of the last refused call; 0 after a call that succeeded.
unsigned int DAXO_GetLastError();
// A channel of the device library in the numbering of the device's HTTP interface (direction 1), or back (0).
// The HTTP interface numbers the digital channels from 1, the library from the device's start channel; analogue
// channels keep their number. -1 (with the last error) for an unknown login, channel or direction.
int DAXO_SDKChannelToORVIX(int loginID, int channel, int direction);

// The answer of a capability-library configuration request: the library allocates the answer (an array) and
// the caller frees it.
struct tagDAXO_XML_CONFIG_OUTPUT
{
    unsigned int dwSize;
    unsigned char byRes1[4];
    void* lpOutBuffer;
    unsigned int dwOutBufferSize;
    unsigned int dwReturnedXMLSize;
    void* lpStatusBuffer;
    unsigned int dwStatusSize;
    unsigned char byRes2[36];
};
static_assert(sizeof(tagDAXO_XML_CONFIG_OUTPUT) == 72, "configuration answer of 72 bytes");
static_assert(offsetof(tagDAXO_XML_CONFIG_OUTPUT, lpOutBuffer) == 8, "answer pointer at byte 8");
static_assert(offsetof(tagDAXO_XML_CONFIG_OUTPUT, dwReturnedXMLSize) == 20, "answer size at byte 20");

// A device ability into the caller's zeroed buffer; the input selects (for 1026 the 4-byte channel number).
bool DAXO_GetDeviceAbility(int loginID, unsigned int abilityType, void* inBuffer, unsigned int inSize, void* outBuffer,
                           unsigned int outSize);
// The picture-capture ability of a channel: the picture sizes it captures in, entries of kind 1.
constexpr unsigned int DAXO_DEVICE_JPEG_CAP_ABILITY = 1026;
constexpr int DAXO_ABILITY_MAX_ENTRIES = 12;
constexpr int DAXO_ABILITY_MAX_ITEMS = 256;
constexpr int DAXO_ABILITY_RESOLUTION_KIND = 1;
struct DAXO_ABILITY_ITEM
{
    std::int32_t iIndex; // resolution code
    char szName[32];     // GBK, zero-terminated unless it fills all 32 bytes
    unsigned char byRes[16];
};
static_assert(sizeof(DAXO_ABILITY_ITEM) == 52, "ability item of 52 bytes");
struct DAXO_ABILITY_ENTRY
{
    std::int32_t iKind;
    unsigned char byRes[32];
    std::int32_t iItemCount;
    DAXO_ABILITY_ITEM struItems[DAXO_ABILITY_MAX_ITEMS];
};
static_assert(sizeof(DAXO_ABILITY_ENTRY) == 13352, "ability entry of 13352 bytes");
static_assert(offsetof(DAXO_ABILITY_ENTRY, iItemCount) == 36, "item count at byte 36");
static_assert(offsetof(DAXO_ABILITY_ENTRY, struItems) == 40, "items from byte 40");
struct DAXO_JPEG_CAP_ABILITY
{
    unsigned char byRes[4];
    std::int32_t iEntryCount;
    DAXO_ABILITY_ENTRY struEntries[DAXO_ABILITY_MAX_ENTRIES];
};
static_assert(sizeof(DAXO_JPEG_CAP_ABILITY) == 160232, "ability 1026 answer of 160232 bytes");
static_assert(offsetof(DAXO_JPEG_CAP_ABILITY, struEntries) == 8, "entries from byte 8");

// The device's clock as it reads now: channel 0xFFFFFFFF, a DAXO_TIME of the device's local time.
constexpr unsigned int DAXO_GET_TIMECFG = 118;
// The other status of a door station: channel 0xFFFFFFFF, the 104-byte record below.
constexpr unsigned int DAXO_GET_OTHER_STATUS = 1191;
struct DAXO_OTHER_STATUS
{
    unsigned int dwSize;       // 104
    unsigned char byStatus[8]; // 0 siren, 1 electric lock: 1 on, 0 off
    unsigned char byRes[92];
};
static_assert(sizeof(DAXO_OTHER_STATUS) == 104, "other status record of 104 bytes");

// Assistant outputs of a door station: type 1 the electric lock, 4 the siren; number 1; command 1 on, 0 off.
constexpr unsigned int DAXO_ASSISTANT_ELEC_LOCK = 1;
constexpr unsigned int DAXO_ASSISTANT_SIREN = 4;
bool DAXO_AlarmHostAssistantControl(int loginID, unsigned int type, unsigned int number, unsigned int command);

// The device's clock: channel 0, a DAXO_TIME of the device's local time.
constexpr unsigned int DAXO_SET_TIMECFG = 432;
bool DAXO_SetDVRConfig(int loginID, unsigned int command, int channel, const void* inBuffer, unsigned int size);

// Log searches: an open gives a handle (negative on failure), each next call hands out one record, the close ends
// the search. Select mode 2 searches by time.
constexpr int DAXO_LOG_SUCCESS = 1000;  // one log handed out
constexpr int DAXO_LOG_NOFIND = 1001;   // no log (more)
constexpr int DAXO_LOG_FINDING = 1002;  // still searching: ask again
constexpr int DAXO_LOG_NOMORE = 1003;   // no more logs
// The condition of a video-wall controller search; the library passes it on unread.
struct tagVEDIOPLATLOG
{
    unsigned char bySearchCondition;
    unsigned char byDevSequence;
    unsigned char byRes[30];
};
// The condition of an alarm-host search.
struct DAXO_ALARMHOST_SEARCH_LOG_PARAM
{
    unsigned short wMajorType;
    unsigned short wMinorType;
    DAXO_TIME struStartTime;
    DAXO_TIME struEndTime;
    unsigned char byRes[8];
};
static_assert(sizeof(DAXO_ALARMHOST_SEARCH_LOG_PARAM) == 60, "alarm-host search condition of 60 bytes");
int DAXO_FindDVRLog_V30(int loginID, int selectMode, unsigned int majorType, unsigned int minorType,
                        DAXO_TIME* startTime, DAXO_TIME* endTime, int flag);
int DAXO_FindNextLog_V30(int handle, DAXO_LOG_V30* log);
bool DAXO_FindLogClose_V30(int handle);
int DAXO_FindDVRLog_Matrix(int loginID, int selectMode, unsigned int majorType, unsigned int minorType,
                           tagVEDIOPLATLOG* condition, DAXO_TIME* startTime, DAXO_TIME* endTime);
int DAXO_FindNextLog_MATRIX(int handle, DAXO_LOG_MATRIX* log);
int DAXO_FindAlarmHostLog(int loginID, int selectMode, DAXO_ALARMHOST_SEARCH_LOG_PARAM* condition);
int DAXO_FindNextAlarmHostLog(int handle, tagDAXO_ALARMHOST_LOG_RET* log);
bool DAXO_FindAlarmHostLogClose(int handle);
