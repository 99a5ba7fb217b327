#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetCameraShrinkWid.h"

#include "ui_MixTargetCameraShrinkWid.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace Tessel
{
CMixTargetCameraShrinkWid::CMixTargetCameraShrinkWid(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui_MixTargetCameraShrinkWid>())
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    connect(m_pUi->btnShrink, &QPushButton::clicked, this, &CMixTargetCameraShrinkWid::SignalShrinkBtnCk);
}

CMixTargetCameraShrinkWid::~CMixTargetCameraShrinkWid() = default;

void CMixTargetCameraShrinkWid::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setBrush(QColor(25, 34, 65, 204));
    QPen pen = painter.pen();
    pen.setColor(QColor(73, 114, 197));
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int w = width();
    const int h = height();
    const int a = (h - 120) / 2;
    const int b = (h + 120) / 2;
    // A 10-pixel strip along the left with a tab over the middle 120 pixels, behind the button.
    QPainterPath path(QPointF(0, 0));
    path.arcTo(QRectF(-11, 0, 21, 20), 90, -90);
    path.lineTo(10, a);
    path.lineTo(w - 1, a + 10);
    path.lineTo(w - 1, b - 10);
    path.lineTo(10, b);
    path.lineTo(10, h - 10);
    path.arcTo(QRectF(-11, h - 20, 21, 20), 0, -90);
    painter.drawPath(path);
}
} // namespace Tessel
