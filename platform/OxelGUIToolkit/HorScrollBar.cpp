/*
 * Fixes QScrollBar's orientation to horizontal and changes nothing else.
 */
#include <OxelGUIToolkit/HorScrollBar.h>

namespace OxelGUIToolkit
{
CHorScrollBar::CHorScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}
} // namespace OxelGUIToolkit
