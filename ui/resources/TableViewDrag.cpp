/*
 * Turns mouse input on a table into row selection and an outgoing drag. Left presses are
 * remembered, and a later move with the left button held starts the drag once it has gone far
 * enough from that point. The drag carries only a format name, so the receiver has to read the
 * selection itself.
 */
#include "ui/resources/TableViewDrag.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

#include <algorithm>

CTableViewDrag::CTableViewDrag(QWidget* parent) : CTableView(parent)
{
    setMouseTracking(true);
    setDragEnabled(true);
}

void CTableViewDrag::RememberPress(QMouseEvent* event)
{
    m_pressPos = event->localPos().toPoint();
    m_pressIndex = indexAt(m_pressPos);
}

void CTableViewDrag::mousePressEvent(QMouseEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::NoModifier)
    {
        if (event->button() == Qt::RightButton)
        {
            if (selectionModel() != nullptr)
            {
                selectionModel()->clearSelection();
                selectionModel()->select(currentIndex(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
            CTableView::mousePressEvent(event);
        }
        else
        {
            CTableView::mousePressEvent(event);
            RememberPress(event);
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
    {
        return;
    }
    if (modifiers & Qt::ControlModifier)
    {
        RememberPress(event);
        CTableView::mousePressEvent(event);
        return;
    }
    if (modifiers & Qt::ShiftModifier)
    {
        RememberPress(event);
        const QModelIndex current = currentIndex();
        if (!current.isValid() || selectionModel() == nullptr)
        {
            return;
        }
        const int pressed = indexAt(m_pressPos).row();
        const int from = std::min(current.row(), pressed);
        const int to = std::max(current.row(), pressed);
        // Adds the rows between the current and the pressed one, in either direction: current 5
        // and pressed 2 select 2 to 5. The current row stays, so the next Shift press extends from
        // the same place.
        for (int row = from; row <= to; ++row)
        {
            selectionModel()->select(current.model()->index(row, 0, current.parent()),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        return;
    }
    if (!currentIndex().isValid())
    {
        RememberPress(event);
        CTableView::mousePressEvent(event);
    }
}

void CTableViewDrag::mouseMoveEvent(QMouseEvent* event)
{
    // The base class is not called here, so Qt's own drag and its selection by dragging do not
    // start.
    if (event->modifiers() != Qt::NoModifier || !dragEnabled() || !(event->buttons() & Qt::LeftButton))
    {
        return;
    }
    // Small movements during a click stay below the platform's drag distance and start nothing.
    if ((event->localPos().toPoint() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
    {
        return;
    }
    if (!indexAt(m_pressPos).isValid())
    {
        return;
    }
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    // The payload is empty on purpose of the format alone: CTableViewWithStatus tests only whether
    // the format is present.
    data->setData(QString::fromLatin1(kMimeFormat), QByteArray());
    drag->setMimeData(data);
    drag->setPixmap(QPixmap(QStringLiteral(":/Tessel/Tree/Images/Public/Control/Tree/ServerSave.png")));
    drag->exec(Qt::MoveAction);
}
