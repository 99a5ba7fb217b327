// The user dialog's trees over the landed group tree: a tick reaches the working set only through the UI data
// controller's rights check.
#include "controller/Plugin/GroupManagerDeletage.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/PermissionCopyDialog.h"
#include "ui/UserManage/TesselUserCom.h"
#include "ui/UserManage/UserConfigDialog.h"
#include "ui/UserManage/UserListModel.h"
#include "ui/UserManage/UserPms.h"
#include "ui/UserManage/UserPmsDestModel.h"
#include "ui/UserManage/UserPmsModel.h"
#include <PluginAPI/Plugin/ISystemManager.h>

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/ui/UserManage/StoreDelegate.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeView>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;

CUserConfig* Users()
{
    return Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig();
}

Permission Grant(int type, int iParam = -1, const std::string& pluginID = "", const std::string& guid = "")
{
    Permission grant;
    grant.eType = static_cast<Permission::Type>(type);
    grant.iParam = iParam;
    grant.strSParam = pluginID;
    grant.strDeviceGUID = guid;
    return grant;
}

class PermissionTreeTest : public CGroupTreeTest
{
protected:
    void SetUp() override
    {
        CGroupTreeTest::SetUp();
        ASSERT_TRUE(
            DBSchema::CreateMissingTables(*Tamber::CSingleton<CSystemDBConn>::Instance(), DBSchema::Database::System));
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
        OxelGUIToolkitSim::Reset();
        GroupRef gate = NewGroup("Gate");
        for (int number : {1, 2})
        {
            AddChannel("ch" + std::to_string(number), number);
            CameraRef camera = Create(gate, "ch" + std::to_string(number));
            ASSERT_TRUE(camera);
            m_cameras.push_back(camera->GetID());
        }
        DrainNotifications();
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->InitController(&m_system, nullptr,
                                                                                              nullptr, &m_groups);
        ASSERT_NE(Users()->CreateUser("root", Digest("Root#2024"), UserRole::SUPER_USER), nullptr);
        ASSERT_NE(m_admin = Users()->CreateUser("admin", Digest("Admin#2024"), UserRole::ADMINISTRATOR), nullptr);
        ASSERT_NE(m_op = Users()->CreateUser("op", Digest("Oper#2024"), UserRole::OPERATOR), nullptr);
        // The administrator may give live view on the first camera only.
        ASSERT_TRUE(m_admin->SetAllPermissions({Grant(407), Grant(1, static_cast<int>(m_cameras[0]))}));
        ASSERT_TRUE(Users()->UserLogin("admin", Digest("Admin#2024")));
    }

    void TearDown() override
    {
        OxelGUIToolkitSim::Reset();
        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        facade->UninitController();
        delete facade;
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        CGroupTreeTest::TearDown();
    }

