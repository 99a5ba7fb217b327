#pragma once
// The face capture statistics as a line chart: one line per series, in the face capture colours.

#include "ui/MainWindow/Title/Intelligent/FaceCaptureChart.h"
#include "ui/Public/PublicWidget/Chart/LineChart.h"

#include <QtCore/QVector>

namespace Tessel
{
class CFaceCaptureCurveChart : public Express::CLineChart, public CFaceCaptureChart
{
public:
    explicit CFaceCaptureCurveChart(QWidget* parent = nullptr);

    void SetCurveData(const QVector<QVector<double>>& data, double reserved);
};
} // namespace Tessel
