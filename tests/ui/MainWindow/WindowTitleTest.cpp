// The title bars: what they hand the title layout, the video and access-control states, the logo, the lock and
// close actions and the resolution button's name; the Help menu's entries and language marks; the about rows
// and the quit question.
#include "tests/fakes/FakeUserConfig.h"
#include "ui/MainWindow/Title/AuxiliaryWindowTitle.h"
#include "ui/MainWindow/Title/MainWindowTitle.h"

#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/LocalPlayer/BasePlayWnd.h"
#include "ui/MainWindow/AboutDialog.h"
#include "ui/MainWindow/AboutKelvaDialog.h"
#include "ui/MainWindow/Lock/LockDlg.h"
#include "ui/MainWindow/Status/TimeFrame.h"
#include "ui/MainWindow/Title/DisplayWnd/SnapShotExplorer.h"
#include "ui/MainWindow/Title/FileMenu.h"
#include "ui/MainWindow/Title/HelpMenu.h"
#include "ui/MainWindow/Title/QuitDialog.h"
#include "ui/MainWindow/Title/ResolutionMenu.h"
#include "ui/MainWindow/Title/ToolMenu.h"
#include "ui/OxelApplication/Layout/LayoutManager.h"
#include "ui/OxelApplication/OxelApplicationManager.h"
#include "ui/Public/PublicWidget/CustomEvent.h"
#include <PluginAPI/System/IUserConfig.h>

#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Label.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WidgetMaximizeManager.h>
#include <OxelGUIToolkit/WidgetSizeFactory.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/CustomConfigMgr.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/ShellSim.h>
#include <Vistrel/Sim.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QDesktopServices>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>

#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// SetUp grants this right alone. The language tests expect the same number in the "CheckRight"
// journal entry, so clearing m_rights is enough to turn a language change into a refusal.
const int kCloseRight = 400;

class CFakeUsers : public CFakeUserConfig
{
public:
    // The identity is fixed so that tests vary nothing but m_rights.
    CFakeUsers() : CFakeUserConfig(1, "admin", UserRole::OPERATOR) {}
};

// Stands in for the desktop's link handlers.
class CUrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Kept in order of arrival; the tests compare the size as well, to tell one opened link from
    // none or from two.
    QList<QUrl> urls;

public slots:
    // QDesktopServices::setUrlHandler calls this slot by its name as a string. A rename still
    // compiles but no link would arrive here any more.
    void Open(const QUrl& url) { urls << url; }
};

// A top-level window of the toolkit's kind, as the main window and the auxiliary frames are.
class CSizedWindow : public QWidget, public OxelGUIToolkit::CWidgetSizeFactory
{
public:
    // Counts every close event, refused ones included, so a test can tell an attempt to close from
    // a window that really closed.
    int m_iCloses = 0;
    // When false the event is ignored, QWidget::close() returns false and the window stays open.
    bool m_bAcceptClose = true;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++m_iCloses;
        event->setAccepted(m_bAcceptClose);
    }
};

// One object serves the whole process. Tests save their settings through it before they build a
// title or a menu, as the values are expected to show right after construction.
Vistrel::CClientConfigManager* Config()
{
    return OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance();
}

// Also shared by the whole process, which is why both SetUp and TearDown clear its values.
Vistrel::CCustomConfigMgr* Custom()
{
    return Tamber::CSingleton<Vistrel::CCustomConfigMgr>::Instance();
}

// Compares the whole argument text of an entry, not single arguments, so commas and spaces have to
// match: "400, -1, 1" does not count an entry with "403, -1, 0".
int Count(const std::string& name, const std::string& args)
{
    int count = 0;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        // The conditional binds more loosely than ==  and &&, so the sum grows by 1 when name and
        // arguments both match and by 0 otherwise.
        count += entry.name == name && entry.args == args ? 1 : 0;
    }
    return count;
}

// Reads the bar from the layout manager rather than from the title, and so shows what the title
// has handed over. No menu bar and a bar without actions both give an empty list.
QStringList MenuBarTitles()
{
    QStringList titles;
    auto* bar = qobject_cast<QMenuBar*>(OxelGUIToolkit::CUiSingleton<Tessel::CLayoutManager>::Instance()->GetMenuBar());
    if (bar != nullptr)
    {
        for (QAction* action : bar->actions())
        {
            titles << action->text();
        }
    }
    return titles;
}

