#include "logical/Alarm/AlarmStorageDetectionFactory.h"
#include "logical/Alarm/HostExceptionAlarmFactory.h"
#include "logical/Alarm/HotSpareExceptedAlarmFactory.h"
#include "logical/Alarm/LampAlarmFactory.h"
#include "tests/logical/Alarm/IntelFactoryFixture.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <new>

namespace tessel
{
namespace
{
using test::Bytes;
using ::testing::ElementsAre;
using ::testing::Field;

class StorageAlarmFactoryTest : public test::CIntelFactoryTest
{
protected:
    void ReceiveLamp(unsigned char channel, unsigned char state, unsigned int length = sizeof(DAXO_LAMP_ALARM))
    {
        DAXO_LAMP_ALARM record{};
        record.byChannel = channel;
        record.byLampState = state;
        DAXO_ALARMER alarmer = Alarmer();
        m_lamp.ReceiveRawData(0x6002, &alarmer, Bytes(record), length);
    }

    CLampAlarmFactory m_lamp;
};

TEST_F(StorageAlarmFactoryTest, LampEventsBecomeLampRecordsOfTheirChannel)
{
    // Events of one channel would merge into one alarm: each state on a channel of its own.
    m_norv.AddChannel("dev-guid", "ch-4", 4);
    m_norv.AddChannel("dev-guid", "ch-5", 5);
    const std::time_t before = std::time(nullptr);
    ReceiveLamp(kChannelNo, 1);
    ReceiveLamp(4, 0);
    ReceiveLamp(5, 7);
    ReceiveLamp(6, 1, sizeof(DAXO_LAMP_ALARM) - 1); // too short to copy: refused before the look-up
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_THAT(seen, ElementsAre(Field(&test::SeenAlarm::details, "Open"), Field(&test::SeenAlarm::details, "Close"),
                                  Field(&test::SeenAlarm::details, "")));
    EXPECT_EQ(seen[0].objectGUID, "ch-guid");
    EXPECT_EQ(seen[0].objectName, "Gate");
    EXPECT_EQ(seen[1].objectGUID, "ch-4");
    for (const auto& alarm : seen)
    {
        EXPECT_EQ(alarm.type, 100700);
        EXPECT_EQ(alarm.objectType, IAlarm::OBJECT_CHANNEL);
        EXPECT_EQ(alarm.detailsType, 6);
        EXPECT_EQ(alarm.deviceGUID, "dev-guid");
        EXPECT_EQ(alarm.deviceName, "Recorder");
        EXPECT_EQ(alarm.pluginID, "plugin");
        EXPECT_EQ(alarm.picID, ALARM_NO_ID); // no picture came with it
        EXPECT_GE(alarm.occurred, before);
        EXPECT_LE(alarm.occurred, std::time(nullptr));
    }
}

TEST_F(StorageAlarmFactoryTest, LampOfAnUnknownChannelIsDroppedWithOneErrorLine)
{
    test::CLogCapture log;
    ReceiveLamp(9, 1);
    EXPECT_TRUE(Produce().empty());

    const auto errors = log.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "Faile to GetAbstractChannelStrcut , ChannelNo : 9");
}

// The picture is kept at reception (ID 1) and freed where production or posting gives up.
TEST_F(StorageAlarmFactoryTest, LampPictureIsFreedWhenNoRecordCarriesIt)
{
    test::CPictureStore store;
    char picture[16] = {1, 2, 3};
    DAXO_LAMP_ALARM record{};
    record.byChannel = 9;
    record.byLampState = 1;
    record.dwPicDataLen = sizeof(picture);
    record.pPicData = picture;
    DAXO_ALARMER alarmer = Alarmer();
    m_lamp.ReceiveRawData(0x6002, &alarmer, Bytes(record), sizeof(record));
    EXPECT_TRUE(store.Holds(1));
    EXPECT_TRUE(Produce().empty());
    EXPECT_FALSE(store.Holds(1));

    StopWorkThread();
    record.byChannel = kChannelNo;
    m_lamp.ReceiveRawData(0x6002, &alarmer, Bytes(record), sizeof(record));
    EXPECT_EQ(store.Push(), 3u);
    EXPECT_FALSE(store.Holds(2));
}

// A picture goes to the store only when the record says it has bytes; the record then carries its ID.
TEST_F(StorageAlarmFactoryTest, LampPictureIsKeptOnlyWhenItHasBytesAndTravelsWithTheRecord)
{
    test::CPictureStore store;
    char picture[16] = {1, 2, 3};
    DAXO_LAMP_ALARM record{};
    record.byChannel = kChannelNo;
    record.byLampState = 1;
    record.pPicData = picture; // no length: no picture
    DAXO_ALARMER alarmer = Alarmer();
    m_lamp.ReceiveRawData(0x6002, &alarmer, Bytes(record), sizeof(record));
    auto seen = Produce();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].picID, ALARM_NO_ID);
    EXPECT_EQ(store.Push(), 1u); // the store handed out no ID before

    record.dwPicDataLen = sizeof(picture);
    m_norv.AddChannel("dev-guid", "ch-4", 4);
    record.byChannel = 4; // a channel of its own, so that the alarm is new
    m_lamp.ReceiveRawData(0x6002, &alarmer, Bytes(record), sizeof(record));
    seen = Produce();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].objectGUID, "ch-4");
    EXPECT_EQ(seen[0].picID, 2u);
}

