#pragma once
// Fixture of the group-tree tests: an application folder whose "Entity" database has its tables, a
// running notification loop, fake device managers, a recording data hub and two event managers in the
// registry, and a loaded (empty) group manager. Every camera made through the helpers is unbound again by
// the manager's UninitManager at the end, which checks that every channel copy went back.

#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include <PluginAPI/Entity/GroupManagerObserver.h>
#include <PluginAPI/Entity/GroupObserver.h>

#include "tests/fakes/FakeEventManager.h"
#include "tests/fakes/FakeNetworkDataHub.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fakes/FakeQueltManager.h"
#include "tests/support/AppFolderTest.h"

#include <Tamber/ScopedRefptr.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
constexpr std::uint64_t kEnd = static_cast<std::uint64_t>(-1);

// Records every group notification and whether it arrived on the notification thread.
class CGroupRecorder : public IGroupObserver
{
public:
    struct Entry
    {
        Param param;
        bool bOnNotifyThread = false;
    };

    void UpdateGroupState(const Param& param) override;
    std::vector<Entry> Entries() const;
    // "<kind>:<camera ID>@<sequence>", the sequence as -1 when none.
    std::vector<std::string> Lines() const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

// Records the manager's notifications, taken through the user-interface operation.
class CManagerRecorder : public IGroupManagerObserver
{
public:
    void UpdateUiSiteStateChanged(const Param& param) override;
    // "<kind>:<group ID>@<sequence>", the sequence as -1 when none.
    std::vector<std::string> Lines() const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<Param> m_params;
};

class CGroupTreeTest : public CAppFolderTest
{
protected:
    using GroupRef = Tamber::CScopedRefptr<CGroup>;
    using CameraRef = Tamber::CScopedRefptr<CCamera>;

    static constexpr const char* kNorvPlugin = "norv-plugin";
    static constexpr const char* kQueltPlugin = "quelt-plugin";
    static constexpr unsigned int kDeviceID = 11;

    void SetUp() override;
    void TearDown() override;

    static CGroupManager* Manager();
    // Returns once every notification posted so far has run.
    static void DrainNotifications();
    // The same without handling the GUI thread's events: what the notifications post to it is still queued.
    static void DrainNotificationsHoldingEvents();

    // A channel of the maker's device "dev-guid" (device ID 11, named "Hall"), channel ID = number.
    std::shared_ptr<FakeChannelData> AddChannel(const std::string& guid, int number);
    GroupRef NewGroup(const std::string& name, std::uint64_t position = kEnd);
    // The group creates a camera for a fresh copy of the channel; a refused copy goes back.
    CameraRef Create(const GroupRef& group, const std::string& guid, std::uint64_t position = kEnd);

    static std::vector<unsigned int> CameraIDs(const GroupRef& group);
    static std::vector<std::uint64_t> CameraSequences(const GroupRef& group);
    static std::vector<unsigned int> GroupIDs();
    static std::vector<std::uint64_t> GroupSequences();
    // UninitManager and InitManager: the tree as the next start sees it.
    static void Restart();

    // The stored value as text ("-1" for -1, "<no row>" without the row). Table and column are the test's own.
    static std::string Column(const std::string& table, unsigned int id, const std::string& column);
    static int RowCount(const std::string& table);
    static void Execute(const std::string& sql);

    CFakeNorvDeviceManager m_norv{kNorvPlugin};
    CFakeQueltManager m_quelt{kQueltPlugin};
    CFakeNetworkDataHub m_hub;
    std::vector<std::string> m_deletedLog;
    CFakeEventManager m_eventsA{"A", m_deletedLog};
    CFakeEventManager m_eventsB{"B", m_deletedLog};
    CManagerRecorder m_managerRecorder;
};
} // namespace tessel::test
