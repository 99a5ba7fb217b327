#pragma once
// The live-view context menu of a play window: one action per listed type, whose texts and states the
// live-view controller and the on-screen PTZ controller keep in step with the stream.

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QAction;
class QMenu;
class QPoint;
class QWidget;

class CLiveViewMenuMgr : public QObject
{
    Q_OBJECT

public:
    enum LiveViewActionType
    {
        LiveActionNone = 0,
        LiveActionElecLock = 1,
        LiveActionSiren = 2,
        LiveActionStopPreview = 3,
        LiveActionSnapshot = 4,
        LiveActionOtherSnapshot = 5,
        LiveActionCustomSnapshot = 6,
        LiveActionPrintSnapshot = 7,
        LiveActionEmailSnapshot = 8,
        LiveActionRecord = 9,
        LiveActionWindowPtz = 10,
        LiveActionEZoom = 11,
        LiveActionTrack = 12,
        LiveActionPlaybackRelay = 13,
        LiveActionVoiceTalk = 14,
        LiveActionIpVoiceTalk = 15,
        LiveActionSound = 16,
        LiveActionCameraState = 17,
        LiveActionConfig = 18,
        LiveActionVcaConfig = 19,
        LiveActionSyncTime = 20,
        LiveActionFishEyeExpansion = 21,
        LiveActionBallLinkage = 22,
        LiveActionUnlockDoor = 24,
        LiveActionUnlockDoorWithStatus = 25,
        LiveActionUnlockDoorA = 26,
        LiveActionUnlockDoorB = 27,
        LiveActionKestrovaExpand = 29,
        LiveActionManualThermometry = 30,
        LiveActionManualTemperatureDisplay = 31,
        LiveActionTemperatureDisplay = 32,
        LiveActionAccessPoint = 33,
        LiveActionDoorCommandA = 35,
        LiveActionDoorCommandB = 36,
        LiveActionDoorCommandC = 37,
        LiveActionDoorCommandD = 38,
        LiveActionProxyWebConfig = 39,
        LiveActionMoreConfig = 40,
    };
    Q_ENUM(LiveViewActionType)

    explicit CLiveViewMenuMgr(QWidget* parent);
    ~CLiveViewMenuMgr() override;

    // Makes an action for each listed type this menu offers; type 5 has no action of its own.
    void CreateMenu(const QList<LiveViewActionType>& types);
    // Emits SignalMenuShow, then shows the menu at the screen point (modal).
    void ShowMenu(const QPoint& globalPos, bool bUnused = false);
    QMenu* GetMenu() const;
    QAction* GetAction(LiveViewActionType type) const;
    // The data flag of the window-PTZ and zoom actions (true while open); false for other types.
    bool GetActionState(LiveViewActionType type) const;

    void SetActionEnable(LiveViewActionType type, bool bEnable);
    void SetActionVisiable(LiveViewActionType type, bool bVisible);

    void SetSoundState(bool bOpen);
    void SetRecordState(bool bRecording);
    void SetVoiceTalkState(bool bTalking);
    void SetIPVoiceTalkState(bool bTalking);
    void SetWindowPTZState(bool bOn);
    void SetEZoomState(bool bOn);
    void SetTrackState(bool bOn);
    void SetTemperatureState(bool bOn);
    void SetManualThermoemtryShowState(bool bShow);
    bool IsShowManualThermometry() const;
    // 0 none, 1 delete, 2 point, 3 area.
    void SetManualThermometryState(int iMode);
    int GetManualThermometryState() const;
    void SetStreamStateActionName(const QString& strName);
    void SetManulTraceState(bool bOn);

Q_SIGNALS:
    void SignalMenuShow();
    // Relay seconds -1 and voice-talk channel 1 unless the entry chose others.
    void SignalLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType, int iRelayTime,
                                       unsigned int uiVoiceChannel);

private:
    QAction* MakeAction(LiveViewActionType type, const QString& text, const QString& icon, bool bEnabled);
    void SetText(LiveViewActionType type, const QString& text, const QString& icon = QString());

    QWidget* m_pParent = nullptr;
    // Children of the play window, which may go first.
    QPointer<QMenu> m_pMenu;
    QPointer<QMenu> m_pSnapshotMenu;
    QMap<int, QAction*> m_mapActions;
    bool m_bShowManualThermometry = true;
    int m_iManualThermometryMode = 0;
};
