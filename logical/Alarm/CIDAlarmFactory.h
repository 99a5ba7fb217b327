#pragma once
// Contact-ID reports of alarm hosts (command 0x1127): each becomes one device-information record of alarm
// type 1600 whose details line spells the report out.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoCIDAlarm.h>

#include <string>

namespace tessel
{
// Decimal text, the 16-bit sibling of IntToStdString.
std::string UShortToStdString(unsigned short value);

namespace details
{
// The description of a CID code from the CID texts; empty for a code without one.
std::string CIDAlarmTranslate(const std::string& code);
// The details line of a report; it always ends with a blank.
std::string GetAlarmInfo(const tagDAXO_CID_ALARM& record);
} // namespace details

class CCIDAlarmFactory : public CBaseAlarmFactory
{
public:
    using RawCIDAlarm = CRawAlarmRecord<tagDAXO_CID_ALARM>;
    using CCIDAlarmTask = CRawAlarmTask<RawCIDAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;

    // On the alarm work thread.
    void ProduceEIT(const RawCIDAlarm& raw);
};
} // namespace tessel
