#pragma once
// Fetches an alarm's pictures by URL for display: a worker thread downloads them one after the other into
// picture buffers and tells the observers each picture's outcome; the caller then takes each picture by
// its URL. A new request cancels the previous one and discards its pictures.
//
// Every request gives notice 0, then 1 (done) or 2 (failed, with the error) per URL reached, then 3.
// Observers unregister synchronously before the downloader goes.

#include "logical/Alarm/AlarmImageBuffer.h"
#include "logical/Alarm/AlarmImageDownloaderObserver.h"
#include "logical/Entity/ObserverableWrap.h"

#include <Tamber/RunnableMethod.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessel
{
struct ImageDownloadParam
{
    enum DownloadFromType : std::int32_t
    {
        FROM_STORAGE_SERVER = 0,
        FROM_QUELT = 1,
        FROM_DEVICE = 2
    };

    DownloadFromType eFrom = FROM_STORAGE_SERVER;
    std::string strUrl;
    int iLoginID = -1; // the device's (from a device) or the storage server's login
    unsigned int uiQueltChannelID = 0xFFFFFFFF;
};

class CAlarmImageDownloader
{
public:
    CAlarmImageDownloader();
    ~CAlarmImageDownloader();
    CAlarmImageDownloader(const CAlarmImageDownloader&) = delete;
    CAlarmImageDownloader& operator=(const CAlarmImageDownloader&) = delete;

    bool DownloadAlarmImages(int loginID, const std::vector<std::string>& urls,
                             const ImageDownloadParam::DownloadFromType& from);
    bool DownloadAlarmImagesFromQuelt(unsigned int queltChannelID, const std::vector<std::string>& urls);
    // The worker stops before its next picture.
    void InterruptDownload();
    void ResetInterruptDownload();

    // The picture stays the downloader's, valid until the next request.
    bool GetAlarmImage(AlarmImageStruct& image, const std::string& url) const;
    // The picture's bytes copied out under the buffers' lock, safe against a new request on another thread.
    bool CopyAlarmImage(std::string& bytes, const std::string& url) const;
    // False while the worker runs; otherwise keeps only the first buffer, emptied.
    bool FreeImagesBuffers();
    void DeleteAllBuffers();
    // False when no buffer can hold the picture (6 MiB or more).
    bool SaveImage(char*& place, const std::string& url, char* data, unsigned long length);

    bool RegisterObserver(CAlarmImageDownloaderObserver* observer);
    bool AsyncUnregisterObserver(CAlarmImageDownloaderObserver* observer);
    bool SyncUnregisterObserver(CAlarmImageDownloaderObserver* observer);

    // The worker's body.
    void StartDownloadEIT(const std::vector<ImageDownloadParam>& params);
    void NotifyObserversEIT(const CAlarmImageDownloaderObserver::Param& param);

private:
    struct CPending;
    class CNoticeTask;

    void StartRequest(const std::vector<ImageDownloadParam>& params);
    void Post(CAlarmImageDownloaderObserver::State state, const std::string& url, bool withError);
    // One picture; false (last error set) when it failed.
    bool Fetch(const ImageDownloadParam& param);

    Tamber::CScopedRunnableMethodFactory<CAlarmImageDownloader> m_factory{this};
    CObserverableWrap<CAlarmImageDownloaderObserver> m_observers;
    mutable std::shared_mutex m_bufferLock;
    std::list<std::unique_ptr<CAlarmImageBuffer>> m_lstBuffers;
    std::thread m_worker;
    std::atomic<bool> m_bInterrupt{false};
    std::atomic<bool> m_bBusy{false};
    std::shared_ptr<CPending> m_pending; // notices posted and not yet run or dropped
};
} // namespace tessel
