#pragma once
// An HTTPS server of the test's own on loopback, in a thread of its own: every connection gets the same
// answer, and the request lines are recorded. Stopped and joined by its destructor.

#include <QtCore/QByteArray>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class QSslSocket;

namespace tessel::test
{
class CHttpsTestServer
{
public:
    // Listens on address, a loopback one ("127.0.0.1" by default).
    CHttpsTestServer(int status, QByteArray body, const char* address = "127.0.0.1");
    ~CHttpsTestServer();
    CHttpsTestServer(const CHttpsTestServer&) = delete;
    CHttpsTestServer& operator=(const CHttpsTestServer&) = delete;

    unsigned short Port() const { return m_port; }
    // "GET /path HTTP/1.0" of each request, in order.
    std::vector<QByteArray> RequestLines() const;

private:
    void Serve(QSslSocket& socket);

    int m_status;
    QByteArray m_body;
    // Joined, not a QThread: Qt detaches those, and waiting for one returns before the thread has ended the
    // TLS library's thread-local state, which the leak check at exit then finds when the last case ends.
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    unsigned short m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<QByteArray> m_requestLines;
};
} // namespace tessel::test
