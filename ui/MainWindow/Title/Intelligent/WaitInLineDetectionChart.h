#pragma once
// The series colours of the queue detection charts, as 0xRRGGBB, in series order.

#include "ui/MainWindow/Title/Intelligent/IntelligentTypeChartBase.h"

#include <vector>

namespace Tessel
{
class CWaitInLineDetectionChart : public CIntelligentTypeChartBase
{
public:
    std::vector<int> GetColors() const;
};
} // namespace Tessel
