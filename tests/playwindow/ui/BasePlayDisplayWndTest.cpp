// The display frame: guarded references, the delegate list, drawing modes that exclude each other, the draw
// callback path from the controller to the open delegate, the zoom region handed to the controller, and no draw
// function left registered for a delegate or frame that is gone.

#include "playwindow/ui/BasePlayDisplayWnd.h"
#include "playwindow/ui/BasePlayWndMenu.h"
#include "playwindow/ui/DigitalZoomDelegate.h"
#include "tests/playwindow/ui/FakePlaybackController.h"

#include <OxelGUIToolkit/PlayWndToolBar.h>
#include <OxelGUIToolkit/TimeSlider.h>

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>

namespace
{
using OxelPlayWindow::CAbstractDrawDelegate;
using OxelPlayWindow::CBasePlayDisplayWnd;
using OxelPlayWindow::CBasePlayWndMenu;
using OxelPlayWindow::CDigitalZoomDelegate;
using tessel::test::CFakePlaybackController;
using tessel::test::Region;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr auto kZoom = CAbstractDrawDelegate::DigitalZoom;
// No such delegate exists in the system; a second type shows that modes exclude each other.
constexpr auto kOther = static_cast<CAbstractDrawDelegate::Type>(2);
// The region that asks for the whole picture; the frame also sends it by itself after a partial
// region was refused.
const Region kWhole{-1, -1, -1, -1};

// Stands in for a drawing mode. It writes its calls, with its own name in front, into the log that
// the fake controller also writes to, so one list shows how registrations and delegate calls
// interleave.
class CFakeDelegate : public CAbstractDrawDelegate
{
public:
    CFakeDelegate(QObject* parent, Type type, std::string name, std::vector<std::string>& log)
        : CAbstractDrawDelegate(parent), m_type(type), m_name(std::move(name)), m_log(log)
    {
    }
    Type GetType() const override { return m_type; }
    // The target is kept even when the answer is false, so IsDrawing then reports true although
    // the opening was answered with a refusal.
    bool OpenDraw(QWidget* target) override
    {
        m_log.push_back(m_name + ".OpenDraw");
        m_pTarget = target;
        return m_bOpenAnswer;
    }
    void CloseDraw() override
    {
        m_log.push_back(m_name + ".CloseDraw");
        m_pTarget = nullptr;
    }
    bool IsDrawing() const override { return m_pTarget != nullptr; }
    void DrawFullScreen() override { m_log.push_back(m_name + ".DrawFullScreen"); }
    void ClearDraw() override { m_log.push_back(m_name + ".ClearDraw"); }
    // Draw calls are kept apart from the shared log with all their arguments, so tests can count
    // them and check what came through the callback.
    void Draw(int port, void* drawContext, int user) override { m_draws.push_back({port, drawContext, user}); }

    struct DrawCall
    {
        int port;
        void* context;
        int user;
    };
    Type m_type;
    std::string m_name;
    std::vector<std::string>& m_log;
    QWidget* m_pTarget = nullptr;
    bool m_bOpenAnswer = true;
    std::vector<DrawCall> m_draws;
};

// The real zoom, counting how often its region is forgotten.
class CCountingZoom : public CDigitalZoomDelegate
{
public:
    using CDigitalZoomDelegate::CDigitalZoomDelegate;
    // Counts first and then does the real work, so the zoom behaves as usual. Tests compare with a
    // count taken earlier instead of with zero.
    void ClearDraw() override
    {
        ++m_iClears;
        CDigitalZoomDelegate::ClearDraw();
    }
    int m_iClears = 0;
};

class CFakeMenu : public CBasePlayWndMenu
{
public:
    using CBasePlayWndMenu::CBasePlayWndMenu;
    // Only records the states, in order; a state set twice shows as two entries.
    void SetDigitalZoomState(bool bOn) override { m_states.push_back(bOn); }
    std::vector<bool> m_states;
};

class BasePlayDisplayWndTest : public ::testing::Test
{
protected:
    // May be called again inside a test to start over. The old controller is then destroyed before
    // the old frame, which works because the frame's reference to it is guarded.
    void SetUp() override
    {
        m_pController = std::make_unique<CFakePlaybackController>();
        m_pController->m_pLog = &m_log;
        m_pFrame = std::make_unique<CBasePlayDisplayWnd>(nullptr);
        m_pFrame->SetDisplayController(m_pController.get());
    }

