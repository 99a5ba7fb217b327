/*
 * Drives the automatic backup with a clock, a free-space answer and a home folder set by the test,
 * so that days of schedule pass without waiting. Settings go through CAutoBackupManager, which
 * keeps them in the system database; most tests then move m_now and call OnTimeOut by hand, while
 * the last one lets the real timer run. Results are read from the archives in the folder, the
 * exports counted in the journal and the messages signalled by the service. Both objects are
 * singletons that remember earlier backups and checks, which is why cases are spread over
 * different days and weeks.
 */
#include "controller/DBOperation/DataBaseBackup.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Journal/Journal.h>

#include <gmock/gmock.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <filesystem>

namespace tessel::test
{
namespace
{
using Params = CAutoBackupManager::AutoBackupParams;

const char kNoRight[] = "No right to write data into the path.Please reset.";
const char kInvalid[] = "Invalid auto backup path.Please reset.";
const char kNoSpace[] = "Backup disk is not enough.Please reset.";
// A failed backup signals this text with one of the reasons above joined directly to it.
const char kFailed[] = "Failed to backup database.Please check the auto backcup params.";
// In seconds: 7 * 24 * 3600.
const qint64 kWeek = 604800;

// A Saturday and the Sunday after it.
const QDate kSaturday(2024, 1, 6);
const QDate kSunday(2024, 1, 7);

class DataBaseBackupTest : public CSystemTableTest
{
protected:
    void SetUp() override
    {
        CSystemTableTest::SetUp();
        // Kept for TearDown, because the variable belongs to the whole process.
        m_home = qgetenv("HOME");
        // The stored default folder is mapped into the home folder, so the test must not work in
        // the real one.
        qputenv("HOME", QByteArray::fromStdString(PathOf("home")));
        std::filesystem::create_directory(PathOf("home"));
        // Both callbacks capture the fixture, so TearDown has to take them away before it is
        // destroyed.
        Backup()->SetEnvironment(
            {[this] { return m_now; },
             [this](const std::string& path, Tamber::U_LARGE_PART& total, Tamber::U_LARGE_PART& free)
             {
                 // Records each folder whose space is asked, so that a test can also prove that
                 // nothing was asked.
                 m_spacePaths.push_back(path);
                 total = m_free * 2;
                 free = m_free;
                 return m_spaceResult;
             }});
        Manager()->InitManager();
        // Entries made by the preparation must not be counted as work of the service.
        Journal::Clear();
    }

    void TearDown() override
    {
        // The service is stopped before its clock and space callback are withdrawn, and the base,
        // with its databases and folder, goes last.
        Backup()->Uninit();
        Backup()->SetEnvironment({});
        qputenv("HOME", m_home);
        CSystemTableTest::TearDown();
    }

    static CDataBaseBackup* Backup() { return Tamber::CSingleton<CDataBaseBackup>::Instance(); }
    static CAutoBackupManager* Manager() { return Tamber::CSingleton<CAutoBackupManager>::Instance(); }

    // What the manager holds now, including the last backup time that the service itself has
    // written.
    static Params Held()
    {
        Params params;
        Manager()->GetAutoBackupParams(params);
        return params;
    }

    // Weekdays are a bit mask with Monday as the lowest bit: Saturday is 32, Sunday 64 and the
    // whole week 127. The last backup is given in seconds since the epoch, with 0 for never. The
    // assertion inside ends only this helper, not the test that called it.
    void Store(bool enable, int weekdays, const std::string& time, const std::string& folder, qint64 last)
    {
        Params params;
        params.bEnable = enable;
        params.iWeekdays = weekdays;
        params.strTime = time;
        params.strFolder = folder;
        params.llLastBackupTime = last;
        ASSERT_TRUE(Manager()->SetAutoBackupParams(params));
    }

    std::string Folder() const { return PathOf("backups"); }

    // The archives in the backup folder, sorted.
    std::vector<std::string> Archives() const
    {
        std::vector<std::string> names;
        // A folder that was never created counts as one without archives, so cases may remove it
        // beforehand.
        if (std::filesystem::is_directory(Folder()))
        {
            for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            {
                names.push_back(entry.path().filename().string());
            }
        }
        // The iterator gives the entries in no fixed order.
        std::sort(names.begin(), names.end());
        return names;
    }

