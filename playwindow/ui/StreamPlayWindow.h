/*
 * Shows one of two child pictures, the live view or an instant playback, and keeps the one in
 * front in m_pCurrentDisplayWnd, which layout, menus and the record mark consult. Stream events
 * enter through OnUpdateLiveViewState, which changes the bars, the event tip and the PTZ mode
 * before passing the event on as a signal. Operator commands enter through the action slots and go
 * to m_pLiveViewController, or leave as signals carrying the camera ID for the embedder to act on.
 * Many of these commands start from GetPreviewCamera and do nothing when it gives null. A resize
 * ends in SetViewWindowSize, which stores the live picture's rectangle and hands its size to the
 * PTZ controller and the thermometry objects.
 */
#pragma once
// One video tile: the live view of a camera and, on demand, a short instant playback of it in the same place,
// with the floating tool bar, close button and state bar over it, the context menus, the on-screen PTZ
// gestures and the temperature overlays. Embedders construct it and use its public members directly.

#include "logical/Common/StrGUID.h"
#include "playwindow/controller/LiveView/LiveManualThermometryData.h"
#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/controller/LiveView/LiveViewEvent.h"
#include "playwindow/ui/LiveViewMenuMgr.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "playwindow/ui/PlaybackMenuParam.h"
#include <PluginAPI/Alarm/AlarmDefine.h>
#include <PluginAPI/System/ISystemConfig.h>
#include <PluginAPI/System/ToolbarStruct.h>

#include <Pendra/BasePreview.h>

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QPolygon>
#include <QtWidgets/QFrame>

#include <cstdint>
#include <string>
#include <vector>

class QDropEvent;
class QLabel;
class QPushButton;
class QTimer;
class CLiveViewControllerPlugin;
class CLiveViewPlaybackPlugin;
class COnScreenPtzController;
class CStreamPlayStateBar;
class CLiveViewEventTip;
class CThermometricData;
struct tagKB3DPTZCONTROL;

namespace OxelGUIToolkit
{
class CAction;
}

namespace OxelPlayWindow
{
class CInstantPlaybackDisplayWnd;
class CPlaybackMenuManager;
class CStreamKeyConfigWindow;
class CStreamPlayStateBarSupportTimeSlider;
} // namespace OxelPlayWindow

namespace tessel
{
class ICamera;
} // namespace tessel

// The preview library's draw callback: draws the on-screen PTZ figures of the play window in `user`.
void Draw3DPosAndEZoomRect(int iPort, void* pPainter, void* user);

class CStreamPlayWindow : public QFrame
{
    Q_OBJECT

public:
    using ID = unsigned int;

    enum SelectedType : int
    {
        NotSelected = 0,
        Selected = 1,
        SelectedAndNoFocused = 2,
    };

    // The values double as indexes into the device's status bytes in GetOtherStatus, siren at 0
    // and electric lock at 1, so renumbering them would read the other output's byte.
    enum EnumOtherStatus
    {
        OtherStatusSiren = 0,
        OtherStatusElecLock = 1,
    };

    // The plug-ins are borrowed; the flag has no effect.
    CStreamPlayWindow(QList<CLiveViewMenuMgr::LiveViewActionType>& liveViewActions,
                      QList<OxelPlayWindow::PlaybackMenuParam::PlaybackActionType>& playbackActions,
                      CLiveViewControllerPlugin* pControllerPlugin, CLiveViewPlaybackPlugin* pPlaybackPlugin,
                      QWidget* parent = nullptr, bool bUnused = false, int iClientLanguageType = 0);
    ~CStreamPlayWindow() override;

