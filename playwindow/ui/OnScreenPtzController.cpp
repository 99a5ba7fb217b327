/*
 * Turns the mouse on a play window into camera directions, digital zoom, 3D positioning boxes,
 * tracking lines and thermometry rules. The mode in m_enumPTZType decides what a press, move and
 * release mean: a press stores its anchor, moves redraw the shape, and the release emits the
 * result. Zoom is kept twice, as the pixel region m_rcRealCtrl and as the fractions m_fRealScale;
 * a wheel step changes the fractions, and DoZoom must follow to rebuild the region and announce
 * it. Thermometry deliveries are stored as records and outlines under m_mutex, and a separate draw
 * call turns them into shapes. Panel signals and the Set...State calls switch modes, closing the
 * old one before the new one starts.
 */
#include "playwindow/ui/OnScreenPtzController.h"

#include "playwindow/ui/LiveViewMenuMgr.h"

#include <OxelGUIToolkit/DrawWithOpenGL.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Log.h>

#include <QtCore/QEvent>
#include <QtCore/QMutexLocker>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

// Stays at global scope: Q_INIT_RESOURCE declares an external function, and inside a namespace
// that declaration would name a different function and fail to link.
static void InitOnScreenPtzResources()
{
    Q_INIT_RESOURCE(OnScreenPtz);
}

namespace
{
constexpr const char* kLogCategory = "OxelPlayWindow";
constexpr const char* kCursorFolder = ":/Tessel/PTZ/Images/Public/Component/PTZ/";

// Direction commands of the panel's command set, by region.
constexpr int kAuto = 9;
// The values run without a gap from kAuto to kUpLeft, clockwise from up. The cursor table is
// indexed by value minus kAuto and the range checks use the two ends, so renumbering breaks both.
constexpr int kUp = 10;
constexpr int kUpRight = 11;
constexpr int kRight = 12;
constexpr int kDownRight = 13;
constexpr int kDown = 14;
constexpr int kDownLeft = 15;
constexpr int kLeft = 16;
constexpr int kUpLeft = 17;

// The cast checks no range; callers pass one of the constants above or a result of
// GetWindowPtzCtrlType.
CPTZControlWnd::PtzControlType Command(int value)
{
    return static_cast<CPTZControlWnd::PtzControlType>(value);
}

constexpr std::int32_t kRubberBandColour = 0xA8A8AC;
constexpr std::int32_t kPressMarkerColour = 0x4141D5;
constexpr std::int32_t kThermometryColour = 0x0000FF;
constexpr int kPressMarkerHalf = 13;
constexpr int kLastMember = 2;

// Text boxes of thermometry rules.
constexpr int kTextWidth = 100;
constexpr int kTextHeight = 17;
// Larger than kTextHeight, so a label moves up well before it would be cut off. In a window 480
// high, a point at y 430 keeps its label below; at 431 the label starts at 414.
constexpr int kTextRoomBelow = 50;
constexpr int kMinAreaSide = 10;
constexpr std::size_t kMaxOutlinePoints = 10;
constexpr float kZeroPosition = 0.00001f;

// Electronic zoom: one wheel step cuts or adds 1/50 of the span; 4 picture pixels is the least region.
constexpr float kWheelStep = 50.0f;
constexpr int kMinZoomPixels = 4;
// A zoom fraction closer than this to 0 or 1 counts as lying on the picture's edge, and zooming
// out snaps it there.
constexpr double kEdge = 0.001;

// The local static runs the registration once, on the first controller, however many play windows
// are created later.
void EnsureResources()
{
    static const bool done = []
    {
        InitOnScreenPtzResources();
        return true;
    }();
    (void)done;
}

// Points keep the order given, since the drawing kinds used here read them as opposite corners or
// as a path.
Medrion::Sharp Shape(std::int32_t kind, std::int32_t colour, std::initializer_list<QPoint> points)
{
    Medrion::Sharp shape;
    shape.iType = kind;
    shape.iColor = colour;
    for (const QPoint& point : points)
    {
        shape.vecPoints.push_back(Medrion::SharpPoint{point.x(), point.y()});
    }
    shape.iMode = kLastMember;
    return shape;
}

// The two corners lie 13 pixels either side of the point, so a press at (100, 50) gives (87, 37)
// to (113, 63).
Medrion::Sharp PressMarker(const QPoint& point)
{
    Medrion::Sharp marker =
        Shape(3, kPressMarkerColour,
              {point - QPoint(kPressMarkerHalf, kPressMarkerHalf), point + QPoint(kPressMarkerHalf, kPressMarkerHalf)});
    marker.bBoxFlag = true;
    return marker;
}

Medrion::Sharp TextShape(const QRect& rect, const QString& text)
{
    Medrion::Sharp shape = Shape(7, 0, {rect.topLeft(), rect.bottomRight()});
    shape.bTextFlag = true;
    const std::string local = OxelGUIToolkit::ConvertFromUnicode(text);
    // A long label is cut by bytes in the local encoding, not by characters, and the last byte of
    // szText is never written.
    std::memcpy(shape.szText, local.data(), std::min(local.size(), sizeof(shape.szText) - 1));
    return shape;
}

bool NearZero(float value)
{
    return value >= -kZeroPosition && value <= kZeroPosition;
}

} // namespace

// The play window becomes the QObject parent and so deletes this controller with itself. Both
// pointers may be null; the menu and the event filter are then left out.
COnScreenPtzController::COnScreenPtzController(QWidget* pPlayWindow, CLiveViewMenuMgr* pMenuMgr)
    : QObject(pPlayWindow), m_pPlayWindow(pPlayWindow), m_pMenuMgr(pMenuMgr)
{
    EnsureResources();
    // Queued connections need the type registered under this name to copy the command into an
    // event.
    qRegisterMetaType<CPTZControlWnd::PtzControlType>("CPTZControlWnd::PtzControlType");
    if (m_pMenuMgr != nullptr)
    {
        m_pMenuMgr->SetWindowPTZState(false);
        m_pMenuMgr->SetEZoomState(false);
    }
    if (m_pPlayWindow != nullptr)
    {
        m_pPlayWindow->installEventFilter(this);
    }
}

COnScreenPtzController::~COnScreenPtzController() = default;

