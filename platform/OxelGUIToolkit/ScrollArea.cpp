#include <OxelGUIToolkit/ScrollArea.h>

namespace OxelGUIToolkit
{
CScrollArea::CScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
}
} // namespace OxelGUIToolkit
