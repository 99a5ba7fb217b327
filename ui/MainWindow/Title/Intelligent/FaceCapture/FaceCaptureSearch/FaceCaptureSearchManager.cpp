#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/FaceCaptureSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataController.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsSearchCommon.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <zux/MutexGuard.h>

#include <QtWidgets/QWidget>

#include <algorithm>

namespace Tessel
{
CFaceCaptureSearchManager::CFaceCaptureSearchManager(QObject* parent)
    : QObject(parent), m_pLoginWaiter(new Vistrel::CDeviceLoginWaitManager(this))
{
    ZUX_MutexCreate(&m_resultsMutex);
    qRegisterMetaType<SearchFaceCaptureParamStruct>("SearchFaceCaptureParamStruct");
    qRegisterMetaType<SearchFaceCaptureParamStruct>("Tessel::CFaceCaptureSearchManager::SearchFaceCaptureParamStruct");
    connect(this, &CFaceCaptureSearchManager::SignalFaceCaptureLoginFinished, this,
            &CFaceCaptureSearchManager::OnFaceCaptureLoginFinished, Qt::AutoConnection);
}

CFaceCaptureSearchManager::~CFaceCaptureSearchManager()
{
    // The controllers are children, but they must go while the mutex still exists.
    qDeleteAll(m_vecControllers);
    m_vecControllers.clear();
    ZUX_MutexDestroy(&m_resultsMutex);
}

void CFaceCaptureSearchManager::SetParentWidget(QWidget* widget)
{
    if (widget != nullptr)
    {
        m_pParentWidget = widget;
    }
}

QWidget* CFaceCaptureSearchManager::GetParentWidget() const
{
    return m_pParentWidget.data();
}

void CFaceCaptureSearchManager::ClearResults()
{
    zux::CMutexGuard guard(&m_resultsMutex);
    m_vecResults.clear();
}

void CFaceCaptureSearchManager::SearchFaceCaptureData(const tessel::CameraStruct& camera, QVector<long> begins,
                                                      QVector<long> ends, int reportType, bool flag)
{
    ClearResults();
    SearchFaceCaptureParamStruct param;
    FaceCaptureSearchCameraStruct entry;
    entry.struCamera = camera;
    param.vecCameras.append(entry);
    // The camera's device is asked for even without a GUID: the waiter starts nothing for it.
    Run(param, {camera.strDeviceGUID}, begins, ends, reportType, flag);
}

void CFaceCaptureSearchManager::SearchFaceCaptureData(unsigned int groupID, QVector<long> begins, QVector<long> ends,
                                                      int reportType, bool flag)
{
    ClearResults();
    SearchFaceCaptureParamStruct param;
    std::vector<std::string> guids;
    if (CamerasOfGroups({groupID}, param, guids))
    {
        Run(param, guids, begins, ends, reportType, flag);
    }
}

void CFaceCaptureSearchManager::SearchFaceCaptureData(QVector<tessel::CameraStruct> cameras, long begin, long end,
                                                      int reportType, bool flag)
{
    ClearResults();
    if (StatisticsSearch::GroupModel() == nullptr)
    {
        return;
    }
    SearchFaceCaptureParamStruct param;
    for (const tessel::CameraStruct& camera : cameras)
    {
        FaceCaptureSearchCameraStruct entry;
        entry.struCamera = camera;
        param.vecCameras.append(entry);
    }
    Run(param, StatisticsSearch::DeviceGuids(cameras), {begin}, {end}, reportType, flag);
}

void CFaceCaptureSearchManager::SearchFaceCaptureData(QVector<unsigned int> groupIDs, long begin, long end,
                                                      int reportType, bool flag)
{
    ClearResults();
    SearchFaceCaptureParamStruct param;
    std::vector<std::string> guids;
    if (CamerasOfGroups(groupIDs, param, guids))
    {
        Run(param, guids, {begin}, {end}, reportType, flag);
    }
}

bool CFaceCaptureSearchManager::CamerasOfGroups(const QVector<unsigned int>& groupIDs,
                                                SearchFaceCaptureParamStruct& param,
                                                std::vector<std::string>& guids) const
{
    return StatisticsSearch::ForEachCameraOfGroups(
        groupIDs,
        [&param](unsigned int groupID, const tessel::ICamera& camera)
        {
            FaceCaptureSearchCameraStruct entry;
            entry.nGroupID = static_cast<int>(groupID);
            entry.struCamera = camera.ToStruct();
            param.vecCameras.append(entry);
        },
        guids);
}

void CFaceCaptureSearchManager::Run(SearchFaceCaptureParamStruct param, const std::vector<std::string>& guids,
                                    const QVector<long>& begins, const QVector<long>& ends, int reportType, bool flag)
{
    param.vecBegins = begins;
    param.vecEnds = ends;
    param.nReportType = reportType;
    param.bFlag = flag;
    // A cancel clicked after the last wait task ended, while its dialog was closing, belongs to that search.
    m_bCancel = false;
    m_pLoginWaiter->MultiNoWaitLogin(guids);
    m_struPending = param;
    StatisticsSearch::RunBehindWait(this, &CFaceCaptureSearchManager::RunWaitTask, GetParentWidget(),
                                    tr("Searching..."));
}

void CFaceCaptureSearchManager::RunWaitTask()
{
    WaitForSearchFaceCaptureData(m_struPending);
}

void CFaceCaptureSearchManager::GetFaceCaptureData(QVector<FaceCaptureResultStruct>& results)
{
    results.clear();
    zux::CMutexGuard guard(&m_resultsMutex);
    results = m_vecResults;
}

CSearchFaceCaptureDataController* CFaceCaptureSearchManager::GetFreeSearchFaceCaptureDataController()
{
    return StatisticsSearch::IdleOrNewController(m_vecControllers, kMaxControllers,
                                                 [this]
                                                 {
                                                     auto* controller = new CSearchFaceCaptureDataController(this);
                                                     connect(controller, SIGNAL(SignalSearchSucc(const unsigned int)),
                                                             this, SLOT(OnSearchFaceCaptureSucc(const unsigned int)));
                                                     return controller;
                                                 });
}

void CFaceCaptureSearchManager::WaitForSearchFaceCaptureData(SearchFaceCaptureParamStruct param)
{
    StatisticsSearch::WaitForLoginsAndPool(
        *m_pLoginWaiter, m_bLoginFinished, [&] { emit SignalFaceCaptureLoginFinished(param); }, m_vecControllers,
        m_bCancel);
}

void CFaceCaptureSearchManager::OnCancelSearch()
{
    m_bCancel = true;
}

CSearchFaceCaptureDataController* CFaceCaptureSearchManager::WaitForController()
{
    return StatisticsSearch::WaitForReusableController(
        m_vecControllers, m_bCancel, &FaceCaptureSearch::HoldsNoRecords,
        // Records are taken over only once they were merged.
        [this](const CSearchFaceCaptureDataController& controller)
        {
            QVector<FaceCaptureResultStruct> results;
            GetFaceCaptureData(results);
            const unsigned int cameraID = controller.GetCameraStruct().uiCameraID;
            return std::any_of(results.begin(), results.end(),
                               [cameraID](const FaceCaptureResultStruct& result)
                               { return result.uiCameraID == cameraID; });
        },
        false);
}

void CFaceCaptureSearchManager::OnFaceCaptureLoginFinished(
    Tessel::CFaceCaptureSearchManager::SearchFaceCaptureParamStruct param)
{
    // The wait for a controller runs the event loop, which may remove a camera and free its copy.
    FaceCaptureSearch::HandOut(
        param, param.bFlag, [this] { return GetFreeSearchFaceCaptureDataController(); },
        [this] { return WaitForController(); });
    m_bLoginFinished = false;
}

void CFaceCaptureSearchManager::OnSearchFaceCaptureSucc(const unsigned int cameraID)
{
    // The controller that reported holds this search's records, begin time and group: a camera searched over
    // several periods or in several groups is merged once per search.
    if (CSearchFaceCaptureDataController* reporter =
            StatisticsSearch::SucceededController(m_vecControllers, sender(), cameraID))
    {
        Merge(reporter, cameraID);
    }
}

void CFaceCaptureSearchManager::Merge(CSearchFaceCaptureDataController* controller, unsigned int cameraID)
{
    if (controller->IsSearching() || controller->GetCameraStruct().uiCameraID != cameraID)
    {
        return;
    }
    const FaceCaptureResultStruct result = FaceCaptureSearch::ResultOf(*controller, cameraID);
    zux::CMutexGuard guard(&m_resultsMutex);
    m_vecResults.append(result);
}

namespace FaceCaptureSearch
{
FaceCaptureResultStruct ResultOf(CSearchFaceCaptureDataController& controller, unsigned int cameraID)
{
    FaceCaptureResultStruct result;
    result.nGroupID = static_cast<int>(controller.GetGroupID());
    result.uiCameraID = cameraID;
    result.llBeginTime = controller.GetBeginTime();
    FaceCaptureDataStruct records;
    controller.GetFaceCaptureData(records);
    result.vecData = records.vecData;
    return result;
}

bool HoldsNoRecords(CSearchFaceCaptureDataController& controller)
{
    FaceCaptureDataStruct records;
    controller.GetFaceCaptureData(records);
    return records.vecData.isEmpty();
}
} // namespace FaceCaptureSearch
} // namespace Tessel
