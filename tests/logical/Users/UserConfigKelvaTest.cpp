/*
 * Checks how CUserConfigKelva logs in an account held on a recorder, using a simulated DaxoSDK
 * device in place of a real one. A test edits the raw user block, Login publishes it on a new
 * simulated recorder, and SetLoginUser then looks the name up in that block and keeps a copy of
 * the account. Permission checks answer from this copy, so a change on the recorder shows only
 * after RefrashUser or another SetLoginUser. The last login is also stored in the User table,
 * where a new object can find it.
 */
#include "logical/System/UserConfigKelva.h"

#include "logical/System/DatabaseSession/UserSession.h"
#include "logical/System/UserInfo.h"

#include "tests/logical/System/SystemTableTest.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <Tamber/Error.h>

#include <gmock/gmock.h>

#include <cstring>

namespace tessel
{
namespace
{
constexpr std::size_t kRecord = 792;

// A recorder's user block: a 4-byte size, then 32 records of 792 bytes.
class UserBlock
{
public:
    // 4 + 32 * 792 = 25348. Everything starts at zero, so unused records have an empty name and no
    // rights.
    UserBlock() : m_bytes(25348, 0) {}

    // The index is not checked and must be below 32; record 1, for example, starts at byte 796.
    unsigned char* Record(std::size_t index) { return m_bytes.data() + 4 + kRecord * index; }
    // Rewrites the 48 bytes of name and password and the priority byte, and leaves the right bytes
    // as they were. Longer values are cut, and a name of exactly 32 characters fills its field
    // without a closing zero.
    void SetAccount(std::size_t index, const std::string& name, const std::string& password, unsigned char priority)
    {
        unsigned char* const record = Record(index);
        std::memset(record, 0, 48);
        std::memcpy(record, name.data(), std::min<std::size_t>(name.size(), 32));
        std::memcpy(record + 32, password.data(), std::min<std::size_t>(password.size(), 16));
        record[774] = priority;
    }
    const std::vector<unsigned char>& Bytes() const { return m_bytes; }

private:
    std::vector<unsigned char> m_bytes;
};

class UserConfigKelvaTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        // The simulator's state is shared by the whole process, so devices and forced failures of
        // an earlier test must go first.
        DaxoSim::Reset();
        m_block.SetAccount(0, "admin", "adminpass", 2);
        m_block.SetAccount(1, "guest", "guestpass", 0);
    }

    // Logs in to a simulated recorder that holds the current block.
    int Login()
    {
        DaxoSim::Device recorder;
        // A new address for each call gives every login its own recorder, holding the block as it
        // is at that moment.
        recorder.address = "10.0.0." + std::to_string(++m_devices);
        recorder.userName = "admin";
        recorder.password = "adminpass";
        recorder.userConfig = m_block.Bytes();
        DaxoSim::AddDevice(recorder);
        tagDAXO_DEVICEINFO_V30 info{};
        const int loginID = DAXO_Login_V30(recorder.address.c_str(), recorder.port, "admin", "adminpass", &info);
        EXPECT_GE(loginID, 0);
        return loginID;
    }

    // The address of the recorder of the last Login.
    std::string Address() const { return "10.0.0." + std::to_string(m_devices); }

    UserBlock m_block;
    CUserConfigKelva m_kelva;
    int m_devices = 0;
};

TEST_F(UserConfigKelvaTest, NobodyLoggedInHoldsNothing)
{
    // 255 is the priority and -1 the login time reported while nobody is logged in.
    EXPECT_EQ(m_kelva.GetUserPriority(), 255);
    EXPECT_EQ(m_kelva.GetLastUserLoginTime(), -1);
    EXPECT_EQ(m_kelva.GetLoginUserName(), "");
    EXPECT_EQ(m_kelva.GetLoginPassword(), "");
    EXPECT_FALSE(m_kelva.VerifyCurrentUserPermission(PermissionKelva::LOCAL_RIGHT_3, 0));
    std::string name = "kept";
    int priority = 7;
    EXPECT_FALSE(m_kelva.GetCurrenUserInfo(name, priority));
    // A failed call must leave the caller's variables as they were.
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(priority, 7);
    EXPECT_FALSE(m_kelva.RefrashUser());
    EXPECT_FALSE(m_kelva.SetLoginUser(-1, "admin"));
    // The login is valid here, but the name is empty. Unused records have empty names too, so a
    // plain comparison would match one of them.
    EXPECT_FALSE(m_kelva.SetLoginUser(Login(), ""));
}

