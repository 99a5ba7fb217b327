/*
 * Builds the group tree around a test, takes it down again, and turns its state into plain values
 * that a test can compare. SetUp goes from the database tables to the notification loop, the fakes
 * in the registry and then the manager, which needs them all in place; TearDown starts with the
 * manager for the same reason. The recorders are filled by observer callbacks and read from the
 * test's thread, so a mutex guards their lists, and a test drains the loop before it reads them.
 * Column, RowCount and Execute use the shared Entity connection.
 */
#include "tests/logical/Groups/GroupTreeTest.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/InterfaceSet.h"

#include "tests/support/LoopDrain.h"
#include "tests/support/Wait.h"

#include <Quarro/SQLite3.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Tamber/Task.h>

#include <atomic>

namespace tessel::test
{
namespace
{
Tamber::CMessageLoopForNotify* NotifyLoop()
{
    return Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance();
}

CInterfaceSet* Registry()
{
    return Tamber::CSingleton<CInterfaceSet>::Instance();
}

// kEnd is the largest 64-bit value and would print as 18446744073709551615; as "-1" it stays
// readable in the expected lines. Other values print as they are, so 0 gives "0".
std::string SequenceText(std::uint64_t sequence)
{
    return sequence == kEnd ? "-1" : std::to_string(sequence);
}
} // namespace

void CGroupRecorder::UpdateGroupState(const Param& param)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The thread is checked inside the callback because Entries() runs later on the reader's
    // thread, where the question could no longer be answered.
    m_entries.push_back({param, NotifyLoop()->IsCurrentThread()});
}

std::vector<CGroupRecorder::Entry> CGroupRecorder::Entries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A copy made under the lock, so the caller can walk it while further notifications arrive.
    return m_entries;
}

std::vector<std::string> CGroupRecorder::Lines() const
{
    std::vector<std::string> lines;
    // Reads through Entries() without holding m_mutex: the mutex is not recursive, so locking it
    // here as well would deadlock. Kind 2 for camera 7 with no sequence becomes "2:7@-1".
    for (const Entry& entry : Entries())
    {
        lines.push_back(std::to_string(entry.param.iType) + ":" + std::to_string(entry.param.uiCameraID) + "@" +
                        SequenceText(entry.param.ullSequence));
    }
    return lines;
}

void CGroupRecorder::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
}

void CManagerRecorder::UpdateUiSiteStateChanged(const Param& param)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_params.push_back(param);
}

std::vector<std::string> CManagerRecorder::Lines() const
{
    // m_params is read in place, so the lock stays held until the last line is built.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> lines;
    for (const Param& param : m_params)
    {
        lines.push_back(std::to_string(param.iType) + ":" + std::to_string(param.uiGroupID) + "@" +
                        SequenceText(param.ullSequence));
    }
    return lines;
}

void CManagerRecorder::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_params.clear();
}

void CGroupTreeTest::SetUp()
{
    CAppFolderTest::SetUp();
    ASSERT_TRUE(
        DBSchema::CreateMissingTables(*Tamber::CSingleton<CEntityDBConn>::Instance(), DBSchema::Database::Entity));
    // In the product the application start-up runs it.
    ASSERT_TRUE(NotifyLoop()->Start());
    // The registry keeps plain pointers to members of this fixture and outlives it, so TearDown
    // has to take each of them out again.
    Registry()->SetIAbstractNorvDeviceManager(&m_norv);
    Registry()->SetIAbstractQueltManager(&m_quelt);
    Registry()->SetINetworkDataHub(&m_hub);
    Registry()->SetIAbstractEventManagers({&m_eventsA, &m_eventsB});
    auto device = m_norv.AddDevice("dev-guid", 5);
    device->stRecord.uiDeviceID = kDeviceID;
    device->stRecord.strDeviceName = "Hall";
    // Registered ahead of InitManager, so that whatever the load reports is recorded too.
    ASSERT_TRUE(Manager()->RegisterObserver(&m_managerRecorder));
    // In the product the plug-in host calls it once the device managers are registered.
    Manager()->InitManager();
}

void CGroupTreeTest::TearDown()
{
    // Has to come first: the cameras give their channel copies back here, through fakes that must
    // still be registered, and the counts below are zero only afterwards.
    Manager()->UninitManager();
    EXPECT_EQ(m_norv.Outstanding(), 0u);
    EXPECT_EQ(m_quelt.Outstanding(), 0u);
    EXPECT_EQ(m_norv.ForeignReleases() + m_quelt.ForeignReleases(), 0u);
    // Stopped while the recorder and the fakes are still in place, so a notification that is still
    // running finds them.
    NotifyLoop()->Stop();
    Manager()->SyncUnregisterObserver(&m_managerRecorder);
    Registry()->SetIAbstractEventManagers({});
    Registry()->SetIAbstractNorvDeviceManager(nullptr);
    Registry()->SetIAbstractQueltManager(nullptr);
    Registry()->SetINetworkDataHub(nullptr);
    CAppFolderTest::TearDown();
}

