#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/HeatMapSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/SearchHeatMapDataController.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsSearchCommon.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <zux/MutexGuard.h>

#include <string>
#include <vector>

namespace Tessel
{
using StatisticsSearch::kWaitStepMs;

CHeatMapSearchManager::CHeatMapSearchManager(QObject* parent)
    : QObject(parent), m_pLoginWaiter(new Vistrel::CDeviceLoginWaitManager(this))
{
    ZUX_MutexCreate(&m_resultsMutex);
    qRegisterMetaType<SearchHeatMapParamStruct>("SearchHeatMapParamStruct");
    qRegisterMetaType<SearchHeatMapParamStruct>("Tessel::CHeatMapSearchManager::SearchHeatMapParamStruct");
    connect(this, &CHeatMapSearchManager::SignalHeatMapLoginFinished, this,
            &CHeatMapSearchManager::OnHeatMapLoginFinished, Qt::AutoConnection);
}

CHeatMapSearchManager::~CHeatMapSearchManager()
{
    // The controllers are children, but they must go while the mutex still exists.
    qDeleteAll(m_vecControllers);
    m_vecControllers.clear();
    ZUX_MutexDestroy(&m_resultsMutex);
}

void CHeatMapSearchManager::SearchHeatMapData(QVector<tessel::CameraStruct> cameras, long begin, long end,
                                              int reportType)
{
    {
        zux::CMutexGuard guard(&m_resultsMutex);
        m_mapResults.clear();
    }
    const std::vector<std::string> guids = StatisticsSearch::DeviceGuids(cameras);
    if (!guids.empty())
    {
        m_pLoginWaiter->MultiNoWaitLogin(guids);
    }
    m_struPending.vecCameras = cameras;
    m_struPending.lBegin = begin;
    m_struPending.lEnd = end;
    m_struPending.nReportType = reportType;
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CHeatMapSearchManager::RunWaitTask, SLOT(OnCancelSearch()), OxelGUIToolkit::GetParentWindow(this),
        QString::fromLatin1(StatisticsSearch::kLoadingAnimation), tr("Searching..."));
}

void CHeatMapSearchManager::RunWaitTask()
{
    WaitForSearchHeatMapData(m_struPending);
}

void CHeatMapSearchManager::GetHeatMapData(QMap<unsigned int, HeatMapDataStruct>& data)
{
    data.clear();
    zux::CMutexGuard guard(&m_resultsMutex);
    data = m_mapResults;
}

CSearchHeatMapDataController* CHeatMapSearchManager::GetFreeSearchHeatMapDataController()
{
    return StatisticsSearch::IdleOrNewController(m_vecControllers, kMaxControllers,
                                                 [this]
                                                 {
                                                     auto* controller = new CSearchHeatMapDataController(this);
                                                     connect(controller, SIGNAL(SignalSearchSucc(const unsigned int)),
                                                             this, SLOT(OnSearchHeatMapSucc(const unsigned int)));
                                                     connect(controller, SIGNAL(SignalSearchFailed(const unsigned int)),
                                                             this, SLOT(OnSearchHeatMapFailed(const unsigned int)));
                                                     return controller;
                                                 });
}

void CHeatMapSearchManager::WaitForSearchHeatMapData(SearchHeatMapParamStruct param)
{
    m_pLoginWaiter->EmptyWaiteFunctionForMultiDevice();
    m_bDistributing = true;
    emit SignalHeatMapLoginFinished(param);
    StatisticsSearch::WaitWhile(m_bDistributing);
    StatisticsSearch::WaitForPool(m_vecControllers, m_bCancel);
}

void CHeatMapSearchManager::OnCancelSearch()
{
    m_bCancel = true;
}

void CHeatMapSearchManager::OnHeatMapLoginFinished(Tessel::CHeatMapSearchManager::SearchHeatMapParamStruct param)
{
    // Looked up again after every wait: the waits run the event loop, which may remove the camera or the model.
    const auto findCamera = [](unsigned int cameraID) -> tessel::ICamera*
    {
        CHeatMapCameraModel* model = OxelGUIToolkit::CObjectSingleton<CHeatMapCameraModel>::Current();
        return model != nullptr ? model->FindCameraByCameraID(cameraID) : nullptr;
    };
    if (OxelGUIToolkit::CObjectSingleton<CHeatMapCameraModel>::Current() != nullptr)
    {
        for (const tessel::CameraStruct& record : param.vecCameras)
        {
            if (findCamera(record.uiCameraID) == nullptr)
            {
                continue;
            }
            CSearchHeatMapDataController* controller = GetFreeSearchHeatMapDataController();
            while (controller == nullptr)
            {
                if (m_bCancel)
                {
                    m_bDistributing = false;
                    return;
                }
                if (m_vecControllers.isEmpty())
                {
                    OxelGUIToolkit::qWait(kWaitStepMs);
                    continue;
                }
                QMap<unsigned int, HeatMapDataStruct> results;
                GetHeatMapData(results);
                for (CSearchHeatMapDataController* candidate : m_vecControllers)
                {
                    const unsigned int id = candidate->GetCameraStruct().uiCameraID;
                    if (!candidate->IsSearching() && (results.contains(id) || m_vecFailedCameras.contains(id)))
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
            // Removed during the waits: not searched.
            tessel::ICamera* camera = findCamera(record.uiCameraID);
            if (camera != nullptr)
            {
                controller->SearchHeatMapData(camera, param.lBegin, param.lEnd, param.nReportType);
            }
        }
    }
    m_bDistributing = false;
}

void CHeatMapSearchManager::OnSearchHeatMapSucc(const unsigned int cameraID)
{
    zux::CMutexGuard guard(&m_resultsMutex);
    if (m_mapResults.contains(cameraID))
    {
        return;
    }
    for (CSearchHeatMapDataController* controller : m_vecControllers)
    {
        if (controller->GetCameraStruct().uiCameraID == cameraID)
        {
            HeatMapDataStruct data;
            controller->GetHeatMapData(data);
            m_mapResults.insert(cameraID, data);
            return;
        }
    }
}

void CHeatMapSearchManager::OnSearchHeatMapFailed(const unsigned int cameraID)
{
    m_vecFailedCameras.append(cameraID);
}
} // namespace Tessel