// Encodes a plain picture in memory. Callers pick odd sizes such as 7 by 5, so that the size alone
// proves which picture a label shows.
QByteArray PngOf(const QColor& colour, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Gives each test a fresh folder, configuration, journal and client controller. Most of the state
// it touches is shared by the process, so whatever a test adds has to be cleared here or by a
// scope guard in the test.
class WindowTitleTest : public CAppFolderTest
{
protected:
    void SetUp() override
    {
        // The base class goes first because AppFolder() is read on the next line.
        CAppFolderTest::SetUp();
        OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
        // Entries left by an earlier test would otherwise be added to what Count() returns.
        Journal::Clear();
        Custom()->ClearCustomValues();
        // Has to follow SetTargetPath, since the file's path is built from the target path.
        Config()->LoadConfigXml(OxelGUIToolkit::GetTargetPathFile("Setup.xml"));
        m_users.m_rights = {kCloseRight};
        // TearDown deletes the object obtained here, so the pointer may be used only between the
        // two.
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
        // The controller gets the address of a fixture member, which stays alive until after
        // TearDown has called UninitController.
        m_pFacade->InitController(&m_system, nullptr, nullptr, nullptr);
    }

    void TearDown() override
    {
        // Uninitialised before it is deleted, and while m_system still exists.
        m_pFacade->UninitController();
        delete m_pFacade;
        Custom()->ClearCustomValues();
        OxelGUIToolkitSim::Reset();
        OxelGUIToolkit::SetTargetPath(QString());
        CAppFolderTest::TearDown();
    }

    // Must stay declared before m_system, which is built with its address; members are constructed
    // in order of declaration and destroyed in reverse.
    CFakeUsers m_users;
    CUsersSystemManager m_system{&m_users};
    CPublicClientController* m_pFacade = nullptr;
};

// Searches by object name, so the same helper serves the main title and the auxiliary one. The
// result is null if no label has that name.
QLabel* Logo(QWidget* title)
{
    return title->findChild<QLabel*>("m_pLogoLabel");
}

struct SystemCase
{
    bool bAccessControlLib;
    // The menu bar entries expected, in order, while the title is in the video system.
    QStringList menus;
};

// GoogleTest finds this overload through the namespace of SystemCase, so the two have to stay
// together.
void PrintTo(const SystemCase& row, std::ostream* out)
{
    *out << (row.bAccessControlLib ? "with" : "without") << " access control";
}

class TitleSystemTest : public WindowTitleTest, public ::testing::WithParamInterface<SystemCase>
{
};

// Follows one title through three stages: as built, after the change to access control and after
// the change back. Each stage checks the menu bar and the logo label.
TEST_P(TitleSystemTest, TheTitleHandsOverItsMenusAndPartsAndSwitchesBetweenTheSystems)
{
    // Set before the title is built, because the menus are read right after construction.
    VistrelShellSim::SetACSClientLibLoaded(*m_pFacade, GetParam().bAccessControlLib);
    // This setting decides the logo seen at the end: with it the title returns to SentryLens.png,
    // while the test of the standard edition, which does not save it, finds Eye.png.
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::VersionType, "1", false));
    // Custom value 2 holds the title's logo; it wins over the edition's picture when the title is
    // built.
    Custom()->SetCustomValue(2, PngOf(Qt::red, QSize(7, 5)));
    CSizedWindow window;
    // The window is the title's parent and deletes it, so a plain new without a delete is right
    // here and in the tests below.
    auto* title = new Tessel::CMainWindowTitle(&window);

    EXPECT_EQ(MenuBarTitles(), GetParam().menus);
    // The parts laid into the title: logo, user name and clock frames, and the button box with the lock button.
    ASSERT_NE(title->layout(), nullptr);
    std::vector<QWidget*> parts;
    for (int n = 0; n < title->layout()->count(); ++n)
    {
        // Spacers and nested layouts have no widget and are skipped, so parts holds just the
        // widgets laid directly into the title.
        if (QWidget* part = title->layout()->itemAt(n)->widget())
        {
            parts.push_back(part);
        }
    }
    // Direct children come in the order they were added to the title, so the two show modes are
    // checked by position: 1 for the first frame, 0 for the second.
    const auto frames = title->findChildren<CTimeFrame*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0]->m_nShowMode, 1);
    EXPECT_EQ(frames[1]->m_nShowMode, 0);
    auto* lock = title->findChild<QToolButton*>("m_pLockBtn");
    ASSERT_NE(lock, nullptr);
    // A superset check lets the layout hold further widgets. The lock button sits inside the
    // button box, so its parent is looked for instead of the button.
    EXPECT_THAT(parts, testing::IsSupersetOf({static_cast<QWidget*>(Logo(title)), static_cast<QWidget*>(frames[0]),
                                              static_cast<QWidget*>(frames[1]), lock->parentWidget()}));
    // The custom logo, whatever the edition.
    EXPECT_EQ(Logo(title)->pixmap(Qt::ReturnByValue).size(), QSize(7, 5));

    title->ChangeToSystem(Tessel::IClientMainWindowAPI::ACSClientSystem);
    // With the library the switching menu remains as the way back; without it the bar is empty.
    EXPECT_EQ(MenuBarTitles(), GetParam().bAccessControlLib ? QStringList{"&System Switching"} : QStringList{});
    EXPECT_EQ(Logo(title)->text(), title->GetWindowTitle() + "  Access Control System");
    // A QLabel shows either text or a picture, and setting one drops the other. The empty pixmap
    // here and the empty text after the change back show that nothing of the other system is left.
    EXPECT_TRUE(Logo(title)->pixmap(Qt::ReturnByValue).isNull());

    title->ChangeToSystem(Tessel::IClientMainWindowAPI::ClientSystem);
    EXPECT_EQ(MenuBarTitles(), GetParam().menus);
    // Back in the video system the edition's logo, not the custom one.
    EXPECT_EQ(Logo(title)->pixmap(Qt::ReturnByValue).toImage(),
              QPixmap(":/Tessel/Title/Images/System/Title/SentryLens.png").toImage());
    EXPECT_TRUE(Logo(title)->text().isEmpty());
}

// The lambda supplies the end of each test's name, which GoogleTest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, TitleSystemTest,
    ::testing::Values(SystemCase{true, {"&System Switching", "&File", "&System", "&View", "&Tools", "&Help"}},
                      SystemCase{false, {"&File", "&System", "&View", "&Tools", "&Help"}}),
    [](const ::testing::TestParamInfo<SystemCase>& info)
    { return info.param.bAccessControlLib ? std::string("withaccesscontrol") : std::string("without"); });

TEST_F(WindowTitleTest, TheAccessControlTitleIsWhiteOnlyUnderTheBlackRedSkin)
{
    // The grey skin has "Red" in its name too and still expects black, so a match on part of the
    // name would fail here.
    const std::vector<std::pair<QString, QColor>> rows = {
        {"BlackRedSkin", Qt::white}, {"GreyRedSkin", Qt::black}, {"BlueSkin", Qt::black}};
    for (const auto& row : rows)
    {
        // Saved before the title is built in each round; a new window and title are made for every
        // skin.
        ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::SkinName, row.first, false));
        CSizedWindow window;
        auto* title = new Tessel::CMainWindowTitle(&window);
        title->ChangeToSystem(Tessel::IClientMainWindowAPI::ACSClientSystem);
        EXPECT_EQ(Logo(title)->palette().color(QPalette::Active, QPalette::WindowText), row.second)
            << row.first.toStdString();
        // A palette keeps separate colours for each state. A colour set for the active state alone
        // would leave a disabled label looking different.
        EXPECT_EQ(Logo(title)->palette().color(QPalette::Disabled, QPalette::WindowText), row.second)
            << row.first.toStdString();
        EXPECT_TRUE(Logo(title)->font().bold());
    }
}

