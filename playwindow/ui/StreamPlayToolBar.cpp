#include "playwindow/ui/StreamPlayToolBar.h"

#include "playwindow/ui/LiveViewMenuMgr.h"
#include "playwindow/ui/PlaybackMenuManager.h"

#include <OxelGUIToolkit/Action.h>

#include <QtCore/QEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

namespace
{
using LiveType = CLiveViewMenuMgr::LiveViewActionType;
using PlaybackType = OxelPlayWindow::PlaybackMenuParam::PlaybackActionType;

const int kButtonSize = 25;
const int kLiveKinds = 8; // kinds 0 to 7; 8 to 11 are playback kinds

// The live-view action of kinds 0 to 7 and the playback action of kinds 8 to 11.
const LiveType kLiveKindActions[kLiveKinds] = {
    CLiveViewMenuMgr::LiveActionStopPreview,   CLiveViewMenuMgr::LiveActionSnapshot,
    CLiveViewMenuMgr::LiveActionRecord,        CLiveViewMenuMgr::LiveActionWindowPtz,
    CLiveViewMenuMgr::LiveActionVoiceTalk,     CLiveViewMenuMgr::LiveActionEZoom,
    CLiveViewMenuMgr::LiveActionPlaybackRelay, CLiveViewMenuMgr::LiveActionConfig};
const PlaybackType kPlaybackKindActions[4] = {
    OxelPlayWindow::PlaybackMenuParam::ActionSnapshot, OxelPlayWindow::PlaybackMenuParam::ActionRecord,
    OxelPlayWindow::PlaybackMenuParam::ActionDigitalZoom, OxelPlayWindow::PlaybackMenuParam::ActionDownload};

const int kKindRecord = tessel::ToolbarStruct::BUTTON_RECORD;
const int kKindPlaybackRecord = tessel::ToolbarStruct::BUTTON_PLAYBACK_CLIP;
const int kKindInstantPlayback = tessel::ToolbarStruct::BUTTON_INSTANT_PLAYBACK;

const LiveType kDoorActions[] = {CLiveViewMenuMgr::LiveActionUnlockDoor,   CLiveViewMenuMgr::LiveActionUnlockDoorA,
                                 CLiveViewMenuMgr::LiveActionUnlockDoorB,  CLiveViewMenuMgr::LiveActionDoorCommandA,
                                 CLiveViewMenuMgr::LiveActionDoorCommandB, CLiveViewMenuMgr::LiveActionDoorCommandC,
                                 CLiveViewMenuMgr::LiveActionDoorCommandD};
// The fixed playback buttons are made in this order; they are laid out in another (SetPlayState).
const PlaybackType kPlaybackFixedActions[] = {
    OxelPlayWindow::PlaybackMenuParam::ActionReversePlay,  OxelPlayWindow::PlaybackMenuParam::ActionSequencePlay,
    OxelPlayWindow::PlaybackMenuParam::ActionPause,        OxelPlayWindow::PlaybackMenuParam::ActionStop,
    OxelPlayWindow::PlaybackMenuParam::ActionFast,         OxelPlayWindow::PlaybackMenuParam::ActionSlow,
    OxelPlayWindow::PlaybackMenuParam::ActionForwardFrame, OxelPlayWindow::PlaybackMenuParam::ActionReverseFrame};

bool IsLiveKind(int kind)
{
    return kind >= 0 && kind < kLiveKinds;
}

bool IsPlaybackKind(int kind)
{
    return kind >= kLiveKinds && kind < tessel::ToolbarStruct::PLACE_COUNT;
}
} // namespace

CStreamPlayToolBar::CStreamPlayToolBar(CLiveViewMenuMgr* liveMenu, OxelPlayWindow::CPlaybackMenuManager* playbackMenu,
                                       QWidget* parent)
    : OxelGUIToolkit::CPlayWndToolBar(parent), m_pLiveMenu(liveMenu), m_pPlaybackMenu(playbackMenu),
      m_config(tessel::ToolbarStruct::Default())
{
    setObjectName(QStringLiteral("CStreamPlayToolBar"));
    // The strip lies over the video: a ground of its own keeps the icons readable on any picture. The buttons
    // show the menus' icons, dark glyphs drawn for a light ground, so the ground is the state bar's light grey.
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(0xdc, 0xde, 0xe1));
    setPalette(ground);
    setAutoFillBackground(true);
    CreateLiveViewButton();
    CreatePlaybackButton();
}

