#pragma once
// What the benchmarks of the logic core share: a fresh application folder with its "Entity" database, the
// notification loop, fake device managers in the registry and a loaded group manager, as start-up leaves
// them; and the resident memory of the process.

#include "tests/fakes/FakeEventManager.h"
#include "tests/fakes/FakeNetworkDataHub.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fakes/FakeQueltManager.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace Tamber
{
class CMessageLoopWorkThread;
}

namespace tessel::bench
{
class CBenchWorld
{
public:
    static constexpr const char* kNorvPlugin = "norv-plugin";

    CBenchWorld();
    ~CBenchWorld();
    CBenchWorld(const CBenchWorld&) = delete;
    CBenchWorld& operator=(const CBenchWorld&) = delete;

    bool IsReady() const { return m_bReady; }
    const std::string& Folder() const { return m_strFolder; }
    std::string EntityPath() const;

    // A device "dev-<login>" with `cameras` channels ("dev-<login>-ch-<n>"), alarm inputs and alarm outputs
    // numbered from 1, imported into a new group of the same name. False when the tree refuses one.
    bool AddImportedDevice(int loginID, int cameras, int inputs, int outputs);
    // The next start: the manager unloaded and loaded again from the database.
    static void Restart();

    test::CFakeNorvDeviceManager m_norv{kNorvPlugin};

private:
    test::CFakeQueltManager m_quelt{"quelt-plugin"};
    test::CFakeNetworkDataHub m_hub;
    std::vector<std::string> m_deletedLog;
    test::CFakeEventManager m_events{"bench", m_deletedLog};
    std::string m_strFolder;
    bool m_bReady = false;
};

// Resident memory of this process, in bytes.
std::size_t ResidentBytes();

// Posts a task that sets `done` when it runs, after every task posted to the loop before it. False when the loop
// refuses it.
bool PostWake(Tamber::CMessageLoopWorkThread& loop, std::atomic<bool>& done);

// Rows of a table of the Local database (a name of the schema); -1 when it cannot be read.
int LocalRows(const std::string& table);
} // namespace tessel::bench
