/*
 * Keeps a short history of audio levels and paints it as bars with an optional threshold line.
 * InsertData scales a level to a fraction, hands it to InsertVector and repaints; painting reads
 * the stored history, the threshold and the sizes. The bar width is derived from the widget width,
 * so the two are set together.
 */
#include "ui/EventManagement/AudioShowWidget.h"

#include <QtGui/QPainter>
#include <QtGui/QPalette>

namespace
{
constexpr int kMaxSamples = 60;

QPen ChartPen(Qt::GlobalColor colour)
{
    return QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
}
} // namespace

CAudioShowWidget::CAudioShowWidget(QWidget* parent) : QWidget(parent)
{
    m_iBarWidth = m_iWidth / kMaxSamples;
    setFixedSize(m_iWidth, m_iHeight);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(104, 110, 122, 255), Qt::SolidPattern));
    setPalette(palette);
    setAutoFillBackground(true);
}

void CAudioShowWidget::InsertData(int value)
{
    // Compared unsigned, so negative levels are refused too.
    if (static_cast<unsigned int>(value) > 100U)
    {
        return;
    }
    InsertVector(static_cast<float>(value) / 100.0F);
    repaint();
}

void CAudioShowWidget::InsertVector(float value)
{
    // Trimming before the append keeps at most 60 samples: with 60 stored, the oldest goes and the
    // new one becomes the 60th.
    while (m_vecHistory.size() >= kMaxSamples)
    {
        m_vecHistory.removeFirst();
    }
    m_vecHistory.append(value);
}

void CAudioShowWidget::SetThreshold(float threshold)
{
    if (threshold < 0.0F || threshold > 1.0F)
    {
        return;
    }
    m_fThreshold = threshold;
    repaint();
}

void CAudioShowWidget::SetShowLine(bool show)
{
    // No repaint here: the change shows at the next paint.
    m_bShowLine = show;
}

void CAudioShowWidget::SetWidgetSize(int width, int height)
{
    m_iWidth = width;
    m_iHeight = height;
    // Whole-number division: a width of 480 gives bars of 8 pixels, 500 also gives 8 and leaves 20
    // pixels free at the left.
    m_iBarWidth = width / kMaxSamples;
    setFixedSize(width, height);
}

void CAudioShowWidget::Clear()
{
    m_vecHistory.clear();
    repaint();
}

void CAudioShowWidget::paintEvent(QPaintEvent* event)
{
    // The bars go first so that the line lies over them. Each helper's painter ends on return, as
    // a widget takes one active painter at a time.
    DrawAudioRect();
    if (m_bShowLine)
    {
        DrawThresholdLine();
    }
    QWidget::paintEvent(event);
}

void CAudioShowWidget::DrawAudioRect()
{
    const int count = std::min(static_cast<int>(m_vecHistory.size()), kMaxSamples);
    if (count <= 0)
    {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(ChartPen(Qt::black));
    const QBrush reached(QColor(QStringLiteral("#FD9F21")));
    const QBrush below(QColor(QStringLiteral("#232522")));
    // The oldest sample sits at the right edge, each newer one a bar further left.
    int x = m_iWidth;
    for (int i = 0; i < count; ++i)
    {
        x -= m_iBarWidth;
        const float value = m_vecHistory.at(i);
        const int barHeight = static_cast<int>(static_cast<float>(m_iHeight) * value);
        painter.setBrush(value >= m_fThreshold ? reached : below);
        painter.drawRect(QRectF(x, m_iHeight - barHeight, m_iBarWidth, barHeight));
    }
}

void CAudioShowWidget::DrawThresholdLine()
{
    QPainter painter(this);
    painter.setPen(ChartPen(Qt::red));
    const float height = static_cast<float>(m_iHeight);
    // Pixel rows grow downwards, hence the subtraction: a threshold of 0.25 on a height of 200
    // gives y = 150.
    const int y = static_cast<int>(height - m_fThreshold * height);
    painter.drawLine(0, y, m_iWidth, y);
}
