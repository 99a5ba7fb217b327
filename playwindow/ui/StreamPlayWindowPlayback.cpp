// Instant playback in a play window: choosing the time range, switching between the live window and the
// instant playback window, and the marks of the state bar and tool bar while it plays.

#include "playwindow/ui/StreamPlayWindow.h"

#include "playwindow/controller/LiveView/LiveManualThermometryData.h"
#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/InstantPlaybackDisplayWnd.h"
#include "playwindow/ui/LiveViewEventTip.h"
#include "playwindow/ui/LiveViewPlaybackPlugin.h"
#include "playwindow/ui/OnScreenPtzController.h"
#include "playwindow/ui/PlaybackMenuManager.h"
#include "playwindow/ui/StreamPlayStateBar.h"
#include "playwindow/ui/StreamPlayStateBarSupportTimeSlider.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Pendra/PreviewICamera.h>
#include <Tamber/Log.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>
#include <QtGui/QCursor>
#include <QtWidgets/QLabel>

namespace
{
constexpr const char* kLogCategory = "OxelPlayWindow";
// The device's clock, read on every channel of the device.
constexpr unsigned int kGetDeviceTime = DAXO_GET_TIMECFG;
constexpr int kAllChannels = static_cast<int>(0xFFFFFFFF);
constexpr int kRightLiveView = 1;
constexpr int kLiveStreamType = 100;

// The device's current time, seconds resolution; false when it cannot be read or gives no date.
bool ReadDeviceTime(const tessel::ICamera* camera, QDateTime& time)
{
    DAXO_TIME record{};
    unsigned int returned = 0;
    if (!DAXO_GetDVRConfig(camera->GetUserID(), kGetDeviceTime, kAllChannels, &record, sizeof(record), &returned))
    {
        return false;
    }
    const QDate date(static_cast<int>(record.dwYear), static_cast<int>(record.dwMonth), static_cast<int>(record.dwDay));
    const QTime clock(static_cast<int>(record.dwHour), static_cast<int>(record.dwMinute),
                      static_cast<int>(record.dwSecond));
    if (!date.isValid() || !clock.isValid())
    {
        return false;
    }
    time = QDateTime(date, clock);
    return true;
}

// Transcoded streams and zero channels have no recordings of their own.
bool IsRefusedForPlayback(const tessel::ICamera* camera)
{
    if (camera == nullptr || camera->GetTranscoderStreamIDInfoID() != 0xFFFFFFFF)
    {
        return true;
    }
    const CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return facade != nullptr && facade->IsZeroChannel(camera);
}

bool StartRange(OxelPlayWindow::CInstantPlaybackDisplayWnd* playback,
                OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider* bar, tessel::ICamera* camera, qint64 begin,
                qint64 end, qint64 startAt)
{
    if (!playback->StartInstantPlayback(camera, static_cast<long>(begin), static_cast<long>(end),
                                        static_cast<long>(startAt)))
    {
        return false;
    }
    if (bar != nullptr)
    {
        bar->ChangeTimeSliderRange(QDateTime::fromSecsSinceEpoch(begin).date(),
                                   QDateTime::fromSecsSinceEpoch(end).date());
    }
    return true;
}
} // namespace

bool CStreamPlayWindow::GotoPlayback()
{
    return StartPlayback();
}

bool CStreamPlayWindow::StartPlayback()
{
    if (m_pLiveViewController == nullptr)
    {
        return false;
    }
    qint64 begin = 0;
    qint64 end = 0;
    qint64 reference = 0;
    tessel::ICamera* previewed = GetPreviewCamera();
    if (m_pPlaybackPlugin != nullptr)
    {
        const qint64 start = m_pPlaybackPlugin->GetPlaybackStartTime();
        end = m_pPlaybackPlugin->GetPlaybackEndTime();
        reference = m_pPlaybackPlugin->GetPlaybackEventTime();
        begin = reference + m_iRelayOffset > start ? start : reference + m_iRelayOffset;
    }
    else
    {
        if (previewed == nullptr)
        {
            return false;
        }
        QDateTime now = QDateTime::currentDateTime();
        now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
        QDateTime device;
        if (ReadDeviceTime(previewed, device))
        {
            now = device;
        }
        end = now.toSecsSinceEpoch();
        begin = now.addDays(-1).toSecsSinceEpoch();
        reference = end;
    }
    tessel::ICamera* camera = previewed != nullptr ? previewed : m_pRememberedCamera;
    if (camera == nullptr || m_pInstantPlaybackWnd == nullptr)
    {
        return false;
    }
    return StartRange(m_pInstantPlaybackWnd, m_pToolBar, camera, begin, end, reference + m_iRelayOffset);
}

