// The built client on a fresh folder, logged in on an X server that then goes away: it ends with the window
// system's status and its log closed, without a crash on its way out.

#include "tests/support/RealClient.h"
#include "tests/support/Wait.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>

namespace
{
// The X server of the display the test runs on, as the script that started it names it.
pid_t ServerOfDisplay()
{
    return static_cast<pid_t>(qEnvironmentVariableIntValue("TESSEL_XVFB_PID"));
}

class XServerGoneClientTest : public tessel::test::real::CRealClientTest
{
protected:
    void SetUp() override
    {
        MakeFolder("/tmp/tessel_xgone_XXXXXX");
        // The window system's status for a lost display.
        m_expectedExit = 1;
    }
};

TEST_F(XServerGoneClientTest, TheClientEndsWithTheWindowSystemsStatusAndNoCrash)
{
    ASSERT_TRUE(StartAndRegister(QStringLiteral("Admin#2024x"), QProcess::MergedChannels));
    const pid_t server = ServerOfDisplay();
    ASSERT_GT(server, 0);
    ASSERT_EQ(::kill(server, SIGTERM), 0);
    ASSERT_TRUE(m_client.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(m_client.readAll());
    EXPECT_TRUE(output.contains("The X11 connection broke")) << output.toStdString();
    EXPECT_FALSE(output.contains("AddressSanitizer")) << output.toStdString();
    EXPECT_EQ(m_client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_client.exitCode(), 1);
    QFile log(QString::fromStdString((m_folder / "log" / "client.log").string()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("The connection to the X server broke; the client ends."));
}
} // namespace
