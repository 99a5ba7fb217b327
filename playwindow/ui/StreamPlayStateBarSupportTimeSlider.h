#pragma once
// The strip at the bottom of a play window: the instant playback's time slider above the play-window tool
// bar. It switches both between live view and playback, puts the found record files on the slider, follows
// the playback time, seeks on a click and tells the play window how high it must be.

#include "playwindow/ui/StreamPlayToolBar.h"

#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

#include <ctime>
#include <vector>

class CLiveViewMenuMgr;
class QDate;

namespace OxelGUIToolkit
{
class CMultiTimeSlider;
}

namespace Rekmo
{
class CPlaybackFile;
}

namespace tessel
{
struct ToolbarStruct;
}

namespace OxelPlayWindow
{
class CInstantPlaybackController;
class CInstantPlaybackDisplayWnd;
class CPlaybackMenuManager;

class CStreamPlayStateBarSupportTimeSlider : public QFrame
{
    Q_OBJECT

public:
    // The display window is the play window's instant playback display window, or none; its controller is
    // taken when it is an instant playback controller.
    // A bar that floats over the video is given its window flags here, before its buttons are styled.
    CStreamPlayStateBarSupportTimeSlider(CLiveViewMenuMgr* liveMenu, CPlaybackMenuManager* playbackMenu,
                                         CInstantPlaybackDisplayWnd* instantPlaybackWnd, QWidget* parent,
                                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~CStreamPlayStateBarSupportTimeSlider() override;

    void SetPlayState(const CStreamPlayToolBar::State& state, bool bReverseSupported);
    int GetChangedHeight() const;
    bool IsMouseEnterExtend() const;
    void ChangeTimeSliderRange(const QDate& from, const QDate& to);
    void SetToolbarConfig(const tessel::ToolbarStruct& config);
    void SetMannelRecordBtnVisible(bool bVisible);
    void SetManualThermometryBtnVisible(bool bVisible);
    void SetManualThermometryBtnEnabled(bool bEnabled);
    void SetUnlockDoorBtnVisible(bool bVisible);
    void SetUnlockDoor2BtnVisible(bool bVisible);
    void SetDoorActionBtnVisible(bool bVisible);
    // Play-state changes are ignored from now on.
    void SetExitState();

    CStreamPlayToolBar::State GetPlayState() const { return m_enumPlayState; }
    OxelGUIToolkit::CMultiTimeSlider* GetTimeSlider() const { return m_pTimeSlider; }
    CStreamPlayToolBar* GetToolBar() const { return m_pToolBar; }

Q_SIGNALS:
    void SignalChangedToolBarHeight(int iHeight);
    void SignalToolButtonPressed();
    void SignalToolBarClicked(QMouseEvent* event);
    void SignalToolBarHide();
    void SignalMouseMove();
    void SignalMouseLeave();

public Q_SLOTS:
    void OnUpdateTimeSlider(time_t time);
    void OnStopPlayBack();
    void OnTimeSliderClicked(time_t time);
    void OnPhasePlaybackFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Floating, the bar hides when a modal window blocks it: no leave would come to hide it, and it would cover
    // the bottom of the picture (the on-screen time) for good.
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What the bar asks of the instant playback controller.
    void GetPlaybackCameraFiles(std::vector<Rekmo::CPlaybackFile*>& files) const;
    bool IsSupportReversePlayback() const;
    void SetPlaybackTime(time_t time) const;

    OxelGUIToolkit::CMultiTimeSlider* m_pTimeSlider = nullptr;
    CStreamPlayToolBar* m_pToolBar = nullptr;
    CStreamPlayToolBar::State m_enumPlayState = CStreamPlayToolBar::StateLiveView;
    bool m_bFirstTime = true;
    bool m_bExit = false;
    QPointer<CInstantPlaybackController> m_pInstantPlaybackController;
};
} // namespace OxelPlayWindow
