#pragma once
// The people counting statistics as grouped bars: one bar series per counted quantity, in the people counting
// colours.

#include "ui/MainWindow/Title/Intelligent/PeopleCountingChart.h"
#include "ui/Public/PublicWidget/Chart/MultiBarChart.h"

#include <QtCore/QVector>

namespace Tessel
{
class CPeopleCountingMultiBarChart : public Express::CMultiBarChart, public CPeopleCountingChart
{
    Q_OBJECT

public:
    explicit CPeopleCountingMultiBarChart(QWidget* parent = nullptr);
    ~CPeopleCountingMultiBarChart() override;

    // Adds the series (values of 0 or below drawn as 0.1, so an empty slot still shows) and draws. A maximum of
    // 0 or no series at all sets the Y scale to 0 to 100. The caller clears the chart first.
    void SetCurveData(const QVector<QVector<double>>& data, double maximum);
};
} // namespace Tessel
