#pragma once
// Device network library: video intercom alarms (command 0x1133) and uploaded intercom events (0x1132).
// Only the named fields are read.

#include <cstddef>

struct tagDAXO_VIDEO_INTERCOM_ALARM
{
    unsigned char byRes1[12];
    char szDeviceNo[32];       // zero byte only when shorter
    unsigned char byAlarmType; // 1 to 13
    unsigned char byRes2[39];
    unsigned char byZoneType; // for alarm type 1
    unsigned char byRes3[475];
};
static_assert(sizeof(tagDAXO_VIDEO_INTERCOM_ALARM) == 560, "intercom alarm of 560 bytes");
static_assert(offsetof(tagDAXO_VIDEO_INTERCOM_ALARM, szDeviceNo) == 12 &&
                  offsetof(tagDAXO_VIDEO_INTERCOM_ALARM, byAlarmType) == 44 &&
                  offsetof(tagDAXO_VIDEO_INTERCOM_ALARM, byZoneType) == 84,
              "intercom alarm fields");

struct tagDAXO_VIDEO_INTERCOM_UNLOCK
{
    unsigned char byUnlockType; // 1 to 9
    unsigned char byRes[3];
    char szUnlockSource[32]; // zero byte only when shorter
};

struct tagDAXO_VIDEO_INTERCOM_EVENT
{
    unsigned char byRes1[44];
    unsigned char byEventType; // 1 unlock, 2 read receipt
    unsigned char byRes2[3];
    union
    {
        tagDAXO_VIDEO_INTERCOM_UNLOCK struUnlock; // event type 1
        char szEventText[36];                     // event type 2; zero byte only when shorter
    } uEvent;
    unsigned int dwPicDataLen; // 0: no picture
    unsigned char* pPicData;   // valid only during the callback
    unsigned char byRes3[472];
};
static_assert(sizeof(tagDAXO_VIDEO_INTERCOM_EVENT) == 568, "intercom event of 568 bytes");
static_assert(offsetof(tagDAXO_VIDEO_INTERCOM_EVENT, byEventType) == 44 &&
                  offsetof(tagDAXO_VIDEO_INTERCOM_EVENT, uEvent) == 48 &&
                  offsetof(tagDAXO_VIDEO_INTERCOM_EVENT, uEvent.struUnlock.szUnlockSource) == 52 &&
                  offsetof(tagDAXO_VIDEO_INTERCOM_EVENT, dwPicDataLen) == 84 &&
                  offsetof(tagDAXO_VIDEO_INTERCOM_EVENT, pPicData) == 88,
              "intercom event fields");
