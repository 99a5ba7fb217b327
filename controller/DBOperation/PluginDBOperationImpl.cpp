#include "controller/DBOperation/PluginDBOperationImpl.h"

namespace tessel
{
CPluginDBOperationImpl::CPluginDBOperationImpl(const std::string& name) : m_strDBName(name) {}

bool CPluginDBOperationImpl::ImportDB2x(const QString& path)
{
    const QString name = QString::fromStdString(m_strDBName);
    if (!path.endsWith(name, Qt::CaseSensitive))
    {
        return false;
    }
    return ImportSingleDB2x(m_strError, path, name);
}

void CPluginDBOperationImpl::GetDBNames(std::vector<std::string>& names) const
{
    names.clear();
    names.push_back(m_strDBName);
}
} // namespace tessel
