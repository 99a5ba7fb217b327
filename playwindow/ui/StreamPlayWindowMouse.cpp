// Mouse input over a play window: the on-screen PTZ, zoom, tracking and thermometry gestures in the order the
// modes take them, temperature read-outs on a click, PTZ zoom by the wheel, the floating bars following the
// cursor, and dragging the picture between play windows.

#include "playwindow/ui/StreamPlayWindow.h"

#include "logical/AbstractPTZ.h"
#include "playwindow/controller/LiveView/LiveManualThermometryData.h"
#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/controller/LiveView/ThermometricData.h"
#include "playwindow/ui/InstantPlaybackDisplayWnd.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include "playwindow/ui/StreamPlayStateBar.h"
#include "playwindow/ui/StreamPlayStateBarSupportTimeSlider.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <Medrion/MedrionDefine.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Log.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>

namespace
{
constexpr const char* kLogCategory = "OxelPlayWindow";
// This name ties the two ends of a drag together: mouseMoveEvent sets the property on the mime
// object and dropEvent reads it back to recognise a dragged play window, so both must use the same
// string.
constexpr const char* kDragFromProperty = "CStreamPlayWindowDragFrom";
constexpr int kRightPTZControl = 2;
// The wheel waits this long twice for each step, once after the start command and once after the
// stop.
constexpr int kWheelStepMs = 100;
constexpr int kAutoScanMs = 30;
constexpr int kPointRuleHalfSide = 5;

using PtzType = COnScreenPtzController::LiveViewWindowPTZType;

void ShowNotice(const QString& text, QWidget* parent)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(text,
                                                                                                           parent);
}

CPublicClientController* Facade()
{
    // Current() may give null as far as the callers here are concerned; each of them tests the
    // pointer before using it.
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

// The stop of a continuous move tells nothing when the right is refused.
bool IsContinuous(CPTZControlWnd::PtzControlType command)
{
    // The two range tests depend on the declaration order of PtzControlType. A value inserted
    // between their ends would count as continuous without any change here, and moving one out of
    // a range would make its refused stop show a notice.
    return (command >= CPTZControlWnd::PtzFocusAdd && command <= CPTZControlWnd::PtzIrisSub) ||
           command == CPTZControlWnd::PtzUp ||
           (command >= CPTZControlWnd::PtzRight && command <= CPTZControlWnd::PtzUpLeft);
}

// A rule or region of one point is tested as a small square around it.
QPolygon HitPolygon(const QPolygon& outline)
{
    if (outline.size() == 1)
    {
        // With a half side of 5, a single point at (100, 100) becomes the square from (95, 95) to
        // (105, 105). Without it the outline would have no area, and containsPoint could not be
        // hit by a click.
        const QPoint p = outline.first();
        const int d = kPointRuleHalfSide;
        return QPolygon({QPoint(p.x() - d, p.y() - d), QPoint(p.x() - d, p.y() + d), QPoint(p.x() + d, p.y() + d),
                         QPoint(p.x() + d, p.y() - d)});
    }
    if (outline.size() == 2)
    {
        const QPoint a = outline.at(0);
        const QPoint b = outline.at(1);
        const int d = kPointRuleHalfSide;
        return QPolygon(
            {QPoint(a.x(), a.y() - d), QPoint(a.x(), a.y() + d), QPoint(b.x(), b.y() - d), QPoint(b.x(), b.y() + d)});
    }
    // Three points or more already enclose an area and are tested as they are. An empty outline
    // also comes through here and contains no point.
    return outline;
}

// The read-out lines of a rule type, each ending with the unit.
QString TemperatureLines(int ruleType, double average, double maximum, double minimum, double difference,
                         double current, const QString& unit)
{
    QStringList lines;
    // The rule type picks the lines: 3 gives the current temperature alone, 2 gives average,
    // maximum and minimum, and any other type gives those three plus the difference. An average of
    // 36.5 with unit "K" reads "Average Temperature:36.5K". The lines are joined by newlines, so
    // the last one has no trailing break.
    if (ruleType == 3)
    {
        lines << CStreamPlayWindow::tr("Current Temperature:%1").arg(current) + unit;
    }
    else
    {
        lines << CStreamPlayWindow::tr("Average Temperature:%1").arg(average) + unit
              << CStreamPlayWindow::tr("Maximum Temperature:%1").arg(maximum) + unit
              << CStreamPlayWindow::tr("Minimum Temperature:%1").arg(minimum) + unit;
        if (ruleType != 2)
        {
            lines << CStreamPlayWindow::tr("Temperature Difference:%1").arg(difference) + unit;
        }
    }
    return lines.join(QStringLiteral("\n"));
}

// The operator's PTZ right on the previewed camera, refusals told.
bool HasPtzRight(QWidget* window, const tessel::ICamera* camera)
{
    CPublicClientController* facade = Facade();
    // The null tests must stay in front, because the call reads the ID and name from the camera.
    // The final 1 asks for a visible refusal, whereas CStreamPlayWindow::PtzControl passes 0 for
    // the stop of a continuous move.
    return camera != nullptr && facade != nullptr &&
           facade->CheckCameraOperRight(kRightPTZControl, camera->GetCameraID(), camera->GetCameraName(), window,
                                        Vistrel::ShowNoPrivilegeWay(1));
}

QString WholePictureUnit(int unit)
{
    // Used for values from GetTemperatureData. The codes match those of RegionUnit, but 0 and 1
    // give translatable text here and single Unicode characters there. An unknown code gives an
    // empty string, so the number is shown without a unit.
    switch (unit)
    {
    case 0:
        return CStreamPlayWindow::tr("degreeC");
    case 1:
        return CStreamPlayWindow::tr("degreeF");
    case 2:
        return QStringLiteral("K");
    default:
        return QString();
    }
}

QString RegionUnit(int unit)
{
    switch (unit)
    {
    case 0:
        return QString(QChar(0x2103));
    case 1:
        return QString(QChar(0x2109));
    case 2:
        return QStringLiteral("K");
    default:
        return QString();
    }
}
} // namespace

