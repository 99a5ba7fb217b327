#pragma once
// One checked camera of the queue page with its checked queue regions.

#include <string>
#include <vector>

namespace Tessel
{
struct WaitInLineCameraRegion
{
    int userID = -1; // the device's login handle; -1 while it is not logged in
    int channelNo = 0;
    std::string cameraName;
    std::vector<int> regionIDs; // 1 to 3, in row order
};
} // namespace Tessel
