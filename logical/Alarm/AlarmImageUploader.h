#pragma once
// The alarm picture store and uploader. Until it is built it keeps no picture: every picture is refused,
// records handed to it keep their pictures, and FreePic has no store to free from.

#include <Tamber/Singleton.h>

#include <string>

namespace tessel
{
class IAlarm;
struct AbstractDeviceStruct;

class CAlarmImageUploader : public Tamber::CSingleton<CAlarmImageUploader>
{
public:
    void InitAlarmImageUploader();
    void UninitAlarmImageUploader();

    // The picture's ID in the store, or 0xFFFFFFFF when refused.
    unsigned int PushAlarmPic(unsigned char* data, unsigned int length, bool writeTempFile);
    // A picture that is kept is always the first one: when picture 1 is refused, picture 2's ID goes to id1.
    bool PushAlarmPicWith2(unsigned char* data1, unsigned int length1, unsigned char* data2, unsigned int length2,
                           unsigned int& id1, unsigned int& id2);
    bool GetAlarmPic(unsigned char*& data, unsigned int& length, unsigned int picID);
    bool FreePic(unsigned int picID);
    bool GetAlarmPicByUrl(unsigned char*& data, unsigned int& length, const std::string& url,
                          const AbstractDeviceStruct& device);
    void FreePicBuffer(unsigned char*& data);

    bool PushAlarm(const IAlarm* alarm);
};
} // namespace tessel
