// The face capture charts: the bar chart's least bars and scale, the pie's geometry, slices and labels as painted.

#include "tests/support/AppFolderTest.h"

#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureBarChart.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCapturePieChartWidget.h"
#include "ui/Public/PublicWidget/Chart/MultiBarChartData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtGui/QImage>

namespace tessel::test
{
namespace
{
using Tessel::CFaceCapturePieChartWidget;
using Tessel::ColorAndValue;

// Renders the widget without showing it. The image is filled first because a new QImage holds
// undefined pixels, which could be counted as colour.
QImage Painted(CFaceCapturePieChartWidget& pie)
{
    QImage image(pie.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    pie.render(&image);
    return image;
}

// QRect's bottom and right are the last rows and columns inside it, hence the <= in both loops.
// The area must lie within the image, since pixelColor has no valid colour to give outside it.
int Count(const QImage& image, const QRect& area, const std::function<bool(QColor)>& match)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
        {
            count += match(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Finds label ink. Pure red, green and blue slices each have one channel at 255 and so never count
// as dark.
bool Dark(QColor colour)
{
    return colour.red() < 60 && colour.green() < 60 && colour.blue() < 60;
}
} // namespace

using CFaceCaptureChartsTest = CAppFolderTest;

TEST_F(CFaceCaptureChartsTest, TheBarChartDrawsZerosAsLeastBarsAndKeepsTheCallersValues)
{
    Tessel::CFaceCaptureBarChart chart;
    EXPECT_EQ(chart.GetColorList(), (std::vector<int>{0x67F278, 0x67A8FF}));
    QVector<QVector<double>> series{{4, 0, 7}};
    chart.SetBarData(series, 0);
    EXPECT_EQ(chart.GetYAxisScale().front(), 0);
    EXPECT_EQ(chart.GetYAxisScale().back(), 100);
    ASSERT_EQ(chart.GetBarData()->m_vecBarItems.size(), 1u);
    // The zero is stored as 0.1 so that its bar can still be seen. The caller's series keeps its
    // 0, so the change must be made on a copy.
    EXPECT_THAT(chart.GetBarData()->m_vecBarItems[0].vecValues, ::testing::ElementsAre(4, 0.1, 7));
    EXPECT_EQ(series[0], (QVector<double>{4, 0, 7}));

    // Cleared first, so the two items counted below belong to the second set alone. With 5 in
    // place of 0 as second argument, no scale is set.
    chart.ClearData();
    QVector<QVector<double>> counted{{3, -2}, {5, 1}};
    chart.SetBarData(counted, 5);
    EXPECT_TRUE(chart.GetYAxisScale().empty());
    EXPECT_EQ(chart.GetBarData()->m_vecBarItems.size(), 2u);
}

TEST_F(CFaceCaptureChartsTest, ThePieRunsClockwiseFromTwelveWithItsShareLabels)
{
    CFaceCapturePieChartWidget pie;
    pie.resize(300, 200);
    // Red 30 of 40: from 12 o'clock clockwise round to 9 o'clock; blue the upper left quarter.
    pie.SetMaxValue(40, {{Qt::red, 30}, {Qt::blue, 10}});
    const QImage image = Painted(pie);
    // QRect's centre for 300 by 200 in whole pixels, half a pixel up and left of the true middle.
    const QPoint centre(149, 99);
    // Away from the two labels (lower right and upper left on the label circle).
    EXPECT_EQ(image.pixelColor(centre + QPoint(-15, -40)), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(centre + QPoint(40, -5)), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(centre + QPoint(0, 40)), QColor(Qt::red));
    // Red covers 30/40 of 360, or 270 degrees, so it ends at 9 o'clock. This point lies just below
    // that line and is still red.
    EXPECT_EQ(image.pixelColor(centre + QPoint(-40, 10)), QColor(Qt::red));
    // The pie rectangle (100, 50, 100, 100): nothing outside it.
    const auto coloured = [](QColor c) { return c == QColor(Qt::red) || c == QColor(Qt::blue); };
    EXPECT_EQ(Count(image, QRect(0, 0, 98, 200), coloured), 0);
    EXPECT_EQ(Count(image, QRect(0, 0, 300, 48), coloured), 0);
}

TEST_F(CFaceCaptureChartsTest, SlicesBelowOnePercentGoUnlabelledAndEmptyEntriesTakeNoAngle)
{
    CFaceCapturePieChartWidget pie;
    pie.resize(500, 500);
    // A large pie: one label alone is plainly visible.
    const auto darkPixels = [&](const QVector<ColorAndValue>& entries, double total)
    {
        pie.SetMaxValue(total, entries);
        return Count(Painted(pie), pie.rect(), Dark);
    };
    // Half a percent gets no label, so both pies show the same dark pixels. The next check puts
    // the bound at exactly 1 percent, which does get one.
    EXPECT_EQ(darkPixels({{Qt::red, 99.5}, {Qt::blue, 0.5}}, 100), darkPixels({{Qt::red, 100}}, 100));
    EXPECT_GT(darkPixels({{Qt::red, 99}, {Qt::blue, 1}}, 100), darkPixels({{Qt::red, 100}}, 100));
    // A zero entry takes no angle: the green slice starts where the red one ended, at 6 o'clock.
    pie.SetMaxValue(100, {{Qt::red, 50}, {Qt::blue, 0}, {Qt::green, 50}});
    const QImage image = Painted(pie);
    // Red takes 180 degrees down the right side, so the left side is green only if blue used up
    // none of the angle.
    EXPECT_EQ(image.pixelColor(249 - 60, 249), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(249 + 60, 249 + 5), QColor(Qt::red));
    EXPECT_EQ(Count(image, pie.rect(), [](QColor c) { return c == QColor(Qt::blue); }), 0);
    // The zero entry paints nothing but stays in the list.
    EXPECT_EQ(pie.GetEntries().size(), 3);
    EXPECT_EQ(pie.GetTotal(), 100);
}

TEST_F(CFaceCaptureChartsTest, TheLabelPointsLieOnTheEllipse)
{
    const QRectF box(110, 67, 65, 65);
    // Angles are in degrees with 0 at the right end and 90 at the top, so the top point is x 110 +
    // 32.5 = 142.5 at y 67.
    const QPointF top = CFaceCapturePieChartWidget::FindEllipseCoords(box, 90);
    EXPECT_NEAR(top.x(), 142.5, 0.01);
    EXPECT_NEAR(top.y(), 67, 0.01);
    // At -180 the point is the left end, x 110, and the text starts 5 further left. At 0 it stays
    // on the right end, 110 + 65 = 175, without a shift.
    const QPointF right = CFaceCapturePieChartWidget::FindTextPosition(box, -180);
    EXPECT_NEAR(right.x(), 110 - 5, 0.01);
    EXPECT_NEAR(CFaceCapturePieChartWidget::FindTextPosition(box, 0).x(), 175, 0.01);
}
} // namespace tessel::test
