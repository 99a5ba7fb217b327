/*
 * Draws table cells with a status picture, reports the cell under the mouse and accepts device
 * rows dragged from a CTableViewDrag. The delegate takes picture and hint from the item's roles
 * and leaves cells without a picture to Qt. A drop changes no rows here; it only emits a signal,
 * and whoever receives it fetches the devices.
 */
#include "ui/resources/TableViewWithStatus.h"

#include "ui/resources/TableViewDrag.h"

#include <OxelGUIToolkit/ItemDataRole.h>

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolTip>

namespace
{
constexpr int kPictureSize = 16;

// Takes an icon, a pixmap or the path of a picture. Empty values and other types give a null icon,
// which paint() reads as "no picture".
QIcon PictureOf(const QModelIndex& index)
{
    const QVariant value = index.data(OxelGUIToolkit::RightPixmapRole);
    switch (value.userType())
    {
    case QMetaType::QIcon:
        return value.value<QIcon>();
    case QMetaType::QPixmap:
        return value.value<QPixmap>().isNull() ? QIcon() : QIcon(value.value<QPixmap>());
    case QMetaType::QString:
        return value.toString().isEmpty() ? QIcon() : QIcon(value.toString());
    default:
        return QIcon();
    }
}

// A server's name keeps its text with the status picture at the right end of the cell; a picture alone (the
// refresh cell) is centred. Pictures get a light backing on a selected row, where the selection colour would
// swallow them, and the status hint of role 466 is the cell's hover text.
class CStatusCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QIcon picture = PictureOf(index);
        if (picture.isNull())
        {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        // The item's own decoration is removed, so that only the status picture is drawn and the
        // text does not keep room for an icon.
        cell.icon = QIcon();
        cell.features &= ~QStyleOptionViewItem::HasDecoration;
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        const bool withText = !cell.text.isEmpty();
        QStyleOptionViewItem background(cell);
        background.text.clear();
        // The background is drawn first over the full cell without text, so the selection colour
        // also reaches the strip under the picture.
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
        if (withText)
        {
            // In a cell from 0 to 99 the text now ends at 79 and the picture covers 81 to 96.
            cell.rect.setRight(cell.rect.right() - kPictureSize - 4);
            // The background pass has already drawn the focus frame; a second one would run around
            // the shortened text area.
            cell.state &= ~QStyle::State_HasFocus;
            style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        }
        // QRect::center() rounds down, which the added 1 makes up for: a cell from 0 to 99 has its
        // centre at 49, and the picture covers 42 to 57.
        const int left =
            withText ? option.rect.right() - kPictureSize - 2 : option.rect.center().x() - kPictureSize / 2 + 1;
        const QRect target(left, option.rect.center().y() - kPictureSize / 2 + 1, kPictureSize, kPictureSize);
        if (option.state & QStyle::State_Selected)
        {
            // The view uses the same painter for the cells that follow, so pen, brush and hint
            // must be restored.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(option.palette.color(QPalette::Base));
            painter->drawRoundedRect(QRectF(target.adjusted(-2, -2, 2, 2)), 3, 3);
            painter->restore();
        }
        picture.paint(painter, target);
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        // Without a hint the event goes on to Qt, which shows the item's ordinary tooltip if there
        // is one.
        const QString hint = index.data(OxelGUIToolkit::RightPixmapToolTipRole).toString();
        if (event != nullptr && event->type() == QEvent::ToolTip && !hint.isEmpty())
        {
            QToolTip::showText(event->globalPos(), hint, view);
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
};
} // namespace

CTableViewWithStatus::CTableViewWithStatus(QWidget* parent) : CTableView(parent)
{
    // Without tracking, move events would arrive only while a button is held, and the hover
    // signals would stay silent.
    setMouseTracking(true);
    setAcceptDrops(true);
    setItemDelegate(new CStatusCellDelegate(this));
}

// An invalid index, as over the blank area, has no model and counts as not hovered.
bool CTableViewWithStatus::CheckMouseOnSignalValid(const QModelIndex& index)
{
    return index.model() != nullptr && index.data(kMouseOnRole).toBool();
}

// One of the two signals goes out on every move, not only when the cell changes, so receivers must
// cope with repeats.
void CTableViewWithStatus::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->localPos().toPoint());
    if (CheckMouseOnSignalValid(index))
    {
        emit SignalModelIndexMouseOn(index);
    }
    else
    {
        emit SignalModelIndexMouseLeave();
    }
    CTableView::mouseMoveEvent(event);
}

bool CTableViewWithStatus::IsDeviceDrag(const QDropEvent* event)
{
    // Drags from other applications have no source here.
    return event->source() != nullptr && event->mimeData() != nullptr &&
           event->mimeData()->hasFormat(QString::fromLatin1(CTableViewDrag::kMimeFormat));
}

void CTableViewWithStatus::dragEnterEvent(QDragEnterEvent* event)
{
    if (IsDeviceDrag(event))
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    else
    {
        event->ignore();
    }
}

// Decides again for each move and by the same test as on entering; the base class, which would ask
// the model whether the cell takes drops, is left out.
void CTableViewWithStatus::dragMoveEvent(QDragMoveEvent* event)
{
    if (IsDeviceDrag(event))
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    else
    {
        event->ignore();
    }
}

void CTableViewWithStatus::dropEvent(QDropEvent* event)
{
    if (IsDeviceDrag(event))
    {
        // Sent while the source table is still inside its drag, with its selection there to be
        // read.
        emit SignalOnlineDeviceDrop();
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    else
    {
        event->ignore();
    }
}

bool CTableViewWithStatus::viewportEvent(QEvent* event)
{
    // Calls CAbstractItemView directly, so a handler of CTableView's own would not run.
    return OxelGUIToolkit::CAbstractItemView::viewportEvent(event);
}
