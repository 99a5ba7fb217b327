#pragma once
// The recording schedule page: per camera, the encoding device's recording and snapshot schedules and the
// storage server that records the camera, read behind a modal wait and written on "Save".

#include "ui/RecordSchedule/CameraParameterStruct.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <DaxoSDK/DaxoConfig.h>
#include <Vistrel/QID.h>

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QStringList>
#include <QtWidgets/QFrame>

#include <string>
#include <vector>

class Ui_CRecordSchedule;
class QComboBox;
class CGroupMgrInterface;

namespace OxelGUIToolkit
{
class CSecondarySortFilterModel;
}

namespace Vistrel
{
class CEncodeLogicModel;
class CINorvDeviceManagerModel;
class CDeviceLoginWaitManager;
} // namespace Vistrel

namespace tessel
{
class ICamera;
}

namespace Tessel
{
class CLocalRecordCfg;
class CLocalCaptureCfg;
class CServerRecordCfg;
class CScheduleTemplate;

class CRecordSchedule : public QFrame
{
    Q_OBJECT

public:
    explicit CRecordSchedule(QWidget* parent = nullptr);
    ~CRecordSchedule() override;

    void SetConfigable(bool enable);
    void UpdateAfterSwitchUser();
    bool IsWorking() const;
    bool IsChanged();
    void ReStore();
    void Clear();
    bool Load();
    void ShowCfg();
    void Update();
    void SetDVRRecordSchedule();
    void SetSnapshotSchedule();
    void UpdateRecordTemplateName();
    void UpdateSnapshotTemplateName();
    void SetNVRRecordSchedule();
    void GetCVRRelatedHD();
    void GetConfigParameters();
    bool Save();
    bool IsCameraChanged();

    // Workers, run off the GUI thread behind the wait dialog.
    void GetRemoteParameters();
    void SaveRemoteParameters();
    void SaveLocalRemoteParameters();
    void CopyRemoteParameters();
    void GetServerQuotaCfg();

signals:
    void SignalCurCameraChanged(Vistrel::QID cameraID);

public slots:
    void OnTreeIndexChanged(const QModelIndex& index);
    void OnCurCameraChanged(Vistrel::QID cameraID);
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnUpdateTempName(CScheduleDbMgr::ScheduleType type);
    void OnEditRecordTemplate();
    void OnEditSnapshotTemplate();
    void OnEditNVRRecordTemplate();
    void OnDVRRecordScheduleComboBoxIndexChanged(int index);
    void OnSnapshotScheduleComboBoxIndexChanged(int index);
    void OnNVRRecordScheduleComboBoxIndexChanged(int index);
    void OnBtnSaveClicked();
    void OnCopyto();
    void OnEnableUseDVRChecked();
    void OnEnableSnapshotChecked();
    void OnEnableNVRChecked();
    void OnEnableUseNVRChecked();
    void OnEnablePictureChecked();
    void OnEnableAddInfoChecked();
    void OnRelateHDChanged();
    void OnBtnNVRMgrClick();
    void OnStorageServerChanged(int index);
    void OnServerRecordAdvance();
    void OnQuotaConfig();
    void OnDVRRecordAdvance();
    void OnSnapshotAdvance();
    void OnSupportDeviceTypeUpdated();
    void OnAlarmCameraTreeSelection(unsigned int cameraID);
    void OnRemoteCfg();

private:
    // Runs a worker behind the modal wait dialog; events that would change the camera meanwhile are held and
    // run once it has ended.
    void RunWorker(void (CRecordSchedule::*worker)());
    void RunHeldEvents();
    // Steps of a camera change after the page was cleared: rights, load, display and messages.
    void LoadCamera(Vistrel::QID cameraID);
    // After a worker the current camera may have gone; false (page cleared) when it has.
    bool FindCurrentCameraAgain();
    QWidget* DialogParent() const;
    OxelGUIToolkit::WeekSchedule ScheduleOfCombo(int type, int comboData, int cacheKey) const;
    // Whether the schedule of that type has a holiday day on the current camera.
    bool HolidayOf(int type) const;
    void FillTemplateNames(QComboBox* combo, const QStringList& names);
    void SelectTemplate(QComboBox* combo, const OxelGUIToolkit::WeekSchedule& week, int timeSlots, int cacheKey);
    void ShowQuotaLabels();
    // Refreshes the current camera's record from the camera (all but the storage-server fields).
    void FillCameraParameter(CameraParameterStruct& record, tessel::ICamera* camera) const;

