#pragma once
// The series colours of the face capture charts, as 0xRRGGBB, in series order.

#include "ui/MainWindow/Title/Intelligent/IntelligentTypeChartBase.h"

#include <vector>

namespace Tessel
{
class CFaceCaptureChart : public CIntelligentTypeChartBase
{
public:
    CFaceCaptureChart();
    ~CFaceCaptureChart();

    std::vector<int> GetColors() const;
};
} // namespace Tessel
