#include "ui/RecordSchedule/RecordScheduleInterface.h"

#include "ui/RecordSchedule/RecordSchedule.h"

#include <QtGui/QPixmap>

namespace Tessel
{
CRecordScheduleInterface::CRecordScheduleInterface() = default;

CRecordScheduleInterface::~CRecordScheduleInterface()
{
    delete m_pRecordSchedule;
}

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

QWidget* CRecordScheduleInterface::GetOperatorView()
{
    return m_pRecordSchedule;
}

void CRecordScheduleInterface::InitUi()
{
    if (m_pRecordSchedule == nullptr)
        m_pRecordSchedule = new CRecordSchedule();
}

bool CRecordScheduleInterface::ShowView()
{
    return true;
}

void CRecordScheduleInterface::HideView() {}

void CRecordScheduleInterface::UpdateAfterSwitchUser()
{
    if (m_pRecordSchedule != nullptr)
        m_pRecordSchedule->UpdateAfterSwitchUser();
}

bool CRecordScheduleInterface::IsWorking() const
{
    return m_pRecordSchedule != nullptr && m_pRecordSchedule->IsWorking();
}

void CRecordScheduleInterface::StopWorking() {}

QString CRecordScheduleInterface::GetWorkInfomation() const
{
    return QString();
}

void CRecordScheduleInterface::Close() {}
} // namespace Tessel
