#pragma once
// What the alarm centre hands to the picture uploader and the URL uploader.

#include <ctime>

namespace tessel
{
class IAlarm;
class IAlarmListener;

class IAlarmUploaders
{
public:
    virtual ~IAlarmUploaders() = default;

    // The picture uploader takes the record's pictures; the record stays the centre's.
    virtual void PushAlarmPictures(const IAlarm* alarm) = 0;
    virtual void FreePic(unsigned int picID) = 0;
    virtual void PushBeginAlarm(unsigned int alarmID, unsigned int pulseNo, unsigned int cameraID,
                                std::time_t time) = 0;
    virtual void RegisterUrlListener(IAlarmListener* listener) = 0;
    virtual void UnregisterUrlListener(IAlarmListener* listener) = 0;
};
} // namespace tessel
