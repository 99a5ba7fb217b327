#include "logical/System/User.h"
#include "logical/System/UserConfig.h"

#include "tests/logical/System/SystemTableTest.h"

#include <gmock/gmock.h>

#include <set>

namespace tessel
{
namespace
{
using ::testing::IsEmpty;

const Permission::Type kCameraTypes[] = {
    Permission::PERMISSION_LIVE_VIEW,
    Permission::PERMISSION_PTZ_CONTROL,
    Permission::PERMISSION_SNAPSHOT,
    Permission::PERMISSION_LOCAL_RECORD,
    Permission::PERMISSION_CAMERA_CONFIG,
    Permission::PERMISSION_REMOTE_PLAYBACK,
    Permission::PERMISSION_DOWNLOAD_REMOTE_FILES,
    Permission::PERMISSION_DEVICE_RECORD,
    Permission::PERMISSION_TWO_WAY_AUDIO,
    Permission::PERMISSION_TIME_SYNC,
    Permission::PERMISSION_BACKUP_LOCAL_PICTURES,
    Permission::PERMISSION_BACKUP_LOCAL_VIDEOS,
};

Permission Grant(int type, int iParam, const std::string& sParam = "", const std::string& guid = "")
{
    Permission permission;
    permission.eType = static_cast<Permission::Type>(type);
    permission.iParam = iParam;
    permission.strSParam = sParam;
    permission.strDeviceGUID = guid;
    return permission;
}

class UserPermissionTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        m_users.InitConfig();
        m_root = m_users.CreateUser("root", "d-root", UserRole::SUPER_USER);
        m_admin = m_users.CreateUser("admin", "d-admin", UserRole::ADMINISTRATOR);
        m_admin2 = m_users.CreateUser("admin2", "d-admin2", UserRole::ADMINISTRATOR);
        m_op = m_users.CreateUser("op", "d-op", UserRole::OPERATOR);
        ASSERT_NE(m_op, nullptr);
    }

    // (type, IParam, SParam, GUID) of the stored rows of a user, in table order.
    std::vector<std::vector<std::string>> Rows(const CUser* user) const
    {
        return StoredRows("SELECT PermissionType, IParam, SParam, DeviceGUID FROM UserPermission WHERE UserID = ?",
                          {user->GetID()});
    }

    CUserConfig m_users;
    CUser* m_root = nullptr;
    CUser* m_admin = nullptr;
    CUser* m_admin2 = nullptr;
    CUser* m_op = nullptr;
};

TEST_F(UserPermissionTest, TheLoggedInUserDecides)
{
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(Permission::PERMISSION_LOCAL_CONFIG, -1)}));
    EXPECT_FALSE(m_users.VerifyCurrentUserPermission(Permission::PERMISSION_LOCAL_CONFIG, -1, -1, "", ""))
        << "nobody logged in";

    ASSERT_TRUE(m_users.UserLogin("root", "d-root"));
    EXPECT_TRUE(m_users.VerifyCurrentUserPermission(Permission::PERMISSION_USER_MANAGEMENT, -1, -1, "", ""));
    EXPECT_TRUE(m_users.VerifyCurrentUserPermission(static_cast<Permission::Type>(9999), 5, 0, "x", "y"))
        << "the super user passes any check";

    ASSERT_TRUE(m_users.UserLogin("op", "d-op"));
    EXPECT_TRUE(m_users.VerifyCurrentUserPermission(Permission::PERMISSION_LOCAL_CONFIG, -1, 77, "", ""))
        << "reserved is not compared";
    EXPECT_FALSE(m_users.VerifyCurrentUserPermission(Permission::PERMISSION_USER_MANAGEMENT, -1, -1, "", ""));

    ASSERT_TRUE(m_users.UserLogin("admin", "d-admin"));
    EXPECT_FALSE(m_users.VerifyCurrentUserPermission(Permission::PERMISSION_LOCAL_CONFIG, -1, -1, "", ""))
        << "an administrator without rows";
    ASSERT_TRUE(m_users.UserLogout());
    EXPECT_FALSE(m_users.VerifyCurrentUserPermission(Permission::PERMISSION_LOCAL_CONFIG, -1, -1, "", ""));
}

