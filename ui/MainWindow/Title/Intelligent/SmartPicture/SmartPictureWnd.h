#pragma once
// The smart picture search window: cameras in a tree, a time range and the conditions of its kind (face,
// behaviour, vehicle, human body) or a search picture; it runs the search on the devices and lists the result
// pictures 25 to a page, with the neighbour pages of the searches the device answers page by page cached and
// prefetched on the search thread. The four module entries each make one; everything runs on the GUI thread
// except the wait of a page step.

#include "ui/MainWindow/Title/Intelligent/SmartPicture/DownloadThread.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/FaceConstrastMoreInfo.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchThread.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureType.h"
#include "ui_SmartPictureWnd.h"

#include <PluginAPI/Entity/CameraStruct.h>
#include <PluginAPI/Entity/LoginParam.h>

#include <Tamber/Error.h>

#include <Cravel/CaptureSearchDescription.h>
#include <Cravel/FCRecognitionSearchDescriptionXML.h>
#include <Cravel/FaceDataSearchCond.h>
#include <Cravel/FaceSearchCapabilities.h>
#include <Cravel/HumanRecognitionSearchDescriptionXML.h>
#include <Cravel/HumanRecognitionTargetsListXML.h>
#include <Cravel/IntelliCap.h>
#include <Cravel/JpegCaptureAbility.h>
#include <Rekmo/SearchBehaviorImageFile.h>
#include <Rekmo/SearchFaceHumanFile.h>
#include <Rekmo/SearchFaceImageFile.h>
#include <Rekmo/SearchFaceImageFileByORVIX.h>
#include <Rekmo/SearchFaceLibFile.h>
#include <Rekmo/SearchVehicleImageFile.h>
#include <Rekmo/SubImageInfo.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>

#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

class QTimer;

namespace tessel
{
class ICamera;
class CSmartImageSearchController;
} // namespace tessel

namespace OxelGUIToolkit
{
class CProgress;
class CSecondarySortFilterModel;
} // namespace OxelGUIToolkit

namespace Tessel
{
class CSmartSearchCameraModel;
class CSearchFaceContrastDlg;
} // namespace Tessel

class CSmartPictureWnd : public QFrame
{
    Q_OBJECT

public:
    CSmartPictureWnd(Tessel::SmartPictureType type, QWidget* parent = nullptr);
    // Waits for a running search thread (its search ends by itself), stops the download thread, then frees the
    // picture buffers.
    ~CSmartPictureWnd() override;

    // The file dialog of "Select A Picture" (caption, folder, filter; returns the path); tests answer it.
    using FileDialogHook = std::function<QString(const QString& caption, const QString& folder, const QString& filter)>;
    static void SetFileDialogHook(FileDialogHook hook);
    // The face library chooser; tests answer it with the key chosen (-1: cancelled).
    using ChooserHook = std::function<int(const std::vector<Rekmo::FaceLibImageInfo>&, const QList<QPixmap>&)>;
    static void SetChooserHook(ChooserHook hook);
    // The folder chooser of the exports (caption; returns the folder, empty when cancelled); tests answer it.
    using FolderDialogHook = std::function<QString(const QString& caption)>;
    static void SetFolderDialogHook(FolderDialogHook hook);

    void InitControls();
    void InitControlsWithType(Tessel::SmartPictureType type);

    void GetDeviceAbility();
    void SearchPictures(int page);
    // Pool thread, behind the "Searching..." wait of a page step.
    void WaitForSearch();
    static std::string UtctimeToLocaltime(std::string text);
    static void FreeCapPicBuffer(unsigned char* buffer);

    void HidePropertyByLanguage();
    static QImage GetSubFaceImage(QImage picture, float x, float y, float w, float h);
    static QImage NewGetSubFaceImage(QImage picture, float x, float y, float w, float h);
    QImage GetSubFaceImageZoom(QImage picture, float x, float y, float w, float h);

    // The search picture analysed by the device: an upload polled behind "Importing...", or the HTTP interface.
    bool ImportPicToDevice(QString& path);
    bool ImportPicToDeviceByORVIX(QString& path);
    bool ImportPicToDeviceByORVIX(char* picture, unsigned int length);
    void GetPicInfoResult(int handle);

