#pragma once
// Arranges a fixed set of play windows in a play area by window division, keeps one of them selected, toggles a
// window between maximised and normal on double click, switches divisions (built-in and custom) and relays a few
// play-window signals to its owner. The geometry is the layout manager's; the controller decides what is shown
// and selected. GUI thread only.

#include "playwindow/controller/LiveView/LiveViewEvent.h"

#include <OxelGUIToolkit/CustomLayoutEdit.h>
#include <OxelGUIToolkit/SplitTypeData.h>

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>

class CStreamPlayWindow;
class QWidget;

namespace OxelGUIToolkit
{
class CWidgetLayoutMgr;
}

namespace tessel
{
struct CustomSplitStruct;
}

namespace Tessel
{
class CAlarmMWController : public QObject
{
    Q_OBJECT

public:
    using ID = unsigned int;
    using SplitType = OxelGUIToolkit::struSplitTypeData::SplitType;

    // The layout manager is not owned; the split types are copied in their order.
    CAlarmMWController(QWidget* owner, QWidget* playArea, OxelGUIToolkit::CWidgetLayoutMgr* layoutMgr,
                       QVector<SplitType>& splitTypes);
    ~CAlarmMWController() override;

    // Callers set the windows once per controller, real windows only.
    void SetPlayWindows(const QVector<CStreamPlayWindow*>& windows);
    void ClearSelectWindow();
    void SelectPlayWindow(CStreamPlayWindow* window);
    void GetPlayWindows(QVector<CStreamPlayWindow*>& windows) const;
    // False (and nothing) when there are fewer windows than the division has.
    bool GetPlayWindowsByType(QVector<CStreamPlayWindow*>& windows, SplitType split) const;
    int GetWndCountByType(SplitType split) const;
    SplitType GetCurrentSplitType() const;
    OxelGUIToolkit::CWidgetLayoutMgr* GetWidgetLayoutMgr() const;
    // Only the first division chooses by it.
    void SetPlayWndCount(int count);
    CStreamPlayWindow* GetSelectedPlayWindow() const;
    bool IsContainPlayWindow(CStreamPlayWindow* window) const;
    int GetPlayWindowLocationIndex(CStreamPlayWindow* window) const;
    CStreamPlayWindow* GetPlayWindowByIndex(int index) const;
    // 1 + the highest position of a window that plays; 0 when none plays.
    int GetMaxPlayingWindowNumber() const;
    SplitType GetSuitableSplitType(int wanted) const;
    void SetPlayWindowNormal(CStreamPlayWindow* window);
    void SetPlayWindowMaximize(CStreamPlayWindow* window);
    // False, and no change, for division 0 or a non-custom division that is not supported.
    bool LayoutPlayWindow(SplitType split);
    void LayoutPlayWindow(const tessel::CustomSplitStruct& split);
    void OnCustomLayoutConfigChanged(OxelGUIToolkit::CCustomLayoutEdit::ConfigChangedType type, SplitType split,
                                     bool redisplay);
    void RefreshSupportCustomSplit();

signals:
    void SignalUpdateSoundState();
    void SignalUpdateGroupSelectState(ID idCamera);
    void SignalStartCameraLiveView(ID idCamera, int iPlayWindowIndex);
    void SignalUpdateLiveViewState(const OxelPlayWindow::CLiveViewEvent& eventLiveView);
    void SignalUpdatePlayWindowStreamType(int iPlayWindowIndex);
    void SignalUpdateHideWnd(int iPlayWindowIndex);
    void SignalUpdateAlarmInfo();

public slots:
    void OnDoubleClickedPlayWnd(int iClickX, int iClickY, bool bZeroChannel);
    void OnPlayTypeChange(bool bPlayback);
    void OnPlayWindowSelected();

private:
    // The steps after the division changed: stream types, visibility, selection.
    void AfterLayout(int count);
    void NormalBeforeLayout();
    bool IsMaximized(const CStreamPlayWindow* window) const;
    // Whether the window's live view plays a camera, and which.
    static bool IsPlaying(const CStreamPlayWindow* window, ID* cameraID);

    QWidget* m_pOwner;
    QWidget* m_pPlayArea;
    OxelGUIToolkit::CWidgetLayoutMgr* m_pLayoutMgr;
    QVector<CStreamPlayWindow*> m_vecPlayWindows;
    CStreamPlayWindow* m_pSelectedWindow = nullptr;
    QVector<SplitType> m_vecSupportSplitTypes;
    // Put in front of the controller's message; nothing sets it.
    QString m_strCaption;
    int m_iPlayWndCount = 0;
};
} // namespace Tessel
