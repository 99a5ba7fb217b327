/*
 * Turns presses, drags and drops on a two-level tree of groups and resources into selections and
 * signals, without moving any row itself. A press stores its position and row; a later move
 * measures its distance from that position to start the drag, and the drop uses the stored row to
 * tell a dragged group from a dragged resource. The drag carries nothing but its MIME type, so
 * whoever receives the drop signal must find the dragged rows elsewhere, for instance in the
 * selection. The modifier branches of the press handler keep a multiple selection to one level,
 * which lets a receiver treat the selected rows alike.
 */
#include "ui/resources/GroupTreeView.h"

#include "ui/resources/ResourceViewImages.h"

#include <OxelGUIToolkit/TreeViewWithRightPixmapDelegate.h>

#include <QtCore/QMimeData>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>

namespace
{
constexpr int kNodeTypeRole = 657;
const char* const kTreeImages = ":/Tessel/Tree/Images/Public/Control/Tree/";

bool IsChild(const QModelIndex& index)
{
    // An invalid index gives false too, so a false answer means a group only once the index is
    // known to be valid.
    return index.isValid() && index.parent().isValid();
}

// The drag picture of a resource by its node type; empty for a type that cannot be dragged.
QString DragIconOf(int nodeType)
{
    switch (nodeType)
    {
    case 6:
        return QStringLiteral("Camera.png");
    case 7:
        return QStringLiteral("DecodeOutput.png");
    case 8:
    case 9:
        return QStringLiteral("AlarmInputOnline.png");
    case 14:
        return QStringLiteral("RegionOnline.png");
    case 15:
        return QStringLiteral("door.png");
    case 17:
        return QStringLiteral("ChannelController.png");
    default:
        return QString();
    }
}
} // namespace

CGroupTreeView::CGroupTreeView(QWidget* parent) : Vistrel::CExpandTreeView(parent)
{
    Tessel::InitResourceViewImages();
    header()->hide();
    // A view does not take ownership of its delegate; the parent makes the delegate go with the
    // view.
    auto* delegate = new OxelGUIToolkit::CTreeViewWithRightPixmapDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &OxelGUIToolkit::CTreeViewWithRightPixmapDelegate::SignalClicked, this,
            &CGroupTreeView::SignalClicked);
    // Right clicks come to contextMenuEvent, which only reports them.
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void CGroupTreeView::SetViewDragEnable(bool enable)
{
    setDragEnabled(enable);
}

void CGroupTreeView::SetDragRootItemEnable(bool enable)
{
    m_bRootDragAllowed = enable;
}

