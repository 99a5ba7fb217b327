// The registry of open PTZ panels: panels on one camera follow each other's shared channel states, panels on
// other cameras are left alone.

#include "playwindow/ui/PTZ/PTZMgr.h"
#include "playwindow/ui/PTZ/PTZControl.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "tests/playwindow/ui/PTZ/PTZWorld.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The channel PTZ states the panels tell each other about.
constexpr int kAutoTurn = 1;
constexpr int kLight = 3;
constexpr int kWiper = 4;
constexpr int kPresetName = 5;
constexpr int kDeicing = 6;

// A panel as far as the registry sees it: the play window's panel with its own command executor, and what its
// refreshes showed.
struct Panel
{
    explicit Panel(tessel::ICamera* camera) : control(&window, false)
    {
        window.SetCamera(camera);
        control.SetControlHandle(camera);
    }
    ~Panel()
    {
        CPTZMgr::Instance()->RemoveList(&window);
        control.SetControlHandle(nullptr);
    }

    CPTZControlWnd window;
    CPTZControl control;
    // state -> what the panel showed after its refresh
    std::map<int, std::string> shown;
};

class PTZMgrTest : public CPTZWorldTest
{
protected:
    void SetUp() override
    {
        CPTZWorldTest::SetUp();
        CPTZMgr::PanelAccess access;
        access.refresh = [this](CPTZControlWnd* window, int state, int value) { Refresh(window, state, value); };
        CPTZMgr::Instance()->SetPanelAccess(access);
    }

    void TearDown() override
    {
        // The registry outlives the test: it keeps neither the panels nor this fixture.
        m_panels.clear();
        CPTZMgr::Instance()->SetPanelAccess(CPTZMgr::PanelAccess{});
        EXPECT_EQ(CPTZMgr::Instance()->Count(), 0);
        CPTZWorldTest::TearDown();
    }

    Panel& Open(tessel::ICamera* camera)
    {
        m_panels.push_back(std::make_unique<Panel>(camera));
        CPTZMgr::Instance()->AddList(&m_panels.back()->window);
        return *m_panels.back();
    }

    // What the panel's refresh reads back through its own executor.
    void Refresh(CPTZControlWnd* window, int state, int value)
    {
        for (const std::unique_ptr<Panel>& panel : m_panels)
        {
            if (&panel->window != window)
            {
                continue;
            }
            m_order.push_back(window);
            CPTZControl& control = panel->control;
            switch (state)
            {
            case kAutoTurn:
                panel->shown[state] = control.IsAutoTurn() ? "on" : "off";
                break;
            case kLight:
                panel->shown[state] = control.IsLight() ? "on" : "off";
                break;
            case kWiper:
                panel->shown[state] = control.IsWiper() ? "on" : "off";
                break;
            case kPresetName:
                panel->shown[state] = control.GetPresetName(static_cast<unsigned int>(value - 1)).toStdString();
                break;
            case kDeicing:
                panel->shown[state] = control.IsDeicing() ? "on" : "off";
                break;
            default:
                break;
            }
        }
    }

    std::vector<std::unique_ptr<Panel>> m_panels;
    std::vector<CPTZControlWnd*> m_order;
};

TEST_F(PTZMgrTest, TwoPanelsOnOneCameraFollowEachOthersSharedStates)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZCamera& other = PTZCamera(12, 2, false);
    Panel& first = Open(&camera);
    Panel& second = Open(&camera);
    Panel& elsewhere = Open(&other);
    CPTZMgr* registry = CPTZMgr::Instance();

    ASSERT_TRUE(first.control.SetLight(true));
    registry->UpdateState(&first.window, kLight, -1);
    EXPECT_EQ(first.shown[kLight], "on");
    EXPECT_EQ(second.shown[kLight], "on");
    ASSERT_TRUE(second.control.SetLight(false));
    registry->UpdateState(&second.window, kLight, -1);
    EXPECT_EQ(first.shown[kLight], "off") << "off in either panel is off in both";

    ASSERT_TRUE(second.control.SetWiper(true));
    registry->UpdateState(&second.window, kWiper, -1);
    ASSERT_TRUE(first.control.SetAutoTurn(true, 4));
    registry->UpdateState(&first.window, kAutoTurn, -1);
    ASSERT_TRUE(first.control.SetPresetName(QStringLiteral("North gate"), 6));
    registry->UpdateState(&first.window, kPresetName, 7);
    ASSERT_EQ(first.control.SetDeicing(true), 0);
    registry->UpdateState(&first.window, kDeicing, -1);
    for (Panel* panel : {&first, &second})
    {
        EXPECT_EQ(panel->shown[kWiper], "on");
        EXPECT_EQ(panel->shown[kAutoTurn], "on");
        EXPECT_EQ(panel->shown[kPresetName], "North gate");
        EXPECT_EQ(panel->shown[kDeicing], "on");
    }
    EXPECT_TRUE(elsewhere.shown.empty()) << "a panel on another camera is not touched";
}

