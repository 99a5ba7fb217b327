// The play window's live view: how it follows the stream's states and the alarms of the camera shown, and what
// it does for the operator's live-view commands.

#include "playwindow/ui/StreamPlayWindow.h"

#include "controller/Plugin/IQueltCamera.h"
#include "playwindow/controller/LiveView/LiveManualThermometryData.h"
#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "playwindow/controller/LiveView/PreviewCycleWrapper.h"
#include "playwindow/controller/LiveView/ThermometricData.h"
#include "playwindow/controller/StreamPlayWindowAlarmListener.h"
#include "playwindow/ui/InstantPlaybackDisplayWnd.h"
#include "playwindow/ui/LinkageAccessPoint.h"
#include "playwindow/ui/LiveViewEventTip.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include "playwindow/ui/PlaybackMenuManager.h"
#include "playwindow/ui/StreamKeyConfigWindow.h"
#include "playwindow/ui/StreamPlayStateBar.h"
#include "playwindow/ui/StreamPlayStateBarSupportTimeSlider.h"
#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoSDK.h>
#include <Medrion/Medrion.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/GraphicsSupport.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WarningExDlg.h>
#include <Pendra/PreviewICamera.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <cstring>
#include <vector>

namespace
{
constexpr const char* kLogCategory = "PlayWindow";
// Stands for not set: no valid camera, no linked door, no cycle group.
constexpr unsigned int kNoID = 0xFFFFFFFF;
constexpr unsigned int kAllChannels = 0xFFFFFFFF;
// Cloud devices.
constexpr int kCategoryQuelt = 100;
// Door stations.
constexpr int kDoorStationA = 603;
constexpr int kDoorStationB = 605;
// Cloud channels.
constexpr int kChannelTypeQuelt = 4;
// The invalid stream key of a cloud stream.
constexpr int kStreamKeyModule = 19;
constexpr int kStreamKeyCode = 104;
// The access-control door-operation right and its sub-permission.
constexpr int kRightAcsDoor = 412;
constexpr int kAcsDoorOperation = 8;
// The intercom ability record: electric lock and siren bytes.
constexpr std::size_t kAbilityElecLock = 418;
constexpr std::size_t kAbilitySiren = 419;

using PtzType = COnScreenPtzController::LiveViewWindowPTZType;

// The result may be null, and callers test it before use.
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

Vistrel::CInformationMgr* Information()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

QString ErrorTextOf(int module, int code)
{
    // Without a facade the text is empty, so a message merely loses its ending.
    CPublicClientController* facade = Facade();
    return facade != nullptr ? facade->GetErrorInfoByCode(module, code) : QString();
}

QString LastErrorText()
{
    // Reads the text of the last error, so a failing SDK call has to store its code first, as
    // AssistantControl does.
    CPublicClientController* facade = Facade();
    return facade != nullptr ? facade->GetErrorInfo() : QString();
}

tessel::IAbstractNorvDevice* NorvDeviceOf(const tessel::ICamera* camera)
{
    CPublicClientController* facade = Facade();
    if (camera == nullptr || facade == nullptr)
    {
        return nullptr;
    }
    // Null for a device that is not of this interface or was not found, since dynamic_cast passes
    // null through. Callers treat null as a device without these abilities.
    return dynamic_cast<tessel::IAbstractNorvDevice*>(facade->GetIDeviceByGUID(camera->GetDeviceGUID()));
}

QString NameOf(const tessel::ICamera* camera)
{
    return OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str());
}

void ShowNotice(QWidget* parent, const QString& text)
{
    Information()->ShowInformationAtScreenRightBottom(text, parent, false, false, false);
}

// A mode the stop suspended comes back.
void ResumeSuspendedPtz(COnScreenPtzController* ptz)
{
    // StopLiveView records the mode with SetWindowPTZCloseState. It is brought back when a stream
    // starts or reconnects, and the controller decides through IsNeedResumePTZCloseState whether
    // the recorded mode is one to restore.
    const PtzType suspended = ptz->m_enumCloseState;
    if (ptz->IsNeedResumePTZCloseState(suspended))
    {
        ptz->SetWindowPTZState(suspended, true);
    }
}

// The operator's access-control door-operation right, refusals told.
bool CheckDoorRight(QWidget* parent)
{
    CPublicClientController* facade = Facade();
    // Without a facade the right counts as refused. A true result therefore also proves that the
    // facade exists, which OnDoorActionTriggered relies on.
    return facade != nullptr &&
           facade->CheckAcsOperRight(kRightAcsDoor, kAcsDoorOperation, parent, Vistrel::ShowNoPrivilegeWay(1));
}
// Not by its visibility: that is false while the play window itself is hidden, and the key window would come
// back with it.
void HideStreamKey(QWidget* keyWindow)
{
    if (keyWindow != nullptr)
    {
        keyWindow->hide();
    }
}

// The tip and the event entry of a failed or lost connection; an invalid stream key shows its window instead of
// the tip.
void SetConnectionLost(CStreamPlayWindow& window, tessel::ICamera* camera, int module, int code, const QString& status)
{
    const QString error = ErrorTextOf(module, code);
    // Camera name, status and error joined by spaces. With no camera the text is empty and is
    // still handed on below. The event entry is made for an invalid key too; only the tip is left
    // out then.
    const QString event =
        camera != nullptr ? NameOf(camera) + QStringLiteral(" ") + status + QStringLiteral(" ") + error : QString();
    if (!window.IsStreamKeyIncorrectErrorCode(module, code))
    {
        window.SetPreviewWindowInfo(status + error);
    }
    Information()->ShowEventInformation(event);
}

// The linked access point of the camera, chosen in its dialog.
void LinkAccessPoint(CStreamPlayWindow* window, tessel::ICamera* camera)
{
    if (camera == nullptr)
    {
        return;
    }
    OxelPlayWindow::CLinkageAccessPoint dialog(window);
    // The dialog starts with the current link. A camera without one is left at the dialog's own
    // default.
    if (camera->GetDoorID() != kNoID)
    {
        dialog.SetAccessPoint(camera->GetDoorID());
    }
    // The stream may have moved on while the dialog was open: only the camera still shown is changed.
    const Pendra::CPreviewICamera* preview =
        window->m_pLiveViewController != nullptr ? window->m_pLiveViewController->m_pPreview : nullptr;
    // 1 is QDialog's Accepted. The camera pointer is compared with the previewed one before
    // anything is read through it again.
    if (dialog.exec() != 1 || preview == nullptr || !preview->IsPreview() || preview->GetPreviewCamera() != camera)
    {
        return;
    }
    // An unchanged choice is confirmed without storing it, and without the hint about
    // reconnecting, because nothing will change.
    if (dialog.GetDoorID() == camera->GetDoorID())
    {
        ShowNotice(window, CStreamPlayWindow::tr("Save successful."));
        return;
    }
    if (camera->SetDoorID(dialog.GetDoorID()))
    {
        ShowNotice(window, CStreamPlayWindow::tr("Save successful. It will take effect after reconnecting."));
    }
    else
    {
        // A link that was not stored would be gone at the next start.
        ShowNotice(window, LastErrorText());
    }
}

