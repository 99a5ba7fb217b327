#pragma once
// Help-call terminals: their volumes, output states and ring time through DAXO_GetDVRConfig/DAXO_SetDVRConfig,
// the call wait time through a standard configuration read and the call handling through a standard control
// call. Every record starts with its own size.

#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/DaxoSDK.h>

#include <cstddef>
#include <cstdint>

constexpr unsigned int DAXO_GET_AUDIOIN_VOLUME_CFG = 6355; // channel 1: microphone volume
constexpr unsigned int DAXO_SET_AUDIOIN_VOLUME_CFG = 6356;
constexpr unsigned int DAXO_GET_AUDIOOUT_VOLUME_CFG = 6369; // channel 1: loudspeaker volume
constexpr unsigned int DAXO_SET_AUDIOOUT_VOLUME_CFG = 6370;
constexpr unsigned int DAXO_GET_ALARMHOST_OTHER_STATUS = 2228; // channel -1: lamp, lock and siren states
constexpr unsigned int DAXO_GET_CALLER_RING_TIME = 16004;      // channel -1
constexpr unsigned int DAXO_GET_CALL_WAIT_CFG = 2214;          // standard configuration read
constexpr unsigned int DAXO_EMERGENCE_ALARM_CONTROL = 2223;    // standard control
// Assistant output of a help-call terminal, beside the lock (1) and the siren (4).
constexpr unsigned int DAXO_ASSISTANT_ALARM_LAMP = 5;

struct tagDAXO_VOLUME_CFG
{
    std::uint32_t dwSize; // 52
    std::uint16_t wVolume;
    std::uint8_t byRes[46];
};
static_assert(sizeof(tagDAXO_VOLUME_CFG) == 52, "volume record of 52 bytes");
static_assert(offsetof(tagDAXO_VOLUME_CFG, wVolume) == 4, "volume at 4");

struct tagDAXO_ALARMHOST_OTHER_STATUS
{
    std::uint32_t dwSize;     // 1292
    std::uint8_t byAlarmLamp; // 0 off, 1 on
    std::uint8_t byElecLock;  // 0 closed, 1 open
    std::uint8_t bySiren;     // 0 off, 1 on
    std::uint8_t byRes[1285];
};
static_assert(sizeof(tagDAXO_ALARMHOST_OTHER_STATUS) == 1292, "status record of 1292 bytes");
static_assert(offsetof(tagDAXO_ALARMHOST_OTHER_STATUS, byAlarmLamp) == 4, "lamp at 4");

struct tagDAXO_CALLER_RING_TIME
{
    std::uint32_t dwSize; // 264
    std::uint8_t byKind;  // the ring time holds only for kind 5
    std::uint8_t byRes1[7];
    std::uint32_t dwMaxRingTime;
    std::uint8_t byRes2[248];
};
static_assert(sizeof(tagDAXO_CALLER_RING_TIME) == 264, "ring-time record of 264 bytes");
static_assert(offsetof(tagDAXO_CALLER_RING_TIME, dwMaxRingTime) == 12, "ring time at 12");

struct tagDAXO_CALL_WAIT_CFG
{
    std::uint32_t dwSize; // 520
    std::uint8_t byRes1[2];
    std::uint16_t wWaitTime;
    std::uint8_t byRes2[512];
};
static_assert(sizeof(tagDAXO_CALL_WAIT_CFG) == 520, "call-wait record of 520 bytes");
static_assert(offsetof(tagDAXO_CALL_WAIT_CFG, wWaitTime) == 6, "wait time at 6");

struct tagDAXO_EMERGENCE_ALARM_COND
{
    std::uint32_t dwSize;   // 516
    std::uint8_t byCommand; // 0 call wait, 1 refuse
    std::uint8_t byKind;    // 0 for CID 1129, 1 for CID 1976
    std::uint8_t byRes[510];
};
static_assert(sizeof(tagDAXO_EMERGENCE_ALARM_COND) == 516, "call-handling record of 516 bytes");

// The standard configuration read: the output buffer receives the record.
bool DAXO_GetSTDConfig(int loginID, unsigned int command, tagDAXO_STD_CONFIG* config);
