// E-mail manager: messages with the stored settings, sent off the caller's thread, the password kept out of
// every log line and journal entry; failures told, and nothing waiting for a mail server at the end.

#include "tests/platform/DaxoUtils/SmtpTestServer.h"
#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Wait.h"

#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>
#include <Journal/Journal.h>
#include <Vistrel/EmailManager.h>
#include <Vistrel/EmailMgrDialog.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtNetwork/QTcpServer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeWidget>

#include <memory>

namespace
{
using tessel::test::CSmtpTestServer;
using tessel::test::SmtpScript;

// Both stored in the settings and searched for in the logs, so a change here carries through every
// check.
const char* const kPassword = "s3cret-pass";

// Gives each test its own manager on reset simulation state. The manager sends on another thread,
// so tests poll with WaitFor for a log line, a server state or a notice before they check results.
class EmailManagerTest : public tessel::test::CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        DaxoUtilsSim::Reset();
        // A new manager has no settings reader, and CreateEmail returns false until UseSettings
        // installs one.
        m_manager = std::make_unique<CEmailManager>();
    }
    void TearDown() override
    {
        m_manager.reset(); // waits for what it still sends
        // Counted only after the manager is gone, since a live one may rightly hold a handle, and
        // before the reset below, so that the number is what the test itself left behind.
        EXPECT_EQ(DaxoUtilsSim::OpenSmtpHandles(), 0);
        DaxoUtilsSim::Reset();
        CAppFolderTest::TearDown();
    }

    void UseSettings(const CEmailManager::EmailSettings& settings)
    {
        // The lambda keeps its own copy of the settings: callers pass temporaries that are gone by
        // the time the manager calls the reader. A later call replaces the reader, which is how
        // one test can move the same manager from server to server.
        m_manager->SetSettingsReader(
            [settings](CEmailManager::EmailSettings& out)
            {
                out = settings;
                return true;
            });
    }

    static CEmailManager::EmailSettings SettingsFor(unsigned short port)
    {
        CEmailManager::EmailSettings settings;
        settings.strServer = "127.0.0.1";
        settings.wPort = port;
        settings.strUserName = "operator";
        settings.strPassword = kPassword;
        settings.strFrom = "client@site.example";
        // Splits at the semicolons into three pieces, the middle one empty and the outer ones
        // padded with a blank. Two receivers must come out, trimmed, which is the 2 that the log
        // line, the RCPT count and the queue dialog are checked against.
        settings.strTo = " first@site.example;;third@site.example ";
        // Makes the session include the AUTH step; without it no password would reach the server
        // and the failed login below could not happen.
        settings.bServerAuth = true;
        return settings;
    }

    // Every log line and journal entry so far, none holding the password.
    void ExpectNoPasswordIn(const tessel::test::CLogCapture& log) const
    {
        for (const tessel::test::LogLine& line : log.Lines())
        {
            EXPECT_EQ(line.message.find(kPassword), std::string::npos) << line.message;
        }
        for (const Journal::Entry& entry : Journal::Entries())
        {
            EXPECT_EQ(entry.args.find(kPassword), std::string::npos) << entry.name;
        }
    }

    // True once a single line of category "Email" at exactly this level contains the text. It does
    // not count matches, so a line logged twice passes too.
    static bool Logged(const tessel::test::CLogCapture& log, const std::string& level, const std::string& text)
    {
        for (const tessel::test::LogLine& line : log.LinesAt(level))
        {
            if (line.category == "Email" && line.message.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<CEmailManager> m_manager;
};

TEST_F(EmailManagerTest, SendsWithTheStoredSettingsWithoutHoldingTheCaller)
{
    tessel::test::CLogCapture log;
    SmtpScript script;
    script.holdGreeting = true;
    CSmtpTestServer server(script);
    UseSettings(SettingsFor(server.Port()));
    const std::string picture("\xff\xd8\x00picture\x00\xff\xd9", 12);
    WriteFile("capture/Gate 1.jpg", picture);

    // The server holds its greeting, so only a send on another thread lets CreateEmail return.
    ASSERT_TRUE(m_manager->CreateEmail(nullptr, "Motion Detection Alarm", "Camera Gate 1",
                                       {QString::fromStdString(PathOf("capture/Gate 1.jpg"))}, 0, 1));
    // CreateEmail has already returned here; seeing the greeting held proves that the send really
    // started and is stalled, rather than not begun.
    ASSERT_TRUE(tessel::test::WaitFor([&] { return server.IsHoldingGreeting(); }));
    server.ReleaseGreeting();
    // The server's records are read only after this line appears, when the send is over.
    ASSERT_TRUE(tessel::test::WaitFor([&] { return Logged(log, "INFO", "E-mail sent to 2 receiver(s)"); }));

    // One session serves both receivers: an RCPT for each non-empty entry, then a single DATA.
    EXPECT_EQ(server.Verbs(), (std::vector<QByteArray>{"EHLO", "AUTH", "MAIL", "RCPT", "RCPT", "DATA", "QUIT"}));
    // The password must reach the server unchanged; it is the logs and the journal that must not
    // hold it.
    EXPECT_EQ(server.PresentedPassword(), kPassword);
    ASSERT_EQ(server.Messages().size(), 1u);
    const QByteArray message = server.Messages().front();
    EXPECT_TRUE(message.contains("Subject: Motion Detection Alarm"));
    EXPECT_TRUE(message.contains("To: first@site.example, third@site.example"));
    // The attachment carries the bare file name, without its folder, in quotes because it contains
    // a space.
    EXPECT_TRUE(message.contains("Content-Type: image/jpeg; name=\"Gate 1.jpg\""));
    // A plain search works here because the base64 text is short enough to stay on one line: 12
    // bytes give 16 characters, and the 13 bytes of the body below give 20, well under MIME's
    // limit of 76.
    EXPECT_TRUE(message.contains(QByteArray::fromStdString(picture).toBase64()));
    EXPECT_TRUE(message.contains(QByteArray("Camera Gate 1").toBase64()));
    ExpectNoPasswordIn(log);
}

// The message queue dialog lists what the manager still has to send: the message the server holds first, then
// those waiting, each with its receivers; and says when nothing waits.
TEST_F(EmailManagerTest, TheMessageQueueShowsTheMailBeingSentAndThoseWaiting)
{
    SmtpScript script;
    script.holdGreeting = true;
    CSmtpTestServer server(script);
    UseSettings(SettingsFor(server.Port()));
    CEmailMgrDialog dialog;
    // The dialog gets a plain pointer. As a local it is destroyed when the test body ends, before
    // TearDown frees the manager.
    dialog.SetEmailManager(m_manager.get());
    dialog.show();
    const auto rows = [&dialog]
    {
        // Lets pending updates reach the dialog before it is read, since the test body never
        // returns to an event loop of its own.
        QApplication::processEvents();
        std::vector<std::string> texts;
        const auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("m_pMailList"));
        // A missing or hidden list gives no rows, the same as an empty one. That is why the checks
        // on an empty queue also look at the label.
        for (int row = 0; list != nullptr && list->isVisible() && row < list->topLevelItemCount(); ++row)
        {
            const QTreeWidgetItem* item = list->topLevelItem(row);
            texts.push_back((item->text(0) + " | " + item->text(1) + " | " + item->text(2)).toStdString());
        }
        return texts;
    };
    // Found by object name, so renaming the widget in the dialog breaks this test at run time, not
    // at compile time.
    const auto* empty = dialog.findChild<QLabel*>(QStringLiteral("m_pEmptyLabel"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->text(), "No e-mail is waiting to be sent.");

    for (const char* subject : {"Motion Detection Alarm", "Video Loss Alarm", "Tamper Alarm"})
    {
        ASSERT_TRUE(m_manager->CreateEmail(nullptr, subject, "Camera Gate 1", {}, 0, 1));
    }
    // Until the first mail is stalled at the server, its row need not say "Sending" yet.
    ASSERT_TRUE(tessel::test::WaitFor([&] { return server.IsHoldingGreeting(); }));
    // Mails go out one at a time in the order they were created, so a single stalled send keeps
    // the other two at "Waiting".
    const std::vector<std::string> queued = {"Motion Detection Alarm | 2 | Sending", "Video Loss Alarm | 2 | Waiting",
                                             "Tamper Alarm | 2 | Waiting"};
    EXPECT_TRUE(tessel::test::WaitFor([&] { return rows() == queued; }));
    // Repeats the comparison because a WaitFor that runs out says only "false", while this prints
    // the rows actually shown.
    EXPECT_EQ(rows(), queued);
    EXPECT_FALSE(empty->isVisible());

    server.ReleaseGreeting();
    EXPECT_TRUE(tessel::test::WaitFor([&] { return rows().empty() && empty->isVisible(); }));
}

TEST_F(EmailManagerTest, AFailedSendIsLoggedWithoutThePassword)
{
    tessel::test::CLogCapture log;
    SmtpScript script;
    // The server accepts only this password while the settings present another, so the session
    // fails at the login.
    script.password = "another";
    CSmtpTestServer server(script);
    UseSettings(SettingsFor(server.Port()));

    ASSERT_TRUE(m_manager->CreateEmail(nullptr, "Alarm", "Body", {}, 0, 1));
    // The number is taken from the library's constant, so the check pins the cause of the failure
    // and not just that something failed.
    ASSERT_TRUE(
        tessel::test::WaitFor([&] { return Logged(log, "ERROR", "error " + std::to_string(NET_UTILS_ERROR_AUTH)); }));
    EXPECT_TRUE(server.Messages().empty());
    ExpectNoPasswordIn(log);
}

TEST_F(EmailManagerTest, SettingsItCannotUseAreRefusedAtOnce)
{
    tessel::test::CLogCapture log;
    CSmtpTestServer server;
    // Has to come before the first UseSettings, as a reader cannot be taken out again through this
    // fixture.
    EXPECT_FALSE(m_manager->CreateEmail(nullptr, "Alarm", "Body", {}, 0, 1)) << "no reader installed";

    struct Case
    {
        const char* name;
        std::function<void(CEmailManager::EmailSettings&)> change;
    };
    // " ; ;" is text but holds only blank pieces, so it names no receiver. The long password is
    // 130 + 11 = 141 characters and ends in kPassword, so the log check at the end would also
    // catch a refused password being logged.
    const Case cases[] = {
        {"no receiver", [](CEmailManager::EmailSettings& s) { s.strTo = " ; ;"; }},
        {"no server", [](CEmailManager::EmailSettings& s) { s.strServer.clear(); }},
        {"password too long",
         [](CEmailManager::EmailSettings& s) { s.strPassword = std::string(130, 'p') + kPassword; }},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        // Each case starts from usable settings and spoils one field, so the refusal can have no
        // other cause.
        CEmailManager::EmailSettings settings = SettingsFor(server.Port());
        row.change(settings);
        UseSettings(settings);
        EXPECT_FALSE(m_manager->CreateEmail(nullptr, "Alarm", "Body", {}, 0, 1));
    }
    UseSettings(SettingsFor(server.Port()));
    // The settings are good again here, which leaves the send type 5 as the only reason to refuse;
    // the other calls pass 0.
    EXPECT_FALSE(m_manager->CreateEmail(nullptr, "Alarm", "Body", {}, 5, 1)) << "unknown send type";

    // With the manager gone nothing can connect any more, so the zero below is final and not just
    // read too early.
    m_manager.reset();
    EXPECT_EQ(server.FinishedConnections(), 0);
    EXPECT_TRUE(server.Verbs().empty());
    ExpectNoPasswordIn(log);
}
} // namespace

namespace
{
// The end of the application, or of the manager itself, while a send is stalled by the server and two more wait:
// it returns before the server has said a word, and each of the three is logged with its alarm.
TEST_F(EmailManagerTest, TheEndWaitsForNoMailServerAndLogsEveryMailNotSentWithItsAlarm)
{
    // Each end takes the pointer by reference, so one can destroy the manager and the other leave
    // it alive. The quit case only raises the application's signal: directly connected slots have
    // run when the call returns, and the application lives on for the next round.
    const struct
    {
        const char* name;
        std::function<void(std::unique_ptr<CEmailManager>&)> end;
    } ends[] = {
        {"the application quits", [](std::unique_ptr<CEmailManager>&)
         { QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection); }},
        {"the manager goes", [](std::unique_ptr<CEmailManager>& manager) { manager.reset(); }},
    };
    const char* const alarms[] = {"Motion Detection Alarm", "Video Loss Alarm", "Alarm Input Alarm"};
    for (const auto& end : ends)
    {
        SCOPED_TRACE(end.name);
        tessel::test::CLogCapture log;
        SmtpScript script;
        script.holdGreeting = true;
        CSmtpTestServer server(script);
        // Every round needs a new manager, since one that has seen the end accepts no more mail.
        m_manager = std::make_unique<CEmailManager>();
        UseSettings(SettingsFor(server.Port()));
        for (const char* alarm : alarms)
        {
            ASSERT_TRUE(m_manager->CreateEmail(nullptr, alarm, "Alarm Source: Gate 1\nAlarm Detail: Door", {}, 0, 1));
        }
        ASSERT_TRUE(tessel::test::WaitFor([&] { return server.IsHoldingGreeting(); }));

        end.end(m_manager);
        // Nothing but ReleaseGreeting further down lets the greeting go, so it must still be held
        // when the end returns.
        EXPECT_TRUE(server.IsHoldingGreeting()) << "the end waited for the server";
        // The stalled mail and the two waiting ones are reported alike. The line break in the body
        // is expected as a blank, which keeps each report on one log line.
        for (const char* alarm : alarms)
        {
            EXPECT_TRUE(Logged(log, "WARN",
                               "\"" + std::string(alarm) + "\" (Alarm Source: Gate 1 Alarm Detail: Door) not sent"))
                << alarm;
        }
        // Only the quit case comes here with a manager. It must refuse new mail, and is then
        // destroyed so that both cases count open handles with no manager left.
        if (m_manager)
        {
            EXPECT_FALSE(m_manager->CreateEmail(nullptr, "Late Alarm", "Body", {}, 0, 1)) << "sent after the end";
            m_manager.reset();
        }
        // Released only now, to show that a mail already reported as not sent is not delivered
        // afterwards.
        server.ReleaseGreeting();
        EXPECT_TRUE(server.Messages().empty());
        EXPECT_EQ(DaxoUtilsSim::OpenSmtpHandles(), 0);
    }
}

// A mail that does not go out is told with its alarm and the reason, the server's own words included; a run of
// failures pops up once, and the event list holds each.
TEST_F(EmailManagerTest, AMailNotSentIsToldWithItsAlarmAndReasonOncePerRunOfFailures)
{
    // The system picks a free port for the probe, which stops listening when the block ends.
    // Connecting to that port then fails at once, with no fixed port number to collide with.
    unsigned short nobody = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        nobody = probe.serverPort();
    }
    SmtpScript refusing;
    refusing.greeting = "554 5.7.1 no service here";
    CSmtpTestServer refuser(refusing);
    CSmtpTestServer good;
    const auto events = []
    {
        std::vector<std::pair<VistrelSim::NoticeKind, QString>> shown;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            shown.emplace_back(notice.kind, notice.text);
        }
        return shown;
    };
    const auto sendTo = [this](unsigned short port, const char* alarm)
    {
        UseSettings(SettingsFor(port));
        // A failing ASSERT leaves only this lambda, which must return void for it; the test itself
        // runs on to its next WaitFor.
        ASSERT_TRUE(m_manager->CreateEmail(nullptr, alarm, "Alarm Source: Gate 1", {}, 0, 1));
    };
    using Kind = VistrelSim::NoticeKind;
    const QString unreachable = "Motion Detection Alarm: Failed to send email. Connecting to the server failed.";
    // The reply code and the status number in front of the greeting are dropped, and only its
    // words are quoted to the user.
    const QString refused = "Video Loss Alarm: Failed to send email. The server refused to serve this client. The "
                            "server said: \"no service here\"";
    const QString again = "Tamper Alarm: Failed to send email. Connecting to the server failed.";

    sendTo(nobody, "Motion Detection Alarm");
    ASSERT_TRUE(tessel::test::WaitFor([&] { return events().size() == 1u; }));
    sendTo(refuser.Port(), "Video Loss Alarm");
    ASSERT_TRUE(tessel::test::WaitFor([&] { return events().size() == 2u; }));
    sendTo(good.Port(), "Alarm Input Alarm");
    // A success adds no notice, so the server is watched instead. This delivery must be finished
    // before the next failure, as it is what ends the run of failures.
    ASSERT_TRUE(tessel::test::WaitFor([&] { return good.Messages().size() == 1u; }));
    sendTo(nobody, "Tamper Alarm");
    ASSERT_TRUE(tessel::test::WaitFor([&] { return events().size() == 3u; }));
    // The first failure pops up, the second belongs to the same run and goes to the event list
    // alone, and the third pops up again because a mail got through in between.
    EXPECT_EQ(events(),
              (std::vector<std::pair<Kind, QString>>{
                  {Kind::NoticeAndEvent, unreachable}, {Kind::Event, refused}, {Kind::NoticeAndEvent, again}}));
}
} // namespace
