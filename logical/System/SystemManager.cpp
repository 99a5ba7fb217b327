#include "logical/System/SystemManager.h"

#include "logical/System/SystemConfig.h"

namespace tessel
{
CSystemManager::CSystemManager() : m_pSystemConfig(std::make_unique<CSystemConfig>()) {}

CSystemManager::~CSystemManager() = default;

void CSystemManager::InitManager() {}

void CSystemManager::UninitManager() {}

ISystemConfig* CSystemManager::GetSystemConfig() const
{
    return m_pSystemConfig.get();
}
} // namespace tessel
