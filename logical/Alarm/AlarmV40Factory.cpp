#include "logical/Alarm/AlarmV40Factory.h"

#include "logical/Alarm/AlarmFactoryHelper.h"
#include "logical/Alarm/DeviceAlarmBuilder.h"

#include <Tamber/Log.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <vector>

namespace tessel
{
namespace
{
const char* const kLogCategory = "[AlarmFactory]";

constexpr std::size_t kFlagCount = 1024;

// The length the library hands over counts the header up to byte 140 and then the list: `length` - 140
// bytes of numbers follow at the header's pointer. The pointer lies in bytes 144 to 151: a record handed
// shorter than the whole header is refused, its pointer never read.
constexpr unsigned int kCountedHeader = 140;
constexpr std::size_t kHeaderSize = sizeof(DAXO_ALARMINFO_V40);

// The types whose list is read: the bound of a number's index, and the line for one out of bounds.
struct ListRule
{
    Alarm::AlarmType alarmType;
    std::uint32_t bound;
    const char* rejected;
};

const ListRule kListRules[] = {
    {Alarm::AlarmSemaphore, 512, "CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmSemaphore. Error Index = %d."},
    {Alarm::AlarmHDDFull, 512, "CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmHDDFull. Error Index = %d."},
    {Alarm::AlarmSignalLoss, 1024,
     "CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmSignalLoss. Error Index = %d."},
    {Alarm::AlarmMotionDetection, 1024,
     "CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmMotionDetection. Error Index = %d."},
    {Alarm::AlarmHDDNotFormatted, 512,
     "CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmHDDNotFormatted. Error Index = %d."},
    {Alarm::AlarmHDDReadAndWriteFailed, 512,
     "CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmHDDReadAndWriteFailed. Error Index = %d."},
    {Alarm::AlarmMaskAlarm, 1024,
     "CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmMaskAlarm. Error Index = %d."},
    {Alarm::AlarmVidoSignalExcepted, 512,
     "CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmVidoSignalExcepted. Error Index = %d."},
    {Alarm::AlarmRecordExcepted, 512,
     "CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmRecordExcepted. Error Index = %d."},
    {Alarm::AlarmRaidExcepted, 512,
     "CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmRaidExcepted. Error Index = %d."},
    {Alarm::AlarmResolutionNotMatch, 512,
     "CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmResolutionNotMatch. Error Index = %d."},
    {Alarm::AlarmVCADetection, 512,
     "CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmVCADetection. Error Index = %d."},
    {Alarm::AlarmFaceLibraryHDDException, 512,
     "CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmFaceLibraryHDDException. Error Index = %d."},
    {Alarm::AlarmFaceLibraryChange, 512,
     "CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmFaceLibraryChange. Error Index = %d."},
    {Alarm::AlarmFaceLibraryPictureChange, 512,
     "CAlarmV40Factory::ProduceEIT failed. AlarmType is AlarmFaceLibraryPictureChange. Error Index = %d."},
    {Alarm::AlarmCameraAngleExpection, 512,
     "CAlarmV40Factory::ProduceEIT failed. AlarmType is  AlarmCameraAngleExpection. Error Index = %d."},
};

const ListRule* ListRuleOf(std::uint32_t alarmType)
{
    for (const ListRule& rule : kListRules)
    {
        if (static_cast<std::uint32_t>(rule.alarmType) == alarmType)
        {
            return &rule;
        }
    }
    return nullptr;
}

// Where the numbers of the type's list start in the variable part, and how many the header counts.
void ListOf(const DAXO_ALARMINFO_V40& header, std::uint64_t& first, std::uint64_t& count)
{
    if (header.dwAlarmType == static_cast<std::uint32_t>(Alarm::AlarmSemaphore))
    {
        // Recording channels follow the alarm outputs.
        first = header.dwAlarmOutputCount;
        count = header.dwRecordChanCount;
    }
    else
    {
        first = 0;
        count = header.dwAlarmInputNoOrCount;
    }
}
} // namespace

CAlarmV40Factory::RawAlarmV40::RawAlarmV40(int command, const DAXO_ALARMER& alarmer, const DAXO_ALARMINFO_V40& header,
                                           unsigned int length)
{
    iCommand = command;
    struAlarmer = alarmer;
    struRecord = header;
    struRecord.pAlarmData = nullptr;
    if (header.pAlarmData == nullptr || length < kCountedHeader)
    {
        return;
    }
    std::uint64_t first = 0;
    std::uint64_t count = 0;
    ListOf(header, first, count);
    const std::uint64_t counted = (first + count) * sizeof(std::uint32_t);
    const std::uint64_t handed = length - kCountedHeader;
    uiDataLength = static_cast<unsigned int>(std::min<std::uint64_t>({handed, counted, kDataSize}));
    std::memcpy(dwAlarmData, header.pAlarmData, uiDataLength);
    struRecord.pAlarmData = dwAlarmData;
}

void CAlarmV40Factory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    if (alarmer == nullptr || info == nullptr || length < kHeaderSize)
    {
        details::LogRefusedAlarmRecord("CAlarmV40Factory", command, length, kHeaderSize);
        return;
    }
    DAXO_ALARMINFO_V40 header;
    std::memcpy(&header, info, sizeof(header));
    if (header.pAlarmData == nullptr)
    {
        TLOG_ERROR(kLogCategory, "RawAlarmV40 AlarmData is null. Alarm Type = %d.",
                   static_cast<int>(header.dwAlarmType));
    }
    auto* task = CAlarmV40Task::Take(
        "CAlarmV40Factory", command, [this](const RawAlarmV40& raw) { ProduceEIT(raw); }, command, *alarmer, header,
        length);
    if (task != nullptr)
    {
        PostAlarmTask(task);
    }
}

void CAlarmV40Factory::ProduceEIT(const RawAlarmV40& raw)
{
    const DAXO_ALARMINFO_V40& header = raw.struRecord;
    std::vector<IAlarm*> alarms;
    CAlarmListGuard guard(alarms);
    try
    {
        std::array<std::uint32_t, kFlagCount> flags{};
        if (const ListRule* rule = ListRuleOf(header.dwAlarmType))
        {
            std::uint64_t first = 0;
            std::uint64_t count = 0;
            ListOf(header, first, count);
            // Numbers the header counts beyond the copy are never read.
            const std::uint64_t end = std::min<std::uint64_t>(first + count, raw.GetNumberCount());
            for (std::uint64_t i = first; i < end; ++i)
            {
                const std::uint32_t index = raw.dwAlarmData[i] - 1;
                if (index < rule->bound)
                {
                    flags[index] = 1;
                }
                else
                {
                    TLOG_ERROR(kLogCategory, rule->rejected, static_cast<int>(index));
                }
            }
        }
        DeviceAlarmBuilder::Produce(alarms, DeviceAlarmBuilder::Generation::Third, raw.GetLoginID(), header.dwAlarmType,
                                    header.dwAlarmInputNoOrCount, flags.data(), flags.size(), flags.data(),
                                    flags.size());
    }
    catch (const std::exception&)
    {
        // What was made for this alarm is discarded by the guard.
        TLOG_ERROR(kLogCategory, "CAlarmV40Factory::ProduceEIT failed. AlarmType is %d.",
                   static_cast<int>(header.dwAlarmType));
        return;
    }
    AlarmFactoryHelper::PushAlarms(alarms);
}
} // namespace tessel
