/*
 * Builds the simulated devices and cameras the preview tests run against, and collects the state
 * notifications those tests check. SetUp resets the simulators, adds four devices and logs in to
 * each, then gives the library a camera reader and a folder reader before starting it; TearDown
 * closes the library first and then clears the simulators. AddCamera fills the map that the camera
 * reader searches, and one mutex guards both sides. CPreviewStates stores what arrives on the
 * delivering thread, while the test thread reads copies or waits for a state.
 */
#include "tests/platform/Pendra/PendraWorld.h"

#include <PluginAPI/Plugin/ICamera.h>

#include <DaxoSDK/DaxoSDK.h>
#include <Journal/Journal.h>
#include <Pendra/Pendra.h>

#include <QColor>

#include <algorithm>
#include <cstdlib>

namespace tessel::test
{
void CPreviewStates::UpdatePreviewState(const Param& param)
{
    // Both vectors grow under one lock, so entry i of Params() and entry i of Threads() belong to
    // the same notification.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_params.push_back(param);
    m_threads.push_back(std::this_thread::get_id());
}

std::vector<int> CPreviewStates::States() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<int> states;
    for (const Param& param : m_params)
    {
        states.push_back(param.state);
    }
    return states;
}

std::vector<Pendra::CPreviewObserver::Param> CPreviewStates::Params() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_params;
}

std::vector<std::thread::id> CPreviewStates::Threads() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_threads;
}

bool CPreviewStates::WaitForState(int state, std::size_t occurrence) const
{
    // States() locks and copies afresh for each check, so the mutex is free between checks and
    // notifications can still come in. The count covers the whole history: occurrence 2 of state 7
    // is met by two 7s wherever they stand.
    return WaitFor(
        [&]
        {
            const std::vector<int> states = States();
            return static_cast<std::size_t>(std::count(states.begin(), states.end(), state)) >= occurrence;
        });
}

namespace
{
DaxoSim::Device Device(DaxoSim::DeviceKind kind, const std::string& name, const char* address, int channels)
{
    DaxoSim::Device device;
    device.kind = kind;
    device.name = name;
    device.address = address;
    device.port = 8000;
    device.userName = "operator";
    device.password = "demo-secret";
    for (int number = 1; number <= channels; ++number)
    {
        DaxoSim::Channel channel;
        channel.number = number;
        // Numbers start at 1, so the recorder "Yard" with 4 channels gets "Yard 1" to "Yard 4".
        channel.name = name + " " + std::to_string(number);
        device.channels.push_back(channel);
    }
    return device;
}
} // namespace

void CPendraWorldTest::SetUp()
{
    CAppFolderTest::SetUp();
    DaxoSim::Reset();
    PendraSim::Reset();
    Journal::Clear();
    ASSERT_TRUE(DAXO_Init());
    const std::vector<DaxoSim::Device> devices = {
        Device(DaxoSim::DeviceKind::PTZCamera, "Lobby", kPTZAddress, 1),
        Device(DaxoSim::DeviceKind::FixedCamera, "Gate", kFixedAddress, 1),
        Device(DaxoSim::DeviceKind::FisheyeCamera, "Hall", kFisheyeAddress, 1),
        Device(DaxoSim::DeviceKind::Recorder, "Yard", kRecorderAddress, 4),
    };
    for (const DaxoSim::Device& device : devices)
    {
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        const int login = DAXO_Login_V30(device.address.c_str(), kPort, "operator", "demo-secret", &info);
        ASSERT_GE(login, 0) << device.address;
        m_logins[device.address] = login;
    }
    // Reset at the end of the test, before the fixture goes.
    PendraSim::SetCameraReader(
        [this](const tessel::ICamera* asked) -> std::optional<PendraSim::Camera>
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_known.find(asked);
            // A pointer missing from the map gives no camera, which is what UnknownCamera() relies
            // on.
            return found != m_known.end() ? std::optional<PendraSim::Camera>(found->second) : std::nullopt;
        });
    PendraSim::SetFolderReader(
        [this](tessel::ISystemManager*) {
            return PendraSim::Folders{PathOf("capture"), PathOf("video")};
        });
    ASSERT_TRUE(Pendra::InitPendra(nullptr, nullptr, nullptr));
}

void CPendraWorldTest::TearDown()
{
    Pendra::UninitPendra();
    PendraSim::Reset();
    DaxoSim::Reset();
    CAppFolderTest::TearDown();
}

tessel::ICamera* CPendraWorldTest::AddCamera(unsigned int cameraID, const std::string& name, const char* address,
                                             int channel)
{
    // The token only lends its address as a unique key. It lives as long as the fixture, so no
    // later camera can get the same address, and growing the vector moves the owning pointers but
    // not the tokens.
    m_tokens.push_back(std::make_unique<Token>());
    // The library never looks into the camera: only its reader does.
    auto* camera = reinterpret_cast<tessel::ICamera*>(m_tokens.back().get());
    // An address without a login gets 99 instead of an exception from at().
    const PendraSim::Camera described{cameraID, name, m_logins.count(address) > 0 ? m_logins.at(address) : 99, channel};
    std::lock_guard<std::mutex> lock(m_mutex);
    m_known[camera] = described;
    return camera;
}

void CPendraWorldTest::AddCamera(tessel::ICamera* camera, const char* address, int channel)
{
    // ID and name are read from the object here, once, so this overload needs a real camera and
    // not a token. Adding the same pointer again replaces its entry.
    const PendraSim::Camera described{camera->GetCameraID(), camera->GetCameraName(),
                                      m_logins.count(address) > 0 ? m_logins.at(address) : 99, channel};
    std::lock_guard<std::mutex> lock(m_mutex);
    m_known[camera] = described;
}

tessel::ICamera* CPendraWorldTest::UnknownCamera()
{
    m_tokens.push_back(std::make_unique<Token>());
    return reinterpret_cast<tessel::ICamera*>(m_tokens.back().get());
}

double RowAgreement(const QImage& left, const QImage& right, int y)
{
    if (left.size() != right.size() || y < 0 || y >= left.height())
    {
        return 0.0;
    }
    int same = 0;
    for (int x = 0; x < left.width(); ++x)
    {
        const QColor a = left.pixelColor(x, y);
        const QColor b = right.pixelColor(x, y);
        // Each channel must differ by less than 40: 39 still agrees, 40 does not.
        if (std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
            std::abs(a.blue() - b.blue()) < 40)
        {
            ++same;
        }
    }
    return static_cast<double>(same) / left.width();
}
} // namespace tessel::test
