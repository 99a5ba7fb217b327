#include "logical/Alarm/GPSAlarmFactory.h"
#include "logical/Alarm/VanDalproofAlarmFactory.h"
#include "tests/logical/Alarm/DeviceAlarmFactoryTest.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <ctime>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr int kGPSCommand = 0x1202;
constexpr int kVandalproofCommand = 0x4013;
constexpr unsigned int kNoID = 0xFFFFFFFF;

tagDAXO_GPSALARMINFO Report()
{
    tagDAXO_GPSALARMINFO record{};
    record.struGpsTime = tagDAXO_TIME_EX{2024, 5, 6, 7, 8, 9, 0};
    record.dwLongitude = 120 * 360000 + 30 * 6000 + 1550;
    record.dwLatitude = 30 * 360000 + 15 * 6000 + 1000;
    record.dwDirection = 9050;
    record.wSpeed = 60;
    record.cLongitudeType = 'E';
    record.cLatitudeType = 'N';
    return record;
}
} // namespace

using GPSAlarmTest = CDeviceAlarmFactoryTest;

TEST_F(GPSAlarmTest, AnglesAreWrittenInDegreesMinutesAndSeconds)
{
    EXPECT_EQ(details::ConvertLongitude(120 * 360000 + 30 * 6000 + 1550), "120\xC2\xB0"
                                                                          "30'15.5''");
    EXPECT_EQ(details::ConvertLongitude(0), "0\xC2\xB0"
                                            "0'0''");
    EXPECT_EQ(details::ConvertLongitude(359999), "0\xC2\xB0"
                                                 "59'59.99''");
}

TEST_F(GPSAlarmTest, ReportGivesOneDeviceAlarmWithItsPosition)
{
    CGPSAlarmFactory factory;
    const auto alarms = ProduceRecord(factory, kGPSCommand, Report());
    ASSERT_THAT(alarms, SizeIs(1));
    EXPECT_EQ(alarms[0].type, 1601);
    EXPECT_EQ(alarms[0].objectType, IAlarm::OBJECT_DEVICE_INFO);
    EXPECT_EQ(DeviceOf(alarms[0]), "dev-1/Host/0/norv-plugin");
    EXPECT_EQ(alarms[0].details, "Time:2024-05-06 07:08:09 "
                                 "Location:120\xC2\xB0"
                                 "30'15.5''E 30\xC2\xB0"
                                 "15'10''N "
                                 "Speed:60 Direction:90.5\xC2\xB0 ");
    EXPECT_EQ(alarms[0].emptyDetails, "----");
}

// The fix time goes only into the details: each report occurs when the client makes it, and a second
// report of the same position is an alarm of its own.
TEST_F(GPSAlarmTest, EachReportIsAnAlarmOfItsOwnAtTheClientsTime)
{
    CGPSAlarmFactory factory;
    for (int report = 0; report < 2; ++report)
    {
        const std::time_t before = std::time(nullptr);
        const auto alarms = ProduceRecord(factory, kGPSCommand, Report());
        ASSERT_THAT(alarms, SizeIs(1)) << report;
        EXPECT_GE(alarms[0].occurred, before) << report;
        EXPECT_LE(alarms[0].occurred, std::time(nullptr)) << report;
    }
}

TEST_F(GPSAlarmTest, HemisphereBytesThatAreNoTextBecomeQuestionMarks)
{
    tagDAXO_GPSALARMINFO record = Report();
    record.cLongitudeType = static_cast<char>(0xC5);
    record.cLatitudeType = '\0';
    record.dwDirection = 0;
    record.wSpeed = 65535;
    const std::string details = details::GetAlarmInfo(record);
    EXPECT_THAT(details, ::testing::HasSubstr("15.5''? 30"));
    EXPECT_THAT(details, ::testing::HasSubstr("10''? Speed:65535 Direction:0\xC2\xB0 "));
    EXPECT_EQ(details.find('\0'), std::string::npos);
}

TEST_F(GPSAlarmTest, UnknownDeviceOrShortRecordMakesNoAlarm)
{
    CGPSAlarmFactory factory;
    EXPECT_THAT(ProduceRecord(factory, kGPSCommand, Report(), kUnknownLogin), IsEmpty());
    std::vector<char> shortRecord = Bytes(Report());
    shortRecord.pop_back();
    EXPECT_THAT(Produce(factory, kGPSCommand, shortRecord), IsEmpty());
}

using VandalproofAlarmTest = CDeviceAlarmFactoryTest;

TEST_F(VandalproofAlarmTest, ReportGivesAnIntelligentAlarmOfItsChannel)
{
    m_norv.AddChannel("dev-1", "ch-2", 2)->stRecord.strChannelName = "Lobby";
    CVanDalproofAlarmFactory factory;
    tagDAXO_VANDALPROOF_ALARM record{};
    record.byChannel = 2;
    const std::time_t before = std::time(nullptr);
    const auto alarms = ProduceRecord(factory, kVandalproofCommand, record);
    ASSERT_THAT(alarms, SizeIs(1));
    EXPECT_EQ(alarms[0].type, 100901);
    EXPECT_EQ(alarms[0].objectType, IAlarm::OBJECT_CHANNEL);
    EXPECT_EQ(DeviceOf(alarms[0]), "dev-1/Host/0/norv-plugin");
    EXPECT_GE(alarms[0].occurred, before);
    EXPECT_LE(alarms[0].occurred, std::time(nullptr));
    EXPECT_EQ(alarms[0].objectGUID, "ch-2");
    EXPECT_EQ(alarms[0].objectName, "Lobby");
    EXPECT_EQ(alarms[0].picID, kNoID);
    EXPECT_EQ(alarms[0].picID2, kNoID);
}

TEST_F(VandalproofAlarmTest, UnknownChannelIsLoggedWithItsNumber)
{
    CLogCapture log;
    CVanDalproofAlarmFactory factory;
    tagDAXO_VANDALPROOF_ALARM record{};
    record.byChannel = 255;
    EXPECT_THAT(ProduceRecord(factory, kVandalproofCommand, record), IsEmpty());
    EXPECT_THAT(ErrorMessages(log), ElementsAre("Faile to GetAbstractChannelStrcut , ChannelNo : 255"));

    std::vector<char> shortRecord = Bytes(record);
    shortRecord.resize(159);
    EXPECT_THAT(Produce(factory, kVandalproofCommand, shortRecord), IsEmpty());
}
} // namespace tessel::test
