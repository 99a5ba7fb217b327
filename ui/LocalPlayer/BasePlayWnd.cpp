/*
 * Plays one local video file in a dialog: buttons, slider, dropped files and the file dialog
 * become calls on m_player, and the player's state changes come back to redraw the controls. The
 * player reports through UpdateLocalPlaybackState, which only emits a signal; a queued connection
 * then runs OnStateChanged on the window's thread, so slots such as OnPause leave the buttons
 * alone. A one-second timer moves the slider and the time text. The window has two fixed sizes and
 * a maximised look, and remembers its position for the way back.
 */
#include "ui/LocalPlayer/BasePlayWnd.h"

#include "ui/LocalPlayer/PlayButton.h"
#include "ui/LocalPlayer/PlayWndFrame.h"
#include "ui/MainWindow/MainWindow.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui_BasePlayWnd.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include <PluginAPI/Entity/CameraStruct.h>
#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/ToolButton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/VolumeButton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/SystemStatusMonitor.h>

#include <QtCore/QDateTime>
#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLayout>

#include <sstream>

// Stands outside the namespaces because Q_INIT_RESOURCE declares a function that has to be found
// at global scope.
static void InitLocalPlayerResource()
{
    Q_INIT_RESOURCE(LocalPlayer);
}

namespace
{
// The three log numbers are cast to the facade's LogType, so they have to agree with that enum.
constexpr int kLogStartPlayback = 802;
constexpr int kLogStopPlayback = 803;
constexpr int kLogSnapshot = 806;
constexpr int kMaxNameBytes = 256;
// Both dialogs exceed their picture by the same margin: 360 - 352 and 712 - 704 give 8 across, 408
// - 288 and 696 - 576 give 120 down. A change to one size needs the same change to its partner.
const QSize kCifDialog(360, 408);
const QSize kCifPicture(352, 288);
const QSize k4CifDialog(712, 696);
const QSize k4CifPicture(704, 576);
const char kPlayerImages[] = ":/Tessel/Player/Images/Public/Component/Player/";
const char kDialogImages[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/";

// One hook shared by all player windows. It starts empty, and OpenFile then shows the ordinary
// file dialog.
CBasePlayWnd::FileDialogHook& FileDialogs()
{
    static CBasePlayWnd::FileDialogHook hook;
    return hook;
}

std::string ULongToStdString(unsigned long value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// Callers test the result for null before they use it.
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

Vistrel::CInformationMgr* Information()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
}

const tessel::CSystemConfig* SystemConfig()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
}

// Normal and hover pictures for an enabled button, the disabled picture alone otherwise.
QString ButtonSheet(const QString& image, bool enabled)
{
    // The name "Stop", for example, leads to StopDis.png when disabled, and to Stop.png and
    // StopHover.png when enabled.
    const QString base = QString::fromLatin1(kPlayerImages) + image;
    // The speed button writes its speed on its plate in the colour the other buttons draw their signs in.
    if (!enabled)
    {
        return QStringLiteral("QToolButton{border-image:url(%1Dis.png);color:#8d9298;}").arg(base);
    }
    return QStringLiteral("QToolButton{border-image:url(%1.png);color:#2f3338;}"
                          "QToolButton:hover{border-image:url(%1Hover.png);color:#c8102e;}")
        .arg(base);
}

QString SizeButtonSheet(const char* image, bool selected)
{
    // Qt style sheets write the :: of a C++ class name as --. A selected "Cif" takes CifHover.png,
    // an unselected one Cif.png.
    return QStringLiteral("OxelGUIToolkit--CToolButton{border: none;margin:0px;border-image:url(%1%2%3.png);}")
        .arg(QString::fromLatin1(kDialogImages), QString::fromLatin1(image),
             selected ? QStringLiteral("Hover") : QString());
}

QString TitleButtonSheet(const char* icon)
{
    return QStringLiteral("OxelGUIToolkit--CToolButton{border:none;min-width:24px;max-width:24px;min-height:23px;"
                          "max-height:23px;qproperty-icon:url(%1%2);}"
                          "OxelGUIToolkit--CToolButton:hover{border-image:url(%1DialogBtnHover.png);}")
        .arg(QString::fromLatin1(kDialogImages), QString::fromLatin1(icon));
}

QString TimeText(unsigned int seconds)
{
    // 3725 seconds give 01:02:05. QTime covers a single day, so the text is the full time only
    // below 86400 seconds.
    return QTime(0, 0).addSecs(static_cast<int>(seconds)).toString();
}
} // namespace

