#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompare.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/controller/LiveView/LiveViewEvent.h"
#include "playwindow/ui/LiveViewMenuMgr.h"
#include "playwindow/ui/PlaybackMenuParam.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CameraSelect.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CmpPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompareController.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompareInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/ImagesCompareWnd.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/RoundCompareWgt.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/SelectDevice.h"
#include "ui_FaceImageCompare.h"
#include "ui_ImagesCompareWnd.h"
#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Pendra/PreviewICamera.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <zux/zux.h>

#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QImage>
#include <QtWidgets/QButtonGroup>

#include <algorithm>
#include <cstring>

namespace
{
const char kPhotoFileName[] = "tmpIDPhoto_$_$.bin";

int UserID(tessel::IAbstractDevice* device)
{
    tessel::AbstractNorvDeviceStruct record;
    return device != nullptr && device->ToStruct(record) ? record.iUserID : -1;
}

std::string DeviceName(tessel::IAbstractDevice* device)
{
    tessel::AbstractNorvDeviceStruct record;
    return device != nullptr && device->ToStruct(record) ? record.strDeviceName : std::string();
}

bool IsPicturePath(const QString& path)
{
    const QString three = path.right(3).toLower();
    return three == QLatin1String("jpg") || three == QLatin1String("png") || three == QLatin1String("bmp") ||
           path.right(4).toLower() == QLatin1String("jpeg");
}
} // namespace

CFaceImageCompare::CFaceImageCompare(QWidget* parent)
    : OxelGUIToolkit::CBaseDialog(parent), m_pUi(std::make_unique<Ui::CFaceImageCompare>())
{
    Tessel::InitFaceImageCompareResources();
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    connect(OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance(),
            SIGNAL(SignalShowSnapshotAtScreenRightBottom(const QString&, QWidget*)), this,
            SLOT(OnSnapShot(const QString&)));

    setFixedSize(784, 690);
    m_pUi->m_pFrameLocal1->installEventFilter(this);
    m_pUi->m_pFrameLocal2->installEventFilter(this);

    m_pUi->m_pBnByDevice->setToolTip(tr("Device Acquisition Comparison"));
    m_pUi->m_pBnByLocal->setToolTip(tr("Local Picture"));
    m_pUi->m_pPbtSelectCamera->setToolTip(tr("Select Camera"));
    m_pUi->m_pPBtDeviceConfig->setToolTip(tr("Select Device"));
    const QString modeStyle = QStringLiteral(
        "QPushButton:!checked{background-color: #f9f9f9; border: 1px solid #b1b9b9; border-radius: 2px;}"
        "QPushButton:checked{background-color: #8f3838; border: 1px solid #b1b9b9; border-radius: 2px;}");
    m_pUi->m_pBnByDevice->setStyleSheet(modeStyle);
    m_pUi->m_pBnByLocal->setStyleSheet(modeStyle);

    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    m_pModeGroup->addButton(m_pUi->m_pBnByDevice, 0);
    m_pModeGroup->addButton(m_pUi->m_pBnByLocal, 1);
    m_pModeGroup->button(0)->setChecked(true);
    m_pModeGroup->button(1)->setChecked(true);

    connect(m_pUi->m_pBnByDevice, &QPushButton::clicked, this, &CFaceImageCompare::OnClickDeviceAcQuisitionComparison);
    connect(m_pUi->m_pBnByLocal, &QPushButton::clicked, this, &CFaceImageCompare::OnClickLocalPicture);
    connect(m_pUi->m_pPBtDeviceConfig, &QPushButton::clicked, this, &CFaceImageCompare::OnSelectDevice);
    connect(m_pUi->m_pPbnStart, &QPushButton::clicked, this, &CFaceImageCompare::OnStartCompare);
    connect(m_pUi->m_pPbtSelectCamera, &QPushButton::clicked, this, &CFaceImageCompare::OnSelectCamera);

    m_pController = std::make_unique<Tessel::CFaceImageCompareController>();

    connect(this, &CFaceImageCompare::SignalStartCardReader, this, &CFaceImageCompare::OnStartCardReader);
    connect(this, &CFaceImageCompare::SignalStopCardReader, this, &CFaceImageCompare::OnStopCardReader);
    connect(this, &CFaceImageCompare::SignalStateChanged, this, &CFaceImageCompare::OnStateChanged);

    OnClickDeviceAcQuisitionComparison();
    m_pUi->m_pLabelDevice->setText(tr("Select a device"));
}

