// The Email page's settings and the test e-mail against a loopback SMTP server of the test's own.
#include "tests/ui/SystemOption/SystemOptionTest.h"

#include "logical/System/EmailConfig.h"

#include "tests/platform/DaxoUtils/SmtpTestServer.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Opens the Email page of the real dialog and checks both ways out of it: saving into the
// configuration that Email() reads, and the test mail sent with the values on screen. Tests fill
// the fields by object name, click a button, and read the outcome from the shown notices and tips,
// from the journal of SMTP client calls, and from what a local server received. Notices, journal
// and simulated failures outlast a single click, so tests that go through several cases clear them
// in between or count only what was added. Fill sets just the minimum for a sendable mail.
class EmailPageTest : public CSystemOptionTest
{
protected:
    static void Type(const QWidget& dialog, const char* field, const QString& text)
    {
        Find<QLineEdit>(dialog, field)->setText(text);
    }
    // Leaves the other receivers, the account and the encryption choice as they are, so a test
    // that reuses the dialog has to reset those itself.
    static void Fill(const QWidget& dialog, unsigned short port)
    {
        Type(dialog, "m_pEditSmtpServer", "127.0.0.1");
        Type(dialog, "m_pEditSmtpPort", QString::number(port));
        Type(dialog, "m_pEditEmailFrom", "client@site.example");
        Type(dialog, "m_pEditEmailTo1", "first@site.example");
    }
    static std::vector<std::string> Calls(const std::string& prefix)
    {
        std::vector<std::string> calls;
        for (const Journal::Entry& entry : Journal::Entries())
        {
            if (entry.name.rfind(prefix, 0) == 0)
            {
                calls.push_back(entry.name.substr(prefix.size()) + (entry.args.empty() ? "" : " " + entry.args));
            }
        }
        return calls;
    }
    // Clicks Test Email; while its wait is shown and the server holds the greeting, act runs on the wait (from the
    // GUI thread) until it gives true. Whether it did.
    static bool ClickTestWhileHeld(const QWidget& dialog, CSmtpTestServer& server,
                                   const std::function<bool(OxelGUIToolkit::CChaseDialog&)>& act)
    {
        // The click below returns only when the wait is over, so whatever has to happen during it
        // is done by a timer that is already running. The timer fires in the event loop that the
        // wait keeps going.
        bool acted = false;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout,
                         [&]
                         {
                             auto* wait = dialog.findChild<OxelGUIToolkit::CChaseDialog*>();
                             // Acts only when the server is really holding and the wait is on
                             // screen. If act gives false it is tried again at the next tick, 20
                             // ms later; once it has given true it is not called again.
                             if (!acted && server.IsHoldingGreeting() && wait != nullptr && wait->isVisible())
                             {
                                 acted = act(*wait);
                             }
                         });
        tick.start(20);
        CScopeGuard stop([&tick] { tick.stop(); });
        ClickButton(dialog, "pTestEmailBtn");
        return acted;
    }
    // Keeps only the notices that were also raised as events, which is how a failed test mail is
    // told. NoticeTexts() is what the tests use for the success message.
    static std::vector<QString> EventNotices()
    {
        std::vector<QString> texts;
        for (const VistrelSim::Notice& notice : VistrelSim::Notices())
        {
            if (notice.kind == VistrelSim::NoticeKind::NoticeAndEvent)
            {
                texts.push_back(notice.text);
            }
        }
        return texts;
    }
};

