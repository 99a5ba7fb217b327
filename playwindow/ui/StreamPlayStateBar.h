#pragma once
// The row of 16-pixel marks at the top-right corner of a play window: alarm (the alarm texts as tool tip),
// recording, voice talk, sound, instant playback and the playback speed. It places itself in screen
// coordinates against the play window, since the play window may make it a window of its own.

#include <PluginAPI/Alarm/AlarmDefine.h>

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtWidgets/QFrame>

#include <memory>

namespace Ui
{
class CStreamPlayStateBar;
}

class CStreamPlayStateBar : public QFrame
{
    Q_OBJECT

public:
    enum State : int
    {
        PlaybackState = 0,
        VoiceState = 1,
        TalkState = 2,
        ScheduleRecord = 3,
        MotionRecord = 4,
        AlarmRecord = 5,
        ManualRecord = 6,
        AlarmOrMotionRecord = 7,
    };
    Q_ENUM(State)

    // The margin is the gap from the play window's top and right edges; the top offset adds to the top gap. A bar
    // that floats over the video is given its window flags here, before its buttons are styled.
    CStreamPlayStateBar(int iMargin, QWidget* playWindow, int iTopOffset, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CStreamPlayStateBar() override;

    void AddState(State state);
    void RemoveState(State state);
    void RemoveAllState();
    void AddAlarmState(const tessel::Alarm::AlarmType& type, const QString& text);
    // The flag is not used.
    void UpdateAlarmState(const tessel::Alarm::AlarmType& type, bool bUnused, const QString& text);
    void RemoveAlarmState(const tessel::Alarm::AlarmType& type);
    bool IsShowAlarm() const;
    bool IsAllHide() const;

    // The speed is a signed step from normal speed: -4 is "1/16x", 4 is "16x".
    void SetSpeed(int speed);
    QString GetSpeedSting(int speed) const;

    // Places the bar and decides whether it shows; while showing is not allowed it stays hidden.
    void UpdateStateBar(bool bShowWhenEmpty);
    void AdjustGeometry();
    void SetRightSpace(int iSpace);
    void setCanbeShowed(bool bCanBeShowed);

private:
    void CreateButtons();
    void Place();

    std::unique_ptr<Ui::CStreamPlayStateBar> m_pUi;
    QWidget* m_pPlayWindow = nullptr;
    int m_iMargin = 0;
    int m_iTopOffset = 0;
    int m_iRightSpace = 0;
    bool m_bShowPlayback = false;
    bool m_bShowTalk = false;
    bool m_bShowVoice = false;
    bool m_bShowRecord = false;
    bool m_bShowSpeed = false;
    bool m_bCanBeShowed = false;
    QMap<tessel::Alarm::AlarmType, QString> m_mapAlarmTexts;
};