TEST_F(UserConfigKelvaTest, RightsAreReadFromTheirBytes)
{
    // Each case gives a right's type and its byte offset in the account record. A per-channel
    // right takes 64 bytes from that offset: type 2 has channel 1 at byte 176 and channel 64 at
    // 239, just before type 102 starts at 240.
    const struct
    {
        int type;
        std::size_t offset;
        bool perChannel;
    } cases[] = {
        {0, 432, true},   {1, 304, true},   {2, 176, true},   {3, 51, false},   {4, 52, false},   {5, 53, false},
        {6, 54, false},   {7, 55, false},   {8, 560, true},   {9, 57, false},   {100, 496, true}, {101, 368, true},
        {102, 240, true}, {103, 83, false}, {104, 84, false}, {105, 85, false}, {106, 86, false}, {107, 112, true},
        {108, 88, false}, {109, 89, false}, {110, 90, false}, {111, 91, false}, {112, 92, false}, {113, 93, false},
    };
    for (const auto& c : cases)
    {
        const auto type = static_cast<PermissionKelva::Type>(c.type);
        UserBlock block;
        block.SetAccount(0, "admin", "adminpass", 2);
        // Starting from a clean block keeps rights set by earlier cases from hiding a wrong
        // offset.
        m_block = block;
        if (c.perChannel)
        {
            m_block.Record(0)[c.offset + 63] = 2; // channel 64; any non-zero byte holds
            m_block.Record(0)[c.offset] = 1;      // channel 1
        }
        else
        {
            m_block.Record(0)[c.offset] = 1;
        }
        ASSERT_TRUE(m_kelva.SetLoginUser(Login(), "admin")) << c.type;
        if (c.perChannel)
        {
            EXPECT_TRUE(m_kelva.VerifyCurrentUserPermission(type, 1)) << c.type;
            EXPECT_TRUE(m_kelva.VerifyCurrentUserPermission(type, 64)) << c.type;
            EXPECT_FALSE(m_kelva.VerifyCurrentUserPermission(type, 2)) << c.type;
            // Channels count from 1 to 64, so 0 and 65 are refused.
            EXPECT_FALSE(m_kelva.VerifyCurrentUserPermission(type, 0)) << c.type;
            EXPECT_FALSE(m_kelva.VerifyCurrentUserPermission(type, 65)) << c.type;
        }
        else
        {
            EXPECT_TRUE(m_kelva.VerifyCurrentUserPermission(type, 0)) << c.type;
            EXPECT_TRUE(m_kelva.VerifyCurrentUserPermission(type, 99)) << "the channel is ignored: " << c.type;
            m_block.Record(0)[c.offset] = 2;
            // A new login is needed for the changed byte to count, as checks use the copy taken by
            // SetLoginUser.
            ASSERT_TRUE(m_kelva.SetLoginUser(Login(), "admin"));
            EXPECT_FALSE(m_kelva.VerifyCurrentUserPermission(type, 0)) << "only 1 holds: " << c.type;
        }
    }
    // Rights without a byte are never held, whatever the record says.
    std::memset(m_block.Record(0) + 48, 1, 64);
    ASSERT_TRUE(m_kelva.SetLoginUser(Login(), "admin"));
    // 10 and 99 fall in the gap between the two groups of types, 114 and -1 outside them. Bytes 48
    // to 111 are all 1 here, so a lookup that computed an offset for an unknown type could wrongly
    // succeed.
    for (int type : {10, 99, 114, -1})
    {
        EXPECT_FALSE(m_kelva.VerifyCurrentUserPermission(static_cast<PermissionKelva::Type>(type), 1)) << type;
    }
}

