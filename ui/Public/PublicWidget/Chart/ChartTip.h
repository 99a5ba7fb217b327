#pragma once
// The tip a chart may show over its plot area. No chart of the shared widgets makes one; a page that wants a tip
// derives from this.

class QChartViewer;
class QPoint;

namespace Express
{
class CXYChartData;

class CChartTip
{
public:
    CChartTip() = default;
    virtual ~CChartTip();
    CChartTip(const CChartTip&) = delete;
    CChartTip& operator=(const CChartTip&) = delete;

    // The pointer moved over the plot area, at `pos` in the viewer.
    virtual void ShowTip(QChartViewer* viewer, CXYChartData* data, const QPoint& pos);
};
} // namespace Express
