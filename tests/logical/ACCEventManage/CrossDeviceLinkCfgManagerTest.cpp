// The cross-device linkage rules over a real "Entity" database in the test's own folder: the table, the index by
// source and the matching of alarm queries.

#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgSession.h"

#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"
#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"

#include <Quarro/SQLite3.h>
#include <Tamber/Singleton.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{
using namespace TESSEL;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Calls share one manager, so a rule added through one call is found through the next, and
// UninitManager on one line empties the index that the following lines query.
CCrossDeviceLinkCfgManager* Manager()
{
    return Tamber::CSingleton<CCrossDeviceLinkCfgManager>::Instance();
}

// The tests create the schema and read raw rows through this connection, which lets them compare
// what the table holds with what the manager's index answers.
tessel::CEntityDBConn* Entity()
{
    return Tamber::CSingleton<tessel::CEntityDBConn>::Instance();
}

// The arguments run in the order Id, source fields, target fields. Lists left out stay empty. A
// list without an argument here, such as LinkDoorCloseAlways, is set by the test on the returned
// rule.
CrossDeviceLinkCfgStruct Rule(const std::string& id, const std::string& source, int mode, int main, int sub,
                              const std::string& card, int object, const std::string& target,
                              std::vector<int> alarmOuts = {}, std::vector<int> doorsOpen = {})
{
    CrossDeviceLinkCfgStruct rule;
    rule.Id = id;
    rule.Source.IdSourceHost = source;
    rule.Source.iProMode = mode;
    rule.Source.iMainType = main;
    rule.Source.iSubType = sub;
    rule.Source.CardNo = card;
    rule.Source.iEventSourceID = object;
    rule.Target.IdTargetHost = target;
    // Both lists arrive by value, so moving them uses up the helper's own copies and leaves the
    // caller's vectors as they were.
    rule.Target.LinkAlarmOut = std::move(alarmOuts);
    rule.Target.LinkDoorOpen = std::move(doorsOpen);
    return rule;
}

// This query names its event by one code made from main and sub type, while a rule stores the two
// types separately. Matching therefore depends on the translation between code and types.
CrossDeviceLinkCfgQueryParam Event(const std::string& host, int main, int sub, int object)
{
    CrossDeviceLinkCfgQueryParam query;
    query.strHost = host;
    query.iMode = 0;
    query.iEventCode = ACC::AlarmTypeEnumsStruct::GetEventCodeByMainSubType(main, sub);
    query.iEventSourceID = object;
    return query;
}

// A card query sets mode, host, card number and reader, and leaves the event code at its default,
// because the match in mode 1 does not need one.
CrossDeviceLinkCfgQueryParam Card(const std::string& host, const std::string& card, int reader)
{
    CrossDeviceLinkCfgQueryParam query;
    query.strHost = host;
    query.iMode = 1;
    query.strCardNo = card;
    query.iEventSourceID = reader;
    return query;
}

// The target hosts of what the query finds, in order.
std::vector<std::string> Found(const CrossDeviceLinkCfgQueryParam& query)
{
    // The order is kept as the manager returns it. Sorting here would hide the insertion order and
    // key order that the tests check with ElementsAre.
    std::vector<std::string> hosts;
    for (const auto& target : Manager()->FindCrossDeviceLinkCfg(query))
    {
        hosts.push_back(target->IdTargetHost);
    }
    return hosts;
}

class CrossDeviceLinkCfgTest : public tessel::test::CAppFolderTest
{
protected:
    // The base class prepares the test's folder and has to run first, because the schema is
    // created on a database inside it. A failed ASSERT in SetUp keeps the test body from running
    // against a missing table.
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        ASSERT_TRUE(tessel::DBSchema::CreateMissingTables(*Entity(), tessel::DBSchema::Database::Entity));
    }

    // Reads the table directly, past the manager and its index. Ordering by rowid gives the rows
    // as they were inserted, so rows[0] is the first rule a test added.
    static std::vector<std::map<std::string, std::string>> StoredRows()
    {
        std::vector<std::map<std::string, std::string>> rows;
        Entity()->ForEachRow("SELECT * FROM CrossDeviceLinkCfg ORDER BY rowid", {},
                             [&rows](const Quarro::CSQLite3Recordset& row)
                             {
                                 // The reference stays valid while the columns are filled, since
                                 // the vector grows again only when the next row arrives.
                                 auto& stored = rows.emplace_back();
                                 for (int col = 0; col < row.GetColumnCount(); ++col)
                                 {
                                     stored[row.GetColumnName(col)] = row.GetString(col);
                                 }
                             });
        return rows;
    }
};

