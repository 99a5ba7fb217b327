#include "logical/Alarm/AlarmV40Factory.h"
#include "tests/logical/Alarm/AlarmFactoryTest.h"
#include "tests/support/LogCapture.h"

#include <DaxoSDK/DaxoDeviceAlarm.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kCommand = 0x4007;

// A record as the library hands it: the header, then the list the header points to. The length counts the
// list after byte 140, so the whole header comes with a list of three numbers or more: a shorter list is
// padded with zeros its count leaves out.
struct V40Record
{
    static constexpr std::size_t kLeastNumbers = 3;

    V40Record(std::uint32_t type, std::uint32_t inputNoOrCount, const std::vector<std::uint32_t>& numbers)
        : buffer(sizeof(DAXO_ALARMINFO_V40) + std::max(numbers.size(), kLeastNumbers) * sizeof(std::uint32_t), 0)
    {
        std::memset(&alarmer, 0, sizeof(alarmer));
        alarmer.lUserID = 7;
        Header().dwAlarmType = type;
        Header().dwAlarmInputNoOrCount = inputNoOrCount;
        Header().pAlarmData = reinterpret_cast<std::uint32_t*>(buffer.data() + sizeof(DAXO_ALARMINFO_V40));
        if (!numbers.empty())
        {
            std::memcpy(Header().pAlarmData, numbers.data(), numbers.size() * sizeof(std::uint32_t));
        }
    }
    // For channel and disk types the count is the list's length.
    V40Record(std::uint32_t type, const std::vector<std::uint32_t>& numbers)
        : V40Record(type, static_cast<std::uint32_t>(numbers.size()), numbers)
    {
    }
    DAXO_ALARMINFO_V40& Header() { return *reinterpret_cast<DAXO_ALARMINFO_V40*>(buffer.data()); }
    // The length the library hands over: the header's first 140 bytes and the list.
    unsigned int Length() const { return static_cast<unsigned int>(buffer.size() - kUncountedHeader); }

    static constexpr std::size_t kUncountedHeader = sizeof(DAXO_ALARMINFO_V40) - 140;

    DAXO_ALARMER alarmer;
    std::vector<char> buffer;
};

std::string Rejected(const std::string& name, int index)
{
    return "CAlarmV40Factory::ProduceEIT failed. AlarmType is " + name + ". Error Index = " + std::to_string(index) +
           ".";
}

class AlarmV40FactoryTest : public CAlarmFactoryTest
{
protected:
    // Received, then the library's buffer is overwritten before production runs.
    std::vector<SeenAlarm> Produce(V40Record& record, unsigned int length = 0)
    {
        HoldWorkThread();
        factory.ReceiveRawData(kCommand, &record.alarmer, record.buffer.data(), length == 0 ? record.Length() : length);
        std::fill(record.buffer.begin() + sizeof(DAXO_ALARMINFO_V40), record.buffer.end(), 0);
        return Produced();
    }

    CAlarmV40Factory factory;
};

TEST_F(AlarmV40FactoryTest, ChannelNumbersUpTo1024)
{
    AddChannel(1);
    AddChannel(1024);
    V40Record record(2, {1, 1024});
    EXPECT_THAT(ObjectGUIDs(Produce(record)), ElementsAre("ch-1", "ch-1024"));
}

TEST_F(AlarmV40FactoryTest, BoundDependsOnTheType)
{
    AddChannel(600);
    CLogCapture log;
    V40Record signal(9, {600});
    EXPECT_THAT(Produce(signal), IsEmpty());
    EXPECT_THAT(ErrorMessages(log), ElementsAre(Rejected("AlarmVidoSignalExcepted", 599)));

    log.Clear();
    V40Record motion(3, {600});
    EXPECT_THAT(ObjectGUIDs(Produce(motion)), ElementsAre("ch-600"));
    EXPECT_THAT(ErrorMessages(log), IsEmpty());
}

TEST_F(AlarmV40FactoryTest, RejectedNumbersAreLoggedOneByOneAndSkipped)
{
    CLogCapture log;
    V40Record disks(1, {3, 0, 512, 513});
    const auto seen = Produce(disks);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].hddNames, "HDD3 HDD512");
    EXPECT_THAT(ErrorMessages(log), ElementsAre(Rejected("AlarmHDDFull", -1), Rejected("AlarmHDDFull", 512)));

    log.Clear();
    V40Record angle(28, {2000});
    Produce(angle);
    // The double blank is the device's own.
    EXPECT_THAT(ErrorMessages(log), ElementsAre(Rejected(" AlarmCameraAngleExpection", 1999)));
}

TEST_F(AlarmV40FactoryTest, AlarmInputReadsRecordingChannelsAfterTheOutputs)
{
    AddAlarmInput(5);
    CLogCapture log;
    V40Record record(0, 5, {7, 8, 1000});
    record.Header().dwAlarmOutputCount = 2;
    record.Header().dwRecordChanCount = 1;
    const auto seen = Produce(record);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].objectGUID, "in-5");
    EXPECT_EQ(seen[0].type, 0);
    // Only the recording channel (the third entry) is checked.
    EXPECT_THAT(ErrorMessages(log), ElementsAre(Rejected("AlarmSemaphore", 999)));
}

