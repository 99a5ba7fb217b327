// A new operator's path to the log search in the running client, on a fresh application folder with the demo
// site: register, open "Log Search" from the Tools menu, search the client logs, then the remote log of
// "Lobby NVR", and open the filter panel. The client runs in a process of its own (this executable with
// --folder), which leaves what it saw and a screenshot in the folder.

#include "ui/LocalLog/LocalLogWidget.h"
#include "ui/MainWindow/MainWindow.h"
#include "ui/Public/PublicWidget/FilterWidgetEx.h"
#include "ui/Public/PublicWidget/MutiPageWidget.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"

#include "tests/support/Wait.h"

#include <OxelGUIToolkit/DateTimeEdit.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Sim.h>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeView>

#include <gmock/gmock.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// app/main.cpp, compiled for this executable under another name.
int TesselClientMain(int argc, char** argv);

extern char** environ;

namespace
{
namespace fs = std::filesystem;

constexpr char kResultFile[] = "result.txt";
constexpr char kShotFile[] = "log-search.png";
std::string g_folder;
std::vector<std::string> g_result;

void Note(const std::string& line)
{
    g_result.push_back(line);
    std::ofstream out(g_folder + kResultFile);
    for (const std::string& text : g_result)
    {
        out << text << '\n';
    }
}

Tessel::CMainWindow* ShownMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        auto* window = qobject_cast<Tessel::CMainWindow*>(widget);
        if (window != nullptr && window->isVisible() && window->windowHandle() != nullptr &&
            window->windowHandle()->isExposed())
        {
            return window;
        }
    }
    return nullptr;
}

QAction* LogSearchEntry(Tessel::CMainWindow& window)
{
    for (QAction* action : window.findChildren<QAction*>())
    {
        if (action->property("Tessel-FrameID").toString() == "LocalLog")
        {
            return action;
        }
    }
    return nullptr;
}

Tessel::CLocalLogWidget* ShownPage(Tessel::CMainWindow* window)
{
    if (window == nullptr)
    {
        return nullptr;
    }
    for (auto* page : window->findChildren<Tessel::CLocalLogWidget*>())
    {
        if (page->isVisible())
        {
            return page;
        }
    }
    return nullptr;
}

template <class T> T* Child(QWidget& page, const char* name)
{
    return page.findChild<T*>(QString::fromLatin1(name));
}

int Rows(QWidget& page, const char* list)
{
    return Child<Tessel::CMutiPageWidgetEx>(page, list)->GetPageWidget()->GetTotalNum();
}

void ClickSearch(QWidget& page)
{
    QTest::mouseClick(Child<QPushButton>(page, "pSearchBtn"), Qt::LeftButton);
}

bool ChooseDevice(QWidget& page, const QString& name)
{
    auto* tree = Child<QTreeView>(page, "m_pServerView");
    QAbstractItemModel* model = tree->model();
    if (model == nullptr || model->rowCount() == 0)
    {
        return false;
    }
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
    {
        return false;
    }
    tree->scrollTo(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(found.first()).center());
    return tree->currentIndex() == found.first();
}

void Fail(QTimer* timer, const std::string& why)
{
    Note(why);
    timer->stop();
    QCoreApplication::exit(3);
}

