/*
 * Checks how the CID report of an alarm host is spelled out as text and how it becomes an alarm.
 * The text tests call the translation functions directly, while the factory tests send a raw
 * record through ReceiveRawData and inspect what production hands back. Reports start out from
 * NoneReport, in which no optional number is given, and each case fills in the fields it is about.
 * Expected texts are English, so the tests that compare them switch the alarm texts to English
 * first. The factory tests also rely on the device, region and channels that their fixture
 * registers.
 */
#include "logical/Alarm/CIDAlarmFactory.h"
#include "tests/logical/Alarm/AcsFactoryFixture.h"

#include <DaxoSDK/DaxoAlarm.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tessel
{
namespace
{
using test::ProducedAlarm;

// A report with every number at its "none" value and no texts.
tagDAXO_CID_ALARM NoneReport(const char* code)
{
    // Zeroing gives empty texts but is not enough for the numbers: subsystem 0 and zone 0 are real
    // values that show up in the line, so the "none" values have to be set one by one.
    tagDAXO_CID_ALARM report{};
    // strncpy fills the rest of the field with zeros after a shorter code; a code as long as the
    // field would be stored without an ending zero.
    std::strncpy(report.sCIDCode, code, sizeof(report.sCIDCode));
    // Report type has no "none" value of its own here: 0 leaves the text after "Report Type:"
    // empty, but the label is still written.
    report.byReportType = 0;
    report.byUserType = 0xFF;
    report.wKeyUserNo = 0xFFFF;
    report.byKeypadNo = 0xFF;
    report.bySubSysNo = 0xFF;
    report.wZoneNo = 0xFFFF;
    report.byChannelNo = 0xFF;
    report.byDiskNo = 0xFF;
    report.wModuleAddr = 0xFFFF;
    return report;
}

// Copies at most N bytes and adds no ending zero, so a text that fills the field leaves it
// unterminated, which is how a full-length name is tested. A shorter text relies on the record
// having been zeroed before. N comes from the array itself, so a plain pointer is not accepted.
template <std::size_t N> void Fill(char (&field)[N], const std::string& text)
{
    std::memcpy(field, text.data(), text.size() < N ? text.size() : N);
}

struct LineCase
{
    // Also becomes the last part of the gtest test name, so it must be unique and hold no blanks
    // or punctuation.
    const char* name;
    // A function and not a finished record, so every case can fill its fields in steps and the
    // record is built when the test asks for it.
    std::function<tagDAXO_CID_ALARM()> report;
    std::string line;
};

// gtest finds this by argument-dependent look-up, so it has to stay in the namespace of LineCase.
// Without it a failing case would be printed as raw bytes and not by its name.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class CIDDetailsLineTest : public ::testing::TestWithParam<LineCase>
{
protected:
    void SetUp() override { test::UseEnglishAlarmTexts(); }
};

TEST_P(CIDDetailsLineTest, SpellsTheReportOut)
{
    // The whole line is compared, including the blank after every part and the one at its end.
    EXPECT_EQ(details::GetAlarmInfo(GetParam().report()), GetParam().line);
}

// 26 letters and 6 digits make 32 characters. It stands above the cases because objects in one
// source file are initialised from top to bottom and the cases use it.
const std::string kName32 = "abcdefghijklmnopqrstuvwxyz012345";

// Parts whose value is "none" or empty are left out, except the code, its description and the
// report type, whose labels are written in every case. The user type decides which user field is
// read: 0 the name as network user, 1 the keypad number, 2 the name as telephone number.
INSTANTIATE_TEST_SUITE_P(
    Cases, CIDDetailsLineTest,
    ::testing::Values(
        LineCase{"KeypadUser",
                 []
                 {
                     auto r = NoneReport("1103");
                     Fill(r.sCenterAccount, "402");
                     r.byReportType = 1;
                     r.byUserType = 1;
                     r.wKeyUserNo = 5;
                     r.bySubSysNo = 1;
                     // Zones are counted from 0 and shown from 1, so zone 2 reads "Area No:3". The
                     // subsystem above is shown as it is.
                     r.wZoneNo = 2;
                     return r;
                 },
                 "CID Code:1103 CID Description:Instant Alarm Center Account402 Report Type:Area Alarm Keyboard User "
                 "No:5 Subsystem No:1 Area No:3 "},
        LineCase{"ReportTypeOutOfRangeAndNetworkUser",
                 []
                 {
                     auto r = NoneReport("3941");
                     // Beyond the report types that have a text: the label stays and the text
                     // after it is empty.
                     r.byReportType = 9;
                     r.byUserType = 0;
                     Fill(r.sUserName, "admin");
                     return r;
                 },
                 "CID Code:3941 CID Description:Tampering Alarm Stopped Report Type: Network User:admin "},
        LineCase{"KeypadUserWithoutNumber",
                 []
                 {
                     auto r = NoneReport("1103");
                     r.byReportType = 7;
                     // The keypad number is still 0xFFFF, so the line has no user part although
                     // the user type is a known one.
                     r.byUserType = 1;
                     return r;
                 },
                 "CID Code:1103 CID Description:Instant Alarm Report Type:Other Alarm "},
        LineCase{"TelephoneUserWithAFullName",
                 []
                 {
                     auto r = NoneReport("3979");
                     r.byUserType = 2;
                     // Expected to come out with exactly its 32 characters and nothing from the
                     // fields that follow it.
                     Fill(r.sUserName, kName32);
                     return r;
                 },
                 "CID Code:3979 CID Description:Add Wireless Siren Report Type: Telphone No:" + kName32 + " "},
        LineCase{"OtherUserTypeHasNoUser",
                 []
                 {
                     auto r = NoneReport("1103");
                     // Both the name and the keypad number are filled in below, so this shows that
                     // an unknown type picks neither of them.
                     r.byUserType = 3;
                     Fill(r.sUserName, "admin");
                     r.wKeyUserNo = 5;
                     return r;
                 },
                 "CID Code:1103 CID Description:Instant Alarm Report Type: "},
        LineCase{"NetworkUserWithoutName",
                 []
                 {
                     auto r = NoneReport("1103");
                     // The type asks for a name, but the name is empty, so the label is left out
                     // as well.
                     r.byUserType = 0;
                     return r;
                 },
                 "CID Code:1103 CID Description:Instant Alarm Report Type: "},
        LineCase{"CodeWithoutDescription", [] { return NoneReport("1999"); },
                 "CID Code:1999 CID Description: Report Type: "},
        LineCase{"NoCode", [] { return NoneReport(""); }, "CID Code: CID Description: Report Type: "},
        LineCase{"EveryNumber",
                 []
                 {
                     auto r = NoneReport("1940");
                     Fill(r.sCenterAccount, "123456");
                     r.byReportType = 2;
                     r.byKeypadNo = 4;
                     // Zero is a value here and not "none": the line shows "Subsystem No:0", and
                     // zone 0 shows as "Area No:1".
                     r.bySubSysNo = 0;
                     r.wZoneNo = 0;
                     r.byChannelNo = 1;
                     r.byDiskNo = 3;
                     // Larger than one byte can hold, so a module address cut down to its low byte
                     // would show up as 2.
                     r.wModuleAddr = 258;
                     Fill(r.sSerialNo, "ABCDEFGHI");
                     return r;
                 },
                 "CID Code:1940 CID Description:Motion Detection Alarm Started Center Account123456 Report Type:Video "
                 "Alarm Keyboard No:4 Subsystem No:0 Area No:1 Channel No:1 Disk No:3 Module Add.:258 Serial "
                 "No:ABCDEFGHI "}),
    [](const auto& info) { return std::string(info.param.name); });

// Reading stops at the first character that is no digit, so "3941x" still finds 3941, while
// "x3941" has no leading number at all. A number too large for an integer must give an empty text
// as well, and not the text of some other code.
TEST(CIDTranslateTest, LeadingDigitsSelectTheDescription)
{
    test::UseEnglishAlarmTexts();
    EXPECT_EQ(details::CIDAlarmTranslate("1103"), "Instant Alarm");
    EXPECT_EQ(details::CIDAlarmTranslate("1126"), "TimeOut Zone Alarm");
    EXPECT_EQ(details::CIDAlarmTranslate("3941"), "Tampering Alarm Stopped");
    EXPECT_EQ(details::CIDAlarmTranslate("3979"), "Add Wireless Siren");
    EXPECT_EQ(details::CIDAlarmTranslate("3941x"), "Tampering Alarm Stopped");
    for (const char* code : {"", "1999", "x3941", "0", "99999999999999999999"})
    {
        EXPECT_EQ(details::CIDAlarmTranslate(code), "") << code;
    }
}

// Every code of the CID table with the text its field holds at start-up; the codes between them have none.
TEST(CIDTranslateTest, EveryCodeOfTheTableHasItsDescription)
{
    test::UseEnglishAlarmTexts();
    // Codes starting with 1 and 3 often belong together, such as 1103 and 3103, but not always:
    // 1121 has no 3121, and 3133 has no 1133. One half of the list can therefore not be derived
    // from the other.
    const std::pair<const char*, const char*> descriptions[] = {
        {"1103", "Instant Alarm"},
        {"1110", "Fire Alarm"},
        {"1121", "Duress Report"},
        {"1122", "24H Silent Alarm"},
        {"1123", "24H Audible Alarm"},
        {"1124", "24 H Aux Zone Alarm"},
        {"1125", "24 H Vib Zone Alarm"},
        {"1126", "TimeOut Zone Alarm"},
        {"1129", "Emergency Call Help Alarm"},
        {"1131", "Perimeter Alarm"},
        {"1132", "Internal Delayed Alarm"},
        {"1134", "Delayed Alarm"},
        {"1137", "Device Tampering Alarm"},
        {"1141", "BUS Open Circuit Alarm"},
        {"1142", "Bus Shorting Out"},
        {"1150", "Zone 24H No Theft Alarm"},
        {"1301", "AC Power Off"},
        {"1302", "Low Battery Voltage"},
        {"1305", "Panel Reset"},
        {"1306", "Host Program Changed"},
        {"1309", "Battery Test Fault"},
        {"1330", "System Around Fault"},
        {"1333", "Extend Module Fault"},
        {"1336", "Printer Disconnected"},
        {"1338", "Extension Module Low Voltage"},
        {"1341", "Extend Module Remove"},
        {"1342", "Extension Module AC Power Down"},
        {"1343", "Wireless Repeater Tampered"},
        {"1344", "Wireless Siren Tampered"},
        {"1345", "Wireless Siren Disconnected"},
        {"1354", "Telephone Disconnected"},
        {"1382", "XBUS Module Disconnection"},
        {"1383", "Sensor Tampered"},
        {"1386", "Zone Open-Circuit Alarm"},
        {"1387", "Zone Short-Circuit Alarm"},
        {"1401", "Disarming"},
        {"1403", "Auto Disarming"},
        {"1406", "Clear"},
        {"1408", "Instant Disarming"},
        {"1409", "Key Zone Disarming"},
        {"1441", "Stay Disarming"},
        {"1443", "Activate Trigger by Schedule"},
        {"1455", "Auto arm/diarm failed."},
        {"1460", "Failed to activate the trigger."},
        {"1461", "Failed to deactivate the trigger"},
        {"1462", "Failed to auto disarm."},
        {"1570", "Bypass"},
        {"1574", "Partition Group Bypass"},
        {"1601", "Manual Test Report"},
        {"1602", "Scheduled Test Report"},
        {"1607", "Pace Test Mode"},
        {"1617", "Telephone Connection Test"},
        {"1627", "Enter Programming"},
        {"1628", "Exit Programming"},
        {"1633", "Cancel"},
        {"1810", "Emergency Alarm"},
        {"1811", "Soft Fire Alarm"},
        {"1812", "Soft Burglary Alarm"},
        {"1837", "User Password Add"},
        {"1838", "User Password Delete"},
        {"1839", "User Password Change"},
        {"1862", "Keypad Locked"},
        {"1910", "Keypad Disconnected"},
        {"1911", "KBUS Relay Disconnection"},
        {"1912", "KBUS GP/K Disconnection"},
        {"1913", "KBUS MN/K Disconnection"},
        {"1914", "Wireless Detector Offline"},
        {"1915", "Wireless Detector Undervoltage"},
        {"1916", "Extend Module Loss"},
        {"1917", "Wireless Repeater Disconnected"},
        {"1920", "Mobile network Disconnected"},
        {"1921", "SIM Card Exception"},
        {"1922", "Wi-Fi Communication Fault"},
        {"1923", "RF Signal Exception"},
        {"1924", "Network Flow Exceeded"},
        {"1930", "IP Address Conflict"},
        {"1931", "Network Disconnected"},
        {"1940", "Motion Detection Alarm Started"},
        {"1941", "Tampering Alarm Started"},
        {"1942", "Video Signal Loss"},
        {"1943", "Input/output Format Mismatch"},
        {"1944", "Video Input Exception"},
        {"1945", "Hard disk is full."},
        {"1946", "Hard Disk Exception"},
        {"1947", "Failed to upload the picture."},
        {"1970", "Bus Search."},
        {"1971", "Bus Register."},
        {"1973", "Single-Zone Disarming"},
        {"1974", "Single Zone Arming"},
        {"1975", "Delete Detector"},
        {"1976", "Consult"},
        {"1977", "Delete Extension Module"},
        {"1978", "Delete Wireless Repeater"},
        {"1979", "Delete Wireless Siren"},
        {"3103", "Instant Alarm Recovered"},
        {"3110", "Fire Alarm Recovered"},
        {"3122", "24H Silent Alarm Recovered"},
        {"3123", "24H Audible Alarm Recovered"},
        {"3124", "24 H Aux Zone Alarm Recovered"},
        {"3125", "24 H Vib Zone Alarm Recovered"},
        {"3126", "TimeOut Zone Recover"},
        {"3129", "Emergency Call Help Alarm Restore"},
        {"3131", "Perimeter Alarm Recovered"},
        {"3132", "Internal Delayed Alarm Recovered"},
        {"3133", "TWenty Four Hour Zone Recovered"},
        {"3134", "Delayed Alarm Recovered"},
        {"3137", "Device Tampering Alarm Recovered"},
        {"3141", "BUS Open-circuit Restored"},
        {"3142", "Bus Shorting Out Recover"},
        {"3150", "Zone 24H No Theft Alarm Recovered"},
        {"3301", "AC Power On"},
        {"3302", "Normal Battery Voltage"},
        {"3309", "Battery Test Fault Recovered"},
        {"3333", "Extend Module Fault Recover"},
        {"3336", "Printer Recovered"},
        {"3338", "Normal Extension Module Voltage"},
        {"3341", "Extend Module Recover"},
        {"3342", "Extension Module AC PowerOn"},
        {"3343", "Wireless Repeater Restored"},
        {"3344", "Wireless Siren Restored"},
        {"3345", "Wireless Siren Connected"},
        {"3354", "Telephone Connected"},
        {"3382", "XBUS Module Connection Recovered"},
        {"3383", "Sensor Tamper Recovered"},
        {"3401", "Arming"},
        {"3403", "Auto Arming"},
        {"3408", "Instant Arming"},
        {"3409", "Key Zone Arming"},
        {"3441", "Stay Arming"},
        {"3442", "Forced Arming"},
        {"3443", "Deactivate Trigger by Schedule"},
        {"3570", "Bypass Recovered"},
        {"3574", "Partition Group Bypass Recovered"},
        {"3862", "Keypad Unlocked"},
        {"3910", "Keypad Connected"},
        {"3911", "KBUS Relay Connected"},
        {"3912", "GP/K (on keyboard Bus) Recovered"},
        {"3913", "MN/K (on keyboard Bus) Recovered"},
        {"3914", "Wireless Detector Online"},
        {"3915", "Wireless Detector Power Recovered"},
        {"3916", "Extend Module Loss Recover"},
        {"3917", "Wireless Repeater Connected"},
        {"3920", "Mobile network Connected"},
        {"3921", "SIM Card Recovered"},
        {"3922", "Well Connected Wi-Fi"},
        {"3923", "Normal RF Signal"},
        {"3930", "IP address is normal."},
        {"3931", "Network is normal."},
        {"3940", "Motion Detection Alarm Stopped"},
        {"3941", "Tampering Alarm Stopped"},
        {"3942", "Video Signal Recovered"},
        {"3943", "Input/output Format Recovered"},
        {"3944", "Video Input Recovered"},
        {"3945", "Hard disk is free."},
        {"3946", "Hard Disk Recovered"},
        {"3973", "Single-Zone Arming"},
        {"3975", "Add Detector"},
        {"3976", "Consult Recovered"},
        {"3977", "Add Extension Module"},
        {"3978", "Add Wireless Repeater"},
        {"3979", "Add Wireless Siren"},
    };
    // Collects the listed codes so that the loop at the end can tell the gaps from the entries.
    std::set<int> codes;
    for (const auto& [code, text] : descriptions)
    {
        EXPECT_EQ(details::CIDAlarmTranslate(code), text) << code;
        codes.insert(std::atoi(code));
    }
    // The set drops duplicates, so a code listed twice, or a row lost from the list, changes this
    // number. It has to be raised together with the list when a code is added.
    ASSERT_EQ(codes.size(), 161u);
    // Covers 3000 numbers, of which 161 are listed; each of the other 2839 must translate to an
    // empty text. This catches a code that has a description but no row above, including those
    // starting with 2.
    for (int code = 1000; code <= 3999; ++code)
    {
        if (codes.count(code) == 0)
        {
            EXPECT_EQ(details::CIDAlarmTranslate(std::to_string(code)), "") << code;
        }
    }
}

// 0 and 65535 are the two ends of the range: zero must still give a digit, and the largest value
// must not turn negative.
TEST(CIDTranslateTest, SixteenBitNumbersInDecimal)
{
    EXPECT_EQ(UShortToStdString(0), "0");
    EXPECT_EQ(UShortToStdString(65535), "65535");
}

class CIDAlarmFactoryTest : public test::CAlarmFactoryFixture
{
protected:
    void SetUp() override
    {
        test::CAlarmFactoryFixture::SetUp();
        test::UseEnglishAlarmTexts();
        // Login 7 is what Produce uses unless told otherwise, so reports go to this host by
        // default.
        auto device = m_norv.AddDevice("host-guid", 7);
        device->stRecord.strDeviceName = "Alarm host";
        m_norv.AddRegion("host-guid", "region-2", 2);
        // Channel 2 is registered both as 2 and as 34, but channel 1 only as 33. The second block
        // starts 32 higher, so a report on channel 1 has to be found through 1 + 32 = 33, while
        // one on channel 2 must not go on to 34.
        m_norv.AddChannel("host-guid", "channel-2", 2);
        m_norv.AddChannel("host-guid", "channel-33", 33);
        m_norv.AddChannel("host-guid", "channel-34", 34);
    }

    // The report is taken by value, so its address can be passed on as a writable buffer without
    // touching the caller's record. The length is a separate argument, which lets a test announce
    // a record shorter than the one it passes.
    std::vector<ProducedAlarm> Produce(tagDAXO_CID_ALARM report, int loginID = 7,
                                       unsigned int length = sizeof(tagDAXO_CID_ALARM))
    {
        DAXO_ALARMER alarmer{};
        // The login is the link between a raw record and its device: the host's GUID and name are
        // found through it and are not in the report.
        alarmer.lUserID = loginID;
        m_factory.ReceiveRawData(0x1127, &alarmer, reinterpret_cast<char*>(&report), length);
        return Produced();
    }

    CCIDAlarmFactory m_factory;
};

TEST_F(CIDAlarmFactoryTest, ReportBecomesADeviceInformationAlarmLinkedThroughItsChannel)
{
    // Channel 1 is known only as 33; tampering codes take the channel's tamper linkage (event type 10).
    m_lookup.mapCameras["channel-33"] = {5, {{10, 77}, {11, 78}}};
    auto report = NoneReport("3941");
    report.byUserType = 1;
    report.wKeyUserNo = 5;
    report.bySubSysNo = 1;
    report.wZoneNo = 2;
    // Found as channel 33. The details text still shows the reported number, "Channel No:1".
    report.byChannelNo = 1;
    // The keypad user type puts the number and not this name into the details text, but the
    // alarm's own user name field carries it all the same.
    Fill(report.sUserName, "admin");
    const std::time_t before = std::time(nullptr);
    const auto alarms = Produce(report);
    // Stops the test when no alarm was made, since the reference below is bound to the first
    // element.
    ASSERT_EQ(alarms.size(), 1u);
    const ProducedAlarm& alarm = alarms[0];
    EXPECT_EQ(alarm.eType, 1600);
    EXPECT_EQ(alarm.eObjectType, IAlarm::OBJECT_DEVICE_INFO);
    EXPECT_EQ(alarm.strDeviceGUID, "host-guid");
    EXPECT_EQ(alarm.strDeviceName, "Alarm host");
    EXPECT_EQ(alarm.eCategory, Device::ENCODE_DEVICE);
    EXPECT_EQ(alarm.strPluginID, kNorvPlugin);
    EXPECT_GE(alarm.tOccurred, before);
    EXPECT_LE(alarm.tOccurred, std::time(nullptr));
    EXPECT_EQ(alarm.strDetails, "CID Code:3941 CID Description:Tampering Alarm Stopped Report Type: Keyboard User No:5 "
                                "Subsystem No:1 Area No:3 Channel No:1 ");
    // The alarm keeps the zone as reported, 2, and the region is looked up with it; only the
    // details text counts from 1 and shows 3.
    EXPECT_EQ(alarm.uiRegionNo, 2u);
    EXPECT_EQ(alarm.strRegionGUID, "region-2");
    EXPECT_EQ(alarm.strChannelGUID, "channel-33");
    EXPECT_EQ(alarm.strCIDCode, "3941");
    EXPECT_EQ(alarm.uiSubSysNo, 1u);
    EXPECT_EQ(alarm.uiUserType, 1u);
    EXPECT_EQ(alarm.strUserName, "admin");
    EXPECT_EQ(alarm.uiKeyUserNo, 5u);
    // Of the three cameras set up for the channel, 5 is its own and 78 belongs to event type 11,
    // so 77 shows that the linkage for event type 10 was used.
    EXPECT_EQ(alarm.uiCameraID, 77u);
}

TEST_F(CIDAlarmFactoryTest, ChannelIsTakenAsNumberedBeforeTheSecondBlock)
{
    // Only the channel's own camera and no linkage by event type. Channel 34 gets no camera, so a
    // look-up in the wrong block would show in the camera as well as in the GUID.
    m_lookup.mapCameras["channel-2"] = {6, {}};
    auto report = NoneReport("1103");
    report.byChannelNo = 2;
    const auto alarms = Produce(report);
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].strChannelGUID, "channel-2");
    // A code without a linkage of its own takes the channel's own camera.
    EXPECT_EQ(alarms[0].uiCameraID, 6u);
}

