#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleORVIXInterface.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleORVIXDlg.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleSearchResources.h"

#include <QtGui/QPixmap>

namespace Tessel
{
CSmartPictureVehicleORVIXInterface::CSmartPictureVehicleORVIXInterface() = default;

CSmartPictureVehicleORVIXInterface::~CSmartPictureVehicleORVIXInterface()
{
    delete m_pWidget;
    m_pWidget = nullptr;
}

QString CSmartPictureVehicleORVIXInterface::GetFrameID() const
{
    return QStringLiteral("SmartPictureVehicleORVIX");
}

QString CSmartPictureVehicleORVIXInterface::GetPanelName() const
{
    return tr("Vehicle Search");
}

QString CSmartPictureVehicleORVIXInterface::GetPanelDescription() const
{
    return tr("Vehicle Recognition Pictures.");
}

QPixmap CSmartPictureVehicleORVIXInterface::GetPanelIcon() const
{
    InitVehicleSearchResources();
    return QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/VehicleSearch.png"));
}

QString CSmartPictureVehicleORVIXInterface::GetTabName() const
{
    return tr("Vehicle Search");
}

QPixmap CSmartPictureVehicleORVIXInterface::GetTabIcon() const
{
    InitVehicleSearchResources();
    return QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/VehicleSearch.png"));
}

QString CSmartPictureVehicleORVIXInterface::GetMenuName() const
{
    return tr("Vehicle Search");
}

QPixmap CSmartPictureVehicleORVIXInterface::GetMenuIcon() const
{
    InitVehicleSearchResources();
    return QPixmap(QStringLiteral(":/Tessel/Menu/Images/System/Menu/VehicleSearch.png"));
}

QWidget* CSmartPictureVehicleORVIXInterface::GetOperatorView()
{
    return m_pWidget;
}

void CSmartPictureVehicleORVIXInterface::InitUi()
{
    if (m_pWidget == nullptr)
    {
        m_pWidget = new CSmartPictureVehicleORVIXDlg;
    }
}
} // namespace Tessel
