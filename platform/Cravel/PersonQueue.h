#pragma once
// Capability library: the queue statistics of a channel's queue regions, and the capability that offers them.

#include <string>
#include <utility>
#include <vector>

namespace Cravel
{
// One queue statistics request: what to count, for which period, regions and levels.
struct PersonQueueDescription
{
    // "waitTime" or "count" (one series per region, the first level), "rule" (one series per level).
    std::string strType;
    std::string strReportType; // "daily", "weekly", "monthly"
    std::string strTimeStart;  // the period's first day, "yyyy-MM-ddT00:00:00.000Z"
    std::vector<int> vecRegionID;
    // Level ranges {lower, upper}; -1 is an open end.
    std::vector<std::pair<int, int>> vecRanges;
};

// People counted per waiting-time level.
struct PersonQueueCountingDescription : PersonQueueDescription
{
};
// How long the queue stayed within each queue-length level.
struct PersonQueueTimeDescription : PersonQueueDescription
{
};

struct PersonQueueResult
{
    explicit PersonQueueResult(const std::string& text = std::string());
    // One value per hour, weekday or day of the month, per series.
    std::vector<std::vector<unsigned int>> vecSeries;
};
struct PersonQueueCountingResult : PersonQueueResult
{
    using PersonQueueResult::PersonQueueResult;
};
struct PersonQueueTimeResult : PersonQueueResult
{
    using PersonQueueResult::PersonQueueResult;
};

// What the channel's queue statistics offer.
struct WaitInLineDataSearchCap
{
    explicit WaitInLineDataSearchCap(const std::string& text = std::string());
    bool bQueueCountingSupport = false;
    bool bQueueTimeSupport = false;
};
} // namespace Cravel
