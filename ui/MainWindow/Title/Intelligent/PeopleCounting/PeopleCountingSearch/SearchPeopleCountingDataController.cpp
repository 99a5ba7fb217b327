#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/SearchPeopleCountingDataController.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/SearchPeopleCountingDataCamera.h"

#include "controller/Plugin/ICamera.h"

#include <mutex>

namespace Tessel
{
CSearchPeopleCountingDataController::CSearchPeopleCountingDataController(QObject* parent)
    : CAbstractSearchIntelligentController(parent), m_pSource(new CSearchPeopleCountingDataCamera)
{
    std::lock_guard<std::mutex> lock(m_pSource->GetNotifyMutex());
    m_pSource->RegisterObserverLocked(this);
}

CSearchPeopleCountingDataController::~CSearchPeopleCountingDataController()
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

bool CSearchPeopleCountingDataController::Interrupt()
{
    m_pSource->InterruptSearch();
    return true;
}

void CSearchPeopleCountingDataController::ClearData()
{
    m_pSource->ClearData();
}

void CSearchPeopleCountingDataController::Clear()
{
    Interrupt();
    ClearData();
    m_pCamera = nullptr;
    m_struCamera = tessel::CameraStruct();
    m_lBegin = -1;
    m_lEnd = -1;
}

QString CSearchPeopleCountingDataController::GetSearchFailedUiInfo() const
{
    return tr("Failed to search data.");
}

bool CSearchPeopleCountingDataController::SearchPeopleCountingData(const tessel::ICamera* camera, long begin, long end,
                                                                   int reportType, unsigned int groupID, bool smart)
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
    SearchPeopleCountingDataParam param;
    param.pCamera = camera;
    param.llBegin = begin;
    param.llEnd = end;
    param.nReportType = reportType;
    param.bSmart = smart;
    m_bSearching = m_pSource->SearchPeopleCountingData(param);
    if (!m_bSearching)
    {
        ReportRefusedStart(m_struCamera.uiCameraID, camera->GetCameraName());
    }
    return m_bSearching;
}

void CSearchPeopleCountingDataController::GetPeopleCountingData(PeopleCountingDataStruct& data) const
{
    data.vecData.clear();
    if (m_bSearching)
    {
        return;
    }
    m_pSource->GetPeopleCountingData(data);
}
} // namespace Tessel
