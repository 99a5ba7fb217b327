#pragma once
// A time slider: a time scale over a date range with one track of recorded segments per window, each
// window's play time marked on its track. A click reports the time under the pointer; dragging moves
// the visible span.

#include <OxelGUIToolkit/TimeSliderData.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtWidgets/QWidget>

#include <ctime>

namespace OxelGUIToolkit
{
class CTimeSlider : public QWidget
{
    Q_OBJECT

public:
    explicit CTimeSlider(QWidget* parent = nullptr);

    // From the start of `from` to the end of `to`; refused when `to` is before `from` or a date is invalid.
    bool SetTimeRange(const QDate& from, const QDate& to);
    // Marks a window's play time; with `inView` the visible span moves to show it.
    void SetPlayTime(int window, time_t time, bool inView);
    // Empties a window's track (its play mark stays).
    void ClearTime(int window);
    // Adds segments to a window's track; a segment that ends before it begins is left out.
    void AddTime(const QList<struTimeSliderData::TimeSegmentParam>& segments, int window);
    QList<struTimeSliderData::TimeSegmentParam> GetTimeSegments(int window) const;

    // The visible span (a TimeSliderOneScale value; others are refused).
    bool SetSpanType(int scale);
    int GetSpanType() const;
    // Centres the visible span on a time inside the range.
    void SetCurrentTime(time_t time);
    // The height at which the scale and one track read well (24 in the compact form).
    int GetHintHeight() const;

    // Between a time and the x position that shows it, within the visible span.
    int TimeToPos(time_t time) const;
    time_t PosToTime(int x) const;
    QRect TrackRect(int window) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void SignalMouseClick(time_t time);

protected:
    // Small labels over a thin track.
    void SetCompact(bool compact);
    bool IsCompact() const;
    // The windows with a track or a play mark, ascending; window 0 when there is none.
    QList<int> Windows() const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int ScaleHeight() const;
    int TrackTop() const;
    qint64 SpanSeconds() const;
    void SetViewStart(qint64 start);

    qint64 m_iRangeBegin;
    qint64 m_iRangeEnd;
    qint64 m_iViewStart;
    int m_iScale = TimeSliderScale24Hour;
    QMap<int, QList<struTimeSliderData::TimeSegmentParam>> m_segments;
    QMap<int, qint64> m_playTimes;
    int m_iPressX = -1;
    qint64 m_iPressViewStart = 0;
    bool m_bDragged = false;
    bool m_bCompact = false;
};
} // namespace OxelGUIToolkit
