#include <OxelGUIToolkit/MenuBar.h>

namespace OxelGUIToolkit
{
CMenuBar::CMenuBar(QWidget* parent) : QMenuBar(parent) {}
} // namespace OxelGUIToolkit
