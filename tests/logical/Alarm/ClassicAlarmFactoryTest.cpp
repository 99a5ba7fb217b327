#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmFactory.h"
#include "logical/Alarm/AlarmV30Factory.h"
#include "tests/logical/Alarm/AlarmFactoryTest.h"
#include "tests/support/LogCapture.h"

#include <DaxoSDK/DaxoDeviceAlarm.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <new>
#include <ostream>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kFirstCommand = 0x1100;
constexpr int kSecondCommand = 0x4000;

class ClassicAlarmFactoryTest : public CAlarmFactoryTest
{
protected:
    // A first-generation record of the type with the given entries of the channel and disk flags set.
    void ReceiveFirst(std::uint32_t type, const std::map<int, std::uint32_t>& channels = {},
                      const std::map<int, std::uint32_t>& disks = {}, std::uint32_t inputNo = 0)
    {
        RawInput<DAXO_ALARMINFO> raw;
        raw.record.dwAlarmType = type;
        raw.record.dwAlarmInputNumber = inputNo;
        for (const auto& [i, flag] : channels)
        {
            raw.record.dwChannel[i] = flag;
        }
        for (const auto& [i, flag] : disks)
        {
            raw.record.dwDiskNumber[i] = flag;
        }
        first.ReceiveRawData(kFirstCommand, &raw.alarmer, raw.Info(), raw.Length());
    }
    void ReceiveSecond(std::uint32_t type, const std::map<int, std::uint8_t>& channels = {},
                       const std::map<int, std::uint8_t>& disks = {}, std::uint32_t inputNo = 0)
    {
        RawInput<DAXO_ALARMINFO_V30> raw;
        raw.record.dwAlarmType = type;
        raw.record.dwAlarmInputNumber = inputNo;
        for (const auto& [i, flag] : channels)
        {
            raw.record.byChannel[i] = flag;
        }
        for (const auto& [i, flag] : disks)
        {
            raw.record.byDiskNumber[i] = flag;
        }
        second.ReceiveRawData(kSecondCommand, &raw.alarmer, raw.Info(), raw.Length());
    }

    CAlarmFactory first;
    CAlarmV30Factory second;
};

TEST_F(ClassicAlarmFactoryTest, FlaggedChannelsGiveChannelAlarmsInTheDevicesChannelOrder)
{
    AddChannels(16);
    const std::time_t before = std::time(nullptr);
    ReceiveFirst(3, {{15, 1}, {0, 1}});
    const auto seen = Produced();
    ASSERT_THAT(ObjectGUIDs(seen), ElementsAre("ch-1", "ch-16"));
    EXPECT_EQ(seen[0].type, 3);
    EXPECT_EQ(seen[0].objectType, IAlarm::OBJECT_CHANNEL);
    EXPECT_EQ(seen[0].objectName, "Camera 1");
    EXPECT_EQ(seen[0].deviceGUID, "dev-1");
    EXPECT_EQ(seen[0].pluginID, kPlugin);
    // The occurred time is the time of production.
    EXPECT_GE(seen[0].occurred, before);
}

struct WalkCase
{
    const char* name;
    std::vector<std::pair<int, int>> channels; // number, type, in the device's order
    std::map<int, std::uint8_t> flags;
    std::vector<std::string> alarms;
};

void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChannelWalkTest : public ClassicAlarmFactoryTest, public ::testing::WithParamInterface<WalkCase>
{
};

