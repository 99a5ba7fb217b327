#include <QtSingleApplication/QtLockedFile.h>

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <cerrno>
#include <cstring>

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

bool QtLockedFile::heldByAnother() const
{
    if (m_lock.error() != QLockFile::LockFailedError)
    {
        return false;
    }
    // QLockFile reports a file it cannot read as locked: only a regular file this user can read is
    // another instance's lock (one that is being written has no holder yet, but is one).
    const QFileInfo file(m_path);
    return file.isFile() && file.isReadable() && ::access(QFile::encodeName(m_path).constData(), R_OK) == 0;
}

QString QtLockedFile::errorString() const
{
    const QFileInfo file(m_path);
    if (file.exists() && !file.isFile())
    {
        return QStringLiteral("it is not a file");
    }
    if (file.exists() && ::access(QFile::encodeName(m_path).constData(), R_OK) != 0)
    {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    switch (m_lock.error())
    {
    case QLockFile::NoError:
        return QString();
    case QLockFile::LockFailedError:
        return QStringLiteral("held by another process");
    case QLockFile::PermissionError:
        return QStringLiteral("permission denied");
    case QLockFile::UnknownError:
        break;
    }
    return QStringLiteral("it cannot be created or read");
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
