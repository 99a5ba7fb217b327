#pragma once
// Device network library: the alarm records of switch lamps, storage health, alarm-host exceptions, hot
// spares and storage servers (little-endian; only the named fields are read by the client).

#include <DaxoSDK/DaxoTimeEx.h>

#include <cstddef>

// A switch lamp opened or closed (command 0x6002), 240 bytes.
struct DAXO_LAMP_ALARM
{
    unsigned char byRes1[151];
    unsigned char byChannel;
    unsigned char byRes2[8];
    unsigned char byLampState; // 0 closed, 1 open
    unsigned char byRes3[3];
    unsigned int dwPicDataLen; // 0 when there is no picture
    char* pPicData;            // valid only during the callback
    unsigned char byRes4[64];
};
static_assert(sizeof(DAXO_LAMP_ALARM) == 240, "lamp record of 240 bytes");
static_assert(offsetof(DAXO_LAMP_ALARM, byChannel) == 151, "lamp channel at byte 151");
static_assert(offsetof(DAXO_LAMP_ALARM, byLampState) == 160, "lamp state at byte 160");
static_assert(offsetof(DAXO_LAMP_ALARM, dwPicDataLen) == 164, "lamp picture length at byte 164");
static_assert(offsetof(DAXO_LAMP_ALARM, pPicData) == 168, "lamp picture at byte 168");

// The health report of a channel's storage (command 0x4015), 296 bytes.
struct DAXO_STORAGE_DETECTION_ALARM
{
    unsigned char byRes1[159];
    unsigned char byChannel;
    unsigned char byRes2[4];
    unsigned short wAbnormalPowerFailureTimes;
    unsigned short wBadSectorNumber;
    unsigned char byHealthStatus; // 0 good, 1 bad, 2 damaged, 3 undetermined
    unsigned char byRes3[127];
};
static_assert(sizeof(DAXO_STORAGE_DETECTION_ALARM) == 296, "storage record of 296 bytes");
static_assert(offsetof(DAXO_STORAGE_DETECTION_ALARM, byChannel) == 159, "storage channel at byte 159");
static_assert(offsetof(DAXO_STORAGE_DETECTION_ALARM, wAbnormalPowerFailureTimes) == 164, "power failures at 164");
static_assert(offsetof(DAXO_STORAGE_DETECTION_ALARM, wBadSectorNumber) == 166, "bad sectors at byte 166");
static_assert(offsetof(DAXO_STORAGE_DETECTION_ALARM, byHealthStatus) == 168, "health status at byte 168");

// An exception of an alarm host (command 0x1123), 44 bytes.
struct DAXO_ALARMHOST_EXCEPTION_ALARM
{
    unsigned char byRes1[4];
    unsigned int dwExceptionCode;
    unsigned char byRes2[36];
};
static_assert(sizeof(DAXO_ALARMHOST_EXCEPTION_ALARM) == 44, "host exception record of 44 bytes");
static_assert(offsetof(DAXO_ALARMHOST_EXCEPTION_ALARM, dwExceptionCode) == 4, "exception code at byte 4");

// An exception of the device's hot spare (command 0x4006), 408 bytes.
struct DAXO_HOT_SPARE_EXCEPTION_ALARM
{
    unsigned int dwSize; // the record's own size
    unsigned char byRes[404];
};
static_assert(sizeof(DAXO_HOT_SPARE_EXCEPTION_ALARM) == 408, "hot spare record of 408 bytes");

