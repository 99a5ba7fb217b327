#pragma once
// Device network library: the heat statistics of a channel, read through a polled remote configuration (5083)
// whose records are fetched one by one with DAXO_GetNextRemoteConfig.

#include <DaxoSDK/DaxoTimeEx.h>

#include <cstddef>
#include <cstdint>

constexpr unsigned int DAXO_GET_HEATMAP_RESULT = 5083;

// DAXO_GetNextRemoteConfig statuses.
constexpr int DAXO_GET_NEXT_STATUS_SUCCESS = 1000;   // a record was filled
constexpr int DAXO_GET_NEXT_STATUS_NEED_WAIT = 1001; // none yet, ask again
constexpr int DAXO_GET_NEXT_STATUS_FINISH = 1002;    // no more records
constexpr int DAXO_GET_NEXT_STATUS_FAILED = 1003;    // the device failed; see DAXO_GetLastError

// Condition of the heat map query, 152 bytes.
struct tagDAXO_HEATMAP_QUERY_COND
{
    std::uint32_t dwSize = 0; // 152
    std::uint32_t dwChannel = 0;
    tagDAXO_TIME_EX struStartTime{};
    tagDAXO_TIME_EX struEndTime{};
    std::uint8_t byReportType = 0; // 1 daily, 2 weekly, 3 monthly, 4 annual
    std::uint8_t byRes[127] = {};
};
static_assert(sizeof(tagDAXO_HEATMAP_QUERY_COND) == 152, "heat map condition of 152 bytes");
static_assert(offsetof(tagDAXO_HEATMAP_QUERY_COND, dwChannel) == 4, "channel at 4");
static_assert(offsetof(tagDAXO_HEATMAP_QUERY_COND, struStartTime) == 8, "begin at 8");
static_assert(offsetof(tagDAXO_HEATMAP_QUERY_COND, struEndTime) == 16, "end at 16");
static_assert(offsetof(tagDAXO_HEATMAP_QUERY_COND, byReportType) == 24, "report type at 24");

// One record of the heat map query, 168 bytes: a time slot's heat value, or the announcement of the picture that
// the next fetch (with a buffer of dwPicLen bytes) delivers.
struct tagDAXO_HEATMAP_RECORD
{
    std::uint32_t dwSize = 0; // 168
    tagDAXO_TIME_EX struStartTime{};
    tagDAXO_TIME_EX struEndTime{};
    std::uint32_t dwPicLen = 0;
    std::uint64_t lpPicMarker = 0; // not 0: a picture follows
    std::uint32_t dwTimeHeatMapValue = 0;
    std::uint32_t dwMaxHeatMapValue = 0;
    std::uint32_t dwMinHeatMapValue = 0;
    std::uint8_t byRes[124] = {};
};
static_assert(sizeof(tagDAXO_HEATMAP_RECORD) == 168, "heat map record of 168 bytes");
static_assert(offsetof(tagDAXO_HEATMAP_RECORD, struStartTime) == 4, "slot time at 4");
static_assert(offsetof(tagDAXO_HEATMAP_RECORD, struEndTime) == 12, "end time at 12");
static_assert(offsetof(tagDAXO_HEATMAP_RECORD, dwPicLen) == 20, "picture length at 20");
static_assert(offsetof(tagDAXO_HEATMAP_RECORD, lpPicMarker) == 24, "picture marker at 24");
static_assert(offsetof(tagDAXO_HEATMAP_RECORD, dwTimeHeatMapValue) == 32, "heat value at 32");
static_assert(offsetof(tagDAXO_HEATMAP_RECORD, dwMaxHeatMapValue) == 36, "highest value at 36");
static_assert(offsetof(tagDAXO_HEATMAP_RECORD, dwMinHeatMapValue) == 40, "lowest value at 40");

// The next record of a polled remote configuration: a status above. Called with the length a record announced,
// it fills the announced picture instead and answers non-zero once it is in the buffer (0 on failure).
int DAXO_GetNextRemoteConfig(long handle, void* buffer, unsigned int size);
