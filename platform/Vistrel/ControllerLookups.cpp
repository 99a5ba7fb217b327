/*
 * Finds cameras, alarm inputs, regions and devices for the controller and hands out cached copies
 * made by the two managers. The getters by ID or device GUID go through Find, which reuses a copy
 * while its record exists and otherwise retires it and makes a new one. Searches by other
 * properties first resolve to such an ID or GUID. Retired copies stay alive until ReleaseRetired
 * or a full clear, so callers must have let go of them by then. The mutex is recursive because
 * these lookups nest.
 */
#include <Vistrel/ControllerLookups.h>
#include <Vistrel/SimHooks.h>

#include <PluginAPI/Device/AbstractNorvDevice.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>
#include <PluginAPI/Entity/TriggerMultiCameraActionStruct.h>
#include <PluginAPI/Plugin/IAlarmInput.h>
#include <PluginAPI/Plugin/ICamera.h>
#include <PluginAPI/Plugin/IGroupManager.h>
#include <PluginAPI/Plugin/IRegion.h>

#include <algorithm>

namespace Vistrel
{
namespace
{
// Gives numeric IDs the string key that the device cache needs for GUIDs, so one Cache type and
// one Find serve both: 12 becomes "12".
std::string KeyOf(unsigned int id)
{
    return std::to_string(id);
}

// Works by exclusion: a category not named here counts as one of the device manager's, so a new
// category is accepted unless it is added to the list.
bool IsNorvCategory(tessel::Device::DeviceCategory category)
{
    return category != tessel::Device::TRANSPORT_THIRD_PARTY_DEVICE && category != tessel::Device::QUELT_DEVICE &&
           category != tessel::Device::CATEGORY_NONE;
}
} // namespace

CControllerLookups::~CControllerLookups()
{
    Clear();
}

void CControllerLookups::SetGroupManager(tessel::IGroupManager* groups)
{
    std::vector<Copy> copies;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        // Setting the same manager again must keep the caches, since callers may hold pointers
        // into them.
        if (groups == m_pGroups)
        {
            return;
        }
        // Empties all four caches and the retired list, devices included; they fill again on
        // demand.
        ClearLocked(copies);
        m_pGroups = groups;
    }
    // The release functions captured the former manager, so it must still exist until this
    // returns. Pointers handed out before are dead afterwards.
    Run(copies);
}

void CControllerLookups::SetNorvDeviceManager(tessel::IAbstractNorvDeviceManager* norv)
{
    std::vector<Copy> copies;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (norv == m_pNorv)
        {
            return;
        }
        // Only devices come from this manager; cameras, alarm inputs and regions belong to the
        // group manager and stay cached.
        for (auto& entry : m_devices)
        {
            copies.push_back(std::move(entry.second));
        }
        m_devices.clear();
        m_pNorv = norv;
    }
    Run(copies);
}

tessel::IAbstractNorvDeviceManager* CControllerLookups::GetNorvDeviceManager() const
{
    // The lock covers reading the pointer, not the caller's later use of it.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_pNorv;
}

int CControllerLookups::AlarmTypeToEventType(int alarmType) const
{
    int eventType = tessel::Event::EVENT_NONE;
    // The hook's output counts only if it returns true; an alarm type it does not map gives
    // EVENT_NONE.
    return VistrelSim::Hooks::EventTypeOfAlarmType(alarmType, eventType) ? eventType : tessel::Event::EVENT_NONE;
}

// Sweep calls a copy of the callback after unlocking, so the former one may still be called once
// after this returns.
void CControllerLookups::SetRetiredCallback(std::function<void()> callback)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_fnRetired = std::move(callback);
}

