#pragma once
// An access-control device the video-wall process reports, with its doors, card readers, alarm inputs and zone
// inputs. The password is a credential: it is never logged.

#include "logical/ProcessComm/ACSEntity.h"

#include <string>
#include <vector>

namespace Tessel
{
struct ACSDevice
{
    ACSDevice() = default;
    explicit ACSDevice(const std::string& text) { Parse(text); }

    bool bValid = false;
    std::string strDeviceID;
    std::string strDeviceName;
    int iDeviceType = 0;
    std::string strDeviceIP;
    int iDevicePort = 0;
    std::string strUserName;
    std::string strPassword;
    std::string strSerials;
    std::vector<ACSEntity> vecDoors;
    std::vector<ACSEntity> vecCardReaders;
    std::vector<ACSEntity> vecAlarmInputs;
    std::vector<ACSEntity> vecZoneInputs;

    // From the sub-document of its "Device" element; invalid list entries are dropped.
    void Parse(const std::string& text);
};
} // namespace Tessel
