#pragma once
// Turns the camera IDs a live view is given into cameras; supplied by whoever owns the play window.

namespace tessel
{
class ICamera;
}

class CLiveViewControllerPlugin
{
public:
    virtual ~CLiveViewControllerPlugin() = default;
    // Null when no camera has this ID.
    virtual tessel::ICamera* ConverIdToPointer(unsigned int cameraID) const = 0;
};
