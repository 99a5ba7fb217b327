/*
 * Draws a row of bars and lets the mouse and the arrow keys pick a rank. Both ways of input end in
 * SetRank, the one place that changes the rank, repaints and emits the signal. BarRect and
 * mousePressEvent use the same column step and must change together.
 */
#include <OxelGUIToolkit/RankButton.h>

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>

namespace OxelGUIToolkit
{
namespace
{
constexpr int kBarWidth = 14;
constexpr int kBarGap = 4;
} // namespace

CRankButton::CRankButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void CRankButton::SetRank(int rank)
{
    rank = std::clamp(rank, kMinRank, kMaxRank);
    // An unchanged rank emits nothing, so an arrow key at either end stays silent.
    if (rank == m_iRank)
    {
        return;
    }
    m_iRank = rank;
    update();
    emit SignalRankChanged(m_iRank);
}

QSize CRankButton::sizeHint() const
{
    return QSize(kMaxRank * (kBarWidth + kBarGap), 24);
}

QRect CRankButton::BarRect(int rank) const
{
    // At a height of 24 the full bar is 18, so the three bars are 6, 12 and 18 high.
    const int full = std::max(6, height() - 6);
    const int barHeight = full * rank / kMaxRank;
    const int left = (rank - 1) * (kBarWidth + kBarGap);
    return QRect(left, height() - 3 - barHeight, kBarWidth, barHeight);
}

void CRankButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    const QColor filled = isEnabled() ? colours.color(QPalette::Highlight) : colours.color(QPalette::Mid);
    for (int rank = kMinRank; rank <= kMaxRank; ++rank)
    {
        const QRect bar = BarRect(rank);
        painter.setPen(colours.color(QPalette::Dark));
        painter.setBrush(rank <= m_iRank ? filled : colours.color(QPalette::Base));
        // A one-pixel outline reaches one pixel past the rectangle's size, hence the smaller
        // rectangle.
        painter.drawRect(bar.adjusted(0, 0, -1, -1));
    }
    if (hasFocus())
    {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(0, 0, kMaxRank * (kBarWidth + kBarGap) - kBarGap, height()).adjusted(0, 0, -1, -1));
    }
}

void CRankButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
    {
        QWidget::mousePressEvent(event);
        return;
    }
    // Only x counts, and the gap belongs to the bar on its left: with a step of 18, x 40 gives
    // rank 3, while x 54 gives 4 and is ignored.
    const int rank = event->pos().x() / (kBarWidth + kBarGap) + 1;
    if (rank >= kMinRank && rank <= kMaxRank)
    {
        SetRank(rank);
    }
}

void CRankButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Left:
    case Qt::Key_Down:
        SetRank(m_iRank - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        SetRank(m_iRank + 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
} // namespace OxelGUIToolkit
