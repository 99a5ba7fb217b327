#pragma once
// PTZ records of the device network library, as the preview library's PTZ streams exchange them.

#include <cstddef>
#include <cstdint>

// One preset name, 104 bytes.
struct tagDAXO_PRESET_NAME
{
    std::uint32_t dwSize = 104;
    std::uint16_t wPresetNum = 0; // 1-based
    std::uint8_t byRes1[2] = {};
    char byName[32] = {}; // zero-terminated when shorter
    std::uint8_t byRes[64] = {};
};
static_assert(sizeof(tagDAXO_PRESET_NAME) == 104, "preset name record of 104 bytes");
static_assert(offsetof(tagDAXO_PRESET_NAME, byName) == 8, "name at byte 8");

// One point of a patrol route.
struct DAXO_CRUISEPOINT_PARAM
{
    std::uint16_t wPresetNo = 0; // 0: no preset
    std::uint16_t wDwell = 0;    // seconds
    std::uint8_t bySpeed = 0;
    std::uint8_t bySupport256PresetNo = 0; // 1: in use although the preset number is 0
    std::uint8_t byRes[6] = {};
};
static_assert(sizeof(DAXO_CRUISEPOINT_PARAM) == 12, "route point of 12 bytes");

// A patrol route of up to 256 points, 3140 bytes.
struct DAXO_CRUISEPOINT_V50
{
    std::uint32_t dwSize = 3140;
    DAXO_CRUISEPOINT_PARAM struCruisePoint[256] = {};
    std::uint8_t byRes[64] = {};
};
static_assert(sizeof(DAXO_CRUISEPOINT_V50) == 3140, "route record of 3140 bytes");
static_assert(offsetof(DAXO_CRUISEPOINT_V50, struCruisePoint) == 4, "points from byte 4");

// The rectangle of 3D positioning, in a 255-by-255 picture scale: drawn from the top left to the bottom
// right it zooms in, the other way round it zooms out.
struct DAXO_POINT_FRAME
{
    std::int32_t xTop = 0;
    std::int32_t yTop = 0;
    std::int32_t xBottom = 0;
    std::int32_t yBottom = 0;
    std::int32_t bCounter = 0;
};

// One reading of a 3D keyboard or joystick: signed speeds, -7 to 7, whose sign gives the direction (pan right,
// tilt up, zoom in positive); all 0 holds the head.
struct tagKB3DPTZCONTROL
{
    std::uint32_t dwSize = 32;
    std::int32_t iPanSpeed = 0;
    std::int32_t iTiltSpeed = 0;
    std::int32_t iZoomSpeed = 0;
    std::uint8_t byRes[16] = {};
};
static_assert(sizeof(tagKB3DPTZCONTROL) == 32, "keyboard record of 32 bytes");
static_assert(offsetof(tagKB3DPTZCONTROL, iPanSpeed) == 4, "speeds from byte 4");
static_assert(sizeof(DAXO_POINT_FRAME) == 20, "3D positioning frame of 20 bytes");