TEST_F(AlarmV40FactoryTest, DeviceTypesMakeOneRecordWhateverTheNumbers)
{
    V40Record library(25, {1, 2, 3});
    auto seen = Produce(library);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].objectType, IAlarm::OBJECT_NONE);
    EXPECT_EQ(seen[0].type, 25);

    V40Record standard(7, 0, {});
    seen = Produce(standard);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, 7);

    for (std::uint32_t type : {16u, 110000u, 11u})
    {
        V40Record none(type, {1});
        EXPECT_THAT(Produce(none), IsEmpty()) << type;
    }
}

TEST_F(AlarmV40FactoryTest, WithoutAListProductionReadsEmptyLists)
{
    AddChannel(1);
    AddAlarmInput(4);
    CLogCapture log;
    V40Record disks(1, {1});
    disks.Header().pAlarmData = nullptr;
    auto seen = Produce(disks);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].hddNames, "");
    EXPECT_THAT(ErrorMessages(log), ElementsAre("RawAlarmV40 AlarmData is null. Alarm Type = 1."));

    V40Record channels(2, {1});
    channels.Header().pAlarmData = nullptr;
    EXPECT_THAT(Produce(channels), IsEmpty());

    V40Record input(0, 4, {});
    input.Header().pAlarmData = nullptr;
    EXPECT_THAT(ObjectGUIDs(Produce(input)), ElementsAre("in-4"));
}

TEST_F(AlarmV40FactoryTest, OnlyTheCopiedPartOfTheListIsRead)
{
    AddChannels(6);
    // The record handed over holds three of the four numbers the header counts.
    V40Record shortRecord(3, {1, 2, 3, 4});
    EXPECT_THAT(ObjectGUIDs(Produce(shortRecord, shortRecord.Length() - 4)), ElementsAre("ch-1", "ch-2", "ch-3"));

    // The header counts fewer numbers than the record holds.
    V40Record counted(3, 1, {1, 2});
    EXPECT_THAT(ObjectGUIDs(Produce(counted)), ElementsAre("ch-1"));

    // At most 512 numbers are kept: the 513th is never read.
    std::vector<std::uint32_t> many(600, 3);
    many[511] = 5;
    many[512] = 6;
    V40Record large(3, many);
    EXPECT_THAT(ObjectGUIDs(Produce(large)), ElementsAre("ch-3", "ch-5"));
}

// The list's pointer lies in bytes 144 to 151: a record handed shorter than the whole header is refused
// with one line, and nothing past the block it came in is read.
TEST_F(AlarmV40FactoryTest, RecordShorterThanTheWholeHeaderIsRefused)
{
    AddChannels(3);
    V40Record record(3, {1, 2, 3});
    ASSERT_EQ(record.Length(), sizeof(DAXO_ALARMINFO_V40));
    CLogCapture log;
    for (unsigned int length : {0u, 139u, 140u, 144u, 151u})
    {
        log.Clear();
        std::unique_ptr<char[]> block(new char[length]);
        std::copy(record.buffer.begin(), record.buffer.begin() + length, block.get());
        factory.ReceiveRawData(kCommand, &record.alarmer, block.get(), length);
        EXPECT_THAT(Produced(), IsEmpty()) << length;
        EXPECT_THAT(ErrorMessages(log),
                    ElementsAre("CAlarmV40Factory refused an alarm record: command 0x4007, length " +
                                std::to_string(length) + ", expected 152."));
    }
    log.Clear();
    EXPECT_THAT(ObjectGUIDs(Produce(record)), ElementsAre("ch-1", "ch-2", "ch-3"));
    EXPECT_THAT(ErrorMessages(log), IsEmpty());
}

// A record of three channels comes with a length of 152, of four with 156: every listed number is read.
TEST_F(AlarmV40FactoryTest, TheListIsWhatTheLengthCountsAfter140Bytes)
{
    AddChannels(4);
    V40Record three(3, {1, 2, 3});
    ASSERT_EQ(three.Length(), 152u);
    EXPECT_THAT(ObjectGUIDs(Produce(three)), ElementsAre("ch-1", "ch-2", "ch-3"));
    V40Record four(3, {1, 2, 3, 4});
    ASSERT_EQ(four.Length(), 156u);
    EXPECT_THAT(ObjectGUIDs(Produce(four)), ElementsAre("ch-1", "ch-2", "ch-3", "ch-4"));
}
// Production that fails on its way says so with the alarm's type, hands on nothing for that alarm, and the
// next alarm is produced as usual.
TEST_F(AlarmV40FactoryTest, ProductionThatFailsLogsTheTypeAndPushesNothing)
{
    AddChannels(2);
    CLogCapture log;
    m_norv.RunOutOfMemory("GetChannelStructs");
    V40Record record(3, {1, 2000, 2});
    EXPECT_THAT(Produce(record), IsEmpty());
    EXPECT_THAT(ErrorMessages(log), ElementsAre(Rejected("AlarmMotionDetection", 1999),
                                                "CAlarmV40Factory::ProduceEIT failed. AlarmType is 3."));

    m_norv.RunOutOfMemory("GetChannelStructs", false);
    V40Record next(3, {1, 2});
    EXPECT_THAT(ObjectGUIDs(Produce(next)), ElementsAre("ch-1", "ch-2"));
}
} // namespace
} // namespace tessel::test