CFaceImageCompare::~CFaceImageCompare()
{
    if (m_pPlayWindow != nullptr)
    {
        m_pPlayWindow->StopAlarmLivePlaybackView();
        m_pPlayWindow->StopLiveView();
        // The play window borrows the plug-ins: it goes first.
        delete m_pPlayWindow;
        m_pPlayWindow = nullptr;
    }
    delete m_pLiveViewPlugin;
    delete m_pPlaybackPlugin;
}

void CFaceImageCompare::InitUI()
{
    m_pUi->m_pLocalWgt2->setStyleSheet(QStringLiteral("QWidget#m_pLocalWgt2{border: none;}"));
    m_pUi->m_pCameraWgt->setStyleSheet(QStringLiteral("QWidget#m_pCameraWgt{border: none;}"));
    m_pUi->m_pLocalWgt1->setStyleSheet(QStringLiteral("QWidget#m_pLocalWgt1{border: none;}"));
    m_pUi->m_pCardWgt->setStyleSheet(QStringLiteral("QWidget#m_pCardWgt{border: none;}"));
    m_pUi->m_pCameraWgt2->setStyleSheet(QStringLiteral("QWidget#m_pCameraWgt2{border: none;}"));

    CImagesCompareWnd* snapshot = m_pUi->m_pCameraInnerWgt;
    snapshot->m_bHideMulPicWidget = true;
    snapshot->setStyleSheet(QStringLiteral("QWidget#CImagesCompareWnd{border: none;}"));
    snapshot->ui->frame->setStyleSheet(QStringLiteral("QWidget#frame{border: none}"));

    QFont font(QStringLiteral("AriaIMT"));
    font.setPointSize(28);
    font.setWeight(75);
    m_pUi->m_pLabelSim->setFont(font);
    m_pUi->m_pLabelSim->setText(QStringLiteral("VS"));
    m_pUi->m_pLabelSim->setStyleSheet(QStringLiteral("color:#a40e0e;"));
    m_pUi->m_pLabelSimData->hide();
    m_pUi->m_pLocalResultWgt->hide();
    m_pUi->pushButton->hide();

    snapshot->ui->m_pFramePicture->m_bShowCloseBtn = true;
    snapshot->ui->m_pPBtAdd->hide();
    m_pUi->m_pFrameLocal2->ui->m_pFramePicture->m_bShowCloseBtn = false;
    m_pUi->m_pFrameLocal2->ui->m_pPBtAdd->show();

    if (m_pPlayWindow == nullptr)
    {
        m_pLiveViewPlugin = new Tessel::CAlarmLiveViewBasePlugin();
        m_pPlaybackPlugin = new Tessel::CAlarmLiveViewPlaybackBasePlugin();
        QList<CLiveViewMenuMgr::LiveViewActionType> liveActions{
            static_cast<CLiveViewMenuMgr::LiveViewActionType>(4),
            static_cast<CLiveViewMenuMgr::LiveViewActionType>(16)};
        QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions{
            static_cast<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType>(17)};
        m_pPlayWindow = new CStreamPlayWindow(liveActions, playbackActions, m_pLiveViewPlugin, m_pPlaybackPlugin,
                                              m_pUi->m_pFrameByIPC, true, 1);
        // Over the frame's own picture label, which the frame lays out.
        m_pPlayWindow->setFixedSize(280, 280);
        m_pPlayWindow->move(0, 0);
        m_pPlayWindow->raise();
        connect(m_pPlayWindow, &CStreamPlayWindow::SignalUpdateLiveViewState, this,
                &CFaceImageCompare::OnLiveViewStateChanged);
        connect(snapshot, &CImagesCompareWnd::SignalWidgetHide, this, &CFaceImageCompare::OnPicClose);
    }
    if (m_pUi->m_pCardStackedWgt->currentWidget() == m_pUi->m_pCardWgt)
    {
        emit SignalStartCardReader();
    }
}

