#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/ResizeWidget.h"

namespace Tessel
{
CResizeWidget::CResizeWidget(QWidget* parent) : QWidget(parent) {}

void CResizeWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Q_EMIT SignalResizeEvent();
}
} // namespace Tessel
