#include "ui/EventManagement/EventDeviceLevel.h"

#include "ui/DeviceConfig/DeviceCfgBusiness.h"

#include <DaxoSDK/DaxoSDK.h>

#include <cstring>
#include <memory>

namespace EventPage
{
namespace
{
constexpr std::size_t kIPChannelsAt = 131;
constexpr std::size_t kIPChannelsHighAt = 170;
} // namespace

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

bool ReadDeviceLevelData(Tessel::CDeviceCfgBusiness& config, int loginID, DeviceLevelData& data, unsigned int& error)
{
    data.Clear();
    bool read = true;
    config.GetDeviceV40Parameters(loginID, &data.struDevice);
    if (data.struDevice.byData[kIPChannelsAt] != 0 || data.struDevice.byData[kIPChannelsHighAt] != 0)
    {
        auto group = std::make_unique<tagDAXO_IPPARACFG_V40>();
        std::memset(static_cast<void*>(group.get()), 0, sizeof(*group));
        if (config.GetGroupIPParametersV40(loginID, 0, group.get()) != 0)
        {
            error = DAXO_GetLastError();
            read = false;
        }
        else
        {
            data.vecIPGroups.push_back(*group);
            const int groups = IPGroupCount(group->GroupNum());
            for (int index = 1; index < groups; ++index)
            {
                std::memset(static_cast<void*>(group.get()), 0, sizeof(*group));
                if (config.GetGroupIPParametersV40(loginID, index, group.get()) == 0)
                {
                    data.vecIPGroups.push_back(*group);
                }
            }
        }
    }
    config.GetAlarmOutputV40Settings(loginID, data.struLocal, &data.struIP, nullptr);
    return read;
}
} // namespace EventPage
