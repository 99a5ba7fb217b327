#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureInterfaces.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/MaxButtonStyle.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

namespace Tessel
{
namespace
{
const SModuleEntryTexts kSmartPictureFaceInterfaceTexts = {
    "CSmartPictureFaceInterface",
    "SmartPictureFace",
    QT_TRANSLATE_NOOP("CSmartPictureFaceInterface", "Face Search"),
    QT_TRANSLATE_NOOP("CSmartPictureFaceInterface", "Search Face Pictures."),
    "FaceRecogination.png",
    EnsureSmartPictureResources,
    nullptr,
    QT_TRANSLATE_NOOP("CSmartPictureFaceInterface", "Face Recogination")};
const SModuleEntryTexts kSmartPictureBehaviorInterfaceTexts = {
    "CSmartPictureBehaviorInterface",
    "SmartPictureBehavior",
    QT_TRANSLATE_NOOP("CSmartPictureBehaviorInterface", "Behavior Analysis"),
    QT_TRANSLATE_NOOP("CSmartPictureBehaviorInterface", "Search Behavior Analysis Pictures."),
    "BehaviorAnalyse.png",
    EnsureSmartPictureResources};
const SModuleEntryTexts kSmartPictureVehicleInterfaceTexts = {
    "CSmartPictureVehicleInterface",
    "SmartPictureVehicle",
    QT_TRANSLATE_NOOP("CSmartPictureVehicleInterface", "Vehicle Recogination"),
    QT_TRANSLATE_NOOP("CSmartPictureVehicleInterface", "Seach Vehicle Recogination Pictures."),
    "VehicleRecogination.png",
    EnsureSmartPictureResources};
const SModuleEntryTexts kSmartPictureHumanInterfaceTexts = {
    "CSmartPictureHumanInterface",
    "SmartPictureHuman",
    QT_TRANSLATE_NOOP("CSmartPictureHumanInterface", "Human Body Search"),
    QT_TRANSLATE_NOOP("CSmartPictureHumanInterface", "Human Recognition Pictures."),
    "HumanRecogination.png",
    EnsureSmartPictureResources};
} // namespace

CSmartPictureEntry::CSmartPictureEntry(SmartPictureType type, const SModuleEntryTexts& texts)
    : CPageModuleEntry(texts), m_type(type)
{
}

QWidget* CSmartPictureEntry::MakePage() const
{
    return new CSmartPictureWnd(m_type, nullptr);
}

CSmartPictureFaceInterface::CSmartPictureFaceInterface()
    : CSmartPictureEntry(SmartPictureFace, kSmartPictureFaceInterfaceTexts)
{
}

CSmartPictureBehaviorInterface::CSmartPictureBehaviorInterface()
    : CSmartPictureEntry(SmartPictureBehavior, kSmartPictureBehaviorInterfaceTexts)
{
}

CSmartPictureVehicleInterface::CSmartPictureVehicleInterface()
    : CSmartPictureEntry(SmartPictureVehicle, kSmartPictureVehicleInterfaceTexts)
{
}

CSmartPictureHumanInterface::CSmartPictureHumanInterface()
    : CSmartPictureEntry(SmartPictureHuman, kSmartPictureHumanInterfaceTexts)
{
}
} // namespace Tessel