TEST_F(EmailPageTest, TheTestMailGoesOutWithTheValuesOnScreenWithoutSavingThem)
{
    CSmtpTestServer server;
    const auto dialog = Open(SystemOptionType::Email);
    Fill(*dialog, server.Port());
    // A first receiver of blanks counts as empty, so the third one, trimmed, must be the only
    // address the server is given.
    Type(*dialog, "m_pEditEmailTo1", "  ");
    Type(*dialog, "m_pEditEmailTo3", " third@site.example ");
    Find<QCheckBox>(*dialog, "m_pCheckBoxServerAuth")->setChecked(false);
    // The account is filled in although authentication is off. The missing AUTH below shows that
    // these texts are not used for the exchange.
    Type(*dialog, "m_pEditUserName", "operator");
    Type(*dialog, "m_pEditPassword", "unused");
    ClickButton(*dialog, "pTestEmailBtn");
    EXPECT_THAT(NoticeTexts(), ElementsAre("Email test send successful."));
    const std::string port = std::to_string(server.Port());
    // The third argument of Create is the encryption choice, 0 for none. The matcher also fixes
    // the order of the calls, with Destroy at the end.
    EXPECT_THAT(Calls("NET_SMTPCLIENT_"),
                ElementsAre("Create 127.0.0.1, " + port + ", 0, 0", ::testing::StartsWith("AddRecipient"),
                            ::testing::HasSubstr("Test attachment name.txt"), ::testing::StartsWith("SetMailBody"),
                            ::testing::StartsWith("SendMail"), ::testing::StartsWith("Destroy")));
    std::vector<QByteArray> rcpt;
    for (const SmtpLine& line : server.Lines())
    {
        if (line.text.startsWith("RCPT"))
        {
            rcpt.push_back(line.text);
        }
    }
    EXPECT_THAT(rcpt,
                ElementsAre(::testing::Property(&QByteArray::toStdString, ::testing::HasSubstr("third@site.example"))));
    EXPECT_THAT(server.Verbs(), ::testing::Not(::testing::Contains(QByteArray("AUTH"))));
    ASSERT_EQ(server.Messages().size(), 1u);
    const std::string message = server.Messages()[0].toStdString();
    EXPECT_THAT(message, ::testing::HasSubstr("Subject: Email Test"));
    // The body travels in base64, so the encoded form of the text is searched for, not the text
    // itself.
    EXPECT_THAT(message, ::testing::HasSubstr(QByteArray("Email test send successful.").toBase64().toStdString()));
    EXPECT_THAT(message, ::testing::HasSubstr("Test attachment name.txt"));
    EXPECT_EQ(DaxoUtilsSim::OpenSmtpHandles(), 0);
    // The stored server address is still empty: the values were used from the screen and not
    // saved.
    EXPECT_EQ(Email()->GetSMTPAddress(), "");
}

TEST_F(EmailPageTest, TheEncryptionChoiceAndThePortTextReachTheRecord)
{
    // The SSL and TLS cases meet the test server's own certificate, so it is made known to the
    // library before either of them connects.
    DaxoUtilsSim::TrustSmtpCertificates(kSmtpTestCertificate);
    const struct
    {
        const char* radio;
        // The numbers do not follow the order of the buttons: SSL, where encryption starts with
        // the connection, is 2, and TLS, which begins in plain text and switches over by STARTTLS,
        // is 1.
        int encryption;
        SmtpScript script;
    } cases[] = {
        {"m_pRadioOff", 0, {}},
        {"m_pRadioSSL", 2,
         []
         {
             SmtpScript s;
             s.implicitTls = true;
             return s;
         }()},
        {"m_pRadioTLS", 1,
         []
         {
             SmtpScript s;
             s.offerStartTls = true;
             return s;
         }()},
    };
    const auto dialog = Open(SystemOptionType::Email);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.radio);
        CSmtpTestServer server(c.script);
        // One dialog serves all three cases, so journal and notices are emptied to keep each
        // case's expectations to its own click.
        Journal::Clear();
        VistrelSim::Reset();
        // Each case has a server of its own, so the port has to be filled in again.
        Fill(*dialog, server.Port());
        Find<QRadioButton>(*dialog, c.radio)->setChecked(true);
        ClickButton(*dialog, "pTestEmailBtn");
        EXPECT_THAT(Calls("NET_SMTPCLIENT_Create"), ElementsAre(" 127.0.0.1, " + std::to_string(server.Port()) + ", " +
                                                                std::to_string(c.encryption) + ", 0"));
        EXPECT_THAT(NoticeTexts(), ElementsAre("Email test send successful."));
    }
    // A port that is no number goes as 0.
    Journal::Clear();
    // The text is not empty, so it passes the check that stops an empty port. Its conversion to a
    // number fails as a whole: the result is 0 and not 2.
    Type(*dialog, "m_pEditSmtpPort", "2x");
    Find<QRadioButton>(*dialog, "m_pRadioOff")->setChecked(true);
    ClickButton(*dialog, "pTestEmailBtn");
    EXPECT_THAT(Calls("NET_SMTPCLIENT_Create"), ElementsAre(" 127.0.0.1, 0, 0, 0"));
}

