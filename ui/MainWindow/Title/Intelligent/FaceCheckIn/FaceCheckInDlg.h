#pragma once
// The face check-in (attendance) page: cameras of one device, its face picture libraries, a period of at most
// 30 days and a daily time range; the device answers 18 persons a page, shown as faces with their library,
// name and check-in count. GUI thread.

#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/SearchFaceCheckInInfo.h"

#include <PluginAPI/Entity/CameraStruct.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QVector>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class QModelIndex;
class Ui_CFaceCheckInDlg;

namespace tessel
{
class ICamera;
}

namespace Tessel
{
class CFaceCheckInModel;
class CFaceCheckInSearchManager;

class CFaceCheckInDlg : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPageSize = 18;
    // 30 days.
    static constexpr long long kLongestPeriod = 2592000;

    explicit CFaceCheckInDlg(QWidget* parent = nullptr);
    ~CFaceCheckInDlg() override;

    void InitUI();
    // False (with the ticks cleared and the notice shown) for cameras of several devices.
    bool CheckSelectDevice();
    void SearchPictures(int page);
    static void FreeCapPicBuffer(unsigned char* buffer);
    void ChangePictureSize();

    Ui_CFaceCheckInDlg* GetUi() const { return m_pUi; }
    CFaceCheckInModel* GetCameraModel() const { return m_pCameraModel; }
    const tessel::ICamera* GetCurrentCamera() const { return m_pCurrentCamera; }
    const SearchFaceCheckInInfo& GetCondition() const { return m_struInfo; }
    unsigned int GetTotal() const { return m_uiTotal; }
    int GetPageCount() const { return m_iPageCount; }

public slots:
    void OnCameraTreeIndexSelected(const QModelIndex& index);
    void OnBtnSearch();
    void OnSearchFileComplete();
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnDownloadBtnClicked();
    void OnChangePage(unsigned int page);
    void OnSearchFileInterrupt();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowNotice(const QString& text);
    void ConnectPageSignal(bool connected);
    void LayOutPictures();
    void CaptionPictures();
    bool RemovalTakesCurrentCamera(const QModelIndex& parent, int first, int last) const;

    Ui_CFaceCheckInDlg* m_pUi;
    CFaceCheckInSearchManager* m_pManager = nullptr;
    CFaceCheckInModel* m_pCameraModel = nullptr;
    FaceDataLibrary m_struLibraries;
    const tessel::ICamera* m_pCurrentCamera = nullptr;
    QVector<tessel::CameraStruct> m_vecCameras;
    QList<const tessel::ICamera*> m_listCameras;
    QList<unsigned int> m_listChannels;
    SearchFaceCheckInInfo m_struInfo;
    bool m_bNewSearch = false;
    QList<QPixmap> m_listPictures;
    unsigned int m_uiTotal = 0;
    int m_iCurrentPage = 1;
    int m_iPageCount = 0;
    QList<FaceCheckInMatch> m_listRecords;
    QList<unsigned int> m_listSerials;
    QMap<unsigned int, FaceCheckInMatch> m_mapRecords;
    QString m_strLibraryName;
    bool m_bPageConnected = false;
};
} // namespace Tessel
