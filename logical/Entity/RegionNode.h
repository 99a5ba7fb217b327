#pragma once

#include "logical/Device/AbstractRegionObserver.h"
#include "logical/Entity/DeviceElement.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/GroupElement.h"
#include "logical/Entity/ObserverableWrap.h"
#include <PluginAPI/Device/AbstractRegion.h>
#include <PluginAPI/Entity/RegionObserver.h>
#include <PluginAPI/Entity/RegionStruct.h>

#include <Tamber/NonThreadSafe.h>
#include <Tamber/RunnableMethod.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace tessel
{
struct TriggerMultiCameraActionStruct;

// One region of an alarm host, or zone of an alarm panel, placed in a group and kept in table RegionNode.
// Online and state changes reach the observers at once, on the device layer's thread; renames reach them
// on the notification thread.
class CRegionNode : public CEntity,
                    public CGroupElement,
                    public CDeviceElement<IAbstractRegion, IAbstractNorvDeviceElement>,
                    private IAbstractRegionObserver,
                    private Tamber::CNonThreadSafe
{
public:
    // Bound to region (not null): online state, plug-in ID and GUID come from it; the abstract ID stays -1.
    CRegionNode(unsigned int id, const std::string& name, CGroup* group, IAbstractRegion* region,
                std::uint64_t sequence);
    // Rebuilt from its row: unbound and offline.
    CRegionNode(unsigned int id, const std::string& name, CGroup* group, unsigned int absRegionId,
                const std::string& pluginId, std::uint64_t sequence, const std::string& guid);

    std::string GetPluginID() const override;
    // The region's state reports, on the device layer's threads.
    void UpdateAbstractRegionState(const IAbstractRegionObserver::Param& param) override;

    unsigned int GetRegionID() const { return m_uiRegionID; }
    std::string GetRegionName() const;
    std::string GetAbsRegionGUID() const { return m_strGUID; }
    unsigned int GetAbsRegionID() const { return m_uiAbsRegionID; }
    // Not owned by the caller; null when unbound.
    IAbstractRegion* GetAbstractRegion() const { return m_pElement; }
    // -1 when unbound.
    int GetRegionNo() const;
    bool IsOnline() const { return m_bOnline.load(std::memory_order_acquire); }
    RegionStruct ToStruct() const;

    // "<region name>_<device name>" without the characters names may not hold; false when unbound or the
    // region keeps its name.
    bool RefreshName();
    bool SetNickName(const std::string& name);
    // False with 3 for a null group.
    bool SetGroup(CGroup* group);
    // -1 once the node is invalid.
    std::uint64_t GetSequence() const;
    // In memory only; SaveSequence writes it.
    bool SetSequence(std::uint64_t sequence);
    void SaveSequence();

    // Same GUID and same region number as the bound region; the plug-in ID is not compared.
    bool MatchAbstractRegion(const IAbstractRegion* region) const;
    // False with 3 when a region is bound already or the region is null.
    bool AttachAbsRegion(IAbstractRegion* region);
    // Leaves the host group and gives the region copy back; the valid flag and the online flag stay.
    void Invalid();

    // The linkage lives in the device layer; false, and the record untouched, when unbound.
    bool GetEvent(TriggerMultiCameraActionStruct& action, Event::EventType type) const;
    bool SetEvent(Event::EventType type, const TriggerMultiCameraActionStruct& action);

    bool RegisterObserver(IRegionObserver* observer);
    bool AsyncUnregisterObserver(IRegionObserver* observer);
    bool SyncUnregisterObserver(IRegionObserver* observer);
    // Posts one notification to the notification thread.
    void AddToNotifyQueue(const IRegionObserver::Param& param);
    // Runs one notification round on the calling thread.
    void NotifyObserversEIT(const IRegionObserver::Param& param);

protected:
    ~CRegionNode() override;

private:
    // The caller holds the node lock exclusively.
    void BindNTS(IAbstractRegion* region);
    void NotifyNow(int kind, int regionNo, int stateValue);

    std::string m_strName;
    std::atomic<std::uint64_t> m_uiSequence{0};
    // Written by the device layer's threads.
    std::atomic<bool> m_bOnline{false};
    const unsigned int m_uiRegionID;
    std::string m_strPluginID;
    unsigned int m_uiAbsRegionID = 0xFFFFFFFF;
    std::string m_strGUID;
    IAbstractRegion* m_pElement = nullptr;
    // Guards the bound region and the name.
    std::unique_ptr<boost::shared_mutex> m_pLock;
    CObserverableWrap<IRegionObserver> m_observers;
    Tamber::CScopedRunnableMethodFactory<CRegionNode> m_factory{this};
};
} // namespace tessel
