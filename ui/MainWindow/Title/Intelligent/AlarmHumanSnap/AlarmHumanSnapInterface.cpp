#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapInterface.h"

#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceAlarmResources.h"

namespace Tessel
{
CAlarmHumanSnapInterface::CAlarmHumanSnapInterface() = default;

CAlarmHumanSnapInterface::~CAlarmHumanSnapInterface() = default;

QString CAlarmHumanSnapInterface::GetFrameID() const
{
    return QStringLiteral("AlarmHumanSnap");
}

QString CAlarmHumanSnapInterface::GetPanelName() const
{
    return tr("Target Capture Alarm");
}

QString CAlarmHumanSnapInterface::GetPanelDescription() const
{
    return tr("Display target capture alarm information.");
}

QString CAlarmHumanSnapInterface::GetWorkInfomation() const
{
    return tr("The live view is in process.");
}

const char* CAlarmHumanSnapInterface::PictureFile() const
{
    return "AlarmTargetCapture.png";
}

void CAlarmHumanSnapInterface::LoadPictures() const
{
    InitFaceAlarmResources();
}
} // namespace Tessel
