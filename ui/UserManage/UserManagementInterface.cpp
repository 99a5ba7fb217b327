#include "ui/UserManage/UserManagementInterface.h"

#include "ui/UserManage/UserManagement.h"
#include "ui/resources/DeviceManager.h"
#include "ui/resources/GroupMgr.h"

#include <OxelGUIToolkit/UiSingleton.h>

namespace Tessel
{
CUserManagementInterface::~CUserManagementInterface()
{
    delete m_pPage.data();
}

QString CUserManagementInterface::GetFrameID() const
{
    return QStringLiteral("AccountManagement");
}

QString CUserManagementInterface::GetPanelName() const
{
    return tr("Account Management");
}

QString CUserManagementInterface::GetPanelDescription() const
{
    return tr("Add, modify, delete users, and assign operate permissions for them.");
}

QPixmap CUserManagementInterface::GetPanelIcon() const
{
    return QPixmap(QStringLiteral(":/Tessel/ControlPanel/Images/ControlPanel/UserManagement.png"));
}

QString CUserManagementInterface::GetTabName() const
{
    return tr("Account Management");
}

QPixmap CUserManagementInterface::GetTabIcon() const
{
    return QPixmap(QStringLiteral(":/Tessel/Navigate/Images/Public/Component/Navigate/UserManagement.png"));
}

QString CUserManagementInterface::GetMenuName() const
{
    return tr("Account Management");
}

QPixmap CUserManagementInterface::GetMenuIcon() const
{
    return QPixmap(QStringLiteral(":/Tessel/Menu/Images/System/Menu/UserManagement.png"));
}

QWidget* CUserManagementInterface::GetOperatorView()
{
    return m_pPage.data();
}

void CUserManagementInterface::InitUi()
{
    // The permission copy reads both managers; they are made here, on the GUI thread.
    OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance();
    OxelGUIToolkit::CUiSingleton<CGroupMgr>::Instance();
    if (m_pPage.isNull())
    {
        m_pPage = new CUserManagement(nullptr);
    }
}

bool CUserManagementInterface::ShowView()
{
    return true;
}

void CUserManagementInterface::HideView() {}

void CUserManagementInterface::UpdateAfterSwitchUser()
{
    if (!m_pPage.isNull())
    {
        m_pPage->OnUpdate();
    }
}

bool CUserManagementInterface::IsWorking() const
{
    return false;
}

void CUserManagementInterface::StopWorking() {}

QString CUserManagementInterface::GetWorkInfomation() const
{
    return QString();
}

void CUserManagementInterface::Close() {}
} // namespace Tessel