    // The maker's devices, each named by its GUID, a cascading server with the sub-devices "sub" and "gone";
    // then the UI device manager lists them (the tear-down takes the device manager back).
    struct Made
    {
        const char* guid;
        Device::DeviceCategory category;
    };
    void AddDevices(std::initializer_list<Made> devices)
    {
        for (const Made& made : devices)
        {
            auto device = m_norv.AddDevice(made.guid, 0);
            device->stRecord.strDeviceGUID = made.guid;
            device->stRecord.strDeviceName = made.guid;
            device->stRecord.strPluginID = kNorvPlugin;
            device->stRecord.eDeviceCategory = made.category;
            if (made.category == Device::CASCADE_SERVER)
            {
                device->vecSlaveDeviceGUIDs = {"sub", "gone"};
            }
        }
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current()->InitAlarmListener(
            &m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    CStoreSystemManager m_system;
    CGroupManagerDeletage m_groups;
    std::vector<unsigned int> m_cameras;
    CUser* m_admin = nullptr;
    CUser* m_op = nullptr;
};

TEST_F(PermissionTreeTest, ATickChangesTheWorkingSetOnlyWhenTheRightsCheckAllowsIt)
{
    CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_op, nullptr);
    CUserPmsDestModel* right = dialog.GetRightModel();
    ASSERT_NE(right, nullptr);
    QAbstractItemModelTester tester(right, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // "Preview" is the first row and is selected: the group with its two cameras.
    ASSERT_EQ(right->rowCount(), 1);
    const QModelIndex group = right->index(0, 0);
    EXPECT_EQ(group.data().toString().toStdString(), "Gate");
    ASSERT_EQ(right->rowCount(group), 2);
    const QModelIndex first = right->index(0, 0, group);
    const QModelIndex second = right->index(1, 0, group);
    EXPECT_EQ(first.data(676).toUInt(), m_cameras[0]);
    EXPECT_TRUE(first.flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(second.flags() & Qt::ItemIsUserCheckable);

    EXPECT_EQ(dialog.findChild<QTreeView*>("m_pLeftTreeView")->currentIndex().data().toString().toStdString(),
              "Preview");
    right->setData(first, Qt::Checked, Qt::CheckStateRole);
    right->setData(second, Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(second.data(Qt::CheckStateRole).toInt(), Qt::Unchecked); // refused, shown as it is
    std::vector<int> cameras;
    for (const Permission& grant : dialog.GetLeftModel()->GetWorkingPermissions())
    {
        cameras.push_back(grant.iParam);
    }
    EXPECT_THAT(cameras, ElementsAre(static_cast<int>(m_cameras[0])));

    dialog.findChild<QLineEdit*>("m_pLineEditOriginPassword")->setText("Oper#2024");
    dialog.OnSaveBtnClicked();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    std::vector<Permission> stored;
    m_op->GetAllPermissions(stored);
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].eType, Permission::PERMISSION_LIVE_VIEW);
    EXPECT_EQ(stored[0].iParam, static_cast<int>(m_cameras[0]));
}

TEST_F(PermissionTreeTest, AnAdministratorTicksTheDevicesHeHoldsTheRightOn)
{
    const std::string plugin = kNorvPlugin;
    AddDevices({{"rec", Device::ENCODE_DEVICE}, {"rec2", Device::ENCODE_DEVICE}});
    ASSERT_TRUE(
        m_admin->SetAllPermissions({Grant(407), Grant(100, -1, plugin, "rec"), Grant(101, -1, plugin, "rec2")}));

    struct Case
    {
        Permission::Type type;
        const char* guid;
        bool allowed;
    };
    const Case cases[] = {
        {Permission::PERMISSION_DEVICE_CONFIG, "rec", true},
        {Permission::PERMISSION_DEVICE_CONFIG, "rec2", false},
        {Permission::PERMISSION_BROADCAST, "rec2", true},
        {Permission::PERMISSION_BROADCAST, "rec", false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.type) + " " + test.guid);
        CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_op, nullptr);
        CUserPmsModel* left = dialog.GetLeftModel();
        CUserPmsDestModel* right = dialog.GetRightModel();
        const QModelIndexList rows = left->match(
            left->index(0, 0), Qt::DisplayRole, CTesselUserCom::PermissionTypeToString(test.type), 1, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        dialog.findChild<QTreeView*>("m_pLeftTreeView")->setCurrentIndex(rows[0]);
        dialog.OnPerItemChanged(rows[0]);
        const QModelIndexList devices =
            right->match(right->index(0, 0), 715, QString::fromStdString(test.guid), 1, Qt::MatchExactly);
        ASSERT_EQ(devices.size(), 1);
        right->setData(devices[0], Qt::Checked, Qt::CheckStateRole);
        EXPECT_EQ(devices[0].data(Qt::CheckStateRole).toInt(), test.allowed ? Qt::Checked : Qt::Unchecked);
        const bool granted = left->ModifyUserHasPerType(test.type, -1, -1, plugin, test.guid);
        EXPECT_EQ(granted, test.allowed);
    }
}

TEST_F(PermissionTreeTest, AfterAHeaderClickATickAppliesToTheTypeWhoseCamerasTheRightTreeShows)
{
    const int camera = static_cast<int>(m_cameras[0]);
    ASSERT_TRUE(m_admin->SetAllPermissions({Grant(407), Grant(1, camera), Grant(2, camera)}));
    CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_op, nullptr);
    CUserPmsModel* left = dialog.GetLeftModel();
    CUserPmsDestModel* right = dialog.GetRightModel();
    ASSERT_NE(left, nullptr);
    auto* view = dialog.findChild<QTreeView*>("m_pLeftTreeView");
    // "PTZ Control" chosen, as a click on its row does.
    const QModelIndexList ptz = left->match(left->index(0, 0), Qt::DisplayRole,
                                            CTesselUserCom::PermissionTypeToString(Permission::PERMISSION_PTZ_CONTROL),
                                            1, Qt::MatchExactly);
    ASSERT_EQ(ptz.size(), 1);
    view->setCurrentIndex(ptz[0]);
    dialog.OnPerItemChanged(ptz[0]);

