#include "playwindow/controller/LiveView/LiveViewController.h"

#include "playwindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "playwindow/controller/LiveView/LiveViewControllerSupport.h"
#include "playwindow/controller/LiveView/LiveViewEvent.h"
#include "playwindow/controller/LiveView/PreviewCycleWrapper.h"
#include "playwindow/ui/LiveViewMenuMgr.h"

#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/ChannelInfoAbility.h>
#include <Cravel/CheckInfoCfg.h>
#include <Cravel/ConfigCapXML.h>
#include <Cravel/EventAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <Medrion/MedrionDefine.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Pendra/Pendra.h>
#include <Pendra/PreviewICamera.h>
#include <Tamber/GuidUtil.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <QtCore/QMetaType>
#include <QtWidgets/QWidget>

#include <initializer_list>

namespace
{
constexpr unsigned int kNoCamera = 0xFFFFFFFF;
constexpr int kKestrovaDeviceType = 47;
constexpr unsigned int kStreamKeyRejected = 1111;
constexpr std::size_t kCheckTokenLength = 32;
} // namespace

namespace LiveViewSupport
{
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

Vistrel::CInformationMgr* Information()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

QString CameraName(const tessel::ICamera* camera)
{
    return camera != nullptr ? OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str()) : QString();
}

void SetEnabled(CLiveViewMenuMgr* menu, std::initializer_list<int> types, bool enabled)
{
    if (menu == nullptr)
    {
        return;
    }
    for (const int type : types)
    {
        menu->SetActionEnable(static_cast<CLiveViewMenuMgr::LiveViewActionType>(type), enabled);
    }
}

void SetVisible(CLiveViewMenuMgr* menu, std::initializer_list<int> types, bool visible)
{
    if (menu == nullptr)
    {
        return;
    }
    for (const int type : types)
    {
        menu->SetActionVisiable(static_cast<CLiveViewMenuMgr::LiveViewActionType>(type), visible);
    }
}

void ShowLastError(QWidget* parent, const QString& errorText, const tessel::ICamera* camera, const QString& message)
{
    Information()->ShowLastErrorInfo(errorText, CameraName(camera), message, parent);
}

bool IsMakerDevice(tessel::IAbstractDevice* device, tessel::AbstractNorvDeviceStruct* record)
{
    const auto* norv = dynamic_cast<tessel::IAbstractNorvDevice*>(device);
    tessel::AbstractNorvDeviceStruct own;
    return norv != nullptr && norv->ToStruct(record != nullptr ? *record : own);
}
} // namespace LiveViewSupport

using namespace LiveViewSupport;

CLiveViewController::CLiveViewController(QWidget* playWindow, QWidget* displayWnd, CLiveViewMenuMgr* menuMgr,
                                         CLiveViewControllerPlugin* plugin)
    : QObject(playWindow), m_pPlayWindow(playWindow), m_pDisplayWnd(displayWnd), m_hDisplay(nullptr),
      m_pMenuMgr(menuMgr), m_pPlugin(plugin), m_tRecordStart(std::time(nullptr))
{
    m_hDisplay = m_pDisplayWnd != nullptr ? reinterpret_cast<void*>(m_pDisplayWnd->winId()) : nullptr;
    qRegisterMetaType<OxelPlayWindow::CLiveViewEvent>("CLiveViewEvent");
    qRegisterMetaType<OxelPlayWindow::CLiveViewEvent>("OxelPlayWindow::CLiveViewEvent");
    qRegisterMetaType<CLiveViewController::CycleState>("CLiveViewController::CycleState");
    qRegisterMetaType<tessel::ToolbarStruct>("ToolbarStruct");
    m_pPreview = new Pendra::CPreviewICamera();
    m_pPreview->RegisterObserver(this);
    m_pCycle = new OxelPlayWindow::CPreviewCycleWrapper();
    SetEnabled(m_pMenuMgr, {4, 7, 8, 9, 10, 12, 14, 15, 16, 17, 18, 19, 20, 13, 32, 30}, false);

    connect(this, &CLiveViewController::SignalUpdateLiveViewState, this, &CLiveViewController::OnUpdateLiveViewState);
    if (CPublicClientController* facade = Facade())
    {
        connect(facade, &CPublicClientController::SignalCameraVoiceTalkStateChanged, this,
                &CLiveViewController::OnUpdateVoiceTalkState);
        connect(facade, &CPublicClientController::SignalIPCameraVoiceTalkStateChanged, this,
                &CLiveViewController::OnUpdateIPVoiceTalkState);
        connect(facade, &CPublicClientController::SignalCustomPlayWindowToolBarChanged, this,
                &CLiveViewController::SignalCustomPlayWindowToolBarChanged);
    }
    if (CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current())
    {
        connect(monitor, &CSystemStatusMonitor::SignalRecordSpaceNotEnough, this,
                &CLiveViewController::OnRecordSpaceNotEnough);
    }
    if (m_pMenuMgr != nullptr)
    {
        connect(m_pMenuMgr, &CLiveViewMenuMgr::SignalMenuShow, this, &CLiveViewController::OnMenuShow);
    }
}

