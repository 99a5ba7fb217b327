#pragma once
// The start request of a road traffic picture search, and the worker's own copy of what it needs.

#include <ctime>
#include <string>

namespace tessel
{
class ICamera;
}

namespace Tessel
{
struct SearchRoadTrafficDataParam
{
    const tessel::ICamera* pCamera = nullptr;
    time_t tBegin = -1;
    time_t tEnd = -1;
    int nSearchType = 0; // 27 vehicle detection, 28 mixed traffic, 29 violations
    std::string strPlate; // local 8-bit
    int nProvince = 255;  // 255 every province
};

struct SearchRoadTrafficDataParamThread
{
    int nLoginID = -1;
    int nChannel = -1;
    bool bStorageFlag = false;
    int nStorageLoginID = -1;
    unsigned int uiStorageChannel = 0xFFFFFFFFu;
    time_t tBegin = std::time(nullptr);
    time_t tEnd = std::time(nullptr);
    int nSearchType = 0;
    std::string strPlate;
    int nProvince = 0;
};
} // namespace Tessel
