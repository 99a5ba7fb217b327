#include "logical/Entity/RegionNode.h"

#include "logical/Device/NetworkDataHub.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupNodeImpl.h"
#include "logical/InterfaceSet.h"

#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

namespace tessel
{
template class CGroupNode<IAbstractRegion, RegionNodeSession>;

namespace
{
using SharedLock = boost::shared_lock<boost::shared_mutex>;
using ExclusiveLock = boost::unique_lock<boost::shared_mutex>;

// State codes of IAbstractRegionObserver::Param.
enum RegionState
{
    STATE_ONLINE = 0,
    STATE_OFFLINE = 1,
    STATE_CHANGED = 2,
    STATE_REMOVED = 1000
};
} // namespace

CRegionNode::CRegionNode(unsigned int id, const std::string& name, CGroup* group, IAbstractRegion* region,
                         std::uint64_t sequence)
    : CGroupNode(id, name, group, sequence, region->GetPluginID(), 0xFFFFFFFF, region->GetRegionGUID())
{
    BindNTS(region);
}

CRegionNode::CRegionNode(unsigned int id, const std::string& name, CGroup* group, unsigned int absRegionId,
                         const std::string& pluginId, std::uint64_t sequence, const std::string& guid)
    : CGroupNode(id, name, group, sequence, pluginId, absRegionId, guid)
{
}

CRegionNode::~CRegionNode()
{
    // No notification may run on a node that is going.
    m_factory.RevokeAll();
}

void CRegionNode::UpdateAbstractRegionState(const IAbstractRegionObserver::Param& param)
{
    switch (param.iState)
    {
    case STATE_ONLINE:
        m_bOnline = true;
        NotifyNow(IRegionObserver::ONLINE, -1, -1);
        break;
    case STATE_OFFLINE:
        m_bOnline = false;
        NotifyNow(IRegionObserver::OFFLINE, -1, -1);
        break;
    case STATE_CHANGED:
    {
        // The reporting region is the bound one; the node lock is not taken on the device layer's thread.
        const IAbstractRegion* region = GetAbstractRegion();
        NotifyNow(IRegionObserver::STATE_CHANGED, param.iValue, region != nullptr ? region->GetStateValue() : -1);
        break;
    }
    case STATE_REMOVED:
    {
        m_bOnline = false;
        // The hub removes the node later, on the GUI thread.
        INetworkDataHub* hub = Tamber::CSingleton<CInterfaceSet>::Instance()->GetINetworkDataHub();
        if (hub != nullptr)
        {
            hub->DeleteRegion(GetGroupID(), GetID());
        }
        break;
    }
    default:
        break;
    }
}

int CRegionNode::GetRegionNo() const
{
    return AskElement(-1, &IAbstractRegion::GetRegionNo);
}

RegionStruct CRegionNode::ToStruct() const
{
    RegionStruct record;
    SharedLock lock(*m_pLock);
    record.uiRegionID = GetID();
    record.strRegionName = m_strName;
    record.bOnline = IsOnline();
    record.uiAbsRegionID = m_uiAbsID;
    const IAbstractRegion* region = CopyBoundFieldsNTS(record);
    if (region == nullptr)
    {
        // Without a region neither the plug-in ID nor the group is filled.
        return record;
    }
    record.iGroupID = static_cast<int>(GetGroupID());
    record.strGroupName = GetGroupName();
    record.iRegionNo = region->GetRegionNo();
    record.iStateValue = region->GetStateValue();
    return record;
}

bool CRegionNode::RefreshName()
{
    std::string name;
    return NodeCommon::ComposeName<true>(*m_pLock, m_pElement, &IAbstractRegion::GetRegionName, name) &&
           SetNickName(name);
}

bool CRegionNode::SetNickName(const std::string& name)
{
    const auto notify = [this, &name]
    {
        IRegionObserver::Param param;
        param.uiRegionID = GetID();
        param.iType = IRegionObserver::RENAMED;
        param.strName = name;
        {
            SharedLock lock(*m_pLock);
            if (m_pElement != nullptr)
            {
                param.iRegionNo = m_pElement->GetRegionNo();
                param.iStateValue = m_pElement->GetStateValue();
            }
        }
        AddToNotifyQueue(param);
    };
    return NodeCommon::SetNickName<RegionNodeSession>(*this, *m_pLock, m_strName, name, notify);
}

bool CRegionNode::MatchAbstractRegion(const IAbstractRegion* region) const
{
    return NodeCommon::Match(*m_pLock, m_pElement, region, &IAbstractRegion::GetRegionGUID,
                             &IAbstractRegion::GetRegionNo);
}

bool CRegionNode::AttachAbsRegion(IAbstractRegion* region)
{
    return NodeCommon::Attach(*m_pLock, m_pElement, region, [this](IAbstractRegion* bound) { BindNTS(bound); });
}

void CRegionNode::Invalid()
{
    NodeCommon::Invalid<IAbstractRegionObserver>(
        *this, *m_pLock, m_pElement, this,
        [](IAbstractRegion* element) { Tamber::CSingleton<CInterfaceSet>::Instance()->DestroyRegionCopy(element); });
}

bool CRegionNode::GetEvent(TriggerMultiCameraActionStruct& action, Event::EventType type) const
{
    return AskElement(false, &IAbstractRegion::GetEvent, action, type);
}

bool CRegionNode::SetEvent(Event::EventType type, const TriggerMultiCameraActionStruct& action)
{
    return AskElement(false, &IAbstractRegion::SetEvent, type, action);
}

bool CRegionNode::RegisterObserver(IRegionObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CRegionNode::AsyncUnregisterObserver(IRegionObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CRegionNode::SyncUnregisterObserver(IRegionObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

void CRegionNode::AddToNotifyQueue(const IRegionObserver::Param& param)
{
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CRegionNode::NotifyObserversEIT, param));
}

void CRegionNode::NotifyObserversEIT(const IRegionObserver::Param& param)
{
    m_observers.NotifyObservers(&IRegionObserver::UpdateRegionState, param);
}

void CRegionNode::BindNTS(IAbstractRegion* region)
{
    m_pElement = region;
    region->RegisterObserver(this);
    m_bOnline = region->IsOnline();
}

void CRegionNode::NotifyNow(int kind, int regionNo, int stateValue)
{
    IRegionObserver::Param param;
    param.uiRegionID = GetID();
    param.iType = kind;
    param.iRegionNo = regionNo;
    param.iStateValue = stateValue;
    NotifyObserversEIT(param);
}
} // namespace tessel
