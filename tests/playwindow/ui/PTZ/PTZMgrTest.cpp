// The registry of open PTZ panels: panels on one camera follow each other's shared channel states, panels on
// other cameras are left alone.

#include "playwindow/ui/PTZ/PTZMgr.h"
#include "playwindow/ui/PTZ/PTZControl.h"
#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "tests/playwindow/ui/PTZ/PTZWorld.h"

#include <QtCore/QEvent>
#include <QtWidgets/QPushButton>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tells each restyling of a panel's light button, which every light refresh does.
class CRefreshWatch : public QObject
{
public:
    // Finds the button by its object name and dereferences it at once, so the panel must already
    // have its form. The watch keeps a plain pointer and does not own the panel.
    CRefreshWatch(CPTZControlWnd* panel, std::function<void(CPTZControlWnd*)> seen)
        : m_pPanel(panel), m_seen(std::move(seen))
    {
        m_pPanel->findChild<QPushButton*>(QStringLiteral("m_pBtnLight"))->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt sends StyleChange to a widget when its style sheet is set, so the panel needs no hook
        // of its own for the tests.
        if (event->type() == QEvent::StyleChange)
        {
            m_seen(m_pPanel);
        }
        // False passes the event on, so the button still restyles itself.
        return false;
    }

private:
    CPTZControlWnd* m_pPanel;
    std::function<void(CPTZControlWnd*)> m_seen;
};

// Opens panels on chosen cameras and records in m_order which of them a broadcast refreshes, and
// in what order. Tests clear m_order just before the broadcast they look at, as opening further
// panels may refresh earlier ones.
class PTZMgrTest : public CPTZWorldTest
{
protected:
    void TearDown() override
    {
        // The registry outlives the test: it keeps none of the panels.
        m_watches.clear();
        m_panels.clear();
        // The registry is one instance shared by the tests of this process. A panel that did not
        // leave it on destruction would stay behind as a dangling pointer for the next test.
        EXPECT_EQ(CPTZMgr::Instance()->Count(), 0);
        CPTZWorldTest::TearDown();
    }

    // The camera is set before the watch is installed, so the panel's own first binding is not
    // recorded. The returned reference stays valid while m_panels grows, because the vector moves
    // the unique_ptrs and not the panels.
    CPTZControlWnd& Open(tessel::ICamera* camera)
    {
        m_panels.push_back(std::make_unique<CPTZControlWnd>(nullptr, false, false, false));
        CPTZControlWnd* panel = m_panels.back().get();
        panel->SetCamera(camera, std::string());
        m_watches.push_back(std::make_unique<CRefreshWatch>(panel,
                                                            [this](CPTZControlWnd* seen)
                                                            {
                                                                // One refresh may restyle the button several times,
                                                                // so repeats in a row count once: A, A, B is kept as
                                                                // A, B. A panel refreshed again after another one is
                                                                // still listed twice.
                                                                if (m_order.empty() || m_order.back() != seen)
                                                                {
                                                                    m_order.push_back(seen);
                                                                }
                                                                // The hook runs after the recording, so a panel that
                                                                // closes others from here is already in m_order.
                                                                if (m_onRefresh)
                                                                {
                                                                    m_onRefresh(seen);
                                                                }
                                                            }));
        return *panel;
    }

    // Compares just the start of the style sheet, so whatever the panel appends after the border
    // image does not matter.
    static bool LightShownOn(CPTZControlWnd& panel)
    {
        return panel.findChild<QPushButton*>(QStringLiteral("m_pBtnLight"))
            ->styleSheet()
            .startsWith(QLatin1String("QPushButton{border-image:url(:/OxelGUIToolkit/Button/Images/Button/"
                                      "ButtonHover.png);}"));
    }

    std::vector<std::unique_ptr<CPTZControlWnd>> m_panels;
    std::vector<std::unique_ptr<CRefreshWatch>> m_watches;
    std::vector<CPTZControlWnd*> m_order;
    std::function<void(CPTZControlWnd*)> m_onRefresh;
};

TEST_F(PTZMgrTest, TwoPanelsOnOneCameraFollowEachOthersSharedStates)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZCamera& other = PTZCamera(12, 2, false);
    CPTZControlWnd& first = Open(&camera);
    CPTZControlWnd& second = Open(&camera);
    CPTZControlWnd& elsewhere = Open(&other);
    CPTZMgr* registry = CPTZMgr::Instance();
    EXPECT_EQ(registry->Count(), 3);

    // SetLight goes to the panel's control and does not by itself tell the other panels;
    // UpdateState does that.
    ASSERT_TRUE(first.GetPTZControl()->SetLight(true));
    m_order.clear();
    registry->UpdateState(&first, CPTZControlWnd::PTZLightState, -1);
    EXPECT_TRUE(LightShownOn(first));
    EXPECT_TRUE(LightShownOn(second));
    // The second change starts from the other panel, so following is shown in both directions.
    ASSERT_TRUE(second.GetPTZControl()->SetLight(false));
    registry->UpdateState(&second, CPTZControlWnd::PTZLightState, -1);
    EXPECT_FALSE(LightShownOn(first)) << "off in either panel is off in both";
    EXPECT_FALSE(LightShownOn(elsewhere));
    // m_order was last cleared before the first broadcast, so this covers both of them.
    EXPECT_EQ(std::count(m_order.begin(), m_order.end(), &elsewhere), 0) << "a panel on another camera is not touched";
}

