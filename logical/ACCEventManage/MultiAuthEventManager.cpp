#include "logical/ACCEventManage/MultiAuthEventManager.h"

#include "logical/Entity/DestroyEntityTask.h"
#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <Tamber/GuidUtil.h>
#include <Tamber/MessageLoop.h>

#include <mutex>
#include <new>

namespace Tessel
{
namespace
{
Tamber::CMessageLoopForNotify* NotifyLoop()
{
    return Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance();
}
} // namespace

CMultiAuthEventManager::~CMultiAuthEventManager()
{
    m_factory.RevokeAll();
}

CMultiAuthEventManager::EventPtr CMultiAuthEventManager::CreateMultiAuthEvent(const std::string& doorGuid,
                                                                              time_t eventTime)
{
    const std::string eventGuid = Tamber::GuidUtil::CreateGuid();
    EventPtr event(new (std::nothrow) CMultiAuthEvent(eventGuid, doorGuid, eventTime));
    if (!event)
    {
        return nullptr;
    }
    {
        std::unique_lock<std::shared_mutex> lock(m_queueLock);
        m_events.push_back(event);
    }
    AddToQueue(CMultiAuthEventMgrObserver::Param{eventGuid, 1});
    return event;
}

bool CMultiAuthEventManager::GetAllAuthEvent(std::vector<EventPtr>& events)
{
    std::shared_lock<std::shared_mutex> lock(m_queueLock);
    events = m_events;
    return !events.empty();
}

CMultiAuthEventManager::EventPtr CMultiAuthEventManager::FindMultiAuthEvent(const std::string& eventGuid)
{
    std::shared_lock<std::shared_mutex> lock(m_queueLock);
    const int index = IndexOf(eventGuid);
    return index < 0 ? nullptr : m_events[index];
}

CMultiAuthEventManager::EventPtr CMultiAuthEventManager::FindMultiAuthEvent(const std::string& deviceGuid,
                                                                            const std::string& doorGuid)
{
    std::shared_lock<std::shared_mutex> lock(m_queueLock);
    for (const EventPtr& event : m_events)
    {
        std::string device;
        std::string door;
        event->GetGuids(device, door);
        if (device == deviceGuid && door == doorGuid)
        {
            return event;
        }
    }
    return nullptr;
}

CMultiAuthEventManager::EventPtr CMultiAuthEventManager::GetNextMultiAuthEvent(const std::string& eventGuid,
                                                                               int& position)
{
    std::shared_lock<std::shared_mutex> lock(m_queueLock);
    const int index = IndexOf(eventGuid);
    if (index >= 0 && index + 1 < static_cast<int>(m_events.size()))
    {
        position = index + 2;
        return m_events[index + 1];
    }
    position = -1;
    return nullptr;
}

CMultiAuthEventManager::EventPtr CMultiAuthEventManager::GetPreviousMultiAuthEvent(const std::string& eventGuid,
                                                                                   int& position)
{
    std::shared_lock<std::shared_mutex> lock(m_queueLock);
    const int index = IndexOf(eventGuid);
    if (index > 0)
    {
        position = index;
        return m_events[index - 1];
    }
    position = -1;
    return nullptr;
}

CMultiAuthEventManager::EventPtr CMultiAuthEventManager::GetNextValidMultiAuthEvent(const std::string& eventGuid,
                                                                                    int& position)
{
    std::shared_lock<std::shared_mutex> lock(m_queueLock);
    const int given = IndexOf(eventGuid);
    const int count = static_cast<int>(m_events.size());
    for (int j = given + 1; j < count; ++j)
    {
        if (m_events[j]->EventEnable())
        {
            position = j + 1;
            return m_events[j];
        }
    }
    for (int j = 0; j < given; ++j)
    {
        if (m_events[j]->EventEnable())
        {
            position = j + 1;
            return m_events[j];
        }
    }
    position = -1;
    return nullptr;
}

int CMultiAuthEventManager::GetCurEventPos(const std::string& eventGuid)
{
    std::shared_lock<std::shared_mutex> lock(m_queueLock);
    for (int index = static_cast<int>(m_events.size()) - 1; index >= 0; --index)
    {
        if (m_events[index]->GetEventGuid() == eventGuid)
        {
            return index + 1;
        }
    }
    return -1;
}

int CMultiAuthEventManager::GetEventCount() const
{
    std::shared_lock<std::shared_mutex> lock(m_queueLock);
    return static_cast<int>(m_events.size());
}

int CMultiAuthEventManager::GetValidEventCount()
{
    std::shared_lock<std::shared_mutex> lock(m_queueLock);
    int count = 0;
    for (const EventPtr& event : m_events)
    {
        count += event->EventEnable() ? 1 : 0;
    }
    return count;
}

void CMultiAuthEventManager::RemoveEvent(const std::string& eventGuid)
{
    std::unique_lock<std::shared_mutex> lock(m_queueLock);
    const int index = IndexOf(eventGuid);
    if (index < 0)
    {
        return;
    }
    AddToQueue(CMultiAuthEventMgrObserver::Param{eventGuid, 4});
    PostDestroy(m_events[index]);
    m_events.erase(m_events.begin() + index);
}

void CMultiAuthEventManager::ClearEvents()
{
    std::unique_lock<std::shared_mutex> lock(m_queueLock);
    for (const EventPtr& event : m_events)
    {
        PostDestroy(event);
    }
    m_events.clear();
}

void CMultiAuthEventManager::AddToQueue(const CMultiAuthEventMgrObserver::Param& param)
{
    NotifyLoop()->PostTask(m_factory.NewRunnableMethod(&CMultiAuthEventManager::NotifyObserversEIT, param));
}

void CMultiAuthEventManager::NotifyObserversEIT(const CMultiAuthEventMgrObserver::Param& param)
{
    m_observers.NotifyObservers(&CMultiAuthEventMgrObserver::UpdateEventState, param);
}

bool CMultiAuthEventManager::RegisterObserver(CMultiAuthEventMgrObserver* observer)
{
    return m_observers.RegisterObserverAtFront(observer);
}

bool CMultiAuthEventManager::AsyncUnregisterObserver(CMultiAuthEventMgrObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CMultiAuthEventManager::SyncUnregisterObserver(CMultiAuthEventMgrObserver* observer)
{
    return observer != nullptr && m_observers.SyncUnregisterObserver(observer);
}

void CMultiAuthEventManager::SetClock(Clock clock)
{
    std::lock_guard<std::mutex> lock(m_clockLock);
    m_clock = std::move(clock);
}

time_t CMultiAuthEventManager::Now() const
{
    std::lock_guard<std::mutex> lock(m_clockLock);
    return m_clock ? m_clock() : time(nullptr);
}

bool CMultiAuthEventManager::IsDoorOfDevice(const std::string& deviceGuid, const std::string& doorGuid)
{
    tessel::IAbstractNorvDeviceManager* manager =
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    tessel::AbstractACSDoorStruct door;
    return manager != nullptr && manager->GetACSDoorStructByGUID(door, doorGuid) && !deviceGuid.empty() &&
           door.strDeviceGUID == deviceGuid;
}

int CMultiAuthEventManager::IndexOf(const std::string& eventGuid) const
{
    for (int index = 0; index < static_cast<int>(m_events.size()); ++index)
    {
        if (m_events[index]->GetEventGuid() == eventGuid)
        {
            return index;
        }
    }
    return -1;
}

// The event is destroyed on the notify loop once no dialog or observer holds it any more.
void CMultiAuthEventManager::PostDestroy(const EventPtr& event)
{
    NotifyLoop()->PostDelayTask(new tessel::CDestroyEntityTask(event.get()));
}
} // namespace Tessel
