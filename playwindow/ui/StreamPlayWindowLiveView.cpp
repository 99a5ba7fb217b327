// The play window's reactions to live-view states and its live-view commands.
#include "playwindow/ui/StreamPlayWindow.h"

#include "controller/Plugin/ICamera.h"
#include "playwindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "playwindow/controller/StreamPlayWindowAlarmListener.h"
#include "playwindow/ui/LiveViewEventTip.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include "playwindow/ui/StreamPlayStateBar.h"
#include "playwindow/ui/StreamPlayStateBarSupportTimeSlider.h"

#include <OxelGUIToolkit/Action.h>
#include <Pendra/PreviewICamera.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace
{
using PtzType = COnScreenPtzController::LiveViewWindowPTZType;

void ClosePtzForStop(COnScreenPtzController* ptz)
{
    const PtzType type = ptz->m_enumPTZType;
    if (type != COnScreenPtzController::WindowPTZNone && type != COnScreenPtzController::WindowPTZBallLinkage)
    {
        ptz->SetWindowPTZCloseState(type);
        ptz->SetWindowPTZState(type, false);
    }
    std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY> none;
    ptz->GetManualThermometryData(none);
}

void ResumePtz(COnScreenPtzController* ptz)
{
    const PtzType stored = ptz->m_enumCloseState;
    if (ptz->IsNeedResumePTZCloseState(stored))
    {
        ptz->SetWindowPTZState(stored, true);
    }
}
} // namespace

void CStreamPlayWindow::OnUpdateLiveViewState(const OxelPlayWindow::CLiveViewEvent& eventLiveView)
{
    if (m_pLiveViewController == nullptr || m_pControllerPlugin == nullptr)
    {
        return;
    }
    switch (eventLiveView.GetState())
    {
    case 0: // started
        SetLiveViewStartState(GetPreviewCamera());
        ResumePtz(m_pOnScreenPtzController);
        break;
    case 6: // reconnected
        ResumePtz(m_pOnScreenPtzController);
        break;
    case 7: // connection failed
    case 8: // connection lost
        ClosePtzForStop(m_pOnScreenPtzController);
        break;
    case 1: // stopped
        SetLiveViewStopState(nullptr);
        break;
    default:
        break;
    }
    emit SignalUpdateLiveViewState(eventLiveView);
}

void CStreamPlayWindow::SetLiveViewStartState(tessel::ICamera* pCamera)
{
    auto* listener = OxelPlayWindow::CStreamPlayWindowAlarmListener::Instance();
    if (pCamera != nullptr)
    {
        QList<QVariant> alarms;
        listener->GetCameraAlarmType(pCamera, alarms);
        for (const QVariant& alarm : alarms)
        {
            const auto param = alarm.value<OxelPlayWindow::AlarmParam>();
            if (listener->IsCameraAlarmType(param.enumAlarmType))
            {
                m_pStateBar->AddAlarmState(param.enumAlarmType, param.strAlarmName);
            }
        }
    }
    if (m_pPtzControlWnd != nullptr)
    {
        m_pPtzControlWnd->SetCamera(pCamera);
    }
}

void CStreamPlayWindow::SetLiveViewStopState(tessel::ICamera* /*pCamera*/)
{
    if (m_pToolBar != nullptr)
    {
        m_pToolBar->hide();
    }
    m_pStateBar->RemoveAllState();
    m_pLiveViewEventTip->ClearInfo();
    m_pOnScreenPtzController->SetWindowPTZState(COnScreenPtzController::WindowPTZNone, true);
    m_pStateBar->SetRightSpace(0);
    m_pCloseBtn->hide();
}

void CStreamPlayWindow::SetReconnectSuccessState(tessel::ICamera* /*pCamera*/) {}

void CStreamPlayWindow::SetConnectFailedState(tessel::ICamera* /*pCamera*/, int /*iErrorModule*/, int /*iErrorCode*/) {}

void CStreamPlayWindow::SetConnectStopppedState(tessel::ICamera* /*pCamera*/, int /*iErrorModule*/, int /*iErrorCode*/)
{
}

void CStreamPlayWindow::SetRecordState(tessel::ICamera* /*pCamera*/) {}

void CStreamPlayWindow::SetStreamKeyIncorrect(bool /*bIncorrect*/, tessel::ICamera* /*pCamera*/) {}

bool CStreamPlayWindow::IsStreamKeyIncorrectErrorCode(int iErrorModule, int iErrorCode) const
{
    return iErrorModule == 19 && iErrorCode == 104;
}

