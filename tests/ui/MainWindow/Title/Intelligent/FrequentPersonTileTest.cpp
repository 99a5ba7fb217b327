// The frequent-person strip's tile: the attribute words of the devices' keywords, the texts, the picture copy and
// the record index of the alarm shown, and a tile that is handed no camera.

#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDFacePicsWidget.h"
#include "ui_HFPDFacePicsWidget.h"

#include "tests/ui/MainWindow/Title/Intelligent/StatisticsFakeCamera.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tessel::test
{
namespace
{
// Red rises with the shade while blue falls, so different shades give different pictures: 10 makes
// the colour (10, 80, 245) and 200 makes (200, 80, 55). Tests can therefore tell from the bytes
// alone which alarm's picture a tile holds.
QByteArray Jpeg(int shade)
{
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(QColor(shade, 80, 255 - shade));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Wraps the bytes without copying them: the picture's pointer leads into the caller's array, which
// has to live until the tile has taken the picture. The parameter is not const because the
// structure wants a writable pointer.
std::vector<tessel::AlarmPictureBufferInfo> Pictures(QByteArray& bytes)
{
    tessel::AlarmPictureBufferInfo picture;
    picture.pPicData = reinterpret_cast<unsigned char*>(bytes.data());
    picture.uiPicLen = static_cast<unsigned int>(bytes.size());
    return {picture};
}

// One row of keywords as a device sends them and the line they must become. The name also ends up
// in the gtest test name, so it must be unique and made of letters and digits.
struct AttributeCase
{
    const char* name;
    const char* gender;
    const char* ageGroup;
    const char* glasses;
    const char* smile;
    const char* mask;
    const char* line;
};

// A line has five parts joined by four blanks, and an empty part still keeps its blanks. A row
// with only an age group therefore starts with one blank and ends with three, no glasses leave a
// double blank in the middle, and five unknown keywords leave just four blanks. Note that kid
// becomes Child while child becomes Youngster, and that middleAged and middle have different
// words.
const AttributeCase kAttributes[] = {
    {"FemaleMidageNoGlassesWord", "female", "middleAged", "", "yes", "no",
     "Gender: Female AgeGroup: Midage  Smiling No Gauze Mask"},
    {"KidIsChild", "male", "kid", "yes", "no", "yes",
     "Gender: Male AgeGroup: Child Wear Glasses No Facial Expression With Gauze Mask"},
    {"ChildIsYoungster", "male", "child", "no", "no", "no",
     "Gender: Male AgeGroup: Youngster Not wear Glasses No Facial Expression No Gauze Mask"},
    {"EveryAgeWord", "female", "infant", "sunglasses", "yes", "yes",
     "Gender: Female AgeGroup: Infant With Sunglasses Smiling With Gauze Mask"},
    {"Teenager", "", "teenager", "", "", "", " AgeGroup: Adolescent   "},
    {"Young", "", "young", "", "", "", " AgeGroup: Youth   "},
    {"Prime", "", "prime", "", "", "", " AgeGroup: Prime   "},
    {"Middle", "", "middle", "", "", "", " AgeGroup: Midlife   "},
    {"Old", "", "old", "", "", "", " AgeGroup: Old   "},
    {"CaseAndBlanksMatchNothing", "Male", "old ", "YES", "Yes", "no ", "    "},
    {"UnknownKeywords", "other", "elder", "maybe", "grin", "scarf", "    "},
};

class FrequentPersonAttributeTest : public ::testing::TestWithParam<AttributeCase>
{
};

TEST_P(FrequentPersonAttributeTest, TheKeywordsBecomeTheirWordsJoinedBySingleBlanks)
{
    const AttributeCase& c = GetParam();
    tessel::IntelAlarmInfoStruct info;
    info.strSnapSex = c.gender;
    info.strAgeGroup = c.ageGroup;
    info.strGlasses = c.glasses;
    info.strSmile = c.smile;
    info.strMask = c.mask;
    // The line is checked twice: first from the static function alone, then as the tile shows it
    // after an alarm, so the tile can't alter it on the way.
    EXPECT_EQ(CHFPDFacePicsWidget::AttributeText(info), QString::fromUtf8(c.line));

    tessel::test::CStatisticsCamera camera;
    CHFPDFacePicsWidget tile;
    QByteArray face = Jpeg(20);
    // A camera has to be passed, because an alarm without one leaves the tile's texts as they
    // were.
    tile.ShowMultiHFPDPics(7, Pictures(face), info, QStringLiteral("2026-01-01 08:00:00"), QStringLiteral("Gate"),
                           &camera);
    EXPECT_EQ(tile.DetailText(), QString::fromUtf8(c.line));
}

INSTANTIATE_TEST_SUITE_P(Keywords, FrequentPersonAttributeTest, ::testing::ValuesIn(kAttributes),
                         [](const ::testing::TestParamInfo<AttributeCase>& info) { return info.param.name; });

TEST(FrequentPersonTileTest, TheFormStartsEmptyWithMoreHidden)
{
    CHFPDFacePicsWidget tile;
    EXPECT_EQ(tile.size(), QSize(277, 112));
    EXPECT_EQ(tile.windowTitle(), QStringLiteral("CTwoFacePicsWidget"));
    EXPECT_TRUE(tile.CameraText().isEmpty());
    EXPECT_TRUE(tile.TimeText().isEmpty());
    EXPECT_TRUE(tile.DetailText().isEmpty());
    EXPECT_TRUE(tile.FrequencyText().isEmpty());
    // The tile is never shown in this test, so isVisible would be false for every child. isHidden
    // tells whether the button itself was hidden.
    EXPECT_TRUE(tile.MoreButton()->isHidden());
    EXPECT_EQ(tile.MoreButton()->text(), QStringLiteral("More"));
    EXPECT_GE(tile.GetUi()->m_pFacePicFrame->minimumWidth(), 110);
    char* bytes = nullptr;
    unsigned int length = 0;
    EXPECT_FALSE(tile.GetImgBuffer(&bytes, length)) << "no alarm with a camera yet";
    EXPECT_EQ(bytes, nullptr);
    // Both outputs start with values the call has to replace: the index is cleared and the camera
    // ID becomes 0xFFFFFFFF, which stands for no camera.
    std::string index = "x";
    unsigned int cameraID = 0;
    EXPECT_EQ(tile.GetRecordDataIndex(index, cameraID), nullptr);
    EXPECT_TRUE(index.empty());
    EXPECT_EQ(cameraID, 0xFFFFFFFFU);
}

TEST(FrequentPersonTileTest, AnAlarmShowsItsTextsAndASecondOneReplacesThePictureCopy)
{
    tessel::test::CStatisticsCamera camera;
    CHFPDFacePicsWidget tile;
    QSignalSpy more(&tile, &CHFPDFacePicsWidget::SignalHFPDBtnMoreClick);
    tessel::IntelAlarmInfoStruct info;
    info.strSnapSex = "female";
    info.strRecordDataIndex = "person-3";
    info.iFrequency = 21;
    QByteArray first = Jpeg(10);
    tile.ShowMultiHFPDPics(5, Pictures(first), info, QStringLiteral("2026-01-01 08:00:00"),
                           QStringLiteral("Entrance_Lobby NVR"), &camera);
    EXPECT_EQ(tile.CameraText(), QStringLiteral("Camera: Entrance_Lobby NVR"));
    EXPECT_EQ(tile.TimeText(), QStringLiteral("Snaped Time: 2026-01-01 08:00:00"));
    EXPECT_EQ(tile.FrequencyText(), QStringLiteral("Frequency: 21"));
    // A narrow strip cuts the lines; each one's whole text is its tool tip.
    for (const char* name : {"m_pLabelChannel", "m_pLabelTime", "m_pLabelDetail", "m_pLabelOccurrences"})
    {
        const QLabel* label = tile.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->toolTip(), label->text()) << name;
        EXPECT_FALSE(label->text().isEmpty()) << name;
    }
    // The first alarm with a camera brings the button out. The click then has to reach listeners
    // as exactly one signal.
    EXPECT_FALSE(tile.MoreButton()->isHidden());
    tile.MoreButton()->click();
    EXPECT_EQ(more.count(), 1);

    QByteArray second = Jpeg(200);
    info.strRecordDataIndex = "person-4";
    // The picture, index, camera ID and texts all change with this second alarm, so anything left
    // over from person-3 or camera 5 would show below.
    tile.ShowMultiHFPDPics(6, Pictures(second), info, QStringLiteral("t2"), QStringLiteral("Gate"), &camera);
    // The alarm's bytes are the plug-in's: the tile's copy must not follow them.
    const QByteArray expected = second;
    second.fill('\0');
    char* bytes = nullptr;
    unsigned int length = 0;
    ASSERT_TRUE(tile.GetImgBuffer(&bytes, length));
    EXPECT_EQ(QByteArray(bytes, static_cast<int>(length)), expected);
    // A null output pointer is refused even though the tile holds a picture at this point.
    EXPECT_FALSE(tile.GetImgBuffer(nullptr, length));
    std::string index;
    unsigned int cameraID = 0;
    EXPECT_EQ(tile.GetRecordDataIndex(index, cameraID), &camera);
    EXPECT_EQ(index, "person-4");
    EXPECT_EQ(cameraID, 6U);
}

TEST(FrequentPersonTileTest, WithoutACameraOnlyTheIndexAndTheCameraChange)
{
    tessel::test::CStatisticsCamera camera;
    CHFPDFacePicsWidget tile;
    tessel::IntelAlarmInfoStruct info;
    info.strRecordDataIndex = "first";
    info.iFrequency = 3;
    QByteArray face = Jpeg(40);
    tile.ShowMultiHFPDPics(5, Pictures(face), info, QStringLiteral("t1"), QStringLiteral("Gate"), &camera);

    info.strRecordDataIndex = "second";
    info.iFrequency = 9;
    QByteArray other = Jpeg(90);
    // With a null camera the tile stores the new record index and the null camera, then leaves the
    // rest alone. Texts, frequency and picture stay those of the first alarm, although new ones
    // are passed.
    tile.ShowMultiHFPDPics(8, Pictures(other), info, QStringLiteral("t2"), QStringLiteral("Hall"), nullptr);
    EXPECT_EQ(tile.CameraText(), QStringLiteral("Camera: Gate"));
    EXPECT_EQ(tile.TimeText(), QStringLiteral("Snaped Time: t1"));
    EXPECT_EQ(tile.FrequencyText(), QStringLiteral("Frequency: 3"));
    char* bytes = nullptr;
    unsigned int length = 0;
    ASSERT_TRUE(tile.GetImgBuffer(&bytes, length));
    EXPECT_EQ(QByteArray(bytes, static_cast<int>(length)), face);
    std::string index;
    unsigned int cameraID = 0;
    // The index and the camera ID may belong to different alarms after this: "second" comes from
    // the alarm without a camera, while 5 was left by the one before it. The null return value is
    // what tells a caller so.
    EXPECT_EQ(tile.GetRecordDataIndex(index, cameraID), nullptr);
    EXPECT_EQ(index, "second");
    EXPECT_EQ(cameraID, 5U) << "the camera ID of the last alarm with a camera";
}

TEST(FrequentPersonTileTest, AnAlarmWithoutPicturesKeepsThePictureAndTakesTheTexts)
{
    tessel::test::CStatisticsCamera camera;
    CHFPDFacePicsWidget tile;
    tessel::IntelAlarmInfoStruct info;
    QByteArray face = Jpeg(40);
    tile.ShowMultiHFPDPics(5, Pictures(face), info, QStringLiteral("t1"), QStringLiteral("Gate"), &camera);
    // An empty picture list is not treated like a missing camera: the texts are taken over, and
    // only the picture of the earlier alarm remains.
    tile.ShowMultiHFPDPics(5, {}, info, QStringLiteral("t2"), QStringLiteral("Gate"), &camera);
    EXPECT_EQ(tile.TimeText(), QStringLiteral("Snaped Time: t2"));
    char* bytes = nullptr;
    unsigned int length = 0;
    ASSERT_TRUE(tile.GetImgBuffer(&bytes, length));
    EXPECT_EQ(QByteArray(bytes, static_cast<int>(length)), face);
}
} // namespace
} // namespace Tessel::test
