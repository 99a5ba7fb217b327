#include "logical/Alarm/AudioExceptionAlarmFactory.h"
#include "logical/Alarm/DefocusAlarmFactory.h"
#include "logical/Alarm/IntelAlarmTime.h"
#include "logical/Alarm/SceneChangeAlarmFactory.h"
#include "logical/Alarm/VQDAlarmFactory.h"
#include "logical/Alarm/VQDExAlarmFactory.h"
#include "tests/logical/Alarm/IntelFactoryFixture.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace tessel
{
namespace
{
using test::IntelSeen;
using ::testing::ElementsAre;

// A record as the library lends it, with one byte more behind it so that a longer length stays readable.
template <class Record> std::vector<char> Lent(const Record& record)
{
    std::vector<char> bytes(sizeof(Record) + 1, 0);
    std::memcpy(bytes.data(), &record, sizeof(Record));
    return bytes;
}

class CameraExceptionAlarmFactoryTest : public test::CIntelChannelTest
{
protected:
    void SetUp() override
    {
        CIntelChannelTest::SetUp();
        AddChannels({40});
    }

    using ReceiveStep = std::function<void(CameraExceptionAlarmFactoryTest&, unsigned int length,
                                           unsigned short extended, unsigned char ip)>;

    // Hands one record of each exact-length factory over, with the record's channel fields.
    struct Family
    {
        const char* name;
        int command;
        unsigned int length;
        int type;
        ReceiveStep receive;
    };

    template <class Record>
    void ReceiveLent(CBaseAlarmFactory& factory, int command, Record& record, unsigned int length)
    {
        std::vector<char> bytes = Lent(record);
        DAXO_ALARMER alarmer = Alarmer();
        factory.ReceiveRawData(command, &alarmer, bytes.data(), length);
    }

    // The receive step of a record whose channel fields are the extended and the IP channel.
    template <class Record, class Factory>
    static ReceiveStep ReceiveWithChannelPair(
        Factory CameraExceptionAlarmFactoryTest::*factory, int command,
        std::function<void(Record&)> fill = [](Record&) {})
    {
        return [factory, command, fill](CameraExceptionAlarmFactoryTest& t, unsigned int length,
                                        unsigned short extended, unsigned char ip)
        {
            Record record{};
            fill(record);
            record.wChannelEx = extended;
            record.byChannel = ip;
            t.ReceiveLent(t.*factory, command, record, length);
        };
    }

    static std::vector<Family> Families()
    {
        return {
            {"scene change", 0x1130, 280, 1102,
             ReceiveWithChannelPair<DAXO_SCENECHANGE_ALARM>(&CameraExceptionAlarmFactoryTest::m_scene, 0x1130)},
            {"defocus", 0x1151, 216, 1101,
             ReceiveWithChannelPair<DAXO_DEFOCUS_ALARM>(&CameraExceptionAlarmFactoryTest::m_defocus, 0x1151)},
            {"audio exception", 0x1150, 220, 1201,
             ReceiveWithChannelPair<DAXO_AUDIOEXCEPTION_ALARM>(&CameraExceptionAlarmFactoryTest::m_audio, 0x1150,
                                                               [](auto& record) { record.byAlarmType = 1; })},
            {"diagnosis", 0x6000, 64, 17,
             [](CameraExceptionAlarmFactoryTest& t, unsigned int length, unsigned short extended, unsigned char ip)
             {
                 DAXO_VQD_ALARM record{};
                 record.dwChannel = extended != 0 ? extended : ip;
                 t.ReceiveLent(t.m_vqd, 0x6000, record, length);
             }},
            {"extended diagnosis", 0x1116, 312, 18,
             [](CameraExceptionAlarmFactoryTest& t, unsigned int length, unsigned short extended, unsigned char ip)
             {
                 DAXO_VQD_EX_ALARM record{};
                 record.byIPChannel = extended != 0 ? static_cast<unsigned char>(extended) : ip;
                 t.ReceiveLent(t.m_vqdEx, 0x1116, record, length);
             }},
        };
    }

    CSceneChangeAlarmFactory m_scene;
    CDefocusAlarmFactory m_defocus;
    CAudioExceptionAlarmFactory m_audio;
    CVQDAlarmFactory m_vqd;
    CVQDExAlarmFactory m_vqdEx;
};

TEST_F(CameraExceptionAlarmFactoryTest, OnlyTheExactLengthIsTakenAndOthersDropSilently)
{
    test::CLogCapture log;
    for (const Family& family : Families())
    {
        for (const unsigned int length : {family.length - 1, family.length + 1, 0u})
        {
            family.receive(*this, length, 0, kChannelNo);
            EXPECT_TRUE(ProduceIntel().empty()) << family.name << ", length " << length;
        }
        family.receive(*this, family.length, 0, kChannelNo);
        const auto seen = ProduceIntel();
        ASSERT_EQ(seen.size(), 1u) << family.name;
        EXPECT_EQ(seen[0].type, family.type) << family.name;
        EXPECT_EQ(seen[0].objectType, IAlarm::OBJECT_CHANNEL) << family.name;
        EXPECT_EQ(seen[0].objectGUID, "ch-guid") << family.name;
        EXPECT_EQ(seen[0].objectName, "Gate") << family.name;
        EXPECT_EQ(seen[0].deviceGUID, "dev-guid") << family.name;
        EXPECT_EQ(seen[0].deviceName, "Recorder") << family.name;
        EXPECT_EQ(seen[0].pluginID, "plugin") << family.name;
        EXPECT_EQ(seen[0].picID, ALARM_NO_ID) << family.name;
        EXPECT_EQ(seen[0].picID2, ALARM_NO_ID) << family.name;
    }
    EXPECT_TRUE(test::ErrorMessages(log).empty());
}

TEST_F(CameraExceptionAlarmFactoryTest, ExtendedChannelFirstThenIPChannel)
{
    const struct
    {
        unsigned short extended;
        unsigned char ip;
        const char* channel;
    } cases[] = {{0, 3, "ch-guid"}, {40, 3, "ch-40"}, {40, 0, "ch-40"}, {0, 40, "ch-40"}, {3, 40, "ch-guid"}};
    const auto families = Families();
    for (std::size_t f = 0; f < 3; ++f) // the three with an extended channel number
    {
        for (const auto& c : cases)
        {
            families[f].receive(*this, families[f].length, c.extended, c.ip);
            const auto seen = ProduceIntel();
            ASSERT_EQ(seen.size(), 1u) << families[f].name;
            EXPECT_EQ(seen[0].objectGUID, c.channel)
                << families[f].name << ", extended " << c.extended << ", IP " << int(c.ip);
        }
    }
}

TEST_F(CameraExceptionAlarmFactoryTest, UnknownChannelsLogOnlyForVideoQuality)
{
    test::CLogCapture log;
    for (const Family& family : Families())
    {
        family.receive(*this, family.length, 0, 9);
    }
    EXPECT_TRUE(ProduceIntel().empty());
    EXPECT_THAT(test::ErrorMessages(log), ElementsAre("Faile to GetAbstractChannelStrcut , ChannelNo : 9",
                                                      "Faile to GetAbstractChannelStrcut , ChannelNo : 9"));
    for (const test::LogLine& line : log.LinesAt("ERROR"))
    {
        EXPECT_THAT(line.file, ::testing::HasSubstr("logical/Alarm/VQD"));
    }
}

TEST_F(CameraExceptionAlarmFactoryTest, AudioSubTypesOneToThree)
{
    const struct
    {
        unsigned char subType;
        int type;
    } cases[] = {{1, 1201}, {2, 1202}, {3, 1203}, {0, 0}, {4, 0}, {255, 0}};
    for (const auto& c : cases)
    {
        DAXO_AUDIOEXCEPTION_ALARM record{};
        record.byAlarmType = c.subType;
        record.byChannel = kChannelNo;
        Receive(m_audio, 0x1150, record);
        const auto seen = ProduceIntel();
        if (c.type == 0)
        {
            EXPECT_TRUE(seen.empty()) << int(c.subType);
            continue;
        }
        ASSERT_EQ(seen.size(), 1u) << int(c.subType);
        EXPECT_EQ(seen[0].type, c.type);
        EXPECT_FALSE(seen[0].hasDetails);
    }
}

TEST_F(CameraExceptionAlarmFactoryTest, ExtendedDiagnosisNamesTheFaultAndKeepsItsPicture)
{
    test::CPictureStore store;
    test::CPictureMarks marks(store);
    char picture[32] = {1, 2, 3};
    const struct
    {
        int diagnosisType;
        unsigned int pictureLength;
        const char* details;
    } cases[] = {
        {6, sizeof(picture), "Frame Freeze"}, {0, sizeof(picture), ""}, {12, 0, ""}, {11, 0, "Video Tampering"}};
    for (const auto& c : cases)
    {
        DAXO_VQD_EX_ALARM record{};
        record.byIPChannel = kChannelNo;
        record.iDiagnosisType = c.diagnosisType;
        record.dwPicDataLen = c.pictureLength;
        record.pImage = picture;
        Receive(m_vqdEx, 0x1116, record);
        const auto seen = ProduceIntel();
        ASSERT_EQ(seen.size(), 1u) << c.diagnosisType;
        EXPECT_EQ(seen[0].type, 18);
        EXPECT_EQ(seen[0].details, c.details) << c.diagnosisType;
        EXPECT_EQ(seen[0].detailsType, 5);
        EXPECT_EQ(seen[0].picID2, ALARM_NO_ID);
        const auto held = marks.HeldSinceMark();
        if (c.pictureLength == 0)
        {
            EXPECT_EQ(seen[0].picID, ALARM_NO_ID);
            EXPECT_TRUE(held.empty());
        }
        else
        {
            EXPECT_THAT(held, ElementsAre(seen[0].picID)); // the alarm holds it now
        }
    }
}

TEST_F(CameraExceptionAlarmFactoryTest, ExtendedDiagnosisOfAnUnknownChannelFreesItsPictureAndLogsTheIPChannel)
{
    test::CPictureStore store;
    test::CPictureMarks marks(store);
    test::CLogCapture log;
    char picture[32] = {1, 2, 3};
    DAXO_VQD_EX_ALARM record{};
    record.byChannel = 1;
    record.byIPChannel = 5;
    record.iDiagnosisType = 6;
    record.dwPicDataLen = sizeof(picture);
    record.pImage = picture;
    Receive(m_vqdEx, 0x1116, record);
    EXPECT_TRUE(ProduceIntel().empty());
    EXPECT_TRUE(marks.HeldSinceMark().empty());
    EXPECT_THAT(test::ErrorMessages(log), ElementsAre("Faile to GetAbstractChannelStrcut , ChannelNo : 5"));

    // Of the wrong length, no picture is taken at all.
    record.byIPChannel = kChannelNo;
    for (const unsigned int length : {311u, 313u})
    {
        ReceiveLent(m_vqdEx, 0x1116, record, length);
        EXPECT_TRUE(marks.HeldSinceMark().empty()) << length;
        EXPECT_TRUE(ProduceIntel().empty()) << length;
    }
    EXPECT_EQ(test::ErrorMessages(log).size(), 1u);
}

TEST(VideoQualityDetailsTest, EachDiagnosisTypeHasItsTextAndOthersNone)
{
    struct Restore
    {
        ~Restore() { SetTranslationDefaults(g_struAlarmDetailsTranslation); }
    } restore;
    test::UseSourceTexts(g_struAlarmDetailsTranslation);
    const char* const texts[] = {"",
                                 "Blurred Image",
                                 "Abnormal Brightness",
                                 "Color Cast",
                                 "Snow Noise",
                                 "Stripe Noise",
                                 "Frame Freeze",
                                 "Signal Loss",
                                 "PTZ Uncontrollable",
                                 "Scene Change",
                                 "Video Exception",
                                 "Video Tampering",
                                 ""};
    for (int type = 0; type <= 12; ++type)
    {
        EXPECT_EQ(VQDdetails::GetAlarmDetails(type), texts[type]) << type;
    }
    EXPECT_EQ(VQDdetails::GetAlarmDetails(-1), "");
    // The texts follow the translation record.
    g_struAlarmDetailsTranslation.m_strFrameFreeze = "Bild eingefroren";
    EXPECT_EQ(VQDdetails::GetAlarmDetails(6), "Bild eingefroren");
}

TEST(IntelAlarmTimeTest, PackedDeviceTimeAsTextWithoutLeadingZeros)
{
    const auto pack = [](unsigned int y, unsigned int mo, unsigned int d, unsigned int h, unsigned int mi,
                         unsigned int s) { return (y - 2000) << 26 | mo << 22 | d << 17 | h << 12 | mi << 6 | s; };
    const struct
    {
        unsigned int packed;
        const char* text;
    } cases[] = {
        {0, "2000-0-0 0:0:0"},
        {0xFFFFFFFFu, "2063-15-31 31:63:63"},
        {pack(2020, 3, 7, 9, 5, 2), "2020-3-7 9:5:2"},
        {pack(2031, 12, 31, 23, 59, 59), "2031-12-31 23:59:59"},
        {pack(2000, 0, 0, 0, 0, 60), "2000-0-0 0:0:60"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(details::GetTimeFromSDK(c.packed), c.text) << c.packed;
        EXPECT_EQ(FaceThermometryDetails::GetTimeFromSDK(c.packed), c.text) << c.packed;
    }
}
} // namespace
} // namespace tessel