// The electric lock or the siren of the camera's door station, sent by the window itself.
bool AssistantControl(CStreamPlayWindow* window, CLiveViewMenuMgr* menu, tessel::ICamera* camera, bool bElecLock,
                      bool bOpen)
{
    if (menu == nullptr || camera == nullptr)
    {
        return false;
    }
    // The right is asked for the lock but not for the siren. It is checked before the command, so
    // a refusal sends nothing to the device.
    if (bElecLock && !CheckDoorRight(window))
    {
        return false;
    }
    const unsigned int type = bElecLock ? DAXO_ASSISTANT_ELEC_LOCK : DAXO_ASSISTANT_SIREN;
    // The menu's state changes only after the device has accepted the command; a failure leaves it
    // at the last known state.
    if (DAXO_AlarmHostAssistantControl(camera->GetUserID(), type, 1, bOpen ? 1 : 0))
    {
        if (bElecLock)
        {
            menu->SetElecState(bOpen);
        }
        else
        {
            menu->SetSirenState(bOpen);
        }
        return true;
    }
    // The SDK's error has to be stored before LastErrorText is called at the end, or the message
    // would carry the text of an older error.
    Tamber::Error::SetLastError(1, static_cast<int>(DAXO_GetLastError()));
    QString text;
    if (bElecLock)
    {
        text = bOpen ? CStreamPlayWindow::tr("Open elec locker failed!")
                     : CStreamPlayWindow::tr("Close elec locker failed!");
    }
    else
    {
        text = bOpen ? CStreamPlayWindow::tr("Open siren failed!") : CStreamPlayWindow::tr("Close siren failed!");
    }
    Information()->ShowInfoAtRightBottomANDAddEvent(text + LastErrorText(), window);
    return false;
}

} // namespace

// ---- States

void CStreamPlayWindow::OnUpdateLiveViewState(const OxelPlayWindow::CLiveViewEvent& eventLiveView)
{
    // Camera IDs are resolved by the plug-in. Without it the event is dropped entirely, and the
    // signal is not sent either.
    if (m_pControllerPlugin == nullptr)
    {
        return;
    }
    tessel::ICamera* camera = m_pControllerPlugin->ConverIdToPointer(eventLiveView.GetCameraID());
    // An ID that no longer leads to a camera is treated as a stop, so that bars and tip do not
    // linger, and the event is not passed on.
    if (camera == nullptr)
    {
        SetLiveViewStopState(nullptr);
        return;
    }
    const int module = eventLiveView.GetErrorModule();
    const int code = eventLiveView.GetErrorCode();
    // States without a case here, such as 4 or 14, change nothing in the window but still reach
    // the signal at the end.
    switch (eventLiveView.GetState())
    {
    case 0:
        SetLiveViewStartState(camera);
        ResumeSuspendedPtz(m_pOnScreenPtzController);
        break;
    case 1:
        SetLiveViewStopState(camera);
        break;
    case 2:
    case 3:
        SetRecordState(camera);
        break;
    case 6:
        SetReconnectSuccessState(camera);
        ResumeSuspendedPtz(m_pOnScreenPtzController);
        break;
    case 7:
        SetConnectFailedState(camera, module, code);
        // For a cloud device a failed connection also ends the voice talk; for other devices the
        // talk is left running here.
        if (camera->GetDeviceCategoty() == kCategoryQuelt)
        {
            StopVoiceTalkCtrl();
        }
        break;
    case 8:
        SetConnectStopppedState(camera, module, code);
        break;
    case 9:
        m_pStateBar->AddState(CStreamPlayStateBar::VoiceState);
        break;
    case 10:
        m_pStateBar->RemoveState(CStreamPlayStateBar::VoiceState);
        break;
    // Places only the live picture again, which matters in original scale, where its shape comes
    // from the stream's own size.
    case 12:
        SetViewWindowSize(true, false);
        break;
    case 13:
    {
        const QString name = NameOf(camera) + QStringLiteral(" ");
        // Three cases: a stored key that GetCheckInfo reports gives the invalid-key notice, a
        // cloud channel without a key gets the window to enter one, and other cameras without a
        // key are sent to their settings.
        if (!camera->GetStreamKey().empty())
        {
            if (m_pLiveViewController != nullptr && m_pLiveViewController->GetCheckInfo(camera))
            {
                ShowNotice(this,
                           name + tr("Invalid encryption key. Go to camera interface to modify encryption key and "
                                     "retry."));
                // Leaves the method, not just the switch, so SignalUpdateLiveViewState is not sent
                // for this case.
                return;
            }
        }
        else if (camera->GetChannelType() == kChannelTypeQuelt)
        {
            ShowNotice(this, name + tr("The video is encrypted. Input the stream key to view the video."));
            SetStreamKeyIncorrect(true, camera);
        }
        else
        {
            ShowNotice(this, name + tr(" stream is encrypted.  Please go to the Modify Camera interface to set the "
                                       "Encryption Key and restart live view."));
        }
        break;
    }
    case 15:
        ShowNotice(this, tr("Voice talk exception.") + ErrorTextOf(module, code));
        StopVoiceTalkCtrl();
        break;
    case 16:
        ShowNotice(this, tr("PTZ Exception.") + ErrorTextOf(module, code));
        break;
    case 17:
        ShowNotice(this, tr("controls PTZ failed.") + ErrorTextOf(module, code));
        break;
    case 18:
    case 19:
        // A code of 0 is required; with an error code the event changes nothing here. State 18 is
        // passed on as message 1 and state 19 as message 2.
        if (code == 0 && Facade() != nullptr)
        {
            Facade()->SetQueltVoiceMessage(eventLiveView.GetState() == 18 ? 1 : 2, 0);
        }
        break;
    case 21:
        // Restarts the camera's stream through the controller directly, with the same menu and PTZ
        // preparation as StartLiveView. The PTZ panel is not given the camera here;
        // SetLiveViewStartState does that.
        if (m_pLiveViewController != nullptr)
        {
            m_pLiveViewMenuMgr->InitFireInfoEnable(true);
            ResumeSuspendedPtz(m_pOnScreenPtzController);
            m_pLiveViewController->StartLiveView(eventLiveView.GetCameraID(), Pendra::CBasePreview::STREAM_CAMERA);
        }
        break;
    default:
        break;
    }
    // Sent last, so receivers find the window already in its new state.
    emit SignalUpdateLiveViewState(eventLiveView);
}

