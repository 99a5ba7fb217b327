#include "ui/Public/PublicWidget/Chart/LineChart.h"
#include "ui/Public/PublicWidget/Chart/ChartText.h"
#include "ui/Public/PublicWidget/Chart/LineChartData.h"

namespace Express
{
CLineChart::CLineChart(QWidget* parent) : CLineChart(new CLineChartData, parent) {}

CLineChart::CLineChart(CLineChartData* data, QWidget* parent)
    : CXYChartBase(nullptr, nullptr, data, parent), m_pLineData(data)
{
}

std::uint32_t CLineChart::AddLine(const QString& name, const QString& secondName)
{
    if (m_pLineData->m_vecLines.size() >= static_cast<size_t>(CLineChartData::kMaxLines))
    {
        return kNoLine;
    }
    m_pLineData->m_vecLines.push_back({ToChartText(name), ToChartText(secondName), {}});
    return static_cast<std::uint32_t>(m_pLineData->m_vecLines.size() - 1);
}

std::uint32_t CLineChart::AddLine(const QString& name)
{
    return AddLine(name, name);
}

bool CLineChart::AddLineData(std::uint32_t line, double value)
{
    if (line == kNoLine || line >= m_pLineData->m_vecLines.size())
    {
        return false;
    }
    std::vector<double>& values = m_pLineData->m_vecLines[line].vecValues;
    if (values.size() >= static_cast<size_t>(CXYChartData::kMaxItems))
    {
        return false;
    }
    values.push_back(value);
    return true;
}

void CLineChart::DrawY1Report(BaseChart* /*chart*/) {}

void CLineChart::DrawY2Report(BaseChart* /*chart*/) {}

std::vector<std::vector<double>> CLineChart::GetSeriesValues() const
{
    std::vector<std::vector<double>> series;
    for (const auto& item : m_pLineData->m_vecLines)
    {
        series.push_back(item.vecValues);
    }
    return series;
}
} // namespace Express