    // Window structure, selection and border.
    void Uninit();
    void SetPlayWindowEnableUpdate(bool bEnable);
    void SetToolbarConfig();
    // Gates the context menu in OnShowMenu and, through IsToolbarCanBeShow, the floating tool bar.
    bool IsMenuCanBeShow() const;
    void SetBorderColor(SelectedType enumType);
    void SetSelectWindow();
    void SetPlayWindowSelected(bool bSelected);
    void SigleClick();
    void SetFullScreenAction(OxelGUIToolkit::CAction* pAction);
    void SetFullScreenState(bool bFullScreen);
    void SetGotoPlaybackActionName(const QString& strName);
    void SetExitState();
    void SetAcceptDropWindow(QList<QWidget*>& listWidgets);
    bool IsInstantPlayback() const;
    void SetLiveManualThermPoint(CLiveManualThermometryData* pData);
    CLiveManualThermometryData* GetLiveManualThermPoint() const;
    void ClearAllBuffer();
    std::string GetQueltSession() const;
    void DrawRectWithOpenGL();
    void DrawRect(void*& pPainter);

    // Layout and overlays.
    void ShowCloseBtn(bool bShow);
    // Stores the permission and nothing more: a bar already on screen stays there until another
    // path hides it.
    void SetToolbarVislbe(bool bVisible);
    bool IsToolbarCanBeShow() const;
    void SetScaleType(tessel::ISystemConfig::DisplayScale enumScale);
    // With false the state bar, tool bar and close button are hidden at once; with true the state
    // bar is allowed again, while the tool bar and close button wait for the next cursor step.
    void setMainViewMultiShow(bool bMultiShow);
    void HideToolbarAndCloseBtn();
    void OnMainWindowMove();
    // Turns the overlays from windows of their own into child widgets. Qt hides a widget whose
    // window flags change, so they stay out of sight until the next show call.
    void SetEmapMode();
    // In window coordinates. SetViewWindowSize stores this rectangle for the live picture and
    // leaves it alone when it places the playback picture.
    QRect GetPictureRect() const;
    QRect GetPictureVisiableRect() const;
    // Gives aspect figures rather than sizes on screen: 4 and 3, 16 and 9, or the stream's own
    // pixels. A pair left at -1 means that the picture has no fixed shape and fills the frame.
    void GetStreamSize(int& iWidth, int& iHeight, int& iPlaybackWidth, int& iPlaybackHeight) const;
    void GetShowWindowsSize(int iAspectWidth, int iAspectHeight, int iMaxWidth, int iMaxHeight, int& iWidth,
                            int& iHeight) const;
    // Each flag selects one picture to place again, so a change in the live stream need not move
    // the playback picture.
    void SetViewWindowSize(bool bLive, bool bPlayback);
    // Has to run after the picture's rectangle or the tool bar's height has changed, because the
    // PTZ controller works on copies of both results.
    void UpdateOnScreenPtzControlRectInfo();

    // Live-view states.
    void SetLiveViewStartState(tessel::ICamera* pCamera);
    // The camera argument is not used, and OnUpdateLiveViewState passes null for an ID it cannot
    // resolve.
    void SetLiveViewStopState(tessel::ICamera* pCamera);
    void SetReconnectSuccessState(tessel::ICamera* pCamera);
    void SetConnectFailedState(tessel::ICamera* pCamera, int iErrorModule, int iErrorCode);
    void SetConnectStopppedState(tessel::ICamera* pCamera, int iErrorModule, int iErrorCode);
    void SetRecordState(tessel::ICamera* pCamera);
    // With false or a null camera this hides the key window, so it also serves to take away a
    // window left from an earlier error.
    void SetStreamKeyIncorrect(bool bIncorrect, tessel::ICamera* pCamera);
    bool IsStreamKeyIncorrectErrorCode(int iErrorModule, int iErrorCode) const;
    void SetPreviewWindowInfo(QString strInfo);
    void SetVoiceState(bool bOpen);
    // True means that a camera is being previewed, not that a talk was actually running and has
    // been ended.
    bool StopVoiceTalkCtrl();
    void SetAlarmState(tessel::Alarm::AlarmType enumAlarmType, bool bStart, const QString& strAlarmName);

