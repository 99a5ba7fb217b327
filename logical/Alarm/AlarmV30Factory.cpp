#include "logical/Alarm/AlarmV30Factory.h"

#include "logical/Alarm/AlarmFactoryHelper.h"
#include "logical/Alarm/DeviceAlarmBuilder.h"

#include <iterator>
#include <vector>

namespace tessel
{
void CAlarmV30Factory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    auto* task = TakeRecordTask<RawAlarmV30>(
        "CAlarmV30Factory", [this](const RawAlarmV30& raw) { ProduceEIT(raw); }, command, alarmer, info, length,
        RecordLength::Exactly);
    if (task != nullptr)
    {
        PostAlarmTask(task);
    }
}

void CAlarmV30Factory::ProduceEIT(const RawAlarmV30& raw)
{
    const DAXO_ALARMINFO_V30& record = raw.struRecord;
    std::vector<IAlarm*> alarms;
    CAlarmListGuard guard(alarms);
    DeviceAlarmBuilder::Produce(alarms, DeviceAlarmBuilder::Generation::Second, raw.GetLoginID(), record.dwAlarmType,
                                record.dwAlarmInputNumber, record.byChannel, std::size(record.byChannel),
                                record.byDiskNumber, std::size(record.byDiskNumber));
    AlarmFactoryHelper::PushAlarms(alarms);
}
} // namespace tessel
