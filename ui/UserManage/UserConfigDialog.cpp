/*
 * Runs the dialog that adds a user or modifies one, with permission types in the left tree and the
 * cameras or devices of the current type in the right tree. A click on the left rebuilds the right
 * tree; a tick on the right is tested against the logged-in user's own rights and then recorded in
 * the left model, which holds the working set until Save writes it to the user. While adding, a
 * nameless placeholder user stands in for the account and is deleted just before the real one is
 * created. The handler for right-tree changes is disconnected during rebuilds, so that only ticks
 * made afterwards count as grants.
 */
#include "ui/UserManage/UserConfigDialog.h"

#include "ui_UserConfigWidget.h"

#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/UserManage/AddUserDlg.h"
#include "ui/UserManage/PermissionGrants.h"
#include "ui/UserManage/TesselUserCom.h"
#include "ui/UserManage/UserListModel.h"
#include "ui/UserManage/UserPmsDestModel.h"
#include "ui/UserManage/UserPmsModel.h"
#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/HeaderView.h>
#include <OxelGUIToolkit/ItemDataRole.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QPushButton>

#include <algorithm>

using tessel::Permission;

namespace
{
constexpr const char* kLogCategory = "UserManage";
// Item data roles that identify a right-tree row: the camera, access controller or alarm host
// number, the id of a cloud device, and the GUID of other devices. OnGroupDataChanged picks its
// branch with their help, so the values have to match those under which the right model stores its
// data.
constexpr int kElementRole = 676;
constexpr int kCloudDeviceRole = 706;
constexpr int kDeviceGUIDRole = 715;

tessel::CUserConfig* UserStore()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetUserConfig();
}

// May be null; callers treat a missing facade as a missing right.
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

// Shared by every dialog of the process; the first header click checks all rows.
Qt::CheckState& HeaderState()
{
    // Being static, it outlives the dialog. After one header click in a dialog that is then
    // closed, the next dialog starts from Checked, and its first click unchecks the rows.
    static Qt::CheckState state = Qt::Unchecked;
    return state;
}
} // namespace

