/*
 * Checks the local accounts of CUserConfig and CUser: creation, login, editing and deletion, with
 * their error codes, stored rows and notifications. The configuration keeps its users in memory
 * and writes changes to the User table, so many tests load a second CUserConfig from the same
 * database to see what a restart would keep. Passwords are handed over as digests and compared as
 * such. Refusals are read from Tamber's last error, which helpers reset where an older code could
 * be mistaken for a new one. Observers are called on a separate notification thread, so those
 * tests drain the loop before they look.
 */
#include "logical/System/UserConfig.h"

#include "logical/CustomConfig.h"
#include "logical/System/DatabaseSession/UserSession.h"
#include "logical/System/User.h"
#include "logical/System/UserInfo.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/ScopeGuard.h"

#include <Tamber/Encrypt.h>
#include <Tamber/Error.h>

#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives the form in which CUserConfig receives passwords; it stores and compares this value as it
// is.
std::string Digest(const std::string& typed)
{
    std::string digest;
    EXPECT_TRUE(Tamber::Encrypt::Sha256AndBase64(digest, typed, 100));
    return digest;
}

// Also checks that the error carries module 0, since a code has its meaning only together with its
// module.
int LastCode()
{
    const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
    EXPECT_EQ(error.module, 0);
    return error.code;
}

class UserConfigTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        // Must follow the base SetUp, which prepares the database that the users are loaded from.
        m_users.InitConfig();
    }

    // The password follows from the name: "op" logs in with Digest("op-pw").
    CUser* Create(const std::string& name, UserRole::Type role)
    {
        CUser* const user = m_users.CreateUser(name, Digest(name + "-pw"), role);
        EXPECT_NE(user, nullptr) << name;
        return user;
    }

    // The refusal code of a creation that must fail.
    int Refused(const std::string& name, int role)
    {
        // Clears the last error so that the code returned belongs to this call. The role is an int
        // so that values outside the enumeration can be tried.
        Tamber::Error::SetLastError(0, 0);
        EXPECT_EQ(m_users.CreateUser(name, Digest("x"), static_cast<UserRole::Type>(role)), nullptr) << name;
        return LastCode();
    }

    std::size_t Count() const
    {
        std::vector<CUser*> users;
        m_users.GetAllUsers(users);
        return users.size();
    }

    CUserConfig m_users;
};

TEST_F(UserConfigTest, RoleRulesOfCreationGiveTheirCodes)
{
    EXPECT_EQ(Refused("admin", UserRole::ADMINISTRATOR), 523) << "first user must be the super user";
    EXPECT_EQ(Refused("op", UserRole::OPERATOR), 523);
    // With no users yet, 7 also breaks the rule about the first user; code 1 instead of 523 shows
    // that the range is checked first.
    EXPECT_EQ(Refused("odd", 7), 1);
    EXPECT_EQ(Count(), 0u);

    ASSERT_EQ(Create("root", UserRole::SUPER_USER)->GetID(), 1u);
    EXPECT_EQ(Refused("root2", UserRole::SUPER_USER), 523) << "only one super user";
    EXPECT_EQ(Refused("odd", 3), 1);
    EXPECT_EQ(Refused("odd", -1), 1);
    EXPECT_EQ(Refused("root", UserRole::OPERATOR), 528);
    // Names are compared byte for byte.
    EXPECT_EQ(Create("Root", UserRole::OPERATOR)->GetID(), 2u);
    EXPECT_EQ(Count(), 2u);
    EXPECT_THAT(StoredRows("SELECT ID FROM User"), ElementsAre(ElementsAre("1"), ElementsAre("2")));
}

TEST_F(UserConfigTest, TheLimitIsCheckedBeforeTheName)
{
    // The 3 is the user limit, and the super user counts towards it: root, a and b fill it.
    Tamber::CSingleton<CCustomConfig>::Instance()->Init(size_t(-1), size_t(-1), size_t(-1), size_t(-1), size_t(-1), 3,
                                                        nullptr);
    Create("root", UserRole::SUPER_USER);
    Create("a", UserRole::ADMINISTRATOR);
    Create("b", UserRole::OPERATOR);
    // This name is both taken and over the limit; 527 instead of 528 shows which check comes
    // first.
    EXPECT_EQ(Refused("root", UserRole::OPERATOR), 527);
    EXPECT_EQ(Refused("c", UserRole::OPERATOR), 527);
    EXPECT_EQ(Count(), 3u);
}

