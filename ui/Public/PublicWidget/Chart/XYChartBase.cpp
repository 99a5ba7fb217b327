/*
 * Keeps the chart's state and routes the viewer's events. The setters only store into m_pData,
 * m_vecColors and m_vecYScale, so a caller fills them first and then calls DrawReport, which
 * queues a repaint. The viewer's paint event arrives in eventFilter, which runs PaintChart on the
 * viewer and stops the event there. A chart object held by the viewer is deleted in
 * ReleaseViewerChart alone, which clearing, resizing, view port changes and the destructor all go
 * through.
 */
#include "ui/Public/PublicWidget/Chart/XYChartBase.h"
#include "ui/Public/PublicWidget/Chart/ChartSmallBox.h"
#include "ui/Public/PublicWidget/Chart/ChartText.h"
#include "ui/Public/PublicWidget/Chart/ChartTip.h"
#include "ui/Public/PublicWidget/Chart/XYChartData.h"

#include <ChartKit/BaseChart.h>
#include <ChartKit/QChartViewer.h>
#include <OxelGUIToolkit/HorScrollBar.h>

#include <QtCore/QDate>
#include <QtCore/QEvent>
#include <QtCore/QTime>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>

namespace
{
// Pads with zeros, so 7 March 2024 gives "2024.03.07". The ten characters fit the buffer, and
// snprintf would cut a longer text instead of writing past the end.
std::string FormatDate(const QDate& date)
{
    char text[16] = {};
    std::snprintf(text, sizeof(text), "%04d.%02d.%02d", date.year(), date.month(), date.day());
    return text;
}

std::string FormatTime(const QTime& time)
{
    char text[16] = {};
    std::snprintf(text, sizeof(text), "%02d:%02d:%02d", time.hour(), time.minute(), time.second());
    return text;
}
} // namespace

namespace Express
{
CXYChartBase::CXYChartBase(CChartTip* tip, CChartSmallBox* smallBox, CXYChartData* data, QWidget* parent)
    : QWidget(parent), m_pChartViewer(new QChartViewer(this)), m_pHScrollBar(new OxelGUIToolkit::CHorScrollBar(this)),
      m_pTip(tip), m_pSmallBox(smallBox), m_pData(data)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the viewer all the spare height; the scroll bar keeps its own.
    layout->addWidget(m_pChartViewer, 1);
    layout->addWidget(m_pHScrollBar);
    m_pHScrollBar->hide();
    connect(m_pChartViewer, &QChartViewer::clicked, this, &CXYChartBase::OnChartClicked);
    connect(m_pChartViewer, &QChartViewer::viewPortChanged, this, &CXYChartBase::OnViewPortChanged);
    connect(m_pChartViewer, &QChartViewer::mouseMovePlotArea, this, &CXYChartBase::OnMouseMovePlotArea);
    connect(m_pChartViewer, &QChartViewer::mouseWheel, this, &CXYChartBase::OnMouseWheelChart);
    connect(m_pHScrollBar, &QScrollBar::valueChanged, this, &CXYChartBase::OnHScrollBarChanged);
    // The chart is painted onto the viewer and not onto this widget, so the viewer's events have
    // to pass through eventFilter.
    m_pChartViewer->installEventFilter(this);
}

CXYChartBase::~CXYChartBase()
{
    // The viewer is a child widget and is destroyed later, by the QWidget destructor, so it can
    // still be asked for its chart here.
    ReleaseViewerChart();
    delete m_pData;
    delete m_pSmallBox;
    delete m_pTip;
}

void CXYChartBase::ClearData()
{
    m_pData->Clear();
    // This flag describes the X items just removed. The other attributes and the series colours
    // stay for the next data.
    SetChartAttribute(CChartData::TwoLineXItems, false);
    m_vecYScale.clear();
    ReleaseViewerChart();
}

void CXYChartBase::SetChartAttribute(CChartData::ChartAttribute attribute, bool on)
{
    // The attribute is a bit number, not a mask: value 3 selects 1 << 3 = 8. Values must stay
    // below 32, the width of the shifted number.
    const std::uint32_t bit = 1u << static_cast<unsigned>(attribute);
    if (on)
    {
        m_pData->m_uAttributes |= bit;
    }
    else
    {
        m_pData->m_uAttributes &= ~bit;
    }
}

bool CXYChartBase::TestChartAttribute(CChartData::ChartAttribute attribute) const
{
    return (m_pData->m_uAttributes & (1u << static_cast<unsigned>(attribute))) != 0;
}

void CXYChartBase::SetTitle(const QString& title)
{
    m_pData->m_strTitle = ToChartText(title);
    SetChartAttribute(CChartData::TitleSet, true);
}

void CXYChartBase::SetUnitName(const QString& unitName)
{
    m_pData->m_strUnitName = ToChartText(unitName);
    // An empty name clears the flag again, so passing an empty string takes the unit away.
    SetChartAttribute(CChartData::UnitNameSet, !unitName.isEmpty());
}

void CXYChartBase::SetXAxisTitle(const QString& title)
{
    m_pData->m_strXAxisTitle = ToChartText(title);
}

