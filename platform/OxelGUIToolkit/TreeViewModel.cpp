#include <OxelGUIToolkit/TreeViewModel.h>

namespace OxelGUIToolkit
{
CTreeViewModel::CTreeViewModel(QObject* parent) : CStandardItemModel(parent) {}

QStandardItem* CTreeViewModel::GetItem(const QModelIndex& index) const
{
    return index.model() == this ? itemFromIndex(index) : nullptr;
}
} // namespace OxelGUIToolkit

#include <OxelGUIToolkit/TreeViewItem.h>

#include <QtCore/QSignalBlocker>

#include <algorithm>

namespace OxelGUIToolkit
{
void CTreeViewModel::InsertTopLevelItems(int row, const QList<CTreeViewItem*>& items)
{
    if (items.isEmpty())
    {
        return;
    }
    row = std::max(0, std::min(row, rowCount()));
    int columns = std::max(columnCount(), 1);
    QList<QList<QStandardItem*>> cells;
    cells.reserve(items.size());
    QList<QStandardItem*> first;
    first.reserve(items.size());
    for (CTreeViewItem* item : items)
    {
        cells.append(item->TakeColumnItems());
        columns = std::max(columns, cells.last().size() + 1);
        first.append(item);
    }
    if (columns > columnCount())
    {
        setColumnCount(columns);
    }
    // One insertion for the whole batch; the other cells are put in place silently and reported by one change.
    invisibleRootItem()->insertRows(row, first);
    {
        const QSignalBlocker blocker(this);
        for (int i = 0; i < cells.size(); ++i)
        {
            for (int c = 0; c < cells.at(i).size(); ++c)
            {
                if (cells.at(i).at(c) != nullptr)
                {
                    setItem(row + i, c + 1, cells.at(i).at(c));
                }
            }
        }
    }
    emit dataChanged(index(row, 0), index(row + items.size() - 1, columns - 1));
}

void CTreeViewModel::insertRow(CTreeViewItem* item, int row, const QModelIndex& parent)
{
    if (item == nullptr)
    {
        return;
    }
    QStandardItem* parentItem = parent.isValid() ? GetItem(parent) : nullptr;
    if (parentItem == nullptr)
    {
        InsertTopLevelItems(row, {item});
        return;
    }
    QList<QStandardItem*> cells{item};
    for (QStandardItem* cell : item->TakeColumnItems())
    {
        cells << (cell != nullptr ? cell : new CStandardItem());
    }
    parentItem->insertRow(std::max(0, std::min(row, parentItem->rowCount())), cells);
}
} // namespace OxelGUIToolkit
