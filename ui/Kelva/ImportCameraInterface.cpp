#include "ui/Kelva/ImportCameraInterface.h"

#include "ui/Kelva/CameraImportDialog.h"
#include "ui/Kelva/KelvaResources.h"

namespace Tessel
{
namespace
{
const SModuleEntryTexts kImportCameraInterfaceTexts = {
    "CImportCameraInterface",
    "Import Camera",
    QT_TRANSLATE_NOOP("CImportCameraInterface", "Import Camera"),
    QT_TRANSLATE_NOOP("CImportCameraInterface", "Camera add, modify, delete and equipment."),
    "ImportCamera.png",
    InitKelvaResources};
} // namespace

CImportCameraInterface::CImportCameraInterface() : CDialogModuleEntry(kImportCameraInterfaceTexts) {}

void CImportCameraInterface::ShowDialog(QWidget* parent)
{
    CCameraImportDialog dialog(parent);
    dialog.exec();
}
} // namespace Tessel
