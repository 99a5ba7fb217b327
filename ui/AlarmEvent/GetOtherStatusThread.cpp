#include "ui/AlarmEvent/GetOtherStatusThread.h"

#include <QtCore/QMetaType>
#include <QtCore/QMutexLocker>

#include <vector>

namespace Tessel
{
namespace
{
constexpr unsigned long kPollIntervalMs = 1000;
}

GetOtherStatusThread::GetOtherStatusThread(QObject* parent) : QThread(parent)
{
    qRegisterMetaType<LONG>("LONG");
    qRegisterMetaType<AlarmForHelpMgr::EnumOtherStatus>("AlarmForHelpMgr::EnumOtherStatus");
}

GetOtherStatusThread::~GetOtherStatusThread()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bStop = true;
        m_condition.wakeAll();
    }
    if (isRunning())
    {
        wait();
    }
}

void GetOtherStatusThread::SetWait(bool bWait)
{
    QMutexLocker lock(&m_mutex);
    m_bWait = bWait;
    m_condition.wakeAll();
}

void GetOtherStatusThread::InsertIntoUserIdSet(int loginID)
{
    QMutexLocker lock(&m_mutex);
    m_setUserIds.insert(loginID);
    m_bWait = false;
    m_condition.wakeAll();
}

void GetOtherStatusThread::RemoveFromUserIdSet(int loginID)
{
    QMutexLocker lock(&m_mutex);
    m_setUserIds.remove(loginID);
    m_bWait = false;
    m_condition.wakeAll();
}

void GetOtherStatusThread::run()
{
    static const AlarmForHelpMgr::EnumOtherStatus kKinds[] = {AlarmForHelpMgr::OTHER_STATUS_SIREN,
                                                              AlarmForHelpMgr::OTHER_STATUS_ELEC_LOCKER,
                                                              AlarmForHelpMgr::OTHER_STATUS_ALARM_LAMP};
    AlarmForHelpMgr* manager = AlarmForHelpMgr::Instance();
    QMutexLocker lock(&m_mutex);
    while (!m_bStop)
    {
        if (m_bWait)
        {
            m_condition.wait(&m_mutex);
            continue;
        }
        // The device calls block; the set may change meanwhile.
        const std::vector<int> logins(m_setUserIds.begin(), m_setUserIds.end());
        lock.unlock();
        for (int loginID : logins)
        {
            for (AlarmForHelpMgr::EnumOtherStatus kind : kKinds)
            {
                bool bOpen = false;
                if (manager->GetOtherStatus(loginID, kind, bOpen))
                {
                    emit SignalOtherStatus(static_cast<LONG>(loginID), kind, bOpen);
                }
            }
        }
        lock.relock();
        if (!m_bStop)
        {
            m_condition.wait(&m_mutex, kPollIntervalMs);
        }
    }
}
} // namespace Tessel