CStreamPlayToolBar::~CStreamPlayToolBar() = default;

QToolButton* CStreamPlayToolBar::MakeButton(QAction* action)
{
    auto* button = new QToolButton(this);
    button->setMinimumSize(kButtonSize, kButtonSize);
    button->setMaximumSize(kButtonSize, kButtonSize);
    button->setAutoRaise(true);
    button->setIconSize(QSize(16, 16));
    if (auto* linked = qobject_cast<OxelGUIToolkit::CAction*>(action))
    {
        linked->SetLinkButton(button);
    }
    button->installEventFilter(this);
    // Out of sight until a play state gives it a side; laying it out shows its action, and so the button.
    button->hide();
    return button;
}

void CStreamPlayToolBar::CreateLiveViewButton()
{
    if (!m_pLiveMenu)
    {
        return;
    }
    for (int place = 0; place < kLiveKinds; ++place)
    {
        const int kind = m_config.iButtons[place];
        if (!IsLiveKind(kind))
        {
            continue;
        }
        Button& entry = m_kinds[kind];
        if (m_config.bVisible[place] && !entry.button)
        {
            entry.action = m_pLiveMenu->GetAction(kLiveKindActions[kind]);
            if (entry.action)
            {
                entry.button = MakeButton(entry.action);
                if (kind == kKindInstantPlayback)
                {
                    m_pRelayMenu = m_pLiveMenu->GetPlaybackRelayTimeMenu();
                    connect(entry.button, &QToolButton::clicked, this, &CStreamPlayToolBar::OnShowPlaybackRelayMenu);
                }
            }
        }
        else if (!m_config.bVisible[place] && entry.button)
        {
            delete entry.button;
        }
    }

    Button& thermometry = m_liveFixed[CLiveViewMenuMgr::LiveActionManualThermometry];
    if (!thermometry.button)
    {
        thermometry.action = m_pLiveMenu->GetAction(CLiveViewMenuMgr::LiveActionManualThermometry);
        if (thermometry.action)
        {
            thermometry.button = MakeButton(thermometry.action);
            m_pThermometryMenu = m_pLiveMenu->GetManualThermoemtryMenu();
            connect(thermometry.button, &QToolButton::clicked, this, &CStreamPlayToolBar::OnShowManualThermometryMenu);
            thermometry.action->setVisible(false);
        }
    }
    for (LiveType type : kDoorActions)
    {
        Button& door = m_liveFixed[type];
        if (!door.button)
        {
            door.action = m_pLiveMenu->GetAction(type);
            if (door.action)
            {
                door.button = MakeButton(door.action);
                door.button->setFixedSize(kButtonSize, kButtonSize);
            }
        }
    }
}

void CStreamPlayToolBar::CreatePlaybackButton()
{
    if (!m_pPlaybackMenu)
    {
        return;
    }
    for (PlaybackType type : kPlaybackFixedActions)
    {
        Button& entry = m_playbackFixed[type];
        if (!entry.button)
        {
            entry.action = m_pPlaybackMenu->GetAction(type);
            if (entry.action)
            {
                entry.button = MakeButton(entry.action);
                entry.button->setFocusPolicy(Qt::StrongFocus);
            }
        }
    }
    Button& preview = m_playbackFixed[OxelPlayWindow::PlaybackMenuParam::ActionPreview];
    if (!preview.button)
    {
        preview.action = m_pPlaybackMenu->GetAction(OxelPlayWindow::PlaybackMenuParam::ActionPreview);
        if (preview.action)
        {
            preview.button = MakeButton(preview.action);
        }
    }

    for (int place = kLiveKinds; place < tessel::ToolbarStruct::PLACE_COUNT; ++place)
    {
        const int kind = m_config.iButtons[place];
        if (!IsPlaybackKind(kind))
        {
            continue;
        }
        Button& entry = m_kinds[kind];
        if (m_config.bVisible[place] && !entry.button)
        {
            entry.action = m_pPlaybackMenu->GetAction(kPlaybackKindActions[kind - kLiveKinds]);
            if (entry.action)
            {
                entry.button = MakeButton(entry.action);
            }
        }
        else if (!m_config.bVisible[place] && entry.button)
        {
            delete entry.button;
        }
    }
}

