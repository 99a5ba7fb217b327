#include "ui/Public/PublicWidget/Chart/MultiBarChart.h"
#include "ui/Public/PublicWidget/Chart/ChartText.h"
#include "ui/Public/PublicWidget/Chart/MultiBarChartData.h"

#include <cstdio>
#include <sstream>

namespace Express
{
namespace
{

// Two decimals through their text, so that the stored value is the one a label of the bar shows.
double RoundToTwoDecimals(double value)
{
    char text[20] = {};
    std::snprintf(text, sizeof(text), "%.2f", value);
    std::istringstream stream(text);
    double rounded = 0;
    stream >> rounded;
    return rounded;
}
} // namespace

CMultiBarChart::CMultiBarChart(QWidget* parent) : CMultiBarChart(new CMultiBarChartData, parent) {}

CMultiBarChart::CMultiBarChart(CMultiBarChartData* data, QWidget* parent)
    : CXYChartBase(nullptr, nullptr, data, parent), m_pBarData(data)
{
}

bool CMultiBarChart::AddBarItem(const QString& name, const QString& secondName, std::vector<double> values)
{
    if (m_pBarData->m_vecBarItems.size() >= static_cast<size_t>(CXYChartData::kMaxItems))
    {
        return false;
    }
    for (double& value : values)
    {
        value = RoundToTwoDecimals(value);
    }
    m_pBarData->m_vecBarItems.push_back({ToChartText(name), ToChartText(secondName), std::move(values)});
    return true;
}

bool CMultiBarChart::AddBarItem(const QString& name, std::vector<double> values)
{
    return AddBarItem(name, name, std::move(values));
}

void CMultiBarChart::DrawY1Report(BaseChart* /*chart*/) {}

void CMultiBarChart::DrawY2Report(BaseChart* /*chart*/) {}

std::vector<std::vector<double>> CMultiBarChart::GetSeriesValues() const
{
    std::vector<std::vector<double>> series;
    for (const auto& item : m_pBarData->m_vecBarItems)
    {
        series.push_back(item.vecValues);
    }
    return series;
}
} // namespace Express
