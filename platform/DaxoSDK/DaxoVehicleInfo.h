#pragma once
// Device network library: the vehicle information records a traffic device keeps for each passing vehicle,
// fetched for a period and plate through the remote configuration 3785 (DaxoRemoteConfig.h): the callback gets
// one record a time (type 2), then a status (type 0) with 1000 (finished) or 1002 (failed) in its first 32 bits.

#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/DaxoTimeEx.h>

#include <cstddef>
#include <cstdint>

constexpr unsigned int DAXO_GET_VEHICLE_INFO = 3785;
// The statuses of this configuration (callback type DAXO_CALLBACK_TYPE_STATUS).
constexpr std::uint32_t DAXO_CALLBACK_STATUS_SUCCESS = 1000;
constexpr std::uint32_t DAXO_CALLBACK_STATUS_FAILED = 1002;

// The fetch condition, 184 bytes.
struct DAXO_VEHICLE_INFO_COND
{
    std::uint32_t dwSize = 0; // 184
    tagDAXO_TIME_EX struStartTime{};
    tagDAXO_TIME_EX struEndTime{};
    char sLicense[16] = {}; // not terminated when full; empty for every plate
    std::uint8_t byRes1[16] = {};
    std::int32_t lChannel = 0;
    std::uint8_t byFixed = 0; // always 255
    std::uint8_t byRes2[127] = {};
};
static_assert(sizeof(DAXO_VEHICLE_INFO_COND) == 184, "vehicle information condition of 184 bytes");
static_assert(offsetof(DAXO_VEHICLE_INFO_COND, struStartTime) == 4, "start at 4");
static_assert(offsetof(DAXO_VEHICLE_INFO_COND, struEndTime) == 12, "end at 12");
static_assert(offsetof(DAXO_VEHICLE_INFO_COND, sLicense) == 20, "plate at 20");
static_assert(offsetof(DAXO_VEHICLE_INFO_COND, lChannel) == 52, "channel at 52");
static_assert(offsetof(DAXO_VEHICLE_INFO_COND, byFixed) == 56, "fixed byte at 56");

// One vehicle record, 660 bytes; a size of 0 marks an empty record.
struct DAXO_VEHICLE_INFO_CFG
{
    std::uint32_t dwSize = 0; // 660
    std::uint32_t dwIndex = 0;
    char sCamera[48] = {};
    std::uint8_t byValidity = 0; // percent
    std::uint8_t byDirection = 0;
    std::uint8_t byLane = 0;
    std::uint8_t byRes1 = 0;
    tagDAXO_TIME_EX struCaptureTime{};
    char sLicense[32] = {};
    char sDeviceNo[48] = {};
    std::uint8_t byCountry = 0;
    std::uint8_t byMatchResult = 0; // 1 allowlist, 2 blocklist, 3 other
    std::uint8_t byRes2[510] = {};
};
static_assert(sizeof(DAXO_VEHICLE_INFO_CFG) == 660, "vehicle information record of 660 bytes");
static_assert(offsetof(DAXO_VEHICLE_INFO_CFG, sCamera) == 8, "camera at 8");
static_assert(offsetof(DAXO_VEHICLE_INFO_CFG, byValidity) == 56, "validity at 56");
static_assert(offsetof(DAXO_VEHICLE_INFO_CFG, byLane) == 58, "lane at 58");
static_assert(offsetof(DAXO_VEHICLE_INFO_CFG, struCaptureTime) == 60, "capture time at 60");
static_assert(offsetof(DAXO_VEHICLE_INFO_CFG, sLicense) == 68, "plate at 68");
static_assert(offsetof(DAXO_VEHICLE_INFO_CFG, sDeviceNo) == 100, "device number at 100");
static_assert(offsetof(DAXO_VEHICLE_INFO_CFG, byCountry) == 148, "country at 148");
static_assert(offsetof(DAXO_VEHICLE_INFO_CFG, byMatchResult) == 149, "match result at 149");
