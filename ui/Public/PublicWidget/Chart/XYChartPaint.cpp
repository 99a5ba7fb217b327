// How an XY chart paints what it keeps.

#include "ui/Public/PublicWidget/Chart/XYChartBase.h"
#include "ui/Public/PublicWidget/Chart/XYChartData.h"

#include <QtCore/QStringList>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace Express
{
namespace
{
const QColor kBackground(0x24, 0x27, 0x2e);
const QColor kAxis(0x8a, 0x90, 0x9a);
const QColor kGrid(0x3a, 0x3f, 0x48);
const QColor kText(0xd0, 0xd4, 0xda);
// Counts the steps, not the lines: the loops run from 0 to kTicks inclusive and draw six ticks.
constexpr int kTicks = 5;
// The least room left of the plot, and the gap between a tick text and the axis.
constexpr int kLeftMargin = 64;
constexpr int kTickGap = 6;

// A tick value written whole: counts and durations reach tens of thousands and more, which four significant digits
// turn into "1.2e+04". Twelve digits hold every 32-bit count and drop the rounding noise of the tick steps.
QString TickText(double value)
{
    // 12000 stays "12000", and a step that comes out as 0.30000000000000004 reads "0.3".
    return QString::number(value, 'g', 12);
}

// The smallest round number (1, 2 or 5 times a power of ten) that holds value.
double RoundUp(double value)
{
    // The logarithm below needs a positive number. The 1 also gives a chart without values the
    // range 0 to 1.
    if (value <= 0)
    {
        return 1;
    }
    // For 37 the logarithm is 1.57, so the power is 10; 10 and 20 are too small and 50 is
    // returned.
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 5.0, 10.0})
    {
        if (step * power >= value)
        {
            return step * power;
        }
    }
    // The step 10 normally holds the value already; this covers a power that came out slightly too
    // small through rounding.
    return 10 * power;
}

// Colours are 0xRRGGBB numbers and repeat when there are more series than colours: with three
// colours, series 3 takes colour 0 again. Without a list all series share one fallback colour.
QColor SeriesColor(const std::vector<int>& colors, std::size_t index)
{
    if (colors.empty())
    {
        return QColor(0x67, 0xF2, 0x78);
    }
    const int rgb = colors[index % colors.size()];
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
} // namespace

