#include "ui/MainWindow/Title/Intelligent/IntelligentSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataController.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/SearchHeatMapDataController.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/SearchPeopleCountingDataController.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsSearchCommon.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <zux/MutexGuard.h>

#include <algorithm>

namespace Tessel
{
namespace
{
using StatisticsSearch::kWaitStepMs;
constexpr unsigned int kNoGroup = 0xFFFFFFFFu;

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
    StatisticsSearch::RunBehindWait(this, &CIntelligentSearchManager::RunWaitTask,
                                    OxelGUIToolkit::GetParentWindow(this), tr("Searching..."));
}

void CIntelligentSearchManager::RunWaitTask()
{
    m_pendingTask();
}

void CIntelligentSearchManager::OnCancelSearch()
{
    m_bCancel = true;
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
    StatisticsSearch::WaitForLoginsAndPool(
        *m_pLoginWaiter, m_bLoginFinished, [&] { emit SignalHeatMapLoginFinished(param); }, m_vecHeatMap, m_bCancel);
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
    // A full pool: only a finished controller whose camera has a result is taken again, so 16 failed searches leave
    // the distribution waiting until the operator cancels.
    const auto reuse = [this]
    {
        QMap<unsigned int, HeatMapDataStruct> results;
        return StatisticsSearch::WaitForAnsweredController(m_vecHeatMap, m_bCancel,
                                                           [&](unsigned int id)
                                                           {
                                                               GetHeatMapData(results);
                                                               return results.contains(id);
                                                           });
    };
    StatisticsSearch::HandOutHeatMapSearches(param, [this] { return GetFreeSearchHeatMapDataController(); }, reuse);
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
    ClearPeopleCountingResults(SingleChannelMutiTime);
    SearchPeopleCountingParamStruct param;
    param.vecCameras.append(qMakePair(kNoGroup, camera));
    RunPeopleCounting(param, {camera.strDeviceGUID}, begins, ends, reportType);
}

void CIntelligentSearchManager::SearchPeopleCountingData(unsigned int groupID, QVector<long> begins, QVector<long> ends,
                                                         int reportType)
{
    ClearPeopleCountingResults(SingleGroupMutiTime);
    SearchPeopleCountingParamStruct param;
    std::vector<std::string> guids;
    if (PeopleCountingSearch::CamerasOfGroups({groupID}, param, guids))
    {
        RunPeopleCounting(param, guids, begins, ends, reportType);
    }
}

void CIntelligentSearchManager::SearchPeopleCountingData(QVector<tessel::CameraStruct> cameras, long begin, long end,
                                                         int reportType)
{
    ClearPeopleCountingResults(MutiChannelSingleTime);
    if (StatisticsSearch::GroupModel() == nullptr)
    {
        return;
    }
    SearchPeopleCountingParamStruct param;
    for (const tessel::CameraStruct& camera : cameras)
    {
        param.vecCameras.append(qMakePair(kNoGroup, camera));
    }
    RunPeopleCounting(param, StatisticsSearch::DeviceGuids(cameras), {begin}, {end}, reportType);
}

void CIntelligentSearchManager::SearchPeopleCountingData(QVector<unsigned int> groupIDs, long begin, long end,
                                                         int reportType)
{
    ClearPeopleCountingResults(MutiGroupSingleTime);
    SearchPeopleCountingParamStruct param;
    std::vector<std::string> guids;
    if (PeopleCountingSearch::CamerasOfGroups(groupIDs, param, guids))
    {
        RunPeopleCounting(param, guids, {begin}, {end}, reportType);
    }
}

void CIntelligentSearchManager::ClearPeopleCountingResults(PeopleCountingModelType type)
{
    {
        zux::CMutexGuard guard(&m_mutex);
        m_vecPeopleCountingResults.clear();
    }
    m_ePeopleCountingType = type;
}

void CIntelligentSearchManager::RunPeopleCounting(SearchPeopleCountingParamStruct param,
                                                  const std::vector<std::string>& guids, const QVector<long>& begins,
                                                  const QVector<long>& ends, int reportType)
{
    param.vecBegins = begins;
    param.vecEnds = ends;
    param.nReportType = reportType;
    m_pLoginWaiter->MultiNoWaitLogin(guids);
    RunWait([this, param] { WaitForSearchPeopleCountingData(param); });
}

void CIntelligentSearchManager::WaitForSearchPeopleCountingData(SearchPeopleCountingParamStruct param)
{
    StatisticsSearch::WaitForLoginsAndPool(
        *m_pLoginWaiter, m_bLoginFinished, [&] { emit SignalPeopleCountingLoginFinished(param); }, m_vecPeopleCounting,
        m_bCancel);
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
    return StatisticsSearch::WaitForReusableController(
        m_vecPeopleCounting, m_bCancel, &PeopleCountingSearch::HoldsNoRecords,
        [this](const CSearchPeopleCountingDataController& controller)
        {
            QVector<PeopleCountingResultStruct> results;
            GetPeopleCountingData(results);
            return std::any_of(results.begin(), results.end(),
                               [&](const PeopleCountingResultStruct& result)
                               { return StatisticsSearch::SameKeys(m_ePeopleCountingType, result, controller); });
        },
        false);
}

void CIntelligentSearchManager::OnPeopleCountingLoginFinished(
    Tessel::CIntelligentSearchManager::SearchPeopleCountingParamStruct param)
{
    // The wait for a controller runs the event loop, which may remove a camera and free its copy. Always the
    // "professionalIntelligence" mode.
    PeopleCountingSearch::HandOut(
        param, false, [this] { return GetFreeSearchPeopleCountingDataController(); },
        [this] { return WaitForPeopleCountingController(); });
    m_bLoginFinished = false;
}

void CIntelligentSearchManager::OnSearchPeopleCountingSucc(unsigned int cameraID)
{
    zux::CMutexGuard guard(&m_mutex);
    StatisticsSearch::MergeSuccess(
        m_vecPeopleCounting, sender(), cameraID, m_vecPeopleCountingResults, &PeopleCountingSearch::ResultOf,
        [this](const PeopleCountingResultStruct& held, const PeopleCountingResultStruct& result)
        { return StatisticsSearch::RepeatsResult(m_ePeopleCountingType, held, result); });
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
    return StatisticsSearch::WaitForReusableController(
        m_vecFaceCapture, m_bCancel, &FaceCaptureSearch::HoldsNoRecords,
        [this](const CSearchFaceCaptureDataController& controller)
        {
            QVector<FaceCaptureResultStruct> results;
            GetFaceCaptureData(results);
            return std::any_of(results.begin(), results.end(),
                               [&](const FaceCaptureResultStruct& result)
                               { return StatisticsSearch::SameKeys(m_eFaceCaptureType, Keys(result), controller); });
        },
        false);
}

void CIntelligentSearchManager::OnFaceCaptureLoginFinished(
    Tessel::CFaceCaptureSearchManager::SearchFaceCaptureParamStruct param)
{
    FaceCaptureSearch::HandOut(
        param, false, [this] { return GetFreeSearchFaceCaptureDataController(); },
        [this] { return WaitForFaceCaptureController(); });
    m_bLoginFinished = false;
}

void CIntelligentSearchManager::OnSearchFaceCaptureSucc(unsigned int cameraID)
{
    zux::CMutexGuard guard(&m_mutex);
    StatisticsSearch::MergeSuccess(
        m_vecFaceCapture, sender(), cameraID, m_vecFaceCaptureResults, &FaceCaptureSearch::ResultOf,
        [this](const FaceCaptureResultStruct& held, const FaceCaptureResultStruct& result)
        { return StatisticsSearch::RepeatsResult(m_eFaceCaptureType, Keys(held), Keys(result)); });
}
} // namespace Tessel
