#pragma once
// Capability library: JSON capability calls.

#include <Cravel/FaceSearchCapabilities.h>
#include <Cravel/ImagesComparisionCapbility.h>
#include <Cravel/PersonQueue.h>

namespace Cravel
{
class JsonCapApp
{
public:
    static bool GetImagesComparisionCapability(ImagesComparisionCapbility& capability, unsigned int& status,
                                               int loginID);
    // The option lists of the device's JSON capture search (its entry's "captureSearch"); false (the error code
    // as the network library's last error) for an unknown login or a device without one.
    static bool GetCaptureSearchCapability(CaptureSearchCapbility& cap, unsigned int& status, int loginID);
    // The channel's queue statistics (CravelSim::SetQueueRegions); false with the code in error (0 on success)
    // for an unknown login or a channel without queue regions.
    static bool GetWaitInLineDataSearchCap(WaitInLineDataSearchCap& cap, unsigned int& error, int loginID, int channel);
};
} // namespace Cravel
