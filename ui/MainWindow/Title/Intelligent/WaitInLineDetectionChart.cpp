/*
 * Supplies a fixed palette of nine colours, returned as a new vector per call.
 */
#include "ui/MainWindow/Title/Intelligent/WaitInLineDetectionChart.h"

namespace Tessel
{
std::vector<int> CWaitInLineDetectionChart::GetColors() const
{
    return {0x67F278, 0x67A8FF, 0x67F2FF, 0xFF01D5, 0x006400, 0xE8E586, 0x0EFF86, 0x00CED1, 0xC1F9FF};
}
} // namespace Tessel
