// The facade hands the e-mail manager the stored e-mail settings of the system manager it is given: a message
// made through the e-mail manager reaches a loopback SMTP server with that account.

#include <Vistrel/EmailManager.h>
#include <Vistrel/PublicClientController.h>

#include "controller/Plugin/SystemManagerDelegate.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/SystemManager.h"

#include "tests/logical/System/SystemTableTest.h"
#include "tests/platform/DaxoUtils/SmtpTestServer.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <DaxoUtils/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>

#include <QtNetwork/QSslSocket>

namespace
{
using namespace tessel;
using tessel::test::CSmtpTestServer;

const char* const kPassword = "s3cret-pass";

class ControllerEmailTest : public test::CSystemTableTest
{
protected:
    void SetUp() override
    {
        test::CSystemTableTest::SetUp();
        DaxoUtilsSim::Reset();
        // Qt loads its TLS configuration with the first socket. Loaded by the e-mail manager's sending thread,
        // which lives until the process ends, part of it is reported lost at exit; the test thread loads it first.
        QSslSocket tls;
        Mailer();
    }
    void TearDown() override
    {
        m_controller.UninitController();
        Email()->Default();
        EXPECT_EQ(DaxoUtilsSim::OpenSmtpHandles(), 0);
        test::CSystemTableTest::TearDown();
    }

    static CEmailConfig* Email() { return Tamber::CSingleton<CSystemManager>::Instance()->GetEmailConfig(); }
    static CEmailManager* Mailer() { return OxelGUIToolkit::CUiSingleton<CEmailManager>::Instance(); }

    // Stores the account and reads it back from the database, as a start of the client does.
    static void StoreSettings(unsigned short port, bool serverAuth)
    {
        CEmailConfig* email = Email();
        ASSERT_TRUE(email->SetSMTPAddress("127.0.0.1"));
        ASSERT_TRUE(email->SetSMTPPort(port));
        ASSERT_TRUE(email->SetSMTPUserName("operator"));
        ASSERT_TRUE(email->SetSMTPPassowrd(kPassword));
        ASSERT_TRUE(email->SetEmailFrom("client@site.example"));
        ASSERT_TRUE(email->SetEmialTo("duty@site.example;chief@site.example"));
        ASSERT_TRUE(email->SetEnableSmtpServerVerify(serverAuth));
        ASSERT_TRUE(email->Save());
        email->InitConfig();
        ASSERT_EQ(email->GetSMTPPort(), port);
    }

    CSystemManagerDelegate m_system;
    CPublicClientController m_controller;
};

TEST_F(ControllerEmailTest, AMessageGoesOutWithTheStoredAccountUntilUninit)
{
    CSmtpTestServer server;
    ASSERT_NO_FATAL_FAILURE(StoreSettings(server.Port(), true));
    EXPECT_FALSE(Mailer()->CreateEmail(nullptr, "Alarm", "Body", {}, 0, 1)) << "before InitController";

    m_controller.InitController(&m_system, nullptr, nullptr, nullptr);
    ASSERT_TRUE(Mailer()->CreateEmail(nullptr, "Motion Detection Alarm", "Camera Gate 1", {}, 0, 1));
    ASSERT_TRUE(tessel::test::WaitFor([&] { return server.FinishedConnections() >= 1; }));

    EXPECT_EQ(server.Verbs(), (std::vector<QByteArray>{"EHLO", "AUTH", "MAIL", "RCPT", "RCPT", "DATA", "QUIT"}));
    EXPECT_EQ(server.PresentedUser(), "operator");
    EXPECT_EQ(server.PresentedPassword(), kPassword);
    ASSERT_EQ(server.Messages().size(), 1u);
    EXPECT_TRUE(server.Messages().front().contains("Subject: Motion Detection Alarm"));
    EXPECT_TRUE(server.Messages().front().contains("To: duty@site.example, chief@site.example"));
    for (const test::LogLine& line : m_log.Lines())
    {
        EXPECT_EQ(line.message.find(kPassword), std::string::npos) << line.message;
    }
    for (const Journal::Entry& entry : Journal::Entries())
    {
        EXPECT_EQ(entry.args.find(kPassword), std::string::npos) << entry.name;
    }

    // The reader the manager keeps finds nothing once the system manager has gone.
    m_controller.UninitController();
    EXPECT_FALSE(Mailer()->CreateEmail(nullptr, "Alarm", "Body", {}, 0, 1));
    EXPECT_EQ(server.FinishedConnections(), 1);
}

TEST_F(ControllerEmailTest, WithoutServerAuthenticationNoAccountIsSent)
{
    CSmtpTestServer server;
    ASSERT_NO_FATAL_FAILURE(StoreSettings(server.Port(), false));
    m_controller.InitController(&m_system, nullptr, nullptr, nullptr);

    ASSERT_TRUE(Mailer()->CreateEmail(nullptr, "Alarm", "Body", {}, 0, 1));
    ASSERT_TRUE(tessel::test::WaitFor([&] { return server.FinishedConnections() >= 1; }));
    EXPECT_EQ(server.Verbs(), (std::vector<QByteArray>{"EHLO", "MAIL", "RCPT", "RCPT", "DATA", "QUIT"}));
    EXPECT_TRUE(server.PresentedPassword().isEmpty());
    EXPECT_EQ(server.Messages().size(), 1u);
}
} // namespace
