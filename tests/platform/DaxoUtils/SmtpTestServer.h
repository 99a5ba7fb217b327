#pragma once
// An SMTP server of the test's own on loopback, in a thread of its own: it follows a script, records every
// command line it receives and the messages it accepts. Stopped and joined by its destructor.

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class QSslSocket;

namespace tessel::test
{
extern const char* const kSmtpTestCertificate;
extern const char* const kSmtpTestPrivateKey;

struct SmtpScript
{
    QList<QByteArray> mechanisms{"PLAIN", "LOGIN"}; // offered after "AUTH"; none: no AUTH line
    bool offerStartTls = false;
    bool implicitTls = false; // TLS from the first byte, as an SSL port
    QByteArray user = "operator";
    QByteArray password = "s3cret-pass";
    QList<QByteArray> refusedRecipients;
    bool holdGreeting = false; // the greeting waits for ReleaseGreeting
    // Above 0: instead of a greeting, one byte of a reply line that never ends every that many milliseconds,
    // until the client leaves or the test's wait limit has passed; the connection then closes.
    int trickleEveryMs = 0;
    QByteArray greeting = "220 test.local ESMTP";
};

struct SmtpLine
{
    QByteArray text;
    bool encrypted = false;
};

class CSmtpTestServer
{
public:
    explicit CSmtpTestServer(SmtpScript script = {});
    ~CSmtpTestServer();
    CSmtpTestServer(const CSmtpTestServer&) = delete;
    CSmtpTestServer& operator=(const CSmtpTestServer&) = delete;

    unsigned short Port() const { return m_port; }
    std::vector<SmtpLine> Lines() const;
    // The command words received, in order ("EHLO", "AUTH", "MAIL", ...); continuation lines of a login
    // are recorded as "AUTH-DATA".
    std::vector<QByteArray> Verbs() const;
    // Messages accepted after DATA, dot-stuffing undone.
    std::vector<QByteArray> Messages() const;
    // Credentials the client presented, decoded.
    QByteArray PresentedUser() const;
    QByteArray PresentedPassword() const;
    // Connections ended, by QUIT, failure or a closed peer.
    int FinishedConnections() const { return m_finished.load(); }
    // Whether a client is connected and waiting for the held greeting.
    bool IsHoldingGreeting() const { return m_holding.load(); }
    void ReleaseGreeting() { m_released.store(true); }

private:
    void Converse(QSslSocket& socket);

    SmtpScript m_script;
    // Joined, not a QThread: Qt detaches those, and waiting for one returns before the thread has ended the
    // TLS library's thread-local state, which the leak check at exit then finds when the last case ends.
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_finished{0};
    std::atomic<bool> m_holding{false};
    std::atomic<bool> m_released{false};
    unsigned short m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<SmtpLine> m_lines;
    std::vector<QByteArray> m_verbs;
    std::vector<QByteArray> m_messages;
    QByteArray m_user;
    QByteArray m_password;
};
} // namespace tessel::test
