#pragma once
// The chart kit's viewer: a plain widget that holds a chart object (not owned) and reports mouse actions over
// its plot area. It draws nothing.

#include <QtWidgets/QWidget>

class BaseChart;
class QMouseEvent;
class QWheelEvent;

class QChartViewer : public QWidget
{
    Q_OBJECT

public:
    explicit QChartViewer(QWidget* parent = nullptr);

    BaseChart* getChart() const { return m_pChart; }
    void setChart(BaseChart* chart);
    // True when the view port moved since the chart was last drawn; set by setChart.
    bool needUpdateChart() const { return m_bNeedUpdate; }
    void updateDisplay();
    void removeDynamicLayer(const char* eventName);

signals:
    void clicked(QMouseEvent* event);
    void viewPortChanged();
    void mouseMovePlotArea(QMouseEvent* event);
    void mouseWheel(QWheelEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    BaseChart* m_pChart = nullptr;
    bool m_bNeedUpdate = false;
};