TEST_F(EmailPageTest, NoReceiverOrNoPortStopsTheTestBeforeAnyConnection)
{
    const auto dialog = Open(SystemOptionType::Email);
    Fill(*dialog, 25);
    for (const char* receiver : {"m_pEditEmailTo1", "m_pEditEmailTo2", "m_pEditEmailTo3"})
    {
        Type(*dialog, receiver, "   ");
    }
    ClickButton(*dialog, "pTestEmailBtn");
    // The receivers are still blank at this second click, yet the tip is about the port. The port
    // is checked before the receivers.
    Type(*dialog, "m_pEditSmtpPort", "");
    ClickButton(*dialog, "pTestEmailBtn");
    // The range in the test mail's message starts at 0, while the message on saving starts at 1.
    EXPECT_THAT(ToolTips(), ElementsAre("At least one receiver needed.", "SMTP port No. ranges from 0 to 65535."));
    EXPECT_THAT(Calls("NET_SMTPCLIENT_"), IsEmpty());
    m_users.Refuse(200);
    // The fields are complete again, so only the refusal set in the line before can be what stops
    // this attempt.
    Fill(*dialog, 25);
    ClickButton(*dialog, "pTestEmailBtn");
    EXPECT_THAT(Calls("NET_SMTPCLIENT_"), IsEmpty());
}

TEST_F(EmailPageTest, ARefusalEndsTheAttemptAndIsShownWithItsErrorText)
{
    CSmtpTestServer server;
    const auto dialog = Open(SystemOptionType::Email);
    Fill(*dialog, server.Port());
    Type(*dialog, "m_pEditEmailTo2", "second@site.example");
    DaxoUtilsSim::Fail(DaxoUtilsSim::Call::SmtpAddRecipient);
    ClickButton(*dialog, "pTestEmailBtn");
    // After the failed step neither attachment, body nor sending follows, but the handle from
    // Create is still given back.
    EXPECT_THAT(Calls("NET_SMTPCLIENT_"),
                ElementsAre(::testing::StartsWith("Create"), ::testing::StartsWith("AddRecipient"),
                            ::testing::StartsWith("Destroy")));
    const std::vector<QString> refused = EventNotices();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(refused[0].startsWith("Failed to send email."));
    // A text longer than the fixed sentence means that a reason has been added. The wording of the
    // reason is left open here.
    EXPECT_GT(refused[0].size(), QString("Failed to send email.").size());
    // The server has seen no command, so adding a receiver fails before anything is sent to it.
    EXPECT_TRUE(server.Verbs().empty());

    // A server that refuses the receiver fails the sending.
    DaxoUtilsSim::Reset();
    VistrelSim::Reset();
    SmtpScript script;
    script.refusedRecipients = {"first@site.example"};
    CSmtpTestServer refusing(script);
    Fill(*dialog, refusing.Port());
    // Fill does not touch the second receiver, which still holds its address from the first half
    // of the test.
    Type(*dialog, "m_pEditEmailTo2", "");
    ClickButton(*dialog, "pTestEmailBtn");
    const std::vector<QString> failed = EventNotices();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_TRUE(failed[0].startsWith("Failed to send email."));
    EXPECT_GT(failed[0].size(), QString("Failed to send email.").size());
    EXPECT_TRUE(refusing.Messages().empty());
    EXPECT_EQ(DaxoUtilsSim::OpenSmtpHandles(), 0);
}

TEST_F(EmailPageTest, TheReceiversAreSplitAndJoinedWithBothSeparatorsAndTrimmed)
{
    ASSERT_TRUE(Email()->SetEmialTo("a@x.example;;c@x.example"));
    // Both flags are stored as on, which the three exclusive buttons cannot show. The page then
    // chooses TLS, and the next save clears the SSL flag.
    ASSERT_TRUE(Email()->SetEnableSSL(true));
    ASSERT_TRUE(Email()->SetEnableSTARTTLS(true));
    ASSERT_TRUE(Email()->Save());
    const auto dialog = Open(SystemOptionType::Email);
    EXPECT_EQ(Find<QLineEdit>(*dialog, "m_pEditEmailTo1")->text(), "a@x.example");
    EXPECT_EQ(Find<QLineEdit>(*dialog, "m_pEditEmailTo2")->text(), "");
    EXPECT_EQ(Find<QLineEdit>(*dialog, "m_pEditEmailTo3")->text(), "c@x.example");
    EXPECT_TRUE(Find<QRadioButton>(*dialog, "m_pRadioTLS")->isChecked());
    EXPECT_FALSE(Find<QLineEdit>(*dialog, "m_pEditUserName")->isEnabled());
    ClickButton(*dialog, "m_pSaveBtn");
    // Saving the untouched fields gives the same text again, with both separators although the
    // middle receiver is empty.
    EXPECT_EQ(Email()->GetEmialTo(), "a@x.example;;c@x.example");
    EXPECT_FALSE(Email()->IsEnableSSL());
    EXPECT_TRUE(Email()->IsEnableSTARTTLS());

    Type(*dialog, "m_pEditEmailTo1", "");
    Type(*dialog, "m_pEditEmailTo2", "  b@x.example ");
    Type(*dialog, "m_pEditEmailTo3", "");
    Type(*dialog, "m_pEditSmtpServer", " smtp.x.example ");
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_EQ(Email()->GetEmialTo(), ";b@x.example;");
    EXPECT_EQ(Email()->GetSMTPAddress(), "smtp.x.example");
    // Only the blanks at the end differ from the stored address. Changes are judged on trimmed
    // text, so leaving the page raises no question.
    Type(*dialog, "m_pEditSmtpServer", "smtp.x.example  ");
    ClickRow(*dialog, 0);
    EXPECT_THAT(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question), IsEmpty());
}