TEST_F(WindowTitleTest, TheStandardEditionShowsTheEyeAndAnUnreadableCustomLogoLeavesTheLabelEmpty)
{
    {
        // The inner block destroys the first window and title before the custom logo is set, so
        // the second title is built with that value in place.
        CSizedWindow window;
        auto* title = new Tessel::CAuxiliaryWindowTitle(&window);
        EXPECT_EQ(Logo(title)->pixmap(Qt::ReturnByValue).toImage(),
                  QPixmap(":/Tessel/Title/Images/System/Title/Eye.png").toImage());
        EXPECT_EQ(title->height(), 30);
    }
    // Bytes that are no picture do not bring the edition's logo back: the label stays empty.
    Custom()->SetCustomValue(2, QByteArray("no picture"));
    CSizedWindow window;
    auto* title = new Tessel::CAuxiliaryWindowTitle(&window);
    EXPECT_TRUE(Logo(title)->pixmap(Qt::ReturnByValue).isNull());
}

// Runs the exit action once against a window that refuses to close and once against one that
// accepts. Both are asked exactly once, but SignalCloseApp comes only in the second run.
TEST_F(WindowTitleTest, TheCloseSignalFollowsOnlyAWindowThatReallyClosed)
{
    for (bool accept : {false, true})
    {
        CSizedWindow window;
        window.m_bAcceptClose = accept;
        window.show();
        auto* title = new Tessel::CMainWindowTitle(&window);
        int closeApp = 0;
        QObject::connect(title, &Tessel::CWindowTitle::SignalCloseApp, [&closeApp] { ++closeApp; });
        // The File menu's last entry is the title's exit action.
        QMenu* file = nullptr;
        // The title owns several menus, so the File menu is picked by its text.
        for (QMenu* menu : title->findChildren<QMenu*>())
        {
            if (menu->title() == "&File")
            {
                file = menu;
            }
        }
        ASSERT_NE(file, nullptr);
        QStringList entries;
        for (QAction* action : file->actions())
        {
            entries << (action->isSeparator() ? "-" : action->text());
        }
        EXPECT_EQ(entries, (QStringList{"Open Snapshot File", "Open Video File", "Open Log File", "-", "Exit"}));
        // The check of the entries above makes sure that the last action is Exit.
        file->actions().last()->trigger();
        EXPECT_EQ(window.m_iCloses, 1);
        EXPECT_EQ(closeApp, accept ? 1 : 0) << accept;
        EXPECT_EQ(title->findChild<QToolButton*>("m_pCloseBtn")->shortcut(), QKeySequence(Qt::ALT + Qt::Key_F4));
    }
}

// Qt does not fire the shortcut of a hidden widget, so the run with the hidden button proves that
// the key reaches the close action by another way. The run with the button shown proves that the
// two ways do not both act.
TEST_F(WindowTitleTest, AltF4ClosesThroughTheTitleWhetherOrNotTheLayoutShowsTheCloseButton)
{
    // The default layout leaves the close button hidden; a layout of a plug-in may show it.
    for (bool shown : {false, true})
    {
        SCOPED_TRACE(shown ? "close button shown" : "close button hidden");
        CSizedWindow window;
        auto* title = new Tessel::CMainWindowTitle(&window);
        auto* close = title->findChild<QToolButton*>("m_pCloseBtn");
        ASSERT_NE(close, nullptr);
        // Set after the title is built, so it overrides whatever state the button was given there,
        // and before the window is shown.
        close->setVisible(shown);
        int closeApp = 0;
        QObject::connect(title, &Tessel::CWindowTitle::SignalCloseApp, [&closeApp] { ++closeApp; });
        window.show();
        QApplication::setActiveWindow(&window);
        // Shortcuts are matched against the active window, so the key must not be sent before
        // activation has taken place.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F4, Qt::AltModifier);
        // A button clicked by its shortcut clicks a moment later.
        EXPECT_TRUE(tessel::test::WaitFor([&] { return closeApp > 0; }));
        // Exactly one close, even where the button's own shortcut is also live.
        EXPECT_EQ(window.m_iCloses, 1);
        EXPECT_EQ(closeApp, 1);
        EXPECT_EQ(close->shortcut(), QKeySequence(Qt::ALT + Qt::Key_F4));
    }
}

TEST_F(WindowTitleTest, EachLockWritesOneEntryBeforeTheLockDialogHangsRightUnderTheTitle)
{
    // Declared first, so it runs last, after the window and its title are gone, and also when an
    // ASSERT leaves the test early. The lock state belongs to a process-wide object and would
    // otherwise reach later tests.
    CScopeGuard unlock(
        []
        {
            OxelGUIToolkit::CUiSingleton<Tessel::COxelApplicationManager>::Instance()->SetLockState(
                Tessel::SoftWare::UnLocked);
        });
    CSizedWindow window;
    window.resize(700, 300);
    auto* title = new Tessel::CMainWindowTitle(&window);
    // A fixed place makes the expected corner known: for a width of 700 it is the title's local
    // point (699, 1).
    title->setGeometry(0, 0, 700, 30);
    window.show();
    auto* lock = title->findChild<QToolButton*>("m_pLockBtn");
    ASSERT_NE(lock, nullptr);
    for (int n = 1; n <= 2; ++n)
    {
        // A start value of -1 can never equal n, so the test fails if the timer's function does
        // not run.
        int logged = -1;
        QPoint placed;
        // The click below blocks while the lock dialog is open. The timer is therefore started
        // beforehand and fires inside the dialog's own event loop, where it counts the log
        // entries, notes the place and accepts the dialog so that the click can return.
        QTimer::singleShot(0,
                           [&]
                           {
                               // Counted while the dialog is still open, which is what shows that
                               // the entry was written before it and not after.
                               logged = Count("WriteLog", "2, -1");
                               for (QWidget* widget : QApplication::topLevelWidgets())
                               {
                                   if (auto* dialog = qobject_cast<CLockDlg*>(widget); dialog && dialog->isVisible())
                                   {
                                       // The dialog's top right corner, as its position plus its
                                       // width.
                                       placed = dialog->pos() + QPoint(dialog->width(), 0);
                                       dialog->accept();
                                   }
                               }
                           });
        lock->click();
        // The journal is not cleared between the rounds, so one entry per lock gives 1 and then 2.
        EXPECT_EQ(logged, n);
        EXPECT_EQ(placed, title->mapToGlobal(QPoint(title->width() - 1, 1)));
    }
    EXPECT_TRUE(qobject_cast<CLockDlg*>(QApplication::activeModalWidget()) == nullptr);
}

