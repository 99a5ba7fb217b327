/*
 * Sorts the list in place, comparing columns only within a row: (2,0), (1,3), (1,1) becomes (1,1),
 * (1,3), (2,0).
 */
#include <OxelGUIToolkit/SortIndexByRow.h>

#include <algorithm>

namespace OxelGUIToolkit
{
void SortIndexByRow(QModelIndexList& indexes)
{
    std::stable_sort(indexes.begin(), indexes.end(),
                     [](const QModelIndex& left, const QModelIndex& right)
                     { return left.row() != right.row() ? left.row() < right.row() : left.column() < right.column(); });
}
} // namespace OxelGUIToolkit