TEST_F(UserConfigTest, NewIDsAreTheLargestPlusOne)
{
    Create("root", UserRole::SUPER_USER);
    Create("a", UserRole::ADMINISTRATOR);
    const unsigned int last = Create("b", UserRole::OPERATOR)->GetID();
    ASSERT_TRUE(m_users.DeleteUser(last));
    // With 1 and 2 left, the largest plus one is 3 again.
    EXPECT_EQ(Create("c", UserRole::OPERATOR)->GetID(), last) << "the largest ID is reused";
    ASSERT_TRUE(m_users.DeleteUser(2));
    // IDs 1 and 3 remain, so the next is 4: the gap at 2 is not filled.
    EXPECT_EQ(Create("d", UserRole::OPERATOR)->GetID(), last + 1);
}

TEST_F(UserConfigTest, LoginCountsOnlySuccessesAndPersists)
{
    Create("root", UserRole::SUPER_USER);
    CUser* const op = Create("op", UserRole::OPERATOR);

    EXPECT_FALSE(m_users.UserLogin("op", Digest("wrong")));
    EXPECT_EQ(LastCode(), 526);
    EXPECT_FALSE(m_users.UserLogin("OP", Digest("op-pw")));
    EXPECT_EQ(LastCode(), 526);
    // A digest that lacks one character must fail as well, so the whole value is compared.
    EXPECT_FALSE(m_users.UserLogin("op", Digest("op-pw").substr(1)));
    EXPECT_EQ(op->GetLoginTimes(), 0);
    // -1 marks a user created in this run who has not logged in yet. The three failed attempts
    // change neither this nor the counter.
    EXPECT_EQ(op->GetLastLoginTime(), -1);
    EXPECT_EQ(m_users.GetLoginUser(), nullptr);

    // Taken before the login, so that the stored time can be checked against a lower and an upper
    // bound.
    const time_t before = std::time(nullptr);
    ASSERT_TRUE(m_users.UserLogin("op", Digest("op-pw")));
    EXPECT_EQ(m_users.GetLoginUser(), op);
    EXPECT_EQ(op->GetLoginTimes(), 1);
    EXPECT_GE(op->GetLastLoginTime(), before);
    EXPECT_LE(op->GetLastLoginTime(), std::time(nullptr));
    const time_t loggedAt = op->GetLastLoginTime();

    unsigned int id = 0;
    std::string name;
    // Starts with a role other than the expected one, so the check below proves that it was
    // written.
    UserRole::Type role = UserRole::SUPER_USER;
    ASSERT_TRUE(m_users.GetCurrenUserInfo(id, name, role));
    EXPECT_EQ(id, op->GetID());
    EXPECT_EQ(name, "op");
    EXPECT_EQ(role, UserRole::OPERATOR);

    CUserConfig restarted;
    restarted.InitConfig();
    const CUser* const reloaded = restarted.FindUserByName("op");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->GetLoginTimes(), 1);
    EXPECT_EQ(reloaded->GetLastLoginTime(), loggedAt);
    // The counter and the time are stored, but who is logged in is not: a restart begins with
    // nobody.
    EXPECT_EQ(restarted.GetLoginUser(), nullptr);
}

TEST_F(UserConfigTest, DeletingTheLoggedInUserLogsOut)
{
    Create("root", UserRole::SUPER_USER);
    const unsigned int id = Create("op", UserRole::OPERATOR)->GetID();
    ASSERT_TRUE(m_users.UserLogin("op", Digest("op-pw")));

    ASSERT_TRUE(m_users.DeleteUser(id));
    // The login must go together with the user, or GetLoginUser would hand out a pointer to a
    // deleted one.
    EXPECT_EQ(m_users.GetLoginUser(), nullptr);
    unsigned int current = 0;
    std::string name;
    UserRole::Type role = UserRole::OPERATOR;
    EXPECT_FALSE(m_users.GetCurrenUserInfo(current, name, role));
    EXPECT_EQ(LastCode(), 525);
    // An ID that no longer exists gives the same code, 525, as asking for the current user when
    // nobody is logged in.
    EXPECT_FALSE(m_users.DeleteUser(id));
    EXPECT_EQ(LastCode(), 525);
    EXPECT_THAT(StoredRows("SELECT ID FROM User"), ElementsAre(ElementsAre("1")));
}