void CStreamPlayWindow::SetLiveViewStartState(tessel::ICamera* camera)
{
    // Comes first because the record mark set further down depends on which picture is in front.
    if (m_pCurrentDisplayWnd != m_pLiveViewWindow)
    {
        GotoLiveView(false);
    }
    m_pLiveViewEventTip->ClearInfo();
    m_pLiveViewWindow->setUpdatesEnabled(true);
    // Alarms that began before this camera was shown are fetched from the listener, since
    // OnUpdateAlarmState only handles those reported while it is previewed. Alarm types that do
    // not belong to a camera are skipped, as in SetAlarmState.
    if (camera != nullptr && camera->GetCameraID() != kNoID)
    {
        auto* listener = OxelPlayWindow::CStreamPlayWindowAlarmListener::Instance();
        QList<QVariant> alarms;
        listener->GetCameraAlarmType(camera, alarms);
        for (const QVariant& alarm : alarms)
        {
            const auto param = alarm.value<OxelPlayWindow::AlarmParam>();
            if (listener->IsCameraAlarmType(param.enumAlarmType))
            {
                m_pStateBar->AddAlarmState(param.enumAlarmType, param.strAlarmName);
            }
        }
    }
    // One capability drives both the tool bar button and the two menu entries, so they cannot
    // disagree. Without a controller it counts as missing.
    const bool thermometry =
        m_pLiveViewController != nullptr && m_pLiveViewController->GetManualThermometryCapability();
    m_pToolBar->SetManualThermometryBtnVisible(thermometry);
    m_pToolBar->SetManualThermometryBtnEnabled(thermometry);
    m_pLiveViewMenuMgr->SetActionVisiable(CLiveViewMenuMgr::LiveActionManualThermometry, thermometry);
    m_pLiveViewMenuMgr->SetActionVisiable(CLiveViewMenuMgr::LiveActionManualTemperatureDisplay, thermometry);

    bool firstUnlock = false;
    bool secondUnlock = false;
    // Door stations get one of two unlock buttons and other cameras get neither. An ability of 0
    // shows the first button, any other value the second.
    if (camera != nullptr && (camera->GetDeviceType() == kDoorStationA || camera->GetDeviceType() == kDoorStationB))
    {
        if (tessel::IAbstractNorvDevice* device = NorvDeviceOf(camera))
        {
            int ability = 0;
            // A failed query is logged and goes on with the ability at its initial 0, so the first
            // unlock button is offered.
            if (!device->GetIntercomDeviceWorkStatusAbility(ability))
            {
                TLOG_WARN(kLogCategory, "The door station of camera %u gave no work-status ability.",
                          camera->GetCameraID());
            }
            secondUnlock = ability != 0;
            firstUnlock = !secondUnlock;
        }
    }
    m_pToolBar->SetUnlockDoorBtnVisible(firstUnlock);
    m_pToolBar->SetUnlockDoor2BtnVisible(secondUnlock);

    // The door button and its menu entry appear only for a camera with a linked access point,
    // which LinkAccessPoint can set.
    const bool door = camera != nullptr && camera->GetDoorID() != kNoID;
    m_pToolBar->SetDoorActionBtnVisible(door);
    m_pLiveViewMenuMgr->SetActionVisiable(static_cast<CLiveViewMenuMgr::LiveViewActionType>(34), door);
    // Depends on the client's access control support and not on an existing link, because this
    // entry is how a first link is made.
    m_pLiveViewMenuMgr->SetActionVisiable(CLiveViewMenuMgr::LiveActionAccessPoint,
                                          Facade() != nullptr && Facade()->IsSupportAccessControl());
    SetRecordState(camera);
    HideStreamKey(m_pStreamKeyConfigWindow);
    if (m_pPtzControlWnd != nullptr)
    {
        // A cloud camera's panel commands carry the live view's session.
        m_pPtzControlWnd->SetCamera(camera, m_pLiveViewController != nullptr ? m_pLiveViewController->GetQueltSession()
                                                                             : std::string());
    }
}

// Takes down what a running stream has put over the picture. Without a controller, its preview or
// the PTZ controller it returns early and changes nothing.
void CStreamPlayWindow::SetLiveViewStopState(tessel::ICamera* /*camera*/)
{
    if (m_pLiveViewController == nullptr || m_pLiveViewController->m_pPreview == nullptr ||
        m_pOnScreenPtzController == nullptr)
    {
        return;
    }
    m_pToolBar->hide();
    m_pStateBar->RemoveAllState();
    m_pLiveViewEventTip->ClearInfo();
    // The regions are closed before the callback that feeds them. Clearing the flag keeps
    // StopLiveView from closing both a second time.
    if (m_bShowTemperature)
    {
        m_pLiveViewController->m_pPreview->CloseShowRegion();
        m_pLiveViewController->CloseLiveViewRealTemperatureCallBack();
        m_bShowTemperature = false;
    }
    HideStreamKey(m_pStreamKeyConfigWindow);
    // Painting is switched on again only when no camera is left in the preview, so that the empty
    // window can be drawn.
    if (m_pLiveViewController->m_pPreview->GetPreviewCamera() == nullptr)
    {
        m_pLiveViewWindow->setUpdatesEnabled(true);
    }
    // A playback still in front gives way to the live picture, and the tool bar is told to change
    // with it.
    if (m_pCurrentDisplayWnd != m_pLiveViewWindow)
    {
        m_pToolBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
        GotoLiveView(true);
    }
    update();
    // Ends the on-screen mode without recording it for a later resume; that recording is made in
    // StopLiveView.
    m_pOnScreenPtzController->SetWindowPTZState(COnScreenPtzController::WindowPTZNone, true);
    m_pStateBar->SetRightSpace(0);
    m_pCloseBtn->hide();
}

// The camera argument is not used. The tip is cleared even without a controller, so the message
// about the lost connection goes away in any case.
void CStreamPlayWindow::SetReconnectSuccessState(tessel::ICamera* /*camera*/)
{
    m_pLiveViewWindow->setUpdatesEnabled(true);
    m_pLiveViewEventTip->ClearInfo();
    if (m_pLiveViewController == nullptr)
    {
        return;
    }
    // The order matters: the callback is stopped, the PTZ controller gets an empty list, and then
    // the callback starts again. An empty list handed over while the old callback still ran could
    // be replaced at once by old readings.
    m_pLiveViewController->StopCallBack(m_pLiveManualThermometryData);
    std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY> none;
    m_pOnScreenPtzController->GetManualThermometryData(none);
    m_pLiveViewController->StartCallBack(m_pLiveManualThermometryData);
    if (m_iClientLanguageType != 1)
    {
        m_pLiveViewController->SetFirePointInfo(2, false);
    }
}

void CStreamPlayWindow::SetConnectFailedState(tessel::ICamera* pCamera, int iErrorModule, int iErrorCode)
{
    SetConnectionLost(*this, pCamera, iErrorModule, iErrorCode, tr("Reconnecting."));
    m_pLiveViewWindow->setUpdatesEnabled(true);
    // For errors other than the invalid key this passes false, which takes away a key window left
    // from an earlier attempt.
    SetStreamKeyIncorrect(IsStreamKeyIncorrectErrorCode(iErrorModule, iErrorCode), pCamera);
}

