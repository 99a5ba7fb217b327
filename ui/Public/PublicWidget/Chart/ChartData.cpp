#include "ui/Public/PublicWidget/Chart/ChartData.h"

namespace Express
{
CChartData::~CChartData() = default;

void CChartData::Clear()
{
    m_strTitle.clear();
    m_nReserved = kReservedDefault;
}
} // namespace Express