void CStreamPlayWindow::SetPreviewWindowInfo(QString /*strInfo*/) {}

void CStreamPlayWindow::SetVoiceState(bool /*bOpen*/) {}

void CStreamPlayWindow::OnUpdateVoiceTalkState(bool /*bTalking*/) {}

bool CStreamPlayWindow::StopVoiceTalkCtrl()
{
    return false;
}

void CStreamPlayWindow::OnUpdateAlarmState(tessel::StrGUID guidAlarmChannel, std::string strAlarmPID,
                                           tessel::Alarm::AlarmType enumAlarmType, bool bStart,
                                           const QString& strAlarmName)
{
    tessel::ICamera* camera = GetPreviewCamera();
    if (camera == nullptr || camera->GetChannelGUID() != guidAlarmChannel || camera->GetPluginID() != strAlarmPID)
    {
        return;
    }
    SetAlarmState(enumAlarmType, bStart, strAlarmName);
}

void CStreamPlayWindow::SetAlarmState(tessel::Alarm::AlarmType enumAlarmType, bool bStart, const QString& strAlarmName)
{
    if (!OxelPlayWindow::CStreamPlayWindowAlarmListener::Instance()->IsCameraAlarmType(enumAlarmType))
    {
        return;
    }
    if (bStart)
    {
        m_pStateBar->AddAlarmState(enumAlarmType, strAlarmName);
    }
    else
    {
        m_pStateBar->RemoveAlarmState(enumAlarmType);
    }
}

bool CStreamPlayWindow::StartLiveView(unsigned int cameraID, Pendra::CBasePreview::StreamType enumStreamType)
{
    if (m_pLiveViewController == nullptr || !m_pLiveViewController->StartLiveView(cameraID, enumStreamType))
    {
        return false;
    }
    if (m_pPtzControlWnd != nullptr)
    {
        m_pPtzControlWnd->SetCamera(GetPreviewCamera());
    }
    return true;
}

bool CStreamPlayWindow::StopLiveView()
{
    if (m_pLiveViewController == nullptr)
    {
        return false;
    }
    ClosePtzForStop(m_pOnScreenPtzController);
    if (m_pLiveManualThermometryData != nullptr && m_pLiveManualThermometryData->GetManualThermalCallBackState())
    {
        m_pLiveViewController->StopCallBack(m_pLiveManualThermometryData);
    }
    m_pLiveViewController->StopLiveView();
    return true;
}

bool CStreamPlayWindow::LiveViewSnapshot()
{
    return false;
}

bool CStreamPlayWindow::CustomSnapshot()
{
    return false;
}

bool CStreamPlayWindow::LiveViewPrintSnapshot()
{
    return false;
}

bool CStreamPlayWindow::LiveViewEmailSnapshot()
{
    return false;
}

void CStreamPlayWindow::ShowStreamState() {}

void CStreamPlayWindow::ShowStreamConfig() {}

void CStreamPlayWindow::ShowProxyWebConfig() {}

void CStreamPlayWindow::ShowMoreRemConfig() {}

void CStreamPlayWindow::ShowStreamVCAConfig() {}

void CStreamPlayWindow::ShowFishEyeWindow() {}

void CStreamPlayWindow::UnlockDoor(int /*iType*/) {}

void CStreamPlayWindow::CheckTime() {}

void CStreamPlayWindow::CheckDeviceTime() {}

bool CStreamPlayWindow::ElecControl(bool /*bOpen*/)
{
    return false;
}

bool CStreamPlayWindow::SirenControl(bool /*bOpen*/)
{
    return false;
}

bool CStreamPlayWindow::GetOtherStatus(int /*iUserID*/, EnumOtherStatus /*enumStatus*/, bool& /*bState*/)
{
    return false;
}

void CStreamPlayWindow::CheckLiveViewCapability() {}

void CStreamPlayWindow::CheckBallLinkCapability() {}

void CStreamPlayWindow::SetVoiceTalkChannel() {}

void CStreamPlayWindow::SetProxyWebConfigEnable() {}

bool CStreamPlayWindow::IsSupportFishEyeAndKestrovaFuc()
{
    return false;
}

void CStreamPlayWindow::OpenKestrovaWindow() {}

void CStreamPlayWindow::CloseKestrovaWindow() {}

void CStreamPlayWindow::SetFishEyeSoftExpandMode(bool bSoftExpand)
{
    m_bFishEyeSoftExpand = bSoftExpand;
}

