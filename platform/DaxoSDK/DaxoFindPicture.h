#pragma once
// Device network library: the search of a channel's traffic pictures (vehicle detection 27, mixed-traffic detection
// 28, traffic violations 29), opened with a condition and read one picture record at a time.

#include <DaxoSDK/DaxoSDK.h>

#include <cstddef>
#include <cstdint>

// DAXO_FindNextPicture statuses; any other one ends the search (no more pictures, none found).
constexpr int DAXO_FIND_PICTURE_SUCCESS = 1000;
constexpr int DAXO_FIND_PICTURE_SEARCHING = 1002;
constexpr int DAXO_FIND_PICTURE_EXCEPTION = 1004;
constexpr int DAXO_FIND_PICTURE_NO_MORE = 1003;

// The condition, 140 bytes.
struct DAXO_FIND_PICTURE_PARAM
{
    std::uint32_t dwSize = 0; // 140
    std::int32_t lChannel = 0;
    std::uint8_t byFileType = 0; // 27, 28 or 29
    std::uint8_t byRes1 = 0;
    std::uint8_t byProvince = 0; // 255 all, 1 to 34 a province
    std::uint8_t byRes2[41] = {};
    DAXO_TIME struStartTime{};
    DAXO_TIME struStopTime{};
    std::uint8_t byRes3[16] = {};
    char sLicense[16] = {}; // not terminated when full; empty for every plate
    std::uint8_t byRes4[8] = {};
};
static_assert(sizeof(DAXO_FIND_PICTURE_PARAM) == 140, "picture condition of 140 bytes");
static_assert(offsetof(DAXO_FIND_PICTURE_PARAM, lChannel) == 4, "channel at 4");
static_assert(offsetof(DAXO_FIND_PICTURE_PARAM, byFileType) == 8, "type at 8");
static_assert(offsetof(DAXO_FIND_PICTURE_PARAM, byProvince) == 10, "province at 10");
static_assert(offsetof(DAXO_FIND_PICTURE_PARAM, struStartTime) == 52, "start at 52");
static_assert(offsetof(DAXO_FIND_PICTURE_PARAM, struStopTime) == 76, "stop at 76");
static_assert(offsetof(DAXO_FIND_PICTURE_PARAM, sLicense) == 116, "plate at 116");

// One found picture, 164 bytes.
struct DAXO_FIND_PICTURE
{
    char sFileName[64] = {};
    DAXO_TIME struTime{};
    std::uint32_t dwFileSize = 0;
    std::uint8_t byRes1[42] = {};
    std::uint8_t byContinue = 0; // not 0: the next record is a further picture of this capture
    std::uint8_t byVehicleType = 0;
    char sLicense[16] = {};
    std::uint8_t byRes2[12] = {};
};
static_assert(sizeof(DAXO_FIND_PICTURE) == 164, "picture record of 164 bytes");
static_assert(offsetof(DAXO_FIND_PICTURE, struTime) == 64, "capture time at 64");
static_assert(offsetof(DAXO_FIND_PICTURE, dwFileSize) == 88, "file size at 88");
static_assert(offsetof(DAXO_FIND_PICTURE, byContinue) == 134, "continuation at 134");
static_assert(offsetof(DAXO_FIND_PICTURE, byVehicleType) == 135, "vehicle type at 135");
static_assert(offsetof(DAXO_FIND_PICTURE, sLicense) == 136, "plate at 136");

// A handle, negative on failure (see DAXO_GetLastError).
long DAXO_FindPicture(int loginID, DAXO_FIND_PICTURE_PARAM* condition);
// A status above; 1000 filled the record.
int DAXO_FindNextPicture(long handle, DAXO_FIND_PICTURE* record);
bool DAXO_CloseFindPicture(long handle);
