#pragma once
// One search manager for the heat map, people counting and face capture statistics: a pool of at most 16
// controllers and a result store per kind, sharing one wait dialog, cancel flag, login waiter and lock. Its people
// counting searches always ask for the "professionalIntelligence" mode; its face capture side starts searches only
// when its login-finished slot is called. Nothing in the client creates it.

#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/FaceCaptureResultStruct.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch/FaceCaptureSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/HeatMapDataStruct.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingResultStruct.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingCameraModel.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <zux/zux.h>

#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QVector>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace Vistrel
{
class CDeviceLoginWaitManager;
}

namespace Tessel
{
class CSearchHeatMapDataController;
class CSearchPeopleCountingDataController;
class CSearchFaceCaptureDataController;

class CIntelligentSearchManager : public QObject, public OxelGUIToolkit::CObjectSingleton<CIntelligentSearchManager>
{
    Q_OBJECT

public:
    static constexpr int kMaxControllers = 16;

    struct SearchHeatMapParamStruct
    {
        QVector<tessel::CameraStruct> vecCameras;
        long lBegin = 0;
        long lEnd = 0;
        int nReportType = 0;
    };
    struct SearchPeopleCountingParamStruct
    {
        // Group ID (all bits set for the camera forms) and camera.
        QVector<QPair<unsigned int, tessel::CameraStruct>> vecCameras;
        QVector<long> vecBegins;
        QVector<long> vecEnds;
        int nReportType = 0;
    };
    using SearchFaceCaptureParamStruct = CFaceCaptureSearchManager::SearchFaceCaptureParamStruct;

    explicit CIntelligentSearchManager(QObject* parent = nullptr);
    ~CIntelligentSearchManager() override;

    // Each search returns when the wait dialog has closed.
    void SearchHeatMapData(QVector<tessel::CameraStruct> cameras, long begin, long end, int reportType);
    void GetHeatMapData(QMap<unsigned int, HeatMapDataStruct>& data);
    CSearchHeatMapDataController* GetFreeSearchHeatMapDataController();
    void WaitForSearchHeatMapData(SearchHeatMapParamStruct param);

    void SearchPeopleCountingData(tessel::CameraStruct& camera, QVector<long> begins, QVector<long> ends,
                                  int reportType);
    void SearchPeopleCountingData(unsigned int groupID, QVector<long> begins, QVector<long> ends, int reportType);
    void SearchPeopleCountingData(QVector<tessel::CameraStruct> cameras, long begin, long end, int reportType);
    void SearchPeopleCountingData(QVector<unsigned int> groupIDs, long begin, long end, int reportType);
    void GetPeopleCountingData(QVector<PeopleCountingResultStruct>& data);
    CSearchPeopleCountingDataController* GetFreeSearchPeopleCountingDataController();
    void WaitForSearchPeopleCountingData(SearchPeopleCountingParamStruct param);

    void GetFaceCaptureData(QVector<FaceCaptureResultStruct>& data);
    CSearchFaceCaptureDataController* GetFreeSearchFaceCaptureDataController();

    PeopleCountingModelType GetPeopleCountingSearchType() const { return m_ePeopleCountingType; }
    const QVector<CSearchHeatMapDataController*>& GetHeatMapControllers() const { return m_vecHeatMap; }
    const QVector<CSearchPeopleCountingDataController*>& GetPeopleCountingControllers() const
    {
        return m_vecPeopleCounting;
    }
    const QVector<CSearchFaceCaptureDataController*>& GetFaceCaptureControllers() const { return m_vecFaceCapture; }

signals:
    void SignalHeatMapLoginFinished(Tessel::CIntelligentSearchManager::SearchHeatMapParamStruct param);
    void SignalPeopleCountingLoginFinished(Tessel::CIntelligentSearchManager::SearchPeopleCountingParamStruct param);
    // Declared only: nothing emits or connects it.
    void SignalFaceCaptureLoginFinished(Tessel::CFaceCaptureSearchManager::SearchFaceCaptureParamStruct param);

public slots:
    void OnCancelSearch();
    void OnHeatMapLoginFinished(Tessel::CIntelligentSearchManager::SearchHeatMapParamStruct param);
    void OnSearchHeatMapSucc(unsigned int cameraID);
    void OnPeopleCountingLoginFinished(Tessel::CIntelligentSearchManager::SearchPeopleCountingParamStruct param);
    void OnSearchPeopleCountingSucc(unsigned int cameraID);
    void OnFaceCaptureLoginFinished(Tessel::CFaceCaptureSearchManager::SearchFaceCaptureParamStruct param);
    void OnSearchFaceCaptureSucc(unsigned int cameraID);

private:
    // Empties the people counting results and keeps the search type of the form.
    void ClearPeopleCountingResults(PeopleCountingModelType type);
    void RunPeopleCounting(SearchPeopleCountingParamStruct param, const std::vector<std::string>& guids,
                           const QVector<long>& begins, const QVector<long>& ends, int reportType);
    // A finished controller to reuse once a pool is full, by the search type's keys; null once cancelled.
    CSearchPeopleCountingDataController* WaitForPeopleCountingController();
    CSearchFaceCaptureDataController* WaitForFaceCaptureController();
    void RunWait(const std::function<void()>& task);
    void RunWaitTask();

    QVector<CSearchHeatMapDataController*> m_vecHeatMap;
    QMap<unsigned int, HeatMapDataStruct> m_mapHeatMap;
    QVector<CSearchPeopleCountingDataController*> m_vecPeopleCounting;
    QVector<PeopleCountingResultStruct> m_vecPeopleCountingResults;
    QVector<CSearchFaceCaptureDataController*> m_vecFaceCapture;
    QVector<FaceCaptureResultStruct> m_vecFaceCaptureResults;
    PeopleCountingModelType m_ePeopleCountingType = SingleChannelMutiTime;
    std::atomic<bool> m_bCancel{false};
    FaceCaptureModelType m_eFaceCaptureType = FaceCaptureSingleChannelMutiTime;
    Vistrel::CDeviceLoginWaitManager* m_pLoginWaiter;
    ZUX_Mutex m_mutex = nullptr;
    std::atomic<bool> m_bLoginFinished{false};
    std::function<void()> m_pendingTask; // the wait task handed to the pool
};
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::CIntelligentSearchManager::SearchHeatMapParamStruct)
Q_DECLARE_METATYPE(Tessel::CIntelligentSearchManager::SearchPeopleCountingParamStruct)
