// The network utilities' SMTP client: EHLO, STARTTLS or SSL, AUTH PLAIN or LOGIN, MAIL, RCPT and DATA
// with a MIME message, over Qt Network in the calling thread. Encrypted connections verify the server's
// certificate and name, so a user name and password only ever reach a verified server. Every wait runs in short
// slices, so that a handle destroyed from another thread ends its send at once.

#include <DaxoUtils/DaxoUtils.h>
#include <DaxoUtils/Sim.h>

#include <Journal/Journal.h>

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QUuid>
#include <QtNetwork/QHostInfo>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslSocket>

#include <openssl/crypto.h>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

void DaxoUtilsSetLastError(int code);                             // DaxoUtils.cpp
bool DaxoUtilsHttpFails(DaxoUtilsSim::Call call);                 // DaxoUtils.cpp: told to refuse
int DaxoUtilsFailureCode(DaxoUtilsSim::Call call, int otherwise); // DaxoUtils.cpp: the code told with a refusal
std::string DaxoUtilsSmtpTrustedPem();                            // DaxoUtils.cpp

namespace
{
constexpr unsigned int kDefaultTimeoutMs = 30000;
constexpr int kMaxReplyLine = 4096;
constexpr int kMaxReplyLines = 128;
// A reply is a few lines of text: more is no SMTP server.
constexpr int kMaxReplyBytes = 16 * 1024;
// Replies of a whole exchange share this many receive timeouts, on top of the connect time and the time
// spent writing: a server that sends a byte now and then never holds a send for long.
constexpr int kReplyTimeoutsPerSend = 8;
// The longest a wait goes without looking whether its handle was destroyed.
constexpr qint64 kSliceMs = 100;

thread_local std::string t_lastReply;

// Wiped when it goes: the password of an account.
struct Secret
{
    std::string text;
    ~Secret() { Wipe(); }
    void Wipe()
    {
        if (!text.empty())
        {
            OPENSSL_cleanse(&text[0], text.size());
        }
        text.clear();
    }
};

struct Attachment
{
    std::string name;
    std::string content;
    bool text = false;
};

struct Message
{
    int encryption = NET_SMTP_ENCRYPT_NONE;
    std::string server;
    unsigned short port = 0;
    std::string sender;
    std::string subject;
    bool auth = false;
    std::string userName;
    Secret password;
    unsigned int connectTimeout = kDefaultTimeoutMs;
    unsigned int sendTimeout = kDefaultTimeoutMs;
    unsigned int recvTimeout = kDefaultTimeoutMs;
    std::vector<std::string> recipients;
    std::vector<Attachment> attachments;
    std::string body;
    std::atomic<bool> abandoned{false}; // the handle was destroyed: a send in flight gives up
};

struct Handles
{
    std::mutex mutex;
    std::map<int, std::shared_ptr<Message>> messages;
    int next = 0;
};

Handles& TheHandles()
{
    static Handles handles;
    return handles;
}

std::shared_ptr<Message> Find(int handle)
{
    Handles& handles = TheHandles();
    std::lock_guard<std::mutex> lock(handles.mutex);
    const auto found = handles.messages.find(handle);
    return found == handles.messages.end() ? nullptr : found->second;
}

bool Fail(int code)
{
    DaxoUtilsSetLastError(code);
    t_lastReply.clear();
    return false;
}

// A refusal the simulation was told to give.
bool FailAsTold(DaxoUtilsSim::Call call, int otherwise)
{
    return Fail(DaxoUtilsFailureCode(call, otherwise));
}

// The address of a host lookup's answer with the port, for connect().
bool SocketAddressOf(const QHostAddress& address, unsigned short port, sockaddr_storage& storage, socklen_t& length)
{
    std::memset(&storage, 0, sizeof(storage));
    bool isIp4 = false;
    const quint32 ip4 = address.toIPv4Address(&isIp4);
    if (isIp4)
    {
        auto* in = reinterpret_cast<sockaddr_in*>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        in->sin_addr.s_addr = htonl(ip4);
        length = sizeof(sockaddr_in);
        return true;
    }
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
    {
        return false;
    }
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
    in6->sin6_family = AF_INET6;
    in6->sin6_port = htons(port);
    const Q_IPV6ADDR ip6 = address.toIPv6Address();
    std::memcpy(&in6->sin6_addr, ip6.c, sizeof(ip6.c));
    in6->sin6_scope_id = address.scopeId().toUInt();
    length = sizeof(sockaddr_in6);
    return true;
}

// A field's text up to its NUL; false when the field holds none.
template <std::size_t N> bool TextOfField(const char (&field)[N], std::string& text)
{
    const void* end = std::memchr(field, '\0', N);
    if (end == nullptr)
    {
        return false;
    }
    text.assign(field, static_cast<const char*>(end) - field);
    return true;
}

bool HasLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

// Address texts go into SMTP commands and headers: nothing that would end or extend them.
bool IsAcceptableAddress(const std::string& text)
{
    return !text.empty() && text.find_first_of("\r\n<>") == std::string::npos;
}

unsigned int TimeoutOr(unsigned int value)
{
    return value == 0 ? kDefaultTimeoutMs : value;
}

bool IsAscii(const std::string& text)
{
    for (const unsigned char c : text)
    {
        if (c < 0x20 || c > 0x7e)
        {
            return false;
        }
    }
    return true;
}

// An RFC 2047 word for a header text that is not plain ASCII.
QByteArray HeaderText(const std::string& text)
{
    if (IsAscii(text))
    {
        return QByteArray::fromStdString(text);
    }
    return "=?UTF-8?B?" + QByteArray::fromStdString(text).toBase64() + "?=";
}

QByteArray Base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    for (int at = 0; at < encoded.size(); at += 76)
    {
        lines += encoded.mid(at, 76) + "\r\n";
    }
    return lines;
}

