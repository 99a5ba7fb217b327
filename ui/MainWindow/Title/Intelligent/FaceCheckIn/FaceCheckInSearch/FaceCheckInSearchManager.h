#pragma once
// The one entry of the face check-in window into its search: one page at a time behind a modal "Searching..."
// wait, the end of every page as SignalSearchFileComplete, and the device look-ups the window and its export
// need. GUI thread; the wait routine runs on the global pool.

#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/SearchFaceCheckInInfo.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <zux/zux.h>

#include <QtCore/QObject>

#include <atomic>
#include <string>

namespace tessel
{
class ICamera;
struct LoginParam;
} // namespace tessel

namespace Tessel
{
class CSearchFaceCheckInController;

class CFaceCheckInSearchManager : public QObject, public OxelGUIToolkit::CObjectSingleton<CFaceCheckInSearchManager>
{
    Q_OBJECT

public:
    explicit CFaceCheckInSearchManager(QObject* parent = nullptr);
    ~CFaceCheckInSearchManager() override;

    // Returns when the page search has ended; SignalSearchFileComplete has been emitted by then.
    void SearchFaceCheckInResult(const tessel::ICamera* camera, SearchFaceCheckInInfo& info);
    QList<FaceCheckInMatch> GetFaceCheckInData(int first, int last) const;
    unsigned int GetImageSum() const;
    bool GetFDLib(const tessel::ICamera* camera, FaceDataLibrary& libraries) const;
    bool DownLoadDataByurl(unsigned char*& buffer, unsigned int& length, const tessel::LoginParam& login,
                           const std::string& url) const;
    bool ExportSearchDataPackage(const tessel::ICamera* camera, const SearchFaceCheckInInfo& info,
                                 std::string& url) const;
    // The wait routine, on a thread of the global pool.
    void WaitForSearchFaceCheckInData();

    CSearchFaceCheckInController* GetController() const { return m_pController; }

signals:
    // Asks the GUI thread to start the search.
    void SignalSearchFaceCheckInFinished();
    void SignalSearchFileComplete();
    void SignalSearchFileInterrupt();

public slots:
    void OnSearchFaceCheckIn();
    void OnSearchFaceCheckInSucc();
    void OnCancelSearch();

private:
    CSearchFaceCheckInController* m_pController;
    SearchFaceCheckInInfo m_struInfo;
    const tessel::ICamera* m_pCamera = nullptr;
    std::atomic<bool> m_bStartPending{false};
    std::atomic<bool> m_bCancel{false};
    ZUX_Mutex m_mutex = nullptr;
};
} // namespace Tessel
