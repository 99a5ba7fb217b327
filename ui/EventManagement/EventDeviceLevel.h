#pragma once
// The device-level data of the camera event pages, read once per login on the page's worker: the device's V40
// configuration, its IP channel groups and its alarm-output settings, as the linkage tables show them.

#include "ui/EventManagement/EventLinkageTables.h"

#include <DaxoSDK/DaxoConfig.h>

#include <vector>

namespace Tessel
{
class CDeviceCfgBusiness;
}

namespace EventPage
{
struct DeviceLevelData
{
    static constexpr int kLocalOutputRecords = 96;

    DeviceLevelData();
    void Clear();
    DeviceLinkage Linkage() const;
    int LocalOutputs() const { return struDevice.AlarmOutNum(); }

    DAXO_DEVICECFG_V40 struDevice;
    std::vector<tagDAXO_IPPARACFG_V40> vecIPGroups;
    DAXO_ALARMOUTCFG_V30 struLocal[kLocalOutputRecords];
    tagDAXO_IPALARMOUTCFG_V40 struIP;
};

// False, with the library's error, when the device has IP channels and their first group cannot be read. With
// `failures`, the error of every refused read (device record, first group, outputs) in that order.
bool ReadDeviceLevelData(Tessel::CDeviceCfgBusiness& config, int loginID, DeviceLevelData& data, unsigned int& error,
                         std::vector<unsigned int>* failures = nullptr);
} // namespace EventPage