    // Live-view commands.
    bool StartLiveView(unsigned int cameraID, Pendra::CBasePreview::StreamType enumStreamType);
    // Returns true even when there is no controller to stop.
    bool StopLiveView();
    bool LiveViewSnapshot();
    bool CustomSnapshot();
    bool LiveViewPrintSnapshot();
    bool LiveViewEmailSnapshot();
    void ShowStreamState();
    void ShowStreamConfig();
    void ShowProxyWebConfig();
    void ShowMoreRemConfig();
    void ShowStreamVCAConfig();
    void ShowFishEyeWindow();
    void UnlockDoor(int iType);
    void CheckTime();
    void CheckDeviceTime();
    bool ElecControl(bool bOpen);
    bool SirenControl(bool bOpen);
    // bState is written on success only; a false result leaves the caller's value as it was.
    bool GetOtherStatus(int iUserID, EnumOtherStatus enumStatus, bool& bState);
    void CheckLiveViewCapability();
    void CheckBallLinkCapability();
    void SetVoiceTalkChannel();
    void SetProxyWebConfigEnable();
    bool IsSupportFishEyeAndKestrovaFuc();
    void OpenKestrovaWindow();
    void CloseKestrovaWindow();
    void SetFishEyeSoftExpandMode(bool bSoftExpand);
    bool StartVoiceTalkCtrl();
    bool IsVoiceTalk() const;
    bool StartCycle(const std::vector<unsigned int>& vecCameraIDs, Pendra::CBasePreview::StreamType enumStreamType,
                    int iCycleTime);
    bool StopSingalCycle();
    // Gives 0xFFFFFFFF when no cycle exists or none of its cameras has a valid ID.
    unsigned int GetCycleGroupID() const;
    bool IsZeroChannelFullScreen() const;
    bool IsZeroChannelOneWindow() const;
    bool RemoveCamera(unsigned int streamID);
    // Switches the temperature regions without touching the check state of the menu entry, unlike
    // the menu action for the same display.
    void SetEnableShowTherData(bool bShow);

    // Mouse, wheel and drag-and-drop.
    void SetPtzControlWindow(CPTZControlWnd* pPtzControlWnd);
    bool PtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, int iParam1, int iParam2,
                    bool bNeedJudge3DPTZAbility);
    bool PtzControl(tagKB3DPTZCONTROL* pControl, bool bStop);
    bool IsAcceptableDrop(QObject* pSource) const;
    bool IsOutBorder(QPoint ptCursor) const;
    float SRKestrovaControlValueToStep(unsigned int uiType, int iValue) const;
    void KestrovaAutoScan();

    // Instant playback.
    bool GotoPlayback();
    bool StartPlayback();
    void StartInstantPlayback(tessel::ICamera* pCamera, int iRelaySeconds);
    bool EmapGotoPlayback();
    void EmapStartInstantPlayback(tessel::ICamera* pCamera, int iRelaySeconds, QDateTime time);
    bool EmapStartPlayback();
    void StopInstantPlayback();
    bool StopAlarmLivePlaybackView();
    bool EmapStopInstantPlayback();
    void GotoLiveView(bool bStopPlayback);
    void SetPlaybackSpeedState();

    // Manual thermometry.
    bool DeleteManualTherData(tessel::ICamera* pCamera, DAXO_SDK_MANUAL_THERMOMETRY& struLiveManual);

    // Members embedders read or write directly.
    std::uint64_t m_nDropGroupKey = 0;
    int m_iWindowIndex = -1;
    // While this is off, ShowCloseBtn(true) hides the button instead of showing it.
    bool m_bShowCloseBtn = true;
    // Off: the border always shows the not-selected look.
    bool m_bEnableBorderColor = true;
    bool m_bEnableDrag = true;
    // May be null, so code here tests it before use, except after GetPreviewCamera has given a
    // camera.
    CLiveViewController* m_pLiveViewController = nullptr;
    // The expand action asks the menu for the opposite of this value, and StopLiveView resets it
    // together with the menu state.
    bool m_bKestrovaExpanded = false;
    // When off, opening the menu does not read the linkage status from the PTZ panel.
    bool m_bCheckBallLinkage = true;
    // Whether the floating tool bar may show at all.
    bool m_bShowToolbar = true;

