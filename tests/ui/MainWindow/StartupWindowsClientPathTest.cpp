// What an operator sees between the login and the main window, on a fresh application folder with the demo site
// and on its second start. A window shown before the main window (a start-up notice) does not come and go again
// before it, and one that the client places itself appears where it stays: shown first and moved after, it flashes
// blank at the screen's top-left corner. The client runs in a process of its own (this executable with --folder),
// which notes what it saw.

#include "ui/MainWindow/MainWindow.h"

#include "tests/support/ClientPath.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSplashScreen>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace tessel::test::ClientPath;

// Windows that belong before the main window: the splash screen, and the login, the registration and their
// questions, which the operator answers before anything else.
bool BelongsBeforeTheMainWindow(const QWidget* window)
{
    return qobject_cast<const QSplashScreen*>(window) != nullptr || window->inherits("CBaseWnd") ||
           window->inherits("OxelGUIToolkit::CWarningDlg") || window->inherits("QTipLabel");
}

std::string Describe(const QWidget* window)
{
    std::ostringstream text;
    text << window->metaObject()->className() << " \"" << window->windowTitle().toStdString() << "\" #"
         << window->objectName().toStdString() << " " << window->width() << "x" << window->height();
    return text.str();
}

// The widget whose window this is, if any.
QWidget* WidgetOf(const QWindow* window)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (widget->windowHandle() == window)
        {
            return widget;
        }
    }
    return nullptr;
}

// Windows the window manager does not place: where the client shows them is where they appear.
bool PlacedByTheClient(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->windowFlags().testFlag(Qt::X11BypassWindowManagerHint) || type == Qt::Popup || type == Qt::ToolTip ||
           type == Qt::SplashScreen;
}

// Notes each window shown before the main window that comes and goes before it, and each one the client moves after
// showing it (it appears first where it was shown).
class CEarlyWindowWatch : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType())
        {
            return false;
        }
        auto* window = static_cast<QWindow*>(watched);
        if (window->parent() != nullptr)
        {
            return false;
        }
        if (event->type() == QEvent::Show && !m_bMainShown)
        {
            QWidget* widget = WidgetOf(window);
            if (widget == nullptr)
            {
                return false;
            }
            if (qobject_cast<Tessel::CMainWindow*>(widget) != nullptr)
            {
                m_bMainShown = true;
                for (const std::string& line : m_lines)
                {
                    Note(line);
                }
                Note("main window shown");
                return false;
            }
            if (!BelongsBeforeTheMainWindow(widget))
            {
                m_shown.push_back({window, window->geometry(), Describe(widget), PlacedByTheClient(widget), false});
            }
            return false;
        }
        for (Shown& shown : m_shown)
        {
            if (shown.window != window || shown.moved)
            {
                continue;
            }
            if (event->type() == QEvent::Hide && !m_bMainShown)
            {
                m_lines.push_back("early gone " + shown.text);
            }
            else if ((event->type() == QEvent::Move || event->type() == QEvent::Expose) && shown.byClient &&
                     window->isVisible() && window->position() != shown.at.topLeft())
            {
                shown.moved = true;
                const std::string line = "early moved " + shown.text + " from " + std::to_string(shown.at.x()) + "," +
                                         std::to_string(shown.at.y()) + " to " + std::to_string(window->x()) + "," +
                                         std::to_string(window->y());
                if (m_bMainShown)
                {
                    Note(line);
                }
                else
                {
                    m_lines.push_back(line);
                }
            }
        }
        return false;
    }

private:
    struct Shown
    {
        QPointer<QWindow> window;
        QRect at;
        std::string text;
        bool byClient;
        bool moved;
    };
    bool m_bMainShown = false;
    std::vector<Shown> m_shown;
    std::vector<std::string> m_lines;
};

void WatchTheStart()
{
    QCoreApplication::instance()->installEventFilter(new CEarlyWindowWatch(QCoreApplication::instance()));
    // Once the main window is up and has painted, the start is over: the client ends as File, Exit ends it.
    EveryTick(
        [](QTimer* timer, int& step, int ticks)
        {
            static int shownAt = 0;
            Tessel::CMainWindow* window = ShownMainWindow();
            if (window == nullptr)
            {
                return;
            }
            if (step == 0)
            {
                shownAt = ticks;
                ++step;
                return;
            }
            // A few seconds of the running client: what its start still shows late comes in them.
            if (ticks - shownAt < 60)
            {
                return;
            }
            Note("done");
            timer->stop();
            QCoreApplication::exit(0);
        });
}

std::vector<std::string> EarlyWindows(const std::string& result, bool& done, bool& mainShown)
{
    std::vector<std::string> early;
    std::istringstream in(result);
    std::string line;
    done = false;
    mainShown = false;
    while (std::getline(in, line))
    {
        if (line.rfind("early ", 0) == 0)
        {
            early.push_back(line);
        }
        done = done || line == "done";
        mainShown = mainShown || line == "main window shown";
    }
    return early;
}

TEST(StartupWindowsClientPathTest, WindowsShownBeforeTheMainWindowStayAndAppearWhereTheyStayAtBothStarts)
{
    ChildRun run;
    RunInFreshFolder("/tmp/tessel_startupwindows_XXXXXX", run);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(run.ended);
    bool done = false;
    bool mainShown = false;
    EXPECT_THAT(EarlyWindows(run.result, done, mainShown), ::testing::IsEmpty()) << run.result;
    EXPECT_TRUE(done) << run.result;
    EXPECT_TRUE(mainShown) << run.result;

    // The second start logs in to the folder the first one made, with its devices and saved windows.
    RunAgain(run);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(run.ended);
    EXPECT_THAT(EarlyWindows(run.result, done, mainShown), ::testing::IsEmpty()) << run.result;
    EXPECT_TRUE(done) << run.result;
    EXPECT_TRUE(mainShown) << run.result;
    std::filesystem::remove_all(run.folder);
}
} // namespace

int main(int argc, char** argv)
{
    return tessel::test::ClientPath::Main(argc, argv, WatchTheStart);
}
