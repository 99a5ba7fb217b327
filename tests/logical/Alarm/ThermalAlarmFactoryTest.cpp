/*
 * Checks how temperature, temperature-difference and ship-detection records become alarms, looking
 * at their text, type, channel and picture IDs. A test fills a raw record, hands it to a factory
 * with Receive and collects the finished alarms with Produce; pictures are stored at reception,
 * while an unknown channel shows up at production. Picture checks count on from an ID taken with
 * store.Push(), so the order of the Receive calls decides which ID belongs to which record.
 * DetailsTexts leaves this path out and calls the text functions directly.
 */
#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/ShipsDetectionAlarmFactory.h"
#include "logical/Alarm/TemperatureAlarmFactory.h"
#include "logical/Alarm/TemperatureDiffAlarmFactory.h"
#include "tests/logical/Alarm/IntelFactoryFixture.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Packed date and time: the second sits in bits 0 to 5, the minute starts at bit 6, the hour at
// 12, the day at 17, the month at 22 and the years since 2000 at 26. The ship texts show this
// value as 2020-3-7 9:5:2, so the one-digit parts also prove that nothing is padded with zeros.
constexpr unsigned int kPackedTime = (20u << 26) | (3u << 22) | (7u << 17) | (9u << 12) | (5u << 6) | 2u;

// Makes ship entries that can be told apart: entry i has height 4 + i and direction i, so entry 0
// is 4 high and entry 19 is 23 high. The entries are filled whatever the three counts say, which
// lets a text be asked for any number of ships.
tagDAXO_SHIPSDETECTION_ALARM Ships(unsigned char first, unsigned char second, unsigned char third)
{
    tagDAXO_SHIPSDETECTION_ALARM record{};
    record.dwTriggerTime = kPackedTime;
    record.byShipsNum = first;
    record.byShipsNumHead = second;
    record.byShipsNumEnd = third;
    for (int i = 0; i < 20; ++i)
    {
        DAXO_SHIP_INFO& ship = record.struShipInfo[i];
        ship.fShipLength = 12.5F;
        ship.fShipHeight = 4.0F + static_cast<float>(i);
        ship.fShipWidth = 2.25F;
        ship.fShipSpeed = 3.0F;
        ship.byShipDirection = static_cast<unsigned char>(i);
    }
    return record;
}

// Expected text of one entry from Ships(). Entries follow one another without a separator, and
// whole values lose their decimals: a speed of 3.0 is written as 3.
std::string ShipEntry(const char* direction, int height)
{
    return std::string(direction) + "Ship Length:12.5Ship Height:" + std::to_string(height) +
           "Ship Width:2.25Ship Speed:3";
}

// A maximum-temperature alarm of region 2 on preset 1: 36.55 against 35.
DAXO_THERMOMETRY_ALARM Temperature(unsigned int channel)
{
    DAXO_THERMOMETRY_ALARM record{};
    record.dwChannel = channel;
    record.byRuleID = 2;
    record.wPresetNo = 1;
    record.byAlarmLevel = 1;
    record.fRuleTemperature = 35.0F;
    // The nearest float lies just below 36.55, at about 36.549999, so a text with one decimal
    // shows 36.5 and not 36.6.
    record.fCurrTemperature = 36.55F;
    return record;
}

class ThermalAlarmFactoryTest : public test::CIntelFactoryTest
{
protected:
    // Records hold plain pointers to these buffers, so they live in the fixture and outlast each
    // Receive call.
    char m_picture1[8] = {1, 2, 3, 4};
    char m_picture2[6] = {5, 6, 7};
};

// A temperature record with the values it carries beside its text.
struct TemperatureSeen : test::SeenAlarm
{
    // Stays false when the alarm carries no temperature details; the fields below then keep their
    // defaults and say nothing about the alarm.
    bool temperature = false;
    unsigned int preset = 0;
    unsigned int region = 0;
    std::time_t time = 0;
    std::string current;
};

