#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <QtSingleApplication/QtLocalPeer.h>
#include <QtSingleApplication/QtSingleApplication.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

// Qt 5's offscreen platform never frees its screen at exit; that is not ours to mend.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\nleak:QPlatformScreen\n";
}

namespace
{
const char kId[] = "Tessel Application";

// Each test has its own per-user runtime folder, which the helper processes inherit.
class QtSingleApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", m_oldRuntime); }

    SharedTools::QtSingleApplication& App()
    {
        if (!m_app)
        {
            m_app = std::make_unique<SharedTools::QtSingleApplication>(kId, m_argc, m_argv);
        }
        return *m_app;
    }
    void DropApp() { m_app.reset(); }

    // Beside the test executable; found also while no application object exists.
    static QString HelperPath()
    {
        return QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath() + "/tessel_single_instance_helper";
    }

    // Runs the helper to its end; its exit status, or -1 when it did not finish normally in time.
    static int RunHelper(const QStringList& arguments)
    {
        QProcess helper;
        helper.setProcessChannelMode(QProcess::ForwardedChannels);
        helper.start(HelperPath(), arguments);
        tessel::test::CScopeGuard kill(
            [&helper]()
            {
                if (helper.state() != QProcess::NotRunning)
                {
                    helper.kill();
                    helper.waitForFinished(30000);
                }
            });
        // Blocking: the probes need nothing of this process's event loop.
        if (!helper.waitForFinished(static_cast<int>(tessel::test::kWaitLimit.count())))
        {
            return -1;
        }
        return helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1;
    }

private:
    QTemporaryDir m_runtime;
    QByteArray m_oldRuntime;
    int m_argc = 1;
    char m_name[16] = "tessel_test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<SharedTools::QtSingleApplication> m_app;
};

TEST_F(QtSingleApplicationTest, SecondProcessOfTheSameIdSeesTheFirstRunning)
{
    EXPECT_FALSE(App().isRunning(-1));
    EXPECT_EQ(RunHelper({"probe", kId}), 1);
    // Another id is a different application.
    EXPECT_EQ(RunHelper({"probe", "Other Application"}), 0);
    // Once the first instance has ended, a new start is the first again.
    DropApp();
    EXPECT_EQ(RunHelper({"probe", kId}), 0);
}

// A lock file that cannot be used is no running instance: the reason names the file.
TEST_F(QtSingleApplicationTest, ALockFileThatCannotBeUsedIsReportedNotTakenForAnotherInstance)
{
    SharedTools::QtLocalPeer probe(nullptr, kId);
    ASSERT_TRUE(QDir().mkpath(probe.lockFilePath()));
    EXPECT_FALSE(App().isRunning(-1));
    EXPECT_TRUE(App().lockError().startsWith("cannot use the lock file " + probe.lockFilePath() + ": "))
        << App().lockError().toStdString();
    ASSERT_TRUE(QDir(probe.lockFilePath()).removeRecursively());
    EXPECT_FALSE(App().isRunning(-1));
    EXPECT_TRUE(App().lockError().isEmpty());
}

TEST_F(QtSingleApplicationTest, TheLockOfACrashedRunIsTakenOver)
{
    ASSERT_EQ(RunHelper({"crash", kId}), 3);
    SharedTools::QtLocalPeer probe(nullptr, kId);
    ASSERT_TRUE(QFile::exists(probe.lockFilePath()));

    EXPECT_FALSE(App().isRunning(-1));
    EXPECT_EQ(RunHelper({"probe", kId}), 1);
    // The server of the dead run is replaced as well, so messages reach the new instance.
    QString received;
    QObject::connect(&App(), &SharedTools::QtSingleApplication::messageReceived,
                     [&received](const QString& message, QObject*) { received = message; });
    QProcess sender;
    sender.start(HelperPath(), {"send", kId, "again"});
    tessel::test::CScopeGuard stop(
        [&sender]()
        {
            sender.kill();
            sender.waitForFinished(30000);
        });
    EXPECT_TRUE(tessel::test::WaitFor([&received]() { return received == "again"; }));
    EXPECT_TRUE(tessel::test::WaitFor([&sender]() { return sender.state() == QProcess::NotRunning; }));
    EXPECT_EQ(sender.exitCode(), 0);
}

TEST_F(QtSingleApplicationTest, MessageOfASecondProcessReachesTheFirst)
{
    ASSERT_FALSE(App().isRunning(-1));
    QStringList received;
    QObject::connect(&App(), &SharedTools::QtSingleApplication::messageReceived,
                     [&received](const QString& message, QObject*) { received << message; });
    QProcess sender;
    sender.start(HelperPath(), {"send", kId, QString::fromUtf8("open \xE2\x82\xAC file")});
    tessel::test::CScopeGuard stop(
        [&sender]()
        {
            sender.kill();
            sender.waitForFinished(30000);
        });
    ASSERT_TRUE(tessel::test::WaitFor([&sender]() { return sender.state() == QProcess::NotRunning; }));
    EXPECT_EQ(sender.exitCode(), 0);
    EXPECT_EQ(received, QStringList{QString::fromUtf8("open \xE2\x82\xAC file")});
    // The first instance itself has no one to send to.
    EXPECT_FALSE(App().sendMessage("self", 1000));
}
} // namespace
