#include "logical/Alarm/AIDAlarmFactory.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/FireDetectWithPicAlarmFactory.h"
#include "logical/Alarm/TPSAlarmFactory.h"
#include "tests/logical/Alarm/IntelFactoryFixture.h"
#include "tests/support/LogCapture.h"

#include <Tamber/Singleton.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace tessel
{
namespace
{
using test::IntelSeen;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kFireCommand = 0x4991;
constexpr int kAIDCommand = 0x1115;
constexpr int kTPSCommand = 0x1113;

// The bytes the picture store holds under an ID; empty when it holds none.
std::string StoredPicture(unsigned int picID)
{
    unsigned char* data = nullptr;
    unsigned int length = 0;
    if (!Tamber::CSingleton<CAlarmImageUploader>::Instance()->GetAlarmPic(data, length, picID))
    {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(data), length);
}

class FireAndTrafficAlarmFactoryTest : public test::CIntelChannelTest
{
protected:
    void SetUp() override
    {
        CIntelChannelTest::SetUp();
        AddChannels({7, 40});
    }

    DAXO_FIRE_DETECTION_ALARM FireRecord(unsigned char subType, bool first = true, bool second = true)
    {
        DAXO_FIRE_DETECTION_ALARM record{};
        record.byChannel = kChannelNo;
        record.byAlarmSubType = subType;
        if (first)
        {
            record.pBuffer = m_first;
            record.dwPicDataLen = sizeof(m_first);
        }
        if (second)
        {
            record.pVisiblePicBuf = m_second;
            record.dwVisiblePicLen = sizeof(m_second);
        }
        return record;
    }

    DAXO_AID_ALARM AIDRecord(unsigned int kind)
    {
        DAXO_AID_ALARM record{};
        record.byChannel = kChannelNo;
        record.dwAIDType = kind;
        record.pImage = m_first;
        record.dwPicDataLen = sizeof(m_first);
        return record;
    }

    DAXO_TPS_ALARM TPSRecord(unsigned int kind)
    {
        DAXO_TPS_ALARM record{};
        record.byChannel = kChannelNo;
        record.dwAIDType = kind;
        record.dwPicNum = 1;
        SetPicture(record.struPicInfo[0], 1, 0, m_first, sizeof(m_first));
        return record;
    }

    static void SetPicture(DAXO_TPS_PICTURE& entry, unsigned char kind, unsigned char mode, char* bytes,
                           unsigned int length)
    {
        entry.byType = kind;
        entry.byDataType = mode;
        entry.pBuffer = bytes;
        entry.dwDataLen = length;
    }

    test::CPictureStore m_store;
    char m_first[24] = "first picture";
    char m_second[16] = "second picture";
    CFireDetectWithPicAlarmFactory m_fire;
    CAIDAlarmFactory m_aid;
    CTPSAlarmFactory m_tps;
};

TEST_F(FireAndTrafficAlarmFactoryTest, FireSubTypesMakeTheirRecordsWithOneSpaceAsDetails)
{
    const struct
    {
        unsigned char subType;
        int type;
    } cases[] = {{0, 100801}, {1, 100802}, {2, 100803}};
    for (const auto& c : cases)
    {
        DAXO_FIRE_DETECTION_ALARM record = FireRecord(c.subType);
        Receive(m_fire, kFireCommand, record);
        const auto seen = ProduceIntel();
        ASSERT_EQ(seen.size(), 1u) << int(c.subType);
        EXPECT_EQ(seen[0].type, c.type);
        EXPECT_EQ(seen[0].details, " ");
        EXPECT_EQ(seen[0].objectGUID, "ch-guid");
        EXPECT_EQ(seen[0].deviceName, "Recorder");
        EXPECT_EQ(StoredPicture(seen[0].picID), std::string(m_first, sizeof(m_first)));
        EXPECT_EQ(StoredPicture(seen[0].picID2), std::string(m_second, sizeof(m_second)));
    }
    EXPECT_EQ(SmokeFireDetails::GetAlarmDetails(7), " ");
}

TEST_F(FireAndTrafficAlarmFactoryTest, FirePicturesNeedTheFirstPicture)
{
    test::CPictureMarks marks(m_store);
    DAXO_FIRE_DETECTION_ALARM onlySecond = FireRecord(1, false, true);
    Receive(m_fire, kFireCommand, onlySecond);
    auto seen = ProduceIntel();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].picID, ALARM_NO_ID);
    EXPECT_EQ(seen[0].picID2, ALARM_NO_ID);
    EXPECT_TRUE(marks.HeldSinceMark().empty());

    DAXO_FIRE_DETECTION_ALARM onlyFirst = FireRecord(2, true, false);
    Receive(m_fire, kFireCommand, onlyFirst);
    seen = ProduceIntel();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(StoredPicture(seen[0].picID), std::string(m_first, sizeof(m_first)));
    EXPECT_EQ(seen[0].picID2, ALARM_NO_ID);
}

