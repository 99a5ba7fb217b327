#pragma once
// Hardware events of video matrix devices (command 0x1104): sub-boards, temperatures, fans, sub-systems,
// illegal access and the front panel. One report can make several records.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoDeviceEvent.h>

namespace tessel
{
class CMatrixAlarmResultFactory : public CBaseAlarmFactory
{
public:
    struct RawMatrixAlarm : CRawAlarmRecord<tagDAXO_MATRIX_ALARM>
    {
    };
    using CMatrixAlarmTask = CRawAlarmTask<RawMatrixAlarm>;

    // Takes only records of exactly their own length.
    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawMatrixAlarm& raw);
};
} // namespace tessel