    void ReInitControls();

    void ChangePictureSize();
    // Pool thread, behind the "Processing..." wait of a picture export.
    void WaitForDownLoad(QList<unsigned int> keys);
    bool CheckdiskResource(QString folder, unsigned int size);
    static QImage GetImageWithBackground(QImage image, int top, int bottom);

    Ui::CSmartPictureWnd ui;
    int m_nSearchKind = 0;
    int m_nSearchStep = -1;
    Tessel::CSmartSearchCameraModel* m_pCameraModel = nullptr;
    OxelGUIToolkit::CSecondarySortFilterModel* m_pCameraFilterModel = nullptr;
    tessel::CSmartImageSearchController* m_pSearchController = nullptr;
    QList<unsigned int> m_listSearchPicKeys;
    QList<unsigned int> m_listResultKeys;
    QMap<unsigned int, Rekmo::FaceImageInfo> m_mapSearchFaceModels;
    Rekmo::FCSubImageInfo m_subFacesOrvix;
    QMap<unsigned int, Rekmo::SubImageInfo> m_mapResultHeads;
    QMap<unsigned int, Rekmo::FCSubImageTarget> m_mapSearchFaceModelsOrvix;
    QMap<unsigned int, Cravel::HumanRecognitionTarget> m_mapSearchFaceInfo;
    QMap<unsigned int, Rekmo::HumanImageInfo> m_mapHumanResults;
    QMap<unsigned int, Rekmo::FCImageInfo> m_mapFaceResults;
    QImage m_imgSearchPicture;
    tessel::ICamera* m_pCurrentCamera = nullptr;
    unsigned int m_uShownResultKey = 0;
    int m_nCurrentPage = 1;
    int m_nPageCount = 0;
    bool m_bNewSearch = false;
    char* m_pSearchPicBuffer = nullptr;
    unsigned int m_uSearchPicLength = 0;
    QList<QPixmap> m_listResultPixmaps;
    std::vector<Rekmo::SubImageInfo> m_vecResultHeads;
    QPixmap m_pixBigPicture;
    QPixmap m_pixSecondPicture;
    bool m_bBigPictureMaximized = false;
    bool m_bPlayAreaMaximized = false;
    QString m_strExportPath;
    bool m_bDownloading = false;
    std::atomic<bool> m_bExportCancelled{false};
    bool m_bPictureExportMode = false;
    Cravel::FDLibCapAbility m_capFDLib{std::string()};
    Cravel::JpegCaptureAbility m_capJpegCapture{std::string()};
    QString m_strSearchPicPath;
    int m_nUploadHandle = -1;
    std::array<unsigned char, 652> m_uploadResult{};
    bool m_bShowSearchPicture = false;
    int m_nSelectedPicIndex = -1;
    QTimer* m_pImportTimer = nullptr;
    std::vector<Rekmo::FaceImageInfo> m_vecSearchFaceInfos;
    QList<QString> m_listLabelTips;
    bool m_bHumanEventTypeSupported = false;
    int m_nFaceSearchMode = 0;
    Cravel::FaceDataLibraryCap m_capFaceDataLibrary{std::string()};
    Tessel::CSearchFaceContrastDlg* m_pFaceContrastDlg = nullptr;
    Cravel::FCRecognitionSearchDescriptionXML m_descFCRecognition{std::string()};
    Rekmo::SearchFaceImageParam m_paramFaceSearch;
    Rekmo::SearchFaceImageByFeatureParam m_paramFaceFeatureSearch;
    Cravel::HumanRecognitionSearchDescriptionXML m_descHumanRecognition{std::string()};
    Rekmo::SearchVehicleImageParam m_paramVehicleSearch;
    Rekmo::SearchBehaviorImageParam m_paramBehaviorSearch;
    bool m_bSearchByDeviceInterface = true;
    Tessel::CSearchThread m_searchThread;
    std::atomic<bool> m_bSearchError{false};
    std::atomic<bool> m_bSearchAbandoned{false};
    std::atomic<bool> m_bSearchFinished{true};
    int m_nPreviousPage = 1;
    int m_nPrefetchDirection = 0;
    QList<QPixmap> m_listPagePixmaps;
    std::vector<Rekmo::HumanImageInfo> m_vecHumanPrevPage;
    std::vector<Rekmo::HumanImageInfo> m_vecHumanCurPage;
    std::vector<Rekmo::HumanImageInfo> m_vecHumanNextPage;
    std::vector<Rekmo::FCImageInfo> m_vecFacePrevPage;
    std::vector<Rekmo::FCImageInfo> m_vecFaceCurPage;
    std::vector<Rekmo::FCImageInfo> m_vecFaceNextPage;
    unsigned int m_nTotalMatches = 0;
    Tessel::SmartPictureType m_eType;
    QVector<tessel::CameraStruct> m_vecCheckedCameras;
    std::vector<tessel::ICamera*> m_vecSearchCameras;
    // The camera the shown search ran on: a camera ticked since changes the conditions offered, not where that
    // search's pages, recordings and exports come from.
    tessel::ICamera* SearchedCamera() const
    {
        return m_vecSearchCameras.empty() ? m_pCurrentCamera : m_vecSearchCameras.front();
    }
    Cravel::FaceDataSearchCond m_condFaceDataSearch{std::string()};
    QList<QPixmap> m_listFaceLibPixmaps;
    Tessel::DownloadThread m_downloadThread;
    OxelGUIToolkit::CProgress* m_pExportProgress = nullptr;
    bool m_bOrvixFaceSearch = false;
    int m_nByNamePicture = -1;
    std::vector<Rekmo::FaceLibImageInfo> m_vecFaceLibImages;
    FaceConstrastMoreInfo m_moreInfo;
    char* m_pCapturePicBuffer = nullptr;
    char* m_pLibraryPicBuffer = nullptr;
    bool m_bDiskFull = false;
    bool m_bNoWriteRight = false;
    bool m_bHumanSearchSupported = false;
    Cravel::IntelliCap m_capIntelli{std::string()};
    bool m_bClassRangeDevice = false;
    Cravel::CaptureSearchCapbility m_capCaptureSearch{std::string()};
    Cravel::CaptureSearchDescription m_descJsonCaptureSearch{std::string()};

