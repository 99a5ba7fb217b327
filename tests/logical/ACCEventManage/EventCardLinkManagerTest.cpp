// The linkage rules kept on an access-control host, over the simulated gateway: reading, adding, changing and
// deleting with the documents the host receives, the source checks and free numbers, and the configuration
// envelope's replies and set documents.

#include "logical/ACCEventManage/EventCardLink/EventCardLinkManager.h"

#include "tests/support/LogCapture.h"

#include <Gantrel/DoorInfoParamsConfig.h>
#include <Gantrel/EventCardLinkConfig.h>
#include <Journal/Journal.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>
#include <Zebo/Sim.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using ACC::EventCardLinkManager;
using ACC::EventCardLinkStruct;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// This GUID also appears in the expected gateway calls and log text, which spell it out as ACS-1.
constexpr const char* kHost = "ACS-1";

// The manager keeps the rules of one host at a time, and the tests share it. A test that uses the
// list therefore first reads a host or sets the list itself.
EventCardLinkManager* Rules()
{
    return Tamber::CSingleton<EventCardLinkManager>::Instance();
}

// The gateway calls made since the last Clear, as "name(args)".
std::vector<std::string> GatewayCalls()
{
    // The journal keeps the order of the calls, so comparing this list checks both which calls
    // were made and their sequence. The arguments of a set call show host and command but not the
    // document.
    std::vector<std::string> calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        // Searching backwards from position 0 can match only at the start of the name, which makes
        // this a prefix test.
        if (entry.name.rfind("Zebo_", 0) == 0)
        {
            calls.push_back(entry.name + "(" + entry.args + ")");
        }
    }
    return calls;
}

ZeboSim::Rule HostRule(int id, const std::map<std::string, std::string>& values)
{
    // The id goes in first and insert does not overwrite, so an "id" among the values would lose
    // to the number given.
    ZeboSim::Rule rule = {{"id", std::to_string(id)}};
    rule.insert(values.begin(), values.end());
    return rule;
}

// A card rule as the source editor fills it.
EventCardLinkStruct CardRule(int number, const std::string& card)
{
    // Fields not set here keep their defaults, which the document shows as 0 or as empty
    // attributes. With number 2 and card 10086 this rule gives exactly kCardRuleDocument.
    EventCardLinkStruct link;
    link.iLinkNo = number;
    link.strHostGuid = kHost;
    link.iMode = 1;
    link.strCardNo = card;
    link.iEventSourceID = 2;
    link.strAlarmOutsOn = "1,3";
    link.bCapturePic = true;
    return link;
}

// The comparison is character for character, so attribute order, indentation and the final line
// break all count. The model attribute carries iMode, and the flag bCapturePic appears as
// capturePic="1".
const char* const kCardRuleDocument = R"(<?xml version="1.0" encoding="UTF-8" ?>
<table>
    <head version="1.0" charset="utf-8" />
    <params configCmd="4012" />
    <data>
        <linkageBasic id="2" model="1" cardNo="10086" mac="" mainEventType="0" subEventType="0" eventSourceID="2" />
        <linkageInfo alarmOuts="1,3" alarmOutsClose="" openDoors="" closeDoors="" normalOpens="" normalCloses="" mainDevBuzzer="0" mainDevBuzzerClose="0" readerBuzzers="" readerBuzzersClose="" alarmIns="" alarmInsClose="" capturePic="1" recordVideo="0" audioPlayId="0" audioPlayMode="0" />
    </data>
</table>
)";

class EventCardLinkManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The simulated gateway outlives a single test, so the reset comes first and the seed
        // rules after it. The journal is cleared last, so that seeding does not show up among the
        // calls a test checks.
        ZeboSim::Reset();
        // Rule 1: the door bell of door 1 opens door 2; rule 3: card 555 at reader 1 sounds the host's buzzer;
        // number 5 holds only an audio ID, which is no rule.
        ZeboSim::SetRule(kHost, HostRule(1, {{"model", "0"},
                                             {"mainEventType", "2"},
                                             {"subEventType", std::to_string(0x30f09)},
                                             {"eventSourceID", "1"},
                                             {"openDoors", "2"}}));
        // This card rule deliberately carries a door event's code in subEventType. Reading it must
        // still give main and sub type 0, because in mode 1 the code does not decide the types.
        ZeboSim::SetRule(kHost, HostRule(3, {{"model", "1"},
                                             {"cardNo", "555"},
                                             {"subEventType", std::to_string(0x30f09)},
                                             {"eventSourceID", "1"},
                                             {"mainDevBuzzer", "1"}}));
        ZeboSim::SetRule(kHost, HostRule(5, {{"audioPlayId", "4"}}));
        Journal::Clear();
    }

    // The numbers come in list order, not sorted, so the tests can see where a rule was added or
    // removed.
    static std::vector<int> ListedNumbers()
    {
        std::vector<EventCardLinkStruct> links;
        Rules()->GetCurHostLinks(links);
        std::vector<int> numbers;
        for (const EventCardLinkStruct& link : links)
        {
            numbers.push_back(link.iLinkNo);
        }
        return numbers;
    }

    static std::string Document(const EventCardLinkStruct& link)
    {
        std::string xml;
        // EXPECT is used because an ASSERT needs a function that returns void. On failure the test
        // goes on with whatever text was made.
        EXPECT_TRUE(ACC::CreatXML(xml, link));
        return xml;
    }
};

