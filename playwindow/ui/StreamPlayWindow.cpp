#include "playwindow/ui/StreamPlayWindow.h"

#include "playwindow/controller/LiveView/ThermometricData.h"
#include "playwindow/controller/StreamPlayWindowAlarmListener.h"
#include "playwindow/ui/InstantPlaybackDisplayWnd.h"
#include "playwindow/ui/LiveViewEventTip.h"
#include "playwindow/ui/LiveViewPlaybackPlugin.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include "playwindow/ui/PlaybackMenuManager.h"
#include "playwindow/ui/StreamKeyConfigWindow.h"
#include "playwindow/ui/StreamPlayStateBar.h"
#include "playwindow/ui/StreamPlayStateBarSupportTimeSlider.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/Action.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Pendra/PreviewICamera.h>
#include <Tamber/Log.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

#include <new>

namespace
{
constexpr const char* kLogCategory = "OxelPlayWindow";
const char* const kCloseBtnStyle =
    "CStreamPlayWindow QPushButton#m_pCloseBtn{ border-image:url(:/Tessel/MainView/Images/MainView/CloseView.png); "
    "}CStreamPlayWindow QPushButton:hover#m_pCloseBtn{ "
    "border-image:url(:/Tessel/MainView/Images/MainView/CloseViewHover.png); }";

// The overlays are top-level windows floating over the frame, so they follow it in global coordinates. The bars
// get the flags when they are made: turning a styled child into a window styles its whole tree again.
constexpr Qt::WindowFlags kFloatingFlags =
    Qt::Dialog | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

void MakeFloating(QWidget* widget)
{
    if ((widget->windowFlags() & kFloatingFlags) != kFloatingFlags)
    {
        widget->setWindowFlags(kFloatingFlags);
    }
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
}

CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}
} // namespace

// The close button's pictures live in the library; its object would be dropped from the link otherwise.
static void InitStreamPlayWindowResources()
{
    static bool bDone = false;
    if (!bDone)
    {
        Q_INIT_RESOURCE(StreamPlayWindow);
        bDone = true;
    }
}

void Draw3DPosAndEZoomRect(int /*iPort*/, void* /*pPainter*/, void* user)
{
    TLOG_DEBUG(kLogCategory, "Draw3DPosAndEZoomRect");
    if (user != nullptr)
    {
        static_cast<CStreamPlayWindow*>(user)->DrawRectWithOpenGL();
    }
}

