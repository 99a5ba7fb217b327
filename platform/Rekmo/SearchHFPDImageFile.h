#pragma once
// Frequent-person detection on a device: search and collision tasks that run on the device, their results and
// details, the pictures they point to and data packages of a task's results. Only the result search reports
// through the observers; every other operation answers at once.
// Journal: "CreatHFPDSearchTask" (camera name), "CreatHFPDCollisionTask", "GetHFPDTaskProgress" (task),
// "PauseHFPDTask" / "ResumeHFPDTask" / "CancelHFPDTask" / "DeleteHFPDTask" (task), "SearchTaskHFPDResult"
// (task, start, count), "SearchHFPDTaskResult" (result), "DownLoadDataByurl" (URL, user name, whether a
// password came), "CreatHFPDDataPackageTaskID" (task), "ExportSearchDataPackage" (package task).

#include <Rekmo/BaseSearchFile.h>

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
    std::int32_t iSearchResultPosition = 0; // from 0
    std::int32_t iMaxResults = 0;
};

// A new frequent-person search task.
struct SearchHFPDSearchTaskParam
{
    std::string strStartTime;              // ISO 8601 local time, "2019-03-01T00:00:00"
    std::string strEndTime;                // the same form
    std::vector<std::string> vecChannelNo; // one device channel number per camera, in decimal
};

// A new comparison task.
struct HFPDCollisionInputData
{
    std::string strStartTime;
    std::string strEndTime;
    std::int32_t iCaptureInterval = 0; // minutes, 1 to 60
    std::int32_t iSimilarity = 0;      // percent, 80 to 100
    std::int32_t iThreshold = 0;       // appearances, 5 to 100
};

// What a device runs; the caller zeroes it before asking.
struct HFPDCap
{
    std::uint8_t byReserved;
    std::uint8_t bySearchTask;    // non-zero: frequent-person search tasks
    std::uint8_t byCollisionTask; // non-zero: comparison tasks
};
static_assert(sizeof(HFPDCap) == 3, "three one-byte flags");

// One comparison task a device knows.
struct HFPDCollisionTaskInfo
{
    std::string strTaskID;
    std::string strTaskName;
    int iProgress = 0;
};

// One frequent person of a task's results.
struct SearchTaskHFPDData
{
    std::string strRecordDataIndex; // the key of this person's captures on the device
    std::uint32_t uiFrequency = 0;  // appearances within the task
    std::string strCaption;
    std::string strFaceUrl;
};

// One capture of a frequent person.
struct SearchTaskHFPDDeatilData
{
    std::string strRecordDataIndex;
    // The face within the scene picture, relative to its size (0 to 1).
    float fFaceLeft = 0;
    float fFaceTop = 0;
    float fFaceWidth = 0;
    float fFaceHeight = 0;
    CPlaybackFile* pPlaybackFile = nullptr; // the record file holding the capture, owned by the library; may be none
    std::string strCaptureTime;             // "yyyy-MM-dd hh:mm:ss"
    std::string strCameraName;              // local 8-bit encoding
    std::string strChannelNo;               // device channel number, decimal
    std::string strAgeGroup;
    std::string strGender;
    std::string strGlasses;
    std::string strSmile;
    std::string strMask;
    std::string strSceneUrl;
    std::string strFaceUrl;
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
    std::vector<HFPDCollisionTaskInfo> GetHFPDCollisionTask(const tessel::IAbstractDevice* device);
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
    // The page the last result search fetched, from its first-th record (1 and 0: the first).
    std::vector<SearchTaskHFPDData> GetSearchTaskHFPDData(unsigned int first, unsigned int count) const;
    // Every result of the task the last result search asked.
    unsigned int GetSearchTaskHFPDCount() const;
    // Synchronous: the captures of one result; false with the device-library error code.
    bool SearchHFPDTaskResult(std::vector<tessel::ICamera*> cameras, std::string recordDataIndex,
                              unsigned int& errorCode, const tessel::IAbstractDevice* device);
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