TEST_F(WindowTitleTest, TheResolutionButtonIsNamedAfterTheWindowsState)
{
    CSizedWindow window;
    auto* title = new Tessel::CAuxiliaryWindowTitle(&window);
    QToolButton* button = title->findChild<QToolButton*>("m_pFullSizeBtn");
    ASSERT_NE(button, nullptr);
    // The menu hangs on the button itself, and with InstantPopup a press opens it without
    // triggering a default action.
    EXPECT_EQ(button->menu(), title->GetResolutionMenu());
    EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);
    window.show();
    // Neighbouring rows expect different names, so a name that fails to change is caught in the
    // next row. The last row sets both flags at once and still has to count as enlarged.
    const std::vector<std::pair<Qt::WindowStates, QString>> rows = {
        {Qt::WindowMaximized, "m_pNormalSizeBtn"},
        {Qt::WindowNoState, "m_pFullSizeBtn"},
        {Qt::WindowFullScreen, "m_pNormalSizeBtn"},
        {Qt::WindowNoState, "m_pFullSizeBtn"},
        {Qt::WindowMaximized | Qt::WindowFullScreen, "m_pNormalSizeBtn"}};
    for (const auto& row : rows)
    {
        window.setWindowState(row.first);
        // The state change may reach the title through a later event, so the name is polled rather
        // than compared at once.
        EXPECT_TRUE(tessel::test::WaitFor([&] { return button->objectName() == row.second; }))
            << int(row.first) << " " << button->objectName().toStdString();
    }
}

TEST_F(WindowTitleTest, TheMainTitlesResolutionButtonMaximisesAndRestoresLikeADoubleClick)
{
    CSizedWindow window;
    auto* title = new Tessel::CMainWindowTitle(&window);
    window.show();
    // The pointer is kept because the object name changes with the state: after the first click a
    // search for "m_pFullSizeBtn" would no longer find this button.
    auto* button = title->findChild<QToolButton*>("m_pFullSizeBtn");
    ASSERT_NE(button, nullptr);
    button->click();
    // Either state is accepted, because a maximise mode shared by the whole process decides
    // between them.
    EXPECT_TRUE(tessel::test::WaitFor([&] { return window.isMaximized() || window.isFullScreen(); }));
    EXPECT_TRUE(tessel::test::WaitFor([&] { return button->objectName() == "m_pNormalSizeBtn"; }));
    button->click();
    EXPECT_TRUE(tessel::test::WaitFor([&] { return !window.isMaximized() && !window.isFullScreen(); }));
    EXPECT_TRUE(tessel::test::WaitFor([&] { return button->objectName() == "m_pFullSizeBtn"; }));
}

TEST_F(WindowTitleTest, TheActiveStatusRequestReachesTheWindowBeforeTheCallReturns)
{
    // Notes the custom events the window receives. It overrides a virtual function and declares no
    // signals or slots, so it can be a local type without Q_OBJECT.
    struct CNotingWindow : CSizedWindow
    {
        std::vector<int> events;
        bool event(QEvent* event) override
        {
            // Types below QEvent::User belong to Qt itself and would only clutter the list.
            if (event->type() >= QEvent::User)
            {
                events.push_back(event->type());
            }
            // Every event is still passed on, so the window behaves as usual.
            return QWidget::event(event);
        }
    } window;
    auto* title = new Tessel::CMainWindowTitle(&window);
    title->OnShowActiveStatus();
    // No event loop runs between the call and this check, so an event that was merely posted would
    // not be in the list yet. Comparing the whole list also rules out a second custom event.
    EXPECT_EQ(window.events, std::vector<int>{Tessel::CCustomEvent::SHOW_ACTIVE_STATUS});
}

TEST_F(WindowTitleTest, TheMainTitleTakesTheMaximiseModeFromTheSystemConfiguration)
{
    auto* manager = OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWidgetMaximizeManager>::Instance();
    tessel::CSystemConfig* config = Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetSystemConfig();
    const OxelGUIToolkit::WidgetMaximizeMode mode = manager->GetWidgetMaximizeMode();
    const tessel::ISystemConfig::ApplicationMaximizationType type = config->GetApplicationMaximizationType();
    // Both objects outlive the test, so mode and type are put back on every way out. The capture
    // by value keeps copies of the two old settings.
    CScopeGuard restore(
        [=]
        {
            manager->SetWidgetMaximizeMode(mode);
            config->SetApplicationMaximizationType(type);
        });
    // Value 1 means full screen, 0 and 2 mean normal. Putting 1 before each of the other two
    // forces a real change back to normal; a mode left over from the row before would fail.
    const std::vector<std::pair<int, OxelGUIToolkit::WidgetMaximizeMode>> rows = {
        {1, OxelGUIToolkit::WidgetMaximizeFullScreen},
        {0, OxelGUIToolkit::WidgetMaximizeNormal},
        {1, OxelGUIToolkit::WidgetMaximizeFullScreen},
        {2, OxelGUIToolkit::WidgetMaximizeNormal}};
    for (const auto& row : rows)
    {
        config->SetApplicationMaximizationType(tessel::ISystemConfig::ApplicationMaximizationType(row.first));
        CSizedWindow window;
        // Building the title is the whole action under test, so its pointer is not kept; the
        // window deletes it.
        new Tessel::CMainWindowTitle(&window);
        EXPECT_EQ(manager->GetWidgetMaximizeMode(), row.second) << row.first;
    }
}

TEST_F(WindowTitleTest, TheMinimiseButtonMinimisesTheWindowAndSaysSo)
{
    CSizedWindow window;
    auto* title = new Tessel::CMainWindowTitle(&window);
    window.show();
    int minimised = 0;
    QObject::connect(title, &Tessel::CWindowTitle::SignalShowMinSize, [&minimised] { ++minimised; });
    title->findChild<QToolButton*>("m_pMinimizeBtn")->click();
    EXPECT_EQ(minimised, 1);
    EXPECT_TRUE(window.windowState() & Qt::WindowMinimized);

    // A title without a window of its own does nothing.
    Tessel::CAuxiliaryWindowTitle alone;
    // Adds to the same counter as the first title, so the count staying at 1 shows that this one
    // sent no signal.
    QObject::connect(&alone, &Tessel::CWindowTitle::SignalShowMinSize, [&minimised] { ++minimised; });
    alone.findChild<QToolButton*>("m_pMinimizeBtn")->click();
    EXPECT_EQ(minimised, 1);
}

