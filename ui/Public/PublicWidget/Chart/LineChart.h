#pragma once
// A line chart: at most 5 lines of at most 366 values each.

#include "ui/Public/PublicWidget/Chart/XYChartBase.h"

#include <cstdint>

namespace Express
{
class CLineChartData;

class CLineChart : public CXYChartBase
{
    Q_OBJECT

public:
    // Returned by AddLine when the chart holds the most lines.
    static constexpr std::uint32_t kNoLine = static_cast<std::uint32_t>(-1);

    explicit CLineChart(QWidget* parent = nullptr);

    // The new line's index, or kNoLine.
    std::uint32_t AddLine(const QString& name, const QString& secondName);
    std::uint32_t AddLine(const QString& name);
    bool AddLineData(std::uint32_t line, double value);

    void DrawY1Report(BaseChart* chart) override;
    void DrawY2Report(BaseChart* chart) override;

    const CLineChartData* GetLineData() const { return m_pLineData; }

protected:
    std::vector<std::vector<double>> GetSeriesValues() const override;

private:
    CLineChart(CLineChartData* data, QWidget* parent);

    CLineChartData* m_pLineData;
};
} // namespace Express