// The old panel is disconnected first, so it can no longer switch modes here, and setting the same
// panel twice does not make its slots run twice. Null just detaches.
void COnScreenPtzController::SetPtzControlWindow(CPTZControlWnd* pPtzControlWnd)
{
    if (m_pPtzControlWnd != nullptr)
    {
        disconnect(m_pPtzControlWnd, &CPTZControlWnd::SignalPTZWndClosed, this,
                   &COnScreenPtzController::OnPTZCtrlWndClose);
        disconnect(m_pPtzControlWnd, &CPTZControlWnd::SignalOpen3DPos, this,
                   &COnScreenPtzController::On3DPositionChange);
        disconnect(m_pPtzControlWnd, &CPTZControlWnd::SignalOpenManualTrack, this,
                   &COnScreenPtzController::OnManualTrackChange);
    }
    m_pPtzControlWnd = pPtzControlWnd;
    if (m_pPtzControlWnd != nullptr)
    {
        connect(m_pPtzControlWnd, &CPTZControlWnd::SignalPTZWndClosed, this,
                &COnScreenPtzController::OnPTZCtrlWndClose);
        connect(m_pPtzControlWnd, &CPTZControlWnd::SignalOpen3DPos, this, &COnScreenPtzController::On3DPositionChange);
        connect(m_pPtzControlWnd, &CPTZControlWnd::SignalOpenManualTrack, this,
                &COnScreenPtzController::OnManualTrackChange);
    }
}

// QRect::right() and bottom() are the last pixels inside, so in a picture 640 wide from 0, x 700
// becomes 639. With an empty picture the outer max wins and the result is the top left corner.
QPoint COnScreenPtzController::Clamp(const QPoint& point) const
{
    return QPoint(std::max(m_rcPicture.left(), std::min(point.x(), m_rcPicture.right())),
                  std::max(m_rcPicture.top(), std::min(point.y(), m_rcPicture.bottom())));
}

int COnScreenPtzController::GetWindowPtzCtrlType(QPoint* point) const
{
    // The centre column and middle row take the pixel left over by the thirds.
    const int cw = m_rcPicture.width() / 3;
    // For a width of 640 from 0 a third is 213: x 0 to 212 is the left column, 213 to 426 the
    // centre and 427 onwards the right.
    const int ch = m_rcPicture.height() / 3;
    const int column = point->x() < m_rcPicture.left() + cw ? 0 : (point->x() > m_rcPicture.left() + 2 * cw ? 2 : 1);
    const int row = point->y() < m_rcPicture.top() + ch ? 0 : (point->y() > m_rcPicture.top() + 2 * ch ? 2 : 1);
    static const int kCommands[3][3] = {
        {kUpLeft, kUp, kUpRight},
        {kLeft, kAuto, kRight},
        {kDownLeft, kDown, kDownRight},
    };
    return kCommands[row][column];
}