CLiveViewController::~CLiveViewController()
{
    // Tear-down touches no menu and tells the operator nothing.
    m_pPlayWindow = nullptr;
    m_pPlugin = nullptr;
    m_pMenuMgr = nullptr;
    if (m_pCycle->IsCycle())
    {
        StopCycle();
    }
    if (m_pPreview->IsPreview())
    {
        m_pPreview->StopPreview();
        m_pPreview->SetParam(nullptr);
    }
    // Always: a stopped stream may still be delivering its last notification.
    m_pPreview->SyncUnregisterObserver(this);
    delete m_pCycle;
    m_pCycle = nullptr;
    delete m_pPreview;
    m_pPreview = nullptr;
}

bool CLiveViewController::CheckRight(int right, tessel::ICamera* camera, int way)
{
    CPublicClientController* facade = Facade();
    return facade != nullptr && camera != nullptr &&
           facade->CheckCameraOperRight(right, camera->GetCameraID(), camera->GetCameraName(), m_pPlayWindow,
                                        static_cast<Vistrel::ShowNoPrivilegeWay>(way));
}

tessel::ICamera* CLiveViewController::PreviewedCamera() const
{
    return m_pPreview->IsPreview() ? m_pPreview->GetPreviewCamera() : nullptr;
}

void CLiveViewController::StopTalksOn(tessel::ICamera* camera)
{
    CPublicClientController* facade = Facade();
    if (facade == nullptr || camera == nullptr)
    {
        return;
    }
    if (facade->IsCameraVoiceTalk(camera, true) || facade->IsCameraVoiceTalk(camera, false))
    {
        facade->StopVoiceTalk(camera, m_pPreview->GetQueltSession(), m_pPlayWindow);
    }
}

void CLiveViewController::Uninit()
{
    m_pPlugin = nullptr;
}

// ---- Live view

bool CLiveViewController::StartLiveView(unsigned int cameraId, Pendra::CBasePreview::StreamType streamType)
{
    tessel::ICamera* camera = m_pPlugin != nullptr ? m_pPlugin->ConverIdToPointer(cameraId) : nullptr;
    if (camera == nullptr)
    {
        return false;
    }
    // A running cycle ends too, also while its current camera shows nothing: its next step would replace this
    // preview.
    if (m_pPreview->IsPreview() || m_pCycle->IsCycle())
    {
        StopLiveView();
    }
    if (!CheckRight(1, camera))
    {
        return false;
    }
    m_pPreview->SetParam(camera);
    CPublicClientController* facade = Facade();
    Pendra::CBasePreview::StreamType stream =
        facade != nullptr && facade->IsZeroChannel(camera) ? Pendra::CBasePreview::STREAM_MAIN : streamType;

    bool kestrova = camera->GetDeviceType() == kKestrovaDeviceType;
    if (!kestrova)
    {
        Cravel::ChannelInfoAbility ability{std::string()};
        unsigned int status = 0;
        kestrova = Cravel::ChannelInfoAbility::GetChannelInfoAbility(ability, status, camera->GetUserID(),
                                                                     camera->GetChannelNo()) &&
                   ability.bKestrova;
    }
    m_pPreview->SetDeviceIsKestrova(kestrova);
    m_bKestrova = kestrova;

    if (camera->GetDeviceCategoty() == tessel::Device::QUELT_DEVICE)
    {
        if (stream == Pendra::CBasePreview::STREAM_SUB)
        {
            stream = Pendra::CBasePreview::STREAM_QUELT_SUB;
        }
        else if (stream == Pendra::CBasePreview::STREAM_MAIN)
        {
            stream = Pendra::CBasePreview::STREAM_QUELT_MAIN;
        }
    }
    const bool started = m_pPreview->StartPreview(m_hDisplay, stream);
    if (started)
    {
        if (facade != nullptr)
        {
            facade->WriteLiveViewLog(tessel::OperationLogStruct::START_PREVIEW, camera->ToStruct());
        }
    }
    else
    {
        ShowLastError(m_pPlayWindow, facade != nullptr ? facade->GetErrorInfo() : QString(), camera,
                      QObject::tr("starts preview failed."));
    }
    return started;
}

