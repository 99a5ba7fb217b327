#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/FaceDetectAlarmFactory.h"
#include "logical/Alarm/FaceDetectWithPicAlarmFactory.h"
#include "logical/Alarm/FaceSnapAlarmResultFactory.h"
#include "logical/Alarm/FaceSnapMatchAlarmFactory.h"
#include "logical/Alarm/FaceThermometryAlarmFactory.h"
#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "tests/logical/Alarm/IntelFactoryFixture.h"
#include "tests/logical/AlarmPictures/LoopbackHttpServer.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <Tamber/Singleton.h>

#include <functional>
#include <iterator>

namespace tessel
{
namespace
{
using test::SetText;
using ::testing::ElementsAre;

// 2020-03-07 09:05:02 as the device packs it.
constexpr unsigned int kPackedTime = (20u << 26) | (3u << 22) | (7u << 17) | (9u << 12) | (5u << 6) | 2u;

tagDAXO_FACE_THERMOMETRY_ALARM Thermometry(int type, int unit)
{
    tagDAXO_FACE_THERMOMETRY_ALARM record{};
    record.byDetectionType = static_cast<unsigned char>(type);
    record.byTemperatureUnit = static_cast<unsigned char>(unit);
    return record;
}

std::string ThermometryText(int type, int unit, float current, float triggering)
{
    return FaceThermometryDetails::GetAlarmDetails(Thermometry(type, unit), IntelSteps::OneDecimal(triggering),
                                                   IntelSteps::OneDecimal(current));
}

// A face event of the kind on the channel (16-bit number, 8-bit fallback) with its picture.
DAXO_FACEDETECT_ALARM FaceEvent(unsigned short channel16, unsigned char channel8, unsigned char kind, char* picture,
                                unsigned int length)
{
    DAXO_FACEDETECT_ALARM record{};
    record.wChannel = channel16;
    record.byChannel = channel8;
    record.byFaceDetectKind = kind;
    record.pPicData = picture;
    record.dwPicDataLen = length;
    return record;
}

// A detected face with its picture on the channel (16-bit number, 8-bit fallback).
DAXO_FACE_DETECTION DetectedFace(unsigned short channel16, unsigned char channel8, char* picture, unsigned int length)
{
    DAXO_FACE_DETECTION record{};
    record.wChannel = channel16;
    record.byChannel = channel8;
    record.pBackgroundPicBuffer = picture;
    record.dwBackgroundPicLen = length;
    return record;
}

class FaceAlarmFactoryTest : public test::CIntelFactoryTest
{
protected:
    char m_picture1[8] = {1, 2, 3, 4};
    char m_picture2[6] = {5, 6, 7};
};

// Every text through the English source texts.
TEST_F(FaceAlarmFactoryTest, DetailsTexts)
{
    const struct
    {
        const char* name;
        std::function<std::string()> text;
        const char* expected;
    } cases[] = {
        {"body thermometry", [] { return ThermometryText(1, 0, 37.26F, 37.3F); },
         "Detection Type:Body Thermometry, Current Temperature:37.3degreeC, Triggering Temperature:37.3degreeC"},
        {"whole degrees, Fahrenheit cut to one decimal", [] { return ThermometryText(0, 1, 36.0F, 98.65F); },
         "Detection Type:Non-Body Thermometry, Current Temperature:36degreeF, Triggering Temperature:98.7degreeF"},
        {"kelvin", [] { return ThermometryText(1, 2, 310.0F, 311.0F); },
         "Detection Type:Body Thermometry, Current Temperature:310K, Triggering Temperature:311K"},
        {"unknown detection type and unit", [] { return ThermometryText(2, 3, 1.0F, 2.0F); },
         "Detection Type:, Current Temperature:1, Triggering Temperature:2"},
        {"face capture", [] { return details::GetAlarmDetails(kPackedTime, 17, 85, 5, 1, 2, 3.5F); },
         "Capture Time:2020-3-7 9:5:2, Face ID:17, Face Score:85, Youth, Male, Wear Glasses, Dwell Time:3.5s "},
        {"face capture unknowns", [] { return details::GetAlarmDetails(0, -1, 0, 0, 0, 0, 0.0F); },
         "Capture Time:2000-0-0 0:0:0, Face ID:-1, Face Score:0, Age Group:Unknown, Gender:Unknown, Wear "
         "Glasses:Unknown, Dwell Time:0s "},
        {"face capture female without glasses", [] { return details::GetAlarmDetails(0, 1, 2, 9, 2, 1, 12.25F); },
         "Capture Time:2000-0-0 0:0:0, Face ID:1, Face Score:2, Elderly, Female, No Glasses, Dwell Time:12.25s "},
        {"capture comparison", [] { return details::GetAlarmDetails(0.856F, 7, 2, std::string("Person 1")); },
         "86%Person 1FemaleMiddle-aged"},
        {"capture comparison without similarity", [] { return details::GetAlarmDetails(1.5F, 0, 0, std::string("A")); },
         "A"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.text(), c.expected) << c.name;
    }
}

// The thermometry text joins its parts with a fixed ", " and ":", whatever the translation's own separators;
// its labels, states and units are the translation's.
TEST_F(FaceAlarmFactoryTest, ThermometrySeparatorsAreFixed)
{
    AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    t.m_strComma = "; ";
    t.m_strColon = "=";
    t.m_strDetectionType = "Kind";
    t.m_strBodyThermometry = "Body";
    t.m_strCurrentTemperature = "Now";
    t.m_strTriggeringTemperature = "Limit";
    t.m_strDegreeC = "C";
    EXPECT_EQ(ThermometryText(1, 0, 37.26F, 37.3F), "Kind:Body, Now:37.3C, Limit:37.3C");
}

TEST_F(FaceAlarmFactoryTest, AgeGroupWordsOneToNineAndNoneOutside)
{
    // Indexed by the age group.
    const char* const words[] = {"",       "Infant",  "Child", "Teenage", "Adolescent", "Youth", "Prime", "Middle-aged",
                                 "Midage", "Elderly", ""};
    for (int group = 0; group < static_cast<int>(std::size(words)); ++group)
    {
        EXPECT_EQ(IntelSteps::AgeGroupWord(group), words[group]) << "group " << group;
    }
    EXPECT_EQ(IntelSteps::AgeGroupWord(-1), "");
}

TEST_F(FaceAlarmFactoryTest, ThermometryRecordCarriesBothPicturesAndItsTemperatures)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    tagDAXO_FACE_THERMOMETRY_ALARM record = Thermometry(1, 0);
    record.dwChannel = kChannelNo;
    record.fCurrentTemperature = 37.26F;
    record.fAlarmTemperature = 37.3F;
    record.pPicBuffer = m_picture1;
    record.dwPicLen = sizeof(m_picture1);
    record.pPic2Buffer = m_picture2;
    record.dwPic2Len = sizeof(m_picture2);
    CFaceThermometryAlarmFactory factory;
    Receive(factory, 0x4994, record);
    // Only the second picture: it comes first (on a channel of its own, or the two would merge).
    m_norv.AddChannel("dev-guid", "ch-4", 4);
    record.dwChannel = 4;
    record.dwPicLen = 0;
    Receive(factory, 0x4994, record);
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, 100110);
    EXPECT_EQ(seen[0].objectGUID, "ch-guid");
    EXPECT_EQ(seen[0].details,
              "Detection Type:Body Thermometry, Current Temperature:37.3degreeC, Triggering Temperature:37.3degreeC");
    EXPECT_EQ(seen[0].picID, before + 1);
    EXPECT_EQ(seen[0].picID2, before + 2);
    EXPECT_EQ(seen[1].picID, before + 3);
    EXPECT_EQ(seen[1].picID2, ALARM_NO_ID);
}