QByteArray ContentTypeOf(const Attachment& attachment)
{
    if (attachment.text)
    {
        return "text/plain; charset=UTF-8";
    }
    const QByteArray name = QByteArray::fromStdString(attachment.name).toLower();
    if (name.endsWith(".jpg") || name.endsWith(".jpeg"))
    {
        return "image/jpeg";
    }
    if (name.endsWith(".png"))
    {
        return "image/png";
    }
    if (name.endsWith(".bmp"))
    {
        return "image/bmp";
    }
    return "application/octet-stream";
}

QByteArray BuildMessage(const Message& message)
{
    QByteArray to;
    for (const std::string& recipient : message.recipients)
    {
        to += (to.isEmpty() ? "" : ", ") + QByteArray::fromStdString(recipient);
    }
    // Line breaks in a subject would start headers of the sender's choosing.
    std::string subject = message.subject;
    for (char& c : subject)
    {
        if (c == '\r' || c == '\n')
        {
            c = ' ';
        }
    }
    QByteArray text = "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    text += "From: " + QByteArray::fromStdString(message.sender) + "\r\n";
    text += "To: " + to + "\r\n";
    text += "Subject: " + HeaderText(subject) + "\r\n";
    // Unique per message, in the sender's domain.
    const std::string::size_type at = message.sender.rfind('@');
    const QByteArray domain = at == std::string::npos || at + 1 >= message.sender.size()
                                  ? QByteArray("localhost")
                                  : QByteArray::fromStdString(message.sender.substr(at + 1));
    text += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" + domain + ">\r\n";
    text += "MIME-Version: 1.0\r\n";
    const QByteArray bodyPart = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
                                Base64Lines(QByteArray::fromStdString(message.body));
    if (message.attachments.empty())
    {
        return text + bodyPart;
    }
    const QByteArray boundary = "=_Part_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    text += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    text += "--" + boundary + "\r\n" + bodyPart;
    for (const Attachment& attachment : message.attachments)
    {
        std::string name = attachment.name;
        for (char& c : name)
        {
            if (c == '"' || c == '\\' || c == '\r' || c == '\n')
            {
                c = '_';
            }
        }
        const QByteArray quoted = "\"" + HeaderText(name) + "\"";
        text += "--" + boundary + "\r\n";
        text += "Content-Type: " + ContentTypeOf(attachment) + "; name=" + quoted + "\r\n";
        text += "Content-Transfer-Encoding: base64\r\n";
        text += "Content-Disposition: attachment; filename=" + quoted + "\r\n\r\n";
        text += Base64Lines(QByteArray::fromStdString(attachment.content));
    }
    return text + "--" + boundary + "--\r\n";
}

// A line starting with "." gets a second one, and the message ends with a lone ".".
QByteArray DotStuffed(const QByteArray& message)
{
    QByteArray out;
    out.reserve(message.size() + 64);
    bool lineStart = true;
    for (const char c : message)
    {
        if (lineStart && c == '.')
        {
            out += '.';
        }
        out += c;
        lineStart = c == '\n';
    }
    if (!out.endsWith("\r\n"))
    {
        out += "\r\n";
    }
    return out + ".\r\n";
}

