#pragma once
// The base of the module's search controllers: the observer of one or more library search objects. Library
// notices arrive on the library's threads and are turned into signals on the controller's own thread.

#include <Rekmo/SearchObserver.h>

#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <cstdint>
#include <vector>

namespace Rekmo
{
class CBaseSearchFile;
class CPlaybackFile;
} // namespace Rekmo

namespace OxelPlayWindow
{
class CSearchFileEvent;

class CAbstractSearchFileController : public QObject, public Rekmo::CSearchObserver
{
    Q_OBJECT

public:
    explicit CAbstractSearchFileController(QObject* parent = nullptr);
    ~CAbstractSearchFileController() override;

    virtual void Interrupt() = 0;
    virtual void ClearFiles() = 0;
    // The files belong to the search object; false and empty while a search runs.
    virtual bool GetFiles(std::vector<Rekmo::CPlaybackFile*>& files) const = 0;
    virtual void Clear() = 0;
    virtual std::uint64_t CalculateTotalSizeByTime(long begin, long end) const = 0;
    virtual QString GetSearchFailedUiInfo() const = 0;
    // The number of matches the library's search object counted in its last search.
    virtual unsigned int GetTotalMatches() const { return 0; }
    // On a library thread: only queues the notice to the controller's thread.
    void UpdateSearchState(const Rekmo::CSearchObserver::Param& param) override;

    // True from the library's acceptance of a search until it reports the end.
    bool IsSearching() const;

signals:
    void SignalAboutToClearSearch();
    void SignalClearSearch();
    void SignalSearchFileStart();
    void SignalSearchFileFailed();
    void SignalSearchFileSucc();
    void SignalSearchFileInterrupt();
    void SignalSearchFileComplete();
    // kind 0: cloud play failed (with module and code); 1 and 2: the other cloud play notices.
    void SignalQueltPlay(int kind, int module, int code);
    void SignalSearchFileEvent(const OxelPlayWindow::CSearchFileEvent& event);

protected slots:
    void OnSearchFileEvent(const OxelPlayWindow::CSearchFileEvent& event);

protected:
    void SetSearching(bool searching);
    // Observer registration with the search object; unregistering returns only once no notice of that
    // object is being delivered, retrying every 10 ms, so the controller can be deleted safely.
    void RegisterTo(Rekmo::CBaseSearchFile* search);
    void UnregisterFrom(Rekmo::CBaseSearchFile* search);
    // The work of Interrupt, ClearFiles and GetFiles on a subclass's search object (null: nothing, false).
    static void InterruptSearch(Rekmo::CBaseSearchFile* search);
    static void ClearSearchData(Rekmo::CBaseSearchFile* search);
    bool GetSearchFiles(const Rekmo::CBaseSearchFile* search, std::vector<Rekmo::CPlaybackFile*>& files) const;
    // The refusal of a search: the error notice about the camera, then Start, Failed and Complete.
    void ReportRefusedSearch(const std::string& cameraName);

private:
    std::atomic<bool> m_bSearching{false};
};
} // namespace OxelPlayWindow
