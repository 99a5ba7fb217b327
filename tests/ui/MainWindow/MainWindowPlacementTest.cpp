// The main window's start-up tabs and placement on a real 1280x1024 screen: the defaults of a first start,
// and the windows and tabs of a saved layout.
#include "tests/fakes/FakeUserConfig.h"
#include "ui/MainWindow/MainWindow.h"

#include "ui/MainWindow/AbstractWidget.h"
#include "ui/MainWindow/BaseDragFrame/AuxiliaryDragFrame.h"
#include "ui/MainWindow/BaseDragFrame/MainDragFrame.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/Title/MainWindowTitle.h"
#include "ui/MainWindow/Title/ResolutionMenu.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/OxelApplication/InitGuiObject.h"
#include "ui/Public/PublicWidget/CustomEvent.h"
#include <PluginAPI/Plugin/ISystemManager.h>
#include <PluginAPI/System/IUserConfig.h>

#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TabScene.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;

// Fixes the arguments of the fake user configuration: one account, "admin", with the rank of a
// super user.
class CLoggedInUsers : public CFakeUserConfig
{
public:
    CLoggedInUsers() : CFakeUserConfig(1, "admin", UserRole::SUPER_USER, true) {}
};

// The system manager handed to the controller. It offers a user configuration and returns null for
// all the others, so code reached by these tests must not need them.
class CUsersOnly : public ISystemManager
{
public:
    ISystemConfig* GetSystemConfig() const override { return nullptr; }
    IEmailConfig* GetEmailConfig() const override { return nullptr; }
    IJoystickConfig* GetJoystickConfig() const override { return nullptr; }
    IKeyboardConfig* GetKeyboardConfig() const override { return nullptr; }
    IUSBKeyboardConfig* GetUSBKeyboardConfig() const override { return nullptr; }
    IUserConfig* GetUserConfig() const override { return &m_users; }
    IUserConfigKelva* GetUserConfigKelva() const override { return nullptr; }
    IToolbarConfig* GetToolbarConfig() const override { return nullptr; }

private:
    // Mutable because the getter is const but has to hand out a non-const pointer to this member.
    mutable CLoggedInUsers m_users;
};

// Every tab of a frame as "frame ID/plug-in ID".
std::vector<std::string> Tabs(const Tessel::CBaseDragFrame& frame)
{
    // Reads index after index until GetTabData returns false, so the list has the order of the
    // tabs. A tab without a plug-in ID ends in a slash, as in "ControlPanel/".
    std::vector<std::string> tabs;
    QString frameID;
    QString pluginID;
    for (int index = 0; frame.GetTabData(index, frameID, pluginID); ++index)
    {
        tabs.push_back((frameID + "/" + pluginID).toStdString());
        // Cleared so that the plug-in ID of one tab cannot show up in the next, should that one
        // leave the string untouched.
        pluginID.clear();
    }
    return tabs;
}

// Searches the application's top-level widgets, hidden ones included. Qt promises no order for
// them, so the tests check that there is exactly one before they use element 0.
std::vector<Tessel::CAuxiliaryDragFrame*> AuxiliaryFrames()
{
    std::vector<Tessel::CAuxiliaryDragFrame*> frames;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (auto* frame = qobject_cast<Tessel::CAuxiliaryDragFrame*>(widget))
        {
            frames.push_back(frame);
        }
    }
    return frames;
}

