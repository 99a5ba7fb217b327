#pragma once
// Capability library: one resolution a recorder can convert a playback stream to.

#include <string>
#include <vector>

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
    // What a playback menu offers at this resolution, in the device's codes: the resolution, its frame rates,
    // and its bitrates either as a list or as a free range with a suggested value (Kbps).
    int iResolution = 0;
    std::vector<int> vecFrameRate;
    int iBitrateMin = 0;
    int iBitrateMax = 0;
    int iBitrateDefault = 0;
    bool bBitrateList = true;
    std::vector<int> vecBitrate;

    bool operator==(const VideoResolutionEntryOfPlayConvert& other) const
    {
        return iIndex == other.iIndex && iWidth == other.iWidth && iHeight == other.iHeight &&
               strName == other.strName && strFrameRates == other.strFrameRates && strBitRates == other.strBitRates &&
               iResolution == other.iResolution && vecFrameRate == other.vecFrameRate &&
               iBitrateMin == other.iBitrateMin && iBitrateMax == other.iBitrateMax &&
               iBitrateDefault == other.iBitrateDefault && bBitrateList == other.bBitrateList &&
               vecBitrate == other.vecBitrate;
    }
};
} // namespace Cravel
