#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/HeatMapSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/SearchHeatMapDataCamera.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/SearchHeatMapDataController.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsSearchCommon.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/InformationMgr.h>
#include <zux/MutexGuard.h>

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFutureWatcher>
#include <QtCore/QStringList>

#include <string>
#include <vector>

namespace Tessel
{
using StatisticsSearch::kWaitStepMs;

namespace
{
using Ability = CSearchHeatMapDataCamera::HeatMapAbility;

struct AbilityProbe
{
    unsigned int uiCameraID = 0;
    int nLoginID = -1;
    int nChannel = -1;
};
} // namespace

CHeatMapSearchManager::CHeatMapSearchManager(QObject* parent)
    : QObject(parent), m_pLoginWaiter(new Vistrel::CDeviceLoginWaitManager(this)),
      m_pAbilityWatcher(new QFutureWatcher<QVector<AbilityAnswer>>(this))
{
    ZUX_MutexCreate(&m_resultsMutex);
    qRegisterMetaType<SearchHeatMapParamStruct>("SearchHeatMapParamStruct");
    qRegisterMetaType<SearchHeatMapParamStruct>("Tessel::CHeatMapSearchManager::SearchHeatMapParamStruct");
    connect(this, &CHeatMapSearchManager::SignalHeatMapLoginFinished, this,
            &CHeatMapSearchManager::OnHeatMapLoginFinished, Qt::AutoConnection);
    connect(m_pAbilityWatcher, &QFutureWatcherBase::finished, this, &CHeatMapSearchManager::OnHeatMapAbilityChecked);
}

CHeatMapSearchManager::~CHeatMapSearchManager()
{
    // The pool thread asks devices only; its answers are dropped.
    m_pAbilityWatcher->disconnect(this);
    m_pAbilityWatcher->waitForFinished();
    // The controllers are children, but they must go while the mutex still exists.
    qDeleteAll(m_vecControllers);
    m_vecControllers.clear();
    ZUX_MutexDestroy(&m_resultsMutex);
}

void CHeatMapSearchManager::SearchHeatMapData(QVector<tessel::CameraStruct> cameras, long begin, long end,
                                              int reportType)
{
    {
        zux::CMutexGuard guard(&m_resultsMutex);
        m_mapResults.clear();
    }
    m_vecSearchFailures.clear();
    // A cancel clicked after the last wait task ended, while its dialog was closing, belongs to that search.
    m_bCancel = false;
    m_bSearchRunning = true;
    const std::vector<std::string> guids = StatisticsSearch::DeviceGuids(cameras);
    if (!guids.empty())
    {
        m_pLoginWaiter->MultiNoWaitLogin(guids);
    }
    m_struPending.vecCameras = cameras;
    m_struPending.lBegin = begin;
    m_struPending.lEnd = end;
    m_struPending.nReportType = reportType;
    StatisticsSearch::RunBehindWait(this, &CHeatMapSearchManager::RunWaitTask, OxelGUIToolkit::GetParentWindow(this),
                                    tr("Searching..."));
    m_bSearchRunning = false;
    CHeatMapCameraModel* model = OxelGUIToolkit::CObjectSingleton<CHeatMapCameraModel>::Current();
    // Told in the order of the cameras asked, not of the answers.
    QVector<SearchFailure> failures;
    QVector<bool> taken(m_vecSearchFailures.size(), false);
    for (const tessel::CameraStruct& camera : cameras)
    {
        for (int at = 0; at < m_vecSearchFailures.size(); ++at)
        {
            if (taken[at] || m_vecSearchFailures[at].uiCameraID != camera.uiCameraID)
            {
                continue;
            }
            taken[at] = true;
            failures.append(m_vecSearchFailures[at]);
            // A camera that no storage server records answers from its own device alone: not offered again.
            if (failures.back().bNoAnalysis && camera.strStorageServerGUID.empty() && model != nullptr)
            {
                model->SetHeatMapAbsent(camera.uiCameraID);
            }
        }
    }
    m_vecSearchFailures.clear();
    ShowSearchFailures(failures);
}

void CHeatMapSearchManager::RunWaitTask()
{
    WaitForSearchHeatMapData(m_struPending);
}

void CHeatMapSearchManager::GetHeatMapData(QMap<unsigned int, HeatMapDataStruct>& data)
{
    data.clear();
    zux::CMutexGuard guard(&m_resultsMutex);
    data = m_mapResults;
}

CSearchHeatMapDataController* CHeatMapSearchManager::GetFreeSearchHeatMapDataController()
{
    return StatisticsSearch::IdleOrNewController(m_vecControllers, kMaxControllers,
                                                 [this]
                                                 {
                                                     auto* controller = new CSearchHeatMapDataController(this);
                                                     connect(controller, SIGNAL(SignalSearchSucc(const unsigned int)),
                                                             this, SLOT(OnSearchHeatMapSucc(const unsigned int)));
                                                     connect(controller, SIGNAL(SignalSearchFailed(const unsigned int)),
                                                             this, SLOT(OnSearchHeatMapFailed(const unsigned int)));
                                                     controller->SetGatherErrors(true);
                                                     connect(controller,
                                                             &CSearchHeatMapDataController::SignalSearchError, this,
                                                             &CHeatMapSearchManager::OnSearchHeatMapError);
                                                     return controller;
                                                 });
}

void CHeatMapSearchManager::WaitForSearchHeatMapData(SearchHeatMapParamStruct param)
{
    StatisticsSearch::WaitForLoginsAndPool(
        *m_pLoginWaiter, m_bDistributing, [&] { emit SignalHeatMapLoginFinished(param); }, m_vecControllers, m_bCancel);
}

void CHeatMapSearchManager::OnCancelSearch()
{
    m_bCancel = true;
}

void CHeatMapSearchManager::OnHeatMapLoginFinished(Tessel::CHeatMapSearchManager::SearchHeatMapParamStruct param)
{
    // A full pool: a finished controller whose camera has a result or has failed is taken again.
    const auto reuse = [this]
    {
        QMap<unsigned int, HeatMapDataStruct> results;
        return StatisticsSearch::WaitForAnsweredController(m_vecControllers, m_bCancel,
                                                           [&](unsigned int id)
                                                           {
                                                               GetHeatMapData(results);
                                                               return results.contains(id) ||
                                                                      m_vecFailedCameras.contains(id);
                                                           });
    };
    StatisticsSearch::HandOutHeatMapSearches(
        param, [this] { return GetFreeSearchHeatMapDataController(); }, reuse);
    m_bDistributing = false;
}

void CHeatMapSearchManager::OnSearchHeatMapSucc(const unsigned int cameraID)
{
    zux::CMutexGuard guard(&m_resultsMutex);
    if (m_mapResults.contains(cameraID))
    {
        return;
    }
    CSearchHeatMapDataController* origin = StatisticsSearch::SucceededController(m_vecControllers, sender(), cameraID);
    if (origin != nullptr)
    {
        HeatMapDataStruct data;
        origin->GetHeatMapData(data);
        m_mapResults.insert(cameraID, data);
    }
}

void CHeatMapSearchManager::OnSearchHeatMapFailed(const unsigned int cameraID)
{
    m_vecFailedCameras.append(cameraID);
}

void CHeatMapSearchManager::OnSearchHeatMapError(unsigned int cameraID, const QString& cameraName,
                                                 const QString& errorText, unsigned int module, unsigned int code)
{
    SearchFailure failure;
    failure.uiCameraID = cameraID;
    failure.strCameraName = cameraName;
    failure.strErrorText = errorText;
    failure.bNoAnalysis = module == 1 && code == static_cast<unsigned int>(CSearchHeatMapDataCamera::kErrorNoAnalysis);
    if (m_bSearchRunning)
    {
        m_vecSearchFailures.append(failure);
        return;
    }
    ShowSearchFailures({failure});
}

void CHeatMapSearchManager::ShowSearchFailures(const QVector<SearchFailure>& failures)
{
    if (failures.isEmpty())
    {
        return;
    }
    QStringList reasons;
    QVector<QStringList> names;
    for (const SearchFailure& failure : failures)
    {
        const QString reason = failure.bNoAnalysis              ? tr("No heat map analysis.")
                               : failure.strErrorText.isEmpty() ? tr("Failed to search data.")
                                                                : failure.strErrorText;
        int at = reasons.indexOf(reason);
        if (at < 0)
        {
            reasons.append(reason);
            names.append(QStringList());
            at = reasons.size() - 1;
        }
        if (!names[at].contains(failure.strCameraName))
        {
            names[at].append(failure.strCameraName);
        }
    }
    QStringList lines;
    for (int at = 0; at < reasons.size(); ++at)
    {
        lines.append(names[at].join(QStringLiteral(", ")) + QStringLiteral(": ") + reasons[at]);
    }
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
        lines.join(QLatin1Char('\n')), QString(), tr("Failed to search data."), OxelGUIToolkit::GetParentWindow(this));
}

