/*
 * Sets a two-digit display with seconds, such as 09:05:07.
 */
#include <OxelGUIToolkit/TimeEdit.h>

namespace OxelGUIToolkit
{
CTimeEdit::CTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm:ss"));
}
} // namespace OxelGUIToolkit
