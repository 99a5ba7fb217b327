#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidgetInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureResources.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidget.h"

namespace Tessel
{
namespace
{
const SModuleEntryTexts kFaceCaptureWidgetInterfaceTexts = {
    "CFaceCaptureWidgetInterface",
    "FaceCapture",
    QT_TRANSLATE_NOOP("CFaceCaptureWidgetInterface", "FaceCapture"),
    QT_TRANSLATE_NOOP("CFaceCaptureWidgetInterface", "The statistical data to see the Face Capture."),
    "FaceCapture.png",
    InitFaceCaptureResources};
} // namespace

CFaceCaptureWidgetInterface::CFaceCaptureWidgetInterface() : CPageModuleEntry(kFaceCaptureWidgetInterfaceTexts) {}

QPixmap CFaceCaptureWidgetInterface::GetTabIcon() const
{
    return GetPanelIcon();
}

QPixmap CFaceCaptureWidgetInterface::GetMenuIcon() const
{
    return GetPanelIcon();
}

QWidget* CFaceCaptureWidgetInterface::MakePage() const
{
    return new CFaceCaptureWidget;
}
} // namespace Tessel
