/*
 * Runs a small HTTPS server on a thread of its own, which creates, uses and destroys all the Qt
 * sockets. The constructor waits on a promise until the thread knows its port; the thread then
 * takes one connection at a time, does the TLS handshake, reads the request up to the blank line,
 * records its first line and sends the fixed answer. The destructor raises a stop flag, which the
 * thread looks at between connections, and joins. The recorded lines are shared with the test's
 * thread under a mutex.
 */
#include "tests/platform/DaxoUtils/HttpsTestServer.h"

#include "tests/platform/DaxoUtils/SmtpTestServer.h"
#include "tests/platform/DaxoUtils/SslTestServer.h"
#include "tests/support/Wait.h"

#include <QtCore/QElapsedTimer>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslSocket>

#include <future>
#include <memory>

namespace tessel::test
{
namespace
{
// Bounds how long the idle accept loop takes to notice the stop flag, and the length of one step
// in each wait of Serve.
const int kPollMs = 50;
} // namespace

CHttpsTestServer::CHttpsTestServer(int status, QByteArray body, const char* address)
    : m_status(status), m_body(std::move(body))
{
    std::promise<unsigned short> listening;
    std::future<unsigned short> port = listening.get_future();
    m_thread = std::thread(
        [this, &listening, address]
        {
            CSslServer server;
            server.listen(QHostAddress(QString::fromLatin1(address)), 0);
            listening.set_value(server.serverPort());
            while (!m_stop.load())
            {
                if (server.waitForNewConnection(kPollMs))
                {
                    std::unique_ptr<QSslSocket> socket(static_cast<QSslSocket*>(server.nextPendingConnection()));
                    // Qt makes a pending socket a child of its server; without a parent it belongs
                    // to the unique_ptr alone.
                    socket->setParent(nullptr);
                    Serve(*socket);
                    socket->abort();
                }
            }
        });
    m_port = port.get();
}

CHttpsTestServer::~CHttpsTestServer()
{
    m_stop.store(true);
    m_thread.join();
}

std::vector<QByteArray> CHttpsTestServer::RequestLines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requestLines;
}

void CHttpsTestServer::Serve(QSslSocket& socket)
{
    const int limit = static_cast<int>(kWaitLimit.count());
    StartTestServerEncryption(socket);
    // In short steps: one long blocking wait does not see the client's hello here.
    QElapsedTimer timer;
    timer.start();
    while (!socket.isEncrypted() && socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < limit &&
           !socket.waitForEncrypted(kPollMs))
    {
    }
    if (!socket.isEncrypted())
    {
        return; // a client that refused the certificate
    }
    QByteArray request;
    timer.restart();
    while (!request.contains("\r\n\r\n") && socket.state() == QAbstractSocket::ConnectedState &&
           timer.elapsed() < limit)
    {
        socket.waitForReadyRead(kPollMs);
        request += socket.readAll();
    }
    {
        // Recorded before the answer is written, so a client that has its answer finds the line
        // already there.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requestLines.push_back(request.left(request.indexOf("\r\n")));
    }
    socket.write("HTTP/1.0 " + QByteArray::number(m_status) + " Answer\r\nContent-Type: application/json\r\n" +
                 "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
    timer.restart();
    while (socket.bytesToWrite() > 0 && socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < limit)
    {
        socket.waitForBytesWritten(kPollMs);
    }
    // Only starts the close; the loop below gives it time to finish before the caller aborts the
    // socket.
    socket.disconnectFromHost();
    timer.restart();
    while (socket.state() != QAbstractSocket::UnconnectedState && timer.elapsed() < limit)
    {
        socket.waitForDisconnected(kPollMs);
    }
}
} // namespace tessel::test
