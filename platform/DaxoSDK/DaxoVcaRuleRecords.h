#pragma once
// Device network library: the fields of the intrusion (field detection, 3362 / 3363) and line crossing (traverse
// plane, 3360 / 3361) records, kept per channel group and read and written through the multi-channel
// configuration call. The records are byte blocks (tagDAXO_VCA_FIELDDETECION, tagDAXO_VCA_TRAVERSE_PLANEPARAM in
// DaxoConfig.h); these layouts name their fields. Byte 12 of the group condition (tagDAXO_CHANNEL_GROUP) is the
// region or line ID the request addresses.

#include <DaxoSDK/DaxoConfig.h>

#include <cstddef>
#include <cstdint>

constexpr unsigned int DAXO_GET_TRAVERSE_PLANE_DETECTION = 3360;
constexpr unsigned int DAXO_SET_TRAVERSE_PLANE_DETECTION = 3361;
constexpr unsigned int DAXO_GET_FIELD_DETECTION = 3362;
constexpr unsigned int DAXO_SET_FIELD_DETECTION = 3363;
constexpr std::size_t DAXO_CHANNEL_GROUP_ID_BYTE = 12;
constexpr unsigned int DAXO_VCA_AREAS = 8;
constexpr unsigned int DAXO_VCA_GROUP_ENTRIES = 64;

struct tagDAXO_VCA_POINT
{
    float fX;
    float fY;
};

// A region's shape, 84 bytes: the pages fill at most the first four points.
struct tagDAXO_VCA_POLYGON
{
    std::uint32_t dwPointNum;
    tagDAXO_VCA_POINT struPos[10];
};
static_assert(sizeof(tagDAXO_VCA_POLYGON) == 84, "polygon of 84 bytes");

// One intrusion region, 92 bytes.
struct tagDAXO_VCA_FIELD_REGION
{
    tagDAXO_VCA_POLYGON struRegion;
    std::uint16_t wDuration;
    std::uint8_t bySensitivity;
    std::uint8_t byRate;
    std::uint8_t byRes[4];
};
static_assert(sizeof(tagDAXO_VCA_FIELD_REGION) == 92, "intrusion region of 92 bytes");
static_assert(offsetof(tagDAXO_VCA_FIELD_REGION, wDuration) == 84, "duration at 84");
static_assert(offsetof(tagDAXO_VCA_FIELD_REGION, byRate) == 87, "rate at 87");

// One crossing line, 60 bytes.
struct tagDAXO_VCA_PLANE_LINE
{
    tagDAXO_VCA_POINT struStart;
    tagDAXO_VCA_POINT struEnd;
    std::uint32_t dwCrossDirection; // 0 both ways, 1 A to B, 2 B to A
    std::uint8_t bySensitivity;
    std::uint8_t byRes[39];
};
static_assert(sizeof(tagDAXO_VCA_PLANE_LINE) == 60, "line of 60 bytes");
static_assert(offsetof(tagDAXO_VCA_PLANE_LINE, dwCrossDirection) == 16, "direction at 16");
static_assert(offsetof(tagDAXO_VCA_PLANE_LINE, bySensitivity) == 20, "sensitivity at 20");

// Both records end with the schedule and the group's linkage: the handling type (0x04 notify, 0x08 alarm
// outputs linked), then the linked outputs and recording channels of the group, 1-based, 0xFFFFFFFF for none.
#define DAXO_VCA_GROUP_TAIL                                                                                            \
    std::uint8_t struAlarmSched[224];                                                                                  \
    std::uint32_t dwHandleType;                                                                                        \
    std::uint32_t dwMaxRelAlarmOutChanNum;                                                                             \
    std::uint32_t dwRelAlarmOutChanNum;                                                                                \
    std::uint32_t dwRelAlarmOut[DAXO_VCA_GROUP_ENTRIES];                                                               \
    std::uint8_t byRes2[64];                                                                                           \
    std::uint32_t dwMaxRecordChanNum;                                                                                  \
    std::uint32_t dwRelRecordChanNum;                                                                                  \
    std::uint32_t dwRelRecordChan[DAXO_VCA_GROUP_ENTRIES];                                                             \
    std::uint8_t byRes[132];

struct tagDAXO_VCA_FIELD_RECORD
{
    std::uint32_t dwSize;
    std::uint8_t byEnable;
    std::uint8_t byDualVCA;
    std::uint8_t byRes1[2];
    tagDAXO_VCA_FIELD_REGION struRegion[DAXO_VCA_AREAS];
    DAXO_VCA_GROUP_TAIL
};
static_assert(sizeof(tagDAXO_VCA_FIELD_RECORD) == sizeof(tagDAXO_VCA_FIELDDETECION), "intrusion record layout");
static_assert(offsetof(tagDAXO_VCA_FIELD_RECORD, struRegion) == 8, "regions at 8");
static_assert(offsetof(tagDAXO_VCA_FIELD_RECORD, struAlarmSched) == 744, "schedule at 744");
static_assert(offsetof(tagDAXO_VCA_FIELD_RECORD, dwHandleType) == 968, "handling type at 968");
static_assert(offsetof(tagDAXO_VCA_FIELD_RECORD, dwMaxRelAlarmOutChanNum) == 972, "output maximum at 972");
static_assert(offsetof(tagDAXO_VCA_FIELD_RECORD, dwRelAlarmOut) == 980, "outputs at 980");
static_assert(offsetof(tagDAXO_VCA_FIELD_RECORD, dwMaxRecordChanNum) == 1300, "recording maximum at 1,300");
static_assert(offsetof(tagDAXO_VCA_FIELD_RECORD, dwRelRecordChan) == 1308, "recording channels at 1,308");

struct tagDAXO_VCA_PLANE_RECORD
{
    std::uint32_t dwSize;
    std::uint8_t byEnable;
    std::uint8_t byDualVCA;
    std::uint8_t byRes1[2];
    tagDAXO_VCA_PLANE_LINE struLine[DAXO_VCA_AREAS];
    DAXO_VCA_GROUP_TAIL
};
static_assert(sizeof(tagDAXO_VCA_PLANE_RECORD) == sizeof(tagDAXO_VCA_TRAVERSE_PLANEPARAM), "line record layout");
static_assert(offsetof(tagDAXO_VCA_PLANE_RECORD, struLine) == 8, "lines at 8");
static_assert(offsetof(tagDAXO_VCA_PLANE_RECORD, struAlarmSched) == 488, "schedule at 488");
static_assert(offsetof(tagDAXO_VCA_PLANE_RECORD, dwHandleType) == 712, "handling type at 712");
static_assert(offsetof(tagDAXO_VCA_PLANE_RECORD, dwRelAlarmOut) == 724, "outputs at 724");
static_assert(offsetof(tagDAXO_VCA_PLANE_RECORD, dwMaxRecordChanNum) == 1044, "recording maximum at 1,044");
static_assert(offsetof(tagDAXO_VCA_PLANE_RECORD, dwRelRecordChan) == 1052, "recording channels at 1,052");
#undef DAXO_VCA_GROUP_TAIL

inline std::uint8_t DAXO_GroupConditionID(const tagDAXO_CHANNEL_GROUP& condition)
{
    return condition.byRes[DAXO_CHANNEL_GROUP_ID_BYTE - offsetof(tagDAXO_CHANNEL_GROUP, byRes)];
}

inline void DAXO_SetGroupConditionID(tagDAXO_CHANNEL_GROUP& condition, std::uint8_t id)
{
    condition.byRes[DAXO_CHANNEL_GROUP_ID_BYTE - offsetof(tagDAXO_CHANNEL_GROUP, byRes)] = id;
}
