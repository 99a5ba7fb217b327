#include "logical/Local/LocalDataManager.h"

namespace tessel
{
void CLocalDataManager::InitManager() {}

void CLocalDataManager::UninitManager() {}
} // namespace tessel
