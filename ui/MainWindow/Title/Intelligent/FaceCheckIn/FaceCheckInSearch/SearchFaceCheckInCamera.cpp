#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/SearchFaceCheckInCamera.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/DevicePictureDownload.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Cravel/FDLibFCSearchPackageByJsonResult.h>
#include <Cravel/FDLibFCSearchPackageByTaskID.h>
#include <Cravel/FDLibSearchDescription.h>
#include <Cravel/FDLibSearchResult.h>
#include <Cravel/JsonConfigApp.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoUtils/DaxoUtils.h>
#include <Tamber/Error.h>
#include <zux/MutexGuard.h>

#include <thread>

namespace Tessel
{
namespace
{
constexpr int kErrorInterrupted = 306;
constexpr int kModuleDevice = 1;
constexpr int kModuleNetUtils = 17;
constexpr int kComplete = 100;

using Clock = std::chrono::steady_clock;

std::atomic<long long>& LimitMs()
{
    static std::atomic<long long> limit{
        std::chrono::duration_cast<std::chrono::milliseconds>(CSearchFaceCheckInCamera::kProgressLimit).count()};
    return limit;
}

// One poll more is allowed until the bound; false (with the time-out as last error) once it is passed.
bool PollAgain(Clock::time_point started)
{
    if (Clock::now() - started >= std::chrono::milliseconds(LimitMs().load()))
    {
        Tamber::Error::SetLastError(kModuleNetUtils, NET_UTILS_ERROR_TIMEOUT);
        return false;
    }
    std::this_thread::sleep_for(CSearchFaceCheckInCamera::kPollPause);
    return true;
}
} // namespace

void CSearchFaceCheckInCamera::SetProgressLimit(std::chrono::milliseconds limit)
{
    LimitMs() = limit.count();
}

CSearchFaceCheckInCamera::CSearchFaceCheckInCamera() = default;

CSearchFaceCheckInCamera::~CSearchFaceCheckInCamera()
{
    InterruptSearch();
    if (m_worker.joinable())
    {
        m_worker.join();
    }
    ClearData();
}

void CSearchFaceCheckInCamera::ClearData()
{
    zux::CMutexGuard guard(&m_dataMutex);
    m_listRecords.clear();
}

bool CSearchFaceCheckInCamera::SearchFaceCheckInResult(const tessel::ICamera* camera, const SearchFaceCheckInInfo& info)
{
    JoinWorker();
    ClearData();
    m_pCamera = camera;
    m_bEnable = true;
    m_worker = std::thread(&CSearchFaceCheckInCamera::StartSearchEIT, this, info);
    return true;
}

void CSearchFaceCheckInCamera::StartSearchEIT(SearchFaceCheckInInfo info)
{
    PostStarted(tessel::CameraStruct());

    bool succeeded = false;
    {
        zux::CMutexGuard guard(&m_dataMutex);
        succeeded = SearchFaceCheckInOnce(m_pCamera, info);
    }
    PostNotification(FinishedNotice(tessel::CameraStruct(), succeeded));
}

std::string CSearchFaceCheckInCamera::ChannelText(const std::vector<unsigned int>& channels, int loginID)
{
    std::string text;
    for (unsigned int channel : channels)
    {
        const int orvix = DAXO_SDKChannelToORVIX(loginID, static_cast<int>(channel), 1);
        text += (text.empty() ? "" : ",") + std::to_string(orvix);
    }
    return text;
}

Cravel::FDLibSearchDescription CSearchFaceCheckInCamera::Description(const SearchFaceCheckInInfo& info, int loginID)
{
    Cravel::FDLibSearchDescription description{std::string()};
    description.strSearchID = info.searchID;
    description.iSearchResultPosition = info.startIndex;
    description.iMaxResults = info.resultLimit;
    description.uiPageSize = info.pageSize;
    description.strFDID = info.libraryIDs;
    description.strChannels = ChannelText(info.channels, loginID);
    description.strStartTime = info.startTime;
    description.strEndTime = info.endTime;
    description.vecTimeRanges = info.timeRanges;
    description.vecExtraPairs = info.extraPairs;
    return description;
}

bool CSearchFaceCheckInCamera::SearchFaceCheckInOnce(const tessel::ICamera* camera, const SearchFaceCheckInInfo& info)
{
    if (camera == nullptr)
    {
        Tamber::Error::SetLastError(0, 3);
        return false;
    }
    const int loginID = camera->GetUserID();
    const Cravel::FDLibSearchDescription description = Description(info, loginID);
    Cravel::FDLibSearchResult result{std::string()};
    const Clock::time_point started = Clock::now();
    for (;;)
    {
        if (IsInterrupted())
        {
            Tamber::Error::SetLastError(0, kErrorInterrupted);
            return false;
        }
        unsigned int error = 0;
        if (!Cravel::JsonConfigApp::GetFDLibFCSearchByJson(description, result, error, loginID))
        {
            Tamber::Error::SetLastError(kModuleDevice, static_cast<int>(DAXO_GetLastError()));
            return false;
        }
        m_uiTotal = static_cast<unsigned int>(std::max(0, result.iTotalMatches));
        if (result.iProgress == kComplete)
        {
            break;
        }
        // A device that never finishes must not hold the wait for ever nor be asked back to back.
        if (!PollAgain(started))
        {
            return false;
        }
    }
    if (result.strResponseStatus == "OK" || result.strResponseStatus == "MORE")
    {
        for (const Cravel::FDLibMatch& match : result.vecMatches)
        {
            FaceCheckInMatch record;
            record.matchText = match.strMatchText;
            for (const Cravel::FDLibPerson& person : match.vecPersons)
            {
                FaceCheckInPerson copy;
                copy.name = person.strName;
                copy.libraryID = person.strFDID;
                copy.checkInCount = person.iCheckInCount;
                for (const Cravel::FDLibPicture& picture : person.vecPictures)
                {
                    copy.pictures.push_back({picture.iNumber, picture.strURL});
                }
                record.persons.push_back(copy);
            }
            m_listRecords.append(record);
        }
        return true;
    }
    return result.strResponseStatus == "NO MATCH";
}

QList<FaceCheckInMatch> CSearchFaceCheckInCamera::GetFaceCheckInData(unsigned int first, unsigned int last) const
{
    if (last == 0 || first == 0 || first > static_cast<unsigned int>(m_listRecords.size()))
    {
        return {};
    }
    return m_listRecords.mid(static_cast<int>(first - 1));
}

bool CSearchFaceCheckInCamera::DownLoadDataByurl(unsigned char*& buffer, unsigned int& length,
                                                 const tessel::LoginParam& login, const std::string& url)
{
    // The shared download: the device's credentials only to the device's own address, bounded in time and size.
    return DownloadDevicePicture(buffer, length, login, url);
}

bool CSearchFaceCheckInCamera::ExportSearchDataPackage(const tessel::ICamera* camera, const SearchFaceCheckInInfo& info,
                                                       std::string& url)
{
    // The caller's camera, which the page forgets when it leaves the tree: the one searched last may have been
    // released since. The page passes a camera of the searched device, so the login is the same.
    if (camera == nullptr)
    {
        Tamber::Error::SetLastError(0, 3);
        return false;
    }
    const int loginID = camera->GetUserID();
    unsigned int error = 0xFFFFFFFFu;
    Cravel::FDLibFCSearchPackageByJsonResult task{std::string()};
    if (!Cravel::JsonConfigApp::GetFDLibFCSearchDataPackageTaskID(Description(info, loginID), task, error, loginID))
    {
        Tamber::Error::SetLastError(kModuleDevice, static_cast<int>(DAXO_GetLastError()));
        return false;
    }
    m_strTaskID = task.strTaskID;
    Cravel::FDLibFCSearchPackageByTaskID package{std::string()};
    const Clock::time_point started = Clock::now();
    for (;;)
    {
        error = 0xFFFFFFFFu;
        if (!Cravel::JsonConfigApp::GetFDLibFCSearchDataPackage(m_strTaskID, package, error, loginID))
        {
            Tamber::Error::SetLastError(kModuleDevice, static_cast<int>(DAXO_GetLastError()));
            return false;
        }
        if (package.iProgress == kComplete)
        {
            break;
        }
        if (!PollAgain(started))
        {
            return false;
        }
    }
    url = package.strURL;
    return true;
}

bool CSearchFaceCheckInCamera::GetFDLib(const tessel::ICamera* camera, FaceDataLibrary& libraries)
{
    if (camera == nullptr)
    {
        return false;
    }
    Cravel::FaceDataLibraryCfg config{std::string()};
    unsigned int error = 0xFFFFFFFFu;
    if (!Cravel::FaceDataLibraryCfg::GetFaceDataLibraryCfg(config, error, camera->GetUserID()))
    {
        return false;
    }
    libraries = config;
    return true;
}
} // namespace Tessel