void CFaceImageCompare::InitDevNotif() {}

bool CFaceImageCompare::InitIDReader()
{
    return !m_bReaderInitialised;
}

bool CFaceImageCompare::UninitIDReader()
{
    return m_bReaderInitialised;
}

int CFaceImageCompare::GetIDCardCallback(tagUSB_SDK_CERTIFICATE_INFO* /*record*/, void* user)
{
    return user == nullptr ? -1 : 0;
}

void CFaceImageCompare::NotifyID(const tagUSB_SDK_CERTIFICATE_INFO& record)
{
    if (record.wPhotoLength != 0)
    {
        ChangePersonPhoto(record);
    }
}

bool CFaceImageCompare::ChangePersonPhoto(const tagUSB_SDK_CERTIFICATE_INFO& record)
{
    char path[260] = {};
    if (ZUX_GetCurExePath(path, sizeof(path)) != 0)
    {
        return true;
    }
    std::string folder(path);
    const std::size_t slash = folder.find_last_of("/\\");
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
    const std::string file = folder + kPhotoFileName;
    ZUX_DeleteFile(file.c_str());
    ZUX_File handle = ZUX_OpenFile(file.c_str(), 0x26, ZUX_FILE_ATTR_NORMAL);
    if (handle != nullptr)
    {
        // The reader's length never reaches past the record's photo area.
        const unsigned int length =
            std::min<unsigned int>(record.wPhotoLength, tagUSB_SDK_CERTIFICATE_INFO::kPhotoAreaSize);
        unsigned int written = 0;
        ZUX_WriteFile(handle, record.byPhoto, length, &written);
        ZUX_CloseFile(handle);
    }
    return true;
}

void CFaceImageCompare::Notice(const QString& text)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

void CFaceImageCompare::ShowLastError()
{
    QString reason;
    if (CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        reason = controller->GetErrorInfo();
    }
    Notice(tr("%1").arg(reason));
}

void CFaceImageCompare::StartLiveView()
{
    if (m_pPlayWindow != nullptr && m_pCamera != nullptr)
    {
        m_pPlayWindow->StartLiveView(m_pCamera->GetCameraID(), static_cast<Pendra::CBasePreview::StreamType>(0));
    }
}

void CFaceImageCompare::OnClickDeviceAcQuisitionComparison()
{
    m_pModeGroup->button(0)->setChecked(true);
    m_pUi->m_pCardStackedWgt->setCurrentWidget(m_pUi->m_pCardWgt);
    m_pUi->m_pCameraStackedWgt->setCurrentWidget(m_bLivePage ? m_pUi->m_pCameraWgt : m_pUi->m_pCameraWgt2);
    if (m_bLivePage)
    {
        StartLiveView();
    }
    m_nCompareMode = 0;
    emit SignalStateChanged();
    emit SignalStartCardReader();
}

void CFaceImageCompare::OnClickLocalPicture()
{
    m_pModeGroup->button(1)->setChecked(true);
    m_pUi->m_pCardStackedWgt->setCurrentWidget(m_pUi->m_pLocalWgt1);
    m_pUi->m_pCameraStackedWgt->setCurrentWidget(m_pUi->m_pLocalWgt2);
    m_nCompareMode = 1;
    emit SignalStateChanged();
}

void CFaceImageCompare::OnStateChanged()
{
    const int mode = m_nCompareMode == 1 ? 1 : 0;
    m_pUi->m_FrameSim->setVisible(!m_bHasResult[mode]);
    m_pUi->m_pLocalResultWgt->setVisible(m_bHasResult[mode]);
    m_pUi->m_pLocalResultWgt->m_ValueLabel.setText(Tessel::SimilarityText(m_bHasResult[mode] ? m_fResult[mode] : 0.0f));
}

