#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/SearchPeopleCountingDataCamera.h"

#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsRemoteConfig.h"
#include "ui/MainWindow/Title/Intelligent/StorageServerLookup.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/BasicCapability.h>
#include <Cravel/VcaAbility.h>
#include <DaxoSDK/DaxoRemoteConfig.h>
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
const char kLogCategory[] = "PeopleCounting";
constexpr int kErrorNoAnalysis = 23;
const char kSmartMode[] = "smart";
const char kProfessionalMode[] = "professionalIntelligence";

tagDAXO_PDC_QUERY_COND Condition(const SearchPeopleCountingDataParamThread& param, unsigned int channel)
{
    tagDAXO_PDC_QUERY_COND condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.dwSize = sizeof(condition);
    condition.dwChannel = channel;
    condition.struStartTime = IntelligentHelper::TimeT2DVRTime(static_cast<time_t>(param.llBegin));
    condition.struEndTime = IntelligentHelper::TimeT2DVRTime(static_cast<time_t>(param.llEnd));
    condition.byReportType = static_cast<std::uint8_t>(param.nReportType & 0xFF);
    return condition;
}
} // namespace

CSearchPeopleCountingDataCamera::CSearchPeopleCountingDataCamera() = default;

CSearchPeopleCountingDataCamera::~CSearchPeopleCountingDataCamera()
{
    // The worker reads and writes this class's members: it ends before they go.
    JoinWorker();
    ClearData();
}

bool CSearchPeopleCountingDataCamera::SearchPeopleCountingData(const SearchPeopleCountingDataParam& param)
{
    SearchPeopleCountingDataParamThread thread;
    if (!BeginSearch(param.pCamera, param.llBegin != -1 && param.llBegin < param.llEnd, thread, thread.bStorageFlag,
                     kLogCategory))
    {
        return false;
    }
    thread.llBegin = param.llBegin;
    thread.llEnd = param.llEnd;
    thread.nReportType = param.nReportType;
    thread.bSmart = param.bSmart;
    m_worker = std::thread(&CSearchPeopleCountingDataCamera::StartSearchEIT, this, thread);
    return true;
}

bool CSearchPeopleCountingDataCamera::CheckCapability(int loginID, int channel, bool& vcaCounting, bool& basicCounting,
                                                      std::vector<std::string>& modes)
{
    vcaCounting = false;
    basicCounting = false;
    modes.clear();
    Cravel::BasicCapability basic{std::string()};
    Cravel::VcaAbility vca{std::string()};
    unsigned int error = 0;
    const bool basicRead = Cravel::BasicCapability::GetBasicCapability(basic, error, loginID);
    const bool vcaRead = Cravel::VcaAbility::GetVcaAbility(vca, error, loginID, channel);
    if (!basicRead && !vcaRead)
    {
        // The capability library leaves its code with the device library when it gives none here.
        Tamber::Error::SetLastError(1, static_cast<int>(error != 0 ? error : DAXO_GetLastError()));
        return false;
    }
    vcaCounting = vcaRead && vca.bPeopleCounting;
    basicCounting = basicRead && basic.bPeopleCounting;
    if (vcaRead)
    {
        modes = vca.vecPeopleCountingModes;
    }
    if (vcaCounting || basicCounting || (vcaRead && vca.bSupport))
    {
        return true;
    }
    Tamber::Error::SetLastError(1, kErrorNoAnalysis);
    return false;
}

void CSearchPeopleCountingDataCamera::StartSearchEIT(const SearchPeopleCountingDataParamThread& param)
{
    PostStarted(m_struCamera);

    zux::CMutexGuard guard(&m_dataMutex);
    PeopleCountingDataStruct result;
    bool vcaCounting = false;
    bool basicCounting = false;
    std::vector<std::string> modes;
    bool succeeded = CheckCapability(param.nLoginID, param.nChannel, vcaCounting, basicCounting, modes);
    bool query = false;
    if (succeeded && vcaCounting)
    {
        const std::string wanted = param.bSmart ? kSmartMode : kProfessionalMode;
        query = std::find(modes.begin(), modes.end(), wanted) != modes.end();
        if (!query)
        {
            Tamber::Error::SetLastError(1, kErrorNoAnalysis);
            succeeded = false;
        }
    }
    else if (succeeded && basicCounting)
    {
        query = true;
    }
    // Otherwise only the general analysis flag let the device through: a success without records.
    if (query)
    {
        const tagDAXO_PDC_QUERY_COND condition = Condition(param, static_cast<unsigned int>(param.nChannel));
        if (param.nStorageLoginID != -1 && param.uiStorageChannel != 0xFFFFFFFFu &&
            IsSupportAddInfo(param.nStorageLoginID, param.uiStorageChannel))
        {
            const tagDAXO_PDC_QUERY_COND stored = Condition(param, param.uiStorageChannel);
            succeeded = SearchPeopleCountingData(result, param.nStorageLoginID, stored) && !result.vecData.isEmpty();
            if (!succeeded)
            {
                // The device again, with fresh capability records and without the mode check.
                result.vecData.clear();
                succeeded = CheckCapability(param.nLoginID, param.nChannel, vcaCounting, basicCounting, modes) &&
                            SearchPeopleCountingData(result, param.nLoginID, condition);
            }
        }
        else
        {
            succeeded = SearchPeopleCountingData(result, param.nLoginID, condition);
        }
    }

    CIntelligentSearchObserver::Param notice = KeepResult(result, succeeded);
    notice.bCounting = notice.nState == 2;
    PostNotification(notice);
}

bool CSearchPeopleCountingDataCamera::SearchPeopleCountingData(PeopleCountingDataStruct& data, int loginID,
                                                               const tagDAXO_PDC_QUERY_COND& condition)
{
    return StatisticsSearch::ReadRemoteConfigRecords(*this, data.vecData, loginID, DAXO_GET_PDC_RESULT, condition,
                                                     kLogCategory, "Search people counting data failed, the status = ");
}

void CSearchPeopleCountingDataCamera::GetPeopleCountingData(PeopleCountingDataStruct& data) const
{
    CopyResult(data);
}

bool CSearchPeopleCountingDataCamera::GetStorageServerInfo(int& storageLoginID, unsigned int& storageChannel,
                                                           bool& storageFlag, const tessel::ICamera* camera)
{
    return LookUpStorageServer(storageLoginID, storageChannel, storageFlag, camera);
}

bool CSearchPeopleCountingDataCamera::IsSupportAddInfo(int loginID, unsigned int channel)
{
    return StorageKeepsStatistics(loginID, channel);
}

void CSearchPeopleCountingDataCamera::DisableParams()
{
    Disable();
}
} // namespace Tessel
