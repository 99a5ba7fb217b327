#pragma once
// Capability library: JSON capability calls.

#include <Cravel/FaceSearchCapabilities.h>
#include <Cravel/ImagesComparisionCapbility.h>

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
};
} // namespace Cravel
