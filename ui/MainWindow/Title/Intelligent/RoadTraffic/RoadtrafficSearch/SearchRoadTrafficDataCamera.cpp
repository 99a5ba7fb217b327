#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch/SearchRoadTrafficDataCamera.h"

#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"
#include "ui/MainWindow/Title/Intelligent/StorageServerLookup.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/JpegCaptureAbility.h>
#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <zux/MutexGuard.h>

#include <algorithm>
#include <cstring>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "RoadTraffic";
constexpr int kErrorNotLoggedIn = 7;
constexpr int kErrorNoAnalysis = 23;
constexpr int kErrorSearchException = 1004;

// The capture event a channel must offer for a search type; null for an unknown type.
const char* CapabilityName(int searchType)
{
    switch (searchType)
    {
    case 27:
        return "VehicleDetection";
    case 28:
        return "HvtVehicleDetection";
    case 29:
        return "evidence";
    default:
        return nullptr;
    }
}

DAXO_FIND_PICTURE_PARAM Condition(const SearchRoadTrafficDataParamThread& param)
{
    DAXO_FIND_PICTURE_PARAM condition; // zeroed by its member initialisers
    condition.dwSize = sizeof(condition);
    condition.byFileType = static_cast<std::uint8_t>(param.nSearchType & 0xFF);
    condition.byProvince = static_cast<std::uint8_t>(param.nProvince & 0xFF);
    condition.struStartTime = IntelligentHelper::TimeT2OldDVRTime(param.tBegin);
    condition.struStopTime = IntelligentHelper::TimeT2OldDVRTime(param.tEnd);
    // A full field carries no terminator; longer plates are cut.
    std::memcpy(condition.sLicense, param.strPlate.data(), std::min(param.strPlate.size(), sizeof(condition.sLicense)));
    return condition;
}
} // namespace

CSearchRoadTrafficDataCamera::CSearchRoadTrafficDataCamera() = default;

CSearchRoadTrafficDataCamera::~CSearchRoadTrafficDataCamera()
{
    ClearData();
    JoinWorker();
}

bool CSearchRoadTrafficDataCamera::SearchRoadTrafficData(const SearchRoadTrafficDataParam& param)
{
    SearchRoadTrafficDataParamThread thread;
    if (!BeginSearch(param.pCamera, param.tBegin != -1 && param.tEnd >= param.tBegin, thread, thread.bStorageFlag,
                     kLogCategory))
    {
        return false;
    }
    thread.tBegin = param.tBegin;
    thread.tEnd = param.tEnd;
    thread.nSearchType = param.nSearchType;
    thread.strPlate = param.strPlate;
    thread.nProvince = param.nProvince;
    m_worker = std::thread(&CSearchRoadTrafficDataCamera::StartSearchEIT, this, thread);
    return true;
}

void CSearchRoadTrafficDataCamera::StartSearchEIT(const SearchRoadTrafficDataParamThread& param)
{
    PostStarted(m_struCamera);

    RoadTrafficDataStruct result;
    zux::CMutexGuard guard(&m_dataMutex);
    DAXO_FIND_PICTURE_PARAM condition = Condition(param);
    bool succeeded = false;
    bool askDevice = true;
    if (param.nStorageLoginID != -1)
    {
        condition.lChannel = static_cast<std::int32_t>(param.uiStorageChannel);
        succeeded = SearchRoadTrafficData(result, param.nStorageLoginID, condition) && !result.vecPictures.empty();
        result.nLoginID = param.nStorageLoginID;
        askDevice = !succeeded;
    }
    if (askDevice)
    {
        result.Clear();
        if (param.nLoginID == -1)
        {
            Tamber::Error::SetLastError(1, kErrorNotLoggedIn);
        }
        else if (IsSupportAbility(param.nLoginID, param.nChannel, param.nSearchType))
        {
            condition.lChannel = param.nChannel;
            succeeded = SearchRoadTrafficData(result, param.nLoginID, condition);
            result.nLoginID = param.nLoginID;
        }
    }

    PostNotification(KeepResult(result, succeeded));
}

bool CSearchRoadTrafficDataCamera::SearchRoadTrafficData(RoadTrafficDataStruct& data, int loginID,
                                                         const DAXO_FIND_PICTURE_PARAM& condition)
{
    data.Clear();
    if (loginID == -1)
    {
        return false;
    }
    DAXO_FIND_PICTURE_PARAM sent = condition;
    const long handle = DAXO_FindPicture(loginID, &sent);
    if (!StatisticsSearch::SessionStarted(handle, kLogCategory, "DAXO_FindPicture"))
    {
        return false;
    }
    DAXO_FIND_PICTURE record;
    const auto fetch = [&record, handle]
    {
        record = DAXO_FIND_PICTURE(); // zeroed by its member initialisers
        return DAXO_FindNextPicture(handle, &record);
    };
    const auto take = [&record, &data]
    {
        data.vecPictures.push_back(record);
        return true;
    };
    return StatisticsSearch::PollSession(
        *this, {DAXO_FIND_PICTURE_SUCCESS, DAXO_FIND_PICTURE_SEARCHING, DAXO_FIND_PICTURE_EXCEPTION}, fetch, take,
        [] { return kErrorSearchException; }, [handle] { DAXO_CloseFindPicture(handle); }, kLogCategory,
        "Search RoadTraffic exception, the error coed = ");
}

bool CSearchRoadTrafficDataCamera::IsSupportAbility(int loginID, int channel, int searchType)
{
    if (loginID == -1)
    {
        return false;
    }
    Cravel::JpegCaptureAbility ability{std::string()};
    unsigned int error = 0;
    if (!Cravel::JpegCaptureAbility::GetJpegCaptureAbility(ability, error, loginID, channel, std::string()))
    {
        Tamber::Error::SetLastError(1, static_cast<int>(error));
        return false;
    }
    const char* name = CapabilityName(searchType);
    if (name == nullptr)
    {
        return false;
    }
    if (std::find(ability.vecEventTypes.begin(), ability.vecEventTypes.end(), std::string(name)) !=
        ability.vecEventTypes.end())
    {
        return true;
    }
    Tamber::Error::SetLastError(1, kErrorNoAnalysis);
    return false;
}

void CSearchRoadTrafficDataCamera::GetRoadTrafficData(RoadTrafficDataStruct& data) const
{
    CopyResult(data);
}

void CSearchRoadTrafficDataCamera::DisableParams()
{
    Disable();
}
} // namespace Tessel