bool CStreamPlayWindow::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The bars and the close button are handled as one group. The null test on pWatched keeps a
    // null object from matching a member pointer that is itself still null.
    const bool bar =
        pWatched != nullptr && (pWatched == m_pToolBar || pWatched == m_pStateBar || pWatched == m_pCloseBtn);
    switch (pEvent->type())
    {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
        {
            emit SignalKeyEscPressed();
        }
        break;
    case QEvent::MouseButtonPress:
        // A press on the live window goes on to the window's own press, which selects it.
        if (bar || (pWatched != nullptr && pWatched == m_pInstantPlaybackWnd))
        {
            SetSelectWindow();
        }
        break;
    case QEvent::Enter:
        if (bar && m_pOnScreenPtzController != nullptr)
        {
            // The flag tells the on-screen controller that the cursor is over one of the bars, and
            // the Leave case clears it again. The arrow replaces whatever gesture cursor the
            // controller had last set on the window.
            m_pOnScreenPtzController->m_bMouseOverToolBar = true;
            setCursor(Qt::ArrowCursor);
        }
        break;
    case QEvent::Leave:
        if (bar && m_pOnScreenPtzController != nullptr)
        {
            m_pOnScreenPtzController->m_bMouseOverToolBar = false;
        }
        break;
    default:
        break;
    }
    // No case consumes its event: the base filter decides the result, so the bars and the playback
    // window still receive their own presses and keys.
    return QFrame::eventFilter(pWatched, pEvent);
}

