#include "logical/Alarm/HotSpareExceptedAlarmFactory.h"

#include "logical/Alarm/AlarmFactoryHelper.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace tessel
{
void CHotSpareExceptedAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    // The size check comes first, so that a record whose size is not the length is dropped without a word,
    // whatever that length.
    std::uint32_t size = 0;
    if (info != nullptr && length >= sizeof(size))
    {
        std::memcpy(&size, info, sizeof(size));
        if (size != length)
        {
            return;
        }
    }
    CHotSpareExceptedAlarmTask* task = TakeRecordTask<RawHotSpareExceptionAlarm>(
        "CHotSpareExceptedAlarmFactory", [this](const RawHotSpareExceptionAlarm& raw) { ProduceEIT(raw); }, command,
        alarmer, info, length);
    if (task != nullptr)
    {
        PostAlarmTask(task);
    }
}

void CHotSpareExceptedAlarmFactory::ProduceEIT(const RawHotSpareExceptionAlarm& raw)
{
    std::vector<IAlarm*> alarms;
    CAlarmListGuard guard(alarms);
    AlarmFactoryHelper::CreateSimpleAlarm(alarms, raw.GetLoginID(), static_cast<Alarm::AlarmType>(2100));
    AlarmFactoryHelper::PushAlarms(alarms);
}
} // namespace tessel
