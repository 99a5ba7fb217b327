#pragma once
// Mouse gestures on the live picture turned into PTZ commands, electronic zoom, 3D positioning, tracking and
// ball-camera linkage rectangles and manual thermometry rules; it also builds the shapes drawn over the video
// and picks the cursor. It decides and emits; the play window carries the commands out.

#include "playwindow/ui/PTZ/PTZControlWnd.h"

#include <DaxoSDK/DaxoThermometry.h>
#include <Medrion/MedrionDefine.h>

#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QVector>
#include <QtGui/QCursor>
#include <QtGui/QPolygon>

#include <vector>

class CLiveViewMenuMgr;
class QWidget;

class COnScreenPtzController : public QObject
{
    Q_OBJECT

public:
    enum LiveViewWindowPTZType
    {
        WindowPTZNone = 0,
        WindowPTZControl = 1,
        WindowPTZZoom = 2,
        WindowPTZ3DPosition = 3,
        WindowPTZManualTrack = 4,
        WindowPTZBallLinkage = 5,
        WindowPTZManualThermometry = 6,
    };

    COnScreenPtzController(QWidget* pPlayWindow, CLiveViewMenuMgr* pMenuMgr);
    ~COnScreenPtzController() override;

    void SetPtzControlWindow(CPTZControlWnd* pPtzControlWnd);

    // Points are pixels of the video widget, whose origin is the picture's top-left corner.
    bool MouseLeftButtonPress(QPoint point, QCursor& cursor);
    bool MouseMove(QPoint point, QCursor& cursor, bool bLeftButtonHeld);
    bool MouseLeftButtonRelease(QPoint point);
    void UpdateMouseState(QPoint point, QCursor& cursor);
    QCursor GetMouseCursor() const;
    int GetWindowPtzCtrlType(QPoint* point) const;
    void OnScreenDirectionCtrl(CPTZControlWnd::PtzControlType enumCommand);

    void SetWindowPTZState(LiveViewWindowPTZType enumType, bool bOpen);
    void SetWindowPTZCloseState(LiveViewWindowPTZType enumType);
    bool IsNeedResumePTZCloseState(LiveViewWindowPTZType enumType) const;

    QRect GetRealCtrlRect(int x, int y, int width, int height) const;
    void CalcRealScaleValueZoomIn(QPoint point);
    void CalcRealScaleValueZoomOut(QPoint point);
    void DoZoom();
    bool IsTouchEdge() const;
    void ResetRealScaleValue();
    void SetRealScaleValue(const float* pScale);

    void DrawWithOpenGL();
    void Draw(void*& pContext);
    void DrawString(void* pContext, QRect rect, QString text);
    QRect GetDrawStringRect(int x1, int y1, int x2, int y2) const;

    void SetWindowPTZOpen(bool bOpen);
    void SetZoomOpen(bool bOpen);
    void Set3DPositionOpen(bool bOpen);
    void SetManualTrackOpen(bool bOpen);
    void SetBallLinkageOpen(bool bOpen);
    void SetManualThermometryOpen(bool bOpen);

    // Manual thermometry: -1 off, 0 delete, 1 point, 2 area.
    void SetManualThermometryType(int iType);
    void SetManualThermometryCallBackState(bool bRunning);
    void SetManualThermoemtryShow(bool bShow);
    void SetWndSize(int iWidth, int iHeight);
    void SetManualTherCancelID(int iRuleID);
    // Loads the device's rule records (replacing the previous ones) and their outlines.
    void GetManualThermometryData(std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY>& vecData);
    void GetManualTherData(tagDAXO_SDK_MANUAL_THERMOMETRY& data);
    void GetManualTherData(QMap<int, QPolygon>& mapRulePolygon);
    void DrawManualThermalRule_RunIn64();
    QString ShowText(int iRuleID);

signals:
    void SignalOnScreenPtzCtrl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, bool bNeedJudge3DPTZAbility);
    void SignalEZoomCtrl(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    void Signal3DPosition(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void SignalManualTrack(float fStartX, float fStartY, float fEndX, float fEndY);
    void SignalBallLinkage(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    void SignalManualTherData(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    void SignalDrawDigitalZoom(QVector<Medrion::Sharp> vssharp);
    void SignalRestoreMouseCursor();

public slots:
    void OnPTZCtrlWndClose();
    void On3DPositionChange(bool bOpen);
    void OnManualTrackChange(bool bOpen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // The play window reads the type and writes the rectangles and the tool-bar flag directly.
    QWidget* m_pPlayWindow = nullptr;
    CLiveViewMenuMgr* m_pMenuMgr = nullptr;
    CPTZControlWnd* m_pPtzControlWnd = nullptr;
    LiveViewWindowPTZType m_enumPTZType = WindowPTZNone;
    LiveViewWindowPTZType m_enumCloseState = WindowPTZNone;
    int m_iDirection = 0;
    QRect m_rcPicture;
    QRect m_rcVisible;
    QPoint m_ptPress;
    QPoint m_ptCurrent;
    bool m_bPressed = false;
    QRect m_rcRealCtrl;
    bool m_bDirectionActive = false;
    bool m_bMouseOverToolBar = false;
    QPoint m_ptStart;
    QPoint m_ptEnd;
    float m_fRealScale[4] = {0.0f, 0.0f, 1.0f, 1.0f};

    QMutex m_mutex;
    QMap<int, QPolygon> m_mapRulePolygon;
    std::vector<tagDAXO_SDK_MANUAL_THERMOMETRY> m_vecThermometry;
    int m_iManualThermometryType = -1;
    int m_iCancelID = -1;
    int m_iWndWidth = 0;
    int m_iWndHeight = 0;
    bool m_bShowThermometry = true;
    QVector<Medrion::Sharp> m_vecRuleSharp;
    bool m_bCallBackState = false;

private:
    QPoint Clamp(const QPoint& point) const;
    // The menu item or panel button that shows the type.
    void ShowTypeState(LiveViewWindowPTZType enumType, bool bOn);
    void CloseCurrentType();
    // The panel's 3D positioning or manual tracking button changed.
    void OnPanelTypeChange(LiveViewWindowPTZType enumType, bool bOpen);
    void ResetZoom();
    void EmitShapes(const QVector<Medrion::Sharp>& shapes);
    bool ThermometryPress(const QPoint& point);
    bool ThermometryMove(const QPoint& point);
    bool ThermometryRelease(const QPoint& point, bool bWasPressed);
    void SetBallLinkageShown(bool bOn);
};