    // The frame is passed as the parent and so deletes the delegate. The returned pointer is good
    // until the frame goes or the test deletes the delegate itself.
    CFakeDelegate* Add(CAbstractDrawDelegate::Type type, const std::string& name)
    {
        auto* drawDelegate = new CFakeDelegate(m_pFrame.get(), type, name, m_log);
        EXPECT_TRUE(m_pFrame->AddDelegate(drawDelegate));
        return drawDelegate;
    }

    // Gives the user pointer of each draw function call the controller received, in order, with
    // null for an unregistration. Along the way it checks that function and user are either both
    // set or both null, and that DrawCallback is the only function registered, because that
    // callback turns the user pointer back into a delegate.
    std::vector<void*> RegisteredUsers() const
    {
        std::vector<void*> users;
        for (const tessel::test::DrawFunCall& call : m_pController->m_drawFunCalls)
        {
            EXPECT_EQ(call.flags, 0u);
            EXPECT_EQ(call.fun == nullptr, call.user == nullptr);
            if (call.fun != nullptr)
            {
                EXPECT_EQ(call.fun, &CAbstractDrawDelegate::DrawCallback);
            }
            users.push_back(call.user);
        }
        return users;
    }

    // Declared first and so destroyed last: the delegates, which go with the frame, and the
    // controller refer to it until their end.
    std::vector<std::string> m_log;
    // The controller outlives the frame, as the play window's does.
    std::unique_ptr<CFakePlaybackController> m_pController;
    std::unique_ptr<CBasePlayDisplayWnd> m_pFrame;
};

TEST_F(BasePlayDisplayWndTest, HoldsItsPartsWithoutOwningThem)
{
    EXPECT_EQ(m_pFrame->frameShape(), QFrame::NoFrame);
    CBasePlayDisplayWnd bare(nullptr);
    EXPECT_EQ(bare.GetDisplayController(), nullptr);
    EXPECT_EQ(bare.GetPlayMenu(), nullptr);
    EXPECT_EQ(bare.GetPlayWndToolBar(), nullptr);
    EXPECT_EQ(bare.GetPlayWndTimeSilder(), nullptr);
    int width = -1;
    int height = -1;
    // Both values start at -1, so the zeros below prove that a frame without a picture size writes
    // 0 by 0 instead of leaving its arguments alone.
    bare.GetPlaybackDisplayWndSize(width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);

    auto menu = std::make_unique<CFakeMenu>(nullptr);
    auto toolBar = std::make_unique<OxelGUIToolkit::CPlayWndToolBar>();
    auto slider = std::make_unique<OxelGUIToolkit::CTimeSlider>();
    m_pFrame->SetPlayMenu(menu.get());
    m_pFrame->SetPlayWndToolBar(toolBar.get());
    m_pFrame->SetPlayWndTimeSilder(slider.get());
    EXPECT_EQ(m_pFrame->GetPlayMenu(), menu.get());
    EXPECT_EQ(m_pFrame->GetPlayWndToolBar(), toolBar.get());
    EXPECT_EQ(m_pFrame->GetPlayWndTimeSilder(), slider.get());
    EXPECT_EQ(m_pFrame->GetDisplayController(), m_pController.get());

    // The parts are destroyed from outside while the frame still refers to them. Each getter must
    // then return null, not the old address.
    menu.reset();
    toolBar.reset();
    slider.reset();
    m_pController.reset();
    EXPECT_EQ(m_pFrame->GetPlayMenu(), nullptr);
    EXPECT_EQ(m_pFrame->GetPlayWndToolBar(), nullptr);
    EXPECT_EQ(m_pFrame->GetPlayWndTimeSilder(), nullptr);
    EXPECT_EQ(m_pFrame->GetDisplayController(), nullptr);
    m_pFrame->OnPopupMenu(); // no menu: nothing to show
}

TEST_F(BasePlayDisplayWndTest, AddsEachDelegateOnceAndConnectsTheZoomOnce)
{
    EXPECT_FALSE(m_pFrame->AddDelegate(nullptr));
    auto* zoom = new CDigitalZoomDelegate(m_pFrame.get());
    EXPECT_TRUE(m_pFrame->AddDelegate(zoom));
    // Adding the same delegate again counts as success but must not connect its signals again.
    // With two connections the one region emitted below would reach the controller twice, and the
    // menu would record true, true.
    EXPECT_TRUE(m_pFrame->AddDelegate(zoom));
    CFakeDelegate* other = Add(kOther, "other");
    EXPECT_EQ(m_pFrame->GetDelegate(kZoom), zoom);
    EXPECT_EQ(m_pFrame->GetDelegate(kOther), other);
    EXPECT_EQ(m_pFrame->GetDelegate(static_cast<CAbstractDrawDelegate::Type>(3)), nullptr);

    auto menu = std::make_unique<CFakeMenu>(nullptr);
    // The menu is set after the zoom was added, so the frame has to look up its menu when the
    // signal arrives and not when it connects the delegate.
    m_pFrame->SetPlayMenu(menu.get());
    emit zoom->SignalDigitalZoomRegion(0.25f, 0.5f, 0.75f, 1.0f);
    emit zoom->SignalDigitalZoomChanged(true);
    EXPECT_THAT(m_pController->m_regions, ElementsAre(Region{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_THAT(menu->m_states, ElementsAre(true));
}

TEST_F(BasePlayDisplayWndTest, OpeningAModeClosesEveryOtherFirst)
{
    CFakeDelegate* zoom = Add(kZoom, "zoom");
    CFakeDelegate* other = Add(kOther, "other");

    EXPECT_TRUE(m_pFrame->OpenDraw(kOther));
    EXPECT_EQ(other->m_pTarget, m_pFrame.get());
    EXPECT_TRUE(m_pFrame->OpenDraw(kZoom));
    // Each opening closes all delegates in the order they were added, the requested one included
    // and whether or not it was open. Two delegates give two pairs of unregister and CloseDraw,
    // then register and OpenDraw: six entries for each of the two openings. The registration comes
    // before OpenDraw.
    EXPECT_THAT(m_log, ElementsAre("unregister", "zoom.CloseDraw", "unregister", "other.CloseDraw", "register",
                                   "other.OpenDraw", "unregister", "zoom.CloseDraw", "unregister", "other.CloseDraw",
                                   "register", "zoom.OpenDraw"));
    // The same two openings seen from the controller: two unregistrations and then the delegate
    // that is now drawn.
    EXPECT_THAT(RegisteredUsers(), ElementsAre(nullptr, nullptr, other, nullptr, nullptr, zoom));
    EXPECT_TRUE(m_pFrame->IsDrawing(kZoom));
    EXPECT_FALSE(m_pFrame->IsDrawing(kOther));

    // The delegate's own answer is the frame's.
    zoom->m_bOpenAnswer = false;
    EXPECT_FALSE(m_pFrame->OpenDraw(kZoom));
}

TEST_F(BasePlayDisplayWndTest, OpeningAModeWithoutControllerOrDelegateIsRefused)
{
    CFakeDelegate* zoom = Add(kZoom, "zoom");
    ASSERT_TRUE(m_pFrame->OpenDraw(kZoom));

    m_pFrame->SetDisplayController(nullptr);
    m_log.clear();
    // The missing controller is noticed before any delegate is closed, which is why the log stays
    // empty and the running zoom is untouched.
    EXPECT_FALSE(m_pFrame->OpenDraw(kZoom));
    EXPECT_THAT(m_log, IsEmpty());
    EXPECT_TRUE(m_pFrame->IsDrawing(kZoom)); // left open

    m_pFrame->SetDisplayController(m_pController.get());
    // With a controller in place the order is different: the other modes are closed first, and
    // only then does the missing delegate lead to the refusal. A refused opening can therefore
    // still end the mode that was open.
    EXPECT_FALSE(m_pFrame->OpenDraw(kOther));
    EXPECT_THAT(m_log, ElementsAre("unregister", "zoom.CloseDraw"));
    EXPECT_FALSE(zoom->IsDrawing());
    EXPECT_FALSE(m_pFrame->IsDrawing(kOther));
}

TEST_F(BasePlayDisplayWndTest, ClosingUnregistersBeforeTheDelegateStops)
{
    Add(kZoom, "zoom");
    ASSERT_TRUE(m_pFrame->OpenDraw(kZoom));
    m_log.clear();
    m_pFrame->CloseDraw(kOther); // no delegate of that type
    EXPECT_THAT(m_log, IsEmpty());
    // The draw function must be taken back first. In the other order the controller could still
    // call Draw on a delegate that has already given up its target.
    m_pFrame->CloseDraw(kZoom);
    EXPECT_THAT(m_log, ElementsAre("unregister", "zoom.CloseDraw"));

    m_log.clear();
    m_pFrame->ClearDraw(kZoom);
    m_pFrame->ClearDraw(kOther);
    // Resetting the zoom state is a ClearDraw of the zoom. Of the three calls here, the one for
    // the type without a delegate leaves no entry, hence two.
    m_pFrame->OnResetDigitalZoomState();
    EXPECT_THAT(m_log, ElementsAre("zoom.ClearDraw", "zoom.ClearDraw"));
}

TEST_F(BasePlayDisplayWndTest, FullScreenDrawingOpensTheModeOnlyWithAController)
{
    Add(kZoom, "zoom");
    // Full-screen drawing goes through the normal opening, so the idle zoom is closed and
    // unregistered once before it is registered and opened. Only then is it told to fill the
    // frame.
    m_pFrame->DrawFullScreen(kZoom);
    EXPECT_THAT(m_log, ElementsAre("unregister", "zoom.CloseDraw", "register", "zoom.OpenDraw", "zoom.DrawFullScreen"));

    m_log.clear();
    m_pFrame->SetDisplayController(nullptr);
    // The opening is refused without a controller, yet the delegate is still told to draw full
    // screen. The type without a delegate adds nothing.
    m_pFrame->DrawFullScreen(kZoom);
    m_pFrame->DrawFullScreen(kOther);
    EXPECT_THAT(m_log, ElementsAre("zoom.DrawFullScreen"));
}

TEST_F(BasePlayDisplayWndTest, TheControllersFramesReachTheOpenDelegate)
{
    CFakeDelegate* zoom = Add(kZoom, "zoom");
    CFakeDelegate* other = Add(kOther, "other");
    ASSERT_TRUE(m_pFrame->OpenDraw(kOther));
    int context = 0;
    // Three frames are rendered: the first while the other mode is open, the second with the zoom
    // open and the third after closing. Each delegate must therefore end up with exactly one Draw,
    // and the third frame reaches nobody.
    m_pController->Render(&context);
    ASSERT_TRUE(m_pFrame->OpenDraw(kZoom));
    m_pController->Render(&context);
    m_pFrame->CloseDraw(kZoom);
    m_pController->Render(&context);

    // The callback passes the user pointer on to Draw as an int, so on a 64-bit platform only its
    // lower 32 bits arrive: 0x100000010 would come through as 0x10. The expected value is cut down
    // in the same way, and tests must not turn it back into a pointer.
    const int low = static_cast<int>(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(zoom)));
    ASSERT_EQ(zoom->m_draws.size(), 1u);
    EXPECT_EQ(zoom->m_draws[0].port, 7);
    EXPECT_EQ(zoom->m_draws[0].context, &context);
    EXPECT_EQ(zoom->m_draws[0].user, low);
    EXPECT_EQ(other->m_draws.size(), 1u);

    CAbstractDrawDelegate::DrawCallback(7, &context, nullptr); // no delegate: nothing
}

TEST_F(BasePlayDisplayWndTest, ARefusedRegionShowsTheWholePictureAgain)
{
    auto* zoom = new CCountingZoom(m_pFrame.get());
    ASSERT_TRUE(m_pFrame->AddDelegate(zoom));
    const int clearsAtStart = zoom->m_iClears;
    // Refuses each region except the whole picture, so that the frame's fallback request succeeds.
    m_pController->m_answer = [](const Region& region) { return region == kWhole; };

    m_pFrame->OnSetDisplayRegion(0.25f, 0.25f, 0.75f, 0.75f);
    // The refused region is followed by one request for the whole picture, and the zoom forgets
    // its region once. Otherwise the delegate would go on from a region that the controller
    // doesn't show.
    EXPECT_THAT(m_pController->m_regions, ElementsAre(Region{0.25f, 0.25f, 0.75f, 0.75f}, kWhole));
    EXPECT_EQ(zoom->m_iClears, clearsAtStart + 1);
    EXPECT_EQ(m_pController->m_shown, kWhole);

    // Without an answer function the fake accepts the region: one request, and no further clearing
    // of the zoom.
    m_pController->m_answer = nullptr;
    m_pController->m_regions.clear();
    m_pFrame->OnSetDisplayRegion(0.25f, 0.25f, 0.75f, 0.75f);
    EXPECT_THAT(m_pController->m_regions, ElementsAre(Region{0.25f, 0.25f, 0.75f, 0.75f}));
    EXPECT_EQ(zoom->m_iClears, clearsAtStart + 1);

    m_pFrame->SetDisplayController(nullptr);
    // Without a controller no request is made: the list on the old one keeps its single entry.
    m_pFrame->OnSetDisplayRegion(0.25f, 0.25f, 0.75f, 0.75f);
    EXPECT_EQ(m_pController->m_regions.size(), 1u);
}

TEST_F(BasePlayDisplayWndTest, ARefusedWholePictureIsNotAskedForASecondTime)
{
    auto* zoom = new CCountingZoom(m_pFrame.get());
    ASSERT_TRUE(m_pFrame->AddDelegate(zoom));
    const int clearsAtStart = zoom->m_iClears;
    // Each refusal shows the library's error: the same request again would only show it twice.
    m_pController->m_answer = [](const Region&) { return false; };
    // The request is itself the whole picture, so the fallback would repeat it word for word. The
    // zoom is still cleared, but the controller is asked once.
    m_pFrame->OnSetDisplayRegion(-1, -1, -1, -1);
    EXPECT_THAT(m_pController->m_regions, ElementsAre(kWhole));
    EXPECT_EQ(zoom->m_iClears, clearsAtStart + 1);

    m_pController->m_regions.clear();
    m_pFrame->OnSetDisplayRegion(0.25f, 0.25f, 0.75f, 0.75f);
    // A refused partial region does get its fallback, even though that is refused as well. The
    // refusal of the fallback starts no further round, so there are two requests in all.
    EXPECT_THAT(m_pController->m_regions, ElementsAre(Region{0.25f, 0.25f, 0.75f, 0.75f}, kWhole));
}

TEST_F(BasePlayDisplayWndTest, TheZoomModeShowsInTheMenu)
{
    auto* zoom = new CCountingZoom(m_pFrame.get());
    ASSERT_TRUE(m_pFrame->AddDelegate(zoom));
    auto menu = std::make_unique<CFakeMenu>(nullptr);
    m_pFrame->SetPlayMenu(menu.get());

    ASSERT_TRUE(m_pFrame->OpenDraw(kZoom));
    EXPECT_TRUE(zoom->IsDrawing());
    // Closing all modes reaches the zoom, whose change signal the frame passes on to the menu:
    // true from the opening, false from here.
    m_pFrame->OnCloseAllDraw();
    EXPECT_FALSE(zoom->IsDrawing());
    EXPECT_THAT(menu->m_states, ElementsAre(true, false));
    // Closing asks for the whole picture.
    EXPECT_THAT(m_pController->m_regions, ElementsAre(kWhole));

    // Counted anew here, so that clearing done while opening and closing doesn't mix with the one
    // clear that the reset must cause.
    const int clears = zoom->m_iClears;
    m_pFrame->OnResetDigitalZoomState();
    EXPECT_EQ(zoom->m_iClears, clears + 1);
}

TEST_F(BasePlayDisplayWndTest, RelaysTheKestrovaStateAndThePictureSize)
{
    std::vector<bool> states;
    int sizeChanges = 0;
    QObject::connect(m_pFrame.get(), &CBasePlayDisplayWnd::SignalPlaybackKestrovaStateChanged,
                     [&](bool state) { states.push_back(state); });
    QObject::connect(m_pFrame.get(), &CBasePlayDisplayWnd::SignalPlaybackDisplayWndSizeChanged, [&] { ++sizeChanges; });
    // The frame keeps nothing of this state in view of the test; it only sends on each value it is
    // given, in order.
    m_pFrame->OnResetKestrovaState(true);
    m_pFrame->OnResetKestrovaState(false);
    // The size signal is taken without arguments. A receiver reads the new size back with the
    // getter, so both values must be stored by the time it is told.
    m_pFrame->SetPlaybackDisplayWndSize(1920, 1080);
    int width = 0;
    int height = 0;
    m_pFrame->GetPlaybackDisplayWndSize(width, height);
    EXPECT_THAT(states, ElementsAre(true, false));
    EXPECT_EQ(sizeChanges, 1);
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(height, 1080);
}

TEST_F(BasePlayDisplayWndTest, TheMenuPopsUpAtThePointer)
{
    CFakeMenu menu(nullptr);
    menu.addAction("Pause");
    m_pFrame->SetPlayMenu(&menu);
    QCursor::setPos(120, 80);
    bool shown = false;
    QPoint at;
    // The popup runs its own event loop and OnPopupMenu returns only when the menu has closed. The
    // check is therefore queued beforehand: the zero timer fires inside that loop, notes
    // visibility and position, and closes the menu. Without the close the test would hang.
    QTimer::singleShot(0, &menu,
                       [&]
                       {
                           shown = menu.isVisible();
                           at = menu.pos();
                           menu.close();
                       });
    m_pFrame->OnPopupMenu();
    EXPECT_TRUE(shown);
    EXPECT_EQ(at, QCursor::pos());
}

TEST_F(BasePlayDisplayWndTest, ADestroyedDelegateIsSkippedAndLeavesNoDrawFunction)
{
    CFakeDelegate* zoom = Add(kZoom, "zoom");
    ASSERT_TRUE(m_pFrame->OpenDraw(kZoom));
    // Drops the calls made by the opening, so that only what the deletion causes is counted.
    m_pController->m_drawFunCalls.clear();
    // Deleting the open delegate has to take the draw function back by itself, since no one calls
    // CloseDraw. A registration left behind would hand the freed delegate to the callback at the
    // next frame.
    delete zoom;
    EXPECT_THAT(RegisteredUsers(), ElementsAre(nullptr));
    EXPECT_EQ(m_pController->m_fun, nullptr);

    m_log.clear();
    // From here on the zoom is a type without a delegate: opening is refused and the other calls
    // pass over it. The log must stay empty, above all of a CloseDraw on the deleted object.
    EXPECT_EQ(m_pFrame->GetDelegate(kZoom), nullptr);
    EXPECT_FALSE(m_pFrame->OpenDraw(kZoom));
    EXPECT_FALSE(m_pFrame->IsDrawing(kZoom));
    m_pFrame->ClearDraw(kZoom);
    m_pFrame->DrawFullScreen(kZoom);
    m_pFrame->OnSetDisplayRegion(0.1f, 0.1f, 0.9f, 0.9f);
    EXPECT_THAT(m_log, IsEmpty());
}

TEST_F(BasePlayDisplayWndTest, ADestroyedControllerIsNoLongerAsked)
{
    CFakeDelegate* zoom = Add(kZoom, "zoom");
    ASSERT_TRUE(m_pFrame->OpenDraw(kZoom));
    m_pController.reset();
    m_log.clear();
    EXPECT_EQ(m_pFrame->GetDisplayController(), nullptr);
    EXPECT_FALSE(m_pFrame->OpenDraw(kZoom));
    // Closing still stops the delegate, but there is no controller left to unregister from, so the
    // log has CloseDraw without an unregister before it.
    m_pFrame->CloseDraw(kZoom);
    EXPECT_THAT(m_log, ElementsAre("zoom.CloseDraw"));
    EXPECT_FALSE(zoom->IsDrawing());
    // The frame is destroyed here while its controller is already gone, so its clean-up must cope
    // with that as well.
    m_pFrame.reset();
}

TEST_F(BasePlayDisplayWndTest, AFrameDestroyedWhileDrawingTakesItsDrawFunctionBack)
{
    struct Case
    {
        const char* name;
        bool open;
        std::vector<void*> expected;
    };
    // A frame destroyed while drawing makes exactly one unregistration. An idle frame makes none,
    // so it doesn't disturb a draw function it never set.
    for (const Case& test : {Case{"drawing", true, {nullptr}}, Case{"idle", false, {}}})
    {
        SCOPED_TRACE(test.name);
        // The previous case has destroyed its frame, so each case starts with a new controller and
        // a new frame.
        SetUp();
        Add(kZoom, "zoom");
        if (test.open)
        {
            ASSERT_TRUE(m_pFrame->OpenDraw(kZoom));
        }
        m_pController->m_drawFunCalls.clear();
        m_pFrame.reset();
        EXPECT_EQ(RegisteredUsers(), test.expected);
        EXPECT_EQ(m_pController->m_fun, nullptr);
    }
}

TEST_F(BasePlayDisplayWndTest, AReplacedControllerGivesUpTheOldRegistration)
{
    CFakeDelegate* zoom = Add(kZoom, "zoom");
    ASSERT_TRUE(m_pFrame->OpenDraw(kZoom));
    CFakePlaybackController next;
    // Replacing the controller neither closes the drawing nor moves the registration to the new
    // one.
    m_pFrame->SetDisplayController(&next);
    // The open drawing stays with the old controller until it closes.
    EXPECT_EQ(m_pController->m_user, zoom);
    EXPECT_TRUE(next.m_drawFunCalls.empty());
    // Closing has to reach both controllers: the old one holds the registration, and the new one,
    // now in place, gets a single call with a null function. Unregistering only from the current
    // controller would leave the old one with the delegate's pointer.
    m_pFrame->CloseDraw(kZoom);
    EXPECT_EQ(m_pController->m_fun, nullptr);
    ASSERT_EQ(next.m_drawFunCalls.size(), 1u);
    EXPECT_EQ(next.m_drawFunCalls[0].fun, nullptr);
    // next is a local and is destroyed at the end of this body, before the fixture's members. The
    // frame goes first so that it never outlives the controller it refers to.
    m_pFrame.reset();
}
} // namespace

namespace
{
TEST(BasePlayWndMenuTest, ASeparatorFollowsOnlyAnActionThatIsNotOne)
{
    struct Case
    {
        const char* name;
        std::vector<bool> before; // true: a separator
        std::vector<bool> after;
    };
    // Only the last entry decides. {true, false} ends with an action and grows to {true, false,
    // true}, whereas {false, true} already ends with a separator and stays as it is. An empty menu
    // stays empty, since a separator would have nothing to follow.
    const Case cases[] = {
        {"an empty menu", {}, {}},
        {"a menu ending with a separator", {false, true}, {false, true}},
        {"a menu ending with an action", {false}, {false, true}},
        {"a separator first, then an action", {true, false}, {true, false, true}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        CFakeMenu menu(nullptr);
        for (const bool separator : test.before)
        {
            separator ? menu.addSeparator() : menu.addAction("Pause");
        }
        menu.AddMenuSeparator();
        std::vector<bool> after;
        for (const QAction* action : menu.actions())
        {
            after.push_back(action->isSeparator());
        }
        EXPECT_EQ(after, test.after);
    }
    CBasePlayWndMenu::AddMenuSeparator(nullptr); // nothing to add to
}
} // namespace