// Builds the dialog in a fixed order: rights, working user, models, m_pLogic, and the signal
// connections last. Without a logged-in user or a working user it returns early, before the models
// exist, which is why the slots test the model pointers or m_pLogic before using them.
CUserConfigDlg::CUserConfigDlg(CUserConfigDlg::OptType type, tessel::CUser* user, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CUserConfigWidget>()), m_eType(type)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    // The base dialog's two buttons change their meaning: confirm restores the default permissions
    // and cancel saves. The slots connected further down follow these texts, not the button names.
    SetConfirmBtnText(tr("Default Permission"));
    SetCancelBtnText(tr("Save"));
    // Return saves wherever the focus is, also on "Default Permission", which would otherwise take it as a click.
    GetConfirmBtn()->setDefault(false);
    GetConfirmBtn()->setAutoDefault(false);
    // Until the rights are known: a dialog that stops below would otherwise end accepted by this button.
    SetConfirmBtnVisible(false);
    setFixedSize(620, 640);
    SetTitle(type == ModifyUser ? tr("Modify User") : tr("Add User"));

    tessel::CUserConfig* users = UserStore();
    tessel::CUser* login = users == nullptr ? nullptr : users->GetLoginUser();
    if (login == nullptr)
    {
        return;
    }
    CPublicClientController* facade = Facade();
    m_bRight = facade != nullptr &&
               facade->CheckOtherOperRight(Permission::PERMISSION_USER_MANAGEMENT, this, Vistrel::NO_PRIVILEGE_SILENT);
    auto* sources = new CUserListModel(m_pUi->pUserCombo);
    sources->LoadCopyFromUsers();
    m_pUi->pUserCombo->setModel(sources);
    connect(m_pUi->pUserCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserConfigDlg::OnCloneUserChanged);

    if (type == ModifyUser)
    {
        m_pUser = user;
        // A user whose role value is not greater than the login user's, an equal role included,
        // can be looked at but not edited. m_bRight then hides the default button, disables the
        // clone list and is passed to both models.
        if (user == nullptr || user->GetRole() <= login->GetRole())
        {
            m_bRight = false;
        }
        m_pUi->label_7->hide();
        m_pUi->pUserCombo->hide();
    }
    else
    {
        // A placeholder left by a run that ended while this dialog was open would block every later add.
        if (tessel::CUser* stale = users->FindUserByName(std::string()))
        {
            users->DeleteUser(stale->GetID());
        }
        // The placeholder gives cloning a user object to write rights into before the real account
        // exists. Its empty name is what the lookup above finds again if it is ever left behind.
        m_pUser = users->CreateUser(std::string(), std::string(), tessel::UserRole::ADMINISTRATOR);
        if (m_pUser == nullptr)
        {
            return;
        }
    }
    if (m_pUser == nullptr)
    {
        return;
    }
    SetConfirmBtnVisible(m_bRight);
    m_pUi->pUserCombo->setEnabled(m_bRight);

    m_pLeftModel = new CUserPmsModel(m_pUi->m_pLeftTreeView, m_bRight);
    m_pRightModel = new CUserPmsDestModel(m_pUi->m_pRightTreeView, m_bRight);
    auto* header = new OxelGUIToolkit::CHeaderView(m_pUi->m_pLeftTreeView);
    m_pUi->m_pLeftTreeView->setHeader(header);
    m_pUi->m_pLeftTreeView->setModel(m_pLeftModel);
    m_pUi->m_pRightTreeView->setModel(m_pRightModel);
    m_pRightModel->SetControlModel(m_pLeftModel);
    m_pUi->m_pRightTreeView->SetAutoChangeCheckbox(OxelGUIToolkit::CTreeView::ChildrenFollowParent);

    if (type == ModifyUser)
    {
        m_pUi->m_pLabelOriginPwd->show();
        m_pUi->m_pLineEditOriginPassword->show();
        // The user's stored rights are loaded here, while a new user starts from the defaults of
        // the role chosen in the combo box.
        m_pLeftModel->ReLoad(user);
        m_pLogic = new CModifyUserDlg(user, *m_pUi, this);
    }
    else
    {
        m_pUi->m_pLabelOriginPwd->hide();
        m_pUi->m_pLineEditOriginPassword->hide();
        m_pLogic = new CAddUserDlg(*m_pUi, this);
        // Comes after m_pLogic is created, and reads the role from the type combo box.
        OnPermissionChanged(QString());
    }

    header->SetAutoChangeCheckbox(false);
    connect(header, &OxelGUIToolkit::CHeaderView::SignalHeadClicked, this, &CUserConfigDlg::OnLeftTreeHeaderChecked);
    // Save must not close the dialog by itself: OnSaveBtnClicked calls accept() only when both the
    // user data and the rights were stored.
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnDefaultBtnClicked()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnSaveBtnClicked()));

    // Qt looks up the argument types of queued connections by name, and a signal may spell the
    // type with or without the namespace, so both spellings are registered.
    qRegisterMetaType<Permission::Type>("Permission::Type");
    qRegisterMetaType<Permission::Type>("tessel::Permission::Type");
    connect(m_pLeftModel, &CUserPmsModel::SignalDestSelectChanged, m_pRightModel,
            &CUserPmsDestModel::OnUiSelectChanged);
    connect(m_pLeftModel, &CUserPmsModel::SignalSelectChanged, this, &CUserConfigDlg::OnRightTreeExpand);

    m_pUi->m_pLeftTreeView->setCurrentIndex(m_pLeftModel->index(0, 0));
    m_pUi->m_pRightTreeView->expand(m_pRightModel->index(0, 0));

    ConnectRightModel();
    // Connected only now, so that index changes during the setup above do not load role defaults
    // over the rights just read from a user being modified.
    connect(m_pUi->pUserType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserConfigDlg::OnDefaultPmsChanged);
    connect(m_pUi->m_pLeftTreeView, &OxelGUIToolkit::CTableView::SignalClicked, this,
            &CUserConfigDlg::OnPerItemChanged);
    OnPerItemChanged(m_pLeftModel->index(0, 0));

    if (type == ModifyUser && login->GetRole() == tessel::UserRole::ADMINISTRATOR &&
        user->GetRole() == tessel::UserRole::OPERATOR)
    {
        // Each of the administrator's grants cancels at most one equal grant of the operator; what
        // remains in theirs is what the administrator lacks. With mine = {A, B, C} and theirs =
        // {B, D}, D is left and the password fields are disabled; with theirs = {A, B} nothing is
        // left and they stay as they were.
        std::vector<Permission> mine;
        std::vector<Permission> theirs;
        login->GetAllPermissions(mine);
        user->GetAllPermissions(theirs);
        for (const Permission& grant : mine)
        {
            auto same = std::find_if(theirs.begin(), theirs.end(),
                                     [&grant](const Permission& other) {
                                         // Device grants differ by plug-in and GUID only.
                                         return other.eType == grant.eType && other.iParam == grant.iParam &&
                                                other.iReserved == grant.iReserved &&
                                                other.strSParam == grant.strSParam &&
                                                other.strDeviceGUID == grant.strDeviceGUID;
                                     });
            if (same != theirs.end())
            {
                theirs.erase(same);
            }
        }
        // The operator holds a right the administrator lacks: his password is not the administrator's to set.
        if (!theirs.empty())
        {
            m_pUi->pPassword->setEnabled(false);
            m_pUi->pVerifyPassword->setEnabled(false);
        }
    }
}

