/*
 * Fills the local log tables with known entries and releases what a finished search fetched, so
 * that log search tests can compare results with rows worked out in advance. Single entries go
 * straight through the table sessions; a batch stores one entry that way, multiplies it in SQL and
 * then reads the end of the batch back. The entry builders and the batch SQL depend on each other:
 * a value the builder derives from the ID must be derived the same way in the statement. The local
 * data manager has to be running first, which SetUp sees to.
 */
#include "tests/ui/LocalLog/LogSearchFixture.h"

#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LocalDBUtil.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/OperationLogSession.h"
#include "logical/Local/SystemLogSession.h"
#include "tests/support/Wait.h"

#include <Tamber/Singleton.h>

#include <string>
#include <vector>

namespace Tessel::test
{
// Takes over the fetched rows, so that one object alone deletes them; declaring this move also
// rules out copying.
SearchEnd::SearchEnd(SearchEnd&& other) noexcept
    : errors(other.errors), overs(other.overs), outOfMax(other.outOfMax), rows(std::move(other.rows))
{
    // The destructor deletes whatever is listed, so the source must be left empty or the same
    // items could be deleted twice.
    other.rows.clear();
}

SearchEnd::~SearchEnd()
{
    qDeleteAll(rows);
}

// Gives up after 120 seconds. CSearchProbe::Wait ignores the result, so a search that sends no
// signal comes back with errors and overs both 0, which Ended() tells apart.
bool WaitForEnd(const std::function<bool()>& ended)
{
    return tessel::test::WaitFor(ended, std::chrono::seconds(120));
}

void CLogSearchFixture::SetUp()
{
    CLocalDBTest::SetUp();
    // Started after the base's set-up and, in TearDown, stopped before the base's clean-up, so the
    // manager lives wholly within what the base prepares.
    Tamber::CSingleton<tessel::CLocalDataManager>::Instance()->InitManager();
}

void CLogSearchFixture::TearDown()
{
    Tamber::CSingleton<tessel::CLocalDataManager>::Instance()->UninitManager();
    CLocalDBTest::TearDown();
}

// ElementID and Comment repeat the ID, so a found row can be recognised; InsertAlarms computes
// both for its copies on that basis.
tessel::AlarmLogStruct CLogSearchFixture::Alarm(unsigned int id, time_t time, unsigned int userID)
{
    tessel::AlarmLogStruct entry;
    entry.ID = id;
    entry.LogType = static_cast<tessel::Alarm::AlarmType>(100103);
    entry.OccurTime = time;
    entry.DeviceName = "Lobby NVR";
    entry.DeviceCategory = tessel::Device::ENCODE_DEVICE;
    entry.ElementID = static_cast<int>(id);
    entry.UserName = "admin";
    entry.UserID = static_cast<int>(userID);
    entry.Comment = std::to_string(id);
    return entry;
}

// Sets no ID: InsertOperations reads the stored one back from the table.
tessel::OperationLogStruct CLogSearchFixture::Operation(time_t time, unsigned int userID)
{
    tessel::OperationLogStruct entry;
    entry.Type = static_cast<tessel::OperationLogStruct::LogType>(1300);
    entry.OccurTime = time;
    entry.UserName = "admin";
    entry.UserID = static_cast<int>(userID);
    return entry;
}

tessel::SystemLogStruct CLogSearchFixture::System(time_t time, unsigned int userID)
{
    tessel::SystemLogStruct entry;
    entry.OccurTime = time;
    entry.UserName = "admin";
    entry.UserID = static_cast<int>(userID);
    return entry;
}

// The first entry goes in through the session; the others copy its stored row with their own ID, element, comment
// and time text in one statement (a hundred thousand single inserts took a quarter of a batch case). The last
// copy is read back against the session's own forms, so the copies stay what the session would have stored.
void CLogSearchFixture::InsertAlarms(unsigned int count, time_t base, unsigned int perSecond, unsigned int firstID)
{
    // A failed ASSERT_ returns from this helper, not from the test that called it, which goes on.
    ASSERT_TRUE(tessel::AlarmLogSession::Begin());
    if (count > 0)
    {
        tessel::AlarmLogSession::Insert(Alarm(firstID, base));
    }
    // The recursive query yields its first number, 1, before the limit is tested, so with a count
    // of 1 it would still add a copy.
    if (count > 1)
    {
        // Copy i falls at base + i / perSecond in whole numbers, the session's entry being i = 0:
        // five entries at two per second get the offsets 0, 0, 1, 1 and 2. perSecond must not be
        // 0. With firstID 10 and a count of 3 the copies get the IDs 11 and 12.
        ASSERT_TRUE(Execute(
            "INSERT INTO AlarmLog (ID, LogType, OccurTime, DeviceName, DeviceID, DeviceCategory, GroupName, "
            "ElementName, ElementType, ElementID, UserName, UserID, RelatedChannelNames, RelatedHDDNames, Comment, "
            "PictureUrl, AlarmID, StorageServerID, PulseNo, DetailInfo, DeviceGUID, StorageServerGUID) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "SELECT a.ID + n.i, a.LogType, strftime('%Y-%m-%d %H:%M:%S', ? + n.i / ?, 'unixepoch', 'localtime'), "
            "a.DeviceName, a.DeviceID, a.DeviceCategory, a.GroupName, a.ElementName, a.ElementType, "
            "a.ElementID + n.i, a.UserName, a.UserID, a.RelatedChannelNames, a.RelatedHDDNames, "
            "CAST(a.ID + n.i AS TEXT), a.PictureUrl, a.AlarmID, a.StorageServerID, a.PulseNo, a.DetailInfo, "
            "a.DeviceGUID, a.StorageServerGUID FROM n, AlarmLog AS a WHERE a.ID = ?",
            {static_cast<long long>(count - 1), static_cast<long long>(base), static_cast<long long>(perSecond),
             static_cast<long long>(firstID)}));
    }
    ASSERT_TRUE(tessel::AlarmLogSession::Commit());
    if (count > 1)
    {
        const unsigned int last = firstID + count - 1;
        const tessel::AlarmLogStruct entry = Alarm(last, base + static_cast<time_t>((count - 1) / perSecond));
        ASSERT_EQ(
            Rows("SELECT OccurTime, ElementID, Comment FROM AlarmLog WHERE ID = ?", {static_cast<long long>(last)}),
            (std::vector<std::vector<std::string>>{
                {tessel::LocalDBUtil::DateTime(entry.OccurTime), std::to_string(entry.ElementID), entry.Comment}}));
        // The last row alone would not show a gap before it, so the whole ID range is counted too.
        ASSERT_EQ(Rows("SELECT COUNT(*) FROM AlarmLog WHERE ID BETWEEN ? AND ?",
                       {static_cast<long long>(firstID), static_cast<long long>(last)}),
                  (std::vector<std::vector<std::string>>{{std::to_string(count)}}));
    }
}

// As above: the first through the session, the others copies of its row at their times.
void CLogSearchFixture::InsertOperations(unsigned int count, time_t base, unsigned int perSecond)
{
    ASSERT_TRUE(tessel::OperationLogSession::Begin());
    std::string firstID = "0";
    if (count > 0)
    {
        tessel::OperationLogSession::Insert(Operation(base));
        // MAX gives a row even for an empty table, so the text is checked as well. The entry just
        // stored is taken to have the largest ID and becomes the source row of the copies.
        const std::vector<std::vector<std::string>> largest = Rows("SELECT MAX(ID) FROM OperationLog");
        ASSERT_TRUE(largest.size() == 1 && largest[0].size() == 1 && !largest[0][0].empty());
        firstID = largest[0][0];
    }
    if (count > 1)
    {
        // ID is missing from the column list, so the table numbers the copies. ORDER BY n.i hands
        // them over in time order, which the check below needs, as it takes the largest ID for the
        // latest entry.
        ASSERT_TRUE(Execute(
            "INSERT INTO OperationLog (LogType, OccurTime, DeviceName, DeviceCategory, GroupName, ElementName, "
            "ElementType, ElementID, UserName, UserID, VideoFileID, PictureFileID, DetailInfo) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "SELECT o.LogType, strftime('%Y-%m-%d %H:%M:%S', ? + n.i / ?, 'unixepoch', 'localtime'), o.DeviceName, "
            "o.DeviceCategory, o.GroupName, o.ElementName, o.ElementType, o.ElementID, o.UserName, o.UserID, "
            "o.VideoFileID, o.PictureFileID, o.DetailInfo FROM n, OperationLog AS o "
            "WHERE o.ID = ? ORDER BY n.i",
            {static_cast<long long>(count - 1), static_cast<long long>(base), static_cast<long long>(perSecond),
             std::stoll(firstID)}));
    }
    ASSERT_TRUE(tessel::OperationLogSession::Commit());
    if (count > 1)
    {
        ASSERT_EQ(Rows("SELECT OccurTime FROM OperationLog WHERE ID = (SELECT MAX(ID) FROM OperationLog)"),
                  (std::vector<std::vector<std::string>>{
                      {tessel::LocalDBUtil::DateTime(base + static_cast<time_t>((count - 1) / perSecond))}}));
        // firstID was the largest ID before copying, so counting from it upwards leaves out the
        // entries of earlier calls.
        ASSERT_EQ(Rows("SELECT COUNT(*) FROM OperationLog WHERE ID >= ?", {std::stoll(firstID)}),
                  (std::vector<std::vector<std::string>>{{std::to_string(count)}}));
    }
}

void CLogSearchFixture::InsertAlarm(const tessel::AlarmLogStruct& entry)
{
    tessel::AlarmLogSession::Insert(entry);
}

void CLogSearchFixture::InsertOperation(const tessel::OperationLogStruct& entry)
{
    tessel::OperationLogSession::Insert(entry);
}

void CLogSearchFixture::InsertSystem(const tessel::SystemLogStruct& entry)
{
    tessel::SystemLogSession::Insert(entry);
}
} // namespace Tessel::test
