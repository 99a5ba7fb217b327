#pragma once
// Access-control gateway events; not turned into records yet.

#include <Zebo/ZeboEvent.h>

namespace tessel
{
namespace details
{
void LogUnhandledAlarm(const char* factory, int command, unsigned int length);
} // namespace details

class CACSAlarmFactory
{
public:
    CACSAlarmFactory() = default;
    CACSAlarmFactory(const CACSAlarmFactory&) = delete;
    CACSAlarmFactory& operator=(const CACSAlarmFactory&) = delete;
    virtual ~CACSAlarmFactory() = default;

    virtual void ReceiveRawData(const Zebo::struZeboEventInfo& /*event*/, const char* /*text*/)
    {
        details::LogUnhandledAlarm("CACSAlarmFactory", 0, sizeof(Zebo::struZeboEventInfo));
    }
};
} // namespace tessel
