#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

#include <functional>

namespace Tessel
{
namespace
{
constexpr int kRoleNodeKind = 657;
constexpr int kNodeCamera = 6;
constexpr int kRoleCheckLimit = 365;
constexpr int kChecked = Qt::Checked;
constexpr int kUnchecked = Qt::Unchecked;

bool IsCheckedCamera(const QModelIndex& index)
{
    return index.data(kRoleNodeKind).toInt() == kNodeCamera && index.data(Qt::CheckStateRole).toInt() == kChecked;
}
} // namespace

CCheckBoxHeatMapGroupView::CCheckBoxHeatMapGroupView(QWidget* parent) : CAbstractHeatMapGroupView(parent) {}

QRect CCheckBoxHeatMapGroupView::CheckIndicatorRect(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return QRect();
    }
    QStyleOptionViewItem option = viewOptions();
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = index.data(Qt::DisplayRole).toString();
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

int CCheckBoxHeatMapGroupView::CheckedCameraCount() const
{
    const QAbstractItemModel* shown = model();
    if (shown == nullptr)
    {
        return 0;
    }
    int count = 0;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent)
    {
        for (int row = 0; row < shown->rowCount(parent); ++row)
        {
            const QModelIndex child = shown->index(row, 0, parent);
            count += IsCheckedCamera(child) ? 1 : 0;
            walk(child);
        }
    };
    walk(QModelIndex());
    return count;
}

int CCheckBoxHeatMapGroupView::CheckLimit() const
{
    const QAbstractItemModel* shown = model();
    return shown != nullptr ? shown->headerData(0, Qt::Horizontal, kRoleCheckLimit).toInt() : 0;
}

bool CCheckBoxHeatMapGroupView::OnCheckIndicator(const QPoint& pos, QModelIndex* index) const
{
    const QModelIndex hit = indexAt(pos);
    if (!hit.isValid() || (model()->flags(hit) & Qt::ItemIsUserCheckable) == 0 ||
        !CheckIndicatorRect(hit).contains(pos))
    {
        return false;
    }
    *index = hit.sibling(hit.row(), 0);
    return true;
}

void CCheckBoxHeatMapGroupView::mousePressEvent(QMouseEvent* event)
{
    QModelIndex index;
    if (event->button() == Qt::LeftButton && OnCheckIndicator(event->pos(), &index))
    {
        // The row is still selected, but the box is ours: the delegate must not toggle it on release.
        if ((event->modifiers() & Qt::ShiftModifier) == 0)
        {
            setCurrentIndex(index);
        }
        event->accept();
        return;
    }
    CAbstractHeatMapGroupView::mousePressEvent(event);
}

void CCheckBoxHeatMapGroupView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QModelIndex index;
    if (event->button() == Qt::LeftButton && OnCheckIndicator(event->pos(), &index))
    {
        event->accept();
        return;
    }
    CAbstractHeatMapGroupView::mouseDoubleClickEvent(event);
}

void CCheckBoxHeatMapGroupView::ApplyState(const QModelIndex& index, int state, int& checked, int limit)
{
    QAbstractItemModel* shown = model();
    const int rows = shown->rowCount(index);
    if (rows == 0)
    {
        const bool wasChecked = IsCheckedCamera(index);
        if (state == kChecked && limit > 0 && checked >= limit && !wasChecked)
        {
            return;
        }
        shown->setData(index, state, Qt::CheckStateRole);
        if (index.data(kRoleNodeKind).toInt() == kNodeCamera)
        {
            checked += (state == kChecked ? 1 : 0) - (wasChecked ? 1 : 0);
        }
        return;
    }
    for (int row = 0; row < rows; ++row)
    {
        if (state == kChecked && limit > 0 && checked >= limit)
        {
            return;
        }
        ApplyState(shown->index(row, 0, index), state, checked, limit);
    }
}

void CCheckBoxHeatMapGroupView::mouseReleaseEvent(QMouseEvent* event)
{
    QModelIndex index;
    if (event->button() != Qt::LeftButton || !OnCheckIndicator(event->pos(), &index))
    {
        CAbstractHeatMapGroupView::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const Qt::KeyboardModifiers keys = event->modifiers();
    const bool shift = (keys & Qt::ShiftModifier) != 0;
    if (!shift && keys != Qt::NoModifier && (keys & Qt::ControlModifier) == 0)
    {
        return;
    }
    const int limit = CheckLimit();
    int checked = CheckedCameraCount();
    const bool full = limit > 0 && checked >= limit;
    if (shift)
    {
        QModelIndexList selected = selectionModel() != nullptr ? selectionModel()->selectedRows(0) : QModelIndexList();
        if (selected.isEmpty())
        {
            selected.append(index);
        }
        bool allChecked = true;
        for (const QModelIndex& each : selected)
        {
            allChecked = allChecked && each.data(Qt::CheckStateRole).toInt() == kChecked;
        }
        const int state = full || allChecked ? kUnchecked : kChecked;
        for (const QModelIndex& each : selected)
        {
            ApplyState(each, state, checked, limit);
        }
    }
    else
    {
        const int state = full || index.data(Qt::CheckStateRole).toInt() == kChecked ? kUnchecked : kChecked;
        ApplyState(index, state, checked, limit);
    }
    emit SignalSendModelIndex(index);
}
} // namespace Tessel
