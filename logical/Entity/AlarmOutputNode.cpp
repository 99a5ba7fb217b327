#include "logical/Entity/AlarmOutputNode.h"

#include "logical/AbstractNorvDeviceManager.h"
#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"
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

// State codes of IAbstractAlarmOutputObserver::Param.
enum OutputState
{
    STATE_ONLINE = 1,
    STATE_OFFLINE = 2,
    STATE_NAME_CHANGED = 3,
    STATE_4 = 4,
    STATE_5 = 5,
    STATE_REMOVED = 1000
};

bool Refuse()
{
    Tamber::Error::SetLastError(0, kErrorBadArgument);
    return false;
}
} // namespace

CAlarmOutputNode::CAlarmOutputNode(unsigned int id, const std::string& name, CGroup* group,
                                   IAbstractAlarmOutput* element, std::uint64_t sequence)
    : CEntity(id), CGroupElement(group), m_strName(name), m_uiSequence(sequence), m_uiAlarmOutputID(id),
      m_pLock(std::make_unique<boost::shared_mutex>())
{
    SetElementSource(&m_pElement, m_pLock.get());
    m_strPluginID = element->GetPluginID();
    m_strGUID = element->GetAlarmOutputGUID();
    BindNTS(element);
}

CAlarmOutputNode::CAlarmOutputNode(unsigned int id, const std::string& name, CGroup* group,
                                   unsigned int absAlarmOutputId, const std::string& guid, const std::string& pluginId,
                                   std::uint64_t sequence)
    : CEntity(id), CGroupElement(group), m_strName(name), m_uiSequence(sequence), m_uiAlarmOutputID(id),
      m_strPluginID(pluginId), m_uiAbsAlarmOutputID(absAlarmOutputId), m_strGUID(guid),
      m_pLock(std::make_unique<boost::shared_mutex>())
{
    SetElementSource(&m_pElement, m_pLock.get());
}

CAlarmOutputNode::~CAlarmOutputNode()
{
    // No notification may run on a node that is going.
    m_factory.RevokeAll();
}

std::string CAlarmOutputNode::GetPluginID() const
{
    return m_strPluginID;
}

void CAlarmOutputNode::UpdateAlarmOutputState(const IAbstractAlarmOutputObserver::Param& param)
{
    switch (param.iState)
    {
    case STATE_ONLINE:
        m_bOnline = true;
        PostKind(IAlarmOutputObserver::ONLINE);
        break;
    case STATE_OFFLINE:
        m_bOnline = false;
        PostKind(IAlarmOutputObserver::OFFLINE);
        break;
    case STATE_NAME_CHANGED:
        RefreshName();
        break;
    case STATE_4:
        PostKind(IAlarmOutputObserver::STATE_4);
        break;
    case STATE_5:
        PostKind(IAlarmOutputObserver::STATE_5);
        break;
    case STATE_REMOVED:
        m_bOnline = false;
        PostKind(IAlarmOutputObserver::REMOVED);
        break;
    default:
        break;
    }
}

std::string CAlarmOutputNode::GetAlarmOutputName() const
{
    SharedLock lock(*m_pLock);
    return m_strName;
}

int CAlarmOutputNode::GetAlarmOutputNo() const
{
    SharedLock lock(*m_pLock);
    return m_pElement != nullptr ? m_pElement->GetAlarmOutputNo() : -1;
}

IAbstractAlarmOutput* CAlarmOutputNode::GetAbstractAlarmOutput() const
{
    SharedLock lock(*m_pLock);
    return m_pElement;
}

bool CAlarmOutputNode::IsOpened() const
{
    SharedLock lock(*m_pLock);
    return m_pElement != nullptr && m_pElement->IsOpened();
}

bool CAlarmOutputNode::SetOpened(bool opened)
{
    SharedLock lock(*m_pLock);
    return m_pElement != nullptr && m_pElement->SetOpened(opened);
}

AlarmOutputStruct CAlarmOutputNode::ToStruct() const
{
    AlarmOutputStruct record;
    SharedLock lock(*m_pLock);
    record.uiAlarmOutputID = m_uiAlarmOutputID;
    record.strAlarmOutputName = m_strName;
    record.uiAbsAlarmOutputID = m_uiAbsAlarmOutputID;
    const IAbstractAlarmOutput* element = m_pElement;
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
    record.iDeviceType = element->GetDeviceType();
    record.byCharEncodeType = element->GetCharEncodeType();
    record.strSN = element->GetSN();
    record.strIPAddress = element->GetIPAddress();
    record.usPort = element->GetPort();
    record.iStartAChanNo = element->GetStartAChanNo();
    record.stLoginParam = element->GetLoginParam();
    record.uiGroupID = GetGroupID();
    record.strGroupName = GetGroupName();
    record.iAlarmOutputNo = element->GetAlarmOutputNo();
    return record;
}

