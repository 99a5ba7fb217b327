#include "ui/MainWindow/Title/Intelligent/HeatMapChart.h"

namespace Tessel
{
CHeatMapChart::CHeatMapChart() = default;

CHeatMapChart::~CHeatMapChart() = default;

std::vector<int> CHeatMapChart::GetColors() const
{
    return {0x67F278};
}
} // namespace Tessel