// The user name and password follow Server Authentication; switched off, they keep their texts and are still
// stored, trimmed, and the switch alone counts as a change.
TEST_F(EmailPageTest, ServerAuthenticationOffDisablesTheAccountFieldsButKeepsAndStoresThem)
{
    const auto dialog = Open(SystemOptionType::Email);
    auto* auth = Find<QCheckBox>(*dialog, "m_pCheckBoxServerAuth");
    EXPECT_FALSE(auth->isChecked());
    EXPECT_FALSE(Find<QLineEdit>(*dialog, "m_pEditUserName")->isEnabled());
    auth->setChecked(true);
    EXPECT_TRUE(Find<QLineEdit>(*dialog, "m_pEditUserName")->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>(*dialog, "m_pEditPassword")->isEnabled());
    // A port in the accepted range, so that saving cannot be refused for a reason outside this
    // test.
    Type(*dialog, "m_pEditSmtpPort", "25");
    Type(*dialog, "m_pEditUserName", " operator ");
    Type(*dialog, "m_pEditPassword", "s3cret ");
    auth->setChecked(false);
    EXPECT_FALSE(Find<QLineEdit>(*dialog, "m_pEditUserName")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>(*dialog, "m_pEditPassword")->isEnabled());
    // The field keeps its blanks on screen, while the stored name below has lost them.
    EXPECT_EQ(Find<QLineEdit>(*dialog, "m_pEditUserName")->text(), " operator ");
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_FALSE(Email()->IsEnableSmtpServerVerify());
    EXPECT_EQ(Email()->GetSMTPUserName(), "operator");
    EXPECT_EQ(Email()->GetSMTPPassowrd(), "s3cret");
    // All texts are as they were saved, so the switch is the only difference when the other row is
    // clicked.
    auth->setChecked(true);
    OxelGUIToolkitSim::Reset();
    // The answer has to be waiting before the row is clicked, because the question is put during
    // that click. With Cancel the stored flag stays off.
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    ClickRow(*dialog, 0);
    EXPECT_EQ(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Question).size(), 1u);
    EXPECT_FALSE(Email()->IsEnableSmtpServerVerify());
}

// The three encryption choices sit side by side, each as wide as its text, not spread over the row.
TEST_F(EmailPageTest, TheEncryptionChoicesSitSideBySide)
{
    const auto dialog = Open(SystemOptionType::Email);
    dialog->show();
    // Positions and widths are settled only when the window has been laid out and shown, so they
    // are not read before that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const QRadioButton* radios[] = {Find<QRadioButton>(*dialog, "m_pRadioOff"),
                                    Find<QRadioButton>(*dialog, "m_pRadioSSL"),
                                    Find<QRadioButton>(*dialog, "m_pRadioTLS")};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(radios[i]->text().toStdString());
        EXPECT_GE(radios[i]->width(), radios[i]->sizeHint().width());
        // Two pixels above the size hint are allowed. A button stretched over a share of the row
        // would be much wider than its text.
        EXPECT_LE(radios[i]->width(), radios[i]->sizeHint().width() + 2);
        if (i > 0)
        {
            EXPECT_EQ(radios[i]->y(), radios[0]->y());
            // right() is the last pixel inside a widget, one less than its x plus its width. If a
            // button ends at pixel 49 and the next starts at 61, the difference is 12 and 11
            // pixels lie free between them.
            EXPECT_LE(radios[i]->x() - radios[i - 1]->geometry().right(), 12);
        }
    }
}

