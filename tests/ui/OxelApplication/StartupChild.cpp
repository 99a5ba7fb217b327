// The client's whole run in a process of its own: the test executable starts itself with a scenario and an
// application folder, scripts the operator's answers, runs the client's main and leaves what it saw in the
// folder ("log.txt", "journal.txt", "shown.txt"). Without a scenario it runs the tests.

#include "tests/ui/OxelApplication/StartupChild.h"

#include "controller/Plugin/NetworkDataHub.h"
#include "logical/Common/AlarmHostTranslation.h"
#include "ui/MainWindow/MainWindow.h"
#include "ui/OxelApplication/OxelApplication.h"

#include "tests/support/LogCapture.h"

#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/SplashScreen.h>
#include <QtSingleApplication/QtSingleApplication.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>

#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <string>

// app/main.cpp, compiled for this executable under another name.
int TesselClientMain(int argc, char** argv);

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

namespace
{
using namespace tessel::test::startup;

std::string g_folder;

void WriteLines(const std::string& name, const std::vector<std::string>& lines)
{
    std::ofstream out(g_folder + name);
    for (const std::string& line : lines)
    {
        out << line << '\n';
    }
}

void Register(QDialog& dialog)
{
    dialog.findChild<QLineEdit*>("m_pEditUserName")->setText(QString::fromLatin1(kUserName));
    dialog.findChild<QLineEdit*>("pPassword")->setText(QString::fromLatin1(kPassword));
    dialog.findChild<QLineEdit*>("pVerPassword")->setText(QString::fromLatin1(kPassword));
}

void RegisterWithAutoLogin(QDialog& dialog)
{
    Register(dialog);
    dialog.findChild<QCheckBox*>("m_pChkAutoLogin")->setChecked(true);
}

void SaveScreen(const QString& name)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr)
    {
        screen->grabWindow(0).save(QString::fromStdString(g_folder) + name);
    }
}

// What the application object set up for the whole process: its font, its plug-in folder and what closing the last
// window does.
void RecordApplicationSettings()
{
    const QFont font = QApplication::font();
    Journal::Record("Test.Font", font.family().toStdString(), font.pointSize(), font.kerning() ? 1 : 0,
                    static_cast<int>(font.styleHint()), static_cast<int>(font.styleStrategy()));
    const QString plugins = QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
    Journal::Record("Test.Shell", QCoreApplication::libraryPaths().contains(plugins) ? 1 : 0,
                    QGuiApplication::quitOnLastWindowClosed() ? 1 : 0);
}

// Watches the run from the application's own event processing: the splash while the start-up waits, then
// the main window once it is on the screen, which it checks and closes.
void WatchTheRun()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    // Shared with the slot: a run that ends before the main window leaves nothing behind.
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    QObject::connect(timer, &QTimer::timeout,
                     [timer, elapsed]()
                     {
                         static bool splashSaved = false;
                         for (QWidget* widget : QApplication::topLevelWidgets())
                         {
                             auto* splash = qobject_cast<OxelGUIToolkit::CSplashScreen*>(widget);
                             if (!splashSaved && splash != nullptr && splash->isVisible() &&
                                 splash->windowHandle() != nullptr && splash->windowHandle()->isExposed())
                             {
                                 splashSaved = true;
                                 SaveScreen("splash.png");
                             }
                             auto* window = qobject_cast<Tessel::CMainWindow*>(widget);
                             if (window == nullptr || !window->isVisible() || window->windowHandle() == nullptr ||
                                 !window->windowHandle()->isExposed())
                             {
                                 continue;
                             }
                             timer->stop();
                             auto* application = static_cast<Tessel::COxelApplication*>(QCoreApplication::instance());
                             Journal::Record("Test.MainWindowShown",
                                             QGuiApplication::overrideCursor() == nullptr ? 0 : 1);
                             RecordApplicationSettings();
                             application->InitPlugin();
                             // Empty until the start-up has filled the alarm texts.
                             Journal::Record("Test.AlarmTexts", tessel::g_struAlarmHostTranslation.m_strAreaAlarm);
                             QObject::connect(OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current(),
                                              &QObject::destroyed, []() { Journal::Record("Test.FacadeDestroyed"); });
                             QObject::connect(application->findChild<tessel::CNetworkDataHub*>(), &QObject::destroyed,
                                              []() { Journal::Record("Test.DataHubDestroyed"); });
                             // After the application's own slot: a second shut-down must stop nothing again.
                             QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                                              [application]()
                                              {
                                                  Journal::Record("Test.SecondUnInit");
                                                  application->UnInit();
                                              });
                             SaveScreen("main.png");
                             // The operator confirms the quit question.
                             OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
                             window->close();
                             return;
                         }
                         if (elapsed->elapsed() > 90000)
                         {
                             // Asked on every tick from then on: an exit asked while the start-up still runs
                             // its own loops, before the application's, would be lost and the run would never end.
                             static bool recorded = false;
                             if (!recorded)
                             {
                                 recorded = true;
                                 Journal::Record("Test.NoMainWindow");
                             }
                             QCoreApplication::exit(0);
                         }
                     });
    timer->start(50);
}

