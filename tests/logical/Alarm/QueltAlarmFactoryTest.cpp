#include "logical/Alarm/QueltAlarmFactory.h"
#include "tests/logical/Alarm/AcsFactoryFixture.h"
#include "tests/support/LogCapture.h"

#include <Tamber/TimeUtil.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <ostream>
#include <string>
#include <vector>

namespace tessel
{
namespace
{
using test::ProducedAlarm;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* const kTime = "2021-03-04 05:06:07";

std::string Body(const std::string& type, const std::string& channel = "\"3\"", const std::string& serial = "\"SN1\"",
                 const std::string& extra = "")
{
    return std::string("{\"alarmTime\":\"") + kTime + "\",\"alarmType\":" + type + ",\"deviceSeril\":" + serial +
           ",\"channelID\":" + channel + extra + "}";
}

class QueltAlarmFactoryTest : public test::CAlarmFactoryFixture
{
protected:
    void SetUp() override
    {
        test::CAlarmFactoryFixture::SetUp();
        m_quelt.AddDevice(40, "SN1").strDeviceName = "Cloud camera";
        for (const int channelNo : {0, 3})
        {
            auto channel = m_quelt.AddChannel(40, 900 + channelNo, channelNo);
            channel->stRecord.strChannelName = "Channel " + std::to_string(channelNo);
        }
    }

    std::vector<ProducedAlarm> Produce(const std::string& body)
    {
        m_factory.ReceiveRawData("first", body, "third");
        return Produced();
    }

    // The debug and error lines of the alarm category.
    std::vector<std::string> Logged() const
    {
        std::vector<std::string> lines;
        for (const test::LogLine& line : m_log.Lines())
        {
            if (line.category == "[Alarm]")
            {
                lines.push_back(line.level + " " + line.message);
            }
        }
        return lines;
    }