// Shared path of the cached getters. still tells whether the record behind a copy exists, make
// creates a copy or returns null, and release destroys one. A cache must be used with one T only,
// because the stored pointer is cast back without a check.
template <class T, class Still, class Make, class Release>
T* CControllerLookups::Find(Cache& cache, const std::string& key, Still still, Make make, Release release)
{
    bool retired = false;
    T* found = nullptr;
    std::function<void()> notify;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto it = cache.find(key);
        if (it != cache.end())
        {
            if (still(static_cast<T*>(it->second.pObject)))
            {
                return static_cast<T*>(it->second.pObject);
            }
            // Retired rather than destroyed, because a caller may still hold the pointer from an
            // earlier call.
            RetireLocked(cache, it, retired);
        }
        found = make();
        // A null result is not cached, so the next call for the same key tries again.
        if (found != nullptr)
        {
            // These functions outlive this call: Sweep runs the first and Run the second. They
            // hold still, release and found by value, so whatever still and release capture must
            // stay valid as long as the copy.
            cache[key] = Copy{found, [still, found]() { return still(found); }, [release, found]() { release(found); }};
        }
        notify = retired ? m_fnRetired : nullptr;
    }
    if (notify)
    {
        notify();
    }
    return found;
}

// The caller holds the mutex. The copy is moved out before the erase, which destroys the entry and
// makes the iterator invalid.
void CControllerLookups::RetireLocked(Cache& cache, Cache::iterator it, bool& retired)
{
    m_retired.push_back(std::move(it->second));
    cache.erase(it);
    retired = true;
}

tessel::ICamera* CControllerLookups::GetCamera(unsigned int cameraID)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    tessel::IGroupManager* groups = m_pGroups;
    // 0xFFFFFFFF stands for no camera, the value the searches below start from.
    if (groups == nullptr || cameraID == 0xFFFFFFFF)
    {
        return nullptr;
    }
    return Find<tessel::ICamera>(
        m_cameras, KeyOf(cameraID),
        [groups, cameraID](tessel::ICamera*)
        {
            tessel::CameraStruct record;
            // Only the record's existence counts; its contents are thrown away. A camera whose
            // record has changed but is still there keeps its copy.
            return groups->GetCameraStructByID(record, cameraID);
        },
        [groups, cameraID]() { return groups->CreateCameraCopy(cameraID); },
        [groups](tessel::ICamera* camera) { groups->DestroyCameraCopy(camera); });
}

// Goes through the groups in order and takes the first camera that matches in device GUID,
// category and channel number. cameraID is left untouched when the result is false.
bool CControllerLookups::GetCameraIDByDeviceAndChannelNo(const std::string& deviceGUID,
                                                         tessel::Device::DeviceCategory category, int channelNo,
                                                         unsigned int& cameraID) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_pGroups == nullptr)
    {
        return false;
    }
    std::vector<tessel::GroupStruct> groups;
    if (!m_pGroups->GetAllGroupStructs(groups))
    {
        return false;
    }
    for (const auto& group : groups)
    {
        std::vector<tessel::CameraStruct> cameras;
        if (!m_pGroups->GetCameraStructsByGroupID(cameras, group.uiGroupID))
        {
            // A group whose cameras cannot be read is skipped, so the search may still succeed in
            // a later one.
            continue;
        }
        for (const auto& camera : cameras)
        {
            if (camera.strDeviceGUID == deviceGUID && camera.eDeviceCategory == category &&
                camera.iChannelNo == channelNo)
            {
                cameraID = camera.uiCameraID;
                return true;
            }
        }
    }
    return false;
}

tessel::ICamera* CControllerLookups::GetCameraByGuid(const std::string& channelGUID, const std::string& pluginID)
{
    unsigned int cameraID = 0xFFFFFFFF;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        std::vector<tessel::GroupStruct> groups;
        if (channelGUID.empty() || m_pGroups == nullptr || !m_pGroups->GetAllGroupStructs(groups))
        {
            return nullptr;
        }
        for (const auto& group : groups)
        {
            std::vector<tessel::CameraStruct> cameras;
            if (!m_pGroups->GetCameraStructsByGroupID(cameras, group.uiGroupID))
            {
                continue;
            }
            const auto found =
                std::find_if(cameras.begin(), cameras.end(),
                             [&](const tessel::CameraStruct& camera)
                             { return camera.strChannelGUID == channelGUID && camera.strPluginID == pluginID; });
            if (found != cameras.end())
            {
                cameraID = found->uiCameraID;
                // Leaves the loop over the groups, so the first match wins. With no match cameraID
                // keeps 0xFFFFFFFF and GetCamera returns null.
                break;
            }
        }
    }
    return GetCamera(cameraID);
}

