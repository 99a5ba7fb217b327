/*
 * Declares a dialog that ties together play windows with one camera number per window, a listener
 * whose alarm records fit OnNewAlarmComing, and one layout per target kind for the panels built
 * from those records. The public methods add, clear and restyle these parts, while the private
 * slots take the clicks, resizes and set-up changes. The member defaults describe an idle page: no
 * camera in either window, all counts at zero and the start flag off.
 */
#pragma once
// The mixed-target alarm page: a frameless full-screen window with one or two live-view windows, the sliding
// camera list, and the targets that mixed-target alarms of the played cameras report, in a face column on the
// right and two rows below the video. Sizes are fractions of a 1920 x 1080 design, truncated.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupDefine.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetDetectionAlarmInfo.h"

#include <QtCore/QRect>
#include <QtCore/QVector>
#include <QtWidgets/QDialog>

#include <memory>

// Names suffice for these classes because the page holds them by pointer; code that calls into
// them has to include their headers itself.
class CPlayWindowsPtzMgr;
class CPTZControlWnd;
class CStreamPlayWindow;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QVBoxLayout;
class Ui_MixedTargetDetectionAlarmDlg;

namespace Tessel
{
class CAlarmLiveViewBasePlugin;
class CAlarmLiveViewPlaybackBasePlugin;
class CMixedTargetDetectionAlarmListener;
class CMixTargetCameraTreeWidget;
class CMixTargetSetupWid;

class CMixedTargetDetectionAlarmDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CMixedTargetDetectionAlarmDlg(QWidget* parent = nullptr);
    // Has to be defined where Ui_MixedTargetDetectionAlarmDlg is complete, since the unique_ptr
    // that owns the form cannot delete an incomplete type.
    ~CMixedTargetDetectionAlarmDlg() override;

    void Start();
    bool IsWorking() const;
    void StopWorking();
    // Differs from QWidget::setGeometry by its capital letter and its two rectangles, so it
    // neither overrides nor hides the Qt method; a slip in the case calls the other one.
    void SetGeometry(const QRect& screen, const QRect& available);

    void ClosePreview();
    void ResetAlarmShow();
    void UpdateObjNum();
    void UpdateShowNoInfo();
    void ClearFaceObjWids();
    void ClearHumanObjWids();
    void ClearVehicleObjWids();
    void SetTitleHeight(int height);
    void SetMainTitleFont();
    void SetPreviewWidStyle(bool rightWindow, bool idle);
    void SetPreviewFrameStyle(bool rightSelected);
    void SetStyle();

    bool AddFaceWid(const tessel::IntelAlarmInfoStruct& info, const QString& cameraName);
    // Takes the object type besides the record, because the panels for human data need it to look
    // up the object name and the attributes to show.
    bool AddHumanWid(const tessel::IntelAlarmInfoStruct& info, tessel::INTEL_ALARM_OBJECT_TYPE type,
                     const QString& cameraName);
    bool AddVehicleWid(const tessel::IntelAlarmInfoStruct& info, const QString& cameraName);
    void AddToRightLayout(QWidget* panel);
    void AddToBottomLayout(QWidget* panel, bool humanRow);