TEST_F(UserPermissionTest, ANewCameraGrantsTwelveRowsToEachAdministrator)
{
    ASSERT_TRUE(m_users.AddCameraID(42));
    for (const CUser* admin : {m_admin, m_admin2})
    {
        std::set<int> types;
        for (const auto& row : Rows(admin))
        {
            types.insert(std::stoi(row.at(0)));
            EXPECT_EQ(row.at(1), "42");
            EXPECT_EQ(row.at(2), "");
            EXPECT_EQ(row.at(3), "");
        }
        EXPECT_EQ(Rows(admin).size(), 12u);
        EXPECT_EQ(types, std::set<int>(std::begin(kCameraTypes), std::end(kCameraTypes)));
        for (Permission::Type type : kCameraTypes)
        {
            EXPECT_TRUE(admin->VerifyPermission(type, 42, -1, "", "")) << type;
        }
        EXPECT_FALSE(admin->VerifyPermission(Permission::PERMISSION_LIVE_VIEW, -1, -1, "", ""))
            << "IParam -1 is not the camera";
    }
    EXPECT_THAT(Rows(m_op), IsEmpty());
    EXPECT_THAT(Rows(m_root), IsEmpty());
}

TEST_F(UserPermissionTest, AGrantAddsNoRowAnAdministratorAlreadyHolds)
{
    // The operator's own row of the camera is no administrator's: the grant leaves it alone.
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(Permission::PERMISSION_LIVE_VIEW, 42)}));
    ASSERT_TRUE(m_admin->SetAllPermissions({Grant(Permission::PERMISSION_LIVE_VIEW, 42)}));
    ASSERT_TRUE(m_users.AddCameraID(42));
    ASSERT_TRUE(m_users.AddCameraID(42));
    ASSERT_TRUE(m_users.AddDeviceID(-1, 0, "plugin", "guid"));
    ASSERT_TRUE(m_users.AddDeviceID(-1, 0, "plugin", "guid"));
    ASSERT_TRUE(m_users.AddDeviceID(-1, 0, "plugin", "other"));
    EXPECT_EQ(Rows(m_admin).size(), 12u + 4u);
    EXPECT_EQ(Rows(m_admin2).size(), 12u + 4u);
    EXPECT_EQ(Rows(m_op).size(), 1u);
}

TEST_F(UserPermissionTest, RemovingACameraWithdrawsEveryCameraRowOfItForAllUsers)
{
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(Permission::PERMISSION_LIVE_VIEW, 42), Grant(6, 42),
                                         Grant(Permission::PERMISSION_LIVE_VIEW, 43),
                                         Grant(Permission::PERMISSION_LOCAL_CONFIG, 42)}));
    ASSERT_TRUE(m_users.AddCameraID(42));
    ASSERT_TRUE(m_users.RemoveCameraID(42));
    EXPECT_THAT(Rows(m_admin), IsEmpty());
    EXPECT_THAT(Rows(m_op), ::testing::ElementsAre(::testing::ElementsAre("1", "43", "", ""),
                                                   ::testing::ElementsAre("401", "42", "", "")));
}

TEST_F(UserPermissionTest, DeviceGrantsMatchPluginAndGUIDExactly)
{
    const std::string plugin = "maker's plug-in";
    const std::string guid = "{GUID-'1'}";
    ASSERT_TRUE(m_users.AddDeviceID(-1, 3, plugin, guid));
    ASSERT_TRUE(m_users.AddDeviceID(-1, 3, plugin, "{GUID-'2'}"));
    EXPECT_EQ(Rows(m_admin).size(), 4u);
    EXPECT_THAT(Rows(m_op), IsEmpty());
    EXPECT_TRUE(m_admin->VerifyPermission(Permission::PERMISSION_DEVICE_CONFIG, -1, -1, plugin, guid));
    EXPECT_TRUE(m_admin2->VerifyPermission(Permission::PERMISSION_BROADCAST, -1, -1, plugin, guid));
    EXPECT_FALSE(m_admin->VerifyPermission(Permission::PERMISSION_BROADCAST, -1, -1, plugin, "{guid-'1'}"));
    EXPECT_FALSE(m_admin->VerifyPermission(Permission::PERMISSION_BROADCAST, -1, -1, "maker", guid));

    ASSERT_TRUE(m_users.RemoveDeviceID(-1, 0, plugin, guid));
    EXPECT_FALSE(m_admin->VerifyPermission(Permission::PERMISSION_DEVICE_CONFIG, -1, -1, plugin, guid));
    EXPECT_TRUE(m_admin->VerifyPermission(Permission::PERMISSION_DEVICE_CONFIG, -1, -1, plugin, "{GUID-'2'}"));
    EXPECT_EQ(Rows(m_admin2).size(), 2u);
}

