/*
 * Puts the data back to an empty chart, with m_nReserved at kReservedDefault.
 */
#include "ui/Public/PublicWidget/Chart/XYChartData.h"

namespace Express
{
void CXYChartData::Clear()
{
    m_vecXItems.clear();
    m_strXAxisTitle.clear();
    m_strYAxisTitle.clear();
    m_strTitle.clear();
    m_nReserved = kReservedDefault;
}
} // namespace Express
