#include "playwindow/ui/StreamPlayStateBar.h"

#include "playwindow/ui/OverlayPosition.h"

#include "ui_StreamPlayStateBar.h"

#include <QtCore/QStringList>

#include <algorithm>

static void InitStreamPlayBarResources()
{
    Q_INIT_RESOURCE(StreamPlayBars);
    // The open-sound picture is the live-view menu's.
    Q_INIT_RESOURCE(LiveViewMenu);
}

namespace
{
struct RecordLook
{
    CStreamPlayStateBar::State state;
    const char* image;
    const char* toolTip;
};

const RecordLook kRecordLooks[] = {
    {CStreamPlayStateBar::ScheduleRecord, ":/Tessel/MainView/Images/MainView/ScheduleRecord.png",
     QT_TRANSLATE_NOOP("CStreamPlayStateBar", "Schedule Record")},
    {CStreamPlayStateBar::MotionRecord, ":/Tessel/MainView/Images/MainView/MotionRecord.png",
     QT_TRANSLATE_NOOP("CStreamPlayStateBar", "Motion Record")},
    {CStreamPlayStateBar::AlarmRecord, ":/Tessel/MainView/Images/MainView/AlarmRecord.png",
     QT_TRANSLATE_NOOP("CStreamPlayStateBar", "Alarm Record")},
    {CStreamPlayStateBar::ManualRecord, ":/Tessel/MainView/Images/MainView/ManualRecord.png",
     QT_TRANSLATE_NOOP("CStreamPlayStateBar", "Manual Record")},
    {CStreamPlayStateBar::AlarmOrMotionRecord, ":/Tessel/MainView/Images/MainView/AlarmOrMotionRecord.png",
     QT_TRANSLATE_NOOP("CStreamPlayStateBar", "Event Record")},
};

const int kBarHeight = 16;
} // namespace

CStreamPlayStateBar::CStreamPlayStateBar(int iMargin, QWidget* playWindow, int iTopOffset, Qt::WindowFlags flags)
    : QFrame(playWindow, flags), m_pUi(std::make_unique<Ui::CStreamPlayStateBar>()), m_pPlayWindow(playWindow),
      m_iMargin(iMargin), m_iTopOffset(iTopOffset)
{
    InitStreamPlayBarResources();
    // The bar stands over the video as a window of its own; the marks (the sound one is the menu's grey) read
    // best on a light ground.
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(0xdc, 0xde, 0xe1));
    ground.setColor(QPalette::WindowText, QColor(0x20, 0x22, 0x25));
    setPalette(ground);
    setAutoFillBackground(true);
    CreateButtons();
    RemoveAllState();
    adjustSize();
}

CStreamPlayStateBar::~CStreamPlayStateBar() = default;

void CStreamPlayStateBar::CreateButtons()
{
    m_pUi->setupUi(this);
}

void CStreamPlayStateBar::AddState(State state)
{
    switch (state)
    {
    case PlaybackState:
        m_pUi->m_pLabPlaybackState->show();
        m_bShowPlayback = true;
        break;
    case VoiceState:
        m_pUi->m_pLabVoiceState->show();
        m_bShowVoice = true;
        break;
    case TalkState:
        m_pUi->m_pLabTalkState->show();
        m_bShowTalk = true;
        break;
    default:
        for (const RecordLook& look : kRecordLooks)
        {
            if (look.state == state)
            {
                m_pUi->m_pLabRecordState->setStyleSheet(
                    QStringLiteral("QLabel{image: url(%1);}").arg(QLatin1String(look.image)));
                m_pUi->m_pLabRecordState->setToolTip(tr(look.toolTip));
                m_pUi->m_pLabRecordState->show();
                m_bShowRecord = true;
            }
        }
        break;
    }
    UpdateStateBar(true);
}

void CStreamPlayStateBar::RemoveState(State state)
{
    switch (state)
    {
    case PlaybackState:
        m_pUi->m_pLabPlaybackSpeed->hide();
        m_pUi->m_pLabPlaybackState->hide();
        m_bShowPlayback = false;
        m_bShowSpeed = false;
        break;
    case VoiceState:
        m_pUi->m_pLabVoiceState->hide();
        m_bShowVoice = false;
        break;
    case TalkState:
        m_pUi->m_pLabTalkState->hide();
        m_bShowTalk = false;
        break;
    case ScheduleRecord:
    case MotionRecord:
    case AlarmRecord:
    case ManualRecord:
        m_pUi->m_pLabRecordState->hide();
        m_bShowRecord = false;
        break;
    default:
        // Recordings are removed as ScheduleRecord; the event record mark stays on its own removal.
        break;
    }
    UpdateStateBar(false);
}