void CStreamPlayWindow::StartInstantPlayback(tessel::ICamera* camera, int relaySeconds)
{
    if (IsRefusedForPlayback(camera))
    {
        return;
    }
    m_pRememberedCamera = camera;
    m_iRelayOffset = -relaySeconds;
    StartPlayback();
}

bool CStreamPlayWindow::EmapGotoPlayback()
{
    return EmapStartPlayback();
}

void CStreamPlayWindow::EmapStartInstantPlayback(tessel::ICamera* camera, int relaySeconds, QDateTime time)
{
    if (IsRefusedForPlayback(camera))
    {
        return;
    }
    m_pRememberedCamera = camera;
    m_iRelayOffset = -relaySeconds;
    m_timeEmapReference = time;
    EmapStartPlayback();
}

bool CStreamPlayWindow::EmapStartPlayback()
{
    if (m_pRememberedCamera == nullptr || m_pInstantPlaybackWnd == nullptr)
    {
        return false;
    }
    const QDateTime end = m_timeEmapReference;
    const QDateTime begin = end.addSecs(m_iRelayOffset);
    const QString format = QStringLiteral("yyyy MM dd hh:mm:ss");
    TLOG_INFO(kLogCategory, "Emap instant playback from %s to %s", begin.toString(format).toUtf8().constData(),
              end.toString(format).toUtf8().constData());
    return StartRange(m_pInstantPlaybackWnd, m_pToolBar, m_pRememberedCamera, begin.toSecsSinceEpoch(),
                      end.toSecsSinceEpoch(), begin.toSecsSinceEpoch());
}

void CStreamPlayWindow::StopInstantPlayback()
{
    if (m_pRememberedCamera == nullptr)
    {
        GotoLiveView(true);
    }
    m_pRememberedCamera = nullptr;
}

bool CStreamPlayWindow::StopAlarmLivePlaybackView()
{
    GotoLiveView(true);
    m_pRememberedCamera = nullptr;
    if (m_pOnScreenPtzController != nullptr)
    {
        const COnScreenPtzController::LiveViewWindowPTZType mode = m_pOnScreenPtzController->m_enumPTZType;
        if (mode != COnScreenPtzController::WindowPTZNone && mode != COnScreenPtzController::WindowPTZBallLinkage)
        {
            m_pOnScreenPtzController->SetWindowPTZCloseState(mode);
            m_pOnScreenPtzController->SetWindowPTZState(mode, false);
        }
    }
    if (m_pLiveViewController == nullptr)
    {
        return false;
    }
    m_pLiveViewController->StopLiveView();
    return true;
}

bool CStreamPlayWindow::EmapStopInstantPlayback()
{
    return StopAlarmLivePlaybackView();
}

void CStreamPlayWindow::GotoLiveView(bool bStopPlayback)
{
    if (bStopPlayback && m_pInstantPlaybackWnd != nullptr)
    {
        m_pInstantPlaybackWnd->StopInstantPlayback();
    }
    if (GetPreviewCamera() == nullptr && m_pRememberedCamera != nullptr && m_pLiveViewController != nullptr)
    {
        auto* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        if (facade != nullptr &&
            facade->CheckCameraOperRight(kRightLiveView, m_pRememberedCamera->GetCameraID(),
                                         m_pRememberedCamera->GetCameraName(), this, Vistrel::ShowNoPrivilegeWay(1)))
        {
            m_pLiveViewMenuMgr->InitFireInfoEnable(true);
            if (m_pOnScreenPtzController != nullptr &&
                m_pOnScreenPtzController->IsNeedResumePTZCloseState(m_pOnScreenPtzController->m_enumCloseState))
            {
                m_pOnScreenPtzController->SetWindowPTZState(m_pOnScreenPtzController->m_enumCloseState, true);
            }
            m_pLiveViewController->StartLiveView(m_pRememberedCamera->GetCameraID(),
                                                 static_cast<Pendra::CBasePreview::StreamType>(kLiveStreamType));
            m_pLiveViewController->StartCallBack(m_pLiveManualThermometryData);
        }
    }
    Pendra::CPreviewICamera* preview = m_pLiveViewController != nullptr ? m_pLiveViewController->m_pPreview : nullptr;
    if (preview != nullptr)
    {
        preview->Display(true);
    }
    if (m_pLiveViewEventTip != nullptr && !m_pLiveViewEventTip->text().isEmpty())
    {
        m_pLiveViewEventTip->show();
    }
    if (m_bEnableInstantPlayback && m_pInstantPlaybackWnd != nullptr)
    {
        m_pInstantPlaybackWnd->hide();
    }
    m_pLiveViewWindow->show();
    m_pCurrentDisplayWnd = m_pLiveViewWindow;

    if (m_pToolBar != nullptr)
    {
        m_pToolBar->SetPlayState(CStreamPlayToolBar::StateLiveView, false);
    }
    SetRecordState(GetPreviewCamera());
    m_pStateBar->RemoveState(CStreamPlayStateBar::PlaybackState);

    if (m_pOnScreenPtzController != nullptr)
    {
        QCursor shown = cursor();
        m_pOnScreenPtzController->UpdateMouseState(m_pLiveViewWindow->mapFromGlobal(QCursor::pos()), shown);
        setCursor(shown);
    }
    emit SignalPlayTypeChanged(false);

    bool soundOpen = false;
    if (m_pCurrentDisplayWnd == m_pLiveViewWindow)
    {
        soundOpen = preview != nullptr && preview->IsOpenSound();
    }
    else if (m_pInstantPlaybackWnd != nullptr)
    {
        soundOpen = m_pInstantPlaybackWnd->IsOpenSound();
    }
    if (soundOpen)
    {
        m_pStateBar->AddState(CStreamPlayStateBar::VoiceState);
    }
    else
    {
        m_pStateBar->RemoveState(CStreamPlayStateBar::VoiceState);
    }
}

