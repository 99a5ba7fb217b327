#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/SearchHeatMapDataCamera.h"

#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"
#include "ui/MainWindow/Title/Intelligent/StorageServerLookup.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/BasicCapability.h>
#include <Cravel/VcaAbility.h>
#include <DaxoSDK/DaxoRemoteConfig.h>
#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <zux/MutexGuard.h>

#include <cstring>
#include <limits>
#include <new>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "HeatMap";
} // namespace

CSearchHeatMapDataCamera::CSearchHeatMapDataCamera() = default;

CSearchHeatMapDataCamera::HeatMapAbility CSearchHeatMapDataCamera::DeviceHeatMapAbility(int loginID, int channel,
                                                                                        unsigned int& error)
{
    Cravel::BasicCapability basic{std::string()};
    Cravel::VcaAbility vca{std::string()};
    error = 0;
    const bool basicRead = Cravel::BasicCapability::GetBasicCapability(basic, error, loginID);
    const bool vcaRead = Cravel::VcaAbility::GetVcaAbility(vca, error, loginID, channel);
    if (!basicRead && !vcaRead)
    {
        // The capability library leaves its code with the device library when it gives none here.
        if (error == 0)
        {
            error = static_cast<unsigned int>(DAXO_GetLastError());
        }
        return HeatMapAbility::Unread;
    }
    return (vcaRead && (vca.bSupport || vca.bHeatMap)) || (basicRead && basic.bHeatMap) ? HeatMapAbility::Present
                                                                                        : HeatMapAbility::Absent;
}

CSearchHeatMapDataCamera::~CSearchHeatMapDataCamera()
{
    // The worker reads and writes this class's members: it ends before they go.
    JoinWorker();
    ClearData();
}

bool CSearchHeatMapDataCamera::SearchHeatMapData(const SearchHeatMapDataParam& param)
{
    SearchHeatMapDataParamThread thread;
    if (!BeginSearch(param.pCamera, param.llBegin != -1 && param.llBegin < param.llEnd, thread, thread.bStorageFlag,
                     kLogCategory))
    {
        return false;
    }
    thread.llBegin = param.llBegin;
    thread.llEnd = param.llEnd;
    thread.nReportType = param.nReportType;
    m_worker = std::thread(&CSearchHeatMapDataCamera::StartSearchEIT, this, thread);
    return true;
}

tagDAXO_HEATMAP_QUERY_COND CSearchHeatMapDataCamera::Condition(const SearchHeatMapDataParamThread& param,
                                                               unsigned int channel) const
{
    tagDAXO_HEATMAP_QUERY_COND condition;
    condition.dwSize = sizeof(condition);
    condition.dwChannel = channel;
    condition.struStartTime = IntelligentHelper::TimeT2DVRTime(static_cast<time_t>(param.llBegin));
    condition.struEndTime = IntelligentHelper::TimeT2DVRTime(static_cast<time_t>(param.llEnd));
    condition.byReportType = static_cast<std::uint8_t>(param.nReportType & 0xFF);
    return condition;
}

void CSearchHeatMapDataCamera::StartSearchEIT(const SearchHeatMapDataParamThread& param)
{
    PostStarted(m_struCamera);

    zux::CMutexGuard guard(&m_dataMutex);
    HeatMapDataStruct result;
    bool succeeded = false;
    bool stored = false;
    if (param.nStorageLoginID != -1 && param.uiStorageChannel != 0xFFFFFFFFu &&
        IsSupportAddInfo(param.nStorageLoginID, static_cast<int>(param.uiStorageChannel)))
    {
        stored = SearchHeatMapData(result, param.nStorageLoginID, Condition(param, param.uiStorageChannel)) &&
                 !result.mapData.isEmpty();
        succeeded = stored;
    }
    if (!stored)
    {
        result.Clear();
        const tagDAXO_HEATMAP_QUERY_COND condition = Condition(param, static_cast<unsigned int>(param.nChannel));
        unsigned int error = 0;
        switch (DeviceHeatMapAbility(param.nLoginID, param.nChannel, error))
        {
        case HeatMapAbility::Unread:
            Tamber::Error::SetLastError(1, static_cast<int>(error));
            break;
        case HeatMapAbility::Present:
            succeeded = SearchHeatMapData(result, param.nLoginID, condition);
            break;
        case HeatMapAbility::Absent:
            Tamber::Error::SetLastError(1, kErrorNoAnalysis);
            break;
        }
    }

    PostNotification(KeepResult(result, succeeded));
}

