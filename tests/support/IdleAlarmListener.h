#pragma once
// An alarm listener that takes every alarm and does nothing with it: for tests that need one registered.

#include "logical/Alarm/AlarmListener.h"

#include <string>

namespace tessel::test
{
class CIdleAlarmListener : public IAlarmListener
{
public:
    bool FilterAlarmType(Alarm::AlarmType /*type*/) const override { return false; }
    bool FilterDevice(unsigned int /*deviceID*/, const std::string& /*pluginID*/) const override { return false; }
    bool FilterChannel(unsigned int /*objectID*/) const override { return false; }
    bool FilterAlarmInput(unsigned int /*objectID*/) const override { return false; }
    void BeginAlarm(const IAlarm* /*alarm*/) override {}
    void EndAlarm(const IAlarm* /*alarm*/) override {}
    void AlarmPulseCallBack(const IAlarm* /*alarm*/) override {}
    void SetAlarmUrl(unsigned int /*alarmID*/, unsigned int /*pulseNo*/, long /*time*/,
                     const std::string& /*objectGUID*/, const std::string& /*url*/, unsigned int /*urlType*/) override
    {
    }
};
} // namespace tessel::test
