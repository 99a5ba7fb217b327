#pragma once
// Alarm messages of cameras reached through the cloud video service: each valid message becomes one cloud
// channel record carrying the alarm picture's URL.

#include "logical/Alarm/RawAlarmTask.h"
#include <PluginAPI/Alarm/AlarmDefine.h>

#include <string>

namespace tessel
{
namespace details
{
// The alarm type of a cloud alarm code; 205499 for a code the client does not know.
Alarm::AlarmType QueltAlarm2AlarmType(int code);
} // namespace details

class CQueltAlarmFactory
{
public:
    // The three texts of a cloud message; only the second, the JSON body, is read.
    struct RawQueltAlarm
    {
        std::string strFirst;
        std::string strBody;
        std::string strThird;
    };
    using CQueltAlarmTask = CRawAlarmTask<RawQueltAlarm>;

    CQueltAlarmFactory() = default;
    CQueltAlarmFactory(const CQueltAlarmFactory&) = delete;
    CQueltAlarmFactory& operator=(const CQueltAlarmFactory&) = delete;
    virtual ~CQueltAlarmFactory() = default;

    // On the cloud SDK's callback thread.
    virtual void ReceiveRawData(const std::string& first, const std::string& body, const std::string& third);

    // On the alarm work thread.
    void ProduceEIT(const RawQueltAlarm& raw);
};
} // namespace tessel
