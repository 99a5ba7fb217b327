#include "ui/LocalLog/ClientLog/ClientLogSearchObject.h"

#include "ui/LocalLog/LogRows.h"

#include "tests/support/LogCapture.h"
#include "tests/ui/LocalLog/LogSearchFixture.h"

#include <gmock/gmock.h>

#include <QtCore/QDateTime>

#include <ostream>
#include <set>
#include <string>

namespace Tessel::test
{
namespace
{
using ::testing::Contains;
using ::testing::Not;

class ClientLogSearchTest : public CLogSearchFixture
{
protected:
    SearchEnd Search(time_t from, time_t to, std::vector<unsigned int> users = {1})
    {
        CClientLogSearchObject search;
        CSearchProbe<CClientLogSearchObject> probe(search);
        EXPECT_TRUE(search.StartSearchLog(from, to, users));
        return probe.Wait();
    }
    // The fixed-width "yyyy-MM-dd hh:mm:ss" text orders as the times do; parsing it back would ask the time zone
    // for every row.
    static std::string TimeOf(const OxelGUIToolkit::CTreeViewItem* row) { return row->GetText(0).toStdString(); }
};

struct BatchCase
{
    const char* name;
    unsigned int alarms;
    unsigned int operations;
    unsigned int perSecond;
    int rows;
    bool outOfMax;
    int operationRows;
};

void PrintTo(const BatchCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class ClientLogSearchBatchTest : public ClientLogSearchTest, public ::testing::WithParamInterface<BatchCase>
{
};

// The batches of 2000, the cap of 100000 over the kinds in their order, and entries of one second across a batch
// boundary, against a real database.
TEST_P(ClientLogSearchBatchTest, BatchesAndTheCapGiveTheRowsInTimeOrder)
{
    const BatchCase& entry = GetParam();
    SCOPED_TRACE(entry.name);
    ASSERT_TRUE(Execute("DELETE FROM AlarmLog") && Execute("DELETE FROM OperationLog"));
    const time_t base = BaseTime();
    InsertAlarms(entry.alarms, base, entry.perSecond);
    InsertOperations(entry.operations, base + 200000);
    const SearchEnd end = Search(base, base + 300000);
    ASSERT_EQ(end.overs, 1);
    EXPECT_EQ(end.errors, 0);
    EXPECT_EQ(end.outOfMax, entry.outOfMax);
    ASSERT_EQ(end.rows.size(), entry.rows);
    int operations = 0;
    std::set<QString> alarms;
    std::string previous;
    for (const OxelGUIToolkit::CTreeViewItem* row : end.rows)
    {
        const std::string time = TimeOf(row);
        ASSERT_EQ(time.size(), 19u) << time;
        ASSERT_LE(previous, time);
        previous = time;
        if (row->GetData(3, LogRole::MainType).toString() == "OperationLog")
        {
            ++operations;
        }
        else
        {
            alarms.insert(row->GetText(11));
        }
    }
    EXPECT_EQ(operations, entry.operationRows);
    EXPECT_EQ(alarms.size(), static_cast<std::size_t>(entry.rows - entry.operationRows));
}

INSTANTIATE_TEST_SUITE_P(
    Batches, ClientLogSearchBatchTest,
    ::testing::Values(BatchCase{"2000 alarms alone", 2000, 0, 1, 2000, false, 0},
                      BatchCase{"exactly 100000 alarms", 100000, 0, 1, 100000, false, 0},
                      BatchCase{"100001 alarms and some operations", 100001, 5, 1, 100000, true, 0},
                      BatchCase{"99000 alarms and 3000 operations", 99000, 3000, 1, 100000, true, 1000},
                      BatchCase{"98000 alarms and 2500 operations", 98000, 2500, 1, 100000, false, 2000},
                      // Every entry of a second that a batch cut through comes once: none
                      // lost, none twice.
                      BatchCase{"seven a second across batch ends", 4001, 0, 7, 4001, false, 0}));

TEST_F(ClientLogSearchTest, TheThreeKindsOfOneSecondAreAllListed)
{
    const time_t base = BaseTime();
    ASSERT_TRUE(Execute("BEGIN"));
    InsertAlarm(Alarm(1, base));
    InsertOperation(Operation(base));
    InsertSystem(System(base));
    InsertSystem(System(base, 2)); // another user's
    ASSERT_TRUE(Execute("COMMIT"));
    const SearchEnd end = Search(base, base);
    ASSERT_EQ(end.rows.size(), 3);
    std::set<QString> kinds;
    for (const OxelGUIToolkit::CTreeViewItem* row : end.rows)
    {
        kinds.insert(row->GetText(2));
    }
    EXPECT_EQ(kinds, (std::set<QString>{"AlarmLog", "OperationLog", "SystemLog"}));
}

TEST_F(ClientLogSearchTest, RowsCarryTheirColumnsAndTheActionOnlyWithAPictureOrClip)
{
    const time_t base = BaseTime();
    tessel::AlarmLogStruct noIcon = Alarm(1, base);
    noIcon.PictureUrl = "pic://1";
    noIcon.StorageServerID = -1;
    noIcon.Comment = "checked";
    tessel::AlarmLogStruct cloud = Alarm(2, base + 1);
    cloud.PictureUrl = "pic://2";
    cloud.DeviceCategory = tessel::Device::QUELT_DEVICE;
    tessel::AlarmLogStruct stored = Alarm(3, base + 2);
    stored.PictureUrl = "pic://3##pic://4";
    stored.StorageServerGUID = "srv";
    stored.StorageServerID = 7;
    tessel::AlarmLogStruct fromDevice = Alarm(4, base + 3);
    fromDevice.PictureUrl = "pic://5";
    fromDevice.StorageServerID = -199;
    tessel::OperationLogStruct both = Operation(base + 4);
    both.PictureFileID = 8;
    both.VideoFileID = 9;
    tessel::OperationLogStruct picture = Operation(base + 5);
    picture.PictureFileID = 10;
    tessel::OperationLogStruct clip = Operation(base + 6);
    clip.VideoFileID = 11;
    tessel::SystemLogStruct system = System(base + 7);
    ASSERT_TRUE(Execute("BEGIN"));
    for (const auto& alarm : {noIcon, cloud, stored, fromDevice})
    {
        InsertAlarm(alarm);
    }
    for (const auto& operation : {both, picture, clip})
    {
        InsertOperation(operation);
    }
    InsertSystem(system);
    ASSERT_TRUE(Execute("COMMIT"));

    const SearchEnd end = Search(base, base + 10);
    ASSERT_EQ(end.rows.size(), 8);
    const char kSnapShot[] = ":/Tessel/Menu/Images/System/Menu/SnapShot.png";
    const char kVideo[] = ":/Tessel/Menu/Images/System/Menu/Video.png";
    const QString icons[] = {QString(), kSnapShot, kSnapShot, kSnapShot, kSnapShot, kSnapShot, kVideo, QString()};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(end.rows[i]->GetData(10, LogRole::ActionIcon).toString(), icons[i]) << "row " << i;
        EXPECT_EQ(end.rows[i]->GetData(0, LogRole::CheckState).toInt(), 0);
    }
    EXPECT_FALSE(end.rows[0]->GetData(10, LogRole::ElementID).isValid());
    EXPECT_EQ(end.rows[0]->GetText(11), "checked");
    EXPECT_EQ(end.rows[0]->GetText(4), "Lobby NVR");
    EXPECT_EQ(end.rows[0]->GetText(0), QDateTime::fromSecsSinceEpoch(base).toString("yyyy-MM-dd hh:mm:ss"));
    EXPECT_EQ(end.rows[2]->GetData(10, LogRole::PictureUrl).toString(), "pic://3##pic://4");
    EXPECT_EQ(end.rows[2]->GetData(10, LogRole::StorageServerGUID).toString(), "srv");
    EXPECT_EQ(end.rows[2]->GetData(10, LogRole::StorageServerID).toUInt(), 7u);
    EXPECT_EQ(end.rows[2]->GetData(10, LogRole::ElementID).toUInt(), 3u);
    EXPECT_EQ(end.rows[5]->GetData(10, LogRole::PictureFileID).toUInt(), 10u);
    EXPECT_EQ(end.rows[5]->GetData(10, LogRole::VideoFileID).toUInt(), 4294967295u);
    EXPECT_EQ(end.rows[6]->GetData(10, LogRole::VideoFileID).toUInt(), 11u);
    EXPECT_EQ(end.rows[1]->GetText(2), "AlarmLog");
    EXPECT_EQ(end.rows[1]->GetData(3, LogRole::MainType).toString(), "AlarmLog");
    const OxelGUIToolkit::CTreeViewItem* systemRow = end.rows[7];
    EXPECT_EQ(systemRow->GetText(2), "SystemLog");
    EXPECT_EQ(systemRow->GetText(1), "admin");
    for (int column : {4, 6, 7, 8, 10, 11})
    {
        EXPECT_TRUE(systemRow->GetText(column).isEmpty()) << "column " << column;
    }
}

TEST_F(ClientLogSearchTest, NothingFoundOrAnUnknownTimeEndsWithTheErrorSignal)
{
    const time_t base = BaseTime();
    InsertAlarms(3, base);
    for (const std::pair<time_t, time_t>& range :
         std::vector<std::pair<time_t, time_t>>{{base + 10, base + 20}, {-1, base + 20}, {base, -1}})
    {
        const SearchEnd end = Search(range.first, range.second);
        EXPECT_EQ(end.errors, 1);
        EXPECT_EQ(end.overs, 0);
        EXPECT_TRUE(end.rows.isEmpty());
    }
    // Another user's entries are not searched.
    EXPECT_EQ(Search(base, base + 5, {2}).errors, 1);
}

TEST_F(ClientLogSearchTest, AStopInTheAlarmPhaseBuildsNoRowsAndTheLaterKindsMakeOneQuery)
{
    const time_t base = BaseTime();
    InsertAlarms(60000, base);
    InsertOperations(2500, base);
    tessel::test::CLogCapture log;
    CClientLogSearchObject search;
    CSearchProbe<CClientLogSearchObject> probe(search);
    std::vector<unsigned int> users{1};
    ASSERT_TRUE(search.StartSearchLog(base, base + 100000, users));
    // A second start while the first runs is refused and changes nothing.
    std::vector<unsigned int> others{2};
    EXPECT_FALSE(search.StartSearchLog(base, base + 1, others));
    search.StopSearchLog();
    const SearchEnd end = probe.Wait();
    EXPECT_TRUE(end.rows.isEmpty());
    EXPECT_EQ(end.errors + end.overs, 1);
    std::vector<std::string> messages;
    for (const tessel::test::LogLine& line : log.LinesAt("INFO"))
    {
        messages.push_back(line.message);
        EXPECT_THAT(line.file, ::testing::HasSubstr("ui/LocalLog/ClientLog/LogSearchThread"));
    }
    EXPECT_THAT(messages, Contains("first time search oper log begin."));
    EXPECT_THAT(messages, Contains("first time search sys log end, size: 0."));
    EXPECT_THAT(messages, Not(Contains("1 time search oper log begin.")));
}

TEST_F(ClientLogSearchTest, TheSearchLogsEachQueryAndItsEnd)
{
    const time_t base = BaseTime();
    InsertAlarms(2500, base);
    tessel::test::CLogCapture log;
    const SearchEnd end = Search(base, base + 5000);
    ASSERT_EQ(end.rows.size(), 2500);
    std::vector<std::string> messages;
    for (const tessel::test::LogLine& line : log.LinesAt("INFO"))
    {
        messages.push_back(line.message);
    }
    EXPECT_THAT(messages,
                ::testing::ElementsAre("first time search alarm log begin.",
                                       "first time search alarm log end, size: 2000.", "1 time search alarm log begin.",
                                       "1 time search alarm log end, size: 500.", "2 time search alarm log begin.",
                                       "2 time search alarm log end, size: 0.", "first time search oper log begin.",
                                       "first time search oper log end, size: 0.", "first time search sys log begin.",
                                       "first time search sys log end, size: 0.", "search log finished."));
}
} // namespace
} // namespace Tessel::test
