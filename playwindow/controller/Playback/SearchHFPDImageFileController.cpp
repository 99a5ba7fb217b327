#include "playwindow/controller/Playback/SearchHFPDImageFileController.h"

#include "logical/Common/DeviceUrl.h"
#include <PluginAPI/Entity/LoginParam.h>

namespace OxelPlayWindow
{
// The search object is made before the base, which is handed it.
CSearchHFPDImageFileController::CSearchHFPDImageFileController(QObject* parent)
    : CBaseSearchPlaybackFileController(new Rekmo::CSearchHFPDImageFile(), parent),
      m_pSearch(static_cast<Rekmo::CSearchHFPDImageFile*>(SearchObject()))
{
    Observe();
}

CSearchHFPDImageFileController::~CSearchHFPDImageFileController()
{
    Release();
}

bool CSearchHFPDImageFileController::CreatHFPDSearchTask(const tessel::ICamera* camera,
                                                         Rekmo::SearchHFPDSearchTaskParam param, std::string& taskID)
{
    return m_pSearch != nullptr && m_pSearch->CreatHFPDSearchTask(camera, std::move(param), taskID);
}

bool CSearchHFPDImageFileController::CreatHFPDCollisionTask(Rekmo::HFPDCollisionInputData data, std::string& taskID,
                                                            const tessel::ICamera* camera,
                                                            const tessel::IAbstractDevice* device)
{
    return m_pSearch != nullptr && m_pSearch->CreatHFPDCollisionTask(std::move(data), taskID, camera, device);
}

std::vector<Rekmo::HFPDCollisionTaskInfo>
CSearchHFPDImageFileController::GetHFPDCollisionTask(const tessel::IAbstractDevice* device)
{
    return m_pSearch != nullptr ? m_pSearch->GetHFPDCollisionTask(device) : std::vector<Rekmo::HFPDCollisionTaskInfo>();
}

bool CSearchHFPDImageFileController::GetHFPDTaskProgress(std::string taskID, int& progress,
                                                         const tessel::ICamera* camera,
                                                         const tessel::IAbstractDevice* device)
{
    return m_pSearch != nullptr && m_pSearch->GetHFPDTaskProgress(std::move(taskID), progress, camera, device);
}

bool CSearchHFPDImageFileController::PauseHFPDTask(std::string taskID, const tessel::ICamera* camera,
                                                   const tessel::IAbstractDevice* device)
{
    return m_pSearch != nullptr && m_pSearch->PauseHFPDTask(std::move(taskID), camera, device);
}

bool CSearchHFPDImageFileController::ResumeHFPDTask(std::string taskID, const tessel::ICamera* camera,
                                                    const tessel::IAbstractDevice* device)
{
    return m_pSearch != nullptr && m_pSearch->ResumeHFPDTask(std::move(taskID), camera, device);
}

bool CSearchHFPDImageFileController::CancelHFPDTask(std::string taskID, const tessel::ICamera* camera,
                                                    const tessel::IAbstractDevice* device)
{
    return m_pSearch != nullptr && m_pSearch->CancelHFPDTask(std::move(taskID), camera, device);
}

bool CSearchHFPDImageFileController::DeleteHFPDTask(std::string taskID, const tessel::ICamera* camera,
                                                    const tessel::IAbstractDevice* device)
{
    return m_pSearch != nullptr && m_pSearch->DeleteHFPDTask(std::move(taskID), camera, device);
}

bool CSearchHFPDImageFileController::SearchTaskHFPDResult(Rekmo::HFPDSearchTask task, const tessel::ICamera* camera,
                                                          const tessel::IAbstractDevice* device)
{
    if (camera == nullptr && device == nullptr)
    {
        return false;
    }
    Clear();
    m_pCamera = camera;
    m_pDevice = device;
    return m_pSearch != nullptr && Accepted(m_pSearch->SearchTaskHFPDResult(std::move(task), camera, device));
}

std::vector<Rekmo::SearchTaskHFPDData> CSearchHFPDImageFileController::GetSearchTaskHFPDData(unsigned int first,
                                                                                             unsigned int count) const
{
    return m_pSearch != nullptr ? m_pSearch->GetSearchTaskHFPDData(first, count)
                                : std::vector<Rekmo::SearchTaskHFPDData>();
}

unsigned int CSearchHFPDImageFileController::GetSearchTaskHFPDCount() const
{
    return m_pSearch != nullptr ? m_pSearch->GetSearchTaskHFPDCount() : 0;
}

bool CSearchHFPDImageFileController::SearchHFPDTaskResult(std::vector<tessel::ICamera*> cameras,
                                                          std::string recordDataIndex, unsigned int& errorCode,
                                                          const tessel::IAbstractDevice* device)
{
    return m_pSearch != nullptr &&
           m_pSearch->SearchHFPDTaskResult(std::move(cameras), std::move(recordDataIndex), errorCode, device);
}

std::vector<Rekmo::SearchTaskHFPDDeatilData> CSearchHFPDImageFileController::GetSearchTaskHFPDDetailData() const
{
    return m_pSearch != nullptr ? m_pSearch->GetSearchTaskHFPDDetailData()
                                : std::vector<Rekmo::SearchTaskHFPDDeatilData>();
}

bool CSearchHFPDImageFileController::DownLoadDataByurl(unsigned char*& buffer, unsigned int& length,
                                                       const tessel::LoginParam& login, const std::string& url)
{
    if (m_pSearch == nullptr)
    {
        return false;
    }
    // The device writes the result URLs: one naming another host must not receive the device's login.
    Rekmo::HFPDLogin presented;
    presented.strAddress = login.strAddress;
    presented.usPort = login.usPort;
    if (tessel::IsDeviceUrl(url, login))
    {
        presented.strUserName = login.strUserName;
        presented.strPassword = login.strPassword;
    }
    return m_pSearch->DownLoadDataByurl(buffer, length, presented, url);
}

bool CSearchHFPDImageFileController::CreatHFPDDataPackageTaskID(Rekmo::HFPDSearchTask task, std::string& packageTaskID,
                                                                const tessel::ICamera* camera,
                                                                const tessel::IAbstractDevice* device)
{
    return m_pSearch != nullptr &&
           m_pSearch->CreatHFPDDataPackageTaskID(std::move(task), packageTaskID, camera, device);
}

bool CSearchHFPDImageFileController::ExportSearchDataPackage(std::string packageTaskID, char*& data,
                                                             unsigned int& length, const tessel::ICamera* camera,
                                                             const tessel::IAbstractDevice* device)
{
    return m_pSearch != nullptr &&
           m_pSearch->ExportSearchDataPackage(std::move(packageTaskID), data, length, camera, device);
}

Rekmo::CPlaybackFile* CSearchHFPDImageFileController::GetPlaybackFile(long time, const tessel::ICamera* camera)
{
    return m_pSearch != nullptr ? m_pSearch->GetPlaybackFile(time, camera) : nullptr;
}

bool CSearchHFPDImageFileController::SDKChannelToORVIX(const tessel::ICamera* camera, int& channel, bool toORVIX)
{
    return m_pSearch != nullptr && m_pSearch->SDKChannelToORVIX(camera, channel, toORVIX);
}

bool CSearchHFPDImageFileController::GetTaskHFPDCap(Rekmo::HFPDCap& cap, unsigned int& status,
                                                    const tessel::IAbstractDevice* device)
{
    return m_pSearch != nullptr && m_pSearch->GetTaskHFPDCap(cap, status, device);
}
} // namespace OxelPlayWindow
