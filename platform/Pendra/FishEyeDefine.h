#pragma once
// Records of the fisheye PTZ stream.

#include <cstdint>
#include <type_traits>
#include <vector>

namespace Pendra
{
// A dewarped view kept as a preset; copied whole.
struct FishEyePresetInfo
{
    std::int32_t iPresetNo = 0; // 0-based
    float fPan = 0.0f;
    float fTilt = 0.0f;
    float fZoom = 0.0f;
};
static_assert(sizeof(FishEyePresetInfo) == 16, "fisheye preset of 16 bytes");
static_assert(std::is_trivially_copyable<FishEyePresetInfo>::value, "copied whole");

struct FishEyeCruisePtInfo
{
    FishEyePresetInfo stPreset;
    unsigned char byDwell = 0; // seconds
    unsigned char bySpeed = 0;
};

// A point with dwell and speed 0 ends the route.
struct FishEyeCruisePathInfo
{
    std::int32_t iRouteNo = 0; // 0-based
    std::vector<FishEyeCruisePtInfo> vecPoints;
};
} // namespace Pendra
