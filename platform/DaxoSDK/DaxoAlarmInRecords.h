#pragma once
// Device network library: the fields of the alarm-input records (a recorder's alarm input, a network camera's
// wireless and call-for-help alarms) and of the exception handling blocks (an encoding device's 32 exception
// records, a video platform's alarm block). The records stay opaque blocks of DaxoConfig.h, read and written by
// offset.

#include <DaxoSDK/DaxoConfig.h>

#include <cstddef>
#include <cstdint>

namespace DaxoAlarmIn
{
constexpr std::size_t kSize = 0; // a record whose size word is 0 was not read
constexpr std::size_t kName = 4; // 32 bytes, GBK, not always terminated
constexpr std::size_t kNameBytes = 32;
constexpr std::size_t kStatus = 36; // 1 normally closed, 0 normally open
constexpr std::size_t kEnable = 37;
constexpr std::size_t kHandleType = 40;  // 0x04 goes with the enable byte, 0x08 outputs linked
constexpr std::size_t kOutputCount = 48; // entries in the output list
constexpr std::size_t kOutputs = 52;     // 0-based output numbers, ended by 0xFFFFFFFF
constexpr int kOutputEntries = 4128;
constexpr std::size_t kSchedule = 16564; // 7 days x 8 segments x 4 bytes
constexpr std::size_t kScheduleBytes = 7 * 8 * 4;
constexpr std::size_t kChannelCount = 16792;
constexpr std::size_t kChannels = 16796; // 1-based channel numbers, ended by 0 or 0xFFFFFFFF
constexpr int kChannelEntries = 512;

static_assert(kOutputs + kOutputEntries * 4 == kSchedule, "the schedule follows the output list");
static_assert(kSchedule + kScheduleBytes <= kChannelCount, "the channel count follows the schedule");
static_assert(kChannels + kChannelEntries * 4 <= sizeof(tagDAXO_ALARMINCFG_V40), "the channel list fits the record");
} // namespace DaxoAlarmIn

// One wireless alarm of a network camera's auxiliary settings.
namespace DaxoWirelessAlarm
{
constexpr std::size_t kName = 0;
constexpr std::size_t kNameBytes = 32;
constexpr std::size_t kEnable = 32;
constexpr std::size_t kNumber = 33;
constexpr std::size_t kHandleType = 36;
constexpr std::size_t kOutputs = 40; // one byte per output index, non-zero linked
constexpr std::size_t kOutputBytes = 96;
constexpr std::size_t kChannels = 136; // one byte per 0-based channel
constexpr std::size_t kChannelBytes = 64;
// Eight wireless alarms in an auxiliary entry of type 2.
constexpr int kPerEntry = 8;

static_assert(kChannels + kChannelBytes <= sizeof(tagDAXO_IPC_SINGLE_WIRELESS_ALARMCFG), "the record holds its maps");
} // namespace DaxoWirelessAlarm

// The call-for-help alarm of a network camera's auxiliary settings.
namespace DaxoCallHelpAlarm
{
constexpr std::size_t kEnable = 0;
constexpr std::size_t kHandleType = 4;
constexpr std::size_t kOutputs = 8;
constexpr std::size_t kOutputBytes = 96;
constexpr std::size_t kChannels = 104;
constexpr std::size_t kChannelBytes = 64;

static_assert(kChannels + kChannelBytes <= sizeof(tagDAXO_IPC_CALLHELP_ALARMCFG), "the record holds its maps");
} // namespace DaxoCallHelpAlarm

// An encoding device's exception handling: 8 header bytes, then record n of 16,584 bytes for exception type n.
namespace DaxoException
{
constexpr std::size_t kFirstRecord = 8;
constexpr std::size_t kRecordSize = 16584;
constexpr int kRecords = 32;
// Within a record.
constexpr std::size_t kHandleType = 0; // 0x04 enable, 0x08 outputs linked
constexpr std::size_t kOutputCount = 4;
constexpr std::size_t kOutputs = 8;
constexpr int kOutputEntries = 4128;

constexpr std::size_t Record(int type)
{
    return kFirstRecord + kRecordSize * std::size_t(type);
}
static_assert(kOutputs + kOutputEntries * 4 + 64 == kRecordSize, "64 untouched bytes end a record");
static_assert(Record(kRecords) + 128 == sizeof(tagDAXO_EXCEPTION_V40), "128 untouched bytes end the block");
} // namespace DaxoException

// A video platform's alarm block.
namespace DaxoMatrixAlarm
{
constexpr std::size_t kTemperatureEnable = 4;
constexpr std::size_t kMaxTemperature = 8; // x 100, signed
constexpr std::size_t kMinTemperature = 12;
constexpr std::size_t kTemperatureHandle = 16;
constexpr std::size_t kTemperatureSchedule = 116;
constexpr std::size_t kHotPlugEnable = 372;
constexpr std::size_t kHotPlugHandle = 376;
constexpr std::size_t kHotPlugSchedule = 476;
constexpr std::size_t kScheduleBytes = 7 * 8 * 4;

// Handling flags of the platform's other exception types (0, 1, 4, 5, 6).
constexpr std::size_t OtherHandle(int type)
{
    return 732 + 100 * std::size_t(type);
}
static_assert(OtherHandle(6) + 4 <= sizeof(tagDAXO_VIDEOPLATFORMALARMCFG), "the handling flags fit the block");
} // namespace DaxoMatrixAlarm