TEST_F(EmailPageTest, AnApostropheIsRefusedInTheFirstReceiverOnly)
{
    const auto dialog = Open(SystemOptionType::Email);
    Type(*dialog, "m_pEditSmtpPort", "25");
    Type(*dialog, "m_pEditEmailTo2", "o'neil@x.example");
    Type(*dialog, "m_pEditEmailTo3", "d'arcy@x.example");
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_THAT(ToolTips(), IsEmpty());
    // The empty first receiver still leaves its separator in front, which keeps the other two in
    // their own fields when the text is split again.
    EXPECT_EQ(Email()->GetEmialTo(), ";o'neil@x.example;d'arcy@x.example");
    Type(*dialog, "m_pEditEmailTo1", "o'neil@x.example");
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_THAT(ToolTips(), ElementsAre("Address cannot contain the following symbol (')."));
    Type(*dialog, "m_pEditEmailTo1", "");
    Type(*dialog, "m_pEditSmtpPort", "");
    ClickButton(*dialog, "m_pSaveBtn");
    // The first receiver has been emptied again, so the missing port is what is refused. Tips add
    // up over the test, hence the look at the last one.
    EXPECT_EQ(ToolTips().back(), "SMTP port No. ranges from 1 to 65535.");
}

// The refused field takes the focus, and with it the frame that marks a field, whichever field had it before.
TEST_F(EmailPageTest, TheRefusedFieldTakesTheFocusFrame)
{
    const auto dialog = Open(SystemOptionType::Email);
    dialog->activateWindow();
    // Without authentication the user name and password fields are disabled, and a disabled field
    // cannot take the focus.
    Find<QCheckBox>(*dialog, "m_pCheckBoxServerAuth")->setChecked(true);
    // 60 letters and the 13 characters of "@site.example" make 73, well over the limit of 47 for
    // an address.
    const QString longAddress = QString(60, 'a') + "@site.example";
    const struct
    {
        const char* field;
        QString typed;
    } cases[] = {
        {"m_pEditSmtpServer", "smtp'site"},      {"m_pEditUserName", "o'neil"},
        {"m_pEditPassword", "pass'word"},        {"m_pEditEmailFrom", "o'neil@site.example"},
        {"m_pEditEmailTo1", "o'neil@x.example"}, {"m_pEditSmtpPort", ""},
        {"m_pEditEmailTo3", longAddress},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.field);
        // All values are set back to valid ones for each case, since the wrong text of the case
        // before would otherwise be refused as well.
        Type(*dialog, "m_pEditSmtpServer", "smtp.site.example");
        Type(*dialog, "m_pEditSmtpPort", "25");
        Type(*dialog, "m_pEditUserName", "operator");
        Type(*dialog, "m_pEditPassword", "s3cret-pass");
        Type(*dialog, "m_pEditEmailFrom", "client@site.example");
        Type(*dialog, "m_pEditEmailTo1", "first@site.example");
        Type(*dialog, "m_pEditEmailTo3", "");
        // The field refused before, or the one the operator was typing in.
        QLineEdit* other =
            Find<QLineEdit>(*dialog, c.field == std::string("m_pEditEmailTo2") ? "m_pEditEmailTo3" : "m_pEditEmailTo2");
        other->setFocus(Qt::MouseFocusReason);
        // The starting point is checked too. If the focus were already on the field to be refused,
        // the last check would pass without any move.
        ASSERT_EQ(dialog->focusWidget(), other);
        Type(*dialog, c.field, c.typed);
        const std::size_t tips = ToolTips().size();
        ClickButton(*dialog, "m_pSaveBtn");
        ASSERT_EQ(ToolTips().size(), tips + 1);
        // focusWidget() of the dialog names its child with the focus even when the window is not
        // the active one, so the check does not depend on the window manager.
        EXPECT_EQ(dialog->focusWidget(), Find<QLineEdit>(*dialog, c.field));
    }
}

// The exchange runs behind a wait dialog: the GUI thread goes on while the server holds its greeting.
TEST_F(EmailPageTest, TheTestMailWaitsOnAWorkerWhileTheGuiThreadGoesOn)
{
    SmtpScript script;
    script.holdGreeting = true;
    CSmtpTestServer server(script);
    const auto dialog = Open(SystemOptionType::Email);
    Fill(*dialog, server.Port());
    // The greeting is released from the GUI thread. If the exchange ran on that thread the timer
    // could not tick, the greeting would stay held and the result would be false.
    const bool waitShownWhileStalled = ClickTestWhileHeld(*dialog, server,
                                                          [&server](OxelGUIToolkit::CChaseDialog&)
                                                          {
                                                              server.ReleaseGreeting();
                                                              return true;
                                                          });
    EXPECT_TRUE(waitShownWhileStalled);
    // The notice may arrive after the click has returned, so it is waited for and not expected at
    // once.
    ASSERT_TRUE(WaitFor([] { return !NoticeTexts().empty(); }));
    EXPECT_THAT(NoticeTexts(), ElementsAre("Email test send successful."));
    EXPECT_EQ(server.Messages().size(), 1u);
    EXPECT_EQ(dialog->findChild<OxelGUIToolkit::CChaseDialog*>(), nullptr);
}

