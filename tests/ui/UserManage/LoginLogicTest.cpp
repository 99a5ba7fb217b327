// Login, switch, unlock, automatic login and registration over a real user store in a fresh folder.
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/UserManage/Param.h"
#include "ui/UserManage/TesselRegist.h"
#include "ui/UserManage/TesselUserLogin.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/ui/UserManage/FakeModule.h"
#include "tests/ui/UserManage/LoginProbe.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Encrypt.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtGui/QPixmap>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace tessel;
using tessel::test::LoggedIn;
using tessel::test::Logs;
using tessel::test::Users;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using tessel::test::CFakeModule;

// Gives the digest that the tests store as a user's password. A failing Encrypt call marks the
// test as failed, but the helper still returns whatever the string holds.
std::string Digest(const std::string& typed)
{
    std::string digest;
    EXPECT_TRUE(Tamber::Encrypt::Sha256AndBase64(digest, typed, 100));
    return digest;
}

// Builds the input of a login form. The password goes through CUserLogin::PasswordDigest, while
// stored users get theirs from Digest above, so an accepted login also shows that the two routes
// give the same text.
CParam Param(const char* name, const std::string& typed)
{
    CParam param;
    param.strUserName = QString::fromUtf8(name);
    param.strPassword = CUserLogin::PasswordDigest(QString::fromStdString(typed));
    return param;
}

class LoginLogicTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the manager starts and stops inside what
        // the base prepares. The two simulators are reset because notices and questions left by an
        // earlier test would spoil the counts.
        test::CSystemTableTest::SetUp();
        Tamber::CSingleton<CSystemManager>::Instance()->InitManager();
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
    }

    void TearDown() override
    {
        // The view manager was handed raw pointers to the modules. It is shut down here, while
        // m_modules still owns them; the fixture's members are destroyed only after TearDown.
        OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()->UnInit();
        // The next test has to begin without a facade: the test of the waiting logs expects an
        // empty journal until it creates one itself.
        delete OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        Tamber::CSingleton<CSystemManager>::Instance()->UninitManager();
        test::CSystemTableTest::TearDown();
    }

    // Root (super user), admin and op, with nobody logged in; the facade exists and the journal is empty.
    void MakeUsers()
    {
        ASSERT_NE(Users()->CreateUser("root", Digest("Root#2024"), UserRole::SUPER_USER), nullptr);
        ASSERT_NE(Users()->CreateUser("admin", Digest("Admin#2024"), UserRole::ADMINISTRATOR), nullptr);
        ASSERT_NE(Users()->CreateUser("op", Digest("Oper#2024"), UserRole::OPERATOR), nullptr);
        OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        // Cleared last, so that nothing recorded while the users and the facade were created shows
        // up in Logs().
        Journal::Clear();
    }

    // The returned reference stays valid when more modules are added: the vector may move its
    // unique_ptr elements, but the modules themselves stay where they are on the heap.
    CFakeModule& AddModule(bool working, const QString& sentence)
    {
        m_modules.push_back(std::make_unique<CFakeModule>(working, sentence));
        OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()->AddOperationAbstractWidget(
            m_modules.back().get(), "FakePlugin");
        return *m_modules.back();
    }

    std::vector<std::unique_ptr<CFakeModule>> m_modules;
    CTesselUserLogin m_login;
};

// The cases share one session without a logout between them. After op is accepted, the five
// refused cases must leave op logged in, and the last case then puts admin in op's place.
TEST_F(LoginLogicTest, LoginComparesTheDigestExactly)
{
    MakeUsers();
    CFakeModule& module = AddModule(false, QString());
    struct Case
    {
        const char* name;
        std::string typed;
        bool accepted;
    };
    const Case cases[] = {
        {"op", "Oper#2024", true},  {"op", "oper#2024", false},     {"op", "Oper#2024 ", false},   {"op", "", false},
        {"Op", "Oper#2024", false}, {"nobody", "Oper#2024", false}, {"admin", "Admin#2024", true},
    };
    for (const Case& item : cases)
    {
        Journal::Clear();
        const std::string before = LoggedIn();
        // The module's counter runs on through the loop, so each case compares with the value just
        // before it: one more after an accepted login, unchanged after a refused one.
        const int updates = module.m_iUpdates;
        CParam param = Param(item.name, item.typed);
        EXPECT_EQ(m_login.Login(param), item.accepted) << item.name << " " << item.typed;
        EXPECT_EQ(LoggedIn(), item.accepted ? std::string(item.name) : before) << item.name;
        EXPECT_EQ(module.m_iUpdates, updates + (item.accepted ? 1 : 0)) << item.name;
        // Type "0" is the login entry. Even when admin follows op there is no "1" before it,
        // because Login, unlike Switch, writes no logout.
        EXPECT_EQ(Logs(), item.accepted ? std::vector<std::string>{"0"} : std::vector<std::string>{}) << item.name;
    }
}

