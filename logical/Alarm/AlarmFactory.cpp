#include "logical/Alarm/AlarmFactory.h"

#include "logical/Alarm/AlarmFactoryHelper.h"
#include "logical/Alarm/DeviceAlarmBuilder.h"

#include <iterator>
#include <vector>

namespace tessel
{
void CAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    auto* task = TakeRecordTask<RawAlarm>(
        "CAlarmFactory", [this](const RawAlarm& raw) { ProduceEIT(raw); }, command, alarmer, info, length,
        RecordLength::Exactly);
    if (task != nullptr)
    {
        PostAlarmTask(task);
    }
}

void CAlarmFactory::ProduceEIT(const RawAlarm& raw)
{
    const DAXO_ALARMINFO& record = raw.struRecord;
    std::vector<IAlarm*> alarms;
    CAlarmListGuard guard(alarms);
    DeviceAlarmBuilder::Produce(alarms, DeviceAlarmBuilder::Generation::First, raw.GetLoginID(), record.dwAlarmType,
                                record.dwAlarmInputNumber, record.dwChannel, std::size(record.dwChannel),
                                record.dwDiskNumber, std::size(record.dwDiskNumber));
    AlarmFactoryHelper::PushAlarms(alarms);
}
} // namespace tessel
