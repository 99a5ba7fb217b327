#pragma once
// Device network library: the compact device time record (local time of the device).

#include <cstddef>

struct tagDAXO_TIME_EX
{
    unsigned short wYear;  // full year
    unsigned char byMonth; // 1 to 12
    unsigned char byDay;   // 1 to 31
    unsigned char byHour;
    unsigned char byMinute;
    unsigned char bySecond;
    unsigned char byRes; // always 0
};
static_assert(sizeof(tagDAXO_TIME_EX) == 8, "device time record of 8 bytes");
static_assert(offsetof(tagDAXO_TIME_EX, byMonth) == 2, "month at byte 2");
static_assert(offsetof(tagDAXO_TIME_EX, bySecond) == 6, "second at byte 6");
