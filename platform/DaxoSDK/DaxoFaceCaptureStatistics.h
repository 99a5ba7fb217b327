#pragma once
// Device network library: one record of a channel's face capture statistics, 312 bytes: the people counted in a
// slot, by age group and by gender.

#include <cstddef>
#include <cstdint>

struct tagDAXO_FACECAPTURE_STATISTICS_RECORD
{
    std::uint32_t dwSize = 0; // 312
    std::uint8_t byRes1[24] = {};
    std::uint32_t dwPeopleNum = 0;
    // Teenage, Youth, Middle-aged, Elderly, Child, Adolescent, Prime, Midage.
    std::uint32_t dwAgeGroupNum[8] = {};
    std::uint8_t byRes2[48] = {};
    std::uint32_t dwMaleNum = 0;
    std::uint32_t dwFemaleNum = 0;
    std::uint8_t byRes3[192] = {};
};
static_assert(sizeof(tagDAXO_FACECAPTURE_STATISTICS_RECORD) == 312, "face capture record of 312 bytes");
static_assert(offsetof(tagDAXO_FACECAPTURE_STATISTICS_RECORD, dwPeopleNum) == 28, "people at 28");
static_assert(offsetof(tagDAXO_FACECAPTURE_STATISTICS_RECORD, dwAgeGroupNum) == 32, "age groups from 32");
static_assert(offsetof(tagDAXO_FACECAPTURE_STATISTICS_RECORD, dwMaleNum) == 112, "men at 112");
static_assert(offsetof(tagDAXO_FACECAPTURE_STATISTICS_RECORD, dwFemaleNum) == 116, "women at 116");
