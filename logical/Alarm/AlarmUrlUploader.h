#pragma once
// The alarm URL uploader. Until it is built it keeps no waiting entries and calls no listener, so
// registration reports false.

#include <Tamber/Singleton.h>

#include <ctime>

namespace tessel
{
class IAlarmListener;

class CAlarmUrlUploader : public Tamber::CSingleton<CAlarmUrlUploader>
{
public:
    void InitAlarmUrlUploader();
    void UninitAlarmUrlUploader();
    void PushBeginAlarm(unsigned int alarmID, unsigned int pulseNo, unsigned int cameraID, std::time_t time);
    bool RegisterListener(IAlarmListener* listener);
    bool UnregisterListener(IAlarmListener* listener);
};
} // namespace tessel