TEST_F(PTZMgrTest, TheBroadcastRunsInPanelAddressOrderSourceIncluded)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    std::vector<CPTZControlWnd*> expected = {&Open(&camera), &Open(&camera), &Open(&camera)};
    // The source is picked before sorting, so it is the second panel opened, wherever its address
    // falls in the order.
    CPTZControlWnd* source = expected[1];
    // Heap addresses need not follow the order of opening, so the expected order has to be sorted.
    std::sort(expected.begin(), expected.end());
    m_order.clear();
    CPTZMgr::Instance()->UpdateState(source, CPTZControlWnd::PTZLightState, -1);
    EXPECT_EQ(m_order, expected);
}

TEST_F(PTZMgrTest, APanelIsHeldOnceUnderItsLatestCamera)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZCamera& other = PTZCamera(12, 2, false);
    CPTZMgr* registry = CPTZMgr::Instance();
    CPTZControlWnd& moving = Open(&camera);
    CPTZControlWnd& staying = Open(&camera);
    EXPECT_EQ(registry->Count(), 2);

    moving.SetCamera(&other, std::string());
    // Setting the camera has already moved the entry, so this adds the panel once more under the
    // same camera. The call succeeds and the count stays at two.
    EXPECT_TRUE(registry->AddList(&moving));
    EXPECT_EQ(registry->Count(), 2) << "the entry is replaced";
    m_order.clear();
    // The broadcast concerns camera 11. An entry left over from before the move would put the
    // moving panel into m_order as well.
    registry->UpdateState(&staying, CPTZControlWnd::PTZLightState, -1);
    EXPECT_THAT(m_order, ElementsAre(&staying));

    EXPECT_TRUE(registry->RemoveList(&moving));
    EXPECT_FALSE(registry->Contains(&moving));
    EXPECT_TRUE(registry->RemoveList(&moving)) << "removing an absent panel is no failure";
}

TEST_F(PTZMgrTest, NullAndUnboundPanelsReachNobody)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    CPTZCamera& unknown = PTZCamera(0xFFFFFFFF, 2, false);
    CPTZMgr* registry = CPTZMgr::Instance();
    Open(&camera);
    CPTZControlWnd& unbound = Open(nullptr);
    CPTZControlWnd& invalid = Open(&unknown);
    // Three panels are open but one is registered: a panel without a camera, or with a camera of
    // ID 0xFFFFFFFF, does not enter the registry when it is bound.
    EXPECT_EQ(registry->Count(), 1);
    EXPECT_FALSE(registry->AddList(nullptr));
    EXPECT_FALSE(registry->AddList(&unbound));
    EXPECT_FALSE(registry->AddList(&invalid));
    EXPECT_FALSE(registry->RemoveList(nullptr));

    // The panel on camera 11 is registered and watched, so a broadcast that wrongly went out would
    // show here.
    m_order.clear();
    registry->UpdateState(nullptr, CPTZControlWnd::PTZLightState, -1);
    registry->UpdateState(&unbound, CPTZControlWnd::PTZLightState, -1);
    registry->UpdateState(&invalid, CPTZControlWnd::PTZLightState, -1);
    EXPECT_THAT(m_order, IsEmpty());
}

TEST_F(PTZMgrTest, APanelClosedByAnEarlierRefreshIsSkipped)
{
    CPTZCamera& camera = PTZCamera(11, 1, true);
    std::vector<CPTZControlWnd*> panels = {&Open(&camera), &Open(&camera)};
    // Broadcasts run in address order, so after sorting panels[0] is the one refreshed first and
    // panels[1] the one it closes.
    std::sort(panels.begin(), panels.end());
    // The first one refreshed closes the other.
    m_onRefresh = [&](CPTZControlWnd* seen)
    { CPTZMgr::Instance()->RemoveList(seen == panels[0] ? panels[1] : panels[0]); };
    m_order.clear();
    // The hook changes the registry in the middle of this call. The broadcast must therefore
    // survive a removed entry and check that a panel is still held before refreshing it.
    CPTZMgr::Instance()->UpdateState(panels[0], CPTZControlWnd::PTZLightState, -1);
    // The hook refers to the local vector `panels`, which is gone when TearDown destroys the
    // panels, so it is dropped before the test ends.
    m_onRefresh = nullptr;
    EXPECT_THAT(m_order, ElementsAre(panels[0]));
}
} // namespace
} // namespace tessel::test
