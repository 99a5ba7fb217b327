#pragma once
// Capability library: the PTZ head of a channel and the rules its lock covers.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
struct PTZLock
{
    bool bSupport = false;
    std::vector<std::string> vecRuleWords;
};

// The presets of a PTZ head.
struct Preset
{
    bool bSupport = false;
    OptElement<unsigned int> stMaxNum; // the number of presets
    bool bSupportName = false;
    unsigned int uiNameCheckType = 0; // the validator kind of a name, 0 for none
    OptElement<int> stExcluded;       // vecOptions: preset numbers reserved for the head's own functions
};

// The patrol routes of a PTZ head.
struct Patrol
{
    NumberRange stRouteRange;
    OptElement<int> stMaxPoints; // points per route
    ValueRange stDwellRange;     // seconds
    OptElement<int> stDwellDefault;
    ValueRange stSpeedRange;
    OptElement<int> stSpeedDefault;
};

// The patterns of a PTZ head.
struct Pattern
{
    OptElement<std::string> stOperations; // vecOptions: "delete", "deleteAll", ...
    NumberRange stNumberRange;
};

class PTZAbility
{
public:
    explicit PTZAbility(const std::string& description = std::string());
    // False with DAXO_GetLastError set: 3 unknown login, 17 no such channel, or the code the device's document
    // read fails with (23 not supported, 1000 and others as the device answers).
    static bool GetPTZAbility(PTZAbility& ability, unsigned int& number, int loginID, int channel);

    // The cache of the panel records by device serial number, software version and channel: a Get is false
    // when nothing was saved under the key.
    static bool GetPresetAbility(Preset& preset, const std::string& serial, const std::string& softwareVersion,
                                 int channel);
    static void SavePresetAbility(const Preset& preset, const std::string& serial, const std::string& softwareVersion,
                                  int channel);
    static bool GetPatrolAbility(Patrol& patrol, const std::string& serial, const std::string& softwareVersion,
                                 int channel);
    static void SavePatrolAbility(const Patrol& patrol, const std::string& serial, const std::string& softwareVersion,
                                  int channel);
    static bool GetPatternAbility(Pattern& pattern, const std::string& serial, const std::string& softwareVersion,
                                  int channel);
    static void SavePatternAbility(const Pattern& pattern, const std::string& serial,
                                   const std::string& softwareVersion, int channel);
    static bool GetRemoveWiperStatusAbility(OptElement<std::string>& status, const std::string& serial,
                                            const std::string& softwareVersion, int channel);
    static void SaveRemoveWiperStatusAbility(const OptElement<std::string>& status, const std::string& serial,
                                             const std::string& softwareVersion, int channel);

    bool bValid = false;
    PTZLock stPTZLock;
    Preset stPreset;
    Patrol stPatrol;
    Pattern stPattern;
    // vecOptions: whether the wiper reports its state ("true", "false").
    OptElement<std::string> stRemoveWiperStatus;
};
} // namespace Cravel
