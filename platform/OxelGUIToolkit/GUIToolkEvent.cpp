/*
 * Gives QEvent the fixed type and keeps the int for the receiver.
 */
#include <OxelGUIToolkit/GUIToolkEvent.h>

namespace OxelGUIToolkit
{
CGUIToolkEvent::CGUIToolkEvent(int code) : QEvent(kEventType), m_iCode(code) {}

int CGUIToolkEvent::GetCode() const
{
    return m_iCode;
}
} // namespace OxelGUIToolkit
