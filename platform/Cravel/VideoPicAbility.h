#pragma once
// Capability library: motion, tamper and video loss of a channel, with the motion grid.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
struct VideoPicEventCap
{
    bool bSupport = false;
    int iSegmentsPerDay = 0;
};

// The day and night sets of a switching mode of the expert motion mode.
struct MotionSwitchCap
{
    bool bSupport = false;
    bool bDayNightExist = false;
    std::vector<std::string> vecDayNight; // "day", "night"
    ValueRange stDayProportion;
    ValueRange stDaySensitivity;
    ValueRange stNightProportion;
    ValueRange stNightSensitivity;
};

// The motion page's items: region types, highlight display, the normal sensitivity levels and the expert mode.
struct MotionCap
{
    bool bRegionTypeExist = false;
    std::vector<std::string> vecRegionTypes; // "grid", "area"
    bool bHighlightDisplay = false;
    ValueRange stLevel;
    int iSegmentsPerDay = 0;
    bool bAreaListExist = false;
    int iMaxAreas = 0;
    bool bSwitchModesExist = false;
    std::vector<std::string> vecSwitchModes; // "off", "autoSwitch", "scheduleSwitch"
    ValueRange stOffProportion;
    ValueRange stOffSensitivity;
    MotionSwitchCap stAutoSwitch;
    MotionSwitchCap stScheduleSwitch;
};

class VideoPicAbility
{
public:
    explicit VideoPicAbility(const std::string& description = std::string());
    static bool GetVideoPicAbility(VideoPicAbility& ability, unsigned int& status, int loginID, int channel,
                                   const std::string& extra);

    VideoPicEventCap stMotion;
    VideoPicEventCap stTamper;
    VideoPicEventCap stVideoLoss;
    // Motion items: the grid and the expert mode.
    ValueRange stMotionSensitivity;
    int iMotionGridRows = 0;
    int iMotionGridColumns = 0;
    bool bMotionExpertMode = false;
    MotionCap stMotionItems;
};
} // namespace Cravel
