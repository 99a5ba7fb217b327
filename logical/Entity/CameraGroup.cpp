/*
 * Keeps the cameras of one group twice, in a map by ID for lookup and in a list for their order,
 * and changes both together under one shared mutex. A camera's sequence is its index in the list,
 * so inserting or removing one renumbers those behind it. New cameras get their ID and row under a
 * mutex shared by the groups, taken after the container's lock. Deleting unlinks a camera,
 * releases its channel and removes its row, while detaching and attaching move a living camera
 * between groups. Changes are announced through the host group's queue.
 */
#include "logical/Entity/CameraGroup.h"

#include "logical/Common/ConvertUtil.h"
#include "logical/CustomConfig.h"
#include "logical/Device/AbstractQueltChannel.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DestroyEntityTask.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/QueltCamera.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Entity/GroupObserver.h>

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Tamber/StringUtil.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <algorithm>
#include <iterator>
#include <mutex>

namespace tessel
{
namespace
{
using SharedLock = boost::shared_lock<boost::shared_mutex>;
using ExclusiveLock = boost::unique_lock<boost::shared_mutex>;

// The largest value, so the minimum with the list's size turns it into the end of the list. In
// notifications it says that no position is given.
constexpr std::uint64_t kAppend = static_cast<std::uint64_t>(-1);
constexpr int kErrorBadArgument = 3;
constexpr int kErrorTreeFull = 201;
constexpr int kErrorAlreadyInGroup = 204;
constexpr int kErrorNoSuchCamera = 207;
constexpr int kErrorGroupFull = 212;
// The table could not give a new ID: its largest ID was unreadable, or the ID after it is in use here.
constexpr int kErrorNoNewID = 1;

// Meant for a return statement in functions that answer bool; those that answer a camera call it
// for the error code and return null themselves.
bool Refuse(int code)
{
    Tamber::Error::SetLastError(0, code);
    return false;
}

// New IDs are the table's largest ID plus one. Groups create cameras on several threads at once, so the
// largest ID is read and its row written under this one mutex, taken after a container's lock.
std::mutex& CameraTableIDMutex()
{
    // One mutex for the whole process, made at the first call. A mutex per group would let two
    // groups read the same largest ID and hand it out twice.
    static std::mutex mutex;
    return mutex;
}

// False when no ID can be handed out; the caller holds CameraTableIDMutex.
bool NextCameraID(unsigned int& id)
{
    // With 41 as the largest ID in the table the result is 42. Nothing is reserved by this, so the
    // mutex has to stay locked until the row with the new ID is written.
    unsigned int maxId = 0;
    if (!CameraSession::QueryMaxID(maxId))
    {
        return false;
    }
    id = maxId + 1;
    return true;
}

// Builds the same form as CCamera::RefreshName, so a later refresh of an unchanged channel finds
// an equal name and writes nothing.
std::string NameOf(const IAbstractChannel* channel)
{
    return Tamber::StringUtil::StringEraseInvalidChar(channel->GetChannelName() + "_" + channel->GetDeviceName());
}

// From the camera's stored values: the channel copy may go with a concurrent delete.
void InsertRow(const CCamera& camera, unsigned int groupId, bool cloud)
{
    // The list position is not set here; SaveOrders writes it later.
    CameraInfo row;
    row.uiID = camera.GetID();
    row.uiGroupID = groupId;
    StdStringToFixedText(row.szName, camera.GetCameraName());
    row.iChannelID = camera.GetChannelID();
    StdStringToFixedText(row.szPID, camera.GetPluginID());
    // LoadFromDB reads this mark to choose the class: 2 brings back a CQueltCamera, 0 a plain
    // CCamera.
    row.iIsSubsystem = cloud ? 2 : 0;
    // A cloud camera is found again by channel ID and plug-in ID, and LoadFromDB passes no GUID to
    // its constructor.
    if (!cloud)
    {
        StdStringToFixedText(row.szChannelGUID, camera.GetChannelGUID());
    }
    CameraSession::Insert(row);
}

// Compares with the keys stored in the camera, so it also works for one that was loaded from its
// row and has no channel yet. MatchChannel would answer false there.
bool SameChannelKey(const IAbstractChannel* channel, const CCamera& camera)
{
    return channel->GetChannelID() == camera.GetChannelID() && channel->GetPluginID() == camera.GetPluginID();
}

// A cloud channel is one of category 100 that is also a cloud channel object.
IAbstractQueltChannel* AsQueltChannel(IAbstractChannel* channel)
{
    // Null has two causes, another category or an object that isn't a cloud channel; the caller
    // makes a plain CCamera for both.
    return channel->GetDeviceCategoty() == Device::QUELT_DEVICE ? dynamic_cast<IAbstractQueltChannel*>(channel)
                                                                : nullptr;
}
} // namespace

CCameraGroup::CCameraGroup(CGroup* group) : m_pHostGroup(group), m_pLock(std::make_unique<boost::shared_mutex>()) {}

CCameraGroup::~CCameraGroup() = default;

// Rebuilds the group's cameras from their rows, without channels and without notifications. It
// fills the containers without taking m_pLock, so no other thread may use this object while it
// runs.
void CCameraGroup::LoadFromDB()
{
    std::vector<CameraInfo> rows;
    CameraSession::Query(rows, m_pHostGroup->GetID());
    std::uint64_t count = 0;
    for (const CameraInfo& row : rows)
    {
        const std::string name = FixedTextToStdString(row.szName);
        const std::string pluginId = FixedTextToStdString(row.szPID);
        CameraRef camera;
        // Both values give a plain camera. A row with a mark other than 0, 1 or 2 is skipped: it
        // stays in the table but has no camera here.
        if (row.iIsSubsystem == 0 || row.iIsSubsystem == 1)
        {
            camera = new CCamera(row.uiID, name, m_pHostGroup, row.iChannelID, pluginId, row.eStreamType,
                                 row.ePlaybackStreamType, row.eProtocolType, row.ePreviewMode, row.eRotateType,
                                 row.uiSMSID, row.uiTranscoderStreamIDInfoID, row.uiSequence,
                                 FixedTextToStdString(row.szChannelGUID), Stream::CLARITY_HIGH_DEFINITION, row.uiDoorID,
                                 row.eStreamProtocolType, row.uiStreamTypeDisplay);
        }
        else if (row.iIsSubsystem == 2)
        {
            camera = new CQueltCamera(row.uiID, name, m_pHostGroup, row.iChannelID, pluginId, row.eStreamType,
                                      row.ePlaybackStreamType, row.eProtocolType, row.eRotateType, row.uiSMSID,
                                      row.uiTranscoderStreamIDInfoID, row.uiSequence, row.eVideoLevel, row.uiDoorID,
                                      row.eStreamProtocolType, row.uiStreamTypeDisplay);
        }
        else
        {
            continue;
        }
        // Replaces the stored order by a count from 0, in the order the query returned the rows.
        // Stored values 4, 7 and 9 become 0, 1 and 2, which restores the rule that the sequence
        // equals the list index.
        camera->SetSequence(count);
        // For a repeated ID the map refuses the second camera. It is then left out of the list as
        // well and the count stands still, so map and list hold the same cameras and the numbers
        // have no gap.
        if (m_mapCameras.emplace(row.uiID, camera).second)
        {
            m_listCameras.push_back(camera);
            ++count;
        }
    }
}

// Asks two limits in turn, first that of this group and then that of the whole tree, each with its
// own error code.
bool CCameraGroup::HasEnoughSize()
{
    std::uint64_t count = 0;
    {
        SharedLock lock(*m_pLock);
        count = m_listCameras.size();
    }
    // The manager is asked without this container's lock: its lock comes first.
    if (count >= Tamber::CSingleton<CCustomConfig>::Instance()->GetMaxCameraCountOfGroup())
    {
        return Refuse(kErrorGroupFull);
    }
    if (Tamber::CSingleton<CGroupManager>::Instance()->IsCameraMaxCount())
    {
        return Refuse(kErrorTreeFull);
    }
    return true;
}

// Tests the arguments and limits and picks the camera class; MakeCamera does the work. The
// position is an index in the list, and one beyond the end means the end.
CCameraGroup::CameraRef CCameraGroup::CreateCamera(IAbstractChannel* channel, std::uint64_t position)
{
    if (channel == nullptr)
    {
        Refuse(kErrorBadArgument);
        return nullptr;
    }
    if (!HasEnoughSize())
    {
        return nullptr;
    }
    if (channel->GetDeviceCategoty() == Device::QUELT_DEVICE)
    {
        IAbstractQueltChannel* queltChannel = dynamic_cast<IAbstractQueltChannel*>(channel);
        // A channel that claims the cloud category without being a cloud channel object is refused
        // before anything is created.
        if (queltChannel == nullptr)
        {
            Refuse(kErrorBadArgument);
            return nullptr;
        }
        return MakeCamera(queltChannel, queltChannel, position);
    }
    return MakeCamera(channel, nullptr, position);
}

Tamber::CScopedRefptr<CQueltCamera> CCameraGroup::CreateCamera(IAbstractQueltChannel* channel, std::uint64_t position)
{
    if (channel == nullptr)
    {
        Refuse(kErrorBadArgument);
        return nullptr;
    }
    if (!HasEnoughSize())
    {
        return nullptr;
    }
    CameraRef camera = MakeCamera(channel, channel, position);
    // The cast holds because MakeCamera creates a CQueltCamera whenever its second argument isn't
    // null. A refused creation passes through as null, with the error set there.
    return Tamber::CScopedRefptr<CQueltCamera>(static_cast<CQueltCamera*>(camera.get()));
}

// Creates, links, stores and announces one camera. The first argument is the channel in its
// general form, the second is null for a plain camera and otherwise the same channel, and so
// decides the class.
CCameraGroup::CameraRef CCameraGroup::MakeCamera(IAbstractChannel* channel, IAbstractQueltChannel* queltChannel,
                                                 std::uint64_t position)
{
    // Declared out here but locked further down: it must be taken after the container's lock, yet
    // outlast it until the row is written.
    std::unique_lock<std::mutex> idLock(CameraTableIDMutex(), std::defer_lock);
    CameraRef camera;
    std::uint64_t sequence = 0;
    {
        ExclusiveLock lock(*m_pLock);
        for (const auto& entry : m_mapCameras)
        {
            // Asks for the bound channel of each camera, so the same channel can't enter the group
            // twice through this path.
            if (entry.second->MatchChannel(channel))
            {
                Refuse(kErrorAlreadyInGroup);
                return nullptr;
            }
        }
        idLock.lock();
        unsigned int id = 0;
        // The second test catches an ID that a camera in this group already uses though the table
        // doesn't show it. Going on would make the map refuse the new camera while the list took
        // it.
        if (!NextCameraID(id) || m_mapCameras.count(id) != 0)
        {
            Refuse(kErrorNoNewID);
            return nullptr;
        }
        // Limits the position to the end. In a list of 5, position 9 and kAppend both give 5;
        // position 2 stays 2 and the former 2 to 4 become 3 to 5.
        sequence = std::min<std::uint64_t>(position, m_listCameras.size());
        const std::string name = NameOf(channel);
        if (queltChannel != nullptr)
        {
            camera = new CQueltCamera(id, name, m_pHostGroup, queltChannel, sequence);
        }
        else
        {
            camera = new CCamera(id, name, m_pHostGroup, channel, sequence);
        }
        m_mapCameras.emplace(id, camera);
        m_listCameras.insert(std::next(m_listCameras.begin(), static_cast<std::ptrdiff_t>(sequence)), camera);
        // Starts one behind the new camera, which got its own number through the constructor.
        RenumberFromNTS(sequence + 1);
    }
    // The container is open to readers again, but the ID mutex is still held: the next creator
    // must see this row when it asks for the largest ID.
    InsertRow(*camera, m_pHostGroup->GetID(), queltChannel != nullptr);
    idLock.unlock();
    Post(IGroupObserver::CAMERA_ADDED, camera->GetID(), sequence);
    return camera;
}

// Creates what it can, one after the other at the end of the group. The answer is true even if
// some were refused, so the caller has to look at the IDs.
bool CCameraGroup::CreateCameras(std::vector<unsigned int>& ids, const std::vector<IAbstractChannel*>& channels)
{
    // Each place starts as no ID and lines up with the channel of the same index. If the first
    // channel gets camera 7, the second is null and the third is refused, the result is 7,
    // 0xFFFFFFFF, 0xFFFFFFFF.
    ids.assign(channels.size(), 0xFFFFFFFF);
    for (std::size_t i = 0; i < channels.size(); ++i)
    {
        if (channels[i] == nullptr)
        {
            continue;
        }
        CameraRef camera = CreateCamera(channels[i], kAppend);
        if (camera)
        {
            ids[i] = camera->GetID();
        }
    }
    return true;
}

// Makes the group match the given channels and their order. With cameras A, B, C and channels for
// C, X, A, it deletes B, creates X and ends with C, X, A numbered 0, 1, 2; the channels of C and A
// go into unused, as no new camera took them. An empty list of channels deletes all cameras.
bool CCameraGroup::CreateCamerasByChanOrder(std::vector<IAbstractChannel*>& unused,
                                            const std::vector<IAbstractChannel*>& channels)
{
    unused.clear();
    ExclusiveLock lock(*m_pLock);
    // The row changes up to Commit form one unit. No path between the two returns early, and a new
    // one would have to end the transaction first.
    CameraSession::Begin();

    std::vector<CameraRef> removed;
    for (auto it = m_listCameras.begin(); it != m_listCameras.end();)
    {
        const CCamera& camera = **it;
        const bool wanted = std::any_of(channels.begin(), channels.end(),
                                        [&camera](const IAbstractChannel* channel)
                                        { return channel != nullptr && SameChannelKey(channel, camera); });
        if (wanted)
        {
            ++it;
            continue;
        }
        m_mapCameras.erase(camera.GetID());
        // The copied reference keeps the camera alive after both containers dropped it, until the
        // loop below has dismantled it.
        removed.push_back(*it);
        it = m_listCameras.erase(it);
    }
    for (const CameraRef& camera : removed)
    {
        DeleteCameraNTS(camera);
    }

    // Taken after the container's lock, as in MakeCamera, and held to the end of the function.
    // Another group thus can't ask for the largest ID before the new rows are committed.
    std::lock_guard<std::mutex> idLock(CameraTableIDMutex());
    unsigned int maxId = 0;
    const bool haveMaxId = CameraSession::QueryMaxID(maxId);
    // The table is asked once; further IDs are counted on from there, which works because nobody
    // else can insert under this mutex.
    unsigned int nextId = maxId;
    std::list<CameraRef> ordered;
    bool stopped = false;
    for (IAbstractChannel* channel : channels)
    {
        if (channel == nullptr)
        {
            continue;
        }
        if (stopped)
        {
            unused.push_back(channel);
            continue;
        }
        auto found = std::find_if(m_listCameras.begin(), m_listCameras.end(),
                                  [channel](const CameraRef& camera) { return SameChannelKey(channel, *camera); });
        if (found != m_listCameras.end())
        {
            (*found)->SetNickName(channel->GetChannelName());
            // Moves the list node over without copying it. The camera leaves the search range, so
            // m_listCameras holds just those that no channel has reached yet.
            ordered.splice(ordered.end(), m_listCameras, found);
            unused.push_back(channel);
            continue;
        }
        // Tested before anything is created. If 43 would be next and a camera here has it already,
        // creation ends, and the cameras already placed keep their new order.
        if (!haveMaxId || m_mapCameras.count(nextId + 1) != 0)
        {
            // Map and list stay equal: this channel and the rest go back, the cameras not reached stay.
            Refuse(kErrorNoNewID);
            unused.push_back(channel);
            stopped = true;
            continue;
        }
        ++nextId;
        IAbstractQueltChannel* queltChannel = AsQueltChannel(channel);
        CameraRef camera;
        if (queltChannel != nullptr)
        {
            // The sequence given here is a placeholder; the true one follows from the renumbering
            // at the end, when the whole order is known.
            camera = new CQueltCamera(nextId, NameOf(channel), m_pHostGroup, queltChannel, kAppend);
        }
        else
        {
            camera = new CCamera(nextId, NameOf(channel), m_pHostGroup, channel, kAppend);
        }
        m_mapCameras.emplace(nextId, camera);
        ordered.push_back(camera);
        InsertRow(*camera, m_pHostGroup->GetID(), queltChannel != nullptr);
        // Announced without a position, because the final numbers don't exist yet.
        Post(IGroupObserver::CAMERA_ADDED, nextId, kAppend);
    }
    // Cameras no channel reached (after a stop, or a second camera of one channel) keep their order behind.
    ordered.splice(ordered.end(), m_listCameras);
    m_listCameras.swap(ordered);
    // Must follow the swap, since it numbers m_listCameras.
    RenumberFromNTS(0);

    CameraSession::Commit();
    return !stopped;
}

// Dismantles one camera but leaves map and list alone, so the caller has to unlink it there. Some
// callers hold the container's lock during this, others have released it.
void CCameraGroup::DeleteCameraNTS(const CameraRef& camera)
{
    const unsigned int id = camera->GetID();
    // Gives the channel back first, so the camera receives no more reports while its row and the
    // object itself are on their way out.
    camera->Invalid();
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostDelayTask(new CDestroyEntityTask(camera.get()));
    CameraSession::Remove(id);
    Post(IGroupObserver::CAMERA_REMOVED, id, kAppend);
    Tamber::CSingleton<CInterfaceSet>::Instance()->AfterDeleteCamera(id);
}

// Unlinks the camera under the lock and dismantles it afterwards, so threads reading the group
// don't wait for the device layer and the database.
bool CCameraGroup::DeleteCamera(unsigned int cameraID)
{
    CameraRef camera;
    {
        ExclusiveLock lock(*m_pLock);
        auto found = m_mapCameras.find(cameraID);
        if (found == m_mapCameras.end())
        {
            return Refuse(kErrorNoSuchCamera);
        }
        // The reference is copied before the erase, which destroys the map entry it comes from.
        camera = found->second;
        m_mapCameras.erase(found);
        // The search finds the camera because map and list hold the same ones; RemoveNTS must not
        // be given the end of the list.
        RemoveNTS(std::find(m_listCameras.begin(), m_listCameras.end(), camera));
    }
    DeleteCameraNTS(camera);
    return true;
}

// Searches the stored keys and deletes the first match in list order. Finding none gives false
// without setting an error code, unlike DeleteCamera.
bool CCameraGroup::DeleteCameraByChannelGUID(const std::string& channelGuid, const std::string& pluginID)
{
    CameraRef camera;
    {
        ExclusiveLock lock(*m_pLock);
        auto found =
            std::find_if(m_listCameras.begin(), m_listCameras.end(),
                         [&](const CameraRef& candidate) {
                             return candidate->GetChannelGUID() == channelGuid && candidate->GetPluginID() == pluginID;
                         });
        if (found == m_listCameras.end())
        {
            return false;
        }
        camera = *found;
        m_mapCameras.erase(camera->GetID());
        RemoveNTS(found);
    }
    DeleteCameraNTS(camera);
    return true;
}

bool CCameraGroup::DeleteAllCameras()
{
    // Held for the whole loop, so no camera can be added between the deletions and the two clears.
    // The loop may walk the map itself, as DeleteCameraNTS doesn't change it.
    ExclusiveLock lock(*m_pLock);
    for (const auto& entry : m_mapCameras)
    {
        DeleteCameraNTS(entry.second);
    }
    m_mapCameras.clear();
    m_listCameras.clear();
    return true;
}

// Returns a counted reference, so the camera stays usable for the caller even if it is deleted
// from the group meanwhile. A missing one gives null without an error code.
CCameraGroup::CameraRef CCameraGroup::FindCameraByID(unsigned int cameraID) const
{
    SharedLock lock(*m_pLock);
    auto found = m_mapCameras.find(cameraID);
    return found != m_mapCameras.end() ? found->second : nullptr;
}

CCameraGroup::CameraRef CCameraGroup::FindCameraByIChannelGUID(const std::string& channelGuid,
                                                               const std::string& pluginID) const
{
    SharedLock lock(*m_pLock);
    for (const CameraRef& camera : m_listCameras)
    {
        if (camera->GetChannelGUID() == channelGuid && camera->GetPluginID() == pluginID)
        {
            return camera;
        }
    }
    return nullptr;
}

// Channel IDs are compared together with the plug-in ID, since another plug-in may use the same
// number.
CCameraGroup::CameraRef CCameraGroup::FindCameraByIChannelID(int channelID, const std::string& pluginID) const
{
    SharedLock lock(*m_pLock);
    for (const CameraRef& camera : m_listCameras)
    {
        if (camera->GetChannelID() == channelID && camera->GetPluginID() == pluginID)
        {
            return camera;
        }
    }
    return nullptr;
}

// Takes no lock, so the caller must hold the container's. Cameras without a bound channel are not
// found this way.
CCameraGroup::CameraRef CCameraGroup::FindCameraByChannelNTS(const IAbstractChannel* channel) const
{
    if (channel == nullptr)
    {
        return nullptr;
    }
    for (const auto& entry : m_mapCameras)
    {
        if (entry.second->MatchChannel(channel))
        {
            return entry.second;
        }
    }
    return nullptr;
}

// Gives a snapshot in list order. The caller can walk it without a lock, but the group may have
// changed by then.
bool CCameraGroup::GetAllCameras(std::vector<CameraRef>& cameras) const
{
    cameras.clear();
    SharedLock lock(*m_pLock);
    cameras.assign(m_listCameras.begin(), m_listCameras.end());
    return true;
}

std::uint64_t CCameraGroup::GetCurrentCameraCount() const
{
    SharedLock lock(*m_pLock);
    return m_mapCameras.size();
}

// First half of a move: the camera leaves this container but keeps its channel, its row and its
// host group, which AttachCamera of the target replaces. Null means that the ID isn't here.
CCameraGroup::CameraRef CCameraGroup::DetachCamera(unsigned int cameraID)
{
    CameraRef camera;
    {
        ExclusiveLock lock(*m_pLock);
        auto found = m_mapCameras.find(cameraID);
        if (found == m_mapCameras.end())
        {
            return nullptr;
        }
        camera = found->second;
        m_mapCameras.erase(found);
        RemoveNTS(std::find(m_listCameras.begin(), m_listCameras.end(), camera));
    }
    Post(IGroupObserver::CAMERA_REMOVED, cameraID, kAppend);
    return camera;
}

// Second half of a move: links the camera in first and then changes its group in the row, undoing
// the link if that fails.
bool CCameraGroup::AttachCamera(const CameraRef& camera, std::uint64_t position)
{
    if (!camera)
    {
        return Refuse(kErrorBadArgument);
    }
    std::uint64_t notified = kAppend;
    {
        ExclusiveLock lock(*m_pLock);
        // The map decides about duplicates before the list is touched, so a refusal leaves both as
        // they were.
        if (!m_mapCameras.emplace(camera->GetID(), camera).second)
        {
            return Refuse(kErrorAlreadyInGroup);
        }
        const std::uint64_t count = m_listCameras.size();
        const std::uint64_t at = std::min(position, count);
        // Observers get the real index, but a plain append stays kAppend. In a list of 4, position
        // 9 is inserted and announced as 4.
        if (position != kAppend)
        {
            notified = at;
        }
        m_listCameras.insert(std::next(m_listCameras.begin(), static_cast<std::ptrdiff_t>(at)), camera);
        // Starts at the camera itself, which still carries the number from its former group.
        RenumberFromNTS(at);
    }
    // Called with the lock released, as it writes to the database. The announcement waits for its
    // result, so a camera that has to leave again was not announced.
    if (!camera->SetGroup(m_pHostGroup))
    {
        // The row still names the former group, and so does the camera: it does not stay here either.
        ExclusiveLock lock(*m_pLock);
        m_mapCameras.erase(camera->GetID());
        RemoveNTS(std::find(m_listCameras.begin(), m_listCameras.end(), camera));
        return false;
    }
    Post(IGroupObserver::CAMERA_ADDED, camera->GetID(), notified);
    return true;
}

// Moves a camera within the list. The position counts in the order as it is after the move, and
// one beyond the end means last.
bool CCameraGroup::ChangeCameraOrder(unsigned int cameraID, std::uint64_t position)
{
    ExclusiveLock lock(*m_pLock);
    auto found = std::find_if(m_listCameras.begin(), m_listCameras.end(),
                              [cameraID](const CameraRef& camera) { return camera->GetID() == cameraID; });
    if (found == m_listCameras.end())
    {
        return Refuse(kErrorNoSuchCamera);
    }
    // Keeps the camera alive and reachable after the erase, which makes the iterator invalid.
    CameraRef camera = *found;
    if (camera->GetSequence() == position)
    {
        return true;
    }
    // Removed before the insertion, so the index refers to the remaining cameras. From A, B, C, D,
    // moving A to 2 leaves B, C, D and gives B, C, A, D.
    m_listCameras.erase(found);
    const std::uint64_t at = std::min<std::uint64_t>(position, m_listCameras.size());
    m_listCameras.insert(std::next(m_listCameras.begin(), static_cast<std::ptrdiff_t>(at)), camera);
    Post(IGroupObserver::CAMERA_MOVED, cameraID, at);
    // Renumbers from the front because the move can go either way, and the numbers between the old
    // and the new place shift.
    RenumberFromNTS(0);
    return true;
}

// Releases the channels and empties the containers but keeps the rows, so LoadFromDB can bring the
// cameras back. Unlike DeleteAllCameras it posts no removal.
void CCameraGroup::DetachAllChannels()
{
    ExclusiveLock lock(*m_pLock);
    for (const auto& entry : m_mapCameras)
    {
        entry.second->Invalid();
    }
    m_mapCameras.clear();
    m_listCameras.clear();
}

// Writes the current numbers, one update for each camera. Until this runs, an order changed by
// moving or inserting exists in memory only.
void CCameraGroup::SaveOrders() const
{
    SharedLock lock(*m_pLock);
    for (const CameraRef& camera : m_listCameras)
    {
        camera->SaveSequence();
    }
}

// Clears the reference to a SMSID in the cameras that use it, in their rows too. The shared lock
// suffices, as the cameras change but the containers don't.
void CCameraGroup::RemoveSMSID(unsigned int smsID) const
{
    SharedLock lock(*m_pLock);
    for (const auto& entry : m_mapCameras)
    {
        if (entry.second->GetSMSID() == smsID)
        {
            entry.second->SetSMSID(0xFFFFFFFF);
        }
    }
}

// Works through the bound channels, which hold this GUID; the camera's own row isn't involved.
void CCameraGroup::RemoveStorageServerID(const std::string& storageServerGuid) const
{
    SharedLock lock(*m_pLock);
    for (const auto& entry : m_mapCameras)
    {
        if (entry.second->GetStorageServerGUID() == storageServerGuid)
        {
            entry.second->SetStorageServerGUID(std::string());
        }
    }
}

// Restores the rule that sequence equals list index, from the given index to the end. The caller
// holds the container's lock exclusively and vouches for the numbers before that index.
void CCameraGroup::RenumberFromNTS(std::size_t index)
{
    // An index at the end is normal: after appending to 5 cameras MakeCamera passes 6 with 6 in
    // the list. Stepping an iterator further than the end would be undefined.
    if (index >= m_listCameras.size())
    {
        return;
    }
    auto it = std::next(m_listCameras.begin(), static_cast<std::ptrdiff_t>(index));
    for (std::size_t sequence = index; it != m_listCameras.end(); ++it, ++sequence)
    {
        (*it)->SetSequence(sequence);
    }
}

// Removes one camera from the list only; the map entry is the caller's part. The iterator must
// point to an element.
void CCameraGroup::RemoveNTS(std::list<CameraRef>::iterator it)
{
    // Measured before the erase, while the iterator is still good. Removing index 1 of 4 moves the
    // former 2 and 3 to 1 and 2, and index 0 needs no change.
    const std::size_t index = static_cast<std::size_t>(std::distance(m_listCameras.begin(), it));
    m_listCameras.erase(it);
    RenumberFromNTS(index);
}

// Puts one change into the host group's queue, so observers of the group hear of its cameras there
// and not from this container.
void CCameraGroup::Post(int kind, unsigned int cameraID, std::uint64_t sequence) const
{
    IGroupObserver::Param param;
    param.uiGroupID = m_pHostGroup->GetID();
    param.iType = kind;
    param.uiCameraID = cameraID;
    param.ullSequence = sequence;
    m_pHostGroup->AddToNotifyQueue(param);
}
} // namespace tessel
