#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionInterface.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionDlg.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineResources.h"

namespace Tessel
{
QString CWaitInLineDetectionInterface::GetFrameID() const
{
    return QStringLiteral("WaitInLineDetection");
}

QString CWaitInLineDetectionInterface::GetPanelName() const
{
    return tr("Queue Management");
}

QString CWaitInLineDetectionInterface::GetPanelDescription() const
{
    return tr("Displaying the statistic of regional people amount and queue status.");
}

const char* CWaitInLineDetectionInterface::PictureFile() const
{
    return "WaitInLineDetection.png";
}

void CWaitInLineDetectionInterface::LoadPictures() const
{
    InitWaitInLineResources();
}

QWidget* CWaitInLineDetectionInterface::MakePage() const
{
    return new CWaitInLineDetectionDlg;
}
} // namespace Tessel