// Order matters here: the start position and the title buttons must exist before the first sizing,
// and the player gets its observer near the end, when the widgets its reports lead to have been
// set up.
CBasePlayWnd::CBasePlayWnd(QWidget* parent, bool withOpenButton)
    : OxelGUIToolkit::CBaseDialog(parent), m_pUi(new Ui_CBasePlayerClass)
{
    InitLocalPlayerResource();
    // The player is an ordinary window: a pop-up would close at the first click outside it.
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Video Player"));
    SetCloseBtnVisible(true);
    setAcceptDrops(true);
    if (layout() != nullptr)
    {
        layout()->setContentsMargins(0, 0, 0, 0);
    }
    SetTitleDoubleClickEnable(true);

    // Prefers the parent's screen, so the player opens on the same monitor as the window that
    // called it.
    const QScreen* screen =
        parent != nullptr && parent->screen() != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr)
    {
        // Top left corner of a centred window: with the screen's centre at 959,519 and a window of
        // 360 by 408 it is 779,315.
        m_ptRemembered = screen->availableGeometry().center() - QPoint(width() / 2, height() / 2);
    }

    m_pBtnCIF = new OxelGUIToolkit::CToolButton(this);
    m_pBtnCIF->setObjectName("m_pBtnCIF");
    m_pBtnCIF->setFixedSize(32, 20);
    m_pBtn4CIF = new OxelGUIToolkit::CToolButton(this);
    m_pBtn4CIF->setObjectName("m_pBtn4CIF");
    m_pBtn4CIF->setFixedSize(32, 20);
    m_pMaxBtn = new OxelGUIToolkit::CToolButton(this);
    m_pMaxBtn->setObjectName("m_pMaxBtn");
    m_pMaxBtn->setFocusPolicy(Qt::ClickFocus);
    m_pMaxBtn->setStyleSheet(TitleButtonSheet("FullScreen.png"));
    m_pNormalBtn = new OxelGUIToolkit::CToolButton(this);
    m_pNormalBtn->setObjectName("m_pNormalBtn");
    m_pNormalBtn->setFocusPolicy(Qt::ClickFocus);
    m_pNormalBtn->setStyleSheet(TitleButtonSheet("Normal.png"));
    for (OxelGUIToolkit::CToolButton* button : {m_pBtnCIF, m_pBtn4CIF, m_pMaxBtn, m_pNormalBtn})
    {
        AddTitleWidget(button);
    }
    connect(m_pBtnCIF, &QToolButton::clicked, this, &CBasePlayWnd::OnCifBtnClicked);
    connect(m_pBtn4CIF, &QToolButton::clicked, this, &CBasePlayWnd::On4CifBtnClicked);
    connect(m_pMaxBtn, &QToolButton::clicked, this, &CBasePlayWnd::OnShowMax);
    connect(m_pNormalBtn, &QToolButton::clicked, this, &CBasePlayWnd::OnShowNormal);
    // Gives the window its starting size and position. It uses both size buttons and
    // m_ptRemembered, so it cannot move further up.
    OnCifBtnClicked();

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &CBasePlayWnd::OnTimer);
    connect(m_pUi->m_pBtnPlay, &QToolButton::clicked, this, &CBasePlayWnd::OnStartPlay);
    connect(m_pUi->m_pBtnStop, &QToolButton::clicked, this, &CBasePlayWnd::OnStopPlay);
    connect(m_pUi->m_pBtnFrame, &QToolButton::clicked, this, &CBasePlayWnd::OnFrame);
    connect(m_pUi->m_pBtnNormal, &QToolButton::clicked, this, &CBasePlayWnd::OnNormal);
    connect(m_pUi->m_pBtnPause, &QToolButton::clicked, this, &CBasePlayWnd::OnPause);
    connect(m_pUi->m_pBtnZoom, &QToolButton::clicked, this, &CBasePlayWnd::OnEnableZoom);
    connect(m_pUi->m_pBtnSnapshot, &QToolButton::clicked, this, &CBasePlayWnd::OnSnapshot);
    connect(m_pUi->m_pBtnSpeed, &CPlayButton::SignalSlow, this, &CBasePlayWnd::OnSpeedSlow);
    connect(m_pUi->m_pBtnSpeed, &CPlayButton::SignalFast, this, &CBasePlayWnd::OnSpeedFast);
    connect(m_pUi->m_pBtnVolumnCtrl, &OxelGUIToolkit::CVolumeButton::SignalVolumeValueChanged, this,
            &CBasePlayWnd::OnVolumeChanged);
    connect(m_pUi->m_pBtnVolumnCtrl, &OxelGUIToolkit::CVolumeButton::SignalSoundOpened, this,
            &CBasePlayWnd::OnOpenVolumeStateChanged);
    connect(m_pUi->m_pSlider, &OxelGUIToolkit::CSlider::SignalValueChangedReleased, this, &CBasePlayWnd::SliderChanged);
    connect(this, &CBasePlayWnd::SignalStateStopPlay, this, &CBasePlayWnd::OnStateStopPlayEvent);
    // State 12 arrives here at the end of the file and takes the same way as the Stop button; the
    // controls are reset later, when state 2 comes in.
    connect(this, &CBasePlayWnd::SignalFilePlayEnd, this, &CBasePlayWnd::OnStopPlay);
    if (withOpenButton)
    {
        connect(m_pUi->m_pBtnPath, &QToolButton::clicked, this, &CBasePlayWnd::OpenFile);
    }
    else
    {
        // Without this button a file can still come from SetPlayFileName or by dropping it on the
        // window.
        m_pUi->m_pBtnPath->hide();
    }
    m_pUi->m_pBtnSpeed->ReSetToNomarlStatus();
    m_pUi->m_pBtnPlay->setToolTip(tr("Play"));
    m_pUi->m_pBtnNormal->setToolTip(tr("Play"));
    m_pUi->m_pBtnPause->setToolTip(tr("Pause"));
    m_pUi->m_pBtnStop->setToolTip(tr("Stop"));
    m_pUi->m_pBtnSpeed->setToolTip(tr("Speed"));
    m_pUi->m_pBtnFrame->setToolTip(tr("Frame"));
    m_pUi->m_pBtnZoom->setToolTip(tr("Digital Zoom"));
    m_pUi->m_pBtnVolumnCtrl->setToolTip(tr("Open Sound"));
    m_pUi->m_pBtnSnapshot->setToolTip(tr("Snapshot"));
    m_pUi->m_pBtnPath->setToolTip(tr("Open file"));
    m_pUi->m_pLabelState->setText(QStringLiteral("00:00:00/00:00:00"));

    // Play, Normal and Pause take turns: one of the three is shown at a time, and each change of
    // state has to keep it so.
    m_pUi->m_pBtnNormal->hide();
    m_pUi->m_pBtnPause->hide();
    SetStopBtnState(false);
    SetSpeedBtnState(false);
    SetFrameBtnState(false);
    SetSnapshotBtnState(false);
    SetVolumeBtnState(false);
    SetEZoomBtnState(false);
    m_pUi->m_pSlider->setEnabled(false);
    m_pUi->m_pBtnVolumnCtrl->SetVolumeValue(m_player.GetVolume());
    m_pUi->m_pBtnVolumnCtrl->CloseSound();
    m_pUi->m_pBtnToCloseSound->hide();
    m_pUi->m_pBtnPlay->setEnabled(true);

    // The window filters its own events too, so that drag, show and mouse events are handled in
    // eventFilter next to those of the picture frame.
    installEventFilter(this);
    m_pUi->m_pFramePlayWnd->installEventFilter(this);
    m_pUi->m_pFramePlayWnd->setStyleSheet(QStringLiteral("QFrame{border:none;background:#000000;}"));
    // The label becomes a child of frameContent, not of the frame the player draws in, and is
    // raised above its siblings so the picture does not cover it.
    m_pUi->m_pLabelSpeed->setParent(m_pUi->frameContent);
    m_pUi->m_pLabelSpeed->setStyleSheet(QStringLiteral("QLabel{color:#ffffff;background:#000000;}"));
    m_pUi->m_pLabelSpeed->raise();
    m_pUi->m_pLabelSpeed->hide();

    m_player.RegisterObserver(this);
    // A queued connection has to store its argument until delivery, which needs StateType known as
    // a meta type.
    qRegisterMetaType<StateType>("StateType");
    // Queued, so whatever thread or call the player reports from, the widgets are touched later
    // from the window's own event loop.
    connect(this, &CBasePlayWnd::SignalStateChanged, this, &CBasePlayWnd::OnStateChanged, Qt::QueuedConnection);
    connect(m_pUi->m_pFramePlayWnd, &CPlayWndFrame::SignalEZoomCtrl, this, &CBasePlayWnd::OnEZoom);
}

