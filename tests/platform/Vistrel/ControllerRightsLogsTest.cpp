// The facade's rights checks and log rows over the landed users and local records.

#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include "logical/Common/DBSchema.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "logical/Local/LocalLog.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include <PluginAPI/Entity/AlarmInputStruct.h>
#include <PluginAPI/Entity/CameraStruct.h>
#include <PluginAPI/Entity/GroupStruct.h>
#include <PluginAPI/Plugin/ILocalDataManager.h>
#include <PluginAPI/Plugin/ISystemManager.h>

#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/logical/System/SystemTableTest.h"

#include <Journal/Journal.h>
#include <Quarro/SQLite3Recordset.h>
#include <Tamber/Interrupted.h>
#include <Tamber/Singleton.h>
#include <Tamber/Task.h>

#include <gmock/gmock.h>

#include <QtWidgets/QWidget>

#include <memory>

namespace
{
using namespace tessel;
using ::testing::ElementsAre;

// Runs the controller against the test's own users and the local database, for rights checks and
// for log rows. The fixture creates four users, gives two of them stored permissions, and hands
// the controller a system manager over those users plus a delegate that forwards to the
// process-wide local data manager. The rights tests log a user in, ask the controller, and count
// the notices raised. The log tests write through the controller, wait for the log loop to catch
// up, then read the rows back with SQL. Notices and journal entries are process-wide, so SetUp
// clears them after its own work is done.
constexpr const char* kPlugin = "norv-plugin";
constexpr const char* kDevice = "dev-guid";
// Stored as the integer parameter of the operator's permission 100, so a check by number passes
// for 11 and is refused for 12.
constexpr unsigned int kDeviceID = 11;

// The delegates as the start-up hands them over, over the test's own users and the landed local records.
class CTestLocalData : public ILocalDataManager
{
public:
    ILocalFile* GetLocalFile() const override
    {
        // The manager is fetched on each call, so this object keeps no pointer that could outlast
        // UninitManager.
        return Tamber::CSingleton<CLocalDataManager>::Instance()->GetLocalFile();
    }
    ILogcalLog* GetLocalLog() const override
    {
        return Tamber::CSingleton<CLocalDataManager>::Instance()->GetLocalLog();
    }
};

// Marks a place in the log loop's queue: running it wakes whoever waits on the shared
// CInterrupted.
class CWakeTask : public Tamber::CTask
{
public:
    // The task shares ownership because the waiting side can time out and return before Exec runs;
    // a pointer to a local object would then dangle.
    explicit CWakeTask(std::shared_ptr<Tamber::CInterrupted> done) : m_done(std::move(done)) {}
    void Exec() override { m_done->Wakeup(); }

private:
    std::shared_ptr<Tamber::CInterrupted> m_done;
};

// Builds one stored permission. A device is named either by GUID, as in Grant(101, -1, kPlugin,
// kDevice), or by number, as in Grant(100, 11, kPlugin); a right that has no object carries -1.
Permission Grant(int type, int iParam, const std::string& sParam = "", const std::string& guid = "")
{
    Permission permission;
    // The type arrives as a plain int, so callers can pass raw numbers such as 301 beside the
    // named enumerators.
    permission.eType = static_cast<Permission::Type>(type);
    permission.iParam = iParam;
    permission.strSParam = sParam;
    permission.strDeviceGUID = guid;
    return permission;
}

class ControllerRightsLogsTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        // The tables have to exist before InitManager starts the manager that works on them.
        ASSERT_TRUE(
            DBSchema::CreateMissingTables(*Tamber::CSingleton<CLocalDBConn>::Instance(), DBSchema::Database::Local));
        Tamber::CSingleton<CLocalDataManager>::Instance()->InitManager();
        m_users.InitConfig();
        ASSERT_NE(m_users.CreateUser("root", "p-root", UserRole::SUPER_USER), nullptr);
        ASSERT_NE(m_users.CreateUser("admin", "p-admin", UserRole::ADMINISTRATOR), nullptr);
        CUser* op = m_users.CreateUser("op", "p-op", UserRole::OPERATOR);
        CUser* other = m_users.CreateUser("other", "p-other", UserRole::OPERATOR);
        // Both pointers are dereferenced below. A fatal failure here leaves SetUp, and GoogleTest
        // then skips the test body.
        ASSERT_NE(op, nullptr);
        ASSERT_NE(other, nullptr);
        // The stored side of kRightRows: live view on camera 5, the general rights 301 and 404,
        // right 101 on the device with GUID dev-guid, and right 100 on device number 11. Changing
        // a grant here changes the expected answers in the table.
        ASSERT_TRUE(op->SetAllPermissions({Grant(Permission::PERMISSION_LIVE_VIEW, 5), Grant(301, -1), Grant(404, -1),
                                           Grant(101, -1, kPlugin, kDevice),
                                           Grant(100, static_cast<int>(kDeviceID), kPlugin)}));
        // The mirror of the first operator's camera grant: camera 6 instead of 5. A check that
        // still answered for the earlier user after a switch would get both of the "op>other" rows
        // wrong.
        ASSERT_TRUE(other->SetAllPermissions({Grant(Permission::PERMISSION_LIVE_VIEW, 6)}));
        // The two null delegates are not needed by the calls these tests make.
        m_controller.InitController(&m_system, &m_local, nullptr, nullptr);
        // Both records are cleared last, so nothing from the set-up is counted and a test can read
        // its own first journal entry at index 0.
        VistrelSim::Reset();
        Journal::Clear();
    }

    void TearDown() override
    {
        // The reverse of SetUp: the controller lets go of its delegates before the manager behind
        // them shuts down, and the base fixture ends last.
        m_controller.UninitController();
        Tamber::CSingleton<CLocalDataManager>::Instance()->UninitManager();
        test::CSystemTableTest::TearDown();
    }

    // The rows are written on the log message loop, so a query straight after a Write call could
    // miss some. A wake task queued behind the writes and a bounded wait close that gap; callers
    // assert on the result before they query.
    static bool FlushLogWriter()
    {
        auto done = std::make_shared<Tamber::CInterrupted>();
        // When PostTask refuses the task the wait is skipped, because nothing would end it early.
        return Tamber::CSingleton<CMessageLoopForLog>::Instance()->PostTask(new CWakeTask(done)) && done->Wait(10000);
    }

    // Returns the rows as text in select order, so expectations compare strings: camera ID 5 reads
    // "5" and an unset ID reads "-1".
    static std::vector<std::vector<std::string>> LocalRows(const std::string& sql)
    {
        std::vector<std::vector<std::string>> rows;
        Tamber::CSingleton<CLocalDBConn>::Instance()->ForEachRow(sql, {},
                                                                 [&rows](const Quarro::CSQLite3Recordset& row)
                                                                 {
                                                                     // The reference is to the row just added and is used
                                                                     // only within this callback, so later growth of the
                                                                     // outer vector cannot invalidate it while in use.
                                                                     auto& columns = rows.emplace_back();
                                                                     for (int col = 0; col < row.GetColumnCount();
                                                                          ++col)
                                                                     {
                                                                         columns.push_back(row.GetString(col));
                                                                     }
                                                                 });
        return rows;
    }

    // Counts by exact text, so other notices do not matter. The number covers what was raised
    // since the last VistrelSim::Reset.
    int NoPermissionNotices() const
    {
        int count = 0;
        for (const auto& notice : VistrelSim::Notices())
        {
            count += notice.text == "No permission." ? 1 : 0;
        }
        return count;
    }

    // The declaration order matters: m_system takes the address of m_users, and members are
    // destroyed in reverse, so the controller goes before the delegates and the users it was
    // given.
    CUserConfig m_users;
    test::CUsersSystemManager m_system{&m_users};
    CTestLocalData m_local;
    CPublicClientController m_controller;
    QWidget m_page;
};

