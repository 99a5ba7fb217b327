/*
 * Builds the simulated surroundings of a live-view test and takes them down again. SetUp resets
 * the simulators, logs in to a four-channel recorder and gives the facade the fake users, so that
 * refusals set on them reach its permission checks. AddCamera and Controller then add to this
 * world on demand, the cameras carrying the login handle that SetUp stored. What the code under
 * test did is read back from the journal through Calls and LogTypes.
 */
#include "tests/playwindow/controller/LiveView/LiveViewWorld.h"

#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/LiveViewMenuMgr.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Pendra/Pendra.h>
#include <Pendra/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>

#include <cstdlib>

namespace tessel::test
{
void CLiveViewUsers::Refuse(int right)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The -1 stands for every camera. Repeating a refusal changes nothing, because the entries
    // form a set.
    m_refused.insert({right, -1});
}

void CLiveViewUsers::Refuse(int right, unsigned int cameraID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The ID is stored as an int to match the iParam of the permission check, so it has to fit
    // one.
    m_refused.insert({right, static_cast<int>(cameraID)});
}

void CLiveViewUsers::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refused.clear();
}

bool CLiveViewUsers::VerifyCurrentUserPermission(Permission::Type type, int iParam, int, const std::string&,
                                                 const std::string&) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int right = static_cast<int>(type);
    // A right holds unless one of two entries exists: Refuse(5) stores {5, -1} and blocks right 5
    // whatever iParam is, while Refuse(5, 101) blocks it only when iParam is 101. The unnamed
    // parameters play no part.
    return m_refused.count({right, -1}) == 0 && m_refused.count({right, iParam}) == 0;
}

bool CLiveViewUsers::GetCurrenUserInfo(unsigned int& id, std::string& name, UserRole::Type& role) const
{
    id = 2;
    name = "op";
    role = UserRole::OPERATOR;
    return true;
}

ICamera* CLiveViewPlugin::ConverIdToPointer(unsigned int cameraID) const
{
    const auto found = m_cameras.find(cameraID);
    // An unknown or removed ID gives null. The map doesn't own the cameras.
    return found != m_cameras.end() ? found->second : nullptr;
}

void CLiveViewWorldTest::SetUp()
{
    CAppFolderTest::SetUp();
    DaxoSim::Reset();
    PendraSim::Reset();
    CravelSim::Reset();
    VistrelSim::Reset();
    OxelGUIToolkitSim::Reset();
    // Calls reads the whole journal, so entries left by an earlier test would be counted as this
    // one's.
    Journal::Clear();
    ASSERT_TRUE(DAXO_Init());
    DaxoSim::Device recorder;
    recorder.kind = DaxoSim::DeviceKind::Recorder;
    recorder.name = "Yard";
    recorder.address = kRecorderAddress;
    recorder.port = kPort;
    recorder.userName = "operator";
    recorder.password = "demo-secret";
    for (int number = 1; number <= kChannels; ++number)
    {
        DaxoSim::Channel channel;
        channel.number = number;
        channel.name = "Yard " + std::to_string(number);
        recorder.channels.push_back(channel);
    }
    // The login below repeats this address, port, user name and password; change them together.
    DaxoSim::AddDevice(recorder);
    tagDAXO_DEVICEINFO_V30 info{};
    m_iLogin = DAXO_Login_V30(kRecorderAddress, kPort, "operator", "demo-secret", &info);
    ASSERT_GE(m_iLogin, 0);

    // The cameras are the test's and stay unchanged while streams run: read them from any thread.
    PendraSim::SetCameraReader(
        [](const ICamera* camera) -> std::optional<PendraSim::Camera>
        {
            return PendraSim::Camera{camera->GetCameraID(), camera->GetCameraName(), camera->GetUserID(),
                                     camera->GetChannelNo()};
        });
    PendraSim::SetFolderReader(
        [this](ISystemManager*) {
            // The reader captures the fixture, so it must not be called once the fixture is gone.
            return PendraSim::Folders{PathOf("capture"), PathOf("video")};
        });
    ASSERT_TRUE(Pendra::InitPendra(nullptr, nullptr, nullptr));

    m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    m_pFacade->InitController(&m_system, nullptr, nullptr, nullptr);
    // The modal error messages end at once, as if confirmed.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);

    m_pPlayWindow = std::make_unique<QWidget>();
    m_pPlayWindow->resize(400, 300);
    m_pDisplay = new QWidget(m_pPlayWindow.get());
    m_pDisplay->resize(400, 300);
    m_pPlayWindow->show();
}

void CLiveViewWorldTest::TearDown()
{
    // The controller goes first because it was given the window, the display, the menu and the
    // plug-in.
    DeleteController();
    m_pPlayWindow.reset();
    // The display is a child of the play window and was deleted with it, so only the pointer is
    // cleared.
    m_pDisplay = nullptr;
    // Still null if an assertion ended SetUp early, since TearDown runs even then.
    if (m_pFacade != nullptr)
    {
        m_pFacade->UninitController();
        delete m_pFacade;
        m_pFacade = nullptr;
    }
    Pendra::UninitPendra();
    PendraSim::Reset();
    DaxoSim::Reset();
    OxelGUIToolkitSim::Reset();
    CAppFolderTest::TearDown();
}

CLiveViewCamera& CLiveViewWorldTest::AddCamera(unsigned int cameraID, const std::string& name, int channel)
{
    CameraStruct record;
    record.uiCameraID = cameraID;
    record.strCameraName = name;
    record.iUserID = m_iLogin;
    record.iChannelNo = channel;
    record.iChannelType = 1;
    record.uiDeviceID = 7;
    record.strDeviceGUID = "yard-guid";
    record.eDeviceCategory = Device::ENCODE_DEVICE;
    record.iDeviceType = 3;
    record.strSN = "YARD0001";
    // Each camera has its own allocation, so the returned reference and the plug-in's pointer stay
    // valid as the vector grows.
    m_cameras.push_back(std::make_unique<CLiveViewCamera>(record));
    m_plugin.Add(m_cameras.back().get());
    return *m_cameras.back();
}

// The argument counts only when a controller is made: later calls return the existing one,
// whatever they pass. After DeleteController the next call makes a new one.
CLiveViewController& CLiveViewWorldTest::Controller(bool withMenu)
{
    if (m_pController == nullptr)
    {
        if (withMenu)
        {
            m_pMenu = new CLiveViewMenuMgr(m_pPlayWindow.get());
            QList<CLiveViewMenuMgr::LiveViewActionType> types;
            for (const int type :
                 {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24, 25, 29, 30, 31, 32})
            {
                types << static_cast<CLiveViewMenuMgr::LiveViewActionType>(type);
            }
            m_pMenu->CreateMenu(types);
        }
        m_pController = new CLiveViewController(m_pPlayWindow.get(), m_pDisplay, m_pMenu, &m_plugin);
    }
    return *m_pController;
}

void CLiveViewWorldTest::DeleteController()
{
    delete m_pController;
    // Clearing both pointers lets a test call this itself before TearDown calls it again.
    m_pController = nullptr;
    delete m_pMenu;
    m_pMenu = nullptr;
}

std::vector<std::string> CLiveViewWorldTest::Calls(const std::string& name)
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

std::vector<int> CLiveViewWorldTest::LogTypes()
{
    std::vector<int> types;
    for (const std::string& args : Calls("WriteLog"))
    {
        // Reads the number at the start of the arguments and stops at the first other character:
        // "12, x" gives 12, and text without a leading number gives 0.
        types.push_back(std::atoi(args.c_str()));
    }
    return types;
}
} // namespace tessel::test