// Reads only the mode and m_iDirection, so callers in direction mode must store the new region
// before asking for the cursor.
QCursor COnScreenPtzController::GetMouseCursor() const
{
    switch (m_enumPTZType)
    {
    case WindowPTZControl:
    {
        static const char* const kFiles[] = {"PtzAutoCursor.png",     "PtzUpCursor.png",        "PtzUpRightCursor.png",
                                             "PtzRightCursor.png",    "PtzDownRightCursor.png", "PtzDownCursor.png",
                                             "PtzDownLeftCursor.png", "PtzLeftCursor.png",      "PtzUpLeftCursor.png"};
        const bool known = m_iDirection >= kAuto && m_iDirection <= kUpLeft;
        // The file order follows the command values: kDown is 14, 14 minus 9 is 5, and entry 5 is
        // the down cursor.
        const char* file = known ? kFiles[m_iDirection - kAuto] : "PtzUpLeftCursor.png";
        const QPixmap picture(QString::fromLatin1(kCursorFolder) + QLatin1String(file));
        // The hot spot is the middle of the picture, whatever its size.
        return QCursor(picture, picture.width() / 2, picture.height() / 2);
    }
    case WindowPTZZoom:
        return QCursor(QPixmap(QString::fromLatin1(kCursorFolder) + QLatin1String("EZoom.png")), 11, 11);
    case WindowPTZ3DPosition:
        return QCursor(QPixmap(QString::fromLatin1(kCursorFolder) + QLatin1String("3DPosition.png")), 14, 14);
    case WindowPTZManualTrack:
        return QCursor(Qt::CrossCursor);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

// Stores the region without sending a command. A MouseMove into the same region afterwards sees no
// change and sends none either. The point needs no clamping, because one beyond the picture falls
// in the outer column or row on that side.
void COnScreenPtzController::UpdateMouseState(QPoint point, QCursor& cursor)
{
    if (m_enumPTZType == WindowPTZControl)
    {
        m_iDirection = GetWindowPtzCtrlType(&point);
    }
    cursor = GetMouseCursor();
}

// Starts a movement from outside the mouse path. Values that are not directions are dropped, and
// m_bDirectionActive stays as it is, so later mouse moves do not take this movement over.
void COnScreenPtzController::OnScreenDirectionCtrl(CPTZControlWnd::PtzControlType enumCommand)
{
    if (enumCommand >= kAuto && enumCommand <= kUpLeft)
    {
        // In this class the second argument is false to start a movement and true to stop it.
        emit SignalOnScreenPtzCtrl(enumCommand, false, false);
    }
}

// Callers send the complete set each time: thermometry adds its marker or band to the stored rule
// shapes, and an empty list takes the drawing away.
void COnScreenPtzController::EmitShapes(const QVector<Medrion::Sharp>& shapes)
{
    emit SignalDrawDigitalZoom(shapes);
}

// Returns true when the press was taken. Direction mode marks it in m_bDirectionActive; the
// dragging modes mark it in m_bPressed, and the release checks that flag before it uses the stored
// points.
bool COnScreenPtzController::MouseLeftButtonPress(QPoint point, QCursor& cursor)
{
    if (m_enumPTZType == WindowPTZNone)
    {
        return false;
    }
    // Cleared before any test, so a refused press leaves no old anchor for the following moves and
    // release.
    m_bPressed = false;
    m_ptCurrent = m_ptPress = m_ptEnd = m_ptStart = QPoint(0, 0);
    QPoint clamped = Clamp(point);
    // The test uses the clamped point: a press just outside the picture counts as one on its
    // border and is refused only if that border is covered.
    if (!m_rcVisible.contains(clamped))
    {
        return false;
    }
    switch (m_enumPTZType)
    {
    case WindowPTZControl:
        m_iDirection = GetWindowPtzCtrlType(&clamped);
        // The camera starts moving on the press itself and goes on until a release, or until the
        // mode closes.
        emit SignalOnScreenPtzCtrl(Command(m_iDirection), false, false);
        m_bDirectionActive = true;
        cursor = GetMouseCursor();
        return true;
    case WindowPTZZoom:
    case WindowPTZ3DPosition:
        cursor = GetMouseCursor();
        m_ptPress = m_ptCurrent = clamped;
        m_bPressed = true;
        return true;
    case WindowPTZManualTrack:
    case WindowPTZBallLinkage:
        // These modes keep the raw point; only the visibility test above used the clamped one.
        m_ptStart = m_ptEnd = point;
        m_bPressed = true;
        EmitShapes({PressMarker(point)});
        return true;
    case WindowPTZManualThermometry:
        return ThermometryPress(point);
    default:
        return false;
    }
}

bool COnScreenPtzController::MouseMove(QPoint point, QCursor& cursor, bool bLeftButtonHeld)
{
    if (m_enumPTZType == WindowPTZNone)
    {
        return false;
    }
    // Hovering over the tool bar is ignored, but a drag or a running movement goes on across it.
    if (!m_bPressed && !m_bDirectionActive && m_bMouseOverToolBar)
    {
        return false;
    }
    QPoint clamped = Clamp(point);
    switch (m_enumPTZType)
    {
    case WindowPTZControl:
    {
        // Dragging across regions turns the camera the new way without a stop; hovering only moves the cursor.
        const int command = GetWindowPtzCtrlType(&clamped);
        // A command goes out only when the region changes, not for every mouse event inside the
        // same one.
        if (command != m_iDirection)
        {
            m_iDirection = command;
            if (m_bDirectionActive)
            {
                emit SignalOnScreenPtzCtrl(Command(command), false, false);
            }
        }
        cursor = GetMouseCursor();
        return true;
    }
    case WindowPTZZoom:
    case WindowPTZ3DPosition:
        cursor = GetMouseCursor();
        // Kept up to date while hovering too; the release takes its second corner from here, not
        // from its own point.
        m_ptCurrent = clamped;
        // A drag that began outside the visible picture (over the tool bar) was refused: it draws nothing.
        if (bLeftButtonHeld && m_bPressed)
        {
            EmitShapes({Shape(1, kRubberBandColour, {m_ptPress, m_ptCurrent})});
        }
        return true;
    case WindowPTZManualTrack:
    case WindowPTZBallLinkage:
        m_ptEnd = point;
        if (m_bPressed)
        {
            EmitShapes({Shape(1, kRubberBandColour, {m_ptStart, m_ptEnd})});
        }
        return true;
    case WindowPTZManualThermometry:
        return ThermometryMove(point);
    default:
        return false;
    }
}

// The range test relies on the order of the enum: a mode placed outside these two ends would never
// get its release.
bool COnScreenPtzController::MouseLeftButtonRelease(QPoint point)
{
    if (m_enumPTZType < WindowPTZControl || m_enumPTZType > WindowPTZManualThermometry)
    {
        return false;
    }
    // Rectangles and rules come only from a press that was accepted, never from the picture's corner.
    const bool wasPressed = m_bPressed;
    const float width = static_cast<float>(m_rcPicture.width());
    const float height = static_cast<float>(m_rcPicture.height());
    switch (m_enumPTZType)
    {
    case WindowPTZControl:
    {
        m_bDirectionActive = false;
        QPoint clamped = Clamp(point);
        m_iDirection = GetWindowPtzCtrlType(&clamped);
        // Automatic panning asked for by the centre keeps running.
        if (m_iDirection != kAuto)
        {
            // The stop carries kUp whatever direction was running: releasing in the right column
            // sends kUp with the stop flag, not kRight.
            emit SignalOnScreenPtzCtrl(Command(kUp), true, false);
        }
        return true;
    }
    case WindowPTZZoom:
    {
        m_bPressed = false;
        if (!wasPressed || m_rcPicture.isEmpty())
        {
            return false;
        }
        const int w = m_ptCurrent.x() - m_ptPress.x();
        const int h = m_ptCurrent.y() - m_ptPress.y();
        // A plain click, or a drag that goes up or to the left, returns to the full picture
        // instead of choosing a region.
        if (w <= 0 || h <= 0)
        {
            ResetZoom();
            EmitShapes({});
            return true;
        }
        const QRect previous = m_rcRealCtrl;
        // Must come before m_rcRealCtrl is overwritten, because the mapping reads the region shown
        // now from it.
        const QRect region = GetRealCtrlRect(m_ptPress.x(), m_ptPress.y(), w, h);
        m_rcRealCtrl = region;
        // Tests the fractions of the zoom shown before this drag, not of the new region. In a
        // picture 640 wide, a span of 0.006 is 3.84 pixels, so the drag is refused.
        if ((m_fRealScale[2] - m_fRealScale[0]) * width < kMinZoomPixels ||
            (m_fRealScale[3] - m_fRealScale[1]) * height < kMinZoomPixels)
        {
            // The zoom already shows fewer than 4 picture pixels across: keep it and take the band away.
            m_rcRealCtrl = previous;
            EmitShapes({});
            return true;
        }
        // QRect edges are inclusive, hence the + 1 on the right and bottom. In a picture 640 wide
        // from 0, a region of 160 to 479 gives 0.25 and 0.75.
        const float scale[4] = {static_cast<float>(region.left()) / width, static_cast<float>(region.top()) / height,
                                static_cast<float>(region.right() + 1) / width,
                                static_cast<float>(region.bottom() + 1) / height};
        emit SignalEZoomCtrl(scale[0], scale[1], scale[2], scale[3]);
        // Stored so that the next wheel step starts from the dragged region and not from the zoom
        // before it.
        SetRealScaleValue(scale);
        EmitShapes({});
        return true;
    }
    case WindowPTZ3DPosition:
    {
        m_bPressed = false;
        if (!wasPressed || !m_rcPicture.isValid())
        {
            return false;
        }
        const int w = m_rcPicture.width();
        const int h = m_rcPicture.height();
        // Positions are scaled to 255 in whole numbers: x 320 of 640 gives 127, and x 639 gives
        // 254. The corners stay in drag order, so the receiver can tell which way the box was
        // drawn; a click without a move sends the same point twice.
        emit Signal3DPosition(m_ptPress.x() * 255 / w, m_ptPress.y() * 255 / h, m_ptCurrent.x() * 255 / w,
                              m_ptCurrent.y() * 255 / h);
        EmitShapes({});
        return true;
    }
    case WindowPTZManualTrack:
    case WindowPTZBallLinkage:
    {
        m_bPressed = false;
        if (!wasPressed || !m_rcPicture.isValid())
        {
            return false;
        }
        m_ptEnd = point;
        // The line is sent as fractions of the picture size from press to release, so x 160 in a
        // width of 640 is 0.25. The ends are not sorted, which keeps the direction of the drag.
        const float x0 = static_cast<float>(m_ptStart.x()) / width;
        const float y0 = static_cast<float>(m_ptStart.y()) / height;
        const float x1 = static_cast<float>(point.x()) / width;
        const float y1 = static_cast<float>(point.y()) / height;
        if (m_enumPTZType == WindowPTZManualTrack)
        {
            emit SignalManualTrack(x0, y0, x1, y1);
        }
        else
        {
            emit SignalBallLinkage(x0, y0, x1, y1, 1);
        }
        EmitShapes({});
        return true;
    }
    default:
        return ThermometryRelease(point, wasPressed);
    }
}

// The picture must not be empty, since its size is the divisor; the release checks this first.
// With 160 to 479 shown in a picture 640 wide from 0, a drag of 160 pixels from x 320 maps to left
// 0.5 * 320 + 160 = 320 and width 80, so 320 to 399.
QRect COnScreenPtzController::GetRealCtrlRect(int x, int y, int width, int height) const
{
    // The drag is made on the zoomed picture: map it through the region shown now.
    const QRect shown = m_rcRealCtrl.isValid() ? m_rcRealCtrl : m_rcPicture;
    const float w = static_cast<float>(m_rcPicture.width());
    const float h = static_cast<float>(m_rcPicture.height());
    const float rw = static_cast<float>(shown.width());
    const float rh = static_cast<float>(shown.height());
    int left =
        static_cast<int>((static_cast<float>(x) / w) * rw + static_cast<float>(shown.left() + m_rcPicture.left()));
    // Leaves room for the least width: with the last pixel at 639, left stops at 636 and a region
    // 4 wide ends at 639.
    left = std::min(left, m_rcPicture.right() - 3);
    const int top =
        static_cast<int>((static_cast<float>(y) / h) * rh + static_cast<float>(shown.top() + m_rcPicture.top()));
    int mappedWidth = static_cast<int>((static_cast<float>(width) / w) * rw);
    if (mappedWidth <= 3)
    {
        mappedWidth = kMinZoomPixels;
    }
    int mappedHeight = static_cast<int>((static_cast<float>(height) / h) * rh);
    if (mappedHeight <= 3)
    {
        mappedHeight = kMinZoomPixels;
    }
    return QRect(QPoint(left, top), QPoint(left + mappedWidth - 1, top + mappedHeight - 1));
}

// One wheel step in. It changes only the fractions and only in zoom mode, with the pointer on the
// visible picture; nothing is shown until DoZoom runs.
void COnScreenPtzController::CalcRealScaleValueZoomIn(QPoint point)
{
    if (m_enumPTZType != WindowPTZZoom || m_rcPicture.isEmpty() || !m_rcPicture.contains(point) ||
        !m_rcVisible.contains(point))
    {
        return;
    }
    const float w = static_cast<float>(m_rcPicture.width());
    const float h = static_cast<float>(m_rcPicture.height());
    const float left = m_fRealScale[0];
    const float top = m_fRealScale[1];
    const float right = m_fRealScale[2];
    const float bottom = m_fRealScale[3];
    // The cut is split in proportion to the pointer's place, so the point under it stays under it.
    const float fx = static_cast<float>(static_cast<double>(point.x() - m_rcPicture.left()) / m_rcPicture.width());
    // With the full picture and the pointer a quarter across, the left edge moves in by 0.25 / 50
    // = 0.005 and the right by 0.015. The new span is 0.98, and 0.005 + 0.25 * 0.98 is still 0.25.
    const float newLeft = left + (fx / kWheelStep) * (right - left);
    const float newRight = right - (right - left) * ((1.0f - fx) / kWheelStep);
    if (w * (newRight - newLeft) < kMinZoomPixels)
    {
        return;
    }
    const float fy = static_cast<float>(static_cast<double>(point.y() - m_rcPicture.top()) / m_rcPicture.height());
    const float newTop = top + (fy / kWheelStep) * (bottom - top);
    const float newBottom = bottom - (bottom - top) * ((1.0f - fy) / kWheelStep);
    // The fractions are stored only after both axes pass, so reaching the limit on one leaves the
    // other unchanged and the picture is not stretched.
    if (h * (newBottom - newTop) < kMinZoomPixels)
    {
        return;
    }
    const float scale[4] = {newLeft, newTop, newRight, newBottom};
    SetRealScaleValue(scale);
}

// One wheel step out, with the same conditions as zooming in and likewise waiting for DoZoom. The
// step is 1/50 of the present span, so it is slightly smaller than the step in that led there:
// 0.98 grows to 0.9996, not to 1.
void COnScreenPtzController::CalcRealScaleValueZoomOut(QPoint point)
{
    if (m_enumPTZType != WindowPTZZoom || m_rcPicture.isEmpty() || !m_rcPicture.contains(point) ||
        !m_rcVisible.contains(point))
    {
        return;
    }
    const float left = m_fRealScale[0];
    const float top = m_fRealScale[1];
    const float right = m_fRealScale[2];
    const float bottom = m_fRealScale[3];
    float fx = 0.0f;
    float fy = 0.0f;
    // One side on the edge is enough to switch both axes to the edge rule, where the pointer's
    // place no longer counts.
    if (!IsTouchEdge())
    {
        fx = static_cast<float>(static_cast<double>(point.x() - m_rcPicture.left()) / m_rcPicture.width());
        fy = static_cast<float>(static_cast<double>(point.y() - m_rcPicture.top()) / m_rcPicture.height());
    }
    else
    {
        // Grow away from an edge already reached.
        if (left < kEdge)
        {
            // With a share of 0 the left side stays put and all growth goes to the right; the
            // share of 1 below does the opposite.
            fx = 0.0f;
        }
        else if (right > 1.0 - kEdge)
        {
            fx = 1.0f;
        }
        else
        {
            // This axis is free while the other touches an edge. The share grows with the region's
            // distance from the left: 0.3 to 0.6 gives 0.5, an even split. The zero test guards
            // the division.
            fx = right == 0.0f ? 0.0f : std::min(1.0f, left / right);
        }
        if (top < kEdge)
        {
            fy = 0.0f;
        }
        else if (bottom > 1.0 - kEdge)
        {
            fy = 1.0f;
        }
        else
        {
            fy = bottom == 0.0f ? 0.0f : std::min(1.0f, top / bottom);
        }
    }
    float scale[4] = {left - (fx / kWheelStep) * (right - left), top - (fy / kWheelStep) * (bottom - top),
                      right + (right - left) * ((1.0f - fx) / kWheelStep),
                      bottom + (bottom - top) * ((1.0f - fy) / kWheelStep)};
    // Pairs left with right, then top with bottom. It also caps values that went past 0 or 1. One
    // step in and one out from the full picture, with the pointer a quarter across and down, gives
    // about 0.0001 and 0.9997, which become exactly 0 and 1.
    for (int i = 0; i < 2; ++i)
    {
        if (scale[i] < kEdge)
        {
            scale[i] = 0.0f;
        }
        if (scale[i + 2] > 1.0 - kEdge)
        {
            scale[i + 2] = 1.0f;
        }
    }
    SetRealScaleValue(scale);
}

// Publishes the fractions the wheel steps left behind. Several steps may be made before one call.
void COnScreenPtzController::DoZoom()
{
    if (m_enumPTZType != WindowPTZZoom || m_rcPicture.isEmpty())
    {
        return;
    }
    const float w = static_cast<float>(m_rcPicture.width());
    const float h = static_cast<float>(m_rcPicture.height());
    const int left = static_cast<int>(static_cast<float>(m_rcPicture.left()) + m_fRealScale[0] * w);
    const int top = static_cast<int>(static_cast<float>(m_rcPicture.top()) + m_fRealScale[1] * h);
    const int spanX = static_cast<int>((m_fRealScale[2] - m_fRealScale[0]) * w);
    const int spanY = static_cast<int>((m_fRealScale[3] - m_fRealScale[1]) * h);
    // Keeps the pixel region in line with the fractions, so a later drag maps through what is
    // shown. For 0.25 to 0.75 of 640 pixels from 0, left is 160 and the span 320, giving 160 to
    // 479.
    m_rcRealCtrl = QRect(QPoint(left, top), QPoint(left + spanX - 1, top + spanY - 1));
    emit SignalEZoomCtrl(m_fRealScale[0], m_fRealScale[1], m_fRealScale[2], m_fRealScale[3]);
}

bool COnScreenPtzController::IsTouchEdge() const
{
    return m_fRealScale[0] < kEdge || m_fRealScale[1] < kEdge || 1.0 - m_fRealScale[2] < kEdge ||
           1.0 - m_fRealScale[3] < kEdge;
}

void COnScreenPtzController::ResetRealScaleValue()
{
    m_fRealScale[0] = 0.0f;
    m_fRealScale[1] = 0.0f;
    m_fRealScale[2] = 1.0f;
    m_fRealScale[3] = 1.0f;
}

// Expects four values in the order left, top, right, bottom and stores them unchecked; callers
// apply the size limits first.
void COnScreenPtzController::SetRealScaleValue(const float* pScale)
{
    std::copy(pScale, pScale + 4, m_fRealScale);
}

void COnScreenPtzController::ResetZoom()
{
    m_rcRealCtrl = m_rcPicture;
    // A reset is announced as 1, 1, 0, 0 and not as the stored 0, 0, 1, 1. Left is greater than
    // right, which no chosen region has, so a receiver can tell the two apart.
    emit SignalEZoomCtrl(1.0f, 1.0f, 0.0f, 0.0f);
    ResetRealScaleValue();
}

// Draws the band directly instead of sending shapes, so it needs a current OpenGL context. The two
// sides meeting at the press point are drawn first, the two at the pointer then in another colour
// and with line width 2.
void COnScreenPtzController::DrawWithOpenGL()
{
    TLOG_DEBUG(kLogCategory, "== == == DrawWithOpenGL draw line");
    const int w = m_rcPicture.width();
    const int h = m_rcPicture.height();
    const QPoint press = m_ptPress;
    const QPoint current = m_ptCurrent;
    OxelGUIToolkit::CDrawWithOpenGL drawer;
    drawer.SetColor(172, 168, 168);
    drawer.DrawLine(press, QPoint(press.x(), current.y()), w, h);
    drawer.DrawLine(press, QPoint(current.x(), press.y()), w, h);
    drawer.SetColor(169, 172, 172);
    drawer.SetLineWidth(2);
    drawer.DrawLine(current, QPoint(press.x(), current.y()), w, h);
    drawer.DrawLine(current, QPoint(current.x(), press.y()), w, h);
    TLOG_DEBUG(kLogCategory, "== == == DrawWithOpenGL draw line");
}

void COnScreenPtzController::Draw(void*&) {}

void COnScreenPtzController::DrawString(void*, QRect, QString) {}

// Sorts the corners, so any drag direction gives a valid rectangle: (50, 80) and (10, 20) become
// (10, 20) to (50, 80). Both corners belong to it, which makes it 41 wide.
QRect COnScreenPtzController::GetDrawStringRect(int x1, int y1, int x2, int y2) const
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

// Without a panel nothing changes, not even the menu; the linkage status is set only when there is
// a menu as well.
void COnScreenPtzController::SetBallLinkageShown(bool bOn)
{
    if (m_pPtzControlWnd == nullptr)
    {
        return;
    }
    m_pPtzControlWnd->SetBallLinkage(bOn);
    if (m_pMenuMgr != nullptr)
    {
        m_pMenuMgr->SetManulTraceState(bOn);
        m_pPtzControlWnd->SetLinkageStatus(bOn);
    }
}

// Updates only what the menu and panel show. It neither changes m_enumPTZType nor sends a camera
// command, and modes without a button, such as thermometry, fall through.
void COnScreenPtzController::ShowTypeState(LiveViewWindowPTZType enumType, bool bOn)
{
    switch (enumType)
    {
    case WindowPTZControl:
        if (m_pMenuMgr != nullptr)
        {
            m_pMenuMgr->SetWindowPTZState(bOn);
        }
        break;
    case WindowPTZZoom:
        if (m_pMenuMgr != nullptr)
        {
            m_pMenuMgr->SetEZoomState(bOn);
        }
        break;
    case WindowPTZ3DPosition:
        if (m_pPtzControlWnd != nullptr)
        {
            m_pPtzControlWnd->Set3DPosition(bOn);
        }
        break;
    case WindowPTZManualTrack:
        if (m_pPtzControlWnd != nullptr)
        {
            m_pPtzControlWnd->SetManualTrack(bOn);
        }
        break;
    case WindowPTZBallLinkage:
        SetBallLinkageShown(bOn);
        break;
    default:
        break;
    }
}

// Ends the effects of the current mode but leaves m_enumPTZType as it is; the caller must set the
// next mode straight after, or a second call would send the stop or zoom reset again.
void COnScreenPtzController::CloseCurrentType()
{
    if (m_enumPTZType < WindowPTZControl || m_enumPTZType > WindowPTZManualThermometry)
    {
        return;
    }
    ShowTypeState(m_enumPTZType, false);
    if (m_enumPTZType == WindowPTZControl)
    {
        // Only direction control sends a stop when it ends.
        m_bDirectionActive = false;
        emit SignalOnScreenPtzCtrl(Command(kUp), true, false);
    }
    else if (m_enumPTZType == WindowPTZZoom)
    {
        ResetZoom();
    }
    emit SignalRestoreMouseCursor();
}

// Opening WindowPTZNone is the same as closing. With bOpen false the current mode is closed
// whichever type is passed.
void COnScreenPtzController::SetWindowPTZState(LiveViewWindowPTZType enumType, bool bOpen)
{
    if (bOpen)
    {
        // Opening the active mode again must do nothing: going on would stop the camera or throw
        // away the present zoom.
        if (enumType == m_enumPTZType)
        {
            return;
        }
        // Has to run before the assignment below, since it reads the old mode to know what to
        // stop.
        CloseCurrentType();
        m_enumPTZType = enumType;
        ShowTypeState(m_enumPTZType, true);
    }
    else
    {
        CloseCurrentType();
        m_enumPTZType = WindowPTZNone;
    }
    m_rcRealCtrl = m_rcPicture;
}

void COnScreenPtzController::SetWindowPTZCloseState(LiveViewWindowPTZType enumType)
{
    m_enumCloseState = enumType;
}

// True for the two modes that the panel's own signals open. It judges the argument alone and does
// not look at the stored close state.
bool COnScreenPtzController::IsNeedResumePTZCloseState(LiveViewWindowPTZType enumType) const
{
    return enumType == WindowPTZ3DPosition || enumType == WindowPTZManualTrack;
}

// Unlike SetWindowPTZState, this leaves m_enumPTZType alone. The stop goes out only if direction
// control is the current mode, so switching the menu entry off does not disturb another one.
void COnScreenPtzController::SetWindowPTZOpen(bool bOpen)
{
    ShowTypeState(WindowPTZControl, bOpen);
    if (!bOpen)
    {
        m_bDirectionActive = false;
        if (m_enumPTZType == WindowPTZControl)
        {
            emit SignalOnScreenPtzCtrl(Command(kUp), true, false);
        }
        emit SignalRestoreMouseCursor();
    }
}

void COnScreenPtzController::SetZoomOpen(bool bOpen)
{
    ShowTypeState(WindowPTZZoom, bOpen);
    if (!bOpen)
    {
        // Sent in whatever mode the controller is, so closing always brings the full picture back.
        ResetZoom();
        emit SignalRestoreMouseCursor();
    }
}

// Affects the panel button and the cursor only; the mode itself is changed through
// SetWindowPTZState.
void COnScreenPtzController::Set3DPositionOpen(bool bOpen)
{
    ShowTypeState(WindowPTZ3DPosition, bOpen);
    if (!bOpen)
    {
        emit SignalRestoreMouseCursor();
    }
}

void COnScreenPtzController::SetManualTrackOpen(bool bOpen)
{
    ShowTypeState(WindowPTZManualTrack, bOpen);
    if (!bOpen)
    {
        emit SignalRestoreMouseCursor();
    }
}

void COnScreenPtzController::SetBallLinkageOpen(bool bOpen)
{
    ShowTypeState(WindowPTZBallLinkage, bOpen);
    if (!bOpen)
    {
        emit SignalRestoreMouseCursor();
    }
}

void COnScreenPtzController::SetManualThermometryOpen(bool bOpen)
{
    if (!bOpen)
    {
        emit SignalRestoreMouseCursor();
    }
}

// Only direction control and 3D positioning end with the panel. Going through SetWindowPTZState
// sends the stop for a movement still running.
void COnScreenPtzController::OnPTZCtrlWndClose()
{
    if (m_enumPTZType == WindowPTZControl || m_enumPTZType == WindowPTZ3DPosition)
    {
        SetWindowPTZState(WindowPTZNone, true);
    }
}

// Follows a button on the panel. Opening also records the mode in m_enumCloseState, and closing
// the active one clears that record.
void COnScreenPtzController::OnPanelTypeChange(LiveViewWindowPTZType enumType, bool bOpen)
{
    if (bOpen)
    {
        SetWindowPTZState(enumType, true);
        m_enumCloseState = enumType;
        return;
    }
    // A close for a mode that has already been replaced must not end the one running now.
    if (m_enumPTZType == enumType)
    {
        m_enumCloseState = WindowPTZNone;
        SetWindowPTZState(WindowPTZNone, true);
    }
    // Drops a drag in progress, so its release is refused and does not act on points from the
    // closed mode.
    m_bPressed = false;
    m_ptCurrent = m_ptPress = QPoint(0, 0);
}

void COnScreenPtzController::On3DPositionChange(bool bOpen)
{
    OnPanelTypeChange(WindowPTZ3DPosition, bOpen);
}

void COnScreenPtzController::OnManualTrackChange(bool bOpen)
{
    OnPanelTypeChange(WindowPTZManualTrack, bOpen);
}

// Only watches: the event goes on to the base class and the play window still receives it.
bool COnScreenPtzController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPlayWindow && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
    {
        // Lies outside the window far enough that a press marker around it would end at -13 and
        // show nothing.
        m_ptStart = QPoint(-26, -26);
        // No rubber band stays drawn once the pointer has left; thermometry rules stay.
        if (event->type() == QEvent::Leave && m_enumPTZType != WindowPTZManualThermometry)
        {
            EmitShapes({});
        }
    }
    return QObject::eventFilter(watched, event);
}

// Manual thermometry.

void COnScreenPtzController::SetManualThermometryType(int iType)
{
    // Used by the thermometry methods below: 0 deletes, 1 places a point, 2 drags out an area, and
    // -1 makes the release do nothing.
    m_iManualThermometryType = iType;
}

void COnScreenPtzController::SetManualThermometryCallBackState(bool bRunning)
{
    m_bCallBackState = bRunning;
}

// Takes effect with the next delivery of data, which drops the outlines while this is false;
// shapes already drawn stay until the next draw.
void COnScreenPtzController::SetManualThermoemtryShow(bool bShow)
{
    m_bShowThermometry = bShow;
}

// The size scales rule positions to pixels when data arrives and places the labels when they are
// drawn. Outlines are stored in pixels, so after a resize they fit only once new data has been
// delivered.
void COnScreenPtzController::SetWndSize(int iWidth, int iHeight)
{
    m_iWndWidth = iWidth;
    m_iWndHeight = iHeight;
}

void COnScreenPtzController::SetManualTherCancelID(int iRuleID)
{
    m_iCancelID = iRuleID;
}

bool COnScreenPtzController::ThermometryPress(const QPoint& point)
{
    // In delete mode the play window handles the click.
    if (m_iManualThermometryType == 0)
    {
        return false;
    }
    m_ptStart = m_ptEnd = point;
    m_bPressed = true;
    // Guards m_vecRuleSharp, which deliveries and draws rewrite under the same mutex. The signal
    // below is emitted with the lock held, so a directly connected slot runs inside it.
    QMutexLocker lock(&m_mutex);
    QVector<Medrion::Sharp> shapes;
    // Until data is being delivered an empty list is sent, so neither rules nor the marker appear.
    if (m_bCallBackState)
    {
        shapes = m_vecRuleSharp;
        shapes.append(PressMarker(point));
    }
    EmitShapes(shapes);
    return true;
}

bool COnScreenPtzController::ThermometryMove(const QPoint& point)
{
    if (m_iManualThermometryType == 1)
    {
        // The marker stays where the press was.
        if (m_bPressed)
        {
            // Start and end move together in point mode; the release uses its own position and
            // neither of these.
            m_ptStart = point;
        }
        m_ptEnd = point;
        return true;
    }
    m_ptEnd = point;
    if (m_bPressed)
    {
        QMutexLocker lock(&m_mutex);
        QVector<Medrion::Sharp> shapes;
        if (m_bCallBackState)
        {
            // The band is added to a copy, so the stored rules stay free of it and each move
            // replaces the band before.
            shapes = m_vecRuleSharp;
            shapes.append(Shape(1, kThermometryColour, {m_ptStart, m_ptEnd}));
        }
        EmitShapes(shapes);
    }
    return true;
}

bool COnScreenPtzController::ThermometryRelease(const QPoint& point, bool bWasPressed)
{
    m_bPressed = false;
    if (!m_rcPicture.isValid() || m_iManualThermometryType == -1)
    {
        return false;
    }
    switch (m_iManualThermometryType)
    {
    case 2:
    {
        // Tested before m_ptEnd takes the release point, so it compares the press with the last
        // move: a click without a drag creates no area.
        if (!bWasPressed || m_ptEnd == m_ptStart)
        {
            return false;
        }
        m_ptEnd = point;
        const int x0 = m_ptStart.x();
        const int y0 = m_ptStart.y();
        int x1 = point.x();
        int y1 = point.y();
        // Too small, or dragged up or to the left: the least area from the press point.
        if (x1 - x0 + 1 < kMinAreaSide || y1 - y0 + 1 < kMinAreaSide)
        {
            // Both sides are replaced even if only one is too short: a drag from (100, 100) to
            // (105, 300) gives (100, 100) to (110, 110).
            x1 = x0 + kMinAreaSide;
            y1 = y0 + kMinAreaSide;
        }
        emit SignalManualTherData(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                                  static_cast<float>(y1), 3);
        break;
    }
    case 1:
        if (!bWasPressed)
        {
            return false;
        }
        emit SignalManualTherData(static_cast<float>(point.x()), static_cast<float>(point.y()),
                                  static_cast<float>(point.x()), static_cast<float>(point.y()), 2);
        break;
    case 0:
        // Needs no accepted press, because ThermometryPress returns before setting the flag in
        // delete mode.
        emit SignalManualTherData(0.0f, 0.0f, 0.0f, 0.0f, 0);
        break;
    default:
        break;
    }
    // With no data running, the draw call finds nothing to show and sends an empty list, clearing
    // what was drawn. While data runs, the rules stay until a later draw.
    if (!m_bCallBackState)
    {
        DrawManualThermalRule_RunIn64();
    }
    return true;
}

// Takes in a delivery and replaces all records and outlines with it. It draws nothing:
// DrawManualThermalRule_RunIn64 has to be called afterwards.
void COnScreenPtzController::GetManualThermometryData(std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY>& vecData)
{
    QMutexLocker lock(&m_mutex);
    m_vecThermometry.clear();
    m_mapRulePolygon.clear();
    for (tagDAXO_SDK_MANUAL_THERMOMETRY& data : vecData)
    {
        m_vecThermometry.push_back(data);
        // This overload takes no lock of its own and relies on the one held here.
        GetManualTherData(data);
    }
    // Hidden rules keep their records but draw no outline.
    if (!m_bShowThermometry || vecData.empty())
    {
        m_mapRulePolygon.clear();
    }
    // The empty delivery of a stopped live view: the next press or drag draws no shape of the rules before it.
    if (vecData.empty())
    {
        m_vecRuleSharp.clear();
    }
}

void COnScreenPtzController::GetManualTherData(tagDAXO_SDK_MANUAL_THERMOMETRY& data)
{
    // A size of zero marks a record that was not filled in; it gets no outline.
    if (data.dwSize == 0)
    {
        return;
    }
    const DAXO_SDK_MANUALTHERM_RULE& rule = data.struRuleInfo;
    const float width = static_cast<float>(m_iWndWidth);
    const float height = static_cast<float>(m_iWndHeight);
    // Rule positions are fractions of the window: 0.5 in a window 704 wide becomes x 352.
    const auto scaled = [&](const DAXO_VCA_POINT& point)
    { return QPoint(static_cast<int>(point.fX * width), static_cast<int>(point.fY * height)); };
    if (rule.byRuleCalibType == 1 || rule.byRuleCalibType == 2)
    {
        const DAXO_VCA_POLYGON& region = rule.struRegionTherm.struRegion;
        // The count comes with the data, so it is capped before it is used to index struPos.
        const std::size_t count = std::min<std::size_t>(region.dwPointNum, kMaxOutlinePoints);
        QPolygon outline;
        for (std::size_t i = 0; i < count; ++i)
        {
            // A position of zero on both axes is treated as not set and left out of the outline.
            if (NearZero(region.struPos[i].fX) && NearZero(region.struPos[i].fY))
            {
                continue;
            }
            outline << scaled(region.struPos[i]);
        }
        // An empty outline must never reach the map, because drawing takes its first point without
        // checking.
        if (!outline.isEmpty())
        {
            m_mapRulePolygon[rule.byRuleID] = outline;
        }
    }
    else if (rule.byRuleCalibType == 0)
    {
        const DAXO_VCA_POINT& point = rule.struPointTherm.struPoint;
        if (NearZero(point.fX) && NearZero(point.fY))
        {
            return;
        }
        m_mapRulePolygon[rule.byRuleID] = QPolygon() << scaled(point);
    }
}

// Replaces all outlines at once, unless the map is empty: then the earlier ones stay.
void COnScreenPtzController::GetManualTherData(QMap<int, QPolygon>& mapRulePolygon)
{
    if (!mapRulePolygon.isEmpty())
    {
        m_mapRulePolygon = mapRulePolygon;
    }
}

// Rebuilds the shape list from the stored outlines, an outline followed by its label for each
// rule. Presses and drags reuse this list until the next draw or an empty delivery.
void COnScreenPtzController::DrawManualThermalRule_RunIn64()
{
    QMutexLocker lock(&m_mutex);
    // Cleared before the early return, so once rules are gone or data has stopped, later presses
    // do not bring the old shapes back.
    m_vecRuleSharp.clear();
    if (m_mapRulePolygon.isEmpty() || !m_bCallBackState)
    {
        EmitShapes({});
        return;
    }
    const int width = m_iWndWidth;
    const int height = m_iWndHeight;
    for (auto it = m_mapRulePolygon.cbegin(); it != m_mapRulePolygon.cend(); ++it)
    {
        const QPolygon& outline = it.value();
        Medrion::Sharp ruleShape;
        QRect textRect;
        // The number of points chooses the drawing: one is a point, four a rectangle by its
        // corners, and any other count a path through all points.
        if (outline.size() == 1)
        {
            const QPoint point = outline.first();
            ruleShape = Shape(9, kThermometryColour, {point});
            // In a window 704 wide, a point at x 650 would put the label's end at 750, so it
            // starts at 550 instead.
            const int x = point.x() + kTextWidth <= width ? point.x() : point.x() - kTextWidth;
            const int y = point.y() + kTextRoomBelow <= height ? point.y() : point.y() - kTextHeight;
            textRect = QRect(QPoint(x, y), QPoint(x + kTextWidth, y + kTextHeight));
        }
        else
        {
            // An area gives its opposite corners 0 and 2; other outlines (lines, polygons) are drawn whole and
            // labelled by their bounding box the same way.
            QPoint first = outline.first();
            // A line of two points has no index 2, so its last point serves as the opposite end.
            QPoint opposite = outline.size() > 2 ? outline.at(2) : outline.last();
            if (outline.size() == 4)
            {
                ruleShape = Shape(1, kThermometryColour, {first, opposite});
            }
            else
            {
                ruleShape = Shape(2, kThermometryColour, {});
                for (const QPoint& point : outline)
                {
                    ruleShape.vecPoints.push_back(Medrion::SharpPoint{point.x(), point.y()});
                }
                const QRect box = outline.boundingRect();
                // The corners are replaced by those of the bounding box, so the placing below
                // works the same for any outline.
                first = box.topLeft();
                opposite = box.bottomRight();
            }
            // Tries right of the far corner, then left of the near one, then back from the far
            // corner. In a window 704 wide, corners at 200 and 650 put the label at 100; corners
            // at 50 and 650 put it at 550.
            const int textX = opposite.x() + kTextWidth <= width
                                  ? opposite.x()
                                  : (first.x() >= kTextWidth ? first.x() - kTextWidth : opposite.x() - kTextWidth);
            // Without room below, the label lines up with the near corner if that is at least 50
            // down, else it sits just above the far one. In a height of 480 with the far corner at
            // 440, a near y of 60 gives 60, and 30 gives 423.
            const int textY = opposite.y() + kTextRoomBelow <= height
                                  ? opposite.y()
                                  : (first.y() >= kTextRoomBelow ? first.y() : opposite.y() - kTextHeight);
            textRect = QRect(QPoint(textX, textY), QPoint(textX + kTextWidth, textY + kTextHeight));
        }
        m_vecRuleSharp.append(ruleShape);
        m_vecRuleSharp.append(TextShape(textRect, ShowText(it.key())));
    }
    EmitShapes(m_vecRuleSharp);
}

// Reads m_vecThermometry without locking; the draw call holds m_mutex around it. If several
// records share a rule ID, the first one is used.
QString COnScreenPtzController::ShowText(int iRuleID)
{
    const auto found =
        std::find_if(m_vecThermometry.cbegin(), m_vecThermometry.cend(),
                     [&](const tagDAXO_SDK_MANUAL_THERMOMETRY& data) { return data.struRuleInfo.byRuleID == iRuleID; });
    // An outline may have no record, for instance when it came in through the polygon map; it is
    // then labelled 0.0 degrees.
    if (found == m_vecThermometry.cend())
    {
        return QString::number(0.0, 'f', 1) + tr("degreeC");
    }
    // The unit only chooses the text behind the number; the temperature is shown as delivered,
    // without conversion.
    QString unit = tr("degreeC");
    if (found->byThermometryUnit == 1)
    {
        unit = tr("degreeF");
    }
    else if (found->byThermometryUnit == 2)
    {
        unit = QStringLiteral("K");
    }
    switch (found->struRuleInfo.byRuleCalibType)
    {
    case 0:
        return QString::number(found->struRuleInfo.struPointTherm.fPointTemperature, 'f', 1) + unit;
    case 1:
        // An area is labelled with its highest temperature, to one decimal: 36.58 reads 36.6.
        return QString::number(found->struRuleInfo.struRegionTherm.fMaxTemperature, 'f', 1) + unit;
    default:
        // Rules of type 2 have an outline but get an empty label.
        return QString();
    }
}