TEST_F(FireAndTrafficAlarmFactoryTest, FireChannelAndTheAssociatedChannelOfTheWaitMode)
{
    const struct
    {
        unsigned short channel16;
        unsigned char channel8;
        unsigned char subType;
        unsigned char waitMode;
        unsigned int related;
        const char* channel;
        std::vector<std::string> subChannels;
        int waitModeSeen;
    } cases[] = {
        {0, 3, 0, 1, 7, "ch-guid", {"ch-7"}, 1}, {40, 3, 0, 0, 7, "ch-40", {}, 0},
        {0, 40, 0, 1, 9, "ch-40", {}, 1},        {0, 3, 0, 255, 40, "ch-guid", {"ch-40"}, 255},
        {0, 3, 1, 1, 7, "ch-guid", {}, -1}, // the smoke records keep the defaults
    };
    for (const auto& c : cases)
    {
        DAXO_FIRE_DETECTION_ALARM record = FireRecord(c.subType, false, false);
        record.wChannelEx = c.channel16;
        record.byChannel = c.channel8;
        record.byFireScanWaitMode = c.waitMode;
        record.dwRelatedChannel = c.related;
        Receive(m_fire, kFireCommand, record);
        const auto seen = ProduceIntel();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].objectGUID, c.channel) << c.channel16 << "/" << int(c.channel8);
        EXPECT_EQ(seen[0].subChannelIDs, c.subChannels) << "wait mode " << int(c.waitMode) << ", " << c.related;
        EXPECT_EQ(seen[0].waitMode, c.waitModeSeen);
    }
}

TEST_F(FireAndTrafficAlarmFactoryTest, TrafficIncidentKinds)
{
    const struct
    {
        unsigned int kind;
        int aidType; // 0: no alarm
        int tpsType;
    } cases[] = {
        {0x1, 100401, 100401},
        {0x2, 100402, 100402},
        {0x4, 100403, 100403},
        {0x8, 100404, 100404},
        {0x10, 100405, 100405},
        {0x20, 100406, 100406},
        {0x40, 100407, 100407},
        {0x80, 0, 100408},
        {0x100, 100409, 100409},
        {0x200, 100410, 100410},
        {0x400, 100411, 100411},
        {0x0, 0, 0},
        {0x3, 0, 0},
        {0x800, 0, 0},
        {0x80000000, 0, 0},
        {0xFFFFFFFF, 0, 0},
    };
    for (const auto& c : cases)
    {
        DAXO_AID_ALARM aid = AIDRecord(c.kind);
        Receive(m_aid, kAIDCommand, aid);
        DAXO_TPS_ALARM tps = TPSRecord(c.kind);
        tps.byChannel = 40; // a channel of its own: the two would merge
        Receive(m_tps, kTPSCommand, tps);
        std::vector<int> types;
        for (const IntelSeen& alarm : ProduceIntel())
        {
            types.push_back(alarm.type);
            EXPECT_EQ(alarm.objectType, IAlarm::OBJECT_CHANNEL);
            EXPECT_EQ(StoredPicture(alarm.picID), std::string(m_first, sizeof(m_first)));
            EXPECT_EQ(alarm.picID2, ALARM_NO_ID);
            EXPECT_FALSE(alarm.hasDetails);
        }
        std::vector<int> expected;
        for (const int type : {c.aidType, c.tpsType})
        {
            if (type != 0)
            {
                expected.push_back(type);
            }
        }
        EXPECT_EQ(types, expected) << std::hex << c.kind;
    }
}

