#include <Vistrel/EmailManager.h>

#include <Vistrel/ErrorTable.h>
#include <Vistrel/InformationMgr.h>

#include <DaxoUtils/DaxoUtils.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Log.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
const char* const kLogCategory = "Email";

void Wipe(void* data, std::size_t size)
{
    volatile unsigned char* bytes = static_cast<volatile unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
    {
        bytes[i] = 0;
    }
}

void Wipe(std::string& text)
{
    if (!text.empty())
    {
        Wipe(&text[0], text.size());
    }
    text.clear();
}

template <std::size_t N> bool CopyText(char (&field)[N], const std::string& text)
{
    if (text.size() >= N)
    {
        return false;
    }
    std::memcpy(field, text.c_str(), text.size() + 1);
    return true;
}

// A subject cut to fit its field, never inside a UTF-8 sequence.
template <std::size_t N> void CopyCut(char (&field)[N], const std::string& text)
{
    std::size_t length = std::min(text.size(), N - 1);
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
    {
        --length;
    }
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// The subject comes from device and resource names: a control character, a line break above all, would end the
// header and start one of the sender's choosing.
QString OneHeaderLine(const QString& subject)
{
    QString line;
    line.reserve(subject.size());
    for (const QChar c : subject)
    {
        if (c.category() != QChar::Other_Control)
        {
            line += c;
        }
    }
    return line;
}

// What the log says of a message: its subject and its body on one line, as the alarm it tells of.
std::string Described(const QString& subject, const QString& body)
{
    QString text = QStringLiteral("\"") + subject + QStringLiteral("\" (") + body.simplified() + QStringLiteral(")");
    constexpr int kLongest = 300;
    if (text.size() > kLongest)
    {
        text = text.left(kLongest) + QStringLiteral("...");
    }
    return text.toUtf8().toStdString();
}

QString Translated(const char* text)
{
    return QCoreApplication::translate("CEmailManager", text);
}
} // namespace

// The record of the SMTP client with the account; it holds the password, so it wipes itself.
struct CEmailManager::Outgoing
{
    tagNET_UTILS_SMTP_PARAM param;
    std::vector<std::string> receivers;
    QStringList attachments;
    std::string body;
    QString subject;
    std::string described; // for the log

    Outgoing() { std::memset(&param, 0, sizeof(param)); }
    ~Outgoing() { Wipe(&param, sizeof(param)); }
    Outgoing(const Outgoing&) = delete;
    Outgoing& operator=(const Outgoing&) = delete;
};

CEmailManager::CEmailManager(QObject* parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(1); // one message after the other, in the order they were made
    // The sender thread ends with its last message: the network library's per-thread state goes with it, not at exit.
    m_pool.setExpiryTimeout(0);
    // The log is closed when the event loop has ended: what is not sent is logged before, and the exit does not wait
    // for a mail server. Direct: the manager may have been made on another thread.
    if (QCoreApplication* application = QCoreApplication::instance())
    {
        connect(
            application, &QCoreApplication::aboutToQuit, this, [this] { Shutdown(); }, Qt::DirectConnection);
    }
}

CEmailManager::~CEmailManager()
{
    Shutdown();
}

void CEmailManager::SetSettingsReader(SettingsReader reader)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reader = std::move(reader);
}

