#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidgetInterface.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapResources.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidget.h"

#include <QtGui/QPixmap>

namespace Tessel
{
CHeatMapWidgetInterface::CHeatMapWidgetInterface() = default;

CHeatMapWidgetInterface::~CHeatMapWidgetInterface()
{
    delete m_pWidget;
    m_pWidget = nullptr;
}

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

QPixmap CHeatMapWidgetInterface::GetPanelIcon() const
{
    InitHeatMapResources();
    return QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/HeatMap.png"));
}

QString CHeatMapWidgetInterface::GetTabName() const
{
    return tr("HeatMap");
}

QPixmap CHeatMapWidgetInterface::GetTabIcon() const
{
    InitHeatMapResources();
    return QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/HeatMap.png"));
}

QString CHeatMapWidgetInterface::GetMenuName() const
{
    return tr("HeatMap");
}

QPixmap CHeatMapWidgetInterface::GetMenuIcon() const
{
    InitHeatMapResources();
    return QPixmap(QStringLiteral(":/Tessel/Menu/Images/System/Menu/HeatMap.png"));
}

QWidget* CHeatMapWidgetInterface::GetOperatorView()
{
    return m_pWidget;
}

void CHeatMapWidgetInterface::InitUi()
{
    if (m_pWidget == nullptr)
    {
        m_pWidget = new CHeatMapWidget;
    }
}
} // namespace Tessel
