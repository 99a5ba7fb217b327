/*
 * Drives the hub's user requests from the thread that owns the hub, so each record is complete
 * when the call returns. The records are checked against the user configuration of the system
 * manager singleton, which the fixture starts on the system tables and stops again. One test walks
 * through creation, refused and accepted changes, and removal; the other makes the database refuse
 * permissions and checks that neither a new nor an existing user is left half changed.
 */
#include "controller/Plugin/NetworkDataHub.h"

#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "tests/logical/System/SystemTableTest.h"

#include <Tamber/Error.h>
#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tessel
{
namespace
{
using ErrorPair = std::pair<int, int>;

template <class Record> ErrorPair ErrorOf(const Record& request)
{
    ErrorPair error;
    request->GetErrorCode(error.first, error.second);
    return error;
}

// Builds a list with the single right to watch one camera live, so a user created with it has a
// permission count of 1.
std::vector<Permission> LiveView(int cameraId)
{
    Permission permission;
    permission.eType = Permission::PERMISSION_LIVE_VIEW;
    permission.iParam = cameraId;
    return {permission};
}
} // namespace

// The user configuration belongs to a singleton and outlives a test. It is therefore started after
// the base fixture has set up its tables and stopped before the base takes them down.
class NetworkDataHubUserTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        Users()->InitConfig();
    }
    void TearDown() override
    {
        Users()->UninitConfig();
        test::CSystemTableTest::TearDown();
    }

    static CUserConfig* Users() { return Tamber::CSingleton<CSystemManager>::Instance()->GetUserConfig(); }

    // Returns the new user's ID, or the value of ID(-1) if the hub refused. The wake-up is checked
    // without waiting because the call runs in the hub's own thread.
    ID Create(const std::string& name, UserRole::Type role, const std::vector<Permission>& permissions)
    {
        const Tamber::CScopedRefptr<CCreateUserInterrupted> request(
            new CCreateUserInterrupted(name, "digest", role, permissions));
        m_hub.CreateUser(request);
        EXPECT_TRUE(request->IsWokenUp());
        return request->GetUserID();
    }

    // The user must exist, since the result of FindUser is used unchecked.
    static std::size_t PermissionCount(ID id)
    {
        std::vector<Permission> permissions;
        Users()->FindUser(id)->GetAllPermissions(permissions);
        return permissions.size();
    }

    CNetworkDataHub m_hub;
};

TEST_F(NetworkDataHubUserTest, UsersAreCreatedModifiedAndDeletedWithHonestResults)
{
    // IDs count up from 1 in the fresh table, so the next user gets 2.
    ASSERT_EQ(Create("root", UserRole::SUPER_USER, {}), 1u);
    const ID op = Create("op", UserRole::OPERATOR, LiveView(3));
    ASSERT_EQ(op, 2u);
    EXPECT_EQ(PermissionCount(op), 1u);

    // One ModifyUser request with its expected result and error pair. The role is a plain int so
    // that a value outside the enumeration, such as 7, can be listed.
    struct Case
    {
        ID id;
        std::string name;
        int role;
        bool result;
        ErrorPair error;
    };
    const std::vector<Case> cases = {
        {99, "ghost", UserRole::OPERATOR, false, {0, 525}},
        {op, "root", UserRole::OPERATOR, false, {0, 528}},
        {op, "op", 7, false, {0, 523}},                    // refused by the user: reported as refused, permissions kept
        {op, "op", UserRole::ADMINISTRATOR, true, {0, 0}}, // its own name again
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name + " " + std::to_string(c.role));
        // The refused cases carry an empty permission list. Had a refused request still stored its
        // list, the count below would drop from 1 to 0.
        const Tamber::CScopedRefptr<CModifyUserInterrupted> request(
            new CModifyUserInterrupted(c.id, c.name, "digest", static_cast<UserRole::Type>(c.role),
                                       c.result ? LiveView(4) : std::vector<Permission>()));
        m_hub.ModifyUser(request);
        EXPECT_EQ(request->GetModifyRst(), c.result);
        EXPECT_EQ(ErrorOf(request), c.error);
        // In the accepted case the right for camera 4 replaces the one for camera 3, so the count
        // stays 1 instead of growing to 2.
        EXPECT_EQ(PermissionCount(op), 1u);
    }
    EXPECT_EQ(Users()->FindUser(op)->GetRole(), UserRole::ADMINISTRATOR);

    const Tamber::CScopedRefptr<CDeleteUserInterrupted> removal(new CDeleteUserInterrupted(op));
    m_hub.DeleteUser(removal);
    EXPECT_TRUE(removal->GetDeletedRst());
    EXPECT_EQ(Users()->FindUser(op), nullptr);
}

// Permissions that cannot be stored make the request fail with the users' own code, never with a success
// pair or an older request's error: a created user is not left behind without them.
TEST_F(NetworkDataHubUserTest, PermissionsThatCannotBeStoredFailTheRequest)
{
    ASSERT_EQ(Create("root", UserRole::SUPER_USER, {}), 1u);
    const ID op = Create("op", UserRole::OPERATOR, LiveView(3));
    ASSERT_EQ(op, 2u);
    // From here SQLite aborts any insert into UserPermission. The trigger comes after op was
    // created, because op needs the right whose survival is checked below.
    Execute("CREATE TRIGGER NoGrant BEFORE INSERT ON UserPermission BEGIN SELECT RAISE(ABORT, 'refused'); END");

    for (const ErrorPair& before : {ErrorPair(0, 0), ErrorPair(1, 42)})
    {
        SCOPED_TRACE(before.second);
        Tamber::Error::SetLastError(before.first, before.second);
        const Tamber::CScopedRefptr<CCreateUserInterrupted> create(
            new CCreateUserInterrupted("guest", "digest", UserRole::OPERATOR, LiveView(5)));
        m_hub.CreateUser(create);
        EXPECT_EQ(create->GetUserID(), static_cast<ID>(-1));
        EXPECT_EQ(ErrorOf(create), ErrorPair(0, 1));
        // The user row must be gone too, not just the record's ID.
        EXPECT_EQ(Users()->FindUserByName("guest"), nullptr);

        // Seeds the error again, since the failed creation has its own way of leaving one behind.
        Tamber::Error::SetLastError(before.first, before.second);
        const Tamber::CScopedRefptr<CModifyUserInterrupted> modify(
            new CModifyUserInterrupted(op, "op", "digest", UserRole::OPERATOR, LiveView(4)));
        m_hub.ModifyUser(modify);
        EXPECT_FALSE(modify->GetModifyRst());
        EXPECT_EQ(ErrorOf(modify), ErrorPair(0, 1));
        EXPECT_EQ(PermissionCount(op), 1u); // the rights it had
    }
}
} // namespace tessel