TEST_F(StorageAlarmFactoryTest, StorageReportReadsStatusBadSectorsAndPowerFailures)
{
    DAXO_STORAGE_DETECTION_ALARM record{};
    record.byChannel = kChannelNo;
    record.byHealthStatus = 1;
    record.wBadSectorNumber = 12;
    record.wAbnormalPowerFailureTimes = 3;
    DAXO_STORAGE_DETECTION_ALARM unknownChannel = record;
    unknownChannel.byChannel = 9;
    DAXO_ALARMER alarmer = Alarmer();
    CAlarmStorageDetectionFactory factory;
    test::CLogCapture log;
    factory.ReceiveRawData(0x4015, &alarmer, Bytes(record), sizeof(record));
    factory.ReceiveRawData(0x4015, &alarmer, Bytes(unknownChannel), sizeof(unknownChannel));
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, 100902);
    EXPECT_EQ(seen[0].detailsType, 8);
    EXPECT_EQ(seen[0].objectGUID, "ch-guid");
    EXPECT_EQ(seen[0].picID, ALARM_NO_ID);
    EXPECT_EQ(seen[0].details, "Status:Bad,Bad Sector Number:12,Abnormal Power Failure Times:3");
    EXPECT_TRUE(log.LinesAt("ERROR").empty());
}

TEST_F(StorageAlarmFactoryTest, StorageStatusWords)
{
    const struct
    {
        int status;
        const char* word;
    } cases[] = {{0, "Good"}, {1, "Bad"}, {2, "Damaged"}, {3, "Unknown"}, {7, "Unknown"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Storagedetails::GetAlarmDetails(c.status, 0, 65535),
                  std::string("Status:") + c.word + ",Bad Sector Number:0,Abnormal Power Failure Times:65535")
            << c.status;
    }
}

TEST_F(StorageAlarmFactoryTest, HostExceptionCodesMakeAtMostOneAlarmEach)
{
    CHostExceptionAlarmFactory factory;
    DAXO_ALARMER alarmer = Alarmer();
    DAXO_ALARMER stranger = Alarmer(kLogin + 1);
    for (const unsigned int code : {21u, 22u, 2u, 0u, 4294967295u})
    {
        DAXO_ALARMHOST_EXCEPTION_ALARM record{};
        record.dwExceptionCode = code;
        factory.ReceiveRawData(0x1123, &alarmer, Bytes(record), sizeof(record));
        factory.ReceiveRawData(0x1123, &stranger, Bytes(record), sizeof(record));
    }
    const auto seen = Produce();

    EXPECT_THAT(seen, ElementsAre(Field(&test::SeenAlarm::extraInfo, "22"), Field(&test::SeenAlarm::extraInfo, "0"),
                                  Field(&test::SeenAlarm::extraInfo, "4294967295")));
    for (const auto& alarm : seen)
    {
        EXPECT_EQ(alarm.type, 1500);
        EXPECT_EQ(alarm.objectType, IAlarm::OBJECT_EXTRA_INFO);
        EXPECT_EQ(alarm.deviceGUID, "dev-guid");
    }
}

TEST_F(StorageAlarmFactoryTest, HotSpareRecordIsTakenOnlyWhenItsSizeIsTheLength)
{
    CHotSpareExceptedAlarmFactory factory;
    DAXO_ALARMER alarmer = Alarmer();
    DAXO_ALARMER stranger = Alarmer(kLogin + 1);
    DAXO_HOT_SPARE_EXCEPTION_ALARM record{};
    test::CLogCapture log;
    record.dwSize = 404;
    factory.ReceiveRawData(0x4006, &alarmer, Bytes(record), sizeof(record));
    factory.ReceiveRawData(0x4006, &alarmer, Bytes(record), 404); // too short to copy: the one error line
    record.dwSize = sizeof(record);
    factory.ReceiveRawData(0x4006, &alarmer, Bytes(record), 404); // sizes that differ say nothing
    factory.ReceiveRawData(0x4006, &stranger, Bytes(record), sizeof(record));
    factory.ReceiveRawData(0x4006, &alarmer, Bytes(record), sizeof(record));
    const auto seen = Produce();

    EXPECT_EQ(log.LinesAt("ERROR").size(), 1u);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, 2100);
    EXPECT_EQ(seen[0].objectType, IAlarm::OBJECT_NONE);
    EXPECT_EQ(seen[0].deviceName, "Recorder");
}

// The centre takes no record: its camera look-up runs out of memory.
class CRefusingLookup : public test::CNoLinkLookup
{
public:
    Event::EventType AlarmTypeToEventType(Alarm::AlarmType) const override { throw std::bad_alloc(); }
};

class RefusedPushTest : public StorageAlarmFactoryTest
{
protected:
    RefusedPushTest() { m_pLookup = &m_refusing; }

    CRefusingLookup m_refusing;
};

// The record is the factory's still: it goes, and the picture it carried goes back to the store.
TEST_F(RefusedPushTest, ALampRecordTheCentreCannotTakeGivesItsPictureBack)
{
    test::CPictureStore store;
    char picture[16] = {1, 2, 3};
    DAXO_LAMP_ALARM record{};
    record.byChannel = kChannelNo;
    record.dwPicDataLen = sizeof(picture);
    record.pPicData = picture;
    DAXO_ALARMER alarmer = Alarmer();
    m_lamp.ReceiveRawData(0x6002, &alarmer, Bytes(record), sizeof(record));
    ASSERT_TRUE(store.Holds(1));
    test::CLogCapture log;
    EXPECT_TRUE(Produce().empty());
    EXPECT_FALSE(store.Holds(1));
    EXPECT_EQ(log.LinesAt("ERROR").size(), 1u);
}
} // namespace
} // namespace tessel
