#pragma once
// Alarm-output and door commands to an access-control host through the gateway. A refused command leaves the
// calling thread's last error at module 1 with the gateway's result. Any thread.

#include <Tamber/Singleton.h>
#include <Zebo/Zebo.h>

#include <string>

namespace TESSEL
{
class CCrossDeviceLinkManager
{
public:
    bool SetAlarmOutputOpen(const std::string& host, int alarmOut);
    bool SetAlarmOutputClose(const std::string& host, int alarmOut);
    bool SetDoorOpen(const std::string& host, int door);
    bool SetDoorClose(const std::string& host, int door);
    bool SetDoorNormallyOpen(const std::string& host, int door);
    bool SetDoorNormallyClose(const std::string& host, int door);
    bool SetDeviceControl(const std::string& host, int index, int kind, int command);
    bool SynchronizeTime(const std::string& host, Zebo::struZeboDevTime time);

private:
    friend class Tamber::CSingleton<CCrossDeviceLinkManager>;
    CCrossDeviceLinkManager() = default;
    ~CCrossDeviceLinkManager() = default;
};
} // namespace TESSEL
