#pragma once
// The common part of the search objects: observers, results, interruption. Results are owned here and
// live until the next search, ClearData or the object's end.

#include <Rekmo/PlaybackFile.h>
#include <Rekmo/SearchObserver.h>

#include <functional>
#include <memory>
#include <vector>

namespace Rekmo
{
namespace details
{
struct SearchCore;
}

class CBaseSearchFile
{
public:
    CBaseSearchFile();
    virtual ~CBaseSearchFile();
    CBaseSearchFile(const CBaseSearchFile&) = delete;
    CBaseSearchFile& operator=(const CBaseSearchFile&) = delete;

    bool RegisterObserver(CSearchObserver* observer);
    // Returns once no notice is being delivered; none arrives afterwards.
    bool SyncUnregisterObserver(CSearchObserver* observer);
    // False, and nothing changed, while a notice is being delivered on another thread; otherwise the
    // observer is gone on return (whether or not it was registered).
    bool TryUnregisterObserver(CSearchObserver* observer);

    // The files of the last finished search, in time order. False (and nothing) while a search runs.
    bool GetFiles(std::vector<CPlaybackFile*>& files) const;
    // A running search ends with the interrupted state.
    void InterruptSearch();
    void ClearData();
    bool IsSearching() const;
    // The number of matches of the last finished picture search; 0 for the other searches.
    virtual unsigned int GetTotalMatches() const { return 0; }

protected:
    // For searches whose results are no record files (the picture searches): work runs on the library's
    // thread between the started notice and the final one, and answers false with an error code for the
    // failed notice.
    void StartOwnSearch(const CameraRecord& camera, std::function<bool(int& code)> work);
    // The same with the error module of the failure (the device library's by default).
    void StartOwnSearch(const CameraRecord& camera, std::function<bool(int& module, int& code)> work);
    // Drops the results a derived search keeps of its own (ClearData, while no search runs).
    virtual void ClearOwnData() {}

    std::unique_ptr<details::SearchCore> m_pCore;
};
} // namespace Rekmo
