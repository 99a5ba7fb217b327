#pragma once
// The PTZ control panel of one camera: the direction pad, zoom, focus and iris, the speed slider, the strip of
// auxiliary functions and the preset, pattern and patrol pages. Every device command goes through the panel's
// own command executor; panels on the same camera follow each other's shared channel states through the
// registry of open panels.

#include <Cravel/EventAbility.h>
#include <Cravel/PTZAbility.h>
#include <DaxoSDK/DaxoPTZ.h>
#include <Pendra/FishEyeDefine.h>

#include <QtCore/QMetaType>
#include <QtCore/QModelIndex>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtWidgets/QFrame>

#include <memory>
#include <string>
#include <vector>

class CPTZControl;
class QDialog;
class QTimer;
class Ui_CPTZControlClass;
class Ui_CPTZAddPatrolPath;

namespace OxelGUIToolkit
{
class CTableDelegate;
}
namespace tessel
{
class ICamera;
}

class CPTZControlWnd : public QFrame
{
    Q_OBJECT

public:
    // Panel commands; the device codes they send are the command mapping's.
    enum PtzControlType
    {
        PtzNone = 0,
        PtzFocusAdd = 1,
        PtzFocusSub = 2,
        PtzZoomIn = 3,
        PtzZoomOut = 4,
        PtzIrisAdd = 5,
        PtzIrisSub = 6,
        PtzLight = 7,
        PtzWiper = 8,
        PtzAutoPan = 9,
        PtzUp = 10,
        PtzUpRight = 11,
        PtzRight = 12,
        PtzDownRight = 13,
        PtzDown = 14,
        PtzDownLeft = 15,
        PtzLeft = 16,
        PtzUpLeft = 17,
        PtzOneKeyFocus = 18,
        PtzResetPosition = 19,
        PtzCallPreset = 20,
        PtzRunPatrol = 21,
        PtzRunPattern = 22,
        PtzRunChosenPattern = 36,
    };
    Q_ENUM(PtzControlType)

    // The shared channel state that changed (2 is not used).
    enum CChannelPTZState
    {
        PTZAutoTurnState = 1,
        PTZLightState = 3,
        PTZWiperState = 4,
        PTZPresetNameState = 5,
        PTZDeicingState = 6,
    };
    Q_ENUM(CChannelPTZState)

    // The speed slider's value after construction.
    static constexpr int kDefaultSpeed = 4;
    // Records of the preset name table; the device's preset count may claim more.
    static constexpr int kPresetNameRecords = 300;

    explicit CPTZControlWnd(QWidget* parent = nullptr, bool fishEyeLayout = false, bool fishEyePTZ = false,
                            bool useAbilityCache = false);
    ~CPTZControlWnd() override;

    // Camera and abilities. Always true.
    bool SetCamera(tessel::ICamera* camera, const std::string& cloudSession = std::string());
    bool GetAbilityFromDevice(tessel::ICamera* camera);
    bool IsNeedGetAbilityFromDevice(tessel::ICamera* camera);
    bool GetAbilityFromCache(tessel::ICamera* camera);
    // The camera the command executor steers, or null.
    tessel::ICamera* GetCamera() const;
    CPTZControl* GetPTZControl() const { return m_pPTZControl.get(); }

    // Enabling and host setters.
    void SetEnableControl(bool bEnable);
    bool IsEnableControl() const;
    void SetPtzSpeed(bool faster);
    void SetBallLinkage(bool bLinkage);
    bool IsBallLinkage() const { return m_bBallLinkage; }
    void SetIsAutoScan(bool bAutoScan);
    void SetIsPTZScan(bool scanning);
    void DisplayManualTrace();
    void InitPTZTables();

    // Command mapping.
    bool PtzControl(PtzControlType command, bool bStop, int param, int speed, bool check3D,
                    const std::string& strCloudSession);
    bool PtzControl(tagKB3DPTZCONTROL* pControl, bool bStop);
    bool PTZSelZoomIn(const DAXO_POINT_FRAME& frame);
    bool PTZ3DPositionControl(int x1, int y1, int x2, int y2);
    bool ManualTrackControl(float x, float y, float width, float height, int mode);
    // -1 without a valid camera.
    int GetLinkageStatus();
    void SetLinkageStatus(bool bOn);
    void StopAutoPatternPatrol3DPos(bool autoTurn, bool pattern, bool patrol, bool position3D);

