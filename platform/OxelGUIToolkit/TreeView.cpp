#include <OxelGUIToolkit/TreeView.h>

#include <QtGui/QHelpEvent>
#include <QtWidgets/QToolTip>

namespace OxelGUIToolkit
{
CTreeView::CTreeView(QWidget* parent) : QTreeView(parent)
{
    setUniformRowHeights(true);
    connect(this, &QAbstractItemView::clicked, this, &CTreeView::SignalClicked);
    connect(this, &QAbstractItemView::doubleClicked, this, &CTreeView::SignalDoubleClicked);
}

bool ShowCutCellTip(QAbstractItemView& view, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || view.model() == nullptr)
    {
        return false;
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = view.indexAt(help->pos());
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!index.isValid() || text.isEmpty() || !index.data(Qt::ToolTipRole).toString().isEmpty())
    {
        return false;
    }
    // What the cell needs (picture, check box, text and margins) against what the viewport shows of it.
    const QRect cell = view.visualRect(index);
    if (view.sizeHintForIndex(index).width() <= cell.intersected(view.viewport()->rect()).width())
    {
        return false;
    }
    QToolTip::showText(help->globalPos(), text, view.viewport(), cell);
    return true;
}

bool CTreeView::viewportEvent(QEvent* event)
{
    return ShowCutCellTip(*this, event) || QTreeView::viewportEvent(event);
}
} // namespace OxelGUIToolkit

namespace OxelGUIToolkit
{
void CTreeView::SetAutoChangeCheckbox(AutoChnageCheck mode)
{
    m_eAutoChange = mode;
    disconnect(m_dataChanged);
    if (mode == ChildrenFollowParent && model() != nullptr)
    {
        m_dataChanged = connect(model(), &QAbstractItemModel::dataChanged, this, &CTreeView::OnDataChanged);
    }
}

void CTreeView::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/, const QVector<int>& roles)
{
    if (!topLeft.isValid() || (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)))
    {
        return;
    }
    const QVariant state = topLeft.data(Qt::CheckStateRole);
    if (!state.isValid() || state.toInt() == Qt::PartiallyChecked)
    {
        return;
    }
    QAbstractItemModel* shown = model();
    for (int row = 0; row < shown->rowCount(topLeft); ++row)
    {
        const QModelIndex child = shown->index(row, 0, topLeft);
        if (child.data(Qt::CheckStateRole) != state)
        {
            shown->setData(child, state, Qt::CheckStateRole);
        }
    }
}

void CTreeView::ExpandAll(const QModelIndex& index)
{
    if (!index.isValid())
    {
        expandAll();
        return;
    }
    expandRecursively(index);
}

void CTreeView::CollapseAll(const QModelIndex& index)
{
    if (!index.isValid())
    {
        collapseAll();
        return;
    }
    collapse(index);
    if (model() == nullptr)
    {
        return;
    }
    for (int row = 0; row < model()->rowCount(index); ++row)
    {
        CollapseAll(model()->index(row, 0, index));
    }
}
} // namespace OxelGUIToolkit

namespace OxelGUIToolkit
{
namespace
{
// Counts expanded and collapsed rows with children below parent.
void CountExpansion(const QTreeView& view, const QAbstractItemModel& model, const QModelIndex& parent, int& expanded,
                    int& collapsed)
{
    for (int row = 0; row < model.rowCount(parent); ++row)
    {
        const QModelIndex child = model.index(row, 0, parent);
        if (model.rowCount(child) == 0)
        {
            continue;
        }
        ++(view.isExpanded(child) ? expanded : collapsed);
        CountExpansion(view, model, child, expanded, collapsed);
    }
}
} // namespace

bool CTreeView::GetFirstExpandState(const QModelIndex& index, int& state) const
{
    if (model() == nullptr)
    {
        return false;
    }
    int expanded = 0;
    int collapsed = 0;
    CountExpansion(*this, *model(), index, expanded, collapsed);
    state = expanded == 0 ? 0 : (collapsed == 0 ? 2 : 1);
    return true;
}

int GetCheckCount(const QAbstractItemModel* model, const QModelIndex& root, int role, const QVariant& value)
{
    if (model == nullptr)
    {
        return 0;
    }
    int count = 0;
    for (int row = 0; row < model->rowCount(root); ++row)
    {
        const QModelIndex child = model->index(row, 0, root);
        const QVariant state = child.data(Qt::CheckStateRole);
        if (child.data(role) == value && state.isValid() && state.toInt() == Qt::Checked)
        {
            ++count;
        }
        count += GetCheckCount(model, child, role, value);
    }
    return count;
}
} // namespace OxelGUIToolkit
