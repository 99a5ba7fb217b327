#include <OxelGUIToolkit/TreeView.h>

namespace OxelGUIToolkit
{
CTreeView::CTreeView(QWidget* parent) : QTreeView(parent)
{
    setUniformRowHeights(true);
    connect(this, &QAbstractItemView::clicked, this, &CTreeView::SignalClicked);
    connect(this, &QAbstractItemView::doubleClicked, this, &CTreeView::SignalDoubleClicked);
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
