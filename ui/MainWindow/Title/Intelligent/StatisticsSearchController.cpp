/*
 * Keeps one camera's statistics search tied to the source it observes. BeginSearch stops and
 * empties the previous search before it keeps the new camera and period, and StartedSearch then
 * records whether the source took the start. Teardown interrupts and clears first, then ends the
 * observation, and deletes the source last.
 */
#include "ui/MainWindow/Title/Intelligent/StatisticsSearchController.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <mutex>

namespace Tessel
{
CStatisticsSearchController::CStatisticsSearchController(QObject* parent, CIntelligentSearchData* source)
    : CAbstractSearchIntelligentController(parent), m_pSearchSource(source)
{
    std::lock_guard<std::mutex> lock(m_pSearchSource->GetNotifyMutex());
    m_pSearchSource->RegisterObserverLocked(this);
}

CStatisticsSearchController::~CStatisticsSearchController()
{
    m_pSearchSource->InterruptSearch();
    m_pSearchSource->ClearData();
    m_pCamera = nullptr;
    m_struCamera = tessel::CameraStruct();
    m_lBegin = -1;
    m_lEnd = -1;
    m_pSearchSource->SyncUnregisterObserver(this);
    delete m_pSearchSource;
}

bool CStatisticsSearchController::Interrupt()
{
    m_pSearchSource->InterruptSearch();
    return true;
}

void CStatisticsSearchController::ClearData()
{
    m_pSearchSource->ClearData();
}

void CStatisticsSearchController::Clear()
{
    Interrupt();
    ClearData();
    m_pCamera = nullptr;
    m_struCamera = tessel::CameraStruct();
    m_lBegin = -1;
    m_lEnd = -1;
}

bool CStatisticsSearchController::BeginSearch(const tessel::ICamera* camera, long begin, long end)
{
    if (camera == nullptr)
    {
        return false;
    }
    // Has to come before the assignments: Clear resets the camera to null and the period to -1,
    // and would wipe the new values.
    Clear();
    m_pCamera = camera;
    m_struCamera = camera->ToStruct();
    m_lBegin = begin;
    m_lEnd = end;
    return true;
}

// Expects a successful BeginSearch before it, since a refused start reads the name through
// m_pCamera, which Clear leaves null.
bool CStatisticsSearchController::StartedSearch(bool started)
{
    m_bSearching = started;
    if (!started)
    {
        ReportRefusedStart(m_struCamera.uiCameraID, m_pCamera->GetCameraName());
    }
    return started;
}
} // namespace Tessel
