/*
 * Builds intelligent alarm records directly through their constructors, with neither a factory nor
 * the alarm centre, and checks what their getters answer. Classes with a fixed type and a plain
 * pulse share one table, whose makers feed a single parameterised test of type, object, pictures,
 * details, pulse and information block. The separate tests below cover what the table cannot
 * express: URL pulses, lists, temperature details, the intercom record and a record without a
 * pulse. No state passes between tests, so their order does not matter.
 */
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Alarm/VideoIntercomUploadAlarm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace tessel
{
namespace
{
using ::testing::ElementsAre;

const Device::DeviceCategory kEncoder = Device::ENCODE_DEVICE;
// The two times differ so that a getter returning the wrong one fails; later pulses use 300, which
// differs from both.
constexpr std::time_t kOccurred = 100;
constexpr std::time_t kTrigger = 200;

// The value 7 in byRes differs from the 0xFF that the table's records report, so a test can tell
// this block from a default one.
IntelAlarmInfoStruct Info(const std::string& sceneUrl, const std::string& libraryUrl)
{
    IntelAlarmInfoStruct info;
    info.bValid = true;
    info.strScenePicUrl = sceneUrl;
    info.strLibraryPicUrl = libraryUrl;
    info.byRes = 7;
    return info;
}

// Unlike the table's classes, this one takes its alarm type as an argument. The buffer gets only a
// length, 9, which is enough to recognise it again in the record's list.
std::unique_ptr<CFaceContrastAlarm> FaceContrast(const IntelAlarmInfoStruct& info)
{
    AlarmPictureBufferInfo buffer;
    buffer.uiPicLen = 9;
    return std::make_unique<CFaceContrastAlarm>(
        static_cast<Alarm::AlarmType>(100103), "dev", "Recorder", kEncoder, "plugin", kOccurred, "ch", "Gate", kTrigger,
        "match", 5, std::vector<unsigned int>{11, 12}, std::vector<AlarmPictureBufferInfo>{buffer}, info);
}

// One record of each class with a fixed type, as its factory would build it: pictures 1 and (where
// taken) 2, details "d".
struct RecordCase
{
    const char* name;
    // Returns a new record that the caller must own. Holding a maker instead of a record lets the
    // static table stay free of alarm objects, and a test builds just the one it needs.
    std::function<CBaseAlarm*()> make;
    std::int32_t type;
    std::int32_t detailsType;
    // ALARM_NO_ID for the classes that are given no second picture.
    unsigned int picID2;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RecordCase. A failing case is then reported by its name instead of as raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.name;
}

// Works only for a Record whose constructor takes exactly these ten arguments; any other class
// needs a lambda in the table.
template <class Record> CBaseAlarm* OnePicture()
{
    return new Record("dev", "Recorder", kEncoder, "plugin", kOccurred, "ch", "Gate", kTrigger, "d", 1);
}

// The same with an eleventh argument, the second picture's ID.
template <class Record> CBaseAlarm* TwoPictures()
{
    return new Record("dev", "Recorder", kEncoder, "plugin", kOccurred, "ch", "Gate", kTrigger, "d", 1, 2);
}

// Types are written as plain numbers, so a changed enumerator value makes a case fail. Details
// types are not unique: 9 serves both BlackList and WhiteList, and 11 serves SmokeDetection,
// SmokeFireDetection and FireDetection. A new class with a fixed type and a plain pulse needs only
// a row here.
const RecordCase kRecords[] = {
    {"StandUp", OnePicture<CStandUpAlarm>, 100107, 22, ALARM_NO_ID},
    {"PeopleCount", OnePicture<CPeopleCountAlarm>, 100108, 23, ALARM_NO_ID},
    {"PersonDensity", OnePicture<CPersonDensityAlarm>, 100106, 21, ALARM_NO_ID},
    {"FaceSnap", OnePicture<CFaceSnapIntelAlarm>, 100101, 2, ALARM_NO_ID},
    {"VQDEx", OnePicture<CVQDExIntelAlarm>, 18, 5, ALARM_NO_ID},
    {"Lamp", OnePicture<CLampIntelAlarm>, 100700, 6, ALARM_NO_ID},
    {"Storage", OnePicture<CStorageAlarm>, 100902, 8, ALARM_NO_ID},
    {"VehicleDetection", OnePicture<CVehicleDetectionIntelAlarm>, 100501, 3, ALARM_NO_ID},
    {"MixedTraffic", OnePicture<CMixedTrafficDetectionIntelAlarm>, 100502, 4, ALARM_NO_ID},
    {"BlackList", OnePicture<CBlackListIntelAlarm>, 100503, 9, ALARM_NO_ID},
    {"WhiteList", OnePicture<CWhiteListIntelAlarm>, 100504, 9, ALARM_NO_ID},
    {"TemperatureDiff", TwoPictures<CTemperatureDiffAlarm>, 1003, 13, 2},
    {"ShipsDetection", TwoPictures<CShipsDetectionAlarm>, 1004, 14, 2},
    {"SmokeDetection", TwoPictures<CSmokeDetectionIntelAlarm>, 100802, 11, 2},
    {"SmokeFireDetection", TwoPictures<CSmokeFireDetectionIntelAlarm>, 100803, 11, 2},
    {"FaceSnapBlackList", TwoPictures<CFaceSnapBlackListIntelAlarm>, 100505, 16, 2},
    {"FaceSnapWhiteList", TwoPictures<CFaceSnapWhiteListIntelAlarm>, 100506, 16, 2},
    {"FaceThermometry",
     []
     {
         // The two temperatures are needed to construct the record, but the shared test does not
         // read them back.
         return new CFaceThermometryIntelAlarm("dev", "Recorder", kEncoder, "plugin", kOccurred, "ch", "Gate", kTrigger,
                                               "d", 1, 2, 36.5F, 37.0F);
     },
     100110, 24, 2},
    {"Temperature",
     []
     {
         // After the pictures 1 and 2 come preset 3, region 4 and the temperature as text; the
         // temperature test below reads them back.
         return new CTemperatureAlarm("dev", "Recorder", kEncoder, "plugin", kOccurred, "ch", "Gate", kTrigger, "d", 1,
                                      2, 3, 4, "41.5");
     },
     1002, 12, 2},
    {"HumanSnap",
     []
     {
         // Sub-IDs and picture buffers are left empty here;
         // ExtrasAnswerOnlyWhereTheClassCarriesThem fills them.
         return new CHumanSnapAlarm("dev", "Recorder", kEncoder, "plugin", kOccurred, "ch", "Gate", kTrigger, "d", 1,
                                    {}, {});
     },
     100104, 17, ALARM_NO_ID},
    {"PanoramicLinkage",
     []
     {
         return new CPanoramicLinkageIntelAlarm("dev", "Recorder", kEncoder, "plugin", kOccurred, "ch", "Gate",
                                                kTrigger, "d", 1, {});
     },
     100105, 20, ALARM_NO_ID},
    {"HighFrequency",
     []
     {
         return new CHighFrequencyAlarm("dev", "Recorder", kEncoder, "plugin", kOccurred, "ch", "Gate", kTrigger, "d",
                                        1, {}, IntelAlarmInfoStruct());
     },
     100112, 26, ALARM_NO_ID},
    {"FireDetection",
     []
     {
         // The empty braces are the sub-channel IDs, 2 is the second picture and 0 the wait mode.
         return new CFireDetectionIntelAlarm("dev", "Recorder", kEncoder, "plugin", kOccurred, "ch", "Gate", kTrigger,
                                             "d", 1, {}, 2, 0);
     },
     100801, 11, 2},
};

class IntelligentRecordTest : public ::testing::TestWithParam<RecordCase>
{
};

TEST_P(IntelligentRecordTest, RecordHasItsTypeDetailsPicturesAndPulse)
{
    // Owning the record at once means that a failed ASSERT, which returns early, does not leak it.
    std::unique_ptr<CBaseAlarm> record(GetParam().make());
    EXPECT_EQ(record->GetAlarmType(), GetParam().type);
    EXPECT_EQ(record->GetObjectType(), IAlarm::OBJECT_CHANNEL);
    EXPECT_EQ(record->GetAbstrctDeviceGUID(), "dev");
    EXPECT_EQ(record->GetObjectGUID(), "ch");
    EXPECT_EQ(record->GetObjectName(), "Gate");
    EXPECT_EQ(record->GetOccurredTime(), kOccurred);
    EXPECT_EQ(record->GetAlarmPicID(), 1u);
    EXPECT_EQ(record->GetAlarmPicID2(), GetParam().picID2);
    EXPECT_EQ(record->GetAlarmPictureUrlType(), AlarmPictureUrlType::ALARM_PICTURE_BY_ID);
    // A fatal check, because the next lines dereference the details.
    ASSERT_NE(record->GetAlarmDetails(), nullptr);
    EXPECT_EQ(record->GetAlarmDetails()->GetDetailsType(), GetParam().detailsType);
    EXPECT_EQ(record->GetAlarmDetails()->GetDetails(), "d");

    const IAlarmPulse* pulse = record->GetLastAlarmPulse();
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->GetPulseType(), 0);
    EXPECT_EQ(pulse->GetPulseNo(), 0u);
    EXPECT_EQ(pulse->GetTriggerTime(), kTrigger);
    // A record with a plain pulse refuses a URL pulse and accepts another plain one, which moves
    // its trigger time from 200 to 300. The last pulse is fetched anew after the copy instead of
    // being read through the earlier pointer.
    const CIntelUrlAlarmPulse urlPulse(300, "u");
    EXPECT_FALSE(record->CopyAlarmPulse(&urlPulse));
    const CIDSIntelAlarmPulse repeat(300);
    EXPECT_TRUE(record->CopyAlarmPulse(&repeat));
    EXPECT_EQ(record->GetLastAlarmPulse()->GetTriggerTime(), 300);

    // The cast to a reference throws if a class does not derive from CChannelIntelAlarm, which
    // fails the case. HighFrequency is handed a default block, so it answers like the classes that
    // take none.
    const IntelAlarmInfoStruct info = dynamic_cast<CChannelIntelAlarm&>(*record).GetIntelAlarmInfoData();
    EXPECT_FALSE(info.bValid);
    EXPECT_TRUE(info.strScenePicUrl.empty());
    EXPECT_TRUE(info.strLibraryPicUrl.empty());
    EXPECT_EQ(info.byRes, 0xFF);
}

INSTANTIATE_TEST_SUITE_P(Classes, IntelligentRecordTest, ::testing::ValuesIn(kRecords));

// The separator is present even when both URLs are empty, so the pulse text alone is never empty.
// One non-empty URL is enough to switch the record from picture by ID to picture by URL.
TEST(IntelligentAlarmTest, FaceContrastPulseUrlJoinsBothPictureUrls)
{
    const struct
    {
        const char* scene;
        const char* library;
        const char* url;
        AlarmPictureUrlType::enumAlarmPictureUrlType urlType;
    } cases[] = {
        {"", "", "##", AlarmPictureUrlType::ALARM_PICTURE_BY_ID},
        {"http://a/1.jpg", "", "http://a/1.jpg##", AlarmPictureUrlType::ALARM_PICTURE_BY_URL},
        {"", "http://a/2.jpg", "##http://a/2.jpg", AlarmPictureUrlType::ALARM_PICTURE_BY_URL},
        {"s", "l", "s##l", AlarmPictureUrlType::ALARM_PICTURE_BY_URL},
    };
    for (const auto& c : cases)
    {
        const auto record = FaceContrast(Info(c.scene, c.library));
        EXPECT_EQ(record->GetAlarmPictureUrlType(), c.urlType) << c.url;
        const auto* pulse = dynamic_cast<const IIntelUrlAlarmPulse*>(record->GetLastAlarmPulse());
        ASSERT_NE(pulse, nullptr);
        EXPECT_EQ(pulse->GetIntelUrlAlarmURL(), c.url);
        // The plain pulses in the table test have number 0 instead.
        EXPECT_EQ(pulse->GetPulseNo(), ALARM_NO_ID);
    }
}

TEST(IntelligentAlarmTest, FaceContrastKeepsItsPicturesInListsAndItsInformation)
{
    const auto record = FaceContrast(Info("s", "l"));
    EXPECT_EQ(record->GetAlarmType(), 100103);
    EXPECT_EQ(record->GetObjectType(), IAlarm::OBJECT_CHANNEL_URL);
    EXPECT_EQ(record->GetAlarmPicID(), 5u); // the captured face
    EXPECT_EQ(record->GetAlarmPicID2(), ALARM_NO_ID);
    EXPECT_THAT(record->GetAlarmPicSubIDs(), ElementsAre(11u, 12u));
    // Fatal, since the next line indexes the list.
    ASSERT_EQ(record->GetAlarmPicBufferInfo().size(), 1u);
    EXPECT_EQ(record->GetAlarmPicBufferInfo()[0].uiPicLen, 9u);
    EXPECT_EQ(record->GetAlarmDetails()->GetDetailsType(), 19);
    EXPECT_EQ(record->GetAlarmDetails()->GetDetails(), "match");

    const IntelAlarmInfoStruct info = record->GetIntelAlarmInfoData();
    EXPECT_TRUE(info.bValid);
    EXPECT_EQ(info.strScenePicUrl, "s");
    EXPECT_EQ(info.byRes, 7);

    // The rule is the reverse of the table's records: a plain pulse is refused and a URL pulse
    // taken. Its text replaces the old one whole, so "s##l" becomes "x##y".
    const CIDSIntelAlarmPulse plain(300);
    EXPECT_FALSE(record->CopyAlarmPulse(&plain));
    const CIntelUrlAlarmPulse repeat(300, "x##y");
    EXPECT_TRUE(record->CopyAlarmPulse(&repeat));
    EXPECT_EQ(dynamic_cast<const IIntelUrlAlarmPulse*>(record->GetLastAlarmPulse())->GetIntelUrlAlarmURL(), "x##y");
}

// With occurred time 100 and trigger time 200, details built from the wrong time would answer 100.
TEST(IntelligentAlarmTest, TemperatureDetailsTakeThePulseTimeNotTheOccurredTime)
{
    const CTemperatureAlarm record("dev", "Recorder", kEncoder, "plugin", kOccurred, "ch", "Gate", kTrigger, "d", 1, 2,
                                   3, 4, "41.5");
    const auto* details = dynamic_cast<const ITemperatureAlarmDetails*>(record.GetAlarmDetails());
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->GetTime(), kTrigger);
    EXPECT_EQ(details->GetPreset(), 3u);
    EXPECT_EQ(details->GetRegionID(), 4u);
    EXPECT_EQ(details->GetCurThmp(), "41.5");
}

