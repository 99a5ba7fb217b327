/*
 * Forwards the application's single-instance questions to one peer and relays its signal; sending
 * goes through isRunning first, which can make this process the holder itself.
 */
#include <QtSingleApplication/QtLocalPeer.h>
#include <QtSingleApplication/QtSingleApplication.h>

namespace SharedTools
{
QtSingleApplication::QtSingleApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv), m_peer(new QtLocalPeer(this, id))
{
    connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::messageReceived);
}

QtSingleApplication::~QtSingleApplication() = default;

bool QtSingleApplication::isRunning(qint64 pid)
{
    // Asked whatever pid is, since this call may take the lock; a pid of 42 then matches only
    // another holder numbered 42.
    const bool other = m_peer->isClient();
    return pid == -1 ? other : other && m_peer->primaryPid() == pid;
}

bool QtSingleApplication::sendMessage(const QString& message, int timeout, qint64 pid)
{
    return isRunning(pid) && m_peer->sendMessage(message, timeout);
}

QString QtSingleApplication::lockError() const
{
    return m_peer->lockError();
}

QString QtSingleApplication::applicationId() const
{
    return m_peer->applicationId();
}
} // namespace SharedTools
