#pragma once
// The bar groups of a bar chart, in the order added; values rounded to two decimals.

#include "ui/Public/PublicWidget/Chart/XYChartData.h"

namespace Express
{
class CMultiBarChartData : public CXYChartData
{
public:
    struct BarItem
    {
        std::string strName;
        std::string strSecondName;
        std::vector<double> vecValues;
    };

    void Clear() override;

    std::vector<BarItem> m_vecBarItems;
};
} // namespace Express