TEST_F(UserConfigKelvaTest, NamesMatchTheirWholeField)
{
    // Fills the name field completely, so reading it must stop at 32 bytes and not look for a
    // closing zero.
    const std::string full(32, 'f');
    m_block.SetAccount(2, full, "fullpass", 1);
    m_block.SetAccount(3, "twin", "first", 1);
    m_block.SetAccount(4, "twin", "second", 2);
    const int loginID = Login();
    // Cutting the name to the field's size before comparing would wrongly match here.
    EXPECT_FALSE(m_kelva.SetLoginUser(loginID, full + "g")) << "33 characters never match";
    EXPECT_FALSE(m_kelva.SetLoginUser(loginID, "Admin"));
    ASSERT_TRUE(m_kelva.SetLoginUser(loginID, full));
    EXPECT_EQ(m_kelva.GetLoginUserName(), full);
    ASSERT_TRUE(m_kelva.SetLoginUser(loginID, "twin"));
    EXPECT_EQ(m_kelva.GetLoginPassword(), "first") << "the first of two equal names";
    std::string name;
    int priority = -1;
    ASSERT_TRUE(m_kelva.GetCurrenUserInfo(name, priority));
    EXPECT_EQ(name, "twin");
    EXPECT_EQ(priority, 1);
}

TEST_F(UserConfigKelvaTest, TheLastUserIsStoredAsTheOneRow)
{
    const time_t before = std::time(nullptr);
    const int loginID = Login();
    ASSERT_TRUE(m_kelva.SetLoginUser(loginID, "admin"));
    // The second login must replace the first one's row, not add another.
    ASSERT_TRUE(m_kelva.SetLoginUser(loginID, "guest"));
    EXPECT_GE(m_kelva.GetLastUserLoginTime(), before);

    const auto rows = StoredRows("SELECT ID, Password, Role, LoginTimes FROM User");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at(0), "1");
    EXPECT_EQ(rows[0].at(1).find("guestpass"), std::string::npos) << "the password is stored encrypted";
    EXPECT_EQ(rows[0].at(2), "0");
    EXPECT_EQ(rows[0].at(3), "0");

    // A fresh object has no login of its own, so the name and password can only come from the
    // database, decoded.
    CUserConfigKelva restarted;
    std::string name;
    std::string password;
    ASSERT_TRUE(restarted.GetLastLoginUser(name, password));
    EXPECT_EQ(name, "guest");
    EXPECT_EQ(password, "guestpass");
    EXPECT_TRUE(NeverLogged("guestpass"));
}

TEST_F(UserConfigKelvaTest, NoStoredUserOrAnUndecodablePasswordGivesFalse)
{
    std::string name;
    std::string password;
    EXPECT_FALSE(m_kelva.GetLastLoginUser(name, password));
    // Writes the row directly, with a password that was never encrypted, so that decoding fails.
    ASSERT_TRUE(UserSession::Insert(UserInfo(1, "admin", "not-a-cipher-text", 0, 0, 0)));
    EXPECT_FALSE(m_kelva.GetLastLoginUser(name, password));
}

