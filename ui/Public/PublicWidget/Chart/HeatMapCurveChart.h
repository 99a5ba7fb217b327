#pragma once
// The heat map statistics as a line chart: one line per series, in the heat map colours.

#include "ui/MainWindow/Title/Intelligent/HeatMapChart.h"
#include "ui/Public/PublicWidget/Chart/LineChart.h"

#include <QtCore/QVector>

namespace Tessel
{
class CHeatMapCurveChart : public Express::CLineChart, public CHeatMapChart
{
public:
    explicit CHeatMapCurveChart(QWidget* parent = nullptr);

    void SetCurveData(const QVector<QVector<double>>& data);
};
} // namespace Tessel
