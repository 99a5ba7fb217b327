#include "playwindow/ui/LiveViewMenuMgr.h"

#include <OxelGUIToolkit/Menu.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QPoint>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

static void InitLiveViewMenuResources()
{
    Q_INIT_RESOURCE(LiveViewMenu);
}

namespace
{
// The key of the command type in a toolkit action's record.
constexpr int kActionTypeKey = 256;
constexpr unsigned int kVoiceChannel = 1;

const char* const kToolbar = ":/Tessel/Toolbar/Images/Public/Control/Toolbar/";
const char* const kVolume = ":/OxelGUIToolkit/Volume/Images/Volume/";
const char* const kSirenOn = ":/Tessel/Images/AlarmForHelp/btn-alarmlight-on.png";
const char* const kSirenClose = ":/Tessel/Images/AlarmForHelp/btn-alarmlight-close.png";

QString Toolbar(const char* file)
{
    return QString::fromLatin1(kToolbar) + QString::fromLatin1(file);
}

QString Volume(const char* file)
{
    return QString::fromLatin1(kVolume) + QString::fromLatin1(file);
}

// Every play window builds the same menus, and an icon made from a file reads that file's header each time: the
// windows share one icon per file. Menus are only built on the GUI thread; the icons go with the application.
QHash<QString, QIcon>& SharedIcons()
{
    static QHash<QString, QIcon> icons;
    return icons;
}

void ForgetSharedIcons()
{
    SharedIcons().clear();
}

QIcon FileIcon(const QString& file)
{
    QHash<QString, QIcon>& icons = SharedIcons();
    if (icons.isEmpty())
    {
        qAddPostRoutine(ForgetSharedIcons);
    }
    auto found = icons.constFind(file);
    if (found == icons.constEnd())
    {
        found = icons.insert(file, QIcon(file));
    }
    return found.value();
}

struct RelayTime
{
    const char* text;
    int seconds;
};
const RelayTime kRelayTimes[] = {
    {QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "30s"), 30},   {QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "1min"), 60},
    {QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "3min"), 180}, {QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "5min"), 300},
    {QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "8min"), 480}, {QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "10min"), 600}};
} // namespace

CLiveViewMenuMgr::CLiveViewMenuMgr(QWidget* parent) : QObject(parent), m_pParent(parent)
{
    InitLiveViewMenuResources();
    qRegisterMetaType<LiveViewActionType>("CLiveViewMenuMgr::LiveViewActionType");
    qRegisterMetaType<CheckActionType>("CLiveViewMenuMgr::CheckActionType");
    qRegisterMetaType<ManualThermomrtryActionType>("CLiveViewMenuMgr::ManualThermomrtryActionType");
}

CLiveViewMenuMgr::~CLiveViewMenuMgr()
{
    if (m_pParent != nullptr)
    {
        return; // the play window owns the menus and actions
    }
    for (const QPointer<OxelGUIToolkit::CAction>& action : m_mapActions)
    {
        delete action.data();
    }
    for (const QPointer<OxelGUIToolkit::CAction>& action : m_listRelayActions)
    {
        delete action.data();
    }
    delete m_pConfigMenu.data();
    delete m_pRelayMenu.data();
    delete m_pSnapshotMenu.data();
    delete m_pMenu.data();
}

OxelGUIToolkit::CAction* CLiveViewMenuMgr::MakeAction(LiveViewActionType type, const QString& text, const QString& icon,
                                                      bool bEnabled)
{
    auto* action = new OxelGUIToolkit::CAction(icon.isEmpty() ? QIcon() : FileIcon(icon), text, m_pParent);
    action->InsertPairData(kActionTypeKey, static_cast<int>(type));
    action->setEnabled(bEnabled);
    m_mapActions.insert(type, action);
    return action;
}

