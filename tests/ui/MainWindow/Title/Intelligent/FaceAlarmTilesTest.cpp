// The capture and comparison tiles: the capture tile's own picture copy, and what a comparison tile shows for
// one, two or no pictures.

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/SnapFaceWithTimeWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsWidget.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tessel::test
{
namespace
{
// Encodes a flat square as a real JPEG in memory, so that the tile gets bytes it can decode.
QByteArray Jpeg(QColor color, int size = 64)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Wraps the bytes without copying them. The array must outlive the use of the picture and must not
// be resized meanwhile; the non-const reference keeps a temporary from being passed.
tessel::AlarmPictureBufferInfo Picture(QByteArray& bytes)
{
    tessel::AlarmPictureBufferInfo picture;
    picture.pPicData = reinterpret_cast<unsigned char*>(bytes.data());
    picture.uiPicLen = static_cast<unsigned int>(bytes.size());
    return picture;
}

QString Text(const QWidget& tile, const char* name)
{
    const auto* label = tile.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<none>");
}

// isVisibleTo asks whether the widget would show if the tile did, so this also works on a tile
// that was never shown. An unknown name counts as hidden, so a check for false doesn't prove that
// the widget exists.
bool Visible(const QWidget& tile, const char* name)
{
    const auto* widget = tile.findChild<QWidget*>(QString::fromLatin1(name));
    return widget != nullptr && widget->isVisibleTo(&tile);
}

TEST(SnapFaceWithTimeWidgetTest, TheCopyGrowsOnlyAndSurvivesClearing)
{
    CSnapFaceWithTimeWidget tile;
    unsigned char* bytes = nullptr;
    unsigned int length = 0;
    EXPECT_FALSE(tile.GetImgBuffer(&bytes, length));
    EXPECT_EQ(tile.GetPicCameraID(), -1);

    struct Step
    {
        int size;
        unsigned int capacity;
    };
    // The three sizes trace the buffer. 1000 bytes get the least capacity of 3072, 5000 bytes make
    // it grow to exactly 5000, and 4000 bytes fit, so it stays at 5000.
    for (const Step step : {Step{1000, 3072}, Step{5000, 5000}, Step{4000, 5000}})
    {
        // The fill byte differs for each step (247, 231 and 235), so bytes left over from the step
        // before would fail the comparison.
        QByteArray data(step.size, static_cast<char>(step.size % 251));
        tile.ShowSnapFacePics(7, Picture(data), QStringLiteral("2026-01-01 00:00:00"));
        EXPECT_EQ(tile.GetImgCapacity(), step.capacity) << step.size;
        // The pointer is fetched anew in every step, as growing may move the buffer.
        ASSERT_TRUE(tile.GetImgBuffer(&bytes, length));
        EXPECT_EQ(length, static_cast<unsigned int>(step.size));
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes), static_cast<int>(length)), data);
    }
    EXPECT_TRUE(tile.IsAlarmPics());
    EXPECT_EQ(tile.GetPicCameraID(), 7);
    EXPECT_EQ(Text(tile, "m_pLabel"), QStringLiteral("2026-01-01 00:00:00"));
    // A null output pointer is refused even though the tile holds a picture.
    EXPECT_FALSE(tile.GetImgBuffer(nullptr, length));

    // An empty picture changes nothing.
    tessel::AlarmPictureBufferInfo empty;
    tile.ShowSnapFacePics(9, empty, QStringLiteral("other"));
    EXPECT_EQ(tile.GetPicCameraID(), 7);
    EXPECT_EQ(Text(tile, "m_pLabel"), QStringLiteral("2026-01-01 00:00:00"));

    // Clearing resets the flag and the camera ID but leaves the bytes, so the last step's 4000 can
    // still be read. Whether an alarm is on show must be asked of IsAlarmPics, not of
    // GetImgBuffer.
    tile.ClearAlarmPics();
    EXPECT_FALSE(tile.IsAlarmPics());
    EXPECT_EQ(tile.GetPicCameraID(), -1);
    ASSERT_TRUE(tile.GetImgBuffer(&bytes, length));
    EXPECT_EQ(length, 4000U);
}

TEST(SnapFaceWithTimeWidgetTest, APressOfAnyButtonSignalsAClick)
{
    CSnapFaceWithTimeWidget tile;
    int clicks = 0;
    QObject::connect(&tile, &CSnapFaceWithTimeWidget::SignalFrameClicked, [&] { ++clicks; });
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
    {
        // The press goes straight to the tile with no release after it, so the click must be
        // signalled on the press itself.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(&tile, &press);
    }
    EXPECT_EQ(clicks, 2);
}

// One alarm as handed to the tile, followed by what the tile must show and report for it.
struct ComparisonCase
{
    const char* name;
    int pictures;
    std::string similarity;
    std::string person;
    std::string library;
    std::string result;
    QString time;
    QString camera;
    // What the tile shows.
    QString nameText;
    QString libraryText;
    // When false, the test checks only that the label is hidden and leaves its text alone.
    bool libraryShown;
    QString similarText; // "" when hidden
    QString promptText;  // "" when hidden
    QString timeText;
    QString cameraText;
    bool success;
    QString markStyle;
};