void CStreamPlayWindow::SetConnectStopppedState(tessel::ICamera* pCamera, int iErrorModule, int iErrorCode)
{
    // The same steps as for a failed connection, with a different status text in the tip and the
    // event entry.
    SetConnectionLost(*this, pCamera, iErrorModule, iErrorCode, tr("connecting to device."));
    m_pLiveViewWindow->setUpdatesEnabled(true);
    SetStreamKeyIncorrect(IsStreamKeyIncorrectErrorCode(iErrorModule, iErrorCode), pCamera);
}

void CStreamPlayWindow::SetRecordState(tessel::ICamera* /*camera*/)
{
    if (m_pLiveViewController == nullptr)
    {
        return;
    }
    if (!IsLiveViewRunning())
    {
        m_pStateBar->RemoveState(CStreamPlayStateBar::ScheduleRecord);
        return;
    }
    bool recording = false;
    // The mark follows the picture in front: manual recording by the controller for the live view,
    // clipping for the playback.
    if (m_pCurrentDisplayWnd == m_pLiveViewWindow)
    {
        recording = m_pLiveViewController->GetRecordType() == CStreamPlayStateBar::ManualRecord;
    }
    else if (m_pInstantPlaybackWnd != nullptr && m_pCurrentDisplayWnd == m_pInstantPlaybackWnd)
    {
        recording = m_pInstantPlaybackWnd->IsClips();
    }
    if (recording)
    {
        m_pStateBar->AddState(CStreamPlayStateBar::ManualRecord);
    }
    else
    {
        m_pStateBar->RemoveState(CStreamPlayStateBar::ScheduleRecord);
    }
}

void CStreamPlayWindow::SetStreamKeyIncorrect(bool bIncorrect, tessel::ICamera* camera)
{
    if (m_pStreamKeyConfigWindow == nullptr)
    {
        return;
    }
    // A null camera takes the other path and hides the window, even when the key is reported as
    // incorrect.
    if (camera != nullptr && bIncorrect)
    {
        m_pToolBar->hide();
        m_pStreamKeyConfigWindow->show();
        // The cast gives null for a camera that is not a cloud camera, and that null is what the
        // key window receives.
        m_pStreamKeyConfigWindow->SetCamera(dynamic_cast<tessel::IQueltCamera*>(camera));
        return;
    }
    HideStreamKey(m_pStreamKeyConfigWindow);
}

// Both numbers have to match, because the same code in another module is a different error. Module
// 19 with code 104 gives true, module 1 with code 104 gives false.
bool CStreamPlayWindow::IsStreamKeyIncorrectErrorCode(int module, int code) const
{
    return module == kStreamKeyModule && code == kStreamKeyCode;
}

void CStreamPlayWindow::SetPreviewWindowInfo(QString text)
{
    // An empty text leaves the tip as it is; clearing is done with ClearInfo.
    if (text.isEmpty())
    {
        return;
    }
    m_pLiveViewEventTip->SetInfo(text);
    // During a playback the text is stored but not shown, so that a live-view message does not
    // cover the playback picture.
    if (m_pCurrentDisplayWnd == m_pLiveViewWindow)
    {
        m_pLiveViewEventTip->show();
    }
}

void CStreamPlayWindow::SetVoiceState(bool bOpen)
{
    if (bOpen)
    {
        m_pStateBar->AddState(CStreamPlayStateBar::VoiceState);
    }
    else
    {
        m_pStateBar->RemoveState(CStreamPlayStateBar::VoiceState);
    }
}

void CStreamPlayWindow::OnUpdateVoiceTalkState(bool bTalking)
{
    if (bTalking)
    {
        m_pStateBar->AddState(CStreamPlayStateBar::TalkState);
    }
    else
    {
        m_pStateBar->RemoveState(CStreamPlayStateBar::TalkState);
    }
}

bool CStreamPlayWindow::StopVoiceTalkCtrl()
{
    tessel::ICamera* camera = GetPreviewCamera();
    if (camera == nullptr)
    {
        return false;
    }
    CPublicClientController* facade = Facade();
    // The facade is asked whether this camera has a talk, so that a talk with another camera is
    // not ended from here.
    if (facade != nullptr && facade->IsCameraVoiceTalk(camera, true))
    {
        facade->StopVoiceTalk(camera, m_pLiveViewController->GetQueltSession(), this);
    }
    return true;
}

void CStreamPlayWindow::OnUpdateAlarmState(tessel::StrGUID guidAlarmChannel, std::string strAlarmPID,
                                           tessel::Alarm::AlarmType enumAlarmType, bool bStart,
                                           const QString& strAlarmName)
{
    tessel::ICamera* camera = GetPreviewCamera();
    // An alarm counts only when both the channel GUID and the plug-in ID match the previewed
    // camera, since either alone could belong to a camera of another plug-in. An empty GUID is
    // refused first, so it cannot match a camera that has none.
    if (guidAlarmChannel.empty() || camera == nullptr || camera->GetCameraID() == kNoID ||
        camera->GetChannelGUID() != guidAlarmChannel || camera->GetPluginID() != strAlarmPID)
    {
        return;
    }
    SetAlarmState(enumAlarmType, bStart, strAlarmName);
}

