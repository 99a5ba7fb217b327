#include "ui/UserManage/UserManagementInterface.h"

#include "ui/UserManage/UserManagement.h"
#include "ui/resources/DeviceManager.h"
#include "ui/resources/GroupMgr.h"

#include <OxelGUIToolkit/UiSingleton.h>

namespace Tessel
{
CUserManagementInterface::CUserManagementInterface() = default;

CUserManagementInterface::~CUserManagementInterface() = default;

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

::CUserManagement* CUserManagementInterface::CreatePage()
{
    // The permission copy reads both managers; they are made here, on the GUI thread.
    OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance();
    OxelGUIToolkit::CUiSingleton<CGroupMgr>::Instance();
    return new ::CUserManagement(nullptr);
}

void CUserManagementInterface::UpdatePage(::CUserManagement& page)
{
    page.OnUpdate();
}
} // namespace Tessel