TEST_F(PTZMgrTest, TheBroadcastRunsInPanelAddressOrderSourceIncluded)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    Panel& a = Open(&camera);
    Panel& b = Open(&camera);
    Panel& c = Open(&camera);
    std::vector<CPTZControlWnd*> expected = {&a.window, &b.window, &c.window};
    std::sort(expected.begin(), expected.end());
    CPTZMgr::Instance()->UpdateState(&b.window, kLight, -1);
    EXPECT_EQ(m_order, expected);
}

TEST_F(PTZMgrTest, APanelIsHeldOnceUnderItsLatestCamera)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZCamera& other = PTZCamera(12, 2, false);
    CPTZMgr* registry = CPTZMgr::Instance();
    Panel& moving = Open(&camera);
    Panel& staying = Open(&camera);
    EXPECT_EQ(registry->Count(), 2);

    moving.window.SetCamera(&other);
    moving.control.SetControlHandle(&other);
    EXPECT_TRUE(registry->AddList(&moving.window));
    EXPECT_EQ(registry->Count(), 2) << "the entry is replaced";
    registry->UpdateState(&staying.window, kLight, -1);
    EXPECT_THAT(m_order, ElementsAre(&staying.window));

    EXPECT_TRUE(registry->RemoveList(&moving.window));
    EXPECT_FALSE(registry->Contains(&moving.window));
    EXPECT_TRUE(registry->RemoveList(&moving.window)) << "removing an absent panel is no failure";
}

TEST_F(PTZMgrTest, NullAndUnboundPanelsReachNobody)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZCamera& unknown = PTZCamera(0xFFFFFFFF, 2, false);
    CPTZMgr* registry = CPTZMgr::Instance();
    Panel& bound = Open(&camera);
    Panel& unbound = Open(nullptr);
    Panel& invalid = Open(&unknown);
    EXPECT_EQ(registry->Count(), 1);
    EXPECT_FALSE(registry->AddList(nullptr));
    EXPECT_FALSE(registry->AddList(&unbound.window));
    EXPECT_FALSE(registry->AddList(&invalid.window));
    EXPECT_FALSE(registry->RemoveList(nullptr));

    registry->UpdateState(nullptr, kLight, -1);
    registry->UpdateState(&unbound.window, kLight, -1);
    registry->UpdateState(&invalid.window, kLight, -1);
    EXPECT_THAT(m_order, IsEmpty());
    EXPECT_TRUE(bound.shown.empty());
}

TEST_F(PTZMgrTest, APanelClosedByAnEarlierRefreshIsSkipped)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    Open(&camera);
    Open(&camera);
    std::vector<CPTZControlWnd*> windows = {&m_panels[0]->window, &m_panels[1]->window};
    std::sort(windows.begin(), windows.end());
    CPTZMgr::PanelAccess access;
    int refreshed = 0;
    access.refresh = [&](CPTZControlWnd* window, int, int)
    {
        ++refreshed;
        // The first one refreshed closes the other.
        CPTZMgr::Instance()->RemoveList(window == windows[0] ? windows[1] : windows[0]);
    };
    CPTZMgr::Instance()->SetPanelAccess(access);
    CPTZMgr::Instance()->UpdateState(windows[0], kLight, -1);
    EXPECT_EQ(refreshed, 1);
}
} // namespace
} // namespace tessel::test
