#include "ui/MainWindow/Title/Intelligent/IntelligentSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataController.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/SearchHeatMapDataController.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/SearchPeopleCountingDataController.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsSearchCommon.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/PublicClientController.h>
#include <zux/MutexGuard.h>

#include <algorithm>

namespace Tessel
{
namespace
{
using StatisticsSearch::kWaitStepMs;
constexpr unsigned int kNoGroup = 0xFFFFFFFFu;

// Whether a held result has the keys of a finished controller under the search type (1 camera, 2 group and camera,
// 3 begin time, 4 begin time and camera).
template <class Result, class Controller> bool SameKeys(int type, const Result& result, const Controller& controller)
{
    const unsigned int cameraID = controller.GetCameraStruct().uiCameraID;
    switch (type)
    {
    case 1:
        return result.uiCameraID == cameraID;
    case 2:
        return result.uiCameraID == cameraID && static_cast<unsigned int>(result.uiGroupID) == controller.GetGroupID();
    case 3:
        return result.llBeginTime == controller.GetBeginTime();
    case 4:
        return result.llBeginTime == controller.GetBeginTime() && result.uiCameraID == cameraID;
    default:
        return false;
    }
}

// Whether a new result repeats a held one: by begin time and camera for one camera or group over several periods,
// by group and camera for groups over one period.
template <class Result> bool Duplicate(int type, const Result& held, const Result& result)
{
    switch (type)
    {
    case 3:
    case 4:
        return held.llBeginTime == result.llBeginTime && held.uiCameraID == result.uiCameraID;
    case 2:
        return held.uiGroupID == result.uiGroupID && held.uiCameraID == result.uiCameraID;
    default:
        return false;
    }
}

// The face capture result in the people counting result's key names.
struct FaceKeys
{
    int uiGroupID;
    unsigned int uiCameraID;
    std::int64_t llBeginTime;
};

FaceKeys Keys(const FaceCaptureResultStruct& result)
{
    return {result.nGroupID, result.uiCameraID, result.llBeginTime};
}
} // namespace

CIntelligentSearchManager::CIntelligentSearchManager(QObject* parent)
    : QObject(parent), m_pLoginWaiter(new Vistrel::CDeviceLoginWaitManager(this))
{
    ZUX_MutexCreate(&m_mutex);
    qRegisterMetaType<SearchHeatMapParamStruct>("SearchHeatMapParamStruct");
    qRegisterMetaType<SearchHeatMapParamStruct>("Tessel::CIntelligentSearchManager::SearchHeatMapParamStruct");
    qRegisterMetaType<SearchPeopleCountingParamStruct>("SearchPeopleCountingParamStruct");
    qRegisterMetaType<SearchPeopleCountingParamStruct>(
        "Tessel::CIntelligentSearchManager::SearchPeopleCountingParamStruct");
    qRegisterMetaType<SearchFaceCaptureParamStruct>("Tessel::CFaceCaptureSearchManager::SearchFaceCaptureParamStruct");
    connect(this, &CIntelligentSearchManager::SignalHeatMapLoginFinished, this,
            &CIntelligentSearchManager::OnHeatMapLoginFinished, Qt::AutoConnection);
    connect(this, &CIntelligentSearchManager::SignalPeopleCountingLoginFinished, this,
            &CIntelligentSearchManager::OnPeopleCountingLoginFinished, Qt::AutoConnection);
}

CIntelligentSearchManager::~CIntelligentSearchManager()
{
    // The controllers are children, but they must go while the mutex still exists.
    qDeleteAll(m_vecHeatMap);
    qDeleteAll(m_vecPeopleCounting);
    qDeleteAll(m_vecFaceCapture);
    ZUX_MutexDestroy(&m_mutex);
}

void CIntelligentSearchManager::RunWait(const std::function<void()>& task)
{
    // A cancel clicked after the last wait task ended, while its dialog was closing, belongs to that search.
    m_bCancel = false;
    m_pendingTask = task;
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CIntelligentSearchManager::RunWaitTask, SLOT(OnCancelSearch()), OxelGUIToolkit::GetParentWindow(this),
        QString::fromLatin1(StatisticsSearch::kLoadingAnimation), tr("Searching..."));
}

