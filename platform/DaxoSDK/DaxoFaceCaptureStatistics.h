#pragma once
// Device network library: one record of a channel's face capture statistics, 312 bytes: the people counted in a
// slot, by age group and by gender.

#include <DaxoSDK/DaxoTimeEx.h>

#include <cstddef>
#include <cstdint>

// The face capture statistics of a channel, read through a polled remote configuration whose records are fetched
// one by one with DAXO_GetNextRemoteConfig (DaxoHeatMap.h gives the statuses).
constexpr unsigned int DAXO_GET_FACECAPTURE_STATISTICS = 3715;

// Condition of the face capture statistics query, 144 bytes: the device derives the period from its start and the
// report type.
struct tagDAXO_FACECAPTURE_STATISTICS_COND
{
    std::uint32_t dwSize = 0; // 144
    std::uint32_t dwChannel = 0;
    tagDAXO_TIME_EX struStartTime{};
    std::uint8_t byReportType = 0;     // 1 daily, 2 weekly, 3 monthly, 4 annual
    std::uint8_t byStatisticsType = 0; // bits 0 to 2: people, age groups, genders
    std::uint8_t byRes[126] = {};
};
static_assert(sizeof(tagDAXO_FACECAPTURE_STATISTICS_COND) == 144, "face capture condition of 144 bytes");
static_assert(offsetof(tagDAXO_FACECAPTURE_STATISTICS_COND, dwChannel) == 4, "channel at 4");
static_assert(offsetof(tagDAXO_FACECAPTURE_STATISTICS_COND, struStartTime) == 8, "start at 8");
static_assert(offsetof(tagDAXO_FACECAPTURE_STATISTICS_COND, byReportType) == 16, "report type at 16");
static_assert(offsetof(tagDAXO_FACECAPTURE_STATISTICS_COND, byStatisticsType) == 17, "statistics kinds at 17");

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
