#pragma once
// Device network library: the people counting statistics of a channel, read through a polled remote configuration
// (5089) whose records are fetched one by one with DAXO_GetNextRemoteConfig (DaxoHeatMap.h gives the statuses).

#include <DaxoSDK/DaxoHeatMap.h>
#include <DaxoSDK/DaxoTimeEx.h>

#include <cstddef>
#include <cstdint>

constexpr unsigned int DAXO_GET_PDC_RESULT = 5089;

// Condition of the people counting query, 152 bytes.
struct tagDAXO_PDC_QUERY_COND
{
    std::uint32_t dwSize = 0; // 152
    std::uint32_t dwChannel = 0;
    tagDAXO_TIME_EX struStartTime{};
    tagDAXO_TIME_EX struEndTime{};
    std::uint8_t byReportType = 0; // 1 daily, 2 weekly, 3 monthly, 4 annual
    std::uint8_t byRes[127] = {};
};
static_assert(sizeof(tagDAXO_PDC_QUERY_COND) == 152, "people counting condition of 152 bytes");
static_assert(offsetof(tagDAXO_PDC_QUERY_COND, dwChannel) == 4, "channel at 4");
static_assert(offsetof(tagDAXO_PDC_QUERY_COND, struStartTime) == 8, "begin at 8");
static_assert(offsetof(tagDAXO_PDC_QUERY_COND, struEndTime) == 16, "end at 16");
static_assert(offsetof(tagDAXO_PDC_QUERY_COND, byReportType) == 24, "report type at 24");

// One record of the people counting query, 284 bytes: the counts of one slot.
struct tagDAXO_PDC_RECORD
{
    std::uint32_t dwSize = 0; // 284
    tagDAXO_TIME_EX struStartTime{};
    tagDAXO_TIME_EX struEndTime{};
    std::uint32_t dwEnterNum = 0;
    std::uint32_t dwLeaveNum = 0;
    std::uint8_t byRes[256] = {};
};
static_assert(sizeof(tagDAXO_PDC_RECORD) == 284, "people counting record of 284 bytes");
static_assert(offsetof(tagDAXO_PDC_RECORD, struStartTime) == 4, "slot time at 4");
static_assert(offsetof(tagDAXO_PDC_RECORD, struEndTime) == 12, "end time at 12");
static_assert(offsetof(tagDAXO_PDC_RECORD, dwEnterNum) == 20, "entered at 20");
static_assert(offsetof(tagDAXO_PDC_RECORD, dwLeaveNum) == 24, "exited at 24");
