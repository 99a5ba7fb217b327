#pragma once
// Chart data over an X axis of labelled items and a Y axis.

#include "ui/Public/PublicWidget/Chart/ChartData.h"

#include <vector>

namespace Express
{
class CXYChartData : public CChartData
{
public:
    // At most this many X items, values per line and bar items.
    static constexpr int kMaxItems = 366;

    // Empties the X items, the axis titles and the title; the unit name and the attributes stay.
    void Clear() override;

    std::vector<std::string> m_vecXItems;
    std::string m_strXAxisTitle;
    std::string m_strYAxisTitle;
};
} // namespace Express