// Selects the controller call for a row. The server check has two overloads, by GUID and by
// number, and each has its own value here.
enum class Check
{
    Client,
    Camera,
    ServerByGUID,
    ServerByID,
};

// One question and its expected answer. The object goes to the Camera and ServerByID calls and the
// guid to ServerByGUID; rows that do not need one leave it at 0 or empty.
struct RightRow
{
    const char* user; // "" nobody; "op>other" the operator, then the other user switched in
    Check check;
    int right;
    unsigned int object; // camera or device ID
    const char* guid;
    // Cast to ShowNoPrivilegeWay: with 1 a refusal raises one notice, with 0 it raises none.
    int way;
    bool allowed;
};

// Neighbouring rows often differ in one value, such as camera 5 against 6 or device 11 against 12,
// so a check that ignored the value would fail one of them. The root rows ask about camera 77 and
// device 99, which no user was granted, to show that the super user needs no stored permission.
const RightRow kRightRows[] = {
    {"op", Check::Camera, 1, 5, "", 0, true},
    {"op", Check::Camera, 1, 6, "", 1, false},
    {"op", Check::Camera, 2, 5, "", 0, false},
    {"op", Check::Client, 301, 0, "", 0, true},
    {"op", Check::Client, 408, 0, "", 1, false},
    {"op", Check::Client, 408, 0, "", 0, false},
    // Device rights in the controller's numbering: 101 is the stored 100, 102 the stored 101.
    {"op", Check::ServerByGUID, 102, 0, kDevice, 1, true},
    {"op", Check::ServerByGUID, 102, 0, "another-guid", 1, false},
    {"op", Check::ServerByGUID, 101, 0, kDevice, 0, false},
    {"op", Check::ServerByID, 101, kDeviceID, "", 0, true},
    {"op", Check::ServerByID, 101, kDeviceID + 1, "", 1, false},
    {"op", Check::ServerByID, 102, kDeviceID, "", 0, false},
    // The rights the user configuration does not keep.
    {"op", Check::Client, 202, 0, "", 1, true},
    {"op", Check::Client, 405, 0, "", 1, true},
    {"op", Check::Client, 203, 0, "", 1, false},
    {"op", Check::Client, 410, 0, "", 0, false},
    {"admin", Check::Client, 411, 0, "", 1, true},
    {"admin", Check::Client, 405, 0, "", 0, false},
    {"root", Check::Client, 408, 0, "", 1, true},
    {"root", Check::Camera, 1, 77, "", 1, true},
    {"root", Check::ServerByID, 101, 99, "", 1, true},
    {"", Check::Client, 202, 0, "", 1, false},
    {"", Check::Camera, 1, 5, "", 0, false},
    {"", Check::ServerByGUID, 101, 0, kDevice, 1, false},
    {"op>other", Check::Camera, 1, 5, "", 1, false},
    {"op>other", Check::Camera, 1, 6, "", 0, true},
};

