#pragma once

#include "logical/Device/AbstractAlarmOutputObserver.h"
#include "logical/Entity/GroupNode.h"
#include "logical/Entity/ObserverableWrap.h"
#include <PluginAPI/Device/AbstractAlarmOutput.h>
#include <PluginAPI/Entity/AlarmOutputObserver.h>
#include <PluginAPI/Entity/AlarmOutputStruct.h>

#include <Tamber/NonThreadSafe.h>
#include <Tamber/RunnableMethod.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace tessel
{
class AlarmOutputNodeSession;
struct TriggerActionStruct;

// One alarm output of a device placed in a group, kept in table AlarmOutputNode. It opens and closes the
// output through its element; every notification, state reports included, reaches the observers on the
// notification thread.
class CAlarmOutputNode : public CGroupNode<IAbstractAlarmOutput, AlarmOutputNodeSession>,
                         public CObserverableWrap<IAlarmOutputObserver>,
                         private IAbstractAlarmOutputObserver,
                         private Tamber::CNonThreadSafe
{
public:
    // Bound to element (not null): plug-in ID and GUID come from it; the abstract ID stays -1.
    CAlarmOutputNode(unsigned int id, const std::string& name, CGroup* group, IAbstractAlarmOutput* element,
                     std::uint64_t sequence);
    // Rebuilt from its row: unbound and offline.
    CAlarmOutputNode(unsigned int id, const std::string& name, CGroup* group, unsigned int absAlarmOutputId,
                     const std::string& guid, const std::string& pluginId, std::uint64_t sequence);

    // The element's state reports, on the device layer's threads.
    void UpdateAlarmOutputState(const IAbstractAlarmOutputObserver::Param& param) override;

    unsigned int GetAlarmOutputID() const { return GetID(); }
    unsigned int GetAbsAlarmOutputID() const { return m_uiAbsID; }
    std::string GetAbsAlarmOutputGUID() const { return m_strGUID; }
    std::string GetAlarmOutputName() const { return LockedName(); }
    // -1 when unbound.
    int GetAlarmOutputNo() const;
    // Not owned by the caller; null when unbound.
    IAbstractAlarmOutput* GetAbstractAlarmOutput() const;
    bool IsOnline() const { return m_bOnline.load(std::memory_order_acquire); }
    // The element's answers; false when unbound.
    bool IsOpened() const;
    bool SetOpened(bool opened);
    AlarmOutputStruct ToStruct() const;

    // "<output name>_<device name>" without the characters names may not hold; false when unbound.
    bool RefreshName();
    bool SetNickName(const std::string& name);

    // Same GUID and plug-in ID as the bound element.
    bool MatchAbstractAlarmOutput(const IAbstractAlarmOutput* element) const;
    // False with 3 when an element is bound already or the element is null.
    bool AttachAbsAlarmOutput(IAbstractAlarmOutput* element);
    // Leaves the host group and gives the element copy back; the valid flag and the online flag stay.
    void Invalid();

    // The linkage lives in the device layer; false when unbound.
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action);

    // Runs one notification round on the calling thread; meant for the notification thread.
    void NotifyObserversEIT(const IAlarmOutputObserver::Param& param);

protected:
    ~CAlarmOutputNode() override;

private:
    // The caller holds the node lock exclusively.
    void BindNTS(IAbstractAlarmOutput* element);
    void Post(const IAlarmOutputObserver::Param& param);
    void PostKind(int kind);

    // Written by the device layer's threads.
    std::atomic<bool> m_bOnline{false};
    Tamber::CScopedRunnableMethodFactory<CAlarmOutputNode> m_factory{this};
};
} // namespace tessel