    // The decoded pictures a page step's wait leaves for the GUI thread, and whether its prefetch had failed:
    // pixmaps and notices are made on the GUI thread only.
    QList<QImage> m_listPageImages;
    std::atomic<bool> m_bWaitFoundNothing{false};

signals:
    void SignalStopChase();
    void SignalChangePage(int iPageNumber);

public slots:
    void OnSelectPicture();
    void OnCheckBoxByFaceClicked();
    void OnCheckBoxHumanModeClicked();
    void OnCheckBoxHumanFalseClicked();
    void OnSearchBtnClicked();
    void OnPictrueClicked(unsigned int uLsh);
    void OnChangePage(unsigned int iPageNo);
    void OnSearchFileStart();
    void OnSearchFileComplete();
    void OnSignalDoubleClicked();
    void OnRowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd);
    void OnCameraTreeClicked(const QModelIndex& miParent);
    void OnSelectAllBtnClicked();
    void OnExportBtnClicked();
    void OnPictureExportBtnClicked();
    void OnReturnBtnClicked();
    void OnSignalPicCheckStateChanged();
    void OnCancelDownload();
    void OnImportTimer();
    void OnChangePicture();
    void OnStopImport();
    void OnSecondSearchBtnClicked();
    void OnAddToFCLib();
    void OnCameraTreeIndexChanged(const QModelIndex& qIndex);
    void OnSignalPicButtonClicked();
    void ShowSearchResult();
    void OnSearchFinished();
    void OnDownloadBtnClicked();
    void OnCameraTreeIndexSelected(const QModelIndex&);
    void OnChangeSearchType(int);
    void OnMoreBtnClicked();
    void DownloadResult();
    void OnDownLoadFinished();
    void OnCancelDownloadPicture();
    void OnSearchErrorType(int);
    void OnCancelSearch();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The camera of a result over the HTTP interface; false (after the notice) when a channel did not convert.
    bool ResultCamera(int channel, tessel::ICamera*& camera);
    void ShowOnePicture(const QPixmap& picture, const float* rect);
    void ShowFaceResult(unsigned int key);
    void ShowComparisonResult(unsigned int key);
    void ShowHumanResult(unsigned int key);
    void ShowLibraryResult(unsigned int key, bool withRect);
    void ShowVehicleLine(unsigned int key);
    void ForgetShownCamera();
    // Where a result's picture comes from for a search by it (none, human body, face by URL, in memory).
    int ResultPictureSource(bool secondSearch) const;
    // The result's targets as the search-picture thumbnails; false after the failure's notice.
    bool SearchByResultPicture(unsigned int key, int source);
    static FolderDialogHook& FolderDialog();
    QString AskExportFolder();
    void RunExport();
    // False (no write right) when the file does not open; a refused write goes on with its error kept.
    bool WriteExportFile(const QString& path, unsigned char* bytes, unsigned int length);
    QList<unsigned int> m_listExportKeys;
    tessel::LoginParam m_exportLogin;
    // The worker's last failed write or download, named in the export's message.
    Tamber::Error::_ErrorCode m_exportError;
    void ShowNotice(const QString& text, bool withParent = true);
    // Time fields and attribute boxes step their font down until their texts fit the narrow panel.
    void FitConditionTexts();
    void ConnectPaging(bool connected);
    void ClearBigPicture();
    // Search ID of a new search: the date-time text, with a counter within one second.
    std::string NewSearchID();
    // The shown-but-maybe-empty result count of the descriptions; -2 when the field is hidden or empty.
    int ResultCountToShow() const;
    bool PageCachedRoad() const;
    void SetPageWindow(int page, int& position, int& maxResults) const;
    // The page's result range: [first, last], 1-based.
    void CurrentRange(unsigned int& first, unsigned int& last) const;
    void FinishFill();
    void FillFaces(const std::vector<Rekmo::FCImageInfo>& records, bool json);
    void FillLibraryFaces(unsigned int first, unsigned int last);
    void FillVehicles(unsigned int first, unsigned int last);
    void FillBehaviors(unsigned int first, unsigned int last);
    void FillHumans(const std::vector<Rekmo::HumanImageInfo>& records);
    // The pictures become the list's tiles, keyed in m_listResultKeys.
    void AddTiles(const QList<QPixmap>& pictures);
    // Each tile's record handed to keep with its key, and its head kept in m_vecResultHeads.
    template <class Record, class Keep> void KeepTiles(const std::vector<Record>& records, Keep&& keep);
    // The tiles of records whose pictures picture makes from their heads; the heads by key emptied.
    template <class Record, class Picture> void AddHeadTiles(const std::vector<Record>& records, Picture&& picture);
    template <class Record> void KeepHeads(const std::vector<Record>& records);
    // The human body records by key with their similarity captions, shown when searching by picture.
    void KeepHumans(const std::vector<Rekmo::HumanImageInfo>& records);
    void ShowTiles();
    // True, with the buttons set for an empty list, when there are no records.
    bool NothingToList(bool empty);
    // The pages before and after the current one, as range gives them; no next page after the last.
    template <class Record, class Range>
    void FetchNeighbours(std::vector<Record>& previous, std::vector<Record>& next, Range&& range);
    template <class Description> void Prefetch(int kind, int page, int position, Description& description);
    void SetTileSize();
    void WaitStep();
    void StartPrefetch(int page, int position);
    void ListSearchTargets(const QList<QImage>& cutOuts, int route);
    tessel::LoginParam CurrentLogin() const;
    QImage Download(const std::string& url, const tessel::LoginParam& login) const;
    bool m_bPagingConnected = false;
    // The login of the shown camera's device, taken on the GUI thread for the wait's downloads.
    tessel::LoginParam m_waitLogin;
    std::string m_strLastSearchID;
};
