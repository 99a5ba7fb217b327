#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInResources.h"

namespace Tessel
{
QString CFaceCheckInInterface::GetFrameID() const
{
    return QStringLiteral("FaceCheckIn");
}

QString CFaceCheckInInterface::GetPanelName() const
{
    return tr("Face Recognition Check-in");
}

QString CFaceCheckInInterface::GetPanelDescription() const
{
    return tr("Displaying the attendance records checked in/out by face recognition.");
}

QString CFaceCheckInInterface::GetWorkInfomation() const
{
    return tr("The live view is in process.");
}

const char* CFaceCheckInInterface::PictureFile() const
{
    return "FaceCheckIn.png";
}

void CFaceCheckInInterface::LoadPictures() const
{
    InitFaceCheckInResources();
}

QWidget* CFaceCheckInInterface::MakePage() const
{
    return new CFaceCheckInDlg;
}
} // namespace Tessel