void CStreamPlayWindow::mousePressEvent(QMouseEvent* pEvent)
{
    // Selection comes before the camera test, so a window without a preview camera can still be
    // selected by a click.
    SetSelectWindow();
    tessel::ICamera* camera = GetPreviewCamera();
    if (camera == nullptr || m_pOnScreenPtzController == nullptr)
    {
        return;
    }
    // Gestures and rule outlines are in the coordinates of the live view window, while the event
    // is in those of this window. The drag start and the temperature read-out below use the
    // unmapped position.
    const QPoint live = m_pLiveViewWindow->mapFrom(this, pEvent->pos());
    const bool left = pEvent->button() == Qt::LeftButton;
    const auto registerDraw = [this]
    {
        const bool registered = m_pLiveViewController->RegisterDrawFun(&Draw3DPosAndEZoomRect, this);
        TLOG_INFO(kLogCategory, "RegisterDrawFun %s.", registered ? "Success" : "Failed");
    };

    // The order of the branches sets who owns the press. An active on-screen mode over the live
    // picture comes first, then the playback's digital zoom, and only a press that neither takes
    // is remembered as a possible drag start. A PTZ gesture therefore can't turn into a window
    // drag.
    if (m_pOnScreenPtzController->m_enumPTZType != COnScreenPtzController::WindowPTZNone &&
        m_pCurrentDisplayWnd == m_pLiveViewWindow)
    {
        if (left)
        {
            // The controller changes a QCursor passed to it, and cursor() returns a copy, so the
            // result has to be put back with setCursor to become visible.
            QCursor shown = cursor();
            m_pOnScreenPtzController->MouseLeftButtonPress(live, shown);
            setCursor(shown);
            // The mode is read again after the press has been handled, so the choice to register
            // the drawing follows the controller's state at that point. Zoom and 3D positioning
            // register here and unregister on release; tracking, ball linkage and thermometry
            // register while the mouse moves.
            const PtzType mode = m_pOnScreenPtzController->m_enumPTZType;
            if (mode == COnScreenPtzController::WindowPTZZoom || mode == COnScreenPtzController::WindowPTZ3DPosition)
            {
                registerDraw();
            }
        }
    }
    else if (m_pInstantPlaybackWnd != nullptr && m_pCurrentDisplayWnd == m_pInstantPlaybackWnd &&
             m_pInstantPlaybackWnd->IsDrawing(OxelPlayWindow::CAbstractDrawDelegate::DigitalZoom))
    {
        // The playback's digital zoom takes the press.
    }
    else
    {
        // This is the start point that mouseMoveEvent measures the drag distance from. The pair
        // (0, 0) means that no press is pending.
        m_iPressX = pEvent->pos().x();
        m_iPressY = pEvent->pos().y();
        if (m_bShowTemperature)
        {
            ShowTemperatureReadout(pEvent->pos(), pEvent->globalPos());
        }
    }

    switch (m_iManualThermometryMode)
    {
    case CLiveViewMenuMgr::ManualThermometryPoint:
    case CLiveViewMenuMgr::ManualThermometryArea:
        if (left)
        {
            QCursor shown = cursor();
            m_pOnScreenPtzController->MouseLeftButtonPress(live, shown);
            setCursor(shown);
            if (m_pOnScreenPtzController->m_enumPTZType == COnScreenPtzController::WindowPTZManualThermometry)
            {
                registerDraw();
            }
        }
        break;
    case CLiveViewMenuMgr::ManualThermometryDelete:
        // The loop doesn't stop at the first hit: where rules overlap, each one under the cursor
        // is sent for deletion. The controller is told the ID only after a successful delete, and
        // a failure shows the SDK error code and goes on to the next rule.
        for (auto rule = m_mapManualThermometryRules.cbegin(); rule != m_mapManualThermometryRules.cend(); ++rule)
        {
            if (!HitPolygon(rule.value().points).containsPoint(live, Qt::WindingFill))
            {
                continue;
            }
            if (m_pLiveManualThermometryData == nullptr)
            {
                // Without the data object nothing can be deleted, and the return also skips the
                // Kestrova handling and the base class call below.
                return;
            }
            if (m_pLiveManualThermometryData->DeleteManualTherData(camera, rule.key()))
            {
                m_pOnScreenPtzController->SetManualTherCancelID(rule.key());
            }
            else
            {
                ShowNotice(tr("Delete Rule failed %1.").arg(m_pLiveManualThermometryData->GetSDKErrorCode()), this);
            }
        }
        break;
    default:
        break;
    }

    // Clearing the press point here undoes what was stored above, so a held button in the expanded
    // Kestrova view never starts a drag between windows. The button flag is cleared again in
    // mouseReleaseEvent.
    if (m_bKestrovaExpanded)
    {
        m_iPressX = 0;
        m_iPressY = 0;
        m_bKestrovaButtonDown = true;
    }
    QFrame::mousePressEvent(pEvent);
}

void CStreamPlayWindow::ShowTemperatureReadout(const QPoint& ptPress, const QPoint& ptGlobal)
{
    // The picture size divides the press position below, so zero or negative sizes must be turned
    // away first.
    if (m_pLiveViewController == nullptr || m_iPictureWidth <= 0 || m_iPictureHeight <= 0)
    {
        return;
    }
    Medrion::TemperatureData data;
    const float width = static_cast<float>(m_iPictureWidth);
    const float height = static_cast<float>(m_iPictureHeight);
    // The whole-picture source is asked first, with the press given as a fraction of the picture
    // size. For a picture of 704 by 576, a press at (352, 144) is passed as 0.5 and 0.25. If the
    // call succeeds, its answer is final: invalid data hides the tip and the regions are not
    // tried.
    if (m_pLiveViewController->GetTemperatureData(data, m_iPictureWidth, m_iPictureHeight,
                                                  static_cast<float>(ptPress.x()) / width,
                                                  static_cast<float>(ptPress.y()) / height))
    {
        if (data.bValid)
        {
            QToolTip::showText(ptGlobal,
                               TemperatureLines(data.iRuleType, data.fAverageTemperature, data.fMaxTemperature,
                                                data.fMinTemperature, data.fDiffTemperature, data.fCurTemperature,
                                                WholePictureUnit(data.iUnit)),
                               this);
        }
        else
        {
            QToolTip::hideText();
        }
        return;
    }
    const QPoint picture = m_pLiveViewWindow->mapFrom(this, ptPress);
    // This is the fallback when the controller has no whole-picture answer. Regions are tried in
    // map key order and the first one containing the point ends the search, so overlapping regions
    // never give two read-outs.
    for (auto region = m_mapRealRects.cbegin(); region != m_mapRealRects.cend(); ++region)
    {
        if (!HitPolygon(region.value()).containsPoint(picture, Qt::WindingFill))
        {
            continue;
        }
        if (m_pThermometricData != nullptr)
        {
            const RegionTemperatureStruct values = m_pThermometricData->GetDataByRegionID(region.key());
            if (!values.invalid)
            {
                QToolTip::showText(ptGlobal,
                                   TemperatureLines(values.regionType, values.averageTemperature, values.maxTemperature,
                                                    values.minTemperature, values.temperatureDifference,
                                                    values.currentTemperature, RegionUnit(values.unit)),
                                   this);
            }
        }
        return;
    }
    // Reached only when the click hit no region, so a tip left from an earlier click disappears.
    QToolTip::hideText();
}

