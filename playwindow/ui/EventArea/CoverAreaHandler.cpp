/*
 * Keeps a single cover rectangle that the mouse can draw, move and resize inside the play area. A
 * press picks the kind of drag, each move shifts one or both of two stored corners and rebuilds
 * the cover from them, and the release ends the drag; the cursor argument is filled in along the
 * way. Each change is sent out through SignalDrawRegin, an empty list meaning nothing to show. The
 * play area has to be set first, since points and handles are clamped to it, and GetCornerRect
 * must follow each change of the cover because hit tests read the handles.
 */
#include "playwindow/ui/EventArea/CoverAreaHandler.h"

#include <QtGui/QCursor>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace
{
constexpr std::int32_t kCoverColour = 255;
constexpr std::int32_t kRectangleKind = 1;
constexpr std::int32_t kDrawMode = 2;
// The block size of the motion grid.
constexpr int kBlock = 16;

int Clamp(int value, int low, int high)
{
    // With an empty range, where high lies below low, the result is low.
    return std::max(low, std::min(value, high));
}
} // namespace

CCoverAreaHandler::CCoverAreaHandler(QWidget* parent) : QObject(parent)
{
    // Gives each handle an entry, null at first, which contains no point; the loop relies on the
    // handle values being consecutive.
    for (int corner = CornerTopLeft; corner <= CornerLeft; ++corner)
    {
        m_mapCornerRect.insert(static_cast<CoverCorner>(corner), QRect());
    }
}

CCoverAreaHandler::~CCoverAreaHandler() = default;

void CCoverAreaHandler::SetPlayArea(QRect area)
{
    m_rcPlayArea = area;
    EmitCover();
}

// The rectangle is taken as given; only its handles are fitted to the play area.
void CCoverAreaHandler::SetCoverArea(QRect area)
{
    m_rcCover = area;
    GetCornerRect();
    EmitCover();
}

void CCoverAreaHandler::SetWholeAreaEnable(bool on)
{
    // Copies the play area as it is now; a later SetPlayArea leaves the cover unchanged.
    m_rcCover = on ? m_rcPlayArea : QRect();
    GetCornerRect();
    EmitCover();
}

QRect CCoverAreaHandler::GetCoverArea() const
{
    return m_rcCover;
}

void CCoverAreaHandler::DeleteCoverArea()
{
    m_rcCover = QRect();
    GetCornerRect();
    emit SignalDrawRegin(QVector<Medrion::Sharp>());
}

void CCoverAreaHandler::MouseLeftButtonPress(QPoint point, QCursor& cursor)
{
    // Outside the play area neither the cursor nor the drag state changes.
    if (!m_rcPlayArea.contains(point))
    {
        return;
    }
    cursor = QCursor();
    // A cover only one pixel wide or high counts as none, so the press starts a new one.
    if (!IsValidRect(m_rcCover))
    {
        // Drawn from here; nothing to show until the pointer moves.
        m_bCreating = true;
        m_bDragging = true;
        m_ptPress = m_ptLast = m_ptFixedCorner = m_ptMovingCorner = point;
        return;
    }
    // Handles are tested before the body because they overlap its border; the other way round, a
    // press there would move the cover instead of resizing it.
    m_eCorner = CornerAt(point);
    if (m_eCorner != CornerNone)
    {
        cursor = GetMouseCursorByCornerType(m_eCorner);
    }
    else if (m_rcCover.contains(point))
    {
        cursor = QCursor(Qt::ClosedHandCursor);
    }
    else
    {
        // One cover only: a second one cannot be started beside it.
        return;
    }
    m_bDragging = true;
    m_ptPress = m_ptLast = point;
    // For moving and resizing these are simply the top left and bottom right corners, and a resize
    // may change either of them.
    m_ptFixedCorner = m_rcCover.topLeft();
    m_ptMovingCorner = m_rcCover.bottomRight();
}