TEST_F(LoginLogicTest, UnlockFollowsTheRankRule)
{
    MakeUsers();
    struct Case
    {
        const char* loggedIn;
        std::string loggedInPassword;
        const char* unlocker;
        std::string typed;
        bool accepted;
        const char* after;
        std::vector<std::string> logs;
    };
    // Unlocking one's own session writes nothing. A user of higher rank takes the session over,
    // which logs "1" for the logout and then "0" for the login. An operator cannot unlock an
    // administrator's session even with the right password.
    const Case cases[] = {
        {"admin", "Admin#2024", "admin", "Admin#2024", true, "admin", {}},
        {"admin", "Admin#2024", "op", "Oper#2024", false, "admin", {}},
        {"op", "Oper#2024", "root", "Root#2024", true, "root", {"1", "0"}},
        {"op", "Oper#2024", "admin", "Admin#2024", true, "admin", {"1", "0"}},
        {"admin", "Admin#2024", "root", "wrong", false, "admin", {}},
        {"admin", "Admin#2024", "ghost", "Admin#2024", false, "admin", {}},
    };
    for (const Case& item : cases)
    {
        CParam first = Param(item.loggedIn, item.loggedInPassword);
        // Sets the session anew for each case, since an accepted takeover changes it: the third
        // case ends with root logged in, while the fourth needs op.
        ASSERT_TRUE(m_login.Login(first));
        // Cleared after the preparing login, whose own "0" would otherwise stand in front of the
        // expected entries.
        Journal::Clear();
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        CParam param = Param(item.unlocker, item.typed);
        EXPECT_EQ(m_login.UnLock(param), item.accepted) << item.loggedIn << " by " << item.unlocker;
        EXPECT_EQ(LoggedIn(), item.after) << item.loggedIn << " by " << item.unlocker;
        EXPECT_EQ(Logs(), item.logs) << item.loggedIn << " by " << item.unlocker;
        const auto notices = VistrelSim::Notices();
        if (item.accepted)
        {
            EXPECT_THAT(notices, IsEmpty());
        }
        else
        {
            ASSERT_EQ(notices.size(), 1u);
            // Insufficient rank, a wrong password and an unknown name all end in this same
            // message.
            EXPECT_EQ(notices[0].text.toStdString(), "Incorrect username or password, please try again.");
        }
    }
}

TEST_F(LoginLogicTest, SwitchToOneselfAsksNothingAndWritesNothing)
{
    MakeUsers();
    CFakeModule& module = AddModule(true, "Recording.");
    CParam first = Param("admin", "Admin#2024");
    ASSERT_TRUE(m_login.Login(first));
    Journal::Clear();
    // The password is wrong and a module is busy, yet the switch succeeds: the name of the current
    // user settles the matter before the password or running work is looked at.
    CParam self = Param("admin", "not the password");
    EXPECT_TRUE(m_login.Switch(self));
    EXPECT_EQ(LoggedIn(), "admin");
    EXPECT_THAT(Logs(), IsEmpty());
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question), IsEmpty());
    EXPECT_TRUE(module.m_bWorking);
}

TEST_F(LoginLogicTest, SwitchAsksBeforeStoppingWork)
{
    MakeUsers();
    CFakeModule& recording = AddModule(true, "Recording is running.");
    CFakeModule& idle = AddModule(false, "never shown");
    CFakeModule& playback = AddModule(true, "Playback is running.");
    CParam first = Param("admin", "Admin#2024");
    ASSERT_TRUE(m_login.Login(first));

    // Declined: nothing stops, nothing is written, the former user stays.
    Journal::Clear();
    // The answer has to be in place before the call, because Switch asks its question and uses the
    // answer before it returns.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    CParam toRoot = Param("root", "Root#2024");
    EXPECT_FALSE(m_login.Switch(toRoot));
    EXPECT_EQ(LoggedIn(), "admin");
    EXPECT_THAT(Logs(), IsEmpty());
    EXPECT_TRUE(recording.m_bWorking);
    EXPECT_TRUE(playback.m_bWorking);
    const auto questions = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].title.toStdString(), "Information");
    // The sentences are joined without a separator, in the order the modules were added. The idle
    // module stands between the two busy ones and its sentence is left out.
    EXPECT_EQ(questions[0].text.toStdString(), "Recording is running.Playback is running. Stop it now?");

    // A wrong digest stops nothing and writes no logout, and is not even asked about.
    OxelGUIToolkitSim::Reset();
    CParam wrong = Param("root", "wrong");
    EXPECT_FALSE(m_login.Switch(wrong));
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question), IsEmpty());
    // The journal has not been cleared since the declined attempt, so this covers both refused
    // switches.
    EXPECT_THAT(Logs(), IsEmpty());
    EXPECT_TRUE(recording.m_bWorking);

    // Confirmed: every working module stops, then logout and login are written.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    // Read only now, because the login of admin may already have raised the counter. The idle
    // module is told of the new user although it is not asked to stop.
    const int updates = idle.m_iUpdates;
    EXPECT_TRUE(m_login.Switch(toRoot));
    EXPECT_EQ(LoggedIn(), "root");
    EXPECT_EQ(recording.m_iStops, 1);
    EXPECT_EQ(playback.m_iStops, 1);
    EXPECT_EQ(idle.m_iStops, 0);
    EXPECT_EQ(idle.m_iUpdates, updates + 1);
    EXPECT_THAT(Logs(), ElementsAre("1", "0"));
}

