/*
 * Hands made-up behaviour records to two alarm factories, one taking a single event per record and
 * one a list of rule flags, and checks the alarms they produce. Receive passes a record to a
 * factory and ProduceIntel then returns the finished alarms in posting order, so one call can
 * collect several hand-overs. The table-driven tests collect after every case, which keeps one
 * case's alarms out of the next. Expected values are alarm types, channel GUIDs and picture URLs,
 * and an empty result stands for a record that makes no alarm.
 */
#include "logical/Alarm/RuleAlarmFactory.h"
#include "logical/Alarm/VCAAlarmFactory.h"
#include "tests/logical/Alarm/IntelFactoryFixture.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace tessel
{
namespace
{
using test::IntelSeen;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

constexpr int kVCACommand = 0x1102;
constexpr int kRuleCommand = 0x1107;

// gtest builds a new fixture for each test, so both factories start unused every time and nothing
// handed over in one test can show up in another.
class BehaviourAlarmFactoryTest : public test::CIntelChannelTest
{
protected:
    void SetUp() override
    {
        CIntelChannelTest::SetUp();
        // Channel 0 exists here, so a look-up that ends on number 0 shows as "ch-0" and can be
        // told from one that finds nothing. Channel 9 is left out on purpose: the tables use it as
        // the unknown channel.
        AddChannels({0, 2, 5, 7, 40});
    }

    static DAXO_VCA_ALARM VCARecord(unsigned short eventType)
    {
        // Everything not set below stays zero: no smart flag, no extended channel, no picture and
        // an empty target rectangle. A case therefore sets only the fields it is about.
        DAXO_VCA_ALARM record{};
        record.wEventType = eventType;
        record.byIPChannel = kChannelNo;
        return record;
    }

    // One event, produced on its own so that no two cases merge into one alarm.
    std::vector<IntelSeen> ProduceVCA(DAXO_VCA_ALARM record)
    {
        Receive(m_vca, kVCACommand, record);
        return ProduceIntel();
    }

    // Keeps the order and the duplicates, so comparing the result with a list also checks how many
    // alarms were made.
    static std::vector<int> Types(const std::vector<IntelSeen>& seen)
    {
        std::vector<int> types;
        for (const IntelSeen& alarm : seen)
        {
            types.push_back(alarm.type);
        }
        return types;
    }

    static std::vector<std::string> Channels(const std::vector<IntelSeen>& seen)
    {
        std::vector<std::string> channels;
        for (const IntelSeen& alarm : seen)
        {
            channels.push_back(alarm.objectGUID);
        }
        return channels;
    }

    CVCAAlarmFactory m_vca;
    CRuleAlarmFactory m_rule;
};

// The smart flag matters only for some events: event 1 gives 901 with flag 1, 100001 with flag 0
// and nothing with flag 2, while event 6 gives 100006 with flag 1 or 2. Event 26 is decided by the
// lecture state and event 27 by the answering state; the other state alone makes no alarm. Those
// states take 100033 to 100036, so events 35 to 38 land two higher, at 100037 to 100040.
TEST_F(BehaviourAlarmFactoryTest, EventTypeSmartFlagAndStatesChooseTheAlarmType)
{
    const struct
    {
        unsigned short eventType;
        unsigned char smart;
        unsigned char lecture;
        unsigned char answering;
        int type; // 0: no alarm
    } cases[] = {
        {1, 1, 0, 0, 901},     {1, 0, 0, 0, 100001},  {1, 2, 0, 0, 0},       {2, 1, 0, 0, 1103},
        {3, 1, 0, 0, 1104},    {4, 1, 0, 0, 904},     {4, 0, 0, 0, 100004},  {5, 1, 0, 0, 1105},
        {6, 2, 0, 0, 100006},  {6, 1, 0, 0, 100006},  {7, 1, 0, 0, 1107},    {8, 1, 0, 0, 1106},
        {9, 1, 0, 0, 1108},    {9, 0, 0, 0, 100009},  {10, 1, 0, 0, 100010}, {12, 0, 0, 0, 100012},
        {13, 1, 0, 0, 1109},   {13, 0, 0, 0, 100013}, {14, 1, 0, 0, 1110},   {14, 3, 0, 0, 0},
        {15, 1, 0, 0, 100015}, {17, 0, 0, 0, 100017}, {18, 0, 0, 0, 100018}, {20, 0, 0, 0, 100020},
        {25, 0, 0, 0, 100025}, {26, 0, 1, 0, 100033}, {26, 0, 2, 0, 100034}, {26, 0, 0, 1, 0},
        {26, 1, 3, 2, 0},      {27, 0, 0, 1, 100035}, {27, 0, 0, 2, 100036}, {27, 0, 1, 0, 0},
        {27, 0, 2, 3, 0},      {29, 0, 0, 0, 100029}, {32, 0, 0, 0, 100032}, {35, 0, 0, 0, 100037},
        {36, 1, 0, 0, 100038}, {37, 0, 0, 0, 100039}, {38, 2, 0, 0, 100040}, {0, 1, 1, 1, 0},
        {19, 0, 0, 0, 0},      {28, 0, 0, 0, 0},      {33, 0, 0, 0, 0},      {34, 0, 0, 0, 0},
        {39, 1, 0, 0, 0},      {65535, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        DAXO_VCA_ALARM record = VCARecord(c.eventType);
        record.bySmart = c.smart;
        record.byLectureState = c.lecture;
        record.byAnswerState = c.answering;
        const auto seen = ProduceVCA(record);
        // Type 0 becomes an empty list, so such a case demands that no alarm comes out, not that
        // one comes out with type 0.
        const std::vector<int> expected = c.type != 0 ? std::vector<int>{c.type} : std::vector<int>{};
        // The casts to int matter for the message: an unsigned char would be streamed as a
        // character and not as a number.
        EXPECT_EQ(Types(seen), expected) << "event " << c.eventType << ", smart " << int(c.smart) << ", lecture "
                                         << int(c.lecture) << ", answering " << int(c.answering);
    }
}

// A number of 0 counts as not given. The extended channel wins over the IP channel, and the device
// channel is used only for events 18, 35 and 36 when both others are 0; event 37 with the same
// numbers stays on channel 0. A number that is given but unknown does not fall through: extended 9
// with IP channel 3 makes no alarm, although channel 3 exists.
TEST_F(BehaviourAlarmFactoryTest, ExtendedThenIPChannelWithTheDeviceChannelForThreeTypes)
{
    const struct
    {
        unsigned short eventType;
        unsigned short extended;
        unsigned char ip;
        unsigned char device;
        const char* channel; // null: no alarm
    } cases[] = {
        {1, 7, 3, 2, "ch-7"},    {1, 0, 3, 2, "ch-guid"}, {1, 0, 0, 2, "ch-0"},  {18, 0, 0, 2, "ch-2"},
        {35, 0, 0, 2, "ch-2"},   {36, 0, 0, 2, "ch-2"},   {37, 0, 0, 2, "ch-0"}, {18, 0, 5, 2, "ch-5"},
        {18, 40, 0, 2, "ch-40"}, {1, 9, 3, 2, nullptr},   {6, 0, 9, 2, nullptr}, {18, 0, 0, 9, nullptr},
    };
    for (const auto& c : cases)
    {
        DAXO_VCA_ALARM record = VCARecord(c.eventType);
        record.wChannelEx = c.extended;
        record.byIPChannel = c.ip;
        record.byChannel = c.device;
        const auto seen = ProduceVCA(record);
        // A null channel turns into an empty list, so the comparison covers both the alarm count
        // and the channel.
        const std::vector<std::string> expected =
            c.channel != nullptr ? std::vector<std::string>{c.channel} : std::vector<std::string>{};
        const std::vector<std::string> channels = Channels(seen);
        EXPECT_EQ(channels, expected) << "event " << c.eventType << ", extended " << c.extended << ", IP " << int(c.ip)
                                      << ", device " << int(c.device);
    }
}

// Transfer type 1 alone makes a URL record, even when no picture bytes come with it; the URL is
// then empty. With types 0 and 2 the bytes are ignored, and the target rectangle is not reported
// as valid even when it is set.
TEST_F(BehaviourAlarmFactoryTest, UrlPicturesMakeUrlRecordsAndOtherPicturesNone)
{
    test::CPictureStore store;
    test::CPictureMarks marks(store);
    const std::string url = "http://10.0.0.5/pic/1.jpg";
    // The explicit length keeps the zero in the middle: without it the string would end after
    // "abc". The URL taken from these seven bytes is expected to stop at the zero.
    const std::string withZero("abc\0def", 7);
    const std::string bytes(50000, '\x7f');
    const struct
    {
        unsigned short eventType;
        unsigned char lecture;
        unsigned char transfer;
        const std::string* picture; // null: no picture bytes
        // Lets a case announce fewer bytes than the picture has: 5 cuts the address down to
        // "http:".
        unsigned int length;        // 0: the picture's length
        // Otherwise the index of the single byte that is set. Bytes 0 and 15 are both tried, since
        // one non-zero byte at either place must be enough to make the rectangle valid.
        int targetByte;             // -1: the rectangle is all zero
        bool urlRecord;
        const char* url;
        bool infoValid;
    } cases[] = {
        {1, 0, 1, &url, 0, -1, true, url.c_str(), false},  {1, 0, 1, &url, 0, 15, true, url.c_str(), true},
        {4, 0, 1, &url, 0, 0, true, url.c_str(), true},    {1, 0, 1, nullptr, 0, -1, true, "", false},
        {1, 0, 1, &url, 5, -1, true, "http:", false},      {1, 0, 1, &withZero, 0, -1, true, "abc", false},
        {15, 0, 1, &url, 0, -1, true, url.c_str(), false}, {32, 0, 1, &url, 0, -1, true, url.c_str(), false},
        {26, 1, 1, &url, 0, -1, true, url.c_str(), false}, {1, 0, 0, &bytes, 0, 7, false, "", false},
        {1, 0, 2, &url, 0, 7, false, "", false},
    };
    for (const auto& c : cases)
    {
        DAXO_VCA_ALARM record = VCARecord(c.eventType);
        record.byLectureState = c.lecture;
        record.byPicTransType = c.transfer;
        // The record holds only a pointer into this buffer, so the buffer has to live until
        // ProduceVCA has returned.
        std::vector<char> picture;
        if (c.picture != nullptr)
        {
            picture.assign(c.picture->begin(), c.picture->end());
            record.pImage = picture.data();
            record.dwPicDataLen = c.length != 0 ? c.length : static_cast<unsigned int>(picture.size());
        }
        if (c.targetByte >= 0)
        {
            record.byTargetRect[c.targetByte] = 0x3F;
        }
        const auto seen = ProduceVCA(record);
        // An assertion and not an expectation, because the lines below read the first element.
        ASSERT_EQ(seen.size(), 1u) << "event " << c.eventType << ", transfer " << int(c.transfer);
        EXPECT_EQ(seen[0].urlRecord, c.urlRecord) << "event " << c.eventType << ", transfer " << int(c.transfer);
        EXPECT_EQ(seen[0].objectType, c.urlRecord ? IAlarm::OBJECT_CHANNEL_URL : IAlarm::OBJECT_CHANNEL);
        EXPECT_EQ(seen[0].url, c.url) << "event " << c.eventType;
        EXPECT_EQ(seen[0].infoValid, c.infoValid) << "event " << c.eventType << ", byte " << c.targetByte;
        EXPECT_EQ(seen[0].picID, ALARM_NO_ID);
        EXPECT_EQ(seen[0].picID2, ALARM_NO_ID);
    }
    // Picture bytes never reach the picture store.
    EXPECT_TRUE(marks.HeldSinceMark().empty());
}

// The event and the rule are handed to different factories before anything is collected, so this
// also checks that alarms of both come back in posting order.
TEST_F(BehaviourAlarmFactoryTest, RecordsCarryTheChannelRecordAndTheClientsTime)
{
    // Read before the hand-over, and read again after production, so the alarm's time must lie
    // between two readings of the local clock.
    const std::time_t before = std::time(nullptr);
    DAXO_VCA_ALARM record = VCARecord(5);
    record.bySmart = 1;
    record.byPicTransType = 1;
    DAXO_RULE_ALARM rules{};
    rules.byIPChannel = kChannelNo;
    rules.byRuleNum = 1;
    rules.struRules[0].dwEventType = 0x10;
    Receive(m_vca, kVCACommand, record);
    Receive(m_rule, kRuleCommand, rules);
    const auto seen = ProduceIntel();

    // Event 5 with smart flag 1 gives 1105, and rule flag 0x10, bit 4, gives 100001 + 4 = 100005,
    // so the two alarms can be told apart by type.
    ASSERT_EQ(Types(seen), (std::vector<int>{1105, 100005}));
    for (const IntelSeen& alarm : seen)
    {
        EXPECT_EQ(alarm.deviceGUID, "dev-guid");
        EXPECT_EQ(alarm.deviceName, "Recorder");
        EXPECT_EQ(alarm.pluginID, "plugin");
        EXPECT_EQ(alarm.objectGUID, "ch-guid");
        EXPECT_EQ(alarm.objectName, "Gate");
        EXPECT_GE(alarm.occurred, before);
        EXPECT_LE(alarm.occurred, std::time(nullptr));
    }
}

TEST_F(BehaviourAlarmFactoryTest, RecordsShorterThanTheCopyAreRefusedWithALogLine)
{
    test::CLogCapture log;
    DAXO_VCA_ALARM record = VCARecord(1);
    DAXO_RULE_ALARM rules{};
    rules.byIPChannel = kChannelNo;
    rules.byRuleNum = 1;
    rules.struRules[0].dwEventType = 0x1;
    // The record itself is whole and would make an alarm; only the announced length is one byte
    // short, so the refusal can come from nothing else.
    Receive(m_vca, kVCACommand, record, sizeof(record) - 1);
    Receive(m_rule, kRuleCommand, rules, sizeof(rules) - 1);
    EXPECT_TRUE(ProduceIntel().empty());
    const auto errors = test::ErrorMessages(log);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("CVCAAlarmFactory"));
    EXPECT_THAT(errors[1], HasSubstr("CRuleAlarmFactory"));

    // Longer records are copied in their first bytes.
    std::vector<char> longer(sizeof(record) + 100, 0);
    std::memcpy(longer.data(), &record, sizeof(record));
    // The longer buffer is no record type of its own, so it goes to ReceiveRawData directly with
    // an alarmer made here.
    DAXO_ALARMER alarmer = Alarmer();
    m_vca.ReceiveRawData(kVCACommand, &alarmer, longer.data(), static_cast<unsigned int>(longer.size()));
    EXPECT_EQ(Types(ProduceIntel()), (std::vector<int>{100001}));
}

// A flag must have exactly one bit set, and bit n gives type 100001 + n: 0x8 is bit 3 and gives
// 100004. A flag of zero, of two bits or of a bit without a type ends the record, and entries
// after it are not read; alarms already made from earlier entries stay. The count limits the
// entries read, but no more than 8 are read even when it says 12.
TEST_F(BehaviourAlarmFactoryTest, RuleEntriesGiveOneRecordEachUntilAnEntryFails)
{
    const struct
    {
        const char* name;
        unsigned char count;
        std::vector<unsigned int> flags;
        std::vector<int> types;
    } cases[] = {
        {"three listed", 3, {0x1, 0x8, 0x10}, {100001, 100004, 100005}},
        {"reserved bit ends", 3, {0x1, 0x40000, 0x8}, {100001}},
        {"two bits end", 2, {0x1, 0x3}, {100001}},
        {"count 0", 0, {0x1, 0x8}, {}},
        {"count below the entries", 1, {0x2, 0x4}, {100002}},
        {"count 12 reads 8",
         12,
         {0x80000000, 0x10000000, 0x1000000, 0x80000, 0x10000, 0x800, 0x20, 0x4},
         {100032, 100029, 100025, 100020, 100017, 100012, 100006, 100003}},
        {"zero flag", 1, {0x0}, {}},
        {"bit 25", 1, {0x2000000}, {}},
        {"bit 26", 1, {0x4000000}, {}},
        {"bit 27", 1, {0x8000000}, {}},
        {"bit 24 then 27", 2, {0x1000000, 0x8000000}, {100025}},
    };
    for (const auto& c : cases)
    {
        DAXO_RULE_ALARM record{};
        record.byIPChannel = kChannelNo;
        // Set apart from the number of flags, so that a case can announce fewer or more entries
        // than it fills.
        record.byRuleNum = c.count;
        for (std::size_t i = 0; i < c.flags.size(); ++i)
        {
            record.struRules[i].dwEventType = c.flags[i];
        }
        Receive(m_rule, kRuleCommand, record);
        const auto seen = ProduceIntel();
        EXPECT_THAT(Types(seen), ElementsAreArray(c.types)) << c.name;
        for (const IntelSeen& alarm : seen)
        {
            EXPECT_EQ(alarm.objectType, IAlarm::OBJECT_CHANNEL) << c.name;
            EXPECT_EQ(alarm.objectGUID, "ch-guid") << c.name;
            EXPECT_EQ(alarm.picID, ALARM_NO_ID) << c.name;
            EXPECT_FALSE(alarm.infoValid) << c.name;
        }
    }
}

// Flag 0x20000, bit 17, is the only one that turns to the device channel when the IP channel is 0.
// The look-up is done per entry: with IP channel 0 and device channel 9, the first entry still
// gives "ch-0", the stand-up entry finds nothing, and the third is never reached.
TEST_F(BehaviourAlarmFactoryTest, StandUpFallsBackToTheDeviceChannelAndAFailedLookUpEndsTheRecord)
{
    const struct
    {
        const char* name;
        unsigned char ip;
        unsigned char device;
        std::vector<unsigned int> flags;
        std::vector<std::string> channels;
    } cases[] = {
        {"stand up, then traverse on channel 0", 0, 5, {0x20000, 0x1}, {"ch-5", "ch-0"}},
        {"IP channel first", 7, 5, {0x20000}, {"ch-7"}},
        {"unknown channel ends at the first entry", 9, 5, {0x1, 0x8}, {}},
        {"only stand up falls back", 0, 5, {0x20000, 0x10, 0x8}, {"ch-5", "ch-0", "ch-0"}},
        {"unknown fall-back ends", 0, 9, {0x1, 0x20000, 0x8}, {"ch-0"}},
    };
    for (const auto& c : cases)
    {
        DAXO_RULE_ALARM record{};
        record.byIPChannel = c.ip;
        record.byChannel = c.device;
        record.byRuleNum = static_cast<unsigned char>(c.flags.size());
        for (std::size_t i = 0; i < c.flags.size(); ++i)
        {
            record.struRules[i].dwEventType = c.flags[i];
        }
        Receive(m_rule, kRuleCommand, record);
        const std::vector<std::string> channels = Channels(ProduceIntel());
        EXPECT_EQ(channels, c.channels) << c.name;
    }
}
TEST_F(BehaviourAlarmFactoryTest, HandOversFromSeveralThreadsAreProducedInPostingOrder)
{
    // Each thread reports on a channel of its own, one rule per report, in rising bit order.
    const int channels[] = {0, 2, 5, 7};
    // Bits 0 to 15 all have an alarm type, 100001 to 100016, so each report must give one alarm.
    constexpr int kReports = 16;
    {
        // The inner block ends only after all threads are joined, so every report has been handed
        // over before the alarms are collected.
        std::vector<std::thread> threads;
        for (const int channelNo : channels)
        {
            // The channel number is captured by value, since the loop variable is gone or changed
            // by the time the thread reads it.
            threads.emplace_back(
                [this, channelNo]
                {
                    for (int bit = 0; bit < kReports; ++bit)
                    {
                        DAXO_RULE_ALARM record{};
                        record.byIPChannel = static_cast<unsigned char>(channelNo);
                        record.byRuleNum = 1;
                        record.struRules[0].dwEventType = 1u << bit;
                        Receive(m_rule, kRuleCommand, record);
                    }
                });
        }
        for (std::thread& thread : threads)
        {
            thread.join();
        }
    }
    // Threads interleave freely, so there is no fixed order between channels. Grouping by channel
    // leaves the order within one thread, which is the one that must hold.
    std::map<std::string, std::vector<int>> typesByChannel;
    for (const IntelSeen& alarm : ProduceIntel())
    {
        typesByChannel[alarm.objectGUID].push_back(alarm.type);
    }
    std::vector<int> inOrder;
    for (int bit = 0; bit < kReports; ++bit)
    {
        inOrder.push_back(100001 + bit);
    }
    ASSERT_EQ(typesByChannel.size(), 4u);
    for (const auto& channel : typesByChannel)
    {
        // Comparing whole lists catches a lost, a doubled and a misplaced report alike.
        EXPECT_EQ(channel.second, inOrder) << channel.first;
    }
}
} // namespace
} // namespace tessel