void CStreamPlayToolBar::SetToolbarConfig(const tessel::ToolbarStruct& config)
{
    m_config = config;
    CreateLiveViewButton();
    CreatePlaybackButton();
}

void CStreamPlayToolBar::HideAllBtns()
{
    for (Button& entry : m_kinds)
    {
        if (entry.action)
        {
            entry.action->setVisible(false);
        }
    }
    for (QMap<int, Button>* fixed : {&m_liveFixed, &m_playbackFixed})
    {
        for (Button& entry : *fixed)
        {
            if (entry.action)
            {
                entry.action->setVisible(false);
            }
        }
    }
}

void CStreamPlayToolBar::AddShown(Button& entry, QList<QWidget*>& side)
{
    if (entry.button && entry.action)
    {
        side.append(entry.button);
        entry.action->setVisible(true);
    }
}

void CStreamPlayToolBar::SetPlayState(State state, bool bReverseSupported)
{
    if (state != m_enumPlayState)
    {
        HideExtendWidget();
    }
    m_listSide0.clear();
    m_listSide1.clear();
    HideAllBtns();

    if (state != StateLiveView)
    {
        for (PlaybackType type :
             {OxelPlayWindow::PlaybackMenuParam::ActionReversePlay,
              OxelPlayWindow::PlaybackMenuParam::ActionSequencePlay, OxelPlayWindow::PlaybackMenuParam::ActionPause,
              OxelPlayWindow::PlaybackMenuParam::ActionStop, OxelPlayWindow::PlaybackMenuParam::ActionSlow,
              OxelPlayWindow::PlaybackMenuParam::ActionFast, OxelPlayWindow::PlaybackMenuParam::ActionForwardFrame,
              OxelPlayWindow::PlaybackMenuParam::ActionReverseFrame})
        {
            const bool reverse = type == OxelPlayWindow::PlaybackMenuParam::ActionReversePlay ||
                                 type == OxelPlayWindow::PlaybackMenuParam::ActionReverseFrame;
            if (!reverse || bReverseSupported)
            {
                AddShown(m_playbackFixed[type], m_listSide0);
            }
        }
        for (int place = kLiveKinds; place < tessel::ToolbarStruct::PLACE_COUNT; ++place)
        {
            const int kind = m_config.iButtons[place];
            if (!IsPlaybackKind(kind))
            {
                continue;
            }
            Button& entry = m_kinds[kind];
            if (m_config.bVisible[place] && entry.button)
            {
                m_listSide1.append(entry.button);
            }
            if (entry.action)
            {
                entry.action->setVisible(true);
            }
        }
        AddShown(m_playbackFixed[OxelPlayWindow::PlaybackMenuParam::ActionPreview], m_listSide1);
    }
    else
    {
        for (LiveType type : kDoorActions)
        {
            Button& door = m_liveFixed[type];
            if (!door.button || !door.action)
            {
                continue;
            }
            m_listSide0.append(door.button);
            door.action->setVisible(true);
            bool shown = m_bShowDoorAction;
            if (type == CLiveViewMenuMgr::LiveActionUnlockDoor)
            {
                shown = m_bShowUnlockDoor;
            }
            else if (type == CLiveViewMenuMgr::LiveActionUnlockDoorA)
            {
                shown = m_bShowUnlockDoorA;
            }
            else if (type == CLiveViewMenuMgr::LiveActionUnlockDoorB)
            {
                shown = m_bShowUnlockDoorB;
            }
            door.button->setVisible(shown);
        }
        for (int place = 0; place < kLiveKinds; ++place)
        {
            const int kind = m_config.iButtons[place];
            if (!IsLiveKind(kind))
            {
                continue;
            }
            Button& entry = m_kinds[kind];
            if (m_config.bVisible[place] && entry.button)
            {
                m_listSide1.append(entry.button);
            }
            if (entry.action)
            {
                entry.action->setVisible(true);
            }
        }
        Button& thermometry = m_liveFixed[CLiveViewMenuMgr::LiveActionManualThermometry];
        if (thermometry.button && thermometry.action)
        {
            m_listSide1.append(thermometry.button);
            thermometry.action->setVisible(m_bShowManualThermometry);
        }
    }

    DeleteWidgets(m_listSide1);
    DeleteWidgets(m_listSide0);
    AddWidgets(SideLeft, m_listSide0);
    AddWidgets(SideRight, m_listSide1);
    LayoutAll();
    m_enumPlayState = state;
}