tessel::ICamera* CControllerLookups::GetCameraByDeviceAndChannelNo(const std::string& deviceGUID,
                                                                   tessel::Device::DeviceCategory category,
                                                                   int channelNo)
{
    unsigned int cameraID = 0xFFFFFFFF;
    if (!GetCameraIDByDeviceAndChannelNo(deviceGUID, category, channelNo, cameraID))
    {
        return nullptr;
    }
    return GetCamera(cameraID);
}

tessel::IAlarmInput* CControllerLookups::GetAlarmInput(unsigned int alarmInputID)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    tessel::IGroupManager* groups = m_pGroups;
    if (groups == nullptr || alarmInputID == 0xFFFFFFFF)
    {
        return nullptr;
    }
    return Find<tessel::IAlarmInput>(
        m_alarmInputs, KeyOf(alarmInputID),
        [groups, alarmInputID](tessel::IAlarmInput*)
        {
            tessel::AlarmInputStruct record;
            return groups->GetAlarmInputStructByID(record, alarmInputID);
        },
        [groups, alarmInputID]() { return groups->CreateAlarmInputCopy(alarmInputID); },
        [groups](tessel::IAlarmInput* input) { groups->DestroyAlarmInputCopy(input); });
}

// The caller must hold the mutex, since m_pGroups is read here without locking.
bool CControllerLookups::FindRegionNode(const std::string& deviceGUID, tessel::Device::DeviceCategory category,
                                        unsigned int regionNo, unsigned int& regionID) const
{
    // Region records carry no device GUID: the copies do.
    std::vector<tessel::GroupStruct> groups;
    if (m_pGroups == nullptr || !m_pGroups->GetAllGroupStructs(groups))
    {
        return false;
    }
    for (const auto& group : groups)
    {
        std::vector<tessel::IRegion*> regions;
        if (!m_pGroups->CreateAllRegionCopys(regions, group.uiGroupID))
        {
            continue;
        }
        bool found = false;
        for (tessel::IRegion* region : regions)
        {
            // The loop goes on after a match because each copy in the list has to be destroyed.
            // With three regions and a match on the first, found stops further comparisons while
            // the other two are still released.
            if (!found && region->GetDeviceGUID() == deviceGUID && region->GetDeviceCategoty() == category &&
                region->GetRegionNo() == static_cast<int>(regionNo))
            {
                regionID = region->GetRegionID();
                found = true;
            }
            m_pGroups->DestroyRegionCopy(region);
        }
        if (found)
        {
            return true;
        }
    }
    return false;
}

tessel::IRegion* CControllerLookups::GetRegionByDeviceAndRegionNo(const std::string& deviceGUID,
                                                                  tessel::Device::DeviceCategory category,
                                                                  unsigned int regionNo)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    tessel::IGroupManager* groups = m_pGroups;
    unsigned int regionID = 0xFFFFFFFF;
    if (groups == nullptr || !FindRegionNode(deviceGUID, category, regionNo, regionID))
    {
        return nullptr;
    }
    // The mutex is held from the search to this call, so the group manager cannot be replaced in
    // between; GetRegion locks it a second time.
    return GetRegion(regionID);
}

tessel::IRegion* CControllerLookups::GetRegion(unsigned int regionID)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    tessel::IGroupManager* groups = m_pGroups;
    if (groups == nullptr || regionID == 0xFFFFFFFF)
    {
        return nullptr;
    }
    return Find<tessel::IRegion>(
        m_regions, KeyOf(regionID),
        [groups, regionID](tessel::IRegion*)
        {
            tessel::RegionStruct record;
            return groups->GetRegionStructByRegionID(record, regionID);
        },
        [groups, regionID]() { return groups->CreateRegionCopy(regionID); },
        [groups](tessel::IRegion* region) { groups->DestroyRegionCopy(region); });
}

bool CControllerLookups::GetRegionLinkedCameras(const std::string& deviceGUID, tessel::Device::DeviceCategory category,
                                                unsigned int regionNo, tessel::Event::EventType event,
                                                std::vector<unsigned int>& cameraIDs) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    unsigned int regionID = 0xFFFFFFFF;
    if (!FindRegionNode(deviceGUID, category, regionNo, regionID))
    {
        return false;
    }
    // A temporary copy outside the cache, destroyed below before returning. m_pGroups cannot be
    // null here, as FindRegionNode returns false without it.
    tessel::IRegion* region = m_pGroups->CreateRegionCopy(regionID);
    if (region == nullptr)
    {
        return false;
    }
    tessel::TriggerMultiCameraActionStruct action;
    const bool read = region->GetEvent(action, event);
    m_pGroups->DestroyRegionCopy(region);
    if (read)
    {
        // Replaces the caller's list rather than adding to it; on failure the list stays as it
        // was.
        cameraIDs = action.TriggerCameraIDs;
    }
    return read;
}

