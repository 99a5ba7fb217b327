#pragma once
// How the statistics line charts take a table: one unnamed line per inner list, within the chart's limits.

#include "ui/Public/PublicWidget/Chart/LineChart.h"

#include <QtCore/QVector>

namespace Tessel
{
inline void AddCurveLines(Express::CLineChart& chart, const QVector<QVector<double>>& data)
{
    for (const QVector<double>& values : data)
    {
        const std::uint32_t line = chart.AddLine(QString(), QString());
        for (double value : values)
        {
            chart.AddLineData(line, value);
        }
    }
}

// An empty table still gets the scale 0 to 100.
inline void AddCurveLinesOrDefaultScale(Express::CLineChart& chart, const QVector<QVector<double>>& data)
{
    if (data.isEmpty())
    {
        chart.SetYAxisScale(0, 100);
        return;
    }
    AddCurveLines(chart, data);
}
} // namespace Tessel
