#pragma once
// Control-panel events (command 0x64): one line of text each, which becomes a device event or a zone event
// of the panel.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <string>

namespace tessel
{
class CCalvorAlarmFactory : public CBaseAlarmFactory
{
public:
    // The event text as the panel layer delivered it; the alarmer record is not kept.
    struct RawCalvorAlarm
    {
        int iCommand = 0;
        std::string strText;
    };
    using CCalvorAlarmTask = CRawAlarmTask<RawCalvorAlarm>;

    // `info` is read up to its first zero byte, never beyond `length` bytes when a length is given.
    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;

    // On the alarm work thread.
    void ProduceEIT(const RawCalvorAlarm& raw);
};
} // namespace tessel