TEST_F(WindowTitleTest, TheToolMenusPlayerIsOneWindowOfTheProcessWithItsOpenFileButton)
{
    CSizedWindow window;
    auto* title = new Tessel::CMainWindowTitle(&window);
    auto* tools = title->findChild<Tessel::CToolMenu*>();
    ASSERT_NE(tools, nullptr);
    // Emitting the menu's signal tests the title's connection to it without going through a menu
    // entry.
    emit tools->SignalOpenPlayer();
    CBasePlayWnd* player = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (auto* found = qobject_cast<CBasePlayWnd*>(widget); found != nullptr && found->isVisible())
        {
            // Fails as soon as a second visible player turns up.
            EXPECT_EQ(player, nullptr);
            player = found;
        }
    }
    ASSERT_NE(player, nullptr);
    // The player has the main window as parent and is still listed among the top-level widgets, so
    // it is a window of its own owned by the main one.
    EXPECT_EQ(player->parentWidget(), &window);
    EXPECT_FALSE(player->findChild<QToolButton*>("m_pBtnPath")->isHidden());
    player->hide();
    emit tools->SignalOpenPlayer();
    // The pointer from the first opening becomes visible again, so the hidden player was reused
    // and not replaced.
    EXPECT_TRUE(player->isVisible());
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        // Counts hidden players as well, unlike the loop above, so a second one that was created
        // but not shown is found too.
        shown += qobject_cast<CBasePlayWnd*>(widget) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
}

// ---- Help menu

QStringList Entries(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
    {
        texts << action->text();
    }
    return texts;
}

// Relies on the language submenu being the last entry of the Help menu; an entry added after it
// would break the helpers below.
QMenu* LanguageMenu(QMenu* help)
{
    return help->actions().last()->menu();
}

// Returns a list rather than a single code, so that no mark and two marks are both seen as
// differences.
QList<int> CheckedLanguages(QMenu* help)
{
    QList<int> codes;
    for (QAction* action : LanguageMenu(help)->actions())
    {
        if (action->isChecked())
        {
            codes << action->data().toInt();
        }
    }
    return codes;
}

// The index is the position in the menu, not the language code: with the list "0,1,6" index 2 is
// the entry with code 6. An index outside the list is not allowed.
QAction* LanguageEntry(QMenu* help, int index)
{
    return LanguageMenu(help)->actions().at(index);
}

TEST_F(WindowTitleTest, WithoutTheGuidePluginsTheHelpMenuHoldsAboutOverviewLicencesAndTheFlags)
{
    // Six codes go in and four entries come out. The list and the current language are both saved
    // before the menu is built from them.
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::ClientLanguages, "0,1,40,0,32,-1", false));
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::ClientLanguage, "1", false));
    QWidget parent;
    Tessel::CHelpMenu help(&parent);
    EXPECT_EQ(Entries(&help),
              (QStringList{" About ", "Resources Overview", "Open Source Software Licenses", "Language"}));
    // Code 40 and -1 have no picture; code 0 twice gives two English entries. Pictures only, no texts.
    QList<int> codes;
    for (QAction* action : LanguageMenu(&help)->actions())
    {
        codes << action->data().toInt();
        EXPECT_TRUE(action->text().isEmpty());
        EXPECT_FALSE(action->icon().isNull());
        EXPECT_TRUE(action->isCheckable());
    }
    EXPECT_EQ(codes, (QList<int>{0, 1, 0, 32}));
    EXPECT_EQ(CheckedLanguages(&help), QList<int>{1});
    // The file names are matched letter by letter, odd spelling included, since they have to name
    // existing resources; the check that the picture loads confirms it for code 32.
    EXPECT_EQ(Tessel::CHelpMenu::LanguagePicture(32), ":/Tessel/Menu/Images/System/Menu/Lithunnian.png");
    EXPECT_EQ(Tessel::CHelpMenu::LanguagePicture(16), ":/Tessel/Menu/Images/System/Menu/Spainish.png");
    EXPECT_FALSE(QPixmap(Tessel::CHelpMenu::LanguagePicture(32)).isNull());
    // A code without a picture gives an empty path.
    EXPECT_TRUE(Tessel::CHelpMenu::LanguagePicture(33).isEmpty());
}

struct LanguageCase
{
    // Used as the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    bool bRight;
    bool bConfirm;
    // Makes the configuration file impossible to write before the menu is built.
    bool bStoreFails;
    int iClicked;        // index of the entry clicked
    // The value -2 stands for "unchanged" and is replaced by the language read before the click; 6
    // is the one code stored here.
    int iStored;         // the interface language afterwards
    QList<int> checked;  // codes marked afterwards
    QStringList notices; // notices shown
    // Number of confirmation questions expected: 0 when the right is refused or the language is
    // already in use, otherwise 1.
    int iQuestions;
};

void PrintTo(const LanguageCase& row, std::ostream* out)
{
    *out << row.name;
}

class HelpLanguageTest : public WindowTitleTest, public ::testing::WithParamInterface<LanguageCase>
{
};

