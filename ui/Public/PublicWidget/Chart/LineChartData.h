#pragma once
// The lines of a line chart, in the order added.

#include "ui/Public/PublicWidget/Chart/XYChartData.h"

namespace Express
{
class CLineChartData : public CXYChartData
{
public:
    static constexpr int kMaxLines = 5;

    struct Line
    {
        std::string strName;
        std::string strSecondName;
        std::vector<double> vecValues;
    };

    void Clear() override;

    // Kept for the drawing; only the clears set it.
    int m_nLineReserved = -1;
    std::vector<Line> m_vecLines;
};
} // namespace Express
