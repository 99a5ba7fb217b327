#include <QtSingleApplication/QtLockedFile.h>

namespace SharedTools
{
QtLockedFile::QtLockedFile(const QString& path) : m_path(path), m_lock(path)
{
    // Never stale by age: a long-running client keeps its lock. A holder that no longer runs is detected
    // by its process id and taken over.
    m_lock.setStaleLockTime(0);
}

QtLockedFile::~QtLockedFile() = default;

bool QtLockedFile::tryLock()
{
    return m_lock.isLocked() || m_lock.tryLock(0);
}

void QtLockedFile::unlock()
{
    m_lock.unlock();
}

bool QtLockedFile::isLocked() const
{
    return m_lock.isLocked();
}

qint64 QtLockedFile::ownerPid() const
{
    qint64 pid = -1;
    QString host;
    QString application;
    return m_lock.getLockInfo(&pid, &host, &application) ? pid : -1;
}
} // namespace SharedTools
