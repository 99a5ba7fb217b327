#include "logical/Alarm/AlarmV30Factory.h"

#include "logical/Alarm/DeviceAlarmBuilder.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"

namespace tessel
{
void CAlarmV30Factory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    details::ReceiveFixedRecord<RawAlarmV30>(
        "CAlarmV30Factory", [this](const RawAlarmV30& raw) { ProduceEIT(raw); }, command, alarmer, info, length,
        RecordLength::Exactly);
}

void CAlarmV30Factory::ProduceEIT(const RawAlarmV30& raw)
{
    const DAXO_ALARMINFO_V30& record = raw.struRecord;
    DeviceAlarmBuilder::PushClassicAlarms(DeviceAlarmBuilder::Generation::Second, raw.GetLoginID(), record.dwAlarmType,
                                          record.dwAlarmInputNumber, record.byChannel, record.byDiskNumber);
}
} // namespace tessel
