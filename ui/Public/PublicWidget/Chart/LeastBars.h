#pragma once
// How the statistics bar charts take a table: a maximum of 0 or no series sets the scale 0 to 100, and every value
// of 0 or below is drawn as 0.1, so an empty slot still shows its bar; one unnamed bar series per inner list.

#include "ui/Public/PublicWidget/Chart/MultiBarChart.h"

#include <QtCore/QVector>

#include <vector>

namespace Tessel
{
inline void AddLeastBars(Express::CMultiBarChart& chart, const QVector<QVector<double>>& data, double maximum)
{
    if (maximum == 0 || data.isEmpty())
    {
        chart.SetYAxisScale(0, 100);
    }
    for (const QVector<double>& series : data)
    {
        std::vector<double> values(series.begin(), series.end());
        for (double& value : values)
        {
            // A NaN compares false and stays.
            if (value <= 0)
            {
                value = 0.1;
            }
        }
        chart.AddBarItem(QString(), values);
    }
    chart.DrawReport();
}
} // namespace Tessel
