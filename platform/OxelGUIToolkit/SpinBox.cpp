/*
 * Turns keyboard tracking off, so typing 125 gives one valueChanged.
 */
#include <OxelGUIToolkit/SpinBox.h>

namespace OxelGUIToolkit
{
CSpinBox::CSpinBox(QWidget* parent) : QSpinBox(parent)
{
    setKeyboardTracking(false);
}
} // namespace OxelGUIToolkit
