#pragma once

#include "logical/Device/AbstractControllerObserver.h"
#include "logical/Entity/DeviceElement.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/GroupElement.h"
#include "logical/Entity/ObserverableWrap.h"
#include <PluginAPI/Device/AbstractController.h>
#include <PluginAPI/Entity/ChannelControllerObserver.h>
#include <PluginAPI/Entity/ChannelControllerStruct.h>

#include <Tamber/NonThreadSafe.h>
#include <Tamber/RunnableMethod.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace tessel
{
// One channel controller of a device placed in a group, kept in table ChannelControllerNode. It keeps no
// online state; it renames itself when the device layer reports a new name and tells its observers on
// the notification thread.
class CChannelControllerNode : public CEntity,
                               public CGroupElement,
                               public CDeviceElement<IAbstractController, IAbstractNorvDeviceElement>,
                               public CObserverableWrap<IChannelControllerObserver>,
                               private IAbstractControllerObserver,
                               private Tamber::CNonThreadSafe
{
public:
    // Bound to element (not null): plug-in ID and GUID come from it; the abstract ID stays -1.
    CChannelControllerNode(unsigned int id, const std::string& name, CGroup* group, IAbstractController* element,
                           std::uint64_t sequence);
    // Rebuilt from its row, unbound.
    CChannelControllerNode(unsigned int id, const std::string& name, CGroup* group, unsigned int absControllerId,
                           const std::string& guid, const std::string& pluginId, std::uint64_t sequence);

    std::string GetPluginID() const override;
    // The element's state reports, on the device layer's threads: only a new name (3) counts.
    void UpdateControllerState(const IAbstractControllerObserver::Param& param) override;

    unsigned int GetChannelControllerID() const { return m_uiControllerID; }
    std::string GetChannelControllerName() const;
    std::string GetAbsControllerGUID() const { return m_strGUID; }
    unsigned int GetAbsControllerID() const { return m_uiAbsControllerID; }
    // Not owned by the caller; null when unbound.
    IAbstractController* GetAbstractController() const { return m_pElement; }
    // -1 when unbound.
    int GetControllerNo() const;
    // A channel controller reports no state.
    bool IsOnline() const { return true; }
    ChannelControllerStruct ToStruct() const;

    // "<controller name>_<device name>" without the characters names may not hold; false when unbound.
    bool RefreshName();
    bool SetNickName(const std::string& name);
    // False with 3 for a null group.
    bool SetGroup(CGroup* group);
    // -1 once the node is invalid.
    std::uint64_t GetSequence() const;
    // In memory only; SaveSequence writes it.
    bool SetSequence(std::uint64_t sequence);
    void SaveSequence();

    // Same GUID and plug-in ID as the bound element.
    bool MatchAbstractController(const IAbstractController* element) const;
    // False with 3 when an element is bound already or the element is null.
    bool AttachAbsController(IAbstractController* element);
    // Leaves the host group and gives the element copy back; the valid flag stays.
    void Invalid();

    // Runs one notification round on the calling thread; meant for the notification thread.
    void NotifyObserversEIT(const IChannelControllerObserver::Param& param);

protected:
    ~CChannelControllerNode() override;

private:
    std::string m_strName;
    std::atomic<std::uint64_t> m_uiSequence{0};
    const unsigned int m_uiControllerID;
    std::string m_strPluginID;
    unsigned int m_uiAbsControllerID = 0xFFFFFFFF;
    std::string m_strGUID;
    IAbstractController* m_pElement = nullptr;
    // Guards the bound element and the name.
    std::unique_ptr<boost::shared_mutex> m_pLock;
    Tamber::CScopedRunnableMethodFactory<CChannelControllerNode> m_factory{this};
};
} // namespace tessel
