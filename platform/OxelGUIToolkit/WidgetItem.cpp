#include <OxelGUIToolkit/WidgetItem.h>

namespace OxelGUIToolkit
{
CWidgetItem::CWidgetItem(QWidget* widget, Qt::Alignment alignment) : QWidgetItem(widget)
{
    setAlignment(alignment);
}
} // namespace OxelGUIToolkit
