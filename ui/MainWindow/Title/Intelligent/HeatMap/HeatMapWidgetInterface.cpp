#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidgetInterface.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapResources.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidget.h"

namespace Tessel
{
QString CHeatMapWidgetInterface::GetFrameID() const
{
    return QStringLiteral("HeatMap");
}

QString CHeatMapWidgetInterface::GetPanelName() const
{
    return tr("HeatMap");
}

QString CHeatMapWidgetInterface::GetPanelDescription() const
{
    return tr("The statistical data to see the heat.");
}

const char* CHeatMapWidgetInterface::PictureFile() const
{
    return "HeatMap.png";
}

void CHeatMapWidgetInterface::LoadPictures() const
{
    InitHeatMapResources();
}

QWidget* CHeatMapWidgetInterface::MakePage() const
{
    return new CHeatMapWidget;
}
} // namespace Tessel