void CIntelligentSearchManager::RunWaitTask()
{
    m_pendingTask();
}

void CIntelligentSearchManager::OnCancelSearch()
{
    m_bCancel = true;
}

template <class Controller> void CIntelligentSearchManager::WaitForControllers(const QVector<Controller*>& pool)
{
    StatisticsSearch::WaitForPool(pool, m_bCancel);
}

// Heat maps.

void CIntelligentSearchManager::SearchHeatMapData(QVector<tessel::CameraStruct> cameras, long begin, long end,
                                                  int reportType)
{
    {
        zux::CMutexGuard guard(&m_mutex);
        m_mapHeatMap.clear();
    }
    const std::vector<std::string> guids = StatisticsSearch::DeviceGuids(cameras);
    if (!guids.empty())
    {
        m_pLoginWaiter->MultiNoWaitLogin(guids);
    }
    SearchHeatMapParamStruct param;
    param.vecCameras = cameras;
    param.lBegin = begin;
    param.lEnd = end;
    param.nReportType = reportType;
    RunWait([this, param] { WaitForSearchHeatMapData(param); });
}

void CIntelligentSearchManager::WaitForSearchHeatMapData(SearchHeatMapParamStruct param)
{
    m_pLoginWaiter->EmptyWaiteFunctionForMultiDevice();
    m_bLoginFinished = true;
    emit SignalHeatMapLoginFinished(param);
    StatisticsSearch::WaitWhile(m_bLoginFinished);
    WaitForControllers(m_vecHeatMap);
}

void CIntelligentSearchManager::GetHeatMapData(QMap<unsigned int, HeatMapDataStruct>& data)
{
    data.clear();
    zux::CMutexGuard guard(&m_mutex);
    data = m_mapHeatMap;
}

CSearchHeatMapDataController* CIntelligentSearchManager::GetFreeSearchHeatMapDataController()
{
    return StatisticsSearch::IdleOrNewController(m_vecHeatMap, kMaxControllers,
                                                 [this]
                                                 {
                                                     auto* controller = new CSearchHeatMapDataController(this);
                                                     connect(controller, SIGNAL(SignalSearchSucc(const unsigned int)),
                                                             this, SLOT(OnSearchHeatMapSucc(unsigned int)));
                                                     return controller;
                                                 });
}

void CIntelligentSearchManager::OnHeatMapLoginFinished(
    Tessel::CIntelligentSearchManager::SearchHeatMapParamStruct param)
{
    CHeatMapCameraModel* model = OxelGUIToolkit::CObjectSingleton<CHeatMapCameraModel>::Current();
    for (int k = 0; model != nullptr && k < param.vecCameras.size(); ++k)
    {
        tessel::ICamera* camera = model->FindCameraByCameraID(param.vecCameras.at(k).uiCameraID);
        if (camera == nullptr)
        {
            continue;
        }
        CSearchHeatMapDataController* controller = GetFreeSearchHeatMapDataController();
        // A full pool: only a finished controller whose camera has a result is taken again, so 16 failed
        // searches leave the distribution waiting until the operator cancels.
        while (controller == nullptr)
        {
            if (m_bCancel)
            {
                m_bLoginFinished = false;
                return;
            }
            QMap<unsigned int, HeatMapDataStruct> results;
            GetHeatMapData(results);
            for (CSearchHeatMapDataController* candidate : m_vecHeatMap)
            {
                if (!candidate->IsSearching() && results.contains(candidate->GetCameraStruct().uiCameraID))
                {
                    controller = candidate;
                    break;
                }
            }
            if (controller == nullptr)
            {
                OxelGUIToolkit::qWait(kWaitStepMs);
            }
        }
        controller->SearchHeatMapData(camera, param.lBegin, param.lEnd, param.nReportType);
    }
    m_bLoginFinished = false;
}

void CIntelligentSearchManager::OnSearchHeatMapSucc(unsigned int cameraID)
{
    zux::CMutexGuard guard(&m_mutex);
    if (m_mapHeatMap.contains(cameraID))
    {
        return;
    }
    if (CSearchHeatMapDataController* origin = StatisticsSearch::SucceededController(m_vecHeatMap, sender(), cameraID))
    {
        HeatMapDataStruct data;
        origin->GetHeatMapData(data);
        m_mapHeatMap.insert(cameraID, data);
    }
}

