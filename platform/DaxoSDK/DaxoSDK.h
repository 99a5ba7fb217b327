#pragma once
// Device network library: start-up, local configuration, log file and connection settings.

#include <cstddef>

// Local configuration of the library, exchanged as a whole (512 bytes).
struct tagDAXO_SDKLOCAL_CFG
{
    unsigned char byKeyEnable; // 1 when a key number is in use
    unsigned char byRes1[2];
    unsigned char byKeyNumber; // low 8 bits of the key number
    unsigned char byRes2[380];
    unsigned char byKeyBlock[128]; // key block derived from the key text
};
static_assert(sizeof(tagDAXO_SDKLOCAL_CFG) == 512, "the library exchanges exactly 512 bytes");
static_assert(offsetof(tagDAXO_SDKLOCAL_CFG, byKeyNumber) == 3, "key number at byte 3");
static_assert(offsetof(tagDAXO_SDKLOCAL_CFG, byKeyBlock) == 384, "key block at byte 384");

// Local setting kinds of DAXO_SetSDKLocalCfg.
constexpr int DAXO_SDK_LOCAL_CFG_TYPE_CHECK_DEV = 10; // buffer: two 32-bit values, then 256 bytes

bool DAXO_Init();
bool DAXO_Cleanup();
bool DAXO_GetSDKLocalConfig(tagDAXO_SDKLOCAL_CFG* config);
bool DAXO_SetSDKLocalConfig(tagDAXO_SDKLOCAL_CFG* config);
bool DAXO_SetLogToFile(int level, const char* folder, bool autoDelete);
bool DAXO_SetConnectTime(unsigned int waitMs, unsigned int tryTimes);
bool DAXO_SetNetworkEnvironment(unsigned int env);
bool DAXO_SetSDKLocalCfg(int type, const void* buffer);
// Error code of the last refused call; 0 after a call that succeeded.
unsigned int DAXO_GetLastError();
