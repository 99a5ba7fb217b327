#include "plugins/SimDevicePlugin/SimPictureServer.h"

#include <Tamber/Log.h>

#include <QtCore/QThread>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <future>

namespace
{
const char* const kLogCategory = "SimDevicePlugin";
// Rows stored at an earlier start keep their URLs: the same port is tried first.
constexpr unsigned short kPreferredPort = 18581;
// How often the thread looks for the end: the destructor waits up to this long, at the end of the process.
constexpr int kPollMs = 50;
constexpr int kRequestMs = 3000;
constexpr int kMaxRequestBytes = 8192;

// The path of a "GET <path> HTTP/1.x" request line; empty for anything else.
QString RequestPath(const QByteArray& request)
{
    const QList<QByteArray> words = request.left(request.indexOf('\n')).trimmed().split(' ');
    if (words.size() != 3 || words[0] != "GET" || !words[2].startsWith("HTTP/1."))
    {
        return QString();
    }
    return QString::fromUtf8(words[1]);
}

void Answer(QTcpSocket& socket, const QByteArray& status, const QByteArray& type, const QByteArray& body)
{
    socket.write("HTTP/1.1 " + status + "\r\nContent-Type: " + type +
                 "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket.waitForBytesWritten(kRequestMs);
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
    {
        socket.waitForDisconnected(kRequestMs);
    }
}
} // namespace

CSimPictureServer& CSimPictureServer::Instance()
{
    static CSimPictureServer server;
    return server;
}

CSimPictureServer::CSimPictureServer()
{
    std::promise<unsigned short> listening;
    std::future<unsigned short> port = listening.get_future();
    m_thread.reset(QThread::create(
        [this, &listening]
        {
            QTcpServer server;
            if (!server.listen(QHostAddress::LocalHost, kPreferredPort) && !server.listen(QHostAddress::LocalHost, 0))
            {
                TLOG_ERROR(kLogCategory, "The demo picture server could not listen: %s",
                           server.errorString().toUtf8().constData());
                listening.set_value(0);
                return;
            }
            listening.set_value(server.serverPort());
            while (!m_stop.load())
            {
                if (!server.waitForNewConnection(kPollMs))
                {
                    continue;
                }
                std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
                QByteArray request;
                while (!request.contains("\r\n\r\n") && request.size() < kMaxRequestBytes &&
                       socket->waitForReadyRead(kRequestMs))
                {
                    request += socket->readAll();
                }
                const QString path = RequestPath(request);
                const QByteArray picture = path.isEmpty() ? QByteArray() : Find(path);
                if (path.isEmpty())
                {
                    Answer(*socket, "400 Bad Request", "text/plain", "Bad Request");
                }
                else if (picture.isEmpty())
                {
                    Answer(*socket, "404 Not Found", "text/plain", "Not Found");
                }
                else
                {
                    Answer(*socket, "200 OK", "image/jpeg", picture);
                }
            }
        }));
    m_thread->start();
    m_port.store(port.get());
}

CSimPictureServer::~CSimPictureServer()
{
    m_stop.store(true);
    m_thread->wait();
}

QString CSimPictureServer::Add(const QString& path, const QByteArray& picture)
{
    if (m_port.load() == 0 || !path.startsWith(QLatin1Char('/')))
    {
        return QString();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pictures[path] = picture;
    }
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port.load()).arg(path);
}

QByteArray CSimPictureServer::Find(const QString& path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_pictures.find(path);
    return found != m_pictures.end() ? found->second : QByteArray();
}
