#include "logical/Alarm/ChannelIntelFactoryUtil.h"

#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Alarm/RawAlarmTask.h"
#include "logical/InterfaceSet.h"

#include <Tamber/Singleton.h>

namespace tessel
{
namespace details
{
bool FindAlarmChannel(AbstractChannelStruct& channel, unsigned int channelNo, int loginID)
{
    return Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractChannelStrcut(channel, channelNo, loginID);
}

unsigned int KeepAlarmPicture(const char* data, unsigned int length)
{
    if (data == nullptr || length == 0)
    {
        return ALARM_NO_ID;
    }
    return Tamber::CSingleton<CAlarmImageUploader>::Instance()->PushAlarmPic(
        reinterpret_cast<unsigned char*>(const_cast<char*>(data)), length, false);
}

void PostWithPictures(Tamber::CTask* task, unsigned int picID, unsigned int picID2)
{
    if (!PostAlarmTask(task))
    {
        FreeKeptPictures(picID, picID2);
    }
}

void FreeKeptPictures(unsigned int picID, unsigned int picID2)
{
    FreeKeptPicture(picID);
    FreeKeptPicture(picID2);
}

namespace
{
bool TrafficIncidentAlarmType(std::uint32_t kind, bool takeControlList, std::int32_t& alarmType)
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

void PushTrafficIncidentAlarm(std::uint32_t kind, bool takeControlList, unsigned int channelNo, int loginID,
                              unsigned int picID)
{
    std::int32_t type = 0;
    AbstractChannelStruct channel;
    if (!TrafficIncidentAlarmType(kind, takeControlList, type) || !FindAlarmChannel(channel, channelNo, loginID))
    {
        FreeKeptPictures(picID);
        return;
    }
    const std::time_t now = std::time(nullptr);
    PushWithPictures(
        [&] { return NewTypedChannelRecord<CChannelIntelAlarm>(type, channel, now, now, picID, ALARM_NO_ID); }, picID);
}

void PushPlainChannelAlarm(std::int32_t type, unsigned int channelNo, int loginID)
{
    AbstractChannelStruct channel;
    if (!FindAlarmChannel(channel, channelNo, loginID))
    {
        return;
    }
    PushChannelRecord(
        NewTypedChannelRecord<CChannelAlarm>(type, channel, std::time(nullptr), ALARM_NO_ID, ALARM_NO_ID));
}

void PushChannelRecord(IAlarm* alarm)
{
    Tamber::CSingleton<CAlarmCenter>::Instance()->PushAlarm(alarm);
}
} // namespace details
} // namespace tessel
