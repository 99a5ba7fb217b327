#include "ui/UserManage/UserPmsModel.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/InterfaceSet.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/TesselUserCom.h"
#include "ui/UserManage/UserPms.h"
#include "ui/resources/DeviceManager.h"
#include "ui/resources/GroupMgr.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ItemDataRole.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QTreeView>

using tessel::Permission;
using UserPms::MakeGrant;

namespace
{
constexpr int kLeftAlignedCentred = 129;

tessel::CUserConfig* UserStore()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
}

bool HasAppPlugin(const char* id)
{
    return tessel::CPluginManager::Instance()->FindAppPlugin(id) != nullptr;
}
} // namespace

CUserPmsModel::CUserPmsModel(QTreeView* view, bool editable) : CStandardItemModel(view), m_bEditable(editable)
{
    setColumnCount(1);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, kLeftAlignedCentred, Qt::TextAlignmentRole);
    setHeaderData(0, Qt::Horizontal, editable, OxelGUIToolkit::HeaderCheckableRole);
    Connect();
    LoadConfiguration();
}

void CUserPmsModel::Connect()
{
    if (!m_dataChanged)
    {
        m_dataChanged = connect(this, &QAbstractItemModel::dataChanged, this,
                                [this](const QModelIndex& topLeft, const QModelIndex&) { OnDataChanged(topLeft); });
    }
}

void CUserPmsModel::Disconnect()
{
    disconnect(m_dataChanged);
    m_dataChanged = QMetaObject::Connection();
}

void CUserPmsModel::LoadConfiguration()
{
    tessel::CUserConfig* users = UserStore();
    tessel::CUser* login = users == nullptr ? nullptr : users->GetLoginUser();
    if (login == nullptr)
    {
        return;
    }
    m_pLoginUser = login;
    std::vector<Permission> grants;
    if (login->GetRole() == tessel::UserRole::SUPER_USER)
    {
        UserPms::LoadSuperAdminPermissions(grants);
    }
    else
    {
        login->GetAllPermissions(grants);
    }
    m_granting.Assign(grants);
}

void CUserPmsModel::AppendTypeRow(Permission::Type type, bool checked)
{
    auto* item = new OxelGUIToolkit::CStandardItem(CTesselUserCom::PermissionTypeToString(type));
    item->setEditable(false);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    const bool changeable = m_bEditable && m_granting.HasType(type);
    item->setCheckable(changeable);
    item->SetEnabled(changeable);
    appendRow(item);
}

void CUserPmsModel::ReLoad(tessel::CUser* user)
{
    Disconnect();
    m_pUser = user;
    removeRows(0, rowCount());
    std::vector<Permission> grants;
    if (user != nullptr)
    {
        if (user->GetRole() == tessel::UserRole::SUPER_USER)
        {
            UserPms::LoadSuperAdminPermissions(grants);
        }
        else
        {
            user->GetAllPermissions(grants);
        }
    }
    m_working.Assign(grants);
    if (user != nullptr)
    {
        for (Permission::Type type : UserPms::LoadDefaultPermisTypes(user->GetRole()))
        {
            if (CheckPermissionIsAvailable(type))
            {
                AppendTypeRow(type, m_working.HasType(type));
            }
        }
    }
    Connect();
}

