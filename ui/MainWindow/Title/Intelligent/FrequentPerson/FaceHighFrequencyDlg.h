#pragma once
// The frequent-person page: a retrieval tab (checked cameras of one device over a period, 15 frequent persons a
// page) and a comparison tab (tasks that run on the devices, one tile each, whose results page the same way).
// A clicked result shows its first capture with the recording of that moment. GUI thread.

#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDDownloadThread.h"

#include <Rekmo/SearchHFPDImageFile.h>

#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Entity/CameraStruct.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QVector>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

class QModelIndex;
class QSpacerItem;
class QVBoxLayout;
class Ui_CFaceHighFrequencyDlg;
class CDeleteTaskWnd;
class CDeviceCombinationModel;

namespace OxelGUIToolkit
{
class CPicLabelList;
class CProgress;
} // namespace OxelGUIToolkit

namespace Vistrel
{
class CINorvDeviceManagerModel;
}

namespace tessel
{
class CHFPDSearchManager;
class IAbstractDevice;
class ICamera;
} // namespace tessel

namespace Tessel
{
class CAddToFaceLibDlg;
class CFaceHighFrequencyModel;
class CHFPDConflictTaskWidget;

class CFaceHighFrequencyDlg : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPageSize = 15;
    // The device library's "no such task": a deletion that meets it is done.
    static constexpr int kNoSuchTask = 2152;

    explicit CFaceHighFrequencyDlg(QWidget* parent = nullptr);
    ~CFaceHighFrequencyDlg() override;

    void InitUI();
    void ChangePictureSize();
    void SearchPictures(int page);
    // On a pool thread: the captures of the clicked result of the shown tab.
    void WaitForGetDetailed();
    // Clears the task list, then lists the first comparison task of each of the maker's devices.
    void WaitForGetTask();

    Ui_CFaceHighFrequencyDlg* GetUi() const { return m_pUi; }
    CFaceHighFrequencyModel* GetCameraModel() const { return m_pCameraModel; }
    int CurrentTab() const { return m_nCurTab; }
    unsigned int SearchTotal() const { return m_nSearchTotal; }
    unsigned int TaskTotal() const { return m_nTaskTotal; }
    const std::vector<Rekmo::SearchTaskHFPDData>& SearchResults() const { return m_vecSearchResults; }
    const std::vector<Rekmo::SearchTaskHFPDData>& TaskResults() const { return m_vecTaskResults; }
    const std::vector<CHFPDConflictTaskWidget*>& TaskWidgets() const { return m_vecTaskWidgets; }
    int SelectedTaskIndex() const { return m_nSelectTaskIndex; }
    const std::vector<Rekmo::SearchTaskHFPDDeatilData>& DetailData() const { return m_vecDetailData; }
    CDeviceCombinationModel* GetDeviceCombinationModel() const { return m_pDeviceCombinationModel; }
    CAddToFaceLibDlg* GetAddToFaceLibDlg() const { return m_pAddToFaceLibDlg; }
    // The caption the page gives a result.
    static QString CaptionOf(const Rekmo::SearchTaskHFPDData& record);

public slots:
    void OnBtnSearch();
    void OnSearchFileComplete();
    void OnChangePage(unsigned int page);
    void OnPictrueClicked(unsigned int picture);
    void GetClickedPicData(std::vector<tessel::ICamera*> cameras);
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnGetDetailClicked();
    void OnAddFDLibClicked();
    void OnSignalDoubleClicked();
    void OnAddHFPDTask();
    void OnDeleteHFPDTask();
    void OnClearHFPDTask();
    void OnWidgetResize();
    void OnClickedTask();
    void OnCurrentTabChanged(int index);
    void OnDeleteTask();
    void OnCancelGetDetailed();
    void InitCollisionUI();
    void AddDeviceHFPDTask(std::string taskID, std::string guid, tessel::Device::DeviceCategory category);
    // The exports: the shown page at once, or a range of the tab's task through the range dialog.
    void OnDownloadBtnClicked();
    void OnCancelDownloadPicture();
    void OnDownLoadFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Side;
    Side CurrentSide();
    void ShowNotice(const QString& text);
    void ConnectPage(int tab, bool connected);
    void EmptyResultSide(int tab);
    void CaptionPictures();
    void AppendTaskWidget(const std::string& taskID, const tessel::IAbstractDevice* device, const std::string& guid,
                          tessel::Device::DeviceCategory category);
    void SelectTaskWidget(CHFPDConflictTaskWidget* tile);
    void RemoveTaskWidget(CHFPDConflictTaskWidget* tile);
    // False when a tile without device stopped the refresh.
    bool RefreshTaskProgress();
    int LayoutTileCount() const;
    void UpdateClearButton();
    bool DeleteOnDevice(CHFPDConflictTaskWidget* tile);
    bool ConfirmTask(const QString& title, const QString& text);
    void MaximiseDetail(QWidget* sender);
    bool RemovalTakesSearchCamera(const QModelIndex& parent, int first, int last) const;

