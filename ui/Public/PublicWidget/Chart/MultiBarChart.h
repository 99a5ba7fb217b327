#pragma once
// A bar chart: at most 366 bar groups, each value kept to two decimals.

#include "ui/Public/PublicWidget/Chart/XYChartBase.h"

namespace Express
{
class CMultiBarChartData;

class CMultiBarChart : public CXYChartBase
{
    Q_OBJECT

public:
    explicit CMultiBarChart(QWidget* parent = nullptr);

    bool AddBarItem(const QString& name, const QString& secondName, std::vector<double> values);
    bool AddBarItem(const QString& name, std::vector<double> values);

    void DrawY1Report(BaseChart* chart) override;
    void DrawY2Report(BaseChart* chart) override;

    const CMultiBarChartData* GetBarData() const { return m_pBarData; }

protected:
    std::vector<std::vector<double>> GetSeriesValues() const override;
    bool DrawsBars() const override { return true; }

private:
    CMultiBarChart(CMultiBarChartData* data, QWidget* parent);

    CMultiBarChartData* m_pBarData;
};
} // namespace Express
