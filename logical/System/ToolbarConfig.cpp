/*
 * Holds the current tool bar layout beside the one last stored, and compares the two to decide
 * whether there is anything to write or announce. InitConfig sets both from one query. Observers
 * are reached by a task on the notification loop that runs NotifyObserversEIT; its parameter is
 * default-built and does not carry the layout.
 */
#include "logical/System/ToolbarConfig.h"

#include "logical/System/DatabaseSession/SessionTransaction.h"
#include "logical/System/DatabaseSession/ToolbarSession.h"

#include <Tamber/MessageLoop.h>

namespace tessel
{
// Both start equal, so a Save before any change writes nothing.
CToolbarConfig::CToolbarConfig() : m_current(ToolbarStruct::Default()), m_stored(ToolbarStruct::Default()) {}

CToolbarConfig::~CToolbarConfig()
{
    // Notifications still queued must not reach a destroyed object.
    m_factory.RevokeAll();
}

bool CToolbarConfig::Save()
{
    if (m_current == m_stored)
    {
        return true;
    }
    AddToNotifyQueue(IToolbarConfigObserver::Param());
    const bool written =
        WriteInTransaction<ToolbarSession>([this] { return ToolbarSession::ClearAndInsert(m_current); });
    // Also after a failed write, so that only a further change writes again.
    m_stored = m_current;
    return written;
}

void CToolbarConfig::Default()
{
    m_current = ToolbarStruct::Default();
    // Needs the former m_stored, so it must come before the assignment below.
    if (m_current != m_stored)
    {
        AddToNotifyQueue(IToolbarConfigObserver::Param());
    }
    m_stored = ToolbarStruct::Default();
    ToolbarSession::Remove();
}

void CToolbarConfig::InitConfig()
{
    ToolbarSession::Query(m_current);
    // Equal copies after the load make the next Save depend on a real change.
    m_stored = m_current;
}

bool CToolbarConfig::RegisterObserver(IToolbarConfigObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CToolbarConfig::AsyncUnregisterObserver(IToolbarConfigObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CToolbarConfig::SyncUnregisterObserver(IToolbarConfigObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

void CToolbarConfig::AddToNotifyQueue(const IToolbarConfigObserver::Param& param)
{
    // The task is made by m_factory, which is what lets the destructor revoke it while it is still
    // queued.
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CToolbarConfig::NotifyObserversEIT, param));
}

void CToolbarConfig::NotifyObserversEIT(const IToolbarConfigObserver::Param& param)
{
    m_observers.NotifyObservers(&IToolbarConfigObserver::UpdateToolbarConfigState, param);
}
} // namespace tessel