// A component exception of a storage server (command 0x4005), 376 bytes. Keywords name the component
// path from the outermost part (level 0) inwards; identifiers are the device's labels of those parts.
// The texts need not end in a zero byte.
struct tagDAXO_CVR_ALARM
{
    char szLevel0Keyword[32];
    char szLevel0ID[32];
    char szLevel1Keyword[32];
    unsigned char byRes1[24];
    unsigned char byStatus;
    unsigned char byAlarmLevel;
    unsigned char byRes2[2];
    char szLevel1ID[32];
    char szLevel2Keyword[32];
    char szLevel2ID[32];
    char szLevel3Keyword[32];
    char szLevel3ID[32];
    unsigned char byRes3[92];
};
static_assert(sizeof(tagDAXO_CVR_ALARM) == 376, "storage server component record of 376 bytes");
static_assert(offsetof(tagDAXO_CVR_ALARM, szLevel1Keyword) == 64, "level-1 keyword at byte 64");
static_assert(offsetof(tagDAXO_CVR_ALARM, byStatus) == 120, "status at byte 120");
static_assert(offsetof(tagDAXO_CVR_ALARM, byAlarmLevel) == 121, "alarm level at byte 121");
static_assert(offsetof(tagDAXO_CVR_ALARM, szLevel1ID) == 124, "level-1 identifier at byte 124");
static_assert(offsetof(tagDAXO_CVR_ALARM, szLevel3Keyword) == 220, "level-3 keyword at byte 220");
static_assert(offsetof(tagDAXO_CVR_ALARM, szLevel3ID) == 252, "level-3 identifier at byte 252");

// The kind-specific parts of a storage server event (command 0x4009). IP fields end at their first zero
// byte; encoder and volume names need not end in one.
struct DAXO_CVR_VIDEO_LOSS_ALARM // kind 8
{
    tagDAXO_TIME_EX struInspectStart;
    tagDAXO_TIME_EX struInspectEnd;
    char szEncoderIP[144];
    unsigned int dwChannel;
    unsigned int dwEncoderID;
    char szEncoderName[32];
    tagDAXO_TIME_EX struLossStart;
    tagDAXO_TIME_EX struLossEnd;
    unsigned int dwLostVideoCount;
};
static_assert(offsetof(DAXO_CVR_VIDEO_LOSS_ALARM, dwChannel) == 160, "video loss channel at part byte 160");
static_assert(offsetof(DAXO_CVR_VIDEO_LOSS_ALARM, struLossStart) == 200, "loss start at part byte 200");
static_assert(offsetof(DAXO_CVR_VIDEO_LOSS_ALARM, dwLostVideoCount) == 216, "lost videos at part byte 216");

struct DAXO_CVR_MONITOR_ALARM // kind 9
{
    char szEncoderIP[144];
    unsigned int dwChannel;
    unsigned int dwEncoderID;
    char szEncoderName[32];
    unsigned char byExceptionKind; // 0 data writing, 1 network receiving
};
static_assert(offsetof(DAXO_CVR_MONITOR_ALARM, byExceptionKind) == 184, "exception kind at part byte 184");

struct DAXO_CVR_USAGE_ALARM // kind 10
{
    unsigned char byLevel; // 0 normal
};

struct DAXO_CVR_RECORD_ALARM // kind 12
{
    unsigned char byExceptionKind; // 0 full HDD, 1 HDD exception, 2 no valid LUN
    unsigned char byRes[3];
    char szVolumeName[32];
    unsigned int dwVolumeID;
};
static_assert(offsetof(DAXO_CVR_RECORD_ALARM, szVolumeName) == 4, "volume name at part byte 4");
static_assert(offsetof(DAXO_CVR_RECORD_ALARM, dwVolumeID) == 36, "volume ID at part byte 36");

// A storage server event (command 0x4009), 792 bytes.
struct tagDAXO_ALARMINFO_DEV_V40
{
    unsigned int dwAlarmType; // 1 to 12
    unsigned char byRes1[24];
    union
    {
        unsigned char byBytes[748];
        DAXO_CVR_VIDEO_LOSS_ALARM struVideoLoss;
        DAXO_CVR_MONITOR_ALARM struMonitor;
        DAXO_CVR_USAGE_ALARM struUsage;
        DAXO_CVR_RECORD_ALARM struRecord;
    } uStruAlarm;
    unsigned int dwNumber; // entries of pNO
    unsigned char byRes2[4];
    unsigned short* pNO; // valid only during the callback
};
static_assert(sizeof(tagDAXO_ALARMINFO_DEV_V40) == 792, "storage server event record of 792 bytes");
static_assert(offsetof(tagDAXO_ALARMINFO_DEV_V40, uStruAlarm) == 28, "kind-specific part at byte 28");
static_assert(offsetof(tagDAXO_ALARMINFO_DEV_V40, dwNumber) == 776, "number count at byte 776");
static_assert(offsetof(tagDAXO_ALARMINFO_DEV_V40, pNO) == 784, "number list at byte 784");
