#pragma once
// The lock file that marks the one running instance of an application id for this user. A lock left by a
// run that crashed (its process is gone) is taken over.

#include <QLockFile>
#include <QString>

namespace SharedTools
{
class QtLockedFile
{
public:
    explicit QtLockedFile(const QString& path);
    ~QtLockedFile();
    QtLockedFile(const QtLockedFile&) = delete;
    QtLockedFile& operator=(const QtLockedFile&) = delete;

    // Without waiting: true when this object holds the lock now.
    bool tryLock();
    // After a failed tryLock: true when another live process holds the lock, false when the file could
    // not be used at all (then errorString says why).
    bool heldByAnother() const;
    QString errorString() const;
    void unlock();
    bool isLocked() const;
    // The process id written in the lock file by its holder, or -1 when no live holder is known.
    qint64 ownerPid() const;
    QString fileName() const { return m_path; }

private:
    QString m_path;
    QLockFile m_lock;
};
} // namespace SharedTools
