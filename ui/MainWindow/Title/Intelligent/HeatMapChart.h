#pragma once
// The series colours of the heat map charts, as 0xRRGGBB, in series order.

#include "ui/MainWindow/Title/Intelligent/IntelligentTypeChartBase.h"

#include <vector>

namespace Tessel
{
class CHeatMapChart : public CIntelligentTypeChartBase
{
public:
    CHeatMapChart();
    ~CHeatMapChart();

    std::vector<int> GetColors() const;
};
} // namespace Tessel
