#pragma once
// Picture and frequent-person searches over the simulated world: a network recorder with two channels logged
// in, cameras of its channels that the playback library reads, the facade for error texts, and every signal
// of a search controller recorded with the searching flag it saw.

#include "tests/playwindow/controller/LiveView/FakeCamera.h"
#include "tests/support/AppFolderTest.h"

#include "logical/Device/AbstractDevice.h"

#include <DaxoSDK/Sim.h>

#include <QtCore/QObject>

#include <memory>
#include <string>
#include <vector>

class CPublicClientController;

namespace OxelPlayWindow
{
class CAbstractSearchFileController;
}

namespace tessel::test
{
// A device of that kind with channels 1 to count named "<name> <n>", logged in as "operator" with
// "demo-secret"; answers the login ID.
int AddLoggedInDevice(DaxoSim::DeviceKind kind, const std::string& address, unsigned short port,
                      const std::string& name, int count);

class CPictureDevice : public IAbstractDevice
{
public:
    std::string GetPluginID() const override { return "sim"; }
};

// The signals of one controller, in order, each with IsSearching() as the slot saw it.
class CSearchSignals
{
public:
    explicit CSearchSignals(OxelPlayWindow::CAbstractSearchFileController& controller);
    ~CSearchSignals();

    std::vector<std::string> Names() const;
    std::vector<bool> Searching() const { return m_searching; }
    // Runs the event loop until the name was recorded, for at most 20 s.
    bool WaitFor(const std::string& name) const;
    void Clear();

private:
    std::vector<std::string> m_names;
    std::vector<bool> m_searching;
    std::vector<QMetaObject::Connection> m_connections;
};

class CPictureSearchWorldTest : public CAppFolderTest
{
protected:
    static constexpr const char* kAddress = "192.0.2.30";
    static constexpr unsigned short kPort = 8000;

    void SetUp() override;
    void TearDown() override;

    CLiveViewCamera& Camera(int channel) { return *m_cameras.at(static_cast<std::size_t>(channel - 1)); }
    std::vector<ICamera*> Cameras() { return {m_cameras[0].get(), m_cameras[1].get()}; }
    static std::vector<std::string> Calls(const std::string& name);

    int m_iLogin = -1;
    CPictureDevice m_device;
    CPublicClientController* m_pFacade = nullptr;

private:
    std::vector<std::unique_ptr<CLiveViewCamera>> m_cameras;
};
} // namespace tessel::test