TEST_F(FaceAlarmFactoryTest, ThermometryWithoutPicturesIsStillAnAlarm)
{
    tagDAXO_FACE_THERMOMETRY_ALARM record = Thermometry(0, 2);
    record.dwChannel = kChannelNo;
    record.fCurrentTemperature = 310.04F;
    record.fAlarmTemperature = 309.96F;
    record.pPicBuffer = m_picture1; // a pointer without a length is no picture
    CFaceThermometryAlarmFactory factory;
    Receive(factory, 0x4994, record);
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, 100110);
    EXPECT_EQ(seen[0].picID, ALARM_NO_ID);
    EXPECT_EQ(seen[0].picID2, ALARM_NO_ID);
    EXPECT_EQ(seen[0].details,
              "Detection Type:Non-Body Thermometry, Current Temperature:310K, Triggering Temperature:310K");
}

TEST_F(FaceAlarmFactoryTest, ThermometryOfAnUnknownChannelOrTooShortLeavesNoPicture)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    tagDAXO_FACE_THERMOMETRY_ALARM record = Thermometry(1, 0);
    record.dwChannel = 9;
    record.pPicBuffer = m_picture1;
    record.dwPicLen = sizeof(m_picture1);
    record.pPic2Buffer = m_picture2;
    record.dwPic2Len = sizeof(m_picture2);
    CFaceThermometryAlarmFactory factory;
    test::CLogCapture log;
    Receive(factory, 0x4994, record);
    Receive(factory, 0x4994, record, sizeof(record) - 1);
    EXPECT_TRUE(Produce().empty());

    EXPECT_FALSE(store.Holds(before + 1));
    EXPECT_FALSE(store.Holds(before + 2));
    EXPECT_EQ(store.Push(), before + 3); // the short record took no picture
    const auto errors = test::ErrorMessages(log);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("refused"), std::string::npos);
    EXPECT_EQ(errors[1], "Faile to GetAbstractChannelStrcut , ChannelNo : 9");
}

