/*
 * Answers questions about one camera from two sources: the settings held in memory and mirrored in
 * its database row, and the channel object it is bound to. A camera built from a row starts
 * without a channel; until AttachChannel binds one, the channel getters give neutral values. A
 * changed setting goes to the row first and into memory only when that write succeeded, the
 * sequence apart. One shared mutex covers the channel pointer and the name, while the enabled and
 * online flags are atomics. Channel reports reach observers directly, renames and key changes
 * through a posted task.
 */
#include "logical/Entity/Camera.h"

#include "logical/Device/NetworkDataHub.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/NodeCommon.h"
#include "logical/InterfaceSet.h"

#include <Tamber/Error.h>
#include <Tamber/Log.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Tamber/StringUtil.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <vector>

namespace tessel
{
namespace
{
constexpr const char* kLogCategory = "Entity";
// All bits set means that there is no ID. The SMSID, transcoder and door members start with the
// same value in the header.
constexpr unsigned int kNone = 0xFFFFFFFF;

using SharedLock = boost::shared_lock<boost::shared_mutex>;
using ExclusiveLock = boost::unique_lock<boost::shared_mutex>;

// Kinds of ICameraObserver::Param.
enum NotifyType
{
    NOTIFY_ENABLED = 0,
    NOTIFY_DISABLED = 1,
    NOTIFY_ONLINE = 2,
    NOTIFY_OFFLINE = 3,
    NOTIFY_RENAMED = 4,
    // From here the numbers part from ChannelState: state 4 goes out as 7 and state 5 as 8.
    // UpdateChannelState therefore maps case by case and must not pass the state number on as it
    // is.
    NOTIFY_PICTURE_CHANGED = 7,
    NOTIFY_OTHER = 8,
    NOTIFY_STREAM_KEY_CHANGED = 11
};

// Channel states of IAbstractChannelObserver::Param.
enum ChannelState
{
    STATE_ENABLED = 0,
    STATE_DISABLED = 1,
    STATE_ONLINE = 2,
    STATE_OFFLINE = 3,
    STATE_PICTURE_CHANGED = 4,
    STATE_OTHER = 5,
    // Has no counterpart in NotifyType, because a removal goes to the hub and not to the camera's
    // observers.
    STATE_REMOVED = 1000
};

// Sets the error that callers read after a false answer, so a setter can refuse a value in a
// single return statement.
bool Refuse()
{
    Tamber::Error::SetLastError(0, 3);
    return false;
}

// The column is written first; the value is taken only when the row took it, so memory never holds a
// value the next start would not find.
template <class T> bool StoreWhenChanged(T& field, T value, bool (*write)(T, unsigned int), unsigned int id)
{
    // An equal value counts as success without touching the row. Callers can't tell this from a
    // real change, so whatever they do after a true answer also happens for an unchanged value.
    if (value == field)
    {
        return true;
    }
    // The write comes before the assignment at the end. With the steps swapped, a failed write
    // would leave a value in memory that is gone after a restart.
    if (!write(value, id))
    {
        return NodeCommon::RefuseNotStored();
    }
    field = value;
    return true;
}

// Devices whose channels are keyed by channel ID rather than GUID.
bool IsKeyedByChannelID(Device::DeviceCategory category)
{
    return category == Device::TRANSPORT_THIRD_PARTY_DEVICE || category == Device::QUELT_DEVICE;
}
} // namespace

// Takes its three channel keys from the channel and binds it. With a null channel the keys keep
// their defaults, the channel ID being -1, and the camera stays unbound.
CCamera::CCamera(unsigned int id, const std::string& name, CGroup* group, IAbstractChannel* channel,
                 std::uint64_t sequence)
    : CEntity(id), CGroupElement(group), m_strName(name), m_uiSequence(sequence),
      m_pLock(std::make_unique<boost::shared_mutex>())
{
    // Passes the address of the pointer, not its value: m_pChannel is still null here and changes
    // with each bind and unbind. The mutex must exist by now, which the initializer list sees to.
    SetElementSource(&m_pChannel, m_pLock.get());
    if (channel != nullptr)
    {
        // Copies are kept because the channel can be given back while the camera object lives on.
        // GetChannelID, GetPluginID and GetChannelGUID read these copies, so they need neither the
        // channel nor the lock.
        m_iChannelID = channel->GetChannelID();
        m_strPluginID = channel->GetPluginID();
        m_strChannelGUID = channel->GetChannelGUID();
        BindChannelNTS(channel);
    }
}

// The values come from the row, so memory and row agree at the start and the stale mark of the
// transcoder ID stays false. Enabled and online are false until a channel is bound.
CCamera::CCamera(unsigned int id, const std::string& name, CGroup* group, int channelId, const std::string& pluginId,
                 Stream::StreamType streamType, Stream::StreamType playbackStreamType,
                 Stream::ProtocolType protocolType, Stream::PreviewMode previewMode, Stream::RotateType rotateType,
                 unsigned int smsId, unsigned int transcoderStreamIDInfoID, std::uint64_t sequence,
                 const std::string& channelGuid, Stream::QueltVideoClarity videoLevel, unsigned int doorId,
                 Stream::StreamProtocolType streamProtocolType, unsigned int streamTypeDisplay)
    : CEntity(id), CGroupElement(group), m_strName(name), m_strChannelGUID(channelGuid), m_iChannelID(channelId),
      m_strPluginID(pluginId), m_eStreamType(streamType), m_uiStreamTypeDisplay(streamTypeDisplay),
      m_ePlaybackStreamType(playbackStreamType), m_eRotateType(rotateType), m_eProtocolType(protocolType),
      m_ePreviewMode(previewMode), m_eStreamProtocolType(streamProtocolType), m_uiSMSID(smsId), m_uiSequence(sequence),
      m_uiTranscoderStreamIDInfoID(transcoderStreamIDInfoID), m_uiDoorID(doorId),
      m_pLock(std::make_unique<boost::shared_mutex>()), m_eVideoLevel(videoLevel)
{
    SetElementSource(&m_pChannel, m_pLock.get());
}

CCamera::~CCamera()
{
    // No notification may run on a camera that is going.
    m_factory.RevokeAll();
}

// Needs no lock: the string is set in the constructors only.
std::string CCamera::GetPluginID() const
{
    return m_strPluginID;
}

// Shows the pattern of the getters below: the shared lock keeps Invalid from taking the channel
// away between the null test and the call, while several readers may still run side by side.
int CCamera::GetStartAChanNo() const
{
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr ? m_pChannel->GetStartAChanNo() : -1;
}

// Binds a channel to a camera that has none, such as one rebuilt from its row. The exclusive lock
// makes the test and the binding one step, so of two callers at once just one can succeed.
bool CCamera::AttachChannel(IAbstractChannel* channel)
{
    ExclusiveLock lock(*m_pLock);
    // Tested before the argument, so a camera that is bound already answers a null channel with
    // error 3 too, while an unbound one answers it with a plain false.
    if (m_pChannel != nullptr)
    {
        return Refuse();
    }
    if (channel == nullptr)
    {
        return false;
    }
    BindChannelNTS(channel);
    return true;
}

// Passes three gates in turn: the range, the capability of the bound channel, and the write to the
// row. Memory changes after the last one.
bool CCamera::SetVideoLevel(Stream::QueltVideoClarity level)
{
    // Must come before the table lookup below, where the level serves as the array index.
    if (level < Stream::CLARITY_SMOOTH || level > Stream::CLARITY_SUPER_DEFINITION)
    {
        return Refuse();
    }
    // This call takes the node lock itself, so it has to be made while this thread doesn't hold
    // it.
    const IAbstractChannel::QueltChannelCapability capability = GetQueltChannelCapability();
    // The order follows the level numbers 0 to 3. Level 2, for instance, picks
    // bSupportHighDefinition; a change to the enumeration has to be matched here.
    const bool supported[] = {capability.bSupportSmooth, capability.bSupportBalance, capability.bSupportHighDefinition,
                              capability.bSupportSuperDefinition};
    if (!supported[level])
    {
        return Refuse();
    }
    if (!StoreWhenChanged(m_eVideoLevel, level, &CameraSession::UpdateVideoLevel, GetID()))
    {
        return false;
    }
    // Reached for an unchanged level as well, since the helper answers true for it.
    ResetTranscoderInMemory();
    return true;
}

// Copies the camera into a plain record under one shared lock, so the name and the channel's data
// belong to the same binding. The record holds values that the caller can keep after the channel
// is gone.
CameraStruct CCamera::ToStruct() const
{
    SharedLock lock(*m_pLock);
    CameraStruct record;
    record.strPluginID = m_strPluginID;
    record.uiGroupID = GetGroupID();
    record.strGroupName = GetGroupName();
    record.uiCameraID = GetID();
    record.strCameraName = m_strName;
    const IAbstractChannel* channel = m_pChannel;
    // Without a channel the record carries the plug-in ID, group, camera ID and name; the other
    // fields stay as CameraStruct creates them.
    if (channel == nullptr)
    {
        return record;
    }

    // Read from the channel itself: the node lock is held already.
    const Device::DeviceCategory category = channel->GetDeviceCategoty();
    const bool keyedById = IsKeyedByChannelID(category);
    // The two kinds of device fill different keys. One keyed by ID gets device ID and channel ID;
    // another gets the two GUIDs, with 0xFFFFFFFF as device ID and -1 as channel ID. A reader of
    // the record must pick the key by the category.
    record.uiDeviceID = keyedById ? channel->GetDeviceID() : kNone;
    record.iUserID = channel->GetUserID();
    record.strDeviceName = channel->GetDeviceName();
    record.eDeviceCategory = category;
    record.iCompanyType = channel->GetCompanyType();
    record.stLoginParam = channel->GetLoginParam();
    record.iDeviceType = channel->GetDeviceType();
    record.byCharEncodeType = channel->GetCharEncodeType();
    record.strSN = channel->GetSN();
    record.strIPAddress = channel->GetIPAddress();
    record.usPort = channel->GetPort();
    record.iStartAChanNo = channel->GetStartAChanNo();
    if (keyedById)
    {
        record.iChannelID = channel->GetChannelID();
        // Devices keyed by ID report the constant that is also the member's default; a value
        // stored with SetStreamTypeDisplay doesn't show up in their records.
        record.uiStreamTypeDisplay = 7;
    }
    else
    {
        record.strDeviceGUID = channel->GetDeviceGUID();
        record.strChannelGUID = channel->GetChannelGUID();
        record.iChannelID = -1;
        record.uiStreamTypeDisplay = m_uiStreamTypeDisplay;
    }
    record.iChannelType = channel->GetChannelType();
    record.iChannelNo = channel->GetChannelNo();
    record.eStreamType = m_eStreamType;
    record.ePlaybackStreamType = m_ePlaybackStreamType;
    record.eProtocolType = m_eProtocolType;
    record.ePreviewMode = m_ePreviewMode;
    record.eRotateType = m_eRotateType;
    record.eStreamProtocolType = m_eStreamProtocolType;
    // Relaxed order is enough, as each flag stands alone and no other data is published through
    // it.
    record.bEnable = m_bEnable.load(std::memory_order_relaxed);
    record.bOnline = m_bOnline.load(std::memory_order_relaxed);
    record.iStartDChanNo = channel->GetStartDChanNo();
    record.iTalkStartDChanNo = channel->GetTalkStartDChanNo();
    record.strStreamKey = channel->GetStreamKey();
    record.strStorageServerGUID = channel->GetStorageServerGUID();
    record.byCharEncode = channel->GetCharEncodeType();
    record.uiDoorID = m_uiDoorID;
    return record;
}

// Runs on the device layer's thread and takes no node lock of its own. The flags are set before
// the observers are called, so an observer that asks the camera back from its callback gets the
// new state.
void CCamera::UpdateChannelState(const IAbstractChannelObserver::Param& param)
{
    switch (param.iState)
    {
    case STATE_ENABLED:
        m_bEnable = true;
        NotifyState(NOTIFY_ENABLED);
        break;
    case STATE_DISABLED:
        m_bEnable = false;
        // A disabled camera counts as offline too, yet one notification goes out, the one for
        // disabling. After a later enable the camera stays offline until an online report arrives.
        m_bOnline = false;
        NotifyState(NOTIFY_DISABLED);
        break;
    case STATE_ONLINE:
        m_bOnline = true;
        NotifyState(NOTIFY_ONLINE);
        break;
    case STATE_OFFLINE:
        m_bOnline = false;
        NotifyState(NOTIFY_OFFLINE);
        break;
    case STATE_PICTURE_CHANGED:
        NotifyState(NOTIFY_PICTURE_CHANGED);
        break;
    case STATE_OTHER:
        NotifyState(NOTIFY_OTHER);
        break;
    case STATE_REMOVED:
    {
        // Both flags drop at once, so the camera reads as disabled in the time before the hub
        // removes it.
        m_bEnable = false;
        m_bOnline = false;
        // The hub removes the camera later, on the GUI thread.
        INetworkDataHub* hub = Tamber::CSingleton<CInterfaceSet>::Instance()->GetINetworkDataHub();
        if (hub != nullptr)
        {
            // Passes IDs, not the object. Removing the camera right here would lead to
            // GiveBackChannel, which may have to wait for the observer list that this very report
            // is holding.
            hub->DeleteCamera(GetGroupID(), GetID());
        }
        break;
    }
    default:
        break;
    }
}

// Takes the pointer out under the lock, so that later getters find no channel, and gives the copy
// back once the lock is released. A second call gets null from UnbindChannelNTS and has no channel
// to give back.
void CCamera::Invalid()
{
    InvalidHostGroup();
    IAbstractChannel* channel = nullptr;
    {
        ExclusiveLock lock(*m_pLock);
        channel = UnbindChannelNTS();
    }
    GiveBackChannel(channel);
}

std::string CCamera::GetCameraName() const
{
    SharedLock lock(*m_pLock);
    return m_strName;
}

// An invalid camera hides its stored value; the member itself is not changed. The next two getters
// work the same way.
unsigned int CCamera::GetSMSID() const
{
    return IsValid() ? m_uiSMSID : kNone;
}

std::uint64_t CCamera::GetSequence() const
{
    return IsValid() ? m_uiSequence : static_cast<std::uint64_t>(-1);
}

unsigned int CCamera::GetTranscoderStreamIDInfoID() const
{
    return IsValid() ? m_uiTranscoderStreamIDInfoID : kNone;
}

// A new stream type also makes the transcoder stream of the former one useless in memory, hence
// the reset after the write.
bool CCamera::SetStreamType(Stream::StreamType type)
{
    // Accepts 0 to 10 without 6: 5 and 7 pass, while 6, 11 and -1 are refused before the row is
    // touched.
    if (type < 0 || type > 10 || type == 6)
    {
        return Refuse();
    }
    if (!StoreWhenChanged(m_eStreamType, type, &CameraSession::UpdateStreamType, GetID()))
    {
        return false;
    }
    ResetTranscoderInMemory();
    return true;
}

bool CCamera::SetPlaybackStreamType(Stream::StreamType type)
{
    // Playback takes just two of the types that SetStreamType accepts for live streams.
    if (type != Stream::MAIN_STREAM && type != Stream::SUB_STREAM)
    {
        return Refuse();
    }
    if (!StoreWhenChanged(m_ePlaybackStreamType, type, &CameraSession::UpdatePlaybackStreamType, GetID()))
    {
        return false;
    }
    ResetTranscoderInMemory();
    return true;
}

bool CCamera::SetRotateType(Stream::RotateType type)
{
    if (type < Stream::ROTATE_NORMAL || type > Stream::ROTATE_RESERVE)
    {
        return Refuse();
    }
    return StoreWhenChanged(m_eRotateType, type, &CameraSession::UpdateRotateType, GetID());
}

bool CCamera::SetProtocolType(Stream::ProtocolType type)
{
    // Lists the accepted values one by one, so a protocol added to the enumeration is refused
    // until it gets its case here.
    switch (type)
    {
    case Stream::PROTOCOL_TCP:
    case Stream::PROTOCOL_UDP:
    case Stream::PROTOCOL_MCAST:
    case Stream::PROTOCOL_RTSP_OVER_HTTP:
    case Stream::PROTOCOL_HRUDP:
        break;
    default:
        return Refuse();
    }
    return StoreWhenChanged(m_eProtocolType, type, &CameraSession::UpdateProtocolType, GetID());
}

bool CCamera::SetStreamProtocolType(Stream::StreamProtocolType type)
{
    if (type != Stream::STREAM_PROTOCOL_PRIVATE && type != Stream::STREAM_PROTOCOL_RTSP)
    {
        return Refuse();
    }
    return StoreWhenChanged(m_eStreamProtocolType, type, &CameraSession::UpdateStreamProtocolType, GetID());
}

bool CCamera::SetPreviewMode(Stream::PreviewMode mode)
{
    if (mode != Stream::PREVIEW_NORMAL && mode != Stream::PREVIEW_DELAY)
    {
        return Refuse();
    }
    return StoreWhenChanged(m_ePreviewMode, mode, &CameraSession::UpdatePreviewMode, GetID());
}

bool CCamera::SetStreamTypeDisplay(unsigned int display)
{
    // Written without a comparison, so a call with the current value still costs a database write.
    if (!CameraSession::UpdateStreamTypeDisplay(display, GetID()))
    {
        return NodeCommon::RefuseNotStored();
    }
    m_uiStreamTypeDisplay = display;
    return true;
}

bool CCamera::SetSMSID(unsigned int smsId)
{
    return StoreWhenChanged(m_uiSMSID, smsId, &CameraSession::UpdateSMSID, GetID());
}

// Changes memory alone. The transcoder ID then reads as none for this session, while the row keeps
// the old one until SetTranscoderStreamIDInfoID writes again.
void CCamera::ResetTranscoderInMemory()
{
    // The mark is set only when an ID is dropped. A second reset finds none and leaves an earlier
    // mark standing, since the row is still out of step.
    if (m_uiTranscoderStreamIDInfoID != kNone)
    {
        m_bTranscoderRowStale = true;
    }
    m_uiTranscoderStreamIDInfoID = kNone;
}

// Example: row and memory hold 12, then SetStreamType resets memory to 0xFFFFFFFF and marks the
// row. A call with 0xFFFFFFFF equals memory but is written because of the mark; repeating it then
// touches nothing.
bool CCamera::SetTranscoderStreamIDInfoID(unsigned int transcoderId)
{
    // After an in-memory reset the row still holds the old ID, so the new value is written even when it
    // equals the reset one; otherwise the old ID would come back at the next start.
    if (transcoderId != m_uiTranscoderStreamIDInfoID || m_bTranscoderRowStale)
    {
        if (!CameraSession::UpdateTranscoderStreamIDInfoID(transcoderId, GetID()))
        {
            return NodeCommon::RefuseNotStored();
        }
        // Value and mark change only after the write succeeded, so a failed call can be repeated
        // and will write again.
        m_uiTranscoderStreamIDInfoID = transcoderId;
        m_bTranscoderRowStale = false;
    }
    return true;
}

bool CCamera::SetDoorID(unsigned int doorId)
{
    return StoreWhenChanged(m_uiDoorID, doorId, &CameraSession::UpdateDoorID, GetID());
}

// Renames the camera in row and memory, then tells the observers. An unchanged name gives true
// without a write or a notification.
bool CCamera::SetNickName(const std::string& name)
{
    if (!IsValid())
    {
        return false;
    }
    {
        // Written under the lock, so that two renames at once leave memory and row alike.
        ExclusiveLock lock(*m_pLock);
        if (name == m_strName)
        {
            return true;
        }
        if (!CameraSession::UpdateName(name, GetID()))
        {
            return NodeCommon::RefuseNotStored();
        }
        m_strName = name;
    }
    // Reached for a real change only, and with the lock released. The new name travels in the
    // task, so the observer gets the name of this rename even if another follows before the task
    // runs.
    ICameraObserver::Param param;
    param.uiCameraID = GetID();
    param.iType = NOTIFY_RENAMED;
    param.strText = name;
    AddToNotifyQueue(param);
    return true;
}

// Builds the name from the bound channel: channel Gate on device North gives Gate_North.
bool CCamera::RefreshName()
{
    std::string name;
    {
        // The shared lock must end with this block. SetNickName takes the same mutex exclusively,
        // and asking for that while still holding it shared would block this thread for good.
        SharedLock lock(*m_pLock);
        if (m_pChannel == nullptr || !m_pChannel->IsNameUpdatable())
        {
            return false;
        }
        name = Tamber::StringUtil::StringEraseInvalidChar(m_pChannel->GetChannelName() + "_" +
                                                          m_pChannel->GetDeviceName());
    }
    return SetNickName(name);
}

// Moves the camera to another host group. CCameraGroup::AttachCamera relies on the answer: after
// false it takes the camera out of the new group again, so the former group must still be set
// then.
bool CCamera::SetGroup(CGroup* group)
{
    if (!IsValid())
    {
        return false;
    }
    if (group == nullptr)
    {
        return Refuse();
    }
    // As for the other nodes: back into its own group nothing is written, and a failed write keeps the group.
    if (GetGroupID() != group->GetID() && !CameraSession::UpdateGroupID(group->GetID(), GetID()))
    {
        return NodeCommon::RefuseNotStored();
    }
    // Also runs when the group ID is unchanged; only the write is skipped in that case.
    SetHostGroup(group);
    return true;
}

// The list position is handed out by CCameraGroup, which renumbers often. Keeping this in memory
// spares a row write for each camera that moves up or down.
bool CCamera::SetSequence(std::uint64_t sequence)
{
    if (!IsValid())
    {
        return false;
    }
    m_uiSequence = sequence;
    return true;
}

void CCamera::SaveSequence()
{
    CameraSession::UpdateSequence(m_uiSequence, GetID());
}

// Compares with the channel bound now, not with the stored keys. A camera without a channel
// therefore matches nothing, even if it was loaded with the same channel ID and plug-in ID.
bool CCamera::MatchChannel(const IAbstractChannel* channel) const
{
    if (channel == nullptr)
    {
        return false;
    }
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr && m_pChannel->GetChannelID() == channel->GetChannelID() &&
           m_pChannel->GetChannelGUID() == channel->GetChannelGUID() &&
           m_pChannel->GetPluginID() == channel->GetPluginID();
}

// The category is tested first, so for such a device the answer is true whatever m_bOnline holds.
bool CCamera::IsOnline() const
{
    // Transport devices of other makers report no channel state.
    return GetDeviceCategoty() == Device::TRANSPORT_THIRD_PARTY_DEVICE || m_bOnline.load(std::memory_order_relaxed);
}

int CCamera::GetChannelNo() const
{
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr ? m_pChannel->GetChannelNo() : -1;
}

// Answers 0 without a channel, unlike the channel numbers around it, which answer -1.
int CCamera::GetChannelType() const
{
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr ? m_pChannel->GetChannelType() : 0;
}

int CCamera::GetStartDChanNo() const
{
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr ? m_pChannel->GetStartDChanNo() : -1;
}

int CCamera::GetTalkStartDChanNo() const
{
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr ? m_pChannel->GetTalkStartDChanNo() : -1;
}

std::string CCamera::GetStorageServerGUID() const
{
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr ? m_pChannel->GetStorageServerGUID() : std::string();
}

// A shared lock is enough for this setter: it guards the pointer, which stays as it is, while the
// value lives in the channel. The other setters that pass through to the channel do the same.
bool CCamera::SetStorageServerGUID(const std::string& guid)
{
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr && m_pChannel->SetStorageServerGUID(guid);
}

std::string CCamera::GetStreamKey() const
{
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr ? m_pChannel->GetStreamKey() : std::string();
}

// Works in three steps: set the key on the own channel, notify, then pass it on. Without a
// channel, or when the own channel refuses the key, it stops with false and the other cameras are
// not touched.
bool CCamera::SetStreamKey(const std::string& key, bool propagate)
{
    if (!IsValid())
    {
        return false;
    }
    bool changed = false;
    {
        // Covers the channel calls only. Notifying and the walk over the other cameras, each of
        // which takes its own lock, come after it.
        SharedLock lock(*m_pLock);
        if (m_pChannel == nullptr)
        {
            return false;
        }
        if (m_pChannel->GetStreamKey() != key)
        {
            changed = true;
            if (!m_pChannel->SetStreamKey(key))
            {
                return false;
            }
        }
    }
    // Tells observers that the key changed but leaves the key itself out of the notification.
    if (changed)
    {
        ICameraObserver::Param param;
        param.uiCameraID = GetID();
        param.iType = NOTIFY_STREAM_KEY_CHANGED;
        AddToNotifyQueue(param);
    }
    // Runs even if the own key was equal already, so a repeated call can bring other cameras into
    // line.
    if (propagate)
    {
        std::vector<Tamber::CScopedRefptr<CCamera>> cameras;
        Tamber::CSingleton<CGroupManager>::Instance()->FindCamerasOfSameDevice(cameras, GetID());
        for (const Tamber::CScopedRefptr<CCamera>& camera : cameras)
        {
            // False stops the chain after one step; with true each camera would start the walk
            // over the device again. A failure here is logged and the rest still get the key, so
            // the caller sees true for its own camera.
            if (!camera->SetStreamKey(key, false))
            {
                TLOG_ERROR(kLogCategory, "Failed to SetStreamKey. Camera ID: [%d].", static_cast<int>(camera->GetID()));
            }
        }
    }
    return true;
}

IAbstractChannel::QueltChannelCapability CCamera::GetQueltChannelCapability() const
{
    SharedLock lock(*m_pLock);
    // A bound channel answers for itself; the values below apply to an unbound camera, and
    // SetVideoLevel consults them in that case.
    if (m_pChannel != nullptr)
    {
        return m_pChannel->GetQueltChannelCapability();
    }
    // No video level without a channel; the other abilities are not limited.
    IAbstractChannel::QueltChannelCapability capability;
    capability.bSupportPTZ = true;
    capability.bSupportTalk = true;
    capability.bSupportPlayback = true;
    capability.bSupportCapture = true;
    capability.bSupportDefence = true;
    return capability;
}

std::string CCamera::GetCapturePath() const
{
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr ? m_pChannel->GetCapturePath() : std::string();
}

bool CCamera::AsynCapture()
{
    if (!IsValid())
    {
        return false;
    }
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr && m_pChannel->AsynCapture();
}

IAbstractChannel::FECPlaceType CCamera::GetFECPlaceType() const
{
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr ? m_pChannel->GetFECPlaceType() : IAbstractChannel::FEC_PLACE_NONE;
}

// True means that a channel was there to receive the value.
bool CCamera::SetFECPlaceType(IAbstractChannel::FECPlaceType type)
{
    SharedLock lock(*m_pLock);
    if (m_pChannel == nullptr)
    {
        return false;
    }
    m_pChannel->SetFECPlaceType(type); // the channel's answer does not matter here
    return true;
}

IAbstractChannel::KestrovaPlayBackStruct CCamera::GetKestrovaPlayBackParam() const
{
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr ? m_pChannel->GetKestrovaPlayBackParam() : IAbstractChannel::KestrovaPlayBackStruct();
}

bool CCamera::SetKestrovaPlayBackParam(const IAbstractChannel::KestrovaPlayBackStruct& param)
{
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr && m_pChannel->SetKestrovaPlayBackParam(param);
}

IAbstractPTZ* CCamera::GetAbstractPTZ() const
{
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr ? m_pChannel->GetAbstractPTZ() : nullptr;
}

bool CCamera::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr && m_pChannel->GetEvent(action, type);
}