CBasePlayWnd::~CBasePlayWnd()
{
    // The observer goes first, playback second and the form last: DrawFun reads m_pUi for as long
    // as the player may still draw.
    m_player.AsyncUnregisterObserver(this);
    m_player.StopPlay();
    delete m_pUi;
}

void CBasePlayWnd::SetFileDialogHook(FileDialogHook hook)
{
    // Replaces the hook for all player windows; an empty one brings the ordinary dialog back.
    FileDialogs() = std::move(hook);
}

void CBasePlayWnd::SetPlayFileName(const std::string& name)
{
    // An empty name, or one of 256 bytes or more, is ignored and the earlier name stays. The
    // length counts converted bytes, not characters, so names outside ASCII may reach the limit
    // sooner.
    if (!name.empty() && name.size() < static_cast<std::size_t>(kMaxNameBytes))
    {
        m_strFileName = name;
    }
}

void CBasePlayWnd::SetPlayFileNameQStr(const QString& name)
{
    SetPlayFileName(OxelGUIToolkit::ConvertFromUnicode(name));
}

void CBasePlayWnd::UpdateLocalPlaybackState(StateType state)
{
    emit SignalStateChanged(state);
}

// Puts the picture beside the video, with a name built from the video's: rec/cam.1/clip.mp4 with
// clock 1500 gives rec/cam.1/clip_, fourteen digits of local time, then _1500.jpg.
std::string CBasePlayWnd::MakeSnapshotName(const std::string& fileName, std::time_t pictureTime, unsigned long clock,
                                           bool bmp)
{
    // Only a dot in the file's own name starts its extension; one in a folder's name would move the picture.
    const std::size_t slash = fileName.find_last_of("/\\");
    const std::size_t dot = fileName.rfind('.');
    // For rec/cam.1/clip the last slash is at 9 and the last dot at 7, so there is no extension
    // and the whole name is kept.
    const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    std::string name = extension ? fileName.substr(0, dot) : fileName;
    const QString digits =
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(pictureTime)).toString(QStringLiteral("yyyyMMddHHmmss"));
    // The picture time moves in whole seconds; the clock value helps to tell apart two shots of
    // the same second.
    name += "_" + digits.toStdString() + "_" + ULongToStdString(clock) + (bmp ? ".bmp" : ".jpg");
    return name;
}

