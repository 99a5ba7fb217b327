#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/FaceCaptureSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataController.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsSearchCommon.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/PublicClientController.h>
#include <zux/MutexGuard.h>

#include <QtWidgets/QWidget>

namespace Tessel
{
using StatisticsSearch::kWaitStepMs;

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
    param.vecBegins = begins;
    param.vecEnds = ends;
    param.nReportType = reportType;
    param.bFlag = flag;
    // The camera's device is asked for even without a GUID: the waiter starts nothing for it.
    Run(param, {camera.strDeviceGUID});
}

void CFaceCaptureSearchManager::SearchFaceCaptureData(unsigned int groupID, QVector<long> begins, QVector<long> ends,
                                                      int reportType, bool flag)
{
    ClearResults();
    SearchFaceCaptureParamStruct param;
    std::vector<std::string> guids;
    if (!CamerasOfGroups({groupID}, param, guids))
    {
        return;
    }
    param.vecBegins = begins;
    param.vecEnds = ends;
    param.nReportType = reportType;
    param.bFlag = flag;
    Run(param, guids);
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
    const std::vector<std::string> guids = StatisticsSearch::DeviceGuids(cameras);
    param.vecBegins = {begin};
    param.vecEnds = {end};
    param.nReportType = reportType;
    param.bFlag = flag;
    Run(param, guids);
}

void CFaceCaptureSearchManager::SearchFaceCaptureData(QVector<unsigned int> groupIDs, long begin, long end,
                                                      int reportType, bool flag)
{
    ClearResults();
    SearchFaceCaptureParamStruct param;
    std::vector<std::string> guids;
    if (!CamerasOfGroups(groupIDs, param, guids))
    {
        return;
    }
    param.vecBegins = {begin};
    param.vecEnds = {end};
    param.nReportType = reportType;
    param.bFlag = flag;
    Run(param, guids);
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

void CFaceCaptureSearchManager::Run(const SearchFaceCaptureParamStruct& param, const std::vector<std::string>& guids)
{
    // A cancel clicked after the last wait task ended, while its dialog was closing, belongs to that search.
    m_bCancel = false;
    m_pLoginWaiter->MultiNoWaitLogin(guids);
    m_struPending = param;
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CFaceCaptureSearchManager::RunWaitTask, SLOT(OnCancelSearch()), GetParentWidget(),
        QString::fromLatin1(StatisticsSearch::kLoadingAnimation), tr("Searching..."));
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
    m_pLoginWaiter->EmptyWaiteFunctionForMultiDevice();
    m_bLoginFinished = true;
    emit SignalFaceCaptureLoginFinished(param);
    StatisticsSearch::WaitWhile(m_bLoginFinished);
    StatisticsSearch::WaitForPool(m_vecControllers, m_bCancel);
}

void CFaceCaptureSearchManager::OnCancelSearch()
{
    m_bCancel = true;
}

CSearchFaceCaptureDataController* CFaceCaptureSearchManager::WaitForController()
{
    for (;;)
    {
        if (m_bCancel)
        {
            return nullptr;
        }
        if (m_vecControllers.isEmpty())
        {
            OxelGUIToolkit::qWait(kWaitStepMs);
            continue;
        }
        CSearchFaceCaptureDataController* chosen = nullptr;
        CSearchFaceCaptureDataController* candidate = nullptr;
        QVector<FaceCaptureResultStruct> results;
        GetFaceCaptureData(results);
        for (CSearchFaceCaptureDataController* controller : m_vecControllers)
        {
            if (controller->IsSearching())
            {
                continue;
            }
            FaceCaptureDataStruct records;
            controller->GetFaceCaptureData(records);
            if (records.vecData.isEmpty())
            {
                chosen = controller;
                break;
            }
            // Records are taken over only once they were merged.
            const unsigned int cameraID = controller->GetCameraStruct().uiCameraID;
            for (const FaceCaptureResultStruct& result : results)
            {
                if (result.uiCameraID == cameraID)
                {
                    candidate = controller;
                    break;
                }
            }
        }
        if (chosen != nullptr)
        {
            return chosen;
        }
        OxelGUIToolkit::qWait(kWaitStepMs);
        if (candidate != nullptr)
        {
            return candidate;
        }
    }
}

void CFaceCaptureSearchManager::OnFaceCaptureLoginFinished(
    Tessel::CFaceCaptureSearchManager::SearchFaceCaptureParamStruct param)
{
    const auto findCamera = [](unsigned int cameraID) -> const tessel::ICamera*
    {
        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        return facade != nullptr ? facade->GetICameraByID(cameraID) : nullptr;
    };
    for (int period = 0; period < param.vecBegins.size() && period < param.vecEnds.size(); ++period)
    {
        for (const FaceCaptureSearchCameraStruct& entry : param.vecCameras)
        {
            const tessel::ICamera* camera = findCamera(entry.struCamera.uiCameraID);
            if (camera == nullptr)
            {
                continue;
            }
            CSearchFaceCaptureDataController* controller = GetFreeSearchFaceCaptureDataController();
            if (controller == nullptr)
            {
                controller = WaitForController();
                if (controller == nullptr)
                {
                    m_bLoginFinished = false;
                    return;
                }
                // The wait ran the event loop, which may have removed the camera and freed its copy: looked up again.
                camera = findCamera(entry.struCamera.uiCameraID);
                if (camera == nullptr)
                {
                    continue;
                }
            }
            controller->SearchFaceCaptureData(camera, param.vecBegins.at(period), param.vecEnds.at(period),
                                              param.nReportType, static_cast<unsigned int>(entry.nGroupID),
                                              param.bFlag);
        }
    }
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
    FaceCaptureResultStruct result;
    result.nGroupID = static_cast<int>(controller->GetGroupID());
    result.uiCameraID = cameraID;
    result.llBeginTime = controller->GetBeginTime();
    FaceCaptureDataStruct records;
    controller->GetFaceCaptureData(records);
    result.vecData = records.vecData;
    zux::CMutexGuard guard(&m_resultsMutex);
    m_vecResults.append(result);
}
} // namespace Tessel
