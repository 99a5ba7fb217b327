#pragma once
// Device network library: a channel's picture configuration block (read 6179, written 6180) and the event
// records it holds. Little-endian, naturally aligned; the reserved bytes are written back as read.

#include <cstddef>
#include <cstdint>

// One parameter set of an expert motion area: proportion of object on the area, sensitivity.
struct DAXO_MOTION_AREA_PARAM
{
    std::uint8_t byObjectSize;
    std::uint8_t bySensitive;
    std::uint8_t byRes[6];
};
static_assert(sizeof(DAXO_MOTION_AREA_PARAM) == 8, "motion area parameter set of 8 bytes");

// An expert motion area: fractions of the picture, and the sets for switch off, day and night.
struct DAXO_MOTION_AREA
{
    std::uint8_t byAreaNo;
    std::uint8_t byRes1[3];
    float fX;
    float fY;
    float fWidth;
    float fHeight;
    DAXO_MOTION_AREA_PARAM struSwitchOff;
    DAXO_MOTION_AREA_PARAM struDay;
    DAXO_MOTION_AREA_PARAM struNight;
    std::uint8_t byRes2[8];
};
static_assert(sizeof(DAXO_MOTION_AREA) == 52, "motion area of 52 bytes");
static_assert(offsetof(DAXO_MOTION_AREA, fX) == 4, "left at 4");
static_assert(offsetof(DAXO_MOTION_AREA, fHeight) == 16, "height at 16");
static_assert(offsetof(DAXO_MOTION_AREA, struSwitchOff) == 20, "switch-off set at 20");
static_assert(offsetof(DAXO_MOTION_AREA, struDay) == 28, "day set at 28");
static_assert(offsetof(DAXO_MOTION_AREA, struNight) == 36, "night set at 36");

struct DAXO_MOTION_V40
{
    static constexpr int kScopeRows = 64;
    static constexpr int kScopeColumns = 96;
    static constexpr int kAreas = 24;
    static constexpr int kOutputs = 4128;
    static constexpr int kRecordChannels = 512;
    static constexpr std::uint8_t kSensitivityOff = 255;

    std::uint8_t byMotionScope[kScopeRows][kScopeColumns];
    std::uint8_t byMotionSensitive; // level 0-5, 255 off
    std::uint8_t byRes1[3];
    // Expert mode.
    std::uint8_t byDayNightCtrl; // 0 off, 1 automatic, 2 scheduled
    std::uint8_t byRes2[3];
    std::uint8_t byBeginHour, byBeginMin, byBeginSec, byRes3;
    std::uint8_t byRes4[4];
    std::uint8_t byEndHour, byEndMin, byEndSec, byRes5;
    std::uint8_t byRes6[4];
    DAXO_MOTION_AREA struArea[kAreas];
    std::uint8_t byRes7[60];
    std::uint8_t byEnableHandleMotion;
    std::uint8_t byEnableDisplay;
    std::uint8_t byConfigurationMode; // 0 normal, 1 expert
    std::uint8_t byRes8;
    std::uint32_t dwHandleType;
    std::uint32_t dwMaxRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOut[kOutputs]; // 0-based, 0xFFFFFFFF ends the list
    std::uint8_t struAlarmTime[7][8][4];
    std::uint32_t dwMaxRecordChanNum;
    std::uint32_t dwRelRecordChan[kRecordChannels]; // 1-based, 0xFFFFFFFF ends the list
    std::uint8_t byRes9[128];
};
static_assert(sizeof(DAXO_MOTION_V40) == 26404, "DAXO_MOTION_V40 of 26404 bytes");
static_assert(offsetof(DAXO_MOTION_V40, byMotionSensitive) == 6144, "sensitivity at 6144");
static_assert(offsetof(DAXO_MOTION_V40, byDayNightCtrl) == 6148, "expert part at 6148");
static_assert(offsetof(DAXO_MOTION_V40, byBeginHour) == 6152, "switch start at 6152");
static_assert(offsetof(DAXO_MOTION_V40, byEndHour) == 6160, "switch end at 6160");
static_assert(offsetof(DAXO_MOTION_V40, struArea) == 6168, "areas at 6168");
static_assert(offsetof(DAXO_MOTION_V40, byEnableHandleMotion) == 7476, "enable at 7476");
static_assert(offsetof(DAXO_MOTION_V40, byConfigurationMode) == 7478, "mode at 7478");
static_assert(offsetof(DAXO_MOTION_V40, dwHandleType) == 7480, "handling bits at 7480");
static_assert(offsetof(DAXO_MOTION_V40, dwMaxRelAlarmOutChanNum) == 7484, "output count at 7484");
static_assert(offsetof(DAXO_MOTION_V40, dwRelAlarmOut) == 7488, "outputs at 7488");
static_assert(offsetof(DAXO_MOTION_V40, struAlarmTime) == 24000, "schedule at 24000");
static_assert(offsetof(DAXO_MOTION_V40, dwMaxRecordChanNum) == 24224, "channel count at 24224");
static_assert(offsetof(DAXO_MOTION_V40, dwRelRecordChan) == 24228, "channels at 24228");

// The whole block: video loss, motion and cover (tamper) records of one channel.
struct DAXO_PICCFG_V40
{
    static constexpr std::size_t kVideoLossAt = 164;
    static constexpr std::size_t kMotionAt = 33788;
    static constexpr std::size_t kCoverAt = 60192;

    std::uint8_t byRes1[kVideoLossAt];
    std::uint8_t byVideoLoss[kMotionAt - kVideoLossAt];
    DAXO_MOTION_V40 struMotion;
    std::uint8_t byHideAlarm[16820];
    std::uint8_t byRes2[128];
};
static_assert(sizeof(DAXO_PICCFG_V40) == 77140, "picture block of 77140 bytes");
static_assert(offsetof(DAXO_PICCFG_V40, struMotion) == DAXO_PICCFG_V40::kMotionAt, "motion at 33788");
static_assert(offsetof(DAXO_PICCFG_V40, byHideAlarm) == DAXO_PICCFG_V40::kCoverAt, "cover at 60192");
