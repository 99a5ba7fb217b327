// The live view's group cycle, sound, voice talk, zero-channel zoom and thermometry.

#include "playwindow/controller/LiveView/LiveViewController.h"

#include "playwindow/controller/LiveView/LiveManualThermometryData.h"
#include "playwindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "playwindow/controller/LiveView/LiveViewControllerSupport.h"
#include "playwindow/controller/LiveView/PreviewCycleWrapper.h"
#include "playwindow/controller/LiveView/ThermometricData.h"
#include "playwindow/controller/LiveView/ZeroChannelImpl.h"
#include "playwindow/ui/LiveViewMenuMgr.h"

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <Pendra/AdditionDataInfo.h>
#include <Pendra/PreviewICamera.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <algorithm>

namespace
{
constexpr unsigned int kNoID = 0xFFFFFFFF;
// The real-time thermometry block of the thermal cameras.
constexpr unsigned long kThermometricBlockLength = 8540;
constexpr int kDeviceLibraryModule = 1;
} // namespace

using namespace LiveViewSupport;

// ---- Group cycle

bool CLiveViewController::StartCycle(const std::vector<unsigned int>& cameraIds,
                                     Pendra::CBasePreview::StreamType streamType, int cycleSeconds)
{
    // A cycle time below one second never steps (a negative one would wait for weeks): refused before
    // anything that runs is stopped.
    if (m_pPlugin == nullptr || cycleSeconds < 1)
    {
        return false;
    }
    // A cycle already running is stopped and logged as such, also while its current camera shows nothing.
    if (m_pPreview->IsPreview() || m_pCycle->IsCycle())
    {
        StopLiveView();
    }
    std::vector<tessel::ICamera*> cameras;
    cameras.reserve(cameraIds.size());
    for (const unsigned int cameraId : cameraIds)
    {
        tessel::ICamera* camera = m_pPlugin->ConverIdToPointer(cameraId);
        // The cycle shows only what the operator may preview; unknown IDs stay as gaps the cycle skips.
        if (camera == nullptr || CheckRight(1, camera, 0))
        {
            cameras.push_back(camera);
        }
    }
    if (std::none_of(cameras.begin(), cameras.end(), [](tessel::ICamera* camera) { return camera != nullptr; }))
    {
        return false;
    }
    const std::vector<void*> windows{m_hDisplay};
    const std::vector<Pendra::CPreviewICamera*> previews{m_pPreview};
    const std::vector<Pendra::CBasePreview::StreamType> types{streamType};
    if (!m_pCycle->SetParams(windows, types, previews, cameras, cycleSeconds) || !m_pCycle->StartCycle())
    {
        return false;
    }
    emit SignalUpdateCycleState(CYCLE_RUN);
    WriteCycleLog(GetCycleOneCamera(), tessel::OperationLogStruct::START_GROUP_CYCLING);
    return true;
}

void CLiveViewController::StopCycle()
{
    if (!m_pCycle->IsCycle())
    {
        return;
    }
    EndCycle(GetCycleOneCamera());
}

void CLiveViewController::EndCycle(tessel::ICamera* groupCamera)
{
    m_pCycle->StopCycle();
    m_pCycle->Clear();
    emit SignalUpdateCycleState(CYCLE_STOP);
    WriteCycleLog(groupCamera, tessel::OperationLogStruct::STOP_GROUP_CYCLING);
}

bool CLiveViewController::PauseCycle()
{
    if (!m_pCycle->IsCycle())
    {
        return false;
    }
    tessel::ICamera* noted = GetCycleOneCamera();
    bool done = false;
    if (m_pCycle->IsPauseCycle())
    {
        done = m_pCycle->PauseCycle(false);
        WriteCycleLog(noted, tessel::OperationLogStruct::RECOVERY_GROUP_CYCLING);
        emit SignalUpdateCycleState(CYCLE_RUN);
    }
    else
    {
        done = m_pCycle->PauseCycle(true);
        WriteCycleLog(noted, tessel::OperationLogStruct::PAUSE_GROUP_CYCLING);
        emit SignalUpdateCycleState(CYCLE_PAUSE);
    }
    return done;
}

