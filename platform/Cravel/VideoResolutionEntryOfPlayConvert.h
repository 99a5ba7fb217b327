#pragma once
// Capability library: one resolution a recorder can convert a playback stream to.

#include <string>

namespace Cravel
{
struct VideoResolutionEntryOfPlayConvert
{
    int iIndex = 0;
    int iWidth = 0;
    int iHeight = 0;
    std::string strName; // e.g. "704*576"
    // Frame rates and bit rates the converted stream may take, as the device lists them.
    std::string strFrameRates;
    std::string strBitRates;

    bool operator==(const VideoResolutionEntryOfPlayConvert& other) const
    {
        return iIndex == other.iIndex && iWidth == other.iWidth && iHeight == other.iHeight &&
               strName == other.strName && strFrameRates == other.strFrameRates && strBitRates == other.strBitRates;
    }
};
} // namespace Cravel
