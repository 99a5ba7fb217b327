#include <OxelGUIToolkit/DateTimeEdit.h>

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>

namespace OxelGUIToolkit
{
// Pages that set only the times of their edits search from today, not from Qt's year 2000.
CDateTimeEdit::CDateTimeEdit(QWidget* parent) : QDateTimeEdit(QDateTime(QDate::currentDate(), QTime(0, 0, 0)), parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    setCalendarPopup(true);
}
} // namespace OxelGUIToolkit