bool CSearchHeatMapDataCamera::SearchHeatMapData(HeatMapDataStruct& data, int loginID,
                                                 const tagDAXO_HEATMAP_QUERY_COND& condition)
{
    data.Clear();
    if (loginID == -1)
    {
        return false;
    }
    tagDAXO_HEATMAP_QUERY_COND sent = condition;
    const long handle = DAXO_StartRemoteConfig(loginID, DAXO_GET_HEATMAP_RESULT, &sent, sizeof(sent), nullptr, nullptr);
    if (!StatisticsSearch::SessionStarted(handle, kLogCategory, "DAXO_StartRemoteConfig"))
    {
        return false;
    }
    tagDAXO_HEATMAP_RECORD record;
    const auto fetch = [&record, handle]
    {
        record = tagDAXO_HEATMAP_RECORD();
        record.dwSize = sizeof(record);
        return DAXO_GetNextRemoteConfig(handle, &record, sizeof(record));
    };
    const auto take = [&record, &data, &condition, handle]
    {
        if (record.dwPicLen != 0 && record.lpPicMarker != 0)
        {
            // A length the device announces is not trusted to be allocatable: a failure is a failed fetch.
            QByteArray picture;
            if (record.dwPicLen <= static_cast<std::uint32_t>(std::numeric_limits<int>::max() / 2))
            {
                try
                {
                    picture = QByteArray(static_cast<int>(record.dwPicLen), Qt::Uninitialized);
                }
                catch (const std::bad_alloc&)
                {
                    picture = QByteArray();
                }
            }
            if (picture.isEmpty() || DAXO_GetNextRemoteConfig(handle, picture.data(), record.dwPicLen) == 0)
            {
                return false;
            }
            data.picture = picture;
            data.uiPicLen = record.dwPicLen;
            data.uiMaxHeatValue = record.dwMaxHeatMapValue;
            data.uiMinHeatValue = record.dwMinHeatMapValue;
            return true;
        }
        int key = 0;
        switch (condition.byReportType)
        {
        case 1:
            key = record.struStartTime.byHour;
            break;
        case 2:
        case 3:
            key = record.struStartTime.byDay;
            break;
        case 4:
            key = record.struStartTime.byMonth;
            break;
        default:
            break;
        }
        data.mapData.insert(key, static_cast<double>(record.dwTimeHeatMapValue));
        return true;
    };
    return StatisticsSearch::PollSession(
        *this, {DAXO_GET_NEXT_STATUS_SUCCESS, DAXO_GET_NEXT_STATUS_NEED_WAIT, DAXO_GET_NEXT_STATUS_FAILED}, fetch, take,
        [] { return static_cast<int>(DAXO_GetLastError()); }, [handle] { DAXO_StopRemoteConfig(handle); }, kLogCategory,
        "Search HeatMap exception, the error coed = ");
}

bool CSearchHeatMapDataCamera::GetStorageServerInfo(int& storageLoginID, unsigned int& storageChannel,
                                                    bool& storageFlag, const tessel::ICamera* camera)
{
    return LookUpStorageServer(storageLoginID, storageChannel, storageFlag, camera);
}

bool CSearchHeatMapDataCamera::IsSupportAddInfo(int loginID, int channel)
{
    return channel != -1 && StorageKeepsStatistics(loginID, static_cast<unsigned int>(channel));
}

void CSearchHeatMapDataCamera::GetHeatMapData(HeatMapDataStruct& data) const
{
    CopyResult(data);
}

void CSearchHeatMapDataCamera::DisableParams()
{
    Disable();
}
} // namespace Tessel