bool CEmailManager::CreateEmail(QWidget* /*parent*/, const QString& subject, const QString& body,
                                const QStringList& attachments, int sendType, int operationType)
{
    if (sendType != kSendWithStoredSettings || operationType != kOperationAlarm)
    {
        TLOG_WARN(kLogCategory, "E-mail of send type %d, operation type %d not known, not sent", sendType,
                  operationType);
        return false;
    }
    SettingsReader reader;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reader = m_reader;
    }
    EmailSettings settings;
    if (!reader || !reader(settings))
    {
        TLOG_WARN(kLogCategory, "E-mail not sent: no e-mail settings");
        return false;
    }

    auto mail = std::make_shared<Outgoing>();
    mail->subject = OneHeaderLine(subject);
    mail->described = Described(mail->subject, body);
    for (const QString& piece : OxelGUIToolkit::ConvertToUnicode(settings.strTo.c_str()).split(';'))
    {
        const QString receiver = piece.trimmed();
        if (!receiver.isEmpty())
        {
            mail->receivers.push_back(receiver.toUtf8().toStdString());
        }
    }
    tagNET_UTILS_SMTP_PARAM& param = mail->param;
    param.iEncryptType = settings.bSTARTTLS ? NET_SMTP_ENCRYPT_STARTTLS
                         : settings.bSSL    ? NET_SMTP_ENCRYPT_SSL
                                            : NET_SMTP_ENCRYPT_NONE;
    param.dwVersion = 1;
    param.wPort = settings.wPort;
    param.iServerAuth = settings.bServerAuth ? 1 : 0;
    param.dwConnectTimeout = param.dwSendTimeout = param.dwRecvTimeout = 30000;
    CopyCut(param.szSubject, OneHeaderLine(subject).toUtf8().toStdString());
    const bool fits = CopyText(param.szServer, settings.strServer) && CopyText(param.szSender, settings.strFrom) &&
                      (!settings.bServerAuth || (CopyText(param.szUserName, settings.strUserName) &&
                                                 CopyText(param.szPassword, settings.strPassword)));
    Wipe(settings.strPassword);
    if (settings.strServer.empty() || !fits)
    {
        TLOG_WARN(kLogCategory, "E-mail not sent: the e-mail settings are incomplete or too long");
        return false;
    }
    if (mail->receivers.empty())
    {
        TLOG_WARN(kLogCategory, "E-mail not sent: no receiver");
        return false;
    }
    mail->attachments = attachments;
    mail->body = body.toUtf8().toStdString();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bClosing)
        {
            TLOG_WARN(kLogCategory, "E-mail %s not sent: the client is closing", mail->described.c_str());
            return false;
        }
        m_queue.push_back(std::move(mail));
        if (m_bDraining)
        {
            return true;
        }
        m_bDraining = true;
    }
    m_pool.start([this] { SendQueued(); });
    return true;
}

void CEmailManager::Shutdown()
{
    std::deque<std::shared_ptr<Outgoing>> dropped;
    int sending = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bClosing)
        {
            m_bClosing = true;
            dropped.swap(m_queue);
            sending = m_iSendingHandle;
        }
    }
    // The send in flight gives up at once; its thread logs it.
    if (sending != -1)
    {
        NET_SMTPCLIENT_Destroy(sending);
    }
    for (const std::shared_ptr<Outgoing>& mail : dropped)
    {
        TLOG_WARN(kLogCategory, "E-mail %s not sent: the client closed before its turn", mail->described.c_str());
    }
    m_pool.waitForDone();
}

void CEmailManager::SendQueued()
{
    for (;;)
    {
        std::shared_ptr<Outgoing> mail;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_queue.empty() || m_bClosing)
            {
                m_bDraining = false;
                return;
            }
            mail = std::move(m_queue.front());
            m_queue.pop_front();
            m_pSending = mail;
        }
        Send(*mail);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pSending.reset();
    }
}

std::vector<CEmailManager::QueuedMail> CEmailManager::QueuedMails()
{
    std::vector<QueuedMail> mails;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto add = [&mails](const Outgoing& mail, bool sending) {
        mails.push_back({mail.subject, static_cast<int>(mail.receivers.size()), sending});
    };
    if (m_pSending)
    {
        add(*m_pSending, true);
    }
    for (const std::shared_ptr<Outgoing>& mail : m_queue)
    {
        add(*mail, false);
    }
    return mails;
}

