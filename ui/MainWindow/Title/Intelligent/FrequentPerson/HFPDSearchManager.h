#pragma once
// The one gateway of the frequent-person pages to the devices: every operation forwards to the play-window
// controller, except the result-page search, which blocks its caller behind a busy dialog until it ends.
// One per process, through OxelGUIToolkit::CObjectSingleton<tessel::CHFPDSearchManager>::Instance(parent).

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Rekmo/SearchHFPDImageFile.h>

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <atomic>
#include <string>
#include <vector>

class QWidget;

namespace OxelPlayWindow
{
class CBaseSearchPlaybackFileController;
class CSearchHFPDImageFileController;
} // namespace OxelPlayWindow

namespace tessel
{
class IAbstractDevice;
class ICamera;
struct LoginParam;

class CHFPDSearchManager : public QObject, public OxelGUIToolkit::CObjectSingleton<CHFPDSearchManager>
{
    Q_OBJECT

public:
    // The device library's "not supported": what a caller without a manager reports.
    static constexpr unsigned int kNotSupported = 23;

    explicit CHFPDSearchManager(QObject* parent = nullptr);
    ~CHFPDSearchManager() override;

    bool GetTaskHFPDCap(Rekmo::HFPDCap& cap, unsigned int& count, const tessel::IAbstractDevice* device);
    bool CreatHFPDSearchTask(const tessel::ICamera* camera, Rekmo::SearchHFPDSearchTaskParam param,
                             std::string& taskID);
    bool CreatHFPDCollisionTask(Rekmo::HFPDCollisionInputData data, std::string& taskID, const tessel::ICamera* camera,
                                const tessel::IAbstractDevice* device);
    bool GetHFPDTaskProgress(std::string taskID, int& progress, const tessel::ICamera* camera,
                             const tessel::IAbstractDevice* device);
    bool PauseHFPDTask(std::string taskID, const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    bool ResumeHFPDTask(std::string taskID, const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    bool DeleteHFPDTask(std::string taskID, const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    bool CancelHFPDTask(std::string taskID, const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    std::vector<Rekmo::HFPDCollisionTaskInfo> GetHFPDCollisionTask(const tessel::IAbstractDevice* device);
    // GUI thread: searches one result page and returns when the search has ended.
    void SearchTaskHFPDResult(Rekmo::HFPDSearchTask task, const tessel::ICamera* camera,
                              const tessel::IAbstractDevice* device);
    unsigned int GetSearchTaskHFPDCount() const;
    std::vector<Rekmo::SearchTaskHFPDData> GetSearchTaskHFPDData(unsigned int first, unsigned int count) const;
    // Blocks until the device answers; false with the device library's error code.
    bool SearchHFPDTaskResult(std::vector<tessel::ICamera*> cameras, std::string recordDataIndex,
                              unsigned int& errorCode, const tessel::IAbstractDevice* device);
    std::vector<Rekmo::SearchTaskHFPDDeatilData> GetSearchTaskHFPDDetailData() const;
    Rekmo::CPlaybackFile* GetPlaybackFile(long time, const tessel::ICamera* camera);
    // The bytes are the caller's (delete[]); the login goes only to the device's own URLs.
    bool DownLoadDataByurl(unsigned char*& data, unsigned int& length, const tessel::LoginParam& login,
                           const std::string& url);
    bool CreatHFPDDataPackageTaskID(Rekmo::HFPDSearchTask task, std::string& packageTaskID,
                                    const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    // The bytes are the caller's (delete[]).
    bool ExportSearchDataPackage(std::string packageTaskID, char*& data, unsigned int& length,
                                 const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    bool SDKChannelToORVIX(const tessel::ICamera* camera, int& channel, bool toORVIX);

    // A null widget keeps the one set before.
    void SetParentWidget(QWidget* parent);
    QWidget* GetParentWidget() const;
    bool IsSearching() const;
    void Interrupt();
    void Clear();
    // The controller of the running or last result-page search; null before the first.
    OxelPlayWindow::CBaseSearchPlaybackFileController* GetActiveController() const { return m_pActiveController; }

signals:
    void SignalSearchFileStart();
    void SignalSearchFileComplete();

public slots:
    void OnCancelSearch();

private:
    // On a pool thread: until the search ends, or a cancel interrupts it.
    void WaitForImageSearch();

    OxelPlayWindow::CSearchHFPDImageFileController* m_pController = nullptr;
    OxelPlayWindow::CBaseSearchPlaybackFileController* m_pActiveController = nullptr;
    std::atomic<bool> m_bCancel{false};
    std::atomic<bool> m_bSearching{false};
    QPointer<QWidget> m_pParentWidget;
};
} // namespace tessel
