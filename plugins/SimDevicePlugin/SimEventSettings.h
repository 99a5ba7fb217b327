#pragma once
// The event settings a simulated device keeps for itself or for one of its elements: the client actions of its
// events, a zone's actions with several cameras, and the event codes linked to its client actions. A change is
// stored first, under the owner's GUID in the plug-in's store, and taken only once stored: a device keeps across
// restarts everything it confirmed, and refuses a change it could not keep.

#include <PluginAPI/Entity/TriggerActionStruct.h>
#include <PluginAPI/Entity/TriggerMultiCameraActionStruct.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace SimDevice
{
class CSimDeviceStore;

struct EventSettingsData
{
    std::map<int, tessel::TriggerActionStruct> mapActions;
    std::map<int, tessel::TriggerMultiCameraActionStruct> mapZoneActions;
    std::set<int> setLinkedCodes;
};

class CEventSettings
{
public:
    // Takes what the store keeps for the owner. Unbound (a device not listed yet), every change is refused.
    void Bind(const std::string& owner, const std::shared_ptr<CSimDeviceStore>& store);

    // False, action unchanged, when none is kept for the type.
    bool Read(int type, tessel::TriggerActionStruct& action) const;
    bool Set(int type, const tessel::TriggerActionStruct& action);
    // A zone that was never configured has an empty record.
    tessel::TriggerMultiCameraActionStruct ReadZone(int type) const;
    bool SetZone(int type, const tessel::TriggerMultiCameraActionStruct& action);
    bool Link(const std::vector<int>& codes, bool link);
    bool IsLinked(int code) const;

private:
    mutable std::mutex m_mutex;
    std::string m_strOwner;
    std::weak_ptr<CSimDeviceStore> m_store;
    EventSettingsData m_data;
};
} // namespace SimDevice
