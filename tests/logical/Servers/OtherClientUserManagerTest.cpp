/*
 * Checks that COtherClientUserManager holds one user per client type and that names and passwords
 * are stored encrypted and never logged in plain. The tests compare the user object in memory with
 * the raw row from StoredRow, or with the row as OtherClientUserSession::Query reads it back in
 * plain. Rows that should look like saved data are inserted before the manager's first lookup,
 * since that is when they are loaded. IDs are expected to start at 1, so each test relies on an
 * empty table.
 */
#include "logical/Entity/OtherClientUserManager.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/Entity/DatabaseSession/OtherClientUserSession.h"
#include "logical/Entity/OtherClientUser.h"

#include "tests/logical/Servers/ServersTest.h"

#include <Tamber/Encrypt.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace tessel;
using Manager = COtherClientUserManager;

Manager* Users()
{
    return Tamber::CSingleton<Manager>::Instance();
}

int LastCode()
{
    return Tamber::Error::GetLastError().code;
}

// A failed decode does not stop the test, and its message gives only the size, so the stored text
// is not printed.
std::string Decrypted(const std::string& stored)
{
    std::string plain;
    EXPECT_TRUE(Tamber::Encrypt::AESBase64Decode(plain, stored)) << "not encrypted: " << stored.size() << " bytes";
    return plain;
}

class OtherClientUserManagerTest : public test::CServersTest
{
protected:
    // No stored or logged text may hold the plain value.
    void ExpectNowhereInPlain(const std::string& plain, long long id) const
    {
        // Searches every column, not just the two encrypted ones, so a plain value that strays
        // into another column is found too.
        for (const auto& [column, value] : StoredRow("OtherClientUser", id))
        {
            EXPECT_EQ(value.find(plain), std::string::npos) << column;
        }
        for (const test::LogLine& line : m_log.Lines())
        {
            EXPECT_EQ(line.message.find(plain), std::string::npos) << line.message;
        }
    }

    // Goes past the manager straight to the session, so the manager learns of the row only by
    // loading it. The values are passed in plain.
    static void Insert(unsigned int id, int type, const std::string& userName, const std::string& password)
    {
        OtherClientUserInfo row;
        row.uiID = id;
        row.iOtherClientType = type;
        StdStringToFixedText(row.szUserName, userName);
        StdStringToFixedText(row.szUserPwd, password);
        row.iAutoLogin = 1;
        OtherClientUserSession::Insert(row);
    }
};

TEST_F(OtherClientUserManagerTest, EachTypeGetsOneRecordStoredOnlyEncrypted)
{
    EXPECT_FALSE(Users()->FindOtherClientByClientType(Manager::ACS_CLIENT));

    // The single quotes would end a string literal early in SQL pasted together from text, so they
    // must come back unchanged from memory and from the row.
    Manager::UserRef acs = Users()->CreateOtherClientUser(Manager::ACS_CLIENT, "oper'ator", "pa'ss", true);
    ASSERT_TRUE(acs);
    EXPECT_EQ(acs->GetID(), 1u);
    EXPECT_EQ(Users()->FindOtherClientByClientType(Manager::ACS_CLIENT), acs);

    // The 77 is a marker: a second user of the same type is refused without setting any error
    // code, so it must survive.
    Tamber::Error::SetLastError(0, 77);
    EXPECT_FALSE(Users()->CreateOtherClientUser(Manager::ACS_CLIENT, "other", "other", false));
    EXPECT_EQ(LastCode(), 77);
    EXPECT_EQ(RowCount("OtherClientUser"), 1);

    const std::string longName(300, 'u');
    // Creation cuts the 300 characters to 256 in the object as well as in the row.
    Manager::UserRef wall = Users()->CreateOtherClientUser(Manager::VIDEO_WALL_CLIENT, longName, "wall", false);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->GetID(), 2u);
    EXPECT_EQ(wall->GetUserName(), std::string(256, 'u'));
    EXPECT_EQ(wall->GetClientType(), Manager::VIDEO_WALL_CLIENT);
    EXPECT_FALSE(wall->IsAutoLogin());
    EXPECT_EQ(acs->GetUserName(), "oper'ator");
    EXPECT_EQ(acs->GetPassword(), "pa'ss");
    EXPECT_TRUE(acs->IsAutoLogin());

    const auto acsRow = StoredRow("OtherClientUser", 1);
    EXPECT_EQ(acsRow.at("OtherClientType"), "0");
    EXPECT_EQ(acsRow.at("AutoLogin"), "1");
    EXPECT_EQ(Decrypted(acsRow.at("UserName")), "oper'ator");
    EXPECT_EQ(Decrypted(acsRow.at("UserPwd")), "pa'ss");
    const auto wallRow = StoredRow("OtherClientUser", 2);
    EXPECT_EQ(wallRow.at("OtherClientType"), "1");
    EXPECT_EQ(Decrypted(wallRow.at("UserName")), std::string(256, 'u'));
    ExpectNowhereInPlain("pa'ss", 1);
    ExpectNowhereInPlain("oper'ator", 1);
    ExpectNowhereInPlain("wall", 2);
}

