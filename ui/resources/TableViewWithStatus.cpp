#include "ui/resources/TableViewWithStatus.h"

#include "ui/resources/TableViewDrag.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QMouseEvent>

CTableViewWithStatus::CTableViewWithStatus(QWidget* parent) : CTableView(parent)
{
    setMouseTracking(true);
    setAcceptDrops(true);
}

bool CTableViewWithStatus::CheckMouseOnSignalValid(const QModelIndex& index)
{
    return index.model() != nullptr && index.data(kMouseOnRole).toBool();
}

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
    return OxelGUIToolkit::CAbstractItemView::viewportEvent(event);
}