void CEmailManager::Send(const Outgoing& mail)
{
    const int handle = NET_SMTPCLIENT_Create(&mail.param);
    if (handle == -1)
    {
        const int code = NET_UTILS_GetLastError();
        TLOG_ERROR(kLogCategory, "E-mail %s not sent: SMTP client refused the settings, error %d",
                   mail.described.c_str(), code);
        TellFailure(mail, code, std::string());
        return;
    }
    bool closed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        closed = m_bClosing;
        m_iSendingHandle = closed ? -1 : handle;
    }
    // Shut down before the handle was known: it is given up here.
    if (closed)
    {
        NET_SMTPCLIENT_Destroy(handle);
    }
    int error = NET_UTILS_NOERROR;
    bool failed = false;
    const auto step = [&failed, &error](bool done)
    {
        if (!done)
        {
            failed = true;
            error = NET_UTILS_GetLastError();
        }
        return done;
    };
    for (const std::string& receiver : mail.receivers)
    {
        if (!step(NET_SMTPCLIENT_AddRecipient(handle, NET_SMTP_RECIPIENT_TO, receiver.c_str(), 0)))
        {
            break;
        }
    }
    for (int i = 0; !failed && i < mail.attachments.size(); ++i)
    {
        QFile file(mail.attachments[i]);
        if (!file.open(QIODevice::ReadOnly))
        {
            TLOG_WARN(kLogCategory, "E-mail attachment %s not readable, left out",
                      OxelGUIToolkit::ConvertFromUnicode(mail.attachments[i]).c_str());
            continue;
        }
        const QByteArray content = file.readAll();
        const std::string name = QFileInfo(mail.attachments[i]).fileName().toUtf8().toStdString();
        step(NET_SMTPCLIENT_AddAttachment(handle, NET_SMTP_ATTACHMENT_BYTES, name.c_str(), content.constData(),
                                          content.size()));
    }
    if (!failed)
    {
        tagSMTP_MAIL_BODY body{};
        body.dwBodyType = 0;
        body.pBody = mail.body.c_str();
        body.dwBodyLength = static_cast<unsigned int>(mail.body.size() + 1);
        step(NET_SMTPCLIENT_SetMailBody(handle, &body)) && step(NET_SMTPCLIENT_SendMail(handle, 0, 0));
    }
    const std::string reply = failed ? NET_SMTPCLIENT_GetLastReply() : "";
    bool closing = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_iSendingHandle = -1;
        closing = m_bClosing;
    }
    NET_SMTPCLIENT_Destroy(handle);
    if (closing && failed)
    {
        TLOG_WARN(kLogCategory, "E-mail %s not sent: abandoned as the client closed", mail.described.c_str());
        return;
    }
    if (failed)
    {
        TLOG_ERROR(kLogCategory, "E-mail %s to %zu receiver(s) through %s:%u not sent, error %d%s%s",
                   mail.described.c_str(), mail.receivers.size(), mail.param.szServer, mail.param.wPort, error,
                   reply.empty() ? "" : ", the server said: ", reply.c_str());
        TellFailure(mail, error, reply);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bFailureTold = false;
    }
    TLOG_INFO(kLogCategory, "E-mail sent to %zu receiver(s) through %s:%u", mail.receivers.size(), mail.param.szServer,
              mail.param.wPort);
}

void CEmailManager::TellFailure(const Outgoing& mail, int code, const std::string& reply)
{
    bool told = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bClosing)
        {
            return;
        }
        told = m_bFailureTold;
        m_bFailureTold = true;
    }
    // Plain text: the subject comes from device names, the server's words from the server.
    const QString text =
        mail.subject + QStringLiteral(": ") + Translated("Failed to send email.") +
        (code != NET_UTILS_NOERROR
             ? QStringLiteral(" ") + Vistrel::CErrorTable::Text(Vistrel::CErrorTable::kModuleNetUtils, code)
             : QString()) +
        ServerSaid(reply);
    // Through the manager's own thread: what is still on its way when the manager goes is dropped with it.
    QMetaObject::invokeMethod(
        this,
        [text, told]
        {
            Vistrel::CInformationMgr* notices = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
            // A server that fails every alarm's mail pops up once; the event list keeps each.
            if (told)
            {
                notices->ShowEventInformation(text);
            }
            else
            {
                notices->ShowInfoAtRightBottomANDAddEvent(text, nullptr);
            }
        },
        Qt::QueuedConnection);
}

QString CEmailManager::ServerSaid(const std::string& reply)
{
    static const QRegularExpression codes(QStringLiteral("(^\\d{3}\\s*)|(\\b[245]\\.\\d{1,3}\\.\\d{1,3}\\b)"));
    QString words;
    for (const QChar c : QString::fromUtf8(reply.c_str()))
    {
        words += c.isPrint() ? c : QLatin1Char(' ');
    }
    words = words.remove(codes).simplified();
    if (words.isEmpty())
    {
        return QString();
    }
    constexpr int kLongest = 160;
    if (words.size() > kLongest)
    {
        words = words.left(kLongest) + QStringLiteral("...");
    }
    return QStringLiteral(" ") + Translated("The server said: \"%1\"").arg(words);
}