std::ostream& operator<<(std::ostream& out, const ComparisonCase& c)
{
    return out << c.name;
}

// Both strings are compared with the mark's whole style sheet, so they must match to the
// character, down to the space after the colon that only this one has.
const QString kSuccess =
    QStringLiteral("border-image: url(:/Tessel/Icon/Images/Public/Icon/ContrastSuccessful60.png);");
const QString kFail = QStringLiteral("border-image:url(:/Tessel/Icon/Images/Public/Icon/ContrastFaile60.png);");

// The number of pictures decides the result, not the similarity: "Unmatched" brings 50 but a
// single picture, and fails. Empty texts differ by label. An empty name or time leaves its label
// blank, an empty camera still gives "Camera:", and an empty similarity gives a bare "%".
const ComparisonCase kComparisons[] = {
    {"Matched", 2, "87", "Person 1", "Staff", "", "2026-01-01 08:00:00", "Open Office_Office Camera", "Name:Person 1",
     "Face Picture Library Name:Staff", true, "87%", "", "Snaped Time:2026-01-01 08:00:00",
     "Camera:Open Office_Office Camera", true, kSuccess},
    {"ThreePicturesUseTwo", 3, "90", "P", "L", "", "t", "c", "Name:P", "Face Picture Library Name:L", true, "90%", "",
     "Snaped Time:t", "Camera:c", true, kSuccess},
    {"MatchedWithoutTexts", 2, "", "", "", "", "", "", "", "", true, "%", "", "", "Camera:", true, kSuccess},
    {"Unmatched", 1, "50", "", "Staff", "", "t", "c", "", "", false, "", "Unrecognized", "Snaped Time:t", "Camera:c",
     false, kFail},
    {"UnmatchedWithResult", 1, "", "", "", "Stranger", "t", "c", "", "", false, "", "Stranger", "Snaped Time:t",
     "Camera:c", false, kFail},
    // A device's text is shown as it is, never as markup.
    {"MarkupIsPlain", 2, "80", "<b>X</b>", "", "", "t", "<i>c</i>", "Name:<b>X</b>", "", true, "80%", "",
     "Snaped Time:t", "Camera:<i>c</i>", true, kSuccess},
};

class TwoFacePicsWidgetTest : public ::testing::TestWithParam<ComparisonCase>
{
};