void CCoverAreaHandler::MouseMove(QPoint point, QCursor& cursor)
{
    // During a drag the handle chosen at the press stays in force, even when the pointer runs
    // ahead of it.
    if (!m_bDragging)
    {
        m_eCorner = CornerAt(point);
    }
    if (m_eCorner != CornerNone)
    {
        cursor = GetMouseCursorByCornerType(m_eCorner);
    }
    else if (m_rcCover.contains(point))
    {
        cursor = QCursor(m_bDragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    }
    else
    {
        cursor = QCursor();
    }
    if (!m_bDragging)
    {
        return;
    }
    // A pointer beyond the border counts as being on it, so the differences below are taken
    // between clamped points.
    AdjustPoint(point);
    m_ptCurrent = point;
    int dx = m_ptCurrent.x() - m_ptLast.x();
    int dy = m_ptCurrent.y() - m_ptLast.y();
    if (m_bCreating)
    {
        m_ptMovingCorner = m_ptCurrent;
        m_rcCover = CreateRectByCorner(m_ptFixedCorner, m_ptCurrent);
    }
    else if (m_eCorner == CornerNone)
    {
        // Moved whole, stopping at the play area's border with its size kept.
        if (dx < 0)
        {
            // With the play area starting at 0 and the cover at 10, a movement of -15 is cut to
            // -10.
            dx = std::max(dx, m_rcPlayArea.left() - m_rcCover.left());
        }
        else if (dx > 0)
        {
            dx = std::min(dx, m_rcPlayArea.right() - m_rcCover.right());
        }
        if (dy < 0)
        {
            dy = std::max(dy, m_rcPlayArea.top() - m_rcCover.top());
        }
        else if (dy > 0)
        {
            dy = std::min(dy, m_rcPlayArea.bottom() - m_rcCover.bottom());
        }
        m_ptFixedCorner += QPoint(dx, dy);
        m_ptMovingCorner += QPoint(dx, dy);
        m_rcCover = CreateRectByCorner(m_ptFixedCorner, m_ptMovingCorner);
    }
    else
    {
        // The sides follow the pointer's movement and may cross each other: the rectangle then flips.
        QPoint& fixed = m_ptFixedCorner;
        QPoint& moving = m_ptMovingCorner;
        // The fixed corner carries the left and top sides, the moving one the right and bottom. On
        // a cover from 10 to 20, pulling the left handle 15 to the right puts that side at 25, and
        // the rebuilt rectangle runs from 20 to 25.
        switch (m_eCorner)
        {
        case CornerTopLeft:
            fixed += QPoint(dx, dy);
            break;
        case CornerTop:
            fixed.ry() += dy;
            break;
        case CornerTopRight:
            fixed.ry() += dy;
            moving.rx() += dx;
            break;
        case CornerRight:
            moving.rx() += dx;
            break;
        case CornerBottomRight:
            moving += QPoint(dx, dy);
            break;
        case CornerBottom:
            moving.ry() += dy;
            break;
        case CornerBottomLeft:
            fixed.rx() += dx;
            moving.ry() += dy;
            break;
        case CornerLeft:
            fixed.rx() += dx;
            break;
        case CornerNone:
            break;
        }
        // A handle can be gripped a few pixels beside the side it moves, so a side may pass the
        // border although the pointer was clamped.
        AdjustPoint(fixed);
        AdjustPoint(moving);
        m_rcCover = CreateRectByCorner(fixed, moving);
    }
    GetCornerRect();
    m_ptLast = m_ptCurrent;
    if (m_rcCover.left() <= m_rcCover.right() && m_rcCover.top() <= m_rcCover.bottom())
    {
        EmitCover();
    }
    else
    {
        emit SignalDrawRegin(QVector<Medrion::Sharp>());
    }
}

void CCoverAreaHandler::MouseLeftButtonRelease(QPoint point, QCursor& cursor)
{
    // The cover itself stays as the last move left it; only the drag state is cleared, and the
    // handle and cursor are worked out afresh for hovering.
    m_bCreating = false;
    m_bDragging = false;
    m_ptFixedCorner = m_ptMovingCorner = QPoint(0, 0);
    m_eCorner = CornerAt(point);
    if (m_eCorner != CornerNone)
    {
        cursor = GetMouseCursorByCornerType(m_eCorner);
    }
    else if (m_rcCover.contains(point))
    {
        cursor = QCursor(Qt::ClosedHandCursor);
    }
    else
    {
        cursor = QCursor();
    }
}

void CCoverAreaHandler::GetCornerRect()
{
    // Cleared first, so a cover that is gone or too small leaves no old handles to be hit.
    for (QRect& handle : m_mapCornerRect)
    {
        handle = QRect();
    }
    if (!IsValidRect(m_rcCover))
    {
        return;
    }
    const int l = m_rcCover.left();
    const int t = m_rcCover.top();
    const int r = m_rcCover.right();
    const int b = m_rcCover.bottom();
    // A handle moves inward where the play area's border is closer than its size.
    const int dl = std::min(l - m_rcPlayArea.left(), 4);
    const int dt = std::min(t - m_rcPlayArea.top(), 4);
    const int dr = std::min(m_rcPlayArea.right() - r, 4);
    const int db = std::min(m_rcPlayArea.bottom() - b, 4);
    // The middle of the side: 10 to 20 gives 10 + 11 / 2 = 15.
    const int mx = l + (r - l + 1) / 2;
    const int my = t + (b - t + 1) / 2;
    // With the play area's left at 0, a cover starting at 100 gets its left handles at 96 to 100,
    // just outside; one starting at 0 gets them at 0 to 4, inside.
    const int leftFrom = l - dl;
    const int topFrom = t - dt;
    const int rightTo = r + dr;
    const int bottomTo = b + db;
    const struct
    {
        CoverCorner corner;
        int x1, x2, y1, y2;
    } handles[] = {
        {CornerTopLeft, leftFrom, leftFrom + 4, topFrom, topFrom + 4},
        {CornerTop, mx - 2, mx + 2, topFrom, topFrom + 4},
        {CornerTopRight, rightTo - 4, rightTo, topFrom, topFrom + 4},
        {CornerRight, rightTo - 4, rightTo, my - 2, my + 2},
        {CornerBottomRight, rightTo - 4, rightTo, bottomTo - 4, bottomTo},
        {CornerBottom, mx - 2, mx + 2, bottomTo - 4, bottomTo},
        {CornerBottomLeft, leftFrom, leftFrom + 4, bottomTo - 4, bottomTo},
        {CornerLeft, leftFrom, leftFrom + 4, my - 2, my + 2},
    };
    for (const auto& handle : handles)
    {
        QRect rect(QPoint(handle.x1, handle.y1), QPoint(handle.x2, handle.y2));
        AdjustRect(rect);
        m_mapCornerRect[handle.corner] = rect;
    }
}

void CCoverAreaHandler::AdjustRect(QRect& rect) const
{
    const int left = Clamp(rect.left(), m_rcPlayArea.left(), m_rcPlayArea.right());
    const int right = Clamp(rect.right(), m_rcPlayArea.left(), m_rcPlayArea.right());
    const int top = Clamp(rect.top(), m_rcPlayArea.top(), m_rcPlayArea.bottom());
    const int bottom = Clamp(rect.bottom(), m_rcPlayArea.top(), m_rcPlayArea.bottom());
    // A handle squeezed to a line becomes null, so it can no longer be hit.
    if (left == right || top == bottom)
    {
        rect = QRect();
        return;
    }
    rect = CreateRectByCorner(QPoint(left, top), QPoint(right, bottom));
}

QCursor CCoverAreaHandler::GetMouseCursorByCornerType(CoverCorner corner) const
{
    switch (corner)
    {
    case CornerTopLeft:
    case CornerBottomRight:
        return QCursor(Qt::SizeFDiagCursor);
    case CornerTop:
    case CornerBottom:
        return QCursor(Qt::SizeVerCursor);
    case CornerTopRight:
    case CornerBottomLeft:
        return QCursor(Qt::SizeBDiagCursor);
    case CornerRight:
    case CornerLeft:
        return QCursor(Qt::SizeHorCursor);
    case CornerNone:
        break;
    }
    return QCursor();
}

bool CCoverAreaHandler::IsValidRect(QRect rect) const
{
    // Both ends of a QRect are inclusive, so left equal to right is one pixel; at least two are
    // needed each way.
    return rect.left() < rect.right() && rect.top() < rect.bottom();
}

void CCoverAreaHandler::AdjustPoint(QPoint& point) const
{
    point.setX(Clamp(point.x(), m_rcPlayArea.left(), m_rcPlayArea.right()));
    point.setY(Clamp(point.y(), m_rcPlayArea.top(), m_rcPlayArea.bottom()));
}

QRect CCoverAreaHandler::CreateRectByCorner(QPoint first, QPoint second) const
{
    // Puts any two opposite corners in order, which lets a drag run in any direction.
    return QRect(QPoint(std::min(first.x(), second.x()), std::min(first.y(), second.y())),
                 QPoint(std::max(first.x(), second.x()), std::max(first.y(), second.y())));
}

// Nothing is painted here; the cover reaches the display as a shape through SignalDrawRegin.
void CCoverAreaHandler::Draw(void*& /*context*/) {}

CCoverAreaHandler::CoverCorner CCoverAreaHandler::CornerAt(QPoint point) const
{
    // The map runs in key order, so where the handles of a small cover overlap, the lowest corner
    // value wins.
    for (auto it = m_mapCornerRect.cbegin(); it != m_mapCornerRect.cend(); ++it)
    {
        if (it.value().contains(point))
        {
            return it.key();
        }
    }
    return CornerNone;
}

void CCoverAreaHandler::EmitCover()
{
    // Null means zero width and height, so a cover of a single pixel is still sent although
    // IsValidRect refuses it.
    if (m_rcCover.isNull())
    {
        emit SignalDrawRegin(QVector<Medrion::Sharp>());
        return;
    }
    Medrion::Sharp shape;
    shape.iType = kRectangleKind;
    shape.iColor = kCoverColour;
    shape.vecPoints.push_back(Medrion::SharpPoint{m_rcCover.left(), m_rcCover.top()});
    shape.vecPoints.push_back(Medrion::SharpPoint{m_rcCover.right(), m_rcCover.bottom()});
    // Only whole blocks count: a height of 100 pixels gives 6 rows, and one below 16 gives 0.
    shape.iRows = (m_rcCover.bottom() - m_rcCover.top() + 1) / kBlock;
    shape.iColumns = (m_rcCover.right() - m_rcCover.left() + 1) / kBlock;
    shape.iMode = kDrawMode;
    emit SignalDrawRegin(QVector<Medrion::Sharp>{shape});
}
