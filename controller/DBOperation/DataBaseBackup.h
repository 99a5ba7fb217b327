#pragma once

#include "logical/System/AutoBackupManager.h"

#include <Tamber/DiskDriveUtil.h>
#include <Tamber/Singleton.h>

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTimer>

#include <functional>
#include <string>

namespace tessel
{
// Writes an archive of the local data into the operator's backup folder on the set weekdays and time, and
// once at start-up when the last backup is more than a week old; watches the folder once a day. Through
// Tamber::CSingleton<CDataBaseBackup>::Instance(), created and used on the GUI thread.
class CDataBaseBackup : public QObject, public Tamber::CSingleton<CDataBaseBackup>
{
    Q_OBJECT

public:
    // What the service reads of the machine: the local time and the free space of a folder's volume.
    struct Environment
    {
        std::function<QDateTime()> now;
        std::function<int(const std::string&, Tamber::U_LARGE_PART&, Tamber::U_LARGE_PART&)> driveSpace;
    };

    // Does nothing when already initialised.
    void Init();
    void Uninit();
    void StartCycling();
    void StopCycling();

    // The catch-up at start-up after more than 7 days, whether backup is on or not.
    void CheckNeedBackup();
    void CheckBackup();
    // Empty when the backup folder is usable (or the unforced check is not due), else the reason. The unforced
    // check is due once a day, at 00:59:59 or, when no tick fell in that second, at the first tick after it.
    QString CheckBackupPathValid(bool force);
    // Writes today's archive now; on success records the time in params and stores them.
    void BackupDateBase(CAutoBackupManager::AutoBackupParams& params);

    // Tests put a clock and a volume of their own here; the defaults are the machine's.
    void SetEnvironment(const Environment& environment);

Q_SIGNALS:
    void SignalInvalidBackupInfo(const QString& message);

public Q_SLOTS:
    void OnTimeOut();

private:
    friend class Tamber::CSingleton<CDataBaseBackup>;
    CDataBaseBackup();
    ~CDataBaseBackup() override = default;

    // The folder backups go to, absolute; empty when the setting names none usable here.
    static QString BackupFolder(const std::string& setting);
    static CAutoBackupManager::AutoBackupParams Params();
    // The day whose time lies after previous and not after now, of those the weekday mask holds, when that
    // moment is not the served one; invalid when none.
    static QDate DueDay(const QDateTime& previous, const QDateTime& now, const QTime& time, int weekdays,
                        const QDateTime& served);
    // Emits the message now, or keeps it for the first receiver when there is none yet: the catch-up at
    // start-up runs before the system menu listens. A kept message is told at the next tick that has one.
    void TellInvalidBackupInfo(const QString& message);
    void TellPendingInfo();

    QTimer m_timer;
    bool m_bInit = false;
    Environment m_environment;
    QDateTime m_lastTick;      // the previous tick, or the start
    QDateTime m_lastScheduled; // the set moment of the last scheduled backup
    QDate m_lastFolderCheck;   // the day of the last unforced folder check
    QString m_pendingInfo;     // told to nobody yet
};
} // namespace tessel