void CStreamPlayWindow::mouseMoveEvent(QMouseEvent* pEvent)
{
    // The floating bars follow the cursor both in live view and while instant playback is the
    // window on display.
    if (IsLiveViewRunning() || (m_pInstantPlaybackWnd != nullptr && m_pCurrentDisplayWnd == m_pInstantPlaybackWnd))
    {
        ShowToolbarForCursor();
    }
    if (m_pToolBar != nullptr)
    {
        OnChangedToolBarHeight(m_pToolBar->GetChangedHeight());
    }
    if (m_pOnScreenPtzController == nullptr)
    {
        QFrame::mouseMoveEvent(pEvent);
        return;
    }
    const bool leftHeld = (pEvent->buttons() & Qt::LeftButton) != 0;
    const PtzType mode = m_pOnScreenPtzController->m_enumPTZType;
    // A left drag with no active mode is left out here, because it belongs to the window drag
    // further down. Plain hovering still reaches the controller, which lets it adapt the cursor
    // shape before a button is pressed.
    if (mode != COnScreenPtzController::WindowPTZNone || !leftHeld)
    {
        if (IsLiveViewRunning() && m_pCurrentDisplayWnd == m_pLiveViewWindow)
        {
            QCursor shown = cursor();
            m_pOnScreenPtzController->MouseMove(m_pLiveViewWindow->mapFrom(this, pEvent->pos()), shown, leftHeld);
            setCursor(shown);
            if (m_pToolBar != nullptr)
            {
                OnChangedToolBarHeight(m_pToolBar->GetChangedHeight());
            }
            // These modes renew their drawing on each move, using the mode read before MouseMove
            // ran. In delete mode nothing is being drawn, so the handler returns before
            // registering; it also skips the base class, which leaves the event accepted.
            if (mode == COnScreenPtzController::WindowPTZManualTrack ||
                mode == COnScreenPtzController::WindowPTZBallLinkage ||
                mode == COnScreenPtzController::WindowPTZManualThermometry)
            {
                if (m_iManualThermometryMode == CLiveViewMenuMgr::ManualThermometryDelete)
                {
                    return;
                }
                const bool registered = m_pLiveViewController->RegisterDrawFun(&Draw3DPosAndEZoomRect, this);
                TLOG_INFO(kLogCategory, "RegisterDrawFun %s.", registered ? "Success" : "Failed");
            }
        }
    }
    if (mode == COnScreenPtzController::WindowPTZNone && leftHeld && IsLiveViewRunning())
    {
        const QPoint press(m_iPressX, m_iPressY);
        // The drag starts once the horizontal and vertical distances together reach Qt's
        // threshold. With a threshold of 10, a press at (100, 100) and a move to (106, 105) gives
        // 11 and starts it, while (104, 105) gives 9 and does not.
        if (!press.isNull() && (pEvent->pos() - press).manhattanLength() >= QApplication::startDragDistance() &&
            m_bEnableDrag)
        {
            auto* mime = new QMimeData;
            // The window index travels as a dynamic property of the QMimeData object, not as a
            // data format. The drop side uses it to tell a dragged play window from other accepted
            // sources.
            mime->setProperty(kDragFromProperty, m_iWindowIndex);
            // Passing this as the source is what lets the drag handlers below refuse a drop on the
            // same window and compare group keys. The QDrag takes ownership of the mime object and
            // is itself disposed of by Qt.
            auto* drag = new QDrag(this);
            drag->setMimeData(mime);
            drag->setPixmap(QPixmap(QStringLiteral(":/Tessel/Tree/Images/Public/Control/Tree/Camera.png")));
            // exec runs its own event loop until the drop, and this window may be destroyed during
            // that time. The guarded pointer must be tested before any member is touched, the base
            // class call included.
            QPointer<CStreamPlayWindow> self(this);
            drag->exec(Qt::MoveAction);
            if (!self)
            {
                return;
            }
            // The drag took the release: the press is spent, so no further drag starts without a new press.
            m_iPressX = 0;
            m_iPressY = 0;
        }
    }
    QFrame::mouseMoveEvent(pEvent);
}

