#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapInterface.h"

#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceAlarmResources.h"

#include <QtGui/QPixmap>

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

QPixmap CAlarmHumanSnapInterface::GetPanelIcon() const
{
    InitFaceAlarmResources();
    return QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/AlarmTargetCapture.png"));
}

QString CAlarmHumanSnapInterface::GetTabName() const
{
    return tr("Target Capture Alarm");
}

QPixmap CAlarmHumanSnapInterface::GetTabIcon() const
{
    InitFaceAlarmResources();
    return QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/AlarmTargetCapture.png"));
}

QString CAlarmHumanSnapInterface::GetMenuName() const
{
    return tr("Target Capture Alarm");
}

QPixmap CAlarmHumanSnapInterface::GetMenuIcon() const
{
    InitFaceAlarmResources();
    return QPixmap(QStringLiteral(":/Tessel/Menu/Images/System/Menu/AlarmTargetCapture.png"));
}

QString CAlarmHumanSnapInterface::GetWorkInfomation() const
{
    return tr("The live view is in process.");
}
} // namespace Tessel