    static int Exports()
    {
        // Counts the exports since the journal was last cleared, so a test has to clear it at the
        // right moment.
        const std::vector<std::string> names = Journal::Names();
        return static_cast<int>(std::count(names.begin(), names.end(), "CDBExportOperation::Exec"));
    }

    // Messages the service signals while run runs.
    static std::vector<std::string> Signalled(const std::function<void()>& run)
    {
        std::vector<std::string> messages;
        const QMetaObject::Connection connection =
            QObject::connect(Backup(), &CDataBaseBackup::SignalInvalidBackupInfo,
                             [&messages](const QString& message) { messages.push_back(message.toStdString()); });
        // Declared after the list, so the connection is cut before the list goes away. A later
        // signal then cannot write into it.
        CScopeGuard disconnect([connection] { QObject::disconnect(connection); });
        run();
        return messages;
    }

    // The service reads this through the callback each time it asks for the clock, so assigning it
    // moves the time at once.
    QDateTime m_now{kSaturday, QTime(12, 0, 0)};
    Tamber::U_LARGE_PART m_free = 1ull << 40;
    // What the space callback returns: 0 for success; the tests use -1 for space that cannot be
    // determined.
    int m_spaceResult = 0;
    std::vector<std::string> m_spacePaths;

private:
    QByteArray m_home;
};

TEST_F(DataBaseBackupTest, CatchUpAtStartAfterMoreThanAWeek)
{
    struct Case
    {
        const char* name;
        bool enable;
        qint64 elapsed; // since the last backup; -1: never backed up
        bool archive;
    };
    // The limit is strict: 604800 seconds bring no backup, 604801 do. The third case also shows
    // that the catch-up does not depend on backup being switched on.
    const Case cases[] = {
        {"first start", true, -1, false},
        {"exactly a week", true, kWeek, false},
        {"a week and a second, backup off", false, kWeek + 1, true},
        {"eight days", true, 8 * 24 * 3600, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Folder());
        Journal::Clear();
        const qint64 now = m_now.toSecsSinceEpoch();
        const qint64 last = c.elapsed < 0 ? 0 : now - c.elapsed;
        // The schedule is set to Sunday midnight while the clock stands at Saturday noon, so an
        // archive can come only from the catch-up.
        Store(c.enable, 64, "00:00:00", Folder(), last);
        Backup()->Init();
        CScopeGuard uninit([] { Backup()->Uninit(); });

        if (c.archive)
        {
            // The name carries the date of the test's clock, not that of the machine.
            EXPECT_EQ(Archives(), std::vector<std::string>{"Tessel_20240106.zip"});
            EXPECT_EQ(Held().llLastBackupTime, now);
        }
        else
        {
            EXPECT_TRUE(Archives().empty());
            EXPECT_EQ(Exports(), 0);
            // The first start stores its own time; a week to the second leaves the time alone.
            EXPECT_EQ(Held().llLastBackupTime, c.elapsed < 0 ? now : last);
        }
        // The settings are stored as one text joined by bars: enabled, weekdays, time, folder and
        // last backup, for example "1|64|00:00:00|" followed by the folder and the seconds.
        EXPECT_EQ(StoredRows("SELECT * FROM ParamsConfig").at(0).at(1), std::string(c.enable ? "1" : "0") +
                                                                            "|64|00:00:00|" + Folder() + "|" +
                                                                            std::to_string(Held().llLastBackupTime));
    }
}

TEST_F(DataBaseBackupTest, ScheduledBackupOnTheSetWeekdaysOnceAtTheSetTime)
{
    struct Case
    {
        const char* name;
        int weekdays;
        QDateTime start;
        std::vector<QDateTime> ticks;
        int backups;
    };
    const auto at = [](const QDate& day, int h, int m, int s, int ms) { return QDateTime(day, QTime(h, m, s, ms)); };
    // The cases fit one rule: a backup is made when the set time falls after the previous tick, or
    // the start, and not after the present one. In the second case the ticks at 23:59:59.200 and
    // 00:00:01.400 enclose midnight, so the later one makes the backup. In the sixth the start at
    // 00:00:05 is already past it. The weekday that counts is the one on which the set time falls.
    const Case cases[] = {
        {"a tick in the set second",
         64,
         at(kSaturday, 23, 59, 58, 600),
         {at(kSaturday, 23, 59, 59, 600), at(kSunday, 0, 0, 0, 600), at(kSunday, 0, 0, 1, 600)},
         1},
        {"no tick in the set second",
         64,
         at(kSaturday, 23, 59, 58, 200),
         {at(kSaturday, 23, 59, 59, 200), at(kSunday, 0, 0, 1, 400), at(kSunday, 0, 0, 2, 400)},
         1},
        {"two ticks in the set second",
         64,
         at(kSaturday, 23, 59, 59, 0),
         {at(kSunday, 0, 0, 0, 100), at(kSunday, 0, 0, 0, 900), at(kSunday, 0, 0, 1, 0)},
         1},
        {"Saturday not set",
         64,
         at(kSaturday.addDays(-1), 23, 59, 59, 0),
         {at(kSaturday, 0, 0, 0, 500), at(kSaturday, 0, 0, 1, 500)},
         0},
        {"Saturday set",
         32,
         at(kSaturday.addDays(-1), 23, 59, 59, 0),
         {at(kSaturday, 0, 0, 0, 500), at(kSaturday, 0, 0, 1, 500)},
         1},
        {"started after the set time",
         64,
         at(kSunday, 0, 0, 5, 0),
         {at(kSunday, 0, 0, 6, 0), at(kSunday, 12, 0, 0, 0)},
         0},
        {"clock turned back over the set time",
         64,
         at(kSunday, 0, 0, 5, 0),
         {at(kSaturday, 23, 59, 59, 0), at(kSunday, 0, 0, 0, 500)},
         1},
    };
    // Moves the cases apart by whole weeks, which keeps their weekdays: the first stays in place
    // and the seventh lies 42 days later.
    int week = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case in a week of its own: a set time that had its backup gives no second one.
        const int shift = 7 * week++;
        std::filesystem::remove_all(Folder());
        m_now = c.start.addDays(shift);
        // The last backup is set to the present time, so that Init finds nothing to catch up on.
        Store(true, c.weekdays, "00:00:00", Folder(), m_now.toSecsSinceEpoch());
        Backup()->Init();
        CScopeGuard uninit([] { Backup()->Uninit(); });
        // Cleared after Init, so that only exports made by the ticks are counted.
        Journal::Clear();
        for (const QDateTime& tick : c.ticks)
        {
            m_now = tick.addDays(shift);
            Backup()->OnTimeOut();
        }
        EXPECT_EQ(Exports(), c.backups);
        if (c.backups > 0)
        {
            // In the cases with a backup the last tick lies on the day of that backup, so its date
            // gives the name.
            const std::string name = "Tessel_" + m_now.date().toString("yyyyMMdd").toStdString() + ".zip";
            EXPECT_EQ(Archives(), std::vector<std::string>{name});
        }
    }
}

// The operator may move the time later on a day whose backup has run, to try again: the new time gives one more
// backup, and a late, doubled or repeated tick at either time gives no other.
TEST_F(DataBaseBackupTest, ATimeMovedLaterTheSameDayGivesOneMoreBackup)
{
    // 280 days on, still a Saturday and well beyond the weeks used above. The service may remember
    // set times that have had their backup.
    const QDate day = kSaturday.addDays(7 * 40);
    const auto at = [day](int h, int m, int s, int ms) { return QDateTime(day, QTime(h, m, s, ms)); };
    m_now = at(9, 59, 59, 500);
    Store(true, 127, "10:00:00", Folder(), m_now.toSecsSinceEpoch());
    Backup()->Init();
    CScopeGuard uninit([] { Backup()->Uninit(); });
    Journal::Clear();
    struct Step
    {
        const char* name;
        const char* time; // the setting from this tick on
        QDateTime tick;
        int backups; // so far
    };
    // Once a set time has had its backup, neither that time nor an earlier one on the same day
    // gives another. So 10:05 runs after 10:00, turning the clock back over 10:05 changes nothing,
    // going back to 10:00 brings nothing, and 10:30 runs again.
    const Step steps[] = {
        {"at the set time", "10:00:00", at(10, 0, 0, 100), 1},
        {"a second tick in that second", "10:00:00", at(10, 0, 0, 900), 1},
        {"a late tick", "10:00:00", at(10, 0, 2, 0), 1},
        {"moved later", "10:05:00", at(10, 4, 59, 500), 1},
        {"no tick in the new second", "10:05:00", at(10, 5, 1, 200), 2},
        {"the tick after", "10:05:00", at(10, 5, 1, 700), 2},
        {"clock turned back over the new time", "10:05:00", at(10, 4, 58, 0), 2},
        {"and on again", "10:05:00", at(10, 5, 0, 500), 2},
        {"moved back to the first time", "10:00:00", at(10, 5, 2, 0), 2},
        {"moved later again", "10:30:00", at(10, 30, 0, 0), 3},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        // Starts from the held settings and changes only the time. Building them anew would
        // overwrite the last backup time that the service has stored.
        Params params = Held();
        params.strTime = step.time;
        ASSERT_TRUE(Manager()->SetAutoBackupParams(params));
        m_now = step.tick;
        Backup()->OnTimeOut();
        EXPECT_EQ(Exports(), step.backups);
    }
    // One archive for the day, written again by each backup.
    EXPECT_EQ(Archives(), std::vector<std::string>{"Tessel_" + day.toString("yyyyMMdd").toStdString() + ".zip"});
}

TEST_F(DataBaseBackupTest, BackupOffMakesNoScheduledBackup)
{
    m_now = QDateTime(kSaturday, QTime(23, 59, 59));
    // With each weekday set and a tick exactly at the set time, the switch is the only thing that
    // can prevent the backup.
    Store(false, 127, "00:00:00", Folder(), m_now.toSecsSinceEpoch());
    Backup()->Init();
    m_now = QDateTime(kSunday, QTime(0, 0, 0));
    Backup()->OnTimeOut();
    EXPECT_EQ(Exports(), 0);
}

TEST_F(DataBaseBackupTest, FolderCheckOnceADayNamesWhatIsWrong)
{
    struct Case
    {
        const char* name;
        std::string folder;
        Tamber::U_LARGE_PART free;
        int spaceResult;
        const char* message;
        std::string checkedVolume; // the folder whose space was asked, empty for none
    };
    // The least free space is 100 * 1024 * 1024 = 104857600 bytes, and one byte less is refused.
    // Space that cannot be determined does not count against the folder. /proc refuses new files
    // even to root, so these cases do not depend on the user who runs the tests. A path with a
    // drive letter is a relative one on this platform and is refused, except for the stored
    // default, which is mapped to a folder of the same name in the home folder.
    const Case cases[] = {
        {"usable", Folder(), 104857600, 0, "", Folder()},
        {"one byte short", Folder(), 104857599, 0, kNoSpace, Folder()},
        {"space unknown", Folder(), 0, -1, "", Folder()},
        {"created when missing", PathOf("new/deeper"), 1ull << 30, 0, "", PathOf("new/deeper")},
        {"read-only", "/proc", 1ull << 30, 0, kNoRight, ""},
        {"cannot be created", "/proc/none/backups", 1ull << 30, 0, kInvalid, ""},
        {"drive of another system", "C:/Backups/Tessel", 1ull << 30, 0, kInvalid, ""},
        {"relative", "backups", 1ull << 30, 0, kInvalid, ""},
        {"stored default", "C:/Razevi Deruzuvezu", 1ull << 30, 0, "", PathOf("home/Razevi Deruzuvezu")},
    };
    // Counts up with the cases, since the service looks at the folder only once for each date.
    int day = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_free = c.free;
        m_spaceResult = c.spaceResult;
        // The list is compared as a whole for each case, so it must not hold paths from the case
        // before.
        m_spacePaths.clear();
        Store(true, 64, "00:00:00", c.folder, m_now.toSecsSinceEpoch());
        // Each case on a day of its own: the folder is looked at once a day.
        const QDate today = kSaturday.addDays(day++);
        // The daily look at the folder is due at 00:59:59, and the fraction of a second does not
        // matter.
        m_now = QDateTime(today, QTime(0, 59, 59, 400));
        const std::vector<std::string> messages = Signalled([] { Backup()->OnTimeOut(); });
        if (*c.message == '\0')
        {
            // The text after the check is evaluated only when the check fails, and then the list
            // has a first element.
            EXPECT_TRUE(messages.empty()) << messages.front();
            // A missing folder is not merely accepted: it has been created by now.
            EXPECT_TRUE(QFileInfo(QString::fromStdString(c.checkedVolume)).isDir());
        }
        else
        {
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
        }
        // The space is asked once and last: a folder that is invalid or not writable never gets
        // that far.
        EXPECT_EQ(m_spacePaths,
                  c.checkedVolume.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.checkedVolume});
        EXPECT_FALSE(std::filesystem::exists(c.checkedVolume + "/acctesttmp"));

