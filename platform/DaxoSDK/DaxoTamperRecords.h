#pragma once
// Device network library: the fields of the video-cover (tamper) alarm record and of a camera alarm's holiday
// record. The cover record is a part of the channel's picture block (commands 6179 / 6180); both records stay
// opaque blocks of DaxoConfig.h and are read and written by offset.

#include <DaxoSDK/DaxoConfig.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace DaxoHideAlarm
{
constexpr std::size_t kPictureBlockSize = 77140;
// Where the cover record sits in the picture block.
constexpr std::size_t kPictureBlockOffset = 60192;
constexpr std::size_t kEnable = 0; // 0 off, 1 to 3 the sensitivity
constexpr std::size_t kLeft = 4;   // the area, u16 each, in device units
constexpr std::size_t kTop = 6;
constexpr std::size_t kWidth = 8;
constexpr std::size_t kHeight = 10;
constexpr std::size_t kHandleType = 12;
constexpr std::size_t kOutputCount = 16; // entries the device reports
constexpr std::size_t kOutputs = 20;     // 0-based output numbers, ended by 0xFFFFFFFF
constexpr int kOutputEntries = 4128;
constexpr std::size_t kSchedule = 16532; // 7 days x 8 segments x 4 bytes
constexpr std::size_t kScheduleBytes = 7 * 8 * 4;
constexpr std::size_t kReserved = 16756;

static_assert(kOutputs + kOutputEntries * 4 == kSchedule, "the arming schedule follows the output list");
static_assert(kSchedule + kScheduleBytes == kReserved, "64 reserved bytes follow the schedule");
static_assert(kReserved + 64 == sizeof(DAXO_HIDEALARM_V40), "the cover record ends with its reserved bytes");
static_assert(kPictureBlockOffset + sizeof(DAXO_HIDEALARM_V40) <= kPictureBlockSize,
              "the cover record lies inside the picture block");

inline std::uint32_t Word(const DAXO_HIDEALARM_V40& record, std::size_t at)
{
    return DaxoRecord::Word(record.byData, at);
}
inline void SetWord(DAXO_HIDEALARM_V40& record, std::size_t at, std::uint32_t value)
{
    DaxoRecord::SetWord(record.byData, at, value);
}
inline std::uint16_t Half(const DAXO_HIDEALARM_V40& record, std::size_t at)
{
    std::uint16_t value = 0;
    std::memcpy(&value, record.byData + at, sizeof(value));
    return value;
}
inline void SetHalf(DAXO_HIDEALARM_V40& record, std::size_t at, std::uint16_t value)
{
    std::memcpy(record.byData + at, &value, sizeof(value));
}
} // namespace DaxoHideAlarm

namespace DaxoHolidayHandle
{
constexpr std::size_t kSize = 0;     // the writer sets 276
constexpr std::size_t kSegments = 4; // eight segments of four bytes, as in an arming schedule
constexpr int kSegmentCount = 8;
constexpr std::size_t kReserved = 36;
static_assert(kSegments + kSegmentCount * 4 == kReserved, "the reserved bytes follow the segments");
static_assert(kReserved + 240 == sizeof(tagDAXO_HOLIDAY_HANDLE), "240 reserved bytes end the holiday record");
} // namespace DaxoHolidayHandle
