#include "playwindow/controller/Playback/InstantPlaybackController.h"

#include "playwindow/controller/Playback/SearchCameraFileController.h"
#include "playwindow/controller/Playback/SearchLabelFileController.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <Rekmo/PlaybackFile.h>

namespace OxelPlayWindow
{
CInstantPlaybackController::CInstantPlaybackController(CPlaybackMenuManager* menu, QObject* parent)
    : CBaseCameraWithSearchController(parent)
{
    auto* search = new CSearchCameraFileController(this);
    SetSearchCameraFile(search);
    connect(search, &CSearchCameraFileController::SignalSearchFileFailed, this,
            &CInstantPlaybackController::SignalSearchCameraFileFailed);
    connect(search, &CSearchCameraFileController::SignalSearchFileInterrupt, this,
            &CInstantPlaybackController::SignalSearchCameraFileFailed);
    connect(search, &CSearchCameraFileController::SignalSearchFileSucc, this,
            &CInstantPlaybackController::OnSearchFileSucc);
    connect(search, &CSearchCameraFileController::SignalQueltPlay, this,
            &CInstantPlaybackController::OnCameraQueltPlay);
    SetPlaybackMenuManager(menu);
}

CInstantPlaybackController::~CInstantPlaybackController()
{
    StopInstantPlayback();
}

bool CInstantPlaybackController::StartInstantPlayback(QWidget* window, tessel::ICamera* camera, long begin, long end,
                                                      long startAt)
{
    m_lStartTime = startAt;
    SetPlaybackWnd(window);
    return SearchRecordFiles(camera, begin, end, window);
}

bool CInstantPlaybackController::SearchRecordFiles(tessel::ICamera* camera, long begin, long end, QWidget* window)
{
    if (IsPlayback())
    {
        StopPlayback();
    }
    Clear();
    CSearchCameraFileController* search = GetCameraSearchFile();
    if (search == nullptr)
    {
        emit SignalSearchCameraFileFailed();
        return false;
    }
    // The search refuses a missing camera silently; there is no record to read abilities from.
    if (camera == nullptr)
    {
        return false;
    }
    InitCameraAbility(camera->ToStruct(), window);
    return search->SearchRecordFiles(camera, begin, end);
}

void CInstantPlaybackController::StopInstantPlayback()
{
    StopPlayback();
    Clear();
    if (GetQueltSession().empty())
    {
        return;
    }
    if (CSearchCameraFileController* search = GetCameraSearchFile())
    {
        search->FreeSession();
    }
    SetQueltSession("");
}

bool CInstantPlaybackController::IsInstantPlayback() const
{
    return IsSequencePlayback();
}

bool CInstantPlaybackController::SetInstantPlaybackTime(long time)
{
    return SetPlaybackTime(time);
}

bool CInstantPlaybackController::IsSearching() const
{
    const CSearchCameraFileController* search = GetCameraSearchFile();
    return search != nullptr && search->IsSearching();
}

void CInstantPlaybackController::Clear()
{
    if (CSearchCameraFileController* search = GetCameraSearchFile())
    {
        search->Clear();
    }
    CBaseCameraPlaybackController::Clear();
}

void CInstantPlaybackController::GetPlaybackCameraFiles(std::vector<Rekmo::CPlaybackFile*>& files)
{
    if (const CSearchCameraFileController* search = GetCameraSearchFile())
    {
        search->GetFiles(files);
    }
}

void CInstantPlaybackController::GetPlaybackTagFiles(std::vector<Rekmo::CPlaybackFile*>& files)
{
    if (const CSearchLabelFileController* tags = GetSearchLabelFile())
    {
        tags->GetFiles(files);
    }
}

void CInstantPlaybackController::OnSearchFileSucc()
{
    CSearchCameraFileController* search = GetCameraSearchFile();
    if (search != nullptr)
    {
        std::vector<Rekmo::CPlaybackFile*> files;
        search->GetFiles(files);
        const tessel::ICamera* camera = search->GetCamera();
        if (camera == nullptr)
        {
            return;
        }
        // A refusal is reported, but the start is still tried: it reports its own failure.
        if (!SetPlaybackParams(camera, files, false))
        {
            emit SignalSignalStartPlaybackFailed();
        }
    }
    SetRecordAbility(GetRecordAbility());
    emit SignalSearchFileSucc();
    if (search != nullptr)
    {
        SetQueltSession(search->GetQueltSession());
    }
    if (!StartSequencePlayback(m_lStartTime))
    {
        emit SignalSignalStartPlaybackFailed();
    }
}

void CInstantPlaybackController::OnCameraQueltPlay(int kind, int module, int code)
{
    QueltPlayCallback(kind, module, code);
}
} // namespace OxelPlayWindow