TEST_F(UserConfigTest, TheSuperUserCannotBeDeleted)
{
    Create("root", UserRole::SUPER_USER);
    EXPECT_FALSE(m_users.DeleteUser(1));
    EXPECT_EQ(LastCode(), 523);
    // The refusal must come before any change, so the user is still both in memory and in the
    // table.
    EXPECT_NE(m_users.FindUser(1), nullptr);
    EXPECT_EQ(StoredRows("SELECT ID FROM User").size(), 1u);
}

TEST_F(UserConfigTest, AUserTakingAFreedIDInheritsNoGrants)
{
    Create("root", UserRole::SUPER_USER);
    CUser* const op = Create("op", UserRole::OPERATOR);
    Permission live;
    live.eType = Permission::PERMISSION_LIVE_VIEW;
    live.iParam = 4;
    ASSERT_TRUE(op->SetAllPermissions({live}));
    ASSERT_TRUE(m_users.DeleteUser(op->GetID()));
    // Grants are stored per user ID and IDs are reused. Rows left behind would pass to the next
    // user who gets ID 2.
    EXPECT_THAT(StoredRows("SELECT * FROM UserPermission"), IsEmpty());

    CUser* const next = Create("next", UserRole::OPERATOR);
    ASSERT_EQ(next->GetID(), 2u);
    // Asks for exactly the grant the deleted user had, live view with parameter 4.
    EXPECT_FALSE(next->VerifyPermission(Permission::PERMISSION_LIVE_VIEW, 4, -1, "", ""));
}

TEST_F(UserConfigTest, AFailedInsertCreatesNobody)
{
    Create("root", UserRole::SUPER_USER);
    // The trigger makes the database refuse the row. The user must then not exist in memory
    // either, or it would vanish at the next start.
    Execute("CREATE TRIGGER RefuseUser BEFORE INSERT ON User BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(Refused("op", UserRole::OPERATOR), 1);
    EXPECT_EQ(m_users.FindUserByName("op"), nullptr);
    EXPECT_EQ(Count(), 1u);
}

TEST_F(UserConfigTest, UsersSurviveARestartWithTheNameEncrypted)
{
    // 256 bytes is the longest name accepted; 257 is refused with code 3.
    const std::string longest(256, 'n');
    Create("root", UserRole::SUPER_USER);
    Create(longest, UserRole::ADMINISTRATOR);
    Create("op", UserRole::OPERATOR);

    const auto rows = StoredRows("SELECT * FROM User");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at(1).find("root"), std::string::npos) << "the name is stored encrypted";
    std::string name;
    // Decoding the stored column gives the name back, so it is encrypted and not hashed.
    ASSERT_TRUE(Tamber::Encrypt::AESBase64Decode(name, rows[0].at(1)));
    EXPECT_EQ(name, "root");
    EXPECT_EQ(rows[0].at(2), Digest("root-pw")) << "the password value is stored as given";
    EXPECT_EQ(rows[2].at(3), "2");
    EXPECT_EQ(rows[2].at(4), "0");

    CUserConfig restarted;
    restarted.InitConfig();
    std::vector<UserStruct> users;
    restarted.GetAllUserStructs(users);
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[0].strName, "root");
    EXPECT_EQ(users[0].eRole, UserRole::SUPER_USER);
    EXPECT_EQ(users[1].strName, longest);
    EXPECT_EQ(users[1].eRole, UserRole::ADMINISTRATOR);
    EXPECT_EQ(users[2].uiID, 3u);
    EXPECT_EQ(users[2].strPassword, Digest("op-pw"));
    EXPECT_EQ(users[2].tLastLoginTime, 0) << "never logged in is stored as time 0";
    // Logging in with the reloaded data proves that name and password value both came through
    // unchanged.
    EXPECT_TRUE(restarted.UserLogin(longest, Digest(longest + "-pw")));
    EXPECT_TRUE(NeverLogged(longest));
}

