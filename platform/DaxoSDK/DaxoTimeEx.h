#pragma once
// Device network library: the compact device time record (local time of the device).

#include <cstddef>

struct tagDAXO_TIME_EX
{
    unsigned short wYear; // full year
    unsigned char byMonth;
    unsigned char byDay;
    unsigned char byHour;
    unsigned char byMinute;
    unsigned char bySecond;
    unsigned char byRes;
};
static_assert(sizeof(tagDAXO_TIME_EX) == 8, "device time record of 8 bytes");
static_assert(offsetof(tagDAXO_TIME_EX, byMonth) == 2 && offsetof(tagDAXO_TIME_EX, bySecond) == 6,
              "device time fields");