TEST_P(ChannelWalkTest, TheWalkEndsWhereItShould)
{
    for (const auto& [number, type] : GetParam().channels)
    {
        AddChannel(number, type);
    }
    ReceiveSecond(2, GetParam().flags);
    EXPECT_EQ(ObjectGUIDs(Produced()), GetParam().alarms);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelWalkTest,
    ::testing::Values(WalkCase{"LastOfSixtyFour", {{1, 0}, {64, 0}}, {{63, 1}}, {"ch-64"}},
                      WalkCase{"IndexBeyondTheFlagsEndsIt", {{65, 0}, {1, 0}}, {{0, 1}}, {}},
                      WalkCase{"NumberBelowTheBaseEndsIt", {{0, 0}, {1, 0}}, {{0, 1}}, {}},
                      WalkCase{"ChannelOfTypeTwoEndsIt", {{1, 0}, {2, 2}, {3, 0}}, {{0, 1}, {1, 1}, {2, 1}}, {"ch-1"}},
                      WalkCase{"FlagOfTwoDoesNotCount", {{1, 0}, {2, 0}}, {{0, 2}, {1, 1}}, {"ch-2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassicAlarmFactoryTest, FirstGenerationHasSixteenChannels)
{
    AddChannel(17);
    AddChannel(1);
    ReceiveFirst(3, {{0, 1}});
    EXPECT_THAT(Produced(), IsEmpty());
}

TEST_F(ClassicAlarmFactoryTest, DiskAlarmsNameTheFlaggedDisks)
{
    ReceiveFirst(5);
    auto seen = Produced();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].objectType, IAlarm::OBJECT_NONE);
    EXPECT_EQ(seen[0].type, 5);
    EXPECT_EQ(seen[0].deviceGUID, "dev-1");
    EXPECT_EQ(seen[0].hddNames, "");

    ReceiveSecond(1, {}, {{0, 1}, {1, 2}, {32, 1}});
    seen = Produced();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].hddNames, "HDD1 HDD33");

    ReceiveFirst(4, {}, {{0, 1}, {2, 1}, {15, 1}});
    seen = Produced();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].hddNames, "HDD1 HDD3 HDD16");
}

TEST_F(ClassicAlarmFactoryTest, AlarmInputAlarmNeedsAKnownInput)
{
    AddAlarmInput(3);
    ReceiveFirst(0, {}, {}, 4);
    ReceiveSecond(0, {}, {}, 3);
    const auto seen = Produced();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].objectType, IAlarm::OBJECT_ALARM_INPUT);
    EXPECT_EQ(seen[0].type, 0);
    EXPECT_EQ(seen[0].objectGUID, "in-3");
    EXPECT_EQ(seen[0].objectName, "Input 3");
}

struct TypeCase
{
    std::uint32_t type;
    int firstKind;  // object type seen through 0x1100, -1: nothing
    int secondKind; // through 0x4000
};

void PrintTo(const TypeCase& c, std::ostream* os)
{
    *os << "type " << c.type;
}

class AlarmTypeTest : public ClassicAlarmFactoryTest, public ::testing::WithParamInterface<TypeCase>
{
};

// Channel 1 and disk 1 flagged, input 1 known: the kind of record shows which builder the type took.
TEST_P(AlarmTypeTest, TypeChoosesTheRecord)
{
    AddChannels(1);
    AddAlarmInput(1);
    ReceiveFirst(GetParam().type, {{0, 1}}, {{0, 1}}, 1);
    auto seen = Produced();
    ASSERT_EQ(seen.size(), GetParam().firstKind < 0 ? 0u : 1u);
    if (!seen.empty())
    {
        EXPECT_EQ(seen[0].objectType, GetParam().firstKind);
        EXPECT_EQ(seen[0].type, static_cast<int>(GetParam().type));
    }
    ReceiveSecond(GetParam().type, {{0, 1}}, {{0, 1}}, 1);
    seen = Produced();
    ASSERT_EQ(seen.size(), GetParam().secondKind < 0 ? 0u : 1u);
    if (!seen.empty())
    {
        EXPECT_EQ(seen[0].objectType, GetParam().secondKind);
        EXPECT_EQ(seen[0].type, static_cast<int>(GetParam().type));
    }
}

constexpr int kNothing = -1;
constexpr int kInput = IAlarm::OBJECT_ALARM_INPUT;
constexpr int kChannel = IAlarm::OBJECT_CHANNEL;
constexpr int kDevice = IAlarm::OBJECT_NONE;
constexpr int kInfo = IAlarm::OBJECT_DEVICE_INFO;