TEST_F(UserConfigTest, NamesLongerThan256BytesAreRefused)
{
    Create("root", UserRole::SUPER_USER);
    EXPECT_EQ(Refused(std::string(257, 'n'), UserRole::OPERATOR), 3);
    CUser* const op = Create("op", UserRole::OPERATOR);
    // Renaming has the same limit as creation, and a refused rename keeps the old name.
    EXPECT_FALSE(op->SetUserInfos(std::string(257, 'n'), "", UserRole::OPERATOR, false));
    EXPECT_EQ(LastCode(), 3);
    EXPECT_EQ(op->GetName(), "op");
}

TEST_F(UserConfigTest, StoredRowsAreCutTo256Characters)
{
    const std::string name(300, 'x');
    // Inserts the row directly, which passes by the length check of CreateUser; loading then has
    // to deal with a name of 300 characters.
    ASSERT_TRUE(UserSession::Insert(UserInfo(1, name, Digest("pw"), UserRole::SUPER_USER, 0, 0)));
    CUserConfig restarted;
    restarted.InitConfig();
    EXPECT_NE(restarted.FindUserByName(name.substr(0, 256)), nullptr);
    // Only the name is cut on loading, not the text searched for, so the full 300 characters find
    // nobody.
    EXPECT_EQ(restarted.FindUserByName(name), nullptr);
}

TEST_F(UserConfigTest, AnUndecodableRowIsSkippedAndLoggedWithoutItsText)
{
    Create("root", UserRole::SUPER_USER);
    // Plain SQL puts an unencrypted text into the name column, so decoding it fails on loading.
    Execute("INSERT INTO User VALUES (2, 'not-a-cipher-text', 'x', 2, 0, '')");
    // Leaves only lines written by the reload to be counted.
    m_log.Clear();
    CUserConfig restarted;
    restarted.InitConfig();
    std::vector<UserStruct> users;
    restarted.GetAllUserStructs(users);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].strName, "root");
    ASSERT_EQ(m_log.LinesAt("ERROR").size(), 1u);
    // The brackets are empty: the stored text is kept out of the log.
    EXPECT_EQ(m_log.LinesAt("ERROR")[0].message, "AESBase64Decode error, []");
}

TEST_F(UserConfigTest, SetUserInfosFollowsTheRoleRules)
{
    CUser* const root = Create("root", UserRole::SUPER_USER);
    CUser* const admin = Create("admin", UserRole::ADMINISTRATOR);
    // The cases run in order on the same two users, so each one starts from the result of the one
    // before. The first asks to make admin a super user: the call succeeds and changes name and
    // password, but the role stays. The last two must leave what the second case set: "admin2",
    // the digest of "p2" and OPERATOR.
    const struct
    {
        const char* what;
        CUser* user;
        std::string name;
        std::string password;
        int role;
        bool changePassword;
        bool result;
        std::string expectName;
        std::string expectPassword;
        UserRole::Type expectRole;
    } cases[] = {
        {"no super user made", admin, "admin2", Digest("p2"), UserRole::SUPER_USER, true, true, "admin2", Digest("p2"),
         UserRole::ADMINISTRATOR},
        {"password kept without the flag", admin, "admin2", Digest("p3"), UserRole::OPERATOR, false, true, "admin2",
         Digest("p2"), UserRole::OPERATOR},
        {"super user stays", root, "boss", Digest("p4"), UserRole::OPERATOR, true, true, "boss", Digest("p4"),
         UserRole::SUPER_USER},
        {"role above 2", admin, "other", Digest("p5"), 3, true, false, "admin2", Digest("p2"), UserRole::OPERATOR},
        {"negative role", admin, "other", Digest("p5"), -1, true, false, "admin2", Digest("p2"), UserRole::OPERATOR},
    };
    for (const auto& c : cases)
    {
        Tamber::Error::SetLastError(0, 0);
        EXPECT_EQ(c.user->SetUserInfos(c.name, c.password, static_cast<UserRole::Type>(c.role), c.changePassword),
                  c.result)
            << c.what;
        if (!c.result)
        {
            // An invalid role gives 523 here, whereas CreateUser answers 1 for it.
            EXPECT_EQ(LastCode(), 523) << c.what;
        }
        EXPECT_EQ(c.user->GetName(), c.expectName) << c.what;
        EXPECT_EQ(c.user->GetPassword(), c.expectPassword) << c.what;
        EXPECT_EQ(c.user->GetRole(), c.expectRole) << c.what;
    }

    // Reloading shows that accepted edits reached the table and refused ones did not.
    CUserConfig restarted;
    restarted.InitConfig();
    UserStruct stored;
    ASSERT_TRUE(restarted.FindUserStruct(stored, admin->GetID()));
    EXPECT_EQ(stored.strName, "admin2");
    EXPECT_EQ(stored.strPassword, Digest("p2"));
    EXPECT_EQ(stored.eRole, UserRole::OPERATOR);
    ASSERT_TRUE(restarted.FindUserStruct(stored, root->GetID()));
    EXPECT_EQ(stored.strName, "boss");
    EXPECT_EQ(stored.eRole, UserRole::SUPER_USER);
    EXPECT_FALSE(restarted.FindUserStruct(stored, 99));
}