TEST_F(CrossDeviceLinkCfgTest, TheTableHasItsColumnsInInsertOrder)
{
    std::vector<std::string> columns;
    // Ordering by cid gives the columns as the table declares them, so a column that is moved,
    // renamed or given another type fails the comparison.
    Entity()->ForEachRow("SELECT name, type FROM pragma_table_info('CrossDeviceLinkCfg') ORDER BY cid", {},
                         [&columns](const Quarro::CSQLite3Recordset& row)
                         { columns.push_back(row.GetString(0) + " " + row.GetString(1)); });
    EXPECT_THAT(columns, ElementsAre("Id TEXT", "IdSourceHost TEXT", "iProMode INTEGER", "iEventSourceID INTEGER",
                                     "CardNo TEXT", "iMainType INTEGER", "iSubType INTEGER", "IdTargetHost TEXT",
                                     "LinkAlarmOut TEXT", "LinkDoorOpen TEXT", "LinkDoorClose TEXT",
                                     "LinkDoorOpenAlways TEXT", "LinkDoorCloseAlways TEXT"));
}

// Unlike CrossDeviceLinkCfgTest, this fixture creates no tables. Its tests can put something of
// their own at the "Entity" path before the connection first uses it.
class CrossDeviceLinkCfgFolderTest : public tessel::test::CAppFolderTest
{
};

// A database made before the table existed gains it at the next start's check.
TEST_F(CrossDeviceLinkCfgFolderTest, AnEarlierDatabaseGainsTheTable)
{
    {
        // The inner block ends this connection's life before the shared connection opens the same
        // file.
        Quarro::CSQLite3Conn earlier;
        earlier.Open(PathOf("Entity"), false, "");
        earlier.Execute("CREATE TABLE Grouping (ID INTEGER UNIQUE, Name TEXT, IsThirdParty INTEGER, Sequence INTEGER)");
        earlier.Execute("INSERT INTO Grouping (ID, Name) VALUES (1, 'kept')");
    }
    // Without the table the rules cannot be counted, and the answer is then 200 instead of 0. Once
    // the table exists and holds r1, the same call gives 1.
    EXPECT_EQ(Manager()->GetLinkCount(), 200);
    ASSERT_TRUE(tessel::DBSchema::CreateMissingTables(*Entity(), tessel::DBSchema::Database::Entity));
    EXPECT_TRUE(Manager()->AddLink(Rule("r1", "A", 1, 0, 0, "1", 2, "B", {1})));
    EXPECT_EQ(Manager()->GetLinkCount(), 1);
    int groups = 0;
    Entity()->ForEachRow("SELECT COUNT(*) FROM Grouping", {},
                         [&groups](const Quarro::CSQLite3Recordset& row) { groups = row.GetInt(0); });
    // The row inserted before the check is still there, so adding the missing table neither drops
    // nor recreates the ones already present.
    EXPECT_EQ(groups, 1);
}

TEST_F(CrossDeviceLinkCfgTest, RulesOfOneSourceShareAKeyInTheOrderTheyCame)
{
    // r2 goes in before r1 so that insertion order differs from the order of the Ids and of the
    // target hosts. The result C, B can then come from insertion order alone.
    ASSERT_TRUE(Manager()->AddLink(Rule("r2", "A", 1, 0, 0, "10086", 2, "C", {}, {4})));
    ASSERT_TRUE(Manager()->AddLink(Rule("r1", "A", 1, 0, 0, "10086", 2, "B", {1}, {2})));
    ASSERT_TRUE(Manager()->AddLink(Rule("r3", "Z", 0, 0, 2, "", 0, "B")));
    EXPECT_THAT(Found(Card("A", "10086", 2)), ElementsAre("C", "B"));

    // A new index loads them in the database's order.
    ASSERT_TRUE(Manager()->UninitManager());
    // UninitManager empties the index but not the table: the rows remain, yet nothing is found
    // until InitManager loads them again.
    EXPECT_THAT(Found(Card("A", "10086", 2)), IsEmpty());
    ASSERT_TRUE(Manager()->InitManager());
    EXPECT_THAT(Found(Card("A", "10086", 2)), ElementsAre("C", "B"));
    const auto targets = Manager()->FindCrossDeviceLinkCfg(Card("A", "10086", 2));
    // The reloaded targets carry their own lists: the front one is r2's with door 4, the back one
    // r1's with alarm output 1.
    EXPECT_THAT(targets.front()->LinkDoorOpen, ElementsAre(4));
    EXPECT_THAT(targets.back()->LinkAlarmOut, ElementsAre(1));

    std::vector<CrossDeviceLinkCfgStruct> all;
    ASSERT_TRUE(Manager()->GetAllLink(all));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Source.IdSourceHost, "A");
    EXPECT_EQ(all[2].Source.IdSourceHost, "Z");
    // The list starts with one element to show that the search appends. The kept rule plus r1 and
    // r3, which both target B, make three.
    std::vector<CrossDeviceLinkCfgStruct> ofB = {Rule("kept", "", 0, 0, 0, "", 0, "")};
    ASSERT_TRUE(Manager()->FinkLinkByHostId(ofB, "B"));
    EXPECT_EQ(ofB.size(), 3u);
    std::vector<CrossDeviceLinkCfgStruct> none;
    // Finding no rule for the host answers false and adds nothing to the list.
    EXPECT_FALSE(Manager()->FinkLinkByHostId(none, "nobody"));
    EXPECT_THAT(none, IsEmpty());
    // The count for a host covers both roles: B is the target of r1 and r3, A is the source of r1
    // and r2, and each gives 2.
    EXPECT_EQ(Manager()->GetLinkCount("B"), 2);
    EXPECT_EQ(Manager()->GetLinkCount("A"), 2);
    EXPECT_EQ(Manager()->GetLinkCount("nobody"), 0);
}