TEST_F(ControllerRightsLogsTest, EveryCheckIsTheLoggedInUsersAndWayOneTellsTheOperator)
{
    for (const RightRow& row : kRightRows)
    {
        const std::string user = row.user;
        // The whole table shares one pair of expectations, so the trace names the row that failed.
        SCOPED_TRACE(user + " right " + std::to_string(row.right) + " object " + std::to_string(row.object));
        // The rows share one user configuration; without the logout, a row with an empty user
        // would be answered for the user of the row before.
        m_users.UserLogout();
        if (user == "op>other")
        {
            ASSERT_TRUE(m_users.UserLogin("op", "p-op"));
            // There is no logout in between, so this is a real switch: camera 5, allowed for the
            // first user, must now be refused, and camera 6 allowed.
            ASSERT_TRUE(m_users.UserLogin("other", "p-other"));
        }
        else if (!user.empty())
        {
            // SetUp gives each user the password "p-" plus the name, so the name in the row is
            // enough.
            ASSERT_TRUE(m_users.UserLogin(user, "p-" + user));
        }
        // Reset after the login and right before the check, so the notices counted below belong to
        // this check.
        VistrelSim::Reset();
        const auto way = static_cast<Vistrel::ShowNoPrivilegeWay>(row.way);
        bool allowed = false;
        switch (row.check)
        {
        case Check::Client:
            allowed = m_controller.CheckOtherOperRight(row.right, &m_page, way);
            break;
        case Check::Camera:
            allowed = m_controller.CheckCameraOperRight(row.right, row.object, "Gate", &m_page, way);
            break;
        case Check::ServerByGUID:
            // The std::string argument selects the GUID overload; the unsigned object in the next
            // case selects the one by device ID.
            allowed = m_controller.CheckServerOperRight(row.right, kPlugin, std::string(row.guid),
                                                        Device::ENCODE_DEVICE, "Hall", &m_page, way);
            break;
        case Check::ServerByID:
            allowed = m_controller.CheckServerOperRight(row.right, kPlugin, row.object, Device::ENCODE_DEVICE, "Hall",
                                                        &m_page, way);
            break;
        }
        EXPECT_EQ(allowed, row.allowed);
        // The whole condition stands before the question mark. The operator asking for 408 with
        // way 1 is refused and needs exactly one notice; with way 0 the same refusal needs none.
        EXPECT_EQ(NoPermissionNotices(), !row.allowed && row.way == 1 ? 1 : 0);
    }
}

