#include "ui/Kelva/ImportCameraInterface.h"

#include "ui/Kelva/CameraImportDialog.h"
#include "ui/Kelva/KelvaResources.h"

namespace Tessel
{
QString CImportCameraInterface::GetFrameID() const
{
    return QStringLiteral("Import Camera");
}

QString CImportCameraInterface::GetPanelName() const
{
    return tr("Import Camera");
}

QString CImportCameraInterface::GetPanelDescription() const
{
    return tr("Camera add, modify, delete and equipment.");
}

void CImportCameraInterface::ShowDialog(QWidget* parent)
{
    CCameraImportDialog dialog(parent);
    dialog.exec();
}

const char* CImportCameraInterface::PictureFile() const
{
    return "ImportCamera.png";
}

void CImportCameraInterface::LoadPictures() const
{
    InitKelvaResources();
}
} // namespace Tessel
