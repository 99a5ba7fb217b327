#pragma once
// Drawing of behaviour-rule geometry (lines with crossing arrows, polygons, label rectangles) through the GUI
// toolkit's line drawing, in coordinates normalised to the picture area.

#include <Medrion/GeometryDefine.h>

#include <QtCore/QVector>

class QPoint;
class QString;

class DrawMethod
{
public:
    DrawMethod() = default;

    // direction: 0 both ways, 1 "A->B", 2 "B->A"; mode: 1 vector mode, 2 slope mode.
    void DrawLine(void* ctx, tagOXEL_LINE_EX& line, int width, int height, int direction, int mode);
    void DrawArrow(void* ctx, tagOXEL_POINT& from, tagOXEL_POINT& to, int width, int height);
    void DrawPolygon(void* ctx, tagOXEL_POLYGON_EX& polygon, int width, int height);
    void CreateDrawLabelRect(tagOXEL_POINT& point, tagOXEL_VCA_RECT& rect);
    void DrawString(void* ctx, QString& text, tagOXEL_VCA_RECT& rect, int width, int height);
    // Appends the four corners of the last drawn line.
    void GetLineRange(QVector<tagOXEL_POINT>& range);
    // Clamps the point into [0, width] x [0, height].
    void CheckPointRange(QPoint& point, int width, int height);

private:
    tagOXEL_POINT m_struLineRange[4];
};
