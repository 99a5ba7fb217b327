#pragma once
// What every picture a device found carries: when and where it was taken and where the device keeps it.

#include <ctime>
#include <string>

namespace Rekmo
{
struct PictureInfo
{
    std::time_t tTime = 0;
    int iChannelNo = 0;
    std::string strCameraName; // local 8-bit encoding
    // The picture on the device: "http://<address>:<port>/picture/...", fetched with the device login.
    std::string strPictureUrl;
    int iSimilarity = 0; // percent, where the search compares
};
} // namespace Rekmo
