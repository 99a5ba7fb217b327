#pragma once
// Capability library: what a device's recording offers to playback (tags, converted playback, ATM and smart
// searches) and to its schedule (the lock range of the recording duration, the segments a day may hold).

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
    // The device describes its recording at all.
    bool bExist = false;
    // Days a recording may be kept (the duration), when the device limits them.
    ValueRange stRecordLockTime;
    // Segments a day of the recording schedule may hold; 0 when the device does not say.
    int iTimeSegmentNum = 0;
};
} // namespace Cravel
