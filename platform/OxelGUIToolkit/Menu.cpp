#include <OxelGUIToolkit/Menu.h>

namespace OxelGUIToolkit
{
CMenu::CMenu(QWidget* parent) : QMenu(parent)
{
    setToolTipsVisible(true);
}
} // namespace OxelGUIToolkit
