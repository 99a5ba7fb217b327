#include "ui/UserManage/KelvaUserCom.h"
#include "ui/UserManage/TesselUserCom.h"

#include "tests/support/ScopeGuard.h"
#include "tests/ui/TestTranslator.h"

#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/ClientConfigManager.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <unistd.h>

#include <gtest/gtest.h>

namespace
{
using tessel::Permission;
namespace UserRole = tessel::UserRole;
using tessel::test::CTestTranslator;
using tessel::test::Marked;

struct PermissionRow
{
    int type;
    const char* text;
    int controllerValue;
};

// Every row with a single text, as the table of rights gives them.
const PermissionRow kRows[] = {
    {0, "No Permission", 0},
    {1, "Preview", 1},
    {2, "PTZ Control", 2},
    {3, "Snapshot", 3},
    {4, "Record", 4},
    {5, "Camera Configuration", 5},
    {7, "Playback Remote File", 7},
    {8, "Download Remote File", 8},
    {9, "Remote Record", 9},
    {10, "Voice Talk", 10},
    {12, "Synchronize Time", 12},
    {13, "Backup Local Snapshot File", 13},
    {14, "Backup Local Record File", 14},
    {100, "Device Parameter Configuration", 101},
    {101, "Broadcast", 102},
    {200, "Send Email", 200},
    {201, "Operate TVwall", 201},
    {204, "Batch SyncTime", 204},
    {301, "Group Management", 301},
    {302, "Stream Media Server Management", 302},
    {307, "Third party Device Management", 307},
    {311, "Cloud Service Device Management", 311},
    {312, "Calvor Control Panel Management", 312},
    {313, "Upgrade Server Management", 313},
    {400, "Close Software", 400},
    {401, "Local Parameters Settings", 401},
    {402, "Emap Parameter Configuration", 402},
    {403, "TVwall Parameter Configuration", 403},
    {406, "Set Record Schedule", 406},
    {407, "User Management", 407},
    {408, "Event Configuration", 408},
    {409, "Custom Split Configuration", 409},
    {412, "Razevi Deruzuvezu Configuration", 412},
    {420, "Alarm Host Controller Configuration", 420},
    {421, "Calvor Control Panel Configuration", 421},
};

std::string Text(const QString& text)
{
    return text.toUtf8().toStdString();
}

TEST(TesselUserComTest, EveryRightHasItsTextAndControllerValue)
{
    for (const PermissionRow& row : kRows)
    {
        const auto type = static_cast<Permission::Type>(row.type);
        EXPECT_EQ(Text(CTesselUserCom::PermissionTypeToString(type)), row.text) << row.type;
        EXPECT_EQ(CTesselUserCom::StringToPermissionType(QString::fromUtf8(row.text)), type) << row.text;
        EXPECT_EQ(CTesselUserCom::PermissionType2UserPermissionType(type), row.controllerValue) << row.type;
    }
    EXPECT_EQ(Text(CTesselUserCom::PermissionTypeToString(Permission::PERMISSION_CONFIG_FILE_IMPORT_EXPORT)),
              "Import | Export Configuration File");
    EXPECT_EQ(CTesselUserCom::StringToPermissionType("Import | Export Configuration File"), 404);
    EXPECT_EQ(CTesselUserCom::PermissionType2UserPermissionType(Permission::PERMISSION_DEVICE_MANAGEMENT), 300);
}

TEST(TesselUserComTest, TypesWithoutARowGiveNoPermissionAndControllerZero)
{
    for (const int type : {6, 11, 405, 999, -1})
    {
        EXPECT_EQ(Text(CTesselUserCom::PermissionTypeToString(static_cast<Permission::Type>(type))), "No Permission");
        EXPECT_EQ(CTesselUserCom::PermissionType2UserPermissionType(static_cast<Permission::Type>(type)), 0);
    }
    EXPECT_EQ(CTesselUserCom::StringToPermissionType("preview"), 0);
    EXPECT_EQ(CTesselUserCom::StringToPermissionType(" Preview"), 0);
}

TEST(TesselUserComTest, DeviceManagementHasTwoTextsAndCloudServiceTwoReverseTexts)
{
    // The edition is unset here, which reads as 0.
    EXPECT_EQ(Text(CTesselUserCom::PermissionTypeToString(Permission::PERMISSION_DEVICE_MANAGEMENT)),
              "Norvane Device Management");
    EXPECT_EQ(CTesselUserCom::StringToPermissionType("Norvane Device Management"), 300);
    EXPECT_EQ(CTesselUserCom::StringToPermissionType("Device Device Management"), 300);
    EXPECT_EQ(CTesselUserCom::StringToPermissionType("Quelt Management"), 311);
    EXPECT_EQ(CTesselUserCom::StringToPermissionType("Cloud Service Device Management"), 311);
}

TEST(TesselUserComTest, AnotherEditionNamesDeviceManagementOtherwise)
{
    const QString setup = QDir(QDir::tempPath()).filePath(QString("tessel-usercom-%1.xml").arg(getpid()));
    const tessel::test::CScopeGuard removeFile([setup] { QFile::remove(setup); });
    Vistrel::CClientConfigManager* config = OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
    config->LoadConfigXml(setup);
    ASSERT_TRUE(config->SaveConfigXml(1, "1", true));
    ASSERT_EQ(config->GetVersionType(), 1);
    EXPECT_EQ(Text(CTesselUserCom::PermissionTypeToString(Permission::PERMISSION_DEVICE_MANAGEMENT)),
              "Device Device Management");
    EXPECT_EQ(CTesselUserCom::StringToPermissionType("Norvane Device Management"), 300);
    EXPECT_EQ(CTesselUserCom::StringToPermissionType("Device Device Management"), 300);
}

TEST(TesselUserComTest, TranslatedTextsGoBackForRightsButNotForSubRights)
{
    CTestTranslator marks("CTesselUserCom", true);
    marks.Install();
    for (const PermissionRow& row : kRows)
    {
        const auto type = static_cast<Permission::Type>(row.type);
        const QString text = CTesselUserCom::PermissionTypeToString(type);
        if (row.type != 0)
        {
            EXPECT_EQ(Text(text), Marked(row.text)) << row.type;
        }
        EXPECT_EQ(CTesselUserCom::StringToPermissionType(text), type) << row.type;
    }
    EXPECT_EQ(CTesselUserCom::StringToPermissionType("No Permission"), 0);
    EXPECT_EQ(CTesselUserCom::StringToPermissionType(QString::fromStdString(Marked("Quelt Management"))), 311);
    EXPECT_EQ(CTesselUserCom::StringToPermissionType(QString::fromStdString(Marked("Device Device Management"))), 300);

    const QString door = CTesselUserCom::AcsPermissionTypeToString(Permission::ACS_DOOR_OPERATION);
    EXPECT_EQ(Text(door), Marked("Door Operate"));
    EXPECT_EQ(CTesselUserCom::StringToAcsPermissionType(door), Permission::ACS_ORGANIZATION);
    const QString current = CTesselUserCom::AlarmHostPermissionTypeToString(Permission::ALARM_HOST_CURRENT_ALARMS);
    EXPECT_EQ(CTesselUserCom::StringToAlarmHostPermissionType(current), Permission::ALARM_HOST_VISUAL_DISPLAY);
    EXPECT_EQ(Text(CTesselUserCom::UserLevelToString(UserRole::ADMINISTRATOR)), Marked("Administrator"));
    EXPECT_EQ(CTesselUserCom::StringToUserLevel(CTesselUserCom::UserLevelToString(UserRole::SUPER_USER)),
              UserRole::SUPER_USER);
}

TEST(TesselUserComTest, SubRightTextsBothWays)
{
    const char* const acs[] = {"Orgnization Management",  "Personel Management",  "Plan Template Management",
                               "Access Group Management", "VoiceTalk Management", "Infomation Query",
                               "Advanced Config",         "Door Operate",         "Attendance Config",
                               "Attendance Static"};
    for (int n = 1; n <= 10; ++n)
    {
        const auto type = static_cast<Permission::AccessControllerSubPermission>(n);
        EXPECT_EQ(Text(CTesselUserCom::AcsPermissionTypeToString(type)), acs[n - 1]);
        EXPECT_EQ(CTesselUserCom::StringToAcsPermissionType(acs[n - 1]), type);
    }
    for (const int n : {0, 11})
    {
        EXPECT_EQ(
            Text(CTesselUserCom::AcsPermissionTypeToString(static_cast<Permission::AccessControllerSubPermission>(n))),
            "No Permission");
    }
    EXPECT_EQ(CTesselUserCom::StringToAcsPermissionType("nothing"), 1);

    EXPECT_EQ(Text(CTesselUserCom::AlarmHostPermissionTypeToString(Permission::ALARM_HOST_VISUAL_DISPLAY)),
              "Alarm Host Visual");
    EXPECT_EQ(Text(CTesselUserCom::AlarmHostPermissionTypeToString(Permission::ALARM_HOST_CURRENT_ALARMS)),
              "Current Deal Alarm");
    EXPECT_EQ(Text(CTesselUserCom::AlarmHostPermissionTypeToString(static_cast<Permission::AlarmHostSubPermission>(3))),
              "No Permission");
    EXPECT_EQ(CTesselUserCom::StringToAlarmHostPermissionType("Current Deal Alarm"), 2);
    EXPECT_EQ(CTesselUserCom::StringToAlarmHostPermissionType("Alarm Host Visual"), 1);
    EXPECT_EQ(CTesselUserCom::StringToAlarmHostPermissionType(""), 1);
}

TEST(TesselUserComTest, RoleTexts)
{
    EXPECT_EQ(Text(CTesselUserCom::UserLevelToString(UserRole::SUPER_USER)), "Super User");
    EXPECT_EQ(Text(CTesselUserCom::UserLevelToString(UserRole::ADMINISTRATOR)), "Administrator");
    EXPECT_EQ(Text(CTesselUserCom::UserLevelToString(UserRole::OPERATOR)), "Operator");
    EXPECT_EQ(Text(CTesselUserCom::UserLevelToString(static_cast<UserRole::Type>(3))), "");
    EXPECT_EQ(CTesselUserCom::StringToUserLevel("Super User"), UserRole::SUPER_USER);
    EXPECT_EQ(CTesselUserCom::StringToUserLevel("Administrator"), UserRole::ADMINISTRATOR);
    EXPECT_EQ(CTesselUserCom::StringToUserLevel("Operator"), UserRole::OPERATOR);
    EXPECT_EQ(CTesselUserCom::StringToUserLevel("anything"), UserRole::OPERATOR);
}

TEST(KelvaUserComTest, LevelTexts)
{
    EXPECT_EQ(Text(CKelvaUserCom::UserLevelToString(0, "a")), "Guest");
    EXPECT_EQ(Text(CKelvaUserCom::UserLevelToString(1, "a")), "Operator");
    EXPECT_EQ(Text(CKelvaUserCom::UserLevelToString(2, "a")), "Administrator");
    EXPECT_EQ(Text(CKelvaUserCom::UserLevelToString(255, "a")), "Administrator");
    EXPECT_EQ(Text(CKelvaUserCom::UserLevelToString(3, "a")), "");
    EXPECT_FALSE(CKelvaUserCom::CheckIsGuest("guest"));

    CTestTranslator marks("CKelvaUserCom", true);
    marks.Install();
    EXPECT_EQ(Text(CKelvaUserCom::UserLevelToString(0, "a")), Marked("Guest"));
}
} // namespace