void Note(const IAlarm& alarm, TemperatureSeen& seen)
{
    // The cast selects the overload for the base record. Without it the call would resolve to this
    // same function and recurse without end.
    Note(alarm, static_cast<test::SeenAlarm&>(seen));
    if (const auto* details = dynamic_cast<const ITemperatureAlarmDetails*>(alarm.GetAlarmDetails()))
    {
        seen.temperature = true;
        seen.preset = details->GetPreset();
        seen.region = details->GetRegionID();
        seen.time = details->GetTime();
        seen.current = details->GetCurThmp();
    }
}

using TemperatureValuesTest = test::CIntelFactoryTestOf<TemperatureSeen>;

TEST_F(ThermalAlarmFactoryTest, DetailsTexts)
{
    const std::string head = "Ship Alarm Time:2020-3-7 9:5:2Ship Number:";
    // The temperature cases pass level, alarm type, comparison, triggering temperature, current
    // temperature, preset, region and unit. The difference case has one argument more, the second
    // region before the unit, and shows both regions as "1 & 4". Codes without a word leave their
    // label in place with nothing after it.
    const struct
    {
        const char* name;
        std::function<std::string()> text;
        std::string expected;
    } cases[] = {
        {"maximum temperature", [] { return GetAlarmDetails(1, 0, 0, 35.0F, 36.5F, 1, 2, 0); },
         "Preset No.:1, Region No.:2, Alarm Level:Alarm, Alarm Type:Max. Temperature, Current "
         "Temperature36.5degreeCMore thanTriggering Temperature35degreeC"},
        {"pre-alarm, minimum, less than, Fahrenheit", [] { return GetAlarmDetails(0, 1, 1, 10.0F, 9.5F, 3, 4, 1); },
         "Preset No.:3, Region No.:4, Alarm Level:Pre-alarm, Alarm Type:Min. Temperature, Current "
         "Temperature9.5degreeFLess thanTriggering Temperature10degreeF"},
        {"average in kelvin", [] { return GetAlarmDetails(1, 2, 0, 300.0F, 301.0F, 0, 0, 2); },
         "Preset No.:0, Region No.:0, Alarm Level:Alarm, Alarm Type:Average Temperature, Current "
         "Temperature301KMore thanTriggering Temperature300K"},
        {"codes outside the tables", [] { return GetAlarmDetails(2, 4, 2, 1.0F, 2.0F, 1, 1, 3); },
         "Preset No.:1, Region No.:1, Alarm Level:, Alarm Type:, Current Temperature2Triggering Temperature1"},
        {"difference of two regions", [] { return GetAlarmDetails(1, 3, 0, 5.0F, 6.5F, 1, 1, 4, 0); },
         "Preset No.:1, Region No.:1 & 4, Alarm Level:Alarm, Alarm Type:Temperature Difference, Current "
         "Temperature6.5degreeCMore thanTriggering Temperature5degreeC"},
        {"three ships", [] { return GetAlarmDetails(3, Ships(1, 0, 2)); },
         head + "3" + ShipEntry("Upside", 4) + ShipEntry("Below", 5) + ShipEntry("Left", 6)},
        {"four ships", [] { return GetAlarmDetails(4, Ships(2, 0, 2)); },
         head + "4" + ShipEntry("Upside", 4) + ShipEntry("Below", 5) + ShipEntry("Left", 6) + ShipEntry("Right", 7)},
        {"no ships", [] { return GetAlarmDetails(0, Ships(0, 0, 0)); }, head + "0"},
        {"direction 4 has no word",
         []
         {
             tagDAXO_SHIPSDETECTION_ALARM record = Ships(1, 0, 0);
             // Directions 0 to 3 have the words Upside, Below, Left and Right, so 4 is the first
             // value past them.
             record.struShipInfo[0].byShipDirection = 4;
             return GetAlarmDetails(1, record);
         },
         head + "1" + ShipEntry("", 4)},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.text(), c.expected) << c.name;
    }
    // More ships than the record holds: only its 20.
    const std::string many = GetAlarmDetails(25, Ships(25, 0, 0));
    // "Ship Speed:3" is 12 characters long, so its last occurrence must end the text: nothing
    // follows the last ship.
    EXPECT_EQ(many.rfind("Ship Speed:3"), many.size() - 12);
    // Height 23 belongs to entry 19, the last one in the record; height 24 would be a 21st ship.
    EXPECT_NE(many.find(ShipEntry("", 23)), std::string::npos);
    EXPECT_EQ(many.find(ShipEntry("", 24)), std::string::npos);
}

