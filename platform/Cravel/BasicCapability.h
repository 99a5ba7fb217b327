#pragma once
// Capability library: the device-wide outputs and the reboot indicator.

#include <Cravel/CapabilityTypes.h>

#include <string>
#include <vector>

namespace Cravel
{
class BasicCapability
{
public:
    explicit BasicCapability(const std::string& description = std::string());
    static bool GetBasicCapability(BasicCapability& capability, unsigned int& status, int loginID);
    // The cached device-wide 3D PTZ answer by serial number and software version; false when none was saved.
    static bool GetIsSupper3DPTZAbility(bool& support, const std::string& serial, const std::string& softwareVersion);
    static void SaveIsSupper3DPTZAbility(bool support, const std::string& serial, const std::string& softwareVersion);

    NumberRange stAlarmOutRange;
    NumberRange stAlarmOutRange2;
    // 1 and 2: an alarm-status change takes effect after a reboot.
    int iRebootIndicator = 0;
    bool bRelayOutputs = false;
    NumberRange stRelayRange;
    NumberRange stRelayRange2;
    NumberRange stSirenOutputs;
    // The device analyses motion in its recordings (dynamic-analysis playback).
    bool bDynamicAnalysis = false;
    // The device steers its heads by 3D keyboards and joysticks itself.
    bool bSupport3DPTZ = false;
    // The recording part: whether the device describes it, and whether it offers redundant recording.
    bool bRecordExist = false;
    bool bSupportRedundantRecord = false;
    // The device's own statistics: heat maps, people counting and vehicle information.
    bool bHeatMap = false;
    bool bPeopleCounting = false;
    bool bVehicleInfo = false;
};
} // namespace Cravel