CUserConfigDlg::~CUserConfigDlg()
{
    // The connected lambda captures this. Cutting the connection here keeps a dataChanged emitted
    // while the base classes and child widgets are torn down from reaching a half-destroyed
    // dialog.
    DisconnectRightModel();
}

// The handle guards against a second connection, which would handle each tick twice. In the
// constructor of an add dialog the first call to OnPermissionChanged has already connected the
// model, so the later direct call does nothing there.
void CUserConfigDlg::ConnectRightModel()
{
    if (m_pRightModel != nullptr && !m_rightChanged)
    {
        m_rightChanged =
            connect(m_pRightModel, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex& topLeft, const QModelIndex&) { OnGroupDataChanged(topLeft); });
    }
}

void CUserConfigDlg::DisconnectRightModel()
{
    // Disconnecting an empty handle does nothing, so this may be called before any connection was
    // made. Resetting the handle lets ConnectRightModel connect again.
    disconnect(m_rightChanged);
    m_rightChanged = QMetaObject::Connection();
}

void CUserConfigDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // Handled here and not passed on, because the base class could treat the key as a click on
        // a default button.
        OnSaveBtnClicked();
        break;
    default:
        CBaseDialogWithBottom::keyPressEvent(event);
        break;
    }
}

std::string CUserConfigDlg::GetAddUserName()
{
    return m_strAddedName;
}

tessel::CUser* CUserConfigDlg::GetAddedUser()
{
    return m_pUser;
}