TEST_F(OtherClientUserManagerTest, ModifyWritesOnlyAChangeAndCutsOnlyTheRow)
{
    Manager::UserRef acs = Users()->CreateOtherClientUser(Manager::ACS_CLIENT, "op", "pw", false);
    ASSERT_TRUE(acs);
    // Puts a value in the row that differs from the object's. If it is still 7 after the next
    // call, no update was written; the real change after that replaces it with 1.
    Execute("UPDATE OtherClientUser SET AutoLogin = 7 WHERE ID = 1");

    EXPECT_TRUE(acs->ModifyClientInfo("op", "pw", false));
    EXPECT_EQ(StoredRow("OtherClientUser", 1).at("AutoLogin"), "7") << "the same values write nothing";
    EXPECT_TRUE(acs->ModifyClientInfo("op", "pw", true));
    EXPECT_EQ(StoredRow("OtherClientUser", 1).at("AutoLogin"), "1");

    const std::string longName(300, 'n');
    EXPECT_TRUE(acs->ModifyClientInfo(longName, "new'secret", true));
    // Unlike creation, a modification keeps all 300 characters in memory, and only the row is cut
    // to 256.
    EXPECT_EQ(acs->GetUserName(), longName);
    EXPECT_EQ(acs->GetPassword(), "new'secret");
    std::vector<OtherClientUserInfo> rows;
    OtherClientUserSession::Query(rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].iOtherClientType, 0);
    EXPECT_EQ(FixedTextToStdString(rows[0].szUserName), std::string(256, 'n'));
    EXPECT_STREQ(rows[0].szUserPwd, "new'secret");
    ExpectNowhereInPlain("new'secret", 1);
}

TEST_F(OtherClientUserManagerTest, LoadingKeepsTheFirstRowOfATypeAndSkipsOneThatDoesNotDecrypt)
{
    Insert(1, Manager::VIDEO_WALL_CLIENT, "first", "it's mine");
    Insert(2, Manager::VIDEO_WALL_CLIENT, "second", "pw");
    Insert(3, Manager::ACS_CLIENT, "acs", "pw");
    // Raw text in an encrypted column makes row 3 impossible to decrypt, while rows 1 and 2 stay
    // readable.
    Execute("UPDATE OtherClientUser SET UserPwd = 'plain-secret' WHERE ID = 3");
    // Leaves only the messages from loading for the ERROR count below.
    m_log.Clear();

    // Rows 1 and 2 share a type, so row 1 wins and row 2 is ignored. Row 3 is skipped, which
    // leaves its type without a user, and the single ERROR line must not quote the stored text.
    Manager::UserRef wall = Users()->FindOtherClientByClientType(Manager::VIDEO_WALL_CLIENT);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->GetID(), 1u);
    EXPECT_EQ(wall->GetUserName(), "first");
    EXPECT_EQ(wall->GetPassword(), "it's mine");
    EXPECT_TRUE(wall->IsAutoLogin());
    EXPECT_FALSE(Users()->FindOtherClientByClientType(Manager::ACS_CLIENT));
    const auto errors = m_log.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message.find("plain-secret"), std::string::npos);

    // The undecryptable row keeps its ID: the new record comes after it.
    Manager::UserRef acs = Users()->CreateOtherClientUser(Manager::ACS_CLIENT, "acs", "pw2", false);
    ASSERT_TRUE(acs);
    EXPECT_EQ(acs->GetID(), 4u);
    // Three inserted rows plus the new one: loading ignores the duplicate and the unreadable row
    // but deletes neither.
    EXPECT_EQ(RowCount("OtherClientUser"), 4);
}

TEST_F(OtherClientUserManagerTest, AnUnreadableLargestIDRefusesTheCreation)
{
    // Without the table the largest ID cannot be read. Creation then fails with code 1 instead of
    // guessing an ID, and no user is left in memory.
    Execute("DROP TABLE OtherClientUser");
    EXPECT_FALSE(Users()->CreateOtherClientUser(Manager::ACS_CLIENT, "op", "pw", false));
    EXPECT_EQ(LastCode(), 1);
    EXPECT_FALSE(Users()->FindOtherClientByClientType(Manager::ACS_CLIENT));
}
} // namespace
