#pragma once
// Steps the intelligent-analysis factories share: the channel look-up, pictures kept at reception until a
// record carries them, and the channel records made of the channel found.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/AlarmDefine.h"
#include "logical/Device/AbstractDeviceStruct.h"

#include <Tamber/Task.h>

#include <cstdint>
#include <ctime>
#include <new>
#include <utility>

namespace tessel
{
namespace details
{
// The channel of that device-side number on the device logged in under the handle.
bool FindAlarmChannel(AbstractChannelStruct& channel, unsigned int channelNo, int loginID);

// The extended channel number when the device gives one, else the IP channel number.
inline unsigned int ExtendedOrIPChannel(unsigned int extended, unsigned int ip)
{
    return extended != 0 ? extended : ip;
}

// The index of the one bit set in a flag; -1 when none or several are set.
int SingleBitIndex(std::uint32_t flag);

// A channel record without pictures or details, of the channel found; nothing when it is not found.
void PushPlainChannelAlarm(std::int32_t type, unsigned int channelNo, int loginID);

// Copies a picture the library lends for the callback into the picture store; no ID for none.
unsigned int KeepAlarmPicture(const char* data, unsigned int length);

// Posts a task that holds the kept pictures; when the alarm work thread refuses it, frees them.
void PostWithPictures(Tamber::CTask* task, unsigned int picID, unsigned int picID2 = ALARM_NO_ID);

// Frees the pictures a raw alarm kept when no record will carry them.
void FreeKeptPictures(unsigned int picID, unsigned int picID2 = ALARM_NO_ID);

// A traffic incident record carrying the kept picture. The kind is one bit from 0x1 to 0x400 (100401
// upwards); 0x80, the vehicle control-list incident, only where it is taken. Any other kind, or a channel
// not found, frees the picture.
void PushTrafficIncidentAlarm(std::uint32_t kind, bool takeControlList, unsigned int channelNo, int loginID,
                              unsigned int picID);

// A record of the found channel: (type, device, now, channel, rest...).
template <class Record, class... Rest>
IAlarm* NewTypedChannelRecord(std::int32_t type, const AbstractChannelStruct& c, std::time_t now, Rest&&... rest)
{
    return new Record(static_cast<Alarm::AlarmType>(type), c.strDeviceGUID, c.strDeviceName, c.eDeviceCategory,
                      c.strPluginID, now, c.strChannelGUID, c.strChannelName, std::forward<Rest>(rest)...);
}

// The same for a record class whose type is fixed: (device, now, channel, rest...).
template <class Record, class... Rest>
IAlarm* NewFixedChannelRecord(const AbstractChannelStruct& c, std::time_t now, Rest&&... rest)
{
    return new Record(c.strDeviceGUID, c.strDeviceName, c.eDeviceCategory, c.strPluginID, now, c.strChannelGUID,
                      c.strChannelName, std::forward<Rest>(rest)...);
}

void PushChannelRecord(IAlarm* alarm);

// Builds the record that takes over the kept pictures and pushes it. When it cannot be built the pictures
// are freed before the failure goes on to the task.
template <class Make> void PushWithPictures(Make make, unsigned int picID, unsigned int picID2 = ALARM_NO_ID)
{
    IAlarm* alarm = nullptr;
    try
    {
        alarm = make();
    }
    catch (const std::bad_alloc&)
    {
        FreeKeptPictures(picID, picID2);
        throw;
    }
    PushChannelRecord(alarm);
}
} // namespace details
} // namespace tessel