void CLiveViewController::StopLiveView()
{
    const bool previewing = m_pPreview->IsPreview();
    const bool cycling = m_pCycle->IsCycle();
    if (!previewing && !cycling)
    {
        return;
    }
    tessel::ICamera* noted = previewing && !cycling ? m_pPreview->GetPreviewCamera() : nullptr;
    if (m_pPreview->IsRecord())
    {
        m_pPreview->StopRecord();
    }
    if (m_pPreview->IsOpenSound())
    {
        m_pPreview->CloseSound();
    }
    StopTalksOn(noted);
    if (cycling)
    {
        StopCycle();
        return;
    }
    m_pPreview->StopPreview();
    m_pPreview->SetParam(nullptr);
    CPublicClientController* facade = Facade();
    if (noted != nullptr && facade != nullptr)
    {
        facade->WriteLiveViewLog(tessel::OperationLogStruct::STOP_PREVIEW, noted->ToStruct());
    }
}

void CLiveViewController::SetStreamType(Pendra::CBasePreview::StreamType streamType)
{
    if (m_pCycle->IsCycle())
    {
        m_pCycle->SetStreamTypes({streamType});
    }
    else
    {
        m_pPreview->SetStreamType(streamType);
    }
}

std::string CLiveViewController::GetQueltSession() const
{
    return m_pPreview != nullptr ? m_pPreview->GetQueltSession() : std::string();
}

bool CLiveViewController::GetCheckInfo(tessel::ICamera* camera)
{
    if (camera == nullptr)
    {
        return false;
    }
    Cravel::NetworkCap network{std::string()};
    unsigned int status = 0;
    if (!Cravel::ConfigCapXML::GetCheckInfoCfg(network, status, camera->GetUserID()) || !network.bCheckInfo)
    {
        return false;
    }
    const std::string guid = Tamber::GuidUtil::CreateGuid();
    const std::string source = guid.substr(0, kCheckTokenLength) + camera->GetStreamKey();
    std::string digest;
    if (!Pendra::SHAEncrypt(digest, source, 1))
    {
        return false;
    }
    Cravel::CheckInfoCfg check{std::string()};
    check.strToken = guid;
    check.strDigest = digest;
    Cravel::ResponseStatus response{std::string()};
    const bool accepted = Cravel::ConfigCapXML::SetCheckInfoCfg(check, response, status, camera->GetUserID());
    return !accepted && DAXO_GetLastError() == kStreamKeyRejected;
}

ToolbarStruct CLiveViewController::GetToolbarConfig() const
{
    const CPublicClientController* facade = Facade();
    return facade != nullptr ? facade->GetToolbarConfig() : ToolbarStruct::Default();
}

int CLiveViewController::TrackEnable()
{
    tessel::ICamera* camera = PreviewedCamera();
    CPublicClientController* facade = Facade();
    if (camera == nullptr || facade == nullptr)
    {
        return 0;
    }
    const int state = facade->TrackEnable(camera, true, m_pPlayWindow);
    if (m_pMenuMgr != nullptr && (state == 1 || state == 2))
    {
        m_pMenuMgr->SetTrackState(state == 1);
    }
    return state;
}