tessel::ICamera* CLiveViewController::GetCycleOneCamera()
{
    std::vector<tessel::ICamera*> queue;
    m_pCycle->GetICameraQue(queue);
    const auto found =
        std::find_if(queue.begin(), queue.end(),
                     [](tessel::ICamera* camera) { return camera != nullptr && camera->GetGroupID() != kNoID; });
    return found != queue.end() ? *found : nullptr;
}

void CLiveViewController::WriteCycleLog(tessel::ICamera* groupCamera, int logType)
{
    CPublicClientController* facade = Facade();
    if (groupCamera != nullptr && facade != nullptr)
    {
        facade->WriteGroupCycleLog(static_cast<tessel::OperationLogStruct::LogType>(logType),
                                   groupCamera->GetGroupName(), groupCamera->GetGroupID());
    }
}

bool CLiveViewController::IsStreamInCycle(unsigned int cameraId) const
{
    if (!m_pCycle->IsCycle() || m_pPlugin == nullptr)
    {
        return false;
    }
    tessel::ICamera* camera = m_pPlugin->ConverIdToPointer(cameraId);
    return camera != nullptr && m_pCycle->IsInICameraQue(camera);
}

bool CLiveViewController::InsertStream(unsigned int cameraId, unsigned int position)
{
    if (!m_pCycle->IsCycle() || m_pPlugin == nullptr)
    {
        return false;
    }
    tessel::ICamera* camera = m_pPlugin->ConverIdToPointer(cameraId);
    if (camera == nullptr || camera->GetCameraID() == kNoID || !CheckRight(1, camera, 0))
    {
        return false;
    }
    m_pCycle->InsertCamera(camera, position);
    return m_pCycle->IsInICameraQue(camera);
}

bool CLiveViewController::TemporaryPreview(unsigned int cameraId, Pendra::CBasePreview::StreamType streamType)
{
    if (!m_pCycle->IsCycle() || m_pPlugin == nullptr)
    {
        return false;
    }
    tessel::ICamera* camera = m_pPlugin->ConverIdToPointer(cameraId);
    if (camera == nullptr || camera->GetCameraID() == kNoID || !CheckRight(1, camera, 0))
    {
        return false;
    }
    m_pCycle->TemporaryPreview(camera, m_hDisplay, streamType);
    return true;
}

void CLiveViewController::RemoveStream(unsigned int cameraId)
{
    tessel::ICamera* camera = m_pPlugin != nullptr ? m_pPlugin->ConverIdToPointer(cameraId) : nullptr;
    if (camera == nullptr || camera->GetCameraID() == kNoID)
    {
        return;
    }
    if (m_pPreview->GetPreviewCamera() == camera)
    {
        StopTalksOn(camera);
        m_pPreview->StopPreview();
        m_pPreview->SetParam(nullptr);
    }
    if (m_pCycle->IsCycle())
    {
        // Noted first: the log of a cycle that loses its last camera names that camera's group.
        tessel::ICamera* groupCamera = GetCycleOneCamera();
        m_pCycle->RemoveCamera(camera);
        std::vector<tessel::ICamera*> queue;
        m_pCycle->GetICameraQue(queue);
        if (std::none_of(queue.begin(), queue.end(), [](tessel::ICamera* left) { return left != nullptr; }))
        {
            EndCycle(groupCamera);
        }
    }
}

// ---- Sound and voice talk

bool CLiveViewController::OpenSound()
{
    if (!m_pPreview->IsPreview())
    {
        return false;
    }
    if (m_pPreview->IsOpenSound() || m_pPreview->OpenSound())
    {
        return true;
    }
    tessel::ICamera* camera = m_pPreview->GetPreviewCamera();
    if (camera != nullptr)
    {
        const CPublicClientController* facade = Facade();
        ShowLastError(m_pPlayWindow, facade != nullptr ? facade->GetErrorInfo() : QString(), camera,
                      QObject::tr("Open sound failed."));
    }
    return false;
}

