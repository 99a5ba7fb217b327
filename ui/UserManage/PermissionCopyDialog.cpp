#include "ui/UserManage/PermissionCopyDialog.h"

#include "ui_PermissionCopyUi.h"

#include <QtWidgets/QPushButton>

#include "logical/InterfaceSet.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/PermissionGrants.h"
#include "ui/UserManage/UserListModel.h"
#include "ui/UserManage/UserPms.h"
#include "ui/resources/DeviceManager.h"
#include "ui/resources/GroupMgr.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>

#include <algorithm>

using tessel::Permission;

namespace
{
tessel::CUserConfig* UserStore()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
}

// Stores `grants` for the target, limited to what the logged-in user holds unless he is the super user.
void StoreWithinGrantingSet(tessel::CUser* target, const std::vector<Permission>& grants)
{
    tessel::CUserConfig* users = UserStore();
    tessel::CUser* login = users == nullptr ? nullptr : users->GetLoginUser();
    if (login == nullptr)
    {
        return;
    }
    if (login->GetRole() == tessel::UserRole::SUPER_USER)
    {
        target->SetAllPermissions(grants);
        return;
    }
    std::vector<Permission> held;
    login->GetAllPermissions(held);
    UserPms::CGrantSet granting;
    granting.Assign(held);
    auto mayGive = [&granting](const Permission& grant)
    { return granting.Has(grant.eType, grant.iParam, grant.strSParam, grant.strDeviceGUID); };
    std::vector<Permission> result;
    std::vector<Permission> former;
    target->GetAllPermissions(former);
    for (const Permission& grant : former)
    {
        if (!mayGive(grant))
        {
            result.push_back(grant);
        }
    }
    for (const Permission& grant : grants)
    {
        if (mayGive(grant))
        {
            result.push_back(grant);
        }
    }
    target->SetAllPermissions(result);
}
} // namespace

CPermissionCopyDialog::CPermissionCopyDialog(tessel::CUser* source, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_PermissionCopyUi>()), m_pSource(source)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Permission Copy"));
    setFixedSize(500, 600);
    SetCloseBtnVisible(true);
    const QString name = source == nullptr ? QString() : OxelGUIToolkit::ConvertToUnicode(source->GetName().c_str());
    m_pUi->pInfoLabel->setText(tr("Permission of %1 will copy to selected users.").arg(name));
    m_pModel = new CUserListModel(this);
    m_pModel->LoadCopyToUsers(source);
    m_pUi->pUserView->setModel(m_pModel);
    m_pUi->pUserView->setHeaderHidden(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOkBtnClicked()));
}

CPermissionCopyDialog::~CPermissionCopyDialog() = default;

void CPermissionCopyDialog::OnOkBtnClicked()
{
    tessel::CUserConfig* users = UserStore();
    if (users == nullptr)
    {
        return;
    }
    std::vector<tessel::CUser*> targets;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
    {
        const QModelIndex index = m_pModel->index(row, 0);
        if (index.data(Qt::CheckStateRole).toInt() != Qt::Checked)
        {
            continue;
        }
        tessel::CUser* target =
            users->FindUserByName(OxelGUIToolkit::ConvertFromUnicode(index.data(Qt::DisplayRole).toString()));
        if (target != nullptr)
        {
            targets.push_back(target);
        }
    }
    if (m_pSource != nullptr && m_pSource->GetRole() != tessel::UserRole::SUPER_USER)
    {
        std::vector<Permission> source;
        m_pSource->GetAllPermissions(source);
        for (tessel::CUser* target : targets)
        {
            ClonePermission(target, source);
        }
    }
    else if (m_pSource != nullptr)
    {
        for (tessel::CUser* target : targets)
        {
            SetDefaultPermission(target);
        }
    }
    accept();
}

void CPermissionCopyDialog::ClonePermission(tessel::CUser* target, const std::vector<Permission>& source)
{
    if (target == nullptr)
    {
        return;
    }
    const std::vector<Permission::Type> types = UserPms::LoadDefaultPermisTypes(target->GetRole());
    std::vector<Permission> kept;
    for (const Permission& grant : source)
    {
        if (std::find(types.begin(), types.end(), grant.eType) != types.end())
        {
            kept.push_back(grant);
        }
    }
    StoreWithinGrantingSet(target, kept);
}

void CPermissionCopyDialog::SetDefaultPermission(tessel::CUser* target)
{
    if (target == nullptr)
    {
        return;
    }
    std::vector<unsigned int> cameraIDs;
    OxelGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetAllCameraID(cameraIDs);
    std::vector<tessel::IAbstractDevice*> devices;
    OxelGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->GetAllDevice(devices);
    tessel::IAbstractNorvDeviceManager* maker = tessel::CInterfaceSet::Instance()->GetIAbstractNorvDeviceManager();
    std::vector<Permission> grants;
    for (Permission::Type type : UserPms::LoadDefaultPermisTypes(target->GetRole()))
    {
        // Sub-permission types get one global grant here, unlike the super user's own complete list.
        if (type == Permission::PERMISSION_ACCESS_CONTROLLER_CONFIG ||
            type == Permission::PERMISSION_ALARM_HOST_CONTROLLER_CONFIG)
        {
            grants.push_back(UserPms::MakeGrant(type, -1));
        }
        else
        {
            UserPms::AppendAllGrants(type, cameraIDs, devices, maker, grants);
        }
    }
    StoreWithinGrantingSet(target, grants);
}