    // Auxiliary functions and shared states.
    bool ChangeAutoTurnState(const std::string& session);
    bool ChangeLightState(const std::string& session);
    bool ChangeWiperState(const std::string& session);
    bool ChangeDeicingState();
    void UpdateState(CChannelPTZState state, int value);
    void UpdateAutoTurnState();
    void UpdateLightState();
    void UpdateWiperState();
    void UpdateDeicingState();
    void Update3DPositionState();
    void UpdateManualTrackState();
    void UpdateManualFaceSnap();
    void Set3DPosition(bool bOpen);
    bool Is3DPosition() const { return m_b3DPosition; }
    void SetManualTrack(bool bOpen);
    bool IsManualTrack() const { return m_bManualTrack; }
    bool GetManualFaceSnapStatus();
    bool ChangeManualFaceSnap();
    void ClosePtzWnd();

    // Presets.
    void InitPresetTable();
    void GetPresetInfo();
    bool CallPreset(unsigned int presetNo);
    QString GetPresetName(int presetNo, bool defaultOnly);
    void AddPTZPreset(const Pendra::FishEyePresetInfo& info);
    int GetPresetIndexByPresetNum(int number);
    void MoveWndAtSuitedPos(QWidget* anchor, QWidget* window);

    // Patrols and patterns.
    void InitPatrolTable();
    void DisplayPatrolPreset();
    bool GetPatrolInfo();
    void AddPatrolPath(const QModelIndex& index);
    void DeletePatrolPath(const QModelIndex& index);
    void ModifyPatrolPath(const QModelIndex& index);
    void EditPatrolPath(const QModelIndex& index);
    void InitPatrolPathCfgDlg(Ui_CPTZAddPatrolPath* pUi);
    void GetPatrolPathInfo(QString& presetName, int& presetNo, int& dwell, int& speed);
    bool SavePatrolPathInfo(CPTZControl* pControl, int route, int point, int presetNo, int dwell, int speed);
    void UpdatePatrolBtnState();
    void GetFishEyeCuriseInfo(std::vector<Pendra::FishEyeCruisePtInfo>& points);
    int GetPresetIndexByPatrolRow(int row);
    void AddPatternID();
    void UpdateBtnsPattern();

Q_SIGNALS:
    void UpdateBtnsStateSig();
    void UpdateTableSig();
    void SetDefaultTableSig();
    void SignalPTZWndClosed();
    void SignalOpen3DPos(bool bOpen);
    void SignalOpenManualTrack(bool bOpen);
    void ClosePresetDlg();
    void SignalNeedGetAbilityFromDevice();
    void SignalUpdateAbility();
    void SignalShowLastErrorInfoGetAbilityFailed(const QString& strErrorInfo, const QString& strUiInfo);
    void SignalPTZControlStart(int iCommand, int iSpeed);
    void SignalPTZControlStop();
    void SignalPTZAutoScanClicked(int iSpeed);
    void SignalSetPreset(int iPresetNum);
    void SignalCallPreset(int iPresetNum);
    void SignalRunPratrol();
    void SinalStopPratrol();
    void SignalKestrovaControl(int iCommand, int iSpeed);
    void SignalKestrovaControlStop();
    void SignalKestrovaAutoScanClicked(int iSpeed);

public Q_SLOTS:
    void OnUpdateBtnsState();
    void OnUpdateTable();
    void OnSetTablesDefault();
    void OnUpdateAfterGetAbility();
    void OnShowLastErrorInfoGetAbilityFailed(const QString& strErrorInfo, const QString& strUiInfo);
    void OnTabChanged(int iTabIndex);
    void ClickBtnOneKeyFocus();
    void ClickBtnResetPosition();
    void OnClickBtnPresetEdit();
    void OnClickBtnPresetRemove();
    void OnClickBtnPresetRun();
    void OnClickBtnPresetAdd();
    void OnAddPreset(QString strPresetName, int iPresert, QPoint Editpoint);
    void OnClickBtnPatternStart();
    void OnClickBtnPatternEnd();
    void OnClickBtnPatternRun();
    void OnStopRunPattern();
    void OnClickBtnPatrolRun();
    void OnClickBtnPatrolStop();
    void OnPatrolTableClicked(const QModelIndex& index);
    void OnDoubleClickedPatrol(const QModelIndex& index);
    void OnClickBtnPatrolEdit();
    void OnChangePatrolRoute(int iIndex);
    void OnAutoTurn();
    void OnClickBtn3D();
    void OnClickBtnLight();
    void OnClickBtnWiper();
    void OnClickManualTrack();
    void OnClickBtnMenu();
    void OnClickBtnCurise();
    void OnClickBtnLightHouse();
    void OnUpdateLightIcon();
    void OnUpdateWiperIcon();
    void OnUpdateDeicingIcon();
    void OnClickBtnDeicing();
    void OnClickBtnManualFaceSnap();
    void OnDoubleClickedPreset(const QModelIndex& miIndex);
    void OnSavePresetData(QString strPresetName, int iPresetIndex, QPoint Editpoint);
    void ClearCurrentPattern();
    void ClearAllPattern();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void InitWidgetUi(bool fishEyeLayout, bool fishEyePTZ);
    // The five ability records back to the capability library's defaults.
    void ResetAbilities();
    // The device code of a direction, zoom, focus or iris button; -1 for a disabled button or any other object.
    int GetPTZCommand(QObject* pButton) const;
    bool CallPtzBasicFunc(int code, int stop, int speed);
    bool CallPtzBasicFunc(const std::string& session, int code, int stop, int speed);
    bool CallPtzBasicFunc(tagKB3DPTZCONTROL* pControl, bool bStop);
    bool PtzControlPrivate(int code, int value, int speed);
    bool PtzControlPrivate(const std::string& session, int code, int value, int speed);
    bool PtzControlPrivate(tagKB3DPTZCONTROL* pControl, bool bStop);
    // Whether the bound camera positions in 3D itself, from the capability caches or the device.
    bool IsSupport3DPTZ(tessel::ICamera* camera);
    int SliderSpeed() const;
    // The panel's camera check: a valid bound camera, or none at all in fisheye mode.
    bool IsCameraReady() const;
    // Runs the patrol point dialog again until it is left or both fields hold a value.
    bool RunPatrolPathDlg(QDialog& dialog, QString& presetName, int& presetNo, int& dwell, int& speed);
    // A point of the current route (0-based route index and point index) on the device or the fisheye stream.
    bool WritePatrolPoint(int route, int point, int presetNo, int dwell, int speed);
    bool WriteFishEyeCruisePoint(int route, int point, int presetNo, int dwell, int speed);
    unsigned int CurrentPatternNumber() const;
    void ClearPatterns(unsigned int command, unsigned int pattern);

