#include "ui/UserManage/UserManagement.h"

#include "ui_pUserMgrWidget.h"

#include "logical/CustomConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/UserManage/PermissionCopyDialog.h"
#include "ui/UserManage/TesselUserCom.h"
#include "ui/UserManage/UserConfigDialog.h"
#include "ui/UserManage/UserLoginWnd.h"
#include "ui/UserManage/UserMgrModel.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/SortIndexByRow.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningDlg.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QMetaType>

#include <algorithm>

using tessel::Permission;

namespace
{
constexpr const char* kLogCategory = "UserManage";
constexpr int kNameColumn = 1;
constexpr int kRoleColumn = 2;
constexpr tessel::OperationLogStruct::LogType kAddUserLog = tessel::OperationLogStruct::ADD_USER;
constexpr tessel::OperationLogStruct::LogType kRemoveUserLog = tessel::OperationLogStruct::REMOVE_USER;
constexpr tessel::OperationLogStruct::LogType kModifyUserLog = tessel::OperationLogStruct::MODIFY_USER;

tessel::CUserConfig* UserStore()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
}

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

void WriteLog(tessel::OperationLogStruct::LogType type, const std::string& name)
{
    if (CPublicClientController* facade = Facade())
    {
        facade->WriteUserManageLog(type, name);
    }
}

} // namespace

CUserManagement::CUserManagement(QWidget* parent) : QFrame(parent), m_pUi(std::make_unique<Ui_pUserMgrWidget>())
{
    m_pUi->setupUi(this);
    m_pModel = new CUserMgrModel(this);
    m_pUi->m_pUserTreeView->setModel(m_pModel);
    m_pUi->m_pUserTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pUi->m_pUserTreeView->setColumnHidden(3, true);

    connect(m_pUi->m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CUserManagement::OnSelectionChanged);
    connect(m_pUi->m_pUserTreeView, &QAbstractItemView::doubleClicked, this, &CUserManagement::OnDoubleClicked);
    // The queued delivery needs the type registered under the name the signal's argument is spelled with.
    qRegisterMetaType<tessel::CUserConfigObserver::State>("tessel::CUserConfigObserver::State");
    qRegisterMetaType<tessel::CUserConfigObserver::State>("CUserConfigObserver::State");
    connect(this, &CUserManagement::SignalUpdateUserConfigState, this, &CUserManagement::OnUpdateUserConfigState);
    if (CPublicClientController* facade = Facade())
    {
        connect(facade, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
                &CUserManagement::OnUpdateUserPermission);
    }
    connect(m_pUi->pAddBtn, &QPushButton::clicked, this, &CUserManagement::OnAddUser);
    connect(m_pUi->pModifyBtn, &QPushButton::clicked, this, &CUserManagement::OnModifyUser);
    connect(m_pUi->pRemoveBtn, &QPushButton::clicked, this, &CUserManagement::OnRemoveUser);
    connect(m_pUi->pCopyBtn, &QPushButton::clicked, this, &CUserManagement::OnPermissionCopy);
    m_pUi->pCopyBtn->setEnabled(false);
    if (tessel::CUserConfig* users = UserStore())
    {
        m_bRegistered = users->RegisterObserver(this);
    }
}

CUserManagement::~CUserManagement()
{
    // Waits for a notice being delivered on the notify thread: it must not reach a freed page.
    if (m_bRegistered)
    {
        if (tessel::CUserConfig* users = UserStore())
        {
            users->SyncUnregisterObserver(this);
        }
    }
    delete m_pModel;
    m_pModel = nullptr;
}

QString CUserManagement::LoginName() const
{
    tessel::CUserConfig* users = UserStore();
    tessel::CUser* login = users == nullptr ? nullptr : users->GetLoginUser();
    return login == nullptr ? QString() : OxelGUIToolkit::ConvertToUnicode(login->GetName().c_str());
}

void CUserManagement::SetCurrentRow(int row)
{
    const QModelIndex index = m_pModel->index(row, 0);
    if (index.isValid())
    {
        m_pUi->m_pUserTreeView->setCurrentIndex(index);
    }
}

