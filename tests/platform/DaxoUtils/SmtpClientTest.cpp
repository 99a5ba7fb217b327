// The network utilities' SMTP client against a server of the test's own on loopback.

#include "tests/platform/DaxoUtils/SmtpTestServer.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>
#include <Journal/Journal.h>

#include <QtNetwork/QTcpServer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{
using tessel::test::CSmtpTestServer;
using tessel::test::SmtpScript;

const char* const kPassword = "s3cret-pass";

// What a test can vary on the sender's side. The defaults log in against a server with the default
// script, so a test sets just the field it is about.
struct Account
{
    int encryption = NET_SMTP_ENCRYPT_NONE;
    bool auth = true;
    std::string user = "operator";
    std::string password = kPassword;
    std::string sender = "client@site.example";
    std::string subject = "Email Test";
    unsigned int recvTimeout = 30000;
};

// The field must have room for the NUL as well, so a text of N characters is already too long. The
// fatal assertion leaves only this function: the test is marked failed, the field stays as it was
// and ParamFor goes on.
template <std::size_t N> void Copy(char (&field)[N], const std::string& text)
{
    ASSERT_LT(text.size(), N);
    std::memcpy(field, text.c_str(), text.size() + 1);
}

// The record as the options dialog fills it.
tagNET_UTILS_SMTP_PARAM ParamFor(unsigned short port, const Account& account)
{
    tagNET_UTILS_SMTP_PARAM param;
    // Everything not set below has to read as zero or an empty string; without authentication that
    // includes the user name and the password.
    std::memset(&param, 0, sizeof(param));
    param.iEncryptType = account.encryption;
    param.dwVersion = 1;
    Copy(param.szServer, "127.0.0.1");
    param.wPort = port;
    Copy(param.szSender, account.sender);
    Copy(param.szSubject, account.subject);
    if (account.auth)
    {
        Copy(param.szUserName, account.user);
        Copy(param.szPassword, account.password);
    }
    param.iServerAuth = account.auth ? 1 : 0;
    param.dwConnectTimeout = param.dwSendTimeout = 30000;
    param.dwRecvTimeout = account.recvTimeout;
    return param;
}

// The calls in the order the test e-mail makes them; 0 or the code of the first failure.
int Send(unsigned short port, const Account& account, const std::vector<std::string>& receivers,
         const std::string& body = "Email test send successful.")
{
    const tagNET_UTILS_SMTP_PARAM param = ParamFor(port, account);
    const int handle = NET_SMTPCLIENT_Create(&param);
    if (handle == -1)
    {
        return NET_UTILS_GetLastError();
    }
    // Destroys the handle on each way out below. The returned code is read before the guard runs,
    // so the destroy call cannot replace it.
    tessel::test::CScopeGuard destroy([handle] { NET_SMTPCLIENT_Destroy(handle); });
    for (const std::string& receiver : receivers)
    {
        if (!NET_SMTPCLIENT_AddRecipient(handle, 0, receiver.c_str(), 0))
        {
            return NET_UTILS_GetLastError();
        }
    }
    const std::string content = "Test attachment content.";
    // The size passed counts the terminating NUL, 25 for these 24 characters, and the first test
    // checks that the receiver gets 24. The mail body below is measured the same way.
    if (!NET_SMTPCLIENT_AddAttachment(handle, 1, "Test attachment name.txt", content.c_str(),
                                      static_cast<int>(content.size() + 1)))
    {
        return NET_UTILS_GetLastError();
    }
    tagSMTP_MAIL_BODY mailBody{};
    mailBody.pBody = body.c_str();
    mailBody.dwBodyLength = static_cast<unsigned int>(body.size() + 1);
    // The || stops at the first failure, so nothing is sent with a body that was refused, and the
    // code read next belongs to the call that failed.
    if (!NET_SMTPCLIENT_SetMailBody(handle, &mailBody) || !NET_SMTPCLIENT_SendMail(handle, 0, 0))
    {
        return NET_UTILS_GetLastError();
    }
    return 0;
}

