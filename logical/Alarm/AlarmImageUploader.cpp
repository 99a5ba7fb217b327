#include "logical/Alarm/AlarmImageUploader.h"

#include "logical/Alarm/Alarm.h"

namespace tessel
{
void CAlarmImageUploader::InitAlarmImageUploader() {}

void CAlarmImageUploader::UninitAlarmImageUploader() {}

unsigned int CAlarmImageUploader::PushAlarmPic(unsigned char* /*data*/, unsigned int /*length*/,
                                               bool /*writeTempFile*/)
{
    return ALARM_NO_ID;
}

bool CAlarmImageUploader::PushAlarmPicWith2(unsigned char* data1, unsigned int length1, unsigned char* data2,
                                            unsigned int length2, unsigned int& id1, unsigned int& id2)
{
    id1 = PushAlarmPic(data1, length1, false);
    const unsigned int second = PushAlarmPic(data2, length2, false);
    (id1 == ALARM_NO_ID ? id1 : id2) = second;
    return true;
}

bool CAlarmImageUploader::GetAlarmPic(unsigned char*& /*data*/, unsigned int& /*length*/, unsigned int /*picID*/)
{
    return false;
}

bool CAlarmImageUploader::FreePic(unsigned int /*picID*/)
{
    return false;
}

bool CAlarmImageUploader::GetAlarmPicByUrl(unsigned char*& /*data*/, unsigned int& /*length*/,
                                           const std::string& /*url*/, const AbstractDeviceStruct& /*device*/)
{
    return false;
}

void CAlarmImageUploader::FreePicBuffer(unsigned char*& /*data*/) {}

bool CAlarmImageUploader::PushAlarm(const IAlarm* /*alarm*/)
{
    return false;
}
} // namespace tessel