TEST_F(ThermalAlarmFactoryTest, TemperatureRecordKeepsTheCurrentValueAsSent)
{
    test::CPictureStore store;
    // The ID taken here is the base for the checks below: the next stored picture gets before + 1.
    const unsigned int before = store.Push();
    DAXO_THERMOMETRY_ALARM record = Temperature(kChannelNo);
    record.pThermalPicBuff = m_picture2;
    record.dwThermalPicLen = sizeof(m_picture2);
    CTemperatureAlarmFactory factory;
    Receive(factory, 0x5212, record);
    record.pPicBuff = m_picture1;
    record.dwPicLen = sizeof(m_picture1);
    record.dwChannel = 9;
    test::CLogCapture log;
    // Channel 9 is not known. Both pictures of this record are stored first, as before + 2 and
    // before + 3, and are released when production finds no channel.
    Receive(factory, 0x5212, record);
    // One byte short of the record, so reception refuses it and uses up no picture ID.
    Receive(factory, 0x5212, record, sizeof(record) - 1);
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, 1002);
    EXPECT_EQ(seen[0].detailsType, 12);
    char oneDecimal[16];
    // The expected number is formatted from the same float, so the check follows its binary value
    // and not the decimal 36.55.
    std::snprintf(oneDecimal, sizeof(oneDecimal), "%.1f", 36.55F);
    EXPECT_EQ(seen[0].details, std::string("Preset No.:1, Region No.:2, Alarm Level:Alarm, Alarm Type:Max. "
                                           "Temperature, Current Temperature") +
                                   oneDecimal + "degreeCMore thanTriggering Temperature35degreeC");
    EXPECT_EQ(seen[0].picID, before + 1); // the lone second picture
    EXPECT_EQ(seen[0].picID2, ALARM_NO_ID);
    EXPECT_FALSE(store.Holds(before + 2));
    EXPECT_FALSE(store.Holds(before + 3));
    // One picture from the first record and two from the second make three IDs, so the next is
    // before + 4. A picture stored for the refused record would shift this.
    EXPECT_EQ(store.Push(), before + 4);
    const auto errors = test::ErrorMessages(log);
    ASSERT_EQ(errors.size(), 2u);
    // The refusal comes first although the short record was sent last: it is logged at reception,
    // the unknown channel only once Produce runs.
    EXPECT_NE(errors[0].find("refused"), std::string::npos);
    EXPECT_EQ(errors[1], "Faile to GetAbstractChannelStrcut , ChannelNo : 9");
}

// The preset, the region and the current temperature as sent stand beside the one-decimal text.
TEST_F(TemperatureValuesTest, TheRecordCarriesPresetRegionAndTheCurrentTemperatureAsSent)
{
    DAXO_THERMOMETRY_ALARM record = Temperature(kChannelNo);
    record.wPresetNo = 7;
    CTemperatureAlarmFactory factory;
    Receive(factory, 0x5212, record);
    m_norv.AddChannel("dev-guid", "ch-4", 4); // a channel of its own: the two would merge
    record.dwChannel = 4;
    // 300 does not fit in one byte, so this fails if the preset is narrowed on its way to the
    // details.
    record.wPresetNo = 300;
    record.byRuleID = 0;
    record.fCurrTemperature = 36.0F;
    Receive(factory, 0x5212, record);
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 2u);
    ASSERT_TRUE(seen[0].temperature);
    EXPECT_EQ(seen[0].preset, 7u);
    EXPECT_EQ(seen[0].region, 2u);
    // Two decimals survive here, while the details text of the same value is cut to one.
    EXPECT_EQ(seen[0].current, "36.55");
    EXPECT_EQ(seen[0].time, seen[0].occurred);
    EXPECT_THAT(seen[0].details, ::testing::StartsWith("Preset No.:7, Region No.:2, "));
    ASSERT_TRUE(seen[1].temperature);
    EXPECT_EQ(seen[1].preset, 300u);
    EXPECT_EQ(seen[1].region, 0u);
    // A whole temperature is written without a decimal point.
    EXPECT_EQ(seen[1].current, "36");
}

