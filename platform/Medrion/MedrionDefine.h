#pragma once
// Multimedia library: the plain records shared with the preview and playback libraries.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Medrion
{
// Picture format of a snapshot.
enum SnapshotType
{
    SNAPSHOT_JPEG = 0,
    SNAPSHOT_BMP = 1,
};

struct SharpPoint
{
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// A shape drawn over the video (104 bytes). What each field means depends on the kind; unused fields stay
// zero or empty.
struct Sharp
{
    std::int32_t iType = 0;             // kind: 1 rectangle, 2 polygon, 3 press marker, 4-6 lines, 7 text ...
    bool bBoxFlag = false;              // box or marker flag
    std::int32_t iColor = 0;            // 0x00BBGGRR
    std::vector<SharpPoint> vecPoints;  // picture-area pixels
    std::int32_t iRows = 0;             // grid rows; line shapes: area height
    std::int32_t iColumns = 0;          // grid columns; line shapes: area width
    std::vector<std::int32_t> vecCells; // grid cells 0 or 1, row by row
    char szText[24] = {};               // 8-bit text, ended by a zero byte or the field
    bool bTextFlag = false;             // 1 for a text shape
    std::int32_t iMode = 0;             // draw mode
};
static_assert(std::is_standard_layout<Sharp>::value, "offsets below are the record's");
static_assert(sizeof(Sharp) == 104, "shape record of 104 bytes");
static_assert(offsetof(Sharp, bBoxFlag) == 4, "box flag at byte 4");
static_assert(offsetof(Sharp, iColor) == 8, "colour at byte 8");
static_assert(offsetof(Sharp, vecPoints) == 16, "points at bytes 16 to 39");
static_assert(offsetof(Sharp, iRows) == 40, "rows at byte 40");
static_assert(offsetof(Sharp, iColumns) == 44, "columns at byte 44");
static_assert(offsetof(Sharp, vecCells) == 48, "cells at bytes 48 to 71");
static_assert(offsetof(Sharp, szText) == 72, "text at bytes 72 to 95");
static_assert(offsetof(Sharp, bTextFlag) == 96, "text flag at byte 96");
static_assert(offsetof(Sharp, iMode) == 100, "mode at byte 100");

// Temperature at one point of a thermal picture.
struct TemperatureData
{
    float fMaxTemperature = 0.0f;
    float fMinTemperature = 0.0f;
    float fAverageTemperature = 0.0f;
    float fDiffTemperature = 0.0f;
    float fCurTemperature = 0.0f;
    std::int32_t iUnit = 0; // 0 degrees Celsius, 1 degrees Fahrenheit, 2 kelvin
    bool bValid = false;
    std::int32_t iRuleType = 0;
};

// Where the PTZ head of the played stream looks.
struct PTZInfo
{
    float fPan = 0.0f;  // degrees
    float fTilt = 0.0f; // degrees
    float fZoom = 0.0f; // factor
};
} // namespace Medrion
