#pragma once
// The small box a chart may show beside its plot. No chart of the shared widgets makes one.

namespace Express
{
class CChartSmallBox
{
public:
    CChartSmallBox() = default;
    virtual ~CChartSmallBox();
    CChartSmallBox(const CChartSmallBox&) = delete;
    CChartSmallBox& operator=(const CChartSmallBox&) = delete;
};
} // namespace Express
