#include "logical/Entity/AlarmOutputNode.h"

#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"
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
template class CGroupNode<IAbstractAlarmOutput, AlarmOutputNodeSession>;

namespace
{
using SharedLock = boost::shared_lock<boost::shared_mutex>;
using ExclusiveLock = boost::unique_lock<boost::shared_mutex>;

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
} // namespace

CAlarmOutputNode::CAlarmOutputNode(unsigned int id, const std::string& name, CGroup* group,
                                   IAbstractAlarmOutput* element, std::uint64_t sequence)
    : CGroupNode(id, name, group, sequence, element->GetPluginID(), 0xFFFFFFFF, element->GetAlarmOutputGUID())
{
    BindNTS(element);
}

CAlarmOutputNode::CAlarmOutputNode(unsigned int id, const std::string& name, CGroup* group,
                                   unsigned int absAlarmOutputId, const std::string& guid, const std::string& pluginId,
                                   std::uint64_t sequence)
    : CGroupNode(id, name, group, sequence, pluginId, absAlarmOutputId, guid)
{
}

CAlarmOutputNode::~CAlarmOutputNode()
{
    // No notification may run on a node that is going.
    m_factory.RevokeAll();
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

int CAlarmOutputNode::GetAlarmOutputNo() const
{
    return AskElement(-1, &IAbstractAlarmOutput::GetAlarmOutputNo);
}

IAbstractAlarmOutput* CAlarmOutputNode::GetAbstractAlarmOutput() const
{
    SharedLock lock(*m_pLock);
    return m_pElement;
}

bool CAlarmOutputNode::IsOpened() const
{
    return AskElement(false, &IAbstractAlarmOutput::IsOpened);
}

bool CAlarmOutputNode::SetOpened(bool opened)
{
    return AskElement(false, &IAbstractAlarmOutput::SetOpened, opened);
}

AlarmOutputStruct CAlarmOutputNode::ToStruct() const
{
    AlarmOutputStruct record;
    SharedLock lock(*m_pLock);
    record.uiAlarmOutputID = GetID();
    record.strAlarmOutputName = m_strName;
    record.uiAbsAlarmOutputID = m_uiAbsID;
    const IAbstractAlarmOutput* element = CopyBoundFieldsNTS(record);
    if (element == nullptr)
    {
        // Without an element neither the plug-in ID nor the group is filled.
        return record;
    }
    record.uiGroupID = GetGroupID();
    record.strGroupName = GetGroupName();
    record.iAlarmOutputNo = element->GetAlarmOutputNo();
    return record;
}

bool CAlarmOutputNode::RefreshName()
{
    std::string name;
    return NodeCommon::ComposeName<false>(*m_pLock, m_pElement, &IAbstractAlarmOutput::GetAlarmOutputName, name) &&
           SetNickName(name);
}

bool CAlarmOutputNode::SetNickName(const std::string& name)
{
    const auto notify = [this, &name]
    {
        IAlarmOutputObserver::Param param;
        param.uiAlarmOutputID = GetID();
        param.iType = IAlarmOutputObserver::RENAMED;
        param.strName = name;
        param.iAlarmOutputNo = GetAlarmOutputNo();
        Post(param);
    };
    return NodeCommon::SetNickName<AlarmOutputNodeSession>(*this, *m_pLock, m_strName, name, notify);
}

bool CAlarmOutputNode::MatchAbstractAlarmOutput(const IAbstractAlarmOutput* element) const
{
    return NodeCommon::Match(*m_pLock, m_pElement, element, &IAbstractAlarmOutput::GetAlarmOutputGUID,
                             &IAbstractAlarmOutput::GetPluginID);
}

bool CAlarmOutputNode::AttachAbsAlarmOutput(IAbstractAlarmOutput* element)
{
    return NodeCommon::Attach(*m_pLock, m_pElement, element, [this](IAbstractAlarmOutput* bound) { BindNTS(bound); });
}

void CAlarmOutputNode::Invalid()
{
    NodeCommon::Invalid<IAbstractAlarmOutputObserver>(
        *this, *m_pLock, m_pElement, this,
        [](IAbstractAlarmOutput* element)
        {
            // Alarm outputs come only from the maker's devices.
            IAbstractNorvDeviceManager* manager =
                Tamber::CSingleton<CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
            if (manager != nullptr)
            {
                manager->DestroyAlarmOutputCopy(element);
            }
        });
}

bool CAlarmOutputNode::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    return AskElement(false, &IAbstractAlarmOutput::GetEvent, action, type);
}

bool CAlarmOutputNode::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    return AskElement(false, &IAbstractAlarmOutput::SetEvent, type, action);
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