TEST_F(UserPermissionTest, EveryPermissionKindRoundTrips)
{
    std::vector<Permission> granted;
    for (int type : {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14})
    {
        granted.push_back(Grant(type, 7));
    }
    granted.push_back(Grant(Permission::PERMISSION_DEVICE_CONFIG, -1, "plugin", "guid"));
    granted.push_back(Grant(Permission::PERMISSION_BROADCAST, -1, "plugin", "guid"));
    for (int type :
         {200, 201, 204, 300, 301, 302, 307, 311, 312, 313, 400, 401, 402, 403, 404, 406, 407, 408, 409, 421})
    {
        granted.push_back(Grant(type, -1));
    }
    for (int sub = Permission::ACS_ORGANIZATION; sub <= Permission::ACS_ATTENDANCE_STATISTICS; ++sub)
    {
        granted.push_back(Grant(Permission::PERMISSION_ACCESS_CONTROLLER_CONFIG, sub));
    }
    for (int sub : {Permission::ALARM_HOST_VISUAL_DISPLAY, Permission::ALARM_HOST_CURRENT_ALARMS})
    {
        granted.push_back(Grant(Permission::PERMISSION_ALARM_HOST_CONTROLLER_CONFIG, sub));
    }
    granted.push_back(granted.back()); // equal records become equal rows
    ASSERT_TRUE(m_op->SetAllPermissions(granted));

    std::vector<Permission> read = {Grant(1, 1)};
    ASSERT_TRUE(m_op->GetAllPermissions(read));
    ASSERT_EQ(read.size(), granted.size());
    for (std::size_t index = 0; index < read.size(); ++index)
    {
        EXPECT_EQ(read[index].eType, granted[index].eType) << index;
        EXPECT_EQ(read[index].iParam, granted[index].iParam) << index;
        EXPECT_EQ(read[index].iReserved, -1) << index;
        EXPECT_EQ(read[index].strSParam, granted[index].strSParam) << index;
        EXPECT_EQ(read[index].strDeviceGUID, granted[index].strDeviceGUID) << index;
        EXPECT_TRUE(m_op->VerifyPermission(granted[index].eType, granted[index].iParam, -1, granted[index].strSParam,
                                           granted[index].strDeviceGUID))
            << index;
    }
    EXPECT_FALSE(m_op->VerifyPermission(Permission::PERMISSION_ACCESS_CONTROLLER_CONFIG, 11, -1, "", ""));
}

TEST_F(UserPermissionTest, SetAllPermissionsReplacesEverything)
{
    ASSERT_TRUE(m_admin->SetAllPermissions({Grant(401, -1), Grant(402, -1)}));
    ASSERT_TRUE(m_admin->SetAllPermissions({Grant(403, -1)}));
    EXPECT_THAT(Rows(m_admin), ::testing::ElementsAre(::testing::ElementsAre("403", "-1", "", "")));
    ASSERT_TRUE(m_admin->SetAllPermissions({}));
    EXPECT_THAT(Rows(m_admin), IsEmpty());

    ASSERT_TRUE(m_root->SetAllPermissions({Grant(401, -1)}));
    EXPECT_THAT(Rows(m_root), IsEmpty()) << "the super user has no rows";
    std::vector<Permission> untouched = {Grant(1, 1)};
    ASSERT_TRUE(m_root->GetAllPermissions(untouched));
    EXPECT_EQ(untouched.size(), 1u);
}

TEST_F(UserPermissionTest, AFailedReplacementKeepsTheFormerRows)
{
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(401, -1)}));
    Execute("CREATE TRIGGER RefuseGrant BEFORE INSERT ON UserPermission WHEN NEW.PermissionType = 999 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(m_op->SetAllPermissions({Grant(402, -1), Grant(999, -1)}));
    EXPECT_THAT(Rows(m_op), ::testing::ElementsAre(::testing::ElementsAre("401", "-1", "", "")));
}

TEST_F(UserPermissionTest, UsersComeWithTheirPermissions)
{
    ASSERT_TRUE(m_op->SetAllPermissions({Grant(401, -1)}));
    std::vector<UserStruct> users;
    std::vector<std::vector<Permission>> permissions;
    m_users.GetAllUserStructsAndPermissions(users, permissions);
    ASSERT_EQ(users.size(), 4u);
    ASSERT_EQ(permissions.size(), 4u);
    EXPECT_THAT(permissions[0], IsEmpty());
    EXPECT_EQ(users[3].strName, "op");
    ASSERT_EQ(permissions[3].size(), 1u);
    EXPECT_EQ(permissions[3][0].eType, Permission::PERMISSION_LOCAL_CONFIG);

    UserStruct user;
    std::vector<Permission> own;
    ASSERT_TRUE(m_users.FindUserStructAndPermissions(user, own, m_op->GetID()));
    EXPECT_EQ(user.strName, "op");
    EXPECT_EQ(own.size(), 1u);
    EXPECT_FALSE(m_users.FindUserStructAndPermissions(user, own, 99));
}
} // namespace
} // namespace tessel