CGroupManager* CGroupTreeTest::Manager()
{
    return Tamber::CSingleton<CGroupManager>::Instance();
}

void CGroupTreeTest::DrainNotifications()
{
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_TRUE(DrainLoop(*NotifyLoop()));
}

void CGroupTreeTest::DrainNotificationsHoldingEvents()
{
    ASSERT_TRUE(DrainLoopHoldingEvents(*NotifyLoop()));
}

std::shared_ptr<FakeChannelData> CGroupTreeTest::AddChannel(const std::string& guid, int number)
{
    // The returned data stay shared with the fake: a test changes the channel's answers through
    // them or reads what reached the channel. Number 3 gives the name "Cam3".
    auto channel = m_norv.AddChannel("dev-guid", guid, number);
    channel->stRecord.strChannelName = "Cam" + std::to_string(number);
    return channel;
}

CGroupTreeTest::GroupRef CGroupTreeTest::NewGroup(const std::string& name, std::uint64_t position)
{
    GroupRef group = Manager()->CreateGroup(name, false, position);
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. The
    // caller still gets the empty reference and has to check it.
    EXPECT_TRUE(group) << name;
    return group;
}

CGroupTreeTest::CameraRef CGroupTreeTest::Create(const GroupRef& group, const std::string& guid, std::uint64_t position)
{
    IAbstractChannel* copy = m_norv.CreateChannelCopy(guid);
    EXPECT_NE(copy, nullptr) << guid;
    CameraRef camera = group->CreateCamera(copy, position);
    if (!camera)
    {
        // A created camera keeps the copy until it is unbound. After a refusal the copy is still
        // ours, and leaving it would make the Outstanding() check in TearDown fail.
        Registry()->DestroyChannelCopy(copy);
    }
    return camera;
}

std::vector<unsigned int> CGroupTreeTest::CameraIDs(const GroupRef& group)
{
    // The IDs keep the order in which the group hands out its cameras, so one comparison checks a
    // whole order, such as {3, 1, 2} after camera 3 moved to the front.
    std::vector<CameraRef> cameras;
    group->GetAllCameras(cameras);
    std::vector<unsigned int> ids;
    for (const CameraRef& camera : cameras)
    {
        ids.push_back(camera->GetID());
    }
    return ids;
}

std::vector<std::uint64_t> CGroupTreeTest::CameraSequences(const GroupRef& group)
{
    // Entry i belongs to the same camera as entry i of CameraIDs, as long as the group does not
    // change between the two calls.
    std::vector<CameraRef> cameras;
    group->GetAllCameras(cameras);
    std::vector<std::uint64_t> sequences;
    for (const CameraRef& camera : cameras)
    {
        sequences.push_back(camera->GetSequence());
    }
    return sequences;
}

std::vector<unsigned int> CGroupTreeTest::GroupIDs()
{
    std::vector<GroupRef> groups;
    Manager()->GetAllGroups(groups);
    std::vector<unsigned int> ids;
    for (const GroupRef& group : groups)
    {
        ids.push_back(group->GetID());
    }
    return ids;
}

std::vector<std::uint64_t> CGroupTreeTest::GroupSequences()
{
    std::vector<GroupRef> groups;
    Manager()->GetAllGroups(groups);
    std::vector<std::uint64_t> sequences;
    for (const GroupRef& group : groups)
    {
        sequences.push_back(group->GetSequence());
    }
    return sequences;
}

void CGroupTreeTest::Restart()
{
    // The tree is built anew from the database, so a value found afterwards was really stored.
    // Look groups and cameras up again by ID instead of using references taken before.
    Manager()->UninitManager();
    Manager()->InitManager();
}

std::string CGroupTreeTest::Column(const std::string& table, unsigned int id, const std::string& column)
{
    Quarro::CSQLite3Recordset rows;
    // SQL cannot bind table and column names, so these are joined into the text while the ID is
    // bound. A failed statement and a missing row both give "<no row>", so a misspelt column looks
    // like a missing row.
    if (!Tamber::CSingleton<CEntityDBConn>::Instance()->Execute("SELECT " + column + " FROM " + table + " WHERE ID = ?",
                                                                {id}, rows) ||
        rows.IsEOF())
    {
        return "<no row>";
    }
    return rows.GetString(0);
}

int CGroupTreeTest::RowCount(const std::string& table)
{
    Quarro::CSQLite3Recordset rows;
    if (!Tamber::CSingleton<CEntityDBConn>::Instance()->Execute("SELECT COUNT(*) FROM " + table, rows) || rows.IsEOF())
    {
        // Keeps a failed query apart from an empty table, which gives 0.
        return -1;
    }
    return rows.GetInt(0);
}

void CGroupTreeTest::Execute(const std::string& sql)
{
    ASSERT_TRUE(Tamber::CSingleton<CEntityDBConn>::Instance()->Execute(sql)) << sql;
}
} // namespace tessel::test
