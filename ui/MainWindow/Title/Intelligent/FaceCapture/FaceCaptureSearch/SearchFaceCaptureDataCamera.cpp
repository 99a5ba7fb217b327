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

bool CSearchFaceCaptureDataCamera::SearchFaceCaptureData(const SearchFaceCaptureDataParam& param)
{
    SearchFaceCaptureDataParamThread thread;
    bool storageFlag = false;
    if (!BeginSearch(param.pCamera, param.lBegin != -1 && param.lBegin < param.lEnd, thread, storageFlag, kLogCategory,
                     SerialEntry::DeviceSerial))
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

    PostNotification(KeepResult(result, succeeded));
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
    CopyResult(data);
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
    Disable();
}
} // namespace Tessel
