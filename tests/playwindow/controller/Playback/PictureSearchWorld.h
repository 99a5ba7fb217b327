#pragma once
// Picture and frequent-person searches over the simulated recorder of the search tests: two of its cameras,
// and a device object that the playback library finds through the recorder's login.

#include "tests/playwindow/controller/Playback/SearchWorld.h"

#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Entity/LoginParam.h>

#include <DaxoSDK/Sim.h>

#include <string>
#include <vector>

namespace tessel::test
{
// A device of that kind with channels 1 to count named "<name> <n>", logged in as "operator" with
// "demo-secret"; answers the login ID.
int AddLoggedInDevice(DaxoSim::DeviceKind kind, const std::string& address, unsigned short port,
                      const std::string& name, int count);

// The arguments of the journal entries of one name, in order.
std::vector<std::string> JournalCalls(const std::string& name);

class CPictureDevice : public IAbstractDevice
{
public:
    std::string GetPluginID() const override { return "sim"; }
};

class CPictureSearchWorldTest : public CSearchWorldTest
{
protected:
    void SetUp() override;

    using CSearchWorldTest::Camera;
    // The camera "Yard <channel>" of channel 1 or 2.
    ICamera& Camera(int channel) { return *m_yard.at(static_cast<std::size_t>(channel - 1)); }
    std::vector<ICamera*> Cameras() { return m_yard; }
    // The recorder's own login.
    static LoginParam Login();

    CPictureDevice m_device;

private:
    std::vector<ICamera*> m_yard;
};
} // namespace tessel::test
