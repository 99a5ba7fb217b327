#pragma once
// A chart over X items and a Y axis. It keeps what the chart shows and paints it itself on the chart kit's viewer
// it embeds (which never gets a chart object): axes with the Y ticks and the X labels, the titles, and the series
// of the subclass in the series colours.

#include "ui/Public/PublicWidget/Chart/ChartData.h"

#include <QtWidgets/QWidget>

#include <vector>

class BaseChart;
class QChartViewer;
class QDate;
class QMouseEvent;
class QPainter;
class QRect;
class QTime;
class QWheelEvent;

namespace OxelGUIToolkit
{
class CHorScrollBar;
}

namespace Express
{
class CChartSmallBox;
class CChartTip;
class CXYChartData;

class CXYChartBase : public QWidget
{
    Q_OBJECT

public:
    // Owns the tip, the small box and the data (each may be null but the data).
    CXYChartBase(CChartTip* tip, CChartSmallBox* smallBox, CXYChartData* data, QWidget* parent = nullptr);
    ~CXYChartBase() override;

    virtual void ClearData();
    virtual void DrawY1Report(BaseChart* chart) = 0;
    virtual void DrawY2Report(BaseChart* chart) = 0;

    void SetChartAttribute(CChartData::ChartAttribute attribute, bool on);
    bool TestChartAttribute(CChartData::ChartAttribute attribute) const;
    void SetTitle(const QString& title);
    void SetUnitName(const QString& unitName);
    void SetXAxisTitle(const QString& title);
    void SetYAxisTitle(const QString& title);
    // Each adds nothing once the chart holds the most X items.
    void AddXItem(const QString& item);
    void AddXItem(const QDate& date);
    void AddXItem(const QTime& time);
    void AddXItem(const QDate& from, const QDate& to);
    void AddXItem(const QTime& from, const QTime& to);
    void SetXItems(const QStringList& items);
    void SetColors(const std::vector<int>& colors);
    void SetYAxisScale(double min, double max);

    bool DrawReport();
    bool RepaintReport();
    void DestroyReport();
    void UpdateScrollBar();
    void TestLegend();

    const CXYChartData* GetData() const { return m_pData; }
    const std::vector<int>& GetColorList() const { return m_vecColors; }
    const std::vector<double>& GetYAxisScale() const { return m_vecYScale; }
    QChartViewer* GetChartViewer() const { return m_pChartViewer; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void OnChartClicked(QMouseEvent* event);
    void OnViewPortChanged();
    void OnMouseMovePlotArea(QMouseEvent* event);
    void OnMouseWheelChart(QWheelEvent* event);
    void OnHScrollBarChanged(int value);

protected:
    // The values of each series in legend order, and whether they are drawn as grouped bars (else lines).
    virtual std::vector<std::vector<double>> GetSeriesValues() const { return {}; }
    virtual bool DrawsBars() const { return false; }
    void PaintChart(QPainter& painter, const QRect& area) const;

    void ReleaseViewerChart();
    // False and nothing added once the chart holds the most X items.
    bool AppendXItem(const std::string& item);

    QChartViewer* m_pChartViewer;
    OxelGUIToolkit::CHorScrollBar* m_pHScrollBar;
    CChartTip* m_pTip;
    CChartSmallBox* m_pSmallBox;
    CXYChartData* m_pData;
    std::vector<int> m_vecColors;
    std::vector<double> m_vecYScale;
};
} // namespace Express