bool CStreamPlayWindow::StartVoiceTalkCtrl()
{
    return false;
}

bool CStreamPlayWindow::IsVoiceTalk() const
{
    return false;
}

bool CStreamPlayWindow::StartCycle(const std::vector<unsigned int>& /*vecCameraIDs*/,
                                   Pendra::CBasePreview::StreamType /*enumStreamType*/, int /*iCycleTime*/)
{
    return false;
}

bool CStreamPlayWindow::StopSingalCycle()
{
    return false;
}

unsigned int CStreamPlayWindow::GetCycleGroupID() const
{
    return 0xFFFFFFFF;
}

bool CStreamPlayWindow::IsZeroChannelFullScreen() const
{
    return false;
}

bool CStreamPlayWindow::IsZeroChannelOneWindow() const
{
    return false;
}

bool CStreamPlayWindow::RemoveCamera(unsigned int /*streamID*/)
{
    return false;
}

void CStreamPlayWindow::SetEnableShowTherData(bool /*bShow*/) {}

void CStreamPlayWindow::OnLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType,
                                                  int /*iRelayTime*/, unsigned int iVoiceChannel)
{
    CLiveViewController* live = m_pLiveViewController;
    if (live == nullptr)
    {
        return;
    }
    const auto toggle = [this](PtzType type)
    { m_pOnScreenPtzController->SetWindowPTZState(type, m_pOnScreenPtzController->m_enumPTZType != type); };
    switch (enumActionType)
    {
    case CLiveViewMenuMgr::LiveActionStopPreview:
        StopLiveView();
        emit SignalPlayClosedByBtn();
        break;
    case CLiveViewMenuMgr::LiveActionSnapshot:
        live->Snapshot();
        break;
    case CLiveViewMenuMgr::LiveActionCustomSnapshot:
        live->CustomSnapshot();
        break;
    case CLiveViewMenuMgr::LiveActionPrintSnapshot:
        live->PrintSnapshot();
        break;
    case CLiveViewMenuMgr::LiveActionEmailSnapshot:
        live->EMailSnapshot();
        break;
    case CLiveViewMenuMgr::LiveActionRecord:
        if (live->IsManualRecord())
        {
            live->StopManualRecord();
        }
        else
        {
            live->StartManualRecord();
        }
        break;
    case CLiveViewMenuMgr::LiveActionWindowPtz:
        toggle(COnScreenPtzController::WindowPTZControl);
        break;
    case CLiveViewMenuMgr::LiveActionEZoom:
        toggle(COnScreenPtzController::WindowPTZZoom);
        break;
    case CLiveViewMenuMgr::LiveActionBallLinkage:
        toggle(COnScreenPtzController::WindowPTZBallLinkage);
        break;
    case CLiveViewMenuMgr::LiveActionTrack:
        live->TrackEnable();
        break;
    case CLiveViewMenuMgr::LiveActionVoiceTalk:
        live->SetVoiceChannel(iVoiceChannel);
        live->VoiceTalkCtrl(true);
        break;
    case CLiveViewMenuMgr::LiveActionIpVoiceTalk:
        live->VoiceTalkCtrl(false);
        break;
    case CLiveViewMenuMgr::LiveActionSound:
        if (live->m_pPreview != nullptr && live->m_pPreview->IsOpenSound())
        {
            live->m_pPreview->CloseSound();
        }
        else
        {
            live->OpenSound();
        }
        break;
    case CLiveViewMenuMgr::LiveActionCameraState:
        if (tessel::ICamera* camera = GetPreviewCamera())
        {
            emit SignalShowStreamState(camera->GetCameraID());
        }
        break;
    default:
        break;
    }
}

void CStreamPlayWindow::OnLiveViewActionToggled(CLiveViewMenuMgr::LiveViewActionType /*enumActionType*/,
                                                bool /*bToggle*/)
{
}

void CStreamPlayWindow::OnLiveViewCheckActionTriggered(CLiveViewMenuMgr::CheckActionType /*enumActionType*/,
                                                       bool /*bChecked*/)
{
}

void CStreamPlayWindow::OnDoorActionTriggered(CLiveViewMenuMgr::LiveViewActionType /*enumActionType*/) {}

void CStreamPlayWindow::OnShowMenu(const QPoint& ptShow)
{
    if (m_pLiveViewMenuMgr != nullptr && IsMenuCanBeShow())
    {
        m_pLiveViewMenuMgr->ShowMenu(mapToGlobal(ptShow));
    }
}

void CStreamPlayWindow::OnGetOtherStatus() {}