void CStreamPlayWindow::SetAlarmState(tessel::Alarm::AlarmType enumAlarmType, bool bStart, const QString& strAlarmName)
{
    // The same filter as at the start of a stream, so both paths put the same alarm types on the
    // state bar.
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

// ---- Commands

void CStreamPlayWindow::OnLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType, int iRelayTime,
                                                  unsigned int iVoiceChannel)
{
    // An action that the menu manager does not hold is ignored, even if a caller names it.
    if (enumActionType == CLiveViewMenuMgr::LiveActionNone || m_pLiveViewMenuMgr->GetAction(enumActionType) == nullptr)
    {
        return;
    }
    CLiveViewController* live = m_pLiveViewController;
    // Selecting the mode that is already active switches it off, and selecting another one
    // switches to it. With zoom active, zoom passes false and ball linkage passes true.
    const auto toggle = [this](PtzType type)
    { m_pOnScreenPtzController->SetWindowPTZState(type, m_pOnScreenPtzController->m_enumPTZType != type); };
    switch (enumActionType)
    {
    case CLiveViewMenuMgr::LiveActionStopPreview:
        StopLiveView();
        emit SignalPlayClosedByBtn();
        break;
    case CLiveViewMenuMgr::LiveActionSnapshot:
        // With the software fish-eye expansion on, the snapshot is left to whoever receives the
        // signal.
        if (m_bFishEyeSoftExpand)
        {
            emit SignalFishEyeSoftSnapshot();
        }
        else if (live != nullptr)
        {
            live->Snapshot();
        }
        break;
    case CLiveViewMenuMgr::LiveActionCustomSnapshot:
        if (m_bFishEyeSoftExpand)
        {
            emit SignalFishEyeSoftSnapshot();
        }
        else if (live != nullptr)
        {
            live->CustomSnapshot();
        }
        break;
    case CLiveViewMenuMgr::LiveActionPrintSnapshot:
        LiveViewPrintSnapshot();
        break;
    case CLiveViewMenuMgr::LiveActionEmailSnapshot:
        LiveViewEmailSnapshot();
        break;
    case CLiveViewMenuMgr::LiveActionRecord:
        if (live != nullptr)
        {
            if (live->IsManualRecord())
            {
                live->StopManualRecord();
            }
            else
            {
                live->StartManualRecord();
            }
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
        if (live != nullptr)
        {
            const int result = live->TrackEnable();
            // 1 means that tracking is now on and 2 that it is off. Other results leave the menu
            // state as it was.
            if (result == 1 || result == 2)
            {
                m_pLiveViewMenuMgr->SetTrackState(result == 1);
            }
        }
        break;
    case CLiveViewMenuMgr::LiveActionPlaybackRelay:
        // Stored before the call, because StartPlayback takes no time of its own. A relay time of
        // 60 becomes -60.
        m_iRelayOffset = -iRelayTime;
        StartPlayback();
        break;
    case CLiveViewMenuMgr::LiveActionVoiceTalk:
        if (live != nullptr)
        {
            // The channel is set before the talk starts, so that this talk uses it. The IP talk
            // action below sets no channel and passes false.
            live->SetVoiceChannel(iVoiceChannel);
            live->VoiceTalkCtrl(true);
        }
        break;
    case CLiveViewMenuMgr::LiveActionIpVoiceTalk:
        if (live != nullptr)
        {
            live->VoiceTalkCtrl(false);
        }
        break;
    case CLiveViewMenuMgr::LiveActionSound:
        if (live != nullptr && live->m_pPreview != nullptr)
        {
            // Closing goes straight to the preview, while opening goes through the controller.
            if (live->m_pPreview->IsOpenSound())
            {
                live->m_pPreview->CloseSound();
            }
            else
            {
                live->OpenSound();
            }
        }
        break;
    case CLiveViewMenuMgr::LiveActionCameraState:
        ShowStreamState();
        break;
    case CLiveViewMenuMgr::LiveActionConfig:
        ShowStreamConfig();
        break;
    case CLiveViewMenuMgr::LiveActionVcaConfig:
        ShowStreamVCAConfig();
        break;
    case CLiveViewMenuMgr::LiveActionSyncTime:
        CheckTime();
        break;
    case CLiveViewMenuMgr::LiveActionFishEyeExpansion:
        ShowFishEyeWindow();
        break;
    case CLiveViewMenuMgr::LiveActionUnlockDoor:
    case CLiveViewMenuMgr::LiveActionUnlockDoorA:
        UnlockDoor(0);
        break;
    case CLiveViewMenuMgr::LiveActionUnlockDoorB:
        UnlockDoor(1);
        break;
    case CLiveViewMenuMgr::LiveActionKestrovaExpand:
        // Without support the expand state is left alone and the operator gets a warning dialog
        // instead.
        if (IsSupportFishEyeAndKestrovaFuc())
        {
            m_pLiveViewMenuMgr->SetKestrovaExpandState(!m_bKestrovaExpanded);
        }
        else
        {
            OxelGUIToolkit::CWarningExDlg warning(this, true, QPixmap());
            warning.exec();
        }
        break;
    case CLiveViewMenuMgr::LiveActionManualTemperatureDisplay:
        if (m_pLiveViewMenuMgr->IsShowManualThermometry())
        {
            m_pLiveViewMenuMgr->SetManualThermoemtryShowState(false);
            m_pLiveViewMenuMgr->SetActionEnable(CLiveViewMenuMgr::LiveActionManualThermometry, false);
            m_pOnScreenPtzController->SetManualThermometryType(-1);
        }
        else
        {
            m_pLiveViewMenuMgr->SetManualThermoemtryShowState(true);
            m_pLiveViewMenuMgr->SetActionEnable(CLiveViewMenuMgr::LiveActionManualThermometry, true);
            // The controller's type is the mode less one: none gives -1, delete 0, point 1 and
            // area 2. Hiding the display passes -1 as well, but m_iManualThermometryMode keeps its
            // value, so showing it again brings the operator's last mode back.
            m_pOnScreenPtzController->SetManualThermometryType(m_iManualThermometryMode - 1);
        }
        break;
    case CLiveViewMenuMgr::LiveActionTemperatureDisplay:
        if (m_bShowTemperature)
        {
            if (m_pThermometricData != nullptr && live != nullptr && live->m_pPreview != nullptr)
            {
                live->m_pPreview->CloseShowRegion();
                live->CloseLiveViewRealTemperatureCallBack();
                m_bShowTemperature = false;
            }
            m_pLiveViewMenuMgr->SetTemperatureState(false);
        }
        else
        {
            // A previewed camera implies a controller with a preview, so live is used without a
            // test of its own. The callback is registered before the regions open, the reverse of
            // the closing order above.
            if (m_pThermometricData != nullptr && GetPreviewCamera() != nullptr)
            {
                live->GetLiveViewRealTemperatureCallBackData(m_pThermometricData);
                live->m_pPreview->OpenShowRegion();
                m_bShowTemperature = true;
            }
            m_pLiveViewMenuMgr->SetTemperatureState(true);
        }
        break;
    case CLiveViewMenuMgr::LiveActionAccessPoint:
        LinkAccessPoint(this, GetPreviewCamera());
        break;
    case CLiveViewMenuMgr::LiveActionProxyWebConfig:
        ShowProxyWebConfig();
        break;
    case CLiveViewMenuMgr::LiveActionMoreConfig:
        ShowMoreRemConfig();
        break;
    default:
        break;
    }
}

void CStreamPlayWindow::OnLiveViewActionToggled(CLiveViewMenuMgr::LiveViewActionType enumActionType, bool bToggle)
{
    if (enumActionType == CLiveViewMenuMgr::LiveActionNone || m_pLiveViewMenuMgr->GetAction(enumActionType) == nullptr)
    {
        return;
    }
    // Both pass on the entry's new state, so a changed check mark switches the output.
    // OnGetOtherStatus blocks the action's signals for this reason when it merely displays the
    // device's state.
    if (enumActionType == CLiveViewMenuMgr::LiveActionElecLock)
    {
        ElecControl(bToggle);
    }
    else if (enumActionType == CLiveViewMenuMgr::LiveActionSiren)
    {
        SirenControl(bToggle);
    }
}

void CStreamPlayWindow::OnLiveViewCheckActionTriggered(CLiveViewMenuMgr::CheckActionType enumActionType, bool bChecked)
{
    if (m_pLiveViewController == nullptr)
    {
        return;
    }
    // One bit for each of the four entries: 1, 2, 4 and 8. A call changes a single bit, and
    // bChecked says whether it is set or cleared. An unknown entry passes 0.
    int flag = 0;
    switch (enumActionType)
    {
    case CLiveViewMenuMgr::CheckActionFireInfo1:
        flag = 1;
        break;
    case CLiveViewMenuMgr::CheckActionFireInfo2:
        flag = 2;
        break;
    case CLiveViewMenuMgr::CheckActionFireInfo3:
        flag = 4;
        break;
    case CLiveViewMenuMgr::CheckActionFireInfo4:
        flag = 8;
        break;
    default:
        break;
    }
    m_pLiveViewController->SetFirePointInfo(flag, bChecked);
}

void CStreamPlayWindow::OnDoorActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType)
{
    tessel::ICamera* camera = GetPreviewCamera();
    // The door commands need a linked access point; without one no right is checked and no notice
    // appears.
    if (camera == nullptr || camera->GetDoorID() == kNoID)
    {
        return;
    }
    // Command and flag together make four orders: A is 1 with true, B is 1 with false, C is 2 with
    // true and D is 2 with false.
    int command = 0;
    bool flag = false;
    switch (enumActionType)
    {
    case CLiveViewMenuMgr::LiveActionDoorCommandA:
        command = 1;
        flag = true;
        break;
    case CLiveViewMenuMgr::LiveActionDoorCommandB:
        command = 1;
        break;
    case CLiveViewMenuMgr::LiveActionDoorCommandC:
        command = 2;
        flag = true;
        break;
    case CLiveViewMenuMgr::LiveActionDoorCommandD:
        command = 2;
        break;
    default:
        return;
    }
    // Checked after the action has been recognised, so an unrelated action cannot bring up a
    // message about a missing right.
    if (!CheckDoorRight(this))
    {
        return;
    }
    ShowNotice(this, tr("The access control point is added to the execution queue. Please check access control point "
                        "status."));
    // Facade() needs no null test here, because CheckDoorRight fails without one.
    Facade()->AcsDoorControl(static_cast<int>(camera->GetDoorID()), command, flag);
}