tessel::IAbstractDevice* CControllerLookups::GetDeviceByGUID(const std::string& deviceGUID)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    tessel::IAbstractNorvDeviceManager* norv = m_pNorv;
    if (norv == nullptr || deviceGUID.empty())
    {
        return nullptr;
    }
    return Find<tessel::IAbstractNorvDevice>(
        m_devices, deviceGUID,
        [norv, guid = deviceGUID](tessel::IAbstractNorvDevice*)
        {
            tessel::AbstractNorvDeviceStruct record;
            return norv->GetDeviceStructByGUID(record, guid);
        },
        [norv, &deviceGUID]() { return norv->CreateDeviceCopy(deviceGUID); },
        [norv](tessel::IAbstractNorvDevice* device) { norv->DestroyDeviceCopy(device); });
}

tessel::IAbstractDevice* CControllerLookups::GetDeviceByID(unsigned int deviceID,
                                                           tessel::Device::DeviceCategory category)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_pNorv == nullptr || !IsNorvCategory(category))
    {
        return nullptr;
    }
    std::vector<tessel::AbstractNorvDeviceStruct> devices;
    if (!m_pNorv->GetDeviceStructs(devices))
    {
        return nullptr;
    }
    // Both values must match: ID 5 in another category is passed over. The GUID found then leads
    // to the same cached copy that GetDeviceByGUID returns.
    auto it = std::find_if(devices.begin(), devices.end(),
                           [deviceID, category](const tessel::AbstractNorvDeviceStruct& device)
                           { return device.uiDeviceID == deviceID && device.eDeviceCategory == category; });
    return it == devices.end() ? nullptr : GetDeviceByGUID(it->strDeviceGUID);
}

// Retires each cached copy whose record is gone without waiting for a lookup to notice. It makes
// no replacements and destroys nothing.
void CControllerLookups::Sweep()
{
    bool retired = false;
    std::function<void()> notify;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        for (Cache* cache : {&m_cameras, &m_alarmInputs, &m_regions, &m_devices})
        {
            for (auto it = cache->begin(); it != cache->end();)
            {
                // Taken first, because RetireLocked erases the current entry and its iterator can
                // no longer be advanced.
                auto next = std::next(it);
                if (it->second.still && !it->second.still())
                {
                    RetireLocked(*cache, it, retired);
                }
                it = next;
            }
        }
        notify = retired ? m_fnRetired : nullptr;
    }
    // Called once per sweep, however many copies were retired, and after the lock is released so
    // the callback does not hold up other threads' lookups.
    if (notify)
    {
        notify();
    }
}

void CControllerLookups::ReleaseRetired()
{
    std::vector<Copy> copies;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        // The swap takes the whole list in one step; copies retired while these are being
        // destroyed wait for the next call.
        copies.swap(m_retired);
    }
    Run(copies);
}

// Moves the copies out for the caller to destroy after unlocking. Those retired earlier go too, so
// none is left bound to a manager that is being replaced.
void CControllerLookups::ClearLocked(std::vector<Copy>& out)
{
    for (Cache* cache : {&m_cameras, &m_alarmInputs, &m_regions, &m_devices})
    {
        for (auto& entry : *cache)
        {
            out.push_back(std::move(entry.second));
        }
        cache->clear();
    }
    for (auto& copy : m_retired)
    {
        out.push_back(std::move(copy));
    }
    m_retired.clear();
}

void CControllerLookups::Clear()
{
    std::vector<Copy> copies;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        ClearLocked(copies);
    }
    Run(copies);
}

void CControllerLookups::Run(std::vector<Copy>& copies)
{
    for (auto& copy : copies)
    {
        // Calling an empty std::function would throw, so a copy without a release function is just
        // dropped.
        if (copy.release)
        {
            copy.release();
        }
    }
    copies.clear();
}
} // namespace Vistrel
