#include "ui/Kelva/ImportCameraInterface.h"

#include "ui/Kelva/CameraImportWidget.h"

#include <QtGui/QPixmap>

namespace Tessel
{
CImportCameraInterface::CImportCameraInterface() = default;

CImportCameraInterface::~CImportCameraInterface() = default;

QString CImportCameraInterface::GetFrameID() const
{
    return QStringLiteral("ImportCamera");
}

QString CImportCameraInterface::GetPanelName() const
{
    return tr("Import Camera");
}

QString CImportCameraInterface::GetPanelDescription() const
{
    return QString();
}

QPixmap CImportCameraInterface::GetPanelIcon() const
{
    return QPixmap();
}

QString CImportCameraInterface::GetTabName() const
{
    return GetPanelName();
}

QPixmap CImportCameraInterface::GetTabIcon() const
{
    return QPixmap();
}

QString CImportCameraInterface::GetMenuName() const
{
    return GetPanelName();
}

QPixmap CImportCameraInterface::GetMenuIcon() const
{
    return QPixmap();
}
} // namespace Tessel
