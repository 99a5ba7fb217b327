#pragma once
// Event records of the video loss, defocus, scene change and VCA exception settings of a channel.

#include <cstddef>
#include <cstdint>

// Video loss, the part of the channel's picture block at offset 164: one packed list of plain 0-based output
// numbers (the first 0xFFFFFFFF ends it).
struct DAXO_VILOST_V40
{
    std::uint32_t dwEnableVILostAlarm;
    std::uint32_t dwHandleType;            // 0x04 upload with the enable field, 0x08 alarm outputs linked
    std::uint32_t dwMaxRelAlarmOutChanNum; // entries the device reports
    std::uint32_t dwRelAlarmOut[4128];
    std::uint8_t struAlarmTime[7 * 8 * 4];
    std::uint8_t byRes[64];
};
static_assert(sizeof(DAXO_VILOST_V40) == 16812, "DAXO_VILOST_V40 of 16812 bytes");
static_assert(offsetof(DAXO_VILOST_V40, dwHandleType) == 4, "handling type at byte 4");
static_assert(offsetof(DAXO_VILOST_V40, dwMaxRelAlarmOutChanNum) == 8, "output entries at byte 8");
static_assert(offsetof(DAXO_VILOST_V40, dwRelAlarmOut) == 12, "linked outputs at byte 12");
static_assert(offsetof(DAXO_VILOST_V40, struAlarmTime) == 16524, "schedule at byte 16524");

// Defocus of one channel group: 64 linked outputs a group, 1-based over every output of the device.
struct tagDAXO_VCA_DEFOCUSPARAM
{
    std::uint32_t dwSize;
    std::uint8_t byEnable;
    std::uint8_t bySensitivity;
    std::uint8_t byRes1[2];
    std::uint32_t dwHandleType;
    std::uint32_t dwMaxRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOut[64];
    std::uint8_t byRes2[88];
};
static_assert(sizeof(tagDAXO_VCA_DEFOCUSPARAM) == 364, "tagDAXO_VCA_DEFOCUSPARAM of 364 bytes");
static_assert(offsetof(tagDAXO_VCA_DEFOCUSPARAM, byEnable) == 4, "enable at byte 4");
static_assert(offsetof(tagDAXO_VCA_DEFOCUSPARAM, bySensitivity) == 5, "sensitivity at byte 5");
static_assert(offsetof(tagDAXO_VCA_DEFOCUSPARAM, dwHandleType) == 8, "handling type at byte 8");
static_assert(offsetof(tagDAXO_VCA_DEFOCUSPARAM, dwMaxRelAlarmOutChanNum) == 12, "linkable outputs at byte 12");
static_assert(offsetof(tagDAXO_VCA_DEFOCUSPARAM, dwRelAlarmOutChanNum) == 16, "linked output count at byte 16");
static_assert(offsetof(tagDAXO_VCA_DEFOCUSPARAM, dwRelAlarmOut) == 20, "linked outputs at byte 20");

// Scene change of one channel group: the schedule first, then the linkage as in the face record.
struct tagDAXO_SCENECHANGE_DETECTION
{
    std::uint32_t dwSize;
    std::uint8_t byEnable;
    std::uint8_t bySensitivity;
    std::uint8_t byRes1[2];
    std::uint8_t struAlarmSched[7 * 8 * 4];
    std::uint32_t dwHandleType;
    std::uint32_t dwMaxRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOut[64];
    std::uint8_t byRes2[64];
    std::uint32_t dwMaxRecordChanNum;
    std::uint32_t dwRelRecordChanNum;
    std::uint32_t dwRelRecordChan[64];
    std::uint8_t byRes3[128];
};
static_assert(sizeof(tagDAXO_SCENECHANGE_DETECTION) == 956, "tagDAXO_SCENECHANGE_DETECTION of 956 bytes");
static_assert(offsetof(tagDAXO_SCENECHANGE_DETECTION, byEnable) == 4, "enable at byte 4");
static_assert(offsetof(tagDAXO_SCENECHANGE_DETECTION, bySensitivity) == 5, "sensitivity at byte 5");
static_assert(offsetof(tagDAXO_SCENECHANGE_DETECTION, struAlarmSched) == 8, "schedule at byte 8");
static_assert(offsetof(tagDAXO_SCENECHANGE_DETECTION, dwHandleType) == 232, "handling type at byte 232");
static_assert(offsetof(tagDAXO_SCENECHANGE_DETECTION, dwMaxRelAlarmOutChanNum) == 236, "linkable outputs at 236");
static_assert(offsetof(tagDAXO_SCENECHANGE_DETECTION, dwRelAlarmOutChanNum) == 240, "linked output count at 240");
static_assert(offsetof(tagDAXO_SCENECHANGE_DETECTION, dwRelAlarmOut) == 244, "linked outputs at byte 244");
static_assert(offsetof(tagDAXO_SCENECHANGE_DETECTION, dwMaxRecordChanNum) == 564, "recordable channels at 564");
static_assert(offsetof(tagDAXO_SCENECHANGE_DETECTION, dwRelRecordChanNum) == 568, "linked channel count at 568");
static_assert(offsetof(tagDAXO_SCENECHANGE_DETECTION, dwRelRecordChan) == 572, "linked channels at byte 572");

// VCA exception of a channel, one record: 0-based output indices, 1-based recording channels.
struct tagDAXO_VCA_DETECTION_CFG_V40
{
    std::uint32_t dwSize;
    std::uint8_t byEnable;
    std::uint8_t byRes1[3];
    std::uint8_t struAlarmSched[7 * 8 * 4];
    std::uint32_t dwHandleType;
    std::uint32_t dwMaxRelAlarmOutChanNum;
    std::uint32_t dwRelAlarmOut[4128];
    std::uint32_t dwMaxRecordChanNum;
    std::uint32_t dwRelRecordChan[512];
    std::uint8_t byRes2[13072];
};
static_assert(sizeof(tagDAXO_VCA_DETECTION_CFG_V40) == 31876, "tagDAXO_VCA_DETECTION_CFG_V40 of 31876 bytes");
static_assert(offsetof(tagDAXO_VCA_DETECTION_CFG_V40, byEnable) == 4, "enable at byte 4");
static_assert(offsetof(tagDAXO_VCA_DETECTION_CFG_V40, struAlarmSched) == 8, "schedule at byte 8");
static_assert(offsetof(tagDAXO_VCA_DETECTION_CFG_V40, dwHandleType) == 232, "handling type at byte 232");
static_assert(offsetof(tagDAXO_VCA_DETECTION_CFG_V40, dwMaxRelAlarmOutChanNum) == 236, "output entries at 236");
static_assert(offsetof(tagDAXO_VCA_DETECTION_CFG_V40, dwRelAlarmOut) == 240, "linked outputs at byte 240");
static_assert(offsetof(tagDAXO_VCA_DETECTION_CFG_V40, dwMaxRecordChanNum) == 16752, "channel entries at 16752");
static_assert(offsetof(tagDAXO_VCA_DETECTION_CFG_V40, dwRelRecordChan) == 16756, "linked channels at byte 16756");
