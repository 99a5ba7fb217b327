#pragma once
// The "Road Traffic" page: one traffic camera's captures of a type, period, plate and province, one row per
// capture, its pictures in the viewer and the ticked rows' pictures saved into a folder; for devices that keep them,
// the vehicle information records of the period and plate exported to a comma-separated file.

#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch/RoadTrafficDataStruct.h"

#include <DaxoSDK/DaxoVehicleInfo.h>
#include <OxelGUIToolkit/ItemDataRole.h>

#include <QtCore/QStringList>
#include <QtWidgets/QFrame>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

class Ui_RoadTrafficUi;

namespace Vistrel
{
class CEncodeLogicModel;
}

namespace tessel
{
class ICamera;
}

namespace Tessel
{
// The device library's vehicle information callback, on a library thread; the user data is the page.
void VehicleInformationCallBack(unsigned int type, void* data, unsigned int length, void* page);

class CRoadTrafficDlg : public QFrame
{
    Q_OBJECT

public:
    explicit CRoadTrafficDlg(QWidget* parent = nullptr);
    ~CRoadTrafficDlg() override;

    // The folder chooser; a test sets its own (an empty answer is a cancel).
    using FolderDialogHook = std::function<QString(const QString& caption)>;
    static void SetFolderDialogHook(FolderDialogHook hook);
    // The save-file chooser of the vehicle information export; a test sets its own (empty: a cancel).
    using FileDialogHook = std::function<QString(const QString& caption, const QString& name, const QString& filter)>;
    static void SetFileDialogHook(FileDialogHook hook);

    void InitUiParam();
    void ShowRoadTraffic();
    // The first record of every capture.
    void ProcessSearchResult(std::vector<DAXO_FIND_PICTURE>& out) const;
    // The "<name>***<size>" items of the capture led by that picture, joined with "###"; empty when unknown.
    QString GetAllFileNameByFistFileNameAndSize(const QString& firstName) const;
    static QString GetVehicleType(int code);
    static QString GetProvinceNameByType(int value);
    // The download task, on a pool thread: it touches no widget.
    void WaitForDownLoad();
    bool ProcessOneDownloadFile(unsigned int loginID, const QString& folder, const QString& deviceName, int size,
                                bool createFolder);

    Ui_RoadTrafficUi* GetUi() const { return m_pUi; }
    const RoadTrafficDataStruct& GetResult() const { return m_struResult; }
    // A test's result, as a search would leave it.
    void SetResult(const RoadTrafficDataStruct& result) { m_struResult = result; }
    bool IsVehicleDetection() const { return m_bVehicleDetection; }

    // Vehicle information export.
    QString SetExcelFileName() const;
    bool StartCallBack(tessel::ICamera* camera);
    void GetConditionStruct(DAXO_VEHICLE_INFO_COND& condition) const;
    bool StopCallBack();
    void EmitCallBackResultSignal(int status);
    void SetProcessedFlag(bool processed);
    void SaveToMemory(DAXO_VEHICLE_INFO_CFG& record);
    void ExportExcel();
    void WriteVehicleToExcel();
    static QStringList listdaStructConvertToStringList(DAXO_VEHICLE_INFO_CFG& record);
    static QString GetDirection(int code);
    static QString GetCountryName(int code);
    static QString GetMatchResult(int code);
    bool IsSupportVehicleInfo() const { return m_bSupportVehicleInfo; }
    long GetRemoteConfigHandle() const { return m_lRemoteConfigHandle; }
    std::vector<DAXO_VEHICLE_INFO_CFG> GetVehicleRecords() const;
    const QString& GetExportFilePath() const { return m_strFilePath; }

signals:
    void SignalCallBackResult(int status);

public slots:
    void OnBtnSearch();
    void OnBtnDownload();
    void OnCancelDownload();
    void OnClickAction(const QModelIndex& index, OxelGUIToolkit::CItemDataRole role);
    void OnClickTreeItem(const QModelIndex& index);
    void OnSnapshotTypeChanged(int index);
    QString GetPictureNameByDevicePictureName(const QString& deviceName);
    void OnExportVehicleInformation();
    void OnCallBackResult(int status);

private:
    void Notify(const QString& text);

    Ui_RoadTrafficUi* m_pUi;
    Vistrel::CEncodeLogicModel* m_pCameraModel = nullptr;
    RoadTrafficDataStruct m_struResult;
    int m_nCameraID = -1;
    QString m_strPictureFolder;
    bool m_bDownloadSucceeded = false;
    QString m_strDownloadedNames;
    std::atomic<bool> m_bDownloadCancelled{false};
    bool m_bSupportVehicleInfo = false;
    bool m_bVehicleDetection = false;
    // The ticked rows' picture lists, collected on the GUI thread before the download task starts.
    QStringList m_listDownloads;
    // The vehicle information fetch: its handle (-1: none), the records the library delivered (appended on its
    // thread) and whether any record, empty or not, arrived.
    long m_lRemoteConfigHandle = -1;
    mutable std::mutex m_recordMutex;
    std::vector<DAXO_VEHICLE_INFO_CFG> m_vecVehicleRecords;
    std::atomic<bool> m_bProcessed{false};
    QString m_strFilePath;
};
} // namespace Tessel