// Rebuilds the right tree for the clicked left row. The type comes from the row's display text and
// selects the loader: streams for camera types, devices for device types, one loader each for
// access controllers and alarm hosts, and a common one for the rest.
void CUserConfigDlg::OnPerItemChanged(const QModelIndex& miIndex)
{
    if (!miIndex.isValid() || m_pRightModel == nullptr)
    {
        return;
    }
    // A click on a row's box ticks it without making it current, and the right tree's ticks are read against
    // the current row: the row whose resources are shown is made current.
    const QModelIndex row = m_pLeftModel->index(miIndex.row(), 0);
    if (m_pUi->m_pLeftTreeView->currentIndex() != row)
    {
        m_pUi->m_pLeftTreeView->setCurrentIndex(row);
    }
    // Filling the tree sets check boxes too; with the handler connected, a dataChanged from that
    // would be taken for a user's tick and would alter the working set.
    DisconnectRightModel();
    const QString text = row.data().toString();
    const Permission::Type type = CTesselUserCom::StringToPermissionType(text);
    if (UserPms::IsCameraType(type))
    {
        m_pRightModel->ReLoadStreams(type);
    }
    else if (UserPms::IsDeviceType(type))
    {
        m_pRightModel->ReLoadDevices(type);
    }
    else if (type == Permission::PERMISSION_ACCESS_CONTROLLER_CONFIG)
    {
        m_pRightModel->ReloadAccessCtroller();
    }
    else if (type == Permission::PERMISSION_ALARM_HOST_CONTROLLER_CONFIG)
    {
        m_pRightModel->ReloadAlarmHostCtroller();
    }
    else
    {
        m_pRightModel->ReLoadOthers();
    }
    ConnectRightModel();
    m_pUi->m_pLblInfo->setText(text + QLatin1Char(' ') + tr("related"));
    m_pUi->m_pRightTreeView->expand(m_pRightModel->index(0, 0));
}

// Loads the default rights of the role chosen in the combo box, replacing the working set, and
// shows the first row of both trees. The text argument is not used; callers pass an empty string.
void CUserConfigDlg::OnPermissionChanged(const QString& /*strstrPerName*/)
{
    if (m_pLeftModel == nullptr)
    {
        return;
    }
    const auto role = static_cast<tessel::UserRole::Type>(m_pUi->pUserType->currentData(Qt::UserRole).toInt());
    {
        const QSignalBlocker blocker(m_pUi->m_pRightTreeView);
        m_pLeftModel->ReLoad(role);
    }
    m_pUi->m_pRightTreeView->setCurrentIndex(m_pRightModel->index(0, 0));
    m_pUi->m_pLeftTreeView->setCurrentIndex(m_pLeftModel->index(0, 0));
    // The rebuild is tied to clicks on the left tree, so after setting the current row in code it
    // has to be called directly.
    OnPerItemChanged(m_pLeftModel->index(0, 0));
}

void CUserConfigDlg::OnDefaultBtnClicked()
{
    OnPermissionChanged(QString());
}

void CUserConfigDlg::OnDefaultPmsChanged(int /*iIndex*/)
{
    OnPermissionChanged(QString());
    if (m_eType == AddUser)
    {
        OnDefaultBtnClicked();
        // A new role drops the chosen clone source. Moving the list from entry 2 to 0, for
        // example, fires OnCloneUserChanged, which loads the role's defaults; if it already stands
        // at 0, no signal comes.
        m_pUi->pUserCombo->setCurrentIndex(0);
    }
}

void CUserConfigDlg::OnCloneUserChanged(int iIndex)
{
    // Entry 0 stands for no source and means the role's defaults. An index of -1, as from an
    // emptied list, yields an empty text, which CloneUserPemissionFrom ignores.
    if (iIndex == 0)
    {
        OnDefaultBtnClicked();
        return;
    }
    CloneUserPemissionFrom(m_pUi->pUserCombo->itemText(iIndex).trimmed());
}

