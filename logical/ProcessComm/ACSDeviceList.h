#pragma once
// The IDs of the access-control devices the video-wall process knows.

#include <string>
#include <vector>

namespace Tessel
{
struct ACSDeviceList
{
    bool bValid = false;
    std::vector<std::string> vecDeviceIDs;

    // Every "deviceID" child of its "DeviceList" element; valid with at least one.
    void Parse(const std::string& text);
};
} // namespace Tessel