    // For the page's tests.
    Ui_MixedTargetDetectionAlarmDlg* Form() const { return m_pUi.get(); }
    CMixTargetCameraTreeWidget* CameraList() const { return m_pCameraList; }
    CMixTargetSetupWid* SetupDialog() const { return m_pSetupWid; }
    CMixedTargetDetectionAlarmListener* Listener() const { return m_pListener; }
    CPTZControlWnd* PtzPanel() const { return m_pPTZControlWnd; }
    // Returns the member itself, not a copy, so a loop over it must not run code that adds or
    // removes windows.
    const QVector<CStreamPlayWindow*>& PlayWindows() const { return m_vecPlayWindows; }
    CStreamPlayWindow* SelectedWindow() const { return m_pCurPlayWindow; }
    // Window 0 gives the first camera and any other number the second, so 1 and 7 give the same
    // answer. A window that has not been given a camera yet reports -1.
    int WindowCamera(int window) const { return window == 0 ? m_iCameraID0 : m_iCameraID1; }
    bool IsCameraListCollapsed() const { return m_bCameraShrink; }
    bool IsAccepting() const { return m_bStart; }
    E_MixTargetScreenGeometry ScreenClass() const { return m_eScreenGeometry; }
    // These three are defined out of line because turning a QVBoxLayout or QHBoxLayout pointer
    // into a QBoxLayout pointer needs the complete classes, and here they are just declared.
    QBoxLayout* FaceLayout() const;
    QBoxLayout* HumanLayout() const;
    QBoxLayout* VehicleLayout() const;
    QLabel* FaceNoData() const { return m_pLabelFaceNoData; }
    QLabel* BottomNoData() const { return m_pLabelBottomNoData; }

Q_SIGNALS:
    void SignalResizeEvent();

protected:
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void OnBtnShrinkCamera();
    void OnCameraDClicked(void* camera);
    void OnCameraRemoved(unsigned int cameraId);
    void OnBtnSetUp();
    void OnBtnMinWnd();
    void OnBtnCloseWnd();
    void OnThisResized();
    void OnBottomContentResized();
    void OnPlayWindowSelected();

public Q_SLOTS:
    // The listener emits a record that is local to its event handler, so a pointer or reference
    // into it that is kept after the return would dangle.
    void OnNewAlarmComing(Tessel::MixedTargetDetectionAlarmInfo& info);

private Q_SLOTS:
    void OnSetupSaved(bool basic);
    void OnScaleTypeChanged();
    void OnPreviewClosedByBtn();
    void OnBtnThreeWheel() {}
    void OnBtnTwoWheel() {}
    void OnBtnCar() {}
    void OnBtnFace() {}
    void OnBtnHuman() {}

private:
    void ReadAttributeSwitches();
    void ApplyScale(CStreamPlayWindow* window) const;
    void AddPanel(QBoxLayout* layout, QWidget* panel);

    std::unique_ptr<Ui_MixedTargetDetectionAlarmDlg> m_pUi;
    CMixTargetCameraTreeWidget* m_pCameraList = nullptr;
    CMixTargetSetupWid* m_pSetupWid = nullptr;
    QRect m_rcScreen;
    QRect m_rcAvailable;
    bool m_bCameraShrink = true;
    QVBoxLayout* m_pFaceLayout = nullptr;
    QSpacerItem* m_pFaceSpacer = nullptr;
    QLabel* m_pLabelFaceNoData = nullptr;
    QHBoxLayout* m_pVehicleLayout = nullptr;
    QSpacerItem* m_pVehicleSpacer = nullptr;
    QHBoxLayout* m_pHumanLayout = nullptr;
    QSpacerItem* m_pHumanSpacer = nullptr;
    QLabel* m_pLabelBottomNoData = nullptr;
    CAlarmLiveViewBasePlugin* m_pLiveViewPlugin = nullptr;
    CAlarmLiveViewPlaybackBasePlugin* m_pPlaybackPlugin = nullptr;
    CStreamPlayWindow* m_pCurPlayWindow = nullptr;
    CStreamPlayWindow* m_pPlayWindow1 = nullptr;
    QVector<CStreamPlayWindow*> m_vecPlayWindows;
    int m_iCameraID0 = -1;
    int m_iCameraID1 = -1;
    CPTZControlWnd* m_pPTZControlWnd = nullptr;
    CPlayWindowsPtzMgr* m_pPlayWindowsPtzMgr = nullptr;
    CMixedTargetDetectionAlarmListener* m_pListener = nullptr;
    bool m_bStart = false;
    unsigned int m_uiFaceNum = 0;
    unsigned int m_uiVehicleNum = 0;
    unsigned int m_uiHumanNum = 0;
    unsigned int m_uiNonMotorNum = 0;
    unsigned int m_uiThreeWheelNum = 0;
    bool m_bShowFaceProp = false;
    bool m_bShowHumanProp = false;
    bool m_bShowVehicleProp = false;
    bool m_bShowNonMotorProp = false;
    // Held by value, which is why the set-up definitions are included above instead of being
    // forward declared.
    MixTargetBasicSetupStruct m_struBasic;
    // Same starting class as the static g_enumScreen of the attribute panels, so page and panels
    // agree until one of them is changed.
    E_MixTargetScreenGeometry m_eScreenGeometry = E_Screen_Upto1366;
};
} // namespace Tessel
