#pragma once
// The record of one device found by the discovery protocol, as the discovery library lays it out (344 bytes).
// The recorder edition's add-channel dialog fills it; the discovery tools read and change it.

#include <QtCore/QMetaType>

#include <cstddef>
#include <cstdint>

namespace Tessel
{
struct tagPelorDeviceInfoV20
{
    char szSerialNumber[64] = {};
    char szMac[20] = {};
    char szIPv4Address[20] = {};
    char szIPv4SubnetMask[20] = {};
    char szIPv4Gateway[16] = {};
    std::uint8_t byRes1[92] = {};
    char szSoftwareVersion[92] = {};
    std::int32_t iPort = 0;
    std::uint8_t byRes2[8] = {};
    std::uint8_t byRes3 = 1; // set in every record the protocol sends
    std::uint8_t byRes4[3] = {};
    std::uint8_t byGatewayFlag = 0; // non-zero: the gateway is shown and may be changed
    std::uint8_t byRes5[3] = {};
};
static_assert(sizeof(tagPelorDeviceInfoV20) == 344, "discovery record of 344 bytes");
static_assert(offsetof(tagPelorDeviceInfoV20, szMac) == 64, "MAC at 64");
static_assert(offsetof(tagPelorDeviceInfoV20, szIPv4Address) == 84, "address at 84");
static_assert(offsetof(tagPelorDeviceInfoV20, szIPv4SubnetMask) == 104, "mask at 104");
static_assert(offsetof(tagPelorDeviceInfoV20, szIPv4Gateway) == 124, "gateway at 124");
static_assert(offsetof(tagPelorDeviceInfoV20, szSoftwareVersion) == 232, "software version at 232");
static_assert(offsetof(tagPelorDeviceInfoV20, iPort) == 324, "port at 324");
static_assert(offsetof(tagPelorDeviceInfoV20, byRes3) == 336, "the set byte at 336");
static_assert(offsetof(tagPelorDeviceInfoV20, byGatewayFlag) == 340, "gateway flag at 340");
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::tagPelorDeviceInfoV20)
