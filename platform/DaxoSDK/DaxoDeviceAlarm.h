#pragma once
// Device network library: the classic device alarm records of the three generations (little-endian).
// Only the fields the client reads are named; the rest is kept as opaque bytes. The natural layout is
// the wire layout (asserted below), so the records need no packing and their arrays stay aligned.

#include <cstddef>
#include <cstdint>

// First generation (command 0x1100): 16 channels, 16 disks.
struct DAXO_ALARMINFO
{
    std::uint32_t dwAlarmType;
    std::uint32_t dwAlarmInputNumber; // for alarm type 0
    std::uint8_t byRes1[80];
    std::uint32_t dwChannel[16];    // 1: the channel of that index is concerned
    std::uint32_t dwDiskNumber[16]; // 1: disk index + 1 is concerned
};
static_assert(sizeof(DAXO_ALARMINFO) == 216, "first-generation record of 216 bytes");
static_assert(offsetof(DAXO_ALARMINFO, dwAlarmInputNumber) == 4, "alarm input number at byte 4");
static_assert(offsetof(DAXO_ALARMINFO, dwChannel) == 88, "channel flags at byte 88");
static_assert(offsetof(DAXO_ALARMINFO, dwDiskNumber) == 152, "disk flags at byte 152");

// Second generation (command 0x4000): 64 channels, 33 disks.
struct DAXO_ALARMINFO_V30
{
    std::uint32_t dwAlarmType;
    std::uint32_t dwAlarmInputNumber; // for alarm type 0
    std::uint8_t byRes1[160];
    std::uint8_t byChannel[64];
    std::uint8_t byDiskNumber[33];
    std::uint8_t byRes2[3];
};
static_assert(sizeof(DAXO_ALARMINFO_V30) == 268, "second-generation record of 268 bytes");
static_assert(offsetof(DAXO_ALARMINFO_V30, byChannel) == 168, "channel flags at byte 168");
static_assert(offsetof(DAXO_ALARMINFO_V30, byDiskNumber) == 232, "disk flags at byte 232");

// Third generation (command 0x4007): a fixed header and a list of 1-based numbers it points to.
struct DAXO_ALARMINFO_V40
{
    std::uint32_t dwAlarmType;
    std::uint8_t byAlarmTime[8];
    // Type 0: alarm input number; other types: how many numbers the list holds.
    std::uint32_t dwAlarmInputNoOrCount;
    std::uint32_t dwAlarmOutputCount; // type 0: alarm output numbers, first in the list
    std::uint32_t dwRecordChanCount;  // type 0: recording channel numbers, after the outputs
    std::uint8_t byRes[120];
    std::uint32_t* pAlarmData; // may be null
};
static_assert(sizeof(void*) == 8, "the third-generation header carries a 64-bit pointer");
static_assert(sizeof(DAXO_ALARMINFO_V40) == 152, "third-generation header of 152 bytes");
static_assert(offsetof(DAXO_ALARMINFO_V40, dwAlarmInputNoOrCount) == 12, "input number or count at byte 12");
static_assert(offsetof(DAXO_ALARMINFO_V40, dwAlarmOutputCount) == 16, "alarm output count at byte 16");
static_assert(offsetof(DAXO_ALARMINFO_V40, dwRecordChanCount) == 20, "recording channel count at byte 20");
static_assert(offsetof(DAXO_ALARMINFO_V40, pAlarmData) == 144, "list pointer at byte 144");
