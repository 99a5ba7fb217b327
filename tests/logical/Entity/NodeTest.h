#pragma once
// Fixture of the node tests: an application folder whose "Entity" database has its tables, a running
// notification loop, fake device managers and a recording data hub in the registry, and a host group.

#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include <PluginAPI/Entity/CameraObserver.h>

#include "tests/fakes/FakeNetworkDataHub.h"
#include "tests/fakes/FakeNorvDeviceManager.h"
#include "tests/fakes/FakeQueltManager.h"
#include "tests/support/AppFolderTest.h"

#include "logical/Entity/DatabaseSession/CameraSession.h"

#include <Quarro/SQLite3Value.h>
#include <Tamber/ScopedRefptr.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessel::test
{
// Records every notification with the thread it arrived on.
class CCameraRecorder : public ICameraObserver
{
public:
    struct Entry
    {
        ICameraObserver::Param param;
        std::thread::id thread;
    };

    void UpdateCameraState(const Param& param) override;
    std::vector<Entry> Entries() const;
    std::vector<int> Types() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

class CNodeTest : public CAppFolderTest
{
protected:
    static constexpr unsigned int kGroupID = 3;
    static constexpr const char* kNorvPlugin = "norv-plugin";
    static constexpr const char* kQueltPlugin = "quelt-plugin";

    void SetUp() override;
    // Unbinds every camera made by the helpers below and checks that each copy went back.
    void TearDown() override;

    // Returns once every notification posted so far has run.
    static void DrainNotifications();
    static std::thread::id NotifyThread();

    // A camera row with defaults, for the camera's writes to land in.
    static void InsertCameraRow(const CameraInfo& row);
    // The stored value as text ("-1" for -1).
    std::string Column(unsigned int id, const std::string& column) const;
    static void SetColumn(unsigned int id, const std::string& column, const Quarro::CSQLite3Value& value);

    // A channel of the fake maker-device manager (channel ID and number 1, enabled and online).
    std::shared_ptr<FakeChannelData> AddChannel(const std::string& guid = "chan-guid");
    // A camera bound to a copy of that channel, with its row.
    Tamber::CScopedRefptr<CCamera> BoundCamera(unsigned int id, const std::string& guid = "chan-guid");
    // A camera rebuilt from that row (inserted first), unbound.
    Tamber::CScopedRefptr<CCamera> RowCamera(const CameraInfo& row);
    static CameraInfo Row(unsigned int id);
    // Cameras that the fixture unbinds at the end.
    void Track(const Tamber::CScopedRefptr<CCamera>& camera) { m_cameras.push_back(camera); }

    CFakeNorvDeviceManager m_norv{kNorvPlugin};
    CFakeQueltManager m_quelt{kQueltPlugin};
    CFakeNetworkDataHub m_hub;
    Tamber::CScopedRefptr<CGroup> m_group;

private:
    std::vector<Tamber::CScopedRefptr<CCamera>> m_cameras;
};
} // namespace tessel::test
