// The stream server controller against a program of the test's own that owns "Tessel-shared".

#include "ui/OxelApplication/WebServer/StreamServer.h"

#include "tests/support/ScopeGuard.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSharedMemory>

#include <gtest/gtest.h>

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

TEST(StreamServerTest, StartsReadsPortAndEndsTheProgram)
{
    const PortCase cases[] = {{"8000", 0}, {"19999", 0}, {"20000", 20000}, {"45123", 45123}};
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
