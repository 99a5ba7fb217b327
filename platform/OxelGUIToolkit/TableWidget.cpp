/*
 * Builds a table whose first column can hold check boxes kept in step with a box in the header.
 * Row boxes and cell data live in the item model, so a change made through SetCheckState comes
 * back as dataChanged, and OnDataChanged recounts column 0 to set the header box. A header click
 * travels the other way: OnHeaderClicked writes the new state into the rows, with
 * m_bApplyingHeader holding the recount back meanwhile. Missing cell and header items are created
 * on first write, so setters also work on empty cells.
 */
#include <OxelGUIToolkit/TableWidget.h>

#include <OxelGUIToolkit/HeaderView.h>
#include <OxelGUIToolkit/ItemDataRole.h>
#include <OxelGUIToolkit/TreeViewItem.h>

namespace OxelGUIToolkit
{
CTableWidget::CTableWidget(QWidget* parent) : QTableWidget(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* header = new CHeaderView(this);
    setHorizontalHeader(header);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setStretchLastSection(true);
    verticalHeader()->setVisible(false);
    // Only a cell showing a picture is a button; a click on any other cell only selects its row.
    connect(this, &QTableWidget::clicked, this,
            [this](const QModelIndex& index)
            {
                // This role is tested first because AddTopLevelItems gives a picture cell both
                // this role and a decoration; in the other order the click would be reported as
                // DisplayRole.
                if (index.data(RightPixmapRole).isValid())
                {
                    emit SignalClicked(index, RightPixmapRole);
                }
                else if (index.data(Qt::DecorationRole).isValid())
                {
                    emit SignalClicked(index);
                }
            });
    connect(header, &CHeaderView::SignalHeadClicked, this, &CTableWidget::OnHeaderClicked);
    // QTableWidget keeps the one model it makes in its own constructor, so connecting here holds
    // for the widget's life.
    connect(model(), &QAbstractItemModel::dataChanged, this, &CTableWidget::OnDataChanged);
}

int CTableWidget::TopLevelItemCount() const
{
    return rowCount();
}

QModelIndex CTableWidget::GetIndex(int row, int column, const QModelIndex& parent) const
{
    return model()->index(row, column, parent);
}

void CTableWidget::SetCheckState(int row, int column, bool checked)
{
    const QModelIndex index = GetIndex(row, column);
    if (index.isValid())
    {
        // Writing through the model emits dataChanged, which lets OnDataChanged refresh the header
        // box.
        model()->setData(index, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
}

bool CTableWidget::GetCheckState(int row, int column) const
{
    const QModelIndex index = GetIndex(row, column);
    return index.isValid() && index.data(Qt::CheckStateRole).toBool();
}

void CTableWidget::SetColumnCount(int count)
{
    setColumnCount(count);
}

// Gives the header item to write to, creating it on first use; null means that the column is out
// of range. The table owns the item once it is set.
QTableWidgetItem* CTableWidget::HeaderItem(int column)
{
    if (column < 0 || column >= columnCount())
    {
        return nullptr;
    }
    QTableWidgetItem* item = horizontalHeaderItem(column);
    if (item == nullptr)
    {
        item = new QTableWidgetItem;
        setHorizontalHeaderItem(column, item);
    }
    return item;
}

// Same contract as HeaderItem, for a cell: null only outside the table, otherwise an item that the
// table owns.
QTableWidgetItem* CTableWidget::CellItem(int row, int column)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
    {
        return nullptr;
    }
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr)
    {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    return cell;
}

void CTableWidget::SetHeaderCheckable(int column, bool checkable)
{
    QTableWidgetItem* header = HeaderItem(column);
    if (header == nullptr)
    {
        return;
    }
    // For column 0 this flag is read again by AddBottomLevelItem and OnDataChanged, so set it
    // before adding rows that need a box.
    header->setData(HeaderCheckableRole, checkable);
    // A state that is already there is kept, so calling this twice does not clear a ticked box.
    if (checkable && !header->data(Qt::CheckStateRole).isValid())
    {
        header->setData(Qt::CheckStateRole, Qt::Unchecked);
    }
    if (checkable)
    {
        // The text follows the box, from the left, so that a narrow column shows its beginning.
        header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void CTableWidget::SetHeaderCheckState(int column, bool checked)
{
    if (QTableWidgetItem* header = HeaderItem(column))
    {
        header->setData(Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
    }
}

void CTableWidget::SetHeaderLabel(int column, const QString& text)
{
    if (QTableWidgetItem* header = HeaderItem(column))
    {
        header->setText(text);
    }
}

void CTableWidget::SetHeaderLabels(const QStringList& labels)
{
    // The columns must exist first, since HeaderItem refuses a column beyond the count.
    setColumnCount(labels.size());
    for (int column = 0; column < labels.size(); ++column)
    {
        SetHeaderLabel(column, labels.at(column));
    }
}

void CTableWidget::Clear()
{
    setRowCount(0);
}

QString CTableWidget::GetText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr ? cell->text() : QString();
}

void CTableWidget::SetItemWidget(int row, int column, QWidget* widget)
{
    // The table takes ownership of the widget.
    setCellWidget(row, column, widget);
}

bool CTableWidget::TakeBottomLevelRow(int row)
{
    if (row < 0 || row >= rowCount())
    {
        return false;
    }
    // The rows below move up by one, so row numbers kept by a caller go stale.
    removeRow(row);
    return true;
}

int CTableWidget::AddBottomLevelItem()
{
    const int row = rowCount();
    insertRow(row);
    const QTableWidgetItem* header = horizontalHeaderItem(0);
    const bool checkable = header != nullptr && header->data(HeaderCheckableRole).toBool();
    for (int column = 0; column < columnCount(); ++column)
    {
        // Rows are chosen by their boxes, not edited in place.
        auto* cell = new QTableWidgetItem;
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        if (column == 0 && checkable)
        {
            // Set while the cell is still outside the table; a column without a checkable header
            // gets no state and so shows no box.
            cell->setData(Qt::CheckStateRole, Qt::Unchecked);
        }
        // Placing the column 0 cell emits dataChanged, so the header box is recounted with the new
        // row: with three ticked rows, adding a fourth gives 3 of 4 and the box turns partial.
        setItem(row, column, cell);
    }
    return row;
}

void CTableWidget::SetText(int row, int column, const QString& text)
{
    if (QTableWidgetItem* cell = CellItem(row, column))
    {
        cell->setText(text);
    }
}

void CTableWidget::SetUserDefineData(int row, int column, const QVariant& value, int role)
{
    if (QTableWidgetItem* cell = CellItem(row, column))
    {
        cell->setData(role, value);
    }
}

bool CTableWidget::HeaderChangesByItself() const
{
    const auto* header = qobject_cast<const CHeaderView*>(horizontalHeader());
    return header != nullptr && header->IsAutoChangeCheckbox();
}

void CTableWidget::OnHeaderClicked(Qt::CheckState state)
{
    if (!HeaderChangesByItself())
    {
        // The owner decides what the rows do; the box still shows what was clicked.
        SetHeaderCheckState(0, state == Qt::Checked);
        return;
    }
    // A partial state names no single value for the rows, so they stay as they are.
    if (state == Qt::PartiallyChecked)
    {
        return;
    }
    // Without this flag each row written below would trigger a recount, and ticking the first of
    // three rows would already turn the header box partial.
    m_bApplyingHeader = true;
    for (int row = 0; row < rowCount(); ++row)
    {
        SetCheckState(row, 0, state == Qt::Checked);
    }
    m_bApplyingHeader = false;
}

void CTableWidget::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/,
                                 const QVector<int>& roles)
{
    // An empty role list means that anything may have changed, so it counts as a check-state
    // change. Zero rows are left out because 0 of 0 says nothing about the box.
    if (m_bApplyingHeader || !HeaderChangesByItself() || topLeft.column() != 0 ||
        (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)) || rowCount() == 0)
    {
        return;
    }
    const QTableWidgetItem* header = horizontalHeaderItem(0);
    if (header == nullptr || !header->data(HeaderCheckableRole).toBool())
    {
        return;
    }
    int checked = 0;
    for (int row = 0; row < rowCount(); ++row)
    {
        checked += GetCheckState(row, 0) ? 1 : 0;
    }
    // With three rows, 0 ticked gives Unchecked, 2 gives PartiallyChecked and 3 gives Checked. A
    // partially checked row counts as ticked, as GetCheckState reports it.
    const Qt::CheckState state =
        checked == 0 ? Qt::Unchecked : (checked == rowCount() ? Qt::Checked : Qt::PartiallyChecked);
    // A header item announces its change with headerDataChanged, not dataChanged, so this does not
    // call the slot again.
    horizontalHeaderItem(0)->setData(Qt::CheckStateRole, state);
}
void CTableWidget::AddTopLevelItems(const QList<CTreeViewItem*>& items)
{
    static const int kCopiedRoles[] = {Qt::DisplayRole, Qt::CheckStateRole, RightPixmapRole, RightPixmapToolTipRole,
                                       806, 807};
    const int first = rowCount();
    int columns = columnCount();
    for (CTreeViewItem* item : items)
    {
        columns = qMax(columns, item != nullptr ? item->ColumnCount() : 0);
    }
    // The table only grows here: with 2 rows and 3 columns, adding two items, the wider having 5
    // columns, gives 4 rows and 5 columns.
    setColumnCount(columns);
    setRowCount(first + items.size());
    int row = first;
    for (CTreeViewItem* item : items)
    {
        // A null item still takes up its row, which stays without cells.
        for (int column = 0; column < columns && item != nullptr; ++column)
        {
            auto* cell = new QTableWidgetItem();
            for (int role : kCopiedRoles)
            {
                const QVariant value = item->GetData(column, role);
                // Roles without a value are skipped, so a cell gets a check box only if its source
                // item had a check state.
                if (value.isValid())
                {
                    cell->setData(role, value);
                }
            }
            const QVariant picture = item->GetData(column, RightPixmapRole);
            if (picture.isValid())
            {
                // The decoration is what the view paints; the copy under RightPixmapRole is what
                // the click handler looks for.
                cell->setData(Qt::DecorationRole, picture);
                cell->setData(Qt::ToolTipRole, item->GetData(column, RightPixmapToolTipRole));
            }
            setItem(row, column, cell);
        }
        // The items belong to this call, so the list must hold each pointer once and the caller
        // must not use them afterwards.
        delete item;
        ++row;
    }
}
} // namespace OxelGUIToolkit
