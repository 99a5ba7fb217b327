/*
 * Each drawer object holds its own colour and line width and stamps them on the lines it draws. A
 * line goes first to the journal, then to one process-wide list guarded by a mutex, and last to
 * the painter set for the calling thread, if there is one. The painter is thread-local, so
 * SetDrawPainter has to run on the thread that draws. The list grows until ClearDrawnLines empties
 * it.
 */
#include <OxelGUIToolkit/DrawWithOpenGL.h>
#include <OxelGUIToolkit/Sim.h>

#include <Journal/Journal.h>

#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <mutex>

namespace
{
std::mutex& LinesMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<OxelGUIToolkitSim::DrawnLine>& Lines()
{
    static std::vector<OxelGUIToolkitSim::DrawnLine> lines;
    return lines;
}

thread_local QPainter* t_pPainter = nullptr;
} // namespace

namespace OxelGUIToolkitSim
{
std::vector<DrawnLine> DrawnLines()
{
    std::lock_guard<std::mutex> lock(LinesMutex());
    // The copy is made before the lock is released, so the caller can walk it while other threads
    // draw.
    return Lines();
}

void ClearDrawnLines()
{
    std::lock_guard<std::mutex> lock(LinesMutex());
    Lines().clear();
}

void SetDrawPainter(QPainter* painter)
{
    t_pPainter = painter;
}
} // namespace OxelGUIToolkitSim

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
    {
        std::lock_guard<std::mutex> lock(LinesMutex());
        Lines().push_back({from.x(), from.y(), to.x(), to.y(), width, height, m_iRed, m_iGreen, m_iBlue, m_iLineWidth});
    }
    QPainter* painter = t_pPainter;
    // The line is already recorded here, so without a painter it is still listed; the size checks
    // also keep the divisions below from dividing by zero.
    if (painter == nullptr || painter->device() == nullptr || width <= 0 || height <= 0)
    {
        return;
    }
    // Scales picture pixels to device pixels: with width 1920 on a device 960 wide, x = 400 is
    // painted at 200. The pen width is not scaled.
    const double sx = double(painter->device()->width()) / width;
    const double sy = double(painter->device()->height()) / height;
    painter->save();
    painter->setPen(QPen(QColor(m_iRed, m_iGreen, m_iBlue), m_iLineWidth));
    painter->drawLine(QPointF(from.x() * sx, from.y() * sy), QPointF(to.x() * sx, to.y() * sy));
    painter->restore();
}
} // namespace OxelGUIToolkit
