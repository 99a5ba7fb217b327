#pragma once
// Multimedia library: the rule geometry records of the behaviour analysis, in coordinates normalised to the
// picture area (0 to 1 of its width and height).

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct tagOXEL_POINT
{
    float fX = 0.0f;
    float fY = 0.0f;
};
static_assert(std::is_standard_layout<tagOXEL_POINT>::value, "plain record");
static_assert(sizeof(tagOXEL_POINT) == 8, "point of two floats");

// Region of a rule: up to four points.
struct tagOXEL_POLYGON_EX
{
    std::uint8_t byRes[12] = {};  // not read here; carried along unchanged
    std::uint32_t dwPointNum = 0; // 0 to 4
    tagOXEL_POINT struPos[4];
};
static_assert(std::is_standard_layout<tagOXEL_POLYGON_EX>::value, "offsets below are the record's");
static_assert(sizeof(tagOXEL_POLYGON_EX) == 48, "polygon record of 48 bytes");
static_assert(offsetof(tagOXEL_POLYGON_EX, dwPointNum) == 12, "point count at byte 12");
static_assert(offsetof(tagOXEL_POLYGON_EX, struPos) == 16, "points at bytes 16 to 47");

// Crossing line of a rule.
struct tagOXEL_LINE_EX
{
    tagOXEL_POINT struStart;
    tagOXEL_POINT struEnd;
    std::int32_t iDirect = 0;   // 0 both ways "A<->B", 1 "A->B", 2 "B->A"
    std::uint8_t byRes[4] = {}; // carried along unchanged
};
static_assert(std::is_standard_layout<tagOXEL_LINE_EX>::value, "offsets below are the record's");
static_assert(sizeof(tagOXEL_LINE_EX) == 24, "line record of 24 bytes");
static_assert(offsetof(tagOXEL_LINE_EX, struEnd) == 8, "end point at byte 8");
static_assert(offsetof(tagOXEL_LINE_EX, iDirect) == 16, "crossing direction at byte 16");

// The bare segment of a line, for hit tests.
struct tagOXEL_LINE_SEGMENT
{
    tagOXEL_POINT struStart;
    tagOXEL_POINT struEnd;
};
static_assert(sizeof(tagOXEL_LINE_SEGMENT) == 16, "segment of four floats");

struct tagOXEL_VCA_RECT
{
    float fX = 0.0f;
    float fY = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
};
static_assert(sizeof(tagOXEL_VCA_RECT) == 16, "rectangle of four floats");
