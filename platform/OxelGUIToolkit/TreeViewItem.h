#pragma once
// One row of a tree model: the item of column 0, which also carries the row's other cells until the row is
// inserted (CTreeViewModel::InsertTopLevelItems hands them to the model). Children are rows appended to it.

#include <OxelGUIToolkit/StandardItem.h>

#include <QtCore/QStringList>

namespace OxelGUIToolkit
{
class CTreeViewItem : public CStandardItem
{
public:
    CTreeViewItem();
    // One cell per text, column 0 first.
    explicit CTreeViewItem(const QStringList& texts);
    ~CTreeViewItem() override;

    CTreeViewItem(const CTreeViewItem&) = delete;
    CTreeViewItem& operator=(const CTreeViewItem&) = delete;

    // Columns of the row, at least 1.
    int ColumnCount() const;
    // The cell of a column (this item for 0), created empty when missing; null for a negative column.
    QStandardItem* GetColumnItem(int column);
    QString GetText(int column) const;
    void SetText(int column, const QString& text);
    QVariant GetData(int column, int role = Qt::DisplayRole) const;
    // A check state (role 10) also makes the cell checkable by the operator.
    void SetData(int column, const QVariant& value, int role = Qt::DisplayRole);

    // Appends a child row with all its cells; the item takes it over.
    void AddChild(CTreeViewItem* child);

    // The cells of columns 1 and on, handed over to the caller (null where a column has no cell); afterwards the
    // item reaches its cells through its model.
    QList<QStandardItem*> TakeColumnItems();

private:
    const QStandardItem* CellOf(int column) const;

    QList<QStandardItem*> m_cells;
};
} // namespace OxelGUIToolkit