TEST_F(EventCardLinkManagerTest, AHostIsReadNumberByNumberAndItsRulesFollowEachWrite)
{
    // The 8 is the highest number to read. The manager asks for numbers 1 to 8 one at a time,
    // including those with no rule.
    ASSERT_TRUE(Rules()->FinkLinkByHostId(kHost, 8));
    std::vector<std::string> reads;
    for (int n = 1; n <= 8; ++n)
    {
        reads.push_back("Zebo_GetDevConfig(ACS-1, 4011, " + std::to_string(n) + ")");
    }
    EXPECT_EQ(GatewayCalls(), reads);
    // Numbers without a rule are left out, and so is number 5, whose audio ID alone does not make
    // one.
    EXPECT_THAT(ListedNumbers(), ElementsAre(1, 3));
    EventCardLinkStruct door;
    ASSERT_TRUE(Rules()->FinkLinkByLinkId(kHost, 1, door));
    EXPECT_EQ(door.iMode, 0);
    EXPECT_EQ(door.iMainType, 2);
    // The host sends the single code 0x30f09 and no separate sub type. The manager turns it into
    // main type 2 and sub type 28 and keeps the code as well.
    EXPECT_EQ(door.iSubType, 28);
    EXPECT_EQ(door.iEventCode, 0x30f09);
    EXPECT_EQ(door.iEventSourceID, 1);
    EXPECT_EQ(door.strDoorsOpen, "2");
    EXPECT_EQ(door.strHostGuid, kHost);
    EventCardLinkStruct card;
    ASSERT_TRUE(Rules()->FinkLinkByLinkId(kHost, 3, card));
    EXPECT_EQ(card.strCardNo, "555");
    EXPECT_EQ(card.iMainType, 0);
    EXPECT_EQ(card.iSubType, 0);
    EXPECT_TRUE(card.bMainDevBuzzerOn);
    EXPECT_FALSE(card.bAudioPlayOn);
    // Numbers 1 and 3 are listed, so 2 is the smallest free one of the eight.
    EXPECT_EQ(Rules()->GetMinUsableNo(8), 2);

    // A new rule goes to the host as its document and joins the list.
    Journal::Clear();
    // The capture begins just before the rule is sent, so the last DEBUG line belongs to this
    // AddLink.
    tessel::test::CLogCapture log;
    ASSERT_TRUE(Rules()->AddLink(CardRule(2, "10086")));
    EXPECT_THAT(GatewayCalls(), ElementsAre("Zebo_SetDevConfig(ACS-1, 4012)"));
    EXPECT_EQ(ZeboSim::AcceptedDocuments(kHost).back(), kCardRuleDocument);
    EXPECT_EQ(Document(CardRule(2, "10086")), kCardRuleDocument);
    // The new rule joins at the end, behind 3, although its number is smaller. The list is not
    // sorted, and later rewrites follow this order.
    EXPECT_THAT(ListedNumbers(), ElementsAre(1, 3, 2));
    const auto lines = log.LinesAt("DEBUG");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().category, "ACC");
    // The bracketed prefix is compared in full, signature included, and the document follows it
    // unshortened. A change to the log text or to the document fails here.
    EXPECT_EQ(lines.back().message, std::string("[bool ACC::EventCardLinkManager::UpdateDeviceOneLink(ACC::"
                                                "EventCardLinkStruct &)]Device Guid:ACS-1,XML file:/n ") +
                                        kCardRuleDocument);

    // A listed number and an empty rule send nothing.
    Journal::Clear();
    EXPECT_FALSE(Rules()->AddLink(CardRule(3, "777")));
    EventCardLinkStruct empty;
    empty.strHostGuid = kHost;
    // Number 6 is free, so the refusal is due to the rule having no content, not to a clash of
    // numbers.
    empty.iLinkNo = 6;
    EXPECT_FALSE(Rules()->AddLink(empty));
    EXPECT_THAT(GatewayCalls(), IsEmpty());

    // A rewrite replaces the listed rule.
    EventCardLinkStruct changed = card;
    changed.strDoorsClose = "1";
    ASSERT_TRUE(Rules()->ModifyLink(changed));
    ASSERT_TRUE(Rules()->FinkLinkByLinkId(kHost, 3, card));
    // Both sides are checked: the manager's list here and the simulated host's stored values
    // below, where the same field is called closeDoors.
    EXPECT_EQ(card.strDoorsClose, "1");
    EXPECT_EQ(ZeboSim::Rules(kHost).at(3).at("closeDoors"), "1");

    // Deleting clears the host and writes the others again, in list order.
    Journal::Clear();
    // The rule is not removed by a delete of its own. Command 3999 clears the whole host, then
    // each remaining rule is sent with 4012: one clear and two writes for rules 3 and 2.
    ASSERT_TRUE(Rules()->DeleteLinkByLinkId(kHost, 1));
    EXPECT_THAT(GatewayCalls(), ElementsAre("Zebo_SetDevConfig(ACS-1, 3999)", "Zebo_SetDevConfig(ACS-1, 4012)",
                                            "Zebo_SetDevConfig(ACS-1, 4012)"));
    const auto accepted = ZeboSim::AcceptedDocuments(kHost);
    ASSERT_GE(accepted.size(), 2u);
    // The last but one document is rule 3 and the last is rule 2, which is the list order after
    // rule 1 was removed and not the order of the numbers.
    EXPECT_NE(accepted[accepted.size() - 2].find("<linkageBasic id=\"3\""), std::string::npos);
    EXPECT_EQ(accepted.back(), kCardRuleDocument);
    EXPECT_THAT(ListedNumbers(), ElementsAre(3, 2));
    std::vector<int> onHost;
    for (const auto& rule : ZeboSim::Rules(kHost))
    {
        onHost.push_back(rule.first);
    }
    // Number 5 is gone too. The clear wiped it, and since it was never listed, nothing wrote it
    // back.
    EXPECT_THAT(onHost, ElementsAre(2, 3));
    // Rule 1 is no longer listed, so a second deletion is refused.
    EXPECT_FALSE(Rules()->DeleteLinkByLinkId(kHost, 1));

    // A later read of the host gives what was written, field for field.
    ASSERT_TRUE(Rules()->FinkLinkByHostId(kHost, 8));
    EventCardLinkStruct readBack;
    ASSERT_TRUE(Rules()->FinkLinkByLinkId(kHost, 2, readBack));
    // Turning the rule back into its document compares the written fields in one step, so a field
    // lost on the way to the host or back would show.
    EXPECT_EQ(Document(readBack), kCardRuleDocument);
}

