#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataCamera.h"

#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsRemoteConfig.h"
#include "ui/MainWindow/Title/Intelligent/StorageServerLookup.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/VcaAbility.h>
#include <DaxoSDK/DaxoHeatMap.h>
#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <zux/MutexGuard.h>

#include <cstring>
#include <string>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "FaceCapture";
constexpr int kErrorParameter = 3;
constexpr int kErrorNoAnalysis = 23;
// People, age groups and genders.
constexpr std::uint8_t kAllStatistics = 7;

tagDAXO_FACECAPTURE_STATISTICS_COND Condition(const SearchFaceCaptureDataParamThread& param, unsigned int channel)
{
    tagDAXO_FACECAPTURE_STATISTICS_COND condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.dwSize = sizeof(condition);
    condition.dwChannel = channel;
    condition.struStartTime = IntelligentHelper::TimeT2DVRTime(static_cast<time_t>(param.lBegin));
    condition.byReportType = static_cast<std::uint8_t>(param.nReportType & 0xFF);
    condition.byStatisticsType = kAllStatistics;
    return condition;
}
} // namespace

CSearchFaceCaptureDataCamera::CSearchFaceCaptureDataCamera() = default;

CSearchFaceCaptureDataCamera::~CSearchFaceCaptureDataCamera()
{
    // The worker reads and writes this class's members: it ends before they go.
    JoinWorker();
    zux::CMutexGuard guard(&m_dataMutex);
    m_pCamera = nullptr;
    m_struCamera = tessel::CameraStruct();
    m_struResult.vecData.clear();
}

void CSearchFaceCaptureDataCamera::ClearData()
{
    zux::CMutexGuard guard(&m_dataMutex);
    m_struResult.vecData.clear();
}

bool CSearchFaceCaptureDataCamera::SearchFaceCaptureData(const SearchFaceCaptureDataParam& param)
{
    JoinWorker();
    ClearData();
    if (param.pCamera == nullptr || param.lBegin == -1 || param.lBegin >= param.lEnd)
    {
        Tamber::Error::SetLastError(0, kErrorParameter);
        return false;
    }
    m_pCamera = param.pCamera;
    m_struCamera = param.pCamera->ToStruct();
    m_bEnable = true;
    SearchFaceCaptureDataParamThread thread;
    bool storageFlag = false;
    if (!LocateCameraSearch(param.pCamera, thread.nLoginID, thread.nChannel, thread.nStorageLoginID,
                            thread.uiStorageChannel, storageFlag, kLogCategory, SerialEntry::DeviceSerial))
    {
        return false;
    }
    thread.lBegin = param.lBegin;
    thread.lEnd = param.lEnd;
    thread.nReportType = param.nReportType;
    thread.bFlag = param.bFlag;
    m_worker = std::thread(&CSearchFaceCaptureDataCamera::StartSearchEIT, this, thread);
    return true;
}

void CSearchFaceCaptureDataCamera::StartSearchEIT(const SearchFaceCaptureDataParamThread& param)
{
    PostStarted(m_struCamera);

    zux::CMutexGuard guard(&m_dataMutex);
    FaceCaptureDataStruct result;
    bool succeeded = false;
    const tagDAXO_FACECAPTURE_STATISTICS_COND direct = Condition(param, static_cast<unsigned int>(param.nChannel));
    if (param.nStorageLoginID != -1 && param.uiStorageChannel != 0xFFFFFFFFu &&
        IsSupportAddInfo(param.nStorageLoginID, param.uiStorageChannel))
    {
        const tagDAXO_FACECAPTURE_STATISTICS_COND stored = Condition(param, param.uiStorageChannel);
        succeeded = SearchFaceCaptureData(result, param.nStorageLoginID, stored) && !result.vecData.isEmpty();
        if (!succeeded && !IsInterrupted())
        {
            // The camera's own device, once it offers the statistics.
            result.vecData.clear();
            Cravel::VcaAbility ability{std::string()};
            unsigned int error = 0;
            if (!Cravel::VcaAbility::GetVcaAbility(ability, error, param.nLoginID, param.nChannel))
            {
                Tamber::Error::SetLastError(1, static_cast<int>(error != 0 ? error : DAXO_GetLastError()));
            }
            else if (!ability.bSupport || !ability.bFaceCaptureStatistics)
            {
                Tamber::Error::SetLastError(1, kErrorNoAnalysis);
            }
            else
            {
                succeeded = SearchFaceCaptureData(result, param.nLoginID, direct);
            }
        }
    }
    else
    {
        succeeded = SearchFaceCaptureData(result, param.nLoginID, direct);
    }

    const CIntelligentSearchObserver::Param notice = FinishedNotice(m_struCamera, succeeded);
    if (notice.nState == 3)
    {
        m_struResult = result;
    }
    PostNotification(notice);
}

bool CSearchFaceCaptureDataCamera::SearchFaceCaptureData(FaceCaptureDataStruct& data, int loginID,
                                                         const tagDAXO_FACECAPTURE_STATISTICS_COND& condition)
{
    tagDAXO_FACECAPTURE_STATISTICS_COND sent = condition;
    sent.byStatisticsType = kAllStatistics;
    return StatisticsSearch::ReadRemoteConfigRecords(*this, data.vecData, loginID, DAXO_GET_FACECAPTURE_STATISTICS,
                                                     sent, kLogCategory,
                                                     "Search Face Capture exception, the error coed = ");
}

void CSearchFaceCaptureDataCamera::GetFaceCaptureData(FaceCaptureDataStruct& data) const
{
    data.vecData.clear();
    zux::CMutexGuard guard(&m_dataMutex);
    data = m_struResult;
}

bool CSearchFaceCaptureDataCamera::GetStorageServerInfo(int& storageLoginID, unsigned int& storageChannel,
                                                        const tessel::ICamera* camera)
{
    bool storageFlag = false;
    return LookUpStorageServer(storageLoginID, storageChannel, storageFlag, camera, SerialEntry::DeviceSerial);
}

bool CSearchFaceCaptureDataCamera::IsSupportAddInfo(int loginID, unsigned int channel)
{
    return StorageKeepsStatistics(loginID, channel);
}

void CSearchFaceCaptureDataCamera::DisableParams()
{
    m_pCamera = nullptr;
    m_struCamera = tessel::CameraStruct();
    m_bEnable = false;
    InterruptSearch();
    ClearData();
}
} // namespace Tessel
