#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/ResizeFrame.h"

namespace Tessel
{
CResizeFrame::CResizeFrame(QWidget* parent) : QFrame(parent) {}

void CResizeFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    Q_EMIT SignalResizeEvent();
}
} // namespace Tessel
