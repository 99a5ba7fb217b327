#pragma once
// Fixture of the import and sweep tests: the group-tree fixture with the transport and alarm-panel managers
// registered too, and a recorder of the manager's import records. Every fake reports no leaked copy at
// the end.

#include <PluginAPI/Entity/GroupManagerObserver.h>

#include "tests/fakes/FakeCalvorDeviceManager.h"
#include "tests/fakes/FakeTransportThirdPartyDeviceManager.h"
#include "tests/logical/Groups/GroupTreeTest.h"

#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
// Keeps the records of kinds 3 to 6; the group kinds only as their kind.
class CImportRecorder : public IGroupManagerObserver
{
public:
    void UpdateUiSiteStateChanged(const Param& param) override;
    std::vector<Param> Imports() const;
    std::vector<int> Kinds() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Param> m_params;
};

class CImportTest : public CGroupTreeTest
{
protected:
    static constexpr const char* kTransportPlugin = "transport-plugin";
    static constexpr const char* kCalvorPlugin = "calvor-plugin";

    void SetUp() override;
    void TearDown() override;

    // The one import record posted so far (drains the notifications first).
    IGroupManagerObserver::Param OnlyImport();
    // Adds an element of each kind to the device "dev-guid" ("Hall"), numbers 1..count.
    void AddChannels(int count);
    void AddAlarmInputs(int count);
    void AddAll();
    bool ImportHall(bool listingFlag = false);
    // Rows of the node tables other than Camera.
    static int NodeRows();

    CFakeTransportThirdPartyDeviceManager m_transport{kTransportPlugin};
    CFakeCalvorDeviceManager m_calvor{kCalvorPlugin};
    CImportRecorder m_imports;
};
} // namespace tessel::test