void CHeatMapSearchManager::CheckHeatMapAbility()
{
    if (m_pAbilityWatcher->isRunning())
    {
        m_bAbilityAgain = true;
        return;
    }
    CHeatMapCameraModel* model = OxelGUIToolkit::CObjectSingleton<CHeatMapCameraModel>::Current();
    if (model == nullptr)
    {
        return;
    }
    QVector<AbilityProbe> probes;
    for (const unsigned int id : model->CameraIDs())
    {
        const tessel::ICamera* camera = model->FindCameraByCameraID(id);
        if (camera == nullptr || model->IsHeatMapAbsent(id) || m_setHeatMapPresent.contains(id))
        {
            continue;
        }
        // A storage server may answer for a camera it records; a device not logged in tells nothing yet.
        if (!camera->GetStorageServerGUID().empty() || (!camera->IsOnline() && camera->GetChannelType() != 1) ||
            camera->GetUserID() == -1)
        {
            continue;
        }
        probes.append({id, camera->GetUserID(), camera->GetChannelNo()});
    }
    if (probes.isEmpty())
    {
        return;
    }
    m_pAbilityWatcher->setFuture(QtConcurrent::run(
        [probes]
        {
            QVector<AbilityAnswer> answers;
            for (const AbilityProbe& probe : probes)
            {
                unsigned int error = 0;
                const Ability ability =
                    CSearchHeatMapDataCamera::DeviceHeatMapAbility(probe.nLoginID, probe.nChannel, error);
                answers.append({probe.uiCameraID, static_cast<int>(ability)});
            }
            return answers;
        }));
}

bool CHeatMapSearchManager::IsCheckingHeatMapAbility() const
{
    return m_pAbilityWatcher->isRunning();
}

void CHeatMapSearchManager::OnHeatMapAbilityChecked()
{
    const QVector<AbilityAnswer> answers = m_pAbilityWatcher->result();
    CHeatMapCameraModel* model = OxelGUIToolkit::CObjectSingleton<CHeatMapCameraModel>::Current();
    for (const AbilityAnswer& answer : answers)
    {
        if (answer.nAbility == static_cast<int>(Ability::Present))
        {
            m_setHeatMapPresent.insert(answer.uiCameraID);
        }
        else if (answer.nAbility == static_cast<int>(Ability::Absent) && model != nullptr)
        {
            model->SetHeatMapAbsent(answer.uiCameraID);
        }
    }
    if (m_bAbilityAgain)
    {
        m_bAbilityAgain = false;
        CheckHeatMapAbility();
    }
}
} // namespace Tessel