// The larger the setting, the lower the level handed to ThrowBFrame: 0 gives 2, 1 and 2 give 1,
// anything else 0. OnStartPlay passes 0 when there is no configuration, so it then uses level 2.
int CBasePlayWnd::ThrowBFrameLevel(int playPerformance)
{
    switch (playPerformance)
    {
    case 0:
        return 2;
    case 1:
    case 2:
        return 1;
    default:
        return 0;
    }
}

// Returns -1 only when no file is set. A failed start shows a notice and still returns 0, so the
// result does not tell whether the file plays.
int CBasePlayWnd::OnStartPlay()
{
    if (m_strFileName.empty())
    {
        return -1;
    }
    const tessel::CSystemConfig* config = SystemConfig();
    const int level = ThrowBFrameLevel(config != nullptr ? static_cast<int>(config->GetPlayPerfor()) : 0);
    // winId() creates the native window if the frame has none yet; the player draws straight into
    // it.
    void* window = reinterpret_cast<void*>(m_pUi->m_pFramePlayWnd->winId());
    if (m_player.StartPlay(m_strFileName, window, std::string()))
    {
        m_player.ThrowBFrame(level);
        // this comes back as the user argument of DrawFun, which is how the static function finds
        // its window.
        m_player.RegisterDrawFun(&CBasePlayWnd::DrawFun, this);
    }
    else
    {
        Information()->ShowInformationAtScreenRightBottom(tr("Start playback failed!"), this, false, false, false);
    }
    return 0;
}

void CBasePlayWnd::DrawFun(long /*port*/, void* dc, void* user)
{
    auto* window = static_cast<CBasePlayWnd*>(user);
    // The frame draws its rectangle over the picture only while digital zoom is on.
    if (window != nullptr && window->m_bZoom)
    {
        window->m_pUi->m_pFramePlayWnd->DrawRect(dc);
    }
}

void CBasePlayWnd::OpenFile()
{
    // The dialog opens at the current file, else at the configured video folder, else with an
    // empty start path.
    const QString start = !m_strFileName.empty()
                              ? OxelGUIToolkit::ConvertToUnicode(m_strFileName.c_str())
                              : OxelGUIToolkit::ConvertToUnicode(
                                    SystemConfig() != nullptr ? SystemConfig()->GetVideoSavedPath().c_str() : "");
    const QString chosen = FileDialogs() ? FileDialogs()(start)
                                         : QFileDialog::getOpenFileName(this, tr("Select Video File"), start,
                                                                        tr("Video Files") + QStringLiteral(" (*.mp4)"));
    // A cancelled dialog gives an empty string; the current file and its playback then stay as
    // they are.
    if (chosen.isEmpty())
    {
        return;
    }
    m_strFileName = OxelGUIToolkit::ConvertFromUnicode(chosen);
    OnStartPlay();
}

void CBasePlayWnd::ShowPlayTime()
{
    // Only the played part is asked of the player; the total was stored when state 1 arrived.
    m_pUi->m_pLabelState->setText(TimeText(m_player.GetPlayedTime()) + QStringLiteral("/") + m_totalTime.toString());
}

void CBasePlayWnd::OnTimer()
{
    // While the user holds the slider, a tick must not pull it back to the playing position. The
    // time text waits as well.
    if (m_pUi->m_pSlider->isSliderDown())
    {
        return;
    }
    // In pause and single-frame mode the slider stays put; a frame step moves it in state 5 of
    // OnStateChanged.
    if (!m_player.IsPause() && !m_player.IsFrame())
    {
        m_pUi->m_pSlider->setValue(m_player.GetPlayPos());
    }
    if (m_player.IsPlay())
    {
        ShowPlayTime();
    }
}

void CBasePlayWnd::SliderChanged(int value)
{
    // After a successful seek the text is renewed at once instead of with the next tick, up to a
    // second later.
    if (m_player.IsPlay() && m_player.SetPlayPos(value))
    {
        ShowPlayTime();
    }
}

void CBasePlayWnd::OnPause()
{
    m_player.Pause(true);
}

void CBasePlayWnd::OnNormal()
{
    // The same button leads back from a pause and from single-frame mode, and each needs a
    // different call on the player.
    if (m_player.IsPause())
    {
        m_player.Pause(false);
    }
    else
    {
        m_player.Normal();
    }
}

void CBasePlayWnd::OnFrame()
{
    m_player.Frame();
}

void CBasePlayWnd::OnSpeedSlow(int steps)
{
    // The player changes speed one step per call, so a jump of three steps on the speed button
    // makes three calls.
    for (int i = 0; i < steps; ++i)
    {
        m_player.Slow();
    }
}

void CBasePlayWnd::OnSpeedFast(int steps)
{
    for (int i = 0; i < steps; ++i)
    {
        m_player.Fast();
    }
}

void CBasePlayWnd::OnSlow()
{
    m_player.Slow();
}

void CBasePlayWnd::OnFast()
{
    m_player.Fast();
}

void CBasePlayWnd::OnStopPlay()
{
    m_player.StopPlay();
    // Zoom has to be ended here, since the reset in OnStateStopPlayEvent does not clear m_bZoom.
    // The next file would otherwise start with zoom on.
    if (m_bZoom)
    {
        TurnZoomOff();
    }
}