// Works from the outside in: value range, tick texts, margins, axes and labels, then the series.
// The order matters, since the tick texts depend on the range and the plot's left edge depends on
// their width.
void CXYChartBase::PaintChart(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, kBackground);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const std::vector<std::vector<double>> series = GetSeriesValues();
    const CXYChartData& data = *m_pData;

    // Without a set scale the axis starts from zero, so values between 20 and 37 are shown on 0 to
    // 50. Only a negative value moves low below that.
    double low = 0;
    double high = 0;
    if (!m_vecYScale.empty())
    {
        low = *std::min_element(m_vecYScale.begin(), m_vecYScale.end());
        high = *std::max_element(m_vecYScale.begin(), m_vecYScale.end());
    }
    for (const std::vector<double>& values : series)
    {
        for (double value : values)
        {
            high = std::max(high, value);
            low = std::min(low, value);
        }
    }
    // A set scale keeps its upper end while the values fit: on 0 to 100 a highest value of 80
    // leaves 100, but 130 raises it to 200.
    if (m_vecYScale.empty() || high > *std::max_element(m_vecYScale.begin(), m_vecYScale.end()))
    {
        high = RoundUp(high);
    }
    // toY divides by high - low, so the range must never be empty, for example with a scale of one
    // single value.
    if (high <= low)
    {
        high = low + 1;
    }

    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    // The widest tick text sets the room left of the plot, so that no value is cut at the chart's edge.
    QStringList ticks;
    int widestTick = 0;
    for (int tick = 0; tick <= kTicks; ++tick)
    {
        ticks << TickText(low + (high - low) * tick / kTicks);
        widestTick = std::max(widestTick, metrics.horizontalAdvance(ticks.back()));
    }
    // A tick text 80 pixels wide needs 80 + 6 + 4 = 90; texts up to 54 pixels leave the margin at
    // 64.
    const int left = std::max(kLeftMargin, widestTick + kTickGap + 4);
    // The room above holds the title and the Y axis title, the room below the X labels and the X
    // axis title.
    const QRect plot = area.adjusted(left, line * 2 + 8, -24, -(line * 3 + 12));
    // In an area too small for a plot only the background is painted.
    if (plot.width() < 20 || plot.height() < 20)
    {
        return;
    }
    painter.setPen(kText);
    if (!data.m_strTitle.empty())
    {
        painter.drawText(QRect(area.left(), area.top() + 4, area.width(), line), Qt::AlignCenter,
                         QString::fromStdString(data.m_strTitle));
    }
    painter.drawText(QRect(area.left() + 8, area.top() + line + 4, area.width() / 2, line),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(data.m_strYAxisTitle));
    painter.drawText(QRect(area.left(), area.bottom() - line - 4, area.width(), line), Qt::AlignCenter,
                     QString::fromStdString(data.m_strXAxisTitle));

    // Y ticks and grid.
    for (int tick = 0; tick <= kTicks; ++tick)
    {
        // Measured upwards from the bottom, as widget coordinates grow downwards: with a height of
        // 200, tick 2 lies 80 pixels above it.
        const int y = plot.bottom() - static_cast<int>(std::lround(plot.height() * double(tick) / kTicks));
        painter.setPen(kGrid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(kText);
        painter.drawText(QRect(area.left(), y - line / 2, plot.left() - area.left() - kTickGap, line),
                         Qt::AlignRight | Qt::AlignVCenter, ticks.at(tick));
    }
    painter.setPen(kAxis);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    // X labels, thinned out when they would overlap.
    const int items = static_cast<int>(data.m_vecXItems.size());
    // Each X item or value gets one slot. Counting the first series too lets values without labels
    // be drawn; further series are cut at this number.
    const int slotCount = std::max<int>(items, series.empty() ? 0 : static_cast<int>(series.front().size()));
    if (slotCount == 0)
    {
        return;
    }
    const double slotWidth = double(plot.width()) / slotCount;
    int widest = 1;
    for (const std::string& item : data.m_vecXItems)
    {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(item)));
    }
    // Labels up to 50 pixels wide with a gap of 6 in slots of 20 need 56 / 20 = 2.8, so every
    // third one is drawn.
    const int every = std::max(1, static_cast<int>(std::ceil((widest + 6) / slotWidth)));
    painter.setPen(kText);
    for (int i = 0; i < items; i += every)
    {
        const int centre = plot.left() + static_cast<int>((i + 0.5) * slotWidth);
        painter.drawText(QRect(centre - widest, plot.bottom() + 4, widest * 2, line), Qt::AlignHCenter | Qt::AlignTop,
                         QString::fromStdString(data.m_vecXItems[static_cast<std::size_t>(i)]));
    }

    // Maps low to the bottom of the plot and high to its top; on a range of 0 to 50 the value 25
    // lies halfway.
    const auto toY = [&](double value)
    { return plot.bottom() - (value - low) / (high - low) * plot.height(); };
    if (DrawsBars())
    {
        // At least one group, so that the bar width below does not divide by zero.
        const std::size_t groups = std::max<std::size_t>(1, series.size());
        // The bars of a slot share 80 percent of it, with a tenth free on either side. In a slot
        // of 50 two series get 20 each, starting at 5 and 25, and are painted 19 wide to leave a
        // gap.
        const double barWidth = slotWidth * 0.8 / groups;
        for (std::size_t s = 0; s < series.size(); ++s)
        {
            for (std::size_t i = 0; i < series[s].size() && static_cast<int>(i) < slotCount; ++i)
            {
                const double x = plot.left() + i * slotWidth + slotWidth * 0.1 + s * barWidth;
                const double y = toY(series[s][i]);
                painter.fillRect(QRectF(x, y, std::max(1.0, barWidth - 1), plot.bottom() - y), SeriesColor(m_vecColors, s));
            }
        }
        return;
    }
    for (std::size_t s = 0; s < series.size(); ++s)
    {
        QPainterPath path;
        for (std::size_t i = 0; i < series[s].size() && static_cast<int>(i) < slotCount; ++i)
        {
            const QPointF point(plot.left() + (i + 0.5) * slotWidth, toY(series[s][i]));
            if (i == 0)
            {
                path.moveTo(point);
            }
            else
            {
                path.lineTo(point);
            }
        }
        painter.setPen(QPen(SeriesColor(m_vecColors, s), 2));
        painter.drawPath(path);
        painter.setBrush(SeriesColor(m_vecColors, s));
        // The dots come after the line so that they lie on top of it. They also show a series of
        // one value, whose path has no segment to draw.
        for (std::size_t i = 0; i < series[s].size() && static_cast<int>(i) < slotCount; ++i)
        {
            painter.drawEllipse(QPointF(plot.left() + (i + 0.5) * slotWidth, toY(series[s][i])), 2.5, 2.5);
        }
        // drawPath fills a path when a brush is set, so a brush left over would fill the shape
        // under the next series' line.
        painter.setBrush(Qt::NoBrush);
    }
}
} // namespace Express
