/*
 * Backs the local data up on a schedule, driven by a one-second timer once the start-up catch-up
 * has run. Each tick hands on a kept message, checks the folder and then looks for a due backup.
 * Both checks ask whether a set time fell between m_lastTick and now, and the backup check then
 * moves m_lastTick on. The settings are read from the manager at each use, so a change takes
 * effect at the next tick. A failed backup or folder check ends in a message to the operator.
 */
#include "controller/DBOperation/DataBaseBackup.h"

#include "controller/DBOperation/DBExportImpl.h"
#include "logical/CustomConfig.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Log.h>
#include <Vistrel/DBExportOperation.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaMethod>

#include <utility>

namespace tessel
{
namespace
{
const char kLogCategory[] = "DataBaseBackup";
const int kCycleMs = 1000;
const qint64 kCatchUpSeconds = 604800;                  // 7 days
// 0x6400000 is 100 * 1048576 = 104857600 bytes; a volume with exactly that much free still passes.
const Tamber::U_LARGE_PART kLeastFreeBytes = 0x6400000; // 100 MiB
const QTime kFolderCheckTime(0, 59, 59);
const int kEveryDay = 0x7f;
const char kTestFolder[] = "acctesttmp";
const char kDefaultDrive[] = "C:/";
// The folder of the settings row a first start stores.
const char kStoredDefaultFolder[] = "Razevi Deruzuvezu";

CDataBaseBackup::Environment MachineEnvironment()
{
    return {[] { return QDateTime::currentDateTime(); }, &Tamber::DiskDriveUtil::GetLocalDriveSpace};
}

CAutoBackupManager* Manager()
{
    return Tamber::CSingleton<CAutoBackupManager>::Instance();
}
} // namespace

CDataBaseBackup::CDataBaseBackup() : m_environment(MachineEnvironment()) {}

void CDataBaseBackup::SetEnvironment(const Environment& environment)
{
    // An empty function falls back to the machine's, since calling an empty std::function throws.
    const Environment machine = MachineEnvironment();
    m_environment.now = environment.now ? environment.now : machine.now;
    m_environment.driveSpace = environment.driveSpace ? environment.driveSpace : machine.driveSpace;
}

CAutoBackupManager::AutoBackupParams CDataBaseBackup::Params()
{
    CAutoBackupManager::AutoBackupParams params;
    Manager()->GetAutoBackupParams(params);
    return params;
}

QString CDataBaseBackup::BackupFolder(const std::string& setting)
{
    const QString folder = OxelGUIToolkit::ConvertToUnicode(setting.c_str());
    // On Windows "C:/..." is absolute and returns here; elsewhere it counts as relative and
    // reaches the mapping below.
    if (QDir::isAbsolutePath(folder))
    {
        return QDir::cleanPath(folder);
    }
    // The stored default names a Windows drive; here it means a folder of that name in the home folder.
    const QString appFolder = QString::fromStdString(Tamber::CSingleton<CCustomConfig>::Instance()->GetAppName());
    // The array holds "C:/" and its terminating zero, 4 bytes, so 3 characters are cut off. The
    // name is used only after the prefix has been confirmed below.
    const QString name = folder.mid(static_cast<int>(sizeof(kDefaultDrive)) - 1);
    if (folder.startsWith(QLatin1String(kDefaultDrive)) && !name.isEmpty() &&
        (name == QLatin1String(kStoredDefaultFolder) || name == appFolder))
    {
        return QDir::homePath() + "/" + name;
    }
    // Any other relative folder would depend on the working folder: not usable.
    return QString();
}

void CDataBaseBackup::Init()
{
    if (m_bInit)
    {
        return;
    }
    Manager()->InitManager();
    // Set before the first tick, because DueDay finds nothing without a valid previous time. Set
    // times that passed before the start are therefore not made up for by the schedule, but by the
    // catch-up alone.
    m_lastTick = m_environment.now();
    CheckNeedBackup();
    StartCycling();
    m_bInit = true;
}

void CDataBaseBackup::Uninit()
{
    // A message kept from this run must not turn up after a later Init.
    m_pendingInfo.clear();
    // The ticks end before the manager goes down, as each of them reads its settings.
    StopCycling();
    Manager()->UninitManager();
    m_bInit = false;
}

void CDataBaseBackup::StartCycling()
{
    // The unique connection keeps a second call from running OnTimeOut twice per tick; start() on
    // a running timer merely restarts it.
    connect(&m_timer, &QTimer::timeout, this, &CDataBaseBackup::OnTimeOut, Qt::UniqueConnection);
    m_timer.start(kCycleMs);
}

void CDataBaseBackup::StopCycling()
{
    disconnect(&m_timer, &QTimer::timeout, this, &CDataBaseBackup::OnTimeOut);
    m_timer.stop();
}

void CDataBaseBackup::CheckNeedBackup()
{
    CAutoBackupManager::AutoBackupParams params = Params();
    const qint64 now = m_environment.now().toSecsSinceEpoch();
    // A backup exactly 604800 seconds old is still recent enough; at 604801 the catch-up runs. A
    // stored time ahead of the clock gives a negative age and also returns here.
    if (now - params.llLastBackupTime <= kCatchUpSeconds)
    {
        return;
    }
    if (params.llLastBackupTime != 0)
    {
        // The stored time changes only on success, so a failed catch-up is tried again at the next
        // start.
        BackupDateBase(params);
    }
    else
    {
        // The first catch-up comes a week after the first start.
        params.llLastBackupTime = now;
        Manager()->SetAutoBackupParams(params);
    }
}

void CDataBaseBackup::OnTimeOut()
{
    TellPendingInfo();
    // Must come before CheckBackup, which moves m_lastTick to now; afterwards the folder check
    // would have no time span left to look at.
    const QString message = CheckBackupPathValid(false);
    if (!message.isEmpty())
    {
        TellInvalidBackupInfo(message);
    }
    CheckBackup();
}

void CDataBaseBackup::CheckBackup()
{
    CAutoBackupManager::AutoBackupParams params = Params();
    const QDateTime now = m_environment.now();
    const QDateTime previous = m_lastTick;
    // Moved on even while backup is off, so switching it on later does not reach back to a set
    // time that has already passed.
    m_lastTick = now;
    const QTime setTime = QTime::fromString(QString::fromStdString(params.strTime), QStringLiteral("hh:mm:ss"));
    if (!params.bEnable)
    {
        return;
    }
    const QDate day = DueDay(previous, now, setTime, params.iWeekdays, m_lastScheduled);
    if (day.isValid())
    {
        // Noted before the backup runs and whatever its result, so a failure is not repeated for
        // this moment when the clock is turned back.
        m_lastScheduled = QDateTime(day, setTime);
        BackupDateBase(params);
    }
}

QDate CDataBaseBackup::DueDay(const QDateTime& previous, const QDateTime& now, const QTime& time, int weekdays,
                              const QDateTime& served)
{
    if (!time.isValid() || !previous.isValid() || now <= previous)
    {
        return QDate();
    }
    // A tick may come late or twice in a second: the time is due when it lies after the previous tick and not
    // after this one, and once only, also when the clock is turned back over it. A time moved later on the same
    // day is another moment, due again.
    for (const QDate& day : {previous.date(), now.date()})
    {
        const QDateTime due(day, time);
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so Monday is bit 0 and Sunday bit 6;
        // 0x7f sets all seven.
        const bool weekdaySet = (weekdays & (1 << (day.dayOfWeek() - 1))) != 0;
        if (weekdaySet && due > previous && due <= now && served != due)
        {
            return day;
        }
    }
    return QDate();
}

QString CDataBaseBackup::CheckBackupPathValid(bool force)
{
    const CAutoBackupManager::AutoBackupParams params = Params();
    if (!force)
    {
        // Once a day, at 00:59:59 or at the first tick after it.
        const QDateTime now = m_environment.now();
        const QTime tick = now.time();
        // Milliseconds are dropped to catch a start inside the check second. After a start at
        // 00:59:59.010, a tick at 00:59:59.990 finds the exact moment already behind the previous
        // tick, so DueDay alone would miss it.
        const bool atCheckSecond = QTime(tick.hour(), tick.minute(), tick.second()) == kFolderCheckTime;
        const QDate day =
            atCheckSecond && m_lastFolderCheck != now.date()
                ? now.date()
                : DueDay(m_lastTick, now, kFolderCheckTime, kEveryDay, QDateTime(m_lastFolderCheck, kFolderCheckTime));
        if (!params.bEnable || !day.isValid())
        {
            return QString();
        }
        m_lastFolderCheck = day;
    }
    const QString folder = BackupFolder(params.strFolder);
    if (folder.isEmpty())
    {
        return tr("Invalid auto backup path.Please reset.");
    }
    QDir dir(folder);
    if (dir.exists())
    {
        dir.rmdir(kTestFolder); // one left behind by an interrupted check
        // Making a folder is the actual test of the right to write; rmdir removes it only while it
        // is empty.
        if (!dir.mkdir(kTestFolder))
        {
            return tr("No right to write data into the path.Please reset.");
        }
        dir.rmdir(kTestFolder);
    }
    else if (!QDir().mkpath(folder))
    {
        // The first letter tells a missing drive from a missing right: for "D:/Backup" the
        // question is whether "D:" exists.
        return QDir(folder.left(1) + ":").exists() ? tr("No right to write data into the path.Please reset.")
                                                   : tr("Invalid auto backup path.Please reset.");
    }
    Tamber::U_LARGE_PART total = 0;
    Tamber::U_LARGE_PART free = 0;
    // A non-zero result means the space is unknown, which is not held against the folder.
    if (m_environment.driveSpace(OxelGUIToolkit::ConvertFromUnicode(folder), total, free) == 0 &&
        free < kLeastFreeBytes)
    {
        return tr("Backup disk is not enough.Please reset.");
    }
    return QString();
}

void CDataBaseBackup::BackupDateBase(CAutoBackupManager::AutoBackupParams& params)
{
    const QString folder = BackupFolder(params.strFolder);
    const QDateTime now = m_environment.now();
    // Stays -1 when no folder is usable, so that case takes the failure path below.
    int result = -1;
    if (!folder.isEmpty())
    {
        auto* impl = new CDBExportImpl;
        Vistrel::CDBExportOperation operation(impl);
        QDir().mkpath(folder);
        // The name holds the day but no time, so a second backup on the same day goes to the same
        // path.
        operation.SetExportedFile(folder + "/Tessel_" + now.date().toString(QStringLiteral("yyyyMMdd")) + ".zip");
        result = operation.Exec();
    }
    if (result == 0)
    {
        params.llLastBackupTime = now.toSecsSinceEpoch();
        // The whole set is stored, not just the time, so params must come from the current
        // settings.
        Manager()->SetAutoBackupParams(params);
        return;
    }
    TLOG_ERROR(kLogCategory, "Failed to backup database.");
    // The forced check adds the reason when it finds one, and leaves the daily check's own record
    // untouched.
    TellInvalidBackupInfo(tr("Failed to backup database.Please check the auto backcup params.") +
                          CheckBackupPathValid(true));
}

void CDataBaseBackup::TellInvalidBackupInfo(const QString& message)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&CDataBaseBackup::SignalInvalidBackupInfo)))
    {
        // One message is kept; a newer one replaces it.
        m_pendingInfo = message;
        return;
    }
    Q_EMIT SignalInvalidBackupInfo(message);
}

void CDataBaseBackup::TellPendingInfo()
{
    if (m_pendingInfo.isEmpty())
    {
        return;
    }
    // Kept again when there is still nobody to tell.
    TellInvalidBackupInfo(std::exchange(m_pendingInfo, QString()));
}
} // namespace tessel
