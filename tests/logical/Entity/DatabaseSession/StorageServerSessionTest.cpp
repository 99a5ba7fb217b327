#include "logical/Entity/DatabaseSession/StorageServerSession.h"
#include "logical/Entity/DatabaseSession/StorageServerEventSession.h"
#include "logical/Entity/DatabaseSession/StorageServerGuardSession.h"

#include "tests/logical/Entity/DatabaseSession/EntityTableTest.h"

#include <Tamber/Encrypt.h>

#include <gtest/gtest.h>

#include <tuple>

namespace
{
using namespace tessel;

class StorageServerSessionTest : public test::CEntityTableTest
{
protected:
    static StorageServerInfo Server(ID id, const std::string& password = "se'cret")
    {
        StorageServerInfo server;
        server.uiID = id;
        StdStringToFixedText(server.szName, "Store 'one'");
        server.iLoginMode = 2;
        StdStringToFixedText(server.szLoginAddress, "10.1.1.1");
        server.usLoginPort = 6001;
        StdStringToFixedText(server.szUserName, "keeper");
        StdStringToFixedText(server.szUserPwd, password);
        StdStringToFixedText(server.szLoginServerID, "login-7");
        StdStringToFixedText(server.szSN, "SN-7");
        return server;
    }

    static auto Fields(const StorageServerInfo& s)
    {
        return std::make_tuple(s.uiID, std::string(s.szName), s.iLoginMode, std::string(s.szLoginAddress),
                               s.usLoginPort, std::string(s.szUserName), std::string(s.szUserPwd),
                               std::string(s.szLoginServerID), std::string(s.szSN));
    }

    static std::vector<StorageServerInfo> All()
    {
        std::vector<StorageServerInfo> servers;
        StorageServerSession::Query(servers);
        return servers;
    }

    std::vector<test::LogLine> Errors() const { return m_log.LinesAt("ERROR"); }
};

TEST_F(StorageServerSessionTest, AServerRoundTripsWithItsLoginStoredEncrypted)
{
    ASSERT_EQ(StorageServerSession::QueryMaxID(), 0u);
    StorageServerSession::Insert(Server(1));

    const auto stored = StoredRow("StorageServer", 1);
    EXPECT_EQ(stored.at("Name"), "Store 'one'");
    EXPECT_EQ(stored.at("SN"), "SN-7");
    std::string plain;
    ASSERT_TRUE(Tamber::Encrypt::AESBase64Decode(plain, stored.at("UserPwd")));
    EXPECT_EQ(plain, "se'cret");
    for (const auto& [column, value] : stored)
    {
        EXPECT_EQ(value.find("se'cret"), std::string::npos) << column;
        EXPECT_EQ(value.find("keeper"), std::string::npos) << column;
    }

    std::vector<StorageServerInfo> servers(1);
    StorageServerSession::Query(servers);
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(Fields(servers[1]), Fields(Server(1)));
    EXPECT_EQ(StorageServerSession::QueryMaxID(), 1u);
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(StorageServerSessionTest, ARowThatDoesNotDecryptIsLeftOutWithOneLine)
{
    const struct
    {
        const char* column;
        const char* message;
    } cases[] = {
        {"UserName", "The storage server name decode is failed!"},
        {"UserPwd", "The storage server password decode is failed!"},
    };
    for (const auto& c : cases)
    {
        Execute("DELETE FROM StorageServer");
        for (ID id : {1u, 2u, 3u})
        {
            StorageServerSession::Insert(Server(id));
        }
        Execute(std::string("UPDATE StorageServer SET ") + c.column + " = 'plain' WHERE ID = 2");
        m_log.Clear();

        const auto servers = All();

        ASSERT_EQ(servers.size(), 2u) << c.column;
        EXPECT_EQ(servers[0].uiID, 1u);
        EXPECT_EQ(servers[1].uiID, 3u);
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].message, c.message);
    }
}

TEST_F(StorageServerSessionTest, NothingIsWrittenWhenTheLoginCannotBeEncrypted)
{
    StorageServerSession::Insert(Server(1));
    const auto before = StoredRow("StorageServer", 1);
    const auto saved = Tamber::Encrypt::SetAESParams({"short", "iv"});
    m_log.Clear();

    StorageServerSession::Insert(Server(2));
    StorageServerSession::Update(Server(1, "changed"));
    StorageServerSession::UpdateBasicInfo("n", 0, "a", 1, "u", "changed", "l", 1);

    Tamber::Encrypt::SetAESParams(saved);
    EXPECT_TRUE(StoredRow("StorageServer", 2).empty());
    EXPECT_EQ(StoredRow("StorageServer", 1), before);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 3u);
    for (const auto& line : errors)
    {
        EXPECT_EQ(line.message, "The storage server name encode is failed!");
    }
}