// Demands a valid camera, which GetEvent does not ask for.
bool CCamera::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    if (!IsValid())
    {
        return false;
    }
    SharedLock lock(*m_pLock);
    return m_pChannel != nullptr && m_pChannel->SetEvent(type, action);
}

bool CCamera::RegisterObserver(ICameraObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CCamera::AsyncUnregisterObserver(ICameraObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CCamera::SyncUnregisterObserver(ICameraObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

// Hands the parameters to another thread and returns. The task is made by m_factory, which ties it
// to this object: the destructor revokes what is still waiting.
void CCamera::AddToNotifyQueue(const ICameraObserver::Param& param)
{
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CCamera::NotifyObserversEIT, param));
}

// Uses the same observer list as NotifyState. An observer can thus be called on the notification
// thread and on the device layer's thread, and has to cope with both.
void CCamera::NotifyObserversEIT(const ICameraObserver::Param& param)
{
    m_observers.NotifyObservers(&ICameraObserver::UpdateCameraState, param);
}

// Expects a channel that isn't null and a camera without one; AttachChannel and the constructor
// test this first.
void CCamera::BindChannelNTS(IAbstractChannel* channel)
{
    m_pChannel = channel;
    channel->RegisterObserver(this);
    // Copies the channel's present state into the flags; from then on UpdateChannelState carries
    // them forward.
    m_bEnable = channel->IsEnable();
    m_bOnline = channel->IsOnline();
}

// Only cuts the pointer. The returned channel still has this camera as observer, so the result
// must go to GiveBackChannel and not be dropped.
IAbstractChannel* CCamera::UnbindChannelNTS()
{
    IAbstractChannel* channel = m_pChannel;
    m_pChannel = nullptr;
    return channel;
}

void CCamera::GiveBackChannel(IAbstractChannel* channel)
{
    if (channel == nullptr)
    {
        return;
    }
    // Leaves the observer list before the copy is destroyed, as the call needs a living channel.
    channel->UnregisterObserver(this);
    Tamber::CSingleton<CInterfaceSet>::Instance()->DestroyChannelCopy(channel);
}

// Calls the observers on the current thread, without the queue, so a slow observer holds up the
// device layer's report.
void CCamera::NotifyState(int type)
{
    ICameraObserver::Param param;
    param.uiCameraID = GetID();
    param.iType = type;
    m_observers.NotifyObservers(&ICameraObserver::UpdateCameraState, param);
}
} // namespace tessel