TEST_P(TwoFacePicsWidgetTest, ShowsTheComparison)
{
    const ComparisonCase& c = GetParam();
    CTwoFacePicsWidget tile;
    tile.resize(437, 425);
    tile.show();
    // The pictures only point into these arrays, so the arrays are made first and stay in place
    // until the test ends.
    std::vector<QByteArray> bytes = {Jpeg(Qt::red), Jpeg(Qt::blue), Jpeg(Qt::green)};
    std::vector<tessel::AlarmPictureBufferInfo> pictures;
    for (int i = 0; i < c.pictures; ++i)
    {
        pictures.push_back(Picture(bytes[static_cast<size_t>(i)]));
    }
    tessel::IntelAlarmInfoStruct info;
    info.strSimilarity = c.similarity;
    info.strName = c.person;
    info.strFDName = c.library;
    info.strCompareResult = c.result;
    tile.ShowMultiFacePics(1, pictures, info, c.time, c.camera);

    EXPECT_TRUE(tile.IsAlarmPics());
    EXPECT_EQ(Text(tile, "m_pLable_Name"), c.nameText);
    EXPECT_EQ(Visible(tile, "m_pLable_FDName"), c.libraryShown);
    if (c.libraryShown)
    {
        EXPECT_EQ(Text(tile, "m_pLable_FDName"), c.libraryText);
    }
    // Similarity and prompt exclude each other. Each row fills exactly one of the two texts, and
    // the branches below rely on that.
    EXPECT_EQ(Visible(tile, "m_pLabel_Similar"), !c.similarText.isEmpty());
    EXPECT_EQ(Visible(tile, "m_pLabel_Recognize"), !c.similarText.isEmpty());
    EXPECT_EQ(Visible(tile, "m_pLabelPromtSucc"), !c.promptText.isEmpty());
    if (!c.similarText.isEmpty())
    {
        EXPECT_EQ(Text(tile, "m_pLabel_Similar"), c.similarText);
        EXPECT_EQ(Text(tile, "m_pLabel_Recognize"), QStringLiteral("Similarity"));
        EXPECT_EQ(tile.findChild<QLabel*>("m_pLabel_Similar")->palette().color(QPalette::WindowText),
                  QColor(Qt::green));
    }
    else
    {
        EXPECT_EQ(Text(tile, "m_pLabelPromtSucc"), c.promptText);
        EXPECT_EQ(tile.findChild<QLabel*>("m_pLabelPromtSucc")->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
    EXPECT_EQ(Text(tile, "m_pLable_Time"), c.timeText);
    EXPECT_EQ(Text(tile, "m_pLable_Camera"), c.cameraText);
    EXPECT_TRUE(Visible(tile, "frame"));
    EXPECT_EQ(tile.GetMark()->styleSheet(), c.markStyle);
    EXPECT_TRUE(tile.GetMark()->isVisibleTo(&tile));

    const TwoFacePicsMoreInfo more = tile.GetMoreInfo();
    EXPECT_EQ(more.bContrastSuccess, c.success);
    // The details hold the raw time and camera, without the prefixes that the labels add.
    EXPECT_EQ(more.strSnapTime, c.time);
    EXPECT_EQ(more.strCameraName, c.camera);
    EXPECT_EQ(more.struIntelAlarmInfo.strName, c.person);
    EXPECT_NE(more.pSnapPicBuf, nullptr);
    // The library side holds the library face, or the empty-picture placeholder after a failure.
    EXPECT_NE(more.pLibPicBuf, nullptr);
    EXPECT_GT(more.nLibPicLen, 0U);

    tile.ClearAlarmPics();
    EXPECT_FALSE(tile.IsAlarmPics());
    // Clearing drops the pictures but not the result, so bContrastSuccess alone doesn't say that
    // there is a comparison to show.
    const TwoFacePicsMoreInfo cleared = tile.GetMoreInfo();
    EXPECT_EQ(cleared.pSnapPicBuf, nullptr);
    EXPECT_EQ(cleared.nSnapPicLen, 0U);
    EXPECT_EQ(cleared.bContrastSuccess, c.success);
}

INSTANTIATE_TEST_SUITE_P(Alarms, TwoFacePicsWidgetTest, ::testing::ValuesIn(kComparisons),
                         [](const ::testing::TestParamInfo<ComparisonCase>& info)
                         { return std::string(info.param.name); });

TEST(TwoFacePicsWidgetFreshTest, AFreshTileShowsItsFormTextsAndAnEmptyAlarmKeepsTheMark)
{
    CTwoFacePicsWidget tile;
    // These texts come from the form and stand there before any alarm; the first alarm replaces or
    // hides them.
    EXPECT_EQ(Text(tile, "m_pLabel_Similar"), QStringLiteral("20%"));
    EXPECT_EQ(Text(tile, "m_pLabel_Recognize"), QString::fromUtf8("相似度"));
    EXPECT_FALSE(Visible(tile, "frame"));
    EXPECT_FALSE(Visible(tile, "btnMore"));
    EXPECT_FALSE(tile.IsAlarmPics());

    QByteArray face = Jpeg(Qt::red);
    // One picture makes this a failure, which gives the empty alarm below a result to leave in
    // place.
    tile.ShowMultiFacePics(1, {Picture(face)}, tessel::IntelAlarmInfoStruct(), QStringLiteral("t"),
                           QStringLiteral("c"));
    // With no pictures the mark and the result stay as they were, but the texts follow the new
    // alarm: the camera becomes "d" and the empty time blanks its label.
    tile.ShowMultiFacePics(1, {}, tessel::IntelAlarmInfoStruct(), QString(), QStringLiteral("d"));
    EXPECT_EQ(tile.GetMark()->styleSheet(), kFail);
    EXPECT_FALSE(tile.GetMoreInfo().bContrastSuccess);
    EXPECT_EQ(Text(tile, "m_pLable_Camera"), QStringLiteral("Camera:d"));
    EXPECT_EQ(Text(tile, "m_pLable_Time"), QString());
    // The language is not 1: the detail button never shows.
    EXPECT_FALSE(Visible(tile, "btnMore"));
}

TEST(TwoFacePicsWidgetFreshTest, TheMarkStraddlesTheCapturedPicturesInnerEdgeNearItsBottom)
{
    CTwoFacePicsWidget tile;
    tile.resize(437, 425);
    tile.show();
    QByteArray face = Jpeg(Qt::red);
    QByteArray library = Jpeg(Qt::blue);
    tile.ShowMultiFacePics(1, {Picture(face), Picture(library)}, tessel::IntelAlarmInfoStruct(), QStringLiteral("t"),
                           QStringLiteral("c"));
    // The size changes after the alarm, so the mark must be placed again on a resize and not only
    // when pictures arrive. Processing events lets pending layout work finish before positions are
    // read.
    tile.resize(500, 400);
    QCoreApplication::processEvents();
    const QWidget* left = tile.findChild<QWidget*>(QStringLiteral("m_pFaceResultPic_1"));
    ASSERT_NE(left, nullptr);
    // The mark is 60 wide, so taking off 30 centres it on the picture's right edge. A picture at x
    // 10 and 200 wide ends at 210, and the mark runs from 180 to 240.
    EXPECT_EQ(tile.GetMark()->pos(), QPoint(left->x() + left->width() - 30, left->height() - 60));
    EXPECT_EQ(tile.GetMark()->size(), QSize(60, 60));
}
} // namespace
} // namespace Tessel::test
