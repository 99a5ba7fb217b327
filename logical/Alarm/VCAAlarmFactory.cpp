/*
 * Turns behaviour analysis events into channel alarm records in two steps. ReceiveRawData runs
 * while the device's data is still valid: it takes the record into a task, adds a copy of the
 * picture bytes and posts the task. ProduceEIT then works from that task alone: it looks up the
 * event in a fixed table, finds the channel, chooses the alarm type and pushes one record, with a
 * URL or without a picture. An event that fails any of these lookups produces no record.
 */
#include "logical/Alarm/VCAAlarmFactory.h"

#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/IntelAlarmSteps.h"
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <iterator>
#include <new>
#include <string>

namespace tessel
{
namespace
{
enum class EventSplit
{
    None,     // the one type
    Smart,    // smart flag 1: the smart-event type, 0: the behaviour type
    Lecture,  // lecture state 1: start, 2: end (the type after)
    Answering // answering state, likewise
};

struct EventRow
{
    unsigned short eventType;
    EventSplit split;
    std::int32_t type;      // the behaviour type, or the start type
    std::int32_t smartType; // smart rows only
    // When set, byChannel is used if both IP channel fields are zero.
    bool deviceChannelFallBack;
};

// Each event type stands here once, and order does not matter to the search. Types without a row,
// such as 19 and 28, are dropped. Lecture and answering rows also take up the following number, so
// 100034 and 100036 are in use although no row shows them.
constexpr EventRow kEventRows[] = {
    {1, EventSplit::Smart, 100001, 901, false},   {2, EventSplit::Smart, 100002, 1103, false},
    {3, EventSplit::Smart, 100003, 1104, false},  {4, EventSplit::Smart, 100004, 904, false},
    {5, EventSplit::Smart, 100005, 1105, false},  {6, EventSplit::None, 100006, 0, false},
    {7, EventSplit::Smart, 100007, 1107, false},  {8, EventSplit::Smart, 100008, 1106, false},
    {9, EventSplit::Smart, 100009, 1108, false},  {10, EventSplit::None, 100010, 0, false},
    {11, EventSplit::None, 100011, 0, false},     {12, EventSplit::None, 100012, 0, false},
    {13, EventSplit::Smart, 100013, 1109, false}, {14, EventSplit::Smart, 100014, 1110, false},
    {15, EventSplit::None, 100015, 0, false},     {16, EventSplit::None, 100016, 0, false},
    {17, EventSplit::None, 100017, 0, false},     {18, EventSplit::None, 100018, 0, true},
    {20, EventSplit::None, 100020, 0, false},     {21, EventSplit::None, 100021, 0, false},
    {22, EventSplit::None, 100022, 0, false},     {23, EventSplit::None, 100023, 0, false},
    {24, EventSplit::None, 100024, 0, false},     {25, EventSplit::None, 100025, 0, false},
    {26, EventSplit::Lecture, 100033, 0, false},  {27, EventSplit::Answering, 100035, 0, false},
    {29, EventSplit::None, 100029, 0, false},     {30, EventSplit::None, 100030, 0, false},
    {31, EventSplit::None, 100031, 0, false},     {32, EventSplit::None, 100032, 0, false},
    {35, EventSplit::None, 100037, 0, true},      {36, EventSplit::None, 100038, 0, true},
    {37, EventSplit::None, 100039, 0, false},     {38, EventSplit::None, 100040, 0, false},
};

const EventRow* FindEventRow(unsigned short eventType)
{
    const auto row = std::find_if(std::begin(kEventRows), std::end(kEventRows),
                                  [eventType](const EventRow& r) { return r.eventType == eventType; });
    return row != std::end(kEventRows) ? row : nullptr;
}

// Start and end states give the row's type and the one after; false for another state.
bool StateType(std::int32_t startType, unsigned char state, std::int32_t& type)
{
    if (state != 1 && state != 2)
    {
        return false;
    }
    // State 1 keeps the start type and state 2 adds one: a lecture row of 100033 with state 2
    // gives 100034.
    type = startType + state - 1;
    return true;
}

bool ChooseAlarmType(const EventRow& row, const DAXO_VCA_ALARM& record, std::int32_t& type)
{
    switch (row.split)
    {
    case EventSplit::Smart:
        // Event 1 gives 901 with flag 1 and 100001 with flag 0. A flag of 2 or more fits neither
        // type, so the event is dropped.
        if (record.bySmart > 1)
        {
            return false;
        }
        type = record.bySmart == 1 ? row.smartType : row.type;
        return true;
    case EventSplit::Lecture:
        return StateType(row.type, record.byLectureState, type);
    case EventSplit::Answering:
        return StateType(row.type, record.byAnswerState, type);
    case EventSplit::None:
        break;
    }
    type = row.type;
    return true;
}

// The wide channel field wins when it is set, then the one-byte IP channel. Rows without the
// fallback return 0 when both are zero, and that 0 goes into the channel search.
unsigned int ChannelNumber(const EventRow& row, const DAXO_VCA_ALARM& record)
{
    if (record.wChannelEx != 0)
    {
        return record.wChannelEx;
    }
    if (record.byIPChannel == 0 && row.deviceChannelFallBack)
    {
        return record.byChannel;
    }
    return record.byIPChannel;
}

bool HasTarget(const DAXO_VCA_ALARM& record)
{
    // A rectangle whose bytes are all zero means the event carries no target.
    return std::any_of(std::begin(record.byTargetRect), std::end(record.byTargetRect),
                       [](unsigned char byte) { return byte != 0; });
}
} // namespace

void CVCAAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    // The callback holds a pointer to this factory, so the factory must still exist when the task
    // runs.
    CVCAAlarmTask* task = TakeRecordTask<RawVCAAlarm>(
        "CVCAAlarmFactory", [this](const RawVCAAlarm& raw) { ProduceEIT(raw); }, command, alarmer, info, length);
    if (task == nullptr)
    {
        return;
    }
    RawVCAAlarm& raw = task->GetRaw();
    const DAXO_VCA_ALARM& record = raw.struRecord;
    // The picture bytes live only during this call; a URL among them is kept as text.
    if (record.dwPicDataLen != 0 && record.pImage != nullptr)
    {
        const std::size_t size = static_cast<std::size_t>(record.dwPicDataLen);
        raw.pPicText.reset(new (std::nothrow) char[size + 1]);
        if (!raw.pPicText)
        {
            // The task has not been posted yet, so it is still owned here and must be deleted
            // before leaving.
            delete task;
            details::LogAlarmTaskNoMemory("CVCAAlarmFactory", command);
            return;
        }
        std::memcpy(raw.pPicText.get(), record.pImage, size);
        // The device's bytes need not end in a zero; this one lets ProduceEIT read them as text
        // without running past the buffer.
        raw.pPicText[size] = '\0';
    }
    PostAlarmTask(task);
}

