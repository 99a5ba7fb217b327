#include "ui/MainWindow/Status/GraphicLabel.h"

#include <QtGui/QPainter>

#include <algorithm>

CGraphicLabel::CGraphicLabel(QWidget* parent) : QLabel(parent)
{
    Init();
}

void CGraphicLabel::Init()
{
    m_anchors.fill(QPoint(-1, -1));
}

void CGraphicLabel::SetUsage(int value)
{
    // 100 and more would ask for an eleventh segment that the bar does not have.
    m_nLitCount = std::clamp(value / 10 + 1, 0, kSegments);
    update();
}

void CGraphicLabel::paintEvent(QPaintEvent* /*event*/)
{
    DrawUsageGraphic();
}

void CGraphicLabel::DrawUsageGraphic()
{
    QPainter painter(this);
    const int w = width();
    const int a = height() / kSegments;
    auto segment = [&](int i) { return QRect(QPoint(2, (kSegments - i) * a - 2), QPoint(w - 3, (11 - i) * a - 5)); };
    painter.setPen(QColor(0, 255, 0));
    painter.setBrush(QColor(0, 255, 0));
    for (int i = 0; i < kSegments; ++i)
    {
        m_anchors[i] = QPoint(0, (kSegments - i) * a);
        painter.drawRect(segment(i).adjusted(0, 0, -1, -1));
    }
    painter.setPen(QColor(255, 0, 0));
    painter.setBrush(QColor(255, 0, 0));
    for (int i = 0; i < m_nLitCount; ++i)
    {
        painter.drawRect(segment(i).adjusted(0, 0, -1, -1));
    }
}
