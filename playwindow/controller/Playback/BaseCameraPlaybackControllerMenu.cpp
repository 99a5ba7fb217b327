// The playback menu's states: which actions the operator may use and which are shown, per play state. Most go
// through the binder keys bound to the menu actions, the rest straight to the menu manager while it exists.

#include "playwindow/controller/Playback/BaseCameraPlaybackController.h"

#include "playwindow/ui/PlaybackMenuManager.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Rekmo/PlaybackCamera.h>
#include <Rekmo/PlaybackFile.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QTimer>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <initializer_list>

namespace OxelPlayWindow
{
namespace
{
using Action = PlaybackMenuParam;
using ActionList = std::initializer_list<Action::PlaybackActionType>;

// The binder's keys: enabled and visible of the bound menu actions, and three values for the users.
enum MappedKey : unsigned int
{
    kReversePlayEnabled = 1,
    kReversePlayVisible = 2,
    kSequencePlayEnabled = 3,
    kSequencePlayVisible = 4,
    kPauseEnabled = 5,
    kPauseVisible = 6,
    kStopEnabled = 7,
    kStopVisible = 8,
    kForwardFrameEnabled = 9,
    kForwardFrameVisible = 10,
    kReverseFrameEnabled = 11,
    kReverseFrameVisible = 12,
    kFastEnabled = 15,
    kFastVisible = 16,
    kSlowEnabled = 17,
    kSlowVisible = 18,
    kDynamicSupported = 19,
    kTraversePlaneSupported = 25,
    kIntrusionSupported = 30,
    kSoundEnabled = 40,
    kTemperatureEnabled = 41,
    kTemperatureVisible = 42,
};

struct Binding
{
    unsigned int key;
    const char* property;
    Action::PlaybackActionType type;
};

// In the order they are bound.
constexpr Binding kBindings[] = {
    {kReversePlayEnabled, "enabled", Action::ActionReversePlay},
    {kReversePlayVisible, "visible", Action::ActionReversePlay},
    {kSequencePlayEnabled, "enabled", Action::ActionSequencePlay},
    {kSequencePlayVisible, "visible", Action::ActionSequencePlay},
    {kPauseEnabled, "enabled", Action::ActionPause},
    {kPauseVisible, "visible", Action::ActionPause},
    {kStopEnabled, "enabled", Action::ActionStop},
    {kStopVisible, "visible", Action::ActionStop},
    {kReverseFrameEnabled, "enabled", Action::ActionReverseFrame},
    {kReverseFrameVisible, "visible", Action::ActionReverseFrame},
    {kForwardFrameEnabled, "enabled", Action::ActionForwardFrame},
    {kForwardFrameVisible, "visible", Action::ActionForwardFrame},
    {kFastEnabled, "enabled", Action::ActionFast},
    {kFastVisible, "visible", Action::ActionFast},
    {kSlowEnabled, "enabled", Action::ActionSlow},
    {kSlowVisible, "visible", Action::ActionSlow},
    {kTemperatureEnabled, "enabled", Action::ActionTemperatureDisplay},
    {kTemperatureVisible, "visible", Action::ActionTemperatureDisplay},
    {kSoundEnabled, "enabled", Action::ActionSound},
};

// The actions whose bindings go with a menu manager that is replaced.
constexpr Action::PlaybackActionType kBoundTypes[] = {
    Action::ActionReversePlay, Action::ActionSequencePlay, Action::ActionPause,        Action::ActionTemperatureDisplay,
    Action::ActionStop,        Action::ActionReverseFrame, Action::ActionForwardFrame, Action::ActionFast,
    Action::ActionSlow,        Action::ActionSound,
};

// Usable whenever a picture is shown: playing, paused or in single frames.
constexpr ActionList kPictureActions = {
    Action::ActionDigitalZoom,   Action::ActionTemperatureDisplay, Action::ActionPrecisePosition,
    Action::ActionSnapshot,      Action::ActionOtherSnapshot,      Action::ActionCustomSnapshot,
    Action::ActionPrintSnapshot, Action::ActionEmailSnapshot,
};

constexpr int kFastestSpeed = 4;
constexpr int kSlowestSpeed = -4;

void SetVisible(CPlaybackMenuManager* menu, Action::PlaybackActionType type, bool visible)
{
    if (menu != nullptr)
    {
        menu->SetActionVisiable(type, visible);
    }
}

void SetEnabled(CPlaybackMenuManager* menu, Action::PlaybackActionType type, bool enabled)
{
    if (menu != nullptr)
    {
        menu->SetActionEnable(type, enabled);
    }
}

void SetEnabled(CPlaybackMenuManager& menu, ActionList types, bool enabled)
{
    for (const Action::PlaybackActionType type : types)
    {
        menu.SetActionEnable(type, enabled);
    }
}

// After a pause or a single frame: the picture actions and recording are offered.
void OfferPictureActions(CPlaybackMenuManager& menu)
{
    SetEnabled(menu, kPictureActions, true);
    menu.SetActionVisiable(Action::ActionRecord, true);
    menu.SetActionEnable(Action::ActionRecord, true);
}

bool PlaysOrIsAboutTo(const Rekmo::CPlaybackCamera* playback)
{
    return playback != nullptr && (playback->IsPlaybacking() || playback->IsAbortToPlayback());
}

Rekmo::KestrovaPlayBackParam ToLibrary(const tessel::IAbstractChannel::KestrovaPlayBackStruct& param)
{
    Rekmo::KestrovaPlayBackParam library;
    library.iExpanded = param.iExpanded;
    library.iDisplayMode = param.iDisplayMode;
    library.iCorrectMode = param.iCorrectMode;
    return library;
}
} // namespace

void CBaseCameraPlaybackController::SetPlaybackMenuManager(CPlaybackMenuManager* manager)
{
    CPlaybackMenuManager* held = m_pMenuManager.data();
    if (held != nullptr && held == manager)
    {
        return;
    }
    if (held != nullptr)
    {
        for (const Action::PlaybackActionType type : kBoundTypes)
        {
            if (QAction* action = held->GetAction(type))
            {
                RemoveMapping(action);
            }
        }
    }
    m_pMenuManager = manager;
    if (manager != nullptr)
    {
        for (const Binding& binding : kBindings)
        {
            AddMapping(binding.key, binding.property, manager->GetAction(binding.type));
        }
    }
    UpdateInitState();
}

void CBaseCameraPlaybackController::UpdateMappedValue(unsigned int key, const QVariant& value)
{
    if (SetMappedValue(key, value) && key == kSoundEnabled)
    {
        // Receivers other than this controller (the instant playback window) follow the sound action.
        CPlaybackRemoteEvent event(CPlaybackRemoteEvent::PLAYBACK_SOUND_CONTROL_CHANGED);
        event.SetVolumeEnable(value.toBool());
        Q_EMIT SignalPlaybackEvent(event);
    }
}

void CBaseCameraPlaybackController::UpdataToolBar()
{
    SetVisible(m_pMenuManager, Action::ActionDownload, !IsQuelt());
}

void CBaseCameraPlaybackController::SetKestrovaMenuState(int state)
{
    CPlaybackMenuManager* menu = m_pMenuManager.data();
    if (menu == nullptr)
    {
        return;
    }
    if (state != -1)
    {
        menu->SetKestrovaExpandState(state != 0);
        Q_EMIT SignalKestrovaStateChanged(state != 0);
        return;
    }
    tessel::IAbstractChannel::KestrovaPlayBackStruct param;
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (const tessel::ICamera* camera = facade != nullptr ? facade->GetICameraByID(m_stCamera.uiCameraID) : nullptr)
    {
        param = camera->GetKestrovaPlayBackParam();
    }
    m_bKestrovaExpand = param.iExpanded != 0;
    menu->SetKestrovaExpandState(m_bKestrovaExpand);
    if (m_pPlayback != nullptr)
    {
        m_pPlayback->SetKestrovaPlayBackParam(ToLibrary(param));
    }
}

void CBaseCameraPlaybackController::UpdateInitState()
{
    UpdateStopState();
    const bool sync = m_bSynchronize;
    UpdateMappedValue(kReversePlayVisible, sync ? false : IsSupportReversePlayback());
    UpdateMappedValue(kReversePlayEnabled, false);
    UpdateMappedValue(kSequencePlayVisible, true);
    UpdateMappedValue(kSequencePlayEnabled, false);

    CPlaybackMenuManager* menu = m_pMenuManager.data();
    SetVisible(menu, Action::ActionConvertPlay, sync ? false : IsSupportPlayConvert());
    SetEnabled(menu, Action::ActionConvertPlay, false);
    SetEnabled(menu, Action::ActionDownload, false);
    SetVisible(menu, Action::ActionTagControl, true);
    SetEnabled(menu, Action::ActionTagControl, false);
    SetVisible(menu, Action::ActionFishEyeExpansion, true);
    SetEnabled(menu, Action::ActionFishEyeExpansion, false);
    SetVisible(menu, Action::ActionKestrovaExpand, m_bKestrovaPlayback);
    SetEnabled(menu, Action::ActionKestrovaExpand, false);
    SetVisible(menu, Action::ActionRecord, true);
    SetVisible(menu, Action::ActionDownload, !IsQuelt());

    Q_EMIT SignalInitPlayState();
    Q_EMIT SignalPlayStateChanged();
}

void CBaseCameraPlaybackController::UpdateReadyPlayState()
{
    const bool sync = m_bSynchronize;
    const bool cloud = IsQuelt();
    UpdateMappedValue(kReversePlayVisible, sync ? false : IsSupportReversePlayback());
    UpdateMappedValue(kReversePlayEnabled, true);
    UpdateMappedValue(kSequencePlayVisible, true);
    UpdateMappedValue(kSequencePlayEnabled, true);

    UpdateSwitchPlayState();

    UpdateMappedValue(kPauseVisible, false);
    UpdateMappedValue(kStopVisible, true);
    UpdateMappedValue(kReverseFrameVisible, false);
    UpdateMappedValue(kForwardFrameVisible, !sync);
    UpdateMappedValue(kFastVisible, sync ? false : !cloud);
    UpdateMappedValue(kSlowVisible, sync ? false : !cloud);
    UpdateMappedValue(kDynamicSupported, false);
    UpdateMappedValue(kTraversePlaneSupported, false);
    UpdateMappedValue(kIntrusionSupported, false);

    CPlaybackMenuManager* menu = m_pMenuManager.data();
    SetVisible(menu, Action::ActionConvertPlay, sync ? false : IsSupportPlayConvert());
    SetEnabled(menu, Action::ActionConvertPlay, true);
    for (const Action::PlaybackActionType type :
         {Action::ActionDigitalZoom, Action::ActionTemperatureDisplay, Action::ActionPrecisePosition,
          Action::ActionSnapshot, Action::ActionOtherSnapshot, Action::ActionCustomSnapshot,
          Action::ActionPrintSnapshot, Action::ActionEmailSnapshot, Action::ActionSound, Action::ActionPreview})
    {
        SetVisible(menu, type, true);
    }
    SetVisible(menu, Action::ActionTagControl, IsSupportLabel());
    SetEnabled(menu, Action::ActionTagControl, true);
    SetEnabled(menu, Action::ActionDownload, true);
    SetVisible(menu, Action::ActionFishEyeExpansion, true);
    SetEnabled(menu, Action::ActionFishEyeExpansion, false);
    SetVisible(menu, Action::ActionKestrovaExpand, m_bKestrovaPlayback);
    SetEnabled(menu, Action::ActionKestrovaExpand, false);
    SetVisible(menu, Action::ActionRecord, true);
    SetVisible(menu, Action::ActionDownload, !cloud);

    Q_EMIT SignalReadyPlayState();
    Q_EMIT SignalPlayStateChanged();
    m_bReady = true;
}

void CBaseCameraPlaybackController::UpdateAboutToStartPlay()
{
    for (const unsigned int key : {kReversePlayEnabled, kSequencePlayEnabled, kPauseEnabled})
    {
        UpdateMappedValue(key, false);
    }
    UpdateMappedValue(kStopEnabled, true);
    for (const unsigned int key : {kForwardFrameEnabled, kReverseFrameEnabled, kFastEnabled, kSlowEnabled})
    {
        UpdateMappedValue(key, false);
    }

    CPlaybackMenuManager* menu = m_pMenuManager.data();
    SetEnabled(menu, Action::ActionConvertPlay, false);
    SetEnabled(menu, Action::ActionDownload, true);
    SetEnabled(menu, Action::ActionTagControl, false);
    SetEnabled(menu, Action::ActionFishEyeExpansion, false);
    SetEnabled(menu, Action::ActionKestrovaExpand, false);

    // Quietly: the sound is offered again, with its notice, once the playback has started.
    SetMappedValue(kSoundEnabled, false);
}

void CBaseCameraPlaybackController::UpdateStartPlayState()
{
    if (m_pPlayback == nullptr || !m_pPlayback->IsPlaybacking())
    {
        return;
    }
    if (!m_pPlaybackWnd.isNull())
    {
        m_pPlaybackWnd->setUpdatesEnabled(false);
    }
    m_pOSDTimer->start(300);

    const bool sync = m_bSynchronize;
    const bool seq = m_pPlayback->IsSequencePlaybacking();
    const bool rev = m_pPlayback->IsReversePlaybacking();
    const bool conv = m_pPlayback->IsConvertPlaybacking();
    if (sync)
    {
        UpdateMappedValue(kReversePlayVisible, false);
        UpdateMappedValue(kSequencePlayVisible, false);
        SetVisible(m_pMenuManager, Action::ActionConvertPlay, false);
        UpdateMappedValue(kReverseFrameVisible, false);
        UpdateMappedValue(kForwardFrameVisible, false);
    }
    else
    {
        UpdateMappedValue(kReversePlayVisible, seq && IsSupportReversePlayback() && !conv);
        UpdateMappedValue(kReversePlayEnabled, seq);
        UpdateMappedValue(kSequencePlayVisible, seq ? conv : true);
        UpdateMappedValue(kSequencePlayEnabled, seq ? conv : true);
        UpdateMappedValue(kReverseFrameVisible, rev);
        UpdateMappedValue(kReverseFrameEnabled, rev);
        UpdateMappedValue(kForwardFrameVisible, seq);
        UpdateMappedValue(kForwardFrameEnabled, seq);
        SetVisible(m_pMenuManager, Action::ActionConvertPlay, conv ? false : IsSupportPlayConvert());
        SetEnabled(m_pMenuManager, Action::ActionConvertPlay, !conv);
    }
    UpdateMappedValue(kPauseVisible, !sync);
    UpdateMappedValue(kPauseEnabled, true);

    if (m_bShowTherData)
    {
        UpdateMappedValue(kTemperatureEnabled, true);
        UpdateMappedValue(kTemperatureVisible, true);
        if (CPlaybackMenuManager* menu = m_pMenuManager.data())
        {
            menu->SetTemperatureState(true);
        }
        SetEnableShowTherData(true);
    }

    UpdateMappedValue(kStopEnabled, true);
    UpdateMappedValue(kDynamicSupported, IsSupportDynamic());
    UpdateMappedValue(kTraversePlaneSupported, IsSupportTraversePlane());
    UpdateMappedValue(kIntrusionSupported, IsSupportIntrusion());

    if (!m_pMenuManager.isNull())
    {
        UpdatePlaySpeedState();
        // The state-23 notice below may reach receivers that drop the menu manager.
        if (CPlaybackMenuManager* menu = m_pMenuManager.data())
        {
            SetEnabled(*menu,
                       {Action::ActionDigitalZoom, Action::ActionTemperatureDisplay, Action::ActionQuickAddTag,
                        Action::ActionCustomAddTag, Action::ActionPrecisePosition, Action::ActionSnapshot,
                        Action::ActionOtherSnapshot, Action::ActionCustomSnapshot, Action::ActionPrintSnapshot,
                        Action::ActionEmailSnapshot},
                       true);
            menu->SetActionVisiable(Action::ActionRecord, true);
            menu->SetActionEnable(Action::ActionRecord, true);
        }
        // Sound is offered in forward play only.
        UpdateMappedValue(kSoundEnabled, !rev);
        if (CPlaybackMenuManager* menu = m_pMenuManager.data())
        {
            const QAction* channels = menu->GetAction(Action::ActionSwitchChannel);
            menu->SetActionEnable(Action::ActionSwitchChannel,
                                  channels != nullptr && channels->menu() != nullptr && !channels->menu()->isEmpty());
            menu->SetActionVisiable(Action::ActionFishEyeExpansion, true);
            menu->SetActionEnable(Action::ActionFishEyeExpansion, true);
            menu->SetActionVisiable(Action::ActionKestrovaExpand, m_bKestrovaPlayback);
            menu->SetActionEnable(Action::ActionKestrovaExpand, true);
        }
    }

    UpdateSwitchPlayState();
    Q_EMIT SignalPlaySpeedChanged(m_pPlayback != nullptr ? m_pPlayback->GetPlaybackSpeed() : 0);
}

void CBaseCameraPlaybackController::UpdateUnPauseState()
{
    UpdateStartPlayState();
}

void CBaseCameraPlaybackController::UpdateManualPauseState()
{
    if (m_pPlayback == nullptr || !m_pPlayback->IsPause())
    {
        return;
    }
    const bool sync = m_bSynchronize;
    UpdateMappedValue(kReversePlayVisible, sync ? false : IsSupportReversePlayback());
    UpdateMappedValue(kReversePlayEnabled, true);
    UpdateMappedValue(kSequencePlayVisible, true);
    UpdateMappedValue(kSequencePlayEnabled, true);
    UpdateMappedValue(kPauseVisible, false);
    UpdateMappedValue(kPauseEnabled, false);
    UpdateMappedValue(kStopEnabled, true);
    UpdateMappedValue(kForwardFrameEnabled, false);
    UpdateMappedValue(kReverseFrameEnabled, false);

    if (CPlaybackMenuManager* menu = m_pMenuManager.data())
    {
        menu->SetActionVisiable(Action::ActionConvertPlay, sync ? false : IsSupportPlayConvert());
        menu->SetActionEnable(Action::ActionConvertPlay, true);
        UpdatePlaySpeedState();
        OfferPictureActions(*menu);
    }
}

void CBaseCameraPlaybackController::UpdateFrameState()
{
    if (m_pPlayback == nullptr || !m_pPlayback->IsFrame())
    {
        return;
    }
    const bool rev = m_pPlayback->IsReversePlaybacking();
    UpdateMappedValue(kReversePlayVisible, m_bSynchronize ? false : IsSupportReversePlayback());
    UpdateMappedValue(kReversePlayEnabled, true);
    UpdateMappedValue(kSequencePlayVisible, true);
    UpdateMappedValue(kSequencePlayEnabled, true);
    UpdateMappedValue(kPauseVisible, false);
    UpdateMappedValue(kPauseEnabled, false);
    UpdateMappedValue(kStopEnabled, true);
    UpdateMappedValue(kForwardFrameEnabled, !rev);
    UpdateMappedValue(kReverseFrameEnabled, rev);

    UpdatePlaySpeedState();

    if (CPlaybackMenuManager* menu = m_pMenuManager.data())
    {
        OfferPictureActions(*menu);
    }
}

void CBaseCameraPlaybackController::UpdateStopState()
{
    if (PlaysOrIsAboutTo(m_pPlayback))
    {
        return;
    }
    if (!m_pPlaybackWnd.isNull())
    {
        m_pPlaybackWnd->setUpdatesEnabled(true);
    }
    StopAllDisplayOnAnotherWindow();

    const bool enabled = m_pPlayback != nullptr && m_pPlayback->IsEnable();
    const bool sync = m_bSynchronize;
    const bool cloud = IsQuelt();
    UpdateMappedValue(kReversePlayVisible, sync ? false : IsSupportReversePlayback());
    UpdateMappedValue(kReversePlayEnabled, enabled);
    UpdateMappedValue(kSequencePlayVisible, true);
    UpdateMappedValue(kSequencePlayEnabled, enabled);
    UpdateMappedValue(kReverseFrameEnabled, false);
    UpdateMappedValue(kForwardFrameEnabled, false);
    UpdateMappedValue(kFastVisible, sync ? false : !cloud);
    UpdateMappedValue(kSlowVisible, sync ? false : !cloud);
    UpdateMappedValue(kPauseVisible, false);
    UpdateMappedValue(kPauseEnabled, false);
    UpdateMappedValue(kStopEnabled, false);
    UpdateMappedValue(kDynamicSupported, false);
    UpdateMappedValue(kTraversePlaneSupported, false);
    UpdateMappedValue(kIntrusionSupported, false);

    if (!m_pMenuManager.isNull())
    {
        m_pMenuManager->SetActionVisiable(Action::ActionConvertPlay, sync ? false : IsSupportPlayConvert());
        m_pMenuManager->SetActionEnable(Action::ActionConvertPlay, enabled);
        UpdatePlaySpeedState();
        if (CPlaybackMenuManager* menu = m_pMenuManager.data())
        {
            SetEnabled(*menu,
                       {Action::ActionDigitalZoom, Action::ActionTemperatureDisplay, Action::ActionQuickAddTag,
                        Action::ActionCustomAddTag, Action::ActionPrecisePosition, Action::ActionSnapshot,
                        Action::ActionOtherSnapshot, Action::ActionCustomSnapshot, Action::ActionPrintSnapshot,
                        Action::ActionEmailSnapshot, Action::ActionRecord},
                       false);
        }
        UpdateMappedValue(kSoundEnabled, false);
        if (CPlaybackMenuManager* menu = m_pMenuManager.data())
        {
            SetEnabled(*menu,
                       {Action::ActionSwitchChannel, Action::ActionFishEyeExpansion, Action::ActionKestrovaExpand},
                       false);
            if (menu->isVisible())
            {
                menu->hide();
            }
        }
    }

    m_pOSDTimer->stop();
}

void CBaseCameraPlaybackController::UpdateAutoPauseState()
{
    if (!m_bSynchronize)
    {
        return;
    }
    UpdateMappedValue(kReversePlayVisible, false);
    UpdateMappedValue(kSequencePlayVisible, false);
    UpdateMappedValue(kPauseVisible, false);
    UpdateMappedValue(kStopEnabled, true);
    SetVisible(m_pMenuManager, Action::ActionConvertPlay, false);
}

void CBaseCameraPlaybackController::UpdateStartSyncState()
{
    UpdateMappedValue(kReversePlayVisible, false);
    UpdateMappedValue(kSequencePlayVisible, !PlaysOrIsAboutTo(m_pPlayback));
    UpdateMappedValue(kPauseVisible, false);
    UpdateMappedValue(kReverseFrameVisible, false);
    UpdateMappedValue(kForwardFrameVisible, false);

    if (!m_pMenuManager.isNull())
    {
        UpdatePlaySpeedState();
        SetEnabled(m_pMenuManager, Action::ActionFishEyeExpansion, false);
        SetEnabled(m_pMenuManager, Action::ActionKestrovaExpand, false);
    }
}

void CBaseCameraPlaybackController::UpdateStopSyncState()
{
    const Rekmo::CPlaybackCamera* playback = m_pPlayback;
    if (playback != nullptr && playback->IsFrame())
    {
        UpdateFrameState();
    }
    else if (playback != nullptr && playback->IsPause())
    {
        UpdateManualPauseState();
    }
    else if (playback != nullptr && playback->IsPlaybacking())
    {
        UpdateStartPlayState();
    }
    else if (playback != nullptr && playback->IsAbortToPlayback())
    {
        UpdateAboutToStartPlay();
    }
    else if (playback != nullptr && playback->IsEnable())
    {
        UpdateReadyPlayState();
    }
    else
    {
        UpdateInitState();
    }
    UpdateMappedValue(kReversePlayVisible, IsSupportReversePlayback());
    UpdateMappedValue(kForwardFrameVisible, !m_bSynchronize);

    if (!m_pMenuManager.isNull())
    {
        UpdatePlaySpeedState();
        SetEnabled(m_pMenuManager, Action::ActionFishEyeExpansion, true);
        SetEnabled(m_pMenuManager, Action::ActionKestrovaExpand, true);
    }
}

void CBaseCameraPlaybackController::UpdatePlaySpeedState()
{
    if (m_pPlayback == nullptr || !m_pPlayback->IsPlaybacking())
    {
        UpdateMappedValue(kFastEnabled, false);
        UpdateMappedValue(kSlowEnabled, false);
        return;
    }
    const bool shown = m_bSynchronize ? false : !IsQuelt();
    UpdateMappedValue(kFastVisible, shown);
    UpdateMappedValue(kSlowVisible, shown);
    if (m_pPlayback->IsFrame() || m_pPlayback->IsPause())
    {
        UpdateMappedValue(kFastEnabled, false);
        UpdateMappedValue(kSlowEnabled, false);
        return;
    }
    // A cloud playback only ever loses Fast or Slow here: its speed changes give neither back.
    const int speed = m_pPlayback->GetPlaybackSpeed();
    if (speed == kFastestSpeed)
    {
        UpdateMappedValue(kFastEnabled, false);
        if (!m_bQueltPlayback)
        {
            UpdateMappedValue(kSlowEnabled, true);
        }
    }
    else if (speed == kSlowestSpeed)
    {
        if (!m_bQueltPlayback)
        {
            UpdateMappedValue(kFastEnabled, true);
        }
        UpdateMappedValue(kSlowEnabled, false);
    }
    else if (!m_bQueltPlayback)
    {
        UpdateMappedValue(kFastEnabled, true);
        UpdateMappedValue(kSlowEnabled, true);
    }
}

void CBaseCameraPlaybackController::UpdateSwitchPlayState()
{
    CPlaybackMenuManager* menu = m_pMenuManager.data();
    if (menu == nullptr)
    {
        return;
    }
    menu->SetActionVisiable(Action::ActionTagControl, IsSupportLabel());
    bool editable = m_pPlayback != nullptr && m_pPlayback->IsPlaybacking();
    if (editable)
    {
        // Tags cannot be written into network-storage files whose stream comes from the NAS.
        const Rekmo::CPlaybackFile* file = m_pPlayback->GetCurPlayFile();
        editable = file == nullptr || !(file->GetFileKind() == Rekmo::CPlaybackFile::FILE_KIND_NAS_CONTINUOUS &&
                                        m_pPlayback->IsGetStreamFromNAS());
    }
    menu->SetActionEnable(Action::ActionTagControl, true);
    menu->SetActionEnable(Action::ActionEditTag, true);
    menu->SetActionEnable(Action::ActionQuickAddTag, editable);
    menu->SetActionEnable(Action::ActionCustomAddTag, editable);
}
} // namespace OxelPlayWindow
