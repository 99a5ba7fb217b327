#include "controller/Plugin/AlarmCenterDelegate.h"

#include "logical/Alarm/AlarmCenter.h"

namespace tessel
{
bool CAlarmCenterDelegate::RegisterListener(IAlarmListener* listener)
{
    return Tamber::CSingleton<CAlarmCenter>::Instance()->RegisterListener(listener);
}

bool CAlarmCenterDelegate::UnregisterListener(IAlarmListener* listener)
{
    return Tamber::CSingleton<CAlarmCenter>::Instance()->UnregisterListener(listener);
}
} // namespace tessel
