#pragma once
// A sender and a receiver of the play-window records, both naming the records without their namespace, as the
// play window's own signals and slots do.

#include "playwindow/controller/LiveView/LiveViewEvent.h"
#include "playwindow/controller/Playback/EventDownloadEvent.h"
#include "playwindow/controller/Playback/PlaybackDownloadEvent.h"
#include "playwindow/controller/Playback/PlaybackRemoteEvent.h"
#include "playwindow/controller/Playback/SearchFileEvent.h"

#include <QtCore/QObject>
#include <QtCore/QThread>

#include <atomic>
#include <optional>

namespace OxelPlayWindow
{
class CRecordSender : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void SignalPlayback(const CPlaybackRemoteEvent& event);
    void SignalDownload(const CPlaybackDownloadEvent& event);
    void SignalEventDownload(const CEventDownloadEvent& event);
    void SignalSearch(const CSearchFileEvent& event);
    void SignalLiveView(const CLiveViewEvent& event);
};

class CRecordReceiver : public QObject
{
    Q_OBJECT

public:
    std::optional<CPlaybackRemoteEvent> m_playback;
    std::optional<CPlaybackDownloadEvent> m_download;
    std::optional<CEventDownloadEvent> m_eventDownload;
    std::optional<CSearchFileEvent> m_search;
    std::optional<CLiveViewEvent> m_liveView;
    std::atomic<int> m_offThread{0}; // records read outside the receiver's thread

public Q_SLOTS:
    void OnPlayback(const CPlaybackRemoteEvent& event) { m_playback = Take(event); }
    void OnDownload(const CPlaybackDownloadEvent& event) { m_download = Take(event); }
    void OnEventDownload(const CEventDownloadEvent& event) { m_eventDownload = Take(event); }
    void OnSearch(const CSearchFileEvent& event) { m_search = Take(event); }
    void OnLiveView(const CLiveViewEvent& event) { m_liveView = Take(event); }

private:
    template <typename Record> const Record& Take(const Record& record)
    {
        if (QThread::currentThread() != thread())
        {
            ++m_offThread;
        }
        return record;
    }
};
} // namespace OxelPlayWindow
