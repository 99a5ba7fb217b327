#pragma once
// Device network library: start-up, local configuration, log file and connection settings.

#include <cstddef>
#include <cstring>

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

struct tagDAXO_DEVICEINFO_V30
{
    unsigned char sSerialNumber[48];
    unsigned char byRes1[6];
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
static_assert(offsetof(tagDAXO_DEVICEINFO_V30, byDeviceValue1) == 54, "first device value at byte 54");
static_assert(offsetof(tagDAXO_DEVICEINFO_V30, byIPChanNum) == 55, "IP channels at byte 55");
static_assert(offsetof(tagDAXO_DEVICEINFO_V30, wDevType) == 62, "device type at byte 62");
static_assert(offsetof(tagDAXO_DEVICEINFO_V30, byDeviceValue2) == 66, "second device value at byte 66");
static_assert(offsetof(tagDAXO_DEVICEINFO_V30, byHighIPChanNum) == 68, "IP channels high byte at byte 68");

// One IP device of a storage server's IP channel configuration; texts end at a zero byte or their field.
struct tagDAXO_IPDEVINFO_V31
{
    unsigned char byEnable; // 1 enabled
    unsigned char byRes1[51];
    unsigned char byDomain[64];
    char sIpV4[16];
    char sIpV6[128];
    unsigned short wDVRPort;
    unsigned char byRes2[34];
};
static_assert(sizeof(tagDAXO_IPDEVINFO_V31) == 296, "IP device entry of 296 bytes");
static_assert(offsetof(tagDAXO_IPDEVINFO_V31, byDomain) == 52, "domain name at byte 52");
static_assert(offsetof(tagDAXO_IPDEVINFO_V31, sIpV4) == 116, "IPv4 address at byte 116");
static_assert(offsetof(tagDAXO_IPDEVINFO_V31, sIpV6) == 132, "IPv6 address at byte 132");
static_assert(offsetof(tagDAXO_IPDEVINFO_V31, wDVRPort) == 260, "port at byte 260");

// Where the stream of one IP channel comes from: the source kind, then the fields of that kind.
struct tagDAXO_STREAM_MODE
{
    unsigned char byGetStreamType; // 0 a channel of an IP device; 1, 2 and 5 the kinds below
    unsigned char byRes1[3];
    union
    {
        struct // kind 0
        {
            unsigned char byEnable;   // 1 enabled
            unsigned char byDeviceID; // 1-based IP device number; 0 none
            unsigned char byChannel;  // channel on that device
            unsigned char byDeviceIDHigh;
        } struChanInfo;
        struct // kind 1
        {
            unsigned char byRes[224];
            char sIpV4[16];
            char sIpV6[128];
            unsigned short wDVRPort;
            unsigned char byChannel;
            unsigned char byRes2[9];
            unsigned char byDomain[64];
        } struStreamMediaUrl;
        struct // kind 2
        {
            unsigned char byRes[190];
            unsigned char byDeviceIdentify[48];
            unsigned char byRes2[48];
            unsigned char byChannel;
        } struDDNSStream;
        struct // kind 5
        {
            unsigned char byRes[72];
            unsigned char byDeviceIdentify[32];
            unsigned char byRes2[4];
            unsigned char bySerialNumber[48];
            unsigned char byRes3[48];
            unsigned char byChannel;
        } struHkDDNSStream;
        unsigned char byRes[492];
    } uGetStream;
};
static_assert(sizeof(tagDAXO_STREAM_MODE) == 496, "stream source entry of 496 bytes");
static_assert(offsetof(tagDAXO_STREAM_MODE, uGetStream.struChanInfo.byEnable) == 4, "enabled flag at byte 4");
static_assert(offsetof(tagDAXO_STREAM_MODE, uGetStream.struChanInfo.byDeviceID) == 5, "IP device number at byte 5");
static_assert(offsetof(tagDAXO_STREAM_MODE, uGetStream.struChanInfo.byChannel) == 6, "channel at byte 6");
static_assert(offsetof(tagDAXO_STREAM_MODE, uGetStream.struStreamMediaUrl.sIpV4) == 228, "kind 1 IPv4 at byte 228");
static_assert(offsetof(tagDAXO_STREAM_MODE, uGetStream.struStreamMediaUrl.sIpV6) == 244, "kind 1 IPv6 at byte 244");
static_assert(offsetof(tagDAXO_STREAM_MODE, uGetStream.struStreamMediaUrl.wDVRPort) == 372, "kind 1 port at byte 372");
static_assert(offsetof(tagDAXO_STREAM_MODE, uGetStream.struStreamMediaUrl.byChannel) == 374, "kind 1 channel at 374");
static_assert(offsetof(tagDAXO_STREAM_MODE, uGetStream.struStreamMediaUrl.byDomain) == 384, "kind 1 domain at 384");
static_assert(offsetof(tagDAXO_STREAM_MODE, uGetStream.struDDNSStream.byDeviceIdentify) == 194,
              "kind 2 identifier at 194");
static_assert(offsetof(tagDAXO_STREAM_MODE, uGetStream.struDDNSStream.byChannel) == 290, "kind 2 channel at 290");
static_assert(offsetof(tagDAXO_STREAM_MODE, uGetStream.struHkDDNSStream.byDeviceIdentify) == 76,
              "kind 5 identifier at 76");
static_assert(offsetof(tagDAXO_STREAM_MODE, uGetStream.struHkDDNSStream.bySerialNumber) == 112, "kind 5 serial at 112");
static_assert(offsetof(tagDAXO_STREAM_MODE, uGetStream.struHkDDNSStream.byChannel) == 208, "kind 5 channel at 208");

struct tagDAXO_IPPARACFG_V40
{
    unsigned int dwSize;
    unsigned char byRes1[12];
    unsigned int dwStartDChan; // channel number of the group's first channel
    unsigned char byRes2[64];
    tagDAXO_IPDEVINFO_V31 struIPDevInfo[64];
    tagDAXO_STREAM_MODE struStreamMode[64];
    unsigned char byRes3[20];

    // The device's number of IP channel groups, the word at byte 4.
    unsigned int GroupNum() const
    {
        unsigned int groups = 0;
        std::memcpy(&groups, reinterpret_cast<const unsigned char*>(this) + 4, sizeof(groups));
        return groups;
    }
};
static_assert(sizeof(tagDAXO_IPPARACFG_V40) == 50792, "IP channel configuration of 50792 bytes");
static_assert(offsetof(tagDAXO_IPPARACFG_V40, dwStartDChan) == 16, "start channel at byte 16");
static_assert(offsetof(tagDAXO_IPPARACFG_V40, struIPDevInfo) == 84, "IP devices at byte 84");
static_assert(offsetof(tagDAXO_IPPARACFG_V40, struStreamMode) == 19028, "stream modes at byte 19028");

// Alarm-picture switch of one storage-server channel.
constexpr unsigned int DAXO_GET_ALARM_PIC_SWITCH = 1290;
struct tagDAXO_ALARM_PIC_SWITCH
{
    unsigned int dwSize;
    unsigned char byEnable; // not 0: the channel accepts alarm pictures
    unsigned char byRes[451];
};
static_assert(sizeof(tagDAXO_ALARM_PIC_SWITCH) == 456, "switch record of 456 bytes");
static_assert(offsetof(tagDAXO_ALARM_PIC_SWITCH, byEnable) == 4, "switch at byte 4");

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
// Returns the alarm channel handle, -1 on failure.
int DAXO_SetupAlarmChan_V41(int loginID, tagDAXO_SETUPALARM_PARAM_V41* setup);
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
