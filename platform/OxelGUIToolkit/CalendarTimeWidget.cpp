#include <OxelGUIToolkit/CalendarTimeWidget.h>

#include <OxelGUIToolkit/TimeEdit.h>

#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QVBoxLayout>

namespace OxelGUIToolkit
{
CCalendarTimeWidget::CCalendarTimeWidget(QWidget* parent) : QWidget(parent)
{
    m_pCalendar = new QCalendarWidget(this);
    m_pCalendar->setObjectName(QStringLiteral("m_pCalendar"));
    m_pCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_pTimeEdit = new CTimeEdit(this);
    m_pTimeEdit->setObjectName(QStringLiteral("m_pTimeEdit"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_pCalendar, 1);
    column->addWidget(m_pTimeEdit);

    const QDateTime now = QDateTime::currentDateTime();
    SetDateTime(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second())));
    // A click on the day already chosen is a choice as well: the operator may want to jump back to it.
    connect(m_pCalendar, &QCalendarWidget::clicked, this,
            [this](const QDate& date)
            {
                m_pCalendar->setSelectedDate(date);
                m_lastReported = QDateTime();
                Report();
            });
    connect(m_pTimeEdit, &QTimeEdit::editingFinished, this, &CCalendarTimeWidget::Report);
}

void CCalendarTimeWidget::SetDateTime(const QDateTime& dateTime)
{
    m_pCalendar->setSelectedDate(dateTime.date());
    m_pTimeEdit->setTime(dateTime.time());
    m_lastReported = GetDateTime();
}

QDateTime CCalendarTimeWidget::GetDateTime() const
{
    return QDateTime(m_pCalendar->selectedDate(), m_pTimeEdit->time());
}

void CCalendarTimeWidget::Report()
{
    // Leaving the time field unchanged (the pop-up closing, say) is no new choice.
    const QDateTime chosen = GetDateTime();
    if (chosen == m_lastReported)
    {
        return;
    }
    m_lastReported = chosen;
    emit SignalDateChanged(chosen);
}
} // namespace OxelGUIToolkit
