#include "logical/Entity/ChannelControllerNode.h"

#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupNodeImpl.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

namespace tessel
{
template class CGroupNode<IAbstractController, ChannelControllerNodeSession>;

namespace
{
using SharedLock = boost::shared_lock<boost::shared_mutex>;
using ExclusiveLock = boost::unique_lock<boost::shared_mutex>;

// The state code of IAbstractControllerObserver::Param that the node handles.
constexpr int kStateNameChanged = 3;
} // namespace

CChannelControllerNode::CChannelControllerNode(unsigned int id, const std::string& name, CGroup* group,
                                               IAbstractController* element, std::uint64_t sequence)
    : CGroupNode(id, name, group, sequence, element->GetPluginID(), 0xFFFFFFFF, element->GetControllerGUID())
{
    m_pElement = element;
    element->RegisterObserver(this);
}

CChannelControllerNode::CChannelControllerNode(unsigned int id, const std::string& name, CGroup* group,
                                               unsigned int absControllerId, const std::string& guid,
                                               const std::string& pluginId, std::uint64_t sequence)
    : CGroupNode(id, name, group, sequence, pluginId, absControllerId, guid)
{
}

CChannelControllerNode::~CChannelControllerNode()
{
    // No notification may run on a node that is going.
    m_factory.RevokeAll();
}

void CChannelControllerNode::UpdateControllerState(const IAbstractControllerObserver::Param& param)
{
    if (param.iState == kStateNameChanged)
    {
        RefreshName();
    }
}

int CChannelControllerNode::GetControllerNo() const
{
    return AskElement(-1, &IAbstractController::GetControllerNo);
}

ChannelControllerStruct CChannelControllerNode::ToStruct() const
{
    ChannelControllerStruct record;
    SharedLock lock(*m_pLock);
    record.ChannelControllerID = GetID();
    record.ChannelControllerName = m_strName;
    record.AbsControllerID = m_uiAbsID;
    const IAbstractController* element = CopyBoundFieldsNTS(record);
    if (element == nullptr)
    {
        // Without an element neither the plug-in ID nor the group is filled.
        return record;
    }
    record.GroupID = static_cast<int>(GetGroupID());
    record.GroupName = GetGroupName();
    record.ControllerNo = element->GetControllerNo();
    return record;
}

bool CChannelControllerNode::RefreshName()
{
    std::string name;
    return NodeCommon::ComposeName<false>(*m_pLock, m_pElement, &IAbstractController::GetControllerName, name) &&
           SetNickName(name);
}

bool CChannelControllerNode::SetNickName(const std::string& name)
{
    const auto notify = [this, &name]
    {
        IChannelControllerObserver::Param param;
        param.ChannelControllerID = GetID();
        param.Kind = IChannelControllerObserver::RENAMED;
        param.Name = name;
        param.ControllerNo = GetControllerNo();
        Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
            m_factory.NewRunnableMethod(&CChannelControllerNode::NotifyObserversEIT, param));
    };
    return NodeCommon::SetNickName<ChannelControllerNodeSession>(*this, *m_pLock, m_strName, name, notify);
}

bool CChannelControllerNode::MatchAbstractController(const IAbstractController* element) const
{
    return NodeCommon::Match(*m_pLock, m_pElement, element, &IAbstractController::GetControllerGUID,
                             &IAbstractController::GetPluginID);
}

bool CChannelControllerNode::AttachAbsController(IAbstractController* element)
{
    return NodeCommon::Attach(*m_pLock, m_pElement, element,
                              [this](IAbstractController* bound)
                              {
                                  m_pElement = bound;
                                  bound->RegisterObserver(this);
                              });
}

void CChannelControllerNode::Invalid()
{
    NodeCommon::Invalid<IAbstractControllerObserver>(
        *this, *m_pLock, m_pElement, this,
        [](IAbstractController* element)
        {
            // Channel controllers come only from the maker's devices.
            IAbstractNorvDeviceManager* manager =
                Tamber::CSingleton<CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
            if (manager != nullptr)
            {
                manager->DestroyControllerCopy(element);
            }
        });
}

void CChannelControllerNode::NotifyObserversEIT(const IChannelControllerObserver::Param& param)
{
    NotifyObservers(&IChannelControllerObserver::UpdateChannelControllerState, param);
}
} // namespace tessel
