/*
 * Picks the line colours by palette or by ticked level and feeds the series into the base chart,
 * which then draws them.
 */
#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineDetectionLineChart.h"

namespace Tessel
{
namespace
{
constexpr int kLevelColors[] = {0x00FF00, 0xFFFF00, 0xFF0000};
} // namespace

CWaitInLineDetectionLineChart::CWaitInLineDetectionLineChart(QWidget* parent)
    : Express::CLineChart(parent), CWaitInLineDetectionChart()
{
    SetChartAttribute(Express::CChartData::ChartAttribute1, false);
    SetChartAttribute(Express::CChartData::ChartAttribute3, false);
    SetColors(GetColors());
}

void CWaitInLineDetectionLineChart::SetColorMode(bool multiLevel, bool level1, bool level2, bool level3)
{
    if (!multiLevel)
    {
        SetColors(GetColors());
        return;
    }
    // Only ticked levels get an entry, so the colours close up: levels 1 and 3 give green then
    // red, and the series must come in that order without the unticked level.
    std::vector<int> colors;
    const bool levels[] = {level1, level2, level3};
    for (int i = 0; i < 3; ++i)
    {
        if (levels[i])
        {
            colors.push_back(kLevelColors[i]);
        }
    }
    SetColors(colors);
}

bool CWaitInLineDetectionLineChart::SetCurveData(const std::vector<std::vector<unsigned int>>& series)
{
    if (series.empty())
    {
        SetYAxisScale(0, 100);
    }
    // A series without values still adds its line, so index i keeps matching the later ones.
    for (std::size_t i = 0; i < series.size(); ++i)
    {
        AddLine(QString());
        for (unsigned int value : series[i])
        {
            AddLineData(static_cast<std::uint32_t>(i), static_cast<double>(value));
        }
    }
    return DrawReport();
}
} // namespace Tessel
