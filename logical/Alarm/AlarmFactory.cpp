#include "logical/Alarm/AlarmFactory.h"

#include "logical/Alarm/DeviceAlarmBuilder.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"

namespace tessel
{
void CAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawAlarm>(
        "CAlarmFactory", [this](const RawAlarm& raw) { ProduceEIT(raw); }, command, alarmer, info, length,
        RecordLength::Exactly);
}

void CAlarmFactory::ProduceEIT(const RawAlarm& raw)
{
    const DAXO_ALARMINFO& record = raw.struRecord;
    DeviceAlarmBuilder::PushClassicAlarms(DeviceAlarmBuilder::Generation::First, raw.GetLoginID(), record.dwAlarmType,
                                          record.dwAlarmInputNumber, record.dwChannel, record.dwDiskNumber);
}
} // namespace tessel
