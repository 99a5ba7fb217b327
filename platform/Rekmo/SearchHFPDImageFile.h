#pragma once
// Frequent-person detection on a device: search and collision tasks that run on the device, their results and
// details, the pictures they point to and data packages of a task's results. Only the result search reports
// through the observers; every other operation answers at once.
// Journal: "CreatHFPDSearchTask" (camera name), "CreatHFPDCollisionTask", "GetHFPDTaskProgress" (task),
// "PauseHFPDTask" / "ResumeHFPDTask" / "CancelHFPDTask" / "DeleteHFPDTask" (task), "SearchTaskHFPDResult"
// (task, start, count), "SearchHFPDTaskResult" (result), "DownLoadDataByurl" (URL, user name, whether a
// password came), "CreatHFPDDataPackageTaskID" (task), "ExportSearchDataPackage" (package task).

#include <Rekmo/BaseSearchFile.h>
#include <Rekmo/PictureInfo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessel
{
class ICamera;
class IAbstractDevice;
} // namespace tessel

namespace Rekmo
{
class CPlaybackFile;

// The page of a task's results wanted.
struct HFPDSearchTask
{
    std::string strTaskID;
    int iSearchResultPosition = 0;
    int iMaxResults = 0;
};

struct SearchHFPDSearchTaskParam
{
    std::string strTaskName;
    std::string strFDID;                   // the face library compared with, empty: none
    std::vector<std::string> vecTimeSpans; // "<begin>/<end>", ISO 8601
};

struct HFPDCollisionInputData
{
    std::string strTaskName;
    std::string strFDID;
    std::int64_t llBeginTime = 0;
    std::int64_t llEndTime = 0;
};

struct HFPDCap
{
    bool bSupport = false;
    int iMaxTasks = 0;
    int iMaxCameras = 0;
};

struct HFPDCollisionTask
{
    std::string strTaskID;
    std::string strTaskName;
    int iProgress = 0;
};

// One frequent person of a task's results.
struct SearchTaskHFPDData : PictureInfo
{
    std::string strResultID;
    int iOccurrences = 0;
};

// One appearance of a frequent person.
struct SearchTaskHFPDDeatilData : PictureInfo
{
    std::string strResultID;
    std::string strBackgroundUrl;
};

// The device login a picture download presents; the password is a credential, never logged.
struct HFPDLogin
{
    std::string strAddress;
    unsigned short usPort = 0;
    std::string strUserName;
    std::string strPassword;
};

class CSearchHFPDImageFile : public CBaseSearchFile
{
public:
    // A download gives up past this size.
    static constexpr unsigned int kMaxDownloadBytes = 8u * 1024u * 1024u;

    CSearchHFPDImageFile();
    ~CSearchHFPDImageFile() override;

    bool CreatHFPDSearchTask(const tessel::ICamera* camera, SearchHFPDSearchTaskParam param, std::string& taskID);
    bool CreatHFPDCollisionTask(HFPDCollisionInputData data, std::string& taskID, const tessel::ICamera* camera,
                                const tessel::IAbstractDevice* device);
    std::vector<HFPDCollisionTask> GetHFPDCollisionTask(const tessel::IAbstractDevice* device);
    // Each reading of a running task moves it on by a quarter; 100 is finished.
    bool GetHFPDTaskProgress(std::string taskID, int& progress, const tessel::ICamera* camera,
                             const tessel::IAbstractDevice* device);
    bool PauseHFPDTask(std::string taskID, const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    bool ResumeHFPDTask(std::string taskID, const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    bool CancelHFPDTask(std::string taskID, const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    bool DeleteHFPDTask(std::string taskID, const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    // Asynchronous: the results of a finished task from the given position on.
    bool SearchTaskHFPDResult(HFPDSearchTask task, const tessel::ICamera* camera,
                              const tessel::IAbstractDevice* device);
    std::vector<SearchTaskHFPDData> GetSearchTaskHFPDData(unsigned int start, unsigned int count) const;
    // Synchronous: the appearances of one result; the counter counts the details fetched so far.
    bool SearchHFPDTaskResult(std::vector<tessel::ICamera*> cameras, std::string resultID, unsigned int& counter,
                              const tessel::IAbstractDevice* device);
    std::vector<SearchTaskHFPDDeatilData> GetSearchTaskHFPDDetailData() const;
    // The picture at the URL, from the device that wrote it, in a buffer the caller deletes with delete[].
    bool DownLoadDataByurl(unsigned char*& buffer, unsigned int& length, const HFPDLogin& login,
                           const std::string& url);
    bool CreatHFPDDataPackageTaskID(HFPDSearchTask task, std::string& packageTaskID, const tessel::ICamera* camera,
                                    const tessel::IAbstractDevice* device);
    // The finished package in a buffer the caller deletes with delete[].
    bool ExportSearchDataPackage(std::string packageTaskID, char*& data, unsigned int& length,
                                 const tessel::ICamera* camera, const tessel::IAbstractDevice* device);
    // The record file of the camera around that time (owned here), or null.
    CPlaybackFile* GetPlaybackFile(long time, const tessel::ICamera* camera);
    bool SDKChannelToORVIX(const tessel::ICamera* camera, int& channel, bool toORVIX);
    bool GetTaskHFPDCap(HFPDCap& cap, unsigned int& status, const tessel::IAbstractDevice* device);

private:
    void ClearOwnData() override;

    struct Data;
    std::shared_ptr<Data> m_pData;
};
} // namespace Rekmo