struct Part
{
    QByteArray headers;
    QByteArray content; // decoded
};

// The parts of a multipart message, each with its headers and its Base64 content decoded.
std::vector<Part> PartsOf(const QByteArray& message, QByteArray* headers = nullptr)
{
    const int split = message.indexOf("\r\n\r\n");
    if (headers != nullptr)
    {
        *headers = message.left(split);
    }
    const int at = message.indexOf("boundary=\"");
    if (at < 0)
    {
        return {};
    }
    // Skips the 10 characters of boundary=" to the value, which runs to the closing quote.
    // Delimiter lines in the body put two hyphens before it.
    const int start = at + 10;
    const QByteArray boundary = "--" + message.mid(start, message.indexOf('"', start) - start);
    std::vector<Part> parts;
    // Splitting at the line feed leaves the carriage return on each piece, so adding "\n" back
    // later restores the original line.
    const QList<QByteArray> pieces = message.mid(split + 4).split('\n');
    QByteArray current;
    bool inPart = false;
    // Stores the lines gathered since the last delimiter and starts afresh. Text before the first
    // delimiter is dropped, since no part is open yet.
    auto finish = [&]
    {
        if (inPart)
        {
            const int end = current.indexOf("\r\n\r\n");
            parts.push_back({current.left(end), QByteArray::fromBase64(current.mid(end + 4).replace("\r\n", ""))});
        }
        current.clear();
    };
    for (const QByteArray& piece : pieces)
    {
        if (piece.startsWith(boundary))
        {
            finish();
            // With the boundary "--b", the line "--b" opens a part and "--b--" opens none. Both
            // close the part before them. A part that no delimiter follows is never added, so a
            // message cut short shows up as a missing part.
            inPart = !piece.startsWith(boundary + "--");
            continue;
        }
        current += piece + "\n";
    }
    return parts;
}

// Starts each test with a reset simulation and an empty journal, and fails a test that leaves an
// SMTP handle open, so a handle made by hand needs its destroy call.
class SmtpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DaxoUtilsSim::Reset();
        Journal::Clear();
    }
    void TearDown() override
    {
        EXPECT_EQ(DaxoUtilsSim::OpenSmtpHandles(), 0);
        DaxoUtilsSim::Reset();
    }
};

TEST_F(SmtpClientTest, SendsAMessageWithItsAttachmentAfterLoggingIn)
{
    CSmtpTestServer server;
    ASSERT_EQ(Send(server.Port(), Account{}, {"first@site.example", "third@site.example"}), 0);

    EXPECT_EQ(server.Verbs(), (std::vector<QByteArray>{"EHLO", "AUTH", "MAIL", "RCPT", "RCPT", "DATA", "QUIT"}));
    EXPECT_EQ(server.PresentedUser(), "operator");
    EXPECT_EQ(server.PresentedPassword(), kPassword);
    const std::vector<tessel::test::SmtpLine> lines = server.Lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2].text, "MAIL FROM:<client@site.example>");
    EXPECT_EQ(lines[3].text, "RCPT TO:<first@site.example>");
    EXPECT_EQ(lines[4].text, "RCPT TO:<third@site.example>");

    ASSERT_EQ(server.Messages().size(), 1u);
    QByteArray headers;
    const std::vector<Part> parts = PartsOf(server.Messages().front(), &headers);
    EXPECT_TRUE(headers.contains("\r\nSubject: Email Test")) << headers.constData();
    EXPECT_TRUE(headers.contains("From: client@site.example"));
    EXPECT_TRUE(headers.contains("To: first@site.example, third@site.example"));
    EXPECT_TRUE(headers.contains("MIME-Version: 1.0"));
    const int idAt = headers.indexOf("\r\nMessage-ID: <");
    ASSERT_GE(idAt, 0) << headers.constData();
    // The 15 characters skipped are the line break, "Message-ID: " and the opening bracket, which
    // leaves the id without its brackets.
    const QByteArray messageId = headers.mid(idAt + 15, headers.indexOf('>', idAt) - idAt - 15);
    EXPECT_TRUE(messageId.endsWith("@site.example")) << messageId.constData();
    EXPECT_GT(messageId.size(), static_cast<int>(std::strlen("@site.example")) + 30);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].content, "Email test send successful.");
    EXPECT_TRUE(parts[1].headers.contains("filename=\"Test attachment name.txt\"")) << parts[1].headers.constData();
    EXPECT_EQ(parts[1].content, "Test attachment content."); // the terminating NUL is not part of it
}

