#pragma once
// Login to a storage server and the reading of its IP channels. The login stays open on success; the
// caller logs out. A failed login never leaves one open.

#include <string>
#include <vector>

namespace tessel
{
struct LoginParam;

namespace details
{
// The addresses of a host name as texts: IPv4 "a.b.c.d", IPv6 eight "%02x%02x" groups joined by ':'.
// Empty for an empty host, and when it does not resolve (last error: module 6, the runtime's code).
std::vector<std::string> GetAddressByName(const std::string& host);
} // namespace details

struct StorageServerLoginData
{
    // One IP channel that has a device assigned.
    struct ChannelInfo
    {
        int iChannelNo = 0;
        std::string strName; // the channel's index plus one
        int iValid = 1;
        bool bHasDevice = true;
        bool bEnable = false;
    };

    int iLoginID = 0;
    std::string strSerialNumber;
    int iDeviceType = 0;
    int iDeviceValue1 = 0;
    std::string strAddress; // the address and port logged in to
    unsigned short usPort = 0;
    int iErrorModule = 0; // the error pair of a failed login: 0 the logic layer, 1 the device library
    int iErrorCode = 0;
    int iDeviceValue2 = 0;
    std::vector<ChannelInfo> vecChannels;

    // Login modes 0 (direct), 2 and 3 (through a resolve server at the parameters' address).
    static bool RequestLoginData(StorageServerLoginData& result, const LoginParam& param);
};
} // namespace tessel
