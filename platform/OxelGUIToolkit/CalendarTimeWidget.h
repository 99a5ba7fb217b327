#pragma once
// A date-and-time picker: a month calendar over a time field. It reports a choice when a day is clicked and
// when a changed time is finished (Enter or leaving the field); browsing the months reports nothing.

#include <QtCore/QDateTime>
#include <QtWidgets/QWidget>

class QCalendarWidget;
class QTimeEdit;

namespace OxelGUIToolkit
{
class CCalendarTimeWidget : public QWidget
{
    Q_OBJECT

public:
    // Starts on the current date and time, to the second.
    explicit CCalendarTimeWidget(QWidget* parent = nullptr);

    // Shows the date and time without reporting them.
    void SetDateTime(const QDateTime& dateTime);
    QDateTime GetDateTime() const;

signals:
    void SignalDateChanged(const QDateTime& dateTime);

private:
    void Report();

    QCalendarWidget* m_pCalendar = nullptr;
    QTimeEdit* m_pTimeEdit = nullptr;
    QDateTime m_lastReported;
};
} // namespace OxelGUIToolkit
