#pragma once
// Capability library: the events of a channel, their ranges and schedules, the device exceptions and the
// track capability (cached by serial number, software version and channel).

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
// One event or rule of a channel.
struct EventCap
{
    bool bSupport = false;
    ValueRange stSensitivity;
    int iSegmentsPerDay = 0;
    bool bRecordLinkage = false;
    // Rules (intrusion, line crossing).
    bool bDualVCA = false;
    bool bPerRegion = false;
    int iRegionCount = 0; // regions or lines
    int iAreaReadCount = 0;
    ValueRange stDuration;
    ValueRange stRate;
    std::string strDrawMode; // line draw-mode keyword
    // Audio exception.
    ValueRange stThreshold;
    bool bSteepRise = false;
    bool bSteepDrop = false;
    ValueRange stDropSensitivity;
};

struct Track
{
    bool bSupport = false;
};

class EventAbility
{
public:
    explicit EventAbility(const std::string& description = std::string());
    static bool GetEventAbility(EventAbility& ability, unsigned int& status, int loginID, unsigned int channel);
    // The cached track capability under the key; false when none was saved.
    static bool GetTrackAbility(Track& track, const std::string& serial, const std::string& softwareVersion,
                                int channel);
    static void SaveTrackAbility(const Track& track, const std::string& serial, const std::string& softwareVersion,
                                 int channel);

    EventCap stMotion;
    EventCap stTamper;
    EventCap stVideoLoss;
    EventCap stLineCrossing;
    EventCap stIntrusion;
    EventCap stRegionEntrance;
    EventCap stRegionExiting;
    EventCap stAudioException;
    EventCap stDefocus;
    EventCap stSceneChange;
    EventCap stFaceDetection;
    EventCap stPIR;
    EventCap stVCAException;
    // The device answered the query.
    bool bValid = false;
    // Device-wide: the device exception page.
    bool bDeviceException = false;
    // The device listed its exception types (the list may still be empty).
    bool bExceptionTypes = false;
    int iDeviceSegmentsPerDay = 0;
    std::vector<ExceptionType::Type> vecExceptionTypes;
    Track stTrack;
};
} // namespace Cravel
