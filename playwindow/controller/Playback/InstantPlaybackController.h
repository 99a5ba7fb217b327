#pragma once
// Instant playback of a play window: searches a camera's record files over a span and, once found, plays
// them forwards from the moment the window asked for, in the same window.

#include "playwindow/controller/Playback/BaseCameraWithSearchController.h"

#include <vector>

class QWidget;

namespace tessel
{
class ICamera;
}

namespace Rekmo
{
class CPlaybackFile;
}

namespace OxelPlayWindow
{
class CPlaybackMenuManager;

class CInstantPlaybackController : public CBaseCameraWithSearchController
{
    Q_OBJECT

public:
    CInstantPlaybackController(CPlaybackMenuManager* menu, QObject* parent);
    ~CInstantPlaybackController() override;

    // True when the search was accepted; the playback starts once it succeeds.
    bool StartInstantPlayback(QWidget* window, tessel::ICamera* camera, long begin, long end, long startAt);
    bool SearchRecordFiles(tessel::ICamera* camera, long begin, long end, QWidget* window);
    void StopInstantPlayback();
    bool IsInstantPlayback() const;
    // A jump within the running playback; the start moment of a search under way stays as it was.
    bool SetInstantPlaybackTime(long time);
    bool IsSearching() const;

    using CBaseCameraWithSearchController::Clear;
    void Clear() override;

    void GetPlaybackCameraFiles(std::vector<Rekmo::CPlaybackFile*>& files);
    void GetPlaybackTagFiles(std::vector<Rekmo::CPlaybackFile*>& files);

signals:
    void SignalSearchCameraFileFailed();
    void SignalSignalStartPlaybackFailed();
    void SignalSearchFileSucc();
    void SignalSearchLabelFileComplete();
    void SignalInsertLabelFile(unsigned int index);
    void SignalDeleteLabelFile(unsigned int index);

public slots:
    void OnSearchFileSucc();
    void OnCameraQueltPlay(int kind, int module, int code);

private:
    // The search's failure, interruption and end, less those of a search this controller dropped.
    void OnSearchFileFailed();
    void OnSearchFileComplete();
    bool IsDroppedSearchNotice() const;

    long m_lStartTime = 0;
    // A search given up by a new one or a stop still reports its end; that end must not pass for the
    // current search's, or a stale failure would send the play window back to live view.
    bool m_bSearchPending = false;
    bool m_bStartingSearch = false;
    int m_iDroppedSearches = 0;
};
} // namespace OxelPlayWindow
