#pragma once
// Redirects a (column, role) of a model to a (source column, source role) of the rows it shows, so that one
// column of a part model can feed several columns of a joined view.

#include <QtCore/QHash>
#include <QtCore/QPair>

namespace OxelGUIToolkit
{
class CModelKeyMapping
{
public:
    // A later mapping of the same column and role replaces the earlier one.
    void AddMapping(int column, int role, int sourceColumn, int sourceRole);
    // False, with the arguments untouched, when the column and role are not mapped.
    bool FindMapping(int column, int role, int& sourceColumn, int& sourceRole) const;
    bool IsEmpty() const { return m_mappings.isEmpty(); }

private:
    QHash<QPair<int, int>, QPair<int, int>> m_mappings;
};
} // namespace OxelGUIToolkit