TEST_F(UserConfigTest, TheLastLoginUserIsTheLatestAboveMinusOne)
{
    Create("root", UserRole::SUPER_USER);
    Create("op", UserRole::OPERATOR);
    // Both users still have the time -1, and only times above that count as a login.
    EXPECT_EQ(m_users.FindLastLoginUser(), nullptr) << "created in this run, never logged in";

    CUserConfig restarted;
    restarted.InitConfig();
    // Loading turns "never logged in" into time 0, which is above -1, so after a restart a user is
    // found although nobody has ever logged in.
    ASSERT_NE(restarted.FindLastLoginUser(), nullptr);
    EXPECT_EQ(restarted.FindLastLoginUser()->GetName(), "root") << "time 0 ties: the first in list order";
    // The current time beats the 0 of root.
    ASSERT_TRUE(restarted.UserLogin("op", Digest("op-pw")));
    EXPECT_EQ(restarted.FindLastLoginUser()->GetName(), "op");
}

TEST_F(UserConfigTest, CheckUserNeedsTheExactValue)
{
    Create("root", UserRole::SUPER_USER);
    // Starts from a known 0, so the check below can show that CheckUser leaves the last error
    // alone.
    Tamber::Error::SetLastError(0, 0);
    unsigned int id = 0;
    EXPECT_FALSE(m_users.CheckUser(id, "root", Digest("other")));
    EXPECT_FALSE(m_users.CheckUser(id, "nobody", Digest("root-pw")));
    EXPECT_EQ(LastCode(), 0) << "sets no error";
    EXPECT_TRUE(m_users.CheckUser(id, "root", Digest("root-pw")));
    EXPECT_EQ(id, 1u);
    // Checking a password, even the right one, logs nobody in.
    EXPECT_EQ(m_users.GetLoginUser(), nullptr);
}

// Keeps the state, the user ID and the calling thread of each notification. Callbacks arrive on
// the notification thread while the test reads, so the lists share one mutex and the getters
// return copies made under it.
class RecordingObserver : public CUserConfigObserver
{
public:
    void UpdateUserConfigState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.emplace_back(param.eState, param.uiUserID);
        m_threads.push_back(std::this_thread::get_id());
    }
    std::vector<std::pair<int, unsigned int>> Seen() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    std::vector<std::thread::id> Threads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<int, unsigned int>> m_seen;
    std::vector<std::thread::id> m_threads;
};

