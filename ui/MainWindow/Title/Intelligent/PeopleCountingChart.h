#pragma once
// The series colours of the people counting charts, as 0xRRGGBB, in series order.

#include <vector>

namespace Tessel
{
class CPeopleCountingChart
{
public:
    CPeopleCountingChart();
    virtual ~CPeopleCountingChart();

    std::vector<int> GetColors() const;
};
} // namespace Tessel
