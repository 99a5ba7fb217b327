/*
 * Draws a scrollable time scale with one lane of segments per window and turns mouse input into
 * times. All times are seconds since the epoch; the visible part starts at m_iViewStart and lasts
 * SpanSeconds. Whatever moves the view goes through SetViewStart, which keeps it inside the date
 * range. Painting and clicks share the same mapping, TimeToPos one way and PosToTime the other. A
 * left press becomes either a drag, which scrolls, or a click, which is reported on release.
 */
#include <OxelGUIToolkit/TimeSlider.h>

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <Journal/Journal.h>

#include <algorithm>
#include <limits>

namespace OxelGUIToolkit
{
namespace
{
const int kScaleHeight = 20;
const int kTrackHeight = 14;
const int kTrackGap = 2;
// The compact form: small labels over a thin track, 24 pixels in all.
const int kCompactScaleHeight = 13;
const int kCompactLabelPixels = 9;
// A move of 3 pixels still counts as a click; 4 pixels make it a drag.
const int kDragThreshold = 4;
// A recording of seconds on a day's span is narrower than a pixel and would vanish under the play mark.
const int kMinSegmentWidth = 6;
const qint64 kDay = 24 * 3600;

// Visible span and tick step, in seconds, by scale value.
struct Scale
{
    qint64 span;
    qint64 step;
};
// Indexed directly by the scale value, so the order of the rows matters: scale 1 shows 600 seconds
// with a tick each 60.
const Scale kScales[] = {{300, 30},     {600, 60},     {900, 60},     {1800, 300},   {3600, 600},
                         {7200, 900},   {10800, 1800}, {14400, 1800}, {21600, 3600}, {28800, 3600},
                         {36000, 3600}, {43200, 3600}, {57600, 7200}, {72000, 7200}, {kDay, 7200}};
const int kScaleCount = int(sizeof(kScales) / sizeof(kScales[0]));

qint64 StartOfDay(const QDate& date)
{
    // Midnight in local time, so the distance between two results follows clock changes and a day
    // may last 23 or 25 hours.
    return QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
}
} // namespace

CTimeSlider::CTimeSlider(QWidget* parent) : QWidget(parent)
{
    const QDate today = QDate::currentDate();
    m_iRangeBegin = StartOfDay(today);
    m_iRangeEnd = StartOfDay(today.addDays(1));
    m_iViewStart = m_iRangeBegin;
    // Lets the click signal carry a time_t through a queued connection.
    qRegisterMetaType<time_t>("time_t");
    setCursor(Qt::PointingHandCursor);
}

bool CTimeSlider::SetTimeRange(const QDate& from, const QDate& to)
{
    Journal::Record("CTimeSlider::SetTimeRange", from.toString(Qt::ISODate).toStdString(),
                    to.toString(Qt::ISODate).toStdString());
    if (!from.isValid() || !to.isValid() || to < from)
    {
        return false;
    }
    m_iRangeBegin = StartOfDay(from);
    // The end is the midnight after the last day and is itself outside the range; equal dates give
    // one day.
    m_iRangeEnd = StartOfDay(to.addDays(1));
    // Setting the old start again pulls the view into the new range if it now lies outside.
    SetViewStart(m_iViewStart);
    return true;
}

void CTimeSlider::SetPlayTime(int window, time_t time, bool inView)
{
    m_playTimes[window] = qint64(time);
    // The view stays still while the time is visible and recentres once it leaves, so a running
    // play mark does not scroll the scale at each step.
    if (inView && (time < m_iViewStart || time >= m_iViewStart + SpanSeconds()))
    {
        SetCurrentTime(time);
    }
    update();
}

void CTimeSlider::ClearTime(int window)
{
    Journal::Record("CTimeSlider::ClearTime", window);
    m_segments.remove(window);
    update();
}

void CTimeSlider::AddTime(const QList<struTimeSliderData::TimeSegmentParam>& segments, int window)
{
    Journal::Record("CTimeSlider::AddTime", segments.size(), window);
    QList<struTimeSliderData::TimeSegmentParam>& track = m_segments[window];
    for (const struTimeSliderData::TimeSegmentParam& segment : segments)
    {
        if (segment.dtBegin.isValid() && segment.dtEnd.isValid() && segment.dtBegin <= segment.dtEnd)
        {
            track.append(segment);
        }
    }
    update();
}

QList<struTimeSliderData::TimeSegmentParam> CTimeSlider::GetTimeSegments(int window) const
{
    return m_segments.value(window);
}

bool CTimeSlider::SetSpanType(int scale)
{
    Journal::Record("CTimeSlider::SetSpanType", scale);
    if (scale < 0 || scale >= kScaleCount)
    {
        return false;
    }
    // The centre is taken with the old span, before the scale changes. Going from 3600 to 600
    // seconds with the view at 10:00 gives a centre of 10:30 and a new start of 10:25.
    const qint64 iCentre = m_iViewStart + SpanSeconds() / 2;
    m_iScale = scale;
    SetViewStart(iCentre - SpanSeconds() / 2);
    return true;
}

int CTimeSlider::GetSpanType() const
{
    return m_iScale;
}

void CTimeSlider::SetCurrentTime(time_t time)
{
    SetViewStart(qint64(time) - SpanSeconds() / 2);
}

int CTimeSlider::GetHintHeight() const
{
    // With a font 16 pixels high the normal form needs 20 + 8 + 14 + 4 = 46 pixels.
    return m_bCompact ? 24 : kScaleHeight + fontMetrics().height() / 2 + kTrackHeight + 2 * kTrackGap;
}

void CTimeSlider::SetCompact(bool compact)
{
    m_bCompact = compact;
    updateGeometry();
    update();
}

bool CTimeSlider::IsCompact() const
{
    return m_bCompact;
}

int CTimeSlider::ScaleHeight() const
{
    return m_bCompact ? kCompactScaleHeight : kScaleHeight;
}

int CTimeSlider::TrackTop() const
{
    return m_bCompact ? kCompactScaleHeight + 1 : kScaleHeight + fontMetrics().height() / 2 + kTrackGap;
}

qint64 CTimeSlider::SpanSeconds() const
{
    // Capped at the range, so on a 23-hour day the 24-hour scale shows 82800 seconds. This also
    // keeps the clamp bounds in SetViewStart in order.
    return std::min(kScales[m_iScale].span, m_iRangeEnd - m_iRangeBegin);
}

void CTimeSlider::SetViewStart(qint64 start)
{
    m_iViewStart = std::clamp(start, m_iRangeBegin, m_iRangeEnd - SpanSeconds());
    update();
}

int CTimeSlider::TimeToPos(time_t time) const
{
    // Times far outside the span are held just beyond the edges, so their position cannot overflow.
    const qint64 iPos = (qint64(time) - m_iViewStart) * width() / SpanSeconds();
    // At a width of 600 the result lies between -601 and 1201, so callers must still test whether
    // it is on the slider.
    return int(std::clamp<qint64>(iPos, -width() - 1, 2 * qint64(width()) + 1));
}

time_t CTimeSlider::PosToTime(int x) const
{
    // With 600 pixels for 3600 seconds, x = 150 lies 900 seconds into the view. The lower limit of
    // 1 prevents a division by zero at no width.
    return time_t(m_iViewStart + qint64(std::clamp(x, 0, width())) * SpanSeconds() / std::max(1, width()));
}

QList<int> CTimeSlider::Windows() const
{
    QList<int> windows = m_segments.keys();
    for (int window : m_playTimes.keys())
    {
        if (!windows.contains(window))
        {
            windows.append(window);
        }
    }
    std::sort(windows.begin(), windows.end());
    if (windows.isEmpty())
    {
        // TrackRect divides by the size of this list, so it must not be empty.
        windows.append(0);
    }
    return windows;
}

QRect CTimeSlider::TrackRect(int window) const
{
    // The tracks share the height below the scale, one lane per window, in window order.
    const QList<int> windows = Windows();
    // A window without a lane is given the first one.
    const int iLane = std::max(0, int(windows.indexOf(window)));
    const int iTop = TrackTop();
    // With a height of 46 and a track top of 30, two windows get (46 - 30 - 2) / 2 = 7 pixels
    // each; one of them is left as a gap, so 6 are painted.
    const int iHeight = std::max(2, (height() - iTop - (m_bCompact ? 1 : kTrackGap)) / int(windows.size()));
    return QRect(0, iTop + iLane * iHeight, width(), std::max(1, iHeight - 1));
}

QSize CTimeSlider::sizeHint() const
{
    return QSize(600, GetHintHeight());
}

QSize CTimeSlider::minimumSizeHint() const
{
    return QSize(120, GetHintHeight());
}

void CTimeSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(38, 40, 44));

    // Scale: a tick per step, a labelled tick every other step.
    const qint64 iStep = kScales[m_iScale].step;
    const qint64 iSpan = SpanSeconds();
    const QDateTime viewStart = QDateTime::fromSecsSinceEpoch(m_iViewStart);
    const qint64 iOffset = viewStart.offsetFromUtc();
    // Ticks are aligned to local clock time, not UTC. At UTC+5:30 with hourly steps, a view
    // starting at 10:20 begins its ticks at 10:00; without the offset they would fall on half
    // hours.
    const qint64 iFirst = ((m_iViewStart + iOffset) / iStep) * iStep - iOffset;
    const bool bShowDate = m_iRangeEnd - m_iRangeBegin > kDay;
    const int iScaleHeight = ScaleHeight();
    if (m_bCompact)
    {
        QFont small = painter.font();
        small.setPixelSize(kCompactLabelPixels);
        painter.setFont(small);
    }
    const int iLabelHeight = m_bCompact ? iScaleHeight - 3 : iScaleHeight - 8;
    painter.setPen(QColor(160, 164, 170));
    int iLabelEnd = std::numeric_limits<int>::min();
    for (qint64 t = iFirst; t <= m_iViewStart + iSpan; t += iStep)
    {
        const int x = TimeToPos(time_t(t));
        // Counted from the local clock rather than from the left edge, so labels stay on the same
        // times while scrolling; half-hour steps put them on whole hours.
        const bool bMajor = ((t + iOffset) / iStep) % 2 == 0;
        const int iTick = m_bCompact ? (bMajor ? 3 : 2) : (bMajor ? 8 : 4);
        painter.drawLine(x, iScaleHeight - iTick, x, iScaleHeight);
        if (bMajor)
        {
            const QDateTime tick = QDateTime::fromSecsSinceEpoch(t);
            QString strLabel = tick.toString(iStep < 60 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
            if (bShowDate && tick.time() == QTime(0, 0))
            {
                strLabel = tick.toString(QStringLiteral("MM-dd"));
            }
            // Labels at the ends are kept whole inside the slider rather than cut by its edges.
            const int iWidth = painter.fontMetrics().horizontalAdvance(strLabel);
            // The inner maximum keeps the clamp bounds valid when the label is wider than the
            // slider.
            const int iLeft = std::clamp(x - iWidth / 2, 0, std::max(0, width() - iWidth));
            // On a narrow slider a label that would run into the one before it is left out.
            if (iLeft >= iLabelEnd)
            {
                painter.drawText(QRect(iLeft, 0, iWidth, iLabelHeight), Qt::AlignCenter, strLabel);
                iLabelEnd = iLeft + iWidth + 4;
            }
        }
    }
    painter.drawLine(0, iScaleHeight, width(), iScaleHeight);

    // Tracks with their segments and play marks.
    for (int window : Windows())
    {
        const QRect track = TrackRect(window);
        painter.fillRect(track, QColor(58, 61, 66));
        for (const struTimeSliderData::TimeSegmentParam& segment : m_segments.value(window))
        {
            int iLeft = TimeToPos(time_t(segment.dtBegin.toSecsSinceEpoch()));
            int iRight = TimeToPos(time_t(segment.dtEnd.toSecsSinceEpoch()));
            // This must come before the widening below, which would otherwise pull an invisible
            // segment to the edge and show it.
            if (iRight < 0 || iLeft > width())
            {
                continue;
            }
            // On a day's span 600 pixels wide, one pixel is 144 seconds, so a 5-second segment at
            // x = 300 has no width and is drawn from 297 to 303.
            if (iRight - iLeft < kMinSegmentWidth)
            {
                // Widened about its middle, and kept whole at the ends of the bar.
                iLeft =
                    std::clamp((iLeft + iRight) / 2 - kMinSegmentWidth / 2, 0, std::max(0, width() - kMinSegmentWidth));
                iRight = iLeft + kMinSegmentWidth;
            }
            iLeft = std::max(0, iLeft);
            iRight = std::min(width(), iRight);
            if (iRight > iLeft)
            {
                painter.fillRect(QRect(iLeft, track.top(), iRight - iLeft, track.height()), segment.brush);
            }
        }
        if (m_playTimes.contains(window))
        {
            const int x = TimeToPos(time_t(m_playTimes.value(window)));
            if (x >= 0 && x <= width())
            {
                painter.setPen(QPen(QColor(255, 214, 0), 2));
                // The mark runs from the scale line down to the bottom of its own track, so it
                // also crosses the lanes above.
                painter.drawLine(x, iScaleHeight, x, track.bottom());
            }
        }
    }
}

void CTimeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        m_iPressX = event->pos().x();
        // The drag is measured from this start, and m_iPressX doubles as the sign that a left
        // press is under way (-1 means none).
        m_iPressViewStart = m_iViewStart;
        m_bDragged = false;
    }
    QWidget::mousePressEvent(event);
}

void CTimeSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_iPressX >= 0 && (event->buttons() & Qt::LeftButton))
    {
        const int iDelta = event->pos().x() - m_iPressX;
        if (std::abs(iDelta) >= kDragThreshold)
        {
            // Stays set until release, so returning to the starting point does not turn the drag
            // back into a click.
            m_bDragged = true;
        }
        if (m_bDragged)
        {
            // Worked out from the press position each time, so rounding does not add up. With 600
            // pixels for 3600 seconds, dragging 100 pixels to the right moves the view 600 seconds
            // earlier.
            SetViewStart(m_iPressViewStart - qint64(iDelta) * SpanSeconds() / std::max(1, width()));
        }
    }
    QWidget::mouseMoveEvent(event);
}

void CTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_iPressX >= 0)
    {
        const bool bClick = !m_bDragged;
        // The press is over before the signal goes out, so a slot that runs its own event loop
        // finds no drag pending.
        m_iPressX = -1;
        m_bDragged = false;
        // Releasing outside the slider cancels the click.
        if (bClick && rect().contains(event->pos()))
        {
            emit SignalMouseClick(PosToTime(event->pos().x()));
        }
    }
    QWidget::mouseReleaseEvent(event);
}
} // namespace OxelGUIToolkit
