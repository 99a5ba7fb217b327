#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/SearchPeopleCountingDataController.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsSearchCommon.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Vistrel/DeviceLoginWaitManager.h>
#include <Vistrel/PublicClientController.h>
#include <zux/MutexGuard.h>

#include <QtWidgets/QWidget>

#include <string>
#include <vector>

namespace Tessel
{
namespace
{
using StatisticsSearch::kWaitStepMs;
constexpr unsigned int kNoGroup = 0xFFFFFFFFu;
} // namespace

CPeopleCountingSearchManager::CPeopleCountingSearchManager(QObject* parent)
    : QObject(parent), m_pLoginWaiter(new Vistrel::CDeviceLoginWaitManager(this))
{
    ZUX_MutexCreate(&m_resultsMutex);
    qRegisterMetaType<SearchPeopleCountingParamStruct>("SearchPeopleCountingParamStruct");
    qRegisterMetaType<SearchPeopleCountingParamStruct>(
        "Tessel::CPeopleCountingSearchManager::SearchPeopleCountingParamStruct");
    connect(this, &CPeopleCountingSearchManager::SignalPeopleCountingLoginFinished, this,
            &CPeopleCountingSearchManager::OnPeopleCountingLoginFinished, Qt::AutoConnection);
}

CPeopleCountingSearchManager::~CPeopleCountingSearchManager()
{
    // The controllers are children, but they must go while the mutex still exists.
    qDeleteAll(m_vecControllers);
    m_vecControllers.clear();
    ZUX_MutexDestroy(&m_resultsMutex);
}

void CPeopleCountingSearchManager::ClearResults()
{
    zux::CMutexGuard guard(&m_resultsMutex);
    m_vecResults.clear();
}

void CPeopleCountingSearchManager::SearchPeopleCountingData(tessel::CameraStruct& camera, QVector<long> begins,
                                                            QVector<long> ends, int reportType, bool smart)
{
    ClearResults();
    m_eSearchType = SingleChannelMutiTime;
    SearchPeopleCountingParamStruct param;
    param.vecCameras.append(qMakePair(kNoGroup, camera));
    param.vecBegins = begins;
    param.vecEnds = ends;
    param.nReportType = reportType;
    param.bSmart = smart;
    // The camera's device is asked for even without a GUID: the waiter starts nothing for it.
    Run(param, {camera.strDeviceGUID});
}

void CPeopleCountingSearchManager::SearchPeopleCountingData(unsigned int groupID, QVector<long> begins,
                                                            QVector<long> ends, int reportType, bool smart)
{
    ClearResults();
    m_eSearchType = SingleGroupMutiTime;
    SearchPeopleCountingParamStruct param;
    std::vector<std::string> guids;
    if (!CamerasOfGroups({groupID}, param, guids))
    {
        return;
    }
    param.vecBegins = begins;
    param.vecEnds = ends;
    param.nReportType = reportType;
    param.bSmart = smart;
    Run(param, guids);
}

void CPeopleCountingSearchManager::SearchPeopleCountingData(QVector<tessel::CameraStruct> cameras, long begin, long end,
                                                            int reportType, bool smart)
{
    ClearResults();
    m_eSearchType = MutiChannelSingleTime;
    if (StatisticsSearch::GroupModel() == nullptr)
    {
        return;
    }
    SearchPeopleCountingParamStruct param;
    for (const tessel::CameraStruct& camera : cameras)
    {
        param.vecCameras.append(qMakePair(kNoGroup, camera));
    }
    const std::vector<std::string> guids = StatisticsSearch::DeviceGuids(cameras);
    param.vecBegins = {begin};
    param.vecEnds = {end};
    param.nReportType = reportType;
    param.bSmart = smart;
    Run(param, guids);
}

void CPeopleCountingSearchManager::SearchPeopleCountingData(QVector<unsigned int> groupIDs, long begin, long end,
                                                            int reportType, bool smart)
{
    ClearResults();
    m_eSearchType = MutiGroupSingleTime;
    SearchPeopleCountingParamStruct param;
    std::vector<std::string> guids;
    if (!CamerasOfGroups(groupIDs, param, guids))
    {
        return;
    }
    param.vecBegins = {begin};
    param.vecEnds = {end};
    param.nReportType = reportType;
    param.bSmart = smart;
    Run(param, guids);
}

bool CPeopleCountingSearchManager::CamerasOfGroups(const QVector<unsigned int>& groupIDs,
                                                   SearchPeopleCountingParamStruct& param,
                                                   std::vector<std::string>& guids) const
{
    return StatisticsSearch::ForEachCameraOfGroups(
        groupIDs,
        [&param](unsigned int groupID, const tessel::ICamera& camera)
        { param.vecCameras.append(qMakePair(groupID, camera.ToStruct())); },
        guids);
}

void CPeopleCountingSearchManager::Run(const SearchPeopleCountingParamStruct& param,
                                       const std::vector<std::string>& guids)
{
    // A cancel clicked after the last wait task ended, while its dialog was closing, belongs to that search.
    m_bCancel = false;
    m_pLoginWaiter->MultiNoWaitLogin(guids);
    m_struPending = param;
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CPeopleCountingSearchManager::RunWaitTask, SLOT(OnCancelSearch()), GetParentWidget(),
        QString::fromLatin1(StatisticsSearch::kLoadingAnimation), tr("Searching..."));
}