TEST_F(EventCardLinkManagerTest, DeletingTheOnlyRuleSendsOnlyTheClear)
{
    // SetCurHostLinks changes the manager's list without asking the host. The host still holds its
    // seeds while the list has just number 4.
    Rules()->SetCurHostLinks({CardRule(4, "1")});
    Journal::Clear();
    ASSERT_TRUE(Rules()->DeleteLinkByLinkId(kHost, 4));
    EXPECT_THAT(GatewayCalls(), ElementsAre("Zebo_SetDevConfig(ACS-1, 3999)"));
    // The clear covers the whole host: the seeds 1, 3 and 5 disappear although the list never
    // contained them.
    EXPECT_THAT(ZeboSim::Rules(kHost), IsEmpty());
    EXPECT_EQ(Rules()->GetLinkCount(), 0);
    // With nothing left in the list, deleting all rules of the host still counts as done.
    EXPECT_TRUE(Rules()->DeleteLinksByHostId(kHost));
}

TEST_F(EventCardLinkManagerTest, ARuleReadBackTakesItsTypesFromItsModeAndCode)
{
    // Number 6: an event rule with a code no event has; number 7: a MAC rule that carries a door event's code.
    ZeboSim::SetRule(kHost,
                     HostRule(6, {{"model", "0"}, {"subEventType", "1"}, {"eventSourceID", "1"}, {"openDoors", "1"}}));
    ZeboSim::SetRule(kHost, HostRule(7, {{"model", "2"},
                                         {"mac", "00:1A:2B:33:44:55"},
                                         {"subEventType", std::to_string(0x30f09)},
                                         {"closeDoors", "2"}}));
    ASSERT_TRUE(Rules()->FinkLinkByHostId(kHost, 8));
    // An event rule whose code is unknown is still listed. Leaving it out would make its number
    // look free and lose the rule at the next clear and rewrite.
    EXPECT_THAT(ListedNumbers(), ElementsAre(1, 3, 6, 7));
    EventCardLinkStruct unknown;
    ASSERT_TRUE(Rules()->FinkLinkByLinkId(kHost, 6, unknown));
    EXPECT_EQ(unknown.iMainType, -1);
    EXPECT_EQ(unknown.iSubType, -1);
    // The types become -1, but the code stays as the host sent it.
    EXPECT_EQ(unknown.iEventCode, 1);
    EventCardLinkStruct mac;
    ASSERT_TRUE(Rules()->FinkLinkByLinkId(kHost, 7, mac));
    // In mode 2 the types are 0 whatever the code says. They are not -1, which marks an event rule
    // with an unknown code.
    EXPECT_EQ(mac.iMainType, 0);
    EXPECT_EQ(mac.iSubType, 0);
    EXPECT_EQ(mac.iEventCode, 0x30f09);

    // A number that is not listed is not deleted, and a read of no numbers empties the list unasked.
    Journal::Clear();
    EXPECT_FALSE(Rules()->DeleteLinkByLinkId(kHost, 2));
    // With an upper number of 0 there is nothing to read: the answer is false, no call goes out,
    // and the four rules listed before are dropped.
    EXPECT_FALSE(Rules()->FinkLinkByHostId(kHost, 0));
    EXPECT_THAT(GatewayCalls(), IsEmpty());
    EXPECT_EQ(Rules()->GetLinkCount(), 0);
}