void Script(const std::string& scenario)
{
    if (scenario == kGolden || scenario == kFirstStartWithAutoLogin)
    {
        OxelGUIToolkitSim::PushAction(scenario == kGolden ? Register : RegisterWithAutoLogin);
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        qAddPreRoutine(WatchTheRun);
    }
    else if (scenario == kLaterStart)
    {
        // A window that should not come ends the run at once.
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Cancel);
        qAddPreRoutine(WatchTheRun);
    }
    else if (scenario == kSecondInstance)
    {
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    }
    else if (scenario == kSmallScreen || scenario == kLoginCancelled)
    {
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    }
    else if (scenario == kDeviceLibraryRefuses)
    {
        DaxoSim::Fail(DaxoSim::Call::Init);
        // The message that says why the client ends.
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    }
    else if (scenario == kDatabaseFails)
    {
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
    }
}

int RunClient(const std::string& scenario, int argc, char** argv)
{
    OxelGUIToolkit::SetTargetPath(QString::fromStdString(g_folder));
    Script(scenario);
    int result = 0;
    {
        tessel::test::CLogCapture capture;
        result = TesselClientMain(argc, argv);
        std::vector<std::string> lines;
        for (const tessel::test::LogLine& line : capture.Lines())
        {
            lines.push_back(line.level + "|" + line.category + "|" + line.message);
        }
        WriteLines(kLogFile, lines);
    }
    std::vector<std::string> journal;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        journal.push_back(entry.name + "|" + entry.args);
    }
    WriteLines(kJournalFile, journal);
    std::vector<std::string> shown;
    for (const OxelGUIToolkitSim::Shown& item : OxelGUIToolkitSim::ShownItems())
    {
        // One line per item: line breaks of a text are written as "\\n".
        QString text = item.text;
        text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        shown.push_back(std::to_string(static_cast<int>(item.kind)) + "|" + item.title.toStdString() + "|" +
                        text.toStdString());
    }
    WriteLines(kShownFile, shown);
    return result;
}

// Holds the single-instance lock of the client's id until the release file appears.
int HoldTheLock(int argc, char** argv)
{
    SharedTools::QtSingleApplication application(QString::fromLatin1(kApplicationId), argc, argv);
    if (application.isRunning(-1))
    {
        return 2;
    }
    QFile(QString::fromStdString(g_folder + kHolderReadyFile)).open(QIODevice::WriteOnly);
    QElapsedTimer elapsed;
    elapsed.start();
    while (!QFile::exists(QString::fromStdString(g_folder + kHolderReleaseFile)) && elapsed.elapsed() < 120000)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return 0;
}

bool TakeOption(const std::string& argument, const char* name, std::string& value)
{
    const std::string prefix = std::string("--") + name + "=";
    if (argument.compare(0, prefix.size(), prefix) != 0)
    {
        return false;
    }
    value = argument.substr(prefix.size());
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    std::string scenario;
    for (int i = 1; i < argc; ++i)
    {
        TakeOption(argv[i], "scenario", scenario);
        TakeOption(argv[i], "folder", g_folder);
    }
    if (scenario.empty())
    {
        ::testing::InitGoogleMock(&argc, argv);
        return RUN_ALL_TESTS();
    }
    // The client sees only its own name as argument.
    int clientArgc = 1;
    if (scenario == kHolder)
    {
        return HoldTheLock(clientArgc, argv);
    }
    return RunClient(scenario, clientArgc, argv);
}
