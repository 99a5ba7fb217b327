#pragma once
// Switch lamps of a channel opened or closed (command 0x6002), with an optional picture: one lamp record
// per event.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoStorageAlarm.h>

#include <string>

namespace tessel
{
namespace Lampdetails
{
// "Open" for 1, "Close" for 0 (in the interface language), empty for any other state.
std::string GetAlarmDetails(int state);
} // namespace Lampdetails

class CLampAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawLampAlarm : CRawAlarmRecord<DAXO_LAMP_ALARM>
    {
        unsigned int uiPicID = 0xFFFFFFFF; // the picture kept at reception
    };
    using CLampAlarmTask = CRawAlarmTask<RawLampAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawLampAlarm& raw);
};
} // namespace tessel
