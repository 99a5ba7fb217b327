#include "ui/Public/PublicWidget/Chart/ChartSmallBox.h"

namespace Express
{
CChartSmallBox::~CChartSmallBox() = default;
} // namespace Express
