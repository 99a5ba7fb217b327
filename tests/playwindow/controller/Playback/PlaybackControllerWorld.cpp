/*
 * Sets up and takes down the world in which a playback controller is tested, and gathers what that
 * controller reports. SetUp starts the client facade on the fixture's user system and prepares two
 * record files, then Controller() joins a fresh window, the shared camera and those files into a
 * controller ready to play. A CControllerReports made for that controller stores its signals in
 * lists, which Handled() polls until a state shows up. A test has to release its controllers
 * before TearDown, because they were given raw pointers to the windows and the camera destroyed
 * there.
 */
#include "tests/playwindow/controller/Playback/PlaybackControllerWorld.h"

#include "tests/support/Wait.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Rekmo/DVRContinuousFile.h>
#include <Rekmo/PlaybackCamera.h>
#include <Vistrel/PublicClientController.h>

#include <algorithm>

namespace tessel::test
{
bool CPlaybackRights::VerifyCurrentUserPermission(Permission::Type type, int, int, const std::string&,
                                                  const std::string&) const
{
    // The remaining arguments play no part: a right is granted unless its number was refused, so
    // an empty set grants everything.
    return m_refused.count(static_cast<int>(type)) == 0;
}

bool CPlaybackRights::GetCurrenUserInfo(unsigned int& id, std::string& name, UserRole::Type& role) const
{
    id = 2;
    name = "op";
    role = UserRole::OPERATOR;
    return true;
}

CControllerReports::CControllerReports(OxelPlayWindow::CBaseCameraPlaybackController& controller)
{
    using Controller = OxelPlayWindow::CBaseCameraPlaybackController;
    connect(&controller, &Controller::SignalPlaybackEvent, this,
            [this](const OxelPlayWindow::CPlaybackRemoteEvent& event)
            {
                // Both lists grow together, so index i in the states and in the events means the
                // same notification.
                m_states.push_back(event.GetObservableState());
                m_events.push_back(event);
            });
    connect(&controller, &Controller::SignalQueltPlayException, this,
            [this](int module, int code) { m_quelt.emplace_back(module, code); });
    connect(&controller, &Controller::SignalUpdateOSDTime, this, [this](long time) { m_osd.push_back(time); });
    connect(&controller, &Controller::SignalParamChanged, this, [this] { ++m_paramChanges; });
}

bool CControllerReports::Has(int state) const
{
    return Count(state) > 0;
}

int CControllerReports::Count(int state) const
{
    return static_cast<int>(std::count(m_states.begin(), m_states.end(), state));
}

void CPlaybackControllerTest::SetUp()
{
    CSearchWorldTest::SetUp();
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    ASSERT_NE(facade, nullptr);
    facade->InitController(&m_system, nullptr, nullptr, nullptr);
    m_tBegin = At(14, 10);
    // The second file starts six seconds after the first one ends, which leaves a gap between +4
    // and +10.
    m_files.push_back(std::make_unique<Rekmo::CDVRContinuousFile>(m_tBegin, m_tBegin + 4, "a", 0, 0, false));
    m_files.push_back(std::make_unique<Rekmo::CDVRContinuousFile>(m_tBegin + 10, m_tBegin + 14, "b", 0, 1, false));
    // Cleared last, so that Calls() does not return what the setup itself wrote to the journal.
    Journal::Clear();
}

void CPlaybackControllerTest::TearDown()
{
    m_windows.clear();
    m_pHall.reset();
    if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        facade->UninitController();
    }
    CSearchWorldTest::TearDown();
}

CPlaybackCamera& CPlaybackControllerTest::Hall()
{
    if (!m_pHall)
    {
        // Built on first use, because the login ID it copies is only there once the base SetUp has
        // run.
        tessel::CameraStruct record;
        record.uiCameraID = kCameraID;
        record.iUserID = m_iLogin;
        record.iChannelNo = 1;
        record.strCameraName = "Hall";
        record.eDeviceCategory = Device::ENCODE_DEVICE;
        m_pHall = std::make_unique<CPlaybackCamera>(record);
    }
    return *m_pHall;
}

std::unique_ptr<OxelPlayWindow::CBaseCameraPlaybackController> CPlaybackControllerTest::Controller()
{
    m_windows.push_back(std::make_unique<QWidget>());
    QWidget* window = m_windows.back().get();
    window->resize(320, 240);
    auto controller = std::make_unique<OxelPlayWindow::CBaseCameraPlaybackController>(nullptr);
    controller->SetPlaybackWnd(window);
    // EXPECT rather than ASSERT, as a fatal assertion cannot return from a function that yields a
    // value.
    EXPECT_TRUE(controller->SetPlaybackParams(&Hall(), Files(), false));
    // Sequence Play is enabled as the ready state leaves it.
    controller->SetMappedValue(3, true);
    return controller;
}

std::vector<Rekmo::CPlaybackFile*> CPlaybackControllerTest::Files() const
{
    std::vector<Rekmo::CPlaybackFile*> files;
    for (const auto& file : m_files)
    {
        // The fixture keeps ownership; callers get plain pointers in file order.
        files.push_back(file.get());
    }
    return files;
}

std::vector<std::string> CPlaybackControllerTest::Calls(const std::string& name)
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

bool CPlaybackControllerTest::Handled(const CControllerReports& reports, int state)
{
    return WaitFor([&] { return reports.Has(state); });
}
} // namespace tessel::test