void CGroupTreeView::SetMultiSelectEnabled(bool enable)
{
    setSelectionMode(enable ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void CGroupTreeView::SetMimeType(const QString& mimeType)
{
    m_strMimeType = mimeType;
}

void CGroupTreeView::RecordPress(const QPoint& pos)
{
    m_pressPos = pos;
    m_pressIndex = indexAt(pos);
}

void CGroupTreeView::mousePressEvent(QMouseEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QModelIndex current = currentIndex();
    const QModelIndex pressed = indexAt(event->pos());
    if (modifiers == Qt::NoModifier)
    {
        // Recorded before the empty-space check, so a press beside the rows also replaces the
        // stored row and no drag can start from the earlier one.
        RecordPress(event->pos());
        if (!pressed.isValid())
        {
            return;
        }
        if (event->button() == Qt::RightButton)
        {
            // This drops the current row as well. Qt would keep a multiple selection when one of
            // its rows is pressed with the right button; after the clear just the pressed row is
            // selected.
            selectionModel()->clear();
        }
        Vistrel::CExpandTreeView::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
    {
        return;
    }
    const bool bControl = modifiers.testFlag(Qt::ControlModifier);
    const bool bShift = modifiers.testFlag(Qt::ShiftModifier);
    if (bControl && !(IsChild(current) && bShift))
    {
        if (IsChild(current))
        {
            // Control keeps the selection inside the level of the last plain press.
            if (selectionMode() != QAbstractItemView::ExtendedSelection || !pressed.isValid() ||
                pressed.parent() != m_pressIndex.parent())
            {
                return;
            }
            // NoUpdate moves the current row without touching the selection, and the toggle
            // follows by hand. The stored press row stays as it is, so its parent goes on deciding
            // which rows Control may add.
            selectionModel()->setCurrentIndex(pressed, QItemSelectionModel::NoUpdate);
            const bool bSelected = selectionModel()->isSelected(pressed);
            selectionModel()->select(pressed,
                                     (bSelected ? QItemSelectionModel::Deselect : QItemSelectionModel::Select) |
                                         QItemSelectionModel::Rows);
            return;
        }
        RecordPress(event->pos());
        if (IsChild(pressed))
        {
            // Going from groups to a resource drops the selected groups first, so that the two
            // levels do not mix.
            selectionModel()->clear();
        }
        Vistrel::CExpandTreeView::mousePressEvent(event);
        return;
    }
    if (bShift)
    {
        if (IsChild(current))
        {
            if (pressed.isValid() && pressed.parent() == current.parent())
            {
                Vistrel::CExpandTreeView::mousePressEvent(event);
            }
            return;
        }
        RecordPress(event->pos());
        // Without a current group there is no range to select.
        if (!current.isValid() || IsChild(pressed))
        {
            return;
        }
        const int iFirst = qMin(current.row(), pressed.row());
        const int iLast = qMax(current.row(), pressed.row());
        // The range is added to the selection and the current row stays. With row 2 current, a
        // press on row 5 adds rows 2 to 5; a press on empty space has row -1, which the lower
        // bound turns into rows 0 to 2.
        for (int row = qMax(iFirst, 0); row <= iLast; ++row)
        {
            selectionModel()->select(model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        return;
    }
    // Modifiers other than Control and Shift end here: they act like a plain press while nothing
    // is current and are ignored otherwise.
    if (!current.isValid())
    {
        RecordPress(event->pos());
        Vistrel::CExpandTreeView::mousePressEvent(event);
    }
}

void CGroupTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
    {
        // The base class does not see the event, so a double click does not expand or collapse the
        // row.
        emit SignalItemDoubleClicked(index);
    }
}

void CGroupTreeView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->modifiers() != Qt::NoModifier || !dragEnabled() || !(event->buttons() & Qt::LeftButton) ||
        (event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
    {
        return;
    }
    const QModelIndex index = indexAt(m_pressPos);
    if (!index.isValid() || !(index.flags() & Qt::ItemIsDragEnabled))
    {
        return;
    }
    QString icon;
    if (IsChild(index))
    {
        icon = DragIconOf(index.data(kNodeTypeRole).toInt());
        if (icon.isEmpty())
        {
            return;
        }
    }
    else
    {
        if (!m_bRootDragAllowed)
        {
            return;
        }
        // A group travels without its resources showing.
        collapseAll();
        icon = QStringLiteral("Group.png");
    }
    auto* data = new QMimeData;
    // The type alone marks the drag: the drop handlers test for the format and do not read the
    // bytes, so empty data is enough.
    data->setData(m_strMimeType, QByteArray());
    QDrag drag(this);
    drag.setMimeData(data);
    drag.setPixmap(QPixmap(QLatin1String(kTreeImages) + icon));
    drag.exec(Qt::MoveAction);
}

void CGroupTreeView::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers().testFlag(Qt::ShiftModifier))
    {
        // Shift with an arrow key would extend the selection past the level rules of
        // mousePressEvent. The ignored key goes on to the parent widget.
        event->ignore();
        return;
    }
    Vistrel::CExpandTreeView::keyPressEvent(event);
}

void CGroupTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
    {
        emit SignalItemRightClicked(index);
    }
}

void CGroupTreeView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() != nullptr && event->mimeData()->hasFormat(m_strMimeType))
    {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

bool CGroupTreeView::IsLowerHalf(const QModelIndex& index, int y) const
{
    const QRect rect = visualRect(index);
    // QRect's bottom is top + height - 1, hence the + 1. An item at top 40 with height 21 has
    // bottom 60 and middle 50, so y 50 is still the upper half and 51 the lower.
    const int iMiddle = rect.top() + (rect.bottom() + 1 - rect.top()) / 2;
    return iMiddle < y;
}

void CGroupTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_strMimeType.isEmpty() || event->mimeData() == nullptr || !event->mimeData()->hasFormat(m_strMimeType))
    {
        event->ignore();
        return;
    }
    // The indicator is drawn above or below an item, never on it.
    const QRect rect = visualRect(indexAt(event->pos()));
    const bool bLower = IsLowerHalf(indexAt(event->pos()), event->pos().y());
    const QPoint moved(event->pos().x(), bLower ? rect.bottom() : rect.top());
    QDragMoveEvent copy(moved, event->dropAction(), event->mimeData(), event->mouseButtons(),
                        event->keyboardModifiers(), QEvent::DragMove);
    // The base class judges the copy, so its verdict must be carried back below, or the real event
    // would keep the state it came in with.
    Vistrel::CExpandTreeView::dragMoveEvent(&copy);
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

void CGroupTreeView::dropEvent(QDropEvent* event)
{
    if (event->mimeData() == nullptr || !event->mimeData()->hasFormat(m_strMimeType))
    {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QModelIndex target = indexAt(event->pos());
    const int iLower = IsLowerHalf(target, event->pos().y()) ? 1 : 0;
    if (event->source() != this)
    {
        if (IsChild(target))
        {
            emit SignalDragDropFromOther(target.row() + iLower, target.parent().row());
        }
        else if (iLower == 1)
        {
            // Below a group's header means inside that group: at the front when its resources are
            // showing, at the end when it is collapsed.
            if (isExpanded(target))
            {
                emit SignalDragDropFromOther(0, target.row());
            }
            else if (target.isValid())
            {
                emit SignalDragDropFromOther(model()->rowCount(target), target.row());
            }
        }
        else
        {
            // Above a header means the end of the group before it. Above the first group there is
            // none, and no signal is sent.
            const QModelIndex above = target.sibling(target.row() - 1, 0);
            if (above.isValid())
            {
                emit SignalDragDropFromOther(model()->rowCount(above), above.row());
            }
        }
        return;
    }
    // The row pressed, not the row now at the press position: a dragged group collapsed the tree.
    const QModelIndex source = m_pressIndex;
    if (!source.isValid())
    {
        return;
    }
    if (!IsChild(source))
    {
        if (target.isValid())
        {
            // The place may equal the number of groups: with 4 groups, the lower half of row 3
            // gives 4, which the receiver must take as the end.
            emit SignalDrop(target.row() + iLower, -1);
        }
        return;
    }
    if (IsChild(target))
    {
        emit SignalDrop(target.row() + iLower, target.parent().row());
    }
    else if (isExpanded(target))
    {
        // For a resource of this tree the half of the header does not count: the drop goes into
        // the group under the cursor, not into the one above.
        emit SignalDrop(0, target.row());
    }
    else if (target.isValid())
    {
        emit SignalDrop(model()->rowCount(target), target.row());
    }
}
