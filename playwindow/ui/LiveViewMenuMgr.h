#pragma once
// The live-view commands of one play window: its right-click menu, the typed actions in it (which the tool bar
// shows as buttons too) and the operations that keep their texts, icons and flags in step with the stream.

#include <OxelGUIToolkit/Action.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QMenu;
class QPoint;
class QWidget;

namespace OxelGUIToolkit
{
class CMenu;
}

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

    // The four fire-information items; the play window turns them into the preview's flags 1, 2, 4 and 8.
    enum CheckActionType
    {
        CheckActionNone = 0,
        CheckActionFireInfo1 = 1,
        CheckActionFireInfo2 = 2,
        CheckActionFireInfo3 = 3,
        CheckActionFireInfo4 = 4,
    };
    Q_ENUM(CheckActionType)

    enum ManualThermomrtryActionType
    {
        ManualThermometryNone = 0,
        ManualThermometryDelete = 1, // a press deletes the rule under the cursor
        ManualThermometryPoint = 2,  // one point
        ManualThermometryArea = 3,   // a rectangle of four corners
    };
    Q_ENUM(ManualThermomrtryActionType)

    // Menus and actions become children of the parent (the play window).
    explicit CLiveViewMenuMgr(QWidget* parent);
    ~CLiveViewMenuMgr() override;

    void CreateMenu(const QList<LiveViewActionType>& types);
    // Modal at the screen point; the flag is not used.
    void ShowMenu(const QPoint& globalPos, bool bUnused = false);

    // None for types this menu never makes, for 5 (a sub-menu entry) and for 13 unless the relay is offered.
    OxelGUIToolkit::CAction* GetAction(LiveViewActionType type) const;
    // The context menu itself; none before CreateMenu.
    QMenu* GetContextMenu() const;
    QMenu* GetPlaybackRelayTimeMenu() const;
    QMenu* GetManualThermoemtryMenu() const;
    OxelGUIToolkit::CAction* GetDoorAction() const;
    QMenu* GetVoiceTalkChannelMenu() const;

    void SetActionEnable(LiveViewActionType type, bool bEnable);
    void SetActionVisiable(LiveViewActionType type, bool bVisible);
    // The open flag of the window-PTZ and zoom entries; false for any other type.
    bool GetActionState(LiveViewActionType type) const;

    void AddSirenAction();
    void RemoveSirenAction();
    void AddElecLockerAction();
    void RemoveElecLockerAction();
    void SetSirenActionCheckState(bool bChecked);
    void SetElecActionCheckState(bool bChecked);
    // The previous full-screen entry leaves the menu; a non-null one goes to its end.
    void SetFullScreenAction(OxelGUIToolkit::CAction* action);
    void SetStreamStateActionName(const QString& strName);
    void SetGotoPlaybackActionName(const QString& strName);
    // With the proxy web configuration "Config" opens a sub-menu holding "Advanced" instead of triggering.
    void SetProxyWebConfigEnabled(bool bEnabled);
    void SetVoiceTalkMenu(unsigned int uiChannelCount);
    void ChangeVoiceTalkMenu(bool bChange);
    void InitFireInfoEnable(bool bEnable);
    void SetFullScreenState(bool bFullScreen);
    void SetClientLanguageType(int iLanguageType);
    bool IsShowManualThermometry() const;
    bool GetShowManualThermomtryData() const;

    void SetLiveViewState(bool bLive);
    void SetRecordState(bool bRecording);
    void SetWindowPTZState(bool bOn);
    void SetEZoomState(bool bOn);
    // True while tracking runs: the entry then offers to disable it.
    void SetTrackState(bool bOn);
    void SetSoundState(bool bOpen);
    void SetManulTraceState(bool bOn);
    void SetSirenState(bool bOn);
    void SetElecState(bool bOn);
    void SetVoiceTalkState(bool bTalking);
    void SetIPVoiceTalkState(bool bTalking);
    void SetKestrovaExpandState(bool bExpand);
    void SetManualThermoemtryShowState(bool bShow);
    void SetTemperatureState(bool bOn);
    void SetManualThermometryState(int iMode);

Q_SIGNALS:
    // Relay seconds are -1 unless a relay time was chosen; the voice channel is always 1.
    void SignalLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType, int iRelayTime,
                                       unsigned int uiVoiceChannel);
    void SignalLiveViewActionToggled(CLiveViewMenuMgr::LiveViewActionType enumActionType, bool bChecked);
    void SignalMenuShow();
    void SignalLiveViewCheckActionTriggered(CLiveViewMenuMgr::CheckActionType enumActionType, bool bChecked);
    void SignalLiveManualThermometryCheckActionTriggered(CLiveViewMenuMgr::ManualThermomrtryActionType enumActionType,
                                                         bool bChecked);
    void SignalDoorActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType);

private Q_SLOTS:
    void OnActionTriggered(bool bChecked);
    void OnActionToggled(bool bChecked);
    void OnCheckActionTriggered(bool bChecked);
    void OnManualThermometryActionTriggered(bool bChecked);
    void OnDoorActionTriggered();

private:
    OxelGUIToolkit::CAction* MakeAction(LiveViewActionType type, const QString& text, const QString& icon,
                                        bool bEnabled);
    void AddListed(const QList<LiveViewActionType>& types, LiveViewActionType type, bool* bAdded = nullptr);
    void MakeRelayMenu();
    void MakeSnapshotMenu();
    bool MenuHolds(const QAction* action) const;
    void SetState(LiveViewActionType type, const QString& text, const QString& icon);
    LiveViewActionType TypeOf(const QObject* sender) const;

    QWidget* m_pParent = nullptr;
    // Children of the play window, which may delete them first.
    QPointer<OxelGUIToolkit::CMenu> m_pMenu;
    QPointer<OxelGUIToolkit::CMenu> m_pSnapshotMenu;
    QPointer<OxelGUIToolkit::CMenu> m_pRelayMenu;
    QPointer<OxelGUIToolkit::CMenu> m_pConfigMenu;
    QMap<int, QPointer<OxelGUIToolkit::CAction>> m_mapActions;
    QMap<QObject*, int> m_mapRelaySeconds;
    QList<QPointer<OxelGUIToolkit::CAction>> m_listRelayActions;
    QPointer<OxelGUIToolkit::CAction> m_pFullScreenAction;
    bool m_bMenuEmpty = false;
    bool m_bRelayOffered = false;
    bool m_bFullScreen = false;
    int m_iClientLanguageType = 0;
    // Never changed: no entry of this menu switches them.
    const bool m_bShowManualThermometry = true;
    const bool m_bShowManualThermometryData = true;
};