TEST_F(FaceAlarmFactoryTest, FaceDetectionKindsGiveTheirTypes)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    m_norv.AddChannel("dev-guid", "ch-5", 5);
    CFaceDetectAlarmFactory factory;
    const struct
    {
        unsigned short channel16;
        unsigned char channel8;
        unsigned char kind;
    } cases[] = {{0, kChannelNo, 0}, {kChannelNo, 9, 1}, {5, kChannelNo, 2}, {0, kChannelNo, 3},
                 {0, kChannelNo, 4}, {0, kChannelNo, 7}, {9, kChannelNo, 0}};
    for (const auto& c : cases)
    {
        DAXO_FACEDETECT_ALARM record = FaceEvent(c.channel16, c.channel8, c.kind, m_picture1, sizeof(m_picture1));
        Receive(factory, 0x1106, record);
    }
    test::CLogCapture log;
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 5u);
    const int types[] = {100301, 100302, 100303, 100304, 100305};
    const char* channels[] = {"ch-guid", "ch-guid", "ch-5", "ch-guid", "ch-guid"};
    for (std::size_t i = 0; i < seen.size(); ++i)
    {
        EXPECT_EQ(seen[i].type, types[i]);
        EXPECT_EQ(seen[i].objectGUID, channels[i]);
        EXPECT_EQ(seen[i].picID, before + 1 + i);
        EXPECT_EQ(seen[i].picID2, ALARM_NO_ID);
        EXPECT_FALSE(seen[i].hasDetails);
    }
    // Kind 7 and the unknown channel 9 leave no picture and no log line.
    EXPECT_FALSE(store.Holds(before + 6));
    EXPECT_FALSE(store.Holds(before + 7));
    EXPECT_TRUE(test::ErrorMessages(log).empty());
}