void CStreamPlayStateBar::RemoveAllState()
{
    for (QLabel* label : {m_pUi->m_pLabAlarmState, m_pUi->m_pLabRecordState, m_pUi->m_pLabTalkState,
                          m_pUi->m_pLabVoiceState, m_pUi->m_pLabPlaybackState, m_pUi->m_pLabPlaybackSpeed})
    {
        label->hide();
    }
    m_bShowPlayback = m_bShowTalk = m_bShowVoice = m_bShowRecord = m_bShowSpeed = false;
    m_mapAlarmTexts.clear();
    m_pUi->m_pLabAlarmState->setToolTip(QString());
    adjustSize();
    hide();
}

void CStreamPlayStateBar::AddAlarmState(const tessel::Alarm::AlarmType& type, const QString& text)
{
    UpdateAlarmState(type, false, text);
    UpdateStateBar(true);
}

void CStreamPlayStateBar::UpdateAlarmState(const tessel::Alarm::AlarmType& type, bool, const QString& text)
{
    m_mapAlarmTexts[type] = text;
    QStringList texts;
    for (const QString& stored : m_mapAlarmTexts)
    {
        if (!stored.isEmpty() && !texts.contains(stored))
        {
            texts.append(stored);
        }
    }
    m_pUi->m_pLabAlarmState->setToolTip(texts.join(QStringLiteral("\n")));
    m_pUi->m_pLabAlarmState->setVisible(!texts.isEmpty());
}

void CStreamPlayStateBar::RemoveAlarmState(const tessel::Alarm::AlarmType& type)
{
    UpdateAlarmState(type, false, QString());
    UpdateStateBar(false);
}

bool CStreamPlayStateBar::IsShowAlarm() const
{
    return std::any_of(m_mapAlarmTexts.cbegin(), m_mapAlarmTexts.cend(),
                       [](const QString& text) { return !text.isEmpty(); });
}

bool CStreamPlayStateBar::IsAllHide() const
{
    return !IsShowAlarm() && !m_bShowPlayback && !m_bShowTalk && !m_bShowVoice && !m_bShowRecord && !m_bShowSpeed;
}

QString CStreamPlayStateBar::GetSpeedSting(int speed) const
{
    static const char* const kTexts[] = {"1x", "2x", "4x", "8x", "16x"};
    const int magnitude = speed < 0 ? -speed : speed;
    if (magnitude > 4)
    {
        return QString();
    }
    return (speed < 0 ? QStringLiteral("1/") : QString()) + QLatin1String(kTexts[magnitude]);
}

void CStreamPlayStateBar::SetSpeed(int speed)
{
    const QString text = GetSpeedSting(speed);
    if (!text.isEmpty())
    {
        m_pUi->m_pLabPlaybackSpeed->setText(text);
        if (!m_pUi->m_pLabPlaybackState->isHidden())
        {
            m_pUi->m_pLabPlaybackSpeed->show();
            m_bShowSpeed = true;
        }
    }
    else
    {
        m_pUi->m_pLabPlaybackSpeed->hide();
        m_bShowSpeed = false;
    }
    Place();
}

void CStreamPlayStateBar::Place()
{
    adjustSize();
    if (m_pPlayWindow == nullptr)
    {
        return;
    }
    const QPoint topRight = m_pPlayWindow->mapToGlobal(QPoint(m_pPlayWindow->width() - 1, 0));
    QRect rect(topRight.x() - m_iMargin - m_iRightSpace - width(), topRight.y() + m_iMargin + m_iTopOffset, width(),
               kBarHeight);
    // Until the play window makes the bar a window of its own, it is placed in its parent's coordinates.
    rect.moveTopLeft(OverlayPosition(this, rect.topLeft()));
    setGeometry(rect);
}

void CStreamPlayStateBar::UpdateStateBar(bool bShowWhenEmpty)
{
    if (!m_bCanBeShowed)
    {
        hide();
        return;
    }
    Place();
    show();
    // As a child (the e-map) it sits beside the live window the preview made native, and must go above it.
    if (!isWindow())
    {
        raise();
    }
    if (IsShowAlarm() || m_bShowPlayback || m_bShowTalk || m_bShowVoice || m_bShowRecord || m_bShowSpeed)
    {
        return;
    }
    if (!bShowWhenEmpty)
    {
        hide();
    }
}

void CStreamPlayStateBar::AdjustGeometry()
{
    Place();
}

void CStreamPlayStateBar::SetRightSpace(int iSpace)
{
    m_iRightSpace = std::max(0, iSpace);
    Place();
}

void CStreamPlayStateBar::setCanbeShowed(bool bCanBeShowed)
{
    m_bCanBeShowed = bCanBeShowed;
}
