#pragma once

#include "logical/Device/AbstractControllerObserver.h"
#include "logical/Entity/GroupNode.h"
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
class ChannelControllerNodeSession;

// One channel controller of a device placed in a group, kept in table ChannelControllerNode. It keeps no
// online state; it renames itself when the device layer reports a new name and tells its observers on
// the notification thread.
class CChannelControllerNode : public CGroupNode<IAbstractController, ChannelControllerNodeSession>,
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

    // The element's state reports, on the device layer's threads: only a new name (3) counts.
    void UpdateControllerState(const IAbstractControllerObserver::Param& param) override;

    unsigned int GetChannelControllerID() const { return GetID(); }
    std::string GetChannelControllerName() const { return LockedName(); }
    std::string GetAbsControllerGUID() const { return m_strGUID; }
    unsigned int GetAbsControllerID() const { return m_uiAbsID; }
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
    Tamber::CScopedRunnableMethodFactory<CChannelControllerNode> m_factory{this};
};
} // namespace tessel
