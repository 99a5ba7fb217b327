#include <OxelGUIToolkit/DrawWithOpenGL.h>

#include <Journal/Journal.h>

namespace OxelGUIToolkit
{
void CDrawWithOpenGL::SetColor(int red, int green, int blue)
{
    m_iRed = red;
    m_iGreen = green;
    m_iBlue = blue;
    Journal::Record("CDrawWithOpenGL::SetColor", red, green, blue);
}

void CDrawWithOpenGL::SetLineWidth(int width)
{
    m_iLineWidth = width;
    Journal::Record("CDrawWithOpenGL::SetLineWidth", width);
}

void CDrawWithOpenGL::DrawLine(const QPoint& from, const QPoint& to, int width, int height)
{
    Journal::Record("CDrawWithOpenGL::DrawLine", from.x(), from.y(), to.x(), to.y(), width, height);
}
} // namespace OxelGUIToolkit
