#pragma once
// The audio exception record of a channel group, the live input volume condition, and a network camera's PIR
// alarm (an entry of its auxiliary alarm record).

#include <cstddef>
#include <cstdint>

constexpr unsigned int DAXO_GET_AUDIOEXCEPTIONCFG = 3366;
constexpr unsigned int DAXO_SET_AUDIOEXCEPTIONCFG = 3367;
// Remote configuration: one 32-bit input level (0 to 100) per callback until stopped.
constexpr unsigned int DAXO_GET_INPUTVOLUME = 3370;

// Audio exception of one channel group: the linked outputs and recording channels are those of the group (64 a
// group, output number + 1 and 1-based channels, 0xFFFFFFFF free).
struct tagDAXO_AUDIO_EXCEPTION
{
    std::uint32_t dwSize;
    std::uint8_t byEnableAudioInException;
    std::uint8_t byRes1[3];
    // Steep rise: 60 bytes.
    std::uint16_t wDecibel;
    std::uint8_t bySensitivity;
    std::uint8_t byAudioMode;
    std::uint8_t byEnable;
    std::uint8_t byThreshold;
    std::uint8_t byAbnormalRes[54];
    std::uint8_t struAlarmSched[7 * 8 * 4];
    std::uint32_t dwHandleType; // 0x04 upload with the enable bytes, 0x08 alarm outputs linked
    std::uint32_t dwMaxRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOut[64];
    std::uint8_t byRes2[64];
    std::uint32_t dwMaxRecordChanNum;
    std::uint32_t dwRelRecordChanNum;
    std::uint32_t dwRelRecordChan[64];
    // Steep drop: 8 bytes.
    std::uint8_t byDropSensitivity;
    std::uint8_t byDropEnable;
    std::uint8_t byDropRes[6];
    std::uint8_t byRes3[24];
};
static_assert(sizeof(tagDAXO_AUDIO_EXCEPTION) == 920, "tagDAXO_AUDIO_EXCEPTION of 920 bytes");
static_assert(offsetof(tagDAXO_AUDIO_EXCEPTION, byEnableAudioInException) == 4, "input exception at byte 4");
static_assert(offsetof(tagDAXO_AUDIO_EXCEPTION, wDecibel) == 8, "steep rise from byte 8");
static_assert(offsetof(tagDAXO_AUDIO_EXCEPTION, bySensitivity) == 10, "rise sensitivity at byte 10");
static_assert(offsetof(tagDAXO_AUDIO_EXCEPTION, byEnable) == 12, "rise enable at byte 12");
static_assert(offsetof(tagDAXO_AUDIO_EXCEPTION, byThreshold) == 13, "rise threshold at byte 13");
static_assert(offsetof(tagDAXO_AUDIO_EXCEPTION, struAlarmSched) == 68, "schedule at byte 68");
static_assert(offsetof(tagDAXO_AUDIO_EXCEPTION, dwHandleType) == 292, "handling type at byte 292");
static_assert(offsetof(tagDAXO_AUDIO_EXCEPTION, dwMaxRelAlarmOutChanNum) == 296, "maximum output at byte 296");
static_assert(offsetof(tagDAXO_AUDIO_EXCEPTION, dwRelAlarmOut) == 304, "linked outputs at byte 304");
static_assert(offsetof(tagDAXO_AUDIO_EXCEPTION, dwMaxRecordChanNum) == 624, "maximum channel at byte 624");
static_assert(offsetof(tagDAXO_AUDIO_EXCEPTION, dwRelRecordChan) == 632, "linked channels at byte 632");
static_assert(offsetof(tagDAXO_AUDIO_EXCEPTION, byDropSensitivity) == 888, "drop sensitivity at byte 888");
static_assert(offsetof(tagDAXO_AUDIO_EXCEPTION, byDropEnable) == 889, "drop enable at byte 889");

// Condition of the input volume remote configuration, 68 bytes.
struct tagDAXO_INPUTVOLUME_COND
{
    std::uint32_t dwSize;
    std::uint8_t byChannel; // the channel number's low byte
    std::uint8_t byRes[63];
};
static_assert(sizeof(tagDAXO_INPUTVOLUME_COND) == 68, "input volume condition of 68 bytes");
static_assert(offsetof(tagDAXO_INPUTVOLUME_COND, byChannel) == 4, "channel at byte 4");

// A camera's PIR alarm, the payload of an auxiliary alarm entry of type 1. Outputs and channels are one flag
// byte each: 32 local outputs, then 64 IP outputs; channels 1 to 64.
struct tagDAXO_IPC_PIR_ALARMCFG_EX
{
    char sAlarmName[32]; // GBK, NUL-terminated when shorter
    std::uint8_t byAlarmEnable;
    std::uint8_t byRes1[3];
    std::uint32_t dwHandleType;
    std::uint8_t byRelAlarmOut[96];
    std::uint8_t byRelRecordChan[64];
    std::uint8_t struAlarmSched[7 * 8 * 4];
    std::uint8_t byRes[1464];
};
static_assert(sizeof(tagDAXO_IPC_PIR_ALARMCFG_EX) == 1888, "tagDAXO_IPC_PIR_ALARMCFG_EX of 1888 bytes");
static_assert(offsetof(tagDAXO_IPC_PIR_ALARMCFG_EX, byAlarmEnable) == 32, "enable at byte 32");
static_assert(offsetof(tagDAXO_IPC_PIR_ALARMCFG_EX, dwHandleType) == 36, "handling type at byte 36");
static_assert(offsetof(tagDAXO_IPC_PIR_ALARMCFG_EX, byRelAlarmOut) == 40, "output flags at byte 40");
static_assert(offsetof(tagDAXO_IPC_PIR_ALARMCFG_EX, byRelRecordChan) == 136, "channel flags at byte 136");
static_assert(offsetof(tagDAXO_IPC_PIR_ALARMCFG_EX, struAlarmSched) == 200, "schedule at byte 200");
