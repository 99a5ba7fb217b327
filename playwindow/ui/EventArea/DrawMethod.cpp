/*
 * Draws behaviour-rule lines, arrows and polygons as red segments through the toolkit, turning
 * shares of the picture into pixels on the way. DrawLine orders the two ends, keeps the resulting
 * corners in m_struLineRange and decides which of the two crossing arrows go on to DrawArrow.
 * GetLineRange reads those corners back, so it reports the last line that got past DrawLine's size
 * check. The polygon, label and clamping methods keep no state.
 */
#include "playwindow/ui/EventArea/DrawMethod.h"

#include <OxelGUIToolkit/DrawWithOpenGL.h>

#include <QtCore/QPoint>

#include <algorithm>
#include <cmath>

namespace
{
// The same minimum slope as the editor's lines: a flatter line could not be told from the picture's rows.
constexpr float kMinSlope = 0.007f;
constexpr float kArrowLength = 30.0f;

// Truncates toward zero: 0.5 of a width of 101 gives 50, and a share of 1.0 lands on the width or
// height itself.
QPoint ToPixel(const tagOXEL_POINT& point, int width, int height)
{
    return QPoint(static_cast<int>(point.fX * width), static_cast<int>(point.fY * height));
}

tagOXEL_POINT Offset(const tagOXEL_POINT& point, float dx, float dy)
{
    tagOXEL_POINT moved;
    moved.fX = point.fX + dx;
    moved.fY = point.fY + dy;
    return moved;
}

void BeginRedLines(OxelGUIToolkit::CDrawWithOpenGL& draw)
{
    draw.SetColor(255, 0, 0);
    draw.SetLineWidth(2);
}
} // namespace

void DrawMethod::DrawLine(void* ctx, tagOXEL_LINE_EX& line, int width, int height, int direction, int mode)
{
    if (width == 0 || height == 0)
    {
        return;
    }
    // Ordered by x; the start when both ends share it.
    const bool bRightToLeft = line.struStart.fX > line.struEnd.fX;
    tagOXEL_POINT left = bRightToLeft ? line.struEnd : line.struStart;
    tagOXEL_POINT right = bRightToLeft ? line.struStart : line.struEnd;

    // Measured in shares, before the slope is corrected, and between 0 and a quarter turn. A level
    // line gives 0 and arrows straight up and down; an upright one gives a quarter turn and arrows
    // straight sideways.
    const float fTheta = std::atan2(std::fabs(left.fY - right.fY), std::fabs(left.fX - right.fX));
    if (std::fabs(left.fY - right.fY) < kMinSlope)
    {
        // Only the right end moves. An exactly level line takes the second branch, so a right end
        // at 0.5 becomes 0.493.
        right.fY = (right.fY - left.fY > 0.000001f) ? left.fY + kMinSlope : left.fY - kMinSlope;
    }

    OxelGUIToolkit::CDrawWithOpenGL draw;
    BeginRedLines(draw);
    // A box without thickness: two of the four sides drawn below are single points and the other
    // two lie on each other.
    m_struLineRange[0] = left;
    m_struLineRange[1] = right;
    m_struLineRange[2] = right;
    m_struLineRange[3] = left;
    for (int i = 0; i < 4; ++i)
    {
        draw.DrawLine(ToPixel(m_struLineRange[i], width, height), ToPixel(m_struLineRange[(i + 1) % 4], width, height),
                      width, height);
    }

    tagOXEL_POINT middle;
    middle.fX = (left.fX + right.fX) / 2;
    middle.fY = (left.fY + right.fY) / 2;
    const float dx = kArrowLength * std::sin(fTheta) / width;
    // dx is never negative, so on a sloping line the plus tip lies to the right of the middle. The
    // sign of dy puts it across the line: up when y grows to the right, down when it shrinks.
    const float dy = (right.fY < left.fY ? 1.0f : -1.0f) * kArrowLength * std::cos(fTheta) / height;
    tagOXEL_POINT tipPlus = Offset(middle, dx, dy);
    tagOXEL_POINT tipMinus = Offset(middle, -dx, -dy);
    // A vertical line would otherwise start both arrows on the same pixel column as the line itself.
    const float fStartShift = (left.fX == right.fX) ? 0.5f / width : 0.0f;
    tagOXEL_POINT startPlus = Offset(middle, fStartShift, 0.0f);
    tagOXEL_POINT startMinus = Offset(middle, -fStartShift, 0.0f);

    bool bPlus = false;
    bool bMinus = false;
    if (mode == 2)
    {
        // Slope mode ties the sides to the picture: 1 is the plus tip and 2 the minus tip,
        // whichever end was drawn first.
        bPlus = direction == 0 || direction == 1;
        bMinus = direction == 0 || direction == 2;
    }
    else if (mode == 1)
    {
        // The arrow side follows the order in which the line was drawn.
        const bool bMinusForBToA = (right.fY >= left.fY && bRightToLeft) || (right.fY < left.fY && !bRightToLeft);
        // For a line drawn left to right with growing y, bMinusForBToA is false: direction 2 takes
        // the plus tip and 1 the minus tip. The same line drawn from its other end swaps them.
        if (direction == 0)
        {
            bPlus = bMinus = true;
        }
        else if (direction == 2)
        {
            bMinus = bMinusForBToA;
            bPlus = !bMinusForBToA;
        }
        else if (direction == 1)
        {
            bMinus = !bMinusForBToA;
            bPlus = bMinusForBToA;
        }
    }
    if (bPlus)
    {
        DrawArrow(ctx, startPlus, tipPlus, width, height);
    }
    if (bMinus)
    {
        DrawArrow(ctx, startMinus, tipMinus, width, height);
    }
}

