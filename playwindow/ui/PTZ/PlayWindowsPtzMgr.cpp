#include "playwindow/ui/PTZ/PlayWindowsPtzMgr.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/controller/LiveView/LiveViewEvent.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Pendra/PreviewICamera.h>
#include <Vistrel/PublicClientController.h>

namespace
{
constexpr int kPtzControlRight = 2;

// The live-view states after which the panel follows the selected window again: started, stopped, connection
// failed and connection stopped.
bool ChangesBinding(int iState)
{
    return iState == 0 || iState == 1 || iState == 7 || iState == 8;
}

COnScreenPtzController::LiveViewWindowPTZType ChosenMode(CStreamPlayWindow* pPlayWindow)
{
    // The window's own on-screen controller is its direct child.
    const COnScreenPtzController* pOnScreen =
        pPlayWindow->findChild<COnScreenPtzController*>(QString(), Qt::FindDirectChildrenOnly);
    return pOnScreen != nullptr ? pOnScreen->m_enumPTZType : COnScreenPtzController::WindowPTZNone;
}
} // namespace

CPlayWindowsPtzMgr::CPlayWindowsPtzMgr(QWidget* parent) : QObject(parent) {}

CPlayWindowsPtzMgr::~CPlayWindowsPtzMgr() = default;

void CPlayWindowsPtzMgr::SetPtzControlWindow(CPTZControlWnd* pPtzControlWnd)
{
    m_pPtzControlWnd = pPtzControlWnd;
    for (CStreamPlayWindow* pPlayWindow : m_vecPlayWindows)
    {
        if (pPlayWindow != nullptr)
        {
            pPlayWindow->SetPtzControlWindow(pPtzControlWnd);
        }
    }
}

void CPlayWindowsPtzMgr::SetPlayWindows(QVector<CStreamPlayWindow*>& vecPlayWindows)
{
    ClearPlayWindows();
    m_vecPlayWindows = vecPlayWindows;
    for (CStreamPlayWindow* pPlayWindow : m_vecPlayWindows)
    {
        if (pPlayWindow == nullptr)
        {
            continue;
        }
        connect(pPlayWindow, &CStreamPlayWindow::SignalPlayWindowSelected, this,
                &CPlayWindowsPtzMgr::OnUpdateActiveState);
        connect(pPlayWindow, &CStreamPlayWindow::SignalUpdateLiveViewState, this,
                &CPlayWindowsPtzMgr::OnUpdateLiveViewState);
        pPlayWindow->SetPtzControlWindow(m_pPtzControlWnd);
    }
}

void CPlayWindowsPtzMgr::ClearPlayWindows()
{
    for (CStreamPlayWindow* pPlayWindow : m_vecPlayWindows)
    {
        if (pPlayWindow == nullptr)
        {
            continue;
        }
        disconnect(pPlayWindow, &CStreamPlayWindow::SignalPlayWindowSelected, this,
                   &CPlayWindowsPtzMgr::OnUpdateActiveState);
        disconnect(pPlayWindow, &CStreamPlayWindow::SignalUpdateLiveViewState, this,
                   &CPlayWindowsPtzMgr::OnUpdateLiveViewState);
    }
    m_vecPlayWindows.clear();
}

void CPlayWindowsPtzMgr::Unbind()
{
    m_pPtzControlWnd->SetCamera(nullptr, std::string());
    m_pPtzControlWnd->Set3DPosition(false);
}

void CPlayWindowsPtzMgr::SetPlayWindowActive(CStreamPlayWindow* pPlayWindow, bool bActive,
                                             Vistrel::ShowNoPrivilegeWay way)
{
    if (!m_vecPlayWindows.contains(pPlayWindow) || m_pPtzControlWnd == nullptr)
    {
        return;
    }
    if (pPlayWindow == nullptr || !bActive)
    {
        Unbind();
        return;
    }
    CLiveViewController* pController = pPlayWindow->m_pLiveViewController;
    const Pendra::CPreviewICamera* pPreview = pController != nullptr ? pController->m_pPreview : nullptr;
    tessel::ICamera* pCamera = pPreview != nullptr && pPreview->IsPreview() ? pPreview->GetPreviewCamera() : nullptr;
    if (pCamera == nullptr)
    {
        Unbind();
        m_pPtzControlWnd->SetManualTrack(false);
        return;
    }
    m_pPtzControlWnd->SetCamera(pCamera, pController->GetQueltSession());
    bool bGranted = false;
    if (pPreview->IsPreview() && !pController->m_bConnectFailed.load())
    {
        // Without the facade no right can be checked, and an unchecked right is a refused one.
        CPublicClientController* pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        bGranted = pFacade != nullptr && pFacade->CheckCameraOperRight(kPtzControlRight, pCamera->GetCameraID(),
                                                                       pCamera->GetCameraName(), pPlayWindow, way);
    }
    if (bGranted)
    {
        const COnScreenPtzController::LiveViewWindowPTZType mode = ChosenMode(pPlayWindow);
        m_pPtzControlWnd->SetEnableControl(true);
        m_pPtzControlWnd->Set3DPosition(mode == COnScreenPtzController::WindowPTZ3DPosition);
        m_pPtzControlWnd->SetManualTrack(mode == COnScreenPtzController::WindowPTZManualTrack);
        return;
    }
    m_pPtzControlWnd->SetEnableControl(false);
    m_pPtzControlWnd->Set3DPosition(false);
    m_pPtzControlWnd->SetManualTrack(false);
}

void CPlayWindowsPtzMgr::OnUpdateActiveState()
{
    CStreamPlayWindow* pPlayWindow = qobject_cast<CStreamPlayWindow*>(sender());
    if (pPlayWindow == nullptr)
    {
        return;
    }
    SetPlayWindowActive(pPlayWindow, true, Vistrel::NO_PRIVILEGE_SILENT);
    m_pSelectedPlayWindow = pPlayWindow;
}

void CPlayWindowsPtzMgr::OnUpdateLiveViewState(const OxelPlayWindow::CLiveViewEvent& eventLiveView)
{
    CStreamPlayWindow* pPlayWindow = qobject_cast<CStreamPlayWindow*>(sender());
    if (pPlayWindow == nullptr || pPlayWindow != m_pSelectedPlayWindow ||
        !ChangesBinding(static_cast<int>(eventLiveView.GetState())))
    {
        return;
    }
    SetPlayWindowActive(pPlayWindow, true, Vistrel::NO_PRIVILEGE_SILENT);
}
