#pragma once
// Channel-group arithmetic of the event records: a channel-group command addresses a channel's linked alarm
// outputs and recording channels 64 at a time. Group 0 holds the 32 local outputs and the first 32 IP outputs.
// Every count that comes from the device is bounded by the tables it fills.

#include <DaxoSDK/DaxoConfig.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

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
// The device library's last error, for a read that failed.
unsigned int LastDeviceError();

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

// The channel's record of each channel group, read with read(&condition, &record) (0 when read): the first record
// tells how many groups there are (groupsOf), and nothing is asked for after an unreadable first one. A later group
// that cannot be read is kept as the read left it. False, with the device's error, when any group failed.
template <class Record, class Read, class GroupsOf>
bool ReadGroupRecords(int channel, const Record& empty, Read read, GroupsOf groupsOf, std::vector<Record>& records,
                      unsigned int& error)
{
    records.clear();
    // The records are large: one on the heap serves every group.
    auto record = std::make_unique<Record>(empty);
    tagDAXO_CHANNEL_GROUP condition = GroupCondition(channel, 0);
    if (read(&condition, record.get()) != 0)
    {
        error = LastDeviceError();
        return false;
    }
    records.push_back(*record);
    bool readAll = true;
    const int groups = groupsOf(records.front());
    for (int group = 1; group < groups; ++group)
    {
        condition = GroupCondition(channel, group);
        *record = empty;
        if (read(&condition, record.get()) != 0)
        {
            error = LastDeviceError();
            readAll = false;
        }
        records.push_back(*record);
    }
    return readAll;
}

// Each group record to the channel with write(&condition, &record), first to last; false at the first that the
// device refuses (a negative result).
template <class Record, class Write>
bool WriteGroupRecords(int channel, const std::vector<Record>& records, Write write)
{
    for (std::size_t group = 0; group < records.size(); ++group)
    {
        tagDAXO_CHANNEL_GROUP condition = GroupCondition(channel, int(group));
        auto record = std::make_unique<Record>(records[group]);
        if (write(&condition, record.get()) < 0)
        {
            return false;
        }
    }
    return true;
}

// Whether every edited group is byte for byte the group as read.
template <class Record> bool SameGroupRecords(const std::vector<Record>& working, const std::vector<Record>& read)
{
    for (std::size_t group = 0; group < working.size(); ++group)
    {
        if (group >= read.size() || std::memcmp(&working[group], &read[group], sizeof(Record)) != 0)
        {
            return false;
        }
    }
    return true;
}
} // namespace EventPage
