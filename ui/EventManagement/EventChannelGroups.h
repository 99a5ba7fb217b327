#pragma once
// Channel-group arithmetic of the event records: a channel-group command addresses a channel's linked alarm
// outputs and recording channels 64 at a time. Group 0 holds the 32 local outputs and the first 32 IP outputs.
// Every count that comes from the device is bounded by the tables it fills.

#include <DaxoSDK/DaxoConfig.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace EventPage
{
constexpr int kGroupSize = 64;
constexpr int kLocalOutputs = 32;
// 4,128 outputs and 512 recording channels.
constexpr int kMaxOutputGroups = 65;
constexpr int kMaxRecordGroups = 8;
constexpr int kMaxIPGroups = 8;
constexpr int kOutputFlags = kMaxOutputGroups * kGroupSize - kLocalOutputs;
constexpr int kChannelFlags = kMaxRecordGroups * kGroupSize;
constexpr std::uint32_t kFreeEntry = 0xFFFFFFFF;
constexpr std::uint32_t kHandleUpload = 0x04;
constexpr std::uint32_t kHandleAlarmOut = 0x08;

// From the record's maximum output number and the device's local output count: at least 1.
int OutputGroupCount(std::uint32_t maxOutput, int localOutputs);
// The maximum recording channel number / 64, rounded up.
int RecordGroupCount(std::uint32_t maxRecordChannel);
// The IP channel groups a device reports in its first group record; at least the first.
int IPGroupCount(std::uint32_t reported);

tagDAXO_CHANNEL_GROUP GroupCondition(int channel, int group);

// Records with the device library's linkage fields (dwMaxRelAlarmOutChanNum, dwMaxRecordChanNum, ...).
template <class Record> int OutputGroups(const Record& record, int localOutputs)
{
    return OutputGroupCount(record.dwMaxRelAlarmOutChanNum, localOutputs);
}
template <class Record> int RecordGroups(const Record& record)
{
    return RecordGroupCount(record.dwMaxRecordChanNum);
}
// The groups a page reads and writes: the larger of the two counts.
template <class Record> int GroupCount(const Record& record, int localOutputs)
{
    return std::max(OutputGroups(record, localOutputs), RecordGroups(record));
}

// Empty linked lists: count 0, every entry free.
template <class Record> void ClearLinkedLists(Record& record)
{
    record.dwRelAlarmOutChanNum = 0;
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), kFreeEntry);
    record.dwRelRecordChanNum = 0;
    std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), kFreeEntry);
}
} // namespace EventPage
