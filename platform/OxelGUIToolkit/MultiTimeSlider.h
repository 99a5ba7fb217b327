#pragma once
// The time slider of several play windows. Its play times follow each other (synchronised) unless that is
// closed; the simplified form is the compact slider of a single play window.

#include <OxelGUIToolkit/TimeSlider.h>

#include <QtCore/QDate>

namespace OxelGUIToolkit
{
class CMultiTimeSlider : public CTimeSlider
{
    Q_OBJECT

public:
    explicit CMultiTimeSlider(QWidget* parent = nullptr);
    ~CMultiTimeSlider() override;

    void SetShowSimplifyMode();
    bool IsShowSimplifyMode() const;

    // While synchronised, a play time set for one window is the play time of every window with a track.
    void CloseSynTime();
    bool IsSynTime() const;
    void SetPlayTime(int window, time_t time, bool inView);

    // The days the slider's owner searches; the visible range is the base slider's SetTimeRange.
    virtual void SetDateRange(const QDate& from, const QDate& to);
    QDate GetDateFrom() const { return m_dateFrom; }
    QDate GetDateTo() const { return m_dateTo; }

private:
    bool m_bSynTime = true;
    QDate m_dateFrom;
    QDate m_dateTo;
};
} // namespace OxelGUIToolkit