TEST_F(CrossDeviceLinkCfgTest, QueriesMatchByTheRuleOfTheirMode)
{
    // Keys in key order: "H" mode 0 main 0 sub 2 (device), main 2 sub 28 at door 1, main 3 sub 2 at reader 2;
    // mode 1 card "10086" at reader 2; mode 2 MAC. Two device rules differing only in event source.
    ASSERT_TRUE(Manager()->AddLink(Rule("d1", "H", 0, 0, 2, "", 5, "dev-5")));
    // d2 is added after d1 but has the smaller event source, so finding dev-3 shows that key order
    // decides here, not insertion order.
    ASSERT_TRUE(Manager()->AddLink(Rule("d2", "H", 0, 0, 2, "", 3, "dev-3")));
    ASSERT_TRUE(Manager()->AddLink(Rule("door", "H", 0, 2, 28, "", 1, "door-1")));
    ASSERT_TRUE(Manager()->AddLink(Rule("reader", "H", 0, 3, 2, "", 2, "reader-2")));
    ASSERT_TRUE(Manager()->AddLink(Rule("card", "H", 1, 0, 0, "10086", 2, "card")));
    ASSERT_TRUE(Manager()->AddLink(Rule("mac", "H", 2, 0, 0, "", 0, "mac")));
    // The types -1 and -1 give the unknownCode query something to hit by mistake. A code that
    // stands for no event must not match a rule stored with no types.
    ASSERT_TRUE(Manager()->AddLink(Rule("unknown", "H", 0, -1, -1, "", 0, "unknown")));

    CrossDeviceLinkCfgQueryParam unknownCode = Event("H", 0, 0, 0);
    unknownCode.iEventCode = 0x10300;
    CrossDeviceLinkCfgQueryParam otherMode = Card("H", "10086", 2);
    // Host, card and reader still fit the card rule and mode 2 has a rule of its own, so the empty
    // result shows that neither of them answers a card query in this mode.
    otherMode.iMode = 2;
    const struct
    {
        CrossDeviceLinkCfgQueryParam query;
        std::vector<std::string> found;
    } cases[] = {
        // A device event fires whatever object the alarm names; the tie goes to the smaller key (source 3).
        {Event("H", 0, 2, 0), {"dev-3"}},
        {Event("H", 0, 2, 77), {"dev-3"}},
        {Event("H", 0, 3, 0), {}},
        {Event("H", 2, 28, 1), {"door-1"}},
        {Event("H", 2, 28, 2), {}},
        {Event("H", 3, 2, 2), {"reader-2"}},
        {Event("H", 3, 2, 1), {}},
        {Event("h", 2, 28, 1), {}},
        {Event("H ", 2, 28, 1), {}},
        {unknownCode, {}},
        {Card("H", "10086", 2), {"card"}},
        {Card("H", "10086", 1), {}},
        {Card("H", "10086 ", 2), {}},
        {Card("h", "10086", 2), {}},
        {otherMode, {}},
    };
    for (const auto& c : cases)
    {
        // The mode is written before std::hex and so prints in decimal; the event code after it
        // prints in hexadecimal.
        EXPECT_EQ(Found(c.query), c.found) << c.query.strHost << " mode " << c.query.iMode << " code " << std::hex
                                           << c.query.iEventCode << " card " << c.query.strCardNo;
    }
}

