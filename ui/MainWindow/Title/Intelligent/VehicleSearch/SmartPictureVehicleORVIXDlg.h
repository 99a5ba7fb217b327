#pragma once
// The vehicle search page: cameras of one device, a time range and, in Chinese, the vehicle's appearance; the
// device searches its vehicle pictures over its HTTP interface and answers 25 a page. Tiles show the vehicles
// cut out, with their plates; a click opens the marked picture, the attribute line and the recording; checked
// tiles export as picture files. GUI thread, apart from the export worker.

#include <Cravel/IntelliCap.h>
#include <Cravel/VehicleRecognitionSearchDescriptionXML.h>
#include <Rekmo/SearchVehicleORVIXFile.h>
#include <Tamber/Error.h>

#include <PluginAPI/Entity/CameraStruct.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <atomic>
#include <string>
#include <vector>

class QComboBox;
class QModelIndex;
class QStandardItemModel;

namespace Ui
{
class CSmartPictureVehicleORVIXDlg;
}

namespace OxelGUIToolkit
{
class CMutilColumnFilterProxyModel;
class CSecondarySortFilterModel;
} // namespace OxelGUIToolkit

namespace tessel
{
class CSmartImageSearchController;
class ICamera;
} // namespace tessel

namespace Tessel
{
class CDataTransPublic;
class CVehicleDataPublic;
class CVehicleORVIXModel;
struct _CAR_MAPPING_LOGO_;

class CSmartPictureVehicleORVIXDlg : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPageSize = 25;

    explicit CSmartPictureVehicleORVIXDlg(QWidget* parent = nullptr);
    ~CSmartPictureVehicleORVIXDlg() override;

    void InitUI();
    // One page, counted from 1, with the description of the last Search.
    void SearchPictures(int page);
    // The tile of one result: the vehicle (rectangle in fractions of the picture) cut to the tile's shape.
    QImage GetSubVehicleImageZoom(QImage picture, float left, float top, float width, float height);
    void ChangePictureSize();
    // The export worker; off the GUI thread.
    void WaitForDownLoad();
    // The file a picture of this name goes to in the folder (ending in "/"), never an existing one; empty when
    // the name would leave the folder. The counter runs across one export.
    static QString ExportFileName(const QString& folder, const QString& pictureName, int& counter);

    Ui::CSmartPictureVehicleORVIXDlg* GetUi() const { return m_pUi; }
    CVehicleORVIXModel* GetCameraModel() const { return m_pCameraModel; }
    tessel::CSmartImageSearchController* GetSearchController() const { return m_pSearchController; }
    tessel::ICamera* GetCurrentCamera() const { return m_pCurrentCamera; }
    const Cravel::VehicleRecognitionSearchDescriptionXML& GetDescription() const { return m_description; }
    bool IsMultiChannel() const { return m_bMultiChannel; }
    QList<unsigned int> GetTileSerials() const { return m_listSerials; }
    unsigned int GetShownSerial() const { return m_uiShownSerial; }
    bool IsExportMode() const { return m_bExportMode; }

public slots:
    void OnBtnSearch();
    void OnSearchFileComplete();
    void OnChangePage(unsigned int page);
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnCameraTreeIndexSelected(const QModelIndex& miIndex);
    void OnSearchGroup(const QString& qstrText);
    void OnItemCliked(const QModelIndex& qmItem);
    void OnPictrueClicked(unsigned int uLsh);
    void OnSignalDoubleClicked();
    void OnPictureExportBtnClicked();
    void OnReturnBtnClicked();
    void OnSelectAllBtnClicked();
    void OnExportBtnClicked();
    void OnSignalPicCheckStateChanged();
    void OnCancelDownload();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowNotice(const QString& text);
    void ClearResults();
    QSize TileSize() const;
    void ConnectPageSignal(bool connected);
    void LeaveExportMode();
    QString DetailEntries(const Rekmo::VehicleORVIXImageInfo& record, bool& hasKeyValue) const;
    static QString ComboText(const QComboBox* box, const std::string& keyword);
    bool RemovalTakesSearchCamera(const QModelIndex& parent, int first, int last) const;
    // The device of the cameras the shown results were searched on, whatever the tree was clicked on since.
    std::string SearchedDeviceGUID() const;

    Ui::CSmartPictureVehicleORVIXDlg* m_pUi;
    CVehicleORVIXModel* m_pCameraModel = nullptr;
    OxelGUIToolkit::CSecondarySortFilterModel* m_pTreeProxy = nullptr;
    tessel::CSmartImageSearchController* m_pSearchController = nullptr;
    tessel::ICamera* m_pCurrentCamera = nullptr;
    QVector<tessel::CameraStruct> m_vecCameras;
    std::vector<tessel::ICamera*> m_vecSearchCameras;
    Cravel::VehicleRecognitionSearchDescriptionXML m_description;
    Cravel::IntelliCap m_intelliCap;
    bool m_bMultiChannel = false;
    QStandardItemModel* m_pBrandModel = nullptr;
    OxelGUIToolkit::CMutilColumnFilterProxyModel* m_pBrandProxy = nullptr;
    std::vector<_CAR_MAPPING_LOGO_> m_vecBrands;
    bool m_bNewSearch = false;
    int m_iCurrentPage = 1;
    int m_iPageCount = 0;
    unsigned int m_uiTotal = 0;
    QList<QPixmap> m_listPictures;
    QList<QString> m_listPlates; // the tiles' captions, in the order of the pictures
    QList<unsigned int> m_listSerials;
    QMap<unsigned int, Rekmo::VehicleORVIXImageInfo> m_mapRecords;
    unsigned int m_uiShownSerial = 0;
    unsigned int m_uiLastClickedSerial = 0;
    bool m_bExportMode = false;
    bool m_bPictureMaximized = false;
    bool m_bPlaybackMaximized = false;
    bool m_bPageConnected = false;
    QString m_strExportFolder;
    // Taken on the GUI thread for the export worker.
    QList<unsigned int> m_listExportSerials;
    QMap<unsigned int, Rekmo::VehicleORVIXImageInfo> m_mapExportRecords;
    std::string m_strExportDeviceGUID;
    bool m_bExportSuccess = false;
    // The last failure of the export, read on the worker thread where it happened.
    Tamber::Error::_ErrorCode m_exportError;
    std::atomic<bool> m_bStopExport{false};
};
} // namespace Tessel
