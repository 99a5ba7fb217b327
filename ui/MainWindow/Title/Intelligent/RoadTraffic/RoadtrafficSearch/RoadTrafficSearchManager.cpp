#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch/RoadTrafficSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch/SearchRoadTrafficDataController.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsSearchCommon.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/PublicClientController.h>
#include <zux/MutexGuard.h>

namespace Tessel
{
CRoadTrafficSearchManager::CRoadTrafficSearchManager(QObject* parent)
    : QObject(parent),
      m_pController(new CSearchRoadTrafficDataController(this)),
      m_pLoginWaiter(new Vistrel::CDeviceLoginWaitManager(this))
{
    ZUX_MutexCreate(&m_resultMutex);
    // The reference argument is copied by a queued connection only under this name.
    qRegisterMetaType<SearchRoadTrafficParamStruct>("SearchRoadTrafficParamStruct&");
    connect(this, SIGNAL(SignalRoadTrafficLoginFinished(SearchRoadTrafficParamStruct&)), this,
            SLOT(OnRoadTrafficLoginFinished(SearchRoadTrafficParamStruct&)), Qt::AutoConnection);
    connect(m_pController, SIGNAL(SignalSearchSucc(const unsigned int)), this, SLOT(OnSearchRoadTrafficSucc()));
}

CRoadTrafficSearchManager::~CRoadTrafficSearchManager()
{
    // The controller is a child, but it must go while the mutex still exists.
    delete m_pController;
    m_pController = nullptr;
    ZUX_MutexDestroy(&m_resultMutex);
}

void CRoadTrafficSearchManager::SearchRoadTrafficData(const tessel::CameraStruct& camera, long begin, long end,
                                                      int searchType, const std::string& plate, int province)
{
    {
        zux::CMutexGuard guard(&m_resultMutex);
        m_struResult.Clear();
    }
    // A cancel clicked after the last wait task ended, while its dialog was closing, belongs to that search.
    m_bCancel = false;
    m_pLoginWaiter->NoWaitLogin(camera.strDeviceGUID);
    m_struPending.struCamera = camera;
    m_struPending.tBegin = static_cast<time_t>(begin);
    m_struPending.tEnd = static_cast<time_t>(end);
    m_struPending.nSearchType = searchType;
    m_struPending.strPlate = plate;
    m_struPending.nProvince = province;
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CRoadTrafficSearchManager::RunWaitTask, SLOT(OnCancelSearch()), OxelGUIToolkit::GetParentWindow(this),
        QString::fromLatin1(StatisticsSearch::kLoadingAnimation), tr("Searching..."));
}

void CRoadTrafficSearchManager::RunWaitTask()
{
    SearchRoadTrafficParamStruct param = m_struPending;
    WaitForSearchRoadTrafficData(param);
}

void CRoadTrafficSearchManager::GetRoadTrafficData(RoadTrafficDataStruct& data)
{
    data.Clear();
    zux::CMutexGuard guard(&m_resultMutex);
    data = m_struResult;
}

void CRoadTrafficSearchManager::WaitForSearchRoadTrafficData(SearchRoadTrafficParamStruct& param)
{
    m_pLoginWaiter->EmptyWaiteFunction();
    m_bLoginFinished = true;
    emit SignalRoadTrafficLoginFinished(param);
    StatisticsSearch::WaitWhile(m_bLoginFinished);
    StatisticsSearch::WaitForController(*m_pController, m_bCancel);
    m_bCancel = false;
}

void CRoadTrafficSearchManager::OnRoadTrafficLoginFinished(SearchRoadTrafficParamStruct& param)
{
    CPublicClientController* client = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    tessel::ICamera* camera = client != nullptr ? client->GetICameraByID(param.struCamera.uiCameraID) : nullptr;
    if (camera != nullptr && !m_pController->IsSearching())
    {
        m_pController->SearchRoadTrafficData(camera, static_cast<long>(param.tBegin), static_cast<long>(param.tEnd),
                                             param.nSearchType, param.strPlate, param.nProvince);
    }
    m_bLoginFinished = false;
}

void CRoadTrafficSearchManager::OnSearchRoadTrafficSucc()
{
    zux::CMutexGuard guard(&m_resultMutex);
    RoadTrafficDataStruct data;
    m_pController->GetRoadTrafficData(data);
    m_struResult.vecPictures = data.vecPictures;
    m_struResult.nLoginID = data.nLoginID;
}

void CRoadTrafficSearchManager::OnCancelSearch()
{
    m_bCancel = true;
}
} // namespace Tessel
