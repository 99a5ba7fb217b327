#pragma once
// Capability library: what a device's recording offers to playback (tags, converted playback, ATM and smart
// searches).

#include <Cravel/CapabilityTypes.h>
#include <Cravel/SmartSearchFeature.h>
#include <Cravel/VideoResolutionEntryOfPlayConvert.h>

#include <string>
#include <vector>

namespace Cravel
{
class RecordAbility
{
public:
    explicit RecordAbility(const std::string& description = std::string());
    static bool GetRecordAbility(RecordAbility& ability, unsigned int& status, int loginID);

    bool bSupportLabel = false;
    bool bSupportPlayConvert = false;
    bool bSupportATMCond = false;
    std::vector<VideoResolutionEntryOfPlayConvert> vecPlayConvert;
    SmartSearchDescription stTraversePlane;
    SmartSearchDescription stIntrusion;
};
} // namespace Cravel
