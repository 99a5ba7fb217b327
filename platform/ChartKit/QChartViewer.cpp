#include <ChartKit/QChartViewer.h>

#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>

QChartViewer::QChartViewer(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void QChartViewer::setChart(BaseChart* chart)
{
    m_pChart = chart;
    m_bNeedUpdate = false;
}

void QChartViewer::updateDisplay()
{
    m_bNeedUpdate = false;
    update();
}

void QChartViewer::removeDynamicLayer(const char* /*eventName*/)
{
    update();
}

void QChartViewer::mousePressEvent(QMouseEvent* event)
{
    emit clicked(event);
    QWidget::mousePressEvent(event);
}

void QChartViewer::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMovePlotArea(event);
    QWidget::mouseMoveEvent(event);
}

void QChartViewer::wheelEvent(QWheelEvent* event)
{
    emit mouseWheel(event);
    // A wheel over the plot moves the view port.
    m_bNeedUpdate = true;
    emit viewPortChanged();
    QWidget::wheelEvent(event);
}
