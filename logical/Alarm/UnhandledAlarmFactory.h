#pragma once
// The factory of an alarm kind the client does not turn into records yet: it takes nothing and says so in
// the log at debug level.

#include "logical/Alarm/BaseAlarmFactory.h"

namespace tessel
{
namespace details
{
void LogUnhandledAlarm(const char* factory, int command, unsigned int length);
} // namespace details

class CUnhandledAlarmFactory : public CBaseAlarmFactory
{
public:
    void ReceiveRawData(int command, DAXO_ALARMER* /*alarmer*/, char* /*info*/, unsigned int length) override
    {
        details::LogUnhandledAlarm(Name(), command, length);
    }

protected:
    virtual const char* Name() const = 0;
};
} // namespace tessel
