#pragma once
// The group tree. Groups, their nodes and the saving of their order come with the group-manager work; the
// logic shut-down already stops it.

#include <Tamber/ScopedRefptr.h>

#include <vector>

namespace tessel
{
class CCamera;

class CGroupManager
{
public:
    void UninitManager();

    // The other cameras of the reference camera's device, in ascending group ID and then in each group's
    // order; the vector keeps its contents when no group holds the reference camera.
    void FindCamerasOfSameDevice(std::vector<Tamber::CScopedRefptr<CCamera>>& cameras, unsigned int cameraID);
};
} // namespace tessel