class CSession
{
public:
    explicit CSession(const Message& message) : m_message(message) {}

    bool Run()
    {
        if (!QSslSocket::supportsSsl() && m_message.encryption != NET_SMTP_ENCRYPT_NONE)
        {
            return Failed(NET_UTILS_ERROR_TLS);
        }
        QSslConfiguration configuration = m_socket.sslConfiguration();
        configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
        const std::string trusted = DaxoUtilsSmtpTrustedPem();
        if (!trusted.empty())
        {
            QList<QSslCertificate> certificates = configuration.caCertificates();
            certificates += QSslCertificate::fromData(QByteArray::fromStdString(trusted), QSsl::Pem);
            configuration.setCaCertificates(certificates);
        }
        m_socket.setSslConfiguration(configuration);

        m_deadline.setRemainingTime(static_cast<qint64>(m_message.connectTimeout) +
                                    static_cast<qint64>(m_message.recvTimeout) * kReplyTimeoutsPerSend);
        const QString host = QString::fromStdString(m_message.server);
        unsigned short port = m_message.port;
        if (port == 0)
        {
            port = m_message.encryption == NET_SMTP_ENCRYPT_SSL ? 465 : 25;
        }
        if (!Connect(host, port))
        {
            return false;
        }
        // The socket was connected here, not by Qt: the name the certificate must carry is given.
        m_socket.setPeerVerifyName(host);
        if (m_message.encryption == NET_SMTP_ENCRYPT_SSL)
        {
            m_socket.startClientEncryption();
            if (!Encrypted())
            {
                return Failed(ConnectionError());
            }
        }

        int code = 0;
        if (!Reply(code))
        {
            return false;
        }
        // A server that will not serve says so in its greeting (554, or 421 for a while): its own reason.
        if (code != 220)
        {
            return Refused(code / 100 == 4 || code / 100 == 5 ? NET_UTILS_ERROR_REFUSED : NET_UTILS_ERROR_PROTOCOL);
        }
        if (!Hello())
        {
            return false;
        }
        if (m_message.encryption == NET_SMTP_ENCRYPT_STARTTLS && !StartTls())
        {
            return false;
        }
        if (m_message.auth && !Login())
        {
            return false;
        }
        if (!Send())
        {
            return false;
        }
        Command("QUIT", code); // the message is accepted already
        m_socket.disconnectFromHost();
        return true;
    }

private:
    bool Abandoned() const { return m_message.abandoned.load(); }

    // A failure of this send; a destroyed handle is what ended it, whatever the wait saw.
    bool Failed(int code) { return Fail(Abandoned() ? NET_UTILS_ERROR_HANDLE : code); }

    // A failure the server's last reply gave; the reply is kept for the caller.
    bool Refused(int code)
    {
        Failed(code);
        if (!Abandoned())
        {
            QByteArray text = QByteArray::number(m_replyCode);
            for (const QByteArray& line : m_lines)
            {
                text += ' ' + line;
            }
            t_lastReply = text.trimmed().toStdString();
        }
        return false;
    }

    // Runs wait(ms) in slices until it succeeds, timeoutMs pass, the socket fails or the handle is destroyed. A
    // slice that runs out leaves Qt's socket connected, as a time-out of its waits does.
    template <class Wait> bool Sliced(qint64 timeoutMs, Wait wait)
    {
        const QDeadlineTimer until(timeoutMs);
        for (;;)
        {
            if (Abandoned())
            {
                return false;
            }
            if (wait(static_cast<int>(qBound<qint64>(0, until.remainingTime(), kSliceMs))))
            {
                return true;
            }
            if (until.hasExpired() || m_socket.error() != QAbstractSocket::SocketTimeoutError ||
                m_socket.state() != QAbstractSocket::ConnectedState)
            {
                return false;
            }
        }
    }

    bool Encrypted()
    {
        return Sliced(m_message.connectTimeout,
                      [this](int ms) { return m_socket.isEncrypted() || m_socket.waitForEncrypted(ms); });
    }

