#pragma once
// The series colours of the face capture charts, as 0xRRGGBB, in series order.

#include <vector>

namespace Tessel
{
class CFaceCaptureChart
{
public:
    CFaceCaptureChart();
    virtual ~CFaceCaptureChart();

    std::vector<int> GetColors() const;
};
} // namespace Tessel