    Ui_CRecordSchedule* m_pUi;
    Vistrel::CEncodeLogicModel* m_pLogicModel = nullptr;
    OxelGUIToolkit::CSecondarySortFilterModel* m_pProxyModel = nullptr;
    CGroupMgrInterface* m_pGroupMgrInterface = nullptr;
    tessel::ICamera* m_pCurCamera = nullptr;
    int m_nReadUserID = -1;
    int m_nDeviceUserID = -1;
    unsigned int m_nCurCameraID = 0xFFFFFFFF;
    bool m_bIsCVR = false;
    bool m_bIs256NVR = false;
    bool m_bHolidayEnable = false;
    int m_nServerUserID = -1;
    Vistrel::CINorvDeviceManagerModel* m_pServerModel = nullptr;
    std::string m_strCurServerGUID;
    std::string m_strOldServerGUID;
    std::vector<unsigned int> m_vecCopyCameraIDs;
    QList<CameraParameterStruct> m_listCopyParams;
    bool m_bCopyRecord = false;
    bool m_bCopySnapshot = false;
    bool m_bCopyServerRecord = false;
    // The last save's storage-server write (or copy) failed: the camera (or the targets) stay on their servers.
    bool m_bServerSaveFailed = false;
    bool m_bServerCopyFailed = false;
    bool m_bHasRight = false;
    bool m_bWaitDeviceLogin = false;
    bool m_bWaitServerLogin = false;
    bool m_bWaitSaveServerLogin = false;
    QStringList m_listFailedCameras;
    QStringList m_listErrors;
    bool m_bRecordParamValid = false;
    CameraParameterStruct m_stCameraParam;
    Vistrel::CDeviceLoginWaitManager* m_pDeviceLoginWait = nullptr;
    Vistrel::CDeviceLoginWaitManager* m_pServerLoginWait = nullptr;
    Vistrel::CDeviceLoginWaitManager* m_pSaveServerLoginWait = nullptr;
    bool m_bSupportServer = false;
    CLocalRecordCfg* m_pLocalRecordCfg = nullptr;
    CLocalCaptureCfg* m_pLocalCaptureCfg = nullptr;
    CServerRecordCfg* m_pServerRecordCfg = nullptr;
    CScheduleTemplate* m_pScheduleTemplate = nullptr;
    tagDAXO_DISK_QUOTA_CFG m_stQuotaCfg;

    // Set while a worker runs; the latest held event of each kind.
    bool m_bWorkerRunning = false;
    bool m_bHeldCameraChange = false;
    Vistrel::QID m_heldCameraID = 0xFFFFFFFF;
    bool m_bHeldAlarmSelection = false;
    Vistrel::QID m_heldAlarmCameraID = 0xFFFFFFFF;
    bool m_bHeldTypeUpdate = false;
    // Whether the last load read the recording / snapshot parameters of the current camera; a source that was
    // not read is neither saved nor copied.
    bool m_bRecordLoaded = false;
    bool m_bSnapshotLoaded = false;
    QString m_strRecordLoadError;
    QString m_strSnapshotLoadError;

    // One failure of the last save: its camera (none for a copy) and its line (none for a storage-server move),
    // kept together so that each line is reported under its own camera.
    struct SaveFailure
    {
        QString camera;
        QString line;
    };
    void AddSaveFailure(const QString& camera, const QString& line);
    QList<SaveFailure> m_listSaveFailures;
};
} // namespace Tessel
