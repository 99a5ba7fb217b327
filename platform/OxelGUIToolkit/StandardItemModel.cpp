#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/StandardItemModel.h>

namespace OxelGUIToolkit
{
CStandardItemModel::CStandardItemModel(QObject* parent) : QStandardItemModel(parent)
{
    setItemPrototype(new CStandardItem());
}

CStandardItemModel::CStandardItemModel(int rows, int columns, QObject* parent)
    : QStandardItemModel(rows, columns, parent)
{
    setItemPrototype(new CStandardItem());
}

void CStandardItemModel::AppendRows(const QList<QStandardItem*>& items, QStandardItem* parent)
{
    if (items.isEmpty())
    {
        return;
    }
    (parent != nullptr ? parent : invisibleRootItem())->appendRows(items);
}
} // namespace OxelGUIToolkit