void CStreamPlayWindow::mouseReleaseEvent(QMouseEvent* pEvent)
{
    const PtzType mode = m_pOnScreenPtzController != nullptr ? m_pOnScreenPtzController->m_enumPTZType
                                                             : COnScreenPtzController::WindowPTZNone;
    // With no mode active, or another window on display, the release ends a pending drag start. In
    // a gesture mode the press point was never stored, so only the controller needs to hear of the
    // release.
    if (mode == COnScreenPtzController::WindowPTZNone || m_pCurrentDisplayWnd != m_pLiveViewWindow)
    {
        m_iPressX = 0;
        m_iPressY = 0;
    }
    else if (pEvent->button() == Qt::LeftButton)
    {
        m_pOnScreenPtzController->MouseLeftButtonRelease(m_pLiveViewWindow->mapFrom(this, pEvent->pos()));
        // Read again because the controller may have changed its mode while handling the release.
        const PtzType after = m_pOnScreenPtzController->m_enumPTZType;
        if ((after == COnScreenPtzController::WindowPTZZoom || after == COnScreenPtzController::WindowPTZ3DPosition) &&
            m_pLiveViewController != nullptr)
        {
            // A null function takes away the drawing that the press registered, so the rectangle
            // doesn't stay over the picture once the gesture is finished.
            m_pLiveViewController->RegisterDrawFun(nullptr, this);
        }
        if (after == COnScreenPtzController::WindowPTZManualThermometry &&
            m_iManualThermometryMode == CLiveViewMenuMgr::ManualThermometryDelete)
        {
            return;
        }
    }
    if (IsLiveViewRunning() && m_bKestrovaExpanded && m_bKestrovaButtonDown)
    {
        m_bKestrovaButtonDown = false;
    }
    QFrame::mouseReleaseEvent(pEvent);
}

void CStreamPlayWindow::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    const QPoint live = m_pLiveViewWindow->mapFrom(this, pEvent->pos());
    bool zeroChannel = false;
    // The facade is asked only for a double click with Ctrl held in a running live view. In all
    // other cases the signal carries false, and it is emitted either way.
    if ((pEvent->modifiers() & Qt::ControlModifier) != 0 && IsLiveViewRunning())
    {
        const CPublicClientController* facade = Facade();
        zeroChannel = facade != nullptr && facade->IsZeroChannel(GetPreviewCamera());
    }
    emit SignalLiveViewPlayWindowDoubleClick(live.x(), live.y(), zeroChannel);
    QFrame::mouseDoubleClickEvent(pEvent);
}

void CStreamPlayWindow::wheelEvent(QWheelEvent* pEvent)
{
    // The waits further down let events through, so this handler can be entered again before the
    // first call has returned. The flag stops a second start command from landing between the
    // start and stop of the first.
    if (m_bWheelBusy)
    {
        pEvent->ignore();
        return;
    }
    const int delta = pEvent->angleDelta().y();
    // A purely horizontal turn has a vertical delta of 0 and goes straight to the base class.
    if (delta != 0 && m_pOnScreenPtzController != nullptr)
    {
        const CPublicClientController* facade = Facade();
        const bool wheelZoom = facade != nullptr && facade->IsEnableWheelControlZoom();
        const bool ezoom = m_pLiveViewMenuMgr->GetActionState(CLiveViewMenuMgr::LiveActionEZoom);
        // With the wheel zoom setting off, the wheel still works if a PTZ panel exists and window
        // PTZ, 3D positioning, manual tracking or digital zoom is on.
        const bool panelMode = m_pPtzControlWnd != nullptr &&
                               (m_pLiveViewMenuMgr->GetActionState(CLiveViewMenuMgr::LiveActionWindowPtz) ||
                                m_pPtzControlWnd->Is3DPosition() || m_pPtzControlWnd->IsManualTrack() || ezoom);
        if (wheelZoom || panelMode)
        {
            // Digital zoom wins over the camera's own zoom even when the wheel setting is on. It
            // scales around the cursor position, and the new scale takes effect through DoZoom, so
            // the calculation has to come first.
            if (ezoom)
            {
                const QPoint live = m_pLiveViewWindow->mapFrom(this, pEvent->position().toPoint());
                if (delta > 0)
                {
                    m_pOnScreenPtzController->CalcRealScaleValueZoomIn(live);
                }
                else
                {
                    m_pOnScreenPtzController->CalcRealScaleValueZoomOut(live);
                }
                m_pOnScreenPtzController->DoZoom();
            }
            else
            {
                // One step per turn: turns during its 200 ms are dropped.
                m_bWheelBusy = true;
                const auto command = delta > 0 ? CPTZControlWnd::PtzZoomIn : CPTZControlWnd::PtzZoomOut;
                QPointer<CStreamPlayWindow> self(this);
                // The zoom is a pair of commands: the start runs for 100 ms, then the same command
                // with bStop set ends it. Leaving out the second call would leave the camera
                // without its stop.
                PtzControl(command, false, -1, -1, false);
                OxelGUIToolkit::qWait(kWheelStepMs);
                // The window may be deleted during either wait, so the pointer is tested after
                // both. On that path not even m_bWheelBusy may be written.
                if (!self)
                {
                    return;
                }
                PtzControl(command, true, -1, -1, false);
                OxelGUIToolkit::qWait(kWheelStepMs);
                if (!self)
                {
                    return;
                }
                // Cleared only after the second wait, so the pause following the stop also counts
                // as busy.
                m_bWheelBusy = false;
            }
        }
    }
    QFrame::wheelEvent(pEvent);
}

