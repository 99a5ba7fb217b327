#include <OxelGUIToolkit/ToolPushButton.h>

namespace OxelGUIToolkit
{
CToolPushButton::CToolPushButton(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
}
} // namespace OxelGUIToolkit
