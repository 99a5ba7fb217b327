#pragma once
// The start request of one camera's people counting search, and the worker's own copy of what it needs.

#include <cstdint>
#include <ctime>

namespace tessel
{
class ICamera;
}

namespace Tessel
{
struct SearchPeopleCountingDataParam
{
    const tessel::ICamera* pCamera = nullptr;
    std::int64_t llBegin = -1;
    std::int64_t llEnd = -1;
    int nReportType = 0;
    // The counting mode the device must offer: "smart" when set, "professionalIntelligence" when clear.
    bool bSmart = false;
};

struct SearchPeopleCountingDataParamThread
{
    int nLoginID = -1;
    int nChannel = -1;
    bool bStorageFlag = false;
    int nStorageLoginID = -1;
    unsigned int uiStorageChannel = 0xFFFFFFFFu;
    std::int64_t llBegin = static_cast<std::int64_t>(std::time(nullptr));
    std::int64_t llEnd = static_cast<std::int64_t>(std::time(nullptr));
    int nReportType = 0;
    bool bSmart = false;
};
} // namespace Tessel