CStreamPlayWindow::CStreamPlayWindow(QList<CLiveViewMenuMgr::LiveViewActionType>& liveViewActions,
                                     QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType>& playbackActions,
                                     CLiveViewControllerPlugin* pControllerPlugin,
                                     CLiveViewPlaybackPlugin* pPlaybackPlugin, QWidget* parent, bool /*bUnused*/,
                                     int iClientLanguageType)
    : QFrame(parent, Qt::WindowFlags()), m_pControllerPlugin(pControllerPlugin), m_pPlaybackPlugin(pPlaybackPlugin),
      m_iClientLanguageType(iClientLanguageType)
{
    InitStreamPlayWindowResources();
    setObjectName(QStringLiteral("m_pStreamPlayWindow_NotSelected"));
    setAttribute(Qt::WA_AcceptTouchEvents, true);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    qRegisterMetaType<QMap<int, CLiveManualThermometryData::LiveManualStruct>>(
        "QMap<int, CLiveManualThermometryData::LiveManualStruct>");
    qRegisterMetaType<std::vector<DAXO_SDK_MANUAL_THERMOMETRY>>("vector<DAXO_SDK_MANUAL_THERMOMETRY>");

    m_pStateBar = new CStreamPlayStateBar(1, this, 0, kFloatingFlags);
    m_pStateBar->setObjectName(QStringLiteral("Windows_m_pStateBar"));
    m_pStateBar->installEventFilter(this);
    m_pStateBar->setMouseTracking(true);

    m_pLiveViewEventTip = new CLiveViewEventTip(1, this);
    m_pLiveViewEventTip->setObjectName(QStringLiteral("m_pLiveViewEventTip"));

    m_pStreamKeyConfigWindow = new (std::nothrow) OxelPlayWindow::CStreamKeyConfigWindow(1, this, false);
    if (m_pStreamKeyConfigWindow != nullptr)
    {
        m_pStreamKeyConfigWindow->hide();
    }

    m_pLiveViewWindow = new QLabel(this);
    m_pLiveViewWindow->setObjectName(QStringLiteral("m_pLiveViewWindow"));
    m_pLiveViewWindow->move(1, 1);
    m_pLiveViewWindow->installEventFilter(this);
    m_pLiveViewWindow->setMouseTracking(true);
    m_pLiveViewWindow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pLiveViewWindow->raise();
    m_pLiveViewWindow->setUpdatesEnabled(true);
    m_pCurrentDisplayWnd = m_pLiveViewWindow;

    m_pCloseBtn = new QPushButton(this);
    m_pCloseBtn->setObjectName(QStringLiteral("m_pCloseBtn"));
    m_pCloseBtn->setStyleSheet(QString::fromLatin1(kCloseBtnStyle));
    m_pCloseBtn->setFixedSize(16, 16);
    m_pCloseBtn->installEventFilter(this);
    m_pStateBar->SetRightSpace(0);
    m_pCloseBtn->hide();

    m_pLiveViewWindow->stackUnder(m_pCloseBtn);
    m_pLiveViewWindow->stackUnder(m_pStateBar);
    m_pLiveViewWindow->stackUnder(m_pLiveViewEventTip);
    if (m_pStreamKeyConfigWindow != nullptr)
    {
        m_pLiveViewEventTip->stackUnder(m_pStreamKeyConfigWindow);
    }

    m_bEnableInstantPlayback = liveViewActions.contains(CLiveViewMenuMgr::LiveActionPlaybackRelay);

    m_pLiveViewMenuMgr = new CLiveViewMenuMgr(this);
    m_pLiveViewMenuMgr->SetClientLanguageType(iClientLanguageType);
    m_pLiveViewMenuMgr->CreateMenu(liveViewActions);
    m_pLiveViewMenuMgr->InitFireInfoEnable(true);

    m_pPlaybackMenuMgr = new OxelPlayWindow::CPlaybackMenuManager(this);
    m_pPlaybackMenuMgr->CreateMenu(playbackActions);

    if (m_bEnableInstantPlayback)
    {
        m_pInstantPlaybackWnd = new OxelPlayWindow::CInstantPlaybackDisplayWnd(m_pPlaybackMenuMgr, this);
        m_pInstantPlaybackWnd->move(1, 1);
        m_pInstantPlaybackWnd->installEventFilter(this);
        m_pInstantPlaybackWnd->setMouseTracking(true);
        m_pInstantPlaybackWnd->hide();
        m_pInstantPlaybackWnd->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        m_pInstantPlaybackWnd->stackUnder(m_pCloseBtn);
        m_pInstantPlaybackWnd->stackUnder(m_pStateBar);
        m_pInstantPlaybackWnd->stackUnder(m_pLiveViewEventTip);
        if (m_pStreamKeyConfigWindow != nullptr)
        {
            m_pInstantPlaybackWnd->stackUnder(m_pStreamKeyConfigWindow);
        }
    }

    m_pLiveViewEventTip->raise();
    m_pStateBar->raise();
    if (m_pStreamKeyConfigWindow != nullptr)
    {
        m_pStreamKeyConfigWindow->raise();
    }
    m_pCloseBtn->raise();

    m_pToolBar = new OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider(m_pLiveViewMenuMgr, m_pPlaybackMenuMgr,
                                                                          m_pInstantPlaybackWnd, this, kFloatingFlags);
    if (CPublicClientController* facade = Facade())
    {
        m_pToolBar->SetToolbarConfig(facade->GetToolbarConfig());
    }
    m_pToolBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    connect(m_pToolBar, &OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider::SignalChangedToolBarHeight, this,
            &CStreamPlayWindow::OnChangedToolBarHeight);

    MakeFloating(m_pToolBar);
    MakeFloating(m_pCloseBtn);
    MakeFloating(m_pStateBar);
    m_pToolBar->installEventFilter(this);
    m_pToolBar->setMouseTracking(true);
    m_pToolBar->hide();

    m_pOnScreenPtzController = new COnScreenPtzController(this, m_pLiveViewMenuMgr);
    m_pOnScreenPtzController->SetWindowPTZState(COnScreenPtzController::WindowPTZNone, true);

    m_pAutoScanTimer = new QTimer(this);
    connect(m_pAutoScanTimer, &QTimer::timeout, this, &CStreamPlayWindow::OnTimerAutoScan);

    m_pLiveViewController = new CLiveViewController(this, m_pLiveViewWindow, m_pLiveViewMenuMgr, m_pControllerPlugin);

    setMouseTracking(true);
    SetBorderColor(NotSelected);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);

    m_pThermometricData = new CThermometricData();
    m_pLiveManualThermometryData = new CLiveManualThermometryData();

    connect(this, &CStreamPlayWindow::SignalOpenManualTrack, m_pOnScreenPtzController,
            &COnScreenPtzController::OnManualTrackChange);
    connect(this, &QWidget::customContextMenuRequested, this, &CStreamPlayWindow::OnShowMenu);
    // The menu's own show, not SignalMenuShow: that one is sent only while the track entry is visible.
    if (QMenu* menu = m_pLiveViewMenuMgr->GetContextMenu())
    {
        connect(menu, &QMenu::aboutToShow, this, &CStreamPlayWindow::OnGetOtherStatus);
    }
    connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalLiveViewActionTriggered, this,
            &CStreamPlayWindow::OnLiveViewActionTriggered);
    connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalLiveViewCheckActionTriggered, this,
            &CStreamPlayWindow::OnLiveViewCheckActionTriggered);
    connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalLiveViewActionToggled, this,
            &CStreamPlayWindow::OnLiveViewActionToggled);
    connect(m_pPlaybackMenuMgr, &OxelPlayWindow::CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
            &CStreamPlayWindow::OnPlaybackMenu);
    qRegisterMetaType<QVector<Medrion::Sharp>>("QVector<Medrion::Sharp>");
    connect(m_pOnScreenPtzController, &COnScreenPtzController::SignalDrawDigitalZoom, m_pLiveViewController,
            &CLiveViewController::OnDrawDigitalZoom);
    connect(m_pCloseBtn, &QPushButton::clicked, this, &CStreamPlayWindow::OnCloseBtnClicked);
    connect(m_pToolBar, &OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider::SignalToolButtonPressed, this,
            &CStreamPlayWindow::OnToolBarButtonPressed);
    connect(m_pToolBar, &OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider::SignalToolBarHide, this,
            &CStreamPlayWindow::OnToolBarHide);
    connect(m_pToolBar, &OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider::SignalMouseLeave, this,
            &CStreamPlayWindow::OnMouseLeaveToolBar);
    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateVoiceTalkState, this,
            &CStreamPlayWindow::OnUpdateVoiceTalkState, Qt::QueuedConnection);
    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateLiveViewState, this,
            &CStreamPlayWindow::OnUpdateLiveViewState, Qt::QueuedConnection);
    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateCycleState, this,
            &CStreamPlayWindow::SignalUpdateSingalCycleState, Qt::QueuedConnection);
    connect(m_pLiveViewController, &CLiveViewController::SignalRecordFinishFileState, this,
            &CStreamPlayWindow::SignalRecordFinishFileState, Qt::QueuedConnection);
    connect(m_pOnScreenPtzController, &COnScreenPtzController::SignalOnScreenPtzCtrl, this,
            &CStreamPlayWindow::OnPtzControl);
    connect(m_pOnScreenPtzController, &COnScreenPtzController::SignalEZoomCtrl, this,
            &CStreamPlayWindow::OnEZoomControl);
    connect(m_pOnScreenPtzController, &COnScreenPtzController::Signal3DPosition, this,
            &CStreamPlayWindow::On3DPositionControl);
    connect(m_pOnScreenPtzController, &COnScreenPtzController::SignalManualTrack, this,
            &CStreamPlayWindow::OnManualTrackControl);
    connect(m_pOnScreenPtzController, &COnScreenPtzController::SignalBallLinkage, this,
            &CStreamPlayWindow::OnBallLinkageControl);
    connect(m_pOnScreenPtzController, &COnScreenPtzController::SignalRestoreMouseCursor, this,
            &CStreamPlayWindow::OnRestoreMouseCursor);
    connect(m_pThermometricData, &CThermometricData::SignalRealRect, this, &CStreamPlayWindow::OnRealRects);
    connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalLiveManualThermometryCheckActionTriggered, this,
            &CStreamPlayWindow::OnLiveManualThermometryCheckActionTriggered);
    if (m_pInstantPlaybackWnd != nullptr)
    {
        using Wnd = OxelPlayWindow::CInstantPlaybackDisplayWnd;
        connect(m_pInstantPlaybackWnd, &Wnd::SignalPlaybackStarted, this, &CStreamPlayWindow::OnPlaybackStarted);
        connect(m_pInstantPlaybackWnd, &Wnd::SignalPlaybackStopped, this, &CStreamPlayWindow::OnPlaybackStopped);
        connect(m_pInstantPlaybackWnd, &Wnd::SignalStartPlaybackFailed, this, &CStreamPlayWindow::OnPlaybackFailed);
        connect(m_pInstantPlaybackWnd, &Wnd::SignalSoundChanged, this, &CStreamPlayWindow::OnPlaybackSoundOpened);
        connect(m_pInstantPlaybackWnd, &Wnd::SignalSoundValueChanged, this,
                &CStreamPlayWindow::OnPlaybackSoundValueChanged);
        connect(m_pInstantPlaybackWnd, &Wnd::SignalRecordChanged, this, &CStreamPlayWindow::OnPlaybackRecord);
        connect(m_pInstantPlaybackWnd, &Wnd::SignalPlaySpeedChanged, this, &CStreamPlayWindow::OnPlaybackSpeedChanged);
        connect(m_pInstantPlaybackWnd, &Wnd::SignalScaleTypeChanged, this,
                &CStreamPlayWindow::OnPlaybackResolutionChanged);
    }
    connect(m_pLiveViewController, &CLiveViewController::SignalCloseShow, this, &CStreamPlayWindow::OnCloseShow);
    connect(OxelPlayWindow::CStreamPlayWindowAlarmListener::Instance(),
            &OxelPlayWindow::CStreamPlayWindowAlarmListener::SignalUpdateAlarmState, this,
            &CStreamPlayWindow::OnUpdateAlarmState);
    connect(m_pLiveViewController, &CLiveViewController::SignalCustomPlayWindowToolBarChanged, this,
            &CStreamPlayWindow::OnChangedCustomPlayWindowToolBar);
    connect(m_pLiveManualThermometryData, &CLiveManualThermometryData::SignalManualThermometryRect, this,
            &CStreamPlayWindow::OnManualThermometryRects);
    connect(m_pLiveManualThermometryData, &CLiveManualThermometryData::SignalManualThermometryData, this,
            &CStreamPlayWindow::OnManualThermometryData);
    connect(m_pOnScreenPtzController, &COnScreenPtzController::SignalManualTherData, this,
            &CStreamPlayWindow::OnManualTherData);
    connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalDoorActionTriggered, this,
            &CStreamPlayWindow::OnDoorActionTriggered);
}