        // At any other second, or with backup off, the folder is not looked at.
        m_now = QDateTime(today, QTime(1, 0, 0));
        EXPECT_TRUE(Signalled([] { Backup()->OnTimeOut(); }).empty());
        Store(false, 64, "00:00:00", c.folder, m_now.toSecsSinceEpoch());
        m_now = QDateTime(today, QTime(0, 59, 59));
        // With false the setting decides, and backup is off, so nothing is reported even in the
        // right second.
        EXPECT_TRUE(Backup()->CheckBackupPathValid(false).isEmpty());
        // With true the folder is looked at although backup is off, and the verdict is the same as
        // that of the daily look.
        EXPECT_EQ(Backup()->CheckBackupPathValid(true).toStdString(), c.message);
    }
}

// The timer may tick twice in 00:59:59 or not at all: the folder is looked at once that day either way.
TEST_F(DataBaseBackupTest, FolderCheckOnceADayWhateverTheTicks)
{
    struct Case
    {
        const char* name;
        bool enable;
        std::vector<QTime> ticks; // after a start at 00:59:58.000
        int messages;
    };
    // The folder is a relative path, so each look at it gives one message and the number of
    // messages is the number of looks. In the third case the ticks jump from 00:59:58.980 to
    // 01:00:00.030, and the later one makes up for the missed second.
    const Case cases[] = {
        {"a tick in the second", true, {QTime(0, 59, 59, 500), QTime(1, 0, 0, 500)}, 1},
        {"two ticks in the second", true, {QTime(0, 59, 59, 50), QTime(0, 59, 59, 990), QTime(1, 0, 0, 990)}, 1},
        {"no tick in the second", true, {QTime(0, 59, 58, 980), QTime(1, 0, 0, 30), QTime(1, 0, 1, 30)}, 1},
        {"backup off", false, {QTime(0, 59, 59, 500), QTime(1, 0, 0, 500)}, 0},
    };
    int day = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QDate today = kSaturday.addDays(day++);
        m_now = QDateTime(today, QTime(0, 59, 58));
        // The present time as last backup keeps the catch-up in Init from adding a message of its
        // own.
        Store(c.enable, 64, "00:00:00", "relative", m_now.toSecsSinceEpoch());
        Backup()->Init();
        CScopeGuard uninit([] { Backup()->Uninit(); });
        const std::vector<std::string> messages = Signalled(
            [this, &c, &today]
            {
                for (const QTime& tick : c.ticks)
                {
                    m_now = QDateTime(today, tick);
                    Backup()->OnTimeOut();
                }
            });
        // The expected list is the same text repeated, and with a count of 0 it is empty.
        EXPECT_EQ(messages, std::vector<std::string>(c.messages, kInvalid));
    }
}