void CUserManagement::InitFrame()
{
    CPublicClientController* facade = Facade();
    m_bUserManageRight = facade != nullptr && facade->CheckOtherOperRight(Permission::PERMISSION_USER_MANAGEMENT, this,
                                                                          Vistrel::NO_PRIVILEGE_SILENT);
    // The reload replaces every row: the user whose row was current keeps it, so that the refresh that follows
    // each store notice leaves the row an add or a removal chose.
    const QModelIndex before = m_pUi->m_pUserTreeView->currentIndex();
    const QVariant currentID =
        before.isValid() ? m_pModel->index(before.row(), kNameColumn).data(CUserMgrModel::kUserIDRole) : QVariant();
    m_pModel->ReLoad();
    m_pUi->pAddBtn->setEnabled(m_bUserManageRight);
    m_pUi->pRemoveBtn->setEnabled(m_bUserManageRight);
    tessel::CUserConfig* users = UserStore();
    if (users == nullptr)
    {
        return;
    }
    std::vector<tessel::CUser*> all;
    if (!users->GetAllUsers(all))
    {
        TLOG_ERROR(kLogCategory, "dbError: acquired users failed.");
        return;
    }
    const auto limit =
        static_cast<std::uint32_t>(Tamber::CSingleton<tessel::CCustomConfig>::Instance()->GetMaxNumOfUsers());
    if (all.size() >= limit)
    {
        m_pUi->pAddBtn->setEnabled(false);
    }
    tessel::CUser* login = users->GetLoginUser();
    if (login == nullptr)
    {
        return;
    }
    const QString loginName = OxelGUIToolkit::ConvertToUnicode(login->GetName().c_str());
    const QString superText = CTesselUserCom::UserLevelToString(tessel::UserRole::SUPER_USER);
    const QString adminText = CTesselUserCom::UserLevelToString(tessel::UserRole::ADMINISTRATOR);
    QTreeView* view = m_pUi->m_pUserTreeView;
    if (login->GetRole() == tessel::UserRole::SUPER_USER || login->GetRole() == tessel::UserRole::ADMINISTRATOR)
    {
        int firstShown = -1;
        int kept = -1;
        for (int row = 0; row < m_pModel->rowCount(); ++row)
        {
            const QString role = m_pModel->item(row, kRoleColumn)->text();
            const QString name = m_pModel->item(row, kNameColumn)->text();
            bool hidden = role.isEmpty();
            if (login->GetRole() == tessel::UserRole::ADMINISTRATOR)
            {
                hidden = hidden || role == superText || (role == adminText && name != loginName);
            }
            if (hidden)
            {
                view->setRowHidden(row, QModelIndex(), true);
            }
            else
            {
                firstShown = firstShown < 0 ? row : firstShown;
                if (currentID.isValid() &&
                    m_pModel->item(row, kNameColumn)->data(CUserMgrModel::kUserIDRole) == currentID)
                {
                    kept = row;
                }
            }
        }
        if (!view->currentIndex().isValid() && (kept >= 0 || firstShown >= 0))
        {
            SetCurrentRow(kept >= 0 ? kept : firstShown);
        }
    }
    else
    {
        SetCurrentRow(0);
    }
    const QModelIndex current = view->currentIndex();
    if (current.isValid())
    {
        const QString name = m_pModel->index(current.row(), kNameColumn).data().toString();
        m_pUi->pModifyBtn->setEnabled(m_bUserManageRight || name == loginName);
    }
    else
    {
        m_pUi->pModifyBtn->setEnabled(false);
        m_pUi->pRemoveBtn->setEnabled(false);
    }
}

void CUserManagement::OnUpdate()
{
    InitFrame();
}

void CUserManagement::showEvent(QShowEvent* event)
{
    InitFrame();
    QFrame::showEvent(event);
}

void CUserManagement::OnSelectionChanged(const QItemSelection& /*selected*/, const QItemSelection& /*deselected*/)
{
    const QString loginName = LoginName();
    if (loginName.isNull())
    {
        return;
    }
    const QModelIndexList rows = m_pUi->m_pUserTreeView->selectionModel()->selectedRows(kNameColumn);
    const int count = rows.size();
    m_pUi->pModifyBtn->setEnabled(count == 1 && m_bUserManageRight);
    if (count == 1)
    {
        if (!rows.front().isValid())
        {
            return;
        }
        if (rows.front().data().toString() == loginName)
        {
            m_pUi->pModifyBtn->setEnabled(true);
        }
    }
    const bool selfSelected =
        std::any_of(rows.begin(), rows.end(),
                    [&loginName](const QModelIndex& index) { return index.data().toString() == loginName; });
    m_pUi->pRemoveBtn->setEnabled(count >= 1 && m_bUserManageRight && !selfSelected);
    m_pUi->pCopyBtn->setEnabled(count == 1 && m_bUserManageRight &&
                                m_pModel->CanCopyPermissionToOther(rows.front().data().toString()));
}

void CUserManagement::OnAddUser()
{
    CUserConfigDlg dialog(CUserConfigDlg::AddUser, nullptr, this);
    const int result = dialog.exec();
    tessel::CUserConfig* users = UserStore();
    if (tessel::CUser* placeholder = dialog.GetAddedUser();
        placeholder != nullptr && users != nullptr && placeholder->GetName().empty())
    {
        users->DeleteUser(placeholder->GetID());
    }
    if (result == QDialog::Accepted)
    {
        InitFrame();
        SetCurrentRow(m_pModel->rowCount() - 1);
        WriteLog(kAddUserLog, dialog.GetAddUserName());
    }
}