TEST_F(FireAndTrafficAlarmFactoryTest, TrafficStatisticsTakeTheFirstQualifyingPicture)
{
    const std::string first(m_first, sizeof(m_first));
    const std::string second(m_second, sizeof(m_second));
    struct Entry
    {
        unsigned char kind;
        unsigned char mode;
        bool second; // the second picture's bytes, else the first's
        unsigned int length;
    };
    const struct
    {
        const char* name;
        unsigned int count;
        std::vector<Entry> entries;
        std::string picture; // empty: no picture
    } cases[] = {
        {"kind 0 skipped", 2, {{0, 0, false, 24}, {1, 0, true, 16}}, second},
        {"kind 2", 1, {{2, 0, true, 16}}, second},
        {"transfer mode 1 skipped", 1, {{2, 1, true, 16}}, ""},
        {"no length skipped", 2, {{1, 0, false, 0}, {2, 0, true, 16}}, second},
        {"kind 3 skipped", 2, {{3, 0, false, 24}, {1, 0, true, 16}}, second},
        {"the first wins", 2, {{1, 0, false, 24}, {2, 0, true, 16}}, first},
        {"count 0", 0, {{1, 0, false, 24}}, ""},
        {"count below the entries", 1, {{0, 0, false, 24}, {1, 0, true, 16}}, ""},
        {"count 12 walks nine",
         12,
         {{0, 0, false, 24},
          {0, 0, false, 24},
          {0, 0, false, 24},
          {0, 0, false, 24},
          {0, 0, false, 24},
          {0, 0, false, 24},
          {0, 0, false, 24},
          {0, 0, false, 24},
          {2, 0, true, 16}},
         second},
        {"count 12 without a picture", 12, {{0, 0, false, 24}}, ""},
    };
    for (const auto& c : cases)
    {
        test::CPictureMarks marks(m_store);
        DAXO_TPS_ALARM record = TPSRecord(0x1);
        record.dwPicNum = c.count;
        record.struPicInfo[0] = DAXO_TPS_PICTURE{};
        for (std::size_t i = 0; i < c.entries.size(); ++i)
        {
            const Entry& e = c.entries[i];
            SetPicture(record.struPicInfo[i], e.kind, e.mode, e.second ? m_second : m_first, e.length);
        }
        Receive(m_tps, kTPSCommand, record);
        const auto seen = ProduceIntel();
        ASSERT_EQ(seen.size(), 1u) << c.name;
        EXPECT_EQ(StoredPicture(seen[0].picID), c.picture) << c.name;
        EXPECT_EQ(seen[0].picID == ALARM_NO_ID, c.picture.empty()) << c.name;
        EXPECT_EQ(marks.HeldSinceMark().size(), c.picture.empty() ? 0u : 1u) << c.name;
    }
}

// An incident without picture bytes is an alarm without picture.
TEST_F(FireAndTrafficAlarmFactoryTest, TrafficIncidentWithoutPictureHasNone)
{
    test::CPictureMarks marks(m_store);
    DAXO_AID_ALARM record = AIDRecord(0x400);
    record.dwPicDataLen = 0;
    Receive(m_aid, kAIDCommand, record);
    const auto seen = ProduceIntel();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, 100411);
    EXPECT_EQ(seen[0].picID, ALARM_NO_ID);
    EXPECT_EQ(seen[0].picID2, ALARM_NO_ID);
    EXPECT_TRUE(marks.HeldSinceMark().empty());
}

