#include "ui/MainWindow/Status/CurveLabel.h"

#include <QtGui/QPainter>

CCurveLabel::CCurveLabel(QWidget* parent) : QLabel(parent)
{
    setFixedSize(209, 77);
    Init();
}

void CCurveLabel::Init()
{
    m_horAnchors.fill(QPoint(-1, -1));
    m_verAnchors.fill(QPoint(-1, -1));
    const int step = width() / (kPointCount - 1);
    for (int k = 0; k < kPointCount; ++k)
    {
        m_curve[k] = QPoint(k * step, height());
    }
}

void CCurveLabel::MoveAhead()
{
    for (int k = 0; k < kPointCount - 1; ++k)
    {
        m_curve[k].setY(m_curve[k + 1].y());
    }
}

void CCurveLabel::SetUsage(int value)
{
    m_nUsage = value < 0 ? 0 : value;
    MoveAhead();
    m_curve[kPointCount - 1].setY(height() - m_nUsage);
    update();
}

void CCurveLabel::paintEvent(QPaintEvent* /*event*/)
{
    DrawBackground();
}

void CCurveLabel::DrawBackground()
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const int a = h / kGridLines;
    painter.setPen(QColor(0, 91, 0));
    for (int i = 0; i < kGridLines; ++i)
    {
        const int y = (kGridLines - i) * a;
        m_horAnchors[i] = QPoint(0, y);
        painter.drawLine(0, y, w, y);
    }
    const int column = w / kGridLines;
    for (int i = 0; i < kGridLines; ++i)
    {
        m_verAnchors[i] = QPoint(i * column, 0);
        painter.drawLine(i * column, 0, i * column, h);
    }
    painter.setPen(QColor(255, 0, 0));
    for (int k = 0; k < kPointCount - 1; ++k)
    {
        painter.drawLine(m_curve[k], m_curve[k + 1]);
    }
}
