// The facade's calls for the live views.

#include <Vistrel/PublicClientController.h>

#include <PluginAPI/Local/ILocalFile.h>
#include <PluginAPI/Local/PictureFileStruct.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/ISystemManager.h>
#include <PluginAPI/System/IToolbarConfig.h>

#include <PluginAPI/System/ISystemConfig.h>

#include <DaxoSDK/DaxoSDK.h>
#include <Journal/Journal.h>
#include <Tamber/Error.h>

#include <ctime>

namespace Vistrel
{
CControllerLiveView::Talk CControllerLiveView::TalkOf(unsigned int cameraID) const
{
    const auto found = m_talks.find(cameraID);
    return found != m_talks.end() ? found->second : Talk::None;
}

void CControllerLiveView::SetTalk(unsigned int cameraID, Talk talk)
{
    if (talk == Talk::None)
    {
        m_talks.erase(cameraID);
    }
    else
    {
        m_talks[cameraID] = talk;
    }
}

int CControllerLiveView::TrackOf(unsigned int cameraID) const
{
    const auto found = m_tracks.find(cameraID);
    return found != m_tracks.end() ? found->second : 2;
}

void CControllerLiveView::SetTrack(unsigned int cameraID, int state)
{
    m_tracks[cameraID] = state;
}

void CControllerLiveView::Clear()
{
    m_talks.clear();
    m_tracks.clear();
    m_uiVoiceChannel = 0;
    m_pLocalFile = nullptr;
}
} // namespace Vistrel

namespace
{
using Talk = Vistrel::CControllerLiveView::Talk;

Talk KindOf(bool deviceTalk)
{
    return deviceTalk ? Talk::Device : Talk::IP;
}
} // namespace

bool CPublicClientController::IsCameraVoiceTalk(const tessel::ICamera* camera, bool deviceTalk) const
{
    return camera != nullptr && m_liveView.TalkOf(camera->GetCameraID()) == KindOf(deviceTalk);
}

bool CPublicClientController::StartVoiceTalk(tessel::ICamera* camera, QWidget* parent, const std::string& session,
                                             bool deviceTalk)
{
    if (camera == nullptr)
    {
        return false;
    }
    const unsigned int cameraID = camera->GetCameraID();
    if (m_liveView.TalkOf(cameraID) == KindOf(deviceTalk))
    {
        return true;
    }
    if (m_liveView.TalkOf(cameraID) != Talk::None)
    {
        StopVoiceTalk(camera, session, parent);
    }
    Journal::Record("StartVoiceTalk", cameraID, deviceTalk ? 1 : 0);
    m_liveView.SetTalk(cameraID, KindOf(deviceTalk));
    if (deviceTalk)
    {
        emit SignalCameraVoiceTalkStateChanged(cameraID, true);
    }
    else
    {
        emit SignalIPCameraVoiceTalkStateChanged(cameraID, true);
    }
    return true;
}

bool CPublicClientController::StopVoiceTalk(tessel::ICamera* camera, const std::string&, QWidget*)
{
    if (camera == nullptr)
    {
        return false;
    }
    const unsigned int cameraID = camera->GetCameraID();
    const Talk talk = m_liveView.TalkOf(cameraID);
    if (talk == Talk::None)
    {
        return false;
    }
    Journal::Record("StopVoiceTalk", cameraID, talk == Talk::Device ? 1 : 0);
    m_liveView.SetTalk(cameraID, Talk::None);
    if (talk == Talk::Device)
    {
        emit SignalCameraVoiceTalkStateChanged(cameraID, false);
    }
    else
    {
        emit SignalIPCameraVoiceTalkStateChanged(cameraID, false);
    }
    return true;
}

void CPublicClientController::SetVoiceChannel(unsigned int channel)
{
    Journal::Record("SetVoiceChannel", channel);
    m_liveView.SetVoiceChannel(channel);
}

bool CPublicClientController::IsVoiceTalk() const
{
    return m_liveView.AnyTalk();
}

