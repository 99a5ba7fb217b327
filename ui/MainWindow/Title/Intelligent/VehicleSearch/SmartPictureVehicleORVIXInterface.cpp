#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleORVIXInterface.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleORVIXDlg.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleSearchResources.h"

namespace Tessel
{
namespace
{
const SModuleEntryTexts kSmartPictureVehicleORVIXInterfaceTexts = {
    "CSmartPictureVehicleORVIXInterface",
    "SmartPictureVehicleORVIX",
    QT_TRANSLATE_NOOP("CSmartPictureVehicleORVIXInterface", "Vehicle Search"),
    QT_TRANSLATE_NOOP("CSmartPictureVehicleORVIXInterface", "Vehicle Recognition Pictures."),
    "VehicleSearch.png",
    InitVehicleSearchResources};
} // namespace

CSmartPictureVehicleORVIXInterface::CSmartPictureVehicleORVIXInterface()
    : CPageModuleEntry(kSmartPictureVehicleORVIXInterfaceTexts)
{
}

QWidget* CSmartPictureVehicleORVIXInterface::MakePage() const
{
    return new CSmartPictureVehicleORVIXDlg;
}
} // namespace Tessel
