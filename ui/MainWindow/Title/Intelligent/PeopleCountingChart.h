#pragma once
// The series colours of the people counting charts, as 0xRRGGBB, in series order.

#include "ui/MainWindow/Title/Intelligent/IntelligentTypeChartBase.h"

#include <vector>

namespace Tessel
{
class CPeopleCountingChart : public CIntelligentTypeChartBase
{
public:
    CPeopleCountingChart();
    ~CPeopleCountingChart();

    std::vector<int> GetColors() const;
};
} // namespace Tessel