void CBasePlayWnd::OnSnapshot()
{
    if (!m_player.IsPlay())
    {
        return;
    }
    // Without a status monitor the space check is skipped and the snapshot goes ahead.
    if (const CSystemStatusMonitor* monitor = OxelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Current())
    {
        if (!monitor->IsSnapshotSpaceEnough())
        {
            Information()->ShowInformationAtScreenRightBottom(tr("Space is not enough."), this, false, false, false);
            return;
        }
    }
    const tessel::CSystemConfig* config = SystemConfig();
    if (m_strFileName.empty() || config == nullptr)
    {
        return;
    }
    // Type 1 means BMP and any other value JPEG. The one flag picks both the file ending and the
    // picture format, so the two cannot differ.
    const bool bmp = static_cast<int>(config->GetSnapshotPicType()) == 1;
    const std::string name =
        MakeSnapshotName(m_strFileName, m_player.GetOSDTime(), static_cast<unsigned long>(std::clock()), bmp);
    if (!m_player.Snapshot(name, bmp ? Medrion::SNAPSHOT_BMP : Medrion::SNAPSHOT_JPEG))
    {
        const QString error = Facade() != nullptr ? Facade()->GetErrorInfo() : QString();
        Information()->ShowLastErrorInfo(error, QString(), tr("Snapshot failed!"), this);
        return;
    }
    QWidget* mainWindow = OxelGUIToolkit::CUiSingleton<Tessel::CMainWindowManager>::Instance()->GetMainWidow();
    // The preview and the log entry need the application's main window; without it the picture has
    // been saved but nothing is shown or logged.
    if (qobject_cast<Tessel::CMainWindow*>(mainWindow) == nullptr)
    {
        return;
    }
    const QString path = OxelGUIToolkit::ConvertToUnicode(m_player.GetLastSnapshotPath().c_str());
    Information()->ShowSnapshotAtScreenRightBottom(path, this);
    CPublicClientController* facade = Facade();
    // A camera ID of -1 means the file belongs to no known camera, and the snapshot is then not
    // logged.
    if (m_iCameraID != -1 && facade != nullptr)
    {
        if (tessel::ICamera* camera = facade->GetICameraByID(static_cast<unsigned int>(m_iCameraID)))
        {
            facade->WriteSnapshotLog(static_cast<CPublicClientController::LogType>(kLogSnapshot), camera->ToStruct(),
                                     path);
        }
    }
}

// Logs the start or stop of playback for the camera. Nothing is written without a camera ID,
// without the facade, or for an ID the facade does not find.
void CBasePlayWnd::WriteCameraLog(int type)
{
    CPublicClientController* facade = Facade();
    if (m_iCameraID == -1 || facade == nullptr)
    {
        return;
    }
    if (tessel::ICamera* camera = facade->GetICameraByID(static_cast<unsigned int>(m_iCameraID)))
    {
        facade->WritePlaybackLog(static_cast<CPublicClientController::LogType>(type), camera->ToStruct());
    }
}

void CBasePlayWnd::SetSizeButtons()
{
    m_pBtnCIF->setStyleSheet(SizeButtonSheet("Cif", m_eSizeLevel == CIF));
    m_pBtn4CIF->setStyleSheet(SizeButtonSheet("4Cif", m_eSizeLevel == CIF4));
}

void CBasePlayWnd::OnCifBtnClicked()
{
    // The button of the current size is disabled and the other enabled, so a click always means a
    // change of size.
    m_pBtnCIF->setEnabled(false);
    m_pBtn4CIF->setEnabled(true);
    AdjustPlayWndSize(CIF);
    m_pUi->m_pFramePlayWnd->SetFrameRectSize(kCifPicture);
    SetWindowMaxed(false);
    // ShowNormal is given only a size, so the position is put back from m_ptRemembered afterwards.
    move(m_ptRemembered);
}

void CBasePlayWnd::On4CifBtnClicked()
{
    m_pBtn4CIF->setEnabled(false);
    m_pBtnCIF->setEnabled(true);
    AdjustPlayWndSize(CIF4);
    m_pUi->m_pFramePlayWnd->SetFrameRectSize(k4CifPicture);
    SetWindowMaxed(false);
    move(m_ptRemembered);
}

void CBasePlayWnd::OnShowMax()
{
    // m_eSizeLevel is left alone, so OnShowNormal can return to the size used before.
    SetWindowMaxed(true);
    Maximize();
}

void CBasePlayWnd::OnShowNormal()
{
    SetWindowMaxed(false);
    ShowNormal(this, m_eSizeLevel == CIF ? kCifDialog : k4CifDialog);
    move(m_ptRemembered);
}

void CBasePlayWnd::AdjustPlayWndSize(PlayWndSizeLevel level)
{
    m_eSizeLevel = level;
    ShowNormal(this, level == CIF ? kCifDialog : k4CifDialog);
}

