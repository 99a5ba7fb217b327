#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/MaxButtonStyle.h"

#include "playwindow/controller/Playback/BaseCameraPlaybackController.h"
#include "playwindow/ui/PlaybackMenuManager.h"
#include "ui/LocalPlayer/PlayButton.h"
#include "ui/LocalPlayer/PlayWndFrame.h"

#include <OxelGUIToolkit/VolumeButton.h>
#include <Rekmo/PlaybackFile.h>

#include "ui_SmartPicturePlayWnd.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace
{
constexpr int kTickMs = 1000;
constexpr int kButtonSize = 24;
const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";
const char* const kZeroText = "0000-00-00 00:00:00/0000-00-00 00:00:00";

QString LocalTime(long seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QString::fromLatin1(kTimeFormat));
}
} // namespace

CSmartPicturePlayWnd::CSmartPicturePlayWnd(QWidget* parent)
    : QFrame(parent), m_pUi(new Ui::CSmartPicturePlayWnd), m_pController(nullptr), m_pMenuManager(nullptr),
      m_pTimer(nullptr), m_pBtnMax(nullptr), m_pHost(parent)
{
    m_pUi->setupUi(this);
    m_pUi->m_pLabelState->setSizePolicy(QSizePolicy::Ignored, m_pUi->m_pLabelState->sizePolicy().verticalPolicy());
    m_pUi->m_pLabelState->installEventFilter(this);
    m_pController = new OxelPlayWindow::CBaseCameraPlaybackController(this);
    m_pController->SetPlaybackWnd(m_pUi->m_pFramePlayWnd);
    using Type = OxelPlayWindow::PlaybackMenuParam;
    m_pMenuManager = new OxelPlayWindow::CPlaybackMenuManager(this);
    m_pMenuManager->CreateMenu({Type::ActionSequencePlay, Type::ActionPause, Type::ActionStop, Type::ActionSlow,
                                Type::ActionFast, Type::ActionForwardFrame});
    m_pController->SetPlaybackMenuManager(m_pMenuManager);

    connect(m_pUi->m_pBtnPlay, &QToolButton::clicked, this, &CSmartPicturePlayWnd::OnStartPlay);
    connect(m_pUi->m_pBtnStop, &QToolButton::clicked, this, &CSmartPicturePlayWnd::OnStopPlay);
    connect(m_pUi->m_pBtnFrame, &QToolButton::clicked, this, &CSmartPicturePlayWnd::OnFrame);
    connect(m_pUi->m_pBtnNormal, &QToolButton::clicked, this, &CSmartPicturePlayWnd::OnNormal);
    connect(m_pUi->m_pBtnPause, &QToolButton::clicked, this, &CSmartPicturePlayWnd::OnPause);
    connect(m_pUi->m_pBtnSpeed, &CPlayButton::SignalSlow, this, &CSmartPicturePlayWnd::OnSpeedSlow);
    connect(m_pUi->m_pBtnSpeed, &CPlayButton::SignalFast, this, &CSmartPicturePlayWnd::OnSpeedFast);
    connect(m_pUi->m_pBtnVolumnCtrl, &OxelGUIToolkit::CVolumeButton::SignalVolumeValueChanged, this,
            &CSmartPicturePlayWnd::OnVolumeChanged);
    connect(m_pUi->m_pBtnVolumnCtrl, &OxelGUIToolkit::CVolumeButton::SignalSoundOpened, this,
            &CSmartPicturePlayWnd::OnOpenVolumeStateChanged);
    connect(m_pUi->m_pFramePlayWnd, &CPlayWndFrame::SignalDoubleClicked, this,
            &CSmartPicturePlayWnd::SignalDoubleClicked);

    // Without a host the button would be a window of its own: it then sits on the window.
    m_pBtnMax = new QPushButton(parent != nullptr ? parent : this);
    m_pBtnMax->setObjectName(QStringLiteral("m_pBtnMax"));
    m_pBtnMax->setMaximumSize(kButtonSize, kButtonSize);
    m_pBtnMax->show();
    SetMaxBtnStyle(false);
    m_pUi->m_pFramePlayWnd->stackUnder(m_pBtnMax);
    connect(m_pBtnMax, &QPushButton::clicked, this, &CSmartPicturePlayWnd::SignalMaxBtnClicked);

    m_pUi->m_pBtnPlay->setToolTip(tr("Play"));
    m_pUi->m_pBtnStop->setToolTip(tr("Stop"));
    m_pUi->m_pBtnSpeed->setToolTip(tr("Speed"));
    m_pUi->m_pBtnFrame->setToolTip(tr("Frame"));
    m_pUi->m_pBtnNormal->setToolTip(tr("Play"));
    m_pUi->m_pBtnPause->setToolTip(tr("Pause"));
    m_pUi->m_pBtnVolumnCtrl->setToolTip(tr("Open Sound"));
    m_pUi->m_pBtnSpeed->ReSetToNomarlStatus();
    SetStateText(QString::fromLatin1(kZeroText));

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CSmartPicturePlayWnd::OnTimeOut);
    setObjectName(QStringLiteral("PlayWnd"));
    setStyleSheet(QStringLiteral("#PlayWnd{border-width:1px;border-style: solid;border-color: rgb(0,0,0);}"));
    m_pUi->pBottomFrame->setStyleSheet(QStringLiteral("background-color:rgb(213,213,213);"));
    m_pUi->m_pBtnPlay->setEnabled(false);
    InitPlayWnd();
    m_pBtnMax->raise();
}

