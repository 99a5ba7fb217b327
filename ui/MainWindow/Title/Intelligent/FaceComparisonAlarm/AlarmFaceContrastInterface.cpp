#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFaceContrastInterface.h"

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlameForFaceContrastDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceAlarmResources.h"

#include <QtGui/QPixmap>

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

QPixmap CAlarmFaceContrastInterface::GetPanelIcon() const
{
    InitFaceAlarmResources();
    return QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/AlarmFaceContrast.png"));
}

QString CAlarmFaceContrastInterface::GetTabName() const
{
    return tr("Face Picture Comparison Alarm");
}

QPixmap CAlarmFaceContrastInterface::GetTabIcon() const
{
    InitFaceAlarmResources();
    return QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/AlarmFaceContrast.png"));
}

QString CAlarmFaceContrastInterface::GetMenuName() const
{
    return tr("Face Picture Comparison Alarm");
}

QPixmap CAlarmFaceContrastInterface::GetMenuIcon() const
{
    InitFaceAlarmResources();
    return QPixmap(QStringLiteral(":/Tessel/Menu/Images/System/Menu/AlarmFaceContrast.png"));
}

QString CAlarmFaceContrastInterface::GetWorkInfomation() const
{
    return tr("The live view is in process.");
}
} // namespace Tessel
