#pragma once

#include "logical/Device/ACSDoorObserver.h"
#include "logical/Entity/GroupNode.h"
#include "logical/Entity/ObserverableWrap.h"
#include <PluginAPI/Device/AbstractACSDoor.h>
#include <PluginAPI/Entity/DoorObserver.h>
#include <PluginAPI/Entity/DoorStruct.h>

#include <Tamber/NonThreadSafe.h>
#include <Tamber/RunnableMethod.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace tessel
{
class ACSDoorNodeSession;
struct TriggerActionStruct;

// One access-control door of a device placed in a group, kept in table DoorNode. Its online state follows
// the device layer's reports; every notification reaches the observers on the notification thread.
class CDoorNode : public CGroupNode<IAbstractACSDoor, ACSDoorNodeSession>,
                  public CObserverableWrap<IDoorObserver>,
                  private IACSDoorObserver,
                  private Tamber::CNonThreadSafe
{
public:
    // Bound to element (not null): plug-in ID, GUID and online state come from it; the abstract ID stays -1.
    CDoorNode(unsigned int id, const std::string& name, CGroup* group, IAbstractACSDoor* element,
              std::uint64_t sequence);
    // Rebuilt from its row: unbound and offline.
    CDoorNode(unsigned int id, const std::string& name, CGroup* group, unsigned int absDoorId, const std::string& guid,
              const std::string& pluginId, std::uint64_t sequence);

    // The element's state reports, on the device layer's threads.
    void UpdateACSDoorState(const IACSDoorObserver::Param& param) override;

    unsigned int GetDoorID() const { return GetID(); }
    std::string GetDoorName() const { return LockedName(); }
    std::string GetAbsDoorGUID() const { return m_strGUID; }
    unsigned int GetAbsDoorID() const { return m_uiAbsID; }
    // Not owned by the caller; null when unbound.
    IAbstractACSDoor* GetAbstractDoor() const { return m_pElement; }
    // -1 when unbound.
    int GetDoorNo() const;
    // The last state seen, also after the node was unbound.
    bool IsOnline() const { return m_bOnline.load(std::memory_order_acquire); }
    DoorStruct ToStruct() const;

    // "<door name>_<device name>" without the characters names may not hold; false when unbound.
    bool RefreshName();
    bool SetNickName(const std::string& name);

    // Same GUID and plug-in ID as the bound element.
    bool MatchAbstractDoor(const IAbstractACSDoor* element) const;
    // False with 3 when an element is bound already or the element is null.
    bool AttachAbsDoor(IAbstractACSDoor* element);
    // Leaves the host group and gives the element copy back; the valid flag and the online flag stay.
    void Invalid();

    // The linkage lives in the device layer; false, and the record untouched, when unbound.
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action);
    // Passed to the element; nothing happens when unbound.
    void SetDoorVisible(bool visible);

    // Runs one notification round on the calling thread; meant for the notification thread.
    void NotifyObserversEIT(const IDoorObserver::Param& param);

protected:
    ~CDoorNode() override;

private:
    // The caller holds the node lock exclusively.
    void BindNTS(IAbstractACSDoor* element);
    void Post(const IDoorObserver::Param& param);
    void PostKind(int kind);

    // Written by the device layer's threads.
    std::atomic<bool> m_bOnline{false};
    Tamber::CScopedRunnableMethodFactory<CDoorNode> m_factory{this};
};
} // namespace tessel