    CQueltAlarmFactory m_factory;
    test::CLogCapture m_log;
};

TEST_F(QueltAlarmFactoryTest, ValidMessageBecomesACloudChannelAlarm)
{
    const auto alarms = Produce(Body("\"10030\"", "\"3abc\"", "\"SN1\"", ",\"alarmPicUrl\":\"http://cloud/p.jpg\""));
    ASSERT_EQ(alarms.size(), 1u);
    const ProducedAlarm& alarm = alarms[0];
    EXPECT_EQ(alarm.eType, 205016);
    EXPECT_EQ(alarm.eObjectType, IAlarm::OBJECT_QUELT_CHANNEL);
    EXPECT_EQ(alarm.uiObjectID, 903u);
    EXPECT_EQ(alarm.strObjectName, "Channel 3");
    EXPECT_EQ(alarm.uiDeviceID, 40u);
    EXPECT_EQ(alarm.strDeviceName, "Cloud camera");
    EXPECT_EQ(alarm.strPluginID, kQueltPlugin);
    EXPECT_EQ(alarm.tOccurred, Tamber::TimeUtil::StrDatetime2TimeT(kTime));
    EXPECT_EQ(alarm.strDetails, "");
    EXPECT_EQ(alarm.strPicURL, "http://cloud/p.jpg");
    EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(QueltAlarmFactoryTest, ChannelTextWithoutDigitsAndMissingUrl)
{
    const auto alarms = Produce(Body("\"10000\"", "\"abc\""));
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].eType, 205017);
    EXPECT_EQ(alarms[0].uiObjectID, 900u);
    EXPECT_EQ(alarms[0].strPicURL, "");
}

// A time text the client cannot read is no time at all: the alarm is dated when it is made, not in 1970.
TEST_F(QueltAlarmFactoryTest, UnreadableOrMissingTimeDatesTheAlarmWhenItIsMade)
{
    const std::string tail = ",\"alarmType\":\"10002\",\"deviceSeril\":\"SN1\",\"channelID\":\"3\"}";
    for (const std::string& time :
         {std::string("\"alarmTime\":\"2021-03-04T05:06:07Z\""), std::string("\"alarmTime\":\"\""),
          std::string("\"alarmTime\":1614834367"), std::string("\"other\":\"x\"")})
    {
        const std::time_t before = std::time(nullptr);
        const auto alarms = Produce("{" + time + tail);
        const std::time_t after = std::time(nullptr);
        ASSERT_EQ(alarms.size(), 1u) << time;
        EXPECT_GE(alarms[0].tOccurred, before) << time;
        EXPECT_LE(alarms[0].tOccurred, after) << time;
    }
}

struct RefusedCase
{
    const char* name;
    std::string body;
    std::vector<std::string> lines;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class QueltRefusedTest : public QueltAlarmFactoryTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(QueltRefusedTest, MakesNoAlarmAndSaysWhy)
{
    EXPECT_THAT(Produce(GetParam().body), IsEmpty());
    EXPECT_EQ(Logged(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QueltRefusedTest,
    ::testing::Values(
        RefusedCase{"TypeAsNumber", Body("10030"), {"DEBUG Invalid quelt alarm type : [ -1 ]."}},
        RefusedCase{"TypeMissing", "{\"deviceSeril\":\"SN1\"}", {"DEBUG Invalid quelt alarm type : [ -1 ]."}},
        RefusedCase{"TypeInsideTheRange", Body("\"10001\""), {"DEBUG Invalid quelt alarm type : [ 10001 ]."}},
        RefusedCase{"UnknownSerial", Body("\"10002\"", "\"3\"", "\"SN9\""), {"DEBUG Faild to found device : [ SN9 ]."}},
        RefusedCase{"EmptySerial", Body("\"10002\"", "\"3\"", "\"\""), {"DEBUG Faild to found device : [  ]."}},
        RefusedCase{"SerialAsNumber", Body("\"10002\"", "\"3\"", "7"), {"DEBUG Faild to found device : [  ]."}},
        RefusedCase{"UnknownChannel",
                    Body("\"10002\"", "\"7\""),
                    {"DEBUG Faild to found strDeviceSN : [ SN1 ], idChannel : [ 7 ]."}},
        RefusedCase{"NotJson",
                    "not json",
                    {"ERROR Parse failed! Error Message: [* Line 1, Column 1\n  Syntax error: value, object or array "
                     "expected.\n].",
                     "DEBUG Invalid quelt alarm content : [ not json ]."}},
        RefusedCase{"Null",
                    "null",
                    {"ERROR Parse failed! Error Message: [].", "DEBUG Invalid quelt alarm content : [ null ]."}},
        RefusedCase{"Array", "[\"10002\"]", {"DEBUG Invalid quelt alarm content : [ [\"10002\"] ]."}},
        RefusedCase{"Text", "\"10002\"", {"DEBUG Invalid quelt alarm content : [ \"10002\" ]."}}),
    [](const auto& info) { return std::string(info.param.name); });

// The reader gives up past its nesting limit by throwing; that must not end the work thread.
TEST_F(QueltAlarmFactoryTest, DeeplyNestedBodyIsRefused)
{
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    EXPECT_THAT(Produce(deep), IsEmpty());
    EXPECT_EQ(Produce(Body("\"10002\"")).size(), 1u);
}

TEST(QueltAlarmTypeTest, ValidCodesAndTheRest)
{
    EXPECT_EQ(details::QueltAlarm2AlarmType(10000), 205017);
    EXPECT_EQ(details::QueltAlarm2AlarmType(10002), 205000);
    EXPECT_EQ(details::QueltAlarm2AlarmType(10015), 205005);
    EXPECT_EQ(details::QueltAlarm2AlarmType(10020), 205006);
    EXPECT_EQ(details::QueltAlarm2AlarmType(10021), 205007);
    EXPECT_EQ(details::QueltAlarm2AlarmType(10030), 205016);
    for (const int code : {10001, 10003, 10010, 10016, 10019, 10031, 0, -1})
    {
        EXPECT_EQ(details::QueltAlarm2AlarmType(code), 205499) << code;
    }
}
} // namespace
} // namespace tessel
