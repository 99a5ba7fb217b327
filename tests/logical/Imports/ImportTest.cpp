/*
 * Implements the recorder and the fixture that the import and sweep tests share. SetUp puts the
 * transport and alarm-panel fakes into the interface registry and starts recording; the helpers
 * then add elements to the fakes, run the import and read records or rows. TearDown undoes this in
 * a fixed order and checks that the two fakes got their copies back.
 */
#include "tests/logical/Imports/ImportTest.h"

#include "logical/InterfaceSet.h"

#include <Tamber/Singleton.h>

namespace tessel::test
{
namespace
{
CInterfaceSet* Registry()
{
    return Tamber::CSingleton<CInterfaceSet>::Instance();
}
} // namespace

void CImportRecorder::UpdateUiSiteStateChanged(const Param& param)
{
    // Notifications and the test's own reads both touch m_params, so every access takes the lock.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_params.push_back(param);
}

std::vector<IGroupManagerObserver::Param> CImportRecorder::Imports() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Param> imports;
    for (const Param& param : m_params)
    {
        // Relies on the order of the kinds: import records have DEVICE_IMPORTED or a higher value,
        // group records a lower one.
        if (param.iType >= DEVICE_IMPORTED)
        {
            imports.push_back(param);
        }
    }
    return imports;
}

std::vector<int> CImportRecorder::Kinds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<int> kinds;
    for (const Param& param : m_params)
    {
        kinds.push_back(param.iType);
    }
    return kinds;
}

void CImportTest::SetUp()
{
    CGroupTreeTest::SetUp();
    Registry()->SetIAbstractTransportThirdPartyDeviceManager(&m_transport);
    Registry()->SetIAbstractCalvorDeviceManager(&m_calvor);
    ASSERT_TRUE(Manager()->RegisterObserver(&m_imports));
}

void CImportTest::TearDown()
{
    // The base unbinds every node; the copies of these two managers go back through the registry.
    CGroupTreeTest::TearDown();
    // The recorder is a member of the fixture, so it must be unregistered before the fixture is
    // destroyed.
    Manager()->SyncUnregisterObserver(&m_imports);
    EXPECT_EQ(m_transport.Outstanding(), 0u);
    EXPECT_EQ(m_calvor.Outstanding(), 0u);
    EXPECT_EQ(m_transport.ForeignReleases() + m_calvor.ForeignReleases(), 0u);
    // The registry is a singleton and outlives the fixture; without the reset it would keep
    // pointers to destroyed fakes. It comes last because the base's teardown still needs them.
    Registry()->SetIAbstractTransportThirdPartyDeviceManager(nullptr);
    Registry()->SetIAbstractCalvorDeviceManager(nullptr);
}

IGroupManagerObserver::Param CImportTest::OnlyImport()
{
    DrainNotifications();
    const std::vector<IGroupManagerObserver::Param> imports = m_imports.Imports();
    EXPECT_EQ(imports.size(), 1u);
    // With no record the expectation above has already failed; the default record keeps back()
    // from being called on an empty vector.
    return imports.empty() ? IGroupManagerObserver::Param{} : imports.back();
}

void CImportTest::AddChannels(int count)
{
    for (int i = 1; i <= count; ++i)
    {
        AddChannel("chan-" + std::to_string(i), i);
    }
}

void CImportTest::AddAlarmInputs(int count)
{
    for (int i = 1; i <= count; ++i)
    {
        m_norv.AddAlarmInput("dev-guid", "in-" + std::to_string(i), i);
    }
}

// Eight elements: two channels, two alarm inputs and one each of region, door, controller and
// alarm output. Expected counts in the tests build on this sum.
void CImportTest::AddAll()
{
    AddChannels(2);
    AddAlarmInputs(2);
    m_norv.AddRegion("dev-guid", "region-1", 1);
    m_norv.AddDoor("dev-guid", "door-1", 1);
    m_norv.AddController("dev-guid", "ctrl-1", 1);
    m_norv.AddAlarmOutput("dev-guid", "out-1", 1);
}

bool CImportTest::ImportHall(bool listingFlag)
{
    // The device is named by its GUID here, so the ID argument is filled with 0xFFFFFFFF.
    return Manager()->ImportDevice2Group(0xFFFFFFFF, "dev-guid", kNorvPlugin, Device::ENCODE_DEVICE, listingFlag);
}
int CImportTest::NodeRows()
{
    int rows = 0;
    for (const char* table : {"AlarmInputNode", "RegionNode", "DoorNode", "ChannelControllerNode", "AlarmOutputNode"})
    {
        rows += RowCount(table);
    }
    return rows;
}
} // namespace tessel::test
