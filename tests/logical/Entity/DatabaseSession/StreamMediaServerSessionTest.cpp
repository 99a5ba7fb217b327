/*
 * Checks what the SMS table holds after each write and what Query makes of it. Tests write through
 * StreamMediaServerSession, then look at the raw row with StoredRow and at the same row read back
 * into StreamMediaServerInfo. A text cut on the way in or a number narrowed on the way out
 * therefore shows up on the side where it happens.
 */
#include "logical/Entity/DatabaseSession/StreamMediaServerSession.h"

#include "logical/Common/ConvertUtil.h"

#include "tests/logical/Entity/DatabaseSession/EntityTableTest.h"

#include <gtest/gtest.h>

namespace
{
using namespace tessel;

class StreamMediaServerSessionTest : public test::CEntityTableTest
{
protected:
    static StreamMediaServerInfo Server(unsigned int id, const std::string& name)
    {
        StreamMediaServerInfo server;
        server.uiID = id;
        StdStringToFixedText(server.szName, name);
        StdStringToFixedText(server.szAddress, "10.2.2.2");
        server.usPort = 554;
        server.eProtocol = Stream::PROTOCOL_UDP;
        return server;
    }

    static std::vector<StreamMediaServerInfo> All()
    {
        std::vector<StreamMediaServerInfo> servers;
        StreamMediaServerSession::Query(servers);
        return servers;
    }
};

TEST_F(StreamMediaServerSessionTest, AServerRoundTrips)
{
    // Starts at 9 so that the 0 expected below must have been written by QueryMaxID for the empty
    // table.
    unsigned int maxId = 9;
    ASSERT_TRUE(StreamMediaServerSession::QueryMaxID(maxId));
    ASSERT_EQ(maxId, 0u);
    StreamMediaServerSession::Insert(Server(maxId + 1, "O'Brien's server"));

    EXPECT_EQ(StoredRow("SMS", 1).at("Name"), "O'Brien's server");
    // The vector already holds one element: Query appends, so the stored server is found at index
    // 1.
    std::vector<StreamMediaServerInfo> servers(1);
    StreamMediaServerSession::Query(servers);
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(servers[1].uiID, 1u);
    EXPECT_STREQ(servers[1].szName, "O'Brien's server");
    EXPECT_STREQ(servers[1].szAddress, "10.2.2.2");
    EXPECT_EQ(servers[1].usPort, 554);
    EXPECT_EQ(servers[1].eProtocol, Stream::PROTOCOL_UDP);
    EXPECT_EQ(StreamMediaServerSession::QueryMaxID(), 1u);
    EXPECT_TRUE(Fatal().empty());
}

TEST_F(StreamMediaServerSessionTest, UpdatesCutTextsAndStoreTheProtocolAsANumber)
{
    StreamMediaServerSession::Insert(Server(1, "a"));
    StreamMediaServerSession::Insert(Server(2, "b"));
    // Row 2 is compared with this copy at the end, which shows that both updates touch only the ID
    // they are given.
    const auto otherBefore = StoredRow("SMS", 2);

    StreamMediaServerSession::UpdateBasicInfo(std::string(70, 'n'), std::string(70, 'h'), 8554, Stream::PROTOCOL_MCAST,
                                              1);
    auto stored = StoredRow("SMS", 1);
    EXPECT_EQ(stored.at("Name"), std::string(64, 'n'));
    EXPECT_EQ(stored.at("Address"), std::string(64, 'h'));
    EXPECT_EQ(stored.at("Port"), "8554");
    EXPECT_EQ(stored.at("Protocol"), "2");
    // StoredRow gives text, so "2" would look the same for a text column value; typeof tells the
    // two apart.
    EXPECT_EQ(StoredRows("SELECT typeof(Protocol) AS t FROM SMS WHERE ID = 1").at(0).at("t"), "integer");
    EXPECT_EQ(All().at(0).eProtocol, Stream::PROTOCOL_MCAST);

    auto changed = Server(1, "changed");
    changed.eProtocol = Stream::PROTOCOL_HRUDP;
    StreamMediaServerSession::Update(changed);
    stored = StoredRow("SMS", 1);
    EXPECT_EQ(stored.at("Name"), "changed");
    EXPECT_EQ(stored.at("Protocol"), "6");
    EXPECT_EQ(StoredRow("SMS", 2), otherBefore);

    StreamMediaServerSession::Remove(1);
    EXPECT_EQ(All().size(), 1u);
}

TEST_F(StreamMediaServerSessionTest, APortBeyond16BitsKeepsItsLowBits)
{
    StreamMediaServerSession::Insert(Server(1, "a"));
    // 70000 does not fit the 16-bit port: 70000 - 65536 = 4464 is what remains.
    Execute("UPDATE SMS SET Port = 70000");

    EXPECT_EQ(All().at(0).usPort, 4464);
}
} // namespace
