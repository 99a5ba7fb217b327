#pragma once
// Runs one face capture statistics search over one or several cameras or groups and one or several periods: logins,
// the modal "Searching..." wait, a pool of at most 16 controllers handed the camera and period pairs period by
// period, and the merged results in the order the searches succeeded. One per process; it also keeps the widget
// that parents the wait dialog.

#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/FaceCaptureResultStruct.h"
#include "ui/MainWindow/Title/Intelligent/StatisticsSearchCommon.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <zux/zux.h>

#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVector>

#include <atomic>
#include <string>
#include <vector>

class QWidget;

namespace Vistrel
{
class CDeviceLoginWaitManager;
}

namespace Tessel
{
class CSearchFaceCaptureDataController;

struct FaceCaptureSearchCameraStruct
{
    int nGroupID = -1; // -1 for cameras given directly
    tessel::CameraStruct struCamera;
};

class CFaceCaptureSearchManager : public QObject, public OxelGUIToolkit::CObjectSingleton<CFaceCaptureSearchManager>
{
    Q_OBJECT

public:
    static constexpr int kMaxControllers = 16;

    struct SearchFaceCaptureParamStruct
    {
        QVector<FaceCaptureSearchCameraStruct> vecCameras;
        QVector<long> vecBegins;
        QVector<long> vecEnds;
        int nReportType = 0;
        bool bFlag = false;
    };

    explicit CFaceCaptureSearchManager(QObject* parent = nullptr);
    ~CFaceCaptureSearchManager() override;

    // A null widget keeps the previous one; a widget that has gone gives null.
    void SetParentWidget(QWidget* widget);
    QWidget* GetParentWidget() const;

    // Each returns when the wait dialog has closed. One camera, several periods.
    void SearchFaceCaptureData(const tessel::CameraStruct& camera, QVector<long> begins, QVector<long> ends,
                               int reportType, bool flag);
    // Every camera of one group, several periods.
    void SearchFaceCaptureData(unsigned int groupID, QVector<long> begins, QVector<long> ends, int reportType,
                               bool flag);
    // Several cameras, one period.
    void SearchFaceCaptureData(QVector<tessel::CameraStruct> cameras, long begin, long end, int reportType, bool flag);
    // Every camera of several groups, one period.
    void SearchFaceCaptureData(QVector<unsigned int> groupIDs, long begin, long end, int reportType, bool flag);

    void GetFaceCaptureData(QVector<FaceCaptureResultStruct>& results);
    CSearchFaceCaptureDataController* GetFreeSearchFaceCaptureDataController();
    // The wait task, on a thread of the global pool.
    void WaitForSearchFaceCaptureData(SearchFaceCaptureParamStruct param);

    const QVector<CSearchFaceCaptureDataController*>& GetControllers() const { return m_vecControllers; }

signals:
    void SignalFaceCaptureLoginFinished(Tessel::CFaceCaptureSearchManager::SearchFaceCaptureParamStruct param);

public slots:
    void OnFaceCaptureLoginFinished(Tessel::CFaceCaptureSearchManager::SearchFaceCaptureParamStruct param);
    void OnSearchFaceCaptureSucc(const unsigned int cameraID);
    void OnCancelSearch();

private:
    void ClearResults();
    // The cameras of the groups in the encoding group model, in model order; false without the model.
    bool CamerasOfGroups(const QVector<unsigned int>& groupIDs, SearchFaceCaptureParamStruct& param,
                         std::vector<std::string>& guids) const;
    // Starts the search of the request's cameras over the periods behind the wait dialog.
    void Run(SearchFaceCaptureParamStruct param, const std::vector<std::string>& guids, const QVector<long>& begins,
             const QVector<long>& ends, int reportType, bool flag);
    void RunWaitTask();
    // A finished controller to reuse once the pool is full; null when the search was cancelled.
    CSearchFaceCaptureDataController* WaitForController();
    void Merge(CSearchFaceCaptureDataController* controller, unsigned int cameraID);

    QVector<CSearchFaceCaptureDataController*> m_vecControllers;
    QVector<FaceCaptureResultStruct> m_vecResults;
    std::atomic<bool> m_bCancel{false};
    Vistrel::CDeviceLoginWaitManager* m_pLoginWaiter;
    ZUX_Mutex m_resultsMutex = nullptr;
    std::atomic<bool> m_bLoginFinished{false};
    QPointer<QWidget> m_pParentWidget;
    SearchFaceCaptureParamStruct m_struPending; // the record handed to the wait task
};

// What the face capture searches of the managers share.
namespace FaceCaptureSearch
{
// The result of the controller's finished search of the camera.
FaceCaptureResultStruct ResultOf(CSearchFaceCaptureDataController& controller, unsigned int cameraID);

// Whether the controller holds no records.
bool HoldsNoRecords(CSearchFaceCaptureDataController& controller);

// Hands the request's camera and period pairs to the pool by idle, else by reuse once it is full: each search of the
// request's report type, for the entry's group, with the flag.
template <class Idle, class Reuse>
bool HandOut(const CFaceCaptureSearchManager::SearchFaceCaptureParamStruct& param, bool flag, Idle&& idle,
             Reuse&& reuse)
{
    return StatisticsSearch::HandOutSearches(
        param.vecBegins, param.vecEnds, param.vecCameras,
        [](const FaceCaptureSearchCameraStruct& entry) { return entry.struCamera.uiCameraID; },
        &StatisticsSearch::CameraOfFacade, idle, reuse,
        [&param, flag](auto& controller, const tessel::ICamera* camera, long begin, long end,
                       const FaceCaptureSearchCameraStruct& entry)
        {
            controller.SearchFaceCaptureData(camera, begin, end, param.nReportType,
                                             static_cast<unsigned int>(entry.nGroupID), flag);
        });
}
} // namespace FaceCaptureSearch
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::CFaceCaptureSearchManager::SearchFaceCaptureParamStruct)