CSmartPicturePlayWnd::~CSmartPicturePlayWnd()
{
    if (m_pController->IsPlayback())
    {
        m_pController->StopPlayback();
    }
    delete m_pUi;
}

bool CSmartPicturePlayWnd::SetPlaybackParams(const tessel::ICamera* camera,
                                             const std::vector<Rekmo::CPlaybackFile*>& files)
{
    if (camera == nullptr || files.empty() || files.front() == nullptr)
    {
        return false;
    }
    m_pUi->m_pBtnPlay->setEnabled(true);
    m_strEndTime = LocalTime(static_cast<long>(files.front()->GetFileEndTime()));
    InitPlayWnd();
    m_pController->SetPlaybackParams(camera, files, false);
    return true;
}

void CSmartPicturePlayWnd::SetCamera(tessel::ICamera* camera)
{
    m_pCamera = camera;
    m_pController->SetPlaybackCamera(camera);
}

void CSmartPicturePlayWnd::InitControls()
{
    m_pUi->m_pBtnPlay->setEnabled(false);
    InitPlayWnd();
}

void CSmartPicturePlayWnd::InitPlayWnd()
{
    OnStopPlay();
    m_pUi->m_pBtnPlay->show();
    m_pUi->m_pBtnStop->show();
    m_pUi->m_pBtnNormal->hide();
    m_pUi->m_pBtnPause->hide();
    SetBtnStatus(false);
    m_pTimer->stop();
    SetStateText(QString::fromLatin1(kZeroText));
}

void CSmartPicturePlayWnd::StartPlay()
{
    OnStartPlay();
}

void CSmartPicturePlayWnd::SetMaxBtnStyle(bool restore)
{
    m_pBtnMax->setToolTip(restore ? tr("Restore") : tr("Enlarge"));
    m_pBtnMax->setStyleSheet(Tessel::MaxButtonStyleSheet(restore));
}

void CSmartPicturePlayWnd::SetBtnStatus(bool enable)
{
    for (QWidget* button :
         std::initializer_list<QWidget*>{m_pUi->m_pBtnStop, m_pUi->m_pBtnFrame, m_pUi->m_pBtnNormal, m_pUi->m_pBtnPause,
                                         m_pUi->m_pBtnSpeed, m_pUi->m_pBtnVolumnCtrl})
    {
        button->setEnabled(enable);
    }
}

void CSmartPicturePlayWnd::OnStartPlay()
{
    if (m_pController->IsPlayback())
    {
        m_pController->StopPlayback();
    }
    if (!m_pController->StartSequencePlayback(-1))
    {
        return;
    }
    m_pTimer->start(kTickMs);
    EnterPlaying();
}

void CSmartPicturePlayWnd::OnStopPlay()
{
    if (!m_pController->IsPlayback())
    {
        return;
    }
    m_pController->StopPlayback();
    m_pTimer->stop();
    EnterStopped();
}

void CSmartPicturePlayWnd::EnterPlaying()
{
    m_pUi->m_pBtnPlay->hide();
    m_pUi->m_pBtnStop->show();
    m_pUi->m_pBtnNormal->hide();
    m_pUi->m_pBtnPause->show();
    SetBtnStatus(true);
}

void CSmartPicturePlayWnd::EnterStopped()
{
    m_pUi->m_pBtnPlay->show();
    m_pUi->m_pBtnStop->show();
    m_pUi->m_pBtnNormal->hide();
    m_pUi->m_pBtnPause->hide();
    SetBtnStatus(false);
    m_pUi->m_pBtnSpeed->ReSetToNomarlStatus();
    m_pUi->m_pBtnSpeed->HideSliderFrame();
    m_pUi->m_pBtnVolumnCtrl->CloseSound();
    m_pUi->m_pBtnVolumnCtrl->setToolTip(tr("Open Sound"));
    SetStateText(QString::fromLatin1(kZeroText));
}