TEST_F(EventCardLinkManagerTest, ANumberThatCannotBeReadIsNeverHandedOutNorCleared)
{
    // Reading number 2 now fails with result -1 and error 1-7, while the other numbers still
    // answer.
    ZeboSim::FailRuleRead(kHost, 2, -1, 1, 7);
    // One unreadable number does not fail the whole read. The rules that could be read are listed,
    // and the error stays behind for the caller.
    ASSERT_TRUE(Rules()->FinkLinkByHostId(kHost, 4));
    EXPECT_THAT(ListedNumbers(), ElementsAre(1, 3));
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 7}));
    // Numbers 1 and 3 are listed and 2 may hold a rule that could not be seen, so 4 is the first
    // one known to be free. With a capacity of 3 nothing is left and the answer is 0.
    EXPECT_EQ(Rules()->GetMinUsableNo(4), 4);
    EXPECT_EQ(Rules()->GetMinUsableNo(3), 0);

    // The stored error is set to zero so that the 1-7 found below must have been put there by the
    // refusals, not by the earlier read.
    Tamber::Error::SetLastError(0, 0);
    Journal::Clear();
    // Deleting means clearing the host and writing back the listed rules. A rule at number 2 could
    // not be written back because its content is unknown, so the deletion is refused before a call
    // is made.
    EXPECT_FALSE(Rules()->DeleteLinkByLinkId(kHost, 1));
    EXPECT_FALSE(Rules()->UpdateDeviceLinks(kHost));
    EXPECT_THAT(GatewayCalls(), IsEmpty());
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 7}));
    EXPECT_THAT(ListedNumbers(), ElementsAre(1, 3));
    EXPECT_EQ(ZeboSim::Rules(kHost).size(), 3u);

    // A host whose every number fails offers none.
    ZeboSim::SetGetConfigResult(-1, 1, 9);
    // When no number at all can be read the result is false, the list is empty and no number is
    // offered, in contrast to the partial failure above.
    EXPECT_FALSE(Rules()->FinkLinkByHostId(kHost, 3));
    EXPECT_EQ(Rules()->GetLinkCount(), 0);
    EXPECT_EQ(Rules()->GetMinUsableNo(3), 0);
    EXPECT_FALSE(Rules()->FinkLinkByHostId(kHost, 0));
}

