// The target capture tiles and the resize widgets: crops by target rectangle, the drop rules and the error line.

#include "ui/AlarmEvent/AlarmPictureWnd.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/ResizeFrame.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/ResizeWidget.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/SnapObjWithTimeWidget.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/TwoObjPicsWidget.h"

#include "tests/support/LogCapture.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace Tessel::test
{
namespace
{
// Left half red, right half blue.
QByteArray TwoColours()
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The painter is a temporary and ends with this statement, so the drawing is finished before
    // the image is saved.
    QPainter(&image).fillRect(100, 0, 100, 100, Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG changes colours slightly, which is why the pictures are later judged by thresholds and
    // not by exact values.
    image.save(&buffer, "JPG", 95);
    return bytes;
}

// Left, top, width and height as fractions of the picture: on the 200 pixel wide image the right
// rectangle covers columns 100 to 199, the blue half.
const tessel::AlarmPictureRect kLeft{0.0F, 0.0F, 0.5F, 1.0F};
const tessel::AlarmPictureRect kRight{0.5F, 0.0F, 0.5F, 1.0F};

// The result points into the byte array without owning it, so the array has to outlive the call it
// is passed to and must not change meanwhile.
tessel::AlarmPictureBufferInfo Picture(QByteArray& bytes, std::vector<tessel::AlarmPictureRect> rects)
{
    tessel::AlarmPictureBufferInfo picture;
    picture.pPicData = reinterpret_cast<unsigned char*>(bytes.data());
    picture.uiPicLen = static_cast<unsigned int>(bytes.size());
    picture.vecRects = std::move(rects);
    return picture;
}

// The colour in the middle of what a picture window shows; black when it shows nothing.
QColor Shown(const QWidget& tile, const char* name)
{
    const auto* window = tile.findChild<CAlarmPictureWnd*>(QString::fromLatin1(name));
    unsigned int length = 0;
    // A window that does not exist is treated like an empty one, so an expected black also passes
    // when the object name is wrong.
    const unsigned char* bytes = window != nullptr ? window->GetPicBuffer(length) : nullptr;
    if (bytes == nullptr)
    {
        return Qt::black;
    }
    const QImage image = QImage::fromData(bytes, static_cast<int>(length));
    const QColor colour = image.pixelColor(image.width() / 2, image.height() / 2);
    // Near red and near blue are rounded to the pure colours; anything else is returned as it is,
    // so a failed comparison prints the real colour.
    return colour.red() > 200 && colour.blue() < 60   ? QColor(Qt::red)
           : colour.blue() > 200 && colour.red() < 60 ? QColor(Qt::blue)
                                                      : colour;
}

TEST(SnapObjWithTimeWidgetTest, ShowsTheFirstTargetAndIgnoresPicturesWithoutOne)
{
    CSnapObjWithTimeWidget tile;
    QByteArray bytes = TwoColours();
    // Without a target there is nothing to crop: the tile stays empty and its camera stays -1.
    tile.ShowSnapFacePics(4, Picture(bytes, {}), QStringLiteral("08:00:00"));
    EXPECT_FALSE(tile.IsAlarmPics());
    EXPECT_EQ(tile.GetPicCameraID(), -1);

    // The right rectangle comes first, so blue proves that the order of the list decides and not
    // the position in the picture.
    tile.ShowSnapFacePics(4, Picture(bytes, {kRight, kLeft}), QStringLiteral("08:00:01"));
    EXPECT_TRUE(tile.IsAlarmPics());
    EXPECT_EQ(tile.GetPicCameraID(), 4);
    EXPECT_EQ(Shown(tile, "m_pPic"), QColor(Qt::blue));
    EXPECT_EQ(tile.findChild<QLabel*>("m_pLabel")->text(), QStringLiteral("08:00:01"));

    // No data at all: the call is dropped and camera 4 stays, not 5.
    tile.ShowSnapFacePics(5, tessel::AlarmPictureBufferInfo(), QStringLiteral("x"));
    EXPECT_EQ(tile.GetPicCameraID(), 4);
    // A picture without targets leaves a shown tile as it was.
    tile.ShowSnapFacePics(6, Picture(bytes, {}), QStringLiteral("y"));
    EXPECT_TRUE(tile.IsAlarmPics());
    EXPECT_EQ(tile.GetPicCameraID(), 4);
    EXPECT_EQ(Shown(tile, "m_pPic"), QColor(Qt::blue));
    EXPECT_EQ(tile.findChild<QLabel*>("m_pLabel")->text(), QStringLiteral("08:00:01"));
    QByteArray empty;
    // Here a target is given but the buffer has no bytes. That too is dropped whole, camera
    // included.
    tile.ShowSnapFacePics(7, Picture(empty, {kLeft}), QStringLiteral("z"));
    EXPECT_EQ(tile.GetPicCameraID(), 4);
    // Text that looks like markup comes back unchanged, and setting it leaves the picture alone.
    tile.SetText(QStringLiteral("<b>t</b>"));
    EXPECT_EQ(tile.findChild<QLabel*>("m_pLabel")->text(), QStringLiteral("<b>t</b>"));
    EXPECT_TRUE(tile.IsAlarmPics());
    tile.ClearAlarmPics();
    EXPECT_FALSE(tile.IsAlarmPics());
    EXPECT_EQ(tile.GetPicCameraID(), -1);
    EXPECT_EQ(Shown(tile, "m_pPic"), QColor(Qt::black));
}

TEST(SnapObjWithTimeWidgetTest, APressOfAnyButtonTellsTheHolder)
{
    CSnapObjWithTimeWidget tile;
    tile.resize(126, 148);
    tile.show();
    QSignalSpy clicked(&tile, &CSnapObjWithTimeWidget::SignalFrameClicked);
    QTest::mousePress(&tile, Qt::LeftButton, Qt::NoModifier, QPoint(60, 140));
    QTest::mousePress(&tile, Qt::RightButton, Qt::NoModifier, QPoint(60, 140));
    QTest::mouseRelease(&tile, Qt::RightButton, Qt::NoModifier, QPoint(60, 140));
    // Two presses, left and right, and one release: the release adds nothing to the count.
    EXPECT_EQ(clicked.count(), 2);
}

TEST(TwoObjPicsWidgetTest, CropsTheFirstTwoTargetsAndLogsAPictureWithoutTargets)
{
    CTwoObjPicsWidget tile;
    // The tile has to be shown, because a child of a hidden widget reports itself as not visible
    // whatever its own state.
    tile.show();
    QByteArray bytes = TwoColours();
    const QWidget* right = tile.findChild<QWidget*>(QStringLiteral("m_pFaceResultPic_2"));

    tile.ShowMultiFacePics(1, Picture(bytes, {kLeft}), QStringLiteral("a"), QStringLiteral("2026.01.01 08:00:00"));
    EXPECT_TRUE(tile.IsAlarmPics());
    EXPECT_EQ(Shown(tile, "m_pFaceResultPic_1"), QColor(Qt::red));
    EXPECT_FALSE(right->isVisible());

    // Three targets for two places: the first two are cropped, blue and then red, and the third is
    // left out.
    tile.ShowMultiFacePics(1, Picture(bytes, {kRight, kLeft, kRight}), QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_TRUE(right->isVisible());
    EXPECT_EQ(Shown(tile, "m_pFaceResultPic_1"), QColor(Qt::blue));
    EXPECT_EQ(Shown(tile, "m_pFaceResultPic_2"), QColor(Qt::red));
    EXPECT_EQ(tile.findChild<QLabel*>("m_pLable_Name")->text(), QStringLiteral("b"));

    tile.ClearAlarmPics();
    EXPECT_FALSE(tile.IsAlarmPics());
    EXPECT_EQ(Shown(tile, "m_pFaceResultPic_1"), QColor(Qt::black));
    EXPECT_EQ(Shown(tile, "m_pFaceResultPic_2"), QColor(Qt::red));

    // Capturing starts here, so the lines counted at the end come from the calls without targets
    // that follow.
    tessel::test::CLogCapture log;
    tile.ShowMultiFacePics(1, Picture(bytes, {}), QStringLiteral("a"), QStringLiteral("c"));
    EXPECT_FALSE(tile.IsAlarmPics());
    // Shown again, a picture without targets still changes only the text line.
    tile.ShowMultiFacePics(1, Picture(bytes, {kRight, kLeft}), QStringLiteral("a"), QStringLiteral("d"));
    tile.ShowMultiFacePics(1, Picture(bytes, {}), QStringLiteral("a"), QStringLiteral("e"));
    EXPECT_TRUE(tile.IsAlarmPics());
    EXPECT_EQ(Shown(tile, "m_pFaceResultPic_1"), QColor(Qt::blue));
    EXPECT_EQ(Shown(tile, "m_pFaceResultPic_2"), QColor(Qt::red));
    EXPECT_EQ(tile.findChild<QLabel*>("m_pLable_Name")->text(), QStringLiteral("e"));
    tile.ClearAlarmPics();
    tile.ShowMultiFacePics(1, Picture(bytes, {}), QStringLiteral("a"), QStringLiteral("c"));
    EXPECT_EQ(tile.findChild<QLabel*>("m_pLable_Name")->text(), QStringLiteral("c"));
    EXPECT_EQ(Shown(tile, "m_pFaceResultPic_2"), QColor(Qt::red));
    const auto errors = log.LinesAt("ERROR");
    // Three pictures without targets were shown since capturing began, texts c, e and c again, and
    // each logged one line. The assertion also guards the index below.
    ASSERT_EQ(errors.size(), 3U);
    EXPECT_EQ(errors[0].message, "TwoFacePics ShowMultiFacePics PicBuffer number <= 1 .");
}

TEST(ResizeWidgetTest, EveryResizeSignalsOnceAfterTheBaseHandling)
{
    CResizeWidget widget;
    CResizeFrame frame;
    std::vector<QSize> seen;
    // The slot reads the size while the signal is being sent, so the new size must already be in
    // place by then.
    QObject::connect(&widget, &CResizeWidget::SignalResizeEvent, [&] { seen.push_back(widget.size()); });
    QObject::connect(&frame, &CResizeFrame::SignalResizeEvent, [&] { seen.push_back(frame.size()); });
    widget.show();
    frame.show();
    // Showing a widget can send a resize of its own; those entries are dropped so that just the
    // two explicit resizes are compared.
    seen.clear();
    widget.resize(120, 80);
    frame.resize(90, 70);
    EXPECT_EQ(seen, (std::vector<QSize>{QSize(120, 80), QSize(90, 70)}));
}
} // namespace
} // namespace Tessel::test
