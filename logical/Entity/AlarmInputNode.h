#pragma once

#include "logical/Device/AbstractAlarmInputObserver.h"
#include "logical/Entity/DeviceElement.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/GroupElement.h"
#include "logical/Entity/ObserverableWrap.h"
#include <PluginAPI/Device/AbstractAlarmInput.h>
#include <PluginAPI/Entity/AlarmInputObserver.h>
#include <PluginAPI/Entity/AlarmInputStruct.h>

#include <Tamber/NonThreadSafe.h>
#include <Tamber/RunnableMethod.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace tessel
{
struct TriggerActionStruct;

// One alarm input of a device placed in a group, kept in table AlarmInputNode. State reports of the input
// reach the observers at once, on the device layer's thread; renames reach them on the notification thread.
class CAlarmInputNode : public CEntity,
                        public CGroupElement,
                        public CDeviceElement<IAbstractAlarmInput, IAbstractNorvDeviceElement>,
                        private IAbstractAlarmInputObserver,
                        private Tamber::CNonThreadSafe
{
public:
    // Bound to element (not null): abstract ID, plug-in ID and GUID come from it.
    CAlarmInputNode(unsigned int id, const std::string& name, CGroup* group, IAbstractAlarmInput* element,
                    std::uint64_t sequence);
    // Rebuilt from its row: unbound and offline.
    CAlarmInputNode(unsigned int id, const std::string& name, CGroup* group, unsigned int absAlarmInputId,
                    const std::string& pluginId, std::uint64_t sequence, const std::string& guid);

    std::string GetPluginID() const override;
    // The element's state reports, on the device layer's threads.
    void UpdateAbstractAlarmInputState(const IAbstractAlarmInputObserver::Param& param) override;

    std::string GetAlarmInputName() const;
    std::string GetAbsAlarmInputGUID() const { return m_strGUID; }
    unsigned int GetAbstractAlarmInputID() const { return m_uiAbsAlarmInputID; }
    bool IsOnline() const { return m_bOnline.load(std::memory_order_acquire); }
    // -1 once the node is invalid.
    std::uint64_t GetSequence() const;
    // The element's values; -1, 0 and -1 when unbound.
    int GetAlarmInputNo() const;
    int GetAlarmInputType() const;
    int GetRelatedChannelNo() const;
    AlarmInputStruct ToStruct() const;

    // "<input name>_<device name>" without the characters names may not hold; false when no element is
    // bound or the element keeps its name.
    bool RefreshName();
    bool SetNickName(const std::string& name);
    // False with 3 for a null group.
    bool SetGroup(CGroup* group);
    // In memory only; SaveSequence writes it.
    bool SetSequence(std::uint64_t sequence);
    void SaveSequence();

    // Same GUID and plug-in ID as the bound element.
    bool MatchAbstractAlarmInput(const IAbstractAlarmInput* element) const;
    // False with 3 when an element is bound already or the element is null.
    bool AttachAbsAlarmInput(IAbstractAlarmInput* element);
    // Leaves the host group and gives the element copy back; the valid flag and the online flag stay.
    void Invalid();

    // The linkage lives in the device layer; false when unbound.
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action);

    bool RegisterObserver(IAlarmInputObserver* observer);
    bool AsyncUnregisterObserver(IAlarmInputObserver* observer);
    bool SyncUnregisterObserver(IAlarmInputObserver* observer);
    // Posts one notification to the notification thread.
    void AddToNotifyQueue(const IAlarmInputObserver::Param& param);
    // Runs one notification round on the calling thread.
    void NotifyObserversEIT(const IAlarmInputObserver::Param& param);

protected:
    ~CAlarmInputNode() override;

private:
    // The caller holds the node lock exclusively.
    void BindNTS(IAbstractAlarmInput* element);
    void NotifyNow(int kind, int value1, int value2, int value3);

    std::string m_strName;
    unsigned int m_uiAbsAlarmInputID = 0xFFFFFFFF;
    std::string m_strPluginID;
    std::atomic<std::uint64_t> m_uiSequence{0};
    // Written by the device layer's threads.
    std::atomic<bool> m_bOnline{false};
    std::string m_strGUID;
    IAbstractAlarmInput* m_pElement = nullptr;
    // Guards the bound element and the name.
    std::unique_ptr<boost::shared_mutex> m_pLock;
    CObserverableWrap<IAlarmInputObserver> m_observers;
    Tamber::CScopedRunnableMethodFactory<CAlarmInputNode> m_factory{this};
};
} // namespace tessel
