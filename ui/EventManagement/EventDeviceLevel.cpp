#include "ui/EventManagement/EventDeviceLevel.h"

#include <cstring>

namespace EventPage
{
DeviceLevelData::DeviceLevelData()
{
    Clear();
}

void DeviceLevelData::Clear()
{
    std::memset(static_cast<void*>(&struDevice), 0, sizeof(struDevice));
    vecIPGroups.clear();
    std::memset(static_cast<void*>(struLocal), 0, sizeof(struLocal));
    std::memset(static_cast<void*>(&struIP), 0, sizeof(struIP));
}

DeviceLinkage DeviceLevelData::Linkage() const
{
    DeviceLinkage device;
    device.pDevice = &struDevice;
    device.pLocalOutputs = struLocal;
    device.pIPOutputs = &struIP;
    device.pIPGroups = &vecIPGroups;
    return device;
}

bool ReadDeviceLevelData(Tessel::CDeviceCfgBusiness& config, int loginID, DeviceLevelData& data, unsigned int& error,
                         std::vector<unsigned int>* failures)
{
    data.Clear();
    return ReadDeviceLinkage(config, loginID, data.struDevice, data.vecIPGroups, data.struLocal, &data.struIP, error,
                             failures);
}
} // namespace EventPage