void CStreamPlayWindow::enterEvent(QEvent* pEvent)
{
    if (IsLiveViewRunning() || (m_pInstantPlaybackWnd != nullptr && m_pCurrentDisplayWnd == m_pInstantPlaybackWnd))
    {
        ShowToolbarForCursor();
    }
    QFrame::enterEvent(pEvent);
}

void CStreamPlayWindow::leaveEvent(QEvent* pEvent)
{
    // Leaving this widget doesn't prove that the cursor has left the area: it may have moved onto
    // one of the floating bars. OnMouseLeaveToolBar therefore checks the real cursor position
    // before hiding anything.
    OnMouseLeaveToolBar();
    QFrame::leaveEvent(pEvent);
}

namespace
{
// The widget under the cursor is the window itself or one of its own parts, the floating bars included. Inside
// the window's rectangle another top-level window (one a menu action opened, say) may lie over the picture.
bool IsCursorOverOwnWidgets(const QWidget* window)
{
    // widgetAt gives null over the desktop or another program's window, and the loop then ends at
    // once with false. parentWidget also leads from a top-level child to its parent, which is how
    // a floating bar owned by this window is recognised.
    for (const QWidget* widget = QApplication::widgetAt(QCursor::pos()); widget != nullptr;
         widget = widget->parentWidget())
    {
        if (widget == window)
        {
            return true;
        }
    }
    return false;
}
} // namespace

void CStreamPlayWindow::OnMouseLeaveToolBar()
{
    // The bars are hidden if the cursor is outside, or inside the rectangle but over a foreign
    // widget. A toolbar that reports the mouse in its extended part vetoes both cases, so it
    // doesn't vanish while in use.
    if ((IsOutBorder(QCursor::pos()) || !IsCursorOverOwnWidgets(this)) &&
        (m_pToolBar == nullptr || !m_pToolBar->IsMouseEnterExtend()))
    {
        HideToolbarAndCloseBtn();
        m_pStateBar->SetRightSpace(0);
    }
}

bool CStreamPlayWindow::IsOutBorder(QPoint ptCursor) const
{
    const QRect window(mapToGlobal(QPoint(0, 0)), size());
    // The edge pixels count as outside. QRect::right() is left plus width minus 1, so a window at
    // x = 100 that is 200 wide treats 101 to 298 as inside and 100 and 299 as outside.
    const auto strictlyInside = [](const QRect& rect, const QPoint& point) {
        return point.x() > rect.left() && point.x() < rect.right() && point.y() > rect.top() &&
               point.y() < rect.bottom();
    };
    if (strictlyInside(window, ptCursor))
    {
        return false;
    }
    return !(m_pToolBar != nullptr && m_pToolBar->isVisible() &&
             strictlyInside(QRect(m_pToolBar->mapToGlobal(QPoint(0, 0)), m_pToolBar->size()), QCursor::pos()));
}

void CStreamPlayWindow::OnToolBarHide() {}

bool CStreamPlayWindow::PtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, int iParam1, int iParam2,
                                   bool bNeedJudge3DPTZAbility)
{
    tessel::ICamera* camera = GetPreviewCamera();
    // Commands are refused while another window, such as instant playback, is on display, since
    // the operator would be moving a camera whose live picture isn't shown.
    if (camera == nullptr || m_pCurrentDisplayWnd != m_pLiveViewWindow)
    {
        return false;
    }
    CPublicClientController* facade = Facade();
    // A refused start has already told the operator, so the matching stop of a continuous move
    // passes 0 and stays quiet. Every other command passes 1.
    const int way = bStop && IsContinuous(enumCommand) ? 0 : 1;
    if (facade == nullptr ||
        !facade->CheckCameraOperRight(kRightPTZControl, camera->GetCameraID(), camera->GetCameraName(), this,
                                      Vistrel::ShowNoPrivilegeWay(way)))
    {
        return false;
    }
    // The result is that of the panel, and false if there is none. The live session goes along
    // with the command, so the live view controller must exist by this point.
    return m_pPtzControlWnd != nullptr &&
           m_pPtzControlWnd->PtzControl(enumCommand, bStop, iParam1, iParam2, bNeedJudge3DPTZAbility,
                                        m_pLiveViewController->GetQueltSession());
}

