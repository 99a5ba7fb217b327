#include "playwindow/ui/StreamPlayStateBarSupportTimeSlider.h"

#include "playwindow/controller/Playback/InstantPlaybackController.h"
#include "playwindow/controller/Playback/ParsePlaybackFile.h"
#include "playwindow/ui/InstantPlaybackDisplayWnd.h"

#include <OxelGUIToolkit/MultiTimeSlider.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Rekmo/PlaybackFile.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QVBoxLayout>

namespace
{
const int kToolBarHeight = 26;
const int kPlaybackBarHeight = 50;
const int kSliderOnlyHeight = 24;
} // namespace

namespace OxelPlayWindow
{
CStreamPlayStateBarSupportTimeSlider::CStreamPlayStateBarSupportTimeSlider(
    CLiveViewMenuMgr* liveMenu, CPlaybackMenuManager* playbackMenu, CInstantPlaybackDisplayWnd* instantPlaybackWnd,
    QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
    setObjectName(QStringLiteral("CStreamPlayStateBarSupportTimeSlider"));
    setContentsMargins(0, 0, 0, 0);
    if (instantPlaybackWnd != nullptr)
    {
        m_pInstantPlaybackController =
            qobject_cast<CInstantPlaybackController*>(instantPlaybackWnd->GetDisplayController());
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pTimeSlider = new OxelGUIToolkit::CMultiTimeSlider(this);
    m_pTimeSlider->SetShowSimplifyMode();
    m_pTimeSlider->SetSpanType(OxelGUIToolkit::TimeSliderScale24Hour);
    m_pTimeSlider->setFixedHeight(m_pTimeSlider->GetHintHeight());
    m_pTimeSlider->CloseSynTime();
    layout->addWidget(m_pTimeSlider);

    m_pToolBar = new CStreamPlayToolBar(liveMenu, playbackMenu, this);
    m_pToolBar->setFixedHeight(kToolBarHeight);
    layout->addWidget(m_pToolBar);

    if (m_pInstantPlaybackController)
    {
        CInstantPlaybackController* controller = m_pInstantPlaybackController;
        connect(controller, &CInstantPlaybackController::SignalUpdateOSDTime, this,
                [this](long time) { OnUpdateTimeSlider(static_cast<time_t>(time)); });
        connect(controller, &CInstantPlaybackController::SignalPlaybackStopped, this,
                &CStreamPlayStateBarSupportTimeSlider::OnStopPlayBack);
        connect(controller, &CInstantPlaybackController::SignalSearchFileSucc, this,
                &CStreamPlayStateBarSupportTimeSlider::OnPhasePlaybackFile);
    }
    connect(m_pTimeSlider, &OxelGUIToolkit::CTimeSlider::SignalMouseClick, this,
            &CStreamPlayStateBarSupportTimeSlider::OnTimeSliderClicked);
    connect(m_pToolBar, &CStreamPlayToolBar::SignalToolButtonPressed, this,
            &CStreamPlayStateBarSupportTimeSlider::SignalToolButtonPressed);
    m_pTimeSlider->installEventFilter(this);
}

CStreamPlayStateBarSupportTimeSlider::~CStreamPlayStateBarSupportTimeSlider() = default;

void CStreamPlayStateBarSupportTimeSlider::SetPlayState(const CStreamPlayToolBar::State& state, bool bReverseSupported)
{
    if (m_bExit)
    {
        return;
    }
    m_enumPlayState = state;
    m_pTimeSlider->setVisible(state == CStreamPlayToolBar::StatePlayback);
    m_pToolBar->SetPlayState(state, bReverseSupported);
    emit SignalChangedToolBarHeight(GetChangedHeight());
}

int CStreamPlayStateBarSupportTimeSlider::GetChangedHeight() const
{
    const CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    const bool toolBarsShown = facade != nullptr && facade->IsShowPlayWindowToolbar();
    if (m_enumPlayState == CStreamPlayToolBar::StateLiveView)
    {
        return toolBarsShown ? kToolBarHeight : 0;
    }
    return toolBarsShown ? kPlaybackBarHeight : kSliderOnlyHeight;
}

bool CStreamPlayStateBarSupportTimeSlider::IsMouseEnterExtend() const
{
    return m_pToolBar->IsMouseEnterExtend();
}

void CStreamPlayStateBarSupportTimeSlider::ChangeTimeSliderRange(const QDate& from, const QDate& to)
{
    m_pTimeSlider->SetDateRange(from, to);
    m_pTimeSlider->OxelGUIToolkit::CTimeSlider::SetTimeRange(from, to);
}

void CStreamPlayStateBarSupportTimeSlider::SetToolbarConfig(const tessel::ToolbarStruct& config)
{
    m_pToolBar->SetToolbarConfig(config);
}

void CStreamPlayStateBarSupportTimeSlider::SetMannelRecordBtnVisible(bool bVisible)
{
    m_pToolBar->SetMannelRecordBtnVisible(bVisible);
}

void CStreamPlayStateBarSupportTimeSlider::SetManualThermometryBtnVisible(bool bVisible)
{
    m_pToolBar->SetManualThermometryBtnVisible(bVisible);
}

void CStreamPlayStateBarSupportTimeSlider::SetManualThermometryBtnEnabled(bool bEnabled)
{
    m_pToolBar->SetManualThermometryBtnEnabled(bEnabled);
}

void CStreamPlayStateBarSupportTimeSlider::SetUnlockDoorBtnVisible(bool bVisible)
{
    m_pToolBar->SetUnlockDoorBtnVisible(bVisible);
}

void CStreamPlayStateBarSupportTimeSlider::SetUnlockDoor2BtnVisible(bool bVisible)
{
    m_pToolBar->SetUnlockDoor2BtnVisible(bVisible);
}

void CStreamPlayStateBarSupportTimeSlider::SetDoorActionBtnVisible(bool bVisible)
{
    m_pToolBar->SetDoorActionBtnVisible(bVisible);
}

void CStreamPlayStateBarSupportTimeSlider::SetExitState()
{
    m_bExit = true;
}

void CStreamPlayStateBarSupportTimeSlider::OnPhasePlaybackFile()
{
    if (!m_pInstantPlaybackController)
    {
        return;
    }
    std::vector<Rekmo::CPlaybackFile*> files;
    GetPlaybackCameraFiles(files);
    QList<OxelGUIToolkit::struTimeSliderData::TimeSegmentParam> segments;
    for (Rekmo::CPlaybackFile* file : files)
    {
        if (file == nullptr)
        {
            continue;
        }
        OxelGUIToolkit::struTimeSliderData::TimeSegmentParam segment;
        segment.dtBegin = QDateTime::fromSecsSinceEpoch(qint64(file->GetFileBegTime()));
        segment.dtEnd = QDateTime::fromSecsSinceEpoch(qint64(file->GetFileEndTime()));
        CParsePlaybackFile::ParseFiles(file, segment);
        segments.append(segment);
    }
    m_pTimeSlider->ClearTime(0);
    m_pTimeSlider->AddTime(segments, 0);
    SetPlayState(CStreamPlayToolBar::StatePlayback, IsSupportReversePlayback());
}

void CStreamPlayStateBarSupportTimeSlider::OnUpdateTimeSlider(time_t time)
{
    m_pTimeSlider->SetPlayTime(0, time, false);
    if (m_bFirstTime)
    {
        m_bFirstTime = false;
        m_pTimeSlider->SetSpanType(OxelGUIToolkit::TimeSliderScale24Hour);
        m_pTimeSlider->SetCurrentTime(time);
    }
}

void CStreamPlayStateBarSupportTimeSlider::OnStopPlayBack()
{
    m_bFirstTime = true;
    if (m_enumPlayState == CStreamPlayToolBar::StateLiveView)
    {
        SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    }
}

void CStreamPlayStateBarSupportTimeSlider::OnTimeSliderClicked(time_t time)
{
    if (m_pInstantPlaybackController)
    {
        SetPlaybackTime(time);
    }
}

void CStreamPlayStateBarSupportTimeSlider::GetPlaybackCameraFiles(std::vector<Rekmo::CPlaybackFile*>& files) const
{
    if (m_pInstantPlaybackController)
    {
        m_pInstantPlaybackController->GetPlaybackCameraFiles(files);
    }
}

bool CStreamPlayStateBarSupportTimeSlider::IsSupportReversePlayback() const
{
    return m_pInstantPlaybackController && m_pInstantPlaybackController->IsSupportReversePlayback();
}

void CStreamPlayStateBarSupportTimeSlider::SetPlaybackTime(time_t time) const
{
    if (m_pInstantPlaybackController)
    {
        m_pInstantPlaybackController->SetPlaybackTime(static_cast<long>(time));
    }
}

bool CStreamPlayStateBarSupportTimeSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pTimeSlider && event->type() == QEvent::MouseButtonPress)
    {
        QFrame::mousePressEvent(static_cast<QMouseEvent*>(event));
    }
    return QFrame::eventFilter(watched, event);
}

bool CStreamPlayStateBarSupportTimeSlider::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked && isWindow())
    {
        hide();
    }
    // Qt hands a hide to hideEvent only; changeEvent is where the bar reports it.
    if (event->type() == QEvent::Hide)
    {
        changeEvent(event);
    }
    return QFrame::event(event);
}

void CStreamPlayStateBarSupportTimeSlider::mouseMoveEvent(QMouseEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    emit SignalMouseMove();
    QFrame::mouseMoveEvent(event);
}

void CStreamPlayStateBarSupportTimeSlider::leaveEvent(QEvent* event)
{
    emit SignalMouseLeave();
    QFrame::leaveEvent(event);
}

void CStreamPlayStateBarSupportTimeSlider::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::Hide)
    {
        emit SignalToolBarHide();
    }
}
} // namespace OxelPlayWindow
