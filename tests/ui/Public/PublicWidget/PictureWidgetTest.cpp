// The picture widget's cut, fit and single showing, its log line for bytes it cannot decode, its border and target
// frame; the SVG widgets' text and icon.

#include "ui/Public/PublicWidget/PictureWidget.h"
#include "ui/Public/PublicWidget/SvgImgBgBtn.h"
#include "ui/Public/PublicWidget/SvgImgBgWid.h"

#include "tests/support/LogCapture.h"
#include "tests/support/ScreenPixels.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Tessel::test
{
namespace
{
using tessel::test::CountPixels;
using tessel::test::NearColour;

// Each pixel's colour tells where it came from: red is x / 2, green y / 2.
QByteArray Png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // Halving doubles the span before the value wraps: x from 0 to 511 gives red 0 to 255,
            // so in a picture 400 wide red rises steadily to 199. Two neighbouring pixels share a
            // value, so a check by colour is exact to two source pixels.
            image.setPixel(x, y, qRgb(x / 2 % 256, y / 2 % 256, 128));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // PNG is lossless, so the colours read back after decoding are the ones painted here; a lossy
    // format would break the exact comparisons.
    image.save(&buffer, "PNG");
    return bytes;
}

// The pointer borrows the array's memory and copies nothing, so the tests keep the encoded picture
// in a named local for as long as the pointer is in use.
const unsigned char* Data(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

// A label without a pixmap yields a null image of size 0 x 0, so check the size before reading
// pixels. The conversion gives the comparisons one pixel format, whatever the platform's pixmaps
// use.
QImage Shown(const CPictureWidget& widget)
{
    return widget.pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(PictureWidgetTest, ACutStretchedToTheWidgetIsTheTargetsRegion)
{
    const QByteArray picture = Png(400, 300);
    CPictureWidget widget;
    // With this off the pixmap is set inside ShowPictureByBuffer itself, so the result can be read
    // straight after the call. The default waits for a resize.
    widget.SetShowImgOnResize(false);
    widget.SetPictureScaleType(PictureWidgetScale_Stretch);
    widget.resize(200, 150);
    // The fractions are left, top, width and height: 0.25 * 400 = 100, 0.5 * 300 = 150, then 200 x
    // 150. The cut is as large as the widget, so no pixel is scaled and the colours can be
    // compared exactly.
    widget.ShowPictureByBuffer(Data(picture), static_cast<unsigned int>(picture.size()), {0.25F, 0.5F, 0.5F, 0.5F},
                               false);
    const QImage shown = Shown(widget);
    ASSERT_EQ(shown.size(), QSize(200, 150));
    // Pixel (0, 0) is the picture's (100, 150); (199, 149) its (299, 299).
    EXPECT_EQ(qRed(shown.pixel(0, 0)), 50);
    EXPECT_EQ(qGreen(shown.pixel(0, 0)), 75);
    EXPECT_EQ(qRed(shown.pixel(199, 149)), 149);
    EXPECT_EQ(qGreen(shown.pixel(199, 149)), 149);

    // With the target frame the whole picture is shown.
    widget.ShowPictureByBuffer(Data(picture), static_cast<unsigned int>(picture.size()), {0.25F, 0.5F, 0.5F, 0.5F},
                               true);
    // A cut would start at row 150 and give green 75 here; 0 proves that the picture's top row is
    // shown.
    EXPECT_EQ(qGreen(Shown(widget).pixel(0, 0)), 0);
    // Scaling 400 x 300 down to 200 x 150 blends source columns 398 and 399 into this pixel, both
    // red 199; the tolerance of 2 covers the smoothing.
    EXPECT_NEAR(qRed(Shown(widget).pixel(199, 149)), 199, 2);
}

TEST(PictureWidgetTest, KeepingTheRatioFitsThePictureAndShowsItOnceAtTheFirstResize)
{
    struct Case
    {
        QSize picture;
        QSize widget;
        QSize shown; // empty: an empty pixmap
    };
    // The smaller of the two scale factors wins: 400 x 300 in 200 x 200 has 0.5 and 0.67, so 0.5
    // gives 200 x 150. The turned picture does the same with the sides swapped.
    const Case cases[] = {
        {{400, 300}, {200, 200}, {200, 150}},
        {{300, 400}, {200, 200}, {150, 200}},
        {{400, 300}, {0, 0}, {}},
    };
    for (const Case& c : cases)
    {
        // The label joins the picture's width and the widget's width, which is enough to tell the
        // cases apart: 400x200, 300x200 and 400x0.
        SCOPED_TRACE(std::to_string(c.picture.width()) + "x" + std::to_string(c.widget.width()));
        const QByteArray picture = Png(c.picture.width(), c.picture.height());
        CPictureWidget widget;
        if (c.widget.isEmpty())
        {
            // The size must be set explicitly, since a new QWidget that was never shown does not
            // start at 0 x 0.
            widget.resize(c.widget);
            widget.SetShowImgOnResize(false);
            widget.ShowPictureByBuffer(Data(picture), static_cast<unsigned int>(picture.size()), {0, 0, 1, 1}, false);
            EXPECT_TRUE(widget.pixmap(Qt::ReturnByValue).isNull());
            continue;
        }
        // Neither the scale type nor the resize switch is set here, so this case also pins the
        // defaults: keep the ratio and wait for a resize.
        widget.ShowPictureByBuffer(Data(picture), static_cast<unsigned int>(picture.size()), {0, 0, 1, 1}, false);
        EXPECT_TRUE(widget.pixmap(Qt::ReturnByValue).isNull()); // nothing until the resize
        widget.resize(c.widget);
        widget.show(); // a hidden widget gets its resize when shown
        EXPECT_EQ(widget.pixmap(Qt::ReturnByValue).size(), c.shown);
        // The widget is visible by now, so the event arrives at once. Had the picture been fitted
        // again, the pixmap would be 100 x 75.
        widget.resize(100, 100); // the copy is gone: no second scaling
        EXPECT_EQ(widget.pixmap(Qt::ReturnByValue).size(), c.shown);
    }
}

TEST(PictureWidgetTest, BytesThatDoNotDecodeAreLoggedAndLeaveTheLabel)
{
    tessel::test::CLogCapture log;
    CPictureWidget widget;
    // A QLabel drops its text when it is given a pixmap, so text that survives shows that no
    // pixmap was set, not even an empty one.
    widget.setText(QStringLiteral("kept"));
    // Showing the widget first makes each later resize deliver its event immediately instead of
    // holding it back.
    widget.show();
    // A null pointer with a length and a valid pointer with length 0 are both ignored: the resize
    // that follows finds nothing to decode and logs no error.
    widget.ShowPictureByBuffer(nullptr, 10, {}, false);
    widget.ShowPictureByBuffer(reinterpret_cast<const unsigned char*>("abc"), 0, {}, false);
    widget.resize(50, 50);
    EXPECT_TRUE(log.LinesAt("ERROR").empty());
    // Five readable bytes that are no image get past the checks for null and zero length and fail
    // in the decoder. Their count is the 5 at the end of the log line.
    widget.ShowPictureByBuffer(reinterpret_cast<const unsigned char*>("hello"), 5, {}, false);
    widget.resize(60, 60);
    const auto errors = log.LinesAt("ERROR");
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].message, "CPictureWidget::ShowPictureByBuffer: Load Image data failed.dwLength: 5");
    EXPECT_EQ(widget.text(), QStringLiteral("kept"));
    widget.resize(70, 70); // the copy was discarded: no second line
    EXPECT_EQ(log.LinesAt("ERROR").size(), 1U);
}

// Converting NaN or a float outside the range of int is undefined in C++, so FractionOf has to
// settle those inputs before the cast.
TEST(PictureWidgetTest, DeviceFractionsNeverReachAnUndefinedConversion)
{
    EXPECT_EQ(FractionOf(1920, 0.5F), 960);
    // 1080 * 0.3333 is about 359.96; the result is cut towards zero, not rounded to 360.
    EXPECT_EQ(FractionOf(1080, 0.3333F), 359);
    EXPECT_EQ(FractionOf(100, std::numeric_limits<float>::quiet_NaN()), 0);
    // Infinity is treated like NaN and gives 0, while the finite but huge product 100 * 1e30 is
    // clamped to the nearest end of the int range.
    EXPECT_EQ(FractionOf(100, std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(FractionOf(100, 1e30F), std::numeric_limits<int>::max());
    EXPECT_EQ(FractionOf(100, -1e30F), std::numeric_limits<int>::min());
    // Negative fractions in range are kept and not raised to 0, so a caller can get a negative
    // coordinate.
    EXPECT_EQ(FractionOf(100, -0.5F), -50);
}

TEST(PictureWidgetTest, TheBorderAndTheTargetFrameArePainted)
{
    const QByteArray picture = Png(100, 100);
    CPictureWidget widget;
    widget.resize(100, 100);
    // On black, grey 170 can come only from the border, and the count of 0 before a picture is set
    // shows that the border appears with the picture.
    widget.setStyleSheet(QStringLiteral("background-color: black;"));
    QImage before = widget.grab().toImage();
    EXPECT_EQ(CountPixels(before, before.rect(), NearColour(QColor(170, 170, 170), 2)), 0);
    widget.ShowPictureByBuffer(Data(picture), static_cast<unsigned int>(picture.size()), {0.5F, 0.5F, 0.25F, 0.25F},
                               true);
    widget.resize(100, 100);
    const QImage painted = widget.grab().toImage();
    EXPECT_EQ(painted.pixelColor(0, 50), QColor(170, 170, 170));
    EXPECT_EQ(painted.pixelColor(99, 50), QColor(170, 170, 170));
    // The green frame around (50, 50) 25 x 25.
    EXPECT_GT(CountPixels(painted, QRect(49, 49, 28, 3), NearColour(Qt::green, 10)), 20);
}

TEST(SvgImgBgWidTest, TheTextIsDrawnInItsColourAndAnEmptyIconPathRemovesOnlyTheIcon)
{
    // The directory is deleted when this object goes, so it has to live until the last SetIcon has
    // read from it.
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("red.svg"));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The drawing is twice as high as wide, so a kept ratio and a stretch give different areas in
    // the square widget: 50 x 100 against 100 x 100.
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"20\" viewBox=\"0 0 10 20\">"
               "<rect width=\"10\" height=\"20\" fill=\"#ff0000\"/></svg>");
    // Closing flushes the text to disk; the widget opens the path on its own and could otherwise
    // find an empty file.
    file.close();

    CSvgImgBgWid widget;
    widget.resize(100, 100);
    QFont font;
    font.setPointSize(20);
    widget.SetFont(font);
    widget.SetString(QStringLiteral("31"));
    // Smoothed glyph edges blend into the background, hence the wide tolerance and the low count
    // of 10.
    const auto textColour = NearColour(QColor(123, 246, 254), 40);
    QImage shot = widget.grab().toImage();
    EXPECT_GT(CountPixels(shot, shot.rect(), textColour), 10);

    widget.SetIcon(svg);
    EXPECT_TRUE(widget.HasIcon());
    shot = widget.grab().toImage();
    // Kept ratio: 50 x 100 centred, from x 25 to 74, over the text.
    EXPECT_EQ(CountPixels(shot, QRect(25, 0, 50, 100), NearColour(Qt::red, 10)), 50 * 100);
    EXPECT_EQ(CountPixels(shot, QRect(0, 0, 20, 100), NearColour(Qt::red, 10)), 0);
    // Without the kept ratio the icon covers the whole widget, so all 10000 pixels are red and the
    // text is hidden.
    widget.SetScaleOrigin(false);
    shot = widget.grab().toImage();
    EXPECT_EQ(CountPixels(shot, shot.rect(), NearColour(Qt::red, 10)), 100 * 100);

    widget.SetIcon(QString());
    EXPECT_FALSE(widget.HasIcon());
    EXPECT_EQ(widget.GetString(), QStringLiteral("31"));
    shot = widget.grab().toImage();
    EXPECT_EQ(CountPixels(shot, shot.rect(), NearColour(Qt::red, 10)), 0);
    EXPECT_GT(CountPixels(shot, shot.rect(), textColour), 10);

    CSvgImgBgBtn button;
    button.setText(QStringLiteral("never drawn"));
    button.resize(40, 20);
    button.SetIcon(svg);
    shot = button.grab().toImage();
    // Full coverage shows that the button stretches by default, as a kept ratio would fill only 10
    // x 20. It also shows that the button's text is not painted over the icon.
    EXPECT_EQ(CountPixels(shot, shot.rect(), NearColour(Qt::red, 10)), 40 * 20);
    // A file that is not SVG draws nothing and says nothing.
    widget.SetIcon(dir.filePath(QStringLiteral("missing.svg")));
    // HasIcon tells that a path was set, not that it could be loaded.
    EXPECT_TRUE(widget.HasIcon());
    shot = widget.grab().toImage();
    EXPECT_EQ(CountPixels(shot, shot.rect(), NearColour(Qt::red, 10)), 0);
}
} // namespace
} // namespace Tessel::test
