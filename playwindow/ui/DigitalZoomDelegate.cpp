/*
 * Turns mouse events on a watched widget into a region of the picture, with -1 standing for no
 * region. A press stores the region in force in m_saved, each move derives a candidate in
 * m_current, and the release either announces it or falls back to m_saved; a wheel step does all
 * this at once. The band's corners and the frame rectangle are shared with the drawing code under
 * m_mutex, and signals are emitted after that lock is released. OpenDraw installs the event filter
 * that feeds all this, and CloseDraw removes it.
 */
#include "playwindow/ui/DigitalZoomDelegate.h"

#include <OxelGUIToolkit/DrawWithOpenGL.h>

#include <QtCore/QEvent>
#include <QtCore/QMutexLocker>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdlib>

// The zoom cursor lives with the on-screen PTZ pictures.
static void InitDigitalZoomResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function stands at
    // global scope.
    Q_INIT_RESOURCE(OnScreenPtz);
}

namespace
{
constexpr const char* kZoomCursor = ":/Tessel/PTZ/Images/Public/Component/PTZ/EZoom.png";
constexpr int kCursorHotSpot = 11;
constexpr double kMinimumPixels = 32;
constexpr double kWheelSteps = 50;
constexpr double kEdge = 0.001;
// The band's grey, 0x00BBGGRR for the overlay.
constexpr int kBandRed = 172;
constexpr int kBandGreen = 168;
constexpr int kBandBlue = 168;
// 172 is 0xAC and 168 is 0xA8, so the value comes to 0x00A8A8AC with red in the lowest byte.
constexpr int kBandColour = kBandRed | (kBandGreen << 8) | (kBandBlue << 16);
constexpr int kShapeRectangle = 1;
constexpr int kShapeMode = 2;

// Tells a real fraction from the -1 marker without an exact comparison: -1 gives 0 and is unset, 0
// gives 1 and is set.
bool IsSet(double value)
{
    return value + 1 >= 0.01;
}

double Clamp01(double value)
{
    return std::min(1.0, std::max(0.0, value));
}

// Left or top over right or bottom, within 0..1, as the anchor of a zoom-out along an edge.
double EdgeAnchor(double low, double high)
{
    // The anchor is the share of the growth that goes to the low side. A side already on the
    // picture's border stays there: 0 sends all growth to the high side, 1 to the low side. In
    // between, 0.2 and 0.8 give 0.25.
    if (low < kEdge)
    {
        return 0;
    }
    if (high > 1 - kEdge)
    {
        return 1;
    }
    return high == 0 ? 0 : Clamp01(low / high);
}
} // namespace