TEST_F(SmtpClientTest, LogsInWithLoginWhenPlainIsNotOffered)
{
    SmtpScript script;
    // LOGIN sends user and password on lines of their own, each answering a prompt, hence the two
    // AUTH-DATA entries after AUTH.
    script.mechanisms = {"LOGIN"};
    CSmtpTestServer server(script);
    ASSERT_EQ(Send(server.Port(), Account{}, {"first@site.example"}), 0);
    EXPECT_EQ(server.Verbs(),
              (std::vector<QByteArray>{"EHLO", "AUTH", "AUTH-DATA", "AUTH-DATA", "MAIL", "RCPT", "DATA", "QUIT"}));
    EXPECT_EQ(server.PresentedPassword(), kPassword);
}

TEST_F(SmtpClientTest, WithoutServerAuthenticationNoLoginIsTried)
{
    CSmtpTestServer server;
    Account account;
    // The default script offers a login, as the first test shows, so it is the record's flag that
    // keeps the client from using it.
    account.auth = false;
    ASSERT_EQ(Send(server.Port(), account, {"first@site.example"}), 0);
    EXPECT_EQ(server.Verbs(), (std::vector<QByteArray>{"EHLO", "MAIL", "RCPT", "DATA", "QUIT"}));
}

TEST_F(SmtpClientTest, EachRefusalEndsTheExchangeWithItsCode)
{
    // One refusal: what the server is told to do, what the client is given, and how far the
    // exchange may get. The verbs are compared in full, so a command sent after the refusal fails
    // the row.
    struct Case
    {
        const char* name;
        SmtpScript script;
        Account account;
        std::vector<std::string> receivers;
        int code;
        std::vector<QByteArray> verbs;
        std::string reply; // the server's words behind the failure
    };
    SmtpScript wrongPassword;
    wrongPassword.password = "another";
    SmtpScript refusesSecond;
    // The second of three recipients is refused: the client must stop at that RCPT, with the third
    // unsent and no DATA, so the first recipient gets no mail either.
    refusesSecond.refusedRecipients = {"second@site.example"};
    SmtpScript noAuth;
    noAuth.mechanisms = {};
    SmtpScript onlyCramMd5;
    onlyCramMd5.mechanisms = {"CRAM-MD5"};
    Account startTls;
    startTls.encryption = NET_SMTP_ENCRYPT_STARTTLS;
    const std::vector<std::string> one{"first@site.example"};
    const Case cases[] = {
        {"wrong password",
         wrongPassword,
         Account{},
         one,
         NET_UTILS_ERROR_AUTH,
         {"EHLO", "AUTH"},
         "535 authentication failed"},
        {"refused recipient",
         refusesSecond,
         Account{},
         {"first@site.example", "second@site.example", "third@site.example"},
         NET_UTILS_ERROR_RECIPIENT,
         {"EHLO", "AUTH", "MAIL", "RCPT", "RCPT"},
         "550 no such user"},
        {"no AUTH offered", noAuth, Account{}, one, NET_UTILS_ERROR_NOT_SUPPORTED, {"EHLO"}, ""},
        {"no mechanism spoken here", onlyCramMd5, Account{}, one, NET_UTILS_ERROR_NOT_SUPPORTED, {"EHLO"}, ""},
        {"no STARTTLS offered", SmtpScript{}, startTls, one, NET_UTILS_ERROR_NOT_SUPPORTED, {"EHLO"}, ""},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        CSmtpTestServer server(row.script);
        EXPECT_EQ(Send(server.Port(), row.account, row.receivers), row.code);
        EXPECT_EQ(NET_SMTPCLIENT_GetLastReply(), row.reply);
        EXPECT_EQ(server.Verbs(), row.verbs);
        EXPECT_TRUE(server.Messages().empty());
    }
}

