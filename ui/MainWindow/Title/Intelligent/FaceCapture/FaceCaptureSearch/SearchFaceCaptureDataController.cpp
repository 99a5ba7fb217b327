#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataController.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/SearchFaceCaptureDataCamera.h"

#include <Tamber/Log.h>

#include <mutex>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "FaceCapture";
} // namespace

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
    m_struCamera = tessel::CameraStruct();
    m_lBegin = -1;
}

QString CSearchFaceCaptureDataController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search data.");
}

bool CSearchFaceCaptureDataController::SearchFaceCaptureData(const tessel::ICamera* /*camera*/, long /*begin*/,
                                                             long /*end*/, int /*reportType*/, unsigned int /*groupID*/,
                                                             bool /*flag*/)
{
    TLOG_WARN(kLogCategory, "The face capture statistics query is not built yet.");
    return false;
}

void CSearchFaceCaptureDataController::GetFaceCaptureData(FaceCaptureDataStruct& data) const
{
    m_pSource->GetFaceCaptureData(data);
}
} // namespace Tessel
