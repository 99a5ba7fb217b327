#include <OxelGUIToolkit/ToolButton.h>

namespace OxelGUIToolkit
{
CToolButton::CToolButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}
} // namespace OxelGUIToolkit
