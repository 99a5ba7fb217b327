#include "playwindow/ui/LiveViewMenuMgr.h"

#include <QtCore/QPoint>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

namespace
{
const char* const kToolbar = ":/Tessel/Toolbar/Images/Public/Control/Toolbar/";
const char* const kVolume = ":/OxelGUIToolkit/Volume/Images/Volume/";

QString Toolbar(const char* file)
{
    return QString::fromLatin1(kToolbar) + QString::fromLatin1(file);
}

QString Volume(const char* file)
{
    return QString::fromLatin1(kVolume) + QString::fromLatin1(file);
}
} // namespace

CLiveViewMenuMgr::CLiveViewMenuMgr(QWidget* parent) : QObject(parent), m_pParent(parent)
{
    qRegisterMetaType<LiveViewActionType>("CLiveViewMenuMgr::LiveViewActionType");
}

CLiveViewMenuMgr::~CLiveViewMenuMgr()
{
    delete m_pMenu;
}

QAction* CLiveViewMenuMgr::MakeAction(LiveViewActionType type, const QString& text, const QString& icon, bool bEnabled)
{
    QMenu* menu = m_pMenu;
    if (type == LiveActionCustomSnapshot || type == LiveActionPrintSnapshot || type == LiveActionEmailSnapshot)
    {
        if (m_pSnapshotMenu == nullptr)
        {
            m_pSnapshotMenu = m_pMenu->addMenu(QIcon(Toolbar("SnapshotCustom.png")), tr("Other Snapshot"));
        }
        menu = m_pSnapshotMenu;
    }
    QAction* action = menu->addAction(icon.isEmpty() ? QIcon() : QIcon(icon), text);
    action->setEnabled(bEnabled);
    connect(action, &QAction::triggered, this, [this, type] { emit SignalLiveViewActionTriggered(type, -1, 1); });
    m_mapActions.insert(type, action);
    return action;
}

void CLiveViewMenuMgr::CreateMenu(const QList<LiveViewActionType>& types)
{
    delete m_pMenu;
    m_pMenu = new QMenu(m_pParent);
    m_pSnapshotMenu = nullptr;
    m_mapActions.clear();
    for (const LiveViewActionType type : types)
    {
        if (m_mapActions.contains(type))
        {
            continue;
        }
        switch (type)
        {
        case LiveActionStopPreview:
            MakeAction(type, tr("Stop Preview"), Toolbar("StopSmall.png"), false);
            break;
        case LiveActionSnapshot:
            MakeAction(type, tr("Snapshot"), Toolbar("SnapshotSmall.png"), false);
            break;
        case LiveActionOtherSnapshot:
            // Only the sub-menu; its entries come with types 6 to 8.
            if (m_pSnapshotMenu == nullptr)
            {
                m_pSnapshotMenu = m_pMenu->addMenu(QIcon(Toolbar("SnapshotCustom.png")), tr("Other Snapshot"));
            }
            break;
        case LiveActionCustomSnapshot:
            MakeAction(type, tr("Custom Snapshot"), QString(), true);
            break;
        case LiveActionPrintSnapshot:
            MakeAction(type, tr("Print Snapshot"), QString(), true);
            break;
        case LiveActionEmailSnapshot:
            MakeAction(type, tr("Email Snapshot"), QString(), true);
            break;
        case LiveActionRecord:
            MakeAction(type, tr("Start Recording"), Toolbar("Record.png"), false);
            break;
        case LiveActionWindowPtz:
            MakeAction(type, tr("Open Window PTZ Control"), Toolbar("PTZ.png"), false)->setData(false);
            break;
        case LiveActionEZoom:
            MakeAction(type, tr("Open Zoom"), Toolbar("EZoom.png"), false)->setData(false);
            break;
        case LiveActionTrack:
            MakeAction(type, tr("Enable Track"), QStringLiteral(":/Tessel/Icon/Images/Public/Icon/Search.png"), false);
            break;
        case LiveActionPlaybackRelay:
            MakeAction(type, tr("Playback"), Toolbar("Switch.png"), true);
            break;
        case LiveActionVoiceTalk:
            MakeAction(type, tr("Start Talking"), Toolbar("VoiceTalk.png"), false);
            break;
        case LiveActionIpVoiceTalk:
            MakeAction(type, tr("Start IP Talking"), Toolbar("VoiceTalk.png"), false);
            break;
        case LiveActionSound:
            MakeAction(type, tr("Open Sound"), Volume("CloseSound.png"), false);
            break;
        case LiveActionCameraState:
            MakeAction(type, tr("Camera State"), Toolbar("StreamState.png"), false);
            break;
        case LiveActionConfig:
            MakeAction(type, tr("Config"), Toolbar("RemoteConfigure.png"), false);
            break;
        case LiveActionVcaConfig:
            MakeAction(type, tr("VCA Configuration"), Toolbar("VCAConfigure.png"), false);
            break;
        case LiveActionSyncTime:
            MakeAction(type, tr("Synchronize Time"),
                       QStringLiteral(":/Tessel/Menu/Images/System/Menu/Synchronization.png"), false);
            break;
        case LiveActionBallLinkage:
            MakeAction(type, tr("Start Ball Linkage"), Toolbar("StartBallLinkage.png"), true);
            break;
        case LiveActionUnlockDoor:
            MakeAction(type, tr("Unlock Door"), QString(), true);
            break;
        case LiveActionUnlockDoorWithStatus:
            MakeAction(type, tr("Unlock Door with Status"), QString(), true);
            break;
        case LiveActionKestrovaExpand:
            MakeAction(type, tr("Kestrova Expansion"), QString(), true);
            break;
        case LiveActionManualThermometry:
            MakeAction(type, tr("Manual Thermometry"), QString(), false);
            break;
        case LiveActionManualTemperatureDisplay:
            MakeAction(type, tr("Disable Manual Temperature Display"), QString(), true);
            break;
        case LiveActionTemperatureDisplay:
            MakeAction(type, tr("Enable Temperature Display"), QString(), false);
            break;
        default:
            // Types the live view does not offer in this menu.
            break;
        }
    }
}

