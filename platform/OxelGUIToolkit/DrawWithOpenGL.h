#pragma once
// Lines drawn over the video in the preview library's drawing callback, in the current OpenGL context.
// Here there is no such context: every call is entered in the call journal, and the lines are recorded (and
// painted where a test has set a painter, Sim.h).
// Journal: "CDrawWithOpenGL::SetColor" (red, green, blue), "CDrawWithOpenGL::SetLineWidth" (width),
// "CDrawWithOpenGL::DrawLine" (x1, y1, x2, y2, width, height).

#include <QtCore/QPoint>

namespace OxelGUIToolkit
{
class CDrawWithOpenGL
{
public:
    CDrawWithOpenGL() = default;

    void SetColor(int red, int green, int blue);
    void SetLineWidth(int width);
    // From one point to the other, both in pixels of a picture of the given width and height.
    void DrawLine(const QPoint& from, const QPoint& to, int width, int height);

    int Red() const { return m_iRed; }
    int Green() const { return m_iGreen; }
    int Blue() const { return m_iBlue; }
    int LineWidth() const { return m_iLineWidth; }

private:
    int m_iRed = 0;
    int m_iGreen = 0;
    int m_iBlue = 0;
    int m_iLineWidth = 1;
};
} // namespace OxelGUIToolkit
