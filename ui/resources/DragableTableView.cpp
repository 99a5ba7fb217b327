#include "ui/resources/DragableTableView.h"

#include "ui/resources/ResourceViewImages.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

CDragableTableView::CDragableTableView(QWidget* parent) : OxelGUIToolkit::CTableView(parent)
{
    Tessel::InitResourceViewImages();
    setSortingEnabled(false);
    setDragEnabled(true);
}

void CDragableTableView::SetViewDragEnable(bool enable)
{
    setDragEnabled(enable);
}

void CDragableTableView::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->pos();
    OxelGUIToolkit::CTableView::mousePressEvent(event);
}

void CDragableTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->modifiers() == Qt::NoModifier && dragEnabled() && (event->buttons() & Qt::LeftButton) &&
        (event->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
    {
        const QModelIndex pressed = indexAt(m_pressPos);
        auto* data = new QMimeData;
        data->setData(m_strMimeType, QByteArray::number(pressed.isValid() ? pressed.row() : -1));
        QDrag drag(this);
        drag.setMimeData(data);
        drag.setPixmap(QPixmap(QStringLiteral(":/Tessel/Tree/Images/Public/Control/Tree/Camera.png")));
        drag.exec(Qt::MoveAction);
    }
    OxelGUIToolkit::CTableView::mouseMoveEvent(event);
}