int CLiveViewController::GetTrackEnable()
{
    tessel::ICamera* camera = PreviewedCamera();
    CPublicClientController* facade = Facade();
    if (camera == nullptr || facade == nullptr)
    {
        return 0;
    }
    const int state = facade->GetTrackEnable(camera, true, m_pPlayWindow);
    if (m_pMenuMgr != nullptr && (state == 1 || state == 2))
    {
        m_pMenuMgr->SetTrackState(state == 1);
    }
    return state;
}

void CLiveViewController::FilterFunctionByChannelType(tessel::ICamera* camera)
{
    if (m_pMenuMgr == nullptr || camera == nullptr)
    {
        return;
    }
    const CPublicClientController* facade = Facade();
    const bool zero = facade != nullptr && facade->IsZeroChannel(camera);
    const bool plain = camera->GetTranscoderStreamIDInfoID() == kNoCamera;
    if (plain && zero)
    {
        SetEnabled(m_pMenuMgr, {11, 20, 14}, true);
        SetEnabled(m_pMenuMgr, {10, 12, 13, 16, 17, 19}, false);
        m_pMenuMgr->SetStreamStateActionName(tr("Camera State"));
    }
    else if (plain)
    {
        SetEnabled(m_pMenuMgr, {10, 11, 12, 13, 16, 17, 20, 14}, true);
        SetEnabled(m_pMenuMgr, {19}, false);
        m_pMenuMgr->SetStreamStateActionName(tr("Camera State"));
    }
    else if (!zero)
    {
        SetEnabled(m_pMenuMgr, {16, 17}, true);
        SetEnabled(m_pMenuMgr, {10, 11, 13, 19, 20, 14}, false);
        m_pMenuMgr->SetStreamStateActionName(tr("Transcoder State"));
    }
}

void CLiveViewController::SetLiveViewStartState(tessel::ICamera* camera)
{
    if (m_pMenuMgr != nullptr)
    {
        CPublicClientController* facade = Facade();
        if (camera != nullptr)
        {
            const bool zero = facade != nullptr && facade->IsZeroChannel(camera);
            tessel::IAbstractDevice* device = nullptr;
            std::string deviceGUID;
            tessel::AbstractNorvDeviceStruct record;
            bool haveRecord = false;
            if (facade != nullptr)
            {
                device = facade->GetIDeviceByGUID(camera->GetDeviceGUID());
                if (device != nullptr)
                {
                    haveRecord = IsMakerDevice(device, &record);
                    if (haveRecord)
                    {
                        deviceGUID = record.strDeviceGUID;
                    }
                }
                else
                {
                    device = facade->GetIDeviceByID(camera->GetDeviceID(), camera->GetDeviceCategoty());
                    haveRecord = device != nullptr && IsMakerDevice(device, &record);
                }
            }
            if (camera->GetDeviceCategoty() == tessel::Device::QUELT_DEVICE)
            {
                // The fifth flag of the cloud record, after the four clarity levels, is the device's voice talk.
                const bool talk = camera->GetQueltChannelCapability().bSupportPTZ;
                SetVisible(m_pMenuMgr, {14}, talk);
                SetEnabled(m_pMenuMgr, {14}, talk);
                SetVisible(m_pMenuMgr, {15}, false);
                SetEnabled(m_pMenuMgr, {15}, false);
                m_pMenuMgr->SetVoiceTalkState(facade != nullptr && facade->IsCameraVoiceTalk(camera, true));
                SetVisible(m_pMenuMgr, {20, 24, 25, 17}, false);
            }
            else
            {
                SetVisible(m_pMenuMgr, {20, 24, 17}, true);
                SetVisible(m_pMenuMgr, {25}, false);
                if (device != nullptr && !deviceGUID.empty() && haveRecord && record.iVoiceTalkChanNum > 0)
                {
                    SetVisible(m_pMenuMgr, {14, 15}, true);
                    SetEnabled(m_pMenuMgr, {14, 15}, true);
                    m_pMenuMgr->SetVoiceTalkState(facade->IsCameraVoiceTalk(camera, true));
                    if (camera->GetChannelType() == 0 || camera->GetTalkStartDChanNo() == 0 || zero)
                    {
                        SetVisible(m_pMenuMgr, {15}, false);
                    }
                    else
                    {
                        SetVisible(m_pMenuMgr, {15}, true);
                        SetEnabled(m_pMenuMgr, {15}, true);
                        m_pMenuMgr->SetIPVoiceTalkState(facade->IsCameraVoiceTalk(camera, false));
                    }
                }
                else
                {
                    SetVisible(m_pMenuMgr, {14, 15}, false);
                }
            }
            SetVisible(m_pMenuMgr, {12, 18}, true);
        }
        SetEnabled(m_pMenuMgr, {9, 4, 5, 6, 7, 8, 10, 11, 12, 13, 17, 18}, true);
        SetEnabled(m_pMenuMgr, {19}, false);
        SetEnabled(m_pMenuMgr, {20, 13, 16, 3, 32, 30}, true);
        m_pMenuMgr->SetTemperatureState(false);
        m_pMenuMgr->SetManualThermoemtryShowState(true);
        m_pMenuMgr->SetSoundState(m_pPreview->IsOpenSound());
    }
    if (camera != nullptr)
    {
        FilterFunctionByChannelType(camera);
        SetRecordState();
    }
}

