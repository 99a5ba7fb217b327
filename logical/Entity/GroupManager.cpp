#include "logical/Entity/GroupManager.h"

namespace tessel
{
void CGroupManager::UninitManager() {}

// No group is loaded yet, so no group holds the reference camera.
void CGroupManager::FindCamerasOfSameDevice(std::vector<Tamber::CScopedRefptr<CCamera>>& /*cameras*/,
                                            unsigned int /*cameraID*/)
{
}
} // namespace tessel