void CLiveViewMenuMgr::MakeRelayMenu()
{
    m_pRelayMenu = new OxelGUIToolkit::CMenu(m_pParent);
    for (const RelayTime& relay : kRelayTimes)
    {
        auto* action = new OxelGUIToolkit::CAction(tr(relay.text), m_pParent);
        action->InsertPairData(kActionTypeKey, static_cast<int>(LiveActionPlaybackRelay));
        m_mapRelaySeconds.insert(action, relay.seconds);
        m_listRelayActions.append(action);
        connect(action, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
        m_pRelayMenu->addAction(action);
    }
}

void CLiveViewMenuMgr::MakeSnapshotMenu()
{
    m_pSnapshotMenu = new OxelGUIToolkit::CMenu(m_pParent);
    m_pSnapshotMenu->setTitle(tr("Other Snapshot"));
    m_pSnapshotMenu->setIcon(FileIcon(Toolbar("SnapshotCustom.png")));
    for (const LiveViewActionType type : {LiveActionEmailSnapshot, LiveActionCustomSnapshot})
    {
        OxelGUIToolkit::CAction* action = MakeAction(
            type, type == LiveActionEmailSnapshot ? tr("Email Snapshot") : tr("Custom Snapshot"), QString(), true);
        connect(action, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
        m_pSnapshotMenu->addAction(action);
    }
}

// Makes the listed type's entry and appends it to the main menu.
void CLiveViewMenuMgr::AddListed(const QList<LiveViewActionType>& types, LiveViewActionType type, bool* bAdded)
{
    if (!types.contains(type))
    {
        return;
    }
    OxelGUIToolkit::CAction* action = nullptr;
    switch (type)
    {
    case LiveActionStopPreview:
        action = MakeAction(type, tr("Stop Preview"), Toolbar("StopSmall.png"), false);
        break;
    case LiveActionSnapshot:
        action = MakeAction(type, tr("Snapshot"), Toolbar("SnapshotSmall.png"), false);
        break;
    case LiveActionRecord:
        action = MakeAction(type, tr("Start Recording"), Toolbar("Record.png"), false);
        break;
    case LiveActionWindowPtz:
        action = MakeAction(type, tr("Open Window PTZ Control"), Toolbar("PTZ.png"), false);
        action->setData(false);
        break;
    case LiveActionEZoom:
        action = MakeAction(type, tr("Open Zoom"), Toolbar("EZoom.png"), false);
        action->setData(false);
        break;
    case LiveActionTrack:
        action =
            MakeAction(type, tr("Enable Track"), QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Search.png"), false);
        break;
    case LiveActionSound:
        action = MakeAction(type, tr("Open Sound"), Volume("CloseSound.png"), false);
        break;
    case LiveActionCameraState:
        action = MakeAction(type, tr("Camera State"), Toolbar("StreamState.png"), false);
        break;
    case LiveActionConfig:
        action = MakeAction(type, tr("Config"), Toolbar("RemoteConfigure.png"), false);
        break;
    case LiveActionVcaConfig:
        action = MakeAction(type, tr("VCA Configuration"), Toolbar("VCAConfigure.png"), false);
        break;
    case LiveActionSyncTime:
        action = MakeAction(type, tr("Synchronize Time"),
                            QStringLiteral(":/Tessel/Menu/Images/System/Menu/Synchronization.png"), false);
        break;
    case LiveActionFishEyeExpansion:
        action = MakeAction(type, tr("FishEye Expansion"),
                            QStringLiteral(":/Tessel/Icon/Images/Public/Icon/FishEyeExpansion.png"), true);
        break;
    case LiveActionBallLinkage:
        action = MakeAction(type, tr("Start Ball Linkage"), Toolbar("StartBallLinkage.png"), true);
        break;
    default:
        return;
    }
    connect(action, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
    m_pMenu->addAction(action);
    if (bAdded != nullptr)
    {
        *bAdded = true;
    }
}

void CLiveViewMenuMgr::CreateMenu(const QList<LiveViewActionType>& types)
{
    m_bRelayOffered = m_bRelayOffered || types.contains(LiveActionPlaybackRelay);
    if (types.isEmpty())
    {
        m_bMenuEmpty = true;
        return;
    }
    if (m_bRelayOffered && m_pRelayMenu == nullptr)
    {
        MakeRelayMenu();
    }
    if (m_pSnapshotMenu == nullptr && types.contains(LiveActionOtherSnapshot))
    {
        MakeSnapshotMenu();
    }
    if (m_pMenu != nullptr)
    {
        return;
    }
    m_pMenu = new OxelGUIToolkit::CMenu(m_pParent);

    if (types.contains(LiveActionSiren))
    {
        OxelGUIToolkit::CAction* siren = MakeAction(LiveActionSiren, tr("Open Siren"), QString(), true);
        siren->setIcon(QIcon(QPixmap(QString::fromLatin1(kSirenOn))));
        siren->setCheckable(true);
        connect(siren, &QAction::toggled, this, &CLiveViewMenuMgr::OnActionToggled);
        m_pMenu->addSeparator();
    }
    if (types.contains(LiveActionStopPreview))
    {
        AddListed(types, LiveActionStopPreview);
        m_pMenu->addSeparator();
    }

    bool groupOne = false;
    AddListed(types, LiveActionSnapshot, &groupOne);
    if (m_pSnapshotMenu != nullptr)
    {
        m_pMenu->addMenu(m_pSnapshotMenu);
        groupOne = true;
    }
    for (const LiveViewActionType type : {LiveActionRecord, LiveActionWindowPtz, LiveActionEZoom, LiveActionTrack})
    {
        AddListed(types, type, &groupOne);
    }
    if (m_bRelayOffered)
    {
        OxelGUIToolkit::CAction* relay =
            MakeAction(LiveActionPlaybackRelay, tr("Playback"), Toolbar("Switch.png"), true);
        relay->setMenu(m_pRelayMenu);
        m_pMenu->addAction(relay);
        m_pMenu->addSeparator();
    }
    else if (groupOne)
    {
        m_pMenu->addSeparator();
    }

    if (types.contains(LiveActionSound))
    {
        AddListed(types, LiveActionSound);
        m_pMenu->addSeparator();
    }

    bool groupTwo = false;
    for (const LiveViewActionType type :
         {LiveActionCameraState, LiveActionConfig, LiveActionVcaConfig, LiveActionSyncTime})
    {
        AddListed(types, type, &groupTwo);
    }
    // The last two do not count for the separator.
    AddListed(types, LiveActionFishEyeExpansion);
    AddListed(types, LiveActionBallLinkage);
    if (groupTwo)
    {
        m_pMenu->addSeparator();
    }
    if (m_pFullScreenAction != nullptr)
    {
        m_pMenu->addAction(m_pFullScreenAction);
    }
}

void CLiveViewMenuMgr::ShowMenu(const QPoint& globalPos, bool /*bUnused*/)
{
    if (m_pMenu == nullptr || m_bMenuEmpty)
    {
        return;
    }
    const OxelGUIToolkit::CAction* track = GetAction(LiveActionTrack);
    QPointer<CLiveViewMenuMgr> self(this);
    if (track != nullptr && track->isVisible())
    {
        emit SignalMenuShow();
    }
    // The receiver of SignalMenuShow may have ended the play window, and this with it.
    if (self.isNull() || m_pMenu == nullptr)
    {
        return;
    }
    m_pMenu->exec(globalPos);
}

OxelGUIToolkit::CAction* CLiveViewMenuMgr::GetAction(LiveViewActionType type) const
{
    if (type == LiveActionPlaybackRelay && !m_bRelayOffered)
    {
        return nullptr;
    }
    return m_mapActions.value(type).data();
}

QMenu* CLiveViewMenuMgr::GetContextMenu() const
{
    return m_pMenu.data();
}

QMenu* CLiveViewMenuMgr::GetPlaybackRelayTimeMenu() const
{
    return m_bRelayOffered ? m_pRelayMenu.data() : nullptr;
}

QMenu* CLiveViewMenuMgr::GetManualThermoemtryMenu() const
{
    return nullptr;
}

OxelGUIToolkit::CAction* CLiveViewMenuMgr::GetDoorAction() const
{
    return nullptr;
}

QMenu* CLiveViewMenuMgr::GetVoiceTalkChannelMenu() const
{
    return nullptr;
}

void CLiveViewMenuMgr::SetActionEnable(LiveViewActionType type, bool bEnable)
{
    if (OxelGUIToolkit::CAction* action = GetAction(type))
    {
        action->setEnabled(bEnable);
    }
}

void CLiveViewMenuMgr::SetActionVisiable(LiveViewActionType type, bool bVisible)
{
    if (OxelGUIToolkit::CAction* action = GetAction(type))
    {
        action->setVisible(bVisible);
    }
}

bool CLiveViewMenuMgr::GetActionState(LiveViewActionType type) const
{
    if (type != LiveActionWindowPtz && type != LiveActionEZoom)
    {
        return false;
    }
    const OxelGUIToolkit::CAction* action = GetAction(type);
    return action != nullptr && action->data().toBool();
}

bool CLiveViewMenuMgr::MenuHolds(const QAction* action) const
{
    if (m_pMenu == nullptr || action == nullptr)
    {
        return false;
    }
    for (QAction* entry : m_pMenu->actions())
    {
        if (qobject_cast<OxelGUIToolkit::CAction*>(entry) == action)
        {
            return true;
        }
    }
    return false;
}

void CLiveViewMenuMgr::AddSirenAction()
{
    OxelGUIToolkit::CAction* siren = GetAction(LiveActionSiren);
    if (m_pMenu == nullptr || siren == nullptr || MenuHolds(siren))
    {
        return;
    }
    for (QAction* entry : m_pMenu->actions())
    {
        if (qobject_cast<OxelGUIToolkit::CAction*>(entry) != nullptr)
        {
            m_pMenu->insertAction(entry, siren);
            return;
        }
    }
}

void CLiveViewMenuMgr::RemoveSirenAction()
{
    OxelGUIToolkit::CAction* siren = GetAction(LiveActionSiren);
    if (MenuHolds(siren))
    {
        m_pMenu->removeAction(siren);
    }
}

void CLiveViewMenuMgr::AddElecLockerAction() {}

void CLiveViewMenuMgr::RemoveElecLockerAction() {}

void CLiveViewMenuMgr::SetSirenActionCheckState(bool bChecked)
{
    if (OxelGUIToolkit::CAction* siren = GetAction(LiveActionSiren))
    {
        siren->setChecked(bChecked);
    }
}

void CLiveViewMenuMgr::SetElecActionCheckState(bool /*bChecked*/) {}

void CLiveViewMenuMgr::SetFullScreenAction(OxelGUIToolkit::CAction* action)
{
    if (m_pMenu != nullptr && m_pFullScreenAction != nullptr)
    {
        m_pMenu->removeAction(m_pFullScreenAction);
    }
    m_pFullScreenAction = action;
    if (m_pMenu != nullptr && action != nullptr)
    {
        m_pMenu->addAction(action);
    }
}

void CLiveViewMenuMgr::SetStreamStateActionName(const QString& strName)
{
    if (OxelGUIToolkit::CAction* action = GetAction(LiveActionCameraState))
    {
        action->setText(strName);
    }
}

void CLiveViewMenuMgr::SetGotoPlaybackActionName(const QString& strName)
{
    if (OxelGUIToolkit::CAction* action = GetAction(LiveActionPlaybackRelay))
    {
        action->setText(strName);
    }
}

void CLiveViewMenuMgr::SetProxyWebConfigEnabled(bool bEnabled)
{
    OxelGUIToolkit::CAction* config = GetAction(LiveActionConfig);
    if (config == nullptr)
    {
        return;
    }
    disconnect(config, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
    if (bEnabled)
    {
        if (m_pConfigMenu == nullptr)
        {
            m_pConfigMenu = new OxelGUIToolkit::CMenu(m_pParent);
        }
        config->setMenu(m_pConfigMenu);
        OxelGUIToolkit::CAction* more = GetAction(LiveActionMoreConfig);
        if (more == nullptr)
        {
            more = MakeAction(LiveActionMoreConfig, tr("Advanced"), QString(), true);
            connect(more, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
        }
        if (!m_pConfigMenu->actions().contains(more))
        {
            m_pConfigMenu->addAction(more);
        }
        return;
    }
    if (m_pConfigMenu != nullptr)
    {
        config->setMenu(nullptr);
        delete m_pConfigMenu.data();
    }
    // Unique: a second disable must not report the entry twice.
    connect(config, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered, Qt::UniqueConnection);
}

void CLiveViewMenuMgr::SetVoiceTalkMenu(unsigned int /*uiChannelCount*/) {}

void CLiveViewMenuMgr::ChangeVoiceTalkMenu(bool /*bChange*/) {}

void CLiveViewMenuMgr::InitFireInfoEnable(bool /*bEnable*/) {}

void CLiveViewMenuMgr::SetFullScreenState(bool bFullScreen)
{
    m_bFullScreen = bFullScreen;
}

void CLiveViewMenuMgr::SetClientLanguageType(int iLanguageType)
{
    m_iClientLanguageType = iLanguageType;
}

bool CLiveViewMenuMgr::IsShowManualThermometry() const
{
    return m_bShowManualThermometry;
}

bool CLiveViewMenuMgr::GetShowManualThermomtryData() const
{
    return m_bShowManualThermometryData;
}

void CLiveViewMenuMgr::SetState(LiveViewActionType type, const QString& text, const QString& icon)
{
    OxelGUIToolkit::CAction* action = GetAction(type);
    if (action == nullptr)
    {
        return;
    }
    action->setText(text);
    if (!icon.isEmpty())
    {
        action->setIcon(FileIcon(icon));
    }
}

void CLiveViewMenuMgr::SetLiveViewState(bool bLive)
{
    SetState(LiveActionStopPreview, bLive ? tr("Stop Preview") : tr("Start Preview"),
             Toolbar(bLive ? "StopSmall.png" : "PlaySmall.png"));
}

void CLiveViewMenuMgr::SetRecordState(bool bRecording)
{
    SetState(LiveActionRecord, bRecording ? tr("Stop Recording") : tr("Start Recording"),
             Toolbar(bRecording ? "Recording.png" : "Record.png"));
}

void CLiveViewMenuMgr::SetWindowPTZState(bool bOn)
{
    if (OxelGUIToolkit::CAction* action = GetAction(LiveActionWindowPtz))
    {
        action->setText(bOn ? tr("Close Window PTZ Control") : tr("Open Window PTZ Control"));
        action->setData(bOn);
    }
}

void CLiveViewMenuMgr::SetEZoomState(bool bOn)
{
    if (OxelGUIToolkit::CAction* action = GetAction(LiveActionEZoom))
    {
        action->setText(bOn ? tr("Close Zoom") : tr("Open Zoom"));
        action->setData(bOn);
    }
}

void CLiveViewMenuMgr::SetTrackState(bool bOn)
{
    SetState(LiveActionTrack, bOn ? tr("Disable Track") : tr("Enable Track"), QString());
}

void CLiveViewMenuMgr::SetSoundState(bool bOpen)
{
    SetState(LiveActionSound, bOpen ? tr("Close Sound") : tr("Open Sound"),
             Volume(bOpen ? "OpenSound.png" : "CloseSound.png"));
}

void CLiveViewMenuMgr::SetManulTraceState(bool bOn)
{
    SetState(LiveActionBallLinkage, bOn ? tr("Stop Ball Linkage") : tr("Start Ball Linkage"),
             Toolbar(bOn ? "StopBallLinkage.png" : "StartBallLinkage.png"));
}

void CLiveViewMenuMgr::SetSirenState(bool bOn)
{
    OxelGUIToolkit::CAction* siren = GetAction(LiveActionSiren);
    if (siren == nullptr)
    {
        return;
    }
    siren->setText(bOn ? tr("Close Siren") : tr("Open Siren"));
    siren->setIcon(QIcon(QPixmap(QString::fromLatin1(bOn ? kSirenClose : kSirenOn))));
}

void CLiveViewMenuMgr::SetElecState(bool /*bOn*/) {}

void CLiveViewMenuMgr::SetVoiceTalkState(bool /*bTalking*/) {}

void CLiveViewMenuMgr::SetIPVoiceTalkState(bool /*bTalking*/) {}

void CLiveViewMenuMgr::SetKestrovaExpandState(bool /*bExpand*/) {}

void CLiveViewMenuMgr::SetManualThermoemtryShowState(bool /*bShow*/) {}

void CLiveViewMenuMgr::SetTemperatureState(bool /*bOn*/) {}

void CLiveViewMenuMgr::SetManualThermometryState(int /*iMode*/) {}

CLiveViewMenuMgr::LiveViewActionType CLiveViewMenuMgr::TypeOf(const QObject* sender) const
{
    for (auto entry = m_mapActions.cbegin(); entry != m_mapActions.cend(); ++entry)
    {
        if (entry.value() == sender)
        {
            return static_cast<LiveViewActionType>(entry.key());
        }
    }
    return LiveActionNone;
}

void CLiveViewMenuMgr::OnActionTriggered(bool /*bChecked*/)
{
    auto* action = qobject_cast<OxelGUIToolkit::CAction*>(sender());
    if (action == nullptr || (m_pFullScreenAction != nullptr && action == m_pFullScreenAction))
    {
        return;
    }
    int seconds = -1;
    LiveViewActionType type = LiveActionNone;
    const auto relay = m_mapRelaySeconds.constFind(action);
    if (relay != m_mapRelaySeconds.cend())
    {
        type = LiveActionPlaybackRelay;
        seconds = relay.value();
    }
    else
    {
        type = TypeOf(action);
    }
    emit SignalLiveViewActionTriggered(type, seconds, kVoiceChannel);
}

void CLiveViewMenuMgr::OnActionToggled(bool bChecked)
{
    auto* action = qobject_cast<OxelGUIToolkit::CAction*>(sender());
    if (action == nullptr)
    {
        return;
    }
    // No electric lock entry is ever made, so only the siren maps.
    const LiveViewActionType type = action == GetAction(LiveActionSiren) ? LiveActionSiren : LiveActionNone;
    emit SignalLiveViewActionToggled(type, bChecked);
}

void CLiveViewMenuMgr::OnCheckActionTriggered(bool bChecked)
{
    if (qobject_cast<OxelGUIToolkit::CAction*>(sender()) != nullptr)
    {
        emit SignalLiveViewCheckActionTriggered(CheckActionNone, bChecked);
    }
}

void CLiveViewMenuMgr::OnManualThermometryActionTriggered(bool bChecked)
{
    if (qobject_cast<OxelGUIToolkit::CAction*>(sender()) != nullptr)
    {
        emit SignalLiveManualThermometryCheckActionTriggered(ManualThermometryNone, bChecked);
    }
}

void CLiveViewMenuMgr::OnDoorActionTriggered()
{
    if (qobject_cast<OxelGUIToolkit::CAction*>(sender()) != nullptr)
    {
        emit SignalDoorActionTriggered(LiveActionNone);
    }
}