void CLiveViewController::SetLiveViewStopState(tessel::ICamera* camera)
{
    if (m_pMenuMgr != nullptr)
    {
        SetEnabled(m_pMenuMgr, {14, 15, 9, 4, 5, 6, 7, 8, 10, 11, 12, 13, 17, 18, 19, 20, 13, 16, 3, 32, 30}, false);
        m_pPreview->CloseShowRegion();
        m_pMenuMgr->SetTemperatureState(false);
        m_pMenuMgr->SetRecordState(false);
        m_pMenuMgr->SetVoiceTalkState(false);
        m_pMenuMgr->SetWindowPTZState(false);
        m_pMenuMgr->SetEZoomState(false);
        m_pMenuMgr->SetSoundState(false);
        m_pMenuMgr->SetManualThermometryState(0);
        m_pMenuMgr->SetManualThermoemtryShowState(true);
    }
    StopTalksOn(camera);
}

void CLiveViewController::SetReconnectSuccessState(tessel::ICamera* camera)
{
    bool failed = false;
    {
        std::lock_guard<std::mutex> lock(m_reconnectMutex);
        if (!m_reconnectFailures.empty())
        {
            failed = m_reconnectFailures.front();
            m_reconnectFailures.pop_front();
        }
    }
    if (!failed)
    {
        return;
    }
    Information()->ShowInfoAtRightBottomANDAddEvent(CameraName(camera) + tr("Reconnect successful."), m_pPlayWindow);
}

void CLiveViewController::SetConnectFailedState(tessel::ICamera* camera, int errorModule, int errorCode)
{
    if (m_pMenuMgr != nullptr)
    {
        m_pPreview->CloseShowRegion();
        m_pMenuMgr->SetTemperatureState(false);
        emit SignalCloseShow();
    }
    if (camera != nullptr)
    {
        const CPublicClientController* facade = Facade();
        ShowLastError(m_pPlayWindow, facade != nullptr ? facade->GetErrorInfoByCode(errorModule, errorCode) : QString(),
                      camera, tr("Get stream failed, begin reconnect."));
    }
}

// ---- Notifications

void CLiveViewController::UpdatePreviewState(const Param& param)
{
    switch (param.state)
    {
    case 1:
        m_bConnectFailed = false;
        break;
    case 7:
        if (m_bConnectFailed.exchange(true))
        {
            return;
        }
        break;
    case 8:
        m_bConnectFailed = true;
        break;
    case 6:
    {
        // The GUI thread must see the flag as it was when the reconnection arrived, not as cleared below.
        std::lock_guard<std::mutex> lock(m_reconnectMutex);
        m_reconnectFailures.push_back(m_bConnectFailed.load());
        break;
    }
    default:
        break;
    }
    emit SignalUpdateLiveViewState(OxelPlayWindow::CLiveViewEvent(param));
    if (param.state == 6)
    {
        m_bConnectFailed = false;
    }
}

