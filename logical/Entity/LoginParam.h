#pragma once

#include <string>

namespace tessel
{
// How a device is logged in to, as the device layer reports it. The password is a device credential:
// it is never logged or shown.
struct LoginParam
{
    int iLoginMode = 1;
    std::string strAddress;
    unsigned short usPort = 0;
    std::string strUserName;
    std::string strPassword;
    std::string strDeviceIdentify; // the device's identifier at a resolve server
};
} // namespace tessel
