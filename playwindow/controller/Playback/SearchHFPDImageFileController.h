#pragma once
// Frequent-person detection: the tasks on a device, their results, details, pictures and data packages. Only
// the result search reports through the search signals; every other operation answers at once and may be
// called from a worker thread.

#include "playwindow/controller/Playback/BaseSearchPlaybackFileController.h"

#include <Rekmo/SearchHFPDImageFile.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel
{
class ICamera;
class IAbstractDevice;
struct LoginParam;
} // namespace tessel

namespace OxelPlayWindow
{
class CSearchHFPDImageFileController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchHFPDImageFileController(QObject* parent = nullptr);
    ~CSearchHFPDImageFileController() override;

    bool CreatHFPDSearchTask(const tessel::ICamera* camera, Rekmo::SearchHFPDSearchTaskParam param,
                             std::string& taskID);
    bool CreatHFPDCollisionTask(Rekmo::HFPDCollisionInputData data, std::string& taskID, const tessel::ICamera* camera,
                                const tessel::IAbstractDevice* device);
    std::vector<Rekmo::HFPDCollisionTaskInfo> GetHFPDCollisionTask(const tessel::IAbstractDevice* device);
    bool GetHFPDTaskProgress(std::string taskID, int& progress, const tessel::ICamera* camera,
                             const tessel::IAbstractDevice* device);
    bool PauseHFPDTask(std::string taskID, const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    bool ResumeHFPDTask(std::string taskID, const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    bool CancelHFPDTask(std::string taskID, const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    bool DeleteHFPDTask(std::string taskID, const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    // A new result search; with neither camera nor device nothing happens at all.
    bool SearchTaskHFPDResult(Rekmo::HFPDSearchTask task, const tessel::ICamera* camera,
                              const tessel::IAbstractDevice* device);
    std::vector<Rekmo::SearchTaskHFPDData> GetSearchTaskHFPDData(unsigned int first, unsigned int count) const;
    // Every result of the task the last result search asked.
    unsigned int GetSearchTaskHFPDCount() const;
    bool SearchHFPDTaskResult(std::vector<tessel::ICamera*> cameras, std::string recordDataIndex,
                              unsigned int& errorCode, const tessel::IAbstractDevice* device);
    std::vector<Rekmo::SearchTaskHFPDDeatilData> GetSearchTaskHFPDDetailData() const;
    // The buffer is the caller's (delete[]). The login's user name and password go only to a URL at the
    // login's own address and port.
    bool DownLoadDataByurl(unsigned char*& buffer, unsigned int& length, const tessel::LoginParam& login,
                           const std::string& url);
    bool CreatHFPDDataPackageTaskID(Rekmo::HFPDSearchTask task, std::string& packageTaskID,
                                    const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    // The data is the caller's (delete[]).
    bool ExportSearchDataPackage(std::string packageTaskID, char*& data, unsigned int& length,
                                 const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    Rekmo::CPlaybackFile* GetPlaybackFile(long time, const tessel::ICamera* camera);
    bool SDKChannelToORVIX(const tessel::ICamera* camera, int& channel, bool toORVIX);
    bool GetTaskHFPDCap(Rekmo::HFPDCap& cap, unsigned int& status, const tessel::IAbstractDevice* device);
    const tessel::IAbstractDevice* GetDevice() const { return m_pDevice; }

    // The library's search object; the frequent-person pages read it.
    std::unique_ptr<Rekmo::CSearchHFPDImageFile> m_pSearch;
    const tessel::IAbstractDevice* m_pDevice = nullptr;
};
} // namespace OxelPlayWindow
