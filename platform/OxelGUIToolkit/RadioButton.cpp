/*
 * A radio button that shows a hand cursor over it.
 */
#include <OxelGUIToolkit/RadioButton.h>

namespace OxelGUIToolkit
{
CRadioButton::CRadioButton(QWidget* parent) : QRadioButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}
} // namespace OxelGUIToolkit
