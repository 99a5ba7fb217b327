#pragma once
// Device discovery library: finds the devices of the local network, which announce themselves on the library's
// own thread, and acts on one device named by its discovery record or MAC address. Every call answers 1 for
// success.
//
// Call journal: "PELOR_Start_V30" (result), "PELOR_SendInquiry", "PELOR_Stop", "PELOR_ResetDefaultPasswd" (MAC
// of the record, result), "PELOR_ModifyDeviceNetParam" and "PELOR_ModifyDeviceNetParam_V40" (MAC, result);
// never a password or the security code.

#include <cstddef>
#include <cstdint>

// The device record of the discovery protocol: 344 bytes, the MAC address text at offset 64.
constexpr std::size_t PELOR_DEVICE_INFO_SIZE = 344;
constexpr std::size_t PELOR_DEVICE_INFO_MAC_OFFSET = 64;

// One device notice of the discovery protocol, as the library hands it to the callback (436 bytes). Texts are
// zero-terminated within their width.
struct tagPELOR_DEVICE_INFO
{
    std::uint8_t byRes0[12];
    char szSerialNumber[48];
    char szMAC[20];
    char szIPv4Address[16];
    char szIPv4SubnetMask[16];
    std::uint32_t dwDeviceType;
    std::uint32_t dwPort;
    std::uint32_t dwNumberOfChannel;
    std::uint32_t dwNumberOfHardDisk;
    char szSoftwareVersion[48];
    char szDSPVersion[48];
    char szBootTime[48];
    std::int32_t iResult; // 1 new, 2 changed, 3 gone, 4 new (answer to an inquiry)
    char szDevDesc[24];
    char szOEMinfo[24];
    char szIPv4Gateway[16];
    char szIPv6Address[46];
    char szIPv6Gateway[46];
    std::uint8_t byIPv6MaskLen;
    std::uint8_t bySupport; // bit 0 IPv4, bit 1 IPv6
    std::uint8_t byRes1[2];
};
static_assert(sizeof(tagPELOR_DEVICE_INFO) == 436, "device notice of 436 bytes");
static_assert(offsetof(tagPELOR_DEVICE_INFO, szSerialNumber) == 12, "serial at 12");
static_assert(offsetof(tagPELOR_DEVICE_INFO, szMAC) == 60, "MAC at 60");
static_assert(offsetof(tagPELOR_DEVICE_INFO, szIPv4Address) == 80, "IPv4 at 80");
static_assert(offsetof(tagPELOR_DEVICE_INFO, szIPv4SubnetMask) == 96, "mask at 96");
static_assert(offsetof(tagPELOR_DEVICE_INFO, dwDeviceType) == 112, "type at 112");
static_assert(offsetof(tagPELOR_DEVICE_INFO, dwPort) == 116, "port at 116");
static_assert(offsetof(tagPELOR_DEVICE_INFO, dwNumberOfChannel) == 120, "channels at 120");
static_assert(offsetof(tagPELOR_DEVICE_INFO, dwNumberOfHardDisk) == 124, "further count at 124");
static_assert(offsetof(tagPELOR_DEVICE_INFO, szSoftwareVersion) == 128, "software version at 128");
static_assert(offsetof(tagPELOR_DEVICE_INFO, szDSPVersion) == 176, "DSP version at 176");
static_assert(offsetof(tagPELOR_DEVICE_INFO, szBootTime) == 224, "boot time at 224");
static_assert(offsetof(tagPELOR_DEVICE_INFO, iResult) == 272, "result at 272");
static_assert(offsetof(tagPELOR_DEVICE_INFO, szDevDesc) == 276, "description at 276");
static_assert(offsetof(tagPELOR_DEVICE_INFO, szIPv4Gateway) == 324, "gateway at 324");
static_assert(offsetof(tagPELOR_DEVICE_INFO, szIPv6Address) == 340, "IPv6 at 340");
static_assert(offsetof(tagPELOR_DEVICE_INFO, szIPv6Gateway) == 386, "IPv6 gateway at 386");
static_assert(offsetof(tagPELOR_DEVICE_INFO, byIPv6MaskLen) == 432, "prefix length at 432");
static_assert(offsetof(tagPELOR_DEVICE_INFO, bySupport) == 433, "IP versions at 433");

// Called on a thread of the library for every notice until PELOR_Stop returns.
using PELOR_DEVICE_FIND_CALLBACK = void (*)(const tagPELOR_DEVICE_INFO* info, void* user);

// Errors of PELOR_GetLastError.
constexpr unsigned int PELOR_ERROR_DEVICE_LOCKED = 2018;
constexpr unsigned int PELOR_ERROR_PASSWORD = 2024;
constexpr unsigned int PELOR_ERROR_NO_DEVICE = 2001;

// A network change request, 436 bytes; zero-filled except the fields set.
struct tagPELOR_NET_PARAM
{
    char szIPv4Address[16];
    char szIPv4SubnetMask[16];
    char szIPv4Gateway[16];
    char szIPv6Address[128];
    char szIPv6Gateway[128];
    std::uint16_t wPort;
    std::uint8_t byIPv6MaskLen;
    std::uint8_t byRes2[129];
};
static_assert(sizeof(tagPELOR_NET_PARAM) == 436, "network change request of 436 bytes");
static_assert(offsetof(tagPELOR_NET_PARAM, szIPv4SubnetMask) == 16, "mask at 16");
static_assert(offsetof(tagPELOR_NET_PARAM, szIPv4Gateway) == 32, "gateway at 32");
static_assert(offsetof(tagPELOR_NET_PARAM, szIPv6Address) == 48, "IPv6 address at 48");
static_assert(offsetof(tagPELOR_NET_PARAM, szIPv6Gateway) == 176, "IPv6 gateway at 176");
static_assert(offsetof(tagPELOR_NET_PARAM, wPort) == 304, "port at 304");
static_assert(offsetof(tagPELOR_NET_PARAM, byIPv6MaskLen) == 306, "prefix length at 306");

// deviceInfo: the device's record (PELOR_DEVICE_INFO_SIZE bytes); securityCode: UTF-8.
int PELOR_ResetDefaultPasswd(const void* deviceInfo, const char* securityCode);
// mac and password: UTF-8.
int PELOR_ModifyDeviceNetParam(const char* mac, const char* password, const tagPELOR_NET_PARAM* request);

// Starts discovery: every device of the network announces itself (result 1), then every change follows. 1 on
// success; `flag` is passed as the library's callers pass it (1).
int PELOR_Start_V30(PELOR_DEVICE_FIND_CALLBACK callback, int flag, void* user);
// Asks every device to announce itself again (result 4).
int PELOR_SendInquiry();
// Ends discovery; when it returns no callback runs and none follows.
int PELOR_Stop();
// Changes a device's network parameters. `answer` (size bytes, at least 2) gets, on a refused password, the
// attempts left at byte 0 and, on a lock, the minutes of the lock at byte 1.
int PELOR_ModifyDeviceNetParam_V40(const char* mac, const char* password, const tagPELOR_NET_PARAM* request,
                                   unsigned char* answer, unsigned int size);
// The calling thread's last error.
unsigned int PELOR_GetLastError();
