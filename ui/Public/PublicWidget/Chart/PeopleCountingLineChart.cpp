/*
 * Switches two chart attributes off and sets the colours once; after that each SetCurveData call
 * hands over its rows first and then asks for the repaint.
 */
#include "ui/Public/PublicWidget/Chart/PeopleCountingLineChart.h"
#include "ui/Public/PublicWidget/Chart/CurveData.h"

namespace Tessel
{
CPeopleCountingLineChart::CPeopleCountingLineChart(QWidget* parent) : Express::CLineChart(parent)
{
    SetChartAttribute(Express::CChartData::ChartAttribute1, false);
    SetChartAttribute(Express::CChartData::ChartAttribute3, false);
    SetColors(CPeopleCountingChart::GetColors());
}

void CPeopleCountingLineChart::SetCurveData(const QVector<QVector<double>>& data)
{
    AddCurveLinesOrDefaultScale(*this, data);
    DrawReport();
}
} // namespace Tessel
