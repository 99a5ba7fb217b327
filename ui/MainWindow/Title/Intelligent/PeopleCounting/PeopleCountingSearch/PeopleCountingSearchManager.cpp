#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/SearchPeopleCountingDataController.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsSearchCommon.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <Vistrel/DeviceLoginWaitManager.h>
#include <zux/MutexGuard.h>

#include <QtWidgets/QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace Tessel
{
namespace
{
constexpr unsigned int kNoGroup = 0xFFFFFFFFu;
} // namespace

CPeopleCountingSearchManager::CPeopleCountingSearchManager(QObject* parent)
    : QObject(parent), m_pLoginWaiter(new Vistrel::CDeviceLoginWaitManager(this))
{
    ZUX_MutexCreate(&m_resultsMutex);
    qRegisterMetaType<SearchPeopleCountingParamStruct>("SearchPeopleCountingParamStruct");
    qRegisterMetaType<SearchPeopleCountingParamStruct>(
        "Tessel::CPeopleCountingSearchManager::SearchPeopleCountingParamStruct");
    connect(this, &CPeopleCountingSearchManager::SignalPeopleCountingLoginFinished, this,
            &CPeopleCountingSearchManager::OnPeopleCountingLoginFinished, Qt::AutoConnection);
}

CPeopleCountingSearchManager::~CPeopleCountingSearchManager()
{
    // The controllers are children, but they must go while the mutex still exists.
    qDeleteAll(m_vecControllers);
    m_vecControllers.clear();
    ZUX_MutexDestroy(&m_resultsMutex);
}

void CPeopleCountingSearchManager::ClearResults()
{
    zux::CMutexGuard guard(&m_resultsMutex);
    m_vecResults.clear();
}

void CPeopleCountingSearchManager::SearchPeopleCountingData(tessel::CameraStruct& camera, QVector<long> begins,
                                                            QVector<long> ends, int reportType, bool smart)
{
    ClearResults();
    m_eSearchType = SingleChannelMutiTime;
    SearchPeopleCountingParamStruct param;
    param.vecCameras.append(qMakePair(kNoGroup, camera));
    // The camera's device is asked for even without a GUID: the waiter starts nothing for it.
    Run(param, {camera.strDeviceGUID}, begins, ends, reportType, smart);
}

void CPeopleCountingSearchManager::SearchPeopleCountingData(unsigned int groupID, QVector<long> begins,
                                                            QVector<long> ends, int reportType, bool smart)
{
    ClearResults();
    m_eSearchType = SingleGroupMutiTime;
    SearchPeopleCountingParamStruct param;
    std::vector<std::string> guids;
    if (PeopleCountingSearch::CamerasOfGroups({groupID}, param, guids))
    {
        Run(param, guids, begins, ends, reportType, smart);
    }
}

void CPeopleCountingSearchManager::SearchPeopleCountingData(QVector<tessel::CameraStruct> cameras, long begin, long end,
                                                            int reportType, bool smart)
{
    ClearResults();
    m_eSearchType = MutiChannelSingleTime;
    if (StatisticsSearch::GroupModel() == nullptr)
    {
        return;
    }
    SearchPeopleCountingParamStruct param;
    for (const tessel::CameraStruct& camera : cameras)
    {
        param.vecCameras.append(qMakePair(kNoGroup, camera));
    }
    Run(param, StatisticsSearch::DeviceGuids(cameras), {begin}, {end}, reportType, smart);
}

void CPeopleCountingSearchManager::SearchPeopleCountingData(QVector<unsigned int> groupIDs, long begin, long end,
                                                            int reportType, bool smart)
{
    ClearResults();
    m_eSearchType = MutiGroupSingleTime;
    SearchPeopleCountingParamStruct param;
    std::vector<std::string> guids;
    if (PeopleCountingSearch::CamerasOfGroups(groupIDs, param, guids))
    {
        Run(param, guids, {begin}, {end}, reportType, smart);
    }
}

void CPeopleCountingSearchManager::Run(SearchPeopleCountingParamStruct param, const std::vector<std::string>& guids,
                                       const QVector<long>& begins, const QVector<long>& ends, int reportType,
                                       bool smart)
{
    param.vecBegins = begins;
    param.vecEnds = ends;
    param.nReportType = reportType;
    param.bSmart = smart;
    // A cancel clicked after the last wait task ended, while its dialog was closing, belongs to that search.
    m_bCancel = false;
    m_pLoginWaiter->MultiNoWaitLogin(guids);
    m_struPending = param;
    StatisticsSearch::RunBehindWait(this, &CPeopleCountingSearchManager::RunWaitTask, GetParentWidget(),
                                    tr("Searching..."));
}

void CPeopleCountingSearchManager::RunWaitTask()
{
    WaitForSearchPeopleCountingData(m_struPending);
}

void CPeopleCountingSearchManager::GetPeopleCountingData(QVector<PeopleCountingResultStruct>& data)
{
    data.clear();
    zux::CMutexGuard guard(&m_resultsMutex);
    data = m_vecResults;
}

void CPeopleCountingSearchManager::SetParentWidget(QWidget* widget)
{
    if (widget != nullptr)
    {
        m_pParentWidget = widget;
    }
}

QWidget* CPeopleCountingSearchManager::GetParentWidget() const
{
    return m_pParentWidget.data();
}

CSearchPeopleCountingDataController* CPeopleCountingSearchManager::GetFreeSearchPeopleCountingDataController()
{
    return StatisticsSearch::IdleOrNewController(m_vecControllers, kMaxControllers,
                                                 [this]
                                                 {
                                                     auto* controller = new CSearchPeopleCountingDataController(this);
                                                     connect(controller, SIGNAL(SignalSearchSucc(const unsigned int)),
                                                             this,
                                                             SLOT(OnSearchPeopleCountingSucc(const unsigned int)));
                                                     return controller;
                                                 });
}

void CPeopleCountingSearchManager::WaitForSearchPeopleCountingData(SearchPeopleCountingParamStruct param)
{
    StatisticsSearch::WaitForLoginsAndPool(
        *m_pLoginWaiter, m_bLoginFinished, [&] { emit SignalPeopleCountingLoginFinished(param); }, m_vecControllers,
        m_bCancel);
}

void CPeopleCountingSearchManager::OnCancelSearch()
{
    m_bCancel = true;
}

CSearchPeopleCountingDataController* CPeopleCountingSearchManager::WaitForController()
{
    return StatisticsSearch::WaitForReusableController(
        m_vecControllers, m_bCancel, &PeopleCountingSearch::HoldsNoRecords,
        [this](const CSearchPeopleCountingDataController& controller)
        {
            QVector<PeopleCountingResultStruct> results;
            GetPeopleCountingData(results);
            return std::any_of(results.begin(), results.end(),
                               [&](const PeopleCountingResultStruct& result)
                               { return StatisticsSearch::SameKeys(m_eSearchType, result, controller); });
        },
        true);
}

void CPeopleCountingSearchManager::OnPeopleCountingLoginFinished(
    Tessel::CPeopleCountingSearchManager::SearchPeopleCountingParamStruct param)
{
    // The wait for a controller runs the event loop, which may remove a camera.
    PeopleCountingSearch::HandOut(
        param, param.bSmart, [this] { return GetFreeSearchPeopleCountingDataController(); },
        [this] { return WaitForController(); });
    m_bLoginFinished = false;
}

void CPeopleCountingSearchManager::OnSearchPeopleCountingSucc(const unsigned int cameraID)
{
    zux::CMutexGuard guard(&m_resultsMutex);
    // The controller that reported: an earlier one of the camera whose search failed holds no records.
    StatisticsSearch::MergeSuccess(
        m_vecControllers, sender(), cameraID, m_vecResults, &PeopleCountingSearch::ResultOf,
        [this](const PeopleCountingResultStruct& held, const PeopleCountingResultStruct& result)
        { return StatisticsSearch::RepeatsResult(m_eSearchType, held, result); });
}

namespace PeopleCountingSearch
{
PeopleCountingResultStruct ResultOf(CSearchPeopleCountingDataController& controller, unsigned int cameraID)
{
    PeopleCountingResultStruct result;
    controller.GetPeopleCountingData(result.struData);
    result.uiGroupID = controller.GetGroupID();
    result.uiCameraID = cameraID;
    result.llBeginTime = controller.GetBeginTime();
    return result;
}

bool HoldsNoRecords(CSearchPeopleCountingDataController& controller)
{
    PeopleCountingDataStruct records;
    controller.GetPeopleCountingData(records);
    return records.vecData.isEmpty();
}
} // namespace PeopleCountingSearch
} // namespace Tessel