void CXYChartBase::SetYAxisTitle(const QString& title)
{
    m_pData->m_strYAxisTitle = ToChartText(title);
}

bool CXYChartBase::AppendXItem(const std::string& item)
{
    if (m_pData->m_vecXItems.size() >= static_cast<size_t>(CXYChartData::kMaxItems))
    {
        return false;
    }
    m_pData->m_vecXItems.push_back(item);
    return true;
}

void CXYChartBase::AddXItem(const QString& item)
{
    AppendXItem(ToChartText(item));
}

void CXYChartBase::AddXItem(const QDate& date)
{
    AppendXItem(FormatDate(date));
}

void CXYChartBase::AddXItem(const QTime& time)
{
    AppendXItem(FormatTime(time));
}

void CXYChartBase::AddXItem(const QDate& from, const QDate& to)
{
    // The flag is set only for an item that was really added; an item refused at the limit must
    // not change how the others are treated. An item reads "2024.01.01", a line break, then
    // "-2024.01.07".
    if (AppendXItem(FormatDate(from) + "\n-" + FormatDate(to)))
    {
        SetChartAttribute(CChartData::TwoLineXItems, true);
    }
}

void CXYChartBase::AddXItem(const QTime& from, const QTime& to)
{
    if (AppendXItem(FormatTime(from) + "\n-" + FormatTime(to)))
    {
        SetChartAttribute(CChartData::TwoLineXItems, true);
    }
}

void CXYChartBase::SetXItems(const QStringList& items)
{
    // Replaces the list but still adds through AddXItem, so the limit holds: of 400 items the
    // first 366 are kept.
    m_pData->m_vecXItems.clear();
    for (const QString& item : items)
    {
        AddXItem(item);
    }
}

void CXYChartBase::SetColors(const std::vector<int>& colors)
{
    m_vecColors = colors;
}

// Splits the range into equal steps of about ten, both ends included. 0 to 100 gives 11 values ten
// apart; 0 to 35 gives 35 / 10 = 3 steps and the values 0, 11.67, 23.33 and 35.
void CXYChartBase::SetYAxisScale(double min, double max)
{
    m_vecYScale.clear();
    const double span = max - min;
    const int steps = static_cast<int>(span / 10);
    // The cast cuts towards zero, so only a span of -10 or less ends here, with an empty scale.
    // PaintChart then takes the range from the data.
    if (steps < 0)
    {
        return;
    }
    // A span under ten has no full step; keeping min alone also avoids the division by zero below.
    if (steps == 0)
    {
        m_vecYScale.push_back(min);
        return;
    }
    for (int k = 0; k <= steps; ++k)
    {
        m_vecYScale.push_back(min + k * (span / steps));
    }
}

bool CXYChartBase::DrawReport()
{
    // Only queues the paint event, so several calls in a row may end in one repaint.
    m_pChartViewer->update();
    return true;
}

bool CXYChartBase::RepaintReport()
{
    ReleaseViewerChart();
    return !m_pData->m_vecXItems.empty();
}

void CXYChartBase::DestroyReport()
{
    ReleaseViewerChart();
}

void CXYChartBase::UpdateScrollBar() {}

void CXYChartBase::TestLegend() {}

bool CXYChartBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pChartViewer && event->type() == QEvent::Paint)
    {
        // A painter may be opened on the viewer here because the filter runs inside the viewer's
        // own paint event. Returning true keeps the viewer from painting as well.
        QPainter painter(m_pChartViewer);
        PaintChart(painter, m_pChartViewer->rect());
        return true;
    }
    if (watched == m_pChartViewer && event->type() == QEvent::Resize && !m_pData->m_vecXItems.empty() &&
        m_pChartViewer->getChart() != nullptr)
    {
        // A chart made for the old size is dropped; the event still goes on to the viewer, which
        // needs it for its own layout.
        ReleaseViewerChart();
    }
    return QWidget::eventFilter(watched, event);
}

void CXYChartBase::OnChartClicked(QMouseEvent* /*event*/) {}

void CXYChartBase::OnViewPortChanged()
{
    if (m_pChartViewer->needUpdateChart())
    {
        ReleaseViewerChart();
    }
}

void CXYChartBase::OnMouseMovePlotArea(QMouseEvent* event)
{
    if (m_pTip != nullptr && event != nullptr)
    {
        // The position is relative to the viewer, the widget that received the mouse event, and
        // the viewer is passed along with it.
        m_pTip->ShowTip(m_pChartViewer, m_pData, event->localPos().toPoint());
    }
    m_pChartViewer->updateDisplay();
    m_pChartViewer->removeDynamicLayer("mouseLeavePlotArea");
}

void CXYChartBase::OnMouseWheelChart(QWheelEvent* /*event*/) {}

void CXYChartBase::OnHScrollBarChanged(int /*value*/) {}

void CXYChartBase::ReleaseViewerChart()
{
    if (BaseChart* chart = m_pChartViewer->getChart())
    {
        delete chart;
        // The pointer is reset at once, so getChart cannot return the deleted object and a second
        // call does nothing.
        m_pChartViewer->setChart(nullptr);
    }
}
} // namespace Express