TEST_F(FaceAlarmFactoryTest, FaceDetectionWithPictureIsOneFaceDetectionAlarm)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    CFaceDetectWithPicAlarmFactory factory;
    DAXO_FACE_DETECTION record = DetectedFace(0, kChannelNo, m_picture1, sizeof(m_picture1));
    Receive(factory, 0x4010, record);
    m_norv.AddChannel("dev-guid", "ch-4", 4);
    record.wChannel = 4;
    record.dwBackgroundPicLen = 0;
    Receive(factory, 0x4010, record);
    record.wChannel = 9;
    Receive(factory, 0x4010, record);
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, 100102);
    EXPECT_EQ(seen[0].picID, before + 1);
    EXPECT_EQ(seen[1].type, 100102);
    EXPECT_EQ(seen[1].picID, ALARM_NO_ID);
}

TEST_F(FaceAlarmFactoryTest, FaceCaptureEventKinds)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    m_norv.AddChannel("dev-guid", "ch-300", 300);
    CFaceSnapAlarmResultFactory factory;
    DAXO_FACESNAP_RESULT record{};
    record.byChannel = kChannelNo;
    record.dwAbsTime = kPackedTime;
    record.iFaceID = 17;
    record.iFaceScore = 85;
    record.byAgeGroup = 5;
    record.bySex = 1;
    record.byEyeGlass = 2;
    record.fStayDuration = 3.5F;
    record.pFacePicBuffer = m_picture1;
    record.dwFacePicLen = sizeof(m_picture1);
    Receive(factory, 0x1112, record);
    record.byEventKind = 1;
    record.wChannel = 300;
    Receive(factory, 0x1112, record);
    record.byEventKind = 2;
    Receive(factory, 0x1112, record);
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, 100101);
    EXPECT_EQ(seen[0].details,
              "Capture Time:2020-3-7 9:5:2, Face ID:17, Face Score:85, Youth, Male, Wear Glasses, Dwell Time:3.5s ");
    EXPECT_EQ(seen[0].picID, before + 1);
    EXPECT_EQ(seen[0].objectGUID, "ch-guid"); // the 16-bit number is 0: the 8-bit one
    EXPECT_EQ(seen[1].type, 1001);
    EXPECT_EQ(seen[1].objectGUID, "ch-300");
    EXPECT_EQ(seen[1].picID, before + 2);
    EXPECT_FALSE(seen[1].hasDetails); // a face detection carries no attributes
    EXPECT_FALSE(store.Holds(before + 3));
}

// Records shorter than their copy are refused (logged) before any picture is taken.
TEST_F(FaceAlarmFactoryTest, ShortFaceDetectionRecordsAreRefusedWithoutAPicture)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    CFaceDetectAlarmFactory faces;
    DAXO_FACEDETECT_ALARM face = FaceEvent(0, kChannelNo, 0, m_picture1, sizeof(m_picture1));
    CFaceDetectWithPicAlarmFactory withPicture;
    DAXO_FACE_DETECTION detection = DetectedFace(0, kChannelNo, m_picture2, sizeof(m_picture2));
    test::CLogCapture log;
    Receive(faces, 0x1106, face, sizeof(face) - 1);
    Receive(withPicture, 0x4010, detection, sizeof(detection) - 1);
    EXPECT_TRUE(Produce().empty());

    EXPECT_EQ(store.Push(), before + 1);
    const auto errors = test::ErrorMessages(log);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("refused"), std::string::npos);
    EXPECT_NE(errors[1].find("refused"), std::string::npos);
}

// Neither face factory nor the capture result factory tells of a channel it cannot find.
TEST_F(FaceAlarmFactoryTest, FaceRecordsOfAnUnknownChannelLeaveNoPictureAndNoLine)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    CFaceDetectWithPicAlarmFactory withPicture;
    // The 16-bit number wins.
    DAXO_FACE_DETECTION detection = DetectedFace(9, kChannelNo, m_picture1, sizeof(m_picture1));
    CFaceSnapAlarmResultFactory capture;
    DAXO_FACESNAP_RESULT result{};
    result.wChannel = 9;
    result.byChannel = kChannelNo;
    result.pFacePicBuffer = m_picture2;
    result.dwFacePicLen = sizeof(m_picture2);
    test::CLogCapture log;
    Receive(withPicture, 0x4010, detection);
    Receive(capture, 0x1112, result);
    EXPECT_TRUE(Produce().empty());

    EXPECT_FALSE(store.Holds(before + 1));
    EXPECT_FALSE(store.Holds(before + 2));
    EXPECT_TRUE(test::ErrorMessages(log).empty());
}

