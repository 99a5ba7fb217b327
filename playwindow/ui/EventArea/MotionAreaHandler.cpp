#include "playwindow/ui/EventArea/MotionAreaHandler.h"

#include <QtWidgets/QWidget>

#include <algorithm>

namespace
{
constexpr std::int32_t kGridColour = 255;
constexpr std::int32_t kDragBoxColour = 0;
constexpr std::int32_t kRectangleKind = 1;
constexpr std::int32_t kDrawMode = 2;

Medrion::Sharp Rectangle(std::int32_t colour, bool box, QPoint first, QPoint second)
{
    Medrion::Sharp shape;
    shape.iType = kRectangleKind;
    shape.bBoxFlag = box;
    shape.iColor = colour;
    shape.vecPoints.push_back(Medrion::SharpPoint{first.x(), first.y()});
    shape.vecPoints.push_back(Medrion::SharpPoint{second.x(), second.y()});
    shape.iMode = kDrawMode;
    return shape;
}
} // namespace

CMotionAreaHandler::CMotionAreaHandler(QWidget* parent) : QObject(parent) {}

CMotionAreaHandler::~CMotionAreaHandler() = default;

void CMotionAreaHandler::SetGridInfo(QRect area, int rows, int columns)
{
    m_rcArea = area;
    m_vecCells.clear();
    m_vecCellRects.clear();
    if (rows < 1 || columns < 1)
    {
        m_iRows = m_iColumns = 0;
        m_iCellWidth = m_iLastColumnWidth = m_iCellHeight = m_iLastRowHeight = 0;
        EmitGrid();
        return;
    }
    m_iRows = rows;
    m_iColumns = columns;
    const int width = area.right() - area.left() + 1;
    const int height = area.bottom() - area.top() + 1;
    m_iCellWidth = width / columns;
    m_iLastColumnWidth = width - (columns - 1) * m_iCellWidth;
    m_iCellHeight = height / rows;
    m_iLastRowHeight = height - (rows - 1) * m_iCellHeight;
    m_vecCells.fill(false, rows * columns);
    m_vecCellRects.reserve(rows * columns);
    // The editor's areas start at (0, 0), so the cells are laid out from there.
    for (int row = 0; row < rows; ++row)
    {
        const int y = row * m_iCellHeight;
        const int h = row == rows - 1 ? m_iLastRowHeight : m_iCellHeight;
        for (int column = 0; column < columns; ++column)
        {
            const int x = column * m_iCellWidth;
            const int w = column == columns - 1 ? m_iLastColumnWidth : m_iCellWidth;
            m_vecCellRects.push_back(QRect(QPoint(x, y), QPoint(x + w - 1, y + h - 1)));
        }
    }
    EmitGrid();
}

void CMotionAreaHandler::SetCellInfo(const QVector<bool>& cells)
{
    if (cells.size() != m_iRows * m_iColumns)
    {
        return;
    }
    m_vecCells = cells;
    EmitGrid();
}

void CMotionAreaHandler::GetCellInfo(QVector<bool>& cells) const
{
    cells = m_vecCells;
}

void CMotionAreaHandler::SetAllCellEnable(bool on)
{
    m_vecCells.fill(on);
    if (on)
    {
        EmitGrid();
    }
    else
    {
        emit SignalDrawRegin(QVector<Medrion::Sharp>());
    }
}

int CMotionAreaHandler::GetCellPosition(QPoint point) const
{
    for (int index = 0; index < m_vecCellRects.size(); ++index)
    {
        if (m_vecCellRects[index].contains(point))
        {
            return index;
        }
    }
    return -1;
}

int CMotionAreaHandler::DragBegin(QPoint point)
{
    const int index = GetCellPosition(point);
    if (index >= 0)
    {
        m_bDragging = true;
        m_ptDragStart = point;
    }
    return index;
}

void CMotionAreaHandler::DragMove(QPoint point)
{
    const QPoint clamped = ClampToArea(point);
    if (GetCellPosition(clamped) < 0)
    {
        return;
    }
    m_ptCurrent = clamped;
    if (!m_bDragging)
    {
        return;
    }
    QVector<Medrion::Sharp> shapes;
    shapes.push_back(GridShape());
    shapes.push_back(Rectangle(kDragBoxColour, true, m_ptDragStart, m_ptCurrent));
    emit SignalDrawRegin(shapes);
}

void CMotionAreaHandler::DragEnd(QPoint point)
{
    if (!m_bDragging)
    {
        return;
    }
    m_bDragging = false;
    const int first = GetCellPosition(m_ptDragStart);
    const int last = GetCellPosition(ClampToArea(point));
    if (first >= 0 && last >= 0)
    {
        // The whole block takes the opposite of the cell the drag started on.
        const bool value = !m_vecCells[first];
        const int rowFrom = std::min(first / m_iColumns, last / m_iColumns);
        const int rowTo = std::max(first / m_iColumns, last / m_iColumns);
        const int columnFrom = std::min(first % m_iColumns, last % m_iColumns);
        const int columnTo = std::max(first % m_iColumns, last % m_iColumns);
        for (int row = rowFrom; row <= rowTo; ++row)
        {
            for (int column = columnFrom; column <= columnTo; ++column)
            {
                m_vecCells[row * m_iColumns + column] = value;
            }
        }
    }
    EmitGrid();
}

void CMotionAreaHandler::Draw(void*& /*context*/) {}

QPoint CMotionAreaHandler::ClampToArea(QPoint point) const
{
    return QPoint(std::max(m_rcArea.left(), std::min(point.x(), m_rcArea.right())),
                  std::max(m_rcArea.top(), std::min(point.y(), m_rcArea.bottom())));
}

Medrion::Sharp CMotionAreaHandler::GridShape() const
{
    Medrion::Sharp shape = Rectangle(kGridColour, false, m_rcArea.topLeft(), m_rcArea.bottomRight());
    shape.iRows = m_iRows;
    shape.iColumns = m_iColumns;
    shape.vecCells.reserve(m_vecCells.size());
    for (const bool on : m_vecCells)
    {
        shape.vecCells.push_back(on ? 1 : 0);
    }
    return shape;
}

void CMotionAreaHandler::EmitGrid()
{
    // An empty grid clears what the last grid drew.
    emit SignalDrawRegin(m_vecCells.isEmpty() ? QVector<Medrion::Sharp>() : QVector<Medrion::Sharp>{GridShape()});
}