// Each record is given values only for the lists its class takes. The remaining getters must then
// answer their defaults: an empty list, or -1 for the wait mode.
TEST(IntelligentAlarmTest, ExtrasAnswerOnlyWhereTheClassCarriesThem)
{
    AlarmPictureBufferInfo buffer;
    buffer.uiPicLen = 8;
    const CFireDetectionIntelAlarm fire("dev", "Recorder", kEncoder, "plugin", kOccurred, "ch", "Gate", kTrigger, "d",
                                        1, {"sub-1", "sub-2"}, 2, 3);
    EXPECT_EQ(fire.GetFireScanWaitMode(), 3);
    EXPECT_THAT(fire.GetSubChannelIDs(), ElementsAre("sub-1", "sub-2"));
    EXPECT_TRUE(fire.GetAlarmPicSubIDs().empty());

    const CHumanSnapAlarm human("dev", "Recorder", kEncoder, "plugin", kOccurred, "ch", "Gate", kTrigger, "d", 1,
                                {4, 5}, {buffer});
    EXPECT_THAT(human.GetAlarmPicSubIDs(), ElementsAre(4u, 5u));
    EXPECT_EQ(human.GetAlarmPicBufferInfo().size(), 1u);
    EXPECT_EQ(human.GetFireScanWaitMode(), -1);
    EXPECT_TRUE(human.GetSubChannelIDs().empty());

    const CPanoramicLinkageIntelAlarm panoramic("dev", "Recorder", kEncoder, "plugin", kOccurred, "ch", "Gate",
                                                kTrigger, "d", 1, {6});
    EXPECT_THAT(panoramic.GetAlarmPicSubIDs(), ElementsAre(6u));
    EXPECT_TRUE(panoramic.GetAlarmPicBufferInfo().empty());

    // This class takes buffers and an information block but no sub-IDs, and the block comes back
    // valid because it was passed in valid.
    const CHighFrequencyAlarm frequent("dev", "Recorder", kEncoder, "plugin", kOccurred, "ch", "Gate", kTrigger, "d", 1,
                                       {buffer}, Info("s", ""));
    EXPECT_EQ(frequent.GetAlarmPicBufferInfo().size(), 1u);
    EXPECT_TRUE(frequent.GetAlarmPicSubIDs().empty());
    EXPECT_TRUE(frequent.GetIntelAlarmInfoData().bValid);
    EXPECT_EQ(frequent.GetIntelAlarmInfoData().strScenePicUrl, "s");
}

