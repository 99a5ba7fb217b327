/*
 * Keeps one owner's event settings in memory and writes changes through to the store. Bind loads
 * the settings and remembers the store weakly; Set, SetZone and Link then ask the store first and
 * touch m_data only once it has agreed. The readers answer from m_data alone, and one mutex guards
 * owner, store and data together.
 */
#include "plugins/SimDevicePlugin/SimEventSettings.h"

#include "plugins/SimDevicePlugin/SimDeviceStore.h"

namespace SimDevice
{
void CEventSettings::Bind(const std::string& owner, const std::shared_ptr<CSimDeviceStore>& store)
{
    // Loaded before the mutex is taken, so a slow store does not hold up readers. With a null
    // store the settings start empty.
    EventSettingsData kept;
    if (store && !store->LoadSettings(owner, kept))
    {
        kept = EventSettingsData();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strOwner = owner;
    m_store = store;
    m_data = std::move(kept);
}

bool CEventSettings::Read(int type, tessel::TriggerActionStruct& action) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_data.mapActions.find(type);
    if (found == m_data.mapActions.end())
    {
        return false;
    }
    action = found->second;
    return true;
}

bool CEventSettings::Set(int type, const tessel::TriggerActionStruct& action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::shared_ptr<CSimDeviceStore> store = m_store.lock();
    // The mutex stays locked during the store call, so concurrent changes reach store and memory
    // in the same order. It is not recursive: the store must not call back into this object.
    if (!store || !store->KeepAction(m_strOwner, type, action))
    {
        return false;
    }
    m_data.mapActions[type] = action;
    return true;
}

tessel::TriggerMultiCameraActionStruct CEventSettings::ReadZone(int type) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_data.mapZoneActions.find(type);
    return found != m_data.mapZoneActions.end() ? found->second : tessel::TriggerMultiCameraActionStruct();
}

bool CEventSettings::SetZone(int type, const tessel::TriggerMultiCameraActionStruct& action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::shared_ptr<CSimDeviceStore> store = m_store.lock();
    if (!store || !store->KeepZoneAction(m_strOwner, type, action))
    {
        return false;
    }
    m_data.mapZoneActions[type] = action;
    return true;
}

bool CEventSettings::Link(const std::vector<int>& codes, bool link)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Works on a copy so that a refusal leaves the old set whole: {1, 2} with codes {2, 3} linked
    // becomes {1, 2, 3}. Unlinking an absent code is no error.
    std::set<int> linked = m_data.setLinkedCodes;
    for (const int code : codes)
    {
        if (link)
        {
            linked.insert(code);
        }
        else
        {
            linked.erase(code);
        }
    }
    const std::shared_ptr<CSimDeviceStore> store = m_store.lock();
    if (!store || !store->KeepLinkedCodes(m_strOwner, linked))
    {
        return false;
    }
    m_data.setLinkedCodes = std::move(linked);
    return true;
}

bool CEventSettings::IsLinked(int code) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_data.setLinkedCodes.count(code) != 0;
}
} // namespace SimDevice