// People counting.

void CIntelligentSearchManager::SearchPeopleCountingData(tessel::CameraStruct& camera, QVector<long> begins,
                                                         QVector<long> ends, int reportType)
{
    {
        zux::CMutexGuard guard(&m_mutex);
        m_vecPeopleCountingResults.clear();
    }
    m_ePeopleCountingType = SingleChannelMutiTime;
    SearchPeopleCountingParamStruct param;
    param.vecCameras.append(qMakePair(kNoGroup, camera));
    param.vecBegins = begins;
    param.vecEnds = ends;
    param.nReportType = reportType;
    RunPeopleCounting(param, {camera.strDeviceGUID});
}

void CIntelligentSearchManager::SearchPeopleCountingData(unsigned int groupID, QVector<long> begins, QVector<long> ends,
                                                         int reportType)
{
    {
        zux::CMutexGuard guard(&m_mutex);
        m_vecPeopleCountingResults.clear();
    }
    m_ePeopleCountingType = SingleGroupMutiTime;
    SearchPeopleCountingParamStruct param;
    std::vector<std::string> guids;
    if (!CamerasOfGroups({groupID}, param, guids))
    {
        return;
    }
    param.vecBegins = begins;
    param.vecEnds = ends;
    param.nReportType = reportType;
    RunPeopleCounting(param, guids);
}

void CIntelligentSearchManager::SearchPeopleCountingData(QVector<tessel::CameraStruct> cameras, long begin, long end,
                                                         int reportType)
{
    {
        zux::CMutexGuard guard(&m_mutex);
        m_vecPeopleCountingResults.clear();
    }
    m_ePeopleCountingType = MutiChannelSingleTime;
    if (StatisticsSearch::GroupModel() == nullptr)
    {
        return;
    }
    SearchPeopleCountingParamStruct param;
    for (const tessel::CameraStruct& camera : cameras)
    {
        param.vecCameras.append(qMakePair(kNoGroup, camera));
    }
    const std::vector<std::string> guids = StatisticsSearch::DeviceGuids(cameras);
    param.vecBegins = {begin};
    param.vecEnds = {end};
    param.nReportType = reportType;
    RunPeopleCounting(param, guids);
}

void CIntelligentSearchManager::SearchPeopleCountingData(QVector<unsigned int> groupIDs, long begin, long end,
                                                         int reportType)
{
    {
        zux::CMutexGuard guard(&m_mutex);
        m_vecPeopleCountingResults.clear();
    }
    m_ePeopleCountingType = MutiGroupSingleTime;
    SearchPeopleCountingParamStruct param;
    std::vector<std::string> guids;
    if (!CamerasOfGroups(groupIDs, param, guids))
    {
        return;
    }
    param.vecBegins = {begin};
    param.vecEnds = {end};
    param.nReportType = reportType;
    RunPeopleCounting(param, guids);
}

bool CIntelligentSearchManager::CamerasOfGroups(const QVector<unsigned int>& groupIDs,
                                                SearchPeopleCountingParamStruct& param,
                                                std::vector<std::string>& guids) const
{
    return StatisticsSearch::ForEachCameraOfGroups(
        groupIDs,
        [&param](unsigned int groupID, const tessel::ICamera& camera)
        { param.vecCameras.append(qMakePair(groupID, camera.ToStruct())); },
        guids);
}

void CIntelligentSearchManager::RunPeopleCounting(const SearchPeopleCountingParamStruct& param,
                                                  const std::vector<std::string>& guids)
{
    m_pLoginWaiter->MultiNoWaitLogin(guids);
    RunWait([this, param] { WaitForSearchPeopleCountingData(param); });
}

void CIntelligentSearchManager::WaitForSearchPeopleCountingData(SearchPeopleCountingParamStruct param)
{
    m_pLoginWaiter->EmptyWaiteFunctionForMultiDevice();
    m_bLoginFinished = true;
    emit SignalPeopleCountingLoginFinished(param);
    StatisticsSearch::WaitWhile(m_bLoginFinished);
    WaitForControllers(m_vecPeopleCounting);
}