void CStreamPlayWindow::SetPlaybackSpeedState()
{
    if (m_pInstantPlaybackWnd != nullptr && m_pCurrentDisplayWnd == m_pInstantPlaybackWnd)
    {
        m_pStateBar->SetSpeed(m_pInstantPlaybackWnd->GetPlaybackSpeed());
    }
}

void CStreamPlayWindow::OnPlaybackStarted()
{
    if (m_pInstantPlaybackWnd == nullptr)
    {
        return;
    }
    if (m_pLiveViewController != nullptr && m_pLiveViewController->m_pPreview != nullptr)
    {
        m_pLiveViewController->m_pPreview->Display(false);
    }
    if (m_pLiveViewEventTip != nullptr && !m_pLiveViewEventTip->text().isEmpty())
    {
        m_pLiveViewEventTip->hide();
    }
    m_pLiveViewWindow->hide();
    m_pInstantPlaybackWnd->show();
    m_pCurrentDisplayWnd = m_pInstantPlaybackWnd;

    m_pStateBar->RemoveState(CStreamPlayStateBar::ScheduleRecord);
    m_pStateBar->RemoveState(CStreamPlayStateBar::VoiceState);
    m_pStateBar->AddState(CStreamPlayStateBar::PlaybackState);
    SetPlaybackSpeedState();

    setCursor(Qt::ArrowCursor);
    emit SignalPlayTypeChanged(true);
}

void CStreamPlayWindow::OnPlaybackStopped() {}

void CStreamPlayWindow::OnPlaybackFailed()
{
    GotoLiveView(true);
}

void CStreamPlayWindow::OnPlaybackSoundOpened(bool bOpened)
{
    if (bOpened)
    {
        m_pStateBar->AddState(CStreamPlayStateBar::VoiceState);
    }
    else
    {
        m_pStateBar->RemoveState(CStreamPlayStateBar::VoiceState);
    }
    emit SignalUpdatePlaybackSoundState();
}

void CStreamPlayWindow::OnPlaybackSoundValueChanged(unsigned int /*uValue*/)
{
    emit SignalUpdatePlaybackSoundState();
}

void CStreamPlayWindow::OnPlaybackRecord(bool /*bRecord*/)
{
    SetRecordState(GetPreviewCamera());
}

void CStreamPlayWindow::OnPlaybackSpeedChanged(int /*iSpeed*/)
{
    SetPlaybackSpeedState();
}

void CStreamPlayWindow::OnPlaybackResolutionChanged()
{
    SetViewWindowSize(false, true);
}

void CStreamPlayWindow::OnPlaybackMenu(const OxelPlayWindow::PlaybackMenuParam& param)
{
    if (m_pPlaybackMenuMgr != nullptr && m_pPlaybackMenuMgr->GetAction(param.actionType) != nullptr &&
        param.actionType == OxelPlayWindow::PlaybackMenuParam::ActionPreview)
    {
        GotoLiveView(true);
    }
}
