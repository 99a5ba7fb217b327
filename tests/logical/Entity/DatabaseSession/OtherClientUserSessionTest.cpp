#include "logical/Entity/DatabaseSession/OtherClientUserSession.h"

#include "logical/Common/ConvertUtil.h"

#include "tests/logical/Entity/DatabaseSession/EntityTableTest.h"

#include <Tamber/Encrypt.h>

#include <gtest/gtest.h>

namespace
{
using namespace tessel;

class OtherClientUserSessionTest : public test::CEntityTableTest
{
protected:
    static OtherClientUserInfo User(unsigned int id, int clientType, const std::string& password)
    {
        OtherClientUserInfo user;
        user.uiID = id;
        user.iOtherClientType = clientType;
        StdStringToFixedText(user.szUserName, "oper'ator");
        StdStringToFixedText(user.szUserPwd, password);
        user.iAutoLogin = 1;
        return user;
    }

    static std::vector<OtherClientUserInfo> All()
    {
        std::vector<OtherClientUserInfo> users;
        OtherClientUserSession::Query(users);
        return users;
    }

    std::vector<test::LogLine> Errors() const { return m_log.LinesAt("ERROR"); }
};

TEST_F(OtherClientUserSessionTest, LoginDataRoundTripsAndIsStoredOnlyEncrypted)
{
    ASSERT_EQ(OtherClientUserSession::QueryMaxID(), 0u);
    const std::string password = "it's " + std::string(251, 'p'); // the full 256 bytes
    OtherClientUserSession::Insert(User(1, 2, password));

    const auto stored = StoredRow("OtherClientUser", 1);
    EXPECT_EQ(stored.at("OtherClientType"), "2");
    for (const auto& [column, value] : stored)
    {
        EXPECT_EQ(value.find("it's"), std::string::npos) << column;
        EXPECT_EQ(value.find("oper'ator"), std::string::npos) << column;
    }
    std::vector<OtherClientUserInfo> users(1);
    OtherClientUserSession::Query(users);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[1].uiID, 1u);
    EXPECT_EQ(users[1].iOtherClientType, 2);
    EXPECT_STREQ(users[1].szUserName, "oper'ator");
    EXPECT_EQ(users[1].szUserPwd, password);
    EXPECT_EQ(users[1].iAutoLogin, 1);

    OtherClientUserSession::Update(User(1, 5, "new"));
    users = All();
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].iOtherClientType, 2) << "the client type never changes";
    EXPECT_STREQ(users[0].szUserPwd, "new");
    EXPECT_EQ(OtherClientUserSession::QueryMaxID(), 1u);
    EXPECT_TRUE(m_log.Lines().empty());

    OtherClientUserSession::Remove(1);
    EXPECT_TRUE(All().empty());
}

TEST_F(OtherClientUserSessionTest, ARowThatDoesNotDecryptIsLeftOutWithOneLine)
{
    for (const char* column : {"UserName", "UserPwd"})
    {
        Execute("DELETE FROM OtherClientUser");
        for (unsigned int id : {1u, 2u, 3u})
        {
            OtherClientUserSession::Insert(User(id, static_cast<int>(id), "pw"));
        }
        Execute(std::string("UPDATE OtherClientUser SET ") + column + " = 'plain' WHERE ID = 2");
        m_log.Clear();

        const auto users = All();

        ASSERT_EQ(users.size(), 2u) << column;
        EXPECT_EQ(users[0].uiID, 1u);
        EXPECT_EQ(users[1].uiID, 3u);
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u) << column;
        EXPECT_EQ(errors[0].message.find("plain"), std::string::npos);
    }
}

TEST_F(OtherClientUserSessionTest, NothingIsWrittenWhenTheLoginCannotBeEncrypted)
{
    OtherClientUserSession::Insert(User(1, 0, "kept"));
    const auto before = StoredRow("OtherClientUser", 1);
    const auto saved = Tamber::Encrypt::SetAESParams({"short", "iv"});
    m_log.Clear();

    OtherClientUserSession::Insert(User(2, 1, "secret-two"));
    OtherClientUserSession::Update(User(1, 0, "secret-one"));

    Tamber::Encrypt::SetAESParams(saved);
    EXPECT_TRUE(StoredRow("OtherClientUser", 2).empty());
    EXPECT_EQ(StoredRow("OtherClientUser", 1), before);
    const auto errors = Errors();
    EXPECT_EQ(errors.size(), 2u);
    for (const auto& line : m_log.Lines())
    {
        EXPECT_EQ(line.message.find("secret"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("oper'ator"), std::string::npos) << line.message;
    }
}
} // namespace
