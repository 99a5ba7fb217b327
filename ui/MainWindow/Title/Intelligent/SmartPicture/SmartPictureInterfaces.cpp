#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureInterfaces.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/MaxButtonStyle.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

namespace Tessel
{
CSmartPictureEntry::CSmartPictureEntry(SmartPictureType type) : m_type(type) {}

void CSmartPictureEntry::LoadPictures() const
{
    EnsureSmartPictureResources();
}

QWidget* CSmartPictureEntry::MakePage() const
{
    return new CSmartPictureWnd(m_type, nullptr);
}

CSmartPictureFaceInterface::CSmartPictureFaceInterface() : CSmartPictureEntry(SmartPictureFace) {}

QString CSmartPictureFaceInterface::GetFrameID() const
{
    return QStringLiteral("SmartPictureFace");
}

QString CSmartPictureFaceInterface::GetPanelName() const
{
    return tr("Face Search");
}

QString CSmartPictureFaceInterface::GetPanelDescription() const
{
    return tr("Search Face Pictures.");
}

QString CSmartPictureFaceInterface::GetMenuName() const
{
    return tr("Face Recogination");
}

const char* CSmartPictureFaceInterface::PictureFile() const
{
    return "FaceRecogination.png";
}

CSmartPictureBehaviorInterface::CSmartPictureBehaviorInterface() : CSmartPictureEntry(SmartPictureBehavior) {}

QString CSmartPictureBehaviorInterface::GetFrameID() const
{
    return QStringLiteral("SmartPictureBehavior");
}

QString CSmartPictureBehaviorInterface::GetPanelName() const
{
    return tr("Behavior Analysis");
}

QString CSmartPictureBehaviorInterface::GetPanelDescription() const
{
    return tr("Search Behavior Analysis Pictures.");
}

const char* CSmartPictureBehaviorInterface::PictureFile() const
{
    return "BehaviorAnalyse.png";
}

CSmartPictureVehicleInterface::CSmartPictureVehicleInterface() : CSmartPictureEntry(SmartPictureVehicle) {}

QString CSmartPictureVehicleInterface::GetFrameID() const
{
    return QStringLiteral("SmartPictureVehicle");
}

QString CSmartPictureVehicleInterface::GetPanelName() const
{
    return tr("Vehicle Recogination");
}

QString CSmartPictureVehicleInterface::GetPanelDescription() const
{
    return tr("Seach Vehicle Recogination Pictures.");
}

const char* CSmartPictureVehicleInterface::PictureFile() const
{
    return "VehicleRecogination.png";
}

CSmartPictureHumanInterface::CSmartPictureHumanInterface() : CSmartPictureEntry(SmartPictureHuman) {}

QString CSmartPictureHumanInterface::GetFrameID() const
{
    return QStringLiteral("SmartPictureHuman");
}

QString CSmartPictureHumanInterface::GetPanelName() const
{
    return tr("Human Body Search");
}

QString CSmartPictureHumanInterface::GetPanelDescription() const
{
    return tr("Human Recognition Pictures.");
}

const char* CSmartPictureHumanInterface::PictureFile() const
{
    return "HumanRecogination.png";
}
} // namespace Tessel
