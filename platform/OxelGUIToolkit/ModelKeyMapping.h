#pragma once
// Where a model reads a (column, role) pair: from another column and role of the same row. Pairs without a
// mapping are read as they are.

#include <QtCore/QMap>
#include <QtCore/QPair>

namespace OxelGUIToolkit
{
class CModelKeyMapping
{
public:
    // A later mapping of the same pair replaces the earlier one.
    void AddMapping(int column, int role, int sourceColumn, int sourceRole);
    void ClearMappings();
    // True, with the source pair, when the pair is mapped.
    bool FindMapping(int column, int role, int& sourceColumn, int& sourceRole) const;

private:
    QMap<QPair<int, int>, QPair<int, int>> m_mappings;
};
} // namespace OxelGUIToolkit
