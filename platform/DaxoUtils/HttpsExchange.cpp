// The HTTP client's short exchange of any method over "http://" or "https://": HTTP/1.0 over Qt Network in
// the calling thread, so the answer ends with the connection. HTTPS verifies the server's certificate and
// host name; every status counts as an answer.

#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>

#include <Journal/Journal.h>

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslSocket>

#include <algorithm>
#include <string>
#include <vector>

bool DaxoUtilsHttpFails(DaxoUtilsSim::Call call);                                          // DaxoUtils.cpp
void DaxoUtilsSetLastError(int code);                                                      // DaxoUtils.cpp
std::string DaxoUtilsHttpsTrustedPem();                                                    // DaxoUtils.cpp
bool DaxoUtilsHttpLimits(int handle, unsigned int& timeoutMs, unsigned int& maxBody);      // HttpClient.cpp
const unsigned char* DaxoUtilsHttpKeepAnswer(int handle, std::vector<unsigned char> body); // HttpClient.cpp

namespace
{
constexpr int kMaxHeaderBytes = 64 * 1024;
constexpr int kStepMs = 50;

int Refuse(int code)
{
    DaxoUtilsSetLastError(code);
    return 0;
}

const char* MethodName(unsigned char method)
{
    switch (method)
    {
    case NET_HTTP_METHOD_PUT:
        return "PUT";
    case NET_HTTP_METHOD_POST:
        return "POST";
    case NET_HTTP_METHOD_DELETE:
        return "DELETE";
    default:
        return "GET";
    }
}

int Remaining(const QElapsedTimer& timer, unsigned int timeoutMs)
{
    const qint64 left = static_cast<qint64>(timeoutMs) - timer.elapsed();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The failure of a connection that gave no complete answer.
int SocketError(const QSslSocket& socket, const QElapsedTimer& timer, unsigned int timeoutMs)
{
    if (!socket.sslHandshakeErrors().isEmpty() || socket.error() == QAbstractSocket::SslHandshakeFailedError)
    {
        return NET_UTILS_ERROR_TLS;
    }
    return Remaining(timer, timeoutMs) == 0 ? NET_UTILS_ERROR_TIMEOUT : NET_UTILS_ERROR_CONNECT;
}

struct Answer
{
    int status = 0;
    QByteArray body;
};

bool ParseHead(const QByteArray& head, Answer& answer, qint64& contentLength)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    if (status.size() < 2 || !status[0].startsWith("HTTP/"))
    {
        return false;
    }
    bool number = false;
    answer.status = status[1].toInt(&number);
    if (!number || answer.status < 100 || answer.status > 999)
    {
        return false;
    }
    contentLength = -1;
    for (int i = 1; i < lines.size(); ++i)
    {
        const int colon = lines[i].indexOf(':');
        if (colon > 0 && lines[i].left(colon).trimmed().toLower() == "content-length")
        {
            contentLength = lines[i].mid(colon + 1).trimmed().toLongLong(&number);
            if (!number || contentLength < 0)
            {
                return false;
            }
        }
    }
    return true;
}
} // namespace