TEST_F(EventCardLinkManagerTest, RefusedWritesTellTheTruthWithTheGatewaysError)
{
    ASSERT_TRUE(Rules()->FinkLinkByHostId(kHost, 8));
    // A refused clear: the host still holds every rule, so the rule stays listed.
    ZeboSim::SetSetConfigResult("3999", -1, 1, 23);
    Tamber::Error::SetLastError(0, 0);
    // The clear comes before the rewrites, so when it is refused nothing has changed on the host.
    // The list then stays as it was and still agrees with the host.
    EXPECT_FALSE(Rules()->DeleteLinkByLinkId(kHost, 1));
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 23}));
    EXPECT_THAT(ListedNumbers(), ElementsAre(1, 3));
    EXPECT_EQ(ZeboSim::Rules(kHost).size(), 3u);

    // The clear goes through, a rewrite does not: the rule is gone and the answer says the host lost one.
    ZeboSim::SetSetConfigResult("3999", 0);
    // The commands get separate results: 3999 succeeds again while each 4012 write fails with
    // 1-41.
    ZeboSim::SetSetConfigResult("4012", -1, 1, 41);
    Tamber::Error::SetLastError(0, 0);
    EXPECT_FALSE(Rules()->DeleteLinkByLinkId(kHost, 1));
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 41}));
    // Rule 1 leaves the list because the clear removed it from the host. Rule 3 stays listed
    // although its rewrite was refused, so its content is still known.
    EXPECT_THAT(ListedNumbers(), ElementsAre(3));

    // A refused change keeps the listed rule.
    EventCardLinkStruct changed;
    ASSERT_TRUE(Rules()->FinkLinkByLinkId(kHost, 3, changed));
    // The struct is the test's own copy, so this edit does not reach the listed rule; it would do
    // so only through a ModifyLink that succeeds.
    changed.strCardNo = "556";
    Tamber::Error::SetLastError(0, 0);
    EXPECT_FALSE(Rules()->ModifyLink(changed));
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 41}));
    EventCardLinkStruct listed;
    ASSERT_TRUE(Rules()->FinkLinkByLinkId(kHost, 3, listed));
    EXPECT_EQ(listed.strCardNo, "555");
    // A refused addition does not join the list either, so number 2 stays unused there.
    EXPECT_FALSE(Rules()->AddLink(CardRule(2, "10086")));
    EXPECT_THAT(ListedNumbers(), ElementsAre(3));
    EXPECT_FALSE(Rules()->UpdateDeviceLinks(kHost));
}

TEST_F(EventCardLinkManagerTest, SourceClashesFollowTheMode)
{
    // Starts from a complete card rule and overwrites the source fields. The rules compared then
    // have equal targets, and a clash can come from the source alone.
    const auto rule =
        [](int number, int mode, int main, int sub, int source, const std::string& card, const std::string& mac)
    {
        EventCardLinkStruct link = CardRule(number, card);
        link.iMode = mode;
        link.iMainType = main;
        link.iSubType = sub;
        link.iEventSourceID = source;
        link.strMac = mac;
        return link;
    };
    // One listed rule for each mode: number 1 an event at source 1, number 2 a card at source 2,
    // number 3 a MAC.
    Rules()->SetCurHostLinks(
        {rule(1, 0, 2, 28, 1, "", ""), rule(2, 1, 0, 0, 2, "10086", ""), rule(3, 2, 0, 0, 0, "", "00:1A:2B:33:44:55")});
    const struct
    {
        EventCardLinkStruct link;
        // Mode 0 compares main type, sub type and source; mode 1 card and source, so types 5 and 5
        // still clash with rule 2; mode 2 the MAC alone, so source 4 still clashes with rule 3.
        // Texts are compared exactly: a trailing space or lower-case letters make a different
        // source. Modes -1 and 3 clash with nothing.
        int clash; // 0: unique
    } cases[] = {
        {rule(9, 0, 2, 28, 1, "", ""), 1},
        {rule(9, 0, 2, 28, 2, "", ""), 0},
        {rule(9, 0, 2, 27, 1, "", ""), 0},
        {rule(9, 1, 2, 28, 1, "", ""), 0},
        {rule(9, 1, 5, 5, 2, "10086", ""), 2},
        {rule(9, 1, 0, 0, 1, "10086", ""), 0},
        {rule(9, 1, 0, 0, 2, "10086 ", ""), 0},
        {rule(9, 2, 0, 0, 4, "", "00:1A:2B:33:44:55"), 3},
        {rule(9, 2, 0, 0, 0, "", "00:1a:2b:33:44:55"), 0},
        {rule(9, -1, 2, 28, 1, "", ""), 0},
        {rule(9, 3, 0, 0, 0, "", ""), 0},
    };
    for (const auto& c : cases)
    {
        // CheckUnique may write to the rule it is given, so it gets a copy of the constant case.
        EventCardLinkStruct link = c.link;
        int existing = -5;
        EXPECT_EQ(Rules()->CheckUnique(existing, link), c.clash == 0) << link.iMode << " " << link.strCardNo;
        // The starting value -5 is no rule number, which shows that the output is left alone when
        // the source is unique.
        EXPECT_EQ(existing, c.clash == 0 ? -5 : c.clash);
        // On a clash the candidate itself also takes the number of the existing rule: 9 becomes 1
        // against the listed door event. Without a clash it stays 9.
        EXPECT_EQ(link.iLinkNo, c.clash == 0 ? 9 : c.clash);
    }
    Rules()->SetCurHostLinks({});
    EventCardLinkStruct any = rule(9, 0, 2, 28, 1, "", "");
    int existing = 0;
    EXPECT_TRUE(Rules()->CheckUnique(existing, any));
}

