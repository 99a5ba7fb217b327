#pragma once
// Connection settings of the device network library.

#include "logical/System/SystemConfig.h"

namespace tessel
{
class CRemoteUtil
{
public:
    // 0, 1, 2 give a connect time-out of 3000, 15000, 30000 ms; 2 also turns on the poor-network mode.
    static bool SetNetWorkTimeOut(ISystemConfig::NetworkPerformance level);
    static bool SetCheckDev();
};
} // namespace tessel
