#pragma once
// The queue statistics request: what the page asks, for which period, cameras, regions and levels.

#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineCameraRegion.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tessel
{
// A level; -1 is an open end.
struct WaitInLineRank
{
    std::int32_t lower = -1;
    std::int32_t upper = -1;
};

struct WaitInLineSearchParam
{
    int reportType = 1;     // 1 daily, 2 weekly, 3 monthly
    int statisticsType = 0; // 0 persons per waiting-time level, 1 queue duration per queue-length level
    int compareType = 0;    // 0 regional, 1 levels of type 0, 2 levels of type 1
    std::string searchTime; // "yyyy-MM-ddT00:00:00.000Z"
    std::vector<WaitInLineCameraRegion> regions;
    std::vector<WaitInLineRank> waitTimeRanks; // seconds
    std::vector<WaitInLineRank> countRanks;    // persons
};
} // namespace Tessel