void CUserPmsModel::ReLoad(tessel::UserRole::Type role)
{
    Disconnect();
    m_pUser = nullptr;
    removeRows(0, rowCount());
    m_working.Clear();
    std::vector<tessel::ICamera*> cameras;
    GetAllCameras(cameras);
    std::vector<unsigned int> cameraIDs;
    for (const tessel::ICamera* camera : cameras)
    {
        if (camera != nullptr)
        {
            cameraIDs.push_back(camera->GetCameraID());
        }
    }
    std::vector<tessel::IAbstractDevice*> devices;
    GetAllDevices(devices);
    tessel::IAbstractNorvDeviceManager* maker = tessel::CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager();
    for (Permission::Type type : UserPms::LoadDefaultPermisTypes(role))
    {
        if (!CheckPermissionIsAvailable(type))
        {
            continue;
        }
        // A new administrator starts with every type on everything, whatever the granting set holds.
        if (role == tessel::UserRole::ADMINISTRATOR && !m_working.HasType(type))
        {
            std::vector<Permission> grants;
            UserPms::AppendAllGrants(type, cameraIDs, devices, maker, grants);
            for (const Permission& grant : grants)
            {
                m_working.Append(grant);
            }
        }
        const bool checked =
            role == tessel::UserRole::ADMINISTRATOR && (!UserPms::IsCameraType(type) || !cameraIDs.empty());
        AppendTypeRow(type, checked);
    }
    Connect();
}

bool CUserPmsModel::CurrentUserHasPerType(Permission::Type type, int iParam, int /*reserved*/,
                                          const std::string& sParam, const std::string& guid) const
{
    return m_granting.Has(type, iParam, sParam, guid);
}

bool CUserPmsModel::ModifyUserHasPerType(Permission::Type type, int iParam, int /*reserved*/, const std::string& sParam,
                                         const std::string& guid) const
{
    return m_working.Has(type, iParam, sParam, guid);
}

QStandardItem* CUserPmsModel::FindTypeRow(Permission::Type type) const
{
    const QString text = CTesselUserCom::PermissionTypeToString(type);
    for (int row = 0; row < rowCount(); ++row)
    {
        if (item(row)->text() == text)
        {
            return item(row);
        }
    }
    return nullptr;
}

void CUserPmsModel::SetRowChecked(Permission::Type type, bool checked)
{
    QStandardItem* row = FindTypeRow(type);
    if (row == nullptr)
    {
        return;
    }
    const bool connected = static_cast<bool>(m_dataChanged);
    Disconnect();
    row->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    if (connected)
    {
        Connect();
    }
}

void CUserPmsModel::OnAddUserPermission(Permission::Type type, int iParam, int reserved, const std::string& sParam,
                                        const std::string& guid)
{
    if (ModifyUserHasPerType(type, iParam, reserved, sParam, guid))
    {
        return;
    }
    m_working.Append(MakeGrant(type, iParam, sParam, guid));
    SetRowChecked(type, true);
}

void CUserPmsModel::OnRemoveUserPermission(Permission::Type type, int iParam, int /*reserved*/,
                                           const std::string& sParam, const std::string& guid)
{
    m_working.EraseFirst(type, iParam, sParam, guid);
    if (!m_working.HasType(type))
    {
        SetRowChecked(type, false);
    }
}

void CUserPmsModel::OnAddAllUserPermission(Permission::Type type, const std::vector<Permission>& grants)
{
    (void)type;
    for (const Permission& grant : grants)
    {
        OnAddUserPermission(grant.eType, grant.iParam, -1, grant.strSParam, grant.strDeviceGUID);
    }
}

void CUserPmsModel::OnRemoveAllUserPermission(Permission::Type type, const std::vector<Permission>& grants)
{
    (void)type;
    for (const Permission& grant : grants)
    {
        OnRemoveUserPermission(grant.eType, grant.iParam, -1, grant.strSParam, grant.strDeviceGUID);
    }
}

