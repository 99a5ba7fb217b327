#pragma once
// Alarm data uploaded by alarm hosts (command 0x1129): the seven numbers of a record of data type 1 as text.

#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/Alarm/RawAlarmTask.h"

#include <DaxoSDK/DaxoAlarmHost.h>

namespace tessel
{
class CDataUploadAlarmFactory : public CBaseAlarmFactory
{
public:
    struct RawDataUploadAlarm : CRawAlarmRecord<tagDAXO_ALARMHOST_DATA_UPLOAD>
    {
    };
    using CDataUploadAlarmTask = CRawAlarmTask<RawDataUploadAlarm>;

    void ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length) override;
    void ProduceEIT(const RawDataUploadAlarm& raw);
};
} // namespace tessel