tessel::IAbstractDevice* CFaceImageCompare::AskDevice()
{
    CSelectDevice dialog(this);
    dialog.SetTitle(tr("Select Device"));
    dialog.exec();
    return dialog.GetDevice();
}

bool CFaceImageCompare::AskCamera(tessel::ICamera*& camera)
{
    auto* dialog = new CCameraSelect(this);
    dialog->SetTitle(tr("Select Camera"));
    const int result = dialog->exec();
    camera = dialog->GetSelectCamera();
    delete dialog;
    return result == QDialog::Accepted;
}

void CFaceImageCompare::OnSelectDevice()
{
    if (tessel::IAbstractDevice* device = AskDevice())
    {
        m_pDevice = device;
    }
    else if (m_pDevice == nullptr)
    {
        return;
    }
    m_pUi->m_pLabelDevice->setText(tr("Selected Device: ") +
                                   OxelGUIToolkit::ConvertToUnicode(DeviceName(m_pDevice).c_str()));
    m_pUi->m_pFrameLocal1->SetDevice(m_pDevice);
    m_pUi->m_pFrameLocal2->SetDevice(m_pDevice);
    m_pUi->m_pCameraInnerWgt->SetDevice(m_pDevice);
}

void CFaceImageCompare::OnSelectCamera()
{
    tessel::ICamera* chosen = nullptr;
    if (!AskCamera(chosen))
    {
        return;
    }
    if (chosen != nullptr)
    {
        m_pCamera = chosen;
    }
    else if (m_pCamera == nullptr)
    {
        Notice(tr("Select a camera."));
        return;
    }
    if (m_pPlayWindow == nullptr)
    {
        return;
    }
    CLiveViewController* live = m_pPlayWindow->m_pLiveViewController;
    Pendra::CPreviewICamera* preview = live != nullptr ? live->m_pPreview : nullptr;
    if (preview != nullptr && preview->IsPreview() && preview->GetPreviewCamera() != nullptr &&
        preview->GetPreviewCamera()->GetCameraID() == m_pCamera->GetCameraID())
    {
        return;
    }
    m_pPlayWindow->StopAlarmLivePlaybackView();
    StartLiveView();
}

void CFaceImageCompare::OnLiveViewStateChanged(const OxelPlayWindow::CLiveViewEvent& event)
{
    const int state = static_cast<int>(event.GetState());
    if (state == 0)
    {
        m_pUi->m_pLabelCamera->setText(
            m_pCamera != nullptr ? OxelGUIToolkit::ConvertToUnicode(m_pCamera->GetCameraName().c_str()) : QString());
    }
    else if (state == 1)
    {
        m_pUi->m_pLabelCamera->clear();
    }
}

void CFaceImageCompare::OnSnapShot(const QString& path)
{
    QImage image;
    if (!image.load(path))
    {
        Notice(tr("Selecting picture failed."));
        return;
    }
    if (m_pUi->m_pCameraInnerWgt->GetFaceData(path, QPixmap::fromImage(image)))
    {
        if (m_pPlayWindow != nullptr)
        {
            m_pPlayWindow->StopLiveView();
        }
        // In the local picture mode the right local pane stays in view, as "Compare" there compares it; the
        // device mode shows the snapshot page when chosen again.
        if (m_nCompareMode == 0)
        {
            m_pUi->m_pCameraStackedWgt->setCurrentWidget(m_pUi->m_pCameraWgt2);
        }
        m_bLivePage = false;
    }
}

void CFaceImageCompare::OnPicClose()
{
    if (m_pPlayWindow != nullptr && m_pCamera != nullptr)
    {
        StartLiveView();
    }
    m_pUi->m_pCameraStackedWgt->setCurrentWidget(m_pUi->m_pCameraWgt);
    m_bLivePage = true;
}

void CFaceImageCompare::OnStartCardReader() {}

void CFaceImageCompare::OnStopCardReader() {}