TEST_F(UserConfigTest, CreationAndDeletionAreNotifiedOnTheNotificationThread)
{
    RecordingObserver observer;
    EXPECT_FALSE(m_users.RegisterObserver(nullptr));
    ASSERT_TRUE(m_users.RegisterObserver(&observer));
    // The observer is a local and dies before m_users, a member of the fixture. The guard
    // unregisters it even when an ASSERT leaves the test early.
    tessel::test::CScopeGuard unregisterObserver([&] { m_users.SyncUnregisterObserver(&observer); });
    StartNotifyLoop();
    Create("root", UserRole::SUPER_USER);
    const unsigned int id = Create("op", UserRole::OPERATOR)->GetID();
    ASSERT_TRUE(m_users.DeleteUser(id));
    // A refused creation must not notify; the exact list below would show an extra entry.
    Refused("root", UserRole::OPERATOR);
    ASSERT_TRUE(DrainNotifyLoop());
    // State 0 stands for a creation and 1 for a deletion, in the order of the calls.
    EXPECT_THAT(observer.Seen(), ElementsAre(std::make_pair(0, 1u), std::make_pair(0, id), std::make_pair(1, id)));
    for (std::thread::id thread : observer.Threads())
    {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
    // After this returns the observer is no longer called, so creating another user leaves the
    // list at three entries.
    ASSERT_TRUE(m_users.SyncUnregisterObserver(&observer));
    Create("a", UserRole::ADMINISTRATOR);
    ASSERT_TRUE(DrainNotifyLoop());
    EXPECT_EQ(observer.Seen().size(), 3u);
}

TEST_F(UserConfigTest, ANotificationQueuedForADestroyedConfigurationDoesNothing)
{
    // Declared outside the block, so it outlives the configuration and would record a late call.
    RecordingObserver observer;
    {
        CUserConfig doomed;
        doomed.RegisterObserver(&observer);
        ASSERT_NE(doomed.CreateUser("root", Digest("pw"), UserRole::SUPER_USER), nullptr);
    }
    // Started only now, so the notification from CreateUser is still waiting when its
    // configuration is destroyed. Delivering it must not touch the dead object.
    StartNotifyLoop();
    ASSERT_TRUE(DrainNotifyLoop());
    EXPECT_THAT(observer.Seen(), IsEmpty());
}

// The alarm log writer asks for the logged-in user's name on its own thread for every row, while the
// account page may rename that user on the GUI thread: every answer is one whole name.
TEST_F(UserConfigTest, TheLoggedInUsersNameReadOnAnotherThreadIsAlwaysWhole)
{
    // Two names of equal length without a common letter: any mixture of them differs from both.
    const std::string first(200, 'a');
    const std::string second(200, 'b');
    CUser* const root = m_users.CreateUser(first, Digest("pw"), UserRole::SUPER_USER);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(m_users.UserLogin(first, Digest("pw")));
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::thread reader(
        [&]
        {
            unsigned int id = 0;
            std::string name;
            UserRole::Type role{};
            while (!stop.load())
            {
                if (m_users.GetCurrenUserInfo(id, name, role) && name != first && name != second)
                {
                    ++torn;
                }
            }
        });
    // Ends the reader on every way out of the test, including a failed ASSERT. Destroying a
    // std::thread that was not joined would terminate the program.
    tessel::test::CScopeGuard join(
        [&]
        {
            stop = true;
            reader.join();
        });
    for (int round = 0; round < 200 && torn.load() == 0; ++round)
    {
        // Even rounds set the second name and odd rounds the first, so each round is a real
        // change. The empty password is ignored because the flag is false.
        ASSERT_TRUE(root->SetUserInfos(round % 2 == 0 ? second : first, "", UserRole::SUPER_USER, false));
    }
    EXPECT_EQ(torn.load(), 0);
}

TEST_F(UserConfigTest, UninitForgetsEveryUserAndTheLogin)
{
    Create("root", UserRole::SUPER_USER);
    ASSERT_TRUE(m_users.UserLogin("root", Digest("root-pw")));
    // Clears only what is in memory; the row stays, and the next InitConfig brings root back.
    m_users.UninitConfig();
    EXPECT_EQ(Count(), 0u);
    EXPECT_EQ(m_users.GetLoginUser(), nullptr);
    m_users.InitConfig();
    EXPECT_EQ(Count(), 1u);
    m_users.InitConfig();
    EXPECT_EQ(Count(), 1u) << "a second load replaces the first";
}
} // namespace
} // namespace tessel
