#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingMultiBarChart.h"
#include "ui/Public/PublicWidget/Chart/LeastBars.h"

namespace Tessel
{
CPeopleCountingMultiBarChart::CPeopleCountingMultiBarChart(QWidget* parent) : Express::CMultiBarChart(parent)
{
    SetChartAttribute(Express::CChartData::ChartAttribute1, false);
    SetChartAttribute(Express::CChartData::ChartAttribute3, false);
    SetColors(CPeopleCountingChart::GetColors());
}

CPeopleCountingMultiBarChart::~CPeopleCountingMultiBarChart() = default;

void CPeopleCountingMultiBarChart::SetCurveData(const QVector<QVector<double>>& data, double maximum)
{
    AddLeastBars(*this, data, maximum);
}
} // namespace Tessel