bool CStreamPlayWindow::ElecControl(bool bOpen)
{
    return AssistantControl(this, m_pLiveViewMenuMgr, GetPreviewCamera(), true, bOpen);
}

bool CStreamPlayWindow::SirenControl(bool bOpen)
{
    return AssistantControl(this, m_pLiveViewMenuMgr, GetPreviewCamera(), false, bOpen);
}

bool CStreamPlayWindow::GetOtherStatus(int iUserID, EnumOtherStatus enumStatus, bool& bState)
{
    DAXO_OTHER_STATUS status{};
    unsigned int returned = 0;
    // The query covers the whole device: the channel constant becomes -1 when cast to int.
    if (!DAXO_GetDVRConfig(iUserID, DAXO_GET_OTHER_STATUS, static_cast<int>(kAllChannels), &status, sizeof(status),
                           &returned))
    {
        Tamber::Error::SetLastError(1, static_cast<int>(DAXO_GetLastError()));
        return false;
    }
    // Keeps the value within the two known outputs before it is used as an index below.
    if (enumStatus != 0 && enumStatus != 1)
    {
        return false;
    }
    const unsigned char value = status.byStatus[static_cast<int>(enumStatus)];
    // Only 0 and 1 are known states. Another value is reported as a failure, so callers leave
    // their menu state alone instead of guessing.
    if (value != 0 && value != 1)
    {
        return false;
    }
    bState = value == 1;
    return true;
}

void CStreamPlayWindow::OnGetOtherStatus()
{
    tessel::ICamera* camera = GetPreviewCamera();
    if (m_pLiveViewMenuMgr == nullptr || camera == nullptr)
    {
        return;
    }
    tessel::IAbstractNorvDevice* device = NorvDeviceOf(camera);
    if (device == nullptr)
    {
        return;
    }
    std::vector<unsigned char> ability;
    const bool known = device->GetIntercomDeviceAbility(ability);
    // The record's length is tested before a byte is read, since a device may send a shorter one.
    // A record of 419 bytes holds the lock byte at index 418 but not the siren byte at 419, so it
    // offers the lock alone.
    const bool elecLock = known && ability.size() > kAbilityElecLock && ability[kAbilityElecLock] != 0;
    const bool siren = known && ability.size() > kAbilitySiren && ability[kAbilitySiren] != 0;
    int workStatus = 0;
    // After a failed query the value stays 0, which selects the plain unlock entry at the end.
    if (!device->GetIntercomDeviceWorkStatusAbility(workStatus))
    {
        TLOG_WARN(kLogCategory, "The device of camera %u gave no work-status ability.", camera->GetCameraID());
    }
    if (siren)
    {
        m_pLiveViewMenuMgr->AddSirenAction();
    }
    else
    {
        m_pLiveViewMenuMgr->RemoveSirenAction();
    }
    // The check states follow the device; setting them must not switch the outputs again.
    bool state = false;
    if (elecLock)
    {
        // The entry has to exist before its state is set, because the blocker and the check state
        // below both refer to that action.
        m_pLiveViewMenuMgr->AddElecLockerAction();
        if (GetOtherStatus(camera->GetUserID(), OtherStatusElecLock, state))
        {
            // Lives to the end of this block, so setting the check mark sends no toggled signal
            // that would run ElecControl and switch the lock.
            QSignalBlocker blocker(m_pLiveViewMenuMgr->GetAction(CLiveViewMenuMgr::LiveActionElecLock));
            m_pLiveViewMenuMgr->SetElecActionCheckState(state);
            m_pLiveViewMenuMgr->SetElecState(state);
        }
    }
    else
    {
        m_pLiveViewMenuMgr->RemoveElecLockerAction();
    }
    // The state is asked only when the device has a siren, whose entry was added above. If the
    // query fails, the entry keeps its present check mark.
    if (siren && GetOtherStatus(camera->GetUserID(), OtherStatusSiren, state))
    {
        QSignalBlocker blocker(m_pLiveViewMenuMgr->GetAction(CLiveViewMenuMgr::LiveActionSiren));
        m_pLiveViewMenuMgr->SetSirenActionCheckState(state);
        m_pLiveViewMenuMgr->SetSirenState(state);
    }
    // Exactly one of the two unlock entries is visible, chosen by whether the device reports work
    // status.
    m_pLiveViewMenuMgr->SetActionVisiable(CLiveViewMenuMgr::LiveActionUnlockDoor, workStatus == 0);
    m_pLiveViewMenuMgr->SetActionVisiable(CLiveViewMenuMgr::LiveActionUnlockDoorWithStatus, workStatus != 0);
}

void CStreamPlayWindow::OnShowMenu(const QPoint& ptShow)
{
    if (m_pLiveViewMenuMgr == nullptr || m_pPlaybackMenuMgr == nullptr || !IsMenuCanBeShow())
    {
        return;
    }
    const QPoint global = mapToGlobal(ptShow);
    // The menu holds the pointer, so no leave comes while it is open: once it closes, the bars go as a leave
    // would take them when the pointer is no longer over the picture.
    QPointer<CStreamPlayWindow> self(this);
    if (m_pInstantPlaybackWnd != nullptr && m_pCurrentDisplayWnd == m_pInstantPlaybackWnd)
    {
        m_pPlaybackMenuMgr->ShowPopupMenu(global);
        // The menu runs an event loop of its own, during which this window may be deleted. The
        // guarded pointer is then null and no member may be touched.
        if (!self.isNull())
        {
            OnMouseLeaveToolBar();
        }
        return;
    }
    tessel::ICamera* camera = GetPreviewCamera();
    // No menu appears when neither picture can take a command: the live view is not in front, does
    // not run, or has lost its connection.
    if (m_pCurrentDisplayWnd != m_pLiveViewWindow || !IsLiveViewRunning() || m_pLiveViewController->m_bConnectFailed)
    {
        return;
    }
    // The entries are brought up to date right before the menu opens, because the camera may have
    // changed since it was last shown.
    CheckLiveViewCapability();
    SetVoiceTalkChannel();
    SetProxyWebConfigEnable();
    m_pLiveViewMenuMgr->ShowMenu(global, camera != nullptr && camera->GetDeviceCategoty() == kCategoryQuelt);
    if (!self.isNull())
    {
        OnMouseLeaveToolBar();
    }
}

