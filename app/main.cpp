// Entry point of the client: the application object, the logger, the start-up, the main window and the event
// loop. 0 after a normal run, -1 after a failed start-up.

#include "app/StartupProbe.h"
#include "ui/MainWindow/MainWindow.h"
#include "ui/OxelApplication/OxelApplication.h"
#include "ui/resources/icons/SharedPictures.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/DumpUtil.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>
#include <Vistrel/ClientConfigManager.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
const rlim_t kOpenFileLimit = 2048;

// Raised only: lowering a higher limit, or the hard limit at all, could not be undone by this process.
void RaiseOpenFileLimit()
{
    struct rlimit limit
    {
    };
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= kOpenFileLimit)
    {
        return;
    }
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? kOpenFileLimit : std::min(kOpenFileLimit, limit.rlim_max);
    (void)setrlimit(RLIMIT_NOFILE, &limit);
}

QtMessageHandler g_previousMessageHandler = nullptr;

// When the X server goes away, the window system says so and calls exit() from inside the event loop. Objects
// kept until exit would then tear down windows the window system no longer has and crash the client on its way
// out: it ends here instead, its log closed, with the status the window system gives.
void EndOnLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_previousMessageHandler != nullptr)
    {
        g_previousMessageHandler(type, context, message);
    }
    else
    {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke")))
    {
        TLOG_ERROR("Startup", "The connection to the X server broke; the client ends.");
        Tamber::CSingleton<Tamber::details::CLog>::Instance()->UninitLog();
        std::fflush(nullptr);
        std::_Exit(1);
    }
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // Icons then draw the 2x pictures that the .qrc files list beside the 1x ones on high-density screens.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    int result = 0;
    {
        Tessel::COxelApplication application(QStringLiteral("Tessel Application"), argc, argv);
        Tessel::startupprobe::InstallFromEnvironment();
        // The logo for the window manager's title bars and task bar.
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/Tessel/Title/Images/System/Title/EyeAbout.png")));
        // Pictures of modules without resources of their own (the record schedule's and the accounts' tiles).
        Tessel::InitSharedPictures();

        struct sigaction ignore
        {
        };
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ignore.sa_flags = 0;
        if (sigaction(SIGPIPE, &ignore, nullptr) == -1)
        {
            perror("failed to ignore SIGPIPE: sigaction");
            exit(1);
        }

        // The application folder, where every other file of the client lies too.
        const QString logConfig = OxelGUIToolkit::GetTargetPathFile(QStringLiteral("client.log4cxx.properties"));
        Tamber::CSingleton<Tamber::details::CLog>::Instance()->InitLog(logConfig.toUtf8().toStdString());
        RaiseOpenFileLimit();
        g_previousMessageHandler = qInstallMessageHandler(EndOnLostDisplay);

        if (application.Init())
        {
            Tamber::DumpUtil::SetDumpParam(
                OxelGUIToolkit::CUiSingleton<Vistrel::CClientConfigManager>::Instance()->IsMiniDumpWithHeap());
            Tessel::CMainWindow mainWindow(nullptr);
            mainWindow.show();
            mainWindow.InitTabOnceAfterShow();
            application.StartListenAlarm();
            (void)QApplication::exec();
            Tamber::CSingleton<Tamber::details::CLog>::Instance()->UninitLog();
            result = 0;
        }
        else
        {
            application.UnInit();
            QCoreApplication::exit(0);
            result = -1;
        }
    }
    if (result != 0)
    {
        // A start that ended before the main window closes its log as well, after the application's last lines:
        // its rolling file must not be left to the logging library's own clean-up at exit.
        Tamber::CSingleton<Tamber::details::CLog>::Instance()->UninitLog();
    }
    return result;
}