bool CStreamPlayWindow::PtzControl(tagKB3DPTZCONTROL* pControl, bool bStop)
{
    if (pControl == nullptr || m_pPtzControlWnd == nullptr || !HasPtzRight(this, GetPreviewCamera()))
    {
        return false;
    }
    return m_pPtzControlWnd->PtzControl(pControl, bStop);
}

void CStreamPlayWindow::OnPtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop,
                                     bool bNeedJudge3DPTZAbility)
{
    if (enumCommand == CPTZControlWnd::PtzAutoPan)
    {
        // Auto pan toggles: a running pan is stopped.
        tessel::ICamera* camera = GetPreviewCamera();
        // An ID of all ones marks a camera without a valid ID, and no PTZ object is requested for
        // it.
        tessel::IAbstractPTZ* ptz = camera != nullptr && camera->GetCameraID() != static_cast<unsigned int>(-1)
                                        ? camera->GetAbstractPTZ()
                                        : nullptr;
        if (ptz == nullptr)
        {
            return;
        }
        // The caller's bStop is overwritten for auto pan: the state reported by the PTZ object
        // alone decides between start and stop. Other commands keep the value they came with.
        bStop = ptz->IsAutoTurn();
    }
    PtzControl(enumCommand, bStop, -1, -1, bNeedJudge3DPTZAbility);
}

void CStreamPlayWindow::OnEZoomControl(float fLefPer, float fTopPer, float fRightPer, float fBottomPer)
{
    if (m_pLiveViewController != nullptr)
    {
        m_pLiveViewController->SetDisplayRegion(fLefPer, fTopPer, fRightPer, fBottomPer);
    }
}

void CStreamPlayWindow::On3DPositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd)
{
    if (m_pPtzControlWnd != nullptr && HasPtzRight(this, GetPreviewCamera()))
    {
        m_pPtzControlWnd->PTZ3DPositionControl(iXStart, iYStart, iXEnd, iYEnd);
    }
}

void CStreamPlayWindow::OnManualTrackControl(float fStartX, float fStartY, float fEndX, float fEndY)
{
    if (m_pPtzControlWnd != nullptr && HasPtzRight(this, GetPreviewCamera()))
    {
        // The user may drag in any direction, and normalized() turns the two corners into a
        // top-left point with positive width and height. A drag from (0.6, 0.7) to (0.2, 0.3)
        // gives x 0.2, y 0.3 and a size of 0.4 by 0.4.
        const QRectF rect = QRectF(QPointF(fStartX, fStartY), QPointF(fEndX, fEndY)).normalized();
        m_pPtzControlWnd->ManualTrackControl(static_cast<float>(rect.x()), static_cast<float>(rect.y()),
                                             static_cast<float>(rect.width()), static_cast<float>(rect.height()), 0);
    }
}

void CStreamPlayWindow::OnBallLinkageControl(float fStartX, float fStartY, float fEndX, float fEndY, int iType)
{
    if (m_pPtzControlWnd != nullptr && HasPtzRight(this, GetPreviewCamera()))
    {
        const QRectF rect = QRectF(QPointF(fStartX, fStartY), QPointF(fEndX, fEndY)).normalized();
        m_pPtzControlWnd->ManualTrackControl(static_cast<float>(rect.x()), static_cast<float>(rect.y()),
                                             static_cast<float>(rect.width()), static_cast<float>(rect.height()),
                                             iType);
    }
}

void CStreamPlayWindow::OnRestoreMouseCursor()
{
    setCursor(Qt::ArrowCursor);
}

