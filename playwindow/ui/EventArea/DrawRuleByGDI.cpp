/*
 * Answers the geometric questions of the rule holders, such as whether a point is in the area, on
 * a line or unset and whether a polygon is convex, and passes drawing on to its DrawMethod. Tests
 * that take a width and height work in pixels of that area; the null tests compare the stored
 * shares. The tests keep no state, but DrawLine and GetLineRange share the one DrawMethod member
 * and so depend on their order.
 */
#include "playwindow/ui/EventArea/DrawRuleByGDI.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>

#include <algorithm>
#include <cmath>

namespace
{
// Pixels the box reaches beyond the end point, so a click just past the end still finds the line.
constexpr int kEndMargin = 4;
// Pixels a click's detour may add to the segment.
constexpr float kMaxDetour = 1.0f;

float Distance(float x1, float y1, float x2, float y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}
} // namespace

bool DrawRuleByGDI::CheckCurPointRange(QPoint& point, int width, int height)
{
    return point.x() >= 0 && point.x() <= width && point.y() >= 0 && point.y() <= height;
}

bool DrawRuleByGDI::CheckPointInLine(QPoint& point, tagOXEL_LINE_SEGMENT& segment, int width, int height)
{
    const float ax = segment.struStart.fX * width;
    const float ay = segment.struStart.fY * height;
    const float bx = segment.struEnd.fX * width;
    const float by = segment.struEnd.fY * height;
    const int iAx = static_cast<int>(ax);
    const int iAy = static_cast<int>(ay);
    const int iBx = static_cast<int>(bx);
    const int iBy = static_cast<int>(by);

    // The margin also gives a level or upright line a box with some area. QRect leaves out the far
    // bounds, so a line from (10, 50) to (110, 50) gets x 10 to 113 and y 46 to 53.
    const int iLeft = std::min(iAx, iBx - kEndMargin);
    const int iRight = std::max(iAx, iBx + kEndMargin);
    const int iTop = std::min(iAy, iBy - kEndMargin);
    const int iBottom = std::max(iAy, iBy + kEndMargin);
    if (!QRect(iLeft, iTop, iRight - iLeft, iBottom - iTop).contains(point))
    {
        return false;
    }
    const float px = static_cast<float>(point.x());
    const float py = static_cast<float>(point.y());
    // Zero on the segment and growing with the distance from it. From (0, 0) to (60, 80), length
    // 100, a click at (34, 37) adds about 0.5 and hits, while one at (38, 34) adds about 2 and
    // misses.
    const float fDetour = Distance(px, py, ax, ay) + Distance(px, py, bx, by) - Distance(ax, ay, bx, by);
    return std::fabs(fDetour) <= kMaxDetour;
}

void DrawRuleByGDI::CheckPointRange(QPoint& point, int width, int height)
{
    m_drawMethod.CheckPointRange(point, width, height);
}

bool DrawRuleByGDI::CheckPointNull(tagOXEL_POINT& point)
{
    // An exact comparison with the zeros of a cleared point; a point placed exactly in the
    // top-left corner counts as null as well.
    return point.fX == 0.0f && point.fY == 0.0f;
}

bool DrawRuleByGDI::CheckLineNull(tagOXEL_LINE_EX& line)
{
    return CheckPointNull(line.struStart) && CheckPointNull(line.struEnd);
}

bool DrawRuleByGDI::CheckPolygonNull(tagOXEL_POLYGON_EX& polygon)
{
    // The count is not looked at: a polygon is empty by its points.
    return std::all_of(std::begin(polygon.struPos), std::end(polygon.struPos),
                       [this](tagOXEL_POINT& point) { return CheckPointNull(point); });
}

bool DrawRuleByGDI::CheckPolygonConvexity(tagOXEL_POLYGON_EX& polygon, int width, int height)
{
    const int iCount = static_cast<int>(polygon.dwPointNum);
    // The limit of four also rules out a star, which turns one way at five corners and still
    // crosses itself.
    if (iCount < 3 || iCount > 4)
    {
        return false;
    }
    int iSign = 0;
    for (int i = 0; i < iCount; ++i)
    {
        const QPoint p0(static_cast<int>(polygon.struPos[i].fX * width),
                        static_cast<int>(polygon.struPos[i].fY * height));
        const tagOXEL_POINT& n1 = polygon.struPos[(i + 1) % iCount];
        const tagOXEL_POINT& n2 = polygon.struPos[(i + 2) % iCount];
        const QPoint p1(static_cast<int>(n1.fX * width), static_cast<int>(n1.fY * height));
        const QPoint p2(static_cast<int>(n2.fX * width), static_cast<int>(n2.fY * height));
        // The turn from one edge into the next. The square (0, 0), (10, 0), (10, 10), (0, 10)
        // gives 100 at each corner; visiting the same corners crosswise changes the sign on the
        // way and is refused.
        const int iTurn = det(p1.x() - p0.x(), p1.y() - p0.y(), p2.x() - p1.x(), p2.y() - p1.y());
        // Corners in a straight line, or points falling on the same pixel, say nothing about the
        // direction and are passed over.
        if (iTurn == 0)
        {
            continue;
        }
        const int iTurnSign = iTurn > 0 ? 1 : -1;
        if (iSign != 0 && iTurnSign != iSign)
        {
            return false;
        }
        iSign = iTurnSign;
    }
    // Still zero when no corner turned at all: the points lie on one line and enclose nothing.
    return iSign != 0;
}

int DrawRuleByGDI::det(int a, int b, int c, int d)
{
    // Cross product of the edges (a, b) and (c, d); with y growing downward a positive value is a
    // clockwise turn on the screen.
    return a * d - b * c;
}

void DrawRuleByGDI::DrawLine(void* ctx, tagOXEL_LINE_EX& line, int width, int height, int direction, int mode)
{
    m_drawMethod.DrawLine(ctx, line, width, height, direction, mode);
}

void DrawRuleByGDI::DrawPolygon(void* ctx, tagOXEL_POLYGON_EX& polygon, int width, int height)
{
    m_drawMethod.DrawPolygon(ctx, polygon, width, height);
}

void DrawRuleByGDI::CreateDrawLabelRect(tagOXEL_POINT& point, tagOXEL_VCA_RECT& rect)
{
    m_drawMethod.CreateDrawLabelRect(point, rect);
}

void DrawRuleByGDI::DrawString(void* ctx, QString& text, tagOXEL_VCA_RECT& rect, int width, int height)
{
    m_drawMethod.DrawString(ctx, text, rect, width, height);
}

void DrawRuleByGDI::GetLineRange(QVector<tagOXEL_POINT>& range)
{
    // Gives the corners of the line last drawn through this same object, not through another
    // DrawRuleByGDI.
    m_drawMethod.GetLineRange(range);
}
