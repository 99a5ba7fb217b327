// The photo strip's scrolling: steps of up to one thumbnail, the remainder taken up by widening, and a press that
// frames the thumbnail under it and shows the caption window while the button is held.

#include "ui/Public/PublicWidget/PhotoBrowser.h"
#include "ui/Public/PublicWidget/TransparentLabel.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

namespace
{
// Checks CPhotoBrowser's scrolling, resizing and selection by exact pixel positions. Strip fills a
// browser from Photo, gives it its width and shows it, and the scrolling tests then compare
// GetLeftOffset and GetRightRemainder with sums worked out from a 243 pixel slot per thumbnail and
// 27 pixels per button. The selection is checked on grabbed images through IsYellow, and the
// caption as a window of its own with a global position and a mask.
QPixmap Photo(QColor colour)
{
    QPixmap photo(480, 200);
    photo.fill(colour);
    return photo;
}

// A strip of `count` thumbnails, `width` wide, shown once.
struct Strip
{
    explicit Strip(int count, int width = 700)
    {
        // The photos go in before the resize because the remainder is worked out on a resize;
        // photos added after it would leave the strip unscrollable until the next one.
        for (int i = 0; i < count; ++i)
        {
            QPixmap photo = Photo(QColor::fromHsv(i * 60, 200, 200));
            browser.AddPhoto(photo);
        }
        browser.resize(width, 121);
        browser.show();
    }
    CPhotoBrowser browser;
};

struct Step
{
    QPushButton* button;
    // In the steps below this and rightRemainder add up to 569 at a width of 700, since a scroll
    // only moves pixels from one side to the other.
    int leftOffset;
    int rightRemainder;
    bool leftEnabled;
    bool rightEnabled;
};

TEST(PhotoBrowserTest, FiveThumbnailsInSevenHundredPixelsScrollBy243And243And83)
{
    Strip strip(5);
    CPhotoBrowser& browser = strip.browser;
    EXPECT_EQ(browser.height(), 121);
    // Five slots of 243 (a 240 pixel thumbnail and a 3 pixel gap) make 1215, and 700 less two
    // buttons of 27 shows 646 of them: 1215 - 646 = 569.
    EXPECT_EQ(browser.GetRightRemainder(), 569);
    EXPECT_EQ(browser.GetLeftOffset(), 0);
    EXPECT_FALSE(browser.GetLeftBtn()->isEnabled());
    EXPECT_TRUE(browser.GetRightBtn()->isEnabled());
    EXPECT_EQ(browser.GetLeftBtn()->geometry(), QRect(0, 2, 27, 120));
    EXPECT_EQ(browser.GetRightBtn()->geometry(), QRect(673, 2, 27, 120));

    QPushButton* left = browser.GetLeftBtn();
    QPushButton* right = browser.GetRightBtn();
    for (const Step& step :
         {Step{right, 243, 326, true, true}, Step{right, 486, 83, true, true}, Step{right, 569, 0, true, false},
          Step{right, 569, 0, true, false}, Step{left, 326, 243, true, true}, Step{left, 83, 486, true, true},
          Step{left, 0, 569, false, true}})
    {
        // Clicking a disabled button does nothing, as for the operator.
        QTest::mouseClick(step.button, Qt::LeftButton);
        EXPECT_EQ(browser.GetLeftOffset(), step.leftOffset);
        EXPECT_EQ(browser.GetRightRemainder(), step.rightRemainder);
        EXPECT_EQ(left->isEnabled(), step.leftEnabled);
        EXPECT_EQ(right->isEnabled(), step.rightEnabled);
    }
}

TEST(PhotoBrowserTest, WideningUsesUpTheRemainderThenTheLeftOffset)
{
    Strip strip(5);
    CPhotoBrowser& browser = strip.browser;
    browser.MoveRight();
    browser.MoveRight();
    ASSERT_EQ(browser.GetLeftOffset(), 486);
    ASSERT_EQ(browser.GetRightRemainder(), 83);

    // 50 more pixels come off the remainder, 83 - 50 = 33. The next 50 take these 33 and then 17
    // from the left offset, 486 - 17 = 469.
    browser.resize(750, 121);
    EXPECT_EQ(browser.GetRightRemainder(), 33);
    EXPECT_EQ(browser.GetLeftOffset(), 486);
    browser.resize(800, 121);
    EXPECT_EQ(browser.GetRightRemainder(), 0);
    EXPECT_EQ(browser.GetLeftOffset(), 469);
    EXPECT_EQ(browser.GetRightBtn()->geometry().topLeft(), QPoint(773, 2));
    browser.resize(2000, 121);
    EXPECT_EQ(browser.GetLeftOffset(), 0) << "never below 0";
    EXPECT_EQ(browser.GetRightRemainder(), 0);

    // Narrowing again recomputes the remainder from the content.
    browser.resize(700, 121);
    EXPECT_EQ(browser.GetRightRemainder(), 569);
}

TEST(PhotoBrowserTest, WithoutThumbnailsNothingScrollsAndLaterOnesWaitForAResize)
{
    Strip strip(0);
    CPhotoBrowser& browser = strip.browser;
    browser.MoveRight();
    browser.MoveLeft();
    EXPECT_EQ(browser.GetLeftOffset(), 0);
    EXPECT_EQ(browser.GetRightRemainder(), 0);

    for (int i = 0; i < 4; ++i)
    {
        QPixmap photo = Photo(Qt::gray);
        browser.AddPhoto(photo);
    }
    browser.MoveRight();
    EXPECT_EQ(browser.GetLeftOffset(), 0) << "not before the next resize";
    // The width has to differ from 700, as Qt sends no resize event for an unchanged size. Four
    // slots make 972 and 690 - 54 leaves 636, so 336 remain.
    browser.resize(690, 121);
    EXPECT_EQ(browser.GetRightRemainder(), 972 - 636);
    browser.MoveRight();
    EXPECT_EQ(browser.GetLeftOffset(), 243);
}

// The strip's photos are made with a value of 200, so none of their channels exceeds 200; the
// strict comparison keeps the second photo, itself yellow at hue 60, from passing as a frame.
bool IsYellow(QColor c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() < 60;
}

TEST(PhotoBrowserTest, APressFramesTheThumbnailUnderItAndShowsTheCaptionUntilRelease)
{
    Strip strip(3);
    CPhotoBrowser& browser = strip.browser;
    browser.SetLabelText("CAM 01");
    CTransparentLabel* caption = browser.GetLabel();
    EXPECT_TRUE(caption->isWindow());
    EXPECT_EQ(caption->text(), "CAM 01");

    // The gap column right of the first thumbnail (x + 240) still selects it.
    QTest::mousePress(&browser, Qt::LeftButton, Qt::NoModifier, QPoint(27 + 240, 60));
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->pos(), browser.mapToGlobal(QPoint(27, 127)));
    QImage shot = browser.grab().toImage();
    EXPECT_TRUE(IsYellow(shot.pixelColor(27 + 120, 3))) << "top edge of the first frame";
    EXPECT_TRUE(IsYellow(shot.pixelColor(27 + 239, 60))) << "right edge of the first frame";
    EXPECT_FALSE(IsYellow(shot.pixelColor(27 + 243 + 120, 3))) << "the second is not framed";
    QTest::mouseRelease(&browser, Qt::LeftButton, Qt::NoModifier, QPoint(27 + 240, 60));
    EXPECT_FALSE(caption->isVisible());

