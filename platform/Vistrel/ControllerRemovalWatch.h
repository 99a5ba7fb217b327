#pragma once
// Tells the UI data controller when its makers report objects removed: any removal in a group, a group deleted,
// a device of the maker removed. The reports come on the makers' threads; onRemoved must only note or post work.

#include <Vistrel/NorvObserverRegistration.h>

#include <PluginAPI/Device/AbstractNorvDeviceManagerObserver.h>
#include <PluginAPI/Entity/GroupManagerObserver.h>
#include <PluginAPI/Entity/GroupObserver.h>

#include <functional>
#include <map>
#include <mutex>

namespace tessel
{
class IAbstractNorvDeviceManager;
class IGroup;
class IGroupManager;
} // namespace tessel

namespace Vistrel
{
class CControllerRemovalWatch : private tessel::IGroupManagerObserver,
                                private tessel::IGroupObserver,
                                private tessel::IAbstractNorvDeviceManagerObserver
{
public:
    explicit CControllerRemovalWatch(std::function<void()> onRemoved) : m_fnRemoved(std::move(onRemoved)) {}
    ~CControllerRemovalWatch();
    CControllerRemovalWatch(const CControllerRemovalWatch&) = delete;
    CControllerRemovalWatch& operator=(const CControllerRemovalWatch&) = delete;

    // Null stops watching; once it has returned no report of the former maker arrives.
    void SetGroupManager(tessel::IGroupManager* groups);
    void SetNorvDeviceManager(tessel::IAbstractNorvDeviceManager* norv);

private:
    void UpdateGroupManagerState(const tessel::IGroupManagerObserver::Param& param) override;
    void UpdateGroupState(const tessel::IGroupObserver::Param& param) override;
    void UpdateAbstractNorvDeviceManagerState(const tessel::IAbstractNorvDeviceManagerObserver::Param& param) override;
    void WatchGroup(unsigned int groupID);

    std::function<void()> m_fnRemoved;
    std::mutex m_mutex;
    tessel::IGroupManager* m_pGroups = nullptr;
    std::map<unsigned int, tessel::IGroup*> m_mapGroups;
    CNorvObserverRegistration m_norv{this};
};
} // namespace Vistrel