CStreamPlayWindow::~CStreamPlayWindow()
{
    // The preview library may still call into the draw function and the temperature objects from its own
    // threads: every callback ends before those objects go.
    if (m_pLiveViewController != nullptr)
    {
        m_pLiveViewController->RegisterDrawFun(nullptr, this);
        m_pLiveViewController->CloseLiveViewRealTemperatureCallBack();
        if (m_pLiveManualThermometryData != nullptr)
        {
            m_pLiveViewController->StopCallBack(m_pLiveManualThermometryData);
        }
        m_pLiveViewController->StopLiveView();
    }
    delete m_pAutoScanTimer;
    m_pAutoScanTimer = nullptr;
    // The controller stops its stream before the widgets it draws into go.
    delete m_pLiveViewController;
    m_pLiveViewController = nullptr;
    delete m_pLiveManualThermometryData;
    m_pLiveManualThermometryData = nullptr;
    delete m_pThermometricData;
    m_pThermometricData = nullptr;
    Uninit();
}

tessel::ICamera* CStreamPlayWindow::GetPreviewCamera() const
{
    const Pendra::CPreviewICamera* preview =
        m_pLiveViewController != nullptr ? m_pLiveViewController->m_pPreview : nullptr;
    return preview != nullptr && preview->IsPreview() ? preview->GetPreviewCamera() : nullptr;
}