void CPublicClientController::GetErrorCode(int& module, int& code) const
{
    const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
    module = error.module;
    code = error.code;
}

bool CPublicClientController::FindPictureFileByPath(const std::string& path, tessel::PictureFileStruct& record) const
{
    const tessel::ILocalFile* files = m_liveView.GetLocalFile();
    return files != nullptr && files->FindPictureFileByPath(record, path);
}

bool CPublicClientController::FindPictureFileByPath(tessel::PictureFileStruct& record, const std::string& path) const
{
    return FindPictureFileByPath(path, record);
}

tessel::ToolbarStruct CPublicClientController::GetToolbarConfig() const
{
    const tessel::IToolbarConfig* toolbar =
        m_pSystemManager != nullptr ? m_pSystemManager->GetToolbarConfig() : nullptr;
    return toolbar != nullptr ? toolbar->GetToolbarStruct() : tessel::ToolbarStruct::Default();
}

int CPublicClientController::TrackEnable(tessel::ICamera* camera, bool, QWidget*)
{
    if (camera == nullptr)
    {
        return 0;
    }
    const int state = m_liveView.TrackOf(camera->GetCameraID()) == 1 ? 2 : 1;
    Journal::Record("TrackEnable", camera->GetCameraID(), state);
    m_liveView.SetTrack(camera->GetCameraID(), state);
    return state;
}

int CPublicClientController::GetTrackEnable(tessel::ICamera* camera, bool, QWidget*) const
{
    return camera != nullptr ? m_liveView.TrackOf(camera->GetCameraID()) : 0;
}

bool CPublicClientController::IsEnableWheelControlZoom() const
{
    const tessel::ISystemConfig* config = m_pSystemManager != nullptr ? m_pSystemManager->GetSystemConfig() : nullptr;
    return config != nullptr && config->IsEnableWheelControlZoom();
}

bool CPublicClientController::AcsDoorControl(int doorID, int command, bool flag)
{
    Journal::Record("AcsDoorControl", doorID, command, flag ? 1 : 0);
    if (doorID < 0 || (command != 1 && command != 2))
    {
        Tamber::Error::SetLastError(0, 227);
        return false;
    }
    emit SignalDoorControl(static_cast<unsigned int>(doorID), command, flag);
    return true;
}

bool CPublicClientController::CheckCameraTime(tessel::ICamera* camera, QWidget* parent)
{
    constexpr int kRightSyncTime = 12;
    if (camera == nullptr)
    {
        Tamber::Error::SetLastError(0, 227);
        return false;
    }
    Journal::Record("CheckCameraTime", camera->GetCameraID());
    if (!CheckCameraOperRight(kRightSyncTime, camera->GetCameraID(), camera->GetCameraName(), parent,
                              Vistrel::ShowNoPrivilegeWay(1)))
    {
        return false;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    DAXO_TIME time{};
    time.dwYear = static_cast<unsigned int>(local.tm_year + 1900);
    time.dwMonth = static_cast<unsigned int>(local.tm_mon + 1);
    time.dwDay = static_cast<unsigned int>(local.tm_mday);
    time.dwHour = static_cast<unsigned int>(local.tm_hour);
    time.dwMinute = static_cast<unsigned int>(local.tm_min);
    time.dwSecond = static_cast<unsigned int>(local.tm_sec);
    if (!DAXO_SetDVRConfig(static_cast<int>(camera->GetUserID()), DAXO_SET_TIMECFG, 0, &time, sizeof(time)))
    {
        Tamber::Error::SetLastError(1, static_cast<int>(DAXO_GetLastError()));
        return false;
    }
    return true;
}

void CPublicClientController::CheckDeviceTime(QWidget* parent)
{
    emit SignalCheckDeviceTime(parent);
}

void CPublicClientController::SetQueltVoiceMessage(int kind, int value)
{
    Journal::Record("SetQueltVoiceMessage", kind, value);
}
