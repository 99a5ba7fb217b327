#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/SearchHeatMapDataController.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/SearchHeatMapDataCamera.h"

#include "controller/Plugin/ICamera.h"

#include <mutex>

namespace Tessel
{
CSearchHeatMapDataController::CSearchHeatMapDataController(QObject* parent)
    : CAbstractSearchIntelligentController(parent), m_pSource(new CSearchHeatMapDataCamera)
{
    std::lock_guard<std::mutex> lock(m_pSource->GetNotifyMutex());
    m_pSource->RegisterObserverLocked(this);
}

CSearchHeatMapDataController::~CSearchHeatMapDataController()
{
    m_pSource->InterruptSearch();
    m_pSource->ClearData();
    m_pCamera = nullptr;
    m_struCamera = tessel::CameraStruct();
    m_lBegin = -1;
    m_lEnd = -1;
    m_pSource->SyncUnregisterObserver(this);
    delete m_pSource;
}

bool CSearchHeatMapDataController::Interrupt()
{
    m_pSource->InterruptSearch();
    return true;
}

void CSearchHeatMapDataController::ClearData()
{
    m_pSource->ClearData();
}

void CSearchHeatMapDataController::Clear()
{
    Interrupt();
    ClearData();
    m_pCamera = nullptr;
    m_struCamera = tessel::CameraStruct();
    m_lBegin = -1;
    m_lEnd = -1;
}

QString CSearchHeatMapDataController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search data.");
}

bool CSearchHeatMapDataController::SearchHeatMapData(const tessel::ICamera* camera, long begin, long end,
                                                     int reportType)
{
    if (camera == nullptr)
    {
        return false;
    }
    Clear();
    m_pCamera = camera;
    m_struCamera = camera->ToStruct();
    m_lBegin = begin;
    m_lEnd = end;
    SearchHeatMapDataParam param;
    param.pCamera = camera;
    param.llBegin = begin;
    param.llEnd = end;
    param.nReportType = reportType;
    m_bSearching = m_pSource->SearchHeatMapData(param);
    if (!m_bSearching)
    {
        ReportRefusedStart(m_struCamera.uiCameraID, camera->GetCameraName());
    }
    return m_bSearching;
}

void CSearchHeatMapDataController::GetHeatMapData(HeatMapDataStruct& data) const
{
    data.Clear();
    if (m_bSearching)
    {
        return;
    }
    m_pSource->GetHeatMapData(data);
}
} // namespace Tessel