bool CStreamPlayWindow::IsLiveViewRunning() const
{
    const Pendra::CPreviewICamera* preview =
        m_pLiveViewController != nullptr ? m_pLiveViewController->m_pPreview : nullptr;
    return preview != nullptr && preview->IsPreview();
}

void CStreamPlayWindow::Uninit()
{
    m_pControllerPlugin = nullptr;
    m_pPlaybackPlugin = nullptr;
    // The controller resolves the stream's cameras through the same plug-in, on its own queued states too.
    if (m_pLiveViewController != nullptr)
    {
        m_pLiveViewController->Uninit();
    }
}

void CStreamPlayWindow::SetPlayWindowEnableUpdate(bool /*bEnable*/)
{
    // Always on: the preview library draws into the live window and a frozen one would keep a stale picture.
    m_pLiveViewWindow->setUpdatesEnabled(true);
}

void CStreamPlayWindow::SetToolbarConfig()
{
    CPublicClientController* facade = Facade();
    if (facade != nullptr && m_pToolBar != nullptr)
    {
        m_pToolBar->SetToolbarConfig(facade->GetToolbarConfig());
    }
}

void CStreamPlayWindow::OnChangedCustomPlayWindowToolBar(const tessel::ToolbarStruct& toolbar)
{
    if (m_pToolBar == nullptr)
    {
        return;
    }
    m_pToolBar->SetToolbarConfig(toolbar);
    m_pToolBar->SetPlayState(m_pCurrentDisplayWnd == m_pLiveViewWindow ? CStreamPlayToolBar::StateLiveView
                                                                       : CStreamPlayToolBar::StatePlayback,
                             m_pInstantPlaybackWnd != nullptr && m_pInstantPlaybackWnd->IsSupportReversePlayback());
}