TEST_F(FaceAlarmFactoryTest, CaptureComparisonListTypes)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    CFaceSnapMatchAlarmFactory factory;
    tagDAXO_VCA_FACESNAP_MATCH_ALARM record{};
    record.byChannel = kChannelNo;
    record.fSimilarity = 0.856F;
    record.bySex = 1;
    record.byAgeGroup = 5;
    SetText(record.szName, "Person 1");
    record.pSnapPicBuffer = m_picture1;
    record.dwSnapPicLen = sizeof(m_picture1);
    record.pModelPicBuffer = m_picture2;
    record.dwModelPicLen = sizeof(m_picture2);
    test::CLogCapture log;
    for (const unsigned char list : {2, 1, 0})
    {
        record.byListType = list;
        Receive(factory, 0x2902, record);
    }
    record.byListType = 2;
    record.byChannel = 9;
    Receive(factory, 0x2902, record);
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, 100505);
    EXPECT_EQ(seen[1].type, 100506);
    EXPECT_EQ(seen[0].details, "86%Person 1MaleYouth");
    EXPECT_EQ(seen[0].picID, before + 1); // the scene first
    EXPECT_EQ(seen[0].picID2, before + 2);
    for (unsigned int id = before + 5; id <= before + 8; ++id)
    {
        EXPECT_FALSE(store.Holds(id)) << id;
    }
    EXPECT_THAT(test::ErrorMessages(log), ElementsAre("Faile to GetAbstractChannelStrcut , ChannelNo : 9"));
}
TEST_F(FaceAlarmFactoryTest, CaptureComparisonDownloadsItsPicturesInUrlMode)
{
    test::CPictureStore store;
    const unsigned int before = store.Push();
    test::CLoopbackHttpServer server;
    server.SetRoute("/scene.jpg", {200, "scene-bytes", ""});
    std::string sceneUrl = server.Url("/scene.jpg");
    std::string libraryUrl = server.Url("/missing.jpg");
    CFaceSnapMatchAlarmFactory factory;
    tagDAXO_VCA_FACESNAP_MATCH_ALARM record{};
    record.byChannel = kChannelNo;
    record.byListType = 1;
    record.byPicTransType = 1;
    record.pSnapPicBuffer = sceneUrl.data();
    record.dwSnapPicLen = static_cast<unsigned int>(sceneUrl.size());
    record.pModelPicBuffer = libraryUrl.data();
    record.dwModelPicLen = static_cast<unsigned int>(libraryUrl.size());
    Receive(factory, 0x2902, record);
    // A device that counts the URL's terminating zero byte in its length.
    record.byChannel = 4;
    record.dwSnapPicLen = static_cast<unsigned int>(sceneUrl.size() + 1);
    m_norv.AddChannel("dev-guid", "ch-4", 4);
    Receive(factory, 0x2902, record);
    sceneUrl.assign(sceneUrl.size(), 'x'); // copied at reception
    const auto seen = Produce();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, 100506);
    EXPECT_EQ(seen[0].picID, before + 1); // the library face failed: the scene alone
    EXPECT_EQ(seen[0].picID2, ALARM_NO_ID);
    EXPECT_EQ(seen[1].picID, before + 2);
    for (const unsigned int picID : {before + 1, before + 2})
    {
        unsigned char* data = nullptr;
        unsigned int length = 0;
        ASSERT_TRUE(Tamber::CSingleton<CAlarmImageUploader>::Instance()->GetAlarmPic(data, length, picID)) << picID;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(data), length), "scene-bytes") << picID;
    }
    EXPECT_EQ(server.Requests().size(), 4u);
}
} // namespace
} // namespace tessel