void CFaceImageCompare::OnStartCompare()
{
    if (!m_pController)
    {
        return;
    }
    if (m_pDevice == nullptr)
    {
        Notice(tr("Select a device."));
        return;
    }
    m_strFirstModelData.clear();
    m_strSecondModelData.clear();
    const int userID = UserID(m_pDevice);
    if (m_nCompareMode == 1)
    {
        m_pUi->m_pFrameLocal1->GetCompareData(m_strFirstModelData);
        m_pUi->m_pFrameLocal2->GetCompareData(m_strSecondModelData);
        if (m_strFirstModelData.empty() || m_strSecondModelData.empty())
        {
            Notice(tr("Select picture."));
            return;
        }
    }
    else
    {
        if (!m_bReaderInitialised)
        {
            Notice(tr("Card Reader Init Failed."));
            return;
        }
        if (m_pIDPhoto != nullptr && m_nIDPhotoLength != 0)
        {
            m_listIDFaces.clear();
            unsigned int status = 0;
            if (!m_pController->GetFaceCaptureData(m_listIDFaces, m_pIDPhoto, m_nIDPhotoLength, status, userID))
            {
                ShowLastError();
                return;
            }
        }
        if (!m_listIDFaces.isEmpty())
        {
            m_strFirstModelData = m_listIDFaces.first().strModelData;
        }
        m_pUi->m_pCameraInnerWgt->GetCompareData(m_strSecondModelData);
        if (m_strSecondModelData.empty() || m_strFirstModelData.empty())
        {
            Notice(tr("Select picture."));
            return;
        }
    }
    m_pController->SetImageModeData(m_strFirstModelData, m_strSecondModelData);
    if (!m_pController->ImagesFaceCompare(userID))
    {
        ShowLastError();
        return;
    }
    update();
    const int mode = m_nCompareMode == 1 ? 1 : 0;
    m_fResult[mode] = m_pController->GetImageCompareResult();
    m_bHasResult[mode] = true;
    emit SignalStateChanged();
}

bool CFaceImageCompare::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pUi->m_pFrameLocal1 && watched != m_pUi->m_pFrameLocal2)
    {
        return OxelGUIToolkit::CBaseDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::DragEnter)
    {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        const QList<QUrl> urls = drag->mimeData() != nullptr ? drag->mimeData()->urls() : QList<QUrl>();
        if (!urls.isEmpty() && IsPicturePath(urls.first().toLocalFile()))
        {
            drag->acceptProposedAction();
        }
        else
        {
            drag->ignore();
        }
        return true;
    }
    if (event->type() == QEvent::Drop)
    {
        auto* drop = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = drop->mimeData() != nullptr ? drop->mimeData()->urls() : QList<QUrl>();
        if (urls.isEmpty())
        {
            return false;
        }
        const QString path = urls.first().toLocalFile();
        QImage image;
        if (!image.load(path))
        {
            Notice(tr("Selecting picture failed."));
            return false;
        }
        drop->acceptProposedAction();
        static_cast<CImagesCompareWnd*>(watched)->GetFaceData(path, QPixmap::fromImage(image));
        return !path.isEmpty();
    }
    // Painting and the pointer reach the panes as usual.
    return OxelGUIToolkit::CBaseDialog::eventFilter(watched, event);
}

void CFaceImageCompare::paintEvent(QPaintEvent* event)
{
    const int frameHeight = m_pUi->m_pFrameByCard->height();
    for (QWidget* widget : {static_cast<QWidget*>(m_pUi->m_FrameSim), static_cast<QWidget*>(m_pUi->m_pLocalResultWgt)})
    {
        const QPoint place(widget->x(), (frameHeight - widget->height()) / 2);
        if (widget->pos() != place)
        {
            widget->move(place);
            // A child moved while its parent paints is not painted whole at its new place in this pass (the badge
            // then showed a sliver of its circle): it paints again once the pass is over.
            QTimer::singleShot(0, widget, [widget] { widget->update(); });
        }
    }
    OxelGUIToolkit::CBaseDialog::paintEvent(event);
}

bool CFaceImageCompare::nativeEvent(const QByteArray& /*eventType*/, void* /*message*/, long* /*result*/)
{
    return false;
}
