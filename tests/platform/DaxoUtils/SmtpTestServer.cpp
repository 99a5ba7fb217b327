/*
 * Plays an SMTP server for one client at a time, on a thread that owns all its sockets, and writes
 * down what the client said. A script fixed at construction decides the greeting, the TLS mode,
 * the login mechanisms and the refusals. The thread hands its port to the waiting constructor,
 * then accepts connections and holds a conversation on each, until the destructor raises the stop
 * flag and joins. The records are shared with the test's thread under one mutex; the flags for
 * stopping and for holding the greeting are atomics read between short waits.
 */
#include "tests/platform/DaxoUtils/SmtpTestServer.h"
#include "tests/platform/DaxoUtils/SslTestServer.h"

#include "tests/support/Wait.h"

#include <QtCore/QElapsedTimer>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpServer>

#include <algorithm>
#include <condition_variable>
#include <memory>

namespace tessel::test
{
namespace
{

// Waits in short steps, so a stopping server does not sit out a whole limit.
template <class Wait> bool WaitUnlessStopped(const std::atomic<bool>& stop, Wait wait)
{
    // The callable gets 50 ms at a time and returns true once its condition holds. False means
    // that the server is stopping or that the limit has passed.
    QElapsedTimer timer;
    timer.start();
    while (!stop.load() && timer.elapsed() < kWaitLimit.count())
    {
        if (wait(50))
        {
            return true;
        }
    }
    return false;
}
} // namespace

CSmtpTestServer::CSmtpTestServer(SmtpScript script) : m_script(std::move(script))
{
    std::mutex ready;
    std::condition_variable listening;
    // The flag keeps the wait below right when the thread notifies before the constructor has
    // begun to wait, or when the wait wakes for no reason.
    bool started = false;
    m_thread = std::thread(
        [&, this]
        {
            CSslServer server;
            server.listen(QHostAddress::LocalHost, 0);
            {
                // Told under the lock: once it is released the constructor may return, and these locals end.
                std::lock_guard<std::mutex> lock(ready);
                m_port = server.serverPort();
                started = true;
                listening.notify_one();
            }
            while (!m_stop.load())
            {
                if (!server.waitForNewConnection(50))
                {
                    continue;
                }
                std::unique_ptr<QSslSocket> socket(static_cast<QSslSocket*>(server.nextPendingConnection()));
                socket->setParent(nullptr);
                Converse(*socket);
                socket->abort();
                ++m_finished;
            }
        });
    std::unique_lock<std::mutex> lock(ready);
    listening.wait(lock, [&] { return started; });
}

CSmtpTestServer::~CSmtpTestServer()
{
    m_stop.store(true);
    m_thread.join();
}

// Runs one conversation in order: TLS first if the script wants it at once, then the trickle or
// the greeting, then a command loop. Each return leaves the closing of the socket to the caller.
void CSmtpTestServer::Converse(QSslSocket& socket)
{
    auto send = [&socket](const QByteArray& text)
    {
        socket.write(text + "\r\n");
        socket.flush();
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kWaitLimit.count()))
        {
        }
    };
    auto readLine = [&socket, this](QByteArray& line)
    {
        // A line may already lie in the buffer, when the client sent two together; waiting for new
        // bytes would then stall.
        if (!socket.canReadLine())
        {
            WaitUnlessStopped(m_stop,
                              [&socket](int ms)
                              {
                                  socket.waitForReadyRead(ms);
                                  return socket.canReadLine() || socket.state() != QAbstractSocket::ConnectedState;
                              });
        }
        if (!socket.canReadLine())
        {
            return false;
        }
        line = socket.readLine();
        line.chop(line.endsWith("\r\n") ? 2 : (line.endsWith('\n') ? 1 : 0));
        return true;
    };
    auto encrypt = [&socket, this]
    {
        StartTestServerEncryption(socket);
        return WaitUnlessStopped(m_stop,
                                 [&socket](int ms) {
                                     return socket.waitForEncrypted(ms) || socket.isEncrypted() ||
                                            socket.state() != QAbstractSocket::ConnectedState;
                                 }) &&
               socket.isEncrypted();
    };
    auto record = [this, &socket](const QByteArray& line, const QByteArray& verb)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The two lists grow together, so one index means the same line in both, and the flag
        // keeps whether that line came over TLS.
        m_lines.push_back({line, socket.isEncrypted()});
        m_verbs.push_back(verb);
    };
    auto presented = [this](const QByteArray& user, const QByteArray& password)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Kept before they are judged, so a test can also see a login that was refused.
        m_user = user;
        m_password = password;
        return user == m_script.user && password == m_script.password;
    };

    if (m_script.implicitTls && !encrypt())
    {
        return;
    }
    if (m_script.trickleEveryMs > 0)
    {
        QElapsedTimer whole;
        whole.start();
        socket.write("220-");
        while (!m_stop.load() && socket.state() == QAbstractSocket::ConnectedState &&
               whole.elapsed() < kWaitLimit.count())
        {
            socket.write("x");
            socket.flush();
            // The client says nothing before the greeting: this wait is the pace, cut short when it leaves.
            QElapsedTimer pause;
            pause.start();
            while (!m_stop.load() && socket.state() == QAbstractSocket::ConnectedState &&
                   pause.elapsed() < m_script.trickleEveryMs)
            {
                // Never longer than the pause has left: a pause of 120 ms is waited in steps of
                // 50, 50 and 20 ms.
                socket.waitForReadyRead(
                    static_cast<int>(std::min<qint64>(50, m_script.trickleEveryMs - pause.elapsed())));
            }
        }
        return;
    }
    if (m_script.holdGreeting)
    {
        // Tells a test that the client is connected and waiting. The hold ends on release, on stop
        // or when the limit passes, and the greeting is sent after it in each case.
        m_holding.store(true);
        WaitUnlessStopped(m_stop,
                          [this, &socket](int ms)
                          {
                              socket.waitForReadyRead(ms); // the client says nothing before the greeting
                              return m_released.load();
                          });
        m_holding.store(false);
    }
    send(m_script.greeting);
    QByteArray line;
    while (readLine(line))
    {
        const QByteArray verb = line.split(' ').front().toUpper();
        // Recorded before it is answered, so a client that has its reply finds the command already
        // in the lists.
        record(line, verb);
        if (verb == "EHLO")
        {
            QList<QByteArray> offers;
            if (m_script.offerStartTls && !socket.isEncrypted())
            {
                offers << "STARTTLS";
            }
            if (!m_script.mechanisms.isEmpty())
            {
                offers << "AUTH " + m_script.mechanisms.join(' ');
            }
            // Added without a condition, so the list is never empty and the answer always has a
            // last line. A hyphen after the code promises more: "250-STARTTLS", "250-AUTH PLAIN",
            // "250 8BITMIME".
            offers << "8BITMIME";
            send("250-test.local greets you");
            for (int i = 0; i < offers.size(); ++i)
            {
                send((i + 1 < offers.size() ? "250-" : "250 ") + offers[i]);
            }
        }
        else if (verb == "STARTTLS")
        {
            send("220 go ahead");
            if (!encrypt())
            {
                return;
            }
        }
        else if (verb == "AUTH")
        {
            const QList<QByteArray> words = line.split(' ');
            // value() gives an empty word where the line has none; a missing or unknown mechanism
            // then ends in the 535 below.
            const QByteArray mechanism = words.value(1).toUpper();
            bool accepted = false;
            if (mechanism == "PLAIN")
            {
                QByteArray response = words.value(2);
                if (response.isEmpty())
                {
                    send("334 ");
                    if (!readLine(response))
                    {
                        return;
                    }
                    record(response, "AUTH-DATA");
                }
                // The decoded text is an identity, the user and the password with NULs between
                // them; with an empty identity, "\0user\0pass" still gives three parts. With
                // another number nothing is presented and the login is refused.
                const QList<QByteArray> parts = QByteArray::fromBase64(response).split('\0');
                accepted = parts.size() == 3 && presented(parts[1], parts[2]);
            }
            else if (mechanism == "LOGIN")
            {
                QByteArray user;
                QByteArray password;
                send("334 VXNlcm5hbWU6");
                if (!readLine(user))
                {
                    return;
                }
                record(user, "AUTH-DATA");
                send("334 UGFzc3dvcmQ6");
                if (!readLine(password))
                {
                    return;
                }
                record(password, "AUTH-DATA");
                accepted = presented(QByteArray::fromBase64(user), QByteArray::fromBase64(password));
            }
            send(accepted ? "235 authenticated" : "535 authentication failed");
        }
        else if (verb == "MAIL")
        {
            send("250 sender ok");
        }
        else if (verb == "RCPT")
        {
            bool refused = false;
            for (const QByteArray& address : m_script.refusedRecipients)
            {
                // The brackets make it a match of the whole address: refusing b@x leaves bb@x
                // alone.
                refused = refused || line.contains("<" + address + ">");
            }
            send(refused ? "550 no such user" : "250 recipient ok");
        }
        else if (verb == "DATA")
        {
            send("354 end with <CRLF>.<CRLF>");
            QByteArray message;
            QByteArray dataLine;
            // These lines do not enter the command lists. If the client goes before the final dot,
            // what came so far is stored all the same.
            while (readLine(dataLine) && dataLine != ".")
            {
                // A line that starts with a dot is sent with a second one, so "..x" is stored as
                // ".x" and a lone "." can only be the end.
                message += (dataLine.startsWith("..") ? dataLine.mid(1) : dataLine) + "\r\n";
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_messages.push_back(message);
            }
            send("250 queued");
        }
        else if (verb == "QUIT")
        {
            send("221 bye");
            return;
        }
        else
        {
            send("502 not implemented");
        }
    }
}

std::vector<SmtpLine> CSmtpTestServer::Lines() const
{
    // Copied under the lock, since the server's thread may still be adding to the list.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

std::vector<QByteArray> CSmtpTestServer::Verbs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_verbs;
}

std::vector<QByteArray> CSmtpTestServer::Messages() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
}

QByteArray CSmtpTestServer::PresentedUser() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_user;
}

QByteArray CSmtpTestServer::PresentedPassword() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_password;
}
} // namespace tessel::test