TEST_F(DataBaseBackupTest, AFailedBackupSaysWhyAndKeepsTheLastTime)
{
    struct Case
    {
        std::string folder;
        const char* reason;
    };
    const Case cases[] = {{"C:/Backups/Tessel", kInvalid}, {"/proc", kNoRight}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.folder);
        // Eight days are more than the week allowed, so Init tries a backup at once.
        const qint64 last = m_now.toSecsSinceEpoch() - 8 * 24 * 3600;
        Store(false, 64, "00:00:00", c.folder, last);
        const std::vector<std::string> messages = Signalled(
            []
            {
                // Init runs inside the recorded call, because the catch-up fails during Init
                // itself.
                Backup()->Init();
                Backup()->Uninit();
            });
        EXPECT_EQ(messages, std::vector<std::string>{std::string(kFailed) + c.reason});
        // The old time stays, so the backup is still overdue and the next start tries again.
        EXPECT_EQ(Held().llLastBackupTime, last);
        // Taken as a relative path, the drive letter would have become a folder in the working
        // directory.
        EXPECT_FALSE(std::filesystem::exists("C:"));
    }
}

// The catch-up at start-up runs before the system menu listens: its failure waits for the first receiver.
TEST_F(DataBaseBackupTest, AFailedBackupBeforeAnyReceiverIsToldToTheFirstOne)
{
    // Nobody is connected yet when Init fails, so the message has to be kept by the service.
    Store(false, 64, "00:00:00", "/proc", m_now.toSecsSinceEpoch() - 8 * 24 * 3600);
    Backup()->Init();

    std::vector<std::string> first;
    std::vector<std::string> second;
    const QMetaObject::Connection one =
        QObject::connect(Backup(), &CDataBaseBackup::SignalInvalidBackupInfo,
                         [&first](const QString& message) { first.push_back(message.toStdString()); });
    CScopeGuard disconnectOne([one] { QObject::disconnect(one); });
    // The message need not arrive within the connect call, hence the wait.
    EXPECT_TRUE(WaitFor([&first] { return !first.empty(); }));
    EXPECT_EQ(first, std::vector<std::string>{std::string(kFailed) + kNoRight});

    // Told once: a later receiver hears nothing of it.
    const QMetaObject::Connection two =
        QObject::connect(Backup(), &CDataBaseBackup::SignalInvalidBackupInfo,
                         [&second](const QString& message) { second.push_back(message.toStdString()); });
    CScopeGuard disconnectTwo([two] { QObject::disconnect(two); });
    // Gives anything still queued the chance to arrive; without it the two checks below could pass
    // too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(first.size(), 1u);
    EXPECT_TRUE(second.empty());
}