bool CLiveViewController::VoiceTalkCtrl(bool deviceTalk)
{
    tessel::ICamera* camera = PreviewedCamera();
    CPublicClientController* facade = Facade();
    if (camera == nullptr || facade == nullptr)
    {
        return false;
    }
    const std::string session = m_pPreview->GetQueltSession();
    if (facade->IsCameraVoiceTalk(camera, deviceTalk))
    {
        facade->StopVoiceTalk(camera, session, m_pPlayWindow);
        return true;
    }
    if (facade->IsCameraVoiceTalk(camera, !deviceTalk))
    {
        facade->StopVoiceTalk(camera, session, m_pPlayWindow);
    }
    if (!CheckRight(10, camera))
    {
        return false;
    }
    return facade->StartVoiceTalk(camera, m_pPlayWindow, session, deviceTalk);
}

void CLiveViewController::SetVoiceChannel(unsigned int channel)
{
    if (CPublicClientController* facade = Facade())
    {
        facade->SetVoiceChannel(channel);
    }
}

bool CLiveViewController::IsVoiceTalk() const
{
    const CPublicClientController* facade = Facade();
    return facade != nullptr && facade->IsVoiceTalk();
}

namespace
{
using TalkStateSetter = void (CLiveViewMenuMgr::*)(bool);

// A talk state of the previewed camera: the other kind shows off, this kind the new state. False for any
// other camera, which leaves the menu and the play window as they are.
bool ShowTalkState(const tessel::ICamera* previewed, unsigned int cameraId, bool talking, CLiveViewMenuMgr* menu,
                   TalkStateSetter otherKind, TalkStateSetter thisKind)
{
    if (cameraId == kNoID || previewed == nullptr || previewed->GetCameraID() != cameraId)
    {
        return false;
    }
    if (menu != nullptr)
    {
        (menu->*otherKind)(false);
        (menu->*thisKind)(talking);
    }
    return true;
}
} // namespace

void CLiveViewController::OnUpdateVoiceTalkState(unsigned int cameraId, bool talking)
{
    if (ShowTalkState(PreviewedCamera(), cameraId, talking, m_pMenuMgr, &CLiveViewMenuMgr::SetIPVoiceTalkState,
                      &CLiveViewMenuMgr::SetVoiceTalkState))
    {
        emit SignalUpdateVoiceTalkState(talking);
    }
}

void CLiveViewController::OnUpdateIPVoiceTalkState(unsigned int cameraId, bool talking)
{
    if (ShowTalkState(PreviewedCamera(), cameraId, talking, m_pMenuMgr, &CLiveViewMenuMgr::SetVoiceTalkState,
                      &CLiveViewMenuMgr::SetIPVoiceTalkState))
    {
        emit SignalUpdateVoiceTalkState(talking);
    }
}

// ---- Zero channel

namespace
{
// The previewed camera when the facade reports it as a zero channel.
tessel::ICamera* ZeroChannelOf(tessel::ICamera* camera)
{
    const CPublicClientController* facade = Facade();
    return camera != nullptr && camera->GetCameraID() != kNoID && facade != nullptr && facade->IsZeroChannel(camera)
               ? camera
               : nullptr;
}
} // namespace

bool CLiveViewController::IsZeroChannelFullScreen()
{
    tessel::ICamera* camera = ZeroChannelOf(PreviewedCamera());
    if (camera == nullptr)
    {
        return false;
    }
    OxelPlayWindow::CZeroChannelImpl zero(camera->GetUserID(), static_cast<unsigned int>(camera->GetChannelNo()));
    float x = 0.0f;
    float y = 0.0f;
    bool fullScreen = false;
    bool oneWindow = false;
    return zero.GetZeroState(x, y, fullScreen, oneWindow) && fullScreen;
}