void CBasePlayWnd::SetWindowMaxed(bool maxed)
{
    // m_pNormalBtn is the last of the four title buttons to be made; once it is set, the others
    // can be used too.
    if (m_pNormalBtn == nullptr)
    {
        return; // still being built
    }
    m_pMaxBtn->setVisible(!maxed);
    m_pNormalBtn->setVisible(maxed);
    if (maxed)
    {
        // Neither fixed size applies to a maximised window, so both buttons can be clicked and
        // neither is highlighted.
        m_pBtnCIF->setEnabled(true);
        m_pBtn4CIF->setEnabled(true);
        m_pBtnCIF->setStyleSheet(SizeButtonSheet("Cif", false));
        m_pBtn4CIF->setStyleSheet(SizeButtonSheet("4Cif", false));
    }
    else
    {
        SetSizeButtons();
    }
}

// Here and in the next four setters the enabled flag and the style sheet change together, because
// the disabled picture comes from a different sheet.
void CBasePlayWnd::SetStopBtnState(bool enable)
{
    m_pUi->m_pBtnStop->setEnabled(enable);
    m_pUi->m_pBtnStop->setStyleSheet(ButtonSheet(QStringLiteral("Stop"), enable));
}

void CBasePlayWnd::SetSpeedBtnState(bool enable)
{
    m_pUi->m_pBtnSpeed->setEnabled(enable);
    m_pUi->m_pBtnSpeed->setStyleSheet(ButtonSheet(QStringLiteral("PlaySpeed"), enable));
}

void CBasePlayWnd::SetFrameBtnState(bool enable)
{
    m_pUi->m_pBtnFrame->setEnabled(enable);
    m_pUi->m_pBtnFrame->setStyleSheet(ButtonSheet(QStringLiteral("Frame"), enable));
}

void CBasePlayWnd::SetSnapshotBtnState(bool enable)
{
    m_pUi->m_pBtnSnapshot->setEnabled(enable);
    m_pUi->m_pBtnSnapshot->setStyleSheet(ButtonSheet(QStringLiteral("Snapshot"), enable));
}

void CBasePlayWnd::SetEZoomBtnState(bool enable)
{
    m_pUi->m_pBtnZoom->setEnabled(enable);
    m_pUi->m_pBtnZoom->setStyleSheet(ButtonSheet(QStringLiteral("Zoom"), enable));
}

void CBasePlayWnd::SetVolumeBtnState(bool enable)
{
    m_pUi->m_pBtnVolumnCtrl->setEnabled(enable);
}

// Look shared by states 1, 6, 7 and 8. It leaves sound and zoom alone; state 1 enables those
// itself.
void CBasePlayWnd::SetPlayingLook()
{
    m_pUi->m_pBtnPlay->hide();
    m_pUi->m_pBtnNormal->hide();
    m_pUi->m_pBtnPause->show();
    SetStopBtnState(true);
    SetSpeedBtnState(true);
    SetFrameBtnState(true);
    SetSnapshotBtnState(true);
}

// Brings all controls back to idle once the player has reported its stop. It runs inside the emit
// of state 2, before the stop is logged.
void CBasePlayWnd::OnStateStopPlayEvent()
{
    SetStopBtnState(false);
    SetSpeedBtnState(false);
    SetFrameBtnState(false);
    SetSnapshotBtnState(false);
    SetVolumeBtnState(false);
    SetEZoomBtnState(false);
    m_pUi->m_pBtnSpeed->HideSliderFrame();
    m_pUi->m_pBtnSpeed->ReSetToNomarlStatus();
    m_pUi->m_pBtnPause->hide();
    m_pUi->m_pBtnNormal->hide();
    m_pUi->m_pBtnPlay->show();
    m_pUi->m_pLabelSpeed->hide();
    m_pUi->m_pBtnVolumnCtrl->SetVolumeValue(m_player.GetVolume());
    m_pUi->m_pBtnVolumnCtrl->CloseSound();
    // Must be false when the paint event asked for by update() arrives. eventFilter would
    // otherwise swallow it and the frame would not turn black again.
    m_bFramePaintOff = false;
    m_pUi->m_pFramePlayWnd->update();
    m_pTimer->stop();
    m_pUi->m_pSlider->setValue(0);
    m_pUi->m_pSlider->setEnabled(false);
}