// The operator's steps, one per tick of the application's own event processing.
void WalkThePath()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    auto* step = new int(0);
    auto* ticks = new int(0);
    QObject::connect(
        timer, &QTimer::timeout,
        [timer, step, ticks]()
        {
            if (++*ticks > 2400)
            {
                Fail(timer, "timed out at step " + std::to_string(*step));
                return;
            }
            Tessel::CMainWindow* window = ShownMainWindow();
            Tessel::CLocalLogWidget* page = ShownPage(window);
            switch (*step)
            {
            case 0:
                if (window != nullptr)
                {
                    QAction* entry = LogSearchEntry(*window);
                    if (entry == nullptr)
                    {
                        Fail(timer, "no Log Search entry");
                        return;
                    }
                    Note("entry " + entry->text().toStdString());
                    ++*step;
                    QTimer::singleShot(0, entry, &QAction::trigger);
                }
                return;
            case 1:
                if (page != nullptr)
                {
                    ClickSearch(*page);
                    ++*step;
                }
                return;
            case 2:
                if (Rows(*page, "pClientLogWidget") > 0)
                {
                    Note("client rows");
                    QTest::mouseClick(Child<QRadioButton>(*page, "m_pServer"), Qt::LeftButton);
                    // Three days back, so that the demo device has logs in the range at any hour.
                    const QDate today = QDate::currentDate();
                    Child<OxelGUIToolkit::CDateTimeEdit>(*page, "pStartTime")
                        ->setDateTime(QDateTime(today.addDays(-3), QTime(0, 0)));
                    ++*step;
                }
                return;
            case 3:
                if (ChooseDevice(*page, QStringLiteral("Lobby NVR")))
                {
                    ClickSearch(*page);
                    ++*step;
                }
                return;
            case 4:
                if (Rows(*page, "pDeviceLogWidget") > 0)
                {
                    Note("device rows " + Child<QLabel>(*page, "m_pLblInfo")->text().toStdString());
                    QTest::mouseClick(Child<QPushButton>(*page, "pFilterBtn"), Qt::LeftButton);
                    ++*step;
                }
                return;
            case 5:
                if (Child<Tessel::CMutiPageWidgetEx>(*page, "pDeviceLogWidget")->GetFilterWidget()->isVisible())
                {
                    Note("filter panel");
                    QTest::qWait(300);
                    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(g_folder + kShotFile));
                    ++*step;
                }
                return;
            default:
                timer->stop();
                OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
                window->close();
                return;
            }
        });
    timer->start(50);
}

void Register(QDialog& dialog)
{
    dialog.findChild<QLineEdit*>("m_pEditUserName")->setText("chief");
    dialog.findChild<QLineEdit*>("pPassword")->setText("Chief#2024");
    dialog.findChild<QLineEdit*>("pVerPassword")->setText("Chief#2024");
}

int RunClient(char* program)
{
    OxelGUIToolkit::SetTargetPath(QString::fromStdString(g_folder));
    OxelGUIToolkitSim::PushAction(Register);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    qAddPreRoutine(WalkThePath);
    char* argv[] = {program, nullptr};
    return TesselClientMain(1, argv);
}

TEST(LogSearchClientPathTest, ANewOperatorSearchesClientLogsThenTheLobbyNvrAndOpensTheFilter)
{
    char pattern[] = "/tmp/tessel_logsearch_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder(pattern);
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path() / ".." / "bin";
    for (const char* name : {"Plugin.xml", "SimSite.xml", "SimDevicePlugin.so", "SimQueltPlugin.so", "ModulePlugin.so",
                             "checkport.bat", "maintain", "plugins"})
    {
        ASSERT_TRUE(fs::exists(bin / name)) << name;
        fs::copy(bin / name, folder / name, fs::copy_options::recursive);
    }
    fs::create_directories(folder / "runtime");
    fs::permissions(folder / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directories(folder / "config");

    // The client's private folders for the single-instance lock and the settings store, in this process's
    // environment, which the child inherits.
    ASSERT_EQ(setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1), 0);
    ASSERT_EQ(setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1), 0);
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string folderArgument = "--folder=" + folder.string() + "/";
    char* argv[] = {self.data(), folderArgument.data(), nullptr};
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, argv[0], nullptr, nullptr, argv, environ), 0);
    int status = 0;
    const bool ended =
        tessel::test::WaitFor([&]() { return waitpid(child, &status, WNOHANG) == child; }, std::chrono::seconds(150));
    if (!ended)
    {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    std::ifstream in(folder / kResultFile);
    const std::string result((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(ended);
    EXPECT_EQ(result, "entry Log Search\n"
                      "client rows\n"
                      "device rows Device Log Lists\n"
                      "filter panel\n");
    const QImage shot(QString::fromStdString((folder / kShotFile).string()));
    EXPECT_FALSE(shot.isNull());
    // TESSEL_TEST_SHOTS names a folder that keeps the screenshot for a person to look at.
    if (const char* keep = std::getenv("TESSEL_TEST_SHOTS"); keep != nullptr && !shot.isNull())
    {
        shot.save(QString::fromLocal8Bit(keep) + "/" + kShotFile);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument.rfind("--folder=", 0) == 0)
        {
            g_folder = argument.substr(9);
            return RunClient(argv[0]);
        }
    }
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