bool CAlarmOutputNode::RefreshName()
{
    std::string name;
    {
        SharedLock lock(*m_pLock);
        if (m_pElement == nullptr)
        {
            return false;
        }
        name = Tamber::StringUtil::StringEraseInvalidChar(m_pElement->GetAlarmOutputName() + "_" +
                                                          m_pElement->GetDeviceName());
    }
    return SetNickName(name);
}

bool CAlarmOutputNode::SetNickName(const std::string& name)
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
    AlarmOutputNodeSession::UpdateName(name, GetID());
    IAlarmOutputObserver::Param param;
    param.uiAlarmOutputID = GetID();
    param.iType = IAlarmOutputObserver::RENAMED;
    param.strName = name;
    param.iAlarmOutputNo = GetAlarmOutputNo();
    Post(param);
    return true;
}

bool CAlarmOutputNode::SetGroup(CGroup* group)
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
    AlarmOutputNodeSession::UpdateGroupID(group->GetID(), GetID());
    return true;
}

std::uint64_t CAlarmOutputNode::GetSequence() const
{
    return IsValid() ? m_uiSequence.load() : static_cast<std::uint64_t>(-1);
}

bool CAlarmOutputNode::SetSequence(std::uint64_t sequence)
{
    if (!IsValid())
    {
        return false;
    }
    m_uiSequence = sequence;
    return true;
}

void CAlarmOutputNode::SaveSequence()
{
    AlarmOutputNodeSession::UpdateSequence(m_uiSequence.load(), m_uiAlarmOutputID);
}

bool CAlarmOutputNode::MatchAbstractAlarmOutput(const IAbstractAlarmOutput* element) const
{
    if (element == nullptr)
    {
        return false;
    }
    SharedLock lock(*m_pLock);
    return m_pElement != nullptr && m_pElement->GetAlarmOutputGUID() == element->GetAlarmOutputGUID() &&
           m_pElement->GetPluginID() == element->GetPluginID();
}

bool CAlarmOutputNode::AttachAbsAlarmOutput(IAbstractAlarmOutput* element)
{
    ExclusiveLock lock(*m_pLock);
    if (m_pElement != nullptr || element == nullptr)
    {
        return Refuse();
    }
    BindNTS(element);
    return true;
}

void CAlarmOutputNode::Invalid()
{
    InvalidHostGroup();
    ExclusiveLock lock(*m_pLock);
    IAbstractAlarmOutput* element = m_pElement;
    if (element == nullptr)
    {
        return;
    }
    element->UnregisterObserver(this);
    m_pElement = nullptr;
    // Alarm outputs come only from the maker's devices.
    IAbstractNorvDeviceManager* manager =
        Tamber::CSingleton<CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    if (manager != nullptr)
    {
        manager->DestroyAlarmOutputCopy(element);
    }
}

bool CAlarmOutputNode::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    SharedLock lock(*m_pLock);
    return m_pElement != nullptr && m_pElement->GetEvent(action, type);
}

bool CAlarmOutputNode::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    SharedLock lock(*m_pLock);
    return m_pElement != nullptr && m_pElement->SetEvent(type, action);
}

void CAlarmOutputNode::NotifyObserversEIT(const IAlarmOutputObserver::Param& param)
{
    NotifyObservers(&IAlarmOutputObserver::UpdateAlarmOutputNodeState, param);
}

void CAlarmOutputNode::BindNTS(IAbstractAlarmOutput* element)
{
    m_pElement = element;
    element->RegisterObserver(this);
    m_bOnline = element->IsOnline();
}

void CAlarmOutputNode::Post(const IAlarmOutputObserver::Param& param)
{
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CAlarmOutputNode::NotifyObserversEIT, param));
}

void CAlarmOutputNode::PostKind(int kind)
{
    IAlarmOutputObserver::Param param;
    param.uiAlarmOutputID = GetID();
    param.iType = kind;
    Post(param);
}
} // namespace tessel