TEST_F(UserConfigKelvaTest, RefreshFollowsTheAccountAndForgetsAnotherOne)
{
    m_block.Record(1)[55] = 1; // guest: local right 7
    ASSERT_TRUE(m_kelva.SetLoginUser(Login(), "guest"));
    EXPECT_TRUE(m_kelva.VerifyCurrentUserPermission(PermissionKelva::LOCAL_RIGHT_7, 0));

    // Rights changed on the recorder: the copy follows.
    m_block.Record(1)[55] = 0;
    m_block.Record(1)[54] = 1;
    // Editing m_block alone does not reach the recorder; the new block has to be handed to the
    // simulator before a refresh can see it.
    DaxoSim::SetUserConfig(Address(), 8000, m_block.Bytes());
    ASSERT_TRUE(m_kelva.RefrashUser());
    EXPECT_FALSE(m_kelva.VerifyCurrentUserPermission(PermissionKelva::LOCAL_RIGHT_7, 0));
    EXPECT_TRUE(m_kelva.VerifyCurrentUserPermission(PermissionKelva::LOCAL_RIGHT_6, 0));

    // Another account now sits at that place: it does not inherit the login.
    m_block.SetAccount(1, "intruder", "x", 2);
    m_block.Record(1)[54] = 1;
    DaxoSim::SetUserConfig(Address(), 8000, m_block.Bytes());
    // The read itself succeeds, so the result is true even though the login is dropped; only the
    // next refresh returns false.
    ASSERT_TRUE(m_kelva.RefrashUser());
    EXPECT_FALSE(m_kelva.VerifyCurrentUserPermission(PermissionKelva::LOCAL_RIGHT_6, 0));
    EXPECT_EQ(m_kelva.GetLoginUserName(), "");
    EXPECT_EQ(m_kelva.GetUserPriority(), 255);
    EXPECT_FALSE(m_kelva.RefrashUser()) << "nobody logged in any more";
}

TEST_F(UserConfigKelvaTest, AnAccountDeletedOnTheRecorderHoldsNothing)
{
    m_block.Record(1)[55] = 1;
    ASSERT_TRUE(m_kelva.SetLoginUser(Login(), "guest"));
    // Byte 55 is still 1 after this, so the refusal below comes from the lost login and not from a
    // cleared right.
    m_block.SetAccount(1, "", "", 0);
    DaxoSim::SetUserConfig(Address(), 8000, m_block.Bytes());
    ASSERT_TRUE(m_kelva.RefrashUser());
    EXPECT_FALSE(m_kelva.VerifyCurrentUserPermission(PermissionKelva::LOCAL_RIGHT_7, 0));
    std::string name;
    int priority = 0;
    EXPECT_FALSE(m_kelva.GetCurrenUserInfo(name, priority));
}

TEST_F(UserConfigKelvaTest, ARefusedReadGivesTheLibrarysError)
{
    const int loginID = Login();
    ASSERT_TRUE(m_kelva.SetLoginUser(loginID, "admin"));
    // Leaves only the two reads below in the journal.
    Journal::Clear();
    DaxoSim::Fail(DaxoSim::Call::GetDVRConfig, 47);
    EXPECT_FALSE(m_kelva.SetLoginUser(loginID, "guest"));
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 47}));
    // Cleared so that the second 47 can only come from RefrashUser. The forced failure is still in
    // force for that call.
    Tamber::Error::SetLastError(0, 0);
    EXPECT_FALSE(m_kelva.RefrashUser());
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 47}));
    // A read that fails says nothing about the account, so unlike a changed name it does not end
    // the login.
    EXPECT_EQ(m_kelva.GetLoginUserName(), "admin") << "the login stays";
    const auto calls = Journal::Entries();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "DAXO_GetDVRConfig");
    // The last argument is the size of the whole user block: one read fetches all 32 accounts.
    EXPECT_EQ(calls[0].args, std::to_string(loginID) + ", 1006, 0, 25348");
}

TEST_F(UserConfigKelvaTest, AnUnknownNameLeavesTheTableAlone)
{
    // The name is looked up before anything is stored, so a failed login leaves neither a row nor
    // a login time.
    EXPECT_FALSE(m_kelva.SetLoginUser(Login(), "nobody"));
    EXPECT_TRUE(StoredRows("SELECT * FROM User").empty());
    EXPECT_EQ(m_kelva.GetLastUserLoginTime(), -1);
}
} // namespace
} // namespace tessel
