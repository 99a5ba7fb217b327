#pragma once
// The linkage tables of the event pages, both directions. Device side: the alarm-output table (local outputs
// "A->n", IP outputs by name, row data the 0-based output number: local i, IP entry k 32 + k) and the recording
// table ("Camera01", "IP Camera 01", row data the 0-based channel number), over the linked lists of the page's
// per-group records. Client side: the client-action rows, the sound combo and the linked camera, to and from
// tessel::TriggerActionStruct. GUI thread only.

#include "ui/EventManagement/EventChannelGroups.h"

#include <PluginAPI/Entity/TriggerActionStruct.h>

#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QTableWidget;
class CCheckTableWidget;
class CGroupComboBox;

namespace Tessel
{
class CDeviceCfgBusiness;
}

namespace EventPage
{
// What the device reports of its outputs and channels; the pointers stay the page's.
struct DeviceLinkage
{
    const DAXO_DEVICECFG_V40* pDevice = nullptr;
    // 96 local records, then the IP alarm-output list.
    const DAXO_ALARMOUTCFG_V30* pLocalOutputs = nullptr;
    const tagDAXO_IPALARMOUTCFG_V40* pIPOutputs = nullptr;
    const std::vector<tagDAXO_IPPARACFG_V40>* pIPGroups = nullptr;
};

constexpr int kLocalOutputRecords = 96;

// The device-level records of the linkage tables, read once per login: the device record, its IP channel groups
// (when it has IP channels; every group in its place, a later one that cannot be read left empty) and the
// alarm-output settings (96 local records and the IP list), each cleared first. False, with the library's error,
// when the first IP channel group cannot be read; no further group is read then. With `failures`, the library's
// error of each refused read of the device record, the first group or the outputs is added there in that order.
// Worker only.
bool ReadDeviceLinkage(Tessel::CDeviceCfgBusiness& config, int loginID, DAXO_DEVICECFG_V40& device,
                       std::vector<tagDAXO_IPPARACFG_V40>& ipGroups, DAXO_ALARMOUTCFG_V30* localOutputs,
                       tagDAXO_IPALARMOUTCFG_V40* ipOutputs, unsigned int& error,
                       std::vector<unsigned int>* failures = nullptr);

// One group's linked list: count and 64 entries.
struct GroupList
{
    std::uint32_t dwCount = 0;
    std::array<std::uint32_t, kGroupSize> entries;
    GroupList() { entries.fill(kFreeEntry); }
};

// Sets flag (entry - 1) for every used entry of the lists; entries beyond the flags are ignored.
void MarkLinked(std::vector<bool>& flags, const std::uint32_t* entries);
// Rows of the alarm-output table, checked from `linked` when `checkRows` (bit 0x08 of the record).
void FillAlarmOutTable(CCheckTableWidget* table, const DeviceLinkage& device, const std::vector<bool>& linked,
                       bool checkRows);
void FillRecordTable(CCheckTableWidget* table, const DeviceLinkage& device, const std::vector<bool>& linked);
// The checked rows' data u as u + 1 in the list of group u / 64; rows beyond `groups` are skipped.
std::vector<GroupList> CheckedLists(const QTableWidget* table, int groups);

// Lists of one record that end at their first free entry (the behaviour rules' linkage): sets flag
// (entry - base) for each entry before the end, at most `count` of them; entries beyond the flags are ignored.
void MarkListed(std::vector<bool>& flags, const std::uint32_t* entries, int count, std::uint32_t base);
// The row data of the checked rows, in row order (rows without data skipped).
std::vector<std::uint32_t> CheckedRowData(const QTableWidget* table);

// Client actions: rows 0 sound, 1 e-mail, 2 auto-preview, 3 e-map, 4 TV wall (when the table has it).
void ShowClientActions(QTableWidget* table, QComboBox* sound, const tessel::TriggerActionStruct& action);
// The linked camera as ShownLinkedCamera gives it, from the action's camera.
void ReadClientActions(const QTableWidget* table, const QComboBox* sound, const CGroupComboBox* camera,
                       tessel::TriggerActionStruct& action);
// The item whose data is the ID; none when absent.
void SelectSound(QComboBox* sound, unsigned int soundID);
// The row of the combo's model whose role 676 is the camera; nothing for -1 or a camera not found.
void SelectLinkedCamera(CGroupComboBox* camera, unsigned int cameraID);
// The linked camera the combo shows; with none shown, `linked` when the combo does not list it (a camera no
// longer listed is no change), else none (0xFFFFFFFF).
unsigned int ShownLinkedCamera(const CGroupComboBox* camera, unsigned int linked);
// Field by field: the record has padding.
bool SameTriggerAction(const tessel::TriggerActionStruct& left, const tessel::TriggerActionStruct& right);
// A copy target's linkage after copying: the linked camera, and the client actions with the last flag cleared.
void CopyTriggerAction(tessel::TriggerActionStruct& target, const tessel::TriggerActionStruct& source,
                       bool clientActions, bool linkedCamera);

// The enable box into the record, against the record as read, so that a box checked and unchecked again is no
// change: checked sets the enable byte and bit 0x04; unchecked turns off an event that showed as enabled, keeps
// the byte of one the device enabled without the bit, and leaves the bit as read.
// The enable byte and the handling type may live in two records (the rule pages).
inline void TakeEnableBox(bool checked, std::uint8_t& enable, std::uint32_t& handle, std::uint8_t readEnable,
                          std::uint32_t readHandle)
{
    if (checked)
    {
        enable = 1;
        handle |= kHandleUpload;
        return;
    }
    const bool shown = readEnable != 0 && (readHandle & kHandleUpload) != 0;
    enable = shown ? 0 : readEnable;
    handle = (handle & ~kHandleUpload) | (readHandle & kHandleUpload);
}
template <class Record> void TakeEnableBox(bool checked, Record& working, const Record& read)
{
    TakeEnableBox(checked, working.byEnable, working.dwHandleType, read.byEnable, read.dwHandleType);
}

// The sensitivity slider into the record's byte: a slider where the page put it keeps the byte it showed, one
// outside the capability's range included, so that a slider moved and put back is no change.
inline std::uint8_t TakeSensitivity(int value, int shownValue, std::uint8_t shownByte)
{
    return value != shownValue ? static_cast<std::uint8_t>(value & 0xFF) : shownByte;
}

// Bit 0x08 of `handle` from the ticked outputs, against the record as read: set with a tick; without one,
// cleared when the read record had it and listed outputs, else as read. True when nothing is ticked on a record
// read without the bit: every group then keeps its output lists as read.
bool TakeAlarmOutBit(bool anyChecked, std::uint32_t& handle, std::uint32_t readHandle, std::uint32_t readCount);

// Record to tables, for records with the library's linkage fields; `groups` is the page's per-group vector.
template <class Record>
void ShowAlarmOutputs(CCheckTableWidget* table, const DeviceLinkage& device, const Record& record,
                      const std::vector<Record>& groups)
{
    std::vector<bool> linked(kOutputFlags, false);
    if (record.dwMaxRelAlarmOutChanNum != 0)
    {
        const int count = std::min<int>(OutputGroups(record, device.pDevice->AlarmOutNum()), int(groups.size()));
        for (int group = 0; group < count; ++group)
        {
            MarkLinked(linked, groups[std::size_t(group)].dwRelAlarmOut);
        }
    }
    FillAlarmOutTable(table, device, linked, (record.dwHandleType & kHandleAlarmOut) != 0);
}

template <class Record>
void ShowRecordChannels(CCheckTableWidget* table, const DeviceLinkage& device, const std::vector<Record>& groups)
{
    std::vector<bool> linked(kChannelFlags, false);
    const int count = groups.empty() ? 0 : std::min<int>(RecordGroups(groups.front()), int(groups.size()));
    for (int group = 0; group < count; ++group)
    {
        MarkLinked(linked, groups[std::size_t(group)].dwRelRecordChan);
    }
    FillRecordTable(table, device, linked);
}

// Tables to records: the per-group records the page writes, each the working record with its group's lists.
// Alarm outputs follow the read record: a checked row sets bit 0x08 and writes the new lists; nothing checked
// clears the bit when the read record had it and listed outputs, and writes the empty lists; nothing checked
// without the bit keeps every group's lists as read. A null recording table keeps the recording lists as read.
template <class Record>
std::vector<Record> BuildGroupRecords(Record& working, const Record& read, const std::vector<Record>& readGroups,
                                      int localOutputs, const QTableWidget* outputs, const QTableWidget* records)
{
    const int outputGroups = OutputGroups(working, localOutputs);
    const int recordGroups = RecordGroups(working);
    const int groupCount = std::max(outputGroups, recordGroups);
    const std::vector<GroupList> outputLists = CheckedLists(outputs, outputGroups);
    bool anyChecked = false;
    for (const GroupList& list : outputLists)
    {
        anyChecked = anyChecked || list.dwCount != 0;
    }
    const bool keepOutputs =
        TakeAlarmOutBit(anyChecked, working.dwHandleType, read.dwHandleType, read.dwRelAlarmOutChanNum);
    const std::vector<GroupList> recordLists =
        records != nullptr ? CheckedLists(records, recordGroups) : std::vector<GroupList>();
    std::vector<Record> built;
    built.reserve(std::size_t(groupCount));
    for (int group = 0; group < groupCount; ++group)
    {
        Record each = working;
        const Record* kept = group < int(readGroups.size()) ? &readGroups[std::size_t(group)] : nullptr;
        ClearLinkedLists(each);
        if (keepOutputs)
        {
            if (kept != nullptr)
            {
                each.dwRelAlarmOutChanNum = kept->dwRelAlarmOutChanNum;
                std::copy(std::begin(kept->dwRelAlarmOut), std::end(kept->dwRelAlarmOut), each.dwRelAlarmOut);
            }
        }
        else if (group < outputGroups)
        {
            each.dwRelAlarmOutChanNum = outputLists[std::size_t(group)].dwCount;
            std::copy(outputLists[std::size_t(group)].entries.begin(), outputLists[std::size_t(group)].entries.end(),
                      each.dwRelAlarmOut);
        }
        if (records == nullptr)
        {
            if (kept != nullptr)
            {
                each.dwRelRecordChanNum = kept->dwRelRecordChanNum;
                std::copy(std::begin(kept->dwRelRecordChan), std::end(kept->dwRelRecordChan), each.dwRelRecordChan);
            }
        }
        else if (group < recordGroups)
        {
            each.dwRelRecordChanNum = recordLists[std::size_t(group)].dwCount;
            std::copy(recordLists[std::size_t(group)].entries.begin(), recordLists[std::size_t(group)].entries.end(),
                      each.dwRelRecordChan);
        }
        built.push_back(each);
    }
    // Group 0 is also the working record the page shows and compares.
    if (!built.empty())
    {
        working = built.front();
    }
    return built;
}
} // namespace EventPage