TEST_F(SmtpClientTest, NobodyListeningIsAConnectFailure)
{
    // The probe gets a free port from the system and gives it up at the end of the block, so the
    // connection that follows finds nobody there.
    unsigned short port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    EXPECT_EQ(Send(port, Account{}, {"first@site.example"}), NET_UTILS_ERROR_CONNECT);
}

TEST_F(SmtpClientTest, AServerThatNeverGreetsIsATimeout)
{
    SmtpScript script;
    script.holdGreeting = true;
    CSmtpTestServer server(script);
    Account account;
    account.recvTimeout = 200;
    EXPECT_EQ(Send(server.Port(), account, {"first@site.example"}), NET_UTILS_ERROR_TIMEOUT);
    EXPECT_TRUE(server.Verbs().empty());
    server.ReleaseGreeting();
}

// A server of raw bytes on loopback: it writes its script, then one more byte per tick, until the client
// goes or the test ends.
class CRawServer
{
public:
    // Listens before the thread starts, so the port is known when the constructor returns and a
    // client that connects early waits in the system's queue until accept. If any of the socket
    // calls fails, the port stays 0.
    CRawServer(std::string script, bool drip) : m_script(std::move(script)), m_drip(drip)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(m_listener, 1) == 0 &&
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        {
            m_port = ntohs(address.sin_port);
        }
        m_thread = std::thread([this] { Serve(); });
    }
    ~CRawServer()
    {
        // The flag goes up first; the shutdown then wakes a thread still waiting in accept, which
        // leaves with an error. A thread already in recv comes back only when its client sends or
        // closes, so the client's handle has to be destroyed before this object, as in the tests
        // below.
        m_stop = true;
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }
    unsigned short Port() const { return m_port; }

private:
    void Serve()
    {
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
        {
            return;
        }
        // MSG_NOSIGNAL turns a write to a client that has gone into an error return; a SIGPIPE
        // would end the whole test program.
        bool open = ::send(client, m_script.data(), m_script.size(), MSG_NOSIGNAL) >= 0;
        while (open && m_drip && !m_stop)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            open = ::send(client, "x", 1, MSG_NOSIGNAL) == 1;
        }
        // Reads and discards what the client says, which keeps the connection open: the client has
        // to judge the script's text, not a hangup. A return of 0 or -1 means it has gone.
        while (!m_stop && open)
        {
            char buffer[256];
            open = ::recv(client, buffer, sizeof(buffer), 0) > 0;
        }
        ::close(client);
    }

    std::string m_script;
    bool m_drip;
    int m_listener = -1;
    unsigned short m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// One byte now and then, never a line end: the whole exchange has a deadline, not each wait alone.
