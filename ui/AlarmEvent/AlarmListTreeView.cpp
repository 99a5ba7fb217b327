#include "ui/AlarmEvent/AlarmListTreeView.h"

#include "ui/AlarmEvent/CallListModel.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>

namespace Tessel
{
AlarmListTreeView::AlarmListTreeView(QWidget* parent) : OxelGUIToolkit::CTreeView(parent) {}

void AlarmListTreeView::SetModel(QStandardItemModel* model)
{
    m_pModel = model;
    setModel(model);
}

void AlarmListTreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        m_pressPos = event->pos();
    }
    OxelGUIToolkit::CTreeView::mousePressEvent(event);
}

void AlarmListTreeView::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) &&
        (event->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance() &&
        currentIndex().isValid() && m_pModel != nullptr)
    {
        // The current row is dragged, not necessarily the one under the press point.
        if (QStandardItem* item = m_pModel->itemFromIndex(currentIndex()))
        {
            bool ok = false;
            const unsigned int sequence = item->data(CCallListModel::SequenceRole).toUInt(&ok);
            if (ok)
            {
                auto* drag = new QDrag(this);
                auto* mime = new QMimeData;
                mime->setText(QString::number(sequence) + QLatin1Char('|') +
                              item->data(CCallListModel::AlarmSourceRole).toString());
                drag->setMimeData(mime);
                drag->setPixmap(item->icon().pixmap(QSize(48, 48), QIcon::Normal, QIcon::Off));
                drag->exec(Qt::CopyAction);
            }
        }
    }
    OxelGUIToolkit::CTreeView::mouseMoveEvent(event);
}
} // namespace Tessel
