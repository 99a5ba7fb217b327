#pragma once
// Steps the intelligent-analysis factories share: keeping a record's pictures at reception, posting the task
// (or freeing them when it cannot be posted), the channel look-up, the channel records made of the channel
// found and the push of the finished record.

#include "logical/Alarm/Alarm.h"
#include "logical/Alarm/DeviceAlarmFactoryUtil.h"
#include "logical/Alarm/RawAlarmTask.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <new>
#include <string>
#include <utility>

namespace tessel
{
struct AlarmDetailsTranslation;

namespace IntelSteps
{
// The picture copied into the store; no ID when the pointer or the length is zero.
unsigned int KeepPicture(const void* data, unsigned int length);
// Both pictures; a lone second picture comes out as the first.
void KeepTwoPictures(const void* data1, unsigned int length1, const void* data2, unsigned int length2,
                     unsigned int& picID1, unsigned int& picID2);
void FreeKeptPictures(std::initializer_list<unsigned int> picIDs);
// Once the alarm work thread no longer takes tasks the task is gone, and so must be its pictures.
void PostOrFreePictures(Tamber::CTask* task, std::initializer_list<unsigned int> picIDs);

bool FindIntelChannel(AbstractChannelStruct& channel, unsigned int channelNo, int loginID);

// The extended channel number when the device gives one, else the IP channel number.
inline unsigned int ExtendedOrIPChannel(unsigned int extended, unsigned int ip)
{
    return extended != 0 ? extended : ip;
}

// The index of the one bit set in a flag; -1 when none or several are set.
int SingleBitIndex(std::uint32_t flag);

// Where a factory's log line is written from; none (no file) writes no line.
struct SourceLocation
{
    const char* pFile;
    const char* pFunction;
    int iLine;
};
#define TESSEL_INTEL_HERE (::tessel::IntelSteps::SourceLocation{__FILE__, __FUNCTION__, __LINE__})

// The channel of the record; when it is not known the pictures are freed and, with a place given, the error
// line "Faile to GetAbstractChannelStrcut , ChannelNo : %d" is written from there.
bool FindChannelOrDrop(AbstractChannelStruct& channel, unsigned int channelNo, int loginID,
                       std::initializer_list<unsigned int> picIDs, const SourceLocation& logAt = {});

// The two pictures of a device record, as they lie in it.
struct RecordPictures
{
    const void* pData1;
    unsigned int uiLength1;
    const void* pData2;
    unsigned int uiLength2;
};

// The visible and the thermal picture of a temperature or temperature-difference record.
template <class Record> RecordPictures ThermometryPictures(const Record& record)
{
    return RecordPictures{record.pPicBuff, record.dwPicLen, record.pThermalPicBuff, record.dwThermalPicLen};
}

// Reception of a record whose pictures are kept in the store: the record is copied, keep stores the
// pictures into the raw record and answers their IDs, and the task is posted to the factory's ProduceEIT.
template <class Raw, class Factory, class Keep>
void ReceiveKeepingPictures(const char* name, Factory* factory, int command, const DAXO_ALARMER* alarmer,
                            const char* info, unsigned int length, Keep keep)
{
    CRawAlarmTask<Raw>* task = TakeRecordTask<Raw>(
        name, [factory](const Raw& raw) { factory->ProduceEIT(raw); }, command, alarmer, info, length);
    if (task == nullptr)
    {
        return;
    }
    // The IDs are read before posting: once posted the task may already be gone.
    const std::pair<unsigned int, unsigned int> kept = keep(task->GetRaw());
    PostOrFreePictures(task, {kept.first, kept.second});
}

// Reception of a record whose two pictures are kept as a pair (a lone second picture comes first).
template <class Raw, class Factory, class Pictures>
void ReceiveTwoPictureRecord(const char* name, Factory* factory, int command, const DAXO_ALARMER* alarmer,
                             const char* info, unsigned int length, Pictures pictures)
{
    ReceiveKeepingPictures<Raw>(name, factory, command, alarmer, info, length,
                                [&pictures](Raw& raw)
                                {
                                    const RecordPictures found = pictures(raw.struRecord);
                                    KeepTwoPictures(found.pData1, found.uiLength1, found.pData2, found.uiLength2,
                                                    raw.uiPicID, raw.uiPicID2);
                                    return std::make_pair(raw.uiPicID, raw.uiPicID2);
                                });
}

// One picture of a device record.
struct RecordPicture
{
    const void* pData;
    unsigned int uiLength;
};

// Reception of a record with one picture, kept in the store.
template <class Raw, class Factory, class Picture>
void ReceiveOnePictureRecord(const char* name, Factory* factory, int command, const DAXO_ALARMER* alarmer,
                             const char* info, unsigned int length, Picture picture)
{
    ReceiveKeepingPictures<Raw>(name, factory, command, alarmer, info, length,
                                [&picture](Raw& raw)
                                {
                                    const RecordPicture found = picture(raw.struRecord);
                                    raw.uiPicID = KeepPicture(found.pData, found.uiLength);
                                    return std::make_pair(raw.uiPicID, static_cast<unsigned int>(ALARM_NO_ID));
                                });
}

// The value as "%.1f" prints it, read back.
float OneDecimal(float value);

// A record of the found channel: (type, device, now, channel, rest...).
template <class Record, class... Rest>
IAlarm* NewTypedChannelRecord(int type, const AbstractChannelStruct& c, std::time_t now, Rest&&... rest)
{
    return new Record(details::AlarmCode(type), c.strDeviceGUID, c.strDeviceName, c.eDeviceCategory, c.strPluginID, now,
                      c.strChannelGUID, c.strChannelName, std::forward<Rest>(rest)...);
}

// The same for a record class whose type is fixed: (device, now, channel, rest...).
template <class Record, class... Rest>
IAlarm* NewFixedChannelRecord(const AbstractChannelStruct& c, std::time_t now, Rest&&... rest)
{
    return new Record(c.strDeviceGUID, c.strDeviceName, c.eDeviceCategory, c.strPluginID, now, c.strChannelGUID,
                      c.strChannelName, std::forward<Rest>(rest)...);
}

// Builds the record that takes over the kept pictures and pushes it. When it cannot be built the pictures
// are freed before the failure goes on to the task.
template <class Make> void PushWithPictures(Make make, std::initializer_list<unsigned int> picIDs)
{
    IAlarm* alarm = nullptr;
    try
    {
        alarm = make();
    }
    catch (const std::bad_alloc&)
    {
        FreeKeptPictures(picIDs);
        throw;
    }
    details::PushOneAlarm(alarm);
}

// Builds a record from the channel's device and channel fields (occurred and pulse time now) followed by the
// arguments, and pushes it; the pictures are freed when the record cannot be allocated.
template <class Record, class... Args>
void PushChannelRecord(std::initializer_list<unsigned int> picIDs, const AbstractChannelStruct& channel, Args&&... args)
{
    const std::time_t now = std::time(nullptr);
    PushWithPictures([&] { return NewFixedChannelRecord<Record>(channel, now, now, std::forward<Args>(args)...); },
                     picIDs);
}

// The same for the records that take their alarm type first.
template <class Record, class... Args>
void PushTypedChannelRecord(std::initializer_list<unsigned int> picIDs, int alarmType,
                            const AbstractChannelStruct& channel, Args&&... args)
{
    const std::time_t now = std::time(nullptr);
    PushWithPictures(
        [&] { return NewTypedChannelRecord<Record>(alarmType, channel, now, now, std::forward<Args>(args)...); },
        picIDs);
}

// A channel record without pictures or details, of the channel found; nothing when it is not found.
void PushPlainChannelAlarm(int type, unsigned int channelNo, int loginID);

// A traffic incident record carrying the kept picture. The kind is one bit from 0x1 to 0x400 (100401
// upwards); 0x80, the vehicle control-list incident, only where it is taken. Any other kind, or a channel
// not found, frees the picture.
void PushTrafficIncidentAlarm(std::uint32_t kind, bool takeControlList, unsigned int channelNo, int loginID,
                              unsigned int picID);

using DetailsWord = std::string AlarmDetailsTranslation::*;
// The detail word of a code counted from 0 in the current translation; empty for a code outside the list.
std::string WordOf(int code, std::initializer_list<DetailsWord> words);

// The age group word of a face, 1 "Infant" to 9 "Elderly"; empty otherwise.
std::string AgeGroupWord(int ageGroup);
// The similarity (0 to 1) in percent, "%.0f"; empty when the percentage is 0 or less or above 100.
std::string SimilarityText(float similarity);

// Downloads a picture from the device; null and 0 when it fails. The buffer goes back through
// FreeDownloadedPicture.
void DownloadPicture(unsigned char*& data, unsigned int& length, const std::string& url,
                     const AbstractDeviceStruct& device);
void FreeDownloadedPicture(unsigned char*& data);

// A text a device record points at (a URL, a document): its bytes up to the first zero byte, as some
// devices count the terminator in the length; empty without bytes.
std::string CopyDeviceText(const char* data, unsigned int length);

// A fixed-width text of a device record up to its first zero byte, never beyond its width.
template <std::size_t N> std::string FixedText(const char (&field)[N])
{
    std::size_t length = 0;
    while (length < N && field[length] != '\0')
    {
        ++length;
    }
    return std::string(field, length);
}
} // namespace IntelSteps
} // namespace tessel
