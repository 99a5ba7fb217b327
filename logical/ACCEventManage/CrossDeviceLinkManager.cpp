#include "logical/ACCEventManage/CrossDeviceLinkManager.h"

#include <Tamber/Error.h>

#include <algorithm>
#include <cstring>

namespace TESSEL
{
namespace
{
Zebo::struZeboDevTarget Target(const std::string& host)
{
    Zebo::struZeboDevTarget target;
    std::memset(&target, 0, sizeof(target));
    std::memcpy(target.szDevice, host.data(), std::min(host.size(), sizeof(target.szDevice) - 1));
    return target;
}

bool Succeeded(int result)
{
    if (result == 0)
    {
        return true;
    }
    Tamber::Error::SetLastError(1, result);
    return false;
}
} // namespace

bool CCrossDeviceLinkManager::SetAlarmOutputOpen(const std::string& host, int alarmOut)
{
    return SetDeviceControl(host, alarmOut, 0, 0);
}

bool CCrossDeviceLinkManager::SetAlarmOutputClose(const std::string& host, int alarmOut)
{
    return SetDeviceControl(host, alarmOut, 0, 1);
}

bool CCrossDeviceLinkManager::SetDoorOpen(const std::string& host, int door)
{
    return SetDeviceControl(host, door, 1, 2);
}

bool CCrossDeviceLinkManager::SetDoorClose(const std::string& host, int door)
{
    return SetDeviceControl(host, door, 1, 1);
}

bool CCrossDeviceLinkManager::SetDoorNormallyOpen(const std::string& host, int door)
{
    return SetDeviceControl(host, door, 1, 0);
}

bool CCrossDeviceLinkManager::SetDoorNormallyClose(const std::string& host, int door)
{
    return SetDeviceControl(host, door, 1, 3);
}

bool CCrossDeviceLinkManager::SetDeviceControl(const std::string& host, int index, int kind, int command)
{
    Zebo::struZeboControlInfo info;
    info.iControlType = kind;
    info.iCommand = command;
    return Succeeded(Zebo::Zebo_DoControl(Target(host), index, info));
}

bool CCrossDeviceLinkManager::SynchronizeTime(const std::string& host, Zebo::struZeboDevTime time)
{
    return Succeeded(Zebo::Zebo_SetDevTime(Target(host), time));
}
} // namespace TESSEL
