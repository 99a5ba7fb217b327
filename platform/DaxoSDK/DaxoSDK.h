#pragma once
// Device network library: start-up, local configuration, log file and connection settings.

#include <cstddef>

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

// The stream mode of one IP channel.
struct tagDAXO_STREAM_MODE
{
    unsigned char byRes1[4];
    unsigned char byEnable;   // 1 enabled
    unsigned char byDeviceID; // non-zero: a device is assigned
    unsigned char byRes2;
    unsigned char byDeviceIDHigh; // non-zero: a device is assigned
    unsigned char byRes3[488];
};
static_assert(sizeof(tagDAXO_STREAM_MODE) == 496, "stream mode entry of 496 bytes");

struct tagDAXO_IPPARACFG_V40
{
    unsigned int dwSize;
    unsigned char byRes1[12];
    unsigned int dwStartDChan; // channel number of the group's first channel
    unsigned char byRes2[19008];
    tagDAXO_STREAM_MODE struStreamMode[64];
    unsigned char byRes3[20];
};
static_assert(sizeof(tagDAXO_IPPARACFG_V40) == 50792, "IP channel configuration of 50792 bytes");
static_assert(offsetof(tagDAXO_IPPARACFG_V40, dwStartDChan) == 16, "start channel at byte 16");
static_assert(offsetof(tagDAXO_IPPARACFG_V40, struStreamMode) == 19028, "stream modes at byte 19028");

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
};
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
// Error code of the last refused call; 0 after a call that succeeded.
unsigned int DAXO_GetLastError();
