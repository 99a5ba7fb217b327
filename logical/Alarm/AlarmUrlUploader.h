#pragma once
// Brings uploaded alarm pictures' URLs to the alarm listeners. The alarm centre announces that a URL is
// expected for an alarm (a waiting entry); an upload task later reports the URL (a URL entry); the
// thread (every 100 ms) pairs the two and calls SetAlarmUrl on every listener.
//
// Locks: URL, waiting, listener, nested in that order while pairing.

#include <Tamber/SingleBaseThread.h>
#include <Tamber/Singleton.h>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace tessel
{
class IAlarmListener;

class CAlarmUrlUploader : public Tamber::CSingleton<CAlarmUrlUploader>, public Tamber::CSingleBaseThread
{
    friend class Tamber::CSingleton<CAlarmUrlUploader>;

public:
    ~CAlarmUrlUploader() override;

    void InitAlarmUrlUploader();
    // Entries and listeners stay as they are.
    void UninitAlarmUrlUploader();

    // The listener takes part from the next cycle on.
    bool RegisterListener(IAlarmListener* listener);
    bool UnregisterListener(IAlarmListener* listener);

    // Waits for the URL of the alarm when the picture uploader has a task for it; true without an entry
    // when the camera has no node.
    bool PushBeginAlarm(unsigned int alarmID, unsigned int pulseNo, unsigned int cameraID, std::int64_t time);
    // The URL may hold several URLs joined by "##".
    bool PushAlarmUrl(unsigned int alarmID, unsigned int pulseNo, const std::string& guid, const std::string& url);
    // No URL will come: nobody waits for it any more.
    bool FreeAlarmAndListener(unsigned int alarmID, unsigned int pulseNo, const std::string& guid);

    // One cycle of the thread.
    void Run() override;

private:
    CAlarmUrlUploader();

    struct UrlEntry
    {
        unsigned int uiAlarmID;
        unsigned int uiPulseNo;
        std::string strGUID;
        std::string strUrl;
    };
    struct WaitingEntry
    {
        unsigned int uiAlarmID;
        unsigned int uiPulseNo;
        std::string strChannelGUID;
        std::int64_t llTime;
    };
    struct CLocks;

    std::vector<UrlEntry> m_vecUrls;
    std::vector<WaitingEntry> m_vecWaiting;
    std::unique_ptr<CLocks> m_locks; // URL, waiting and listener locks
    std::atomic<bool> m_bStarted{false};
    std::list<IAlarmListener*> m_lstPendingListeners;
    std::list<IAlarmListener*> m_lstListeners;
};
} // namespace tessel