// Turns a state number of the player into the look of the controls. Numbers without a case, 9
// among them, change nothing.
void CBasePlayWnd::OnStateChanged(StateType state)
{
    switch (static_cast<int>(state))
    {
    case 1:
        SetPlayingLook();
        SetVolumeBtnState(true);
        SetEZoomBtnState(true);
        m_pUi->m_pBtnVolumnCtrl->SetVolumeValue(m_player.GetVolume());
        // From here on eventFilter drops the frame's own paint events, which would wipe over the
        // player's picture.
        m_bFramePaintOff = true;
        m_pTimer->start(1000);
        m_pUi->m_pSlider->setValue(0);
        m_pUi->m_pSlider->setEnabled(true);
        m_pUi->m_pLabelSpeed->setText(QStringLiteral("1x"));
        m_pUi->m_pLabelSpeed->show();
        // The length is read once per file and kept, as ShowPlayTime needs it with every tick.
        m_totalTime = QTime(0, 0).addSecs(static_cast<int>(m_player.GetRecordTime()));
        m_pUi->m_pLabelState->setText(QStringLiteral("00:00:00/") + m_totalTime.toString());
        WriteCameraLog(kLogStartPlayback);
        break;
    case 2:
        m_pUi->m_pLabelState->setText(QStringLiteral("00:00:00/00:00:00"));
        emit SignalStateStopPlay();
        WriteCameraLog(kLogStopPlayback);
        break;
    case 3:
        m_pUi->m_pBtnPlay->hide();
        m_pUi->m_pBtnPause->hide();
        m_pUi->m_pBtnNormal->show();
        SetStopBtnState(true);
        // Speed and frame stepping stay off while paused; state 4 turns them on again when
        // playback resumes.
        SetSpeedBtnState(false);
        SetFrameBtnState(false);
        break;
    case 4:
        m_pUi->m_pBtnPlay->hide();
        m_pUi->m_pBtnNormal->hide();
        m_pUi->m_pBtnPause->show();
        SetSpeedBtnState(true);
        SetFrameBtnState(true);
        break;
    case 5:
        m_pUi->m_pBtnPlay->hide();
        m_pUi->m_pBtnPause->hide();
        m_pUi->m_pBtnNormal->show();
        SetStopBtnState(true);
        // Stays enabled so that the user can step on to the next frame, while speed is off because
        // stepping has none.
        SetFrameBtnState(true);
        SetSpeedBtnState(false);
        // OnTimer leaves the slider alone in single-frame mode, so each step has to move it here.
        m_pUi->m_pSlider->setValue(m_player.GetPlayPos());
        m_pUi->m_pBtnSpeed->ReSetToNomarlStatus();
        m_pUi->m_pLabelSpeed->setText(QStringLiteral("1x"));
        break;
    case 6:
    case 7:
    {
        SetPlayingLook();
        const int n = m_player.GetPlaySpeed();
        // The speed is an exponent of two: -2 gives 1/4x, 0 gives 1x and 3 gives 8x.
        m_pUi->m_pLabelSpeed->setText(n < 0 ? QString::asprintf("1/%dx", 1 << -n) : QString::asprintf("%dx", 1 << n));
        break;
    }
    case 8:
        SetPlayingLook();
        m_pUi->m_pLabelSpeed->setText(QStringLiteral("1x"));
        break;
    case 10:
    case 11:
        m_pUi->m_pBtnVolumnCtrl->SetVolumeValue(m_player.GetVolume());
        break;
    case 12:
        emit SignalFilePlayEnd();
        break;
    default:
        break;
    }
}

void CBasePlayWnd::OnVolumeChanged(int value)
{
    m_player.SetVolume(static_cast<unsigned short>(value));
    // The button is set as well, so it shows the same volume whichever way the change came.
    m_pUi->m_pBtnVolumnCtrl->SetVolumeValue(value);
}

void CBasePlayWnd::OnOpenVolumeStateChanged(bool open)
{
    if (!open)
    {
        m_player.CloseSound();
        m_pUi->m_pBtnVolumnCtrl->setToolTip(tr("Open Sound"));
        m_pUi->m_pBtnVolumnCtrl->CloseSound();
        return;
    }
    // The player is asked first, and the button switches to its open look only on success. If the
    // player refuses, a notice appears and the button stays closed.
    if (m_player.OpenSound())
    {
        m_pUi->m_pBtnVolumnCtrl->setToolTip(tr("Close Sound"));
        m_pUi->m_pBtnVolumnCtrl->OpenSound();
    }
    else
    {
        Information()->ShowInformationAtScreenRightBottom(tr("The video file does not support voice."), this, false,
                                                          false, false);
    }
}

void CBasePlayWnd::OnEnableZoom()
{
    if (m_bZoom)
    {
        TurnZoomOff();
        return;
    }
    const QString base = QString::fromLatin1(kPlayerImages);
    // Uses the hover picture for both looks, so the button appears pressed while zoom is on.
    m_pUi->m_pBtnZoom->setStyleSheet(
        QStringLiteral(
            "QToolButton{border-image:url(%1ZoomHover.png);}QToolButton:hover{border-image:url(%1ZoomHover.png);}")
            .arg(base));
    m_pUi->m_pFramePlayWnd->SetZoomCursor(true);
    // Switching zoom on changes no picture yet; the region is set when the frame reports a
    // selection to OnEZoom.
    m_bZoom = true;
}

void CBasePlayWnd::TurnZoomOff()
{
    // The button may be disabled by now, so its sheet follows the real state instead of assuming
    // an enabled one.
    m_pUi->m_pBtnZoom->setStyleSheet(ButtonSheet(QStringLiteral("Zoom"), m_pUi->m_pBtnZoom->isEnabled()));
    m_bZoom = false;
    m_player.SetDisplayRegion(0, 0, 0, 0);
    m_pUi->m_pFramePlayWnd->SetZoomCursor(false);
}

void CBasePlayWnd::OnEZoom(float left, float top, float right, float bottom)
{
    // Selections the frame reports while zoom is off are dropped, so the picture stays whole.
    if (!m_bZoom)
    {
        return;
    }
    if (!m_player.SetDisplayRegion(left, top, right, bottom))
    {
        const QString error = Facade() != nullptr ? Facade()->GetErrorInfo() : QString();
        Information()->ShowInfoAtRightBottomANDAddEvent(error, nullptr);
        // If the player refuses the region, the frame's zoom is taken back too, so the two keep
        // showing the same state.
        m_pUi->m_pFramePlayWnd->RestoreDigitalZoom();
    }
}