TEST_F(StorageServerSessionTest, UpdateBasicInfoKeepsSNAndCutsWhileUpdateRewritesIt)
{
    StorageServerSession::Insert(Server(1));
    StorageServerSession::Insert(Server(2));
    const auto otherBefore = StoredRow("StorageServer", 2);

    StorageServerSession::UpdateBasicInfo(std::string(70, 'n'), 5, "host", 7000, "new'user", std::string(70, 'p'),
                                          std::string(300, 'l'), 1);
    auto read = All().at(0);
    EXPECT_EQ(read.szName, std::string(64, 'n'));
    EXPECT_EQ(read.iLoginMode, 5);
    EXPECT_STREQ(read.szLoginAddress, "host");
    EXPECT_EQ(read.usLoginPort, 7000);
    EXPECT_STREQ(read.szUserName, "new'user");
    EXPECT_EQ(read.szUserPwd, std::string(64, 'p'));
    EXPECT_EQ(read.szLoginServerID, std::string(255, 'l'));
    EXPECT_STREQ(read.szSN, "SN-7") << "SN stays";

    auto changed = Server(1);
    StdStringToFixedText(changed.szSN, "SN-8");
    StorageServerSession::Update(changed);
    EXPECT_EQ(Fields(All().at(0)), Fields(changed));
    EXPECT_EQ(StoredRow("StorageServer", 2), otherBefore);

    StorageServerSession::Remove(1);
    EXPECT_EQ(All().size(), 1u);
}

TEST_F(StorageServerSessionTest, EventsAreInsertedAsAListAndReadSortedByType)
{
    StorageServerEventSession::Insert({});
    EXPECT_TRUE(StoredRows("SELECT * FROM StorageServerEvent").empty());

    std::vector<StorageServerEventInfo> events(3);
    const int types[] = {4, 1, 2};
    for (std::size_t i = 0; i < events.size(); ++i)
    {
        events[i].uiID = static_cast<ID>(i + 1);
        events[i].iStorageServerID = 7;
        events[i].iEventType = types[i];
        events[i].bTriggerAlarmSound = true;
    }
    events[0].bTriggerSendEmail = true;
    StorageServerEventSession::Insert(events);
    StorageServerEventInfo otherServer;
    otherServer.uiID = 4;
    otherServer.iStorageServerID = 8;
    StorageServerEventSession::Insert({otherServer});

    for (const auto& row : StoredRows("SELECT * FROM StorageServerEvent"))
    {
        EXPECT_EQ(row.at("TriggerEMap"), "0");
        EXPECT_EQ(row.at("TriggerVideo"), "0");
        EXPECT_EQ(row.at("TriggerTVWall"), "0");
    }
    std::vector<StorageServerEventInfo> read(1);
    StorageServerEventSession::Query(read, 7);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[1].iEventType, 1);
    EXPECT_EQ(read[2].iEventType, 2);
    EXPECT_EQ(read[3].iEventType, 4);
    EXPECT_TRUE(read[3].bTriggerSendEmail);
    EXPECT_TRUE(read[3].bTriggerAlarmSound);
    EXPECT_EQ(read[3].iStorageServerID, 7);
    EXPECT_EQ(StorageServerEventSession::QueryMaxID(), 4u);

    auto changed = events[0];
    changed.iEventType = 0;
    changed.bTriggerAlarmSound = changed.bTriggerSendEmail = false;
    StorageServerEventSession::Update(changed);
    StorageServerEventSession::Remove(2);
    read.clear();
    StorageServerEventSession::Query(read, 7);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].uiID, 1u);
    EXPECT_FALSE(read[0].bTriggerAlarmSound);
    EXPECT_FALSE(read[0].bTriggerSendEmail);
    EXPECT_EQ(read[1].uiID, 3u);
}

TEST_F(StorageServerSessionTest, GuardFlagsAreFoundOnlyWhenTheyExist)
{
    bool autoGuard = true;
    EXPECT_FALSE(StorageServerGuardSession::Query(autoGuard, 5));
    EXPECT_TRUE(autoGuard) << "left as passed";

    StorageServerGuardSession::Insert(true, 5);
    autoGuard = false;
    EXPECT_TRUE(StorageServerGuardSession::Query(autoGuard, 5));
    EXPECT_TRUE(autoGuard);

    StorageServerGuardSession::Update(false, 5);
    EXPECT_TRUE(StorageServerGuardSession::Query(autoGuard, 5));
    EXPECT_FALSE(autoGuard);

    Execute("DROP TABLE StorageServerGuard");
    autoGuard = true;
    EXPECT_FALSE(StorageServerGuardSession::Query(autoGuard, 5));
    EXPECT_TRUE(autoGuard);
}
} // namespace
