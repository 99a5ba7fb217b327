/*
 * Builds and takes down the surroundings of a camera test. SetUp prepares the database and the
 * notification loop and puts the fakes into the registry; the helpers then add channels, rows and
 * cameras on top. Bound cameras are tracked so that TearDown can unbind them and check that every
 * channel copy was returned. The recorder and the thread helpers let a test see which
 * notifications arrived and on which thread.
 */
#include "tests/logical/Entity/NodeTest.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/InterfaceSet.h"

#include "tests/support/LoopDrain.h"
#include "tests/support/Wait.h"

#include <Quarro/SQLite3.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Tamber/Task.h>

#include <atomic>
#include <cstring>
#include <memory>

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

// Shares ownership of the result, so it can still be written if NotifyThread has stopped waiting
// before the task runs.
class CThreadTask : public Tamber::CTask
{
public:
    explicit CThreadTask(std::shared_ptr<std::atomic<std::thread::id>> thread) : m_thread(std::move(thread)) {}
    void Exec() override { *m_thread = std::this_thread::get_id(); }

private:
    std::shared_ptr<std::atomic<std::thread::id>> m_thread;
};
} // namespace

// May run on the notification thread while the test reads the entries, hence the lock here and in
// Entries.
void CCameraRecorder::UpdateCameraState(const Param& param)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.push_back({param, std::this_thread::get_id()});
}

// Hands out a copy, so the caller can walk through it while more notifications arrive.
std::vector<CCameraRecorder::Entry> CCameraRecorder::Entries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries;
}

// Works on the copy from Entries. It must not lock m_mutex itself, because Entries does so and a
// std::mutex can't be locked twice by one thread.
std::vector<int> CCameraRecorder::Types() const
{
    std::vector<int> types;
    for (const Entry& entry : Entries())
    {
        types.push_back(entry.param.iType);
    }
    return types;
}

// The base class comes first because the tables are created in the database that lies in its
// folder. The device added last is the one AddChannel puts its channels on.
void CNodeTest::SetUp()
{
    CAppFolderTest::SetUp();
    ASSERT_TRUE(
        DBSchema::CreateMissingTables(*Tamber::CSingleton<CEntityDBConn>::Instance(), DBSchema::Database::Entity));
    // In the product the application start-up runs it.
    ASSERT_TRUE(NotifyLoop()->Start());
    Registry()->SetIAbstractNorvDeviceManager(&m_norv);
    Registry()->SetIAbstractQueltManager(&m_quelt);
    Registry()->SetINetworkDataHub(&m_hub);
    m_group = new CGroup(kGroupID, "Lobby", false, 0, false);
    m_norv.AddDevice("dev-guid", 5);
}

// The order matters: cameras give back their copies before the counts are checked, and the loop
// stops before the registry loses the fakes, so no notification still running meets an empty
// registry.
void CNodeTest::TearDown()
{
    for (const Tamber::CScopedRefptr<CCamera>& camera : m_cameras)
    {
        // Dropping the fixture's reference would not be enough, since a test may still hold one of
        // its own.
        camera->Invalid();
    }
    m_cameras.clear();
    EXPECT_EQ(m_norv.Outstanding(), 0u);
    EXPECT_EQ(m_quelt.Outstanding(), 0u);
    EXPECT_EQ(m_norv.ForeignReleases() + m_quelt.ForeignReleases(), 0u);
    NotifyLoop()->Stop();
    Registry()->SetIAbstractNorvDeviceManager(nullptr);
    Registry()->SetIAbstractQueltManager(nullptr);
    Registry()->SetINetworkDataHub(nullptr);
    CAppFolderTest::TearDown();
}

void CNodeTest::DrainNotifications()
{
    ASSERT_TRUE(DrainLoop(*NotifyLoop()));
}

// An id that belongs to no thread means the task has not run yet. If the wait gives up, that same
// id is returned, and it equals no running thread.
std::thread::id CNodeTest::NotifyThread()
{
    auto thread = std::make_shared<std::atomic<std::thread::id>>();
    NotifyLoop()->PostTask(new CThreadTask(thread));
    WaitFor([&] { return thread->load() != std::thread::id(); });
    return thread->load();
}

void CNodeTest::InsertCameraRow(const CameraInfo& row)
{
    CameraSession::Insert(row);
}

CameraInfo CNodeTest::Row(unsigned int id)
{
    CameraInfo row;
    row.uiID = id;
    row.uiGroupID = kGroupID;
    std::strcpy(row.szName, "Camera");
    std::strcpy(row.szPID, kNorvPlugin);
    return row;
}

// A failed query and a missing row both give "<no row>", so a comparison fails with a readable
// text.
std::string CNodeTest::Column(unsigned int id, const std::string& column) const
{
    Quarro::CSQLite3Recordset rows;
    // The column names are this test's own.
    if (!Tamber::CSingleton<CEntityDBConn>::Instance()->Execute("SELECT " + column + " FROM Camera WHERE ID = ?", {id},
                                                                rows) ||
        rows.IsEOF())
    {
        return "<no row>";
    }
    return rows.GetString(0);
}

// SQL parameters can stand for values but not for column names, so the name is joined into the
// text while value and ID are bound.
void CNodeTest::SetColumn(unsigned int id, const std::string& column, const Quarro::CSQLite3Value& value)
{
    ASSERT_TRUE(Tamber::CSingleton<CEntityDBConn>::Instance()->Execute(
        "UPDATE Camera SET " + column + " = ? WHERE ID = ?", {value, id}));
}

std::shared_ptr<FakeChannelData> CNodeTest::AddChannel(const std::string& guid)
{
    return m_norv.AddChannel("dev-guid", guid, 1);
}

// The row goes in before the camera exists, so that its first write already finds a row to change.
Tamber::CScopedRefptr<CCamera> CNodeTest::BoundCamera(unsigned int id, const std::string& guid)
{
    InsertCameraRow(Row(id));
    Tamber::CScopedRefptr<CCamera> camera(new CCamera(id, "Camera", m_group.get(), m_norv.CreateChannelCopy(guid), 0));
    Track(camera);
    return camera;
}

// The camera is not tracked. A test that binds it later has to call Track, or its copy may still
// be out when TearDown counts. Many of the arguments are plain numbers, so keep their order in
// step with the constructor.
Tamber::CScopedRefptr<CCamera> CNodeTest::RowCamera(const CameraInfo& row)
{
    InsertCameraRow(row);
    return new CCamera(row.uiID, row.szName, m_group.get(), row.iChannelID, row.szPID, row.eStreamType,
                       row.ePlaybackStreamType, row.eProtocolType, row.ePreviewMode, row.eRotateType, row.uiSMSID,
                       row.uiTranscoderStreamIDInfoID, row.uiSequence, row.szChannelGUID, row.eVideoLevel, row.uiDoorID,
                       row.eStreamProtocolType, row.uiStreamTypeDisplay);
}
} // namespace tessel::test
