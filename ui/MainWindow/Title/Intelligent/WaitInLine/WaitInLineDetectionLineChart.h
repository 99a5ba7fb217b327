#pragma once
// The queue charts' line chart: the default palette, or green, yellow and red for the ticked levels.

#include "ui/MainWindow/Title/Intelligent/WaitInLineDetectionChart.h"
#include "ui/Public/PublicWidget/Chart/LineChart.h"

#include <vector>

namespace Tessel
{
class CWaitInLineDetectionLineChart : public Express::CLineChart, public CWaitInLineDetectionChart
{
    Q_OBJECT

public:
    explicit CWaitInLineDetectionLineChart(QWidget* parent = nullptr);

    void SetColorMode(bool multiLevel, bool level1, bool level2, bool level3);
    // One line per series (the chart keeps five); an empty list gets the scale 0 to 100. The drawing's result.
    bool SetCurveData(const std::vector<std::vector<unsigned int>>& series);
};
} // namespace Tessel
