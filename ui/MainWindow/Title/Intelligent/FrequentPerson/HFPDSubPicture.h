#pragma once
// Every capture of one frequently appeared person: face thumbnails ten a page, captioned with their capture
// times, and the selected capture's scene with the face framed, its time, camera and attributes. A thumbnail
// goes into a face picture library from its add button, with the window's own copy of its bytes.

#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/DeviceDefine.h>
#include <PluginAPI/Entity/LoginParam.h>

#include <OxelGUIToolkit/BaseDialogWithBottom.h>
#include <OxelGUIToolkit/PicDataModel.h>

#include <Rekmo/SearchHFPDImageFile.h>

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtGui/QPixmap>

#include <string>
#include <vector>

class Ui_CHFPDSubPicture;

namespace tessel
{
class IAbstractDevice;
class ICamera;
} // namespace tessel

namespace Tessel
{
class CAddToFaceLibDlg;
}

class CHFPDSubPicture : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CHFPDSubPicture(QWidget* parent = nullptr);
    ~CHFPDSubPicture() override;

    // For callers that know the cameras: the capture's camera is looked for among them.
    void SetPictureData(std::vector<Rekmo::SearchTaskHFPDDeatilData> captures, std::vector<tessel::ICamera*> cameras,
                        tessel::ICamera* camera);
    // For callers that know only the device: the camera comes from the device and the capture's channel.
    void SetPictureData(std::vector<Rekmo::SearchTaskHFPDDeatilData> captures, std::string deviceGUID,
                        tessel::Device::DeviceCategory category, const tessel::IAbstractDevice* device);
    // True when at least one capture is shown.
    bool ShowUI();
    void InitUI();

    Ui_CHFPDSubPicture* GetUi() const { return m_pUi; }
    int CurrentPage() const { return m_nCurPage; }
    const QList<QByteArray>& PictureBuffers() const { return m_vecPicBuffers; }
    Tessel::CAddToFaceLibDlg* AddToFaceLibDialog() const { return m_pAddToFaceLibDlg; }

public Q_SLOTS:
    void OnChangePage(unsigned int page);
    void OnAddFDLibClicked();
    void OnPictrueClicked(unsigned int picture);

private:
    // Thumbnails of captures [first, end) into the grid, with their byte copies, then their captions.
    void LoadThumbnails(std::size_t first, std::size_t end);
    void CaptionThumbnails(std::size_t first);
    QPixmap Download(const std::string& url, QByteArray* copy);
    // The device's bytes at the URL; empty when none came. Safe off the GUI thread.
    QByteArray DownloadBytes(const std::string& url) const;
    // Worker sides of the two loads above: they fill m_fetched from m_fetchUrls and touch no widget.
    void FetchUrls();
    // Runs FetchUrls behind the wait and gives the pixmaps of m_fetched, with their bytes in `copies`.
    QList<QPixmap> FetchBehindWait(std::vector<std::string> urls, QList<QByteArray>* copies);

    Ui_CHFPDSubPicture* m_pUi;
    int m_nCurPage = 1;
    std::vector<Rekmo::SearchTaskHFPDDeatilData> m_vecDetailData;
    std::vector<tessel::ICamera*> m_vecCameras;
    // The device of the captures when the cameras are given: the given camera's, else the first camera's.
    std::string m_strCaptureDeviceGUID;
    std::string m_strDeviceGUID;
    tessel::Device::DeviceCategory m_eDeviceCategory{};
    tessel::AbstractNorvDeviceStruct m_deviceStruct;
    tessel::LoginParam m_loginParam;
    QList<QByteArray> m_vecPicBuffers;
    QList<QPixmap> m_listPixmaps;
    std::vector<std::string> m_fetchUrls;
    QList<QByteArray> m_fetched;
    OxelGUIToolkit::CPicDataModel m_picModel;
    Tessel::CAddToFaceLibDlg* m_pAddToFaceLibDlg = nullptr;
};
