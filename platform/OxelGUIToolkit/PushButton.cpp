/*
 * A push button that takes focus by Tab, not by click.
 */
#include <OxelGUIToolkit/PushButton.h>

namespace OxelGUIToolkit
{
CPushButton::CPushButton(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}
} // namespace OxelGUIToolkit
