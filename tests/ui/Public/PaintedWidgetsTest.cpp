// The painted labels and tile: frame colours, the title and description bands, the tile's picture and caption
// places, the stretched guide picture, and the address field that never takes a typed ";".

#include "ui/Public/PublicWidget/DrawButton.h"
#include "ui/Public/PublicWidget/DrawLabel.h"
#include "ui/Public/PublicWidget/EmailEdit.h"
#include "ui/Public/PublicWidget/GuideFrame.h"
#include "ui/Public/PublicWidget/PicLabel.h"

#include "tests/support/AppFolderTest.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtTest/QTest>

#include <functional>

namespace tessel::test
{
namespace
{
int RowsWith(const QImage& image, const std::function<bool(QColor)>& test, int* first, int* last)
{
    int rows = 0;
    *first = -1;
    *last = -1;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (test(image.pixelColor(x, y)))
            {
                ++rows;
                *last = y;
                if (*first < 0)
                {
                    *first = y;
                }
                break;
            }
        }
    }
    return rows;
}

bool IsRed(QColor c)
{
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

bool IsDescriptionGrey(QColor c)
{
    return c.red() < 180 && c.red() > 110 && std::abs(c.red() - c.green()) < 8 && std::abs(c.red() - c.blue()) < 8;
}

class PaintedWidgetsTest : public CAppFolderTest
{
};

TEST_F(PaintedWidgetsTest, PictureLabelIsLightWhileHoveredOrSelected)
{
    Tessel::CPicLabel label;
    label.resize(80, 60);
    label.show();
    EXPECT_EQ(label.grab().toImage().pixelColor(0, 0), QColor(210, 210, 210));
    emit label.SignalMouseEnter();
    EXPECT_TRUE(label.IsHovered());
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label.grab().toImage().pixelColor(78, 58), QColor(254, 254, 254));
    emit label.SignalMouseLeave();
    EXPECT_EQ(label.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(label.grab().toImage().pixelColor(0, 0), QColor(210, 210, 210)) << "unselected goes back to grey";
    label.SetSelect(true);
    emit label.SignalMouseEnter();
    emit label.SignalMouseLeave();
    EXPECT_EQ(label.grab().toImage().pixelColor(0, 30), QColor(254, 254, 254)) << "selected stays light";
}

TEST_F(PaintedWidgetsTest, ItemLabelDrawsTheTitleInTheUpperBandAndTheDescriptionInTheLower)
{
    Tessel::CDrawLabel label;
    label.resize(400, 200);
    label.setProperty("m_qColor", QColor(200, 30, 30));
    EXPECT_EQ(label.GetColor(), QColor(200, 30, 30));
    label.SetItemText("Recording");
    label.SetItemDescription("Schedules, storage and the recorders of every camera, one after the other in lines");
    const QImage both = label.grab().toImage();
    int first = 0;
    int last = 0;
    ASSERT_GT(RowsWith(both, IsRed, &first, &last), 10);
    EXPECT_GE(first, 2);
    EXPECT_LE(last, 76) << "the title sits in rows 2 to 76";
    EXPECT_GE(last, 60) << "at the bottom of its band";
    ASSERT_GT(RowsWith(both, IsDescriptionGrey, &first, &last), 10);
    EXPECT_GE(first, 96) << "the description starts at row 96";
    EXPECT_LE(first, 104);
    EXPECT_LE(last, 195);

    Tessel::CDrawLabel only;
    only.resize(400, 200);
    only.SetItemDescription("Alone");
    const QImage alone = only.grab().toImage();
    ASSERT_GT(RowsWith(alone, IsDescriptionGrey, &first, &last), 5);
    EXPECT_NEAR((first + last) / 2.0, 99.5, 4) << "vertically centred";

    Tessel::CDrawLabel empty;
    empty.resize(100, 50);
    const QImage nothing = empty.grab().toImage();
    EXPECT_EQ(RowsWith(
                  nothing, [](QColor c) { return c.lightness() < 150; }, &first, &last),
              0);
}

TEST_F(PaintedWidgetsTest, TileDrawsItsFramePictureAndCaption)
{
    Tessel::CDrawButton button;
    button.setText("never painted");
    button.resize(120, 100);
    QPixmap picture(30, 20);
    picture.fill(Qt::red);
    button.SetItemPixmap(picture);
    button.SetItemText("Filter");
    const QImage shot = button.grab().toImage();
    EXPECT_TRUE(IsRed(shot.pixelColor(45, 24)));
    EXPECT_TRUE(IsRed(shot.pixelColor(74, 43)));
    EXPECT_FALSE(IsRed(shot.pixelColor(44, 30)));
    EXPECT_FALSE(IsRed(shot.pixelColor(60, 45)));
    int first = 0;
    int last = 0;
    const auto dark = [](QColor c) { return c.lightness() < 100; };
    ASSERT_GT(RowsWith(shot, dark, &first, &last), 4);
    EXPECT_GE(first, 64) << "the caption starts at 64";
    EXPECT_LE(last, 64 + button.fontMetrics().height());
    // The half-pixel pen covers its pixels in part: a line of the frame's hue over the background.
    const QColor background = shot.pixelColor(10, 50);
    const auto frameGrey = [&](QColor c)
    { return c.lightness() < background.lightness() - 10 && std::abs(c.red() - c.blue()) < 4; };
    for (const QPoint& point : {QPoint(1, 50), QPoint(118, 50), QPoint(60, 1), QPoint(60, 98)})
    {
        EXPECT_TRUE(frameGrey(shot.pixelColor(point))) << "frame at " << point.x() << "," << point.y();
    }
    for (const QPoint& point : {QPoint(0, 50), QPoint(2, 50), QPoint(119, 50), QPoint(60, 99)})
    {
        EXPECT_EQ(shot.pixelColor(point), background) << "no frame at " << point.x() << "," << point.y();
    }

    button.setAttribute(Qt::WA_UnderMouse, true);
    const QImage hover = button.grab().toImage();
    const auto pink = [](QColor c) { return c.red() > c.green() + 20 && c.red() > c.blue() + 20; };
    EXPECT_TRUE(pink(hover.pixelColor(1, 50))) << "the hover frame";
    EXPECT_TRUE(pink(hover.pixelColor(118, 98)));
    EXPECT_NE(hover.pixelColor(10, 10), shot.pixelColor(10, 10)) << "the glow picture under the frame";
    EXPECT_TRUE(IsRed(hover.pixelColor(45, 24))) << "the picture over the glow";
}

TEST_F(PaintedWidgetsTest, GuideFrameStretchesItsPictureOrPaintsOnlyItself)
{
    QImage image(10, 5, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = QString::fromStdString(PathOf("guide.png"));
    ASSERT_TRUE(image.save(path));

    Tessel::CGuideFrame frame;
    frame.resize(300, 200);
    frame.SetDrawPixmap(path);
    QImage shot = frame.grab().toImage();
    EXPECT_TRUE(IsRed(shot.pixelColor(0, 0)));
    EXPECT_TRUE(IsRed(shot.pixelColor(299, 199)));
    EXPECT_TRUE(IsRed(shot.pixelColor(150, 100)));

    for (const QString& other : {QString(), QString("/no/such/picture.png")})
    {
        frame.SetDrawPixmap(other);
        shot = frame.grab().toImage();
        EXPECT_FALSE(IsRed(shot.pixelColor(150, 100))) << other.toStdString();
    }
}

TEST_F(PaintedWidgetsTest, AddressFieldSwallowsATypedSemicolonOnly)
{
    Tessel::CEmailEdit edit;
    QTest::keyClicks(&edit, "a;b:c,d;");
    EXPECT_EQ(edit.text(), "ab:c,d");
    edit.insert(";pasted");
    EXPECT_EQ(edit.text(), "ab:c,d;pasted");
}
} // namespace
} // namespace tessel::test
