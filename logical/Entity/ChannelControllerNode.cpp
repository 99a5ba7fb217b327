#include "logical/Entity/ChannelControllerNode.h"

#include "logical/AbstractNorvDeviceManager.h"
#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
#include "logical/Entity/Group.h"
#include "logical/InterfaceSet.h"

#include <Tamber/Error.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Tamber/StringUtil.h>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

namespace tessel
{
namespace
{
using SharedLock = boost::shared_lock<boost::shared_mutex>;
using ExclusiveLock = boost::unique_lock<boost::shared_mutex>;

constexpr int kErrorBadArgument = 3;
// The state code of IAbstractControllerObserver::Param that the node handles.
constexpr int kStateNameChanged = 3;

bool Refuse()
{
    Tamber::Error::SetLastError(0, kErrorBadArgument);
    return false;
}
} // namespace

CChannelControllerNode::CChannelControllerNode(unsigned int id, const std::string& name, CGroup* group,
                                               IAbstractController* element, std::uint64_t sequence)
    : CEntity(id), CGroupElement(group), m_strName(name), m_uiSequence(sequence), m_uiControllerID(id),
      m_pElement(element), m_pLock(std::make_unique<boost::shared_mutex>())
{
    SetElementSource(&m_pElement, m_pLock.get());
    m_strPluginID = element->GetPluginID();
    m_strGUID = element->GetControllerGUID();
    element->RegisterObserver(this);
}

CChannelControllerNode::CChannelControllerNode(unsigned int id, const std::string& name, CGroup* group,
                                               unsigned int absControllerId, const std::string& guid,
                                               const std::string& pluginId, std::uint64_t sequence)
    : CEntity(id), CGroupElement(group), m_strName(name), m_uiSequence(sequence), m_uiControllerID(id),
      m_strPluginID(pluginId), m_uiAbsControllerID(absControllerId), m_strGUID(guid),
      m_pLock(std::make_unique<boost::shared_mutex>())
{
    SetElementSource(&m_pElement, m_pLock.get());
}

CChannelControllerNode::~CChannelControllerNode()
{
    // No notification may run on a node that is going.
    m_factory.RevokeAll();
}

std::string CChannelControllerNode::GetPluginID() const
{
    return m_strPluginID;
}

void CChannelControllerNode::UpdateControllerState(const IAbstractControllerObserver::Param& param)
{
    if (param.iState == kStateNameChanged)
    {
        RefreshName();
    }
}

std::string CChannelControllerNode::GetChannelControllerName() const
{
    SharedLock lock(*m_pLock);
    return m_strName;
}

int CChannelControllerNode::GetControllerNo() const
{
    SharedLock lock(*m_pLock);
    return m_pElement != nullptr ? m_pElement->GetControllerNo() : -1;
}

ChannelControllerStruct CChannelControllerNode::ToStruct() const
{
    ChannelControllerStruct record;
    SharedLock lock(*m_pLock);
    record.ChannelControllerID = m_uiControllerID;
    record.ChannelControllerName = m_strName;
    record.AbsControllerID = m_uiAbsControllerID;
    const IAbstractController* element = m_pElement;
    if (element == nullptr)
    {
        // Without an element neither the plug-in ID nor the group is filled.
        return record;
    }
    record.strPluginID = m_strPluginID;
    // Read from the element itself: the node lock is held already.
    record.uiDeviceID = element->GetDeviceID();
    record.iUserID = element->GetUserID();
    record.strDeviceName = element->GetDeviceName();
    record.eDeviceCategory = element->GetDeviceCategoty();
    record.iCompanyType = element->GetCompanyType();
    record.stLoginParam = element->GetLoginParam();
    record.iDeviceType = element->GetDeviceType();
    record.byCharEncodeType = element->GetCharEncodeType();
    record.strSN = element->GetSN();
    record.strIPAddress = element->GetIPAddress();
    record.usPort = element->GetPort();
    record.iStartAChanNo = element->GetStartAChanNo();
    record.GroupID = static_cast<int>(GetGroupID());
    record.GroupName = GetGroupName();
    record.ControllerNo = element->GetControllerNo();
    return record;
}

bool CChannelControllerNode::RefreshName()
{
    std::string name;
    {
        SharedLock lock(*m_pLock);
        if (m_pElement == nullptr)
        {
            return false;
        }
        name = Tamber::StringUtil::StringEraseInvalidChar(m_pElement->GetControllerName() + "_" +
                                                          m_pElement->GetDeviceName());
    }
    return SetNickName(name);
}

bool CChannelControllerNode::SetNickName(const std::string& name)
{
    if (!IsValid())
    {
        return false;
    }
    {
        ExclusiveLock lock(*m_pLock);
        if (name == m_strName)
        {
            return true;
        }
        m_strName = name;
    }
    ChannelControllerNodeSession::UpdateName(name, GetID());
    IChannelControllerObserver::Param param;
    param.ChannelControllerID = GetID();
    param.Kind = IChannelControllerObserver::RENAMED;
    param.Name = name;
    param.ControllerNo = GetControllerNo();
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CChannelControllerNode::NotifyObserversEIT, param));
    return true;
}

bool CChannelControllerNode::SetGroup(CGroup* group)
{
    if (!IsValid())
    {
        return false;
    }
    if (group == nullptr)
    {
        return Refuse();
    }
    SetHostGroup(group);
    ChannelControllerNodeSession::UpdateGroupID(group->GetID(), GetID());
    return true;
}

std::uint64_t CChannelControllerNode::GetSequence() const
{
    return IsValid() ? m_uiSequence.load() : static_cast<std::uint64_t>(-1);
}

bool CChannelControllerNode::SetSequence(std::uint64_t sequence)
{
    if (!IsValid())
    {
        return false;
    }
    m_uiSequence = sequence;
    return true;
}

void CChannelControllerNode::SaveSequence()
{
    ChannelControllerNodeSession::UpdateSequence(m_uiSequence.load(), m_uiControllerID);
}

bool CChannelControllerNode::MatchAbstractController(const IAbstractController* element) const
{
    if (element == nullptr)
    {
        return false;
    }
    SharedLock lock(*m_pLock);
    return m_pElement != nullptr && m_pElement->GetControllerGUID() == element->GetControllerGUID() &&
           m_pElement->GetPluginID() == element->GetPluginID();
}

bool CChannelControllerNode::AttachAbsController(IAbstractController* element)
{
    ExclusiveLock lock(*m_pLock);
    if (m_pElement != nullptr || element == nullptr)
    {
        return Refuse();
    }
    m_pElement = element;
    element->RegisterObserver(this);
    return true;
}

void CChannelControllerNode::Invalid()
{
    InvalidHostGroup();
    ExclusiveLock lock(*m_pLock);
    IAbstractController* element = m_pElement;
    if (element == nullptr)
    {
        return;
    }
    element->UnregisterObserver(this);
    m_pElement = nullptr;
    // Channel controllers come only from the maker's devices.
    IAbstractNorvDeviceManager* manager =
        Tamber::CSingleton<CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    if (manager != nullptr)
    {
        manager->DestroyControllerCopy(element);
    }
}

void CChannelControllerNode::NotifyObserversEIT(const IChannelControllerObserver::Param& param)
{
    NotifyObservers(&IChannelControllerObserver::UpdateChannelControllerState, param);
}
} // namespace tessel
