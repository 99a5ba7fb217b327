#include "logical/Alarm/AlarmCenter.h"

namespace tessel
{
void CAlarmCenter::InitCenter() {}

void CAlarmCenter::UninitCenter() {}
} // namespace tessel