    // The connection, made here in slices: Qt's own wait for it gives up the attempt when a slice runs out.
    bool Connect(const QString& host, unsigned short port)
    {
        const QHostInfo info = QHostInfo::fromName(host);
        const QDeadlineTimer until(static_cast<qint64>(m_message.connectTimeout));
        int error = NET_UTILS_ERROR_CONNECT;
        for (const QHostAddress& address : info.addresses())
        {
            sockaddr_storage storage;
            socklen_t length = 0;
            if (!SocketAddressOf(address, port, storage, length))
            {
                continue;
            }
            const int descriptor = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (descriptor < 0)
            {
                continue;
            }
            bool connected = ::connect(descriptor, reinterpret_cast<const sockaddr*>(&storage), length) == 0;
            while (!connected && errno == EINPROGRESS && !Abandoned())
            {
                if (until.hasExpired())
                {
                    error = NET_UTILS_ERROR_TIMEOUT;
                    break;
                }
                pollfd polled{descriptor, POLLOUT, 0};
                const int ready =
                    ::poll(&polled, 1, static_cast<int>(qBound<qint64>(0, until.remainingTime(), kSliceMs)));
                if (ready > 0)
                {
                    int result = 0;
                    socklen_t size = sizeof(result);
                    connected = ::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &result, &size) == 0 && result == 0;
                    break;
                }
                if (ready < 0 && errno != EINTR)
                {
                    break;
                }
                errno = EINPROGRESS;
            }
            if (connected && m_socket.setSocketDescriptor(descriptor))
            {
                return true;
            }
            ::close(descriptor);
            if (Abandoned() || error == NET_UTILS_ERROR_TIMEOUT)
            {
                break;
            }
        }
        return Failed(error);
    }

    int ConnectionError() const
    {
        switch (m_socket.error())
        {
        case QAbstractSocket::SocketTimeoutError:
            return m_socket.state() == QAbstractSocket::ConnectedState ? NET_UTILS_ERROR_TLS : NET_UTILS_ERROR_TIMEOUT;
        case QAbstractSocket::SslHandshakeFailedError:
        case QAbstractSocket::SslInternalError:
        case QAbstractSocket::SslInvalidUserDataError:
            return NET_UTILS_ERROR_TLS;
        case QAbstractSocket::RemoteHostClosedError:
            return m_socket.mode() == QSslSocket::UnencryptedMode ? NET_UTILS_ERROR_CLOSED : NET_UTILS_ERROR_TLS;
        default:
            return m_socket.sslHandshakeErrors().isEmpty() ? NET_UTILS_ERROR_CONNECT : NET_UTILS_ERROR_TLS;
        }
    }

    // The receive wait: the configured timeout, within what is left of the whole exchange.
    int ReceiveWait() const
    {
        return static_cast<int>(
            qBound<qint64>(0, m_deadline.remainingTime(), static_cast<qint64>(m_message.recvTimeout)));
    }

    bool Write(const QByteArray& data)
    {
        // Writing has its own timeout; the time it takes is added to the exchange's deadline.
        QElapsedTimer writing;
        writing.start();
        struct Extend
        {
            QDeadlineTimer& deadline;
            QElapsedTimer& writing;
            ~Extend() { deadline.setRemainingTime(qMax<qint64>(0, deadline.remainingTime()) + writing.elapsed()); }
        } extend{m_deadline, writing};
        m_socket.write(data);
        while (m_socket.bytesToWrite() > 0)
        {
            if (!Sliced(m_message.sendTimeout, [this](int ms) { return m_socket.waitForBytesWritten(ms); }))
            {
                return Failed(m_socket.state() == QAbstractSocket::ConnectedState ? NET_UTILS_ERROR_TIMEOUT
                                                                                  : NET_UTILS_ERROR_CLOSED);
            }
        }
        return true;
    }

    bool ReadLine(QByteArray& line)
    {
        while (!m_socket.canReadLine())
        {
            if (m_socket.bytesAvailable() > kMaxReplyLine)
            {
                return Failed(NET_UTILS_ERROR_PROTOCOL);
            }
            if (m_deadline.hasExpired())
            {
                return Failed(NET_UTILS_ERROR_TIMEOUT);
            }
            if (!Sliced(ReceiveWait(), [this](int ms) { return m_socket.waitForReadyRead(ms); }))
            {
                return Failed(m_socket.state() == QAbstractSocket::ConnectedState ? NET_UTILS_ERROR_TIMEOUT
                                                                                  : NET_UTILS_ERROR_CLOSED);
            }
        }
        line = m_socket.readLine(kMaxReplyLine + 1);
        while (line.endsWith('\n') || line.endsWith('\r'))
        {
            line.chop(1);
        }
        return true;
    }

    // One reply, its lines without the code kept in m_lines.
    bool Reply(int& code)
    {
        m_lines.clear();
        int replyBytes = 0;
        for (int count = 0; count < kMaxReplyLines; ++count)
        {
            QByteArray line;
            if (!ReadLine(line))
            {
                return false;
            }
            replyBytes += line.size();
            if (replyBytes > kMaxReplyBytes)
            {
                return Failed(NET_UTILS_ERROR_PROTOCOL);
            }
            bool ok = false;
            const int lineCode = line.left(3).toInt(&ok);
            if (!ok || line.size() < 3 || (line.size() > 3 && line[3] != ' ' && line[3] != '-'))
            {
                return Failed(NET_UTILS_ERROR_PROTOCOL);
            }
            if (count > 0 && lineCode != code)
            {
                return Failed(NET_UTILS_ERROR_PROTOCOL);
            }
            code = lineCode;
            m_replyCode = lineCode;
            m_lines.push_back(line.mid(4));
            if (line.size() == 3 || line[3] == ' ')
            {
                return true;
            }
        }
        return Failed(NET_UTILS_ERROR_PROTOCOL);
    }

    bool Command(const QByteArray& command, int& code) { return Write(command + "\r\n") && Reply(code); }

    bool Hello()
    {
        QString name = QHostInfo::localHostName();
        if (name.isEmpty() || !IsAscii(name.toStdString()) || name.contains(' '))
        {
            name = "localhost";
        }
        int code = 0;
        if (!Command("EHLO " + name.toLatin1(), code))
        {
            return false;
        }
        if (code != 250)
        {
            return Refused(NET_UTILS_ERROR_PROTOCOL);
        }
        m_capabilities.clear();
        for (std::size_t i = 1; i < m_lines.size(); ++i)
        {
            m_capabilities.push_back(m_lines[i].toUpper());
        }
        return true;
    }

    // The words of the capability line starting with keyword, or null when the server does not offer it.
    bool Offers(const QByteArray& keyword, QList<QByteArray>* words = nullptr) const
    {
        for (const QByteArray& line : m_capabilities)
        {
            const QList<QByteArray> parts = line.split(' ');
            if (!parts.isEmpty() && parts.front() == keyword)
            {
                if (words != nullptr)
                {
                    *words = parts.mid(1);
                }
                return true;
            }
        }
        return false;
    }

    bool StartTls()
    {
        if (!Offers("STARTTLS"))
        {
            return Failed(NET_UTILS_ERROR_NOT_SUPPORTED);
        }
        int code = 0;
        if (!Command("STARTTLS", code))
        {
            return false;
        }
        if (code != 220)
        {
            return Refused(NET_UTILS_ERROR_NOT_SUPPORTED);
        }
        m_socket.startClientEncryption();
        if (!Encrypted())
        {
            return Failed(NET_UTILS_ERROR_TLS);
        }
        return Hello(); // what the server offered in clear no longer holds
    }

    bool Login()
    {
        QList<QByteArray> mechanisms;
        if (!Offers("AUTH", &mechanisms))
        {
            return Failed(NET_UTILS_ERROR_NOT_SUPPORTED);
        }
        const QByteArray user = QByteArray::fromStdString(m_message.userName);
        int code = 0;
        if (mechanisms.contains("PLAIN"))
        {
            QByteArray credentials = '\0' + user + '\0' + QByteArray::fromStdString(m_message.password.text);
            QByteArray command = "AUTH PLAIN " + credentials.toBase64();
            credentials.fill('\0');
            const bool answered = Command(command, code);
            command.fill('\0');
            if (!answered)
            {
                return false;
            }
        }
        else if (mechanisms.contains("LOGIN"))
        {
            if (!Command("AUTH LOGIN", code))
            {
                return false;
            }
            if (code == 334)
            {
                if (!Command(user.toBase64(), code))
                {
                    return false;
                }
            }
            if (code == 334)
            {
                QByteArray password = QByteArray::fromStdString(m_message.password.text).toBase64();
                const bool answered = Command(password, code);
                password.fill('\0');
                if (!answered)
                {
                    return false;
                }
            }
        }
        else
        {
            return Failed(NET_UTILS_ERROR_NOT_SUPPORTED);
        }
        return code == 235 || Refused(NET_UTILS_ERROR_AUTH);
    }

    bool Send()
    {
        int code = 0;
        if (!Command("MAIL FROM:<" + QByteArray::fromStdString(m_message.sender) + ">", code))
        {
            return false;
        }
        if (code != 250)
        {
            return Refused(NET_UTILS_ERROR_SENDER);
        }
        for (const std::string& recipient : m_message.recipients)
        {
            if (!Command("RCPT TO:<" + QByteArray::fromStdString(recipient) + ">", code))
            {
                return false;
            }
            if (code != 250 && code != 251)
            {
                return Refused(NET_UTILS_ERROR_RECIPIENT);
            }
        }
        if (!Command("DATA", code))
        {
            return false;
        }
        if (code != 354)
        {
            return Refused(NET_UTILS_ERROR_DATA);
        }
        if (!Write(DotStuffed(BuildMessage(m_message))) || !Reply(code))
        {
            return false;
        }
        return code == 250 || Refused(NET_UTILS_ERROR_DATA);
    }

    const Message& m_message;
    QSslSocket m_socket;
    int m_replyCode = 0;
    std::vector<QByteArray> m_lines;
    QDeadlineTimer m_deadline;
    std::vector<QByteArray> m_capabilities;
};
} // namespace

