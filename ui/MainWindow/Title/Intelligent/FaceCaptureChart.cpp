#include "ui/MainWindow/Title/Intelligent/FaceCaptureChart.h"

namespace Tessel
{
CFaceCaptureChart::CFaceCaptureChart() = default;

CFaceCaptureChart::~CFaceCaptureChart() = default;

std::vector<int> CFaceCaptureChart::GetColors() const
{
    return {0x67F278, 0x67A8FF};
}
} // namespace Tessel