// A step that fails while the library's last error reads 0 still ends the test, as a failure.
TEST_F(EmailPageTest, AStepThatFailsWithoutACodeEndsTheTestAsAFailure)
{
    CSmtpTestServer server;
    const auto dialog = Open(SystemOptionType::Email);
    Fill(*dialog, server.Port());
    const struct
    {
        DaxoUtilsSim::Call call;
        const char* name;
    } steps[] = {
        {DaxoUtilsSim::Call::SmtpCreate, "Create"},
        {DaxoUtilsSim::Call::SmtpAddRecipient, "AddRecipient"},
        {DaxoUtilsSim::Call::SmtpAddAttachment, "AddAttachment"},
        {DaxoUtilsSim::Call::SmtpSetMailBody, "SetMailBody"},
        {DaxoUtilsSim::Call::SmtpSendMail, "SendMail"},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.name);
        DaxoUtilsSim::Reset();
        VistrelSim::Reset();
        Journal::Clear();
        // The second argument makes the library report 0 as its last error. The page must
        // therefore go by the result of the step and not by the code, and it has no reason to add
        // to the message.
        DaxoUtilsSim::Fail(step.call, 0);
        ClickButton(*dialog, "pTestEmailBtn");
        ASSERT_TRUE(WaitFor([] { return !NoticeTexts().empty(); }));
        EXPECT_THAT(NoticeTexts(), ElementsAre("Failed to send email."));
        EXPECT_THAT(EventNotices(), ElementsAre("Failed to send email."));
        std::vector<std::string> calls = Calls("NET_SMTPCLIENT_");
        // When Create itself fails there is no handle to give back, so a final Destroy is required
        // only for the four later steps.
        if (step.call != DaxoUtilsSim::Call::SmtpCreate)
        {
            ASSERT_FALSE(calls.empty());
            EXPECT_THAT(calls.back(), ::testing::StartsWith("Destroy"));
            calls.pop_back();
        }
        ASSERT_FALSE(calls.empty());
        // With Destroy removed, the last call left has to be the step that failed. Anything behind
        // it would mean that the sequence went on after the failure.
        EXPECT_THAT(calls.back(), ::testing::StartsWith(step.name)) << "a step after the failed one";
        EXPECT_EQ(DaxoUtilsSim::OpenSmtpHandles(), 0);
    }
    EXPECT_TRUE(server.Messages().empty());
}

// A server that will not serve: the operator reads its reason, not a word about the protocol.
TEST_F(EmailPageTest, AServerThatRefusesItsServiceIsShownWithItsOwnReason)
{
    SmtpScript script;
    // The reply code 554 and the status 5.7.1 are left out of the quoted reason; only "no service
    // here" is shown to the operator.
    script.greeting = "554 5.7.1 no service here";
    CSmtpTestServer server(script);
    const auto dialog = Open(SystemOptionType::Email);
    Fill(*dialog, server.Port());
    ClickButton(*dialog, "pTestEmailBtn");
    ASSERT_TRUE(WaitFor([] { return !EventNotices().empty(); }));
    EXPECT_THAT(EventNotices(), ElementsAre("Failed to send email. The server refused to serve this client. The server "
                                            "said: \"no service here\""));
}

// A server that accepts and never answers, or answers a byte now and then, holds the test no longer than its one
// deadline from the click: the operator reads that the server did not answer in time.
TEST_F(EmailPageTest, ASilentOrTricklingServerEndsTheTestAtItsDeadline)
{
    for (const bool trickle : {false, true})
    {
        SCOPED_TRACE(trickle ? "trickling" : "silent");
        VistrelSim::Reset();
        Journal::Clear();
        SmtpScript script;
        // The silent server holds its greeting; the other sends a byte every 100 ms. The second
        // case matters for a limit that starts again with each byte received: such a limit would
        // never run out here.
        script.holdGreeting = !trickle;
        script.trickleEveryMs = trickle ? 100 : 0;
        CSmtpTestServer server(script);
        // Declared after the server, so it runs before the server is destroyed and lets go of a
        // greeting that is still held, also when an ASSERT leaves the loop early.
        CScopeGuard release([&server] { server.ReleaseGreeting(); });
        const auto dialog = Open(SystemOptionType::Email);
        // Has to be set before the click, because the time is counted from there.
        dialog->SetTestEmailDeadline(1000);
        Fill(*dialog, server.Port());

        ClickButton(*dialog, "pTestEmailBtn");

        if (!trickle)
        {
            EXPECT_TRUE(server.IsHoldingGreeting()) << "the server's own limit ended the test, not its deadline";
        }
        ASSERT_TRUE(WaitFor([] { return !EventNotices().empty(); }));
        EXPECT_THAT(EventNotices(), ElementsAre("Failed to send email. The server did not answer in time."));
        EXPECT_TRUE(server.Messages().empty());
        EXPECT_EQ(DaxoUtilsSim::OpenSmtpHandles(), 0);
        const std::vector<std::string> calls = Calls("NET_SMTPCLIENT_");
        // Exactly one Destroy: running into the deadline neither leaves the handle open nor gives
        // it back twice.
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& call) { return call.rfind("Destroy", 0) == 0; }),
                  1);
    }
}