int NET_SMTPCLIENT_Create(const tagNET_UTILS_SMTP_PARAM* param)
{
    if (param == nullptr)
    {
        Journal::Record("NET_SMTPCLIENT_Create", -1);
        Fail(NET_UTILS_ERROR_PARAMETER);
        return -1;
    }
    if (DaxoUtilsHttpFails(DaxoUtilsSim::Call::SmtpCreate))
    {
        Journal::Record("NET_SMTPCLIENT_Create", -1);
        FailAsTold(DaxoUtilsSim::Call::SmtpCreate, NET_UTILS_ERROR_PARAMETER);
        return -1;
    }
    auto message = std::make_shared<Message>();
    message->encryption = param->iEncryptType;
    message->port = param->wPort;
    message->auth = param->iServerAuth == 1;
    message->connectTimeout = TimeoutOr(param->dwConnectTimeout);
    message->sendTimeout = TimeoutOr(param->dwSendTimeout);
    message->recvTimeout = TimeoutOr(param->dwRecvTimeout);
    const bool textsFit =
        TextOfField(param->szServer, message->server) && TextOfField(param->szSender, message->sender) &&
        TextOfField(param->szSubject, message->subject) && TextOfField(param->szUserName, message->userName) &&
        TextOfField(param->szPassword, message->password.text);
    Journal::Record("NET_SMTPCLIENT_Create", message->server, message->port, message->encryption,
                    message->auth ? 1 : 0);
    if (!textsFit || message->server.empty() || HasLineBreak(message->server) ||
        message->server.find(' ') != std::string::npos || HasLineBreak(message->userName) ||
        (!message->sender.empty() && !IsAcceptableAddress(message->sender)) ||
        (message->encryption != NET_SMTP_ENCRYPT_NONE && message->encryption != NET_SMTP_ENCRYPT_STARTTLS &&
         message->encryption != NET_SMTP_ENCRYPT_SSL) ||
        (param->dwAuthMethod != 0))
    {
        Fail(NET_UTILS_ERROR_PARAMETER);
        return -1;
    }
    if (!message->auth)
    {
        message->userName.clear();
        message->password.Wipe();
    }
    Handles& handles = TheHandles();
    std::lock_guard<std::mutex> lock(handles.mutex);
    const int handle = handles.next++;
    handles.messages[handle] = message;
    return handle;
}