// Copies rights in one of two ways. From an administrator or operator it takes the stored grants,
// filtered by what the login user holds; for any other role it ticks each left row that can be
// ticked, without reading a grant list.
void CUserConfigDlg::CloneUserPemissionFrom(const QString& name)
{
    tessel::CUserConfig* users = UserStore();
    tessel::CUser* login = users == nullptr ? nullptr : users->GetLoginUser();
    // After a failed save of an add job there is no working user to copy into.
    // A nameless user is the placeholder, nobody to copy from.
    if (m_pLeftModel == nullptr || m_pUser == nullptr || login == nullptr || name.isEmpty())
    {
        return;
    }
    tessel::CUser* source = users->FindUserByName(OxelGUIToolkit::ConvertFromUnicode(name));
    if (source == nullptr)
    {
        return;
    }
    if (source->GetRole() == tessel::UserRole::ADMINISTRATOR || source->GetRole() == tessel::UserRole::OPERATOR)
    {
        std::vector<Permission> grants;
        source->GetAllPermissions(grants);
        // Cloning passes the same rights test as a tick: only what the logged-in user may give.
        if (login->GetRole() != tessel::UserRole::SUPER_USER)
        {
            // The -1 fills the reserved field, as it does in ApplyGrant, so a copied grant is
            // tested on type, number, plug-in text and GUID.
            grants.erase(std::remove_if(grants.begin(), grants.end(),
                                        [this](const Permission& grant) {
                                            return !m_pLeftModel->CurrentUserHasPerType(
                                                grant.eType, grant.iParam, -1, grant.strSParam, grant.strDeviceGUID);
                                        }),
                         grants.end());
        }
        const auto role = static_cast<tessel::UserRole::Type>(m_pUi->pUserType->currentData(Qt::UserRole).toInt());
        // The role comes from the combo box, not from the source user: cloning copies rights only.
        // Name and password stay empty, so the user remains the placeholder.
        m_pUser->SetUserInfos(std::string(), std::string(), role, true);
        // The order matters: the model takes over the grants, writes them to the working user and
        // then reloads its rows from that user, so that the boxes show what was stored.
        m_pLeftModel->CloneUserPemissionFrom(grants);
        m_pLeftModel->OnSave(m_pUser);
        m_pLeftModel->ReLoad(m_pUser);
        m_pUi->m_pLeftTreeView->setCurrentIndex(m_pLeftModel->index(0, 0));
    }
    else
    {
        // Each row rebuilds the right tree, whose rows are read against the current type: keep it the first.
        m_pUi->m_pLeftTreeView->setCurrentIndex(m_pLeftModel->index(0, 0));
        for (int row = 0; row < m_pLeftModel->rowCount(); ++row)
        {
            // A row the operator cannot tick is not his to grant; ticking it would show a type nobody gave.
            QStandardItem* item = m_pLeftModel->item(row);
            if (!item->isCheckable())
            {
                continue;
            }
            const QModelIndex index = item->index();
            // Cleared first so that the tick that follows is a real change, even for a row that
            // was already checked or partly checked.
            m_pLeftModel->setData(index, Qt::Unchecked, Qt::CheckStateRole);
            m_pLeftModel->setData(index, Qt::Checked, Qt::CheckStateRole);
        }
        m_pUi->m_pLeftTreeView->setCurrentIndex(m_pLeftModel->index(0, 0));
        m_pUi->m_pRightTreeView->setCurrentIndex(m_pRightModel->index(0, 0));
    }
    OnPerItemChanged(m_pLeftModel->index(0, 0));
}

// Toggles between checking and clearing the rows, ignoring the state passed in. From Unchecked,
// the first click moves the shared state to Checked, and each checkable row is cleared and then
// ticked; the second click moves it back, and each is only cleared.
void CUserConfigDlg::OnLeftTreeHeaderChecked(Qt::CheckState /*enumCheckState*/)
{
    if (m_pLeftModel == nullptr)
    {
        return;
    }
    HeaderState() = HeaderState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked;
    const Qt::CheckState next = HeaderState();
    // The right tree ends on the first row's resources, and its ticks are read against the current row.
    m_pUi->m_pLeftTreeView->setCurrentIndex(m_pLeftModel->index(0, 0));
    for (int row = 0; row < m_pLeftModel->rowCount(); ++row)
    {
        QStandardItem* item = m_pLeftModel->item(row);
        const QModelIndex index = item->index();
        if (item->isCheckable())
        {
            if (next == Qt::Checked)
            {
                m_pLeftModel->setData(index, Qt::Unchecked, Qt::CheckStateRole);
            }
            m_pLeftModel->setData(index, next, Qt::CheckStateRole);
        }
        else
        {
            // A locked row keeps its state; its own value is written back to it.
            m_pLeftModel->setData(index, item->checkState(), Qt::CheckStateRole);
        }
    }
    // The header does not change its box by itself, since SetAutoChangeCheckbox(false) was called
    // on it, so the new state is set here.
    m_pLeftModel->setHeaderData(0, Qt::Horizontal, next, Qt::CheckStateRole);
    if (m_pLeftModel->rowCount() > 0)
    {
        OnPerItemChanged(m_pLeftModel->index(0, 0));
    }
}

