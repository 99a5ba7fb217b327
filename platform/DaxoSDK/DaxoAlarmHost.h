#pragma once
// Device network library: the input records of alarm hosts (auxiliary alarms, analog sensors, switches,
// value and data uploads) and the alarms of external equipment. Only the named fields are read.

#include <cstddef>

// Auxiliary alarm result (command 0x2820).
struct tagDAXO_AUX_ALARM_RESULT
{
    unsigned char byRes1[4];
    unsigned int dwChannel;    // channel number, for a PIR alarm
    unsigned char byAlarmType; // 1 PIR, 2 wireless input, 3 help input
    unsigned char byRes2[36];
    unsigned char byWirelessInputNo;
    unsigned char byRes3[294];
};
static_assert(sizeof(tagDAXO_AUX_ALARM_RESULT) == 340, "auxiliary alarm of 340 bytes");
static_assert(offsetof(tagDAXO_AUX_ALARM_RESULT, dwChannel) == 4 &&
                  offsetof(tagDAXO_AUX_ALARM_RESULT, byAlarmType) == 8 &&
                  offsetof(tagDAXO_AUX_ALARM_RESULT, byWirelessInputNo) == 45,
              "auxiliary alarm fields");

// Analog sensor alarm (command 0x1121).
struct tagDAXO_SENSOR_ALARM
{
    unsigned char byRes1[8];
    char szSensorName[32]; // zero byte only when shorter
    unsigned char bySensorNo;
    unsigned char byRes2;
    unsigned char byAlarmKind; // 1 to 8, 255 fault
    unsigned char byRes3[37];
};
static_assert(sizeof(tagDAXO_SENSOR_ALARM) == 80, "sensor alarm of 80 bytes");
static_assert(offsetof(tagDAXO_SENSOR_ALARM, szSensorName) == 8 && offsetof(tagDAXO_SENSOR_ALARM, bySensorNo) == 40 &&
                  offsetof(tagDAXO_SENSOR_ALARM, byAlarmKind) == 42,
              "sensor alarm fields");

// Switch alarm (command 0x1122).
struct tagDAXO_SWITCH_ALARM
{
    unsigned char byRes1[4];
    char szSwitchName[32];     // zero byte only when shorter
    unsigned short wSwitchNo;  // counted from 0
    unsigned char byAlarmKind; // 1 to 3
    unsigned char byRes2[41];
};
static_assert(sizeof(tagDAXO_SWITCH_ALARM) == 80, "switch alarm of 80 bytes");
static_assert(offsetof(tagDAXO_SWITCH_ALARM, szSwitchName) == 4 && offsetof(tagDAXO_SWITCH_ALARM, wSwitchNo) == 36 &&
                  offsetof(tagDAXO_SWITCH_ALARM, byAlarmKind) == 38,
              "switch alarm fields");

// Analog value upload (command 0x1120).
struct tagDAXO_SENSOR_VALUE_UPLOAD
{
    unsigned char byRes1[40];
    unsigned char bySensorNo;
    unsigned char byRes2[3];
    float fValue;
    unsigned char byRes3[32];
};
static_assert(sizeof(tagDAXO_SENSOR_VALUE_UPLOAD) == 80, "value upload of 80 bytes");
static_assert(offsetof(tagDAXO_SENSOR_VALUE_UPLOAD, bySensorNo) == 40 &&
                  offsetof(tagDAXO_SENSOR_VALUE_UPLOAD, fValue) == 44,
              "value upload fields");

// Alarm data upload (command 0x1129).
struct tagDAXO_ALARMHOST_DATA_UPLOAD
{
    unsigned char byRes1[4];
    unsigned char byDataType; // only 1 is handled
    unsigned char byRes2[3];
    unsigned char byValue1;
    unsigned char byValue2; // 1 or 2: the record made
    unsigned char byRes3[2];
    int iValues[5]; // values 3 to 7
    unsigned char byRes4[48];
};
static_assert(sizeof(tagDAXO_ALARMHOST_DATA_UPLOAD) == 80, "data upload of 80 bytes");
static_assert(offsetof(tagDAXO_ALARMHOST_DATA_UPLOAD, byDataType) == 4 &&
                  offsetof(tagDAXO_ALARMHOST_DATA_UPLOAD, byValue1) == 8 &&
                  offsetof(tagDAXO_ALARMHOST_DATA_UPLOAD, byValue2) == 9 &&
                  offsetof(tagDAXO_ALARMHOST_DATA_UPLOAD, iValues) == 12,
              "data upload fields");

// Alarm of external equipment (command 0x1128).
struct tagDAXO_EXTERNAL_DEVICE_ALARM
{
    unsigned char byRes1[4];
    unsigned char byDeviceKind; // 1 UPS, 2 switching power supply, 3 gas detection, 4 temperature and humidity
    unsigned char byRes2[4];
    unsigned char byValue1;
    unsigned char byValue2;
    unsigned char byRes3;
    int iValue3;
    unsigned char byRes4[80];
};
static_assert(sizeof(tagDAXO_EXTERNAL_DEVICE_ALARM) == 96, "external equipment alarm of 96 bytes");
static_assert(offsetof(tagDAXO_EXTERNAL_DEVICE_ALARM, byDeviceKind) == 4 &&
                  offsetof(tagDAXO_EXTERNAL_DEVICE_ALARM, byValue1) == 9 &&
                  offsetof(tagDAXO_EXTERNAL_DEVICE_ALARM, byValue2) == 10 &&
                  offsetof(tagDAXO_EXTERNAL_DEVICE_ALARM, iValue3) == 12,
              "external equipment alarm fields");