// Returning true keeps an event from its target: so it is for drags, drops and the frame's
// painting during playback. The rest goes on to the base class.
bool CBasePlayWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this)
    {
        switch (event->type())
        {
        case QEvent::DragEnter:
        {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            const QList<QUrl> urls = drag->mimeData()->urls();
            // Takes exactly one local file whose name ends in .mp4 in lower case; clip.MP4 is
            // refused. A web address has an empty local path and is refused as well.
            if (urls.size() == 1 && urls.first().toLocalFile().endsWith(QStringLiteral(".mp4"), Qt::CaseSensitive))
            {
                drag->acceptProposedAction();
            }
            else
            {
                drag->ignore();
            }
            return true;
        }
        case QEvent::Drop:
        {
            auto* drop = static_cast<QDropEvent*>(event);
            const QList<QUrl> urls = drop->mimeData()->urls();
            // The ending is not tested again, since Qt delivers a drop only after the drag was
            // accepted above.
            if (urls.size() == 1)
            {
                // Playback stops before the name changes, because OnSnapshot builds its file names
                // from m_strFileName and that must match the playing file.
                m_player.StopPlay();
                if (m_bZoom)
                {
                    TurnZoomOff();
                }
                m_strFileName = OxelGUIToolkit::ConvertFromUnicode(urls.first().toLocalFile());
                OnStartPlay();
            }
            drop->accept();
            return true;
        }
        case QEvent::Show:
        case QEvent::Hide:
            // Stored before ShowNormal, which may move the window; the move below then puts it
            // back in the same place at its fixed size.
            m_ptRemembered = frameGeometry().topLeft();
            SetWindowMaxed(false);
            ShowNormal(this, m_eSizeLevel == CIF ? kCifDialog : k4CifDialog);
            move(m_ptRemembered);
            break;
        case QEvent::Enter:
            // The speed is shown only while the mouse is over the window and a file is playing.
            if (m_player.IsPlay())
            {
                m_pUi->m_pLabelSpeed->show();
                m_pUi->m_pLabelSpeed->raise();
            }
            break;
        case QEvent::Leave:
            m_pUi->m_pLabelSpeed->hide();
            break;
        default:
            break;
        }
    }
    else if (watched == m_pUi->m_pFramePlayWnd && event->type() == QEvent::Paint && m_bFramePaintOff)
    {
        // The frame's own painting is off while the player draws; what the player draws lies above it.
        return true;
    }
    else if (watched == m_pUi->m_pFramePlayWnd && event->type() == QEvent::Resize)
    {
        const QSize size = m_pUi->m_pFramePlayWnd->size();
        // Keeps the label in the frame's top right corner: a frame at x 4 with width 352 and a
        // label 40 wide give 4 + 352 - 40 = 316.
        m_pUi->m_pLabelSpeed->move(m_pUi->m_pFramePlayWnd->x() + size.width() - m_pUi->m_pLabelSpeed->width(),
                                   m_pUi->m_pFramePlayWnd->y());
        // A zoom region chosen for the old frame size no longer fits, so it is reset and the frame
        // is told its new size.
        m_player.SetDisplayRegion(0, 0, 0, 0);
        m_pUi->m_pFramePlayWnd->SetFrameRectSize(size);
    }
    return OxelGUIToolkit::CBaseDialog::eventFilter(watched, event);
}

void CBasePlayWnd::paintEvent(QPaintEvent* event)
{
    // Has the player redraw its picture with the dialog, so that it comes back after being covered
    // even if no new frame follows.
    m_player.RefreshPlay();
    OxelGUIToolkit::CBaseDialog::paintEvent(event);
}

void CBasePlayWnd::moveEvent(QMoveEvent* event)
{
    OxelGUIToolkit::CBaseDialog::moveEvent(event);
    // The position 0,0, which a maximised window can take, is not stored; OnShowNormal could not
    // find the way back to the earlier place otherwise.
    if (pos() != QPoint(0, 0))
    {
        m_ptRemembered = pos();
    }
}

void CBasePlayWnd::resizeEvent(QResizeEvent* event)
{
    // One pixel more each way than the larger fixed dialog of 712 by 696, so neither fixed size
    // counts as maximised. Both width and height have to reach the limit.
    SetWindowMaxed(width() >= 713 && height() >= 697);
    OxelGUIToolkit::CBaseDialog::resizeEvent(event);
}

void CBasePlayWnd::closeEvent(QCloseEvent* event)
{
    ResetOnClose();
    OxelGUIToolkit::CBaseDialog::closeEvent(event);
}

void CBasePlayWnd::done(int result)
{
    // The title bar's close button and Escape end the dialog without a close event; they close it all the same.
    if (isVisible())
    {
        // One closing may reset twice, here and from closeEvent. The second time zoom is already
        // off and the name empty, so nothing more is lost.
        ResetOnClose();
    }
    OxelGUIToolkit::CBaseDialog::done(result);
}

void CBasePlayWnd::ResetOnClose()
{
    m_player.StopPlay();
    if (m_bZoom)
    {
        TurnZoomOff();
    }
    // With the name gone, Play does nothing on the next opening until a new file is set.
    m_strFileName.clear();
    // The next opening starts at the small size again.
    OnCifBtnClicked();
}
