#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidgetInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureResources.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidget.h"

namespace Tessel
{
QString CFaceCaptureWidgetInterface::GetFrameID() const
{
    return QStringLiteral("FaceCapture");
}

QString CFaceCaptureWidgetInterface::GetPanelName() const
{
    return tr("FaceCapture");
}

QString CFaceCaptureWidgetInterface::GetPanelDescription() const
{
    return tr("The statistical data to see the Face Capture.");
}

QPixmap CFaceCaptureWidgetInterface::GetTabIcon() const
{
    return GetPanelIcon();
}

QPixmap CFaceCaptureWidgetInterface::GetMenuIcon() const
{
    return GetPanelIcon();
}

const char* CFaceCaptureWidgetInterface::PictureFile() const
{
    return "FaceCapture.png";
}

void CFaceCaptureWidgetInterface::LoadPictures() const
{
    InitFaceCaptureResources();
}

QWidget* CFaceCaptureWidgetInterface::MakePage() const
{
    return new CFaceCaptureWidget;
}
} // namespace Tessel
