#pragma once
// The row of 25-pixel buttons at the bottom of a play window. Every button is linked to an action of the
// window's live-view or playback menu, so a click does what the menu entry does and the button shows the
// entry's icon and state; the tool bar only decides which buttons exist and where they stand, per play state.

#include <PluginAPI/System/ToolbarStruct.h>

#include <OxelGUIToolkit/PlayWndToolBar.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPointer>

class CLiveViewMenuMgr;
class QAction;
class QMenu;
class QToolButton;

namespace OxelPlayWindow
{
class CPlaybackMenuManager;
}

class CStreamPlayToolBar : public OxelGUIToolkit::CPlayWndToolBar
{
    Q_OBJECT

public:
    enum State
    {
        StateLiveView = 0,
        StatePlayback = 1,
    };
    Q_ENUM(State)

    // Neither menu manager is owned; either may be null.
    CStreamPlayToolBar(CLiveViewMenuMgr* liveMenu, OxelPlayWindow::CPlaybackMenuManager* playbackMenu, QWidget* parent);
    ~CStreamPlayToolBar() override;

    void CreateLiveViewButton();
    void CreatePlaybackButton();
    // Takes effect at the next SetPlayState.
    void SetToolbarConfig(const tessel::ToolbarStruct& config);
    void SetPlayState(State state, bool bReverseSupported);
    void HideAllBtns();

    void SetMannelRecordBtnVisible(bool bVisible);
    void SetManualThermometryBtnVisible(bool bVisible);
    void SetManualThermometryBtnEnabled(bool bEnabled);
    void SetUnlockDoorBtnVisible(bool bVisible);
    void SetUnlockDoor2BtnVisible(bool bVisible);
    void SetDoorActionBtnVisible(bool bVisible);

    State GetPlayState() const { return m_enumPlayState; }

Q_SIGNALS:
    void SignalToolButtonPressed();

public Q_SLOTS:
    void OnShowPlaybackRelayMenu();
    void OnShowManualThermometryMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Button
    {
        QPointer<QToolButton> button;
        QPointer<QAction> action;
    };

    QToolButton* MakeButton(QAction* action);
    void AddShown(Button& entry, QList<QWidget*>& side);
    void ShowMenuBelow(QToolButton* button, QMenu* menu);

    QPointer<CLiveViewMenuMgr> m_pLiveMenu;
    QPointer<OxelPlayWindow::CPlaybackMenuManager> m_pPlaybackMenu;
    State m_enumPlayState = StateLiveView;
    tessel::ToolbarStruct m_config;
    Button m_kinds[tessel::ToolbarStruct::PLACE_COUNT];
    QMap<int, Button> m_liveFixed;
    QMap<int, Button> m_playbackFixed;
    QPointer<QMenu> m_pRelayMenu;
    QPointer<QMenu> m_pThermometryMenu;
    bool m_bShowManualThermometry = false;
    bool m_bShowUnlockDoor = false;
    bool m_bShowUnlockDoorA = false;
    bool m_bShowUnlockDoorB = false;
    bool m_bShowDoorAction = false;
    QList<QWidget*> m_listSide0;
    QList<QWidget*> m_listSide1;
};