TEST_F(CrossDeviceLinkCfgTest, AChangeReplacesTheTargetAndTheIndexFollowsTheTable)
{
    ASSERT_TRUE(Manager()->AddLink(Rule("r1", "A", 1, 0, 0, "10086", 2, "B", {1}, {2})));
    ASSERT_TRUE(Manager()->AddLink(Rule("r2", "A", 1, 0, 0, "10086", 2, "C", {3})));
    // A trigger task holds the targets it matched.
    const CrossDeviceLinkTargets held = Manager()->FindCrossDeviceLinkCfg(Card("A", "10086", 2));

    ASSERT_TRUE(Manager()->ModifyLink(Rule("r1", "A", 1, 0, 0, "10086", 2, "B", {7}, {8})));
    // The change puts a new target into the index instead of editing the old one in place. A
    // holder of the earlier result keeps seeing 1 and 2, although the rule now says 7 and 8.
    EXPECT_THAT(held.front()->LinkAlarmOut, ElementsAre(1));
    EXPECT_THAT(held.front()->LinkDoorOpen, ElementsAre(2));
    auto now = Manager()->FindCrossDeviceLinkCfg(Card("A", "10086", 2));
    ASSERT_EQ(now.size(), 2u);
    // The changed rule keeps its place: B still comes before C, as when the two were added.
    EXPECT_EQ(now.front()->IdTargetHost, "B");
    EXPECT_THAT(now.front()->LinkAlarmOut, ElementsAre(7));

    // Another card and target host: the target moves with the row.
    ASSERT_TRUE(Manager()->ModifyLink(Rule("r1", "A", 1, 0, 0, "999", 2, "D", {5})));
    // The old key stays for r2, which shares it; only r1's target leaves.
    EXPECT_THAT(Found(Card("A", "10086", 2)), ElementsAre("C"));
    EXPECT_THAT(Found(Card("A", "999", 2)), ElementsAre("D"));
    // Reloading from the table shows that the row itself changed, not just the index.
    ASSERT_TRUE(Manager()->UninitManager());
    ASSERT_TRUE(Manager()->InitManager());
    EXPECT_THAT(Found(Card("A", "999", 2)), ElementsAre("D"));

    // An ID no row has changes nothing, the empty one included: the index gains no target the table lacks.
    EXPECT_TRUE(Manager()->ModifyLink(Rule("nobody", "A", 1, 0, 0, "999", 2, "D", {6})));
    // ModifyLink answers true even though no row has the Id, so the return value does not tell
    // whether anything changed. The list is still 5, not the 6 that was passed.
    EXPECT_THAT(Manager()->FindCrossDeviceLinkCfg(Card("A", "999", 2)).front()->LinkAlarmOut, ElementsAre(5));
    EXPECT_TRUE(Manager()->ModifyLink(Rule("", "A", 1, 0, 0, "777", 2, "E", {6})));
    EXPECT_THAT(Found(Card("A", "777", 2)), IsEmpty());

    // Deleting the last target of a key removes the key.
    ASSERT_TRUE(Manager()->DeleteLinkByLinkId("r1"));
    EXPECT_THAT(Found(Card("A", "999", 2)), IsEmpty());
    // Deleting an Id that is already gone still succeeds.
    EXPECT_TRUE(Manager()->DeleteLinkByLinkId("r1"));
    ASSERT_TRUE(Manager()->DeleteLinkByLinkId("r2"));
    EXPECT_THAT(Found(Card("A", "10086", 2)), IsEmpty());
    EXPECT_THAT(StoredRows(), IsEmpty());
    // Unlike deletion by Id, deletion by host answers false when the host has no rule left.
    EXPECT_FALSE(Manager()->DeleteLinksByHostId("A"));
}