int NET_HTTPCLIENT_ShortLinkExchange(int handle, tagNET_UTILS_HTTP_SHORT_EXCHANGE_EX* exchange)
{
    const std::string urlText =
        exchange != nullptr && exchange->pUrl != nullptr ? std::string(exchange->pUrl, exchange->dwUrlLen) : "";
    Journal::Record("NET_HTTPCLIENT_ShortLinkExchange", handle, urlText);
    if (exchange == nullptr || DaxoUtilsHttpFails(DaxoUtilsSim::Call::HttpExchange))
    {
        return Refuse(NET_UTILS_ERROR_PARAMETER);
    }
    unsigned int timeoutMs = 0;
    unsigned int maxBody = 0;
    if (!DaxoUtilsHttpLimits(handle, timeoutMs, maxBody))
    {
        return Refuse(NET_UTILS_ERROR_HANDLE);
    }
    const QUrl url(QString::fromStdString(urlText), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty() ||
        !url.userInfo().isEmpty() || urlText.find_first_of("\r\n ") != std::string::npos)
    {
        return Refuse(NET_UTILS_ERROR_PARAMETER);
    }
    const bool encrypted = scheme == "https";
    if (encrypted && !QSslSocket::supportsSsl())
    {
        return Refuse(NET_UTILS_ERROR_TLS);
    }

    QElapsedTimer timer;
    timer.start();
    QSslSocket socket;
    const quint16 port = static_cast<quint16>(url.port(encrypted ? 443 : 80));
    if (encrypted)
    {
        QSslConfiguration configuration = socket.sslConfiguration();
        configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
        const std::string trusted = DaxoUtilsHttpsTrustedPem();
        if (!trusted.empty())
        {
            QList<QSslCertificate> certificates = configuration.caCertificates();
            certificates += QSslCertificate::fromData(QByteArray::fromStdString(trusted), QSsl::Pem);
            configuration.setCaCertificates(certificates);
        }
        socket.setSslConfiguration(configuration);
        socket.connectToHostEncrypted(url.host(), port);
        // Every wait in short steps: one long wait of an encrypted socket can miss what arrived meanwhile
        // (records that carry no data, such as session tickets) and sit out its whole time.
        while (!socket.isEncrypted() && socket.state() != QAbstractSocket::UnconnectedState &&
               Remaining(timer, timeoutMs) > 0)
        {
            socket.waitForEncrypted(std::min(kStepMs, Remaining(timer, timeoutMs)));
        }
        if (!socket.isEncrypted())
        {
            return Refuse(SocketError(socket, timer, timeoutMs));
        }
    }
    else
    {
        socket.connectToHost(url.host(), port);
        if (!socket.waitForConnected(Remaining(timer, timeoutMs)))
        {
            return Refuse(SocketError(socket, timer, timeoutMs));
        }
    }

    const bool hasBody = exchange->byMethod == NET_HTTP_METHOD_PUT || exchange->byMethod == NET_HTTP_METHOD_POST;
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
    {
        target.prepend('/');
    }
    const QByteArray request = QByteArray(MethodName(exchange->byMethod)) + ' ' + target +
                               " HTTP/1.0\r\nHost: " + url.authority(QUrl::FullyEncoded).toLatin1() +
                               "\r\nAccept: */*\r\n" + (hasBody ? "Content-Length: 0\r\n" : "") + "\r\n";
    socket.write(request);
    while (socket.bytesToWrite() > 0)
    {
        if (Remaining(timer, timeoutMs) == 0 || socket.state() != QAbstractSocket::ConnectedState)
        {
            return Refuse(SocketError(socket, timer, timeoutMs));
        }
        socket.waitForBytesWritten(std::min(kStepMs, Remaining(timer, timeoutMs)));
    }

    QByteArray data;
    int headEnd = -1;
    qint64 contentLength = -1;
    Answer answer;
    for (;;)
    {
        data += socket.readAll();
        if (headEnd < 0)
        {
            const int end = data.indexOf("\r\n\r\n");
            if (end >= 0)
            {
                headEnd = end + 4;
                if (!ParseHead(data.left(end), answer, contentLength) ||
                    (contentLength >= 0 && contentLength > static_cast<qint64>(maxBody)))
                {
                    return Refuse(NET_UTILS_ERROR_PROTOCOL);
                }
            }
            else if (data.size() > kMaxHeaderBytes)
            {
                return Refuse(NET_UTILS_ERROR_PROTOCOL);
            }
        }
        if (headEnd >= 0)
        {
            const qint64 bodySize = data.size() - headEnd;
            if (bodySize > static_cast<qint64>(maxBody))
            {
                return Refuse(NET_UTILS_ERROR_PROTOCOL);
            }
            if (contentLength >= 0 && bodySize >= contentLength)
            {
                data.truncate(headEnd + static_cast<int>(contentLength));
                break;
            }
        }
        if (socket.state() != QAbstractSocket::ConnectedState)
        {
            break; // the peer closed: everything it sent has been read
        }
        if (Remaining(timer, timeoutMs) == 0)
        {
            return Refuse(SocketError(socket, timer, timeoutMs));
        }
        socket.waitForReadyRead(std::min(kStepMs, Remaining(timer, timeoutMs)));
    }
    socket.abort();
    if (headEnd < 0 || (contentLength >= 0 && data.size() - headEnd != contentLength))
    {
        return Refuse(NET_UTILS_ERROR_CLOSED);
    }
    const QByteArray body = data.mid(headEnd);
    const unsigned char* kept =
        DaxoUtilsHttpKeepAnswer(handle, std::vector<unsigned char>(body.constBegin(), body.constEnd()));
    if (kept == nullptr)
    {
        return Refuse(NET_UTILS_ERROR_HANDLE);
    }
    exchange->pRspBody = reinterpret_cast<const char*>(kept);
    exchange->dwRspBodyLen = static_cast<unsigned int>(body.size());
    exchange->dwHttpStatus = static_cast<unsigned int>(answer.status);
    return 1;
}
