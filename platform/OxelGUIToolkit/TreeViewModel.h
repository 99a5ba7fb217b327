#pragma once
// The toolkit's tree model: a standard item model whose rows are reached as items.

#include <OxelGUIToolkit/StandardItemModel.h>

#include <QtCore/QList>

namespace OxelGUIToolkit
{
class CTreeViewItem;

class CTreeViewModel : public CStandardItemModel
{
    Q_OBJECT

public:
    explicit CTreeViewModel(QObject* parent = nullptr);

    // The item of an index of this model; null for an invalid index or one of another model.
    QStandardItem* GetItem(const QModelIndex& index) const;

    // Inserts whole rows (every cell of each item) at `row` of the top level (clamped to 0..rowCount) as one
    // insertion; the model takes the items over. The other cells are in place before dataChanged follows, so
    // a filter that runs on the insertion sees column 0 only.
    void InsertTopLevelItems(int row, const QList<CTreeViewItem*>& items);
    // One whole row at `row` under `parent` (the top level when invalid); the model takes the item over.
    void insertRow(CTreeViewItem* item, int row, const QModelIndex& parent);
    using CStandardItemModel::insertRow;
};
} // namespace OxelGUIToolkit
