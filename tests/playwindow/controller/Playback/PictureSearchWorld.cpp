/*
 * Registers simulated devices, logs in to them and filters the call journal by name for the
 * playback tests. The fixture takes two cameras from its base fixture and ties one device object
 * to the base fixture's login, so a lookup by device pointer ends at that recorder. The journal is
 * emptied last, which keeps the set-up's own calls out of a test's counts.
 */
#include "tests/playwindow/controller/Playback/PictureSearchWorld.h"

#include <DaxoSDK/DaxoSDK.h>
#include <Journal/Journal.h>
#include <Rekmo/Sim.h>

namespace tessel::test
{
int AddLoggedInDevice(DaxoSim::DeviceKind kind, const std::string& address, unsigned short port,
                      const std::string& name, int count)
{
    DaxoSim::Device device;
    device.kind = kind;
    device.name = name;
    device.address = address;
    device.port = port;
    device.userName = "operator";
    device.password = "demo-secret";
    for (int number = 1; number <= count; ++number)
    {
        DaxoSim::Channel channel;
        channel.number = number;
        channel.name = name + " " + std::to_string(number);
        device.channels.push_back(channel);
    }
    // The device has to be registered before the login below, which finds it by address and port
    // and repeats its credentials.
    DaxoSim::AddDevice(device);
    tagDAXO_DEVICEINFO_V30 info{};
    return DAXO_Login_V30(address.c_str(), port, "operator", "demo-secret", &info);
}

void CPictureSearchWorldTest::SetUp()
{
    CSearchWorldTest::SetUp();
    // Order matters: Camera(2) reads index 1 of this list.
    m_yard = {&Camera(1, "Yard 1"), &Camera(2, "Yard 2")};
    const int login = m_iLogin;
    // The login is captured by value, so a later change of m_iLogin does not reach the reader;
    // another device pointer gets -1.
    RekmoSim::SetDeviceReader([this, login](const IAbstractDevice* device)
                              { return device == &m_device ? login : -1; });
    Journal::Clear();
}

LoginParam CPictureSearchWorldTest::Login()
{
    LoginParam login;
    login.strAddress = kAddress;
    login.usPort = kPort;
    login.strUserName = "operator";
    login.strPassword = "demo-secret";
    return login;
}

std::vector<std::string> JournalCalls(const std::string& name)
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
