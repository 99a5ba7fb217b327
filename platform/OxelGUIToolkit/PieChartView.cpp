/*
 * Copies values, colours and names out of the given cells into slices and paints them as a pie
 * with a legend. The model is not watched: later changes show only after another ReDrawChart, and
 * setModel empties the chart.
 */
#include <OxelGUIToolkit/PieChartView.h>

#include <QtCore/QAbstractItemModel>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace OxelGUIToolkit
{
namespace
{
constexpr int kColourRole = Qt::UserRole + 1;
constexpr int kLegendWidth = 220;
} // namespace

CPieChartView::CPieChartView(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(120);
}

CPieChartView::~CPieChartView() = default;

void CPieChartView::setModel(QAbstractItemModel* model)
{
    m_pModel = model;
    m_slices.clear();
    update();
}

QAbstractItemModel* CPieChartView::model() const
{
    return m_pModel.data();
}

void CPieChartView::ReDrawChart(const QModelIndexList& cells, bool /*animate*/)
{
    m_slices.clear();
    for (const QModelIndex& cell : cells)
    {
        const QVariant colour = cell.data(kColourRole);
        if (!cell.isValid() || !colour.isValid())
        {
            continue;
        }
        bool number = false;
        const double value = cell.data(Qt::DisplayRole).toString().toDouble(&number);
        Slice slice;
        // Text that is no number and negative values count as 0: such a slice has no area but
        // keeps its legend line.
        slice.value = number ? std::max(0.0, value) : 0.0;
        slice.colour = QColor(colour.toString());
        if (cell.model() != nullptr)
        {
            slice.name = cell.model()->headerData(cell.column(), Qt::Horizontal).toString();
        }
        m_slices.push_back(slice);
    }
    update();
}

void CPieChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    double total = 0.0;
    for (const Slice& slice : m_slices)
    {
        total += slice.value;
    }
    // Also guards the division by total below; the legend is left out too.
    if (m_slices.empty() || total <= 0.0)
    {
        return;
    }
    // Room for the legend and a margin is taken off first: 500 by 200 gives min(280, 200) - 10 =
    // 190.
    const int side = std::max(0, std::min(width() - kLegendWidth, height()) - 10);
    const QRectF pie(5, 5, side, side);
    double start = 90.0 * 16;
    for (const Slice& slice : m_slices)
    {
        // Angles are in sixteenths of a degree, from twelve o'clock (1440) counterclockwise.
        // Values 1 and 3 span 1440 and 4320. Rounding happens only when drawing, so errors do not
        // add up in start.
        const double span = 360.0 * 16 * slice.value / total;
        painter.setPen(Qt::NoPen);
        painter.setBrush(slice.colour);
        painter.drawPie(pie, static_cast<int>(std::lround(start)), static_cast<int>(std::lround(span)));
        start += span;
    }
    int y = 10;
    for (const Slice& slice : m_slices)
    {
        painter.setBrush(slice.colour);
        painter.drawRect(side + 20, y, 12, 12);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(side + 38, y + 11, QStringLiteral("%1: %2").arg(slice.name).arg(slice.value, 0, 'f', 0));
        painter.setPen(Qt::NoPen);
        y += 20;
    }
}
} // namespace OxelGUIToolkit
