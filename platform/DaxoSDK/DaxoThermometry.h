#pragma once
// Manual thermometry records of the device network library: one rule placed on a thermal channel with its
// measurement, as the device reports it and as it is written back to set or clear the rule.

#include <cstddef>
#include <cstdint>

// A point of a rule, as fractions of the picture (0 to 1 from the top left).
struct DAXO_VCA_POINT
{
    float fX = 0.0f;
    float fY = 0.0f;
};
static_assert(sizeof(DAXO_VCA_POINT) == 8, "point of 8 bytes");

// An outline of at most 10 points, 84 bytes.
struct DAXO_VCA_POLYGON
{
    std::uint32_t dwPointNum = 0;
    DAXO_VCA_POINT struPos[10] = {};
};
static_assert(sizeof(DAXO_VCA_POLYGON) == 84, "outline of 84 bytes");
static_assert(offsetof(DAXO_VCA_POLYGON, struPos) == 4, "outline points from 4");

// The measurement of a point rule.
struct DAXO_SDK_POINT_THERMOMETRY
{
    float fPointTemperature = 0.0f;
    DAXO_VCA_POINT struPoint;
    std::uint8_t byRes[20] = {};
};
static_assert(sizeof(DAXO_SDK_POINT_THERMOMETRY) == 32, "point measurement of 32 bytes");

// The measurement of an outline rule: maximum, minimum, average and difference, then the outline.
struct DAXO_SDK_REGION_THERMOMETRY
{
    float fMaxTemperature = 0.0f;
    float fMinTemperature = 0.0f;
    float fAverageTemperature = 0.0f;
    float fTemperatureDiff = 0.0f;
    DAXO_VCA_POLYGON struRegion;
    std::uint8_t byRes[28] = {};
};
static_assert(sizeof(DAXO_SDK_REGION_THERMOMETRY) == 128, "region measurement of 128 bytes");

// The rule part of the record, from byte 24 of it.
struct DAXO_SDK_MANUALTHERM_RULE
{
    std::uint8_t byRuleID = 0; // 0: no rule
    std::uint8_t byEnable = 0; // 1 set, 0 cleared
    char szRuleName[32] = {};
    std::uint8_t byRes1[2] = {};
    std::uint8_t byRuleCalibType = 0; // 0 point, 1 region, 2 outline
    std::uint8_t byRes2[3] = {};
    DAXO_SDK_POINT_THERMOMETRY struPointTherm;
    DAXO_SDK_REGION_THERMOMETRY struRegionTherm;
    std::uint8_t byRes[64] = {};
};
static_assert(sizeof(DAXO_SDK_MANUALTHERM_RULE) == 264, "rule of 264 bytes");
static_assert(offsetof(DAXO_SDK_MANUALTHERM_RULE, byEnable) == 1, "enabled at rule byte 1");
static_assert(offsetof(DAXO_SDK_MANUALTHERM_RULE, byRuleCalibType) == 36, "rule kind at rule byte 36");
static_assert(offsetof(DAXO_SDK_MANUALTHERM_RULE, struPointTherm) == 40, "point measurement at rule byte 40");
static_assert(offsetof(DAXO_SDK_MANUALTHERM_RULE, struRegionTherm) == 72, "region measurement at rule byte 72");

// One manual thermometry rule with its measurement, 1240 bytes.
typedef struct tagDAXO_SDK_MANUAL_THERMOMETRY
{
    std::uint32_t dwSize = 0; // 1240 when written; 0 in an empty record
    std::uint32_t dwChannel = 0;
    std::uint32_t dwRelativeTime = 0;
    std::uint32_t dwAbsTime = 0;
    std::uint8_t byThermometryUnit = 0; // 0 Celsius, 1 Fahrenheit, 2 Kelvin
    std::uint8_t byDataType = 0;        // 2: the last record of a cycle of measurements
    std::uint8_t byRes1[6] = {};
    DAXO_SDK_MANUALTHERM_RULE struRuleInfo;
    std::uint8_t byRes[952] = {};
} DAXO_SDK_MANUAL_THERMOMETRY;
static_assert(sizeof(tagDAXO_SDK_MANUAL_THERMOMETRY) == 1240, "manual thermometry record of 1240 bytes");
static_assert(offsetof(tagDAXO_SDK_MANUAL_THERMOMETRY, dwSize) == 0, "size at 0");
static_assert(offsetof(tagDAXO_SDK_MANUAL_THERMOMETRY, dwChannel) == 4, "channel at 4");
static_assert(offsetof(tagDAXO_SDK_MANUAL_THERMOMETRY, byThermometryUnit) == 16, "unit at 16");
static_assert(offsetof(tagDAXO_SDK_MANUAL_THERMOMETRY, byDataType) == 17, "data type at 17");
static_assert(offsetof(tagDAXO_SDK_MANUAL_THERMOMETRY, struRuleInfo.byRuleID) == 24, "rule ID at 24");
static_assert(offsetof(tagDAXO_SDK_MANUAL_THERMOMETRY, struRuleInfo.byEnable) == 25, "enabled at 25");
static_assert(offsetof(tagDAXO_SDK_MANUAL_THERMOMETRY, struRuleInfo.byRuleCalibType) == 60, "rule kind at 60");
static_assert(offsetof(tagDAXO_SDK_MANUAL_THERMOMETRY, struRuleInfo.struPointTherm.fPointTemperature) == 64,
              "point temperature at 64");
static_assert(offsetof(tagDAXO_SDK_MANUAL_THERMOMETRY, struRuleInfo.struPointTherm.struPoint.fX) == 68,
              "point x at 68");
static_assert(offsetof(tagDAXO_SDK_MANUAL_THERMOMETRY, struRuleInfo.struPointTherm.struPoint.fY) == 72,
              "point y at 72");
static_assert(offsetof(tagDAXO_SDK_MANUAL_THERMOMETRY, struRuleInfo.struRegionTherm.fMaxTemperature) == 96,
              "region values at 96");
static_assert(offsetof(tagDAXO_SDK_MANUAL_THERMOMETRY, struRuleInfo.struRegionTherm.struRegion.dwPointNum) == 112,
              "outline point count at 112");
static_assert(offsetof(tagDAXO_SDK_MANUAL_THERMOMETRY, struRuleInfo.struRegionTherm.struRegion.struPos) == 116,
              "outline points from 116, 8 bytes each");