bool NET_SMTPCLIENT_AddRecipient(int handle, int type, const char* address, int reserved)
{
    const std::string text = address != nullptr ? address : "";
    Journal::Record("NET_SMTPCLIENT_AddRecipient", handle, type, text);
    const std::shared_ptr<Message> message = Find(handle);
    if (!message)
    {
        return Fail(NET_UTILS_ERROR_HANDLE);
    }
    if (DaxoUtilsHttpFails(DaxoUtilsSim::Call::SmtpAddRecipient))
    {
        return FailAsTold(DaxoUtilsSim::Call::SmtpAddRecipient, NET_UTILS_ERROR_RECIPIENT);
    }
    if (type != NET_SMTP_RECIPIENT_TO || reserved != 0 || !IsAcceptableAddress(text))
    {
        return Fail(NET_UTILS_ERROR_PARAMETER);
    }
    message->recipients.push_back(text);
    return true;
}

bool NET_SMTPCLIENT_AddAttachment(int handle, int kind, const char* name, const char* content, int length)
{
    const std::string nameText = name != nullptr ? name : "";
    Journal::Record("NET_SMTPCLIENT_AddAttachment", handle, kind, nameText, length);
    const std::shared_ptr<Message> message = Find(handle);
    if (!message)
    {
        return Fail(NET_UTILS_ERROR_HANDLE);
    }
    if (DaxoUtilsHttpFails(DaxoUtilsSim::Call::SmtpAddAttachment))
    {
        return FailAsTold(DaxoUtilsSim::Call::SmtpAddAttachment, NET_UTILS_ERROR_PARAMETER);
    }
    if ((kind != NET_SMTP_ATTACHMENT_TEXT && kind != NET_SMTP_ATTACHMENT_BYTES) || nameText.empty() || length < 0 ||
        (content == nullptr && length > 0))
    {
        return Fail(NET_UTILS_ERROR_PARAMETER);
    }
    Attachment attachment;
    attachment.name = nameText;
    attachment.text = kind == NET_SMTP_ATTACHMENT_TEXT;
    if (length > 0)
    {
        attachment.content.assign(content, static_cast<std::size_t>(length));
    }
    if (attachment.text)
    {
        attachment.content = attachment.content.substr(0, attachment.content.find('\0'));
    }
    message->attachments.push_back(std::move(attachment));
    return true;
}

