#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCapturePieChartWidget.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QResizeEvent>

#include <algorithm>

namespace Tessel
{
namespace
{
constexpr int kMargin = 100;
} // namespace

CFaceCapturePieChartWidget::CFaceCapturePieChartWidget(QWidget* parent)
    : QWidget(parent), m_nPieWidth(width() - kMargin), m_nPieHeight(height() - kMargin)
{
}

QPointF CFaceCapturePieChartWidget::FindEllipseCoords(const QRectF& rectangle, double angle)
{
    QPainterPath path;
    path.arcMoveTo(rectangle, angle);
    return path.currentPosition();
}

QPointF CFaceCapturePieChartWidget::FindTextPosition(const QRectF& rectangle, double angle)
{
    QPointF point = FindEllipseCoords(rectangle, angle);
    if (angle < 0)
    {
        point.rx() -= 5;
    }
    return point;
}

void CFaceCapturePieChartWidget::SetMaxValue(double total, const QVector<Tessel::ColorAndValue>& entries)
{
    m_dTotal = total;
    m_vecEntries = entries;
    repaint();
}

void CFaceCapturePieChartWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_nPieWidth = event->size().width() - kMargin;
    m_nPieHeight = event->size().height() - kMargin;
    repaint();
}

void CFaceCapturePieChartWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (m_vecEntries.isEmpty())
    {
        return;
    }
    const int cx = (width() - 1) / 2;
    const int cy = (height() - 1) / 2;
    const int side = std::min(m_nPieWidth, m_nPieHeight);
    const int radius = (side - 1) / 2;
    const QRectF pie(cx - radius, cy - radius, side, side);
    const int labelSide = static_cast<int>((side + 0.3 * side) * 0.5);
    const int labelRadius = (labelSide - 1) / 2;
    const QRectF labels(cx - 7 - labelRadius, cy - labelRadius, labelSide, labelSide);
    QFont font = painter.font();
    const double points = side * 0.3 * 0.3 * 0.25;
    if (points > 0)
    {
        font.setPointSizeF(points);
    }
    double angle = 90;
    for (const ColorAndValue& entry : m_vecEntries)
    {
        m_dCurrentValue = entry.value;
        m_currentColor = entry.color;
        if (!(m_dCurrentValue > 0))
        {
            continue;
        }
        painter.setBrush(QBrush(m_currentColor, Qt::SolidPattern));
        const double sweep = m_dCurrentValue * -360 / m_dTotal;
        QPainterPath path;
        path.moveTo(cx, cy);
        path.arcTo(pie, angle, sweep);
        path.closeSubpath();
        painter.fillPath(path, QBrush(m_currentColor, Qt::SolidPattern));
        const double percent = m_dCurrentValue * 100 / m_dTotal;
        if (percent >= 1)
        {
            painter.setPen(Qt::black);
            painter.setFont(font);
            painter.drawText(FindEllipseCoords(labels, angle + sweep / 2),
                             QString::number(percent, 'f', 0) + QStringLiteral("%"));
        }
        angle += sweep;
    }
}
} // namespace Tessel