void CIntelligentSearchManager::GetPeopleCountingData(QVector<PeopleCountingResultStruct>& data)
{
    data.clear();
    zux::CMutexGuard guard(&m_mutex);
    data = m_vecPeopleCountingResults;
}

CSearchPeopleCountingDataController* CIntelligentSearchManager::GetFreeSearchPeopleCountingDataController()
{
    return StatisticsSearch::IdleOrNewController(m_vecPeopleCounting, kMaxControllers,
                                                 [this]
                                                 {
                                                     auto* controller = new CSearchPeopleCountingDataController(this);
                                                     connect(controller, SIGNAL(SignalSearchSucc(const unsigned int)),
                                                             this, SLOT(OnSearchPeopleCountingSucc(unsigned int)));
                                                     return controller;
                                                 });
}

CSearchPeopleCountingDataController* CIntelligentSearchManager::WaitForPeopleCountingController()
{
    for (;;)
    {
        if (m_bCancel)
        {
            return nullptr;
        }
        CSearchPeopleCountingDataController* candidate = nullptr;
        QVector<PeopleCountingResultStruct> results;
        GetPeopleCountingData(results);
        for (CSearchPeopleCountingDataController* controller : m_vecPeopleCounting)
        {
            if (controller->IsSearching())
            {
                continue;
            }
            PeopleCountingDataStruct records;
            controller->GetPeopleCountingData(records);
            if (records.vecData.isEmpty())
            {
                return controller;
            }
            for (const PeopleCountingResultStruct& result : results)
            {
                if (SameKeys(m_ePeopleCountingType, result, *controller))
                {
                    candidate = controller;
                    break;
                }
            }
        }
        OxelGUIToolkit::qWait(kWaitStepMs);
        if (candidate != nullptr)
        {
            return candidate;
        }
    }
}

void CIntelligentSearchManager::OnPeopleCountingLoginFinished(
    Tessel::CIntelligentSearchManager::SearchPeopleCountingParamStruct param)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    for (int period = 0; facade != nullptr && period < param.vecBegins.size() && period < param.vecEnds.size();
         ++period)
    {
        for (const QPair<unsigned int, tessel::CameraStruct>& pair : param.vecCameras)
        {
            const tessel::ICamera* camera = facade->GetICameraByID(pair.second.uiCameraID);
            if (camera == nullptr)
            {
                continue;
            }
            CSearchPeopleCountingDataController* controller = GetFreeSearchPeopleCountingDataController();
            if (controller == nullptr)
            {
                if ((controller = WaitForPeopleCountingController()) == nullptr)
                {
                    m_bLoginFinished = false;
                    return;
                }
                // The wait ran the event loop, which may have removed the camera and freed its copy: looked up again.
                if ((camera = facade->GetICameraByID(pair.second.uiCameraID)) == nullptr)
                {
                    continue;
                }
            }
            // Always the "professionalIntelligence" mode.
            controller->SearchPeopleCountingData(camera, param.vecBegins.at(period), param.vecEnds.at(period),
                                                 param.nReportType, pair.first, false);
        }
    }
    m_bLoginFinished = false;
}

void CIntelligentSearchManager::OnSearchPeopleCountingSucc(unsigned int cameraID)
{
    zux::CMutexGuard guard(&m_mutex);
    for (CSearchPeopleCountingDataController* controller :
         StatisticsSearch::ReportingControllers(m_vecPeopleCounting, sender()))
    {
        if (controller->GetCameraStruct().uiCameraID != cameraID || controller->IsSearching())
        {
            continue;
        }
        PeopleCountingResultStruct result;
        controller->GetPeopleCountingData(result.struData);
        result.uiGroupID = controller->GetGroupID();
        result.uiCameraID = cameraID;
        result.llBeginTime = controller->GetBeginTime();
        const bool repeated = std::any_of(m_vecPeopleCountingResults.begin(), m_vecPeopleCountingResults.end(),
                                          [&](const PeopleCountingResultStruct& held)
                                          { return Duplicate(m_ePeopleCountingType, held, result); });
        if (repeated)
        {
            continue;
        }
        m_vecPeopleCountingResults.append(result);
        return;
    }
}

// Face capture: reached only through its login-finished slot.

