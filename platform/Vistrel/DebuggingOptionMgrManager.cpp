#include <Vistrel/DebuggingOptionMgrManager.h>

namespace Vistrel
{
bool CDebuggingOptionMgrManager::IsEnableUpgradeServer() const
{
    return m_bEnableUpgradeServer.load();
}

void CDebuggingOptionMgrManager::SetEnableUpgradeServer(bool enable)
{
    m_bEnableUpgradeServer.store(enable);
}
} // namespace Vistrel
