#pragma once
// Cloud alarm messages; not turned into records yet.

#include <string>

namespace tessel
{
namespace details
{
void LogUnhandledAlarm(const char* factory, int command, unsigned int length);
} // namespace details

class CQueltAlarmFactory
{
public:
    CQueltAlarmFactory() = default;
    CQueltAlarmFactory(const CQueltAlarmFactory&) = delete;
    CQueltAlarmFactory& operator=(const CQueltAlarmFactory&) = delete;
    virtual ~CQueltAlarmFactory() = default;

    virtual void ReceiveRawData(const std::string& /*first*/, const std::string& second, const std::string& /*third*/)
    {
        details::LogUnhandledAlarm("CQueltAlarmFactory", 0, static_cast<unsigned int>(second.size()));
    }
};
} // namespace tessel
