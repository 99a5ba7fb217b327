#include "logical/Alarm/AlarmCVRDeviceV40Factory.h"
#include "logical/Alarm/AlarmCVRFactory.h"
#include "tests/logical/Alarm/IntelFactoryFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tessel
{
namespace
{
using test::SetText;
constexpr Alarm::AlarmType kUntouched = static_cast<Alarm::AlarmType>(-7);

// Keywords and identifiers from level 0 inwards; missing levels stay empty.
struct CVRCase
{
    std::vector<std::string> keywords;
    std::vector<std::string> ids;
    unsigned char status;
    std::string text; // after "Alarm Level:2 "; empty when not recognised
    std::int32_t type;
};

void PrintTo(const CVRCase& c, std::ostream* os)
{
    for (const auto& keyword : c.keywords)
    {
        *os << keyword << "/";
    }
    *os << " status " << static_cast<int>(c.status);
}

class CVRAlarmFactoryTest : public test::CIntelFactoryTest
{
protected:
    static tagDAXO_CVR_ALARM Record(const std::vector<std::string>& keywords, const std::vector<std::string>& ids,
                                    unsigned char status, unsigned char level = 2)
    {
        tagDAXO_CVR_ALARM record{};
        char(*keywordFields[])[32] = {&record.szLevel0Keyword, &record.szLevel1Keyword, &record.szLevel2Keyword,
                                      &record.szLevel3Keyword};
        char(*idFields[])[32] = {&record.szLevel0ID, &record.szLevel1ID, &record.szLevel2ID, &record.szLevel3ID};
        for (std::size_t i = 0; i < keywords.size(); ++i)
        {
            SetText(*keywordFields[i], keywords[i]);
        }
        for (std::size_t i = 0; i < ids.size(); ++i)
        {
            SetText(*idFields[i], ids[i]);
        }
        record.byStatus = status;
        record.byAlarmLevel = level;
        return record;
    }

    static tagDAXO_ALARMINFO_DEV_V40 Event(unsigned int kind)
    {
        tagDAXO_ALARMINFO_DEV_V40 record{};
        record.dwAlarmType = kind;
        return record;
    }

    // The details text and type of an event; "false" when the conversion refused it.
    static std::string Convert(const tagDAXO_ALARMINFO_DEV_V40& record, std::int32_t* type = nullptr)
    {
        std::string info;
        Alarm::AlarmType converted = kUntouched;
        if (!details::GetCVRDeviceAlarmInfoAndType(record, info, converted))
        {
            EXPECT_EQ(converted, kUntouched);
            EXPECT_EQ(info, "");
            return "false";
        }
        if (type != nullptr)
        {
            *type = converted;
        }
        return info;
    }
};

class CVRConversionTest : public CVRAlarmFactoryTest, public ::testing::WithParamInterface<CVRCase>
{
};

TEST_P(CVRConversionTest, ComponentRecordGivesItsTextAndType)
{
    const CVRCase& c = GetParam();
    std::string info = "untouched";
    Alarm::AlarmType type = kUntouched;
    details::GetCVRAlarmInfoAndType(Record(c.keywords, c.ids, c.status), info, type);
    if (c.text.empty())
    {
        EXPECT_EQ(info, "untouched");
        EXPECT_EQ(type, kUntouched);
        return;
    }
    EXPECT_EQ(info, "Alarm Level:2 " + c.text);
    EXPECT_EQ(type, c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CVRConversionTest,
    ::testing::Values(
        CVRCase{{"chassis", "fan"}, {"1", "3"}, 2, "Chassis1 fan3 low speed.", 407},
        CVRCase{{"chassis", "fan"}, {"1", "3"}, 3, "Chassis1 fan3 is abnormal.", 407},
        CVRCase{{"chassis", "fan"}, {"1", "3"}, 1, "Chassis1 fan3 power connection is bad or has bad.", 407},
        CVRCase{{"power"}, {"2"}, 1, " power2 is abnormal.", 405},
        // The deepest keyword sets the depth, across empty levels; unknown keywords add only their label.
        CVRCase{{"enclosure", "", "", "temp"}, {"1", "x", "", "7"}, 3, "Enclosure1x temperature7 is too low.", 406},
        CVRCase{{"board", "temp"}, {"b", "t"}, 2, " boardb temperaturet is too high.", 406},
        CVRCase{{"gpu", "temp"}, {"g", "t"}, 1, "g temperaturet is little high.", 406},
        CVRCase{{"temp"}, {"t"}, 4, " temperaturetexception.", 406},
        CVRCase{{"disk"}, {"5"}, 1, "HDD lost.HDD location:5", 404},
        CVRCase{{"chassis", "disk"}, {"c1", "d2"}, 4, "HDD broken.HDD location:c1", 404},
        CVRCase{{"disk"}, {"5"}, 9, "exception.HDD location:5", 404},
        CVRCase{{"memory"}, {"m"}, 1, "Insufficient memory.", 408}, CVRCase{{"hda"}, {}, 3, "DOM is full.", 409},
        CVRCase{{"hda"}, {}, 2, "DOM is abnormal", 409}, CVRCase{{"hda"}, {}, 1, "exception.", 409},
        CVRCase{{"raid"}, {"r0"}, 3, "Raid reconstructed.Raid name:r0", 410},
        CVRCase{{"raid"}, {"r0"}, 5, "Raid demoted.Raid name:r0", 410},
        CVRCase{{"raid"}, {"r0"}, 8, "Raid is disable.Raid name:r0", 410}, CVRCase{{"raid"}, {"r0"}, 4, "", 0},
        CVRCase{{"nas", "cifs"}, {}, 1, "cifsprotocol is abnormal.", 411},
        CVRCase{{"nas", "smb"}, {}, 1, "protocol is abnormal.", 411},
        CVRCase{{"nas", "nfs", "fc"}, {}, 1, "nfsprotocol is abnormal.", 411},
        CVRCase{{"nas", "nfs", "disk"}, {"n"}, 1, "HDD lost.HDD location:n", 404},
        CVRCase{{"iscsi"}, {}, 2, "The ISCSI service currently open configuration inconsistencies.", 412},
        CVRCase{{"iscsi"}, {}, 1, "ISCSI is abnormal.", 412},
        CVRCase{{"fc"}, {}, 2, "The FC service currently open configuration inconsistencies.", 413},
        CVRCase{{"fc"}, {}, 3, "exception.", 413},
        CVRCase{{"network"}, {"eth0"}, 3, "Ethernet port is not connected.Network port name:eth0", 414},
        CVRCase{{"network"}, {"eth0"}, 2, "Ethernet port is not connected.Network port name:eth0", 414},
        CVRCase{{"network"}, {"eth0"}, 1, "Network speed is fast.Network port name:eth0", 414},
        CVRCase{{"pv"}, {"pv1"}, 1, "Physical volume loss.Physical volume name:pv1", 415},
        CVRCase{{"storage"}, {}, 255, "Storage pool lost.", 416},
        CVRCase{{"storage"}, {}, 2, "Storage pool unmounted.", 416}, CVRCase{{"storage"}, {}, 1, "exception.", 416},
        CVRCase{{}, {"1"}, 1, "", 0}, CVRCase{{"fan"}, {"1"}, 0, "", 0}, CVRCase{{"chassis"}, {"1"}, 1, "", 0}));

TEST_F(CVRAlarmFactoryTest, ComponentTextsAreReadWithinTheirFields)
{
    // A 32-byte identifier without a terminating zero stops at its field's end.
    const std::string id(32, 'x');
    std::string info;
    Alarm::AlarmType type = kUntouched;
    details::GetCVRAlarmInfoAndType(Record({"chassis", "disk"}, {id, "d"}, 1), info, type);
    EXPECT_EQ(info, "Alarm Level:2 HDD lost.HDD location:" + id);
}

TEST_F(CVRAlarmFactoryTest, ComponentNamesAreExactKeywords)
{
    EXPECT_EQ(details::ConvertCVRAlarmString("chassis"), "Chassis");
    EXPECT_EQ(details::ConvertCVRAlarmString("IC"), " IC");
    EXPECT_EQ(details::ConvertCVRAlarmString("temp"), " temperature");
    EXPECT_EQ(details::ConvertCVRAlarmString("Chassis"), "");
    EXPECT_EQ(details::ConvertCVRAlarmString("ic"), "");
    std::string out = "a";
    details::ProduceCVRAlarmString(out, "b", "c");
    EXPECT_EQ(out, "abc");
}

TEST_F(CVRAlarmFactoryTest, ServerEventsOfFixedTexts)
{
    const struct
    {
        unsigned int kind;
        const char* text;
        std::int32_t type;
    } cases[] = {{1, "The Second Private Volume Damaged Alarm", 417},
                 {2, "CVR Server Exit Alarm", 418},
                 {4, "System Clock abnormal Alarm", 419},
                 {5, "Recording Volume Too Low Alarm", 420},
                 {11, "AlarmCVRAutoRepairException", 424}};
    for (const auto& c : cases)
    {
        std::int32_t type = 0;
        EXPECT_EQ(Convert(Event(c.kind), &type), c.text);
        EXPECT_EQ(type, c.type) << c.kind;
    }
    for (const unsigned int kind : {0u, 3u, 6u, 7u, 13u})
    {
        EXPECT_EQ(Convert(Event(kind)), "false") << kind;
    }

    std::string info = "before ";
    Alarm::AlarmType type = kUntouched;
    EXPECT_TRUE(details::GetCVRDeviceAlarmInfoAndType(Event(2), info, type));
    EXPECT_EQ(info, "before CVR Server Exit Alarm");
}

TEST_F(CVRAlarmFactoryTest, VideoLossListsItsItems)
{
    tagDAXO_ALARMINFO_DEV_V40 record = Event(8);
    DAXO_CVR_VIDEO_LOSS_ALARM& loss = record.uStruAlarm.struVideoLoss;
    loss.struInspectStart = {2024, 1, 2, 3, 4, 5, 0};
    loss.struInspectEnd = {2024, 1, 2, 4, 0, 0, 0};
    SetText(loss.szEncoderIP, "10.0.0.9");
    loss.dwChannel = 4;
    loss.dwEncoderID = 77;
    SetText(loss.szEncoderName, "enc");
    loss.struLossStart = {2024, 1, 2, 3, 30, 0, 0};
    loss.struLossEnd = {2024, 1, 2, 3, 31, 0, 0};
    loss.dwLostVideoCount = 2;
    std::int32_t type = 0;
    EXPECT_EQ(Convert(record, &type),
              "Start time of patrolling inspect:2024-01-02 03:04:05 End time of patrolling inspect:2024-01-02 04:00:00 "
              "IP address:10.0.0.9 Channel No.:4 Encoder ID:77 Encoder name:enc "
              "Start time of video loss:2024-01-02 03:30:00 End time of video loss:2024-01-02 03:31:00 "
              "Number of lost video:2 ");
    EXPECT_EQ(type, 421);
}

TEST_F(CVRAlarmFactoryTest, MonitoringEventNamesItsEncoderAndException)
{
    tagDAXO_ALARMINFO_DEV_V40 record = Event(9);
    DAXO_CVR_MONITOR_ALARM& monitor = record.uStruAlarm.struMonitor;
    SetText(monitor.szEncoderIP, "10.0.0.9");
    monitor.dwChannel = 4;
    monitor.dwEncoderID = 77;
    SetText(monitor.szEncoderName, "enc");
    const std::string items = "IP address:10.0.0.9 Channel No.:4 Encoder ID:77 Encoder name:enc ";
    std::int32_t type = 0;
    EXPECT_EQ(Convert(record, &type), items + "Data writing in exception");
    EXPECT_EQ(type, 422);
    monitor.byExceptionKind = 2;
    EXPECT_EQ(Convert(record), items);

    // A 32-character name without a terminating zero is used whole and no further.
    const std::string name(32, 'n');
    SetText(monitor.szEncoderName, name);
    monitor.byExceptionKind = 1;
    EXPECT_EQ(Convert(record),
              "IP address:10.0.0.9 Channel No.:4 Encoder ID:77 Encoder name:" + name + " Network receiving exception");
}

TEST_F(CVRAlarmFactoryTest, UsageAndRecordingEvents)
{
    tagDAXO_ALARMINFO_DEV_V40 usage = Event(10);
    std::int32_t type = 0;
    EXPECT_EQ(Convert(usage, &type), "Normal");
    EXPECT_EQ(type, 423);
    usage.uStruAlarm.struUsage.byLevel = 3;
    EXPECT_EQ(Convert(usage), "The usage situation alarm level: 3");

    tagDAXO_ALARMINFO_DEV_V40 recording = Event(12);
    recording.uStruAlarm.struRecord.byExceptionKind = 1;
    SetText(recording.uStruAlarm.struRecord.szVolumeName, "vol1");
    recording.uStruAlarm.struRecord.dwVolumeID = 6;
    EXPECT_EQ(Convert(recording, &type), "HDD exception Video volume name:vol1 Video volume ID:6");
    EXPECT_EQ(type, 425);
    recording.uStruAlarm.struRecord.byExceptionKind = 5;
    EXPECT_EQ(Convert(recording), " Video volume name:vol1 Video volume ID:6");
}

TEST_F(CVRAlarmFactoryTest, ComponentAlarmsReachTheCentreAndUnrecognisedOnesDoNot)
{
    CAlarmCVRFactory factory;
    DAXO_ALARMER alarmer = Alarmer();
    DAXO_ALARMER stranger = Alarmer(kLogin + 1);
    tagDAXO_CVR_ALARM fan = Record({"chassis", "fan"}, {"1", "3"}, 2);
    tagDAXO_CVR_ALARM unknown = Record({"chassis", "fan"}, {"1", "3"}, 0);
    test::CLogCapture log;
    factory.ReceiveRawData(0x4005, &alarmer, reinterpret_cast<char*>(&fan), sizeof(fan));
    factory.ReceiveRawData(0x4005, &alarmer, reinterpret_cast<char*>(&fan), sizeof(fan)); // never merged
    factory.ReceiveRawData(0x4005, &stranger, reinterpret_cast<char*>(&fan), sizeof(fan));
    factory.ReceiveRawData(0x4005, &alarmer, reinterpret_cast<char*>(&fan), sizeof(fan) - 1);
    factory.ReceiveRawData(0x4005, &alarmer, reinterpret_cast<char*>(&unknown), sizeof(unknown));
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 2u);
    for (const auto& alarm : seen)
    {
        EXPECT_EQ(alarm.type, 407);
        EXPECT_EQ(alarm.objectType, IAlarm::OBJECT_DEVICE_INFO);
        EXPECT_EQ(alarm.deviceGUID, "dev-guid");
        EXPECT_EQ(alarm.detailsType, 1);
        EXPECT_EQ(alarm.details, "Alarm Level:2 Chassis1 fan3 low speed.");
    }
    EXPECT_EQ(log.LinesAt("WARN").size(), 1u);  // the unrecognised record
    EXPECT_EQ(log.LinesAt("ERROR").size(), 1u); // the short record
}

TEST_F(CVRAlarmFactoryTest, ServerEventsReachTheCentreWithTheirListCopiedSafely)
{
    CAlarmCVRDeviceV40Factory factory;
    DAXO_ALARMER alarmer = Alarmer();
    std::vector<unsigned short> numbers(5000, 7);
    tagDAXO_ALARMINFO_DEV_V40 volume = Event(5);
    volume.dwNumber = static_cast<unsigned int>(numbers.size());
    volume.pNO = numbers.data();
    tagDAXO_ALARMINFO_DEV_V40 noList = Event(5);
    noList.dwNumber = 3; // a count without a list
    tagDAXO_ALARMINFO_DEV_V40 unknown = Event(6);
    test::CLogCapture log;
    factory.ReceiveRawData(0x4009, &alarmer, reinterpret_cast<char*>(&volume), sizeof(volume));
    numbers.clear(); // the device's list is gone once reception returns
    numbers.shrink_to_fit();
    factory.ReceiveRawData(0x4009, &alarmer, reinterpret_cast<char*>(&noList), sizeof(noList));
    factory.ReceiveRawData(0x4009, &alarmer, reinterpret_cast<char*>(&unknown), sizeof(unknown));
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, 420);
    EXPECT_EQ(seen[0].details, "Recording Volume Too Low Alarm");
    EXPECT_EQ(seen[1].type, 420);
    EXPECT_EQ(log.LinesAt("WARN").size(), 2u); // the cut list and the unknown kind
}
} // namespace
} // namespace tessel