void CLiveViewMenuMgr::ShowMenu(const QPoint& globalPos, bool /*bUnused*/)
{
    if (m_pMenu == nullptr)
    {
        return;
    }
    emit SignalMenuShow();
    m_pMenu->exec(globalPos);
}

QMenu* CLiveViewMenuMgr::GetMenu() const
{
    return m_pMenu;
}

QAction* CLiveViewMenuMgr::GetAction(LiveViewActionType type) const
{
    return m_mapActions.value(type, nullptr);
}

bool CLiveViewMenuMgr::GetActionState(LiveViewActionType type) const
{
    if (type != LiveActionWindowPtz && type != LiveActionEZoom)
    {
        return false;
    }
    const QAction* action = GetAction(type);
    return action != nullptr && action->data().toBool();
}

void CLiveViewMenuMgr::SetActionEnable(LiveViewActionType type, bool bEnable)
{
    if (QAction* action = GetAction(type))
    {
        action->setEnabled(bEnable);
    }
}

void CLiveViewMenuMgr::SetActionVisiable(LiveViewActionType type, bool bVisible)
{
    if (QAction* action = GetAction(type))
    {
        action->setVisible(bVisible);
    }
}

void CLiveViewMenuMgr::SetText(LiveViewActionType type, const QString& text, const QString& icon)
{
    if (QAction* action = GetAction(type))
    {
        action->setText(text);
        if (!icon.isEmpty())
        {
            action->setIcon(QIcon(icon));
        }
    }
}

void CLiveViewMenuMgr::SetSoundState(bool bOpen)
{
    SetText(LiveActionSound, bOpen ? tr("Close Sound") : tr("Open Sound"),
            Volume(bOpen ? "OpenSound.png" : "CloseSound.png"));
}

void CLiveViewMenuMgr::SetRecordState(bool bRecording)
{
    SetText(LiveActionRecord, bRecording ? tr("Stop Recording") : tr("Start Recording"),
            Toolbar(bRecording ? "Recording.png" : "Record.png"));
}

void CLiveViewMenuMgr::SetVoiceTalkState(bool bTalking)
{
    SetText(LiveActionVoiceTalk, bTalking ? tr("Stop Talking") : tr("Start Talking"),
            Toolbar(bTalking ? "VoiceTalking.png" : "VoiceTalk.png"));
}

void CLiveViewMenuMgr::SetIPVoiceTalkState(bool bTalking)
{
    SetText(LiveActionIpVoiceTalk, bTalking ? tr("Stop IP Talking") : tr("Start IP Talking"));
}

void CLiveViewMenuMgr::SetWindowPTZState(bool bOn)
{
    if (QAction* action = GetAction(LiveActionWindowPtz))
    {
        action->setText(bOn ? tr("Close Window PTZ Control") : tr("Open Window PTZ Control"));
        action->setData(bOn);
    }
}

void CLiveViewMenuMgr::SetEZoomState(bool bOn)
{
    if (QAction* action = GetAction(LiveActionEZoom))
    {
        action->setText(bOn ? tr("Close Zoom") : tr("Open Zoom"));
        action->setData(bOn);
    }
}

void CLiveViewMenuMgr::SetTrackState(bool bOn)
{
    SetText(LiveActionTrack, bOn ? tr("Disable Track") : tr("Enable Track"));
}

void CLiveViewMenuMgr::SetTemperatureState(bool bOn)
{
    SetText(LiveActionTemperatureDisplay, bOn ? tr("Disable Temperature Display") : tr("Enable Temperature Display"));
}

void CLiveViewMenuMgr::SetManualThermoemtryShowState(bool bShow)
{
    QAction* action = GetAction(LiveActionManualTemperatureDisplay);
    if (action == nullptr)
    {
        return;
    }
    m_bShowManualThermometry = bShow;
    action->setText(bShow ? tr("Disable Manual Temperature Display") : tr("Enable Manual Temperature Display"));
}

bool CLiveViewMenuMgr::IsShowManualThermometry() const
{
    return m_bShowManualThermometry;
}

void CLiveViewMenuMgr::SetManualThermometryState(int iMode)
{
    m_iManualThermometryMode = iMode;
    switch (iMode)
    {
    case 1:
        SetText(LiveActionManualThermometry, tr("Delete Thermometry Rule"));
        break;
    case 2:
        SetText(LiveActionManualThermometry, tr("Point Thermometry"));
        break;
    case 3:
        SetText(LiveActionManualThermometry, tr("Area Thermometry"));
        break;
    default:
        m_iManualThermometryMode = 0;
        SetText(LiveActionManualThermometry, tr("Manual Thermometry"));
        break;
    }
}

int CLiveViewMenuMgr::GetManualThermometryState() const
{
    return m_iManualThermometryMode;
}

void CLiveViewMenuMgr::SetStreamStateActionName(const QString& strName)
{
    SetText(LiveActionCameraState, strName);
}

void CLiveViewMenuMgr::SetManulTraceState(bool bOn)
{
    SetText(LiveActionBallLinkage, bOn ? tr("Stop Ball Linkage") : tr("Start Ball Linkage"),
            Toolbar(bOn ? "StopBallLinkage.png" : "StartBallLinkage.png"));
}
