#include "ui/AlarmEvent/GetOtherStatusThread.h"

#include <Tamber/Log.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaType>
#include <QtCore/QMutexLocker>

#include <vector>

namespace Tessel
{
namespace
{
const char kLogCategory[] = "[GetOtherStatusThread]";
constexpr unsigned long kPollIntervalMs = 1000;
} // namespace

GetOtherStatusThread::GetOtherStatusThread(QObject* parent) : QThread(parent)
{
    qRegisterMetaType<LONG>("LONG");
    qRegisterMetaType<AlarmForHelpMgr::EnumOtherStatus>("AlarmForHelpMgr::EnumOtherStatus");
}

GetOtherStatusThread::~GetOtherStatusThread()
{
    if (isRunning())
    {
        Stop();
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

void GetOtherStatusThread::Stop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bStop = true;
        m_bWait = false;
        m_condition.wakeAll();
    }
    wait();
}

bool GetOtherStatusThread::IsStopping()
{
    QMutexLocker lock(&m_mutex);
    return m_bStop;
}

void GetOtherStatusThread::run()
{
    static const AlarmForHelpMgr::EnumOtherStatus kKinds[] = {AlarmForHelpMgr::OTHER_STATUS_SIREN,
                                                              AlarmForHelpMgr::OTHER_STATUS_ELEC_LOCKER,
                                                              AlarmForHelpMgr::OTHER_STATUS_ALARM_LAMP};
    AlarmForHelpMgr* manager = AlarmForHelpMgr::Instance();
    for (;;)
    {
        std::vector<int> logins;
        {
            QMutexLocker lock(&m_mutex);
            while (m_bWait && !m_bStop)
            {
                m_condition.wait(&m_mutex);
            }
            if (m_bStop)
            {
                return;
            }
            // The device calls block for long with an offline terminal: the set is asked without the lock, so the
            // window's calls never wait for a pass.
            logins.assign(m_setUserIds.begin(), m_setUserIds.end());
        }
        TLOG_DEBUG(kLogCategory, "GetOtherStatusThread::run>>>UserId count:%d", static_cast<int>(logins.size()));
        for (int loginID : logins)
        {
            if (IsStopping())
            {
                break;
            }
            for (AlarmForHelpMgr::EnumOtherStatus kind : kKinds)
            {
                bool bOpen = false;
                if (manager->GetOtherStatus(loginID, kind, bOpen))
                {
                    emit SignalOtherStatus(static_cast<LONG>(loginID), kind, bOpen);
                }
            }
        }
        QCoreApplication::processEvents();
        QMutexLocker lock(&m_mutex);
        // A change of the set, the wait flag or a stop cuts the pause short.
        if (!m_bStop && !m_bWait)
        {
            m_condition.wait(&m_mutex, kPollIntervalMs);
        }
    }
}
} // namespace Tessel
