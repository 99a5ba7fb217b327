#include "ui/EventManagement/EventManagementInterface.h"

#include "ui/EventManagement/EventManagement.h"
#include "ui/EventManagement/EventManagementImages.h"

#include <QtGui/QPixmap>

namespace Tessel
{
CEventManagementInterface::CEventManagementInterface() = default;

CEventManagementInterface::~CEventManagementInterface()
{
    delete m_pEventManagement.data();
    m_pEventManagement = nullptr;
}

QString CEventManagementInterface::GetFrameID() const
{
    return QStringLiteral("EventManagement");
}

QString CEventManagementInterface::GetPanelName() const
{
    return tr("Event Management");
}

QString CEventManagementInterface::GetPanelDescription() const
{
    return tr("Configure of alarm, abnormal parameters and linkage actions of the servers.");
}

QPixmap CEventManagementInterface::GetPanelIcon() const
{
    InitEventManagementImages();
    return QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/EventManagement.png"));
}

QString CEventManagementInterface::GetTabName() const
{
    return tr("Event Management");
}

QPixmap CEventManagementInterface::GetTabIcon() const
{
    InitEventManagementImages();
    return QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/EventManagement.png"));
}

QString CEventManagementInterface::GetMenuName() const
{
    return tr("Event Management");
}

QPixmap CEventManagementInterface::GetMenuIcon() const
{
    InitEventManagementImages();
    return QPixmap(QStringLiteral(":/Tessel/Menu/Images/System/Menu/EventManagement.png"));
}

QWidget* CEventManagementInterface::GetOperatorView()
{
    return m_pEventManagement;
}

void CEventManagementInterface::InitUi()
{
    if (m_pEventManagement == nullptr)
    {
        m_pEventManagement = new CEventManagement(nullptr);
    }
}

bool CEventManagementInterface::ShowView()
{
    if (m_pEventManagement != nullptr)
    {
        m_pEventManagement->ShowView();
    }
    return true;
}

void CEventManagementInterface::HideView()
{
    if (m_pEventManagement != nullptr)
    {
        m_pEventManagement->HideView();
    }
}

void CEventManagementInterface::UpdateAfterSwitchUser()
{
    if (m_pEventManagement != nullptr)
    {
        m_pEventManagement->UpdateAfterSwitchUser();
    }
}

bool CEventManagementInterface::IsWorking() const
{
    return m_pEventManagement != nullptr && m_pEventManagement->IsWorking();
}

void CEventManagementInterface::StopWorking() {}

QString CEventManagementInterface::GetWorkInfomation() const
{
    return QString();
}

void CEventManagementInterface::Close() {}
} // namespace Tessel
