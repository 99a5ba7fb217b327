#include "logical/Alarm/AlarmUrlUploader.h"

namespace tessel
{
void CAlarmUrlUploader::InitAlarmUrlUploader() {}

void CAlarmUrlUploader::UninitAlarmUrlUploader() {}

void CAlarmUrlUploader::PushBeginAlarm(unsigned int /*alarmID*/, unsigned int /*pulseNo*/, unsigned int /*cameraID*/,
                                       std::time_t /*time*/)
{
}

bool CAlarmUrlUploader::RegisterListener(IAlarmListener* /*listener*/)
{
    return false;
}

bool CAlarmUrlUploader::UnregisterListener(IAlarmListener* /*listener*/)
{
    return false;
}
} // namespace tessel
