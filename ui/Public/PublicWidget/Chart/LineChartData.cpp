#include "ui/Public/PublicWidget/Chart/LineChartData.h"

namespace Express
{
void CLineChartData::Clear()
{
    m_nLineReserved = -1;
    m_vecLines.clear();
    CXYChartData::Clear();
}
} // namespace Express
