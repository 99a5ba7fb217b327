#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch/SearchRoadTrafficDataController.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch/SearchRoadTrafficDataCamera.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <mutex>

namespace Tessel
{
CSearchRoadTrafficDataController::CSearchRoadTrafficDataController(QObject* parent)
    : CAbstractSearchIntelligentController(parent), m_pSource(new CSearchRoadTrafficDataCamera)
{
    std::lock_guard<std::mutex> lock(m_pSource->GetNotifyMutex());
    m_pSource->RegisterObserverLocked(this);
}

CSearchRoadTrafficDataController::~CSearchRoadTrafficDataController()
{
    m_pSource->InterruptSearch();
    ClearData();
    m_pCamera = nullptr;
    m_struCamera = tessel::CameraStruct();
    m_pSource->SyncUnregisterObserver(this);
    delete m_pSource;
}

bool CSearchRoadTrafficDataController::Interrupt()
{
    m_pSource->InterruptSearch();
    return true;
}

void CSearchRoadTrafficDataController::ClearData()
{
    m_pSource->ClearData();
}

void CSearchRoadTrafficDataController::Clear()
{
    Interrupt();
    ClearData();
    m_pCamera = nullptr;
    m_struCamera = tessel::CameraStruct();
}

QString CSearchRoadTrafficDataController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search data.");
}

bool CSearchRoadTrafficDataController::SearchRoadTrafficData(const tessel::ICamera* camera, long begin, long end,
                                                             int searchType, const std::string& plate, int province)
{
    if (camera == nullptr)
    {
        return false;
    }
    Clear();
    m_pCamera = camera;
    m_struCamera = camera->ToStruct();
    auto* source = dynamic_cast<CSearchRoadTrafficDataCamera*>(m_pSource);
    if (source == nullptr)
    {
        return false;
    }
    SearchRoadTrafficDataParam param;
    param.pCamera = camera;
    param.tBegin = static_cast<time_t>(begin);
    param.tEnd = static_cast<time_t>(end);
    param.nSearchType = searchType;
    param.strPlate = plate;
    param.nProvince = province;
    m_bSearching = source->SearchRoadTrafficData(param);
    if (!m_bSearching)
    {
        ReportRefusedStart(m_struCamera.uiCameraID, camera->GetCameraName());
    }
    return m_bSearching;
}

void CSearchRoadTrafficDataController::GetRoadTrafficData(RoadTrafficDataStruct& data) const
{
    data.Clear();
    auto* source = dynamic_cast<const CSearchRoadTrafficDataCamera*>(m_pSource);
    if (source == nullptr || m_bSearching)
    {
        return;
    }
    source->GetRoadTrafficData(data);
}
} // namespace Tessel