// The wait offers Cancel: the exchange ends at once, while the server still holds it, and nothing is told.
TEST_F(EmailPageTest, CancelOnTheWaitEndsTheTestAtOnceAndTellsNothing)
{
    SmtpScript script;
    script.holdGreeting = true;
    CSmtpTestServer server(script);
    const auto dialog = Open(SystemOptionType::Email);
    Fill(*dialog, server.Port());
    const bool cancelled = ClickTestWhileHeld(*dialog, server,
                                              [](OxelGUIToolkit::CChaseDialog& wait)
                                              {
                                                  // The button need not be visible as soon as the wait
                                                  // is. Giving false makes the helper try again at its
                                                  // next tick.
                                                  if (!wait.GetCancelBtn()->isVisible())
                                                  {
                                                      return false;
                                                  }
                                                  wait.GetCancelBtn()->click();
                                                  return true;
                                              });

    EXPECT_TRUE(cancelled) << "the wait offers no Cancel";
    // The greeting was never released, so if it is still held the exchange was ended from the
    // client's side.
    EXPECT_TRUE(server.IsHoldingGreeting()) << "the test ended by the server's own limit, not at once";
    // Delivers anything still queued, so that a late notice would be caught by the checks for
    // empty lists.
    QCoreApplication::processEvents();
    EXPECT_THAT(NoticeTexts(), IsEmpty());
    EXPECT_THAT(EventNotices(), IsEmpty());
    EXPECT_TRUE(server.Messages().empty());
    EXPECT_EQ(DaxoUtilsSim::OpenSmtpHandles(), 0);
    EXPECT_EQ(dialog->findChild<OxelGUIToolkit::CChaseDialog*>(), nullptr);
}

// Typed input longer than a field takes stays in the field as typed and is refused with its message: nothing is
// cut, nothing saved.
TEST_F(EmailPageTest, OverLongInputIsKeptAsTypedAndRefusedNeverCutAndSaved)
{
    const auto dialog = Open(SystemOptionType::Email);
    // Key presses do not reach a disabled field, so the account fields have to be enabled before
    // anything is typed into them.
    Find<QCheckBox>(*dialog, "m_pCheckBoxServerAuth")->setChecked(true);
    const std::vector<std::pair<const char*, QString>> valid = {
        {"m_pEditSmtpServer", "smtp.site.example"},
        {"m_pEditSmtpPort", "25"},
        {"m_pEditUserName", "operator"},
        {"m_pEditPassword", "s3cret-pass"},
        {"m_pEditEmailFrom", "client@site.example"},
        {"m_pEditEmailTo1", "first@site.example"},
        {"m_pEditEmailTo2", "second@site.example"},
        {"m_pEditEmailTo3", "third@site.example"},
    };
    for (const auto& field : valid)
    {
        Type(*dialog, field.first, field.second);
    }
    ClickButton(*dialog, "m_pSaveBtn");
    ASSERT_EQ(Email()->GetSMTPPassowrd(), "s3cret-pass");
    // Reads the saved values, not the ones on screen. Taken before and after each refused save,
    // the two lists must be equal in all five texts.
    const auto stored = []
    {
        return std::vector<std::string>{Email()->GetSMTPAddress(), Email()->GetSMTPUserName(),
                                        Email()->GetSMTPPassowrd(), Email()->GetEmailFrom(), Email()->GetEmialTo()};
    };
    const std::vector<std::string> before = stored();

    // 100 letters and the 13 of "@site.example" make 113 characters against a limit of 47. In the
    // table below the server has 53, the user name 40 and the password 42, each against 32.
    const QString address = QString(100, 'a') + "@site.example";
    const QString range = "The length range is 0 to 32 characters.";
    const QString addressLength = "Length of Email Address must less than 48 characters.";
    const struct
    {
        const char* field;
        QString typed;
        QString refusal;
    } cases[] = {
        {"m_pEditSmtpServer", "smtp." + QString(40, 's') + ".example", range},
        {"m_pEditUserName", QString(40, 'u'), range},
        {"m_pEditPassword", "s3cret-pass-" + QString(30, 'p'), range},
        {"m_pEditEmailFrom", address, addressLength},
        {"m_pEditEmailTo1", address, addressLength},
        {"m_pEditEmailTo2", address, addressLength},
        {"m_pEditEmailTo3", address, addressLength},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.field);
        QLineEdit* edit = Find<QLineEdit>(*dialog, c.field);
        edit->clear();
        // Key presses go through a length limit of the edit just as an operator's typing does, so
        // a field that cuts its input fails the next line.
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text(), c.typed) << "the field cut what was typed";
        const std::size_t tips = ToolTips().size();
        ClickButton(*dialog, "m_pSaveBtn");
        ASSERT_EQ(ToolTips().size(), tips + 1);
        EXPECT_EQ(ToolTips().back(), c.refusal);
        EXPECT_EQ(stored(), before);
        // Puts every field back to its valid text, so that the next case again has a single reason
        // to be refused.
        for (const auto& field : valid)
        {
            Type(*dialog, field.first, field.second);
        }
    }
    // Nor does the test mail cut what does not fit its record: it is refused before any connection.
    Journal::Clear();
    QLineEdit* server = Find<QLineEdit>(*dialog, "m_pEditSmtpServer");
    server->clear();
    // The 313 characters are refused on another path than saving: as an event notice with "Invalid
    // parameter." and not as a tip at the field. The other fields are still valid from the last
    // restore.
    QTest::keyClicks(server, "smtp." + QString(300, 's') + ".example");
    ClickButton(*dialog, "pTestEmailBtn");
    EXPECT_THAT(EventNotices(), ElementsAre("Failed to send email. Invalid parameter."));
    EXPECT_THAT(Calls("NET_SMTPCLIENT_"), IsEmpty());
}