// Runs the real main window over a folder of its own for each test. A test that wants a saved
// layout writes "ClientRestore.xml" before it calls Start; without that file the window comes up
// as on a first start.
class MainWindowPlacementTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        // The positions expected below are plain numbers worked out for this screen size, so
        // another screen ends the set-up here.
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 1024));
        // Points the toolkit at the test's folder, where WriteFile puts the saved layout. TearDown
        // sets the path back to empty.
        OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        m_pFacade->InitController(&m_system, nullptr, nullptr, nullptr);
    }

    void TearDown() override
    {
        // Auxiliary frames are top-level windows that m_pWindow.reset() is not relied on to
        // delete. The loop runs over a list made beforehand, so deleting a frame does not disturb
        // it.
        for (Tessel::CAuxiliaryDragFrame* frame : AuxiliaryFrames())
        {
            delete frame;
        }
        // The window goes before the GUI objects and the controller, in the reverse of the order
        // in which they came up.
        m_pWindow.reset();
        m_gui.UnititGui();
        m_pFacade->UninitController();
        delete m_pFacade;
        OxelGUIToolkit::SetTargetPath(QString());
        CAppFolderTest::TearDown();
    }

    // The start-up's order: the GUI objects, the window shown, then its tabs, which come with the event loop.
    Tessel::CMainWindow& Start(int mainTabs)
    {
        // A saved layout has to be in place by now. The argument mainTabs is the number of tabs
        // that really open, so entries for vanished modules do not count; a wrong number makes the
        // wait below run out and fail.
        EXPECT_TRUE(m_gui.InitGui());
        m_pWindow = std::make_unique<Tessel::CMainWindow>(nullptr);
        m_pWindow->show();
        m_pWindow->InitTabOnceAfterShow();
        EXPECT_TRUE(WaitFor([this, mainTabs] { return Tabs(*m_pWindow->GetMainFrame()).size() == size_t(mainTabs); }))
            << Tabs(*m_pWindow->GetMainFrame()).size();
        // One more round of events, for work still queued when the last tab appeared.
        QCoreApplication::processEvents();
        return *m_pWindow;
    }

    CUsersOnly m_system;
    CPublicClientController* m_pFacade = nullptr;
    Tessel::CInitGuiObject m_gui{nullptr};
    std::unique_ptr<Tessel::CMainWindow> m_pWindow;
};

TEST_F(MainWindowPlacementTest, AFirstStartCentresTheWindowWithTheControlPanelAndResourceTabs)
{
    Tessel::CMainWindow& window = Start(2);
    // Centred on the screen: (1280 - 1024) / 2 = 128 across and (1024 - 768) / 2 = 128 down.
    EXPECT_EQ(window.geometry(), QRect(128, 128, 1024, 768));
    Tessel::CMainDragFrame* frame = window.GetMainFrame();
    EXPECT_THAT(Tabs(*frame), ElementsAre("ControlPanel/", "ResourceManagement/"));
    auto* restore = OxelGUIToolkit::CUiSingleton<Tessel::CClientRestoreManager>::Instance();
    // The current index counts from 0, so 1 stands for the second tab, "ResourceManagement/".
    EXPECT_EQ(restore->GetCurrentValue(frame), 1);
    // The alarm panel ends in its bar at the bottom, with no tab left open.
    EXPECT_EQ(frame->GetTabIndex("AlarmEvent", ""), -1);
    QWidget* alarm = OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()
                         ->GetAbstractWidget("AlarmEvent", "")
                         ->GetOperatorView();
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(alarm->parentWidget(), &window);
    EXPECT_TRUE(alarm->isVisible());
    // The geometry is relative to the window, since the panel is its child here. The bar starts at
    // 768 - 35 = 733 and fills the last 35 rows.
    EXPECT_EQ(alarm->geometry(), QRect(0, 768 - 35, 1024, 35));
    EXPECT_TRUE(AuxiliaryFrames().empty());
}