TEST_F(CrossDeviceLinkCfgTest, ValuesAreBoundAndListsStoredAsText)
{
    // Joined into the SQL text, this card number would end its own literal and add a condition
    // that holds for each row. Bound as a parameter, it is compared as plain text and finds just
    // its own rule.
    const std::string card = "1' OR '1'='1";
    CrossDeviceLinkCfgStruct rule = Rule("r'1", "A", 1, 0, 0, card, 2, "B", {1, 2, 3});
    rule.Target.LinkDoorCloseAlways = {4};
    ASSERT_TRUE(Manager()->AddLink(rule));
    ASSERT_TRUE(Manager()->AddLink(Rule("r2", "A", 1, 0, 0, "1", 2, "C")));
    EXPECT_THAT(Found(Card("A", card, 2)), ElementsAre("B"));
    EXPECT_THAT(Found(Card("A", "1", 2)), ElementsAre("C"));

    const auto rows = StoredRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("Id"), "r'1");
    EXPECT_EQ(rows[0].at("CardNo"), card);
    // Lists are stored as numbers joined by commas without spaces: three numbers give "1,2,3", one
    // gives "4" without a comma, and an empty list gives an empty string.
    EXPECT_EQ(rows[0].at("LinkAlarmOut"), "1,2,3");
    EXPECT_EQ(rows[0].at("LinkDoorOpen"), "");
    EXPECT_EQ(rows[0].at("LinkDoorCloseAlways"), "4");

    std::string existing;
    // The new rule has another Id but the same source and target host as r'1, so it is a
    // duplicate, and the Id of the existing rule is handed back.
    EXPECT_FALSE(Manager()->CheckUnique(existing, Rule("new", "A", 1, 0, 0, card, 2, "B")));
    EXPECT_EQ(existing, "r'1");
    existing.clear();
    // With target host X the same source is unique again: one source may link to several hosts,
    // but not twice to the same one.
    EXPECT_TRUE(Manager()->CheckUnique(existing, Rule("new", "A", 1, 0, 0, card, 2, "X")));
    EXPECT_EQ(existing, "");

    CrossDeviceLinkCfgStruct read = Rule("untouched", "", 0, 0, 0, "", 0, "");
    ASSERT_TRUE(Manager()->FinkLinkByLinkId("r'1", read));
    EXPECT_EQ(read.Source.CardNo, card);
    EXPECT_THAT(read.Target.LinkAlarmOut, ElementsAre(1, 2, 3));
    EXPECT_THAT(read.Target.LinkDoorCloseAlways, ElementsAre(4));
    EXPECT_THAT(read.Target.LinkDoorClose, IsEmpty());
    // A search for an unknown Id also answers true and leaves the struct alone, so it still holds
    // r'1 from the search before. A caller must look at the Id to know whether a rule was found.
    ASSERT_TRUE(Manager()->FinkLinkByLinkId("none", read));
    EXPECT_EQ(read.Id, "r'1");

    // Doubled and trailing commas written by earlier clients add no number.
    Entity()->Execute("UPDATE CrossDeviceLinkCfg SET LinkDoorOpen = ? WHERE Id = ?", {"1,,3,", "r2"});
    std::vector<CrossDeviceLinkCfgStruct> byCard;
    // The UPDATE went around the manager, so the session is asked directly: it reads the row,
    // while the index has not been reloaded.
    ASSERT_TRUE(CrossDeviceLinkCfgSession::QueryLinkByCardNo(byCard, "1"));
    ASSERT_EQ(byCard.size(), 1u);
    // The text "1,,3," splits into 1, nothing, 3, nothing, and the empty pieces are skipped
    // instead of being read as 0.
    EXPECT_THAT(byCard[0].Target.LinkDoorOpen, ElementsAre(1, 3));
}

class CrossDeviceLinkCfgUnreadableTest : public CrossDeviceLinkCfgFolderTest
{
protected:
    void SetUp() override
    {
        CrossDeviceLinkCfgFolderTest::SetUp();
        // The connection finds a folder where its file should be.
        std::filesystem::create_directory(PathOf("Entity"));
    }
    // As a member it is constructed before SetUp runs, so messages from the first failed opening
    // are captured too.
    tessel::test::CLogCapture m_log;
};

TEST_F(CrossDeviceLinkCfgUnreadableTest, ADatabaseThatCannotBeReadRefusesNewRules)
{
    // When the database cannot be read the total is given as 200 and the count of a host as 50, so
    // a failed count does not look like an empty table.
    EXPECT_EQ(Manager()->GetLinkCount(), 200);
    EXPECT_EQ(Manager()->GetLinkCount("A"), 50);
    std::string existing = "unchanged";
    // CheckUnique finds no duplicate when it cannot read, and leaves the output string alone. The
    // refusal comes from AddLink further down, not from this check.
    EXPECT_TRUE(Manager()->CheckUnique(existing, Rule("r2", "A", 1, 0, 0, "1", 2, "B")));
    EXPECT_EQ(existing, "unchanged");
    std::vector<CrossDeviceLinkCfgStruct> all;
    EXPECT_FALSE(Manager()->GetAllLink(all));
    EXPECT_FALSE(Manager()->InitManager());
    EXPECT_FALSE(Manager()->AddLink(Rule("r2", "A", 1, 0, 0, "2", 2, "B")));
    // The rule that was not stored is not in the index either, so index and table do not drift
    // apart.
    EXPECT_THAT(Found(Card("A", "2", 2)), IsEmpty());
    EXPECT_FALSE(m_log.LinesAt("FATAL").empty());
}
} // namespace
