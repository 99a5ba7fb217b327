/*
 * Implements the fixture and the two observer recorders. SetUp creates the entity tables, starts
 * the notification loop and only then registers the manager recorder. Notifications are stored by
 * the recorders under a mutex, because they may arrive on another thread than the test's, and
 * Lines and Params hand out copies. A test can thus change views, drain the loop and compare what
 * was recorded with the rows that Column and RowCount read from the database file.
 */
#include "tests/logical/Views/ViewsTest.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"

#include "tests/support/LoopDrain.h"
#include "tests/support/Wait.h"

#include <Quarro/SQLite3.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Tamber/Task.h>

#include <atomic>
#include <memory>

namespace tessel::test
{
namespace
{
Tamber::CMessageLoopForNotify* NotifyLoop()
{
    return Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance();
}

} // namespace

void CViewManagerRecorder::UpdateViewManagerState(const Param& param)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back(std::to_string(param.iType) + ":" + std::to_string(param.uiViewID));
    // Adds 1 for a notification that arrives on any thread but the loop's, so 0 at the end shows
    // that each one came through the loop.
    m_offThread += NotifyLoop()->IsCurrentThread() ? 0 : 1;
}

std::vector<std::string> CViewManagerRecorder::Lines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

int CViewManagerRecorder::OffThread() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_offThread;
}

void CViewRecorder::UpdateViewState(const Param& param)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_params.push_back(param);
    m_offThread += NotifyLoop()->IsCurrentThread() ? 0 : 1;
}

std::vector<IViewObserver::Param> CViewRecorder::Params() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_params;
}

int CViewRecorder::OffThread() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_offThread;
}

void CViewsTest::SetUp()
{
    CAppFolderTest::SetUp();
    ASSERT_TRUE(
        DBSchema::CreateMissingTables(*Tamber::CSingleton<CEntityDBConn>::Instance(), DBSchema::Database::Entity));
    ASSERT_TRUE(NotifyLoop()->Start());
    ASSERT_TRUE(Manager()->RegisterObserver(&m_managerRecorder));
    m_log.Clear();
}

void CViewsTest::TearDown()
{
    NotifyLoop()->Stop();
    // The manager is a singleton and outlives the fixture, while the recorder is a member of it.
    // Left registered, it would dangle in the next test.
    Manager()->SyncUnregisterObserver(&m_managerRecorder);
    CAppFolderTest::TearDown();
}

CViewManager* CViewsTest::Manager()
{
    return Tamber::CSingleton<CViewManager>::Instance();
}

void CViewsTest::DrainNotifications()
{
    ASSERT_TRUE(DrainLoop(*NotifyLoop()));
}

void CViewsTest::Execute(const std::string& sql)
{
    ASSERT_TRUE(Tamber::CSingleton<CEntityDBConn>::Instance()->Execute(sql)) << sql;
}

std::string CViewsTest::Column(const std::string& table, unsigned int id, const std::string& column) const
{
    Quarro::CSQLite3Conn file;
    file.Open(PathOf("Entity"), true, "");
    Quarro::CSQLite3Recordset rows;
    // SQL can bind values but not table or column names, so only the ID is a parameter and the
    // names are joined into the text.
    file.Execute("SELECT " + column + " FROM " + table + " WHERE ID = ?", {static_cast<int>(id)}, rows);
    return rows.IsEOF() ? "<no row>" : rows.GetString(0);
}

int CViewsTest::RowCount(const std::string& table) const
{
    Quarro::CSQLite3Conn file;
    file.Open(PathOf("Entity"), true, "");
    Quarro::CSQLite3Recordset rows;
    file.Execute("SELECT COUNT(*) FROM " + table, {}, rows);
    // COUNT(*) gives one row even for an empty table, so an empty table answers 0 and -1 means
    // that the query gave no row at all.
    return rows.IsEOF() ? -1 : rows.GetInt(0);
}

std::string CViewsTest::EmptyWindows(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
    {
        // A count of 3 builds "-1", "-1,-1", "-1,-1,-1"; a count of 0 leaves the text empty.
        text += i == 0 ? "-1" : ",-1";
    }
    return text;
}

std::vector<unsigned int> CViewsTest::IDsOf(const std::vector<ViewRef>& views)
{
    std::vector<unsigned int> ids;
    for (const ViewRef& view : views)
    {
        ids.push_back(view->GetID());
    }
    return ids;
}

CustomSplitStruct CViewsTest::Split(unsigned int id, std::vector<GridPosition> positions)
{
    CustomSplitStruct split;
    split.uiID = id;
    // The size has to be read before the vector is moved from below, or the grid number would no
    // longer match the positions.
    split.iGridNum = static_cast<int>(positions.size());
    split.iRowStretch = 2;
    split.iColumnStretch = 3;
    split.vecGridPositions = std::move(positions);
    return split;
}
} // namespace tessel::test