TEST_F(EventCardLinkManagerTest, TheSmallestFreeNumberIsHandedOut)
{
    // Numbers run from 1 to the capacity, and 0 means none is free. A full list and a capacity of
    // 0 or less give 0. A listed 7 does not matter for a capacity of 4, and the entries 0 and -1
    // take up no number, so 0, -1 and 2 leave 1 free.
    const struct
    {
        std::vector<int> listed;
        int capacity;
        int free;
    } cases[] = {
        {{1, 2, 4}, 4, 3}, {{1, 2, 3, 4}, 4, 0}, {{7}, 4, 1}, {{}, 0, 0}, {{}, -3, 0}, {{0, -1, 2}, 2, 1}, {{}, 1, 1},
    };
    for (const auto& c : cases)
    {
        std::vector<EventCardLinkStruct> links;
        for (int number : c.listed)
        {
            links.push_back(CardRule(number, std::to_string(number)));
        }
        Rules()->SetCurHostLinks(links);
        EXPECT_EQ(Rules()->GetMinUsableNo(c.capacity), c.free) << c.capacity;
    }
}

TEST_F(EventCardLinkManagerTest, AReadStartsEmptyForEachHost)
{
    // The second host's reply leaves out every target key.
    ZeboSim::SetRule("ACS-2", HostRule(1, {{"model", "1"}, {"cardNo", "1"}, {"capturePic", "1"}}));
    // The raw reply replaces the document the simulator would build from the rule, which is how
    // keys can be missing from it.
    ZeboSim::SetRawReply("ACS-2", "4011",
                         R"(<table><data><devparam cfgKey="model" cfgValue="1"/>)"
                         R"(<devparam cfgKey="capturePic" cfgValue="1"/></data></table>)");
    // Both reads go through the same configuration object. Values left from the first host would
    // therefore appear wherever the second reply has no key of its own.
    gnt::CEventCardLinkConfig* config = Tamber::CSingleton<gnt::CEventCardLinkConfig>::Instance();
    gnt::EventOrCardLinkageParameters first;
    first.iLinkageID = 1;
    ASSERT_TRUE(config->GetConfigParams(kHost, first));
    EXPECT_EQ(first.strOpenDoors, "2");
    gnt::EventOrCardLinkageParameters second;
    second.iLinkageID = 1;
    ASSERT_TRUE(config->GetConfigParams("ACS-2", second));
    // The first host gave "2" for this field. The empty text shows that the missing key was not
    // filled from the earlier reply.
    EXPECT_EQ(second.strOpenDoors, "");
    EXPECT_EQ(second.iSubEventType, 0);
    EXPECT_EQ(second.iEventSourceID, 0);
    EXPECT_EQ(second.iCapturePic, 1);
    EXPECT_EQ(config->ParsedValues().count("openDoors"), 0u);

    // A set rule reads back field for field.
    second.iLinkageID = 6;
    // Model 1 and capturePic 1 are still in the struct from the reply, so with the card number
    // added it goes out as a card rule under number 6.
    second.strCardNo = "42";
    second.strAlarmOuts = "2";
    ASSERT_TRUE(config->SetConfigParams(kHost, second));
    gnt::EventOrCardLinkageParameters back;
    back.iLinkageID = 6;
    ASSERT_TRUE(config->GetConfigParams(kHost, back));
    EXPECT_EQ(back.strCardNo, "42");
    EXPECT_EQ(back.strAlarmOuts, "2");
    EXPECT_EQ(back.iModel, 1);
    EXPECT_EQ(back.iCapturePic, 1);
}

// The envelope over a configuration class of the test's own, to reach the reply parser and the set document.
struct ProbeParams
{
    std::map<std::string, gnt::ZeboConfigValue> values;
};

class CProbeConfig : public gnt::AbstractZeboConfigParams<ProbeParams>
{
public:
    // PrepareParams has to come first, since it supplies the head and the values from which
    // CreateParamsXML builds the document. No gateway is involved, so the text can be checked by
    // itself.
    void SetValues(const ProbeParams& params)
    {
        PrepareParams(params);
        CreateParamsXML();
    }

protected:
    void CreateRequestXML() override { m_strRequestXML = gnt::details::ConfigRequest("4011", "linkageID", 1); }
    // Nothing is copied into the parameters, because the tests look at the parsed key and value
    // pairs directly.
    void FillConfigParams(ProbeParams&) override {}
    void PrepareParams(const ProbeParams& params) override
    {
        // A short head keeps the expected text readable. The closing data and table tags are added
        // by the envelope, not by this class.
        m_strSetHeadXML = "<head>";
        m_mapSetValues = params.values;
    }
};

