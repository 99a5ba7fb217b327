#include "ui/Public/PublicWidget/Chart/ChartTip.h"

namespace Express
{
CChartTip::~CChartTip() = default;

void CChartTip::ShowTip(QChartViewer* /*viewer*/, CXYChartData* /*data*/, const QPoint& /*pos*/) {}
} // namespace Express
