#include "ui/Public/PublicWidget/Chart/MultiBarChartData.h"

namespace Express
{
void CMultiBarChartData::Clear()
{
    m_vecBarItems.clear();
    CXYChartData::Clear();
    m_nReserved = kReservedDefault;
}
} // namespace Express
