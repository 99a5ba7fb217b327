#pragma once

#include "logical/Device/AbstractRegionObserver.h"
#include "logical/Entity/GroupNode.h"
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
class RegionNodeSession;
struct TriggerMultiCameraActionStruct;

// One region of an alarm host, or zone of an alarm panel, placed in a group and kept in table RegionNode.
// Online and state changes reach the observers at once, on the device layer's thread; renames reach them
// on the notification thread.
class CRegionNode : public CGroupNode<IAbstractRegion, RegionNodeSession>,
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

    // The region's state reports, on the device layer's threads.
    void UpdateAbstractRegionState(const IAbstractRegionObserver::Param& param) override;

    unsigned int GetRegionID() const { return GetID(); }
    std::string GetRegionName() const { return LockedName(); }
    std::string GetAbsRegionGUID() const { return m_strGUID; }
    unsigned int GetAbsRegionID() const { return m_uiAbsID; }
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

    // Written by the device layer's threads.
    std::atomic<bool> m_bOnline{false};
    CObserverableWrap<IRegionObserver> m_observers;
    Tamber::CScopedRunnableMethodFactory<CRegionNode> m_factory{this};
};
} // namespace tessel
