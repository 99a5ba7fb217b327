#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataController.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataCamera.h"

#include "controller/Plugin/ICamera.h"

#include <mutex>

namespace Tessel
{
CSearchFaceCaptureDataController::CSearchFaceCaptureDataController(QObject* parent)
    : CAbstractSearchIntelligentController(parent), m_pSource(new CSearchFaceCaptureDataCamera)
{
    std::lock_guard<std::mutex> lock(m_pSource->GetNotifyMutex());
    m_pSource->RegisterObserverLocked(this);
}

CSearchFaceCaptureDataController::~CSearchFaceCaptureDataController()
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

bool CSearchFaceCaptureDataController::Interrupt()
{
    m_pSource->InterruptSearch();
    return true;
}

void CSearchFaceCaptureDataController::ClearData()
{
    m_pSource->ClearData();
}

void CSearchFaceCaptureDataController::Clear()
{
    Interrupt();
    ClearData();
    m_pCamera = nullptr;
    m_struCamera = tessel::CameraStruct();
    m_lBegin = -1;
    m_lEnd = -1;
}

QString CSearchFaceCaptureDataController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search data.");
}

bool CSearchFaceCaptureDataController::SearchFaceCaptureData(const tessel::ICamera* camera, long begin, long end,
                                                             int reportType, unsigned int groupID, bool flag)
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
    m_uiGroupID = groupID;
    SearchFaceCaptureDataParam param;
    param.pCamera = camera;
    param.lBegin = begin;
    param.lEnd = end;
    param.nReportType = reportType;
    param.bFlag = flag;
    m_bSearching = m_pSource->SearchFaceCaptureData(param);
    if (!m_bSearching)
    {
        ReportRefusedStart(m_struCamera.uiCameraID, camera->GetCameraName());
    }
    return m_bSearching;
}

void CSearchFaceCaptureDataController::GetFaceCaptureData(FaceCaptureDataStruct& data) const
{
    data.vecData.clear();
    if (m_bSearching)
    {
        return;
    }
    m_pSource->GetFaceCaptureData(data);
}
} // namespace Tessel
