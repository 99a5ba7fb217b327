#include "ui/RecordSchedule/RecordScheduleInterface.h"

#include "ui/RecordSchedule/RecordSchedule.h"

#include <QtGui/QPixmap>

namespace Tessel
{
CRecordScheduleInterface::CRecordScheduleInterface() = default;

CRecordScheduleInterface::~CRecordScheduleInterface() = default;

QString CRecordScheduleInterface::GetFrameID() const
{
    return QStringLiteral("RecordSchedule");
}

QString CRecordScheduleInterface::GetPanelName() const
{
    return tr("Record Schedule");
}

QString CRecordScheduleInterface::GetPanelDescription() const
{
    return tr("Configure the recording schedule and related parameters.");
}

QPixmap CRecordScheduleInterface::GetPanelIcon() const
{
    return QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/RecordSchedule.png"));
}

QString CRecordScheduleInterface::GetTabName() const
{
    return tr("Record Schedule");
}

QPixmap CRecordScheduleInterface::GetTabIcon() const
{
    return QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/RecordSchedule.png"));
}

QString CRecordScheduleInterface::GetMenuName() const
{
    return tr("Record Schedule");
}

QPixmap CRecordScheduleInterface::GetMenuIcon() const
{
    return QPixmap(QStringLiteral(":/Tessel/Menu/Images/System/Menu/RecordSchedule.png"));
}

void CRecordScheduleInterface::UpdatePage(CRecordSchedule& page)
{
    page.UpdateAfterSwitchUser();
}

bool CRecordScheduleInterface::PageIsWorking(const CRecordSchedule& page) const
{
    return page.IsWorking();
}
} // namespace Tessel
