#pragma once
// Runs one people counting search over one or several cameras or groups and one or several periods: logins, the
// modal "Searching..." wait, a pool of at most 16 controllers handed the camera and period pairs period by period,
// and the results keyed by the search type. One per process; it also keeps the widget that parents the wait
// dialog and the error boxes of people counting searches.

#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingResultStruct.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCountingCameraModel.h"
#include <PluginAPI/Entity/CameraStruct.h>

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
    // The cameras of the groups in the encoding group model, in model order; false without the model.
    bool CamerasOfGroups(const QVector<unsigned int>& groupIDs, SearchPeopleCountingParamStruct& param,
                         std::vector<std::string>& guids) const;
    void Run(const SearchPeopleCountingParamStruct& param, const std::vector<std::string>& guids);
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
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::CPeopleCountingSearchManager::SearchPeopleCountingParamStruct)