Q_SIGNALS:
    void SignalKeyEscPressed();
    void SignalOpenManualTrack(bool bOpened);
    void SignalPlayWindowSelected();
    void SignalPlayTypeChanged(bool bPlayback);
    void SignalExchangePlayWindow(int iPlayWindowFrom, int iPlayWindowTo);
    void SignalDropEvent(QDropEvent* pEvent);
    // Sent after the window has handled the event itself. It is not sent for a camera ID that
    // cannot be resolved, nor when a stored stream key was reported as invalid.
    void SignalUpdateLiveViewState(const OxelPlayWindow::CLiveViewEvent& eventLiveView);
    void SignalUpdateSingalCycleState(CLiveViewController::CycleState enumCycleState);
    void SignalUpdatePlaybackSoundState();
    void SignalLiveViewPlayWindowDoubleClick(int iClickX, int iClickY, bool bZeroChannel);
    void SignalShowStreamState(ID idCamera);
    void SignalShowStreamConfig(ID idCamera);
    void SignalProxyWebConfig(ID idCamera);
    void SignalMoreRemConfig(ID idCamera);
    void SignalShowStreamVCAConfig(ID idCamera);
    void SignalShowFishEyeWnd(ID idCamera);
    // Replaces the window's own snapshot for the two snapshot menu actions while
    // m_bFishEyeSoftExpand is set.
    void SignalFishEyeSoftSnapshot();
    void SignalShowData(QPoint& pt);
    // The type is 0 for the plain and the A unlock action and 1 for the B action.
    void SignalUnlockDoor(ID idCamera, unsigned int uUnLockType);
    void SignalRecordFinishFileState();
    // The stop action of the menu sends this after StopLiveView; StopLiveView does not send it
    // itself, so a stop made by code can be told from one made by the operator.
    void SignalPlayClosedByBtn();