TEST_F(CIDAlarmFactoryTest, NoneValuesAndUnknownObjects)
{
    auto report = NoneReport("1940");
    // No user type with a text, yet it is expected to reach the alarm unchanged and not as
    // ALARM_NO_ID.
    report.byUserType = 200;
    auto alarms = Produce(report);
    ASSERT_EQ(alarms.size(), 1u);
    // The report's 0xFFFF is translated and not passed on: a zone that is not given becomes
    // ALARM_NO_ID. The same goes for the 0xFF of the subsystem and the 0xFFFF of the keypad user
    // below.
    EXPECT_EQ(alarms[0].uiRegionNo, ALARM_NO_ID);
    EXPECT_EQ(alarms[0].strRegionGUID, "");
    EXPECT_EQ(alarms[0].strChannelGUID, "");
    EXPECT_EQ(alarms[0].uiSubSysNo, ALARM_NO_ID);
    EXPECT_EQ(alarms[0].uiKeyUserNo, ALARM_NO_ID);
    EXPECT_EQ(alarms[0].uiUserType, 200u);
    // Without a channel there is nothing to take a camera from.
    EXPECT_EQ(alarms[0].uiCameraID, ALARM_NO_ID);

    // A zone and a channel the host does not have keep their numbers, without GUIDs.
    report.wZoneNo = 9;
    // Neither 9 nor 9 + 32 = 41 is registered, so both ways of finding the channel come to
    // nothing.
    report.byChannelNo = 9;
    alarms = Produce(report);
    ASSERT_EQ(alarms.size(), 1u);
    // The alarm is still made: an unknown zone costs only its GUID, and the number stays readable.
    EXPECT_EQ(alarms[0].uiRegionNo, 9u);
    EXPECT_EQ(alarms[0].strRegionGUID, "");
    EXPECT_EQ(alarms[0].strChannelGUID, "");
}

TEST_F(CIDAlarmFactoryTest, UnknownLoginOrShortRecordMakesNothing)
{
    // No device is registered with login 8, so the report has no host to belong to and is dropped.
    EXPECT_TRUE(Produce(NoneReport("1103"), 8).empty());
    // Known login and a whole record, but announced one byte short. The default length is the
    // exact size, so the other tests show that the limit itself is accepted.
    EXPECT_TRUE(Produce(NoneReport("1103"), 7, sizeof(tagDAXO_CID_ALARM) - 1).empty());
}
} // namespace
} // namespace tessel
