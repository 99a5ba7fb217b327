#pragma once
// Access-control gateway: the event record that comes with every gateway event (912 bytes). The client
// reads the fields named here; the other bytes are copied and not read.

#include <cstddef>

namespace Zebo
{
struct struZeboEventInfo
{
    unsigned char byRes1[64];
    int iEventCode;
    unsigned char byRes2[8];
    char szDeviceGUID[512];        // zero-terminated
    char szOccurTime[32];          // date-time text, zero-terminated
    char szDescription[260];       // zero-terminated
    unsigned long long ullPicLen;  // 0: no first picture
    unsigned char* pPicData;       // valid only during the callback
    unsigned long long ullPicLen2; // 0: no second picture
    unsigned char* pPicData2;      // valid only during the callback
};
static_assert(sizeof(struZeboEventInfo) == 912, "gateway event record of 912 bytes");
static_assert(offsetof(struZeboEventInfo, iEventCode) == 64, "event code at byte 64");
static_assert(offsetof(struZeboEventInfo, szDeviceGUID) == 76, "device GUID at byte 76");
static_assert(offsetof(struZeboEventInfo, szOccurTime) == 588, "occurred time at byte 588");
static_assert(offsetof(struZeboEventInfo, szDescription) == 620, "description at byte 620");
static_assert(offsetof(struZeboEventInfo, ullPicLen) == 880, "first picture length at byte 880");
static_assert(offsetof(struZeboEventInfo, pPicData) == 888, "first picture at byte 888");
static_assert(offsetof(struZeboEventInfo, ullPicLen2) == 896, "second picture length at byte 896");
static_assert(offsetof(struZeboEventInfo, pPicData2) == 904, "second picture at byte 904");
} // namespace Zebo
