#pragma once
// Device discovery library: acts on one device found on the local network, named by its discovery record.
// Every call answers 1 for success.
//
// Call journal: "PELOR_ResetDefaultPasswd" (MAC of the record, result), "PELOR_ModifyDeviceNetParam" (MAC,
// result); never the password or the security code.

#include <cstddef>
#include <cstdint>

// The device record of the discovery protocol: 344 bytes, the MAC address text at offset 64.
constexpr std::size_t PELOR_DEVICE_INFO_SIZE = 344;
constexpr std::size_t PELOR_DEVICE_INFO_MAC_OFFSET = 64;

// A network change request, 436 bytes; zero-filled except the fields set.
struct tagPELOR_NET_PARAM
{
    char szIPv4Address[16];
    char szIPv4SubnetMask[16];
    char szIPv4Gateway[16];
    std::uint8_t byRes1[256];
    std::uint16_t wPort;
    std::uint8_t byRes2[130];
};
static_assert(sizeof(tagPELOR_NET_PARAM) == 436, "network change request of 436 bytes");
static_assert(offsetof(tagPELOR_NET_PARAM, szIPv4SubnetMask) == 16, "mask at 16");
static_assert(offsetof(tagPELOR_NET_PARAM, szIPv4Gateway) == 32, "gateway at 32");
static_assert(offsetof(tagPELOR_NET_PARAM, wPort) == 304, "port at 304");

// deviceInfo: the device's record (PELOR_DEVICE_INFO_SIZE bytes); securityCode: UTF-8.
int PELOR_ResetDefaultPasswd(const void* deviceInfo, const char* securityCode);
// mac and password: UTF-8.
int PELOR_ModifyDeviceNetParam(const char* mac, const char* password, const tagPELOR_NET_PARAM* request);
