/*
 * Searches the tree or list of an attached view for the filter text and moves the view to the
 * match; no rows are hidden. A changed filter searches from the top, a search request goes on from
 * the current row, and both pass through FindNext and Locate.
 */
#include <OxelGUIToolkit/LocationViewWidget.h>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QAbstractItemView>

namespace OxelGUIToolkit
{
namespace
{
// Lists column 0 of each row depth first, a parent before its children, so the order is that of a
// fully expanded tree.
void CollectRows(const QAbstractItemModel* model, const QModelIndex& parent, QModelIndexList& rows)
{
    const int iRows = model->rowCount(parent);
    for (int i = 0; i < iRows; ++i)
    {
        const QModelIndex index = model->index(i, 0, parent);
        rows.append(index);
        if (model->hasChildren(index))
        {
            CollectRows(model, index, rows);
        }
    }
}
} // namespace

CLocationViewWidget::CLocationViewWidget(QWidget* parent) : CSearchLineEdit(parent)
{
    connect(this, &CSearchLineEdit::SignalFilterChanged, this, &CLocationViewWidget::OnFilterChanged);
    connect(this, &CSearchLineEdit::SignalSearch, this, &CLocationViewWidget::OnSearch);
}

void CLocationViewWidget::SetView(QAbstractItemView* view)
{
    m_pView = view;
}

QAbstractItemView* CLocationViewWidget::GetView() const
{
    return m_pView;
}

void CLocationViewWidget::OnFilterChanged(const QString& text)
{
    if (m_pView != nullptr && !text.isEmpty())
    {
        Locate(FindNext(QModelIndex()));
    }
}

void CLocationViewWidget::OnSearch()
{
    if (m_pView != nullptr && !GetFilterText().isEmpty())
    {
        // The list holds column 0 only, so the current index is moved there to be found in it.
        Locate(FindNext(m_pView->currentIndex().sibling(m_pView->currentIndex().row(), 0)));
    }
}

QModelIndex CLocationViewWidget::FindNext(const QModelIndex& from) const
{
    const QAbstractItemModel* pModel = m_pView != nullptr ? m_pView->model() : nullptr;
    const QString strText = GetFilterText();
    if (pModel == nullptr || strText.isEmpty())
    {
        return QModelIndex();
    }
    QModelIndexList rows;
    CollectRows(pModel, m_pView->rootIndex(), rows);
    // A row not in the list gives -1 + 1 = 0, the top.
    const int iStart = from.isValid() ? rows.indexOf(from) + 1 : 0;
    for (int i = 0; i < rows.size(); ++i)
    {
        // Wraps round and tries the starting row last: with 5 rows and row 3 current, the order is
        // 4, 0, 1, 2, 3, so a sole match is found again. Without rows the loop never runs, so
        // there is no division by zero.
        const QModelIndex& index = rows.at((iStart + i) % rows.size());
        if (index.data(Qt::DisplayRole).toString().contains(strText, Qt::CaseInsensitive))
        {
            return index;
        }
    }
    return QModelIndex();
}

void CLocationViewWidget::Locate(const QModelIndex& index)
{
    // Without a match the view keeps its current row and selection.
    if (!index.isValid())
    {
        return;
    }
    m_pView->setCurrentIndex(index);
    if (m_pView->selectionModel() != nullptr)
    {
        m_pView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    m_pView->scrollTo(index);
}
} // namespace OxelGUIToolkit