TEST(ZeboConfigEnvelopeTest, RepliesAreReadByTheirKeys)
{
    // A reply counts as parsed when it is well-formed and has a data element, even an empty one.
    // The name of the root does not matter. Empty text, a cut-off document and a table without
    // data are refused.
    const struct
    {
        const char* reply;
        bool parsed;
        // For a repeated key the last value wins. An empty or absent cfgValue is replaced by
        // optValue, so "a" becomes "x". Entries with no key or an empty one are skipped.
        // RequestXml is stored under its own element name with its text as the value, and whatever
        // the other elements are called, their attributes decide.
        std::map<std::string, std::string> values;
    } cases[] = {
        {"<table><data/></table>", true, {}},
        {"<t><data><devparam cfgKey=\"a\" cfgValue=\"1\"/><devparam cfgKey=\"a\" cfgValue=\"2\"/></data></t>",
         true,
         {{"a", "2"}}},
        {"<t><data><x cfgKey=\"a\" cfgValue=\"\" optValue=\"x\"/><x cfgKey=\"b\" optValue=\"y\"/></data></t>",
         true,
         {{"a", "x"}, {"b", "y"}}},
        {"<t><data><devparam cfgValue=\"1\"/><devparam cfgKey=\"\" cfgValue=\"2\"/></data></t>", true, {}},
        {"<t><data><RequestXml>inner</RequestXml><devparam cfgKey=\"a\" cfgValue=\"1\"/></data></t>",
         true,
         {{"RequestXml", "inner"}}},
        {"<t><data><RequestXml/></data></t>", true, {{"RequestXml", ""}}},
        {"<table><params/></table>", false, {}},
        {"", false, {}},
        {"<table><data>", false, {}},
    };
    for (const auto& c : cases)
    {
        // A new object for each case keeps the values of one reply from showing up in the next.
        CProbeConfig probe;
        tessel::test::CLogCapture log;
        EXPECT_EQ(probe.ParseParamsXML(c.reply), c.parsed) << c.reply;
        EXPECT_EQ(probe.ParsedValues(), c.values) << c.reply;
    }
    CProbeConfig probe;
    tessel::test::CLogCapture log;
    EXPECT_FALSE(probe.ParseParamsXML("<table><data>"));
    const auto errors = log.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].category, "gnt");
    // Only the start of the message is compared. It quotes the rejected reply, and what follows is
    // the parser's own wording, which may differ between library versions.
    EXPECT_EQ(errors[0].message.rfind("Failed to parse szParamsXML [<table><data>]. error msg [", 0), 0u)
        << errors[0].message;
}

TEST(ZeboConfigEnvelopeTest, TheSetDocumentCannotBeRewrittenByItsValues)
{
    CProbeConfig probe;
    probe.SetValues({});
    // Without values the head is followed directly by the closing tags.
    EXPECT_EQ(probe.SetXML(), "<head></data></table>");
    // The pairs are given as b, then a, but the map sorts them, so a gets id 1 and b gets id 2. In
    // each pair the first text becomes cfgValue and the second optValue.
    probe.SetValues({{{"b", {"2", ""}}, {"a", {"1\" id=\"9", "<x>&'"}}}});
    // The quote in the first value would end the attribute and start a second id. Written as
    // &quot; it stays part of the value, and the angle brackets, ampersand and apostrophe of the
    // second are escaped likewise.
    EXPECT_EQ(probe.SetXML(), "<head>"
                              "<devparam id = \"1\" cfgKey = \"a\" cfgValue = \"1&quot; id=&quot;9\" "
                              "optValue = \"&lt;x&gt;&amp;&apos;\" option=\"\"/>"
                              "<devparam id = \"2\" cfgKey = \"b\" cfgValue = \"2\" optValue = \"\" option=\"\"/>"
                              "</data></table>");
}