TEST_P(HelpLanguageTest, AChangeNeedsTheRightAndTheOperatorsYesAndTheMarkShowsTheLanguageInUse)
{
    const LanguageCase& row = GetParam();
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::ClientLanguages, "0,1,6", false));
    ASSERT_TRUE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::ClientLanguage, "1", false));
    if (!row.bRight)
    {
        m_users.m_rights.clear();
    }
    if (row.bStoreFails)
    {
        // A folder takes the loaded file's place, so the next write fails.
        std::filesystem::remove(PathOf("Setup.xml"));
        std::filesystem::create_directories(PathOf("Setup.xml"));
        // Proves that saving really fails now. Without this check the row could pass or fail for
        // an unrelated reason.
        ASSERT_FALSE(Config()->SaveConfigXml(Vistrel::CClientConfigManager::ClientLanguage, "1", false));
    }
    QWidget parent;
    Tessel::CHelpMenu help(&parent);
    EXPECT_EQ(CheckedLanguages(&help), QList<int>{1});
    // Read after the failing save above, so that whatever this attempt left in memory is part of
    // the starting point.
    const int before = Config()->GetClientLanguage();
    // Queued before the click, because the question is asked and answered inside trigger().
    OxelGUIToolkitSim::PushAnswer(row.bConfirm ? OxelGUIToolkitSim::Answer::Confirm
                                               : OxelGUIToolkitSim::Answer::Cancel);
    // Drops what the preparation has written, so the notices and journal entries checked below
    // come from the click alone.
    VistrelSim::Reset();
    Journal::Clear();

    // Triggering a checkable action changes its mark before any handler runs. In the rows where
    // nothing is stored, the menu therefore has to set the mark back itself.
    LanguageEntry(&help, row.iClicked)->trigger();

    EXPECT_EQ(Config()->GetClientLanguage(), row.iStored == -2 ? before : row.iStored);
    EXPECT_EQ(CheckedLanguages(&help), row.checked);
    EXPECT_EQ(static_cast<int>(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size()),
              row.iQuestions);
    QStringList notices;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        // Joins kind and text, so a success and a failure notice differ even in the number in
        // front: "0:Switch Language succeeded." against "1:Switch Language failed!".
        notices << QString::number(static_cast<int>(notice.kind)) + ":" + notice.text;
    }
    EXPECT_EQ(notices, row.notices);
    // The access-control client is told the new language only when it was really stored, not when
    // the question was refused or the save failed.
    EXPECT_EQ(Count("SetACSClientSystemLanguageType", "6"), row.iStored == 6 ? 1 : 0);
    // The right is checked exactly once in every row, even when the language clicked is the one in
    // use.
    EXPECT_EQ(Count("CheckRight", "400, -1, 1"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HelpLanguageTest,
    ::testing::Values(
        // The facade tells of the refused right itself; the mark goes back to Chinese.
        LanguageCase{"norightmarkstays", false, true, false, 2, -2, {1}, {"0:No permission."}, 0},
        LanguageCase{"questionrefused", true, false, false, 2, -2, {1}, {}, 1},
        LanguageCase{"samelanguage", true, true, false, 1, -2, {1}, {}, 0},
        LanguageCase{"stored", true, true, false, 2, 6, {6}, {"0:Switch Language succeeded."}, 1},
        LanguageCase{"storefails", true, true, true, 2, -2, {1}, {"1:Switch Language failed!"}, 1}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST_F(WindowTitleTest, TheLicenceFolderOpensAsALocalFileLink)
{
    CUrlRecorder handler;
    QDesktopServices::setUrlHandler("file", &handler, "Open");
    // Declared after the handler and so destroyed before it; the desktop service is not left with
    // a pointer to an object that is gone. The other link tests use the same order.
    CScopeGuard unset([] { QDesktopServices::unsetUrlHandler("file"); });
    QWidget parent;
    Tessel::CHelpMenu help(&parent);
    // A missing file is reported, not handed to a viewer.
    help.actions().at(2)->trigger();
    EXPECT_TRUE(handler.urls.isEmpty());
    ASSERT_EQ(VistrelSim::Notices().size(), 1U);
    EXPECT_EQ(VistrelSim::Notices()[0].text, "Cannot find the open source software licenses.");

    // The file has no extension. It is written into the test's folder, which SetUp made the target
    // path, so the second click finds it.
    WriteFile("Open Source Software Licenses", "Qt 5  GNU LGPL version 3");
    VistrelSim::Reset();
    help.actions().at(2)->trigger();
    ASSERT_EQ(handler.urls.size(), 1);
    EXPECT_TRUE(handler.urls[0].isLocalFile());
    // Comparing the local path, and not the link's text, leaves the escaping of the blanks in the
    // file name out of the check.
    EXPECT_EQ(handler.urls[0].toLocalFile(), OxelGUIToolkit::GetTargetPathFile("Open Source Software Licenses"));
    EXPECT_TRUE(VistrelSim::Notices().empty());
}

// Needs no fixture, as it reads the licence file itself and not one written by a test.
TEST(ShippedLicences, TheLicenceFileNamesTheLibrariesTheClientLinks)
{
    // The path starts from the folder of the test program, so the working directory does not
    // matter, but the bin folder has to lie beside that folder.
    QFile file(QCoreApplication::applicationDirPath() + "/../bin/Open Source Software Licenses");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* library : {"Qt 5", "Boost", "log4cxx", "JsonCpp", "TinyXML", "libxml2", "SQLite", "OpenSSL"})
    {
        // The search is case-sensitive, so each name must stand in the file exactly as written
        // here.
        EXPECT_TRUE(text.contains(QLatin1String(library))) << library;
    }
}

TEST_F(WindowTitleTest, TheUserManualIsTheEditionsNameWhenSetAndAMissingOneIsReported)
{
    CUrlRecorder handler;
    QDesktopServices::setUrlHandler("file", &handler, "Open");
    CScopeGuard unset([] { QDesktopServices::unsetUrlHandler("file"); });
    QWidget parent;
    Tessel::CHelpMenu help(&parent);
    // Without a language list the submenu is there but greyed.
    EXPECT_FALSE(LanguageMenu(&help)->isEnabled());

    // Calls the slot by its name at run time. A renamed slot would not stop the build; the call
    // would simply do nothing and the checks after it would fail.
    QMetaObject::invokeMethod(&help, "OnOpenUserManual");
    EXPECT_TRUE(handler.urls.isEmpty());
    ASSERT_EQ(VistrelSim::Notices().size(), 1U);
    EXPECT_EQ(VistrelSim::Notices()[0].text, "Cannot find the user manual.");

    // The edition's manual; "User Manual.pdf" beside it is not consulted.
    WriteFile("User Manual.pdf", "%PDF");
    WriteFile("Edition Guide.pdf", "%PDF");
    // Custom value 6 is the manual's name without its extension: "Edition Guide" leads to "Edition
    // Guide.pdf".
    Custom()->SetCustomValue(6, QByteArray("Edition Guide"));
    VistrelSim::Reset();
    QMetaObject::invokeMethod(&help, "OnOpenUserManual");
    ASSERT_EQ(handler.urls.size(), 1);
    EXPECT_EQ(handler.urls[0].toLocalFile(), OxelGUIToolkit::GetTargetPathFile("Edition Guide.pdf"));
    EXPECT_TRUE(VistrelSim::Notices().empty());
}

TEST_F(WindowTitleTest, TheVideoWallGuideNeedsRight403)
{
    QWidget parent;
    Tessel::CHelpMenu help(&parent);
    // SetUp grants only right 400, so this first call has to be refused, with one notice and no
    // guide opened.
    help.OpenVideoWallGuide();
    EXPECT_EQ(Count("OpenVideoWallGuide", ""), 0);
    EXPECT_EQ(Count("CheckRight", "403, -1, 0"), 1);
    ASSERT_EQ(VistrelSim::Notices().size(), 1U);
    EXPECT_EQ(VistrelSim::Notices()[0].text, "No TVWall Configuration Permission");

    m_users.m_rights.insert(403);
    help.OpenVideoWallGuide();
    EXPECT_EQ(Count("OpenVideoWallGuide", ""), 1);
    // The notices were not reset, so a count still at 1 means that the permitted call added none.
    EXPECT_EQ(VistrelSim::Notices().size(), 1U);
}

TEST_F(WindowTitleTest, TheSnapshotBrowserIsOneWindowThatBlocksAtEachOpening)
{
    QWidget window;
    Tessel::CFileMenu file(&window);
    // The browser blocks until it is closed, so a standing answer is needed for both openings.
    OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Close);
    file.actions().at(0)->trigger();
    file.actions().at(0)->trigger();
    // Two dialogs shown but a single browser object under the window: the second opening uses the
    // first one's object again.
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).size(), 2U);
    EXPECT_EQ(window.findChildren<CSnapShotExplorer*>().size(), 1);
}