void CPeopleCountingSearchManager::RunWaitTask()
{
    WaitForSearchPeopleCountingData(m_struPending);
}

void CPeopleCountingSearchManager::GetPeopleCountingData(QVector<PeopleCountingResultStruct>& data)
{
    data.clear();
    zux::CMutexGuard guard(&m_resultsMutex);
    data = m_vecResults;
}

void CPeopleCountingSearchManager::SetParentWidget(QWidget* widget)
{
    if (widget != nullptr)
    {
        m_pParentWidget = widget;
    }
}

QWidget* CPeopleCountingSearchManager::GetParentWidget() const
{
    return m_pParentWidget.data();
}

CSearchPeopleCountingDataController* CPeopleCountingSearchManager::GetFreeSearchPeopleCountingDataController()
{
    return StatisticsSearch::IdleOrNewController(m_vecControllers, kMaxControllers,
                                                 [this]
                                                 {
                                                     auto* controller = new CSearchPeopleCountingDataController(this);
                                                     connect(controller, SIGNAL(SignalSearchSucc(const unsigned int)),
                                                             this,
                                                             SLOT(OnSearchPeopleCountingSucc(const unsigned int)));
                                                     return controller;
                                                 });
}

void CPeopleCountingSearchManager::WaitForSearchPeopleCountingData(SearchPeopleCountingParamStruct param)
{
    m_pLoginWaiter->EmptyWaiteFunctionForMultiDevice();
    m_bLoginFinished = true;
    emit SignalPeopleCountingLoginFinished(param);
    StatisticsSearch::WaitWhile(m_bLoginFinished);
    StatisticsSearch::WaitForPool(m_vecControllers, m_bCancel);
}

void CPeopleCountingSearchManager::OnCancelSearch()
{
    m_bCancel = true;
}

