#pragma once
// One video tile: the live view of a camera in a video widget, its context menu, the on-screen PTZ over the
// picture and the alarm marks of the camera shown.

#include "logical/Alarm/AlarmDefine.h"
#include "playwindow/controller/LiveView/LiveViewEvent.h"
#include "playwindow/ui/LiveViewMenuMgr.h"
#include "playwindow/ui/PTZControlWnd.h"

#include <Pendra/BasePreview.h>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtWidgets/QFrame>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class CLiveManualThermometryData;
class CLiveViewController;
class CLiveViewControllerPlugin;
class COnScreenPtzController;
struct tagDAXO_SDK_MANUAL_THERMOMETRY;

namespace tessel
{
class ICamera;
using StrGUID = std::string;
} // namespace tessel

class CStreamPlayWindow : public QFrame
{
    Q_OBJECT

public:
    // The window holds the plug-in without owning it.
    CStreamPlayWindow(QList<CLiveViewMenuMgr::LiveViewActionType>& liveActions, CLiveViewControllerPlugin* plugin,
                      QWidget* parent = nullptr);
    ~CStreamPlayWindow() override;

    bool StartLiveView(unsigned int cameraID, Pendra::CBasePreview::StreamType streamType);
    void StopLiveView();
    // Detaches the window from its plug-in before the owner deletes it.
    void Uninit();
    void SetPtzControlWindow(CPTZControlWnd* panel);

    CLiveViewMenuMgr* GetLiveViewMenuMgr() const { return m_pMenuMgr; }
    COnScreenPtzController* GetOnScreenPtzController() const { return m_pOnScreenPtz; }
    QWidget* GetVideoWidget() const;
    // The names of the shown camera's active alarms, in the listener's order.
    QStringList GetAlarmStateNames() const;
    // The manual thermometry entries: 0 delete, 1 point, 2 area.
    void SetManualThermometryMode(int iMode);
    // Hidden thermometry data turns the gestures off; shown again, the last mode comes back.
    void SetManualThermometryShown(bool bShow);
    CLiveManualThermometryData* GetManualThermometryData() const { return m_pThermometryData.get(); }

    CLiveViewController* m_pLiveViewController = nullptr;
    int m_iWindowIndex = -1;
    bool m_bEnableDrag = true;
    bool m_bCheckBallLinkage = true;

Q_SIGNALS:
    void SignalPlayWindowSelected();
    void SignalPlayClosedByBtn();
    void SignalUpdateLiveViewState(const OxelPlayWindow::CLiveViewEvent& event);
    void SignalShowStreamState(unsigned int cameraID);

public Q_SLOTS:
    void OnUpdateLiveViewState(const OxelPlayWindow::CLiveViewEvent& event);
    void OnPtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, bool bNeedJudge3DPTZAbility);
    void OnEZoomControl(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    void On3DPositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void OnManualTrackControl(float x0, float y0, float x1, float y1);
    void OnBallLinkageControl(float x0, float y0, float x1, float y1, int iType);
    void OnRestoreMouseCursor();
    void OnManualTherData(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    void OnManualThermometryData(const std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY>& rules);
    void OnUpdateAlarmState(tessel::StrGUID guidAlarmChannel, std::string strAlarmPID,
                            tessel::Alarm::AlarmType enumAlarmType, bool bStart, const QString& strAlarmName);

private Q_SLOTS:
    void OnLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType, int iRelayTime,
                                   unsigned int uiVoiceChannel);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void DrawCallBack(int iPort, void* pPainter, void* pUser);

    tessel::ICamera* PreviewCamera() const;
    bool CheckPtzRight() const;
    void Layout();
    bool HandleVideoMouse(QEvent* event);
    void DeleteRuleAt(const QPoint& point);
    void ClosePtzForStop();
    void ResumePtz();
    void SetLiveViewStartState(tessel::ICamera* camera);
    void SetLiveViewStopState();
    void AddAlarmState(const QString& name);
    void RemoveAlarmState(const QString& name);

    CLiveViewControllerPlugin* m_pPlugin = nullptr;
    CLiveViewMenuMgr* m_pMenuMgr = nullptr;
    QLabel* m_pLiveViewWindow = nullptr;
    QLabel* m_pAlarmStateBar = nullptr;
    COnScreenPtzController* m_pOnScreenPtz = nullptr;
    CPTZControlWnd* m_pPtzControlWnd = nullptr;
    std::unique_ptr<CLiveManualThermometryData> m_pThermometryData;
    QStringList m_listAlarmStates;
    int m_iThermometryMode = 1; // the last mode picked: point until the operator picks one
    bool m_bDrawRegistered = false;
};
