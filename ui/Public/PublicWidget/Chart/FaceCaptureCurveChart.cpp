#include "ui/Public/PublicWidget/Chart/FaceCaptureCurveChart.h"
#include "ui/Public/PublicWidget/Chart/CurveData.h"

namespace Tessel
{
CFaceCaptureCurveChart::CFaceCaptureCurveChart(QWidget* parent) : Express::CLineChart(parent)
{
    SetChartAttribute(Express::CChartData::ChartAttribute1, false);
    SetChartAttribute(Express::CChartData::ChartAttribute3, false);
    SetColors(CFaceCaptureChart::GetColors());
}

void CFaceCaptureCurveChart::SetCurveData(const QVector<QVector<double>>& data, double /*reserved*/)
{
    AddCurveLines(*this, data);
    DrawReport();
}
} // namespace Tessel