TEST_F(ThermalAlarmFactoryTest, TemperatureDifferenceRecord)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    DAXO_THERMOMETRY_DIFF_ALARM record{};
    record.dwChannel = kChannelNo;
    record.byAlarmID1 = 1;
    record.byAlarmID2 = 4;
    record.wPresetNo = 2;
    record.byAlarmType = 3;
    // Rounded to one decimal this is 5.0, shown as 5; the current difference of 6.46 is shown as
    // 6.5.
    record.fRuleTemperatureDiff = 5.04F;
    record.fCurTemperatureDiff = 6.46F;
    record.byThermometryUnit = 0;
    CTemperatureDiffAlarmFactory factory;
    // This record has no pictures, so it uses up no ID and both of its picture fields stay at
    // ALARM_NO_ID.
    Receive(factory, 0x5211, record);
    m_norv.AddChannel("dev-guid", "ch-4", 4);
    record.dwChannel = 4;
    record.pPicBuff = m_picture1;
    record.dwPicLen = sizeof(m_picture1);
    record.pThermalPicBuff = m_picture2;
    record.dwThermalPicLen = sizeof(m_picture2);
    Receive(factory, 0x5211, record);
    record.dwChannel = 9; // not known: both pictures back, one line
    test::CLogCapture log;
    Receive(factory, 0x5211, record);
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, 1003);
    EXPECT_EQ(seen[0].details, "Preset No.:2, Region No.:1 & 4, Alarm Level:Pre-alarm, Alarm Type:Temperature "
                               "Difference, Current Temperature6.5degreeCMore thanTriggering Temperature5degreeC");
    EXPECT_EQ(seen[0].picID, ALARM_NO_ID);
    EXPECT_EQ(seen[0].picID2, ALARM_NO_ID);
    // With both pictures present the one from pPicBuff comes first and the thermal one second.
    EXPECT_EQ(seen[1].picID, before + 1);
    EXPECT_EQ(seen[1].picID2, before + 2);
    EXPECT_FALSE(store.Holds(before + 3));
    EXPECT_FALSE(store.Holds(before + 4));
    EXPECT_EQ(store.Push(), before + 5); // the unknown channel's pair was kept at reception
    EXPECT_THAT(test::ErrorMessages(log), ElementsAre("Faile to GetAbstractChannelStrcut , ChannelNo : 9"));
}

TEST_F(ThermalAlarmFactoryTest, ShipChannelAndPictures)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    m_norv.AddChannel("dev-guid", "ch-300", 300);
    CShipsDetectionAlarmFactory factory;
    tagDAXO_SHIPSDETECTION_ALARM record = Ships(0, 0, 0);
    // wChannel is still 0 here, so the byte number picks the channel.
    record.byChannel = kChannelNo;
    record.pThermalPicBuffer = m_picture2;
    record.dwThermalPicLen = sizeof(m_picture2);
    Receive(factory, 0x4521, record);
    // A nonzero wChannel wins over byChannel: the unknown 9 set below does no harm, and the alarm
    // goes to ch-300.
    record.wChannel = 300;
    record.byChannel = 9;
    Receive(factory, 0x4521, record);
    test::CLogCapture log;
    record.wChannel = 301; // not known: silently dropped
    Receive(factory, 0x4521, record);
    record.wChannel = 0; // the byte number 9 is not known either: logged
    Receive(factory, 0x4521, record);
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, 1004);
    EXPECT_EQ(seen[0].objectGUID, "ch-guid");
    EXPECT_EQ(seen[0].details, "Ship Alarm Time:2020-3-7 9:5:2Ship Number:0");
    EXPECT_EQ(seen[0].picID, before + 1);
    EXPECT_EQ(seen[0].picID2, ALARM_NO_ID);
    EXPECT_EQ(seen[1].objectGUID, "ch-300");
    // The records for 301 and for 9 each had their picture stored, and both pictures are released,
    // whether the drop is logged or not.
    EXPECT_FALSE(store.Holds(before + 3));
    EXPECT_FALSE(store.Holds(before + 4));
    EXPECT_THAT(test::ErrorMessages(log), ElementsAre("Faile to GetAbstractChannelStrcut , ChannelNo : 9"));
}
} // namespace
} // namespace tessel
