/*
 * Turns the frame shape off, so QFrame draws no border.
 */
#include <OxelGUIToolkit/Frame.h>

namespace OxelGUIToolkit
{
CFrame::CFrame(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}
} // namespace OxelGUIToolkit
