#pragma once
// Device network library: the alarmer record handed with every device alarm.

#include <cstddef>

// Who raised an alarm (372 bytes); the client reads only the login handle.
struct DAXO_ALARMER
{
    unsigned char byRes1[8];
    int lUserID; // login handle of the device login that raised the alarm
    unsigned char byRes2[360];
};
static_assert(sizeof(DAXO_ALARMER) == 372, "alarmer record of 372 bytes");
static_assert(offsetof(DAXO_ALARMER, lUserID) == 8, "login handle at byte 8");
