#include "logical/Alarm/IntelAlarmSteps.h"

#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/RawAlarmTask.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/InterfaceSet.h"

#include <Tamber/Log.h>
#include <Tamber/Singleton.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tessel
{
namespace IntelSteps
{
unsigned int KeepPicture(const void* data, unsigned int length)
{
    if (data == nullptr || length == 0)
    {
        return ALARM_NO_ID;
    }
    return Tamber::CSingleton<CAlarmImageUploader>::Instance()->PushAlarmPic(
        static_cast<unsigned char*>(const_cast<void*>(data)), length, false);
}

void KeepTwoPictures(const void* data1, unsigned int length1, const void* data2, unsigned int length2,
                     unsigned int& picID1, unsigned int& picID2)
{
    picID1 = ALARM_NO_ID;
    picID2 = ALARM_NO_ID;
    Tamber::CSingleton<CAlarmImageUploader>::Instance()->PushAlarmPicWith2(
        static_cast<unsigned char*>(const_cast<void*>(data1)), data1 != nullptr ? length1 : 0,
        static_cast<unsigned char*>(const_cast<void*>(data2)), data2 != nullptr ? length2 : 0, picID1, picID2);
}

void FreeKeptPictures(std::initializer_list<unsigned int> picIDs)
{
    for (const unsigned int picID : picIDs)
    {
        details::FreeKeptPicture(picID);
    }
}

void PostOrFreePictures(Tamber::CTask* task, std::initializer_list<unsigned int> picIDs)
{
    if (!PostAlarmTask(task))
    {
        FreeKeptPictures(picIDs);
    }
}

bool FindIntelChannel(AbstractChannelStruct& channel, unsigned int channelNo, int loginID)
{
    return Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractChannelStrcut(channel, channelNo, loginID);
}

int SingleBitIndex(std::uint32_t flag)
{
    if (flag == 0 || (flag & (flag - 1)) != 0)
    {
        return -1;
    }
    int bit = 0;
    while ((flag >> bit) != 1)
    {
        ++bit;
    }
    return bit;
}

namespace
{
bool TrafficIncidentAlarmType(std::uint32_t kind, bool takeControlList, int& alarmType)
{
    constexpr std::uint32_t kControlList = 0x80;
    const int bit = SingleBitIndex(kind);
    if (bit < 0 || kind > 0x400 || (kind == kControlList && !takeControlList))
    {
        return false;
    }
    alarmType = 100401 + bit;
    return true;
}
} // namespace

void PushTrafficIncidentAlarm(std::uint32_t kind, bool takeControlList, unsigned int channelNo, int loginID,
                              unsigned int picID)
{
    int type = 0;
    AbstractChannelStruct channel;
    if (!TrafficIncidentAlarmType(kind, takeControlList, type) || !FindIntelChannel(channel, channelNo, loginID))
    {
        FreeKeptPictures({picID});
        return;
    }
    const std::time_t now = std::time(nullptr);
    PushWithPictures([&]
                     { return NewTypedChannelRecord<CChannelIntelAlarm>(type, channel, now, now, picID, ALARM_NO_ID); },
                     {picID});
}

void PushPlainChannelAlarm(int type, unsigned int channelNo, int loginID)
{
    AbstractChannelStruct channel;
    if (!FindIntelChannel(channel, channelNo, loginID))
    {
        return;
    }
    details::PushOneAlarm(
        NewTypedChannelRecord<CChannelAlarm>(type, channel, std::time(nullptr), ALARM_NO_ID, ALARM_NO_ID));
}

bool FindChannelOrDrop(AbstractChannelStruct& channel, unsigned int channelNo, int loginID,
                       std::initializer_list<unsigned int> picIDs, const SourceLocation& logAt)
{
    if (FindIntelChannel(channel, channelNo, loginID))
    {
        return true;
    }
    FreeKeptPictures(picIDs);
    if (logAt.pFile != nullptr)
    {
        char message[Tamber::details::kLogBufferSize];
        Tamber::details::FormatLog(message, "Faile to GetAbstractChannelStrcut , ChannelNo : %d",
                                   static_cast<int>(channelNo));
        Tamber::CSingleton<Tamber::details::CLog>::Instance()->Error("[IntelAlarm]", message, logAt.pFile,
                                                                     logAt.pFunction, logAt.iLine);
    }
    return false;
}

float OneDecimal(float value)
{
    char text[64] = {};
    std::snprintf(text, sizeof(text), "%.1f", static_cast<double>(value));
    return static_cast<float>(std::atof(text));
}
std::string WordOf(int code, std::initializer_list<DetailsWord> words)
{
    if (code < 0 || static_cast<std::size_t>(code) >= words.size())
    {
        return std::string();
    }
    return g_struAlarmDetailsTranslation.*(words.begin()[code]);
}

std::string AgeGroupWord(int ageGroup)
{
    using T = AlarmDetailsTranslation;
    return ageGroup < 1 ? std::string()
                        : WordOf(ageGroup - 1, {&T::m_strInfant, &T::m_strChild, &T::m_strTeenage, &T::m_strAdolescent,
                                                &T::m_strYouth, &T::m_strPrime, &T::m_strMiddleAged, &T::m_strMidage,
                                                &T::m_strElderly});
}

std::string SimilarityText(float similarity)
{
    const float percent = similarity * 100.0F;
    if (!(percent > 0.0F) || percent > 100.0F)
    {
        return std::string();
    }
    char text[16] = {};
    std::snprintf(text, sizeof(text), "%.0f", static_cast<double>(percent));
    return text;
}

void DownloadPicture(unsigned char*& data, unsigned int& length, const std::string& url,
                     const AbstractDeviceStruct& device)
{
    data = nullptr;
    length = 0;
    if (!url.empty() &&
        !Tamber::CSingleton<CAlarmImageUploader>::Instance()->GetAlarmPicByUrl(data, length, url, device))
    {
        data = nullptr;
        length = 0;
    }
}

std::string CopyDeviceText(const char* data, unsigned int length)
{
    if (data == nullptr || length == 0)
    {
        return std::string();
    }
    const void* end = std::memchr(data, '\0', length);
    return std::string(data, end != nullptr ? static_cast<const char*>(end) - data : length);
}

void FreeDownloadedPicture(unsigned char*& data)
{
    Tamber::CSingleton<CAlarmImageUploader>::Instance()->FreePicBuffer(data);
    data = nullptr;
}
} // namespace IntelSteps
} // namespace tessel
