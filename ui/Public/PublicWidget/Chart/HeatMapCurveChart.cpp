#include "ui/Public/PublicWidget/Chart/HeatMapCurveChart.h"
#include "ui/Public/PublicWidget/Chart/CurveData.h"

namespace Tessel
{
CHeatMapCurveChart::CHeatMapCurveChart(QWidget* parent) : Express::CLineChart(parent)
{
    SetChartAttribute(Express::CChartData::ChartAttribute1, false);
    SetChartAttribute(Express::CChartData::ChartAttribute3, false);
    SetChartAttribute(Express::CChartData::ChartAttribute2, true);
    SetColors(CHeatMapChart::GetColors());
}

void CHeatMapCurveChart::SetCurveData(const QVector<QVector<double>>& data)
{
    AddCurveLinesOrDefaultScale(*this, data);
    DrawReport();
}
} // namespace Tessel