void CStreamPlayWindow::SetPtzControlWindow(CPTZControlWnd* pPtzControlWnd)
{
    // A null panel is ignored and doesn't clear the stored one, so this method can't be used to
    // detach a panel.
    if (pPtzControlWnd == nullptr || m_pOnScreenPtzController == nullptr)
    {
        return;
    }
    m_pPtzControlWnd = pPtzControlWnd;
    m_pOnScreenPtzController->SetPtzControlWindow(pPtzControlWnd);
    // UniqueConnection makes it harmless to set the same panel again; without it each further call
    // would add another delivery of the same signal.
    connect(pPtzControlWnd, &CPTZControlWnd::SignalKestrovaControl, this, &CStreamPlayWindow::OnKestrovaControl,
            Qt::UniqueConnection);
    connect(pPtzControlWnd, &CPTZControlWnd::SignalKestrovaControlStop, this, &CStreamPlayWindow::OnKestrovaControlStop,
            Qt::UniqueConnection);
    connect(pPtzControlWnd, &CPTZControlWnd::SignalKestrovaAutoScanClicked, this,
            &CStreamPlayWindow::OnKestrovaKestrovaAutoScan, Qt::UniqueConnection);
}

void CStreamPlayWindow::OnKestrovaControl(int /*iType*/, int /*iValue*/) {}

void CStreamPlayWindow::OnKestrovaControlStop() {}

void CStreamPlayWindow::OnKestrovaKestrovaAutoScan(int iValue)
{
    if (!m_bKestrovaExpanded || m_pAutoScanTimer == nullptr)
    {
        return;
    }
    if (iValue == 0)
    {
        // A value of 0 stops the scan timer and any other value starts it at 30 ms; the size of
        // the value has no influence on the speed.
        m_pAutoScanTimer->stop();
    }
    else
    {
        m_pAutoScanTimer->start(kAutoScanMs);
    }
}

void CStreamPlayWindow::OnTimerAutoScan()
{
    if (m_bKestrovaExpanded && m_pAutoScanTimer != nullptr)
    {
        // Calling start on a running QTimer restarts its interval, so each tick arms the next one
        // for as long as the view stays expanded.
        m_pAutoScanTimer->start(kAutoScanMs);
    }
}

void CStreamPlayWindow::OnTimerPTZControl() {}

void CStreamPlayWindow::KestrovaAutoScan() {}

float CStreamPlayWindow::SRKestrovaControlValueToStep(unsigned int uiType, int iValue) const
{
    // Control values run from 1 to 7, and anything else gives a step of 0, as does an unknown
    // type.
    if (iValue < 1 || iValue > 7)
    {
        return 0.0f;
    }
    const float value = static_cast<float>(iValue);
    switch (uiType)
    {
    case 0:
        // Type 0 runs from 0.005 at value 1 to 0.011 at value 7, type 1 from 0.0075 to 0.0375, and
        // type 2 from 0.00065 to 0.00455. The first two have a fixed offset, while type 2 is
        // purely proportional.
        return value * 0.001f + 0.004f;
    case 1:
        return value * 0.005f + 0.0025f;
    case 2:
        return value * 0.00065f;
    default:
        return 0.0f;
    }
}

bool CStreamPlayWindow::IsAcceptableDrop(QObject* pSource) const
{
    if (const auto* window = qobject_cast<const CStreamPlayWindow*>(pSource))
    {
        // Play windows accept each other only within the same drop group. Any other source must be
        // a widget listed in m_listAcceptDropWidgets, and a null source fails both casts and is
        // refused.
        return window->m_nDropGroupKey == m_nDropGroupKey;
    }
    const auto* widget = qobject_cast<QWidget*>(pSource);
    return widget != nullptr && m_listAcceptDropWidgets.contains(const_cast<QWidget*>(widget));
}

void CStreamPlayWindow::dragEnterEvent(QDragEnterEvent* pEvent)
{
    QObject* source = pEvent->source();
    if (source == nullptr || source == this || !IsAcceptableDrop(source))
    {
        pEvent->ignore();
        return;
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void CStreamPlayWindow::dragMoveEvent(QDragMoveEvent* pEvent)
{
    QObject* source = pEvent->source();
    // The group isn't checked again here, because Qt sends move events only to a widget that
    // accepted the enter event. dropEvent does repeat the full check before it acts.
    if (source == nullptr || source == this)
    {
        pEvent->ignore();
        return;
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void CStreamPlayWindow::dropEvent(QDropEvent* pEvent)
{
    QObject* source = pEvent->source();
    if (source == nullptr || source == this || !IsAcceptableDrop(source))
    {
        pEvent->ignore();
        return;
    }
    const QVariant from = pEvent->mimeData() != nullptr ? pEvent->mimeData()->property(kDragFromProperty) : QVariant();
    if (from.isValid())
    {
        // The property is present, so the source is another play window and the two swap places.
        // Dragging window 2 onto window 5 emits (2, 5): source index first, then this window's.
        emit SignalExchangePlayWindow(from.toInt(), m_iWindowIndex);
    }
    else
    {
        // Other sources are left to the receivers of the signal, which get the event itself. The
        // pointer is valid only while this handler runs, so they must read it during the emit and
        // not keep it.
        emit SignalDropEvent(pEvent);
        SetSelectWindow();
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}
