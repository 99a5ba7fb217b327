#pragma once
// Runs one heat map search over several cameras and one period: logins, the modal "Searching..." wait, a pool of
// at most 16 controllers, and the results by camera ID.

#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch/HeatMapDataStruct.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <zux/zux.h>

#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <atomic>

template <class T> class QFutureWatcher;

namespace Vistrel
{
class CDeviceLoginWaitManager;
}

namespace Tessel
{
class CSearchHeatMapDataController;

class CHeatMapSearchManager : public QObject, public OxelGUIToolkit::CObjectSingleton<CHeatMapSearchManager>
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

    explicit CHeatMapSearchManager(QObject* parent = nullptr);
    ~CHeatMapSearchManager() override;

    // Returns when the wait dialog has closed.
    void SearchHeatMapData(QVector<tessel::CameraStruct> cameras, long begin, long end, int reportType);
    void GetHeatMapData(QMap<unsigned int, HeatMapDataStruct>& data);
    CSearchHeatMapDataController* GetFreeSearchHeatMapDataController();
    // The wait task, on a thread of the global pool.
    void WaitForSearchHeatMapData(SearchHeatMapParamStruct param);

    const QVector<CSearchHeatMapDataController*>& GetControllers() const { return m_vecControllers; }
    const QVector<unsigned int>& GetFailedCameras() const { return m_vecFailedCameras; }

    // Asks the devices of the tree's cameras, on the global pool, whether they analyse heat; the camera model
    // shows those that do not as unavailable. Cameras already answered are not asked again.
    void CheckHeatMapAbility();
    bool IsCheckingHeatMapAbility() const;

signals:
    void SignalHeatMapLoginFinished(Tessel::CHeatMapSearchManager::SearchHeatMapParamStruct param);

public slots:
    void OnCancelSearch();
    void OnHeatMapLoginFinished(Tessel::CHeatMapSearchManager::SearchHeatMapParamStruct param);
    void OnSearchHeatMapSucc(const unsigned int cameraID);
    void OnSearchHeatMapFailed(const unsigned int cameraID);
    // A camera's failure, told with the others once the search has ended.
    void OnSearchHeatMapError(unsigned int cameraID, const QString& cameraName, const QString& errorText,
                              unsigned int module, unsigned int code);

private:
    struct SearchFailure
    {
        unsigned int uiCameraID = 0;
        QString strCameraName;
        QString strErrorText;
        bool bNoAnalysis = false;
    };
    // What a pool thread learnt of one camera's device.
    struct AbilityAnswer
    {
        unsigned int uiCameraID = 0;
        int nAbility = 0;
    };

    void RunWaitTask();
    // One error box for the failures of a search, a line per reason naming its cameras.
    void ShowSearchFailures(const QVector<SearchFailure>& failures);
    void OnHeatMapAbilityChecked();

    QVector<CSearchHeatMapDataController*> m_vecControllers;
    QMap<unsigned int, HeatMapDataStruct> m_mapResults;
    QVector<unsigned int> m_vecFailedCameras;
    std::atomic<bool> m_bCancel{false};
    Vistrel::CDeviceLoginWaitManager* m_pLoginWaiter;
    ZUX_Mutex m_resultsMutex = nullptr;
    std::atomic<bool> m_bDistributing{false};
    SearchHeatMapParamStruct m_struPending; // the record handed to the wait task
    bool m_bSearchRunning = false;
    QVector<SearchFailure> m_vecSearchFailures; // of the search running
    QFutureWatcher<QVector<AbilityAnswer>>* m_pAbilityWatcher;
    QSet<unsigned int> m_setHeatMapPresent;
    bool m_bAbilityAgain = false;
};
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::CHeatMapSearchManager::SearchHeatMapParamStruct)
