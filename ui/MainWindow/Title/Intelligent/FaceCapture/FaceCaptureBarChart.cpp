#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureBarChart.h"
#include "ui/Public/PublicWidget/Chart/LeastBars.h"

namespace Tessel
{
CFaceCaptureBarChart::CFaceCaptureBarChart(QWidget* parent) : Express::CMultiBarChart(parent)
{
    SetChartAttribute(Express::CChartData::ChartAttribute1, false);
    SetChartAttribute(Express::CChartData::ChartAttribute3, false);
    SetColors(CFaceCaptureChart::GetColors());
}

CFaceCaptureBarChart::~CFaceCaptureBarChart() = default;

void CFaceCaptureBarChart::SetBarData(QVector<QVector<double>>& data, double maximum)
{
    AddLeastBars(*this, data, maximum);
}
} // namespace Tessel
