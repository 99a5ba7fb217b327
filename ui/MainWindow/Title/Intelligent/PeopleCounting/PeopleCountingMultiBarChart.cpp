#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingMultiBarChart.h"

namespace Tessel
{
namespace
{
constexpr double kLeastBar = 0.1;
} // namespace

CPeopleCountingMultiBarChart::CPeopleCountingMultiBarChart(QWidget* parent) : Express::CMultiBarChart(parent)
{
    SetChartAttribute(Express::CChartData::ChartAttribute1, false);
    SetChartAttribute(Express::CChartData::ChartAttribute3, false);
    SetColors(CPeopleCountingChart::GetColors());
}

CPeopleCountingMultiBarChart::~CPeopleCountingMultiBarChart() = default;

void CPeopleCountingMultiBarChart::SetCurveData(const QVector<QVector<double>>& data, double maximum)
{
    if (maximum == 0 || data.isEmpty())
    {
        SetYAxisScale(0, 100);
    }
    for (const QVector<double>& series : data)
    {
        std::vector<double> values(series.begin(), series.end());
        for (double& value : values)
        {
            // A NaN compares false and stays.
            if (value <= 0)
            {
                value = kLeastBar;
            }
        }
        AddBarItem(QString(), values);
    }
    DrawReport();
}
} // namespace Tessel
