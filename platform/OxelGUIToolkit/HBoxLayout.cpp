/*
 * Appends a layout item, then sets its stretch by its index, the last; null is ignored.
 */
#include <OxelGUIToolkit/HBoxLayout.h>

namespace OxelGUIToolkit
{
CHBoxLayout::CHBoxLayout(QWidget* parent) : QHBoxLayout(parent) {}

void CHBoxLayout::AddItem(QLayoutItem* item, int stretch)
{
    if (item == nullptr)
    {
        return;
    }
    addItem(item);
    setStretch(count() - 1, stretch);
}
} // namespace OxelGUIToolkit
