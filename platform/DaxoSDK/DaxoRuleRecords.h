#pragma once
// Device network library: the records of a behaviour rule (region entrance, region exiting, people gathering,
// object removal, loitering, fast moving, parking, unattended baggage), exchanged through the standard configuration
// calls, and the PTZ lock-time session of a channel. Each rule has a base command X: the rule record is read with X and
// written with X + 1, a region with X + 2 / X + 3, the linkage with X + 4 / X + 5 and the schedule with X + 6 / X + 7.
// The standard configuration request is tagDAXO_STD_CONFIG (DaxoRemoteConfig.h), the lock record
// tagDAXO_PTZ_LOCKCFG (DaxoConfig.h, work mode at byte 4: 1 lock, 0 unlock).

#include <DaxoSDK/DaxoConfig.h>
#include <DaxoSDK/DaxoRemoteConfig.h>

#include <cstddef>
#include <cstdint>

constexpr unsigned int DAXO_RULE_REGION_ENTRANCE = 3503;
constexpr unsigned int DAXO_RULE_REGION_EXITING = 3512;
constexpr unsigned int DAXO_RULE_PEOPLE_GATHERING = 3530;
constexpr unsigned int DAXO_RULE_OBJECT_REMOVAL = 3566;
constexpr unsigned int DAXO_RULE_LOITERING = 3521;
constexpr unsigned int DAXO_RULE_FAST_MOVING = 3539;
constexpr unsigned int DAXO_RULE_PARKING = 3548;
constexpr unsigned int DAXO_RULE_UNATTENDED_BAGGAGE = 3557;
// Offsets from a rule's base command.
constexpr unsigned int DAXO_RULE_RECORD = 0;
constexpr unsigned int DAXO_RULE_REGION = 2;
constexpr unsigned int DAXO_RULE_LINKAGE = 4;
constexpr unsigned int DAXO_RULE_SCHEDULE = 6;

constexpr unsigned int DAXO_RULE_REGIONS = 8;
constexpr unsigned int DAXO_RULE_POINTS = 10;
constexpr unsigned int DAXO_RULE_ALARMOUTS = 4128;
constexpr unsigned int DAXO_RULE_RECORDCHANS = 512;

// PTZ lock: the lock record's write and the remote configuration that reports the remaining lock time.
constexpr unsigned int DAXO_SET_PTZLOCKCFG = 3288;
constexpr unsigned int DAXO_GET_PTZLOCK_TIME = 3290;
// The callback types of a remote configuration are in DaxoRemoteConfig.h.

// The condition of a region record: 12, the channel, the region ID (1-based).
struct tagDAXO_RULE_REGION_COND
{
    std::uint32_t dwSize = 12;
    std::uint32_t dwChannel = 0;
    std::uint32_t dwRegionID = 0;
};
static_assert(sizeof(tagDAXO_RULE_REGION_COND) == 12, "region condition of 12 bytes");

struct tagDAXO_RULE_POINT
{
    float fX; // fraction of the picture width
    float fY; // fraction of the picture height
};
static_assert(sizeof(tagDAXO_RULE_POINT) == 8, "a point of 8 bytes");

// One region of a rule, 148 bytes.
struct tagDAXO_RULE_REGION
{
    std::uint32_t dwPointNum;
    tagDAXO_RULE_POINT struPos[DAXO_RULE_POINTS];
    std::uint8_t bySensitivity;   // or the rate of people gathering
    std::uint8_t byTimeThreshold; // seconds, the byte form
    std::uint16_t wTimeThreshold; // seconds, the 16-bit form
    std::uint8_t byLongForm;      // 1: the 16-bit form is in use
    std::uint8_t byRes[59];
};
static_assert(sizeof(tagDAXO_RULE_REGION) == 148, "region record of 148 bytes");
static_assert(offsetof(tagDAXO_RULE_REGION, struPos) == 4, "points at 4");
static_assert(offsetof(tagDAXO_RULE_REGION, bySensitivity) == 84, "sensitivity at 84");
static_assert(offsetof(tagDAXO_RULE_REGION, byTimeThreshold) == 85, "short threshold at 85");
static_assert(offsetof(tagDAXO_RULE_REGION, wTimeThreshold) == 86, "long threshold at 86");
static_assert(offsetof(tagDAXO_RULE_REGION, byLongForm) == 88, "form flag at 88");