// The window's show-active request takes a raised alarm panel down and leaves a docked one as it is.
TEST_F(MainWindowPlacementTest, TheShowActiveRequestHidesOnlyARaisedAlarmPanel)
{
    Tessel::CMainWindow& window = Start(2);
    QWidget* alarm = OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()
                         ->GetAbstractWidget("AlarmEvent", "")
                         ->GetOperatorView();
    ASSERT_NE(alarm, nullptr);
    ASSERT_TRUE(alarm->isVisible());
    // sendEvent handles the request before it returns, so the checks that follow need no wait.
    const auto sendShowActive = [&window]
    {
        Tessel::CCustomEvent showActive(Tessel::CCustomEvent::SHOW_ACTIVE_STATUS);
        QApplication::sendEvent(&window, &showActive);
    };
    sendShowActive();
    EXPECT_TRUE(alarm->isVisible());
    // Docked means that the panel is a child widget of the window; raised, it is a window of its
    // own. isWindow() tells the two states apart throughout these tests.
    EXPECT_FALSE(alarm->isWindow());

    // The slot is called by name through Qt's meta-object system, because the test holds the panel
    // as a plain QWidget. The same slot raises a docked panel and lowers a raised one.
    QMetaObject::invokeMethod(alarm, "OnShowHideContent");
    ASSERT_TRUE(WaitFor([&] { return alarm->isWindow() && alarm->isVisible(); }));
    sendShowActive();
    EXPECT_FALSE(alarm->isVisible());
}

// One saved window of "ClientRestore.xml" on screen 0, its tabs given as frame ID and plug-in ID.
std::string SavedWindow(int current, QRect at, const std::vector<std::pair<std::string, std::string>>& tabs,
                        bool fullScreen = false)
{
    // Builds the record attribute by attribute. QRect(40, 50, 1100, 800) becomes X 40, Y 50, Width
    // 1100 and Height 800. IDs go in as they are, so they must not hold characters that XML
    // reserves.
    std::string views = "<Views Screen=\"0\" CurrentIndex=\"" + std::to_string(current) +
                        "\" WindowFullScreen=\"" + (fullScreen ? "1" : "0") + "\" X=\"" + std::to_string(at.x()) + "\" Y=\"" +
                        std::to_string(at.y()) + "\" Width=\"" + std::to_string(at.width()) + "\" Height=\"" +
                        std::to_string(at.height()) + "\">";
    for (const auto& tab : tabs)
    {
        views += "<View FrameID=\"" + tab.first + "\" PluginPID=\"" + tab.second + "\"/>";
    }
    return views + "</Views>";
}

// Gives failure messages the frame's place in the form "40,50 1100x800". The window manager's
// decoration is included, because the checks compare the frame as well.
std::string Place(const QWidget& window)
{
    const QRect at = window.frameGeometry();
    return std::to_string(at.x()) + "," + std::to_string(at.y()) + " " + std::to_string(at.width()) + "x" +
           std::to_string(at.height());
}

// The first record belongs to the main window and the later ones to auxiliary windows. "Gone" with
// "Removed" names a module that does not exist, so two of the main window's three saved tabs are
// left and Start waits for 2.
TEST_F(MainWindowPlacementTest, ASavedLayoutReopensItsWindowsAndTabsWithoutVanishedModules)
{
    WriteFile("ClientRestore.xml",
              "<ClientRestoreConfig>" +
                  SavedWindow(1, QRect(40, 50, 1100, 800),
                              {{"ControlPanel", ""}, {"Gone", "Removed"}, {"EventManagement", ""}}) +
                  SavedWindow(0, QRect(200, 100, 1024, 768), {{"LocalLog", ""}}) +
                  SavedWindow(0, QRect(0, 0, 1024, 768), {{"Gone", "Removed"}}) + "</ClientRestoreConfig>");
    Tessel::CMainWindow& window = Start(2);
    Tessel::CMainDragFrame* frame = window.GetMainFrame();
    EXPECT_THAT(Tabs(*frame), ElementsAre("ControlPanel/", "EventManagement/"));
    EXPECT_EQ(window.pos(), QPoint(40, 50));
    // The record left without modules opens no window.
    ASSERT_TRUE(WaitFor([] { return AuxiliaryFrames().size() == 1 && Tabs(*AuxiliaryFrames()[0]).size() == 1; }));
    Tessel::CAuxiliaryDragFrame* auxiliary = AuxiliaryFrames()[0];
    EXPECT_THAT(Tabs(*auxiliary), ElementsAre("LocalLog/"));
    EXPECT_TRUE(auxiliary->isVisible());
    EXPECT_EQ(auxiliary->pos(), QPoint(200, 100));
}

