/*
 * Sets up, in one temporary folder, the state that the logic-core benchmarks run on, and takes it
 * down again. The constructor works in order: folder, tables, notification loop, registry, group
 * manager; the destructor begins with the manager, while the loop still runs and the fakes are
 * still registered. AddImportedDevice fills the fake device manager first, then builds the group
 * tree from copies of those records. Nearly everything goes through process-wide singletons, so
 * two worlds alive at once would overwrite each other's folder and registry entries.
 */
#include "bench/BenchWorld.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/InterfaceSet.h"

#include <Quarro/SQLite3.h>
#include <Tamber/FileUtil.h>
#include <Tamber/MessageLoop.h>
#include <Tamber/Singleton.h>
#include <Tamber/Task.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tessel::bench
{
namespace
{
CInterfaceSet* Registry()
{
    return Tamber::CSingleton<CInterfaceSet>::Instance();
}

CGroupManager* Manager()
{
    return Tamber::CSingleton<CGroupManager>::Instance();
}

constexpr std::uint64_t kEnd = static_cast<std::uint64_t>(-1);
} // namespace

CBenchWorld::CBenchWorld()
{
    // mkdtemp writes the chosen name over the six X's, so it needs a writable string. If it fails,
    // m_strFolder stays empty and the destructor removes nothing.
    std::string pattern = (std::filesystem::temp_directory_path() / "tessel-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
    {
        return;
    }
    // The closing slash lets a caller append a bare file name to Folder().
    m_strFolder = pattern + "/";
    // Comes before the first use of the Entity connection, because EntityPath expects the database
    // file below this folder.
    Tamber::FileUtil::SetCurExeDir(m_strFolder);
    if (!DBSchema::CreateMissingTables(*Tamber::CSingleton<CEntityDBConn>::Instance(), DBSchema::Database::Entity) ||
        !Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->Start())
    {
        return;
    }
    // The registry receives the addresses of members of this object. They are set before
    // InitManager, so that the load already finds the fakes.
    Registry()->SetIAbstractNorvDeviceManager(&m_norv);
    Registry()->SetIAbstractQueltManager(&m_quelt);
    Registry()->SetINetworkDataHub(&m_hub);
    Registry()->SetIAbstractEventManagers({&m_events});
    Manager()->InitManager();
    // Set last: false means that some step above failed, and that the manager was not initialised
    // and must not be unloaded.
    m_bReady = true;
}

CBenchWorld::~CBenchWorld()
{
    if (m_bReady)
    {
        Manager()->UninitManager();
    }
    Tamber::CSingleton<Tamber::CMessageLoopForNotify>::Instance()->Stop();
    // The fakes die as soon as this body ends, so the registry has to let go of their addresses
    // here.
    Registry()->SetIAbstractEventManagers({});
    Registry()->SetIAbstractNorvDeviceManager(nullptr);
    Registry()->SetIAbstractQueltManager(nullptr);
    Registry()->SetINetworkDataHub(nullptr);
    Tamber::FileUtil::SetCurExeDir(std::string());
    if (!m_strFolder.empty())
    {
        // The overload with an error code reports a failed removal without throwing, which matters
        // inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_strFolder, ignored);
    }
}

// Returns the first regular file whose name starts with "Entity" (rfind at position 0 is a prefix
// test), or an empty string when there is none. "Entity.db-journal" has the extension
// ".db-journal" and is passed over, since SQLite may keep its rollback journal beside the
// database.
std::string CBenchWorld::EntityPath() const
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_strFolder))
    {
        if (entry.path().filename().string().rfind("Entity", 0) == 0 && entry.is_regular_file() &&
            entry.path().extension() != ".db-journal")
        {
            return entry.path().string();
        }
    }
    return std::string();
}

// A refused camera or alarm does not stop the import: the rest are still tried and the result
// turns false. Without a group it returns at once, and the records already added to the fake stay
// there.
bool CBenchWorld::AddImportedDevice(int loginID, int cameras, int inputs, int outputs)
{
    const std::string device = "dev-" + std::to_string(loginID);
    auto record = m_norv.AddDevice(device, loginID);
    record->stRecord.strDeviceName = device;
    record->stRecord.iStartAChanNo = 1;
    for (int no = 1; no <= cameras; ++no)
    {
        m_norv.AddChannel(device, device + "-ch-" + std::to_string(no), no)->stRecord.strChannelName =
            device + " camera " + std::to_string(no);
    }
    for (int no = 1; no <= inputs; ++no)
    {
        m_norv.AddAlarmInput(device, device + "-ai-" + std::to_string(no), no);
    }
    for (int no = 1; no <= outputs; ++no)
    {
        m_norv.AddAlarmOutput(device, device + "-ao-" + std::to_string(no), no);
    }
    Tamber::CScopedRefptr<CGroup> group = Manager()->CreateGroup(device, false, kEnd);
    if (!group)
    {
        return false;
    }
    bool created = true;
    for (int no = 1; no <= cameras; ++no)
    {
        IAbstractChannel* copy = m_norv.CreateChannelCopy(device + "-ch-" + std::to_string(no));
        if (copy == nullptr || !group->CreateCamera(copy, kEnd))
        {
            // Only a copy the group did not take is destroyed here; one it accepted is left to the
            // tree. The alarm loops below follow the same rule.
            Registry()->DestroyChannelCopy(copy);
            created = false;
        }
    }
    std::vector<IAbstractAlarmInput*> inputCopies;
    m_norv.CreateAlarmInputCopys(inputCopies, device);
    for (IAbstractAlarmInput* copy : inputCopies)
    {
        if (!group->CreateAlarmInput(copy, kEnd))
        {
            m_norv.DestroyAlarmInputCopy(copy);
            created = false;
        }
    }
    std::vector<IAbstractAlarmOutput*> outputCopies;
    m_norv.CreateAlarmOutputCopys(outputCopies, device, 0);
    for (IAbstractAlarmOutput* copy : outputCopies)
    {
        if (!group->CreateAlarmOutput(copy, kEnd))
        {
            m_norv.DestroyAlarmOutputCopy(copy);
            created = false;
        }
    }
    return created;
}

void CBenchWorld::Restart()
{
    Manager()->UninitManager();
    Manager()->InitManager();
}

// The second field of statm is the resident set in pages: 2,500 pages of 4,096 bytes give
// 10,240,000. If the file cannot be read, the result is 0.
std::size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
namespace
{
// Keeps a reference to the caller's flag, so the flag must live until the task has run.
class CWakeTask : public Tamber::CTask
{
public:
    explicit CWakeTask(std::atomic<bool>& done) : m_done(done) {}
    void Exec() override { m_done = true; }

private:
    std::atomic<bool>& m_done;
};
} // namespace

bool PostWake(Tamber::CMessageLoopWorkThread& loop, std::atomic<bool>& done)
{
    return loop.PostTask(new CWakeTask(done));
}

int LocalRows(const std::string& table)
{
    // Stays -1 if the query yields no row, which tells a failed read from an empty table (0).
    int rows = -1;
    Tamber::CSingleton<CLocalDBConn>::Instance()->ForEachRow(
        "SELECT count(*) FROM " + table, {}, [&rows](const Quarro::CSQLite3Recordset& row) { rows = row.GetInt(0); });
    return rows;
}
} // namespace tessel::bench
