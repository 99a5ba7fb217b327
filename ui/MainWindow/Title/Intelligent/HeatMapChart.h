#pragma once
// The series colours of the heat map charts, as 0xRRGGBB, in series order.

#include <vector>

namespace Tessel
{
class CHeatMapChart
{
public:
    CHeatMapChart();
    virtual ~CHeatMapChart();

    std::vector<int> GetColors() const;
};
} // namespace Tessel
