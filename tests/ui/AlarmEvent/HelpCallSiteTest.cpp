/*
 * Writes a simulated site of three devices to an XML file and gives tests lookups into it. SetUp
 * prepares the file and clears simulator state, but the site runs only after StartSite, which
 * device and camera lookups rely on. Block and SetBlock reach the records of a simulated device by
 * address and command, and Calls filters the shared journal by name.
 */
#include "tests/ui/AlarmEvent/HelpCallSiteTest.h"

#include "ui/MainWindow/Title/BroadcastMgr.h"
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/Sim.h>

#include <gtest/gtest.h>

namespace tessel::test
{
void CHelpCallSiteTest::SetUp()
{
    CAlarmSiteTest::SetUp();
    // The addresses repeat the header's constants, and port 8000 is the one Block and SetBlock
    // use, so they must change together.
    WriteFile("SimSite.xml",
              "<SimSite>"
              "<Device Kind=\"FixedCamera\" Name=\"Help Point\" Address=\"192.0.2.25\" Port=\"8000\" User=\"admin\" "
              "Password=\"Help.Point-1\" Serial=\"H1\" Added=\"1\" Type=\"149\"><Channel No=\"1\" Name=\"Booth\"/>"
              "</Device>"
              "<Device Kind=\"FixedCamera\" Name=\"Twin Point\" Address=\"192.0.2.26\" Port=\"8000\" User=\"admin\" "
              "Password=\"Twin.Point-1\" Serial=\"H2\" Added=\"1\" Type=\"149\"><Channel No=\"1\" Name=\"Left\"/>"
              "<Channel No=\"2\" Name=\"Right\"/></Device>"
              "<Device Kind=\"FixedCamera\" Name=\"Plain Camera\" Address=\"192.0.2.27\" Port=\"8000\" User=\"admin\" "
              "Password=\"Plain.Camera-1\" Serial=\"C1\" Added=\"1\"><Channel No=\"1\" Name=\"Yard\"/></Device>"
              "</SimSite>");
    VistrelSim::Reset();
    OxelGUIToolkitSim::Reset();
    // The broadcast manager is a singleton that outlives a test, so its queue is emptied on both
    // sides of each one.
    OxelGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance()->ReSetQueue();
}

void CHelpCallSiteTest::TearDown()
{
    OxelGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance()->ReSetQueue();
    CAlarmSiteTest::TearDown();
    VistrelSim::Reset();
    OxelGUIToolkitSim::Reset();
}

void CHelpCallSiteTest::StartSite()
{
    StartRoad(3, &m_system);
}

AbstractNorvDeviceStruct CHelpCallSiteTest::DeviceAt(const std::string& address)
{
    std::vector<AbstractNorvDeviceStruct> devices;
    if (Manager() != nullptr && Manager()->GetDeviceStructs(devices))
    {
        for (const AbstractNorvDeviceStruct& device : devices)
        {
            if (device.strIPAddress == address)
            {
                return device;
            }
        }
    }
    // This failure does not stop the test: the caller gets a default record, and LoginOf passes on
    // its iUserID.
    ADD_FAILURE() << "no device at " << address;
    return AbstractNorvDeviceStruct();
}

unsigned int CHelpCallSiteTest::CameraID(const std::string& name)
{
    const auto camera = CameraNamed(name);
    EXPECT_TRUE(camera) << name;
    // All bits set stands for a camera that was not found, after the failure is recorded.
    return camera ? camera->GetID() : 0xFFFFFFFFu;
}

std::vector<unsigned char> CHelpCallSiteTest::Block(const std::string& address, unsigned int command)
{
    // A record that does not exist comes back empty, so check the size before indexing.
    return DaxoSim::ConfigBlock(address, 8000, command).value_or(std::vector<unsigned char>());
}

void CHelpCallSiteTest::SetBlock(const std::string& address, unsigned int command,
                                 const std::vector<unsigned char>& block)
{
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(DaxoSim::SetConfigBlock(address, 8000, command, block));
}

std::vector<std::string> CHelpCallSiteTest::Calls(const std::string& name)
{
    std::vector<std::string> calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == name)
        {
            calls.push_back(entry.args);
        }
    }
    return calls;
}
} // namespace tessel::test
