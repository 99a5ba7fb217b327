#pragma once
// The face capture statistics as grouped bars, in the face capture colours.

#include "ui/MainWindow/Title/Intelligent/FaceCaptureChart.h"
#include "ui/Public/PublicWidget/Chart/MultiBarChart.h"

#include <QtCore/QVector>

namespace Tessel
{
class CFaceCaptureBarChart : public Express::CMultiBarChart, public CFaceCaptureChart
{
    Q_OBJECT

public:
    explicit CFaceCaptureBarChart(QWidget* parent = nullptr);
    ~CFaceCaptureBarChart() override;

    // Adds the series (values of 0 or below drawn as 0.1) and draws; a maximum of 0 or no series sets the Y scale
    // to 0 to 100. The caller clears the chart first; its values stay unchanged.
    void SetBarData(QVector<QVector<double>>& data, double maximum);
};
} // namespace Tessel
