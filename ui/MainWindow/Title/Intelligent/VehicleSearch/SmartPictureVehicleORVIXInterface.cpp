#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleORVIXInterface.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleORVIXDlg.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleSearchResources.h"

namespace Tessel
{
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

const char* CSmartPictureVehicleORVIXInterface::PictureFile() const
{
    return "VehicleSearch.png";
}

void CSmartPictureVehicleORVIXInterface::LoadPictures() const
{
    InitVehicleSearchResources();
}

QWidget* CSmartPictureVehicleORVIXInterface::MakePage() const
{
    return new CSmartPictureVehicleORVIXDlg;
}
} // namespace Tessel
