#include "logical/Entity/ViewManager.h"

namespace tessel
{
void CViewManager::InitManager() {}

void CViewManager::UninitManager() {}
} // namespace tessel