// Draws a closed outline around the arrow: a shaft up to 4 pixels to each side and a head up to
// 12, walked from the base over the tip and back. From base (100, 50) to tip (130, 50) the head
// begins at (112, 50).
void DrawMethod::DrawArrow(void*, tagOXEL_POINT& from, tagOXEL_POINT& to, int width, int height)
{
    const QPoint base = ToPixel(from, width, height);
    const QPoint tip = ToPixel(to, width, height);
    // Equal pixels have no direction; atan2(0, 0) is 0 and would still produce an arrowhead.
    if (base == tip)
    {
        return;
    }
    // A quarter turn past the arrow's direction, so (c, s) points across the shaft, while |s| and
    // |c| are the x and y parts of the shaft's own direction.
    const double a = std::atan2(double(tip.y() - base.y()), double(tip.x() - base.x())) + 1.5707963;
    const double c = std::cos(a);
    const double s = std::sin(a);
    // 18 pixels back from the tip toward the base.
    const int iBackX = (base.x() >= tip.x()) ? 1 : -1;
    const int iBackY = (base.y() >= tip.y()) ? 1 : -1;
    const QPoint head(static_cast<int>(tip.x() + iBackX * 18 * std::fabs(s)),
                      static_cast<int>(tip.y() + iBackY * 18 * std::fabs(c)));
    const QPoint side4(static_cast<int>(4 * c), static_cast<int>(4 * s));
    const QPoint side12(static_cast<int>(12 * c), static_cast<int>(12 * s));

    const QPoint outline[] = {base,          base + side4, head + side4, head + side12, tip,
                              head - side12, head - side4, base - side4, base};
    OxelGUIToolkit::CDrawWithOpenGL draw;
    BeginRedLines(draw);
    for (int i = 0; i + 1 < int(sizeof(outline) / sizeof(outline[0])); ++i)
    {
        draw.DrawLine(outline[i], outline[i + 1], width, height);
    }
}

void DrawMethod::DrawPolygon(void*, tagOXEL_POLYGON_EX& polygon, int width, int height)
{
    const int iCount = static_cast<int>(polygon.dwPointNum);
    // More than four points would make the loop below read past struPos.
    if (iCount < 2 || iCount > 4)
    {
        return;
    }
    OxelGUIToolkit::CDrawWithOpenGL draw;
    BeginRedLines(draw);
    // Two points make one segment; three and four a closed outline.
    const int iSegments = (iCount == 2) ? 1 : iCount;
    for (int i = 0; i < iSegments; ++i)
    {
        draw.DrawLine(ToPixel(polygon.struPos[i], width, height),
                      ToPixel(polygon.struPos[(i + 1) % iCount], width, height), width, height);
    }
}

void DrawMethod::CreateDrawLabelRect(tagOXEL_POINT& point, tagOXEL_VCA_RECT& rect)
{
    const double x = point.fX;
    const double y = point.fY;
    rect.fX = point.fX;
    // Only a low point away from the right edge lifts its label: (0.5, 0.95) gives a top of 0.91
    // and a bottom of 0.97, while (0.95, 0.95) keeps 0.95.
    if (x >= 0.9)
    {
        rect.fY = point.fY;
    }
    else if (y >= 0.9)
    {
        rect.fY = static_cast<float>(y - 0.04);
    }
    else
    {
        rect.fY = point.fY;
    }
    rect.fWidth = 0.08f;
    rect.fHeight = 0.06f;
}

void DrawMethod::DrawString(void*, QString&, tagOXEL_VCA_RECT&, int, int)
{
    // The toolkit's line drawing has no text.
}

void DrawMethod::GetLineRange(QVector<tagOXEL_POINT>& range)
{
    for (const tagOXEL_POINT& point : m_struLineRange)
    {
        range.append(point);
    }
}

void DrawMethod::CheckPointRange(QPoint& point, int width, int height)
{
    point.setX(std::min(std::max(point.x(), 0), width));
    point.setY(std::min(std::max(point.y(), 0), height));
}