TEST_F(WindowTitleTest, AtTheFirstLoginTheGuideTipHangsAtTheHelpMenusCorner)
{
    QWidget window;
    Tessel::CHelpMenu help(&window);
    // Calls the slot directly instead of waiting for a timer to run out.
    QMetaObject::invokeMethod(&help, "OnTimeOutOpenGuide");
    auto* tip = window.findChild<QWidget*>("m_pGuideTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->size(), QPixmap(":/Tessel/TvwallSence/Images/TvwallSence/Tip.png").size());
    // The tip's own position equals a point in screen coordinates, which holds because it is a
    // separate window and not laid into its parent.
    EXPECT_EQ(tip->pos(), help.mapToGlobal(QPoint(0, 0)));
    ASSERT_NE(tip->findChild<QLabel*>(), nullptr);
    EXPECT_EQ(tip->findChild<QLabel*>()->text(), "You can open the wizard here.");
    tip->hide();
    // The same tip again.
    QMetaObject::invokeMethod(&help, "OnTimeOutOpenGuide");
    EXPECT_EQ(window.findChildren<QWidget*>("m_pGuideTip").size(), 1);
}

// ---- About and quit dialogs

struct AboutCase
{
    int iVersionType;
    Tessel::tagTranslationLanguage::LanguageType language;
    // Covers the home page label, its content and the rights line.
    bool bContacts;
    // Covers the telephone and the e-mail rows together, each with label and content.
    bool bTelephone;
    QSize size;
};

void PrintTo(const AboutCase& row, std::ostream* out)
{
    *out << "version type " << row.iVersionType << ", language " << static_cast<int>(row.language);
}

class AboutRowsTest : public WindowTitleTest, public ::testing::WithParamInterface<AboutCase>
{
};

TEST_P(AboutRowsTest, TheEditionAndLanguageChooseTheRowsAndTheSize)
{
    Tessel::CAboutDialog about;
    about.SetVersionType(GetParam().iVersionType, GetParam().language);
    // isVisible() is true only when the parent is shown too, so every row would look hidden
    // without this call.
    about.show();
    auto visible = [&about](const char* name) { return about.findChild<QWidget*>(name)->isVisible(); };
    for (const char* name : {"m_pNameLabel", "m_pLabelVersion"})
    {
        EXPECT_TRUE(visible(name)) << name;
    }
    for (const char* name : {"m_pHomePageLabel", "m_pHomePageContent", "m_pRightsLabel"})
    {
        EXPECT_EQ(visible(name), GetParam().bContacts) << name;
    }
    for (const char* name : {"m_pTelLabel", "m_pTelContent", "m_pEmailLabel", "m_pEmailContent"})
    {
        EXPECT_EQ(visible(name), GetParam().bTelephone) << name;
    }
    for (const char* name : {"m_pManageDeviceLabel", "m_pManageDeviceNumLabel", "m_pVersionBtn"})
    {
        EXPECT_FALSE(visible(name)) << name;
    }
    EXPECT_EQ(about.size(), GetParam().size);
}

// Type 1 shows no contacts in either language and is 200 high. Type 0 shows everything in Chinese,
// at 280, but drops telephone and e-mail in English, at 220. Type 2 in French has the same rows
// and size as type 0 in English.
INSTANTIATE_TEST_SUITE_P(
    Rows, AboutRowsTest,
    ::testing::Values(AboutCase{1, Tessel::tagTranslationLanguage::Chinese, false, false, {520, 200}},
                      AboutCase{1, Tessel::tagTranslationLanguage::English, false, false, {520, 200}},
                      AboutCase{0, Tessel::tagTranslationLanguage::Chinese, true, true, {520, 280}},
                      AboutCase{0, Tessel::tagTranslationLanguage::English, true, false, {520, 220}},
                      AboutCase{2, Tessel::tagTranslationLanguage::French, true, false, {520, 220}}));

TEST_F(WindowTitleTest, TheVersionCarriesTheBuildDateUnlessTheEditionReplacesIt)
{
    struct DateCase
    {
        const char* compiled;
        int iYear;
        const char* date;
    };
    // The texts have the form of the compiler's __DATE__, where a day below ten is padded with a
    // blank: "Mar  4 2017" has to become "20170304". A month that is not recognised gives 00, as
    // in "19990001".
    for (const DateCase& row : {DateCase{"Mar  4 2017", 2017, "20170304"}, DateCase{"Dec 17 2026", 2026, "20261217"},
                                DateCase{"Xyz 01 1999", 1999, "19990001"}})
    {
        int year = 0;
        QString date;
        Tessel::CAboutDialog::ParseCompileDate(row.compiled, year, date);
        EXPECT_EQ(year, row.iYear) << row.compiled;
        EXPECT_EQ(date, row.date) << row.compiled;
    }
    {
        Tessel::CAboutDialog about;
        int year = 0;
        QString date;
        // The expected date comes from the dialog itself, so the test holds on whatever day it is
        // built.
        about.GetCompileDate(year, date);
        EXPECT_EQ(about.findChild<QLabel*>("m_pLabelVersion")->text(), "2.0.0.50 build" + date);
        EXPECT_THAT(about.findChild<QLabel*>("m_pRightsLabel")->text().toStdString(),
                    testing::HasSubstr(std::to_string(year)));
        EXPECT_EQ(about.GetTitle(), "About");
    }
    // Custom value 5 replaces the whole version text, build date included.
    Custom()->SetCustomValue(5, QByteArray("V5 custom"));
    Tessel::CAboutKelvaDialog kelva;
    EXPECT_EQ(kelva.findChild<QLabel*>("m_pLabelVersion")->text(), "V5 custom");
    EXPECT_EQ(kelva.findChild<QLabel*>("m_pNameLabel")->text(), "Tessel Kelva");
}

TEST_F(WindowTitleTest, TwoDoubleClicksOnTheLogoSwitchTheLibraryLogsOffAndOnAgain)
{
    Tessel::CAboutDialog about;
    auto* logo = about.findChild<OxelGUIToolkit::CLabel*>("m_pLogoLabel");
    ASSERT_NE(logo, nullptr);
    emit logo->SignalDoubleClicked();
    emit logo->SignalDoubleClicked();
    // The path already ends with a separator, so the folder names below are appended without one.
    const std::string folder = OxelGUIToolkit::GetTargetPath().toStdString();
    std::vector<std::string> calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        // Matching part of the name catches the calls of both libraries.
        if (entry.name.find("SetLogToFile") != std::string::npos)
        {
            calls.push_back(entry.name + " " + entry.args);
        }
    }
    // Order counts here: each double click sets both libraries, first with level 0 and then, on
    // the second one, with level 3.
    EXPECT_THAT(calls, ElementsAre("DAXO_SetLogToFile 0, " + folder + "log/daxosdk/, 1",
                                   "NET_UTILS_SetLogToFile 0, " + folder + "log/daxoutils/, 1",
                                   "DAXO_SetLogToFile 3, " + folder + "log/daxosdk/, 1",
                                   "NET_UTILS_SetLogToFile 3, " + folder + "log/daxoutils/, 1"));
}

