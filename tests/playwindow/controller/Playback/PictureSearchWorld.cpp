#include "tests/playwindow/controller/Playback/PictureSearchWorld.h"

#include "playwindow/controller/Playback/AbstractSearchFileController.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Rekmo/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>

#include <algorithm>

namespace tessel::test
{
using OxelPlayWindow::CAbstractSearchFileController;

CSearchSignals::CSearchSignals(CAbstractSearchFileController& controller)
{
    const auto record = [this, &controller](const char* name)
    {
        return [this, &controller, name]()
        {
            m_names.emplace_back(name);
            m_searching.push_back(controller.IsSearching());
        };
    };
    m_connections = {
        QObject::connect(&controller, &CAbstractSearchFileController::SignalAboutToClearSearch, record("AboutToClear")),
        QObject::connect(&controller, &CAbstractSearchFileController::SignalClearSearch, record("Clear")),
        QObject::connect(&controller, &CAbstractSearchFileController::SignalSearchFileStart, record("Start")),
        QObject::connect(&controller, &CAbstractSearchFileController::SignalSearchFileInterrupt, record("Interrupt")),
        QObject::connect(&controller, &CAbstractSearchFileController::SignalSearchFileFailed, record("Failed")),
        QObject::connect(&controller, &CAbstractSearchFileController::SignalSearchFileSucc, record("Succ")),
        QObject::connect(&controller, &CAbstractSearchFileController::SignalSearchFileComplete, record("Complete")),
    };
}

CSearchSignals::~CSearchSignals()
{
    for (const QMetaObject::Connection& connection : m_connections)
    {
        QObject::disconnect(connection);
    }
}

std::vector<std::string> CSearchSignals::Names() const
{
    return m_names;
}

bool CSearchSignals::WaitFor(const std::string& name) const
{
    const QDeadlineTimer deadline(20000);
    while (std::find(m_names.begin(), m_names.end(), name) == m_names.end())
    {
        if (deadline.hasExpired())
        {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void CSearchSignals::Clear()
{
    m_names.clear();
    m_searching.clear();
}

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
    DaxoSim::AddDevice(device);
    tagDAXO_DEVICEINFO_V30 info{};
    return DAXO_Login_V30(address.c_str(), port, "operator", "demo-secret", &info);
}

void CPictureSearchWorldTest::SetUp()
{
    CAppFolderTest::SetUp();
    DaxoSim::Reset();
    RekmoSim::Reset();
    VistrelSim::Reset();
    OxelGUIToolkitSim::Reset();
    Journal::Clear();
    ASSERT_TRUE(DAXO_Init());
    m_iLogin = AddLoggedInDevice(DaxoSim::DeviceKind::NetworkRecorder, kAddress, kPort, "Yard", 2);
    ASSERT_GE(m_iLogin, 0);
    for (int number = 1; number <= 2; ++number)
    {
        CameraStruct record;
        record.uiCameraID = static_cast<unsigned int>(number);
        record.strCameraName = "Yard " + std::to_string(number);
        record.iUserID = m_iLogin;
        record.iChannelNo = number;
        record.stLoginParam.strAddress = kAddress;
        record.stLoginParam.usPort = kPort;
        record.stLoginParam.strUserName = "operator";
        record.stLoginParam.strPassword = "demo-secret";
        m_cameras.push_back(std::make_unique<CLiveViewCamera>(record));
    }
    // What the device-manager plug-in installs in the application.
    RekmoSim::SetCameraReader(
        [](const ICamera* camera) -> std::optional<Rekmo::CameraRecord>
        {
            if (camera == nullptr)
            {
                return std::nullopt;
            }
            Rekmo::CameraRecord record;
            record.uCameraID = camera->GetCameraID();
            record.strCameraName = camera->GetCameraName();
            record.iUserID = camera->GetUserID();
            record.iChannelNo = camera->GetChannelNo();
            return record;
        });
    RekmoSim::SetDeviceReader([this](const IAbstractDevice* device) { return device == &m_device ? m_iLogin : -1; });
    m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    // The modal error messages end at once, as if confirmed.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
}

void CPictureSearchWorldTest::TearDown()
{
    RekmoSim::Reset();
    delete m_pFacade;
    m_pFacade = nullptr;
    m_cameras.clear();
    DaxoSim::Reset();
    OxelGUIToolkitSim::Reset();
    CAppFolderTest::TearDown();
}

std::vector<std::string> CPictureSearchWorldTest::Calls(const std::string& name)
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