bool CStreamPlayWindow::IsMenuCanBeShow() const
{
    return m_pStreamKeyConfigWindow == nullptr || !m_pStreamKeyConfigWindow->isVisible();
}

void CStreamPlayWindow::SetBorderColor(SelectedType enumType)
{
    if (enumType == NotSelected || !m_bEnableBorderColor)
    {
        setObjectName(QStringLiteral("m_pStreamPlayWindow_NotSelected"));
    }
    else if (enumType == SelectedAndNoFocused)
    {
        setObjectName(QStringLiteral("m_pStreamPlayWindow_SelectedAndNoFocused"));
    }
    else if (enumType == Selected)
    {
        setObjectName(QStringLiteral("m_pStreamPlayWindow_Selected"));
    }
    else
    {
        return;
    }
    // The skin's rule for the new name applies only after the style polishes the window again.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void CStreamPlayWindow::SetSelectWindow()
{
    m_bSelected = true;
    emit SignalPlayWindowSelected();
    setFocus();
    SetBorderColor(hasFocus() ? Selected : SelectedAndNoFocused);
}

void CStreamPlayWindow::SetPlayWindowSelected(bool bSelected)
{
    if (bSelected)
    {
        SetSelectWindow();
        return;
    }
    m_bSelected = false;
    SetBorderColor(NotSelected);
}

void CStreamPlayWindow::OnToolBarButtonPressed()
{
    SetSelectWindow();
}

void CStreamPlayWindow::SigleClick() {}

void CStreamPlayWindow::OnCloseBtnClicked()
{
    StopLiveView();
    SetSelectWindow();
    emit SignalPlayClosedByBtn();
}

bool CStreamPlayWindow::event(QEvent* pEvent)
{
    return QFrame::event(pEvent);
}

void CStreamPlayWindow::SetFullScreenAction(OxelGUIToolkit::CAction* pAction)
{
    m_pLiveViewMenuMgr->SetFullScreenAction(pAction);
    m_pPlaybackMenuMgr->SetFullScreenAction(pAction);
}

void CStreamPlayWindow::SetFullScreenState(bool bFullScreen)
{
    m_pLiveViewMenuMgr->SetFullScreenState(bFullScreen);
}

void CStreamPlayWindow::SetGotoPlaybackActionName(const QString& strName)
{
    m_pLiveViewMenuMgr->SetGotoPlaybackActionName(strName);
}

void CStreamPlayWindow::SetExitState()
{
    if (m_pToolBar != nullptr)
    {
        m_pToolBar->SetExitState();
    }
}

void CStreamPlayWindow::SetAcceptDropWindow(QList<QWidget*>& listWidgets)
{
    m_listAcceptDropWidgets = listWidgets;
}

bool CStreamPlayWindow::IsInstantPlayback() const
{
    return m_pInstantPlaybackWnd != nullptr && m_pInstantPlaybackWnd->IsInstantPlayback();
}

void CStreamPlayWindow::SetLiveManualThermPoint(CLiveManualThermometryData* pData)
{
    CLiveManualThermometryData* old = m_pLiveManualThermometryData;
    if (pData == old)
    {
        return;
    }
    // The window owns the object it holds: the one given up goes, once its callback no longer runs.
    if (old != nullptr)
    {
        disconnect(old, nullptr, this, nullptr);
        if (m_pLiveViewController != nullptr && old->GetManualThermalCallBackState())
        {
            m_pLiveViewController->StopCallBack(old);
        }
        delete old;
    }
    m_pLiveManualThermometryData = pData;
    if (pData != nullptr)
    {
        // The rules the new object reports reach the window as the first one's did.
        connect(pData, &CLiveManualThermometryData::SignalManualThermometryRect, this,
                &CStreamPlayWindow::OnManualThermometryRects);
        connect(pData, &CLiveManualThermometryData::SignalManualThermometryData, this,
                &CStreamPlayWindow::OnManualThermometryData);
        pData->SetWndSize(m_iPictureWidth, m_iPictureHeight);
    }
}

CLiveManualThermometryData* CStreamPlayWindow::GetLiveManualThermPoint() const
{
    return m_pLiveManualThermometryData;
}

void CStreamPlayWindow::ClearAllBuffer()
{
    if (m_pLiveViewController != nullptr)
    {
        m_pLiveViewController->ClearAllBuffer();
    }
}

std::string CStreamPlayWindow::GetQueltSession() const
{
    return m_pLiveViewController != nullptr ? m_pLiveViewController->GetQueltSession() : std::string();
}

void CStreamPlayWindow::DrawRectWithOpenGL()
{
    TLOG_DEBUG(kLogCategory, "DrawRectWithOpenGL");
    if (m_pOnScreenPtzController != nullptr)
    {
        m_pOnScreenPtzController->DrawWithOpenGL();
    }
}

void CStreamPlayWindow::DrawRect(void*& /*pPainter*/) {}

void CStreamPlayWindow::focusInEvent(QFocusEvent* pEvent)
{
    if (m_bSelected)
    {
        SetBorderColor(Selected);
    }
    QFrame::focusInEvent(pEvent);
}

void CStreamPlayWindow::focusOutEvent(QFocusEvent* pEvent)
{
    if (m_bSelected)
    {
        SetBorderColor(SelectedAndNoFocused);
    }
    QFrame::focusOutEvent(pEvent);
}

void CStreamPlayWindow::paintEvent(QPaintEvent* pEvent)
{
    if (!IsLiveViewRunning())
    {
        return;
    }
    if (m_pCurrentDisplayWnd == m_pLiveViewWindow)
    {
        m_pLiveViewController->RefreshPlay();
    }
    QFrame::paintEvent(pEvent);
}
