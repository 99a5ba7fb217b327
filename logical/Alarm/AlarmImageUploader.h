#pragma once
// The alarm picture store and uploader. Until it is built it takes nothing: records handed to it keep
// their pictures, and FreePic has no store to free from.

#include <Tamber/Singleton.h>

namespace tessel
{
class IAlarm;

class CAlarmImageUploader : public Tamber::CSingleton<CAlarmImageUploader>
{
public:
    void PushAlarm(const IAlarm* alarm);
    void FreePic(unsigned int picID);
};
} // namespace tessel