void CVCAAlarmFactory::ProduceEIT(const RawVCAAlarm& raw)
{
    const DAXO_VCA_ALARM& record = raw.struRecord;
    const bool urlPicture = record.byPicTransType == 1;
    // The URL ends at its first zero byte.
    const std::string url = urlPicture && raw.pPicText ? std::string(raw.pPicText.get()) : std::string();
    IntelAlarmInfoStruct info;
    // Only the URL record carries this info; the plain record below is made without it.
    info.bValid = HasTarget(record);

    // The row comes before the channel search because its fallback flag decides which channel
    // field counts.
    const EventRow* row = FindEventRow(record.wEventType);
    if (row == nullptr)
    {
        return;
    }
    AbstractChannelStruct channel;
    if (!IntelSteps::FindIntelChannel(channel, ChannelNumber(*row, record), raw.GetLoginID()))
    {
        return;
    }
    // Both times of the record are this moment on the client's clock, not a time from the device.
    const std::time_t now = std::time(nullptr);
    std::int32_t type = 0;
    if (!ChooseAlarmType(*row, record, type))
    {
        return;
    }
    if (urlPicture)
    {
        details::PushOneAlarm(
            IntelSteps::NewTypedChannelRecord<CChannelIntelUrlAlarm>(type, channel, now, now, url, info));
    }
    else
    {
        // The two missing IDs say that no picture is stored, even if the device sent picture
        // bytes.
        details::PushOneAlarm(
            IntelSteps::NewTypedChannelRecord<CChannelIntelAlarm>(type, channel, now, now, ALARM_NO_ID, ALARM_NO_ID));
    }
}
} // namespace tessel
