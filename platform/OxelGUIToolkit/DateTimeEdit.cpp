#include <OxelGUIToolkit/DateTimeEdit.h>

namespace OxelGUIToolkit
{
CDateTimeEdit::CDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    setCalendarPopup(true);
}
} // namespace OxelGUIToolkit
