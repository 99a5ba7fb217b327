// The people counting bar chart as it takes a table: the fallback scale, the least bar of 0.1 and the colours, with
// the caller's table left as it was.

#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingMultiBarChart.h"
#include "ui/Public/PublicWidget/Chart/MultiBarChartData.h"

#include <gtest/gtest.h>

namespace tessel::test
{
// Builds a new chart for each case, so neither bars nor scale carry over from the case before.
TEST(PeopleCountingBarChartTest, TheChartTakesEachSeriesWithItsLeastBarsAndFallsBackToAHundred)
{
    const std::vector<double> hundred = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    struct Case
    {
        const char* name;
        QVector<QVector<double>> series;
        double maximum;
        std::vector<std::vector<double>> bars;
        std::vector<double> scale;
    };
    // With no series the scale falls back to 0 to 100 even though the maximum passed is 5. In the
    // counted case 3 stays 3, while 0 and -2 both become 0.1, and the positive maximum leaves the
    // scale list empty.
    const Case cases[] = {
        {"no series", {}, 5, {}, hundred},
        {"all zero", {{0, 0}, {0, 0}}, 0, {{0.1, 0.1}, {0.1, 0.1}}, hundred},
        {"counted", {{3, 0, -2}}, 3, {{3, 0.1, 0.1}}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Tessel::CPeopleCountingMultiBarChart chart(nullptr);
        EXPECT_EQ(chart.GetColorList(), (std::vector<int>{0x67F278, 0x67A8FF, 0x67F2FF, 0x67A878, 0x67F2C8}));
        EXPECT_FALSE(chart.TestChartAttribute(Express::CChartData::ChartAttribute1));
        EXPECT_FALSE(chart.TestChartAttribute(Express::CChartData::ChartAttribute3));
        // QVector copies share their data until one is written, so a change made through the
        // caller's table would detach it from this copy and show up in the comparison below.
        const QVector<QVector<double>> held = c.series;
        chart.SetCurveData(c.series, c.maximum);
        EXPECT_EQ(c.series, held);
        EXPECT_EQ(chart.GetYAxisScale(), c.scale);
        const Express::CMultiBarChartData* data = chart.GetBarData();
        // Asserted rather than expected, because the loop below indexes the bar items by the
        // expected count.
        ASSERT_EQ(data->m_vecBarItems.size(), c.bars.size());
        for (std::size_t i = 0; i < c.bars.size(); ++i)
        {
            EXPECT_EQ(data->m_vecBarItems[i].strName, std::string());
            EXPECT_EQ(data->m_vecBarItems[i].vecValues, c.bars[i]);
        }
    }
}
} // namespace tessel::test
