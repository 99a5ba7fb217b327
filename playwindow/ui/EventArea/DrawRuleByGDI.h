#pragma once
// Geometry of the behaviour-rule holders: range and hit tests in picture-area pixels, and the rule drawing of
// DrawMethod.

#include "playwindow/ui/EventArea/DrawMethod.h"

#include <Medrion/GeometryDefine.h>

#include <QtCore/QVector>

class QPoint;
class QString;

class DrawRuleByGDI
{
public:
    DrawRuleByGDI() = default;

    // Both borders belong to the area.
    bool CheckCurPointRange(QPoint& point, int width, int height);
    // A click hits a line when it lies in the line's box (4 pixels beyond its end point) and the detour over it
    // adds at most one pixel to the segment.
    bool CheckPointInLine(QPoint& point, tagOXEL_LINE_SEGMENT& segment, int width, int height);
    void CheckPointRange(QPoint& point, int width, int height);
    bool CheckPointNull(tagOXEL_POINT& point);
    bool CheckLineNull(tagOXEL_LINE_EX& line);
    bool CheckPolygonNull(tagOXEL_POLYGON_EX& polygon);
    // Three or four points turning one way only, measured in pixels.
    bool CheckPolygonConvexity(tagOXEL_POLYGON_EX& polygon, int width, int height);
    int det(int a, int b, int c, int d);

    void DrawLine(void* ctx, tagOXEL_LINE_EX& line, int width, int height, int direction, int mode);
    void DrawPolygon(void* ctx, tagOXEL_POLYGON_EX& polygon, int width, int height);
    void CreateDrawLabelRect(tagOXEL_POINT& point, tagOXEL_VCA_RECT& rect);
    void DrawString(void* ctx, QString& text, tagOXEL_VCA_RECT& rect, int width, int height);
    void GetLineRange(QVector<tagOXEL_POINT>& range);

private:
    DrawMethod m_drawMethod;
};
