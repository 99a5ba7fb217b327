// The comparison picture frame's face rectangle through sizes and resizes, its close button and border, the
// similarity badge and its percentage, and the spare picture window's scale modes, crops and download failures.

#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/BottomPictureWnd.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CmpPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/RoundCompareWgt.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureLabel.h"

#include <OxelGUIToolkit/Label.h>
#include <Vistrel/Sim.h>

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
QByteArray Jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

void ExpectLabelRect(const CBigPictureLabel* label, float x, float y, float width, float height)
{
    EXPECT_FLOAT_EQ(label->GetX(), x);
    EXPECT_FLOAT_EQ(label->GetY(), y);
    EXPECT_FLOAT_EQ(label->GetWidth(), width);
    EXPECT_FLOAT_EQ(label->GetHeight(), height);
}

TEST(CmpPictureFrameTest, TheFaceRectangleFollowsTheFrameSize)
{
    CCmpPictureFrame frame;
    frame.resize(280, 280);
    frame.show();
    frame.SetPictureRect(0.25f, 0.25f, 0.5f, 0.5f);
    // Stored only: the label takes it with the picture.
    ExpectLabelRect(frame.GetLabel(), 0.0f, 0.0f, 0.0f, 0.0f);
    QPixmap picture(100, 50);
    picture.fill(Qt::yellow);
    frame.SetPixmap(picture);
    ExpectLabelRect(frame.GetLabel(), 70.0f, 70.0f, 140.0f, 140.0f);
    EXPECT_EQ(frame.GetLabel()->pixmap(Qt::ReturnByValue).size(), QSize(280, 280)); // stretched over the frame

    frame.resize(400, 320);
    ExpectLabelRect(frame.GetLabel(), 100.0f, 80.0f, 200.0f, 160.0f);
    EXPECT_EQ(frame.GetLabel()->pixmap(Qt::ReturnByValue).size(), QSize(400, 320));
}

TEST(CmpPictureFrameTest, FractionsThatAreNotFiniteOrHugeReachNoUndefinedConversion)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    CCmpPictureFrame frame;
    frame.resize(280, 280);
    frame.show();
    QPixmap picture(10, 10);
    for (const float bad : {nan, inf, -inf})
    {
        frame.SetPictureRect(0.25f, bad, 0.5f, 0.5f);
        frame.SetPixmap(picture);
        ExpectLabelRect(frame.GetLabel(), 0.0f, 0.0f, 0.0f, 0.0f);
    }
    for (const float huge : {1e30f, -1e30f})
    {
        frame.SetPictureRect(huge, 0.0f, 0.5f, 0.5f);
        frame.SetPixmap(picture);
        // The label paints the rectangle in whole pixels: it must fit an int.
        const float x = frame.GetLabel()->GetX();
        EXPECT_TRUE(x < 2147483648.0f && x >= -2147483648.0f) << x;
        EXPECT_FLOAT_EQ(frame.GetLabel()->GetWidth(), 140.0f);
        frame.grab();
    }
}

TEST(CmpPictureFrameTest, TheCloseButtonShowsOnlyWhenAskedAndClosesTheFrame)
{
    CCmpPictureFrame frame;
    frame.resize(100, 170);
    frame.show();
    QPushButton* close = frame.GetCloseButton();
    EXPECT_EQ(close->toolTip(), QStringLiteral("Close"));
    EXPECT_EQ(close->size(), QSize(16, 16));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&frame, &enter);
    EXPECT_FALSE(close->isVisible()); // a thumbnail never shows it

    frame.m_bShowCloseBtn = true;
    QApplication::sendEvent(&frame, &enter);
    EXPECT_TRUE(close->isVisible());
    frame.grab();
    EXPECT_EQ(close->pos(), QPoint(100 - 16 - 1, 1));
    QSignalSpy hidden(&frame, &CCmpPictureFrame::SignalWidgetHide);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(hidden.count(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&frame, &leave);
    EXPECT_FALSE(close->isVisible());
}

TEST(CmpPictureFrameTest, TheSelectedFrameHasARedBorder)
{
    // A thumbnail showing a face is the one an operator picks out by its border.
    QPixmap face(40, 40);
    face.fill(Qt::blue);
    for (const QPixmap& picture : {QPixmap(), face})
    {
        CCmpPictureFrame frame;
        frame.resize(72, 72);
        frame.show();
        frame.SetPixmap(picture);
        frame.m_bSelected = true;
        const QImage selected = frame.grab().toImage();
        for (const QPoint& edge : {QPoint(1, 36), QPoint(36, 1), QPoint(71, 36), QPoint(36, 71)})
        {
            EXPECT_EQ(QColor(selected.pixel(edge)), QColor(Qt::red)) << picture.isNull() << edge.x() << "," << edge.y();
        }
        frame.m_bSelected = false;
        const QImage plain = frame.grab().toImage();
        EXPECT_NE(QColor(plain.pixel(1, 36)), QColor(Qt::red)) << picture.isNull();
        if (!picture.isNull())
        {
            EXPECT_EQ(QColor(selected.pixel(36, 36)), QColor(Qt::blue)); // the face stays visible inside
        }
    }
}