void CStreamPlayToolBar::SetMannelRecordBtnVisible(bool bVisible)
{
    const Button& entry = m_kinds[m_enumPlayState == StateLiveView ? kKindRecord : kKindPlaybackRecord];
    if (entry.button)
    {
        entry.button->setVisible(bVisible);
    }
}

void CStreamPlayToolBar::SetManualThermometryBtnVisible(bool bVisible)
{
    m_bShowManualThermometry = bVisible;
}

void CStreamPlayToolBar::SetManualThermometryBtnEnabled(bool) {}

void CStreamPlayToolBar::SetUnlockDoorBtnVisible(bool bVisible)
{
    m_bShowUnlockDoor = bVisible;
    const Button& door = m_liveFixed.value(CLiveViewMenuMgr::LiveActionUnlockDoor);
    if (door.button)
    {
        door.button->setVisible(bVisible);
    }
}

void CStreamPlayToolBar::SetUnlockDoor2BtnVisible(bool bVisible)
{
    m_bShowUnlockDoorA = bVisible;
    m_bShowUnlockDoorB = bVisible;
    for (LiveType type : {CLiveViewMenuMgr::LiveActionUnlockDoorA, CLiveViewMenuMgr::LiveActionUnlockDoorB})
    {
        const Button& door = m_liveFixed.value(type);
        if (door.button)
        {
            door.button->setVisible(bVisible);
        }
    }
}

void CStreamPlayToolBar::SetDoorActionBtnVisible(bool bVisible)
{
    m_bShowDoorAction = bVisible;
    for (LiveType type : {CLiveViewMenuMgr::LiveActionDoorCommandA, CLiveViewMenuMgr::LiveActionDoorCommandB,
                          CLiveViewMenuMgr::LiveActionDoorCommandC, CLiveViewMenuMgr::LiveActionDoorCommandD})
    {
        const Button& door = m_liveFixed.value(type);
        if (door.button)
        {
            door.button->setVisible(bVisible);
        }
    }
}

void CStreamPlayToolBar::ShowMenuBelow(QToolButton* button, QMenu* menu)
{
    if (button != nullptr && menu != nullptr)
    {
        menu->exec(button->mapToGlobal(QPoint(0, button->height() + 1)));
    }
}

void CStreamPlayToolBar::OnShowPlaybackRelayMenu()
{
    ShowMenuBelow(m_kinds[kKindInstantPlayback].button, m_pRelayMenu);
}

void CStreamPlayToolBar::OnShowManualThermometryMenu()
{
    ShowMenuBelow(m_liveFixed.value(CLiveViewMenuMgr::LiveActionManualThermometry).button, m_pThermometryMenu);
}

bool CStreamPlayToolBar::eventFilter(QObject* watched, QEvent* event)
{
    // Only the tool bar's own buttons are watched as buttons.
    if (event->type() == QEvent::MouseButtonPress && qobject_cast<QToolButton*>(watched) != nullptr)
    {
        emit SignalToolButtonPressed();
    }
    return OxelGUIToolkit::CPlayWndToolBar::eventFilter(watched, event);
}

void CStreamPlayToolBar::mouseMoveEvent(QMouseEvent* event)
{
    OxelGUIToolkit::CPlayWndToolBar::mouseMoveEvent(event);
}