// The saved current tab is found again among the tabs kept: a vanished tab before it no longer shifts it.
TEST_F(MainWindowPlacementTest, TheSavedCurrentTabStaysCurrentPastVanishedModules)
{
    WriteFile("ClientRestore.xml", "<ClientRestoreConfig>" +
                                       SavedWindow(3, QRect(40, 50, 1100, 800),
                                                   {{"ControlPanel", ""},
                                                    {"Gone", "Removed"},
                                                    {"EventManagement", ""},
                                                    {"AccountManagement", ""}}) +
                                       "</ClientRestoreConfig>");
    Tessel::CMainWindow& window = Start(3);
    Tessel::CMainDragFrame* frame = window.GetMainFrame();
    ASSERT_THAT(Tabs(*frame), ElementsAre("ControlPanel/", "EventManagement/", "AccountManagement/"));
    // Looks at direct children only, so that a tab scene deeper inside one of the tabs is not
    // taken for the frame's own.
    auto* scene = frame->findChild<OxelGUIToolkit::CTabScene*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(WaitFor([scene] { return scene->GetCurrentIndex() == 2; })) << scene->GetCurrentIndex();
    auto* restore = OxelGUIToolkit::CUiSingleton<Tessel::CClientRestoreManager>::Instance();
    EXPECT_EQ(restore->GetCurrentValue(frame), 2);
}