INSTANTIATE_TEST_SUITE_P(Cases, AlarmTypeTest,
                         ::testing::Values(TypeCase{0, kInput, kInput}, TypeCase{1, kDevice, kDevice},
                                           TypeCase{6, kChannel, kChannel}, TypeCase{7, kDevice, kDevice},
                                           TypeCase{8, kDevice, kDevice}, TypeCase{10, kChannel, kChannel},
                                           TypeCase{11, kNothing, kNothing}, TypeCase{12, kNothing, kDevice},
                                           TypeCase{13, kNothing, kChannel}, TypeCase{16, kNothing, kDevice},
                                           TypeCase{24, kNothing, kDevice}, TypeCase{27, kNothing, kNothing},
                                           TypeCase{28, kNothing, kChannel}, TypeCase{29, kNothing, kNothing},
                                           TypeCase{110000, kInfo, kInfo}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

// Only encoding, decoding, storage, cascading and transcoding devices are told offline.
TEST_F(ClassicAlarmFactoryTest, OfflineAlarmOnlyForSomeDeviceCategories)
{
    const std::map<int, bool> categories = {{0, true}, {1, true},  {2, true}, {3, false},
                                            {4, true}, {5, false}, {8, true}, {9, false}};
    for (const auto& [category, offline] : categories)
    {
        m_device->stRecord.eDeviceCategory = static_cast<Device::DeviceCategory>(category);
        ReceiveSecond(110000);
        const auto seen = Produced();
        ASSERT_EQ(seen.size(), offline ? 1u : 0u) << "category " << category;
        if (offline)
        {
            EXPECT_EQ(seen[0].type, 110000);
            EXPECT_EQ(seen[0].category, category);
        }
    }
}

TEST_F(ClassicAlarmFactoryTest, RecordsOfAnotherLengthAreDroppedSilently)
{
    CLogCapture log;
    std::vector<char> buffer(300, 0);
    buffer[0] = 5; // a disk alarm, were it taken
    RawInput<DAXO_ALARMINFO> raw;
    for (unsigned int length : {215u, 217u, 268u})
    {
        first.ReceiveRawData(kFirstCommand, &raw.alarmer, buffer.data(), length);
    }
    for (unsigned int length : {216u, 267u, 269u})
    {
        second.ReceiveRawData(kSecondCommand, &raw.alarmer, buffer.data(), length);
    }
    EXPECT_THAT(Produced(), IsEmpty());
    EXPECT_THAT(log.LinesAt("ERROR"), IsEmpty());
}

TEST_F(ClassicAlarmFactoryTest, NullPointersAreRefusedAndLogged)
{
    CLogCapture log;
    RawInput<DAXO_ALARMINFO> raw;
    first.ReceiveRawData(kFirstCommand, nullptr, raw.Info(), raw.Length());
    second.ReceiveRawData(kSecondCommand, &raw.alarmer, nullptr, sizeof(DAXO_ALARMINFO_V30));
    EXPECT_THAT(Produced(), IsEmpty());
    EXPECT_EQ(log.LinesAt("ERROR").size(), 2u);
}

TEST_F(ClassicAlarmFactoryTest, ReceptionCopiesTheRecordAndProductionLooksTheDeviceUpLate)
{
    HoldWorkThread();
    RawInput<DAXO_ALARMINFO_V30> raw;
    raw.record.dwAlarmType = 1;
    raw.record.byDiskNumber[1] = 1;
    second.ReceiveRawData(kSecondCommand, &raw.alarmer, raw.Info(), raw.Length());
    // The library's buffer goes away with the callback.
    raw.record.byDiskNumber[1] = 0;
    raw.record.dwAlarmType = 3;
    const auto seen = Produced();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].hddNames, "HDD2");

    // A device removed between reception and production gives no record.
    HoldWorkThread();
    raw.record.dwAlarmType = 1;
    second.ReceiveRawData(kSecondCommand, &raw.alarmer, raw.Info(), raw.Length());
    m_device->stRecord.iUserID = -1;
    EXPECT_THAT(Produced(), IsEmpty());
}

// The centre cannot take the second record of an alarm: its look-up runs out of memory once.
class CFailsSecondPushLookup : public CNoLinkLookup
{
public:
    Event::EventType AlarmTypeToEventType(Alarm::AlarmType type) const override
    {
        if (++m_calls == 2)
        {
            throw std::bad_alloc();
        }
        return CNoLinkLookup::AlarmTypeToEventType(type);
    }

private:
    mutable std::atomic<int> m_calls{0};
};

class FailedPushTest : public ClassicAlarmFactoryTest
{
protected:
    FailedPushTest() { m_pLookup = &m_failing; }

    CFailsSecondPushLookup m_failing;
};

// The record the centre already holds is delivered once and not freed under it; the one it could not take
// and the rest are discarded.
TEST_F(FailedPushTest, RecordsPushedBeforeAFailedPushStayTheCentres)
{
    AddChannels(3);
    CLogCapture log;
    ReceiveSecond(3, {{0, 1}, {1, 1}, {2, 1}});
    EXPECT_THAT(ObjectGUIDs(Produced()), ElementsAre("ch-1"));
    EXPECT_EQ(log.LinesAt("ERROR").size(), 1u);
}
} // namespace
} // namespace tessel::test