    int m_iPresetCount = 255;
    std::unique_ptr<Ui_CPTZControlClass> m_pUi;
    std::unique_ptr<Ui_CPTZAddPatrolPath> m_pPatrolPathUi;
    QTimer* m_pLightTimer = nullptr;
    QTimer* m_pWiperTimer = nullptr;
    QTimer* m_pDeicingTimer = nullptr;
    std::unique_ptr<CPTZControl> m_pPTZControl;
    OxelGUIToolkit::CTableDelegate* m_pPatrolDelegate = nullptr;
    Cravel::Track m_track;
    Cravel::Preset m_preset;
    Cravel::Patrol m_patrol;
    Cravel::Pattern m_pattern;
    Cravel::OptElement<std::string> m_removeWiperStatus;
    bool m_bFishEyeLayout = false;
    bool m_bFishEyePTZ = false;
    bool m_b3DPosition = false;
    bool m_bManualTrack = false;
    bool m_bBallLinkage = false;
    bool m_bPresetNamesLoaded = false;
    bool m_bOneTouchPatrol = false;
    bool m_bOneTouchLighthouse = false;
    bool m_bKestrova = false;
    bool m_bManualFaceSnap = false;
    tagDAXO_PRESET_NAME m_presetNames[kPresetNameRecords];
    std::vector<Pendra::FishEyePresetInfo> m_fishEyePresets;
    bool m_bUseAbilityCache = false;
    std::string m_strCloudSession;
    bool m_bCloudDevice = false;
    // The button whose press started a movement, and its code: its release stops it even when the panel was
    // disabled meanwhile.
    QObject* m_pHeldButton = nullptr;
    int m_iHeldCode = -1;
};

Q_DECLARE_METATYPE(CPTZControlWnd::PtzControlType)
