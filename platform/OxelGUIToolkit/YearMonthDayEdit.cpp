#include <OxelGUIToolkit/YearMonthDayEdit.h>

namespace OxelGUIToolkit
{
CYearMonthDayEdit::CYearMonthDayEdit(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setCalendarPopup(true);
}
} // namespace OxelGUIToolkit
