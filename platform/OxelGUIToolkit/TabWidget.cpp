#include <OxelGUIToolkit/TabWidget.h>

namespace OxelGUIToolkit
{
CTabWidget::CTabWidget(QWidget* parent) : QTabWidget(parent)
{
    setUsesScrollButtons(true);
}
} // namespace OxelGUIToolkit
