// A second process for the single-instance tests: <mode> <id> [message].
//   probe: exit status 1 when another instance holds the id, 0 when this one took it;
//   send:  exit status 0 when the message reached the holder;
//   crash: takes the id and ends at once without releasing anything, as a crashed run does.

#include <QtSingleApplication/QtSingleApplication.h>

#include <cstdlib>
#include <unistd.h>

// Qt 5's offscreen platform never frees its screen at exit; that is not ours to mend.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\nleak:QPlatformScreen\n";
}

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    const QString message = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    SharedTools::QtSingleApplication app(id, argc, argv);
    if (mode == "probe")
    {
        return app.isRunning(-1) ? 1 : 0;
    }
    if (mode == "send")
    {
        return app.sendMessage(message, 30000) ? 0 : 1;
    }
    if (mode == "crash")
    {
        if (app.isRunning(-1))
        {
            return 1;
        }
        ::_exit(3);
    }
    return 2;
}