TEST_F(LoginLogicTest, SwitchWithoutALoggedInUserFails)
{
    MakeUsers();
    CParam param = Param("root", "Root#2024");
    // The name and password are right, but Switch needs a current user to replace. Login is the
    // way in when there is none.
    EXPECT_FALSE(m_login.Switch(param));
    EXPECT_EQ(LoggedIn(), "");
    EXPECT_THAT(Logs(), IsEmpty());
}

TEST_F(LoginLogicTest, AutoLoginNeedsALastLoginTime)
{
    MakeUsers();
    // Users exist, but none has logged in yet, so there is no last user to choose. After op logs
    // in and out once, the same call succeeds without a password.
    EXPECT_FALSE(m_login.AutoLogin());
    EXPECT_THAT(Logs(), IsEmpty());

    CParam param = Param("op", "Oper#2024");
    ASSERT_TRUE(m_login.Login(param));
    ASSERT_TRUE(Users()->UserLogout());
    Journal::Clear();
    EXPECT_TRUE(m_login.AutoLogin());
    EXPECT_EQ(LoggedIn(), "op");
    EXPECT_THAT(Logs(), ElementsAre("0"));
}

TEST_F(LoginLogicTest, RegistrationOnlyOnAnEmptyStore)
{
    // MakeUsers would fill the store and so make registration fail; the facade it normally creates
    // is therefore made here by hand.
    OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    Journal::Clear();
    CTesselRegist regist;
    CParam param = Param("chief", "Chief#2024");
    ASSERT_TRUE(regist.Regist(param));
    EXPECT_EQ(LoggedIn(), "chief");
    ASSERT_NE(Users()->GetLoginUser(), nullptr);
    EXPECT_EQ(Users()->GetLoginUser()->GetRole(), UserRole::SUPER_USER);
    // The digest in the parameter reaches the store unchanged; hashing it a second time on the way
    // would break this comparison.
    EXPECT_EQ(Users()->GetLoginUser()->GetPassword(), Digest("Chief#2024"));
    EXPECT_THAT(Logs(), ElementsAre("0"));

    Journal::Clear();
    CParam second = Param("other", "Other#2024");
    EXPECT_FALSE(regist.Regist(second));
    EXPECT_EQ(LoggedIn(), "chief");
    EXPECT_THAT(Logs(), IsEmpty());
    const auto notices = VistrelSim::Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text.toStdString(), "Create Super Admin Failed.");
}

TEST_F(LoginLogicTest, LogsBeforeTheFacadeWaitExceptTheLoginThatTheStartUpWritesItself)
{
    // Created directly instead of through MakeUsers, which would also create the facade and leave
    // nothing to wait for.
    ASSERT_NE(Users()->CreateUser("root", Digest("Root#2024"), UserRole::SUPER_USER), nullptr);
    Journal::Clear();
    CParam param = Param("root", "Root#2024");
    ASSERT_TRUE(m_login.Login(param));
    CUserLogin::WriteOtherLog(1800);
    EXPECT_THAT(Logs(), IsEmpty());

    OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    CUserLogin::WritePendingLogs();
    // The login above leaves no "0" here: its entry is not kept for later, while 1800 is.
    EXPECT_THAT(Logs(), ElementsAre("1800"));
    // The journal is not cleared in between, so an entry that stayed in the queue would now appear
    // as a second 1800.
    CUserLogin::WritePendingLogs();
    EXPECT_THAT(Logs(), ElementsAre("1800"));
}
} // namespace
