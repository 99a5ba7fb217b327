#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/FaceCheckInSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/SearchFaceCheckInController.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <zux/MutexGuard.h>

namespace Tessel
{
namespace
{
const char kLoadingAnimation[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
constexpr int kWaitStepMs = 500;
} // namespace

CFaceCheckInSearchManager::CFaceCheckInSearchManager(QObject* parent)
    : QObject(parent), m_pController(new CSearchFaceCheckInController(this))
{
    ZUX_MutexCreate(&m_mutex);
    connect(this, &CFaceCheckInSearchManager::SignalSearchFaceCheckInFinished, this,
            &CFaceCheckInSearchManager::OnSearchFaceCheckIn);
    connect(m_pController, &CSearchFaceCheckInController::SignalSearchComplete, this,
            &CFaceCheckInSearchManager::OnSearchFaceCheckInSucc);
}

CFaceCheckInSearchManager::~CFaceCheckInSearchManager()
{
    // The controller is a child, but it must go while the mutex still exists.
    delete m_pController;
    m_pController = nullptr;
    ZUX_MutexDestroy(&m_mutex);
}

void CFaceCheckInSearchManager::SearchFaceCheckInResult(const tessel::ICamera* camera, SearchFaceCheckInInfo& info)
{
    m_struInfo = info;
    m_pCamera = camera;
    m_bCancel = false;
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CFaceCheckInSearchManager::WaitForSearchFaceCheckInData, OxelGUIToolkit::GetParentWindow(this),
        QString::fromLatin1(kLoadingAnimation), tr("Searching..."));
}

void CFaceCheckInSearchManager::WaitForSearchFaceCheckInData()
{
    m_bStartPending = true;
    emit SignalSearchFaceCheckInFinished();
    while (m_bStartPending)
    {
        OxelGUIToolkit::qWait(kWaitStepMs);
    }
    while (m_pController->IsSearching())
    {
        if (m_bCancel)
        {
            m_pController->Interrupt();
            emit SignalSearchFileInterrupt();
            break;
        }
        OxelGUIToolkit::qWait(kWaitStepMs);
    }
    m_bCancel = false;
}

void CFaceCheckInSearchManager::OnSearchFaceCheckIn()
{
    if (m_pCamera != nullptr && !m_pController->IsSearching())
    {
        m_pController->SearchFaceCheckInResult(m_pCamera, m_struInfo);
    }
    m_bStartPending = false;
}

void CFaceCheckInSearchManager::OnSearchFaceCheckInSucc()
{
    zux::CMutexGuard guard(&m_mutex);
    emit SignalSearchFileComplete();
}

void CFaceCheckInSearchManager::OnCancelSearch()
{
    m_bCancel = true;
}

QList<FaceCheckInMatch> CFaceCheckInSearchManager::GetFaceCheckInData(int first, int last) const
{
    return m_pController != nullptr ? m_pController->GetFaceCheckInData(first, last) : QList<FaceCheckInMatch>();
}

unsigned int CFaceCheckInSearchManager::GetImageSum() const
{
    return m_pController != nullptr ? m_pController->GetImageSum() : 0;
}

bool CFaceCheckInSearchManager::GetFDLib(const tessel::ICamera* camera, FaceDataLibrary& libraries) const
{
    return m_pController != nullptr && m_pController->GetFDLib(camera, libraries);
}

bool CFaceCheckInSearchManager::DownLoadDataByurl(unsigned char*& buffer, unsigned int& length,
                                                  const tessel::LoginParam& login, const std::string& url) const
{
    return m_pController != nullptr && m_pController->DownLoadDataByurl(buffer, length, login, url);
}

bool CFaceCheckInSearchManager::ExportSearchDataPackage(const tessel::ICamera* camera,
                                                        const SearchFaceCheckInInfo& info, std::string& url) const
{
    return m_pController != nullptr && m_pController->ExportSearchDataPackage(camera, info, url);
}
} // namespace Tessel
