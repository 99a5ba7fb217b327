#include "logical/Alarm/AlarmImageUploader.h"

namespace tessel
{
void CAlarmImageUploader::PushAlarm(const IAlarm* /*alarm*/) {}

void CAlarmImageUploader::FreePic(unsigned int /*picID*/) {}
} // namespace tessel