    Ui_CFaceHighFrequencyDlg* m_pUi;
    tessel::CHFPDSearchManager* m_pManager = nullptr;
    CFaceHighFrequencyModel* m_pCameraModel = nullptr;
    CDeleteTaskWnd* m_pDeleteTaskWnd = nullptr;
    CDeviceCombinationModel* m_pDeviceCombinationModel = nullptr;
    Vistrel::CINorvDeviceManagerModel* m_pNorvDeviceModel = nullptr;
    CAddToFaceLibDlg* m_pAddToFaceLibDlg = nullptr;
    int m_nCurTab = 0;

    std::vector<Rekmo::SearchTaskHFPDData> m_vecSearchResults;
    std::vector<Rekmo::SearchTaskHFPDData> m_vecTaskResults;
    QList<QPixmap> m_listSearchPixmaps;
    QList<QPixmap> m_listTaskPixmaps;
    QList<unsigned int> m_listSearchPicNos;
    QList<unsigned int> m_listTaskPicNos;
    QMap<int, Rekmo::SearchTaskHFPDData> m_mapSearchPicData;
    QMap<int, Rekmo::SearchTaskHFPDData> m_mapTaskPicData;
    QList<QByteArray> m_vecSearchPicBuffers;
    QList<QByteArray> m_vecTaskPicBuffers;
    bool m_bSearchCheckMode = false;
    unsigned int m_nSearchSelPicNo = 0;
    unsigned int m_nTaskSelPicNo = 0;
    bool m_bSearchChanged = false;
    bool m_bTaskChanged = false;
    unsigned int m_nSearchTotal = 0;
    unsigned int m_nTaskTotal = 0;
    std::string m_strSearchTaskID;
    std::string m_strCurTaskID;
    unsigned int m_nSearchPageCount = 0;
    unsigned int m_nSearchCurPage = 0;
    unsigned int m_nTaskCurPage = 0;
    bool m_bSearchPageConnected = false;
    bool m_bTaskPageConnected = false;

    QVector<tessel::CameraStruct> m_vecCheckedCameraStructs;
    std::vector<tessel::ICamera*> m_vecSearchCameras;
    tessel::ICamera* m_pSearchCamera = nullptr;
    Rekmo::SearchHFPDSearchTaskParam m_searchTaskParam;
    std::vector<Rekmo::SearchTaskHFPDDeatilData> m_vecDetailData;
    unsigned int m_nClickedPicNo = 0;
    bool m_bDetailCancelled = false;
    bool m_bDetailFailed = false;
    unsigned int m_nDetailErrorCode = 0;
    bool m_bSearchPicMax = false;
    bool m_bSearchPlayMax = false;
    bool m_bTaskPicMax = false;
    bool m_bTaskPlayMax = false;

    std::vector<CHFPDConflictTaskWidget*> m_vecTaskWidgets;
    QVBoxLayout* m_pTaskListLayout = nullptr;
    QSpacerItem* m_pTaskListSpacer = nullptr;
    int m_nTaskWidgetWidth = 100;
    int m_nTaskWidgetHeight = 100;
    int m_nSelectTaskIndex = -1;
    CHFPDConflictTaskWidget* m_pSelectTaskWidget = nullptr;
    const tessel::IAbstractDevice* m_pCurDevice = nullptr;
    std::string m_strCurDeviceGUID;
    tessel::Device::DeviceCategory m_eCurDeviceCategory{};

    // The current-page export.
    QString m_strExportPath;
    OxelGUIToolkit::CProgress* m_pProgress = nullptr;
    CHFPDDownloadThread m_downloadThread;

public:
    const CHFPDDownloadThread& GetDownloadThread() const { return m_downloadThread; }
    QString GetExportPath() const { return m_strExportPath; }
};
} // namespace Tessel