// The details are of the device information kind, with the text as the only content. Its numeric
// fields answer ALARM_NO_ID and its other text fields are empty.
TEST(IntelligentAlarmTest, IntercomUploadCarriesOnlyItsDetailsTextInADeviceInformationBlock)
{
    const CVideoIntercomUploadAlarm record("dev", "Intercom", kEncoder, "plugin", kOccurred, "ch", "Door station",
                                           kTrigger, "Unlocked by card 12", 4);
    EXPECT_EQ(record.GetAlarmType(), 100600);
    EXPECT_EQ(record.GetObjectType(), IAlarm::OBJECT_CHANNEL);
    EXPECT_EQ(record.GetAlarmPicID(), 4u);
    EXPECT_EQ(record.GetAlarmPicID2(), ALARM_NO_ID);
    ASSERT_NE(record.GetLastAlarmPulse(), nullptr);
    EXPECT_EQ(record.GetLastAlarmPulse()->GetPulseType(), 0);
    EXPECT_EQ(record.GetLastAlarmPulse()->GetTriggerTime(), kTrigger);
    const auto* details = dynamic_cast<const IDeviceInfoAlarmDetails*>(record.GetAlarmDetails());
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->GetDetailsType(), 1);
    EXPECT_EQ(details->GetDetails(), "Unlocked by card 12");
    EXPECT_EQ(details->GetRegionNo(), ALARM_NO_ID);
    EXPECT_EQ(details->GetSubSysNo(), ALARM_NO_ID);
    EXPECT_EQ(details->GetUserType(), ALARM_NO_ID);
    EXPECT_EQ(details->GetKeyUserNo(), ALARM_NO_ID);
    EXPECT_EQ(details->GetAbsRegionGUID(), "");
    EXPECT_EQ(details->GetChannelGUID(), "");
    EXPECT_EQ(details->GetCIDCode(), "");
    EXPECT_EQ(details->GetUserName(), "");
}

// The constructor takes no trigger time, and the last pulse is null. Code that reads the pulse of
// an arbitrary record therefore has to test the pointer first. Copying a plain pulse into it
// returns false.
TEST(IntelligentAlarmTest, FaceSnapSmartHasDetailsButNoPulse)
{
    CFaceSnapSmartAlarm record("dev", "Recorder", kEncoder, "plugin", kOccurred, "ch", "Gate", "d", 1);
    EXPECT_EQ(record.GetAlarmType(), 1001);
    EXPECT_EQ(record.GetObjectType(), IAlarm::OBJECT_CHANNEL);
    EXPECT_EQ(record.GetAlarmPicID2(), ALARM_NO_ID);
    EXPECT_EQ(record.GetLastAlarmPulse(), nullptr);
    const CIDSIntelAlarmPulse pulse(300);
    EXPECT_FALSE(record.CopyAlarmPulse(&pulse));
    EXPECT_EQ(record.GetAlarmDetails()->GetDetailsType(), 2);
}
} // namespace
} // namespace tessel
