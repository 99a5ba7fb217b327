#pragma once
// The work state of a device's channels, read with DAXO_GetDeviceConfig and command 6189: a 2252-byte
// condition that names its own size, and an answer of 512 channel entries of 892 bytes from byte 404.

#include <DaxoSDK/DaxoSDK.h>

#include <cstddef>
#include <cstdint>

constexpr unsigned int DAXO_GET_WORK_STATUS = 6189;
constexpr unsigned int DAXO_WORK_STATUS_CHANNELS = 512;
constexpr unsigned int DAXO_WORK_STATUS_CLIENTS = 6; // client addresses an entry holds

struct tagDAXO_WORK_STATUS_COND
{
    std::uint32_t dwSize; // 2252
    std::uint8_t byRes[2248];
};
static_assert(sizeof(tagDAXO_WORK_STATUS_COND) == 2252, "work-state condition of 2252 bytes");

// One channel's entry. Texts of the addresses end at a zero byte or at their field.
struct tagDAXO_CHAN_WORK_STATUS
{
    std::uint8_t byRecordStatic;   // 0 not recording
    std::uint8_t bySignalStatic;   // 0 normal, else signal lost
    std::uint8_t byHardwareStatic; // 0 normal, else exception
    std::uint8_t byRes1[5];
    std::uint32_t dwLinkNum; // connected clients, may be more than the addresses listed
    DAXO_IPADDR struClientIP[DAXO_WORK_STATUS_CLIENTS];
    std::int32_t iIPLinkNum; // IP-channel links
    std::uint8_t byRes2[4];
    std::uint32_t dwBitRate; // bits per second
    std::uint32_t dwChannelNo;
};
static_assert(sizeof(tagDAXO_CHAN_WORK_STATUS) == 892, "channel entry of 892 bytes");
static_assert(offsetof(tagDAXO_CHAN_WORK_STATUS, dwLinkNum) == 8, "clients at byte 8");
static_assert(offsetof(tagDAXO_CHAN_WORK_STATUS, struClientIP) == 12, "addresses at byte 12");
static_assert(offsetof(tagDAXO_CHAN_WORK_STATUS, iIPLinkNum) == 876, "IP-channel links at byte 876");
static_assert(offsetof(tagDAXO_CHAN_WORK_STATUS, dwBitRate) == 884, "bitrate at byte 884");
static_assert(offsetof(tagDAXO_CHAN_WORK_STATUS, dwChannelNo) == 888, "channel number at byte 888");

struct tagDAXO_WORK_STATUS
{
    std::uint8_t byRes1[404];
    tagDAXO_CHAN_WORK_STATUS struChanStatic[DAXO_WORK_STATUS_CHANNELS];
    std::uint8_t byRes2[33156];
};
static_assert(sizeof(tagDAXO_WORK_STATUS) == 490264, "work-state answer of 490264 bytes");
static_assert(offsetof(tagDAXO_WORK_STATUS, struChanStatic) == 404, "channel entries at byte 404");

// A configuration read by command. Count 0 asks for the one object the condition names; the status list
// gets one 32-bit word per object (0 for success).
bool DAXO_GetDeviceConfig(int loginID, unsigned int command, unsigned int count, void* condBuffer,
                          unsigned int condSize, void* statusList, void* outBuffer, unsigned int outSize);