// A port out of range and a sender that is no address stay as typed and are refused at their field: the port field
// dropped the fifth digit without a word, and "notanemail" was saved as the sender.
TEST_F(EmailPageTest, AnOutOfRangePortAndASenderThatIsNoAddressAreRefusedAsTyped)
{
    const auto dialog = Open(SystemOptionType::Email);
    Type(*dialog, "m_pEditSmtpServer", "smtp.site.example");
    Type(*dialog, "m_pEditSmtpPort", "25");
    Type(*dialog, "m_pEditEmailFrom", "client@site.example");
    // Gives the configuration known values, port 25 and a proper sender, against which each
    // refused save is compared.
    ClickButton(*dialog, "m_pSaveBtn");
    ASSERT_EQ(Email()->GetEmailFrom(), "client@site.example");
    // 70000 and 99999 have five digits but exceed 65535, so counting digits would not find them.
    // The second sender has an @ but no dot in its domain, and that is refused too.
    const struct
    {
        const char* field;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {"m_pEditSmtpPort", "70000", "SMTP port No. ranges from 1 to 65535."},
        {"m_pEditSmtpPort", "99999", "SMTP port No. ranges from 1 to 65535."},
        {"m_pEditSmtpPort", "0", "SMTP port No. ranges from 1 to 65535."},
        {"m_pEditEmailFrom", "notanemail", "Email address is not correct."},
        {"m_pEditEmailFrom", "client@site", "Email address is not correct."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        QLineEdit* edit = Find<QLineEdit>(*dialog, c.field);
        edit->clear();
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text(), c.typed) << "the field changed what was typed";
        const std::size_t tips = ToolTips().size();
        ClickButton(*dialog, "m_pSaveBtn");
        ASSERT_EQ(ToolTips().size(), tips + 1);
        EXPECT_EQ(ToolTips().back(), c.refusal);
        // Both stored values are checked in every case, so a refusal at one field must not let the
        // other one through either.
        EXPECT_EQ(Email()->GetSMTPPort(), 25);
        EXPECT_EQ(Email()->GetEmailFrom(), "client@site.example");
        // Sets both fields back, since a leftover wrong port would be refused again in the
        // sender's cases.
        Type(*dialog, "m_pEditSmtpPort", "25");
        Type(*dialog, "m_pEditEmailFrom", "client@site.example");
    }
    // No sender at all is still taken.
    Type(*dialog, "m_pEditEmailFrom", "");
    const std::size_t tips = ToolTips().size();
    ClickButton(*dialog, "m_pSaveBtn");
    // No new tip has appeared: the check of the address form applies only when there is a text,
    // and an empty sender is saved as empty.
    EXPECT_EQ(ToolTips().size(), tips);
    EXPECT_EQ(Email()->GetEmailFrom(), "");
}
} // namespace
} // namespace tessel::test
