#include <OxelGUIToolkit/TreeViewItem.h>

#include <QtGui/QStandardItemModel>

namespace OxelGUIToolkit
{
CTreeViewItem::CTreeViewItem() = default;

CTreeViewItem::CTreeViewItem(const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
    {
        SetText(i, texts.at(i));
    }
}

CTreeViewItem::~CTreeViewItem()
{
    qDeleteAll(m_cells);
}

int CTreeViewItem::ColumnCount() const
{
    if (model() != nullptr)
    {
        return model()->columnCount(index().parent());
    }
    return m_cells.size() + 1;
}

const QStandardItem* CTreeViewItem::CellOf(int column) const
{
    if (column == 0)
    {
        return this;
    }
    if (column < 0)
    {
        return nullptr;
    }
    if (model() != nullptr)
    {
        const QStandardItem* parentItem = parent() != nullptr ? parent() : model()->invisibleRootItem();
        return parentItem->child(row(), column);
    }
    return column <= m_cells.size() ? m_cells.at(column - 1) : nullptr;
}

QStandardItem* CTreeViewItem::GetColumnItem(int column)
{
    if (column <= 0)
    {
        return column == 0 ? this : nullptr;
    }
    if (model() != nullptr)
    {
        QStandardItem* parentItem = parent() != nullptr ? parent() : model()->invisibleRootItem();
        QStandardItem* cell = parentItem->child(row(), column);
        if (cell == nullptr)
        {
            cell = model()->itemPrototype()->clone();
            parentItem->setChild(row(), column, cell);
        }
        return cell;
    }
    while (m_cells.size() < column)
    {
        m_cells.append(nullptr);
    }
    if (m_cells.at(column - 1) == nullptr)
    {
        m_cells[column - 1] = new CStandardItem();
    }
    return m_cells.at(column - 1);
}

QString CTreeViewItem::GetText(int column) const
{
    return GetData(column, Qt::DisplayRole).toString();
}

void CTreeViewItem::SetText(int column, const QString& text)
{
    SetData(column, text, Qt::DisplayRole);
}

QVariant CTreeViewItem::GetData(int column, int role) const
{
    const QStandardItem* cell = CellOf(column);
    return cell != nullptr ? cell->data(role) : QVariant();
}

void CTreeViewItem::SetData(int column, const QVariant& value, int role)
{
    QStandardItem* cell = GetColumnItem(column);
    if (cell != nullptr)
    {
        cell->setData(value, role);
        // A cell given a check state shows a box the operator can tick.
        if (role == Qt::CheckStateRole && value.isValid())
        {
            cell->setCheckable(true);
        }
    }
}

void CTreeViewItem::AddChild(CTreeViewItem* child)
{
    QList<QStandardItem*> row{child};
    for (QStandardItem* cell : child->TakeColumnItems())
    {
        row << (cell != nullptr ? cell : new CStandardItem());
    }
    appendRow(row);
}

QList<QStandardItem*> CTreeViewItem::TakeColumnItems()
{
    QList<QStandardItem*> cells;
    cells.swap(m_cells);
    return cells;
}
} // namespace OxelGUIToolkit
