#include <OxelGUIToolkit/ModelKeyMapping.h>

namespace OxelGUIToolkit
{
void CModelKeyMapping::AddMapping(int column, int role, int sourceColumn, int sourceRole)
{
    m_mappings.insert(qMakePair(column, role), qMakePair(sourceColumn, sourceRole));
}

void CModelKeyMapping::ClearMappings()
{
    m_mappings.clear();
}

bool CModelKeyMapping::FindMapping(int column, int role, int& sourceColumn, int& sourceRole) const
{
    const auto found = m_mappings.constFind(qMakePair(column, role));
    if (found == m_mappings.constEnd())
    {
        return false;
    }
    sourceColumn = found->first;
    sourceRole = found->second;
    return true;
}
} // namespace OxelGUIToolkit
