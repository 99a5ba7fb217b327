#pragma once
// Listener of the alarm centre. The filters answer true when the listener does not want the alarm; they are
// asked again at every delivery. A listener must not keep the record pointer after a call returns.

#include <PluginAPI/Alarm/AlarmDefine.h>

#include <string>

namespace tessel
{
class IAlarm;

class IAlarmListener
{
public:
    virtual bool FilterAlarmType(Alarm::AlarmType type) const = 0;
    virtual bool FilterDevice(unsigned int deviceID, const std::string& pluginID) const = 0;
    virtual bool FilterChannel(unsigned int objectID) const = 0;
    virtual bool FilterAlarmInput(unsigned int objectID) const = 0;
    virtual void BeginAlarm(const IAlarm* alarm) = 0;
    virtual void EndAlarm(const IAlarm* alarm) = 0;
    virtual void AlarmPulseCallBack(const IAlarm* alarm) = 0;
    virtual void SetAlarmUrl(unsigned int alarmID, unsigned int pulseNo, long time, const std::string& objectGUID,
                             const std::string& url, unsigned int urlType) = 0;
    virtual ~IAlarmListener() = default;
};
} // namespace tessel