TEST_F(DataBaseBackupTest, TwoBackupsOnOneDayLeaveTheLaterArchive)
{
    m_now = QDateTime(kSaturday, QTime(23, 59, 59, 500));
    // Overdue by more than a week, so Init makes Saturday's archive half a second before midnight.
    // The tick half a second after midnight then meets Sunday's set time.
    Store(true, 64, "00:00:00", Folder(), m_now.toSecsSinceEpoch() - 8 * 24 * 3600);
    Backup()->Init();
    const std::string archive = Folder() + "/Tessel_20240106.zip";
    ASSERT_TRUE(std::filesystem::exists(archive));
    m_now = QDateTime(kSunday, QTime(0, 0, 0, 500));
    Backup()->OnTimeOut();
    EXPECT_EQ(Archives(), (std::vector<std::string>{"Tessel_20240106.zip", "Tessel_20240107.zip"}));

    // A second archive on Sunday replaces the first.
    const auto first = std::filesystem::last_write_time(Folder() + "/Tessel_20240107.zip");
    Params params = Held();
    // The archive is dated back by an hour, so that a rewrite is noticed even if it falls within
    // the resolution of the file system's time stamps.
    std::filesystem::last_write_time(Folder() + "/Tessel_20240107.zip", first - std::chrono::hours(1));
    // Called directly, because the schedule would give no second backup for the same set time.
    Backup()->BackupDateBase(params);
    EXPECT_EQ(Archives(), (std::vector<std::string>{"Tessel_20240106.zip", "Tessel_20240107.zip"}));
    EXPECT_GT(std::filesystem::last_write_time(Folder() + "/Tessel_20240107.zip"), first - std::chrono::hours(1));
    EXPECT_EQ(Held().llLastBackupTime, m_now.toSecsSinceEpoch());
}

TEST_F(DataBaseBackupTest, TheTimerChecksTheFolderUntilUninit)
{
    // The clock stands still in the second of the daily look, so the first real tick finds it due.
    m_now = QDateTime(kSaturday, QTime(0, 59, 59));
    Store(true, 64, "00:00:00", "relative", m_now.toSecsSinceEpoch());
    // Declared before the guard that disconnects, so it outlives the connection that writes into
    // it.
    std::vector<std::string> messages;
    const QMetaObject::Connection connection =
        QObject::connect(Backup(), &CDataBaseBackup::SignalInvalidBackupInfo,
                         [&messages](const QString& message) { messages.push_back(message.toStdString()); });
    CScopeGuard disconnect([connection] { QObject::disconnect(connection); });
    Backup()->Init();
    Backup()->Init(); // a second start adds no second connection
    EXPECT_TRUE(WaitFor([&messages] { return !messages.empty(); }));
    Backup()->Uninit();
    const std::size_t seen = messages.size();
    // A tick still waiting after Uninit would be delivered here and would raise the number of
    // messages.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.size(), seen);
    EXPECT_EQ(messages.front(), kInvalid);
}

} // namespace
} // namespace tessel::test
