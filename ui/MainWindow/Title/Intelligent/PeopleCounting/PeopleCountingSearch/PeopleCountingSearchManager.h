#pragma once
// Runs one people counting search over one or several cameras or groups and one or several periods: logins, the
// modal "Searching..." wait, a pool of at most 16 controllers handed the camera and period pairs period by period,
// and the results keyed by the search type. One per process; it also keeps the widget that parents the wait
// dialog and the error boxes of people counting searches.

#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingResultStruct.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsSearchCommon.h"
#include <PluginAPI/Entity/CameraStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <zux/zux.h>

#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QVector>

#include <atomic>

class QWidget;

namespace Vistrel
{
class CDeviceLoginWaitManager;
}

namespace Tessel
{
class CSearchPeopleCountingDataController;

class CPeopleCountingSearchManager : public QObject,
                                     public OxelGUIToolkit::CObjectSingleton<CPeopleCountingSearchManager>
{
    Q_OBJECT

public:
    static constexpr int kMaxControllers = 16;

    struct SearchPeopleCountingParamStruct
    {
        // Group ID (all bits set for the camera forms) and camera.
        QVector<QPair<unsigned int, tessel::CameraStruct>> vecCameras;
        QVector<long> vecBegins;
        QVector<long> vecEnds;
        int nReportType = 0;
        bool bSmart = false;
    };

    explicit CPeopleCountingSearchManager(QObject* parent = nullptr);
    ~CPeopleCountingSearchManager() override;

    // Each returns when the wait dialog has closed. One camera, several periods.
    void SearchPeopleCountingData(tessel::CameraStruct& camera, QVector<long> begins, QVector<long> ends,
                                  int reportType, bool smart);
    // One group, several periods.
    void SearchPeopleCountingData(unsigned int groupID, QVector<long> begins, QVector<long> ends, int reportType,
                                  bool smart);
    // Several cameras, one period.
    void SearchPeopleCountingData(QVector<tessel::CameraStruct> cameras, long begin, long end, int reportType,
                                  bool smart);
    // Several groups, one period.
    void SearchPeopleCountingData(QVector<unsigned int> groupIDs, long begin, long end, int reportType, bool smart);

    void GetPeopleCountingData(QVector<PeopleCountingResultStruct>& data);
    // A null widget keeps the previous one; a widget that has gone gives null.
    void SetParentWidget(QWidget* widget);
    QWidget* GetParentWidget() const;
    CSearchPeopleCountingDataController* GetFreeSearchPeopleCountingDataController();
    // The wait task, on a thread of the global pool.
    void WaitForSearchPeopleCountingData(SearchPeopleCountingParamStruct param);

    PeopleCountingModelType GetSearchType() const { return m_eSearchType; }
    const QVector<CSearchPeopleCountingDataController*>& GetControllers() const { return m_vecControllers; }

signals:
    void SignalPeopleCountingLoginFinished(Tessel::CPeopleCountingSearchManager::SearchPeopleCountingParamStruct param);

public slots:
    void OnCancelSearch();
    void OnPeopleCountingLoginFinished(Tessel::CPeopleCountingSearchManager::SearchPeopleCountingParamStruct param);
    void OnSearchPeopleCountingSucc(const unsigned int cameraID);

private:
    void ClearResults();
    // Starts the search of the request's cameras over the periods behind the wait dialog.
    void Run(SearchPeopleCountingParamStruct param, const std::vector<std::string>& guids, const QVector<long>& begins,
             const QVector<long>& ends, int reportType, bool smart);
    void RunWaitTask();
    // A finished controller to reuse once the pool is full; null when the search was cancelled.
    CSearchPeopleCountingDataController* WaitForController();

    QVector<CSearchPeopleCountingDataController*> m_vecControllers;
    QVector<PeopleCountingResultStruct> m_vecResults;
    PeopleCountingModelType m_eSearchType = SingleChannelMutiTime;
    std::atomic<bool> m_bCancel{false};
    Vistrel::CDeviceLoginWaitManager* m_pLoginWaiter;
    ZUX_Mutex m_resultsMutex = nullptr;
    std::atomic<bool> m_bLoginFinished{false};
    QPointer<QWidget> m_pParentWidget;
    SearchPeopleCountingParamStruct m_struPending; // the record handed to the wait task
};

// What the people counting searches of the managers share, over requests that list (group, camera) pairs.
namespace PeopleCountingSearch
{
// The result of the controller's finished search of the camera.
PeopleCountingResultStruct ResultOf(CSearchPeopleCountingDataController& controller, unsigned int cameraID);

// Whether the controller holds no records.
bool HoldsNoRecords(CSearchPeopleCountingDataController& controller);

// The cameras of the groups in the encoding group model into the request, each with its group, in model order;
// false without the model.
template <class Param>
bool CamerasOfGroups(const QVector<unsigned int>& groupIDs, Param& param, std::vector<std::string>& guids)
{
    return StatisticsSearch::ForEachCameraOfGroups(
        groupIDs,
        [&param](unsigned int groupID, const tessel::ICamera& camera)
        { param.vecCameras.append(qMakePair(groupID, camera.ToStruct())); },
        guids);
}

// Hands the request's camera and period pairs to the pool by idle, else by reuse once it is full: each search of the
// request's report type, for the pair's group, in the smart or the professional mode.
template <class Param, class Idle, class Reuse> bool HandOut(const Param& param, bool smart, Idle&& idle, Reuse&& reuse)
{
    return StatisticsSearch::HandOutSearches(
        param.vecBegins, param.vecEnds, param.vecCameras,
        [](const QPair<unsigned int, tessel::CameraStruct>& pair) { return pair.second.uiCameraID; },
        &StatisticsSearch::CameraOfFacade, idle, reuse,
        [&param, smart](auto& controller, const tessel::ICamera* camera, long begin, long end,
                        const QPair<unsigned int, tessel::CameraStruct>& pair)
        { controller.SearchPeopleCountingData(camera, begin, end, param.nReportType, pair.first, smart); });
}
} // namespace PeopleCountingSearch
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::CPeopleCountingSearchManager::SearchPeopleCountingParamStruct)
