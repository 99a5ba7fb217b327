#pragma once

#include <string>

namespace tessel
{
// How a device is logged in to, as the device layer reports it. The password is a device credential:
// it is never logged or shown. The layout is shared with the plug-ins: fields are only ever appended.
struct LoginParam
{
    int iLoginMode = 1;
    std::string strAddress;
    unsigned short usPort = 0;
    std::string strUserName;
    std::string strPassword;
    std::string strDeviceIdentify; // the device's identifier at a resolve server
    // 1 when the receiver is to log the device in again with these settings (a change of its login data); 0 in
    // what the device layer reports.
    int iLoginAgain = 0;
};
} // namespace tessel