void CUserManagement::OnModifyUser()
{
    const QModelIndex current = m_pUi->m_pUserTreeView->currentIndex();
    tessel::CUserConfig* users = UserStore();
    if (!current.isValid() || users == nullptr)
    {
        return;
    }
    tessel::CUser* login = users->GetLoginUser();
    if (login == nullptr)
    {
        TLOG_ERROR(kLogCategory, "acquired login user failed.");
        return;
    }
    const QModelIndex nameIndex = m_pModel->index(current.row(), kNameColumn);
    const QString role = m_pModel->index(current.row(), kRoleColumn).data().toString();
    if (nameIndex.data().toString() != OxelGUIToolkit::ConvertToUnicode(login->GetName().c_str()))
    {
        if ((login->GetRole() == tessel::UserRole::ADMINISTRATOR &&
             role == CTesselUserCom::UserLevelToString(tessel::UserRole::ADMINISTRATOR)) ||
            login->GetRole() == tessel::UserRole::OPERATOR)
        {
            return;
        }
    }
    tessel::CUser* user = users->FindUser(nameIndex.data(CUserMgrModel::kUserIDRole).toUInt());
    if (user == nullptr)
    {
        TLOG_ERROR(kLogCategory, "dbError: find user failed.");
        return;
    }
    CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, user, this);
    if (dialog.exec() == QDialog::Accepted)
    {
        InitFrame();
        WriteLog(kModifyUserLog, user->GetName());
    }
}

void CUserManagement::OnDoubleClicked(const QModelIndex& index)
{
    const QModelIndex nameIndex = m_pModel->index(index.row(), kNameColumn);
    const QString loginName = LoginName();
    if (!index.isValid() || !nameIndex.isValid() || loginName.isNull())
    {
        return;
    }
    if (nameIndex.data().toString() == loginName || m_bUserManageRight)
    {
        OnModifyUser();
    }
}

void CUserManagement::OnRemoveUser()
{
    QModelIndexList rows = m_pUi->m_pUserTreeView->selectionModel()->selectedRows(kNameColumn);
    if (rows.isEmpty())
    {
        return;
    }
    // The button's state may be older than the rights and the login: both are checked as the removal runs.
    CPublicClientController* facade = Facade();
    if (facade == nullptr ||
        !facade->CheckOtherOperRight(Permission::PERMISSION_USER_MANAGEMENT, this, Vistrel::NO_PRIVILEGE_TELL))
    {
        InitFrame();
        return;
    }
    if (OxelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Delete User"),
                                                      tr("Are you sure you want to delete selected user?"), this) != 1)
    {
        return;
    }
    tessel::CUserConfig* users = UserStore();
    tessel::CUser* login = users == nullptr ? nullptr : users->GetLoginUser();
    if (login == nullptr)
    {
        TLOG_ERROR(kLogCategory, "acquired login user failed.");
        return;
    }
    if (login->GetRole() == tessel::UserRole::OPERATOR)
    {
        InitFrame();
        return;
    }
    OxelGUIToolkit::SortIndexByRow(rows);
    // The refresh after each deletion rebuilds the rows, so every row is read before the first one goes.
    struct Selected
    {
        bool bValid;
        int iRow;
        unsigned int uiID;
        QString strName;
    };
    std::vector<Selected> selected;
    for (const QModelIndex& index : rows)
    {
        selected.push_back(
            {index.isValid(), index.row(), index.data(CUserMgrModel::kUserIDRole).toUInt(), index.data().toString()});
    }
    const QString loginName = OxelGUIToolkit::ConvertToUnicode(login->GetName().c_str());
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
    {
        if (!it->bValid || it->strName == loginName)
        {
            continue;
        }
        // An administrator removes operators only; the super user anybody but himself.
        const tessel::CUser* target = users->FindUser(it->uiID);
        if (target == nullptr ||
            (login->GetRole() != tessel::UserRole::SUPER_USER && target->GetRole() != tessel::UserRole::OPERATOR))
        {
            continue;
        }
        if (users->DeleteUser(it->uiID))
        {
            WriteLog(kRemoveUserLog, OxelGUIToolkit::ConvertFromUnicode(it->strName));
            InitFrame();
        }
    }
    int next = 2;
    if (selected.size() == 1)
    {
        const int row = selected.front().iRow;
        const QString above = m_pModel->index(row - 1, kRoleColumn).data().toString();
        next = above == CTesselUserCom::UserLevelToString(tessel::UserRole::SUPER_USER) ? row : row - 1;
    }
    SetCurrentRow(next);
}