bool CLiveViewController::IsZeroChannelOneWindow()
{
    tessel::ICamera* camera = ZeroChannelOf(PreviewedCamera());
    if (camera == nullptr)
    {
        return false;
    }
    OxelPlayWindow::CZeroChannelImpl zero(camera->GetUserID(), static_cast<unsigned int>(camera->GetChannelNo()));
    float x = 0.0f;
    float y = 0.0f;
    bool fullScreen = false;
    bool oneWindow = false;
    return zero.GetZeroState(x, y, fullScreen, oneWindow) && oneWindow;
}

bool CLiveViewController::ZeroChannelZoom(float x, float y, bool zoom)
{
    tessel::ICamera* camera = ZeroChannelOf(PreviewedCamera());
    if (camera == nullptr)
    {
        return false;
    }
    OxelPlayWindow::CZeroChannelImpl zero(camera->GetUserID(), static_cast<unsigned int>(camera->GetChannelNo()));
    unsigned int error = 0;
    const bool done = zero.SetZeroState(x, y, zoom, error);
    if (!done)
    {
        const CPublicClientController* facade = Facade();
        ShowLastError(m_pPlayWindow,
                      facade != nullptr ? facade->GetErrorInfoByCode(kDeviceLibraryModule, static_cast<int>(error))
                                        : QString(),
                      camera, tr("Zoom control failure."));
    }
    return done;
}

// ---- Thermometry and fire points

bool CLiveViewController::StartCallBack(CLiveManualThermometryData* data)
{
    tessel::ICamera* camera = PreviewedCamera();
    return data != nullptr && camera != nullptr && data->StartCallBack(camera);
}

bool CLiveViewController::StopCallBack(CLiveManualThermometryData* data)
{
    if (data == nullptr)
    {
        return false;
    }
    const bool stopped = data->StopCallBack();
    data->DeleteAllManualTherData();
    return stopped;
}

bool CLiveViewController::GetManualThermometryCapability()
{
    tessel::ICamera* camera = PreviewedCamera();
    CPublicClientController* facade = Facade();
    if (camera == nullptr || facade == nullptr)
    {
        return false;
    }
    tessel::AbstractNorvDeviceStruct record;
    if (!IsMakerDevice(facade->GetIDeviceByGUID(camera->GetDeviceGUID()), &record))
    {
        return false;
    }
    const auto found = record.mapManualThermometry.find(camera->GetChannelNo());
    return found != record.mapManualThermometry.end() && found->second;
}

void CLiveViewController::GetLiveViewRealTemperatureCallBackData(CThermometricData* data)
{
    m_pPreview->RegisterThermometricDataFun(m_pPreview->GetPlayPort(),
                                            &CLiveViewController::LiveViewRealTemperatureDataCallBack, data);
}

void CLiveViewController::CloseLiveViewRealTemperatureCallBack()
{
    m_pPreview->RegisterThermometricDataFun(m_pPreview->GetPlayPort(), nullptr, nullptr);
}

void CLiveViewController::LiveViewRealTemperatureDataCallBack(long, AdditionDataInfo* info, void* user)
{
    // A shorter block than the thermometry block is not one: reading it whole would run past its end.
    if (info == nullptr || user == nullptr || info->pData == nullptr || info->dwDataLen < kThermometricBlockLength)
    {
        return;
    }
    static_cast<CThermometricData*>(user)->GetDataCallBack(info->pData, kThermometricBlockLength);
}

bool CLiveViewController::GetTemperatureData(Medrion::TemperatureData& data, int width, int height, float x, float y)
{
    return m_pPreview->GetTemperatureData(data, width, height, x, y);
}

void CLiveViewController::SetFirePointInfo(int flags, bool on)
{
    if (m_pPreview != nullptr)
    {
        m_pPreview->SetFirePointInfo(flags, on);
    }
}
