#pragma once
// Capability library: what a channel's picture capture offers (scheduled capture, capture settings, the events
// it captures on).

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class JpegCaptureAbility
{
public:
    explicit JpegCaptureAbility(const std::string& description = std::string());
    // False (status 0, the error code as the library's last error) when the channel describes no capture.
    static bool GetJpegCaptureAbility(JpegCaptureAbility& ability, unsigned int& status, int loginID, int channel,
                                      const std::string& request);

    // The channel captures pictures at all.
    bool bSupport = false;
    bool bSupportSchedCapture = false;
    bool bSupportCaptureCfg = false;
    // The events a picture is captured on ("motion", "VehicleDetection", "evidence", ...).
    std::vector<std::string> vecEventTypes;
    // Segments a day of the capture schedule may hold, when the channel says.
    bool bTimeSegmentNumPresent = false;
    int iTimeSegmentNum = 0;
    // The capture schedule has a holiday: the channel captures on holidays, or its plan carries a holiday day.
    bool bSupportHolidayCapture = false;
    bool bSupportHolidaySchedule = false;
};
} // namespace Cravel