void CUserManagement::OnPermissionCopy()
{
    const QModelIndex current = m_pUi->m_pUserTreeView->currentIndex();
    tessel::CUserConfig* users = UserStore();
    if (!current.isValid() || users == nullptr)
    {
        return;
    }
    tessel::CUser* user =
        users->FindUser(m_pModel->index(current.row(), kNameColumn).data(CUserMgrModel::kUserIDRole).toUInt());
    if (user == nullptr)
    {
        TLOG_ERROR(kLogCategory, "dbError: find user failed.");
        return;
    }
    CPermissionCopyDialog dialog(user, this);
    dialog.exec();
}

void CUserManagement::UpdateUserConfigState(const tessel::CUserConfigObserver::Param& param)
{
    emit SignalUpdateUserConfigState(param.eState);
}

void CUserManagement::OnUpdateUserConfigState(const tessel::CUserConfigObserver::State& state)
{
    switch (static_cast<int>(state))
    {
    case 0:
    case 2:
    case 3:
        InitFrame();
        break;
    case 1:
    {
        tessel::CUserConfig* users = UserStore();
        if (users != nullptr && users->GetLoginUser() == nullptr)
        {
            // Nobody works on until somebody has logged in again.
            bool loggedIn = false;
            bool answered = true;
            // A window that ends without an answer was ended by the application quitting: every further one
            // would end at once too.
            while (!loggedIn && answered)
            {
                CUserLoginWnd login(OxelGUIToolkit::GetParentWindow(this));
                answered = false;
                connect(&login, &QDialog::finished, this, [&answered] { answered = true; });
                loggedIn = login.exec() == QDialog::Accepted;
            }
        }
        InitFrame();
        break;
    }
    default:
        break;
    }
}

bool CUserManagement::FindPermission(Permission::Type type, const std::vector<Permission>& permissions)
{
    return std::any_of(permissions.begin(), permissions.end(),
                       [type](const Permission& permission) { return permission.eType == type; });
}

void CUserManagement::DeletePermission(Permission::Type type, std::vector<Permission>& permissions)
{
    permissions.erase(std::remove_if(permissions.begin(), permissions.end(),
                                     [type](const Permission& permission) { return permission.eType == type; }),
                      permissions.end());
}

void CUserManagement::OnUpdateUserPermission()
{
    CPublicClientController* facade = Facade();
    tessel::CUserConfig* users = UserStore();
    if (facade == nullptr || users == nullptr)
    {
        return;
    }
    std::vector<tessel::CUser*> all;
    users->GetAllUsers(all);
    auto follow = [](bool supported, Permission::Type type, std::vector<Permission>& permissions)
    {
        if (supported && !FindPermission(type, permissions))
        {
            Permission global;
            global.eType = type;
            permissions.push_back(global);
        }
        else if (!supported)
        {
            DeletePermission(type, permissions);
        }
    };
    for (tessel::CUser* user : all)
    {
        if (user == nullptr ||
            (user->GetRole() != tessel::UserRole::SUPER_USER && user->GetRole() != tessel::UserRole::ADMINISTRATOR))
        {
            continue;
        }
        std::vector<Permission> permissions;
        user->GetAllPermissions(permissions);
        follow(facade->IsSupportEncodeDevice(), Permission::PERMISSION_DEVICE_MANAGEMENT, permissions);
        follow(facade->IsSupportStreamMediaServer(), Permission::PERMISSION_SMS_MANAGEMENT, permissions);
        follow(facade->IsSupportQuelt(), Permission::PERMISSION_CLOUD_DEVICE_MANAGEMENT, permissions);
        follow(facade->IsSupportCalvor(), Permission::PERMISSION_ALARM_PANEL_MANAGEMENT, permissions);
        follow(facade->IsSupportCalvor(), Permission::PERMISSION_ALARM_PANEL_CONFIG, permissions);
        if (!FindPermission(Permission::PERMISSION_TV_WALL_OPERATION, permissions))
        {
            Permission wall;
            wall.eType = Permission::PERMISSION_TV_WALL_OPERATION;
            permissions.push_back(wall);
            wall.eType = Permission::PERMISSION_TV_WALL_CONFIG;
            permissions.push_back(wall);
        }
        follow(facade->IsSupportTransportThirdPartyDevice(), Permission::PERMISSION_THIRD_PARTY_DEVICE_MANAGEMENT,
               permissions);
        follow(facade->IsSupportUpgradeServer(), Permission::PERMISSION_UPGRADE_SERVER_MANAGEMENT, permissions);
        user->SetAllPermissions(permissions);
        QVector<tessel::IAbstractWidget*> widgets;
        OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()->GetAllAbstractWidgets(widgets);
        for (tessel::IAbstractWidget* widget : widgets)
        {
            widget->UpdateAfterSwitchUser();
        }
    }
}
