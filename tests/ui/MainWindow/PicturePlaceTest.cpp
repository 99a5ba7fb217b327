/*
 * Paints copies of a striped picture onto a plain screen and checks that the picture search finds
 * the best one and the right share of matching pixels. The fixture first saves the picture to a
 * temporary file, because the search loads it by path. Each case then gives the copies to paint,
 * how many pixels of each to spoil, and the place and damage of the expected winner. A separate
 * test covers a search area that is too small and a picture without visible pixels.
 */
#include "tests/support/ScreenPixels.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using tessel::test::PicturePlace;

constexpr int kWidth = 20;
constexpr int kHeight = 14;
// Differs from both stripe colours and from the green used for damage, so bare screen is not
// mistaken for part of the picture.
const QColor kBackground(240, 240, 240);

// An opaque picture of stripes, so that every one of its pixels is looked for.
QImage Picture()
{
    QImage picture(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y)
    {
        for (int x = 0; x < kWidth; ++x)
        {
            // The colour depends on x + y, so a place one to the right and one up still agrees on
            // 19 * 13 = 247 of 280 pixels. Near misses score high and the search has to tell them
            // from the real place.
            picture.setPixelColor(x, y, (x + y) % 3 == 0 ? QColor(200, 30, 30) : QColor(20, 40, 160));
        }
    }
    return picture;
}

struct Copy
{
    QPoint at;
    int damaged; // pixels of its first row painted over
};

struct PlaceCase
{
    const char* name;
    std::vector<Copy> copies;
    QPoint place;
    // Damage of the copy expected to win, from which the expected share is worked out.
    int damaged;
};

class PicturePlaceTest : public ::testing::TestWithParam<PlaceCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_file = m_folder.filePath(QStringLiteral("stripes.png"));
        ASSERT_TRUE(Picture().save(m_file));
    }

    QTemporaryDir m_folder;
    QString m_file;
};

// The bounded search answers as the search of every place did: the best place, the first in line order among
// equals, wherever the copies stand against its coarse steps.
TEST_P(PicturePlaceTest, TheBestPlaceAndItsShareAreThoseOfEveryPlaceSearched)
{
    QImage screen(300, 120, QImage::Format_RGB32);
    screen.fill(kBackground);
    QPainter painter(&screen);
    for (const Copy& copy : GetParam().copies)
    {
        painter.drawImage(copy.at, Picture());
        // Spoils pixels from the left end of the top row, so the count must not exceed kWidth.
        // Green is no stripe colour, hence each one costs exactly one match.
        for (int x = 0; x < copy.damaged; ++x)
        {
            painter.fillRect(QRect(copy.at + QPoint(x, 0), QSize(1, 1)), QColor(0, 200, 0));
        }
    }
    painter.end();

    const tessel::test::PictureMatch match =
        PicturePlace(screen, screen.rect(), m_file, QSize(kWidth, kHeight));
    EXPECT_EQ(match.place, QRect(GetParam().place, QSize(kWidth, kHeight)));
    // With two spoiled pixels the share is 278 / 280, about 0.993.
    EXPECT_DOUBLE_EQ(match.share, double(kWidth * kHeight - GetParam().damaged) / (kWidth * kHeight));
}

// Line order goes by row first: (122, 5) beats (21, 60) although it lies further right. The far
// corner is the last place that fits, 300 - 20 = 280 and 120 - 14 = 106.
INSTANTIATE_TEST_SUITE_P(
    Copies, PicturePlaceTest,
    ::testing::Values(PlaceCase{"OneOffTheCoarseSteps", {{{37, 21}, 0}}, {37, 21}, 0},
                      PlaceCase{"TheLessDamagedOfTwo", {{{10, 10}, 5}, {{151, 43}, 2}}, {151, 43}, 2},
                      PlaceCase{"TheFirstOfTwoEqualInLineOrder", {{{122, 5}, 1}, {{21, 60}, 1}}, {122, 5}, 1},
                      PlaceCase{"AtTheFarCorner", {{{280, 106}, 3}}, {280, 106}, 3}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST(PicturePlaceEdgesTest, ARectSmallerThanThePictureOrABlankPictureMatchesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString stripes = folder.filePath(QStringLiteral("stripes.png"));
    ASSERT_TRUE(Picture().save(stripes));
    QImage blank(kWidth, kHeight, QImage::Format_ARGB32);
    // With every pixel transparent there is nothing to look for, and the share has to be 0.
    blank.fill(Qt::transparent);
    const QString empty = folder.filePath(QStringLiteral("blank.png"));
    ASSERT_TRUE(blank.save(empty));

    QImage screen(100, 60, QImage::Format_RGB32);
    screen.fill(kBackground);
    // The temporary painter ends with this statement, before the screen is read.
    QPainter(&screen).drawImage(QPoint(5, 5), Picture());

    // The area starts exactly at the copy but is 19 pixels wide, one too few for the picture.
    EXPECT_EQ(PicturePlace(screen, QRect(5, 5, kWidth - 1, kHeight), stripes, QSize(kWidth, kHeight)).share, 0.0);
    EXPECT_EQ(PicturePlace(screen, screen.rect(), empty, QSize(kWidth, kHeight)).share, 0.0);
    // The same screen with the full area gives a whole match, which shows that the two zeros above
    // do not come from a missing copy.
    EXPECT_EQ(PicturePlace(screen, screen.rect(), stripes, QSize(kWidth, kHeight)).share, 1.0);
}
} // namespace