CSearchPeopleCountingDataController* CPeopleCountingSearchManager::WaitForController()
{
    for (;;)
    {
        if (m_bCancel)
        {
            return nullptr;
        }
        CSearchPeopleCountingDataController* chosen = nullptr;
        CSearchPeopleCountingDataController* candidate = nullptr;
        for (CSearchPeopleCountingDataController* controller : m_vecControllers)
        {
            if (controller->IsSearching())
            {
                continue;
            }
            PeopleCountingDataStruct records;
            controller->GetPeopleCountingData(records);
            if (records.vecData.isEmpty())
            {
                chosen = controller;
                break;
            }
            QVector<PeopleCountingResultStruct> results;
            GetPeopleCountingData(results);
            const unsigned int cameraID = controller->GetCameraStruct().uiCameraID;
            for (const PeopleCountingResultStruct& result : results)
            {
                bool match = false;
                switch (m_eSearchType)
                {
                case MutiChannelSingleTime:
                    match = result.uiCameraID == cameraID;
                    break;
                case MutiGroupSingleTime:
                    match = result.uiCameraID == cameraID && result.uiGroupID == controller->GetGroupID();
                    break;
                case SingleChannelMutiTime:
                    match = result.llBeginTime == controller->GetBeginTime();
                    break;
                case SingleGroupMutiTime:
                    match = result.llBeginTime == controller->GetBeginTime() && result.uiCameraID == cameraID;
                    break;
                default:
                    break;
                }
                if (match)
                {
                    candidate = controller;
                    break;
                }
            }
        }
        OxelGUIToolkit::qWait(kWaitStepMs);
        if (chosen != nullptr)
        {
            return chosen;
        }
        if (candidate != nullptr)
        {
            return candidate;
        }
    }
}

void CPeopleCountingSearchManager::OnPeopleCountingLoginFinished(
    Tessel::CPeopleCountingSearchManager::SearchPeopleCountingParamStruct param)
{
    const auto findCamera = [](unsigned int cameraID) -> const tessel::ICamera*
    {
        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        return facade != nullptr ? facade->GetICameraByID(cameraID) : nullptr;
    };
    for (int period = 0; period < param.vecBegins.size() && period < param.vecEnds.size(); ++period)
    {
        for (const QPair<unsigned int, tessel::CameraStruct>& pair : param.vecCameras)
        {
            const tessel::ICamera* camera = findCamera(pair.second.uiCameraID);
            if (camera == nullptr)
            {
                continue;
            }
            CSearchPeopleCountingDataController* controller = GetFreeSearchPeopleCountingDataController();
            if (controller == nullptr)
            {
                controller = WaitForController();
                if (controller == nullptr)
                {
                    m_bLoginFinished = false;
                    return;
                }
                // The wait ran the event loop, which may have removed the camera: looked up again.
                camera = findCamera(pair.second.uiCameraID);
                if (camera == nullptr)
                {
                    continue;
                }
            }
            controller->SearchPeopleCountingData(camera, param.vecBegins.at(period), param.vecEnds.at(period),
                                                 param.nReportType, pair.first, param.bSmart);
        }
    }
    m_bLoginFinished = false;
}

void CPeopleCountingSearchManager::OnSearchPeopleCountingSucc(const unsigned int cameraID)
{
    zux::CMutexGuard guard(&m_resultsMutex);
    // The controller that reported: an earlier one of the camera whose search failed holds no records.
    for (CSearchPeopleCountingDataController* controller :
         StatisticsSearch::ReportingControllers(m_vecControllers, sender()))
    {
        if (controller->GetCameraStruct().uiCameraID != cameraID || controller->IsSearching())
        {
            continue;
        }
        PeopleCountingResultStruct result;
        controller->GetPeopleCountingData(result.struData);
        result.uiGroupID = controller->GetGroupID();
        result.uiCameraID = cameraID;
        result.llBeginTime = controller->GetBeginTime();
        QVector<PeopleCountingResultStruct> results;
        GetPeopleCountingData(results);
        bool duplicate = false;
        for (const PeopleCountingResultStruct& held : results)
        {
            switch (m_eSearchType)
            {
            case SingleChannelMutiTime:
            case SingleGroupMutiTime:
                duplicate = held.llBeginTime == result.llBeginTime && held.uiCameraID == cameraID;
                break;
            case MutiGroupSingleTime:
                duplicate = held.uiGroupID == result.uiGroupID && held.uiCameraID == cameraID;
                break;
            default:
                break;
            }
            if (duplicate)
            {
                break;
            }
        }
        if (duplicate)
        {
            continue;
        }
        m_vecResults.append(result);
        return;
    }
}
} // namespace Tessel