// Carries one tick into the left model's working set. A partly checked state changes nothing.
// Callers pass -1 as iParam for a device known by its GUID, and an empty guid for anything known
// by a number.
void CUserConfigDlg::ApplyGrant(int state, Permission::Type type, int iParam, const std::string& sParam,
                                const std::string& guid)
{
    if (state == Qt::Unchecked)
    {
        m_pLeftModel->OnRemoveUserPermission(type, iParam, -1, sParam, guid);
    }
    else if (state == Qt::Checked)
    {
        m_pLeftModel->OnAddUserPermission(type, iParam, -1, sParam, guid);
    }
}

// Tests a changed box in the right tree and records it if the login user holds the same right for
// that resource. The order of the branches counts: a row with a parent is a camera, then the type
// singles out alarm hosts and access controllers, and only then do GUID and cloud id decide.
// Ticking camera 12 ends in ApplyGrant with iParam 12 and two empty strings; cloud device 7 gives
// iParam 7, its plug-in id and an empty guid. A row that fits no branch is left alone.
void CUserConfigDlg::OnGroupDataChanged(const QModelIndex& index)
{
    CPublicClientController* facade = Facade();
    if (!index.isValid() || m_pLeftModel == nullptr)
    {
        return;
    }
    const int state = index.data(Qt::CheckStateRole).toInt();
    // The right rows are read against the current left row, so that row must be the one whose
    // resources are shown; OnPerItemChanged sees to that.
    const QString text = m_pUi->m_pLeftTreeView->currentIndex().data().toString();
    if (text.isEmpty())
    {
        return;
    }
    const Permission::Type type = CTesselUserCom::StringToPermissionType(text);
    const int right = static_cast<int>(CTesselUserCom::PermissionType2UserPermissionType(type));
    bool handled = false;
    bool allowed = false;
    if (index.parent().isValid())
    {
        handled = true;
        const unsigned int cameraID = index.data(kElementRole).toUInt();
        allowed = facade != nullptr &&
                  facade->CheckCameraOperRight(right, cameraID, std::string(), this, Vistrel::NO_PRIVILEGE_SILENT);
        if (allowed)
        {
            ApplyGrant(state, type, static_cast<int>(cameraID), std::string(), std::string());
        }
    }
    else if (type == Permission::PERMISSION_ALARM_HOST_CONTROLLER_CONFIG ||
             type == Permission::PERMISSION_ACCESS_CONTROLLER_CONFIG)
    {
        handled = true;
        const int number = index.data(kElementRole).toInt();
        allowed = facade != nullptr &&
                  (type == Permission::PERMISSION_ALARM_HOST_CONTROLLER_CONFIG
                       ? facade->CheckAlarmHostOperRight(right, number, this, Vistrel::NO_PRIVILEGE_SILENT)
                       : facade->CheckAcsOperRight(right, number, this, Vistrel::NO_PRIVILEGE_SILENT));
        if (allowed)
        {
            ApplyGrant(state, type, number, std::string(), std::string());
        }
    }
    else if (!index.data(kDeviceGUIDRole).toString().isEmpty())
    {
        handled = true;
        const std::string guid = index.data(kDeviceGUIDRole).toString().toStdString();
        tessel::IAbstractDevice* device = facade == nullptr ? nullptr : facade->GetIDeviceByGUID(guid);
        UserPms::DeviceKey key;
        // A device that is not found, or for which no key can be formed, leaves allowed at false,
        // and the tick is taken back below.
        if (device != nullptr && UserPms::KeyOfDevice(device, key) &&
            facade->CheckServerOperRight(right, key.strPluginID, guid, key.eCategory, key.strName, this,
                                         Vistrel::NO_PRIVILEGE_SILENT))
        {
            allowed = true;
            ApplyGrant(state, type, -1, key.strPluginID, guid);
        }
    }
    else if (index.data(kCloudDeviceRole).isValid())
    {
        handled = true;
        const unsigned int id = index.data(kCloudDeviceRole).toUInt();
        tessel::IAbstractDevice* device =
            facade == nullptr ? nullptr : facade->GetIDeviceByID(id, tessel::Device::QUELT_DEVICE);
        UserPms::DeviceKey key;
        if (device != nullptr && UserPms::KeyOfDevice(device, key) &&
            facade->CheckServerOperRight(right, key.strPluginID, id, key.eCategory, key.strName, this,
                                         Vistrel::NO_PRIVILEGE_SILENT))
        {
            allowed = true;
            ApplyGrant(state, type, static_cast<int>(id), key.strPluginID, std::string());
        }
    }
    // A refused tick leaves the working set as it was; the box shows that again.
    if (handled && !allowed && (state == Qt::Checked || state == Qt::Unchecked))
    {
        // Without this the correction would be handled as another tick: a refused Checked set to
        // Unchecked would be tested, refused again and set back to Checked, without end.
        DisconnectRightModel();
        m_pRightModel->setData(index, state == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        ConnectRightModel();
    }
}

void CUserConfigDlg::OnRightTreeExpand(const QModelIndex& /*index*/)
{
    m_pUi->m_pRightTreeView->expand(m_pRightModel->index(0, 0));
}

// Saves in two steps, first the account through m_pLogic and then the rights from the left model.
// A failure in either returns without accept(), so the dialog stays open.
void CUserConfigDlg::OnSaveBtnClicked()
{
    if (m_pLogic == nullptr)
    {
        return;
    }
    tessel::CUserConfig* users = UserStore();
    if (m_eType == AddUser && m_pUser != nullptr && users != nullptr)
    {
        // Neither under the user limit nor holding the empty name while the real user is created.
        users->DeleteUser(m_pUser->GetID());
        // Cleared so that a second try after a failed save does not use the deleted user. The
        // ticks are not lost with it, since they are held in m_pLeftModel.
        m_pUser = nullptr;
    }
    if (!m_pLogic->OnChangedUserInfo())
    {
        return;
    }
    tessel::CUser* user = m_pLogic->GetCurrentConfigUser();
    if (user == nullptr)
    {
        return;
    }
    if (m_eType == AddUser)
    {
        // Recorded as soon as the account exists, before its rights are stored, so a name here
        // does not by itself mean that the dialog was accepted.
        m_strAddedName = user->GetName();
    }
    if (!m_pLeftModel->OnSave(user))
    {
        TLOG_ERROR(kLogCategory, "dbError: permission setup saving failed.");
        return;
    }
    if (m_eType == AddUser)
    {
        InitGUiPermission();
    }
    accept();
}

// Lets the views adapt after a user was added, through the same call that serves a change of user.
void CUserConfigDlg::InitGUiPermission()
{
    QVector<tessel::IAbstractWidget*> widgets;
    OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()->GetAllAbstractWidgets(widgets);
    for (tessel::IAbstractWidget* widget : widgets)
    {
        widget->UpdateAfterSwitchUser();
    }
}
