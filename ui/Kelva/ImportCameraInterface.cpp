#include "ui/Kelva/ImportCameraInterface.h"

#include "ui/Kelva/CameraImportDialog.h"
#include "ui/Kelva/KelvaResources.h"

#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
QPixmap Picture(const char* path)
{
    InitKelvaResources();
    return QPixmap(QString::fromLatin1(path));
}
} // namespace

CImportCameraInterface::CImportCameraInterface() = default;

CImportCameraInterface::~CImportCameraInterface() = default;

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

QPixmap CImportCameraInterface::GetPanelIcon() const
{
    return Picture(":/Tessel/ControlPanel/Images/ControlPanel/ImportCamera.png");
}

QString CImportCameraInterface::GetTabName() const
{
    return GetPanelName();
}

QPixmap CImportCameraInterface::GetTabIcon() const
{
    return Picture(":/Tessel/Navigate/Images/Public/Component/Navigate/ImportCamera.png");
}

QString CImportCameraInterface::GetMenuName() const
{
    return GetPanelName();
}

QPixmap CImportCameraInterface::GetMenuIcon() const
{
    return Picture(":/Tessel/Menu/Images/System/Menu/ImportCamera.png");
}

QWidget* CImportCameraInterface::GetOperatorView()
{
    return nullptr;
}

void CImportCameraInterface::InitUi() {}

bool CImportCameraInterface::ShowView()
{
    return true;
}

void CImportCameraInterface::HideView() {}

void CImportCameraInterface::UpdateAfterSwitchUser() {}

bool CImportCameraInterface::IsWorking() const
{
    return false;
}

void CImportCameraInterface::StopWorking() {}

QString CImportCameraInterface::GetWorkInfomation() const
{
    return QString();
}

void CImportCameraInterface::Close() {}

void CImportCameraInterface::ShowDialog(QWidget* parent)
{
    CCameraImportDialog dialog(parent);
    dialog.exec();
}
} // namespace Tessel
