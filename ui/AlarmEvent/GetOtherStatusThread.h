#pragma once
// Polls the lock, siren and lamp of every help-call terminal with an open window, once a second, and reports
// each state it could read. Starts paused; adding or removing a terminal releases the pause.

#include "ui/AlarmEvent/AlarmForHelpMgr.h"

#include <QtCore/QMutex>
#include <QtCore/QSet>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>

namespace Tessel
{
class GetOtherStatusThread : public QThread
{
    Q_OBJECT

public:
    explicit GetOtherStatusThread(QObject* parent = nullptr);
    // Stops the loop and waits for it when it runs.
    ~GetOtherStatusThread() override;

    void SetWait(bool bWait);
    void InsertIntoUserIdSet(int loginID);
    void RemoveFromUserIdSet(int loginID);
    // Ends the loop and waits for it; a pass ends after the terminal it is asking.
    void Stop();

Q_SIGNALS:
    void SignalOtherStatus(LONG lUserId, AlarmForHelpMgr::EnumOtherStatus enumStatus, bool bOpen);

protected:
    void run() override;

private:
    bool IsStopping();

    QMutex m_mutex;
    QWaitCondition m_condition;
    QSet<int> m_setUserIds;
    bool m_bWait = true;
    bool m_bStop = false;
};
} // namespace Tessel