void CIntelligentSearchManager::GetFaceCaptureData(QVector<FaceCaptureResultStruct>& data)
{
    data.clear();
    zux::CMutexGuard guard(&m_mutex);
    data = m_vecFaceCaptureResults;
}

CSearchFaceCaptureDataController* CIntelligentSearchManager::GetFreeSearchFaceCaptureDataController()
{
    return StatisticsSearch::IdleOrNewController(m_vecFaceCapture, kMaxControllers,
                                                 [this]
                                                 {
                                                     auto* controller = new CSearchFaceCaptureDataController(this);
                                                     connect(controller, SIGNAL(SignalSearchSucc(const unsigned int)),
                                                             this, SLOT(OnSearchFaceCaptureSucc(unsigned int)));
                                                     return controller;
                                                 });
}

CSearchFaceCaptureDataController* CIntelligentSearchManager::WaitForFaceCaptureController()
{
    for (;;)
    {
        if (m_bCancel)
        {
            return nullptr;
        }
        CSearchFaceCaptureDataController* candidate = nullptr;
        QVector<FaceCaptureResultStruct> results;
        GetFaceCaptureData(results);
        for (CSearchFaceCaptureDataController* controller : m_vecFaceCapture)
        {
            if (controller->IsSearching())
            {
                continue;
            }
            FaceCaptureDataStruct records;
            controller->GetFaceCaptureData(records);
            if (records.vecData.isEmpty())
            {
                return controller;
            }
            for (const FaceCaptureResultStruct& result : results)
            {
                if (SameKeys(m_eFaceCaptureType, Keys(result), *controller))
                {
                    candidate = controller;
                    break;
                }
            }
        }
        OxelGUIToolkit::qWait(kWaitStepMs);
        if (candidate != nullptr)
        {
            return candidate;
        }
    }
}

void CIntelligentSearchManager::OnFaceCaptureLoginFinished(
    Tessel::CFaceCaptureSearchManager::SearchFaceCaptureParamStruct param)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    for (int period = 0; facade != nullptr && period < param.vecBegins.size() && period < param.vecEnds.size();
         ++period)
    {
        for (const FaceCaptureSearchCameraStruct& entry : param.vecCameras)
        {
            const tessel::ICamera* camera = facade->GetICameraByID(entry.struCamera.uiCameraID);
            if (camera == nullptr)
            {
                continue;
            }
            CSearchFaceCaptureDataController* controller = GetFreeSearchFaceCaptureDataController();
            if (controller == nullptr)
            {
                if ((controller = WaitForFaceCaptureController()) == nullptr)
                {
                    m_bLoginFinished = false;
                    return;
                }
                if ((camera = facade->GetICameraByID(entry.struCamera.uiCameraID)) == nullptr)
                {
                    continue;
                }
            }
            controller->SearchFaceCaptureData(camera, param.vecBegins.at(period), param.vecEnds.at(period),
                                              param.nReportType, static_cast<unsigned int>(entry.nGroupID), false);
        }
    }
    m_bLoginFinished = false;
}

void CIntelligentSearchManager::OnSearchFaceCaptureSucc(unsigned int cameraID)
{
    zux::CMutexGuard guard(&m_mutex);
    for (CSearchFaceCaptureDataController* controller :
         StatisticsSearch::ReportingControllers(m_vecFaceCapture, sender()))
    {
        if (controller->GetCameraStruct().uiCameraID != cameraID || controller->IsSearching())
        {
            continue;
        }
        FaceCaptureResultStruct result;
        result.nGroupID = static_cast<int>(controller->GetGroupID());
        result.uiCameraID = cameraID;
        result.llBeginTime = controller->GetBeginTime();
        FaceCaptureDataStruct records;
        controller->GetFaceCaptureData(records);
        result.vecData = records.vecData;
        const bool repeated = std::any_of(m_vecFaceCaptureResults.begin(), m_vecFaceCaptureResults.end(),
                                          [&](const FaceCaptureResultStruct& held)
                                          {
                                              const FaceKeys a = Keys(held);
                                              const FaceKeys b = Keys(result);
                                              return Duplicate(m_eFaceCaptureType, a, b);
                                          });
        if (repeated)
        {
            continue;
        }
        m_vecFaceCaptureResults.append(result);
        return;
    }
}
} // namespace Tessel
