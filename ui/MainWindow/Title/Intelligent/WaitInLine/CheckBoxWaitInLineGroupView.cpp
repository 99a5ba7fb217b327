#include "ui/MainWindow/Title/Intelligent/WaitInLine/CheckBoxWaitInLineGroupView.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsCameraModel.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

namespace Tessel
{
namespace
{
QVariant Limit(const QAbstractItemModel* model)
{
    return model->headerData(0, Qt::Horizontal, StatisticsTree::kCheckLimitRole);
}
} // namespace

CCheckBoxWaitInLineGroupView::CCheckBoxWaitInLineGroupView(QWidget* parent) : CAbstractWaitInLineGroupView(parent) {}

int CCheckBoxWaitInLineGroupView::GetCheckCount(QAbstractItemModel* model, const QModelIndex& index)
{
    int count = 0;
    for (int row = 0; row < model->rowCount(index); ++row)
    {
        const QModelIndex child = model->index(row, 0, index);
        const QVariant state = model->data(child, Qt::CheckStateRole);
        const bool children = model->rowCount(child) > 0;
        if (state.isValid())
        {
            // A partly ticked row holds ticked leaves: they count against the limit as well.
            if (state.toInt() == Qt::Checked || (children && state.toInt() == Qt::PartiallyChecked))
            {
                count += children ? GetCheckCount(model, child) : 1;
            }
        }
        else if (children)
        {
            count += GetCheckCount(model, child);
        }
    }
    return count;
}

bool CCheckBoxWaitInLineGroupView::UpdateChecked(QAbstractItemModel* model, const QModelIndex& index,
                                                 Qt::CheckState state)
{
    // The invisible root is walked like any other row: its leaves are the whole tree's.
    if (model == nullptr)
    {
        return true;
    }
    const int rows = model->rowCount(index);
    if (rows > 0)
    {
        for (int row = 0; row < rows; ++row)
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
    }
    else if (state == Qt::Checked)
    {
        model->setData(index, Qt::Checked, Qt::CheckStateRole);
        const QVariant limit = Limit(model);
        if (limit.isValid())
        {
            return GetCheckCount(model, QModelIndex()) < limit.toInt();
        }
    }
    return true;
}

void CCheckBoxWaitInLineGroupView::mouseReleaseEvent(QMouseEvent* event)
{
    CAbstractWaitInLineGroupView::mouseReleaseEvent(event);
    QAbstractItemModel* shown = model();
    if (event->button() != Qt::LeftButton || shown == nullptr)
    {
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || shown->index(0, 0, index).isValid())
    {
        return;
    }
    QStyleOptionViewItem option = viewOptions();
    option.index = index;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.rect = visualRect(index);
    if (!style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this).contains(event->pos()))
    {
        return;
    }
    bool over = false;
    const QVariant limit = Limit(shown);
    if (limit.isValid())
    {
        over = GetCheckCount(shown, QModelIndex()) > limit.toInt();
    }
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    UpdateChecked(shown, index, ticked && !over ? Qt::Checked : Qt::Unchecked);
}
} // namespace Tessel