// The rule of a channel, 1,320 bytes; its regions are also read and written one by one.
struct tagDAXO_RULE_CFG
{
    std::uint32_t dwSize;
    std::uint8_t byEnable;
    std::uint8_t byRes1[3];
    tagDAXO_RULE_REGION struRegion[DAXO_RULE_REGIONS];
    std::uint8_t byRes[128];
};
static_assert(sizeof(tagDAXO_RULE_CFG) == 1320, "rule record of 1,320 bytes");
static_assert(offsetof(tagDAXO_RULE_CFG, byEnable) == 4, "enable at 4");
static_assert(offsetof(tagDAXO_RULE_CFG, struRegion) == 8, "regions at 8");
static_assert(offsetof(tagDAXO_RULE_CFG, byRes) == 1192, "kept bytes at 1,192");

// The device-side linkage of a rule, 31,180 bytes. Lists end at the first 0xFFFFFFFF.
struct tagDAXO_RULE_LINKAGE
{
    std::uint32_t dwSize;
    std::uint32_t dwHandleType; // 0x04 upload to the centre, 0x08 trigger alarm outputs
    std::uint32_t dwRes;
    std::uint32_t dwRelAlarmOut[DAXO_RULE_ALARMOUTS]; // 0-based output numbers
    std::uint8_t byRes1[64];
    std::uint32_t dwRelRecordChan[DAXO_RULE_RECORDCHANS]; // 1-based channel numbers
    std::uint8_t byRes2[12544];
};
static_assert(sizeof(tagDAXO_RULE_LINKAGE) == 31180, "linkage record of 31,180 bytes");
static_assert(offsetof(tagDAXO_RULE_LINKAGE, dwHandleType) == 4, "handling type at 4");
static_assert(offsetof(tagDAXO_RULE_LINKAGE, dwRelAlarmOut) == 12, "outputs at 12");
static_assert(offsetof(tagDAXO_RULE_LINKAGE, dwRelRecordChan) == 16588, "recording channels at 16,588");

// The arming schedule of a rule, 388 bytes: 7 days x 8 segments of start hour, minute, stop hour, minute.
struct tagDAXO_RULE_SCHEDULE
{
    std::uint32_t dwSize;
    std::uint8_t struAlarmSched[224];
    std::uint8_t byRes[160];
};
static_assert(sizeof(tagDAXO_RULE_SCHEDULE) == 388, "schedule record of 388 bytes");
static_assert(offsetof(tagDAXO_RULE_SCHEDULE, struAlarmSched) == 4, "schedule at 4");

// The condition of the lock-time session, 72 bytes.
struct tagDAXO_PTZ_LOCKTIME_COND
{
    std::uint32_t dwSize = 72;
    std::uint32_t dwChannel = 0;
    std::uint8_t byRes[64] = {};
};
static_assert(sizeof(tagDAXO_PTZ_LOCKTIME_COND) == 72, "lock-time condition of 72 bytes");
static_assert(offsetof(tagDAXO_PTZ_LOCKTIME_COND, dwChannel) == 4, "channel at 4");

// The head of a lock-time report (type 2): the remaining time at 4.
struct tagDAXO_PTZ_LOCKTIME
{
    std::uint32_t dwSize;
    std::int32_t iRemainTime;
};
static_assert(sizeof(tagDAXO_PTZ_LOCKTIME) == 8, "lock-time report head of 8 bytes");
static_assert(offsetof(tagDAXO_PTZ_LOCKTIME, iRemainTime) == 4, "remaining time at 4");
