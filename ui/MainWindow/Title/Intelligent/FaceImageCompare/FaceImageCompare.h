#pragma once
// The one-to-one face picture comparison window: two faces side by side, either an identity-card photo and a
// snapshot of a camera's live view, or two local pictures; the selected device finds and compares the faces and
// the window shows the similarity. The opener sets its title, runs InitUI, runs it modally and destroys it.

#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/PictureData.h"

#include <OxelGUIToolkit/BaseDialog.h>

#include <QtCore/QList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Ui
{
class CFaceImageCompare;
}

namespace tessel
{
class IAbstractDevice;
class ICamera;
}

namespace Tessel
{
class CFaceImageCompareController;
class CAlarmLiveViewBasePlugin;
class CAlarmLiveViewPlaybackBasePlugin;
}

namespace OxelPlayWindow
{
class CLiveViewEvent;
}

class CStreamPlayWindow;
class QButtonGroup;

// The identity-card reader's record: the window reads the photo length and the photo. No reader is bound; the
// photo area has a fixed size, so a reader's length beyond it is cut to it.
#pragma pack(push, 1)
struct tagUSB_SDK_CERTIFICATE_INFO
{
    static constexpr std::size_t kPhotoAreaSize = 4096;
    unsigned char byHead[6] = {};
    std::uint16_t wPhotoLength = 0;
    unsigned char byText[260] = {};
    unsigned char byPhoto[kPhotoAreaSize] = {};
};
#pragma pack(pop)
static_assert(offsetof(tagUSB_SDK_CERTIFICATE_INFO, wPhotoLength) == 6, "photo length at byte 6");
static_assert(offsetof(tagUSB_SDK_CERTIFICATE_INFO, byPhoto) == 268, "photo from byte 268");

class CFaceImageCompare : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CFaceImageCompare(QWidget* parent = nullptr);
    ~CFaceImageCompare() override;

    // The play window and its plug-ins; once, before the dialog runs.
    void InitUI();
    void InitDevNotif();
    bool InitIDReader();
    bool UninitIDReader();
    static int GetIDCardCallback(tagUSB_SDK_CERTIFICATE_INFO* record, void* user);
    void NotifyID(const tagUSB_SDK_CERTIFICATE_INFO& record);
    // Writes the record's photo into "tmpIDPhoto_$_$.bin" beside the executable; true in every case.
    bool ChangePersonPhoto(const tagUSB_SDK_CERTIFICATE_INFO& record);

    Ui::CFaceImageCompare* GetUi() const { return m_pUi.get(); }
    CStreamPlayWindow* GetPlayWindow() const { return m_pPlayWindow; }
    tessel::IAbstractDevice* GetSelectedDevice() const { return m_pDevice; }
    tessel::ICamera* GetSelectedCamera() const { return m_pCamera; }
    int GetCompareMode() const { return m_nCompareMode; }
    bool IsLivePage() const { return m_bLivePage; }

signals:
    void SignalStartCardReader();
    void SignalStopCardReader();
    void SignalStateChanged();

public slots:
    void OnClickDeviceAcQuisitionComparison();
    void OnClickLocalPicture();
    void OnSelectDevice();
    void OnStartCompare();
    void OnSelectCamera();
    void OnStartCardReader();
    void OnStopCardReader();
    void OnSnapShot(const QString& path);
    void OnPicClose();
    void OnStateChanged();
    void OnLiveViewStateChanged(const OxelPlayWindow::CLiveViewEvent& event);

protected:
    // The device and camera dialogs: the chosen device, null for none; false when the camera dialog was closed
    // without confirming, else `camera` is the confirmed one or null.
    virtual tessel::IAbstractDevice* AskDevice();
    virtual bool AskCamera(tessel::ICamera*& camera);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

private:
    void Notice(const QString& text);
    void ShowLastError();
    void StartLiveView();

    std::unique_ptr<Ui::CFaceImageCompare> m_pUi;
    QButtonGroup* m_pModeGroup = nullptr;
    bool m_bReaderInitialised = false;
    bool m_bLivePage = true;
    char* m_pIDPhoto = nullptr;
    int m_nIDPhotoLength = 0;
    QList<Tessel::PictureData> m_listIDFaces;
    tessel::IAbstractDevice* m_pDevice = nullptr;
    std::unique_ptr<Tessel::CFaceImageCompareController> m_pController;
    std::string m_strFirstModelData;
    std::string m_strSecondModelData;
    int m_nCompareMode = 0;
    tessel::ICamera* m_pCamera = nullptr;
    Tessel::CAlarmLiveViewBasePlugin* m_pLiveViewPlugin = nullptr;
    Tessel::CAlarmLiveViewPlaybackBasePlugin* m_pPlaybackPlugin = nullptr;
    CStreamPlayWindow* m_pPlayWindow = nullptr;
    bool m_bHasResult[2] = {false, false};
    float m_fResult[2] = {0.0f, 0.0f};
};