TEST(RoundCompareWgtTest, TheBadgeShowsItsCaptionAndTheSimilarityCutToTwoDecimals)
{
    Tessel::CRoundCompareWgt badge;
    EXPECT_EQ(badge.size(), QSize(112, 112));
    EXPECT_EQ(badge.m_TitleLabel.text(), QStringLiteral("Similarity"));
    EXPECT_EQ(badge.m_ValueLabel.styleSheet(), QStringLiteral("color:#a40e0e;"));
    badge.grab();
    EXPECT_EQ(badge.m_ValueLabel.pos(), QPoint(0, 58));

    const struct
    {
        float similarity;
        const char* text;
    } cases[] = {{0.87659f, "87.65%"}, {0.9f, "90%"}, {1.0f, "100%"}, {0.0f, "0%"}, {0.123456f, "12.34%"},
                 {std::numeric_limits<float>::quiet_NaN(), "0%"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Tessel::SimilarityText(c.similarity), QString::fromLatin1(c.text)) << c.similarity;
    }
    EXPECT_FALSE(Tessel::SimilarityText(std::numeric_limits<float>::infinity()).isEmpty());
}

TEST(BottomPictureWndTest, EachScaleModeGivesItsDisplaySize)
{
    const struct
    {
        bool window;
        bool origin;
        QSize picture;
        QSize target;
        QSize shown;
    } cases[] = {
        {false, false, {100, 80}, {400, 300}, {100, 80}}, // never enlarged
        {false, false, {800, 200}, {400, 300}, {400, 200}},
        {false, true, {400, 300}, {200, 200}, {200, 150}},
        {false, true, {300, 400}, {200, 200}, {150, 200}},
        {false, true, {400, 300}, {0, 200}, QSize()},
        {true, true, {100, 80}, {400, 300}, {400, 300}},
    };
    CBottomPictureWnd window;
    for (const auto& c : cases)
    {
        window.SetPictureSizeScaleWindow(c.window);
        window.SetPictureScaleOrigin(c.origin);
        EXPECT_EQ(window.DisplaySize(c.picture, c.target), c.shown) << c.picture.width() << "x" << c.target.width();
    }
}

TEST(BottomPictureWndTest, APictureIsCroppedKeptAsJpegAndClearedAgain)
{
    VistrelSim::Reset();
    CBottomPictureWnd window;
    window.resize(400, 300);
    window.show();
    EXPECT_EQ(window.GetPictureLabel()->text(), QStringLiteral("Please config the storage server"));
    const QByteArray jpeg = Jpeg(200, 100);
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.constData());
    const struct
    {
        tessel::AlarmPictureRect rect;
        QSize kept;
    } cases[] = {
        {{0.0f, 0.0f, 1.0f, 1.0f}, {200, 100}},
        {{0.0f, 0.0f, 0.0f, 0.0f}, {200, 100}},
        {{0.5f, 0.5f, 0.25f, 0.5f}, {50, 50}},
        {{std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.5f, 0.5f}, {200, 100}},
        {{1e30f, 0.0f, 0.5f, 0.5f}, {200, 100}}, // nothing of the picture there: kept whole
    };
    for (const auto& c : cases)
    {
        window.ShowPictureByBuffer(data, static_cast<unsigned int>(jpeg.size()), c.rect);
        unsigned int length = 0;
        const unsigned char* kept = window.GetPicBuffer(length);
        ASSERT_NE(kept, nullptr);
        QImage image;
        ASSERT_TRUE(image.loadFromData(kept, static_cast<int>(length)));
        EXPECT_EQ(image.size(), c.kept) << c.rect.fX << " " << c.rect.fWidth;
    }
    // Bytes that are no picture leave what is shown.
    window.ShowPictureByBuffer(reinterpret_cast<const unsigned char*>("no"), 2, {});
    unsigned int length = 0;
    EXPECT_NE(window.GetPicBuffer(length), nullptr);

    // A download failure for another picture changes nothing; the window waits for none.
    window.OnAlarmImageDownloadFailed(QByteArray("http://192.0.2.11/picture/1"), QStringLiteral("timeout"));
    EXPECT_NE(window.GetPicBuffer(length), nullptr);
    window.OnAlarmImageDownloadFailed(QByteArray(), QStringLiteral("timeout"));
    EXPECT_NE(window.GetPicBuffer(length), nullptr);
    EXPECT_TRUE(VistrelSim::Notices().empty());

    window.SetShowConfig();
    EXPECT_EQ(window.GetPicBuffer(length), nullptr);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(window.GetPictureLabel()->text(), QStringLiteral("Please config the storage server"));
    EXPECT_TRUE(window.GetAlarmImageUrl().empty());
    VistrelSim::Reset();
}
} // namespace
