/*
 * Draws a row of segments and turns a left click into a new current index. Painting and hit
 * testing both take their rectangles from SegmentRect, so a click lands on the segment that is
 * seen there. Clicks and callers change the index through SetCurIndex, which emits the signal; the
 * clamp in SetButtonCount changes it silently.
 */
#include <OxelGUIToolkit/SelfDrawnButton.h>

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace OxelGUIToolkit
{
CSelfDrawnButton::CSelfDrawnButton(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void CSelfDrawnButton::SetDrawType(int type)
{
    // An unknown type falls back to DrawSegments, so paintEvent has two cases to tell apart.
    m_iDrawType = type == DrawRank ? DrawRank : DrawSegments;
    update();
}

int CSelfDrawnButton::GetDrawType() const
{
    return m_iDrawType;
}

void CSelfDrawnButton::SetButtonCount(int count)
{
    m_iCount = qMax(1, count);
    // With index 4 current, going from 5 segments to 3 makes index 2 current without a signal.
    m_iCurIndex = qMin(m_iCurIndex, m_iCount - 1);
    updateGeometry();
    update();
}

int CSelfDrawnButton::GetButtonCount() const
{
    return m_iCount;
}

void CSelfDrawnButton::SetTextList(const QStringList& texts)
{
    m_texts = texts;
    updateGeometry();
    update();
}

bool CSelfDrawnButton::SetCurIndex(int index)
{
    if (index < 0 || index >= m_iCount)
    {
        return false;
    }
    // Choosing the current segment again succeeds but emits nothing, so two controls that set each
    // other do not loop.
    if (index != m_iCurIndex)
    {
        m_iCurIndex = index;
        update();
        emit SignalCurIndexChanged(index);
    }
    return true;
}

int CSelfDrawnButton::GetCurIndex() const
{
    return m_iCurIndex;
}

QSize CSelfDrawnButton::sizeHint() const
{
    // The current segment's text is bold.
    QFont currentFont = font();
    currentFont.setBold(true);
    const QFontMetrics metrics(currentFont);
    int iWidest = 40;
    for (const QString& text : m_texts)
    {
        iWidest = qMax(iWidest, metrics.horizontalAdvance(text) + 16);
    }
    return QSize(iWidest * m_iCount, fontMetrics().height() + 10);
}

QRect CSelfDrawnButton::SegmentRect(int index) const
{
    // Both edges come from the same formula, so rounding leaves no gap: width 100 with 3 segments
    // gives the edges 0, 33, 66 and 100.
    const int iLeft = width() * index / m_iCount;
    const int iRight = width() * (index + 1) / m_iCount;
    return QRect(iLeft, 0, iRight - iLeft, height());
}

void CSelfDrawnButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor accent = palette().color(QPalette::Highlight);
    const QColor idle = palette().color(QPalette::Button);
    // A rank fills the segments below the current one in a paler accent: filled alike, the highest
    // choice could not be told from the others.
    const QColor passed = QColor::fromRgbF((accent.redF() + idle.redF()) / 2, (accent.greenF() + idle.greenF()) / 2,
                                           (accent.blueF() + idle.blueF()) / 2);
    QFont currentFont = font();
    currentFont.setBold(true);
    for (int i = 0; i < m_iCount; ++i)
    {
        const QRect segment = SegmentRect(i).adjusted(1, 1, -1, -1);
        const bool bCurrent = i == m_iCurIndex;
        const bool bPassed = m_iDrawType == DrawRank && i < m_iCurIndex;
        painter.fillRect(segment, bCurrent ? accent : bPassed ? passed : idle);
        painter.setPen(palette().color(QPalette::Mid));
        // A one pixel outline reaches one pixel past the rectangle's size, hence the smaller
        // rectangle.
        painter.drawRect(segment.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(bCurrent ? QPalette::HighlightedText : QPalette::ButtonText));
        painter.setFont(bCurrent ? currentFont : font());
        painter.drawText(segment, Qt::AlignCenter, m_texts.value(i));
    }
}

void CSelfDrawnButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
    {
        return;
    }
    for (int i = 0; i < m_iCount; ++i)
    {
        if (SegmentRect(i).contains(event->pos()))
        {
            SetCurIndex(i);
            return;
        }
    }
}
} // namespace OxelGUIToolkit