void CUserPmsModel::OnDataChanged(const QModelIndex& index)
{
    if (!index.isValid() || index.parent().isValid())
    {
        return;
    }
    const int state = index.data(Qt::CheckStateRole).toInt();
    const bool checked = state == Qt::Checked || state == Qt::PartiallyChecked;
    const Permission::Type type = CTesselUserCom::StringToPermissionType(index.data(Qt::DisplayRole).toString());
    std::vector<Permission> held;
    auto keepHeld = [this, &held](const Permission& grant)
    {
        if (m_granting.Has(grant.eType, grant.iParam, grant.strSParam, grant.strDeviceGUID))
        {
            held.push_back(grant);
        }
    };
    if (UserPms::IsCameraType(type))
    {
        std::vector<tessel::ICamera*> cameras;
        GetAllCameras(cameras);
        for (const tessel::ICamera* camera : cameras)
        {
            if (camera != nullptr)
            {
                keepHeld(MakeGrant(type, static_cast<int>(camera->GetCameraID())));
            }
        }
    }
    else if (UserPms::IsDeviceType(type))
    {
        std::vector<tessel::IAbstractDevice*> devices;
        GetAllDevices(devices);
        std::vector<Permission> all;
        UserPms::AppendDeviceGrants(type, devices, tessel::CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager(),
                                    all);
        for (const Permission& grant : all)
        {
            keepHeld(grant);
        }
    }
    else if (type == Permission::PERMISSION_ACCESS_CONTROLLER_CONFIG ||
             type == Permission::PERMISSION_ALARM_HOST_CONTROLLER_CONFIG)
    {
        const int last = type == Permission::PERMISSION_ACCESS_CONTROLLER_CONFIG ? 10 : 2;
        for (int n = 1; n <= last; ++n)
        {
            keepHeld(MakeGrant(type, n));
        }
    }
    else if (m_granting.HasType(type))
    {
        held.push_back(MakeGrant(type, -1));
    }
    if (checked)
    {
        OnAddAllUserPermission(type, held);
    }
    else
    {
        OnRemoveAllUserPermission(type, held);
    }
    emit SignalDestSelectChanged(type);
    emit SignalSelectChanged(index);
}

std::vector<Permission> CUserPmsModel::GetPermissionByType(Permission::Type type) const
{
    std::vector<Permission> result;
    for (const Permission& grant : m_working.Grants())
    {
        if (grant.eType == type)
        {
            result.push_back(grant);
        }
    }
    return result;
}

void CUserPmsModel::CloneUserPemissionFrom(const std::vector<Permission>& grants)
{
    m_working.Clear();
    for (const Permission& grant : grants)
    {
        if (FindTypeRow(grant.eType) != nullptr)
        {
            m_working.Append(grant);
        }
    }
}

bool CUserPmsModel::OnSave(tessel::CUser* user)
{
    return user != nullptr && user->SetAllPermissions(m_working.Grants());
}

void CUserPmsModel::GetAllCameras(std::vector<tessel::ICamera*>& cameras) const
{
    OxelGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetAllCamera(cameras);
}

void CUserPmsModel::GetAllDevices(std::vector<tessel::IAbstractDevice*>& devices) const
{
    OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->GetAllDevice(devices);
}

bool CUserPmsModel::CheckPermissionIsAvailable(Permission::Type type) const
{
    switch (type)
    {
    case 201:
    case 302:
    case 307:
    case 311:
    case 312:
    case 313:
    case 402:
    case 403:
    case 412:
    case 420:
    case 421:
        return GetAvailableStatus(type);
    default:
        return true;
    }
}

bool CUserPmsModel::GetAvailableStatus(Permission::Type type) const
{
    const CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    switch (type)
    {
    case 201:
    case 403:
        return HasAppPlugin("TVWallPlugin");
    case 402:
        return HasAppPlugin("EmapPlugin");
    case 412:
        return HasAppPlugin("AccessControllerPlugin");
    case 420:
        return HasAppPlugin("AlarmHostVisualPlugin");
    case 302:
        return facade != nullptr && facade->IsSupportStreamMediaServer();
    case 307:
        return facade != nullptr && facade->IsSupportTransportThirdPartyDevice();
    case 311:
        return facade != nullptr && facade->IsSupportQuelt();
    case 312:
    case 421:
        return facade != nullptr && facade->IsSupportCalvor();
    case 313:
        return facade != nullptr && facade->IsSupportUpgradeServer();
    default:
        return true;
    }
}