    // The selection follows its thumbnail when the strip scrolls.
    QTest::mousePress(&browser, Qt::LeftButton, Qt::NoModifier, QPoint(27 + 243 + 10, 60));
    QTest::mouseRelease(&browser, Qt::LeftButton, Qt::NoModifier, QPoint(27 + 243 + 10, 60));
    browser.MoveRight(); // by the remainder, 83
    // The scroll by 83 puts the first thumbnail at -56 to 183 and the second at 187, so the check
    // at second - 20 = 167 falls on the first one's top edge, which must no longer be framed.
    const int second = 27 - 83 + 243;
    shot = browser.grab().toImage();
    EXPECT_TRUE(IsYellow(shot.pixelColor(second + 120, 3))) << "the second thumbnail, scrolled";
    EXPECT_FALSE(IsYellow(shot.pixelColor(second - 20, 3)));
    // The caption is hidden since the release, yet its position has to follow the scrolled
    // thumbnail.
    EXPECT_EQ(caption->pos(), browser.mapToGlobal(QPoint(second, 127)));
}

// The caption window's shape follows its text, also when a new text takes the same room as the old one.
TEST(PhotoBrowserTest, TheCaptionShapeFollowsANewTextOfTheSameSize)
{
    const auto shapeOf = [](CTransparentLabel* caption)
    {
        caption->show();
        return caption->mask();
    };
    CPhotoBrowser fresh;
    fresh.SetLabelText("CAM 02");
    const QRegion expected = shapeOf(fresh.GetLabel());
    ASSERT_FALSE(expected.isEmpty());

    CPhotoBrowser browser;
    browser.SetLabelText("CAM 01");
    const QRegion first = shapeOf(browser.GetLabel());
    browser.GetLabel()->hide();
    browser.SetLabelText("CAM 02");
    // Equal sizes are what makes this case matter: the change from CAM 01 to CAM 02 brings no
    // resize that could renew the mask.
    ASSERT_EQ(browser.GetLabel()->size(), fresh.GetLabel()->size());
    ASSERT_FALSE(first == expected) << "the two texts differ in shape";
    EXPECT_TRUE(shapeOf(browser.GetLabel()) == expected) << "the shape of the new text";
}
} // namespace
