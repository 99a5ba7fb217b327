#pragma once
// Device network library: the Contact-ID report of an alarm host (command 0x1127, 168 bytes). The client
// reads the fields named here; the other bytes are copied and not read.

#include <cstddef>

struct tagDAXO_CID_ALARM
{
    unsigned char byRes1[4];
    char sCIDCode[4]; // qualifier digit and event code, not terminated when full
    unsigned char byRes2[48];
    char sCenterAccount[6];     // not terminated when full
    unsigned char byReportType; // 1 to 7, other values: none
    unsigned char byUserType;   // 0 network, 1 keypad, 2 telephone user
    char sUserName[32];         // not terminated when full
    unsigned short wKeyUserNo;  // 0xFFFF: none
    unsigned char byKeypadNo;   // 0xFF: none
    unsigned char bySubSysNo;   // 0xFF: none
    unsigned short wZoneNo;     // from 0; 0xFFFF: none
    unsigned char byChannelNo;  // 0xFF: none
    unsigned char byDiskNo;     // 0xFF: none
    unsigned short wModuleAddr; // 0xFFFF: none
    unsigned char byRes3[34];
    char sSerialNo[9]; // not terminated when full
    unsigned char byRes4[19];
};
static_assert(sizeof(tagDAXO_CID_ALARM) == 168, "Contact-ID report of 168 bytes");
static_assert(offsetof(tagDAXO_CID_ALARM, sCIDCode) == 4, "CID code at byte 4");
static_assert(offsetof(tagDAXO_CID_ALARM, sCenterAccount) == 56, "center account at byte 56");
static_assert(offsetof(tagDAXO_CID_ALARM, byReportType) == 62, "report type at byte 62");
static_assert(offsetof(tagDAXO_CID_ALARM, byUserType) == 63, "user type at byte 63");
static_assert(offsetof(tagDAXO_CID_ALARM, sUserName) == 64, "user name at byte 64");
static_assert(offsetof(tagDAXO_CID_ALARM, wKeyUserNo) == 96, "keypad user number at byte 96");
static_assert(offsetof(tagDAXO_CID_ALARM, byKeypadNo) == 98, "keypad number at byte 98");
static_assert(offsetof(tagDAXO_CID_ALARM, bySubSysNo) == 99, "sub-system number at byte 99");
static_assert(offsetof(tagDAXO_CID_ALARM, wZoneNo) == 100, "zone number at byte 100");
static_assert(offsetof(tagDAXO_CID_ALARM, byChannelNo) == 102, "channel number at byte 102");
static_assert(offsetof(tagDAXO_CID_ALARM, byDiskNo) == 103, "disk number at byte 103");
static_assert(offsetof(tagDAXO_CID_ALARM, wModuleAddr) == 104, "module address at byte 104");
static_assert(offsetof(tagDAXO_CID_ALARM, sSerialNo) == 140, "serial number at byte 140");
