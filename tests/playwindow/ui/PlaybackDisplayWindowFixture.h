#pragma once
// A playback display window with the full playback menu over the simulated recorder: an instant playback
// controller of the test's own is its display controller and plays channel 1 (recorded all day) on request.

#include "tests/playwindow/controller/Playback/PlaybackWorld.h"
#include "tests/support/Wait.h"

#include "playwindow/controller/Playback/InstantPlaybackController.h"
#include "playwindow/ui/AbstractSyncPlaybackController.h"
#include "playwindow/ui/BasePlaybackDisplayWnd.h"
#include "playwindow/ui/PlaybackMenuManager.h"
#include "playwindow/ui/PlaybackMenuParam.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/Sim.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
// The host's synchronous playback, as a playback page of a plug-in would run it.
class CFakeSyncPlayback : public OxelPlayWindow::CAbstractSyncPlaybackController
{
public:
    bool IsSyncPlayback() override { return m_bSync; }
    void StopSyncPlayback() override
    {
        ++m_iStops;
        m_bSync = false;
    }
    void SetSyncPlaybackTime(time_t time) override { m_times.push_back(time); }

    bool m_bSync = true;
    int m_iStops = 0;
    std::vector<time_t> m_times;
};

class CPlaybackDisplayWindowTest : public CPlaybackWorldTest
{
protected:
    using Type = OxelPlayWindow::PlaybackMenuParam::PlaybackActionType;

    void SetUp() override
    {
        CPlaybackWorldTest::SetUp();
        Rebuild();
    }
    // A new window with its menu and controller, over the same world.
    void Rebuild()
    {
        m_pController.reset();
        m_pWindow = std::make_unique<OxelPlayWindow::CBasePlaybackDisplayWnd>(nullptr);
        m_pWindow->resize(400, 300);
        m_pMenu = new OxelPlayWindow::CPlaybackMenuManager(m_pWindow.get());
        QList<Type> types;
        for (int type = 1; type <= 28; ++type)
        {
            types.append(static_cast<Type>(type));
        }
        m_pMenu->CreateMenu(types);
        m_pWindow->SetPlaybackMenu(m_pMenu);
        m_pController = std::make_unique<OxelPlayWindow::CInstantPlaybackController>(m_pMenu, nullptr);
        m_pWindow->SetDisplayController(m_pController.get());
        ResetDialogs();
    }
    // Forgets what was shown; a dialog no test answers is closed rather than left waiting.
    static void ResetDialogs()
    {
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Close);
    }
    void TearDown() override
    {
        m_pController.reset();
        m_pWindow.reset();
        CPlaybackWorldTest::TearDown();
    }

    // Plays channel 1 forwards from 09:30 of the 14th; false when it did not start.
    bool Play(tessel::ICamera* camera = nullptr)
    {
        if (camera == nullptr)
        {
            camera = &Camera(1, "Gate");
        }
        m_tStart = At(14, 9, 30);
        if (!m_pController->StartInstantPlayback(m_pWindow.get(), camera, At(14, 8), At(14, 12), m_tStart))
        {
            return false;
        }
        const bool started =
            WaitFor([&] { return m_pController->IsPlayback() && m_pController->GetOSDTime() >= m_tStart; });
        Journal::Clear();
        ResetDialogs();
        VistrelSim::Reset();
        return started;
    }

    // As the playback menu hands a command on.
    void Command(Type type)
    {
        OxelPlayWindow::PlaybackMenuParam param;
        param.actionType = type;
        emit m_pMenu->SignalPlaybackMenuTriggered(param);
    }

    static std::vector<std::string> Calls(const std::string& name)
    {
        std::vector<std::string> found;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name == name)
            {
                found.push_back(entry.args);
            }
        }
        return found;
    }

    std::unique_ptr<OxelPlayWindow::CBasePlaybackDisplayWnd> m_pWindow;
    OxelPlayWindow::CPlaybackMenuManager* m_pMenu = nullptr;
    std::unique_ptr<OxelPlayWindow::CInstantPlaybackController> m_pController;
    long m_tStart = 0;
};
} // namespace tessel::test
