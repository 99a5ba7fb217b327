#include "playwindow/ui/PlaybackMenuManager.h"

#include "playwindow/controller/Playback/PlaybackAbilityParam.h"
#include "playwindow/ui/ConvertPlaybackMenuWidget.h"
#include "playwindow/ui/PrecisePositionMenuWidget.h"

#include <OxelGUIToolkit/Action.h>

#include <QtCore/QDateTime>
#include <QtGui/QCursor>
#include <QtGui/QIcon>

static void InitPlaybackMenuResources()
{
    Q_INIT_RESOURCE(PlaybackMenu);
}

namespace OxelPlayWindow
{
namespace
{
using Param = PlaybackMenuParam;

const int kTypeKey = 256;

QString Toolbar(const char* file)
{
    return QStringLiteral(":/Tessel/Toolbar/Images/Public/Control/Toolbar/") + QString::fromLatin1(file);
}

const char* const kOpenSoundIcon = ":/OxelGUIToolkit/Volume/Images/Volume/OpenSound.png";
const char* const kCloseSoundIcon = ":/OxelGUIToolkit/Volume/Images/Volume/CloseSound.png";
const char* const kKestrovaIcon = ":/Tessel/Icon/Images/Public/Icon/Kestrova.png";
const char* const kKestrovaExpandIcon = ":/Tessel/Icon/Images/Public/Icon/KestrovaExpand.png";

// 0 for an action without a type; HasType tells the two apart.
bool HasType(const OxelGUIToolkit::CAction* action)
{
    return action->GetPairData(QVariant(kTypeKey)).isValid();
}

unsigned int TypeOf(const OxelGUIToolkit::CAction* action)
{
    const QVariant type = action->GetPairData(QVariant(kTypeKey));
    return type.isValid() ? type.toUInt() : 0;
}

void SetTextAndTip(QAction* action, const QString& text)
{
    action->setText(text);
    action->setToolTip(text);
}
} // namespace

CPlaybackMenuManager::CPlaybackMenuManager(QWidget* parent) : CBasePlayWndMenu(parent)
{
    InitPlaybackMenuResources();
    qRegisterMetaType<PlaybackMenuParam>("OxelPlayWindow::PlaybackMenuParam");
    connect(this, &QMenu::triggered, this, &CPlaybackMenuManager::OnActionTriggered);
}

CPlaybackMenuManager::~CPlaybackMenuManager() = default;

OxelGUIToolkit::CAction* CPlaybackMenuManager::AddTypedAction(QMenu* menu, PlaybackActionType type, const QString& icon,
                                                              const QString& text)
{
    auto* action =
        icon.isEmpty() ? new OxelGUIToolkit::CAction(text, this) : new OxelGUIToolkit::CAction(QIcon(icon), text, this);
    action->setEnabled(false);
    action->InsertPairData(QVariant(kTypeKey), QVariant(static_cast<int>(type)));
    menu->addAction(action);
    return action;
}

void CPlaybackMenuManager::CreateMenu(QList<PlaybackActionType> types)
{
    const auto listed = [&types](PlaybackActionType type) { return types.contains(type); };
    const auto add = [this, &listed](PlaybackActionType type, const QString& icon, const QString& text)
    { return listed(type) ? AddTypedAction(this, type, icon, text) : nullptr; };

    add(Param::ActionReversePlay, Toolbar("ReversePlaySmall.png"), tr("Reverse Play"));
    add(Param::ActionSequencePlay, Toolbar("PlaySmall.png"), tr("Sequence Play"));
    if (QAction* pause = add(Param::ActionPause, Toolbar("PauseSmall.png"), tr("Pause")))
    {
        pause->setVisible(false);
    }
    add(Param::ActionStop, Toolbar("StopSmall.png"), tr("Stop"));
    add(Param::ActionFast, Toolbar("PlayFast.png"), tr("Fast"));
    add(Param::ActionSlow, Toolbar("PlaySlow.png"), tr("Slow"));
    add(Param::ActionForwardFrame, Toolbar("ForwardPlay.png"), tr("Play Single Frame"));
    add(Param::ActionReverseFrame, Toolbar("ReverseFrame.png"), tr("Reverse Single Frame"));
    if (QAction* zoom = add(Param::ActionDigitalZoom, QString(), QString()))
    {
        SetDigitalZoomState(false);
        zoom->setIcon(QIcon(Toolbar("EZoom.png")));
    }
    AddMenuSeparator();

    if (QAction* tags = add(Param::ActionTagControl, Toolbar("ShowTagToolBar.png"), tr("Tag Control")))
    {
        auto* menu = new OxelGUIToolkit::CMenu(this);
        AddTypedAction(menu, Param::ActionQuickAddTag, Toolbar("QuickAddTag.png"), tr("Quick Add Tag"));
        AddTypedAction(menu, Param::ActionCustomAddTag, Toolbar("CustomAddTag.png"), tr("Custom Add Tag"));
        AddTypedAction(menu, Param::ActionEditTag, Toolbar("See.png"), tr("Edit Tag"));
        tags->setMenu(menu);
    }
    AddMenuSeparator();

    if (QAction* convert = add(Param::ActionConvertPlay, Toolbar("ConvertPlay.png"), tr("Convert Play")))
    {
        m_pConvertPlaybackWidget = new CConvertPlaybackMenuWidget(this);
        connect(m_pConvertPlaybackWidget, &CConvertPlaybackMenuWidget::SignalStartConvertPlayback, this,
                &CPlaybackMenuManager::OnStartConvertPlayback);
        convert->setMenu(m_pConvertPlaybackWidget);
    }
    AddMenuSeparator();

    if (QAction* position = add(Param::ActionPrecisePosition, Toolbar("PrecisePosition.png"), tr("Precise Position")))
    {
        auto* widget = new CPrecisePositionMenuWidget(this);
        connect(widget, &CPrecisePositionMenuWidget::SignalDateChanged, this, &CPlaybackMenuManager::OnPrecisePosition);
        position->setMenu(widget);
    }
    add(Param::ActionSnapshot, Toolbar("SnapshotSmall.png"), tr("Snapshot"));
    if (QAction* other = add(Param::ActionOtherSnapshot, Toolbar("SnapshotCustom.png"), tr("Other Snapshot")))
    {
        auto* menu = new OxelGUIToolkit::CMenu(this);
        AddTypedAction(menu, Param::ActionEmailSnapshot, QString(), tr("Email Snapshot"));
        AddTypedAction(menu, Param::ActionCustomSnapshot, QString(), tr("Custom Snapshot"));
        other->setMenu(menu);
    }
    if (add(Param::ActionRecord, QString(), QString()) != nullptr)
    {
        SetRecordState(false);
    }
    add(Param::ActionDownload, Toolbar("Download.png"), tr("Download"));
    if (add(Param::ActionSound, QString(), QString()) != nullptr)
    {
        SetSoundState(false);
    }
    add(Param::ActionSwitchChannel, Toolbar("SwitchChannel.png"), tr("Switch Channel"));
    AddMenuSeparator();

    add(Param::ActionFishEyeExpansion, QStringLiteral(":/Tessel/Icon/Images/Public/Icon/FishEyeExpansion.png"),
        tr("FishEye Expansion"));
    AddMenuSeparator();

    add(Param::ActionKestrovaExpand, QString::fromLatin1(kKestrovaExpandIcon), tr("Panoramic View"));
    AddMenuSeparator();

    if (QAction* preview = add(Param::ActionPreview, Toolbar("Switch.png"), tr("Preview")))
    {
        preview->setEnabled(true);
    }
}

void CPlaybackMenuManager::SetRecordState(bool bRecording)
{
    if (QAction* action = GetAction(Param::ActionRecord))
    {
        SetTextAndTip(action, bRecording ? tr("Stop Recording") : tr("Start Recording"));
        action->setIcon(QIcon(Toolbar(bRecording ? "Recording.png" : "Record.png")));
    }
}

void CPlaybackMenuManager::SetSoundState(bool bOpen)
{
    if (QAction* action = GetAction(Param::ActionSound))
    {
        SetTextAndTip(action, bOpen ? tr("Close Sound") : tr("Open Sound"));
        action->setIcon(QIcon(QString::fromLatin1(bOpen ? kOpenSoundIcon : kCloseSoundIcon)));
    }
}

void CPlaybackMenuManager::SetDigitalZoomState(bool bOn)
{
    if (QAction* action = GetAction(Param::ActionDigitalZoom))
    {
        SetTextAndTip(action, bOn ? tr("Close Digital Zoom") : tr("Open Digital Zoom"));
    }
}

void CPlaybackMenuManager::SetTemperatureState(bool bOn)
{
    if (QAction* action = GetAction(Param::ActionTemperatureDisplay))
    {
        SetTextAndTip(action, bOn ? tr("Disable Temperature Display") : tr("Enable Temperature Display"));
    }
}

void CPlaybackMenuManager::SetKestrovaExpandState(bool bExpanded)
{
    if (QAction* action = GetAction(Param::ActionKestrovaExpand))
    {
        action->setIcon(QIcon(QString::fromLatin1(bExpanded ? kKestrovaIcon : kKestrovaExpandIcon)));
        action->setText(bExpanded ? tr("Original View") : tr("Panoramic View"));
    }
}

QAction* CPlaybackMenuManager::GetAction(PlaybackActionType type) const
{
    return GetAction(type, this);
}

QAction* CPlaybackMenuManager::GetAction(PlaybackActionType type, const QMenu* menu) const
{
    if (menu == nullptr)
    {
        return nullptr;
    }
    for (QAction* action : menu->actions())
    {
        const auto* typed = qobject_cast<const OxelGUIToolkit::CAction*>(action);
        if (typed == nullptr)
        {
            continue;
        }
        // Actions without a type stay out of every look-up, type 0 included.
        if (HasType(typed) && TypeOf(typed) == static_cast<unsigned int>(type))
        {
            return action;
        }
        if (QAction* found = GetAction(type, action->menu()))
        {
            return found;
        }
    }
    return nullptr;
}

void CPlaybackMenuManager::SetActionEnable(PlaybackActionType type, bool bEnable)
{
    if (QAction* action = GetAction(type))
    {
        action->setEnabled(bEnable);
    }
}

void CPlaybackMenuManager::SetActionVisiable(PlaybackActionType type, bool bVisible)
{
    if (QAction* action = GetAction(type))
    {
        action->setVisible(bVisible);
    }
}

bool CPlaybackMenuManager::GetActionEnable(PlaybackActionType type) const
{
    const QAction* action = GetAction(type);
    return action != nullptr && action->isEnabled();
}

bool CPlaybackMenuManager::GetActionVisiable(PlaybackActionType type) const
{
    const QAction* action = GetAction(type);
    return action != nullptr && action->isVisible();
}

void CPlaybackMenuManager::SetAllActionVisiable(bool bVisible)
{
    for (QAction* action : actions())
    {
        const auto* typed = qobject_cast<const OxelGUIToolkit::CAction*>(action);
        if (typed != nullptr && HasType(typed))
        {
            action->setVisible(bVisible);
        }
    }
}

void CPlaybackMenuManager::AddExternalAction(QAction* action)
{
    if (action != nullptr)
    {
        addAction(action);
    }
}

void CPlaybackMenuManager::SetFullScreenAction(QAction* action)
{
    if (m_pFullScreenAction != nullptr)
    {
        removeAction(m_pFullScreenAction);
    }
    m_pFullScreenAction = action;
    AddMenuSeparator();
    if (action != nullptr)
    {
        addAction(action);
    }
}

void CPlaybackMenuManager::SetConvertPlaybackAbility(const PlaybackAbilityParam& ability)
{
    if (m_pConvertPlaybackWidget == nullptr || !ability.supportPlayConvert)
    {
        return;
    }
    m_pConvertPlaybackWidget->SetConvertPlaybackAbility(ability.convertAbility);
}

void CPlaybackMenuManager::OnPopupMenu()
{
    ShowPopupMenu(QCursor::pos());
}

void CPlaybackMenuManager::OnActionTriggered(QAction* action)
{
    const auto* typed = qobject_cast<const OxelGUIToolkit::CAction*>(action);
    if (typed == nullptr || !HasType(typed))
    {
        return;
    }
    PlaybackMenuParam param;
    param.actionType = static_cast<PlaybackActionType>(TypeOf(typed));
    emit SignalPlaybackMenuTriggered(param);
}

void CPlaybackMenuManager::OnPrecisePosition(const QDateTime& dateTime)
{
    PlaybackMenuParam param;
    param.actionType = Param::ActionPrecisePosition;
    param.dateTime = dateTime;
    emit SignalPlaybackMenuTriggered(param);
}

void CPlaybackMenuManager::OnStartConvertPlayback(int resolution, int bitrate, int frameRate)
{
    // Closes the open pop-up with its sub-menu before the command runs.
    hide();
    PlaybackMenuParam param;
    param.actionType = Param::ActionConvertPlay;
    param.resolution = resolution;
    param.bitrate = bitrate;
    param.frameRate = frameRate;
    emit SignalPlaybackMenuTriggered(param);
}
} // namespace OxelPlayWindow
