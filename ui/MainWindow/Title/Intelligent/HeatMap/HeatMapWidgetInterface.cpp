#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidgetInterface.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapResources.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidget.h"

namespace Tessel
{
namespace
{
const SModuleEntryTexts kHeatMapWidgetInterfaceTexts = {
    "CHeatMapWidgetInterface",
    "HeatMap",
    QT_TRANSLATE_NOOP("CHeatMapWidgetInterface", "HeatMap"),
    QT_TRANSLATE_NOOP("CHeatMapWidgetInterface", "The statistical data to see the heat."),
    "HeatMap.png",
    InitHeatMapResources};
} // namespace

CHeatMapWidgetInterface::CHeatMapWidgetInterface() : CPageModuleEntry(kHeatMapWidgetInterfaceTexts) {}

QWidget* CHeatMapWidgetInterface::MakePage() const
{
    return new CHeatMapWidget;
}
} // namespace Tessel
