// The play window's mouse, wheel and drag-and-drop handling.
#include "playwindow/ui/StreamPlayWindow.h"

#include "controller/Plugin/ICamera.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include "playwindow/ui/StreamPlayStateBar.h"
#include "playwindow/ui/StreamPlayStateBarSupportTimeSlider.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace
{
// The operator's "PTZ Control" right; refusals are told (way 1).
constexpr int kRightPTZControl = 2;
constexpr int kWheelZoomMs = 100;

using PtzType = COnScreenPtzController::LiveViewWindowPTZType;

bool CheckPtzRight(tessel::ICamera* camera, QWidget* window)
{
    auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return camera != nullptr && facade != nullptr &&
           facade->CheckCameraOperRight(kRightPTZControl, camera->GetCameraID(), camera->GetCameraName(), window,
                                        Vistrel::ShowNoPrivilegeWay(1));
}
} // namespace

bool CStreamPlayWindow::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
    {
        emit SignalKeyEscPressed();
    }
    if (pEvent->type() == QEvent::MouseButtonPress)
    {
        SetSelectWindow();
    }
    if (pWatched == m_pLiveViewWindow && m_pLiveViewController != nullptr &&
        (pEvent->type() == QEvent::MouseButtonPress || pEvent->type() == QEvent::MouseMove ||
         pEvent->type() == QEvent::MouseButtonRelease))
    {
        auto* mouse = static_cast<QMouseEvent*>(pEvent);
        const QPoint point = m_pLiveViewWindow->mapFromGlobal(mouse->globalPos());
        const PtzType type = m_pOnScreenPtzController->m_enumPTZType;
        const bool typeSet = type != COnScreenPtzController::WindowPTZNone;
        QCursor shown = cursor();
        switch (pEvent->type())
        {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton && typeSet)
            {
                m_pOnScreenPtzController->MouseLeftButtonPress(point, shown);
                setCursor(shown);
                if (type == COnScreenPtzController::WindowPTZZoom ||
                    type == COnScreenPtzController::WindowPTZ3DPosition)
                {
                    m_pLiveViewController->RegisterDrawFun(&Draw3DPosAndEZoomRect, this);
                }
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (typeSet || mouse->buttons() == Qt::NoButton)
            {
                m_pOnScreenPtzController->MouseMove(point, shown, (mouse->buttons() & Qt::LeftButton) != 0);
                setCursor(shown);
                if (type >= COnScreenPtzController::WindowPTZManualTrack &&
                    type <= COnScreenPtzController::WindowPTZManualThermometry)
                {
                    m_pLiveViewController->RegisterDrawFun(&Draw3DPosAndEZoomRect, this);
                }
                if (typeSet)
                {
                    return true;
                }
            }
            break;
        case QEvent::MouseButtonRelease:
            if (mouse->button() == Qt::LeftButton && typeSet)
            {
                m_pOnScreenPtzController->MouseLeftButtonRelease(point);
                if (type == COnScreenPtzController::WindowPTZZoom ||
                    type == COnScreenPtzController::WindowPTZ3DPosition)
                {
                    m_pLiveViewController->RegisterDrawFun(nullptr, this);
                }
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(pWatched, pEvent);
}

void CStreamPlayWindow::mousePressEvent(QMouseEvent* pEvent)
{
    SetSelectWindow();
    QFrame::mousePressEvent(pEvent);
}

void CStreamPlayWindow::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QFrame::mouseReleaseEvent(pEvent);
}

void CStreamPlayWindow::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    QFrame::mouseDoubleClickEvent(pEvent);
}

void CStreamPlayWindow::mouseMoveEvent(QMouseEvent* pEvent)
{
    ShowToolbarForCursor();
    QFrame::mouseMoveEvent(pEvent);
}

void CStreamPlayWindow::wheelEvent(QWheelEvent* pEvent)
{
    const int delta = pEvent->angleDelta().y();
    if (delta == 0)
    {
        QFrame::wheelEvent(pEvent);
        return;
    }
    if (m_pLiveViewMenuMgr->GetActionState(CLiveViewMenuMgr::LiveActionEZoom))
    {
        const QPoint point = m_pLiveViewWindow->mapFromGlobal(pEvent->globalPosition().toPoint());
        if (delta >= 1)
        {
            m_pOnScreenPtzController->CalcRealScaleValueZoomIn(point);
        }
        else
        {
            m_pOnScreenPtzController->CalcRealScaleValueZoomOut(point);
        }
        m_pOnScreenPtzController->DoZoom();
        pEvent->accept();
        return;
    }
    tessel::ICamera* camera = GetPreviewCamera();
    if (m_pPtzControlWnd == nullptr || camera == nullptr || !CheckPtzRight(camera, this))
    {
        pEvent->accept();
        return;
    }
    const auto command = delta >= 1 ? CPTZControlWnd::PtzZoomIn : CPTZControlWnd::PtzZoomOut;
    const std::string session = m_pLiveViewController->GetQueltSession();
    if (m_pPtzControlWnd->PtzControl(command, false, -1, 0, false, session))
    {
        QPointer<CPTZControlWnd> panel(m_pPtzControlWnd);
        QTimer::singleShot(kWheelZoomMs, this,
                           [panel, command, session]
                           {
                               if (panel != nullptr)
                               {
                                   panel->PtzControl(command, true, -1, 0, false, session);
                               }
                           });
    }
    pEvent->accept();
}