// Windows saved larger than today's screen, or reaching past its edge, come back whole on it; a main window
// whose modules all vanished shows the control panel alone.
TEST_F(MainWindowPlacementTest, SavedWindowsLargerThanTheScreenReopenWithinIt)
{
    // The main window's 1680 x 1050 exceeds the screen both ways. The auxiliary window would fit,
    // but from (900, 700) it would reach to 1924 across and 1468 down; it therefore has to move
    // and keep its size, as the last check demands.
    WriteFile("ClientRestore.xml", "<ClientRestoreConfig>" +
                                       SavedWindow(0, QRect(200, 100, 1680, 1050), {{"Gone", "Removed"}}) +
                                       SavedWindow(0, QRect(900, 700, 1024, 768), {{"EventManagement", ""}}) +
                                       "</ClientRestoreConfig>");
    Tessel::CMainWindow& window = Start(1);
    EXPECT_THAT(Tabs(*window.GetMainFrame()), ElementsAre("ControlPanel/"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame is compared with the available area, so the title bar and borders of the window
    // manager have to fit as well. It is waited for because the place may settle after the window
    // is shown.
    EXPECT_TRUE(WaitFor([&] { return screen.contains(window.frameGeometry()); })) << Place(window);
    ASSERT_TRUE(WaitFor([] { return AuxiliaryFrames().size() == 1 && AuxiliaryFrames()[0]->isVisible(); }));
    Tessel::CAuxiliaryDragFrame* auxiliary = AuxiliaryFrames()[0];
    EXPECT_TRUE(WaitFor([&] { return screen.contains(auxiliary->frameGeometry()); })) << Place(*auxiliary);
    EXPECT_EQ(auxiliary->size(), QSize(1024, 768));
}

// Windows saved full screen come back full screen, the main window's and an auxiliary one's alike.
TEST_F(MainWindowPlacementTest, WindowsSavedFullScreenReopenFillingTheScreen)
{
    // The saved rectangles are smaller than the screen on purpose. Only the full-screen flag can
    // make the windows fill it.
    WriteFile("ClientRestore.xml",
              "<ClientRestoreConfig>" + SavedWindow(0, QRect(40, 50, 1100, 800), {{"ControlPanel", ""}}, true) +
                  SavedWindow(0, QRect(100, 100, 1024, 768), {{"EventManagement", ""}}, true) +
                  "</ClientRestoreConfig>");
    Tessel::CMainWindow& window = Start(1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(WaitFor([&] { return window.isFullScreen() && window.geometry() == screen; })) << Place(window);
    ASSERT_TRUE(WaitFor([] { return AuxiliaryFrames().size() == 1 && AuxiliaryFrames()[0]->isVisible(); }));
    Tessel::CAuxiliaryDragFrame* auxiliary = AuxiliaryFrames()[0];
    EXPECT_THAT(Tabs(*auxiliary), ElementsAre("EventManagement/"));
    EXPECT_TRUE(WaitFor([&] { return auxiliary->isFullScreen() && auxiliary->geometry() == screen; }))
        << Place(*auxiliary);
}

// Pixels of a widget on the screen that differ from its own drawing: what lies over it.
int CoveredPixels(QWidget& widget)
{
    // Compares two pictures of the same widget: the part of the real screen where it lies, and
    // what it draws by itself. Something on top of it changes the first and not the second. Small
    // colour differences, within the tolerance of 40, do not count.
    const QRect area = OnScreen(&widget);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QImage own = widget.grab().toImage();
    int differing = 0;
    // Stops at the smaller of the two heights, and likewise for the widths below, so neither
    // picture is read outside its bounds.
    for (int y = 0; y < area.height() && y < own.height(); ++y)
    {
        for (int x = 0; x < area.width() && x < own.width(); ++x)
        {
            const QPoint at = area.topLeft() + QPoint(x, y);
            // A pixel beyond the screen counts as covered. This is tested first, which also keeps
            // the screen picture from being read outside its area.
            if (!screen.rect().contains(at) || !NearColour(own.pixelColor(x, y), 40)(screen.pixelColor(at)))
            {
                ++differing;
            }
        }
    }
    return differing;
}

// Under a window manager: the alarm strip stays in the bottom bar through its raised and tab states, the title
// bar stays uncovered and on the screen through the size entries, and "Maximize" fills the screen.
TEST_F(MainWindowPlacementTest, UnderAWindowManagerTheStripKeepsToTheBottomAndTheTitleToTheScreen)
{
    Tessel::CMainWindow& window = Start(2);
    // An exposed window is really on the screen. Before that, the comparison of screen pixels
    // would look at whatever was there earlier.
    ASSERT_TRUE(WaitFor([&] { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); }));
    auto* title = window.findChild<Tessel::CMainWindowTitle*>();
    ASSERT_NE(title, nullptr);
    QWidget* alarm = OxelGUIToolkit::CUiSingleton<Tessel::CViewStoregeManager>::Instance()
                         ->GetAbstractWidget("AlarmEvent", "")
                         ->GetOperatorView();
    ASSERT_NE(alarm, nullptr);
    Tessel::CMainDragFrame* frame = window.GetMainFrame();

    // Run after each change of state, with its name in the trace. An ASSERT that fails in here
    // ends this check but not the test, so the later states are still examined.
    const auto expectInPlace = [&](const char* when)
    {
        SCOPED_TRACE(when);
        ASSERT_TRUE(WaitFor(
            [&]
            {
                // The bottom of a QRect is its last row, so a bar of 35 rows begins at bottom -
                // 34. For a window at y 128 with a height of 768, the bottom is 895 and the docked
                // strip has to start at 861.
                QCoreApplication::processEvents();
                // Raised, the panel is taller and ends a pixel above the window's bottom; docked, only the
                // bar's 35 pixels of it show. Back in the bar it takes the window's width a layout later.
                return alarm->isVisible() &&
                       (alarm->isWindow() ? std::abs(OnScreen(alarm).bottom() - OnScreen(&window).bottom()) <= 1
                                          : OnScreen(alarm).top() == OnScreen(&window).bottom() - 34) &&
                       OnScreen(alarm).width() == window.width();
            }))
            << "strip at " << OnScreen(alarm).y() << ", window bottom " << OnScreen(&window).bottom();
        EXPECT_EQ(OnScreen(alarm).width(), window.width());
        EXPECT_GE(OnScreen(&window).top(), QGuiApplication::primaryScreen()->availableGeometry().top());
        // The title bar shows itself only, and its menus answer the mouse.
        EXPECT_TRUE(WaitFor(
            [&]
            {
                QCoreApplication::processEvents();
                // Up to a fiftieth of the area, 2 percent, may differ. A bar of 1024 x 50 pixels,
                // for example, has to stay below 1024 differing ones.
                return CoveredPixels(*title) < OnScreen(title).width() * OnScreen(title).height() / 50;
            }))
            << CoveredPixels(*title) << " title pixels covered";
        // widgetAt returns the topmost widget of the application at that point, so something lying
        // over the title bar would be found in its place. A child of the title bar is as good as
        // the bar itself.
        QWidget* hit = QApplication::widgetAt(OnScreen(title).topLeft() + QPoint(60, title->height() / 2));
        EXPECT_TRUE(hit != nullptr && (hit == title || title->isAncestorOf(hit)));
    };
    expectInPlace("first start");

    QMetaObject::invokeMethod(alarm, "OnShowHideContent");
    ASSERT_TRUE(WaitFor([&] { return alarm->isWindow() && alarm->isVisible(); }));
    expectInPlace("raised");
    QMetaObject::invokeMethod(alarm, "OnShowHideContent");
    // Lowered, the panel is a child of the window again. Its final place may come later, and
    // expectInPlace waits for that.
    ASSERT_TRUE(WaitFor([&] { return !alarm->isWindow(); }));
    expectInPlace("lowered");

    // This slot moves the alarm panel into a tab of the main frame. Closing that tab has to bring
    // it back to the bottom bar, not make it disappear.
    QMetaObject::invokeMethod(alarm, "OnMaxsizeBtnClicked");
    ASSERT_TRUE(WaitFor([&] { return frame->GetTabIndex("AlarmEvent", "") != -1; }));
    frame->CloseTabByFrameID("AlarmEvent", "");
    expectInPlace("back from its tab");

    Tessel::CResolutionMenu* sizes = title->GetResolutionMenu();
    ASSERT_NE(sizes, nullptr);
    // Picks a menu entry by its exact text and triggers it like a click. A missing entry is
    // reported as a failure, so that a renamed one does not pass unnoticed.
    const auto choose = [&](const QString& text)
    {
        for (QAction* action : sizes->actions())
        {
            if (action->text() == text)
            {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
    };
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The first size is larger than the screen and the second equals it before a window frame is
    // added, so the window has to be fitted in; the third has room to spare.
    for (const char* size : {"1680*1050", "1280*1024", "1024*768"})
    {
        SCOPED_TRACE(size);
        choose(QString::fromLatin1(size));
        ASSERT_TRUE(WaitFor(
            [&]
            {
                QCoreApplication::processEvents();
                return screen.contains(window.frameGeometry());
            }))
            << "frame at " << window.frameGeometry().y() << ", " << window.frameGeometry().height() << " high";
        expectInPlace(size);
    }
    choose(QStringLiteral("Maximize"));
    EXPECT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            // Compared with the whole screen and not with the available area, so "Maximize" has to
            // cover panels of the desktop too.
            return window.geometry() == screen;
        }))
        << window.geometry().width() << "x" << window.geometry().height();
    expectInPlace("maximized");

    // A notice shows above the full-screen window.
    OxelGUIToolkit::CInformationDlg* notice =
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom("Save successful.", &window);
    ASSERT_NE(notice, nullptr);
    // The notice may delete itself. The QPointer then turns null, so the guard below deletes
    // either a live notice or nothing, which C++ allows.
    const QPointer<OxelGUIToolkit::CInformationDlg> shown(notice);
    CScopeGuard closed([shown] { delete shown.data(); });
    EXPECT_TRUE(WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            // Null is tested first, because the notice can disappear while the events above are
            // handled. Being visible is not enough: the pixels show whether it lies above the
            // full-screen window or behind it.
            return !shown.isNull() && shown->isVisible() &&
                   CoveredPixels(*shown) < shown->width() * shown->height() / 50;
        }))
        << (shown.isNull() ? -1 : CoveredPixels(*shown)) << " notice pixels covered";
}
} // namespace
} // namespace tessel::test
