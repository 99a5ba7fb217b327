#pragma once
// Runs one road traffic picture search: the device login, the modal "Searching..." wait and the last result.

#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch/RoadTrafficDataStruct.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <zux/zux.h>

#include <QtCore/QMetaType>
#include <QtCore/QObject>

#include <atomic>
#include <ctime>
#include <string>

namespace Vistrel
{
class CDeviceLoginWaitManager;
}

namespace Tessel
{
class CSearchRoadTrafficDataController;

class CRoadTrafficSearchManager : public QObject, public OxelGUIToolkit::CObjectSingleton<CRoadTrafficSearchManager>
{
    Q_OBJECT

public:
    struct SearchRoadTrafficParamStruct
    {
        tessel::CameraStruct struCamera;
        time_t tBegin = 0;
        time_t tEnd = 0;
        int nSearchType = 0;
        std::string strPlate;
        int nProvince = 255;
    };

    explicit CRoadTrafficSearchManager(QObject* parent = nullptr);
    ~CRoadTrafficSearchManager() override;

    // Returns when the wait dialog has closed; the result is then read with GetRoadTrafficData.
    void SearchRoadTrafficData(const tessel::CameraStruct& camera, long begin, long end, int searchType,
                               const std::string& plate, int province);
    void GetRoadTrafficData(RoadTrafficDataStruct& data);
    // The wait task, on a thread of the global pool.
    void WaitForSearchRoadTrafficData(SearchRoadTrafficParamStruct& param);

    CSearchRoadTrafficDataController* GetController() const { return m_pController; }

signals:
    void SignalRoadTrafficLoginFinished(SearchRoadTrafficParamStruct& param);

public slots:
    void OnRoadTrafficLoginFinished(SearchRoadTrafficParamStruct& param);
    void OnSearchRoadTrafficSucc();
    void OnCancelSearch();

private:
    void RunWaitTask();

    CSearchRoadTrafficDataController* m_pController;
    RoadTrafficDataStruct m_struResult;
    std::atomic<bool> m_bCancel{false};
    Vistrel::CDeviceLoginWaitManager* m_pLoginWaiter;
    ZUX_Mutex m_resultMutex = nullptr;
    std::atomic<bool> m_bLoginFinished{false};
    SearchRoadTrafficParamStruct m_struPending; // the record handed to the wait task
};
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::CRoadTrafficSearchManager::SearchRoadTrafficParamStruct)