    dialog.OnLeftTreeHeaderChecked(Qt::Checked);
    EXPECT_EQ(view->currentIndex().row(), 0);
    EXPECT_EQ(dialog.findChild<QLabel*>("m_pLblInfo")->text().toStdString(), "Preview related");
    ASSERT_EQ(right->rowCount(), 1);
    const QModelIndex first = right->index(0, 0, right->index(0, 0));
    ASSERT_EQ(first.data(676).toInt(), camera);
    const bool preview = left->ModifyUserHasPerType(Permission::PERMISSION_LIVE_VIEW, camera, -1, "", "");
    const bool control = left->ModifyUserHasPerType(Permission::PERMISSION_PTZ_CONTROL, camera, -1, "", "");
    EXPECT_EQ(first.data(Qt::CheckStateRole).toInt(), preview ? Qt::Checked : Qt::Unchecked);
    right->setData(first, preview ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    EXPECT_NE(left->ModifyUserHasPerType(Permission::PERMISSION_LIVE_VIEW, camera, -1, "", ""), preview);
    EXPECT_EQ(left->ModifyUserHasPerType(Permission::PERMISSION_PTZ_CONTROL, camera, -1, "", ""), control);
}

TEST_F(PermissionTreeTest, AGroupWithSomeCamerasGrantedShowsThoseTickedAndChangesNoGrantWhenShown)
{
    const int camera = static_cast<int>(m_cameras[0]);
    ASSERT_TRUE(m_admin->SetAllPermissions({Grant(407), Grant(1, camera), Grant(2, camera)}));
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(1, camera), Grant(2, camera)}));
    CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_op, nullptr);
    CUserPmsModel* left = dialog.GetLeftModel();
    CUserPmsDestModel* right = dialog.GetRightModel();
    ASSERT_NE(left, nullptr);
    const QModelIndexList ptz = left->match(left->index(0, 0), Qt::DisplayRole,
                                            CTesselUserCom::PermissionTypeToString(Permission::PERMISSION_PTZ_CONTROL),
                                            1, Qt::MatchExactly);
    ASSERT_EQ(ptz.size(), 1);
    // Shown on a choice of the row and on a change of its box, while the first row is still the current one.
    const auto shows = [&]
    {
        const QModelIndex group = right->index(0, 0);
        ASSERT_EQ(right->rowCount(group), 2);
        EXPECT_EQ(group.data(Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
        EXPECT_EQ(right->index(0, 0, group).data(Qt::CheckStateRole).toInt(), Qt::Checked);
        EXPECT_EQ(right->index(1, 0, group).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
        EXPECT_TRUE(left->ModifyUserHasPerType(Permission::PERMISSION_LIVE_VIEW, camera, -1, "", ""));
        EXPECT_TRUE(left->ModifyUserHasPerType(Permission::PERMISSION_PTZ_CONTROL, camera, -1, "", ""));
    };
    shows();
    right->OnUiSelectChanged(Permission::PERMISSION_PTZ_CONTROL);
    shows();
}

TEST_F(PermissionTreeTest, AClickOnATypeRowsBoxMakesItTheTypeTheRightTreesTicksGrant)
{
    const int camera = static_cast<int>(m_cameras[0]);
    ASSERT_TRUE(m_admin->SetAllPermissions({Grant(407), Grant(1, camera), Grant(2, camera)}));
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(1, camera)}));
    CUserConfigDlg dialog(CUserConfigDlg::ModifyUser, m_op, nullptr);
    CUserPmsModel* left = dialog.GetLeftModel();
    CUserPmsDestModel* right = dialog.GetRightModel();
    ASSERT_NE(left, nullptr);
    auto* view = dialog.findChild<QTreeView*>("m_pLeftTreeView");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QModelIndexList ptz = left->match(left->index(0, 0), Qt::DisplayRole,
                                            CTesselUserCom::PermissionTypeToString(Permission::PERMISSION_PTZ_CONTROL),
                                            1, Qt::MatchExactly);
    ASSERT_EQ(ptz.size(), 1);
    // The view takes a press on a box as a tick, not as a choice of row.
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = view->visualRect(ptz[0]);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = ptz[0].data().toString();
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
    ASSERT_EQ(ptz[0].data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(dialog.findChild<QLabel*>("m_pLblInfo")->text().toStdString(), "PTZ Control related");
    EXPECT_EQ(view->currentIndex(), ptz[0]);

    // The right tree shows the PTZ grants; unticking the camera withdraws that one, not live view.
    const QModelIndex first = right->index(0, 0, right->index(0, 0));
    ASSERT_EQ(first.data(676).toInt(), camera);
    ASSERT_EQ(first.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    right->setData(first, Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_FALSE(left->ModifyUserHasPerType(Permission::PERMISSION_PTZ_CONTROL, camera, -1, "", ""));
    EXPECT_TRUE(left->ModifyUserHasPerType(Permission::PERMISSION_LIVE_VIEW, camera, -1, "", ""));
}

// Both trees of the user dialog, the right one driven by the left one, showing `user`.
struct Trees
{
    Trees(CUser* user, bool editableRight)
        : left(new CUserPmsModel(&leftView, true)), right(new CUserPmsDestModel(&rightView, editableRight))
    {
        right->SetControlModel(left);
        left->ReLoad(user);
    }

    QTreeView leftView;
    QTreeView rightView;
    CUserPmsModel* left;
    CUserPmsDestModel* right;
};

TEST_F(PermissionTreeTest, TheSuperUserShowsEveryTypeCheckedAndAUserWithoutGrantsNone)
{
    auto device = m_norv.AddDevice("rec", 0);
    device->stRecord.strDeviceGUID = "rec";
    device->stRecord.strPluginID = kNorvPlugin;
    device->stRecord.eDeviceCategory = Device::ENCODE_DEVICE;
    OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current()->InitAlarmListener(&m_norv, nullptr, nullptr,
                                                                                            nullptr, nullptr, nullptr);
    Trees trees(Users()->FindUserByName("root"), true);
    ASSERT_GT(trees.left->rowCount(), 20);
    for (int r = 0; r < trees.left->rowCount(); ++r)
    {
        EXPECT_EQ(trees.left->index(r, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked)
            << trees.left->index(r, 0).data().toString().toStdString();
    }
    ASSERT_TRUE(m_op->SetAllPermissions({}));
    trees.left->ReLoad(m_op);
    for (int r = 0; r < trees.left->rowCount(); ++r)
    {
        EXPECT_EQ(trees.left->index(r, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked)
            << trees.left->index(r, 0).data().toString().toStdString();
    }
}

TEST_F(PermissionTreeTest, GroupRowsSumUpTheirCameras)
{
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(1, static_cast<int>(m_cameras[1]))}));
    Trees trees(m_op, false);
    CUserPmsDestModel* right = trees.right;
    right->ReLoadStreams(Permission::PERMISSION_LIVE_VIEW);
    ASSERT_EQ(right->rowCount(), 1);
    const QModelIndex group = right->index(0, 0);
    EXPECT_EQ(group.data(Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    // Read-only: nothing can be ticked, the states still show the edited user's grants.
    EXPECT_FALSE(right->index(1, 0, group).flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(right->index(1, 0, group).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    right->ReLoadOthers();
    EXPECT_EQ(right->rowCount(), 0);
}

std::vector<std::string> RowTexts(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex(),
                                  int role = Qt::DisplayRole)
{
    std::vector<std::string> texts;
    for (int r = 0; r < model.rowCount(parent); ++r)
    {
        texts.push_back(model.index(r, 0, parent).data(role).toString().toStdString());
    }
    return texts;
}

TEST_F(PermissionTreeTest, RemotePlaybackLeavesOutChannelsOfTypeTwoOnly)
{
    GroupRef yard = NewGroup("Yard");
    for (int number : {3, 4, 5})
    {
        auto channel = AddChannel("ch" + std::to_string(number), number);
        channel->stRecord.iChannelType = number == 3 ? 2 : 0;
        ASSERT_TRUE(Create(yard, "ch" + std::to_string(number)));
    }
    DrainNotifications();
    Trees trees(m_op, true);
    CUserPmsDestModel* right = trees.right;
    right->ReLoadStreams(Permission::PERMISSION_REMOTE_PLAYBACK);
    EXPECT_THAT(RowTexts(*right), ElementsAre("Gate", "Yard"));
    ASSERT_EQ(right->rowCount(), 2);
    EXPECT_THAT(RowTexts(*right, right->index(1, 0)), ElementsAre("Cam4_Hall", "Cam5_Hall"));
    EXPECT_THAT(RowTexts(*right, right->index(0, 0), Qt::ToolTipRole),
                ElementsAre(std::to_string(m_cameras[0]), std::to_string(m_cameras[1])));
    right->ReLoadStreams(Permission::PERMISSION_LIVE_VIEW);
    ASSERT_EQ(right->rowCount(), 2);
    EXPECT_THAT(RowTexts(*right, right->index(1, 0)), ElementsAre("Cam3_Hall", "Cam4_Hall", "Cam5_Hall"));
    // The administrator holds nothing in Yard: its row cannot be ticked, and nothing there is checked.
    EXPECT_FALSE(right->index(1, 0).flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(right->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST_F(PermissionTreeTest, TheDeviceRowsFollowTheTypeAndCascadingServersBringTheirSubDevices)
{
    AddDevices({{"enc", Device::ENCODE_DEVICE},
                {"casc", Device::CASCADE_SERVER},
                {"sub", Device::ENCODE_DEVICE},
                {"stor", static_cast<Device::DeviceCategory>(2)},
                {"dec", Device::DECODE_DEVICE}});
    Trees trees(m_op, true);
    CUserPmsDestModel* right = trees.right;
    right->ReLoadDevices(Permission::PERMISSION_DEVICE_CONFIG);
    std::vector<std::string> guids = RowTexts(*right, QModelIndex(), 715);
    guids.erase(std::remove(guids.begin(), guids.end(), "dev-guid"), guids.end());
    EXPECT_THAT(guids, ElementsAre("enc", "casc", "sub", "sub", "stor", "dec"));
    right->ReLoadDevices(Permission::PERMISSION_BROADCAST);
    guids = RowTexts(*right, QModelIndex(), 715);
    guids.erase(std::remove(guids.begin(), guids.end(), "dev-guid"), guids.end());
    EXPECT_THAT(guids, ElementsAre("enc", "sub", "dec"));
    EXPECT_EQ(right->index(0, 0).data(676).toInt(), -1);
}
TEST_F(PermissionTreeTest, GroupRowsShowTheSumOfTheirCamerasOrNoStateWithoutCameras)
{
    GroupRef yard = NewGroup("Yard");
    AddChannel("ch3", 3);
    CameraRef third = Create(yard, "ch3");
    ASSERT_TRUE(third);
    NewGroup("Empty");
    DrainNotifications();
    struct Case
    {
        std::vector<Permission> grants;
        int gate;
        int yard;
    };
    const Case cases[] = {
        {{}, Qt::Unchecked, Qt::Unchecked},
        {{Grant(1, static_cast<int>(m_cameras[0]))}, Qt::PartiallyChecked, Qt::Unchecked},
        {{Grant(1, static_cast<int>(m_cameras[0])), Grant(1, static_cast<int>(m_cameras[1])),
          Grant(1, static_cast<int>(third->GetID()))},
         Qt::Checked,
         Qt::Checked},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.grants.size());
        ASSERT_TRUE(m_op->SetAllPermissions(c.grants));
        Trees trees(m_op, true);
        CUserPmsDestModel* right = trees.right;
        right->ReLoadStreams(Permission::PERMISSION_LIVE_VIEW);
        EXPECT_THAT(RowTexts(*right), ElementsAre("Gate", "Yard", "Empty"));
        ASSERT_EQ(right->rowCount(), 3);
        EXPECT_EQ(right->index(0, 0).data(Qt::CheckStateRole).toInt(), c.gate);
        EXPECT_EQ(right->index(1, 0).data(Qt::CheckStateRole).toInt(), c.yard);
        // The administrator may give camera 1 only: Gate can be ticked, Yard cannot.
        EXPECT_TRUE(right->index(0, 0).flags() & Qt::ItemIsUserCheckable);
        EXPECT_FALSE(right->index(1, 0).flags() & Qt::ItemIsEnabled);
        const QModelIndex empty = right->index(2, 0);
        EXPECT_EQ(right->rowCount(empty), 0);
        EXPECT_FALSE(empty.data(Qt::CheckStateRole).isValid());
        EXPECT_FALSE(empty.flags() & Qt::ItemIsUserCheckable);
    }
}

TEST_F(PermissionTreeTest, TheSelectedTypeChoosesTheRowsOfTheRightTree)
{
    ASSERT_TRUE(m_admin->SetAllPermissions({Grant(407), Grant(412, 3), Grant(420, 2)}));
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(412, 3), Grant(412, 5)}));
    Trees trees(m_op, true);
    CUserPmsDestModel* right = trees.right;
    QAbstractItemModelTester tester(right, QAbstractItemModelTester::FailureReportingMode::Fatal);

    right->OnUiSelectChanged(Permission::PERMISSION_ACCESS_CONTROLLER_CONFIG);
    ASSERT_EQ(right->rowCount(), 10);
    for (int n = 1; n <= 10; ++n)
    {
        SCOPED_TRACE(n);
        const QModelIndex row = right->index(n - 1, 0);
        EXPECT_EQ(row.data().toString(),
                  CTesselUserCom::AcsPermissionTypeToString(static_cast<Permission::AccessControllerSubPermission>(n)));
        EXPECT_EQ(row.data(676).toInt(), n);
        EXPECT_EQ(row.data(Qt::CheckStateRole).toInt(), n == 3 || n == 5 ? Qt::Checked : Qt::Unchecked);
        // The logged-in administrator holds sub-permission 3 only.
        EXPECT_EQ(static_cast<bool>(row.flags() & Qt::ItemIsUserCheckable), n == 3);
        EXPECT_FALSE(row.flags() & Qt::ItemIsEditable);
    }

    right->OnUiSelectChanged(Permission::PERMISSION_ALARM_HOST_CONTROLLER_CONFIG);
    ASSERT_EQ(right->rowCount(), 2);
    for (int n = 1; n <= 2; ++n)
    {
        const QModelIndex row = right->index(n - 1, 0);
        EXPECT_EQ(row.data().toString(),
                  CTesselUserCom::AlarmHostPermissionTypeToString(static_cast<Permission::AlarmHostSubPermission>(n)));
        EXPECT_EQ(row.data(676).toInt(), n);
        EXPECT_EQ(static_cast<bool>(row.flags() & Qt::ItemIsUserCheckable), n == 2);
    }

    right->OnUiSelectChanged(Permission::PERMISSION_LIVE_VIEW);
    EXPECT_THAT(RowTexts(*right), ElementsAre("Gate"));
    EXPECT_EQ(right->rowCount(right->index(0, 0)), 2);
    right->OnUiSelectChanged(static_cast<Permission::Type>(200));
    EXPECT_EQ(right->rowCount(), 0);
}

// From the super user, who holds everything without stored rows, a target gets his role's defaults over every
// camera and device that exists.
TEST_F(PermissionTreeTest, CopyFromTheSuperUserGrantsEveryCameraAndDevice)
{
    const std::string plugin = kNorvPlugin;
    AddDevices({{"casc", Device::CASCADE_SERVER}, {"sub", Device::ENCODE_DEVICE}});
    ASSERT_TRUE(m_admin->SetAllPermissions({Grant(407), Grant(999)}));
    ASSERT_TRUE(Users()->UserLogin("root", Digest("Root#2024")));
    CUser* root = Users()->FindUserByName("root");
    CPermissionCopyDialog dialog(root, nullptr);
    CUserListModel* targets = dialog.GetTargetModel();
    ASSERT_EQ(targets->rowCount(), 2);
    ASSERT_EQ(targets->index(0, 0).data().toString().toStdString(), "admin");
    targets->setData(targets->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    dialog.OnOkBtnClicked();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    std::vector<std::string> expected;
    for (Permission::Type type : UserPms::LoadDefaultPermisTypes(UserRole::ADMINISTRATOR))
    {
        const std::string t = std::to_string(type) + " ";
        if (type >= 1 && type <= 99)
        {
            for (unsigned int camera : m_cameras)
            {
                expected.push_back(t + std::to_string(camera));
            }
        }
        else if (type == Permission::PERMISSION_DEVICE_CONFIG)
        {
            // The cascading server's sub-devices follow it; a GUID nobody knows is passed over.
            for (const char* guid : {"casc", "sub", "sub"})
            {
                expected.push_back(t + "-1 " + plugin + " " + guid);
            }
        }
        else if (type == Permission::PERMISSION_BROADCAST)
        {
            for (const char* guid : {"casc", "sub"})
            {
                expected.push_back(t + "-1 " + plugin + " " + guid);
            }
        }
        else
        {
            expected.push_back(t + "-1");
        }
    }
    std::vector<Permission> stored;
    m_admin->GetAllPermissions(stored);
    std::vector<std::string> grants;
    for (const Permission& grant : stored)
    {
        if (grant.strDeviceGUID == "dev-guid")
        {
            continue; // the fixture's own recorder
        }
        std::string text = std::to_string(grant.eType) + " " + std::to_string(grant.iParam);
        if (!grant.strDeviceGUID.empty())
        {
            text += " " + grant.strSParam + " " + grant.strDeviceGUID;
        }
        grants.push_back(text);
    }
    EXPECT_THAT(grants, ::testing::ElementsAreArray(expected));
}
} // namespace
} // namespace tessel::test