bool NET_SMTPCLIENT_SetMailBody(int handle, const tagSMTP_MAIL_BODY* body)
{
    Journal::Record("NET_SMTPCLIENT_SetMailBody", handle, body != nullptr ? body->dwBodyLength : 0);
    const std::shared_ptr<Message> message = Find(handle);
    if (!message)
    {
        return Fail(NET_UTILS_ERROR_HANDLE);
    }
    if (DaxoUtilsHttpFails(DaxoUtilsSim::Call::SmtpSetMailBody))
    {
        return FailAsTold(DaxoUtilsSim::Call::SmtpSetMailBody, NET_UTILS_ERROR_PARAMETER);
    }
    if (body == nullptr || body->dwBodyType != 0 || (body->pBody == nullptr && body->dwBodyLength > 0))
    {
        return Fail(NET_UTILS_ERROR_PARAMETER);
    }
    std::string text;
    if (body->dwBodyLength > 0)
    {
        text.assign(body->pBody, body->dwBodyLength);
    }
    message->body = text.substr(0, text.find('\0'));
    return true;
}

bool NET_SMTPCLIENT_SendMail(int handle, int mode, int reserved)
{
    Journal::Record("NET_SMTPCLIENT_SendMail", handle, mode, reserved);
    const std::shared_ptr<Message> message = Find(handle);
    if (!message)
    {
        return Fail(NET_UTILS_ERROR_HANDLE);
    }
    if (DaxoUtilsHttpFails(DaxoUtilsSim::Call::SmtpSendMail))
    {
        return FailAsTold(DaxoUtilsSim::Call::SmtpSendMail, NET_UTILS_ERROR_PARAMETER);
    }
    if (message->sender.empty())
    {
        return Fail(NET_UTILS_ERROR_PARAMETER);
    }
    if (message->recipients.empty())
    {
        return Fail(NET_UTILS_ERROR_NO_RECIPIENT);
    }
    CSession session(*message);
    return session.Run();
}

bool NET_SMTPCLIENT_Destroy(int handle)
{
    Journal::Record("NET_SMTPCLIENT_Destroy", handle);
    Handles& handles = TheHandles();
    std::lock_guard<std::mutex> lock(handles.mutex);
    const auto found = handles.messages.find(handle);
    if (found == handles.messages.end())
    {
        return Fail(NET_UTILS_ERROR_HANDLE);
    }
    // A send in flight holds the message itself; it sees the flag at its next slice.
    found->second->abandoned.store(true);
    handles.messages.erase(found);
    return true;
}

const char* NET_SMTPCLIENT_GetLastReply()
{
    return t_lastReply.c_str();
}

namespace DaxoUtilsSim
{
int OpenSmtpHandles()
{
    Handles& handles = TheHandles();
    std::lock_guard<std::mutex> lock(handles.mutex);
    return static_cast<int>(handles.messages.size());
}
} // namespace DaxoUtilsSim
