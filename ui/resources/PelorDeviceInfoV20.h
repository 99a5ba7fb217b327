#pragma once
// The record of one device found by the discovery protocol (344 bytes). The recorder edition's add-channel
// dialog fills it from the discovery library's notices; the discovery tools read and change it.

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
    char szIPv6Address[46] = {};
    char szIPv6Gateway[46] = {};
    char szSoftwareVersion[20] = {};
    char szDSPVersion[20] = {};
    char szBootTime[24] = {};
    char szDevDesc[24] = {};
    std::uint32_t dwDeviceType = 0;
    std::int32_t iPort = 0;
    std::uint32_t dwChannelCount = 0;
    std::uint32_t dwFurtherCount = 0;
    std::uint8_t byRes3 = 1; // set in every record the protocol sends
    std::uint8_t bySupport = 0; // bit 0 IPv4, bit 1 IPv6
    std::uint8_t byIPv6MaskLen = 0;
    std::uint8_t byRes4 = 0;
    // Reserved and zero in what discovery fills; the discovery tools read it as their gateway flag.
    std::uint8_t byGatewayFlag = 0;
    std::uint8_t byRes5[3] = {};
};
typedef tagPelorDeviceInfoV20 PELOR_DEVICE_INFO_V20;
static_assert(sizeof(tagPelorDeviceInfoV20) == 344, "discovery record of 344 bytes");
static_assert(offsetof(tagPelorDeviceInfoV20, szMac) == 64, "MAC at 64");
static_assert(offsetof(tagPelorDeviceInfoV20, szIPv4Address) == 84, "address at 84");
static_assert(offsetof(tagPelorDeviceInfoV20, szIPv4SubnetMask) == 104, "mask at 104");
static_assert(offsetof(tagPelorDeviceInfoV20, szIPv4Gateway) == 124, "gateway at 124");
static_assert(offsetof(tagPelorDeviceInfoV20, szIPv6Address) == 140, "IPv6 address at 140");
static_assert(offsetof(tagPelorDeviceInfoV20, szIPv6Gateway) == 186, "IPv6 gateway at 186");
static_assert(offsetof(tagPelorDeviceInfoV20, szSoftwareVersion) == 232, "software version at 232");
static_assert(offsetof(tagPelorDeviceInfoV20, szDevDesc) == 296, "description at 296");
static_assert(offsetof(tagPelorDeviceInfoV20, dwDeviceType) == 320, "device type at 320");
static_assert(offsetof(tagPelorDeviceInfoV20, iPort) == 324, "port at 324");
static_assert(offsetof(tagPelorDeviceInfoV20, dwChannelCount) == 328, "channel count at 328");
static_assert(offsetof(tagPelorDeviceInfoV20, byRes3) == 336, "the set byte at 336");
static_assert(offsetof(tagPelorDeviceInfoV20, bySupport) == 337, "IP versions at 337");
static_assert(offsetof(tagPelorDeviceInfoV20, byIPv6MaskLen) == 338, "prefix length at 338");
static_assert(offsetof(tagPelorDeviceInfoV20, byGatewayFlag) == 340, "gateway flag at 340");
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::tagPelorDeviceInfoV20)