void CLiveViewController::OnUpdateLiveViewState(CLiveViewEvent event)
{
    const int state = static_cast<int>(event.GetState());
    if (m_pPlugin == nullptr)
    {
        if (state == 6)
        {
            SetReconnectSuccessState(nullptr); // only takes its flag off the queue: nothing is shown
        }
        return;
    }
    tessel::ICamera* camera = m_pPlugin->ConverIdToPointer(event.GetCameraID());
    switch (state)
    {
    case 0:
        SetLiveViewStartState(camera);
        break;
    case 1:
        SetLiveViewStopState(camera);
        break;
    case 2:
        m_tRecordStart = std::time(nullptr);
        SetRecordState();
        break;
    case 3:
        SetRecordState();
        break;
    case 4:
        SetRecordFinishFileState(event);
        break;
    case 5:
        Information()->ShowInformationAtScreenRightBottom(
            QObject::tr("The disk free space is not enough for recording."), m_pPlayWindow, false, false, false);
        break;
    case 6:
        SetReconnectSuccessState(camera);
        break;
    case 7:
    case 8:
        SetConnectFailedState(camera, event.GetErrorModule(), event.GetErrorCode());
        break;
    case 9:
        if (m_pMenuMgr != nullptr)
        {
            m_pMenuMgr->SetSoundState(true);
        }
        break;
    case 10:
        if (m_pMenuMgr != nullptr)
        {
            m_pMenuMgr->SetSoundState(false);
        }
        break;
    case 12:
        m_bConnectFailed = false;
        break;
    default:
        break;
    }
}

void CLiveViewController::OnMenuShow()
{
    tessel::ICamera* camera = PreviewedCamera();
    if (camera == nullptr || m_pMenuMgr == nullptr)
    {
        return;
    }
    Cravel::Track track;
    const std::string serial = camera->GetSN();
    const std::string version = camera->GetSoftwareVersion();
    const int channel = camera->GetChannelNo();
    if (!Cravel::EventAbility::GetTrackAbility(track, serial, version, channel))
    {
        Cravel::EventAbility ability{std::string()};
        unsigned int status = 0;
        const bool read = Cravel::EventAbility::GetEventAbility(ability, status, camera->GetUserID(),
                                                                static_cast<unsigned int>(channel));
        if (read || DAXO_GetLastError() == 23)
        {
            track = ability.stTrack;
            Cravel::EventAbility::SaveTrackAbility(track, serial, version, channel);
        }
    }
    if (track.bSupport)
    {
        SetVisible(m_pMenuMgr, {12}, true);
        GetTrackEnable();
    }
    else
    {
        SetVisible(m_pMenuMgr, {12}, false);
    }
    SetVisible(m_pMenuMgr, {29}, m_bKestrova);
}

// ---- Display

bool CLiveViewController::RegisterDrawFun(void (*function)(int, void*, void*), void* user)
{
    if (PreviewedCamera() == nullptr)
    {
        return false;
    }
    m_pPreview->RegisterDrawFun(function, user);
    return true;
}

void CLiveViewController::SetDisplayRegion(float left, float top, float right, float bottom)
{
    m_pPreview->SetDisplayRegion(left, top, right, bottom);
}

void CLiveViewController::OnDrawDigitalZoom(const QVector<Medrion::Sharp>& shapes)
{
    m_pPreview->SetRegion(std::vector<Medrion::Sharp>(shapes.begin(), shapes.end()), 0);
}

bool CLiveViewController::SetChipFisheyeRegion(const QVector<Medrion::Sharp>& shapes)
{
    return m_pPreview != nullptr && m_pPreview->SetRegion(std::vector<Medrion::Sharp>(shapes.begin(), shapes.end()), 0);
}

void CLiveViewController::RefreshPlay() const
{
    m_pPreview->RefreshPlay();
}

void CLiveViewController::ClearAllBuffer()
{
    m_pPreview->ClearAllBuffer();
}