void CStreamPlayWindow::enterEvent(QEvent* pEvent)
{
    ShowToolbarForCursor();
    QFrame::enterEvent(pEvent);
}

void CStreamPlayWindow::leaveEvent(QEvent* pEvent)
{
    OnMouseLeaveToolBar();
    QFrame::leaveEvent(pEvent);
}

void CStreamPlayWindow::dragEnterEvent(QDragEnterEvent* pEvent)
{
    QFrame::dragEnterEvent(pEvent);
}

void CStreamPlayWindow::dragMoveEvent(QDragMoveEvent* pEvent)
{
    QFrame::dragMoveEvent(pEvent);
}

void CStreamPlayWindow::dropEvent(QDropEvent* pEvent)
{
    QFrame::dropEvent(pEvent);
}

void CStreamPlayWindow::OnPtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop,
                                     bool bNeedJudge3DPTZAbility)
{
    tessel::ICamera* camera = GetPreviewCamera();
    if (m_pPtzControlWnd == nullptr || camera == nullptr)
    {
        return;
    }
    if (enumCommand == CPTZControlWnd::PtzAutoPan)
    {
        // The centre toggles: a running pan stops.
        bStop = m_pPtzControlWnd->IsAutoPan();
    }
    if (!CheckPtzRight(camera, this))
    {
        return;
    }
    m_pPtzControlWnd->PtzControl(enumCommand, bStop, -1, 0, bNeedJudge3DPTZAbility,
                                 m_pLiveViewController->GetQueltSession());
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
    if (m_pPtzControlWnd != nullptr && CheckPtzRight(GetPreviewCamera(), this))
    {
        m_pPtzControlWnd->PTZ3DPositionControl(iXStart, iYStart, iXEnd, iYEnd);
    }
}

void CStreamPlayWindow::OnManualTrackControl(float fStartX, float fStartY, float fEndX, float fEndY)
{
    if (m_pPtzControlWnd != nullptr && CheckPtzRight(GetPreviewCamera(), this))
    {
        m_pPtzControlWnd->ManualTrackControl(0, fStartX, fStartY, fEndX, fEndY);
    }
}

void CStreamPlayWindow::OnBallLinkageControl(float fStartX, float fStartY, float fEndX, float fEndY, int iType)
{
    if (m_pPtzControlWnd != nullptr && CheckPtzRight(GetPreviewCamera(), this))
    {
        m_pPtzControlWnd->ManualTrackControl(iType, fStartX, fStartY, fEndX, fEndY);
    }
}

void CStreamPlayWindow::OnRestoreMouseCursor()
{
    setCursor(Qt::ArrowCursor);
}

void CStreamPlayWindow::OnMouseLeaveToolBar()
{
    if (IsOutBorder(QCursor::pos()) && (m_pToolBar == nullptr || !m_pToolBar->IsMouseEnterExtend()))
    {
        if (m_pToolBar != nullptr)
        {
            m_pToolBar->hide();
        }
        m_pStateBar->SetRightSpace(0);
        m_pCloseBtn->hide();
    }
}

void CStreamPlayWindow::OnToolBarHide() {}

void CStreamPlayWindow::OnKestrovaControl(int /*iType*/, int /*iValue*/) {}

void CStreamPlayWindow::OnKestrovaControlStop() {}

void CStreamPlayWindow::OnKestrovaKestrovaAutoScan(int /*iValue*/) {}

void CStreamPlayWindow::OnTimerAutoScan() {}

void CStreamPlayWindow::OnTimerPTZControl() {}

void CStreamPlayWindow::SetPtzControlWindow(CPTZControlWnd* pPtzControlWnd)
{
    m_pPtzControlWnd = pPtzControlWnd;
    m_pOnScreenPtzController->SetPtzControlWindow(pPtzControlWnd);
    if (pPtzControlWnd != nullptr)
    {
        pPtzControlWnd->SetCamera(GetPreviewCamera());
    }
}

bool CStreamPlayWindow::PtzControl(CPTZControlWnd::PtzControlType /*enumCommand*/, bool /*bStop*/, int /*iParam1*/,
                                   int /*iParam2*/, bool /*bNeedJudge3DPTZAbility*/)
{
    return false;
}

bool CStreamPlayWindow::PtzControl(tagKB3DPTZCONTROL* /*pControl*/, bool /*bStop*/)
{
    return false;
}

bool CStreamPlayWindow::IsAcceptableDrop(QObject* /*pSource*/) const
{
    return false;
}

bool CStreamPlayWindow::IsOutBorder(QPoint ptCursor) const
{
    if (rect().adjusted(1, 1, -1, -1).contains(mapFromGlobal(ptCursor)))
    {
        return false;
    }
    return m_pToolBar == nullptr || !m_pToolBar->isVisible() ||
           !m_pToolBar->frameGeometry().adjusted(1, 1, -1, -1).contains(QCursor::pos());
}

float CStreamPlayWindow::SRKestrovaControlValueToStep(unsigned int /*uiType*/, int /*iValue*/) const
{
    return 0.0F;
}

void CStreamPlayWindow::KestrovaAutoScan() {}
