// The capability library's fire-scan restart over the simulated device world: accepted by default, refused as the
// device's entry says, and refused for an unknown login or channel.

#include <Cravel/Sim.h>
#include <Cravel/ThermalFireSacanStart.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr unsigned short kPort = 8000;
const char kAddress[] = "192.0.2.77";

class ThermalFireSacanStartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DaxoSim::Reset();
        CravelSim::Reset();
        DaxoSim::Device device;
        device.kind = DaxoSim::DeviceKind::FixedCamera;
        device.name = "Thermal";
        device.address = kAddress;
        device.port = kPort;
        device.userName = "operator";
        device.password = "demo-secret";
        DaxoSim::Channel channel;
        channel.number = 1;
        channel.name = "Heat";
        device.channels.push_back(channel);
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        m_iLogin = DAXO_Login_V30(kAddress, kPort, "operator", "demo-secret", &info);
        ASSERT_GE(m_iLogin, 0);
        Journal::Clear();
    }
    void TearDown() override
    {
        CravelSim::Reset();
        DaxoSim::Reset();
    }

    int m_iLogin = -1;
};

TEST_F(ThermalFireSacanStartTest, TheDeviceAcceptsUnlessItsEntryRefuses)
{
    struct Case
    {
        const char* name;
        const char* entry; // null: the kind's entry
        int login;         // -1: the test's login
        int channel;
        bool accepted;
        unsigned int error;
    };
    const std::vector<Case> cases = {
        {"accepted by default", nullptr, -1, 1, true, 0},
        {"refused as unsupported", "{\"fireScanStart\": false}", -1, 1, false, CravelSim::kErrorNotSupport},
        {"refused with the entry's code", "{\"fireScanStart\": 1234}", -1, 1, false, 1234},
        {"no such channel", nullptr, -1, 9, false, DaxoSim::kErrorParameter},
        {"no such login", nullptr, 4242, 1, false, DaxoSim::kErrorNotLoggedIn},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CravelSim::ClearDeviceEntry(kAddress, kPort);
        if (c.entry != nullptr)
        {
            ASSERT_TRUE(CravelSim::SetDeviceEntry(kAddress, kPort, c.entry));
        }
        unsigned int result = 7;
        const int login = c.login == -1 ? m_iLogin : c.login;
        EXPECT_EQ(Cravel::ThermalFireSacanStart::FireSacanStart(result, login, c.channel), c.accepted);
        EXPECT_EQ(result, c.accepted ? 1u : 0u);
        if (!c.accepted)
        {
            EXPECT_EQ(DAXO_GetLastError(), c.error);
        }
    }
    std::vector<std::string> calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "FireSacanStart")
        {
            calls.push_back(entry.args);
        }
    }
    EXPECT_EQ(calls.size(), cases.size());
    EXPECT_EQ(calls.front(), std::to_string(m_iLogin) + ", 1");
}
} // namespace
