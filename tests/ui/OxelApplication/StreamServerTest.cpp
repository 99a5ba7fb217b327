// The stream server controller against a program of the test's own that owns "Tessel-shared".

#include "ui/OxelApplication/WebServer/StreamServer.h"

#include "tests/support/OwnTemporaryFolder.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSharedMemory>

#include <OxelGUIToolkit/Sim.h>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tessel::test
{
namespace
{
QString StandIn()
{
    return QCoreApplication::applicationDirPath() + "/tessel_test_streamserver_standin";
}

// A segment left by an earlier run that crashed goes when its last user detaches.
void DropStaleSegment()
{
    QSharedMemory stale(QStringLiteral("Tessel-shared"));
    if (stale.attach())
    {
        stale.detach();
    }
}

struct PortCase
{
    const char* published;
    unsigned int reported;
};

// One test for everything that runs the program: the program has one segment name, so its cases run in turn.
TEST(StreamServerTest, StartsReadsPortAndEndsTheProgram)
{
    // The segment's key lives in the temporary folder: a folder of this run's own keeps it apart from clients and
    // other runs on the machine, and the program it starts inherits the folder.
    const COwnTemporaryFolder temporary;
    ASSERT_TRUE(temporary.isValid());
    const PortCase cases[] = {{"8000", 0}, {"19999", 0}, {"20000", 20000}, {"45123", 45123}};
    qunsetenv("TESSEL_STANDIN_MODE");
    for (const PortCase& c : cases)
    {
        SCOPED_TRACE(c.published);
        DropStaleSegment();
        qputenv("TESSEL_STANDIN_PORT", c.published);
        StreamServer server;
        // A failed assertion still asks the program to end.
        CScopeGuard quit([&server] { server.Quit(); });
        ASSERT_TRUE(server.Start(StandIn()));
        EXPECT_TRUE(server.IsStarted());
        EXPECT_TRUE(server.IsExist());
        EXPECT_EQ(server.GetPort(), c.reported);
        // Started already: nothing more is launched.
        EXPECT_FALSE(server.Start(StandIn()));

        EXPECT_TRUE(server.Quit());
        EXPECT_FALSE(server.IsStarted());
        EXPECT_FALSE(server.IsExist());
        // Stopped: the segment is not touched again.
        EXPECT_TRUE(server.Quit());
    }
    qunsetenv("TESSEL_STANDIN_PORT");

    // A program that never says it is ready: the wait runs out and Start says so, yet Quit still ends it.
    {
        SCOPED_TRACE("silent");
        DropStaleSegment();
        qputenv("TESSEL_STANDIN_MODE", "silent");
        StreamServer server;
        CScopeGuard quit([&server] { server.Quit(); });
        // The start's 300 passes run out all the same with waits of a millisecond instead of 50.
        OxelGUIToolkitSim::SetLongestWait(1);
        CScopeGuard uncap([] { OxelGUIToolkitSim::SetLongestWait(0); });
        EXPECT_FALSE(server.Start(StandIn()));
        OxelGUIToolkitSim::SetLongestWait(0);
        EXPECT_TRUE(server.IsStarted());
        // On a loaded machine the program may not have made its segment yet when the start's wait runs out, and
        // a program without one cannot be asked to end.
        ASSERT_TRUE(WaitFor([&server] { return server.IsExist(); }));
        EXPECT_TRUE(server.Quit());
        EXPECT_FALSE(server.IsExist());
    }

    // A program that outlives the exit wait: Quit says so and counts the controller stopped.
    {
        SCOPED_TRACE("stubborn");
        DropStaleSegment();
        const QString release = QDir::temp().filePath(QStringLiteral("tessel-standin-release-%1").arg(getpid()));
        QFile::remove(release);
        qputenv("TESSEL_STANDIN_MODE", "stubborn");
        qputenv("TESSEL_STANDIN_RELEASE", release.toLocal8Bit());
        StreamServer server;
        // Lets the program end on every way out.
        CScopeGuard end(
            [&release, &server]
            {
                QFile(release).open(QIODevice::WriteOnly);
                WaitFor([&server] { return !server.IsExist(); });
                QFile::remove(release);
            });
        EXPECT_TRUE(server.Start(StandIn()));
        // The exit wait's passes run out with waits of a millisecond: the program outlives them as it would 15 s.
        OxelGUIToolkitSim::SetLongestWait(1);
        CScopeGuard uncap([] { OxelGUIToolkitSim::SetLongestWait(0); });
        EXPECT_FALSE(server.Quit());
        OxelGUIToolkitSim::SetLongestWait(0);
        EXPECT_FALSE(server.IsStarted());
        EXPECT_TRUE(server.IsExist());
    }
    qunsetenv("TESSEL_STANDIN_MODE");
    qunsetenv("TESSEL_STANDIN_RELEASE");
}

TEST(StreamServerTest, MissingProgramOrNullPathDoesNotStart)
{
    StreamServer server;
    EXPECT_FALSE(server.Start(QString()));
    EXPECT_FALSE(server.Start(QCoreApplication::applicationDirPath() + "/StreamServer/StreamServerApp.exe"));
    EXPECT_FALSE(server.IsStarted());
    EXPECT_TRUE(server.Quit());
}
} // namespace
} // namespace tessel::test
