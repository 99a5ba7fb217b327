#pragma once
// Behaviour analysis events (command 0x1102): one intelligent channel record per event, a URL record when
// the device sends the picture as a URL.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoIntelAlarm.h>

#include <memory>

namespace tessel
{
class CVCAAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawVCAAlarm : CRawAlarmRecord<DAXO_VCA_ALARM>
    {
        unsigned int uiPicID = 0xFFFFFFFF; // no picture is stored for these events
        std::unique_ptr<char[]> pPicText;  // the picture bytes and a zero byte, when there were any
    };
    using CVCAAlarmTask = CRawAlarmTask<RawVCAAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;

private:
    void ProduceEIT(const RawVCAAlarm& raw);
};
} // namespace tessel