// Longer records than the copy are handed over all the same: the head of the record is what counts.
TEST_F(FireAndTrafficAlarmFactoryTest, TrafficRecordsLongerThanTheCopyAreTaken)
{
    struct
    {
        DAXO_AID_ALARM record;
        char tail[80];
    } aid{AIDRecord(0x400), {}};
    std::memset(aid.tail, 0xFF, sizeof(aid.tail));
    Receive(m_aid, kAIDCommand, aid.record, sizeof(aid));
    struct
    {
        DAXO_TPS_ALARM record;
        char tail[80];
    } tps{TPSRecord(0x80), {}};
    tps.record.byChannel = 40;
    std::memset(tps.tail, 0xFF, sizeof(tps.tail));
    Receive(m_tps, kTPSCommand, tps.record, sizeof(tps));
    std::vector<int> types;
    for (const IntelSeen& alarm : ProduceIntel())
    {
        types.push_back(alarm.type);
        EXPECT_EQ(StoredPicture(alarm.picID), std::string(m_first, sizeof(m_first)));
    }
    EXPECT_THAT(types, ElementsAre(100411, 100408));
}

// Every raw alarm that makes no record leaves the picture store as it was before the hand-over.
TEST_F(FireAndTrafficAlarmFactoryTest, AlarmsWithoutRecordTakeNoPictureAwayFromTheStore)
{
    struct Case
    {
        const char* name;
        std::function<void()> receive;
        bool refusedLine; // the frame's line for a record shorter than the copy
    };
    const Case cases[] = {
        {"fire, unknown channel",
         [this]
         {
             auto r = FireRecord(0);
             r.byChannel = 9;
             Receive(m_fire, kFireCommand, r);
         },
         false},
        {"fire, sub type 3",
         [this]
         {
             auto r = FireRecord(3);
             Receive(m_fire, kFireCommand, r);
         },
         false},
        {"fire, sub type 5",
         [this]
         {
             auto r = FireRecord(5, true, false);
             Receive(m_fire, kFireCommand, r);
         },
         false},
        {"fire, short",
         [this]
         {
             auto r = FireRecord(0);
             Receive(m_fire, kFireCommand, r, sizeof(r) - 1);
         },
         true},
        {"incident, unknown channel",
         [this]
         {
             auto r = AIDRecord(0x1);
             r.byChannel = 9;
             Receive(m_aid, kAIDCommand, r);
         },
         false},
        {"incident, control list",
         [this]
         {
             auto r = AIDRecord(0x80);
             Receive(m_aid, kAIDCommand, r);
         },
         false},
        {"incident, short",
         [this]
         {
             auto r = AIDRecord(0x1);
             Receive(m_aid, kAIDCommand, r, sizeof(r) - 1);
         },
         true},
        {"statistics, unknown channel",
         [this]
         {
             auto r = TPSRecord(0x1);
             r.byChannel = 9;
             Receive(m_tps, kTPSCommand, r);
         },
         false},
        {"statistics, two bits",
         [this]
         {
             auto r = TPSRecord(0x3);
             Receive(m_tps, kTPSCommand, r);
         },
         false},
        {"statistics, short",
         [this]
         {
             auto r = TPSRecord(0x1);
             Receive(m_tps, kTPSCommand, r, 0);
         },
         true},
    };
    for (const Case& c : cases)
    {
        test::CPictureMarks marks(m_store);
        test::CLogCapture log;
        c.receive();
        EXPECT_TRUE(ProduceIntel().empty()) << c.name;
        EXPECT_TRUE(marks.HeldSinceMark().empty()) << c.name;
        const auto errors = test::ErrorMessages(log);
        if (c.refusedLine)
        {
            ASSERT_EQ(errors.size(), 1u) << c.name;
            EXPECT_THAT(errors[0], HasSubstr("refused")) << c.name;
        }
        else
        {
            EXPECT_TRUE(errors.empty()) << c.name;
        }
    }
}

// Once the alarm work thread takes no more tasks, what reception kept for them is freed.
TEST_F(FireAndTrafficAlarmFactoryTest, PicturesOfTasksNotPostedAreFreed)
{
    test::CPictureMarks marks(m_store);
    StopWorkThread();
    DAXO_FIRE_DETECTION_ALARM fire = FireRecord(0);
    DAXO_AID_ALARM aid = AIDRecord(0x1);
    DAXO_TPS_ALARM tps = TPSRecord(0x1);
    Receive(m_fire, kFireCommand, fire);
    Receive(m_aid, kAIDCommand, aid);
    Receive(m_tps, kTPSCommand, tps);
    EXPECT_TRUE(marks.HeldSinceMark().empty());
}
} // namespace
} // namespace tessel
