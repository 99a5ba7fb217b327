#include "logical/Alarm/HotSpareExceptedAlarmFactory.h"

#include "logical/Alarm/AlarmFactoryHelper.h"

#include <vector>

namespace tessel
{
void CHotSpareExceptedAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    CHotSpareExceptedAlarmTask* task = TakeRecordTask<RawHotSpareExceptionAlarm>(
        "CHotSpareExceptedAlarmFactory", [this](const RawHotSpareExceptionAlarm& raw) { ProduceEIT(raw); }, command,
        alarmer, info, length);
    if (task == nullptr)
    {
        return;
    }
    if (task->GetRaw().struRecord.dwSize != length)
    {
        delete task;
        return;
    }
    PostAlarmTask(task);
}

void CHotSpareExceptedAlarmFactory::ProduceEIT(const RawHotSpareExceptionAlarm& raw)
{
    std::vector<IAlarm*> alarms;
    CAlarmListGuard guard(alarms);
    AlarmFactoryHelper::CreateSimpleAlarm(alarms, raw.GetLoginID(), static_cast<Alarm::AlarmType>(2100));
    AlarmFactoryHelper::PushAlarms(alarms);
}
} // namespace tessel
