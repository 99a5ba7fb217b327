/*
 * Fills a standard item model in batches and ties the tick of the column 0 header to the ticks of
 * the top-level rows. While following is on, the model's own signals drive both directions: row
 * changes recompute the header, and a header change is written to the rows. m_bSyncingHeader is
 * held during either write so that the signals it causes are not answered in turn.
 */
#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/StandardItemModel.h>

namespace OxelGUIToolkit
{
CStandardItemModel::CStandardItemModel(QObject* parent) : QStandardItemModel(parent)
{
    // The model owns the prototype and clones it when it has to create an item itself.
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

void CStandardItemModel::OnRemoveAllRows()
{
    if (rowCount() > 0)
    {
        removeRows(0, rowCount());
    }
}
} // namespace OxelGUIToolkit

#include <OxelGUIToolkit/ItemDataRole.h>

namespace OxelGUIToolkit
{
void CStandardItemModel::SetHeaderCheckFollowsRows(bool bFollow)
{
    // Dropping the old connections first keeps a second call with true from handling each change
    // twice.
    for (const QMetaObject::Connection& connection : m_headerFollow)
    {
        disconnect(connection);
    }
    m_headerFollow.clear();
    if (!bFollow)
    {
        return;
    }
    const auto rowsChanged = [this] { OnRowsChanged(); };
    m_headerFollow << connect(this, &QAbstractItemModel::dataChanged, this, rowsChanged)
                   << connect(this, &QAbstractItemModel::rowsInserted, this, rowsChanged)
                   << connect(this, &QAbstractItemModel::rowsRemoved, this, rowsChanged)
                   << connect(this, &QAbstractItemModel::modelReset, this, rowsChanged)
                   << connect(this, &QAbstractItemModel::headerDataChanged, this,
                              [this](Qt::Orientation orientation, int first, int)
                              { OnHeaderChanged(orientation, first); });
}

// An empty model counts as fully ticked; a row without an item in column 0 counts as unticked.
bool CStandardItemModel::AllRowsChecked() const
{
    const int iRows = rowCount();
    for (int i = 0; i < iRows; ++i)
    {
        const QStandardItem* cell = item(i, 0);
        if (cell == nullptr || cell->checkState() != Qt::Checked)
        {
            return false;
        }
    }
    return true;
}

void CStandardItemModel::OnRowsChanged()
{
    if (m_bSyncingHeader || !headerData(0, Qt::Horizontal, HeaderCheckableRole).toBool())
    {
        return;
    }
    const int state = AllRowsChecked() ? Qt::Checked : Qt::Unchecked;
    if (headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() != state)
    {
        m_bSyncingHeader = true;
        setHeaderData(0, Qt::Horizontal, state, Qt::CheckStateRole);
        m_bSyncingHeader = false;
    }
}

void CStandardItemModel::OnHeaderChanged(Qt::Orientation orientation, int first)
{
    if (m_bSyncingHeader || orientation != Qt::Horizontal || first != 0 ||
        !headerData(0, Qt::Horizontal, HeaderCheckableRole).toBool())
    {
        return;
    }
    const QVariant header = headerData(0, Qt::Horizontal, Qt::CheckStateRole);
    // Also stops here when the header's tick already agrees with the rows.
    if (!header.isValid() || (header.toInt() == Qt::Checked) == AllRowsChecked())
    {
        return;
    }
    const Qt::CheckState state = header.toInt() == Qt::Checked ? Qt::Checked : Qt::Unchecked;
    m_bSyncingHeader = true;
    const int iRows = rowCount();
    for (int i = 0; i < iRows; ++i)
    {
        QStandardItem* cell = item(i, 0);
        if (cell != nullptr && cell->isCheckable())
        {
            cell->setCheckState(state);
        }
    }
    m_bSyncingHeader = false;
    // Rows that are not checkable kept their state, so the header may have to fall back to
    // unticked.
    OnRowsChanged();
}
} // namespace OxelGUIToolkit
