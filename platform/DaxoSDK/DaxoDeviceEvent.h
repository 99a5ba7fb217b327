#pragma once
// Device network library: hardware events of matrix devices, satellite positions of mobile devices and
// vandal-proof alarms. Only the named fields are read.

#include <DaxoSDK/DaxoTimeEx.h>

#include <cstddef>

// Matrix event (command 0x1104), always exactly this long.
struct tagDAXO_MATRIX_ALARM
{
    unsigned char byRes1[4];
    unsigned char byEventKind;
    unsigned char byBoardNo; // the sub-board concerned, or the board a sub-system sits on
    unsigned char byRes2[2];
    unsigned char bySubSystemNo[8]; // 0 marks an empty entry
    int iTemperature;               // hundredths of a degree
    unsigned char byMainBoard;      // non-zero: the temperature is the main board's
    unsigned char byRes3[3];
    unsigned char byFanException[32]; // index i: fan i + 1
    unsigned char byRes4[100];
};
static_assert(sizeof(tagDAXO_MATRIX_ALARM) == 156, "matrix event of 156 bytes");
static_assert(offsetof(tagDAXO_MATRIX_ALARM, byEventKind) == 4 && offsetof(tagDAXO_MATRIX_ALARM, byBoardNo) == 5 &&
                  offsetof(tagDAXO_MATRIX_ALARM, bySubSystemNo) == 8 &&
                  offsetof(tagDAXO_MATRIX_ALARM, iTemperature) == 16 &&
                  offsetof(tagDAXO_MATRIX_ALARM, byMainBoard) == 20 &&
                  offsetof(tagDAXO_MATRIX_ALARM, byFanException) == 24,
              "matrix event fields");

// Satellite position report (command 0x1202).
struct tagDAXO_GPSALARMINFO
{
    unsigned char byRes1[32];
    tagDAXO_TIME_EX struGpsTime;
    unsigned int dwLongitude; // hundredths of a second of arc
    unsigned int dwLatitude;
    unsigned char byRes2[4];
    unsigned int dwDirection; // hundredths of a degree
    unsigned char byRes3[12];
    unsigned short wSpeed;
    char cLongitudeType; // hemisphere letter
    char cLatitudeType;
    unsigned char byRes4[4];
};
static_assert(sizeof(tagDAXO_GPSALARMINFO) == 76, "position report of 76 bytes");
static_assert(offsetof(tagDAXO_GPSALARMINFO, struGpsTime) == 32 && offsetof(tagDAXO_GPSALARMINFO, dwLongitude) == 40 &&
                  offsetof(tagDAXO_GPSALARMINFO, dwLatitude) == 44 &&
                  offsetof(tagDAXO_GPSALARMINFO, dwDirection) == 52 && offsetof(tagDAXO_GPSALARMINFO, wSpeed) == 68 &&
                  offsetof(tagDAXO_GPSALARMINFO, cLongitudeType) == 70 &&
                  offsetof(tagDAXO_GPSALARMINFO, cLatitudeType) == 71,
              "position report fields");

// Vandal-proof alarm of a camera channel (command 0x4013).
struct tagDAXO_VANDALPROOF_ALARM
{
    unsigned char byRes1[159];
    unsigned char byChannel;
    unsigned char byRes2[256];
};
static_assert(sizeof(tagDAXO_VANDALPROOF_ALARM) == 416, "vandal-proof alarm of 416 bytes");
static_assert(offsetof(tagDAXO_VANDALPROOF_ALARM, byChannel) == 159, "vandal-proof alarm channel");
