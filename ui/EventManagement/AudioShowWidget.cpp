#include "ui/EventManagement/AudioShowWidget.h"

#include <QtGui/QPainter>

namespace
{
constexpr int kWidth = 480;
constexpr int kHeight = 200;
const QColor kBackground(104, 110, 122);
} // namespace

CAudioShowWidget::CAudioShowWidget(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kWidth, kHeight);
}

void CAudioShowWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
}
