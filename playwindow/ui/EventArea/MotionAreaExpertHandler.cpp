#include "playwindow/ui/EventArea/MotionAreaExpertHandler.h"

#include <QtWidgets/QWidget>

#include <algorithm>
#include <utility>

namespace
{
constexpr std::int32_t kAreaColour = 0xFF0000;
constexpr std::int32_t kRectangleKind = 1;
constexpr std::int32_t kDrawMode = 2;
constexpr int kHandleCount = 8;

int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

// Edge at 0 or less goes to 0, at or past the limit to the limit.
int ClampEdge(int value, int limit)
{
    if (value <= 0)
    {
        return 0;
    }
    return value >= limit ? limit : value;
}

// Moves without changing the size, stopping at 0 and at the given last right and bottom.
void Shift(QRect& rect, int dx, int dy, int lastRight, int lastBottom)
{
    if (rect.left() + dx <= 0)
    {
        rect.moveLeft(0);
    }
    else if (rect.right() + dx > lastRight)
    {
        rect.moveRight(lastRight);
    }
    else
    {
        rect.translate(dx, 0);
    }
    if (rect.top() + dy <= 0)
    {
        rect.moveTop(0);
    }
    else if (rect.bottom() + dy > lastBottom)
    {
        rect.moveBottom(lastBottom);
    }
    else
    {
        rect.translate(0, dy);
    }
}

// Left <= right and top <= bottom, also for a rectangle one pixel past empty, which QRect::normalized keeps
// inverted. An empty slot stays empty.
QRect Ordered(const QRect& rect)
{
    if (rect.isNull())
    {
        return rect;
    }
    int left = rect.left();
    int right = rect.right();
    int top = rect.top();
    int bottom = rect.bottom();
    if (left > right)
    {
        std::swap(left, right);
    }
    if (top > bottom)
    {
        std::swap(top, bottom);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
} // namespace

CMotionAreaExpertHandler::CMotionAreaExpertHandler(QWidget* parent) : QObject(parent) {}

CMotionAreaExpertHandler::~CMotionAreaExpertHandler() = default;

void CMotionAreaExpertHandler::SetAreaInfo(QRect area)
{
    m_iAreaWidth = area.right() - area.left() + 1;
    m_iAreaHeight = area.bottom() - area.top() + 1;
}

void CMotionAreaExpertHandler::SetRoiIndex(int index)
{
    m_iRoiIndex = index;
    m_iCurIndex = index;
}

int CMotionAreaExpertHandler::GetEmptyRect() const
{
    return m_iRoiIndex;
}

bool CMotionAreaExpertHandler::RectValid(int index) const
{
    if (!IsSlot(index))
    {
        return false;
    }
    const QRect& rect = m_rcArea[index];
    return rect.left() < rect.right() && rect.top() < rect.bottom();
}

int CMotionAreaExpertHandler::GetValidRectCount() const
{
    int count = 0;
    for (int index = 0; index < MAX_AREA_NUM; ++index)
    {
        count += RectValid(index) ? 1 : 0;
    }
    return count;
}

void CMotionAreaExpertHandler::DeleteArea(int index)
{
    if (!IsSlot(index))
    {
        return;
    }
    Forget(index);
    m_rcArea[index] = QRect();
    EmitAreas();
}

void CMotionAreaExpertHandler::DeleteAll()
{
    for (int index = 0; index < MAX_AREA_NUM; ++index)
    {
        Forget(index);
        m_rcArea[index] = QRect();
    }
    emit SignalDrawRegin(QVector<Medrion::Sharp>());
}

void CMotionAreaExpertHandler::DragBegin(QPoint point)
{
    if (m_iResizeIndex >= 0)
    {
        m_bResizePressed = true;
        m_ptResize = point;
        return;
    }
    for (int index = 0; index < MAX_AREA_NUM; ++index)
    {
        if (m_rcArea[index].contains(point))
        {
            m_iMoveIndex = m_iCurIndex = index;
            m_ptMove = point;
            return;
        }
    }
    if (m_iMoveIndex >= 0)
    {
        m_ptMove = point;
        return;
    }
    m_iCurIndex = -1;
    const int slot = m_iRoiIndex;
    if (!IsSlot(slot) || RectValid(slot) || GetValidRectCount() >= MAX_VALID_AREA_NUM)
    {
        return;
    }
    m_bCreating = true;
    m_iCreateIndex = slot;
    m_rcArea[slot] = QRect(point, point);
    m_ptCreateStart = point;
    m_iCurIndex = slot;
}

void CMotionAreaExpertHandler::DragMove(QPoint point)
{
    if (m_bCreating)
    {
        const QPoint clamped = ClampToArea(point);
        m_rcArea[m_iCreateIndex].setRight(clamped.x());
        m_rcArea[m_iCreateIndex].setBottom(clamped.y());
        EmitAreas();
        return;
    }
    if (m_iMoveIndex >= 0)
    {
        if (m_iMoveIndex == m_iRoiIndex)
        {
            // Rectangles here may reach the area's width and height themselves.
            Shift(m_rcArea[m_iMoveIndex], point.x() - m_ptMove.x(), point.y() - m_ptMove.y(), m_iAreaWidth,
                  m_iAreaHeight);
        }
        m_ptMove = point;
        EmitAreas();
        return;
    }
    if (m_iResizeIndex >= 0 && m_bResizePressed)
    {
        const int dx = point.x() - m_ptResize.x();
        const int dy = point.y() - m_ptResize.y();
        m_ptResize = point;
        QRect& rect = m_rcArea[m_iResizeIndex];
        int left = rect.left();
        int top = rect.top();
        int right = rect.right();
        int bottom = rect.bottom();
        switch (m_iResizeHandle)
        {
        case 0:
            left += dx;
            top += dy;
            break;
        case 1:
            left += dx;
            bottom += dy;
            break;
        case 2:
            top += dy;
            right += dx;
            break;
        case 3:
            right += dx;
            bottom += dy;
            break;
        case 4:
            left += dx;
            break;
        case 5:
            top += dy;
            break;
        case 6:
            right += dx;
            break;
        case 7:
            bottom += dy;
            break;
        default:
            break;
        }
        // The new size is drawn by the next emission, after the release.
        rect = QRect(QPoint(ClampEdge(left, m_iAreaWidth), ClampEdge(top, m_iAreaHeight)),
                     QPoint(ClampEdge(right, m_iAreaWidth), ClampEdge(bottom, m_iAreaHeight)));
        return;
    }
    ReadyForZoom(point);
    EmitAreas();
}

void CMotionAreaExpertHandler::DragEnd(QPoint point)
{
    if (m_iResizeIndex >= 0)
    {
        m_rcArea[m_iResizeIndex] = Ordered(m_rcArea[m_iResizeIndex]);
        m_iResizeIndex = -1;
        m_bResizePressed = false;
        m_iResizeHandle = -1;
        return;
    }
    if (m_iMoveIndex >= 0)
    {
        m_iMoveIndex = -1;
        return;
    }
    if (m_bCreating)
    {
        m_ptCreateEnd = ClampToArea(point);
        const QRect drawn = Ordered(QRect(m_ptCreateStart, m_ptCreateEnd));
        if (drawn.left() < drawn.right() && drawn.top() < drawn.bottom())
        {
            m_rcArea[m_iCreateIndex] = drawn;
        }
        else
        {
            m_iCurIndex = -1;
        }
        m_bCreating = false;
    }
    EmitAreas();
}

void CMotionAreaExpertHandler::ReadyForZoom(QPoint point)
{
    if (!IsSlot(m_iCurIndex))
    {
        m_iResizeIndex = m_iResizeHandle = -1;
        return;
    }
    const QRect& rect = m_rcArea[m_iCurIndex];
    if (rect.width() < 2 || rect.height() < 2)
    {
        m_iCurIndex = -1;
        return;
    }
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.right();
    const int b = rect.bottom();
    const int cx = (l + r) / 2;
    const int cy = (t + b) / 2;
    // 4 x 4 squares just outside the corners and edge middles, in the order tested.
    const QPoint handles[kHandleCount] = {
        {l - 4, t - 4}, {l - 4, b}, {r, t - 4}, {r, b}, {l - 4, cy - 2}, {cx - 2, t - 4}, {r, cy - 2}, {cx - 2, b},
    };
    m_iResizeHandle = -1;
    for (int handle = 0; handle < kHandleCount; ++handle)
    {
        if (QRect(handles[handle], QSize(4, 4)).contains(point))
        {
            m_iResizeHandle = handle;
            break;
        }
    }
    m_iResizeIndex = m_iResizeHandle >= 0 ? m_iCurIndex : -1;
}

void CMotionAreaExpertHandler::MoveRect(QRect& rect, int dx, int dy, int width, int height)
{
    Shift(rect, dx, dy, width - 1, height - 1);
}

void CMotionAreaExpertHandler::Draw(void*& /*context*/) {}

void CMotionAreaExpertHandler::Forget(int index)
{
    // A drag still holding the slot would bring a rectangle back into it.
    if (m_iResizeIndex == index)
    {
        m_iResizeIndex = m_iResizeHandle = -1;
        m_bResizePressed = false;
    }
    if (m_iMoveIndex == index)
    {
        m_iMoveIndex = -1;
    }
    if (m_bCreating && m_iCreateIndex == index)
    {
        m_bCreating = false;
    }
}

bool CMotionAreaExpertHandler::IsSlot(int index)
{
    return index >= 0 && index < MAX_AREA_NUM;
}

QPoint CMotionAreaExpertHandler::ClampToArea(QPoint point) const
{
    return QPoint(Clamp(point.x(), 0, m_iAreaWidth), Clamp(point.y(), 0, m_iAreaHeight));
}

void CMotionAreaExpertHandler::EmitAreas()
{
    QVector<Medrion::Sharp> shapes;
    for (const QRect& rect : m_rcArea)
    {
        if (rect.isNull())
        {
            continue;
        }
        Medrion::Sharp shape;
        shape.iType = kRectangleKind;
        shape.iColor = kAreaColour;
        shape.vecPoints.push_back(Medrion::SharpPoint{rect.left(), rect.top()});
        shape.vecPoints.push_back(Medrion::SharpPoint{rect.right(), rect.bottom()});
        shape.iMode = kDrawMode;
        shapes.push_back(shape);
    }
    emit SignalDrawRegin(shapes);
}
