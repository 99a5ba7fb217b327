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
};
} // namespace Cravel