TEST(ZeboConfigEnvelopeTest, AFailedReadStoresTheGatewaysError)
{
    ZeboSim::Reset();
    // The three numbers are the call's result and the two parts of the error, which are stored as
    // 1 and 12 and logged as 1-12.
    ZeboSim::SetGetConfigResult(-1, 1, 12);
    tessel::test::CLogCapture log;
    gnt::DoorConfigParameters door;
    door.iDoorNo = 2;
    EXPECT_FALSE(Tamber::CSingleton<gnt::CDoorInfoParamsConfig>::Instance()->GetConfigParams("ACS-9", door));
    EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, 12}));
    const auto errors = log.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "Failed to Zebo_GetDevConfig. Device [ACS-9], ErrorCode [1-12].");

    ZeboSim::SetGetConfigResult(0);
    ZeboSim::SetRawReply("ACS-9", "4020", "<table/>");
    // The call itself succeeds now, but a reply without a data element still makes the read fail.
    EXPECT_FALSE(Tamber::CSingleton<gnt::CDoorInfoParamsConfig>::Instance()->GetConfigParams("ACS-9", door));
    // An empty raw reply turns the replacement off again, so the door texts set next reach the
    // reader through the simulator's own document.
    ZeboSim::SetRawReply("ACS-9", "4020", "");
    ZeboSim::SetDoorTexts("ACS-9", 2, "first", "second");
    ASSERT_TRUE(Tamber::CSingleton<gnt::CDoorInfoParamsConfig>::Instance()->GetConfigParams("ACS-9", door));
    EXPECT_EQ(door.strCardText1, "first");
    EXPECT_EQ(door.strCardText2, "second");
    EXPECT_EQ(door.iOpenDuration, 5);
}
} // namespace

namespace
{
// The demo's hosts as the plug-in makes them known: their seed rules read back as the tab lists them.
TEST(ZeboHostWorldTest, SeededHostsHoldTheDemoRules)
{
    // The last argument of AddHost decides whether the host starts with demo rules: acs-3 is added
    // with false and turns out to have none.
    ZeboSim::Reset();
    ZeboSim::AddHost("acs-1", "ACS Controller 1", ZeboSim::HostKind::AccessController, true);
    ZeboSim::AddHost("acs-2", "ACS Controller 2", ZeboSim::HostKind::DoorController, true);
    ZeboSim::AddHost("acs-3", "Bare", ZeboSim::HostKind::AccessController, false);
    EXPECT_THAT(ZeboSim::HostGuids(), ElementsAre("acs-1", "acs-2", "acs-3"));
    EXPECT_EQ(ZeboSim::HostName("acs-2"), "ACS Controller 2");

    ASSERT_TRUE(Rules()->FinkLinkByHostId("acs-1", 8));
    std::vector<EventCardLinkStruct> links;
    Rules()->GetCurHostLinks(links);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].iMode, 0);
    EXPECT_EQ(links[0].iMainType, 2);
    EXPECT_EQ(links[0].iSubType, 28);
    EXPECT_EQ(links[0].iEventSourceID, 1);
    EXPECT_EQ(links[1].iMode, 1);
    EXPECT_EQ(links[1].strCardNo, "10086");
    EXPECT_EQ(links[1].iEventSourceID, 2);
    EXPECT_EQ(links[2].iMode, 2);
    EXPECT_EQ(links[2].strMac, "00:1A:2B:33:44:55");
    // Three rules are listed and 4 is the smallest free number, so the seeds occupy 1 to 3 without
    // a gap.
    EXPECT_EQ(Rules()->GetMinUsableNo(8), 4);

    ASSERT_TRUE(Rules()->FinkLinkByHostId("acs-2", 8));
    // The vector still holds the three rules of acs-1. A size of 2 afterwards shows that the call
    // replaces the content instead of appending to it.
    Rules()->GetCurHostLinks(links);
    ASSERT_EQ(links.size(), 2u);
    for (const EventCardLinkStruct& link : links)
    {
        // A door controller links only doors and audio.
        EXPECT_TRUE(link.strAlarmOutsOn.empty() && link.strReaderBuzzersOn.empty() && !link.bMainDevBuzzerOn &&
                    !link.bCapturePic);
        EXPECT_FALSE(link.strDoorsOpen.empty());
    }
    EXPECT_EQ(links[0].iAudioID, 1);

    ASSERT_TRUE(Rules()->FinkLinkByHostId("acs-3", 8));
    EXPECT_EQ(Rules()->GetLinkCount(), 0);
    gnt::DoorConfigParameters door;
    // The door number is set before the read because it selects which door of the host is asked
    // for.
    door.iDoorNo = 2;
    ASSERT_TRUE(Tamber::CSingleton<gnt::CDoorInfoParamsConfig>::Instance()->GetConfigParams("acs-1", door));
    EXPECT_EQ(door.strCardText1, "880002");
    EXPECT_EQ(door.strCardText2, "990002");
    // The simulator's state is shared by the whole test program, so the demo hosts are removed
    // again for whatever runs next.
    ZeboSim::Reset();
}
} // namespace
