#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDSearchManager.h"

#include "playwindow/controller/Playback/SearchHFPDImageFileController.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>

#include <QtWidgets/QWidget>

namespace tessel
{
namespace
{
constexpr int kPollMs = 500;
const char* const kLoading = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
} // namespace

CHFPDSearchManager::CHFPDSearchManager(QObject* parent)
    : QObject(parent), m_pController(new OxelPlayWindow::CSearchHFPDImageFileController(this))
{
    connect(m_pController, &OxelPlayWindow::CSearchHFPDImageFileController::SignalSearchFileStart, this,
            &CHFPDSearchManager::SignalSearchFileStart);
    connect(m_pController, &OxelPlayWindow::CSearchHFPDImageFileController::SignalSearchFileComplete, this,
            &CHFPDSearchManager::SignalSearchFileComplete);
}

CHFPDSearchManager::~CHFPDSearchManager() = default;

bool CHFPDSearchManager::GetTaskHFPDCap(Rekmo::HFPDCap& cap, unsigned int& count, const tessel::IAbstractDevice* device)
{
    return m_pController->GetTaskHFPDCap(cap, count, device);
}

bool CHFPDSearchManager::CreatHFPDSearchTask(const tessel::ICamera* camera, Rekmo::SearchHFPDSearchTaskParam param,
                                             std::string& taskID)
{
    return m_pController->CreatHFPDSearchTask(camera, std::move(param), taskID);
}

bool CHFPDSearchManager::CreatHFPDCollisionTask(Rekmo::HFPDCollisionInputData data, std::string& taskID,
                                                const tessel::ICamera* camera, const tessel::IAbstractDevice* device)
{
    return m_pController->CreatHFPDCollisionTask(std::move(data), taskID, camera, device);
}

bool CHFPDSearchManager::GetHFPDTaskProgress(std::string taskID, int& progress, const tessel::ICamera* camera,
                                             const tessel::IAbstractDevice* device)
{
    return m_pController->GetHFPDTaskProgress(std::move(taskID), progress, camera, device);
}

bool CHFPDSearchManager::PauseHFPDTask(std::string taskID, const tessel::ICamera* camera,
                                       const tessel::IAbstractDevice* device)
{
    return m_pController->PauseHFPDTask(std::move(taskID), camera, device);
}

bool CHFPDSearchManager::ResumeHFPDTask(std::string taskID, const tessel::ICamera* camera,
                                        const tessel::IAbstractDevice* device)
{
    return m_pController->ResumeHFPDTask(std::move(taskID), camera, device);
}

bool CHFPDSearchManager::DeleteHFPDTask(std::string taskID, const tessel::ICamera* camera,
                                        const tessel::IAbstractDevice* device)
{
    return m_pController->DeleteHFPDTask(std::move(taskID), camera, device);
}

bool CHFPDSearchManager::CancelHFPDTask(std::string taskID, const tessel::ICamera* camera,
                                        const tessel::IAbstractDevice* device)
{
    return m_pController->CancelHFPDTask(std::move(taskID), camera, device);
}

std::vector<Rekmo::HFPDCollisionTaskInfo>
CHFPDSearchManager::GetHFPDCollisionTask(const tessel::IAbstractDevice* device)
{
    return m_pController->GetHFPDCollisionTask(device);
}

void CHFPDSearchManager::SearchTaskHFPDResult(Rekmo::HFPDSearchTask task, const tessel::ICamera* camera,
                                              const tessel::IAbstractDevice* device)
{
    if (camera == nullptr && device == nullptr)
    {
        return;
    }
    m_pActiveController = m_pController;
    m_bSearching = true;
    m_pController->Clear();
    // A refused start announces itself through the controller's failure signal.
    m_pController->SearchTaskHFPDResult(std::move(task), camera, device);
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CHFPDSearchManager::WaitForImageSearch, m_pParentWidget.data(), QString::fromLatin1(kLoading),
        tr("Searching..."));
    m_bSearching = false;
}

void CHFPDSearchManager::WaitForImageSearch()
{
    while (m_pActiveController->IsSearching())
    {
        if (m_bCancel)
        {
            m_pActiveController->Interrupt();
            break;
        }
        OxelGUIToolkit::qWait(kPollMs);
    }
    m_bCancel = false;
}

unsigned int CHFPDSearchManager::GetSearchTaskHFPDCount() const
{
    // Only the frequent-person controller becomes active.
    const auto* active = qobject_cast<const OxelPlayWindow::CSearchHFPDImageFileController*>(m_pActiveController);
    return active != nullptr ? active->GetSearchTaskHFPDCount() : 0;
}

std::vector<Rekmo::SearchTaskHFPDData> CHFPDSearchManager::GetSearchTaskHFPDData(unsigned int first,
                                                                                 unsigned int count) const
{
    return m_pController->GetSearchTaskHFPDData(first, count);
}

bool CHFPDSearchManager::SearchHFPDTaskResult(std::vector<tessel::ICamera*> cameras, std::string recordDataIndex,
                                              unsigned int& errorCode, const tessel::IAbstractDevice* device)
{
    return m_pController->SearchHFPDTaskResult(std::move(cameras), std::move(recordDataIndex), errorCode, device);
}

std::vector<Rekmo::SearchTaskHFPDDeatilData> CHFPDSearchManager::GetSearchTaskHFPDDetailData() const
{
    return m_pController->GetSearchTaskHFPDDetailData();
}

Rekmo::CPlaybackFile* CHFPDSearchManager::GetPlaybackFile(long time, const tessel::ICamera* camera)
{
    return m_pController->GetPlaybackFile(time, camera);
}

bool CHFPDSearchManager::DownLoadDataByurl(unsigned char*& data, unsigned int& length, const tessel::LoginParam& login,
                                           const std::string& url)
{
    return m_pController->DownLoadDataByurl(data, length, login, url);
}

bool CHFPDSearchManager::CreatHFPDDataPackageTaskID(Rekmo::HFPDSearchTask task, std::string& packageTaskID,
                                                    const tessel::ICamera* camera,
                                                    const tessel::IAbstractDevice* device)
{
    return m_pController->CreatHFPDDataPackageTaskID(std::move(task), packageTaskID, camera, device);
}

bool CHFPDSearchManager::ExportSearchDataPackage(std::string packageTaskID, char*& data, unsigned int& length,
                                                 const tessel::ICamera* camera, const tessel::IAbstractDevice* device)
{
    return m_pController->ExportSearchDataPackage(std::move(packageTaskID), data, length, camera, device);
}

bool CHFPDSearchManager::SDKChannelToORVIX(const tessel::ICamera* camera, int& channel, bool toORVIX)
{
    return m_pController->SDKChannelToORVIX(camera, channel, toORVIX);
}

void CHFPDSearchManager::SetParentWidget(QWidget* parent)
{
    if (parent != nullptr)
    {
        m_pParentWidget = parent;
    }
}

QWidget* CHFPDSearchManager::GetParentWidget() const
{
    return m_pParentWidget.data();
}

bool CHFPDSearchManager::IsSearching() const
{
    return m_bSearching;
}

void CHFPDSearchManager::Interrupt()
{
    if (m_pActiveController != nullptr)
    {
        m_pActiveController->Interrupt();
    }
}

void CHFPDSearchManager::Clear()
{
    if (m_pActiveController != nullptr)
    {
        m_pActiveController->Clear();
    }
}

void CHFPDSearchManager::OnCancelSearch()
{
    m_bCancel = true;
}
} // namespace tessel
