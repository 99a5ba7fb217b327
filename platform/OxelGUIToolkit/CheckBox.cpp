/*
 * Gives a QCheckBox the pointing-hand cursor and changes nothing else.
 */
#include <OxelGUIToolkit/CheckBox.h>

namespace OxelGUIToolkit
{
CCheckBox::CCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setCursor(Qt::PointingHandCursor);
}
} // namespace OxelGUIToolkit
