#pragma once
// The zoom record of a device's zero channel (the picture of all its channels in one), read with
// DAXO_GetDVRConfig and written with DAXO_SetDVRConfig. The simulated device keeps one per login and channel.

#include <cstddef>
#include <cstdint>

constexpr unsigned int DAXO_SET_ZERO_ZOOMCFG = 1106;
constexpr unsigned int DAXO_GET_ZERO_ZOOMCFG = 1107;

struct tagDAXO_ZERO_ZOOMCFG
{
    std::uint32_t dwSize;
    float fX; // centre of the zoomed part, fractions of the picture
    float fY;
    std::uint8_t byZoom;   // 1 zoomed into one channel
    std::uint8_t byWindow; // 0 one window
    std::uint8_t byRes[62];
};
static_assert(sizeof(tagDAXO_ZERO_ZOOMCFG) == 76, "zero-channel zoom record of 76 bytes");
static_assert(offsetof(tagDAXO_ZERO_ZOOMCFG, fX) == 4 && offsetof(tagDAXO_ZERO_ZOOMCFG, fY) == 8,
              "x and y at bytes 4 and 8");
static_assert(offsetof(tagDAXO_ZERO_ZOOMCFG, byZoom) == 12 && offsetof(tagDAXO_ZERO_ZOOMCFG, byWindow) == 13,
              "flags at bytes 12 and 13");

bool DAXO_SetDVRConfig(int loginID, unsigned int command, int channel, const void* inBuffer, unsigned int size);