namespace OxelPlayWindow
{
CDigitalZoomDelegate::CDigitalZoomDelegate(QObject* parent) : CAbstractDrawDelegate(parent)
{
    InitDigitalZoomResources();
    ClearDraw();
}

CDigitalZoomDelegate::~CDigitalZoomDelegate()
{
    // The guarded pointer is null if the widget was destroyed first.
    if (!m_pTarget.isNull())
    {
        m_pTarget->removeEventFilter(this);
    }
}

CAbstractDrawDelegate::Type CDigitalZoomDelegate::GetType() const
{
    return DigitalZoom;
}

bool CDigitalZoomDelegate::OpenDraw(QWidget* target)
{
    if (target == nullptr)
    {
        return false;
    }
    // Only one widget is watched at a time; moving to another one must take the filter off the
    // first, or its events would keep arriving.
    if (!m_pTarget.isNull() && m_pTarget != target)
    {
        m_pTarget->removeEventFilter(this);
    }
    m_pTarget = target;
    {
        QMutexLocker lock(&m_mutex);
        m_rcFrame = target->rect();
    }
    target->installEventFilter(this);
    emit SignalDigitalZoomChanged(true);
    return true;
}

void CDigitalZoomDelegate::CloseDraw()
{
    if (!IsDrawing())
    {
        return;
    }
    m_pTarget->setCursor(Qt::ArrowCursor);
    m_pTarget->removeEventFilter(this);
    // Dropped before any signal goes out, so a receiver that asks IsDrawing already gets false.
    m_pTarget = nullptr;
    // A drag cut short by closing must not carry over into the next opening.
    m_bPressed = false;
    bool banded = false;
    {
        QMutexLocker lock(&m_mutex);
        // Has to be read before ClearDraw resets the corners to -1.
        banded = m_dBandStartX != -1 || m_dBandStartY != -1 || m_dBandEndX != -1 || m_dBandEndY != -1;
        m_rcFrame = QRect();
    }
    // Four times -1 tells receivers that no region is chosen any more.
    emit SignalDigitalZoomRegion(-1, -1, -1, -1);
    emit SignalDigitalZoomChanged(false);
    ClearDraw();
    // The overlay of a band cut short would stay over the video with no release to take it away.
    if (banded)
    {
        emit SignalDrawDigitalZoom(QVector<Medrion::Sharp>());
    }
}

bool CDigitalZoomDelegate::IsDrawing() const
{
    return !m_pTarget.isNull();
}

void CDigitalZoomDelegate::DrawFullScreen() {}

// Takes the non-recursive m_mutex itself, so it must not be called with the lock held.
void CDigitalZoomDelegate::ClearDraw()
{
    QMutexLocker lock(&m_mutex);
    m_current = Region();
    m_dBandStartX = m_dBandStartY = m_dBandEndX = m_dBandEndY = -1;
}

void CDigitalZoomDelegate::Draw(int, void* drawContext, int)
{
    DrawDigitalZoom(drawContext);
}

bool CDigitalZoomDelegate::BandCorners(QPoint& topLeft, QPoint& bottomRight) const
{
    if (m_rcFrame.isNull() || (m_dBandStartX == -1 && m_dBandStartY == -1) || (m_dBandEndX == -1 && m_dBandEndY == -1))
    {
        return false;
    }
    // QRect::right() is the last pixel inside, hence the + 1 for the width. In a frame 400 wide
    // starting at 0, a band end of 1.0 gives 400 and is capped at 399 to stay visible.
    const int rw = m_rcFrame.right() + 1 - m_rcFrame.left();
    const int rh = m_rcFrame.bottom() + 1 - m_rcFrame.top();
    topLeft = QPoint(static_cast<int>(m_dBandStartX * rw), static_cast<int>(m_dBandStartY * rh));
    bottomRight = QPoint(static_cast<int>(std::min<double>(m_dBandEndX * rw, m_rcFrame.right())),
                         static_cast<int>(std::min<double>(m_dBandEndY * rh, m_rcFrame.bottom())));
    return true;
}

void CDigitalZoomDelegate::DrawDigitalZoom(void*)
{
    // Held to the end, so that the corners and the frame size used for the lines belong together.
    QMutexLocker lock(&m_mutex);
    QPoint from;
    QPoint to;
    if (!BandCorners(from, to))
    {
        return;
    }
    const int rw = m_rcFrame.right() + 1 - m_rcFrame.left();
    const int rh = m_rcFrame.bottom() + 1 - m_rcFrame.top();
    OxelGUIToolkit::CDrawWithOpenGL drawer;
    drawer.SetColor(kBandRed, kBandGreen, kBandBlue);
    drawer.SetLineWidth(1);
    drawer.DrawLine(from, QPoint(from.x(), to.y()), rw, rh);
    drawer.DrawLine(from, QPoint(to.x(), from.y()), rw, rh);
    drawer.DrawLine(to, QPoint(to.x(), from.y()), rw, rh);
    drawer.DrawLine(to, QPoint(from.x(), to.y()), rw, rh);
}

QCursor CDigitalZoomDelegate::GetMouseCursor() const
{
    return QCursor(QPixmap(kZoomCursor), kCursorHotSpot, kCursorHotSpot);
}

void CDigitalZoomDelegate::SetDigitalZoomCursorState()
{
    if (!m_pTarget.isNull())
    {
        m_pTarget->setCursor(GetMouseCursor());
    }
}

void CDigitalZoomDelegate::RestorCursorState()
{
    if (!m_pTarget.isNull())
    {
        m_pTarget->setCursor(Qt::ArrowCursor);
    }
}

bool CDigitalZoomDelegate::IsValidRegion(float left, float top, float right, float bottom) const
{
    if (m_pTarget.isNull())
    {
        return false;
    }
    const float width = static_cast<float>(m_pTarget->width());
    const float height = static_cast<float>(m_pTarget->height());
    // The fractions refer to the full picture, so this also limits how far one can zoom in: on a
    // target 640 pixels wide, a region 0.04 wide makes 25.6 pixels and is refused. Reversed sides
    // give a negative size and fail as well.
    return (right - left) * width > kMinimumPixels && (bottom - top) * height > kMinimumPixels;
}

bool CDigitalZoomDelegate::IsTouchEdge() const
{
    return m_current.top < kEdge || m_current.left < kEdge || 1 - m_current.right < kEdge ||
           1 - m_current.bottom < kEdge;
}

void CDigitalZoomDelegate::AdjustValue()
{
    m_current.right = std::min(m_current.right, 1.0);
    m_current.bottom = std::min(m_current.bottom, 1.0);
    // A drag pulled past the widget's border overshoots the visible part: with 0.2 to 0.6 saved
    // and the pointer at 1.2 of the width, right comes to 0.68 and is cut back to 0.6.
    if (IsSet(m_saved.right))
    {
        m_current.right = std::min(m_current.right, m_saved.right);
        m_current.bottom = std::min(m_current.bottom, m_saved.bottom);
    }
}

bool CDigitalZoomDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // Every event also goes on to QObject::eventFilter, which returns false, so the target still
    // handles it itself.
    if (m_pTarget.isNull() || watched != m_pTarget.data())
    {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type())
    {
    case QEvent::Enter:
        SetDigitalZoomCursorState();
        break;
    case QEvent::Leave:
        RestorCursorState();
        break;
    case QEvent::Resize:
    {
        QMutexLocker lock(&m_mutex);
        m_rcFrame = m_pTarget->rect();
        break;
    }
    case QEvent::MouseButtonPress:
    {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Compares the whole button state: a left press while another button is held starts no
        // drag.
        if (mouse->buttons() == Qt::LeftButton)
        {
            OnMousePress(mouse->localPos());
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_bPressed)
        {
            OnMouseMove(static_cast<QMouseEvent*>(event)->localPos());
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_bPressed)
        {
            OnMouseRelease(static_cast<QMouseEvent*>(event)->localPos());
        }
        break;
    case QEvent::Wheel:
    {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint angle = wheel->angleDelta();
        // A touchpad's scroll begins and ends with events that did not turn: no step out of those.
        if (std::abs(angle.x()) <= std::abs(angle.y()) && angle.y() != 0)
        {
            OnWheel(wheel->position(), angle.y());
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CDigitalZoomDelegate::OnMousePress(const QPointF& at)
{
    m_dPressX = at.x();
    m_dPressY = at.y();
    m_bPressed = true;
    // The drag is measured against the region visible now, and a rejected drag returns to it.
    m_saved = m_current;
}

void CDigitalZoomDelegate::OnMouseMove(const QPointF& at)
{
    QVector<Medrion::Sharp> shapes;
    {
        QMutexLocker lock(&m_mutex);
        const double w = m_pTarget->width();
        const double h = m_pTarget->height();
        // An empty widget would make the divisions below fail.
        if (w <= 0 || h <= 0)
        {
            return;
        }
        m_dBandStartX = m_dPressX / w;
        m_dBandStartY = m_dPressY / h;
        const double ex = at.x() / w;
        const double ey = at.y() / h;
        // Only the drawn band is clamped here; the region uses the raw ex and ey, and AdjustValue
        // limits it on release.
        m_dBandEndX = Clamp01(ex);
        m_dBandEndY = Clamp01(ey);
        // A rectangle drawn on a zoomed picture, in fractions of the full picture.
        if (m_saved.left != -1 && m_saved.top != -1)
        {
            // With 0.2 to 0.6 visible, a press in the middle maps to 0.2 + 0.4 * 0.5 = 0.4 of the
            // full picture.
            m_current.left = m_saved.left + (m_saved.right - m_saved.left) * m_dBandStartX;
            m_current.top = m_saved.top + (m_saved.bottom - m_saved.top) * m_dBandStartY;
        }
        else
        {
            m_current.left = m_dBandStartX;
            m_current.top = m_dBandStartY;
        }
        if (m_saved.right != -1 && m_saved.bottom != -1)
        {
            // The same mapping measured from the right side: a pointer at 0.75 gives 0.6 - 0.25 *
            // 0.4 = 0.5.
            m_current.right = m_saved.right - (1 - ex) * (m_saved.right - m_saved.left);
            m_current.bottom = m_saved.bottom - (1 - ey) * (m_saved.bottom - m_saved.top);
        }
        else
        {
            m_current.right = ex;
            m_current.bottom = ey;
        }
        QPoint from;
        QPoint to;
        if (!BandCorners(from, to))
        {
            return;
        }
        Medrion::Sharp band;
        band.iType = kShapeRectangle;
        band.bBoxFlag = false;
        band.iColor = kBandColour;
        // Two opposite corners describe the rectangle.
        band.vecPoints = {{from.x(), from.y()}, {to.x(), to.y()}};
        band.bTextFlag = false;
        band.iMode = kShapeMode;
        shapes.append(band);
    }
    // Outside the lock: a receiver may well come back into this delegate.
    emit SignalDrawDigitalZoom(shapes);
}

void CDigitalZoomDelegate::OnMouseRelease(const QPointF& at)
{
    m_bPressed = false;
    // Dragging to the left or upwards, or a plain click where x has not changed, drops the region
    // and returns to the full picture.
    if (at.x() <= m_dPressX || at.y() < m_dPressY)
    {
        m_current = m_saved = Region();
        emit SignalDigitalZoomRegion(-1, -1, -1, -1);
    }
    else
    {
        AdjustValue();
        if (IsValidRegion(m_current.left, m_current.top, m_current.right, m_current.bottom))
        {
            emit SignalDigitalZoomRegion(m_current.left, m_current.top, m_current.right, m_current.bottom);
        }
        else
        {
            // Too small a rectangle changes nothing: the earlier region was announced before and
            // stays in force, so no signal is needed.
            m_current = m_saved;
        }
    }
    {
        QMutexLocker lock(&m_mutex);
        m_dBandStartX = m_dBandStartY = m_dBandEndX = m_dBandEndY = -1;
    }
    // An empty list takes the band's overlay away, whether or not the region was accepted.
    emit SignalDrawDigitalZoom(QVector<Medrion::Sharp>());
}

void CDigitalZoomDelegate::OnWheel(const QPointF& at, int delta)
{
    QRect frame;
    {
        QMutexLocker lock(&m_mutex);
        frame = m_rcFrame;
    }
    const QPoint p = at.toPoint();
    if (frame.isNull() || !frame.contains(p))
    {
        return;
    }
    // The pointer's place within the frame as a fraction, used as the fixed point of the zoom.
    const double rx = double(p.x() - frame.left()) / (frame.right() + 1 - frame.left());
    const double ry = double(p.y() - frame.top()) / (frame.bottom() + 1 - frame.top());
    const bool noRegion = !IsSet(m_current.left);
    Region next;
    if (delta > 0)
    {
        // The first step inwards starts from the full picture.
        const Region from = noRegion ? Region{0, 0, 1, 1} : m_current;
        const double w = from.right - from.left;
        const double h = from.bottom - from.top;
        // The two sides together give up 1/50 of the width, split so that the point under the
        // pointer stays put. From the full picture with the pointer in the middle, 0 to 1 becomes
        // 0.01 to 0.99.
        next.left = from.left + w * rx / kWheelSteps;
        next.right = from.right - w * (1 - rx) / kWheelSteps;
        next.top = from.top + h * ry / kWheelSteps;
        next.bottom = from.bottom - h * (1 - ry) / kWheelSteps;
    }
    else
    {
        // The full picture is already showing, so there is nothing to zoom out to.
        if (noRegion)
        {
            return;
        }
        const Region& from = m_current;
        double ax = rx;
        double ay = ry;
        // At a border the pointer no longer serves as the anchor; the region's own position
        // decides, so growth goes away from the border.
        if (IsTouchEdge())
        {
            ax = EdgeAnchor(from.left, from.right);
            ay = EdgeAnchor(from.top, from.bottom);
        }
        const double w = from.right - from.left;
        const double h = from.bottom - from.top;
        next.left = from.left - w * ax / kWheelSteps;
        next.right = from.right + w * (1 - ax) / kWheelSteps;
        next.top = from.top - h * ay / kWheelSteps;
        next.bottom = from.bottom + h * (1 - ay) / kWheelSteps;
        // Snaps to the border, which also removes overshoot and rounding remainders: -0.004 and
        // 0.0005 both become 0.
        next.left = next.left < kEdge ? 0 : next.left;
        next.top = next.top < kEdge ? 0 : next.top;
        next.right = next.right > 1 - kEdge ? 1 : next.right;
        next.bottom = next.bottom > 1 - kEdge ? 1 : next.bottom;
    }
    m_current = next;
    // The step counts only if enough pixels remain; otherwise the region in m_saved comes back and
    // nothing is announced.
    if (IsValidRegion(m_current.left, m_current.top, m_current.right, m_current.bottom))
    {
        emit SignalDigitalZoomRegion(m_current.left, m_current.top, m_current.right, m_current.bottom);
        m_saved = m_current;
    }
    else
    {
        m_current = m_saved;
    }
}
} // namespace OxelPlayWindow
