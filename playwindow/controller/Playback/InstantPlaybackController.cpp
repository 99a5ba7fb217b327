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
            &CInstantPlaybackController::OnSearchFileFailed);
    connect(search, &CSearchCameraFileController::SignalSearchFileInterrupt, this,
            &CInstantPlaybackController::OnSearchFileFailed);
    connect(search, &CSearchCameraFileController::SignalSearchFileSucc, this,
            &CInstantPlaybackController::OnSearchFileSucc);
    connect(search, &CSearchCameraFileController::SignalSearchFileComplete, this,
            &CInstantPlaybackController::OnSearchFileComplete);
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
    // A refusal reports at once, inside the call: that report is this search's own.
    m_bStartingSearch = true;
    m_bSearchPending = search->SearchRecordFiles(camera, begin, end);
    m_bStartingSearch = false;
    return m_bSearchPending;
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
    if (m_bSearchPending)
    {
        m_bSearchPending = false;
        ++m_iDroppedSearches;
    }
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

bool CInstantPlaybackController::IsDroppedSearchNotice() const
{
    // The library reports the ends of its searches in order: the next end due is the oldest dropped one's.
    return !m_bStartingSearch && m_iDroppedSearches > 0;
}

void CInstantPlaybackController::OnSearchFileFailed()
{
    if (!IsDroppedSearchNotice())
    {
        emit SignalSearchCameraFileFailed();
    }
}

void CInstantPlaybackController::OnSearchFileComplete()
{
    if (IsDroppedSearchNotice())
    {
        --m_iDroppedSearches;
    }
    else if (!m_bStartingSearch)
    {
        m_bSearchPending = false;
    }
}

void CInstantPlaybackController::OnSearchFileSucc()
{
    if (IsDroppedSearchNotice())
    {
        return;
    }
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
