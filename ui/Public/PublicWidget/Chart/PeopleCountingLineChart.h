#pragma once
// The people counting statistics as a line chart: one line per series, in the people counting colours.

#include "ui/MainWindow/Title/Intelligent/PeopleCountingChart.h"
#include "ui/Public/PublicWidget/Chart/LineChart.h"

#include <QtCore/QVector>

namespace Tessel
{
class CPeopleCountingLineChart : public Express::CLineChart, public CPeopleCountingChart
{
public:
    explicit CPeopleCountingLineChart(QWidget* parent = nullptr);

    void SetCurveData(const QVector<QVector<double>>& data);
};
} // namespace Tessel