TEST_F(WindowTitleTest, AClickOnTheEmailAddressOpensExactlyOneMailLink)
{
    CUrlRecorder handler;
    QDesktopServices::setUrlHandler("mailto", &handler, "Open");
    CScopeGuard unset([] { QDesktopServices::unsetUrlHandler("mailto"); });
    Tessel::CAboutDialog about;
    auto* email = about.findChild<QLabel*>("m_pEmailContent");
    // Only the release is sent, without a press before it, so the label has to open the link on
    // the release. The list of held buttons is empty because the left one has just been let go.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(email, &release);
    ASSERT_EQ(handler.urls.size(), 1);
    EXPECT_EQ(handler.urls[0].scheme(), "mailto");
    // The address is read from the label's tooltip, which keeps the test free of a second copy of
    // it.
    EXPECT_EQ(handler.urls[0].path(), email->toolTip());
}

TEST_F(WindowTitleTest, AClickOnTheHomePageOpensItAndTheEditionsLogoReplacesTheEye)
{
    CUrlRecorder handler;
    QDesktopServices::setUrlHandler("https", &handler, "Open");
    CScopeGuard unset([] { QDesktopServices::unsetUrlHandler("https"); });
    {
        Tessel::CAboutDialog about;
        const QPixmap eye(":/Tessel/Title/Images/System/Title/EyeAbout.png");
        // Two empty images compare as equal, so without this check a picture that fails to load
        // could hide behind an empty label.
        ASSERT_FALSE(eye.isNull());
        EXPECT_EQ(about.findChild<QLabel*>("m_pLogoLabel")->pixmap(Qt::ReturnByValue).toImage(), eye.toImage());
        auto* homePage = about.findChild<QLabel*>("m_pHomePageContent");
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(homePage, &release);
        ASSERT_EQ(handler.urls.size(), 1);
        EXPECT_EQ(handler.urls[0], QUrl(homePage->toolTip()));
        // Neither the managed-device row nor the new-version button is ever shown.
        about.show();
        for (const char* hidden : {"m_pManageDeviceLabel", "m_pManageDeviceNumLabel", "m_pVersionBtn"})
        {
            EXPECT_FALSE(about.findChild<QWidget*>(hidden)->isVisible()) << hidden;
        }
    }
    // The about dialog's logo is custom value 3, separate from value 2 for the title bar.
    Custom()->SetCustomValue(3, PngOf(Qt::blue, QSize(9, 4)));
    Tessel::CAboutDialog edition;
    EXPECT_EQ(edition.findChild<QLabel*>("m_pLogoLabel")->pixmap(Qt::ReturnByValue).size(), QSize(9, 4));
    // As in the title bar, unreadable data leaves the label empty instead of bringing the eye
    // back.
    Custom()->SetCustomValue(3, QByteArray("no picture"));
    Tessel::CAboutDialog unreadable;
    EXPECT_TRUE(unreadable.findChild<QLabel*>("m_pLogoLabel")->pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(WindowTitleTest, TheQuitQuestionCanBeReplacedAndItsTitleStays)
{
    tessel::CQuitDialog quit;
    EXPECT_EQ(quit.GetTitle(), "Exit");
    EXPECT_EQ(quit.findChild<QLabel*>("label")->text(), "Are you sure you want to exit?");
    quit.SetContentText("Close now?");
    EXPECT_EQ(quit.findChild<QLabel*>("label")->text(), "Close now?");
    // Has to be queued before exec(), which would otherwise wait for an operator.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    // 1 is QDialog::Accepted, the result of the confirmed question.
    EXPECT_EQ(quit.exec(), 1);
    EXPECT_EQ(quit.GetTitle(), "Exit");
}
} // namespace
} // namespace tessel::test

#include "WindowTitleTest.moc"
