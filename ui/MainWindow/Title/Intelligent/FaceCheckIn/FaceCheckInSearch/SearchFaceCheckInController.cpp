#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/SearchFaceCheckInController.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/SearchFaceCheckInCamera.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <mutex>

namespace Tessel
{
CSearchFaceCheckInController::CSearchFaceCheckInController(QObject* parent)
    : CAbstractSearchIntelligentController(parent), m_pSource(new CSearchFaceCheckInCamera)
{
    std::lock_guard<std::mutex> lock(m_pSource->GetNotifyMutex());
    m_pSource->RegisterObserverLocked(this);
}

CSearchFaceCheckInController::~CSearchFaceCheckInController()
{
    m_pSource->InterruptSearch();
    m_pSource->ClearData();
    m_pCamera = nullptr;
    m_struCamera = tessel::CameraStruct();
    m_pSource->SyncUnregisterObserver(this);
    delete m_pSource;
}

bool CSearchFaceCheckInController::Interrupt()
{
    m_pSource->InterruptSearch();
    return true;
}

void CSearchFaceCheckInController::ClearData()
{
    m_pSource->ClearData();
}

void CSearchFaceCheckInController::Clear()
{
    Interrupt();
    ClearData();
    m_pCamera = nullptr;
    m_struCamera = tessel::CameraStruct();
}

QString CSearchFaceCheckInController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search data.");
}

bool CSearchFaceCheckInController::SearchFaceCheckInResult(const tessel::ICamera* camera,
                                                           const SearchFaceCheckInInfo& info)
{
    if (camera == nullptr)
    {
        return false;
    }
    Clear();
    m_pCamera = camera;
    m_struCamera = camera->ToStruct();
    m_bSearching = m_pSource->SearchFaceCheckInResult(camera, info);
    if (!m_bSearching)
    {
        ReportRefusedStart(m_struCamera.uiCameraID, camera->GetCameraName());
    }
    return m_bSearching;
}

QList<FaceCheckInMatch> CSearchFaceCheckInController::GetFaceCheckInData(int first, int last) const
{
    return first < 0 || last < 0
               ? QList<FaceCheckInMatch>()
               : m_pSource->GetFaceCheckInData(static_cast<unsigned int>(first), static_cast<unsigned int>(last));
}

unsigned int CSearchFaceCheckInController::GetImageSum() const
{
    return m_pSource->GetSearchTotalNum();
}

bool CSearchFaceCheckInController::GetFDLib(const tessel::ICamera* camera, FaceDataLibrary& libraries) const
{
    return CSearchFaceCheckInCamera::GetFDLib(camera, libraries);
}

bool CSearchFaceCheckInController::DownLoadDataByurl(unsigned char*& buffer, unsigned int& length,
                                                     const tessel::LoginParam& login, const std::string& url) const
{
    return CSearchFaceCheckInCamera::DownLoadDataByurl(buffer, length, login, url);
}

bool CSearchFaceCheckInController::ExportSearchDataPackage(const tessel::ICamera* camera,
                                                           const SearchFaceCheckInInfo& info, std::string& url) const
{
    return m_pSource->ExportSearchDataPackage(camera, info, url);
}
} // namespace Tessel
