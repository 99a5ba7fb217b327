#include <Vistrel/ClientConfigManager.h>

namespace Vistrel
{
int CClientConfigManager::GetClientLanguage() const
{
    return m_language;
}

void CClientConfigManager::SetClientLanguage(int language)
{
    m_language = language;
}

int CClientConfigManager::GetVersionType() const
{
    return m_versionType;
}

void CClientConfigManager::SetVersionType(int versionType)
{
    m_versionType = versionType;
}
} // namespace Vistrel