void CStreamPlayWindow::CheckLiveViewCapability()
{
    // Makes the two entries visible for a previewed camera; without one they keep their state. The
    // linkage check after it runs in both cases.
    if (GetPreviewCamera() != nullptr)
    {
        m_pLiveViewMenuMgr->SetActionVisiable(CLiveViewMenuMgr::LiveActionFishEyeExpansion, true);
        m_pLiveViewMenuMgr->SetActionVisiable(CLiveViewMenuMgr::LiveActionBallLinkage, true);
    }
    CheckBallLinkCapability();
}

void CStreamPlayWindow::CheckBallLinkCapability()
{
    if (m_pPtzControlWnd == nullptr || !m_bCheckBallLinkage)
    {
        return;
    }
    // 0 clears the trace state, and 1 sets it and also switches the window to ball linkage. Other
    // values change nothing.
    const int status = m_pPtzControlWnd->GetLinkageStatus();
    if (status == 0)
    {
        m_pLiveViewMenuMgr->SetManulTraceState(false);
    }
    else if (status == 1)
    {
        m_pLiveViewMenuMgr->SetManulTraceState(true);
        m_pOnScreenPtzController->SetWindowPTZState(COnScreenPtzController::WindowPTZBallLinkage, true);
    }
}

void CStreamPlayWindow::SetVoiceTalkChannel()
{
    tessel::ICamera* camera = GetPreviewCamera();
    if (camera == nullptr)
    {
        return;
    }
    // Stays 0 for a device that is not of the expected kind or reports no talk ability, so the
    // menu loses the channels of the camera shown before.
    unsigned int channels = 0;
    tessel::IAbstractNorvDevice* device = NorvDeviceOf(camera);
    if (device != nullptr && !device->GetVoiceTalkAbility().empty())
    {
        channels = device->GetVoiceTalkChannelNum();
    }
    m_pLiveViewMenuMgr->SetVoiceTalkMenu(channels);
}

void CStreamPlayWindow::SetProxyWebConfigEnable()
{
    tessel::ICamera* camera = GetPreviewCamera();
    if (camera == nullptr)
    {
        return;
    }
    // For other kinds of device the entry keeps the setting it had.
    if (tessel::IAbstractNorvDevice* device = NorvDeviceOf(camera))
    {
        m_pLiveViewMenuMgr->SetProxyWebConfigEnabled(device->IsSupportProxyWebConfig());
    }
}

// ---- Live-view operations

bool CStreamPlayWindow::StartLiveView(unsigned int cameraID, Pendra::CBasePreview::StreamType streamType)
{
    if (m_pLiveViewController == nullptr)
    {
        return false;
    }
    // The menu and the suspended PTZ mode are restored before the start is tried, so this has
    // happened even when the method returns false.
    m_pLiveViewMenuMgr->InitFireInfoEnable(true);
    ResumeSuspendedPtz(m_pOnScreenPtzController);
    if (!m_pLiveViewController->StartLiveView(cameraID, streamType))
    {
        return false;
    }
    if (m_pPtzControlWnd != nullptr)
    {
        // Camera and session are read after the start, since both belong to the new stream.
        // SetLiveViewStartState hands them over again when the start event arrives.
        m_pPtzControlWnd->SetCamera(GetPreviewCamera(), m_pLiveViewController->GetQueltSession());
    }
    return true;
}

bool CStreamPlayWindow::StopLiveView()
{
    // With a remembered camera the window does not switch back to the live picture here. The
    // memory is cleared in both cases.
    if (m_pRememberedCamera == nullptr)
    {
        GotoLiveView(true);
    }
    m_pRememberedCamera = nullptr;
    const PtzType type = m_pOnScreenPtzController->m_enumPTZType;
    // The active mode is recorded first and then switched off, so that ResumeSuspendedPtz can find
    // it at the next start. Ball linkage is not recorded, and with no mode there is nothing to
    // record.
    if (type != COnScreenPtzController::WindowPTZNone && type != COnScreenPtzController::WindowPTZBallLinkage)
    {
        m_pOnScreenPtzController->SetWindowPTZCloseState(type);
        m_pOnScreenPtzController->SetWindowPTZState(type, false);
    }
    m_pLiveViewMenuMgr->SetKestrovaExpandState(false);
    m_bKestrovaExpanded = false;
    // Skipped when SetLiveViewStopState has already closed the display and cleared the flag. The
    // menu state below is reset regardless.
    if (m_pThermometricData != nullptr && m_bShowTemperature && m_pLiveViewController != nullptr &&
        m_pLiveViewController->m_pPreview != nullptr)
    {
        m_pLiveViewController->m_pPreview->CloseShowRegion();
        m_pLiveViewController->CloseLiveViewRealTemperatureCallBack();
        m_bShowTemperature = false;
    }
    m_pLiveViewMenuMgr->SetTemperatureState(false);
    if (m_pLiveViewController != nullptr)
    {
        // The thermometry callback ends and the list is emptied before the stream itself stops, so
        // that no readings arrive for a stream that is gone.
        m_pLiveViewController->StopCallBack(m_pLiveManualThermometryData);
        std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY> none;
        m_pOnScreenPtzController->GetManualThermometryData(none);
        m_pLiveViewController->StopLiveView();
    }
    return true;
}

// Goes to the controller even while the software fish-eye expansion is on; the switch to the
// signal is made in the menu action. Without a controller the result is false.
bool CStreamPlayWindow::LiveViewSnapshot()
{
    return m_pLiveViewController != nullptr && m_pLiveViewController->Snapshot();
}

bool CStreamPlayWindow::CustomSnapshot()
{
    return m_pLiveViewController != nullptr && m_pLiveViewController->CustomSnapshot();
}

bool CStreamPlayWindow::LiveViewPrintSnapshot()
{
    return m_pLiveViewController != nullptr && m_pLiveViewController->PrintSnapshot();
}

bool CStreamPlayWindow::LiveViewEmailSnapshot()
{
    return m_pLiveViewController != nullptr && m_pLiveViewController->EMailSnapshot();
}

