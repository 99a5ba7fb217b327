#pragma once
// Capability library: what a channel's picture capture offers (scheduled capture, capture settings, the events
// it captures on).

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
// A picture size the channel captures in: its name (UTF-8) and the device's resolution code.
struct JpegCaptureResolution
{
    std::string strName;
    int iIndex = 0;
};

// One capture kind: its resolutions and its interval, chosen from a code list or typed within a range.
struct JpegCapturePart
{
    bool bSupport = false;
    std::vector<JpegCaptureResolution> vecResolution;
    std::string strIntervalUnit;
    int iIntervalMin = 0;
    int iIntervalMax = 0;
    bool bIntervalListPresent = false;
    std::vector<int> vecIntervalList;
};

// Event capture adds the pictures taken per event, when they can be set.
struct JpegEventCapturePart : JpegCapturePart
{
    bool bCountSupport = false;
    int iCountMin = 0;
    int iCountMax = 0;
};

class JpegCaptureAbility
{
public:
    explicit JpegCaptureAbility(const std::string& description = std::string());
    // False (status 0, the error code as the library's last error) when the channel describes no capture.
    static bool GetJpegCaptureAbility(JpegCaptureAbility& ability, unsigned int& status, int loginID, int channel,
                                      const std::string& request);

    // Filled from the channel's description.
    bool bValid = false;
    // The channel captures pictures at all.
    bool bSupport = false;
    JpegCapturePart stContinuous;
    JpegEventCapturePart stEvent;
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
    // Picture searches: offered on the channel, and the search picture imported to the device first.
    bool bPictureSearch = false;
    bool bImportSearchPicture = false;
};
} // namespace Cravel
