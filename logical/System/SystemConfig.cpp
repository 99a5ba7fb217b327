#include "logical/System/SystemConfig.h"

#include "logical/System/DatabaseSession/AlarmSoundSession.h"
#include "logical/System/DatabaseSession/SessionTransaction.h"
#include "logical/System/DatabaseSession/SystemSession.h"

#include <Journal/Reset.h>
#include <Tamber/MessageLoop.h>

#include <algorithm>
#include <atomic>

namespace tessel
{
namespace
{
constexpr std::size_t kMaxPathLength = 260;
constexpr std::size_t kTimeLength = 8; // "hh:mm:ss"

// Written by the start-up before other threads read them; atomic all the same.
std::atomic<unsigned short> g_runtimeNginxPort{0};
std::atomic<int> g_runtimeObrinCMSPort{0};
std::atomic<int> g_runtimeObrinAMSPort{0};
// Tests that run one after another in one process each start before any port is known.
const bool g_runtimePortsReset = (Journal::AtResetState(
                                      []
                                      {
                                          g_runtimeNginxPort = 0;
                                          g_runtimeObrinCMSPort = 0;
                                          g_runtimeObrinAMSPort = 0;
                                      }),
                                  true);

bool SetText(std::string& field, const std::string& text, std::size_t maxLength)
{
    if (text.size() > maxLength)
    {
        return false;
    }
    field = text;
    return true;
}

bool SetTime(std::string& field, const std::string& time)
{
    if (time.size() != kTimeLength)
    {
        return false;
    }
    field = time;
    return true;
}

bool SetInRange(unsigned int& field, unsigned int value, unsigned int low, unsigned int high)
{
    if (value < low || value > high)
    {
        return false;
    }
    field = value;
    return true;
}

// Kinds of ISystemConfigObserver::Param.
enum NotifyKind
{
    KIND_DISPLAY_SCALE = 0,
    KIND_COM_JOYSTICK = 1,
    KIND_TOOLBAR = 2,
    KIND_FLIP_ALARM_PIC = 3,
    KIND_UPGRADE_SERVER = 4,
};
} // namespace

CSystemConfig::CSystemConfig() : m_saved(m_current) {}

CSystemConfig::~CSystemConfig()
{
    // Notifications still queued must not reach a destroyed object.
    m_factory.RevokeAll();
}

unsigned short CSystemConfig::GetRuntimeNginxPort() const
{
    return g_runtimeNginxPort.load();
}

int CSystemConfig::GetRuntimeObrinCMSPort() const
{
    return g_runtimeObrinCMSPort.load();
}

int CSystemConfig::GetRuntimeObrinAMSPort() const
{
    return g_runtimeObrinAMSPort.load();
}

bool CSystemConfig::RegisterObserver(ISystemConfigObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CSystemConfig::AsyncUnregisterObserver(ISystemConfigObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CSystemConfig::SyncUnregisterObserver(ISystemConfigObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

bool CSystemConfig::SetLogRetentionTime(unsigned int days)
{
    m_current.uiLogRetentionTime = days;
    return true;
}

bool CSystemConfig::SetDisplayScale(DisplayScale scale)
{
    m_current.eDisplayScale = scale;
    return true;
}

bool CSystemConfig::SetInstantPlaybackTime(unsigned int time)
{
    m_current.uiInstantPlaybackTime = time;
    return true;
}

bool CSystemConfig::SetNetworkPerfor(NetworkPerformance level)
{
    m_current.eNetworkPerformance = level;
    return true;
}

bool CSystemConfig::SetPlayPerfor(PlayPerformance level)
{
    m_current.ePlayPerformance = level;
    return true;
}

bool CSystemConfig::SetEnableToolBar(bool enable)
{
    m_current.bEnableToolBar = enable;
    return true;
}

bool CSystemConfig::SetEnableAutoLogin(bool enable)
{
    m_current.bEnableAutoLogin = enable;
    return true;
}

bool CSystemConfig::SetPlaybackPriority(PlaybackPriority priority)
{
    m_current.ePlaybackPriority = priority;
    return true;
}

bool CSystemConfig::SetResumePreview(bool enable)
{
    m_current.bEnableResumePreview = enable;
    return true;
}

bool CSystemConfig::SetAutoChangeStreamType(bool enable)
{
    m_current.bEnableAutoChangeStreamType = enable;
    return true;
}

bool CSystemConfig::SetAutoSyncTime(bool enable)
{
    m_current.bEnableAutoSyncTime = enable;
    return true;
}

bool CSystemConfig::SetCOMJoystick(COMJoystick port)
{
    m_current.eCOMJoystick = port;
    return true;
}

bool CSystemConfig::SetSnapshotPicType(SnapshotPicType type)
{
    m_current.eSnapshotPicType = type;
    return true;
}

bool CSystemConfig::SetEnableHighlightShow(bool enable)
{
    m_current.bEnableHighlightShow = enable;
    return true;
}

bool CSystemConfig::SetEnableATMOSD(bool enable)
{
    m_current.bEnableATMOSD = enable;
    return true;
}

bool CSystemConfig::SetEnableRuleShow(bool enable)
{
    m_current.bEnableRuleShow = enable;
    return true;
}

bool CSystemConfig::SetEnableTemperatureInfor(bool enable)
{
    m_current.bEnableTemperatureInfor = enable;
    return true;
}

bool CSystemConfig::SetEnableFlipAlarmPic(bool enable)
{
    m_current.bEnableAlarmPicFlip = enable;
    return true;
}

bool CSystemConfig::SetEnableDisconnectMultiStreams(bool enable)
{
    m_current.bEnableDisconnectMultiStreams = enable;
    return true;
}

bool CSystemConfig::SetEnablePasswordSafeTip(bool enable)
{
    m_current.bEnablePwdSafeTip = enable;
    return true;
}

bool CSystemConfig::SetPlaybackDefaultStreamType(PlaybackDefaultStreamType type)
{
    m_current.ePlaybackDefaultStreamType = type;
    return true;
}

bool CSystemConfig::SetEnableWheelControlZoom(bool enable)
{
    m_current.bEnableWheelControlZoom = enable;
    return true;
}

bool CSystemConfig::SetEnableWebService(bool enable)
{
    m_current.bEnableWebService = enable;
    return true;
}

bool CSystemConfig::SetApplicationMaximizationType(ApplicationMaximizationType type)
{
    m_current.eApplicationMaximizationType = type;
    return true;
}

bool CSystemConfig::SetDowmloadFileMode(DownloadFileMode mode)
{
    m_current.eDownloadFileMode = mode;
    return true;
}

bool CSystemConfig::SetStreamOffset(StreamOffset offset)
{
    m_current.eStreamOffset = offset;
    return true;
}

bool CSystemConfig::SetEnableHardDecode(bool enable)
{
    m_current.bEnableHardDecode = enable;
    return true;
}

bool CSystemConfig::SetOnlyPlayVCAInVCAPlayBack(bool enable)
{
    m_current.bOnlyPlayVCAInVCAPlayBack = enable;
    return true;
}

bool CSystemConfig::SetEnablePreviewAfterMinimized(bool enable)
{
    m_current.bEnablePreviewAfterMinimized = enable;
    return true;
}

bool CSystemConfig::SetEnableAlarmVoice(bool enable)
{
    m_current.bEnableAlarmVoice = enable;
    return true;
}

bool CSystemConfig::SetEmailEmptyPromateError(bool enable)
{
    m_current.bEmailEmptyInfo = enable;
    return true;
}

bool CSystemConfig::SetSearchFileCameraMode(SearchFileCameraMode mode)
{
    m_current.eSearchFileCameraMode = mode;
    return true;
}

bool CSystemConfig::SetEnablePlayBackFrameExtraction(bool enable)
{
    m_current.bEnablePlayBackFrameExtraction = enable;
    return true;
}

bool CSystemConfig::SetCardReaderType(CardReaderType type)
{
    m_current.eCardReaderType = type;
    return true;
}

bool CSystemConfig::SetAutoSyncEvent(bool enable)
{
    m_current.bEnableAutoSyncEvent = enable;
    return true;
}

bool CSystemConfig::SetSyncTime(const std::string& time)
{
    return SetTime(m_current.strSyncTime, time);
}

bool CSystemConfig::SetSyncEventTime(const std::string& time)
{
    return SetTime(m_current.strSyncEventTime, time);
}

bool CSystemConfig::SetVideoSavedPath(const std::string& path)
{
    return SetText(m_current.strVideoSavedPath, path, kMaxPathLength);
}

bool CSystemConfig::SetCaptureSavedPath(const std::string& path)
{
    return SetText(m_current.strPictureSavedPath, path, kMaxPathLength);
}

bool CSystemConfig::SetProfileSavedPath(const std::string& path)
{
    return SetText(m_current.strProfileSavedPath, path, kMaxPathLength);
}

bool CSystemConfig::SetAlarmPicSavePath(const std::string& path)
{
    return SetText(m_current.strAlarmPicSavedPath, path, kMaxPathLength);
}

bool CSystemConfig::SetMotionSoundFile(const std::string& file)
{
    return SetText(m_current.strMotionSoundFile, file, kMaxPathLength);
}

bool CSystemConfig::SetVideoAbnormalSoundFile(const std::string& file)
{
    return SetText(m_current.strVideoAbnormalSoundFile, file, kMaxPathLength);
}

bool CSystemConfig::SetAlarmInputSoundFile(const std::string& file)
{
    return SetText(m_current.strAlarmInputSoundFile, file, kMaxPathLength);
}

bool CSystemConfig::SetDeviceAbnormalSoundFile(const std::string& file)
{
    return SetText(m_current.strDeviceAbnormalSoundFile, file, kMaxPathLength);
}

bool CSystemConfig::SetIntelAlarmSoundFile(const std::string& file)
{
    return SetText(m_current.strIntelAlarmSoundFile, file, kMaxPathLength);
}

bool CSystemConfig::SetCIDAlarmSoundFile(const std::string& file)
{
    return SetText(m_current.strCIDAlarmSoundFile, file, kMaxPathLength);
}

bool CSystemConfig::SetOtherAlarmSoundFile(const std::string& file)
{
    return SetText(m_current.strOtherAlarmSoundFile, file, kMaxPathLength);
}

bool CSystemConfig::SetACSAlarmSoundFile(const std::string& file)
{
    return SetText(m_current.strACSAlarmSoundFile, file, kMaxPathLength);
}

bool CSystemConfig::SetVideoIntercomCallRingFile(const std::string& file)
{
    return SetText(m_current.strCallRingSoundFile, file, kMaxPathLength);
}

bool CSystemConfig::SetVideoIntercomRingOutTime(unsigned int seconds)
{
    return SetInRange(m_current.uiRingOutTime, seconds, 15, 60);
}

bool CSystemConfig::SetVideoIntercomMaxCallTimeWithIndoor(unsigned int seconds)
{
    return SetInRange(m_current.uiCallTimeWithIndoor, seconds, 120, 600);
}

bool CSystemConfig::SetVideoIntercomMaxCallTimeWithOutdoor(unsigned int seconds)
{
    return SetInRange(m_current.uiCallTimeWithOutdoor, seconds, 90, 120);
}

void CSystemConfig::SetObrinCMSPort(int port)
{
    m_current.iObrinCMSPort = port;
}

void CSystemConfig::SetObrinAMSPort(int port)
{
    m_current.iObrinAMSPort = port;
}

void CSystemConfig::SetRemoteConfigurationNginxPort(unsigned short port)
{
    m_current.usRemoteConfigurationNginxPort = port;
}

void CSystemConfig::SetEnableDeviceAutoUpgrade(bool enable)
{
    m_current.bEnableDeviceAutoUpgrade = enable;
}

void CSystemConfig::SetUpgradeServerPort(unsigned short port)
{
    m_current.usUpgradeServerPort = port;
}

void CSystemConfig::SetInitiativePromptClientUpdate(bool enable)
{
    m_current.bInitiativePromptClientUpdate = enable;
}

void CSystemConfig::SetRuntimeNginxPort(unsigned short port) const
{
    g_runtimeNginxPort.store(port);
}

void CSystemConfig::SetRuntimeObrinCMSPort(int port)
{
    g_runtimeObrinCMSPort.store(port);
}

void CSystemConfig::SetRuntimeObrinAMSPort(int port)
{
    g_runtimeObrinAMSPort.store(port);
}

void CSystemConfig::GetAllAlarmSound(std::vector<SelfAlarmSound>& sounds) const
{
    sounds = m_currentSounds;
}

bool CSystemConfig::NewAlarmSound(unsigned int& id, const std::string& name, const std::string& file)
{
    SelfAlarmSound sound;
    sound.uiID = GetMaxSoundID() + 1;
    sound.strName = name;
    sound.strFile = file;
    m_currentSounds.push_back(sound);
    id = sound.uiID;
    return true;
}

unsigned int CSystemConfig::GetMaxSoundID() const
{
    unsigned int largest = 10;
    for (const SelfAlarmSound& sound : m_currentSounds)
    {
        largest = std::max(largest, sound.uiID);
    }
    return largest;
}

SelfAlarmSound* CSystemConfig::FindSound(unsigned int id)
{
    auto it = std::find_if(m_currentSounds.begin(), m_currentSounds.end(),
                           [id](const SelfAlarmSound& sound) { return sound.uiID == id; });
    return it != m_currentSounds.end() ? &*it : nullptr;
}

const SelfAlarmSound* CSystemConfig::FindSound(unsigned int id) const
{
    return const_cast<CSystemConfig*>(this)->FindSound(id);
}

bool CSystemConfig::SetAlarmSoundPath(unsigned int id, const std::string& file)
{
    SelfAlarmSound* sound = FindSound(id);
    if (sound == nullptr)
    {
        return false;
    }
    sound->strFile = file;
    return true;
}

bool CSystemConfig::SetAlarmSoundName(unsigned int id, const std::string& name)
{
    SelfAlarmSound* sound = FindSound(id);
    if (sound == nullptr)
    {
        return false;
    }
    sound->strName = name;
    return true;
}

bool CSystemConfig::GetAlarmSound(unsigned int id, SelfAlarmSound& sound) const
{
    const SelfAlarmSound* found = FindSound(id);
    if (found == nullptr)
    {
        return false;
    }
    sound = *found;
    return true;
}

bool CSystemConfig::RemoveAlarmSound(unsigned int id)
{
    const SelfAlarmSound* sound = FindSound(id);
    if (sound == nullptr)
    {
        return false;
    }
    m_currentSounds.erase(m_currentSounds.begin() + (sound - m_currentSounds.data()));
    return true;
}

bool CSystemConfig::ExistSameName(const std::string& name) const
{
    return std::any_of(m_currentSounds.begin(), m_currentSounds.end(),
                       [&name](const SelfAlarmSound& sound) { return sound.strName == name; });
}

bool CSystemConfig::IsAlarmSoundChanged() const
{
    if (m_currentSounds.size() != m_savedSounds.size())
    {
        return true;
    }
    for (const SelfAlarmSound& current : m_currentSounds)
    {
        bool matched = false;
        for (const SelfAlarmSound& saved : m_savedSounds)
        {
            if (saved.uiID != current.uiID)
            {
                continue;
            }
            if (saved.strFile != current.strFile || saved.strName != current.strName)
            {
                return true;
            }
            matched = true;
        }
        // A sound replaced by another of a new ID keeps the length: without this the change is lost.
        if (!matched)
        {
            return true;
        }
    }
    return false;
}

bool CSystemConfig::IsMotionSoundFileChanged() const
{
    return m_current.strMotionSoundFile != m_saved.strMotionSoundFile;
}

bool CSystemConfig::IsVideoAbnormalSoundChanged() const
{
    return m_current.strVideoAbnormalSoundFile != m_saved.strVideoAbnormalSoundFile;
}

bool CSystemConfig::IsAlarmInputSoundFileChanged() const
{
    return m_current.strAlarmInputSoundFile != m_saved.strAlarmInputSoundFile;
}

bool CSystemConfig::IsDeviceAbnormalSoundFileChanged() const
{
    return m_current.strDeviceAbnormalSoundFile != m_saved.strDeviceAbnormalSoundFile;
}

bool CSystemConfig::IsIntelAlarmSoundFileChanged() const
{
    return m_current.strIntelAlarmSoundFile != m_saved.strIntelAlarmSoundFile;
}

bool CSystemConfig::IsCIDAlarmSoundFileChanged() const
{
    return m_current.strCIDAlarmSoundFile != m_saved.strCIDAlarmSoundFile;
}

bool CSystemConfig::IsOtherAlarmSoundFileChanged() const
{
    return m_current.strOtherAlarmSoundFile != m_saved.strOtherAlarmSoundFile;
}

bool CSystemConfig::IsACSAlarmSoundFileChanged() const
{
    return m_current.strACSAlarmSoundFile != m_saved.strACSAlarmSoundFile;
}

void CSystemConfig::RestoreSoundParam()
{
    m_current.strMotionSoundFile = m_saved.strMotionSoundFile;
    m_current.strVideoAbnormalSoundFile = m_saved.strVideoAbnormalSoundFile;
    m_current.strAlarmInputSoundFile = m_saved.strAlarmInputSoundFile;
    m_current.strDeviceAbnormalSoundFile = m_saved.strDeviceAbnormalSoundFile;
    m_current.strIntelAlarmSoundFile = m_saved.strIntelAlarmSoundFile;
    m_current.strCIDAlarmSoundFile = m_saved.strCIDAlarmSoundFile;
    m_current.strOtherAlarmSoundFile = m_saved.strOtherAlarmSoundFile;
    m_current.strACSAlarmSoundFile = m_saved.strACSAlarmSoundFile;
    m_currentSounds = m_savedSounds;
}

void CSystemConfig::InitConfig()
{
    SystemSession::Query(m_current);
    m_saved = m_current;
    m_currentSounds.clear();
    AlarmSoundSession::Query(m_currentSounds);
    m_savedSounds = m_currentSounds;
}

void CSystemConfig::UninitConfig()
{
    m_currentSounds.clear();
    m_savedSounds.clear();
}

bool CSystemConfig::Save()
{
    bool ok = true;
    if (!SystemSession::IsSameRow(m_current, m_saved))
    {
        // Queued before the row is written; they run later on the notification thread.
        PostChangedKinds(m_current);
        ok = WriteInTransaction<SystemSession>([this] { return SystemSession::ClearAndInsert(m_current); });
        // Also after a failed write, so that only a further change writes again.
        m_saved = m_current;
    }
    if (IsAlarmSoundChanged())
    {
        ok = SaveAlarmSounds() && ok;
    }
    return ok;
}

bool CSystemConfig::SaveAlarmSounds()
{
    const bool ok = WriteInTransaction<AlarmSoundSession>(
        [this]
        {
            if (!AlarmSoundSession::Clear())
            {
                return false;
            }
            for (const SelfAlarmSound& sound : m_currentSounds)
            {
                if (!AlarmSoundSession::InsertAlarmSound(sound))
                {
                    return false;
                }
            }
            return true;
        });
    m_savedSounds = m_currentSounds;
    return ok;
}

void CSystemConfig::Default()
{
    const SystemParamStruct defaults;
    PostChangedKinds(defaults);
    m_current = defaults;
    m_saved = m_current;
    SystemSession::Remove();
    m_currentSounds.clear();
    m_savedSounds.clear();
    AlarmSoundSession::Clear();
}

void CSystemConfig::PostChangedKinds(const SystemParamStruct& next)
{
    const bool changed[] = {
        next.eDisplayScale != m_saved.eDisplayScale,
        next.eCOMJoystick != m_saved.eCOMJoystick,
        next.bEnableToolBar != m_saved.bEnableToolBar,
        next.bEnableAlarmPicFlip != m_saved.bEnableAlarmPicFlip,
        next.bEnableDeviceAutoUpgrade != m_saved.bEnableDeviceAutoUpgrade ||
            next.usUpgradeServerPort != m_saved.usUpgradeServerPort,
    };
    static_assert(sizeof(changed) / sizeof(changed[0]) == KIND_UPGRADE_SERVER + 1, "one entry per kind");
    for (int kind = KIND_DISPLAY_SCALE; kind <= KIND_UPGRADE_SERVER; ++kind)
    {
        if (changed[kind])
        {
            ISystemConfigObserver::Param param;
            param.iType = kind;
            AddToNotifyQueue(param);
        }
    }
}

void CSystemConfig::AddToNotifyQueue(const ISystemConfigObserver::Param& param)
{
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CSystemConfig::NotifyObserversEIT, param));
}

void CSystemConfig::NotifyObserversEIT(const ISystemConfigObserver::Param& param)
{
    m_observers.NotifyObservers(&ISystemConfigObserver::UpdateSystemConfigState, param);
}
} // namespace tessel
