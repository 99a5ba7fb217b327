#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFaceContrastInterface.h"

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlameForFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceAlarmResources.h"

namespace Tessel
{
CAlarmFaceContrastInterface::CAlarmFaceContrastInterface() = default;

CAlarmFaceContrastInterface::~CAlarmFaceContrastInterface() = default;

QString CAlarmFaceContrastInterface::GetFrameID() const
{
    return QStringLiteral("AlarmFaceContrast");
}

QString CAlarmFaceContrastInterface::GetPanelName() const
{
    return tr("Face Picture Comparison Alarm");
}

QString CAlarmFaceContrastInterface::GetPanelDescription() const
{
    return tr("Display Face Picture Comparison Alarm Info.");
}

QString CAlarmFaceContrastInterface::GetWorkInfomation() const
{
    return tr("The live view is in process.");
}

const char* CAlarmFaceContrastInterface::PictureFile() const
{
    return "AlarmFaceContrast.png";
}

void CAlarmFaceContrastInterface::LoadPictures() const
{
    InitFaceAlarmResources();
}
} // namespace Tessel
