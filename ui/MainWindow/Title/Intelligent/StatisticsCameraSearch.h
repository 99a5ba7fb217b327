#pragma once
// What the per-camera statistics search sources share: the camera searched and its record, the result of the last
// search that succeeded, the checked start, the closing notice that keeps the result, the copy handed out and the
// disable step, and the polling of a device's search session.

#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"
#include "ui/MainWindow/Title/Intelligent/StorageServerLookup.h"
#include <PluginAPI/Entity/CameraStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <zux/MutexGuard.h>
#include <zux/zux.h>

namespace Tessel
{
namespace StatisticsSearch
{
// Empties a result: by its own Clear where it has one, else its record list.
template <class Result> auto EmptyResult(Result& result, int) -> decltype(result.Clear(), void())
{
    result.Clear();
}
template <class Result> auto EmptyResult(Result& result, long) -> decltype(result.vecData.clear(), void())
{
    result.vecData.clear();
}
template <class Result> void EmptyResult(Result& result)
{
    EmptyResult(result, 0);
}

// The statuses of one search session's fetches.
struct SessionStatuses
{
    int success;
    int wait;
    int failure;
};

// Polls the session of handle by fetch until it ends: take handles a fetched record (false fails the session), a
// wait status fetches again after 10 ms, the failure status fails with the code failureCode gives (module 1), logged
// after failurePrefix, and any other status ends it as a success. An interrupt fails it with (0, 306). stop closes
// the session on every path.
template <class Fetch, class Take, class FailureCode, class Stop>
bool PollSession(const CIntelligentSearchData& search, SessionStatuses statuses, Fetch&& fetch, Take&& take,
                 FailureCode&& failureCode, Stop&& stop, const char* category, const char* failurePrefix)
{
    constexpr int kErrorInterrupted = 306;
    for (;;)
    {
        const int status = fetch();
        if (search.IsInterrupted())
        {
            Tamber::Error::SetLastError(0, kErrorInterrupted);
            stop();
            return false;
        }
        if (status == statuses.success)
        {
            if (!take())
            {
                stop();
                return false;
            }
            continue;
        }
        if (status == statuses.wait)
        {
            ZUX_Sleep(10);
            continue;
        }
        if (status == statuses.failure)
        {
            const int code = failureCode();
            Tamber::Error::SetLastError(1, code);
            TLOG_INFO(category, "%s%d.", failurePrefix, code);
            stop();
            return false;
        }
        stop();
        return true;
    }
}

// A session handle the library refused (below 0) stores the library's error (module 1) and logs it under the
// call's name; false then.
inline bool SessionStarted(long handle, const char* category, const char* call)
{
    if (handle >= 0)
    {
        return true;
    }
    const int code = static_cast<int>(DAXO_GetLastError());
    Tamber::Error::SetLastError(1, code);
    TLOG_ERROR(category, "%s failed, the error code = %d.", call, code);
    return false;
}
} // namespace StatisticsSearch

template <class Result> class CStatisticsCameraSearch : public CIntelligentSearchData
{
public:
    // Empties the result under the data mutex.
    void ClearData() override
    {
        zux::CMutexGuard guard(&m_dataMutex);
        StatisticsSearch::EmptyResult(m_struResult);
    }

protected:
    // Ends the previous search and empties the result, then takes the camera and finds where the worker asks (into
    // the thread record's logins and channels). False with the last error when the camera is null or the period
    // invalid (0, 3), or when the camera cannot be reached (LocateCameraSearch).
    template <class Thread>
    bool BeginSearch(const tessel::ICamera* camera, bool validPeriod, Thread& thread, bool& storageFlag,
                     const char* category, SerialEntry serialEntry = SerialEntry::LoginSerial)
    {
        constexpr int kErrorParameter = 3;
        JoinWorker();
        ClearData();
        if (camera == nullptr || !validPeriod)
        {
            Tamber::Error::SetLastError(0, kErrorParameter);
            return false;
        }
        m_pCamera = camera;
        m_struCamera = camera->ToStruct();
        m_bEnable = true;
        return LocateCameraSearch(camera, thread.nLoginID, thread.nChannel, thread.nStorageLoginID,
                                  thread.uiStorageChannel, storageFlag, category, serialEntry);
    }

    // The closing notice of the worker's search; a success keeps its result. The caller holds the data mutex.
    CIntelligentSearchObserver::Param KeepResult(const Result& result, bool succeeded)
    {
        const CIntelligentSearchObserver::Param notice = FinishedNotice(m_struCamera, succeeded);
        if (notice.nState == 3)
        {
            m_struResult = result;
        }
        return notice;
    }

    // A copy of the kept result, taken under the data mutex.
    void CopyResult(Result& data) const
    {
        StatisticsSearch::EmptyResult(data);
        zux::CMutexGuard guard(&m_dataMutex);
        data = m_struResult;
    }

    // Forgets the camera, interrupts a running search and empties the result.
    void Disable()
    {
        m_pCamera = nullptr;
        m_struCamera = tessel::CameraStruct();
        m_bEnable = false;
        InterruptSearch();
        ClearData();
    }

    const tessel::ICamera* m_pCamera = nullptr;
    tessel::CameraStruct m_struCamera;
    Result m_struResult;
};
} // namespace Tessel