public Q_SLOTS:
    // Structure and layout.
    void OnChangedCustomPlayWindowToolBar(const tessel::ToolbarStruct& toolbar);
    void OnToolBarButtonPressed();
    void OnCloseBtnClicked();
    void OnChangedToolBarHeight(int iChangedHeight);

    // Live-view states.
    void OnUpdateLiveViewState(const OxelPlayWindow::CLiveViewEvent& eventLiveView);
    void OnUpdateVoiceTalkState(bool bTalking);
    void OnUpdateAlarmState(tessel::StrGUID guidAlarmChannel, std::string strAlarmPID,
                            tessel::Alarm::AlarmType enumAlarmType, bool bStart, const QString& strAlarmName);

    // Live-view commands.
    void OnLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType, int iRelayTime,
                                   unsigned int iVoiceChannel);
    // bToggle is the new state of the entry, which is sent to the device as it is rather than
    // flipped.
    void OnLiveViewActionToggled(CLiveViewMenuMgr::LiveViewActionType enumActionType, bool bToggle);
    void OnLiveViewCheckActionTriggered(CLiveViewMenuMgr::CheckActionType enumActionType, bool bChecked);
    void OnDoorActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType);
    void OnShowMenu(const QPoint& ptShow);
    void OnGetOtherStatus();

    // Mouse and on-screen PTZ.
    void OnPtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, bool bNeedJudge3DPTZAbility);
    void OnEZoomControl(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    void On3DPositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void OnManualTrackControl(float fStartX, float fStartY, float fEndX, float fEndY);
    void OnBallLinkageControl(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    void OnRestoreMouseCursor();
    void OnMouseLeaveToolBar();
    void OnToolBarHide();
    void OnKestrovaControl(int iType, int iValue);
    void OnKestrovaControlStop();
    void OnKestrovaKestrovaAutoScan(int iValue);
    void OnTimerAutoScan();
    void OnTimerPTZControl();

    // Instant playback.
    void OnPlaybackStarted();
    void OnPlaybackStopped();
    void OnPlaybackFailed();
    void OnPlaybackSoundOpened(bool bOpen);
    void OnPlaybackSoundValueChanged(unsigned int uValue);
    void OnPlaybackRecord(bool bRecord);
    void OnPlaybackSpeedChanged(int iSpeed);
    void OnPlaybackResolutionChanged();
    void OnPlaybackMenu(const OxelPlayWindow::PlaybackMenuParam& param);

    // Manual thermometry.
    void OnLiveManualThermometryCheckActionTriggered(CLiveViewMenuMgr::ManualThermomrtryActionType enumActionType,
                                                     bool bChecked);
    void OnManualTherData(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    void OnManualThermometryRects(QMap<int, CLiveManualThermometryData::LiveManualStruct> mapLiveManual);
    void OnManualThermometryData(std::vector<DAXO_SDK_MANUAL_THERMOMETRY> vcManualThermometryData);
    void OnRealRects(QMap<int, QPolygon> vcPolygons);
    void OnCloseShow();

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    // The previewed camera while live view runs, else null.
    tessel::ICamera* GetPreviewCamera() const;
    bool IsLiveViewRunning() const;
    // The tool-bar step of a mouse move or an enter: show the bar and the close button while a picture shows.
    void ShowToolbarForCursor();
    // The temperature under a press (window coordinates) as a tool tip at the global point.
    void ShowTemperatureReadout(const QPoint& ptPress, const QPoint& ptGlobal);

    // StopLiveView goes back to the live picture only when this is null, and then clears it.
    tessel::ICamera* m_pRememberedCamera = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
    CStreamPlayStateBar* m_pStateBar = nullptr;
    CLiveViewEventTip* m_pLiveViewEventTip = nullptr;
    // May be null, in which case an invalid key brings up no window.
    OxelPlayWindow::CStreamKeyConfigWindow* m_pStreamKeyConfigWindow = nullptr;
    // Compared with m_pLiveViewWindow and m_pInstantPlaybackWnd to learn which picture is in
    // front.
    QWidget* m_pCurrentDisplayWnd = nullptr;
    QLabel* m_pLiveViewWindow = nullptr;
    OxelPlayWindow::CInstantPlaybackDisplayWnd* m_pInstantPlaybackWnd = nullptr;
    // Size and place of the live picture inside the one-pixel border. A window of 402 by 302 at
    // 16:9 gets a picture of 400 by 225 at (1, 38).
    int m_iPictureWidth = 0;
    int m_iPictureHeight = 0;
    int m_iPictureX = 1;
    int m_iPictureY = 1;
    bool m_bSelected = false;
    tessel::ISystemConfig::DisplayScale m_enumDisplayScale = tessel::ISystemConfig::DISPLAY_SCALE_FULL_SCREEN;
    bool m_bEnableInstantPlayback = false;
    int m_iPressX = 0;
    int m_iPressY = 0;
    QList<QWidget*> m_listAcceptDropWidgets;
    // How far back the playback starts, as a negative number: a relay time of 30 is stored as -30
    // before StartPlayback reads it.
    int m_iRelayOffset = 0;
    QDateTime m_timeEmapReference;
    CLiveViewMenuMgr* m_pLiveViewMenuMgr = nullptr;
    OxelPlayWindow::CPlaybackMenuManager* m_pPlaybackMenuMgr = nullptr;
    OxelPlayWindow::CStreamPlayStateBarSupportTimeSlider* m_pToolBar = nullptr;
    COnScreenPtzController* m_pOnScreenPtzController = nullptr;
    CPTZControlWnd* m_pPtzControlWnd = nullptr;
    CThermometricData* m_pThermometricData = nullptr;
    CLiveViewControllerPlugin* m_pControllerPlugin = nullptr;
    CLiveViewPlaybackPlugin* m_pPlaybackPlugin = nullptr;
    // While set, the snapshot actions of the menu are left to the embedder.
    bool m_bFishEyeSoftExpand = false;
    QMap<int, QPolygon> m_mapRealRects;
    // True while the temperature callback and regions are open. The stop paths test and clear it,
    // so that whichever runs second does not close them again.
    bool m_bShowTemperature = false;
    bool m_bWheelBusy = false;
    bool m_bKestrovaButtonDown = false;
    QTimer* m_pAutoScanTimer = nullptr;
    CLiveManualThermometryData* m_pLiveManualThermometryData = nullptr;
    // 0 none, 1 delete, 2 point, 3 area.
    int m_iManualThermometryMode = 0;
    QMap<int, CLiveManualThermometryData::LiveManualStruct> m_mapManualThermometryRules;
    int m_iClientLanguageType = 0;
};
