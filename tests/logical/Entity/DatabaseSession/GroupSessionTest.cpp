#include "logical/Entity/DatabaseSession/GroupSession.h"

#include "tests/logical/Entity/DatabaseSession/EntityTableTest.h"

#include <cstring>

namespace
{
using tessel::GroupInfo;
using tessel::GroupSession;

class GroupSessionTest : public tessel::test::CEntityTableTest
{
protected:
    static GroupInfo Group(unsigned int id, const std::string& name, int isThirdParty = 0)
    {
        GroupInfo group;
        group.uiID = id;
        std::strncpy(group.szName, name.c_str(), sizeof(group.szName) - 1);
        group.iIsThirdParty = isThirdParty;
        return group;
    }

    static std::vector<GroupInfo> All()
    {
        std::vector<GroupInfo> groups;
        GroupSession::Query(groups);
        return groups;
    }
};

TEST_F(GroupSessionTest, ANewGroupRowRoundTrips)
{
    unsigned int maxId = 99;
    ASSERT_TRUE(GroupSession::QueryMaxID(maxId));
    EXPECT_EQ(maxId, 0u);
    EXPECT_EQ(GroupSession::QueryMaxID() + 1, 1u);

    GroupSession::Insert(Group(1, "O'Brien", 1));

    const auto stored = StoredRow("Grouping", 1);
    EXPECT_EQ(stored.at("Name"), "O'Brien");
    EXPECT_EQ(stored.at("IsThirdParty"), "1");
    EXPECT_EQ(stored.at("Sequence"), "") << "Sequence is not written by Insert";
    const auto groups = All();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].uiID, 1u);
    EXPECT_STREQ(groups[0].szName, "O'Brien");
    EXPECT_EQ(groups[0].iIsThirdParty, 1);
    EXPECT_EQ(groups[0].iSequence, 0) << "a Sequence never written reads as 0";
    EXPECT_EQ(GroupSession::QueryMaxID(), 1u);
    EXPECT_TRUE(Fatal().empty());
}

TEST_F(GroupSessionTest, UpdateNameCutsAndKeepsQuotes)
{
    const struct
    {
        std::string name;
        std::string stored;
    } cases[] = {
        {"it's", "it's"},
        {std::string(64, '\''), std::string(64, '\'')},
        {std::string(70, 'g'), std::string(64, 'g')},
        {"", ""},
    };
    GroupSession::Insert(Group(7, "old"));
    for (const auto& c : cases)
    {
        GroupSession::UpdateName(c.name, 7);
        EXPECT_EQ(StoredRow("Grouping", 7).at("Name"), c.stored) << c.name;
        EXPECT_EQ(All().at(0).szName, c.stored);
    }
}

TEST_F(GroupSessionTest, QueryAppendsInSequenceOrder)
{
    GroupSession::Insert(Group(1, "b"));
    GroupSession::Insert(Group(2, "c"));
    GroupSession::Insert(Group(3, "a"));
    GroupSession::UpdateSequence(1, 1);
    GroupSession::UpdateSequence(2, 2);
    GroupSession::UpdateSequence((1ul << 32) + 0, 3); // only the low 32 bits are stored

    std::vector<GroupInfo> groups{Group(42, "already there")};
    GroupSession::Query(groups);

    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].uiID, 42u);
    EXPECT_EQ(groups[1].uiID, 3u);
    EXPECT_EQ(groups[1].iSequence, 0);
    EXPECT_EQ(groups[2].uiID, 1u);
    EXPECT_EQ(groups[3].uiID, 2u);
}

TEST_F(GroupSessionTest, AllBitsSetIsStoredAsMinusOne)
{
    GroupSession::Insert(Group(4294967295u, "none"));
    GroupSession::UpdateSequence(static_cast<unsigned long>(-1), 4294967295u);

    const auto stored = StoredRow("Grouping", -1);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.at("Sequence"), "-1");
    const auto groups = All();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].uiID, 4294967295u);
    EXPECT_EQ(groups[0].iSequence, -1);

    GroupSession::Remove(4294967295u);
    EXPECT_TRUE(All().empty());
}

TEST_F(GroupSessionTest, RemoveDeletesOnlyThatRow)
{
    GroupSession::Insert(Group(1, "a"));
    GroupSession::Insert(Group(2, "b"));

    GroupSession::Remove(1);

    const auto groups = All();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].uiID, 2u);
}

TEST_F(GroupSessionTest, FailingStatementsLogOneLineEachAndReturn)
{
    GroupSession::Insert(Group(1, "a"));
    Execute("DROP TABLE Grouping");
    m_log.Clear();

    unsigned int maxId = 77;
    EXPECT_FALSE(GroupSession::QueryMaxID(maxId));
    EXPECT_EQ(maxId, 77u) << "left as it was";
    EXPECT_EQ(Fatal().size(), 1u);

    EXPECT_EQ(GroupSession::QueryMaxID(), 0u);
    EXPECT_EQ(Fatal().size(), 2u);

    std::vector<GroupInfo> groups{Group(9, "kept")};
    GroupSession::Query(groups);
    EXPECT_EQ(groups.size(), 1u);
    EXPECT_EQ(Fatal().size(), 3u);

    GroupSession::Insert(Group(2, "b"));
    EXPECT_FALSE(GroupSession::UpdateName("x", 1));
    GroupSession::UpdateSequence(1, 1);
    GroupSession::Remove(1);
    const auto fatal = Fatal();
    ASSERT_EQ(fatal.size(), 7u);
    for (const auto& line : fatal)
    {
        EXPECT_EQ(line.message.rfind("data base error, error code: ", 0), 0u) << line.message;
    }
}

TEST_F(GroupSessionTest, ADuplicateIDIsRefused)
{
    GroupSession::Insert(Group(1, "first"));
    GroupSession::Insert(Group(1, "second"));

    EXPECT_EQ(Fatal().size(), 1u);
    const auto groups = All();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_STREQ(groups[0].szName, "first");
}
} // namespace
