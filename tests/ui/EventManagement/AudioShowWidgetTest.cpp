/*
 * Checks a level chart from outside, through its stored history, the pixels of a grabbed picture
 * and the number of paints it receives. The fixture shows the chart, waits until it is exposed and
 * only then zeroes the paint count, so a test counts from its own first call. Samples go in as
 * percentages or as fractions of one and land in the same history, which the bars are drawn from.
 * Pixel positions follow from the widget size, the sixty bar slots and the threshold.
 */
#include "ui/EventManagement/AudioShowWidget.h"

#include <QtCore/QObject>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <gmock/gmock.h>

namespace
{
using ::testing::ElementsAre;

const QColor kReached(QStringLiteral("#FD9F21"));
const QColor kBelow(QStringLiteral("#232522"));
const QColor kBackground(104, 110, 122);

// Counts the paints the chart receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
        {
            ++paints;
        }
        // The base filter returns false, so the counted paint still reaches the chart.
        return QObject::eventFilter(watched, event);
    }
};

class AudioShowWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        chart.installEventFilter(&counter);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart, 20000));
        QCoreApplication::processEvents();
        counter.paints = 0;
    }

    // Grabbing renders the widget and so sends it a paint of its own; the test that counts paints
    // takes no picture.
    QImage Picture()
    {
        return chart.grab().toImage();
    }

    CAudioShowWidget chart;
    PaintCounter counter;
};

TEST_F(AudioShowWidgetTest, AnEmptyChartOfItsOwnSizeShowsTheBackgroundAndTheThresholdLine)
{
    EXPECT_EQ(chart.minimumSize(), QSize(480, 200));
    EXPECT_EQ(chart.maximumSize(), QSize(480, 200));
    const QImage picture = Picture();
    ASSERT_EQ(picture.size(), QSize(480, 200));
    // With the starting threshold of 0.5 the line lies at 200 - 0.5 * 200 = 100, so row 99 is
    // still background.
    for (const QPoint& point : {QPoint(0, 0), QPoint(240, 99), QPoint(479, 199)})
    {
        EXPECT_EQ(picture.pixelColor(point), kBackground);
    }
    EXPECT_EQ(picture.pixelColor(240, 100), QColor(Qt::red));
}

TEST_F(AudioShowWidgetTest, LevelsOutsideTheScaleAreIgnoredAndAcceptedOnesRepaintAtOnce)
{
    chart.InsertData(101);
    chart.InsertData(-1);
    EXPECT_TRUE(chart.GetHistory().isEmpty());
    EXPECT_EQ(counter.paints, 0);

    chart.InsertData(40);
    EXPECT_THAT(chart.GetHistory(), ElementsAre(0.4F));
    // No events are processed in between, so the paint must happen inside InsertData.
    EXPECT_EQ(counter.paints, 1);

    chart.SetThreshold(1.5F);
    chart.SetThreshold(-0.1F);
    EXPECT_FLOAT_EQ(chart.GetThreshold(), 0.5F);
    EXPECT_EQ(counter.paints, 1);
    chart.SetThreshold(0.25F);
    EXPECT_FLOAT_EQ(chart.GetThreshold(), 0.25F);
    EXPECT_EQ(counter.paints, 2);
}

TEST_F(AudioShowWidgetTest, TheSixtyFirstSampleDropsTheOldest)
{
    // The samples run from 0.01 to 0.61; the 61st pushes out 0.01 and leaves 0.02 first.
    for (int i = 1; i <= 61; ++i)
    {
        chart.InsertVector(static_cast<float>(i) / 100.0F);
    }
    ASSERT_EQ(chart.GetHistory().size(), 60);
    EXPECT_FLOAT_EQ(chart.GetHistory().first(), 0.02F);
    EXPECT_FLOAT_EQ(chart.GetHistory().last(), 0.61F);
    chart.Clear();
    EXPECT_TRUE(chart.GetHistory().isEmpty());
}

TEST_F(AudioShowWidgetTest, BarsRunFromTheRightEdgeLeftwardsColouredByTheThresholdUnderTheLine)
{
    // A slot is 480 / 60 = 8 pixels wide, so the bars start at x = 472, 464, 456 and 448. The
    // level 20 gives 30 pixels, from row 120 down.
    chart.SetWidgetSize(480, 150);
    chart.InsertData(100); // oldest: the rightmost bar, full height
    chart.InsertData(50);  // equal to the threshold: reached
    chart.InsertData(0);   // height 0
    chart.InsertData(20);  // newest, below
    const QImage picture = Picture();
    ASSERT_EQ(picture.size(), QSize(480, 150));

    // Inside each bar, away from its outline; the line at 150 - 0.5 * 150 = 75.
    EXPECT_EQ(picture.pixelColor(476, 10), kReached);
    EXPECT_EQ(picture.pixelColor(468, 100), kReached);
    EXPECT_EQ(picture.pixelColor(468, 60), kBackground);
    EXPECT_EQ(picture.pixelColor(460, 140), kBackground);
    EXPECT_EQ(picture.pixelColor(452, 140), kBelow);
    EXPECT_EQ(picture.pixelColor(452, 110), kBackground);
    EXPECT_EQ(picture.pixelColor(100, 75), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(100, 74), kBackground);
}

TEST_F(AudioShowWidgetTest, AWidthThatIsNoMultipleOfSixtyLeavesTheLeftStripEmptyWhenFull)
{
    // 500 / 60 gives 8 whole pixels a bar; sixty bars take 480 and leave columns 0 to 19 empty.
    chart.SetWidgetSize(500, 150);
    chart.SetShowLine(false);
    for (int i = 0; i < 60; ++i)
    {
        chart.InsertVector(1.0F);
    }
    const QImage picture = Picture();
    EXPECT_EQ(picture.pixelColor(10, 100), kBackground);
    EXPECT_EQ(picture.pixelColor(24, 100), kReached);
    EXPECT_EQ(picture.pixelColor(103, 75), kReached); // no line drawn
}
} // namespace
