#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"

#include <OxelGUIToolkit/TreeView.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

namespace Tessel
{
CCheckBoxHeatMapGroupView::CCheckBoxHeatMapGroupView(QWidget* parent) : CAbstractHeatMapGroupView(parent) {}

QRect CCheckBoxHeatMapGroupView::CheckIndicatorRect(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return QRect();
    }
    QStyleOptionViewItem option = viewOptions();
    option.index = index;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = Qt::Unchecked;
    option.rect = visualRect(index);
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

int CCheckBoxHeatMapGroupView::CheckedCameraCount() const
{
    return model() == nullptr ? 0
                              : OxelGUIToolkit::GetCheckCount(model(), QModelIndex(), StatisticsTree::kNodeTypeRole,
                                                              StatisticsTree::kCameraNode);
}

int CCheckBoxHeatMapGroupView::CheckLimit() const
{
    return model() == nullptr ? 0 : model()->headerData(0, Qt::Horizontal, StatisticsTree::kCheckLimitRole).toInt();
}

bool CCheckBoxHeatMapGroupView::LimitReached(const QAbstractItemModel* model) const
{
    const QVariant limit = model->headerData(0, Qt::Horizontal, StatisticsTree::kCheckLimitRole);
    if (!limit.isValid())
    {
        return false;
    }
    const int kind = m_nCountNodeType == 1 ? StatisticsTree::kCameraNode : StatisticsTree::kGroupNode;
    return OxelGUIToolkit::GetCheckCount(model, QModelIndex(), StatisticsTree::kNodeTypeRole, kind) >= limit.toInt();
}

bool CCheckBoxHeatMapGroupView::UpdateChecked(QAbstractItemModel* model, const QModelIndex& index,
                                              Qt::CheckState state)
{
    if (model == nullptr || !index.isValid())
    {
        return true;
    }
    const int children = model->rowCount(index);
    if (children > 0)
    {
        for (int row = 0; row < children; ++row)
        {
            if (!UpdateChecked(model, model->index(row, 0, index), state))
            {
                return false;
            }
        }
        return true;
    }
    if (state == Qt::Unchecked)
    {
        model->setData(index, Qt::Unchecked, Qt::CheckStateRole);
        return true;
    }
    if (state == Qt::Checked)
    {
        model->setData(index, Qt::Checked, Qt::CheckStateRole);
        return !LimitReached(model);
    }
    return true;
}

void CCheckBoxHeatMapGroupView::mouseReleaseEvent(QMouseEvent* event)
{
    CAbstractHeatMapGroupView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || model() == nullptr)
    {
        return;
    }
    QAbstractItemModel* shown = model();
    if (event->modifiers() & Qt::ShiftModifier)
    {
        const QModelIndexList selected = selectedIndexes();
        if (LimitReached(shown))
        {
            for (const QModelIndex& index : selected)
            {
                UpdateChecked(shown, index, Qt::Unchecked);
            }
            return;
        }
        bool allChecked = true;
        for (const QModelIndex& index : selected)
        {
            allChecked = allChecked && index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        }
        const Qt::CheckState target = allChecked ? Qt::Unchecked : Qt::Checked;
        for (const QModelIndex& index : selected)
        {
            if (!UpdateChecked(shown, index, target))
            {
                break;
            }
        }
        return;
    }
    if (event->modifiers() != Qt::NoModifier && !(event->modifiers() & Qt::ControlModifier))
    {
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
    {
        return;
    }
    if (shown->rowCount(index) > 0)
    {
        if (!CheckIndicatorRect(index).contains(event->pos()))
        {
            return;
        }
    }
    Qt::CheckState target = Qt::Unchecked;
    if (!LimitReached(shown))
    {
        target = index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    }
    UpdateChecked(shown, index, target);
    emit SignalSendModelIndex(index);
}
} // namespace Tessel