void CSmartPicturePlayWnd::OnPause()
{
    m_pController->Pause(true);
    m_pUi->m_pBtnNormal->show();
    m_pUi->m_pBtnPause->hide();
    m_pUi->m_pBtnFrame->setEnabled(false);
    m_pUi->m_pBtnSpeed->setEnabled(false);
}

void CSmartPicturePlayWnd::OnNormal()
{
    if (m_pController->IsPause())
    {
        m_pController->Pause(false);
    }
    else
    {
        m_pController->Normal();
    }
    m_pUi->m_pBtnNormal->hide();
    m_pUi->m_pBtnPause->show();
    m_pUi->m_pBtnSpeed->setEnabled(true);
    m_pUi->m_pBtnFrame->setEnabled(true);
}

void CSmartPicturePlayWnd::OnFrame()
{
    m_pController->Frame();
    m_pUi->m_pBtnNormal->show();
    m_pUi->m_pBtnPause->hide();
    m_pUi->m_pBtnSpeed->setEnabled(false);
    m_pUi->m_pBtnSpeed->ReSetToNomarlStatus();
}

void CSmartPicturePlayWnd::OnSpeedSlow(int steps)
{
    for (int step = 0; step < steps; ++step)
    {
        m_pController->Slow();
    }
}

void CSmartPicturePlayWnd::OnSpeedFast(int steps)
{
    for (int step = 0; step < steps; ++step)
    {
        m_pController->Fast();
    }
}

void CSmartPicturePlayWnd::OnVolumeChanged(int volume)
{
    m_pController->SetVolume(static_cast<unsigned short>(volume));
    m_pUi->m_pBtnVolumnCtrl->SetVolumeValue(volume);
}

void CSmartPicturePlayWnd::OnOpenVolumeStateChanged(bool open)
{
    if (!open)
    {
        m_pController->CloseSound();
        m_pUi->m_pBtnVolumnCtrl->setToolTip(tr("Open Sound"));
        m_pUi->m_pBtnVolumnCtrl->CloseSound();
        return;
    }
    if (m_pController->OpenSound())
    {
        m_pUi->m_pBtnVolumnCtrl->setToolTip(tr("Close Sound"));
        m_pUi->m_pBtnVolumnCtrl->OpenSound();
    }
}

void CSmartPicturePlayWnd::OnTimeOut()
{
    if (m_pController->IsPlayback() || m_pController->IsAbortToPlayback())
    {
        SetStateText(QStringLiteral("%1/%2").arg(LocalTime(m_pController->GetOSDTime()), m_strEndTime));
        return;
    }
    // The recording ended by itself.
    m_pTimer->stop();
    EnterStopped();
}

void CSmartPicturePlayWnd::OnFast() {}

void CSmartPicturePlayWnd::OnSlow() {}

void CSmartPicturePlayWnd::resizeEvent(QResizeEvent* event)
{
    if (m_pHost != nullptr)
    {
        const int hostWidth = m_pHost->width();
        m_pBtnMax->setGeometry(
            QRect(QPoint(hostWidth - kButtonSize, y()), QPoint(hostWidth - 1, y() + kButtonSize - 1)));
    }
    m_pBtnMax->raise();
    QFrame::resizeEvent(event);
}

bool CSmartPicturePlayWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pUi->m_pLabelState && event->type() == QEvent::Resize)
    {
        ShowStateText();
    }
    return QFrame::eventFilter(watched, event);
}

void CSmartPicturePlayWnd::SetStateText(const QString& text)
{
    m_strStateText = text;
    ShowStateText();
}

// The play time and the end time do not fit a narrow window side by side: the line is cut with an ellipsis
// and the whole of it is the label's tool tip.
void CSmartPicturePlayWnd::ShowStateText()
{
    QLabel* label = m_pUi->m_pLabelState;
    const QString shown =
        label->fontMetrics().elidedText(m_strStateText, Qt::ElideRight, qMax(0, label->contentsRect().width()));
    label->setText(shown);
    label->setToolTip(shown == m_strStateText ? QString() : m_strStateText);
}

void CSmartPicturePlayWnd::hideEvent(QHideEvent* event)
{
    m_pBtnMax->hide();
    QFrame::hideEvent(event);
}

void CSmartPicturePlayWnd::showEvent(QShowEvent* event)
{
    m_pBtnMax->show();
    QFrame::showEvent(event);
}