// This and the similar methods below open nothing themselves. They send the previewed camera's ID
// to the embedder, or stay silent when no live view runs.
void CStreamPlayWindow::ShowStreamState()
{
    if (tessel::ICamera* camera = GetPreviewCamera())
    {
        emit SignalShowStreamState(camera->GetCameraID());
    }
}

void CStreamPlayWindow::ShowStreamConfig()
{
    if (tessel::ICamera* camera = GetPreviewCamera())
    {
        emit SignalShowStreamConfig(camera->GetCameraID());
    }
}

void CStreamPlayWindow::ShowProxyWebConfig()
{
    if (tessel::ICamera* camera = GetPreviewCamera())
    {
        emit SignalProxyWebConfig(camera->GetCameraID());
    }
}

void CStreamPlayWindow::ShowMoreRemConfig()
{
    if (tessel::ICamera* camera = GetPreviewCamera())
    {
        emit SignalMoreRemConfig(camera->GetCameraID());
    }
}

void CStreamPlayWindow::ShowStreamVCAConfig()
{
    if (tessel::ICamera* camera = GetPreviewCamera())
    {
        emit SignalShowStreamVCAConfig(camera->GetCameraID());
    }
}

void CStreamPlayWindow::ShowFishEyeWindow()
{
    if (tessel::ICamera* camera = GetPreviewCamera())
    {
        emit SignalShowFishEyeWnd(camera->GetCameraID());
    }
}

void CStreamPlayWindow::UnlockDoor(int iType)
{
    if (tessel::ICamera* camera = GetPreviewCamera())
    {
        emit SignalUnlockDoor(camera->GetCameraID(), static_cast<unsigned int>(iType));
    }
}

void CStreamPlayWindow::CheckTime()
{
    tessel::ICamera* camera = GetPreviewCamera();
    if (camera != nullptr && Facade() != nullptr)
    {
        Facade()->CheckCameraTime(camera, this);
    }
}

void CStreamPlayWindow::CheckDeviceTime()
{
    // Needs a running live view but passes no camera, unlike CheckTime, which asks for the
    // previewed one.
    if (IsLiveViewRunning() && Facade() != nullptr)
    {
        Facade()->CheckDeviceTime(this);
    }
}

bool CStreamPlayWindow::IsSupportFishEyeAndKestrovaFuc()
{
    // With a library whose version text contains Win64 the preview answers, and without a preview
    // the answer is no. For other libraries it depends on whether the Direct3D DLL is present.
    const char* version = Medrion::MedrionLibVersion();
    if (version != nullptr && std::strstr(version, "Win64") != nullptr)
    {
        return m_pLiveViewController != nullptr && m_pLiveViewController->m_pPreview != nullptr &&
               m_pLiveViewController->m_pPreview->IsSupportFishEyeAndKestrovaFuc();
    }
    return OxelGUIToolkit::IsContainD3DDLL();
}

void CStreamPlayWindow::OpenKestrovaWindow() {}

void CStreamPlayWindow::CloseKestrovaWindow() {}

void CStreamPlayWindow::SetFishEyeSoftExpandMode(bool bOn)
{
    m_bFishEyeSoftExpand = bOn;
}

void CStreamPlayWindow::SetEnableShowTherData(bool bOn)
{
    CLiveViewController* live = m_pLiveViewController;
    if (bOn)
    {
        // Returns before the flag is set, so m_bShowTemperature does not claim an open display
        // when nothing could be opened.
        if (m_pThermometricData == nullptr || live == nullptr || GetPreviewCamera() == nullptr)
        {
            return;
        }
        live->GetLiveViewRealTemperatureCallBackData(m_pThermometricData);
        live->m_pPreview->OpenShowRegion();
    }
    else if (m_bShowTemperature && live != nullptr && live->m_pPreview != nullptr)
    {
        live->m_pPreview->CloseShowRegion();
        live->CloseLiveViewRealTemperatureCallBack();
    }
    m_bShowTemperature = bOn;
}

bool CStreamPlayWindow::StartVoiceTalkCtrl()
{
    // Starts the same kind of talk as the voice talk action, but sets no channel, so the
    // controller keeps the one it has.
    return m_pLiveViewController != nullptr && m_pLiveViewController->VoiceTalkCtrl(true);
}

bool CStreamPlayWindow::IsVoiceTalk() const
{
    return m_pLiveViewController != nullptr && m_pLiveViewController->IsVoiceTalk();
}

bool CStreamPlayWindow::StartCycle(const std::vector<unsigned int>& cameraIDs,
                                   Pendra::CBasePreview::StreamType streamType, int iCycleTime)
{
    return m_pLiveViewController != nullptr && m_pLiveViewController->StartCycle(cameraIDs, streamType, iCycleTime);
}

bool CStreamPlayWindow::StopSingalCycle()
{
    // The playback over the picture is ended before the cycle, which runs on the live view beneath
    // it.
    if (IsInstantPlayback())
    {
        m_pInstantPlaybackWnd->StopInstantPlayback();
    }
    if (m_pLiveViewController != nullptr)
    {
        m_pLiveViewController->StopCycle();
    }
    m_pLiveViewWindow->setUpdatesEnabled(true);
    return true;
}

unsigned int CStreamPlayWindow::GetCycleGroupID() const
{
    if (m_pLiveViewController == nullptr || m_pLiveViewController->m_pCycle == nullptr)
    {
        return kNoID;
    }
    std::vector<tessel::ICamera*> cameras;
    m_pLiveViewController->m_pCycle->GetICameraQue(cameras);
    // The first camera with a valid ID speaks for the whole cycle. Empty entries are passed over,
    // so a queue of null, an unset camera and one in group 5 gives 5.
    for (tessel::ICamera* camera : cameras)
    {
        if (camera != nullptr && camera->GetCameraID() != kNoID)
        {
            return camera->GetGroupID();
        }
    }
    return kNoID;
}

bool CStreamPlayWindow::IsZeroChannelFullScreen() const
{
    tessel::ICamera* camera = GetPreviewCamera();
    // The controller is used without a test, because a previewed camera implies it. The facade is
    // tested first, as it may be missing even then.
    return camera != nullptr && Facade() != nullptr && Facade()->IsZeroChannel(camera) &&
           m_pLiveViewController->IsZeroChannelFullScreen();
}

bool CStreamPlayWindow::IsZeroChannelOneWindow() const
{
    tessel::ICamera* camera = GetPreviewCamera();
    return camera != nullptr && Facade() != nullptr && Facade()->IsZeroChannel(camera) &&
           m_pLiveViewController->IsZeroChannelOneWindow();
}

bool CStreamPlayWindow::RemoveCamera(unsigned int streamID)
{
    // A playback in front is stopped before the stream is removed from the controller, whichever
    // stream ID was passed.
    if (m_pInstantPlaybackWnd != nullptr && m_pCurrentDisplayWnd == m_pInstantPlaybackWnd)
    {
        m_pInstantPlaybackWnd->StopInstantPlayback();
    }
    if (m_pLiveViewController != nullptr)
    {
        m_pLiveViewController->RemoveStream(streamID);
    }
    return true;
}
