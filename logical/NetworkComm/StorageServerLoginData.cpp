#include "logical/NetworkComm/StorageServerLoginData.h"

#include <PluginAPI/Entity/LoginParam.h>

#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <zux/zux.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tessel
{
namespace
{
const char* const kLogCategory = "StorageServerLoginData";
const unsigned short kStorageServerType = 202; // with the lowest bit cleared
const unsigned int kChannelsPerGroup = 64;
const int kModuleLogic = 0;
const int kModuleDevice = 1;
const int kErrorInvalidArgument = 3;
const int kErrorNotStorageServer = 100;
const int kErrorUnresolved = 119;

bool Fail(StorageServerLoginData& result, int module, int code)
{
    result.iErrorModule = module;
    result.iErrorCode = code;
    return false;
}

bool FailInDevice(StorageServerLoginData& result)
{
    return Fail(result, kModuleDevice, static_cast<int>(DAXO_GetLastError()));
}

std::string AddressText(const ZUX_ADDRESS& address)
{
    char text[64] = {};
    const unsigned char* b = address.address;
    if (address.family == ZUX_AF_INET)
    {
        std::snprintf(text, sizeof(text), "%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
    }
    else
    {
        std::snprintf(text, sizeof(text), "%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x",
                      b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14],
                      b[15]);
    }
    return text;
}

// Asks the resolve server for the device; false with the device library's error left for the caller.
bool Resolve(const std::string& server, unsigned short serverPort, const std::string& name, const std::string& serial,
             std::string& deviceAddress, unsigned short& devicePort)
{
    char address[DAXO_ADDRESS_LEN] = {};
    unsigned int port = 0;
    const bool ok = DAXO_GetDVRIPByResolveSvr_EX(
        server.c_str(), serverPort, reinterpret_cast<const unsigned char*>(name.data()),
        static_cast<unsigned short>(name.size()), reinterpret_cast<const unsigned char*>(serial.data()),
        static_cast<unsigned short>(serial.size()), address, &port);
    if (ok)
    {
        deviceAddress.assign(address, ::strnlen(address, sizeof(address) - 1));
        devicePort = static_cast<unsigned short>(port);
    }
    return ok;
}

// Appends the channels of group `group` that have a device; false when the configuration cannot be read.
bool ReadChannelGroup(StorageServerLoginData& result, unsigned int group, unsigned int channelCount)
{
    // Some 50 KB: not on the stack.
    const auto config = std::make_unique<tagDAXO_IPPARACFG_V40>();
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(result.iLoginID, DAXO_GET_IPPARACFG_V40, static_cast<int>(group), config.get(),
                           sizeof(tagDAXO_IPPARACFG_V40), &returned))
    {
        return false;
    }
    const unsigned int first = group * kChannelsPerGroup;
    const unsigned int end = std::min(channelCount, first + kChannelsPerGroup);
    for (unsigned int index = first; index < end; ++index)
    {
        const tagDAXO_STREAM_MODE& mode = config->struStreamMode[index - first];
        if (mode.uGetStream.struChanInfo.byDeviceID == 0 && mode.uGetStream.struChanInfo.byDeviceIDHigh == 0)
        {
            continue;
        }
        StorageServerLoginData::ChannelInfo channel;
        channel.iChannelNo = static_cast<int>(config->dwStartDChan + index);
        channel.strName = std::to_string(index + 1);
        channel.bEnable = mode.uGetStream.struChanInfo.byEnable == 1;
        result.vecChannels.push_back(channel);
    }
    return true;
}
} // namespace

namespace details
{
std::vector<std::string> GetAddressByName(const std::string& host)
{
    std::vector<std::string> addresses;
    if (host.empty())
    {
        return addresses;
    }
    ZUX_ADDRINFO* list = nullptr;
    if (ZUX_GetAddressInfo(host.c_str(), &list) != 0)
    {
        Tamber::Error::SetLastError(6, ZUX_GetLastError());
        return addresses;
    }
    for (const ZUX_ADDRINFO* entry = list; entry != nullptr; entry = entry->next)
    {
        if (entry->address.family == ZUX_AF_INET || entry->address.family == ZUX_AF_INET6)
        {
            addresses.push_back(AddressText(entry->address));
        }
    }
    ZUX_FreeAddressInfo(list);
    return addresses;
}
} // namespace details

bool StorageServerLoginData::RequestLoginData(StorageServerLoginData& result, const LoginParam& param)
{
    std::string address = param.strAddress;
    if (ZUX_InetPton(address.c_str(), nullptr) != 0)
    {
        const std::vector<std::string> resolved = details::GetAddressByName(address);
        if (resolved.empty())
        {
            return Fail(result, kModuleLogic, kErrorUnresolved);
        }
        address = resolved.front();
    }

    tagDAXO_DEVICEINFO_V30 info;
    std::memset(&info, 0, sizeof(info));
    switch (param.iLoginMode)
    {
    case 0:
        result.strAddress = address;
        result.usPort = param.usPort;
        break;
    case 2:
    case 3:
    {
        const std::string& identifier = param.strDeviceIdentify;
        bool resolved = param.iLoginMode == 2 &&
                        Resolve(address, param.usPort, std::string(), identifier, result.strAddress, result.usPort);
        if (!resolved)
        {
            resolved = Resolve(address, param.usPort, identifier, std::string(), result.strAddress, result.usPort);
        }
        if (!resolved)
        {
            return FailInDevice(result);
        }
        break;
    }
    default:
        // No request was made, so the library's last error says nothing about this one.
        return Fail(result, kModuleLogic, kErrorInvalidArgument);
    }

    result.iLoginID = DAXO_Login_V30(result.strAddress.c_str(), result.usPort, param.strUserName.c_str(),
                                     param.strPassword.c_str(), &info);
    if (result.iLoginID == -1)
    {
        return FailInDevice(result);
    }
    if ((info.wDevType & ~1u) != kStorageServerType)
    {
        DAXO_Logout_V30(result.iLoginID);
        result.iLoginID = -1;
        return Fail(result, kModuleLogic, kErrorNotStorageServer);
    }

    const unsigned int channelCount = info.byIPChanNum + 256u * info.byHighIPChanNum;
    const unsigned int groups = (channelCount + kChannelsPerGroup - 1) / kChannelsPerGroup;
    for (unsigned int group = 0; group < groups; ++group)
    {
        if (!ReadChannelGroup(result, group, channelCount))
        {
            FailInDevice(result);
            TLOG_WARN(kLogCategory, "Failed to DAXO_GetDVRConfig(DAXO_GET_IPPARACFG_V40), error code: %d, address: %s",
                      result.iErrorCode, param.strAddress.c_str());
            DAXO_Logout_V30(result.iLoginID);
            result.iLoginID = -1;
            // The groups read before belong to a login that is closed now: none of them is to be used.
            result.vecChannels.clear();
            return false;
        }
    }

    result.strSerialNumber.assign(
        reinterpret_cast<const char*>(info.sSerialNumber),
        ::strnlen(reinterpret_cast<const char*>(info.sSerialNumber), sizeof(info.sSerialNumber)));
    result.iDeviceType = info.wDevType;
    result.iDeviceValue1 = info.byDeviceValue1;
    result.iDeviceValue2 = info.byDeviceValue2;
    return true;
}
} // namespace tessel