TEST_F(SmtpClientTest, AServerThatDripsBytesIsATimeoutWithinTheDeadline)
{
    // The greeting gets its code and a space and then an x every 50 ms. Since that is well under
    // the 300 ms receive timeout, a timeout for each wait alone would never run out.
    CRawServer server("220 ", true);
    tagNET_UTILS_SMTP_PARAM param = ParamFor(server.Port(), Account{});
    // A loopback connection is made at once; the deadline still spans the eight receive timeouts.
    param.dwConnectTimeout = 200;
    param.dwRecvTimeout = 300;
    const int handle = NET_SMTPCLIENT_Create(&param);
    ASSERT_NE(handle, -1);
    tessel::test::CScopeGuard destroy([handle] { NET_SMTPCLIENT_Destroy(handle); });
    ASSERT_TRUE(NET_SMTPCLIENT_AddRecipient(handle, 0, "first@site.example", 0));
    // By the figures in these comments the deadline is 0.2 + 8 x 0.3 = 2.6 s; the 20 s allowed
    // leave a slow machine room.
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    EXPECT_FALSE(NET_SMTPCLIENT_SendMail(handle, 0, 0));
    EXPECT_EQ(NET_UTILS_GetLastError(), NET_UTILS_ERROR_TIMEOUT);
    // 0.2 s to connect and 8 receive timeouts of 0.3 s; the line limit alone would allow 200 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(SmtpClientTest, AReplyLargerThanAnyServerSendsIsRefused)
{
    // Every line is well formed, so size alone is the reason to refuse: eight lines of 4 + 4000 +
    // 2 bytes and 11 for the last make 32,059 bytes.
    std::string greeting;
    for (int i = 0; i < 8; ++i)
    {
        greeting += "220-" + std::string(4000, 'a') + "\r\n";
    }
    greeting += "220 ready\r\n";
    CRawServer server(greeting, false);
    EXPECT_EQ(Send(server.Port(), Account{}, {"first@site.example"}), NET_UTILS_ERROR_PROTOCOL);
}

// A server that will not serve this client says so in its greeting: a refusal with its own words, not a reply
// the protocol does not allow.
TEST_F(SmtpClientTest, AGreetingThatRefusesServiceIsARefusalWithTheServersWords)
{
    // The second row shows how a reply of several lines is reported: its code once, then the texts
    // joined by a space.
    const struct
    {
        const char* greeting;
        const char* reply;
    } cases[] = {
        {"554 5.7.1 no service here\r\n", "554 5.7.1 no service here"},
        {"421-busy\r\n421 try again later\r\n", "421 busy try again later"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.greeting);
        CRawServer server(row.greeting, false);
        EXPECT_EQ(Send(server.Port(), Account{}, {"first@site.example"}), NET_UTILS_ERROR_REFUSED);
        EXPECT_EQ(NET_SMTPCLIENT_GetLastReply(), std::string(row.reply));
    }
    // A failure that no reply made leaves no words of an earlier one.
    unsigned short port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    // The rows above left words behind; a connection that fails now has to clear them.
    EXPECT_EQ(Send(port, Account{}, {"first@site.example"}), NET_UTILS_ERROR_CONNECT);
    EXPECT_STREQ(NET_SMTPCLIENT_GetLastReply(), "");
}

// The handle destroyed from another thread ends its send while the server still stalls it.
TEST_F(SmtpClientTest, DestroyingTheHandleEndsASendInFlight)
{
    SmtpScript script;
    script.holdGreeting = true;
    CSmtpTestServer server(script);
    const tagNET_UTILS_SMTP_PARAM param = ParamFor(server.Port(), Account{});
    const int handle = NET_SMTPCLIENT_Create(&param);
    ASSERT_NE(handle, -1);
    ASSERT_TRUE(NET_SMTPCLIENT_AddRecipient(handle, 0, "first@site.example", 0));
    std::atomic<bool> returned{false};
    std::atomic<bool> sent{true};
    std::atomic<int> error{0};
    std::thread sender(
        [&]
        {
            sent = NET_SMTPCLIENT_SendMail(handle, 0, 0);
            error = NET_UTILS_GetLastError();
            // Set last, so once the test sees it, the two results above are already stored.
            returned = true;
        });
    // Also runs when an assertion ends the test early. The greeting is released first, or the join
    // could wait for a send still stalled by it. After a full run the handle is already gone and
    // the destroy is a second call.
    tessel::test::CScopeGuard join(
        [&]
        {
            server.ReleaseGreeting();
            sender.join();
            NET_SMTPCLIENT_Destroy(handle);
        });
    // The server holds only once it has accepted the client, so the send is known to be under way
    // when the handle is destroyed.
    ASSERT_TRUE(tessel::test::WaitFor([&] { return server.IsHoldingGreeting(); }));

    EXPECT_TRUE(NET_SMTPCLIENT_Destroy(handle));
    ASSERT_TRUE(tessel::test::WaitFor([&] { return returned.load(); }));
    // Still holding means that the server gave the client nothing to end on, and the destroy call
    // did it.
    EXPECT_TRUE(server.IsHoldingGreeting()) << "the send ended only once the server went on";
    EXPECT_FALSE(sent.load());
    EXPECT_EQ(error.load(), NET_UTILS_ERROR_HANDLE);
    EXPECT_TRUE(server.Verbs().empty());
}

// Neither half registers the server's certificate, unlike the test after this one. With TLS from
// the first byte not even EHLO gets through; with STARTTLS the two commands before the handshake
// do, and no login follows.
TEST_F(SmtpClientTest, AnUnverifiedCertificateGetsNeitherPasswordNorMessage)
{
    {
        SmtpScript script;
        script.implicitTls = true;
        CSmtpTestServer server(script);
        Account account;
        account.encryption = NET_SMTP_ENCRYPT_SSL;
        EXPECT_EQ(Send(server.Port(), account, {"first@site.example"}), NET_UTILS_ERROR_TLS);
        EXPECT_TRUE(server.Verbs().empty());
    }
    {
        SmtpScript script;
        script.offerStartTls = true;
        CSmtpTestServer server(script);
        Account account;
        account.encryption = NET_SMTP_ENCRYPT_STARTTLS;
        EXPECT_EQ(Send(server.Port(), account, {"first@site.example"}), NET_UTILS_ERROR_TLS);
        EXPECT_EQ(server.Verbs(), (std::vector<QByteArray>{"EHLO", "STARTTLS"}));
        EXPECT_TRUE(server.PresentedPassword().isEmpty());
    }
}

TEST_F(SmtpClientTest, ATrustedServerGetsTheLoginOnlyOverTls)
{
    DaxoUtilsSim::TrustSmtpCertificates(tessel::test::kSmtpTestCertificate);
    {
        SmtpScript script;
        script.offerStartTls = true;
        CSmtpTestServer server(script);
        Account account;
        account.encryption = NET_SMTP_ENCRYPT_STARTTLS;
        ASSERT_EQ(Send(server.Port(), account, {"first@site.example"}), 0);
        // The handshake makes the client ask again with a second EHLO, since what was offered in
        // the clear no longer counts.
        EXPECT_EQ(server.Verbs(),
                  (std::vector<QByteArray>{"EHLO", "STARTTLS", "EHLO", "AUTH", "MAIL", "RCPT", "DATA", "QUIT"}));
        const std::vector<tessel::test::SmtpLine> lines = server.Lines();
        for (std::size_t i = 2; i < lines.size(); ++i)
        {
            EXPECT_TRUE(lines[i].encrypted) << lines[i].text.constData();
        }
        EXPECT_EQ(server.PresentedPassword(), kPassword);
    }
    {
        SmtpScript script;
        script.implicitTls = true;
        CSmtpTestServer server(script);
        Account account;
        account.encryption = NET_SMTP_ENCRYPT_SSL;
        ASSERT_EQ(Send(server.Port(), account, {"first@site.example"}), 0);
        EXPECT_EQ(server.Messages().size(), 1u);
    }
}

TEST_F(SmtpClientTest, RecordsAndArgumentsItCannotTakeAreRefused)
{
    EXPECT_EQ(NET_SMTPCLIENT_Create(nullptr), -1);
    EXPECT_EQ(NET_UTILS_GetLastError(), NET_UTILS_ERROR_PARAMETER);

    // Each attempt starts from a good record and spoils one field, so the refusal can be put down
    // to that field. Nothing has to listen on port 25, as this test never gets as far as
    // connecting.
    tagNET_UTILS_SMTP_PARAM param = ParamFor(25, Account{});
    param.szServer[0] = '\0';
    EXPECT_EQ(NET_SMTPCLIENT_Create(&param), -1);
    param = ParamFor(25, Account{});
    std::memset(param.szPassword, 'x', sizeof(param.szPassword)); // fills its field without a NUL
    EXPECT_EQ(NET_SMTPCLIENT_Create(&param), -1);
    EXPECT_EQ(NET_UTILS_GetLastError(), NET_UTILS_ERROR_PARAMETER);
    param = ParamFor(25, Account{});
    param.iEncryptType = 3;
    EXPECT_EQ(NET_SMTPCLIENT_Create(&param), -1);

    EXPECT_FALSE(NET_SMTPCLIENT_AddRecipient(4711, 0, "first@site.example", 0));
    EXPECT_EQ(NET_UTILS_GetLastError(), NET_UTILS_ERROR_HANDLE);

    param = ParamFor(25, Account{});
    const int handle = NET_SMTPCLIENT_Create(&param);
    ASSERT_NE(handle, -1);
    tessel::test::CScopeGuard destroy([handle] { NET_SMTPCLIENT_Destroy(handle); });
    // An address may not add commands of its own.
    EXPECT_FALSE(NET_SMTPCLIENT_AddRecipient(handle, 0, "a@site.example>\r\nRCPT TO:<evil@site.example", 0));
    EXPECT_EQ(NET_UTILS_GetLastError(), NET_UTILS_ERROR_PARAMETER);
    EXPECT_FALSE(NET_SMTPCLIENT_AddRecipient(handle, 0, "", 0));
    EXPECT_FALSE(NET_SMTPCLIENT_AddAttachment(handle, 7, "name.txt", "x", 2));
    EXPECT_FALSE(NET_SMTPCLIENT_SetMailBody(handle, nullptr));
    // Nothing to send to: refused before any connection.
    EXPECT_FALSE(NET_SMTPCLIENT_SendMail(handle, 0, 0));
    // Both recipients given to this handle were refused, so its list is still empty.
    EXPECT_EQ(NET_UTILS_GetLastError(), NET_UTILS_ERROR_NO_RECIPIENT);
}

TEST_F(SmtpClientTest, ALineBreakInTheSubjectStartsNoHeader)
{
    CSmtpTestServer server;
    Account account;
    account.subject = "Alarm\r\nBcc: evil@site.example";
    ASSERT_EQ(Send(server.Port(), account, {"first@site.example"}), 0);
    ASSERT_EQ(server.Messages().size(), 1u);
    QByteArray headers;
    PartsOf(server.Messages().front(), &headers);
    EXPECT_FALSE(headers.contains("\r\nBcc:")) << headers.constData();
    // Each of the two line break characters becomes a space, hence the two spaces, and the text
    // stays part of the subject.
    EXPECT_TRUE(headers.contains("Subject: Alarm  Bcc: evil@site.example"));
}

TEST_F(SmtpClientTest, TheJournalHasTheCallsInOrderAndNeverThePassword)
{
    CSmtpTestServer server;
    ASSERT_EQ(Send(server.Port(), Account{}, {"first@site.example"}), 0);
    std::vector<std::string> names;
    // Send has destroyed its handle by the time it returns, so the destroy call is in the journal
    // as well. The search covers the arguments of each entry, above all Create, whose record holds
    // the password.
    for (const Journal::Entry& entry : Journal::Entries())
    {
        names.push_back(entry.name);
        EXPECT_EQ(entry.args.find(kPassword), std::string::npos) << entry.name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"NET_SMTPCLIENT_Create", "NET_SMTPCLIENT_AddRecipient",
                                               "NET_SMTPCLIENT_AddAttachment", "NET_SMTPCLIENT_SetMailBody",
                                               "NET_SMTPCLIENT_SendMail", "NET_SMTPCLIENT_Destroy"}));
}
} // namespace