TEST_F(ControllerRightsLogsTest, NothingIsAllowedWithoutTheDelegates)
{
    // The super user is logged in, so a refusal below cannot come from a missing right.
    ASSERT_TRUE(m_users.UserLogin("root", "p-root"));
    // TearDown calls UninitController again, so a second call has to be harmless.
    m_controller.UninitController();
    EXPECT_FALSE(m_controller.CheckOtherOperRight(202, &m_page, Vistrel::NO_PRIVILEGE_SILENT));
    EXPECT_FALSE(m_controller.CheckCameraOperRight(1, 5, "Gate", &m_page, Vistrel::NO_PRIVILEGE_SILENT));
    CPublicClientController fresh;
    EXPECT_FALSE(fresh.CheckOtherOperRight(301, &m_page, Vistrel::NO_PRIVILEGE_TELL));
    // The two silent refusals add nothing; the one notice comes from the controller that was never
    // initialised, so telling the user does not depend on the delegates.
    EXPECT_EQ(NoPermissionNotices(), 1);
}

TEST_F(ControllerRightsLogsTest, TheJournalHoldsRightObjectAndWay)
{
    ASSERT_TRUE(m_users.UserLogin("op", "p-op"));
    m_controller.CheckCameraOperRight(1, 5, "Gate", &m_page, Vistrel::NO_PRIVILEGE_SILENT);
    m_controller.CheckOtherOperRight(408, &m_page, Vistrel::NO_PRIVILEGE_TELL);
    const auto entries = Journal::Entries();
    // Two entries also mean that the login left none and that an allowed check is recorded just
    // like a refused one.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "CheckRight");
    // The order is right, object, way: right 1 on camera 5, asked silently. A check without an
    // object writes -1 in the middle, as in the second entry.
    EXPECT_EQ(entries[0].args, "1, 5, 0");
    EXPECT_EQ(entries[1].args, "408, -1, 1");
}

TEST_F(ControllerRightsLogsTest, EveryWriteIsOneRowWithTheUserNamesAndType)
{
    ASSERT_TRUE(m_users.UserLogin("op", "p-op"));
    unsigned int opID = 0;
    std::string name;
    UserRole::Type role = UserRole::OPERATOR;
    // The user's ID is assigned on creation, so it is read back here and compared as text with the
    // UserID column.
    ASSERT_TRUE(m_users.GetCurrenUserInfo(opID, name, role));
    const std::string user = std::to_string(opID);

    CameraStruct camera;
    camera.uiCameraID = 5;
    camera.strCameraName = "Gate";
    camera.strGroupName = "Yard";
    camera.strDeviceName = "Hall";
    camera.eDeviceCategory = Device::ENCODE_DEVICE;
    // This field and the password below carry the marker word "secret", which the loops at the end
    // look for in the rows and in the journal.
    camera.strStreamKey = "stream-secret";
    camera.stLoginParam.strPassword = "device-secret";
    AlarmInputStruct input;
    input.uiAlarmInputID = 8;
    input.strAlarmInputName = "Fence";
    input.strGroupName = "Yard";
    input.strDeviceName = "Hall";
    GroupStruct group;
    group.uiGroupID = 3;
    group.strGroupName = "Yard";

    using LT = CPublicClientController::LogType;
    // The order of these calls is the order of the expected rows, since the query sorts by ID.
    m_controller.WriteLiveViewLog(static_cast<LT>(200), camera);
    m_controller.WriteSnapshotLog(static_cast<LT>(201), camera, "/pictures/gate.jpg");
    m_controller.WriteOtherLog(static_cast<LT>(1300));
    m_controller.WriteGroupManageLog(static_cast<LT>(4100), group);
    // This call and the next two take no log type; the controller itself writes 610 for them.
    m_controller.WriteAlarmInputEventConfigLog(input);
    m_controller.WriteCameraEventConfigLog(camera);
    m_controller.WriteServerExceptionEventConfigLog("Hall", Device::ENCODE_DEVICE);
    // This one goes to SystemLog, which is why eight calls leave seven rows in OperationLog.
    m_controller.WriteSystemLog(2);
    ASSERT_TRUE(FlushLogWriter());

    // A text column without a value is empty and a numeric one is -1. The group row has its ID, 3,
    // in ElementID but its name in GroupName, with ElementName left empty.
    EXPECT_THAT(LocalRows("SELECT LogType, DeviceName, DeviceCategory, GroupName, ElementName, ElementType, "
                          "ElementID, UserID, DetailInfo FROM OperationLog ORDER BY ID"),
                ElementsAre(ElementsAre("200", "Hall", "0", "Yard", "Gate", "0", "5", user, ""),
                            ElementsAre("201", "Hall", "0", "Yard", "Gate", "0", "5", user, "/pictures/gate.jpg"),
                            ElementsAre("1300", "", "-1", "", "", "-1", "-1", user, ""),
                            ElementsAre("4100", "", "-1", "Yard", "", "-1", "3", user, ""),
                            ElementsAre("610", "Hall", "-1", "Yard", "Fence", "1", "8", user, ""),
                            ElementsAre("610", "Hall", "0", "Yard", "Gate", "0", "5", user, ""),
                            ElementsAre("610", "Hall", "0", "", "", "-1", "-1", user, "")));
    EXPECT_THAT(LocalRows("SELECT LogType, UserID FROM SystemLog"), ElementsAre(ElementsAre("2", user)));
    // Selecting all columns means that a column added to the table later is searched as well.
    for (const auto& row : LocalRows("SELECT * FROM OperationLog"))
    {
        for (const auto& column : row)
        {
            EXPECT_EQ(column.find("secret"), std::string::npos) << column;
        }
    }
    for (const auto& entry : Journal::Entries())
    {
        EXPECT_EQ(entry.args.find("secret"), std::string::npos) << entry.name;
    }
    EXPECT_EQ(Journal::Entries().front().name, "WriteLog");
    EXPECT_EQ(Journal::Entries().front().args, "200, 5");
}

