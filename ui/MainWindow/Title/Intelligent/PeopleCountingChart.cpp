#include "ui/MainWindow/Title/Intelligent/PeopleCountingChart.h"

namespace Tessel
{
CPeopleCountingChart::CPeopleCountingChart() = default;

CPeopleCountingChart::~CPeopleCountingChart() = default;

std::vector<int> CPeopleCountingChart::GetColors() const
{
    return {0x67F278, 0x67A8FF, 0x67F2FF, 0x67A878, 0x67F2C8};
}
} // namespace Tessel