TEST_F(ControllerRightsLogsTest, SnapshotAndClipLogsIndexTheirFilesOnceAndCarryTheirIDs)
{
    CameraStruct camera;
    camera.uiCameraID = 5;
    camera.strCameraName = "Gate";
    using LT = CPublicClientController::LogType;
    m_controller.WriteSnapshotLog(static_cast<LT>(204), camera, "/pictures/gate.jpg");
    // This call and the next describe one recording with the same paths. The first makes no
    // VideoFile row, so its log row carries -1; the second makes the row and carries its ID.
    m_controller.WriteVideoLog(static_cast<LT>(205), 1000, camera, "/clips/gate.mp4", "/clips/gate.jpg", 990, 1000);
    m_controller.WriteVideoLog(static_cast<LT>(206), 1010, camera, "/clips/gate.mp4", "/clips/gate.jpg", 990, 1000);
    // The path is indexed already, so no second PictureFile row appears and this log row carries
    // the first one's ID.
    m_controller.WriteSnapshotLog(static_cast<LT>(204), camera, "/pictures/gate.jpg");
    // The record's row is made when it is finished; without a path there is nothing to index.
    m_controller.WriteSnapshotLog(static_cast<LT>(204), camera, QString());
    ASSERT_TRUE(FlushLogWriter());

    const auto pictures = LocalRows("SELECT ID, CameraID, FileName, FilePath FROM PictureFile");
    // The database assigns the ID, so it is matched by wildcard. The assertion also ensures there
    // is a row before front() is used below.
    ASSERT_THAT(pictures, ElementsAre(ElementsAre(::testing::_, "5", "gate.jpg", "/pictures/gate.jpg")));
    const auto videos = LocalRows("SELECT ID, CameraID, FileName, FilePath, PicturePath FROM VideoFile");
    ASSERT_THAT(videos, ElementsAre(ElementsAre(::testing::_, "5", "gate.mp4", "/clips/gate.mp4", "/clips/gate.jpg")));
    const std::string picture = pictures.front().front();
    const std::string video = videos.front().front();
    // Five log rows refer to two indexed files, and a log row without a file of that kind holds
    // -1.
    EXPECT_THAT(LocalRows("SELECT LogType, PictureFileID, VideoFileID FROM OperationLog ORDER BY ID"),
                ElementsAre(ElementsAre("204", picture, "-1"), ElementsAre("205", "-1", "-1"),
                            ElementsAre("206", "-1", video), ElementsAre("204", picture, "-1"),
                            ElementsAre("204", "-1", "-1")));
}

TEST_F(ControllerRightsLogsTest, WithNobodyLoggedInTheRowHasNoUser)
{
    // SetUp creates users but logs none of them in. The row must still be written, with -1 as its
    // user.
    m_controller.WriteSystemLog(1);
    ASSERT_TRUE(FlushLogWriter());
    EXPECT_THAT(LocalRows("SELECT LogType, UserID FROM SystemLog"), ElementsAre(ElementsAre("1", "-1")));
}
} // namespace
